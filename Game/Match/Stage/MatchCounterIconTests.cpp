#include <gtest/gtest.h>
#include <string>
#include "Game/Core/GameOptions.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Control/PlayStateMachine.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Stage/MatchCounterIcon.h"
#include "Game/Match/Stage/testing/StageTestSupport.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace CounterIconTesting
{
// A play mode that answers the kind it is given.
class Mode : public Game::PlayState
{
public:
    int32_t m_TestKind;
    int32_t GetKind() override { return m_TestKind; }
};
}  // namespace CounterIconTesting

NUVEX_SCRIPT_CLASS(CounterIconTesting::Mode, Game::PlayState, NUVEX_GAME_ASSEMBLY, "CounterIconTesting", "Mode");

namespace
{
// A controller with a play state, a mode of a kind and a match state; the
// icon over an atlas of counter sprites 1 to 5.
class MatchCounterIconTest : public ::testing::Test
{
protected:
    Game::MatchController* m_Controller = nullptr;
    CounterIconTesting::Mode* m_Mode = nullptr;
    Game::MatchCounterIcon* m_Icon = nullptr;
    StageTesting::OptionsStore m_Options;

    void SetUp() override
    {
        Game::SetGameOptionsStore(&m_Options);
        m_Controller = static_cast<Game::MatchController*>(ScriptingObjectNew(ScriptingClassOf<Game::MatchController>()));
        m_Controller->set_State(ScriptNew<Game::MatchState>());
        m_Controller->set_PlayStates(static_cast<Game::PlayStateMachine*>(ScriptingObjectNew(ScriptingClassOf<Game::PlayStateMachine>())));
        auto* slot = static_cast<Game::PlayModeSlot*>(ScriptingObjectNew(ScriptingClassOf<Game::PlayModeSlot>()));
        m_Mode = ScriptNew<CounterIconTesting::Mode>();
        slot->m_Mode = m_Mode;
        m_Controller->set_ModeSlot(slot);
        Game::MatchContext::s_Controller = m_Controller;
        m_Icon = ScriptNew<Game::MatchCounterIcon>();
        m_Icon->m_Atlas = ScriptNew<Game::SpriteAtlas>();
        for (int32_t n = 1; n <= 5; ++n)
            m_Icon->m_Atlas->AddSprite(Game::MatchCounterIcon::SpriteName(n));
        m_Icon->m_Image = ScriptNew<Game::Image>();
        Set(17, 4);
    }
    void TearDown() override
    {
        Game::MatchContext::s_Controller = nullptr;
        Game::SetGameOptionsStore(nullptr);
    }
    void Set(int32_t playState, int32_t kind)
    {
        m_Controller->get_PlayStates()->m_Current = playState;
        m_Mode->m_TestKind = kind;
    }
    std::string Shown() const
    {
        Game::Sprite* sprite = m_Icon->m_Image->get_sprite();
        return sprite != nullptr ? ScriptingStringToUtf8(sprite->m_Name) : std::string("(none)");
    }
};

TEST_F(MatchCounterIconTest, RefreshShowsTheIconOnlyInItsStatesForAnOnlineHandlerOfAShownKind)
{
    struct Case
    {
        int32_t playState;
        int32_t option56;  // -1: not stored
        int32_t kind;
        bool shown;
    };
    const Case cases[] = {
        {17, -1, 4, true},  {18, 1, 4, true},   {18, 0, 4, false}, {18, -1, 4, false}, {16, 1, 4, false},
        {17, -1, 5, false}, {17, -1, 1, false}, {17, -1, 9, false}, {17, -1, 3, false}, {17, -1, 12, false},
    };
    for (const Case& c : cases)
    {
        m_Options.ints.clear();
        if (c.option56 >= 0)
            m_Options.ints[Game::MatchCounterIcon::kStateOption] = c.option56;
        Set(c.playState, c.kind);
        m_Icon->m_Active = !c.shown;
        m_Icon->Refresh(c.playState);
        EXPECT_EQ(c.shown, m_Icon->get_IsActive()) << "state " << c.playState << " option " << c.option56 << " kind " << c.kind;
    }
    Game::MatchContext::s_Controller = nullptr;
    m_Icon->Refresh(17);
    EXPECT_FALSE(m_Icon->get_IsActive()) << "no match";
}

TEST_F(MatchCounterIconTest, UpdateCountShowsTheSpriteOfTheCounterTowardZeroPlusOne)
{
    struct Case
    {
        float value;
        const char* sprite;
    };
    const Case cases[] = {{-3.0f, "counter_1"}, {0.0f, "counter_1"}, {0.99f, "counter_1"}, {2.7f, "counter_3"}, {4.0f, "counter_5"}};
    for (const Case& c : cases)
    {
        m_Controller->get_State()->m_DecisionTimeLeft = c.value;
        m_Icon->UpdateCount();
        EXPECT_EQ(c.sprite, Shown()) << c.value;
    }
    m_Controller->get_State()->m_DecisionTimeLeft = 9.0f;
    m_Icon->UpdateCount();
    EXPECT_EQ("(none)", Shown()) << "an atlas without the sprite shows none";

    Set(19, 4);
    m_Controller->get_State()->m_DecisionTimeLeft = 1.0f;
    m_Icon->UpdateCount();
    EXPECT_EQ("(none)", Shown()) << "outside its states the count is left alone";
}

TEST_F(MatchCounterIconTest, ShowHidesAnActiveIconWhileTheHideFlagIsSet)
{
    m_Controller->get_State()->m_DecisionTimeLeft = 1.5f;
    m_Controller->get_State()->m_Paused = true;
    m_Icon->Show(17);
    EXPECT_FALSE(m_Icon->get_IsActive());
    EXPECT_EQ("counter_2", Shown()) << "the count is set before the hide";
    m_Controller->get_State()->m_Paused = false;
    m_Icon->Show(17);
    EXPECT_TRUE(m_Icon->get_IsActive());
    m_Icon->m_Active = false;
    m_Icon->UpdateCount();
    EXPECT_FALSE(m_Icon->get_IsActive()) << "a hidden icon is not shown by the count";
}
}  // namespace
