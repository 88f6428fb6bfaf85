#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/UI/ButtonPanel.h"
#include "Runtime/Scripting/ScriptDelegate.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace ButtonPanelTesting
{
std::vector<std::string> g_Seen;

class Listener : public ScriptingObject
{
public:
    void OnClick() { g_Seen.push_back("click"); }
};
}  // namespace ButtonPanelTesting

NUVEX_SCRIPT_CLASS(ButtonPanelTesting::Listener, ScriptingObject, NUVEX_GAME_ASSEMBLY, "ButtonPanelTesting", "Listener");
NUVEX_SCRIPT_METHOD(ButtonPanelTesting::Listener, OnClick);

namespace
{
using ButtonPanelTesting::g_Seen;

void ButtonPanelTestEffect(ScriptingObject* target, int32_t group)
{
    g_Seen.push_back((target != nullptr ? std::string("effect ") : std::string("effect on nothing ")) + std::to_string(group));
}

ScriptingSystemAction* ButtonPanelTestListener()
{
    return static_cast<ScriptingSystemAction*>(ScriptingDelegateCreate(
        ScriptingClassOf<ScriptingSystemAction>(), ScriptNew<ButtonPanelTesting::Listener>(),
        ScriptingFindMethod(ScriptingClassOf<ButtonPanelTesting::Listener>(), "OnClick", 0)));
}

TEST(ButtonPanel, SetupPlaysTheEffectShowsTheTextAddsTheListenerAndShowsTheExtraByTheFlag)
{
    Game::EffectGroupPlayer::s_Player = &ButtonPanelTestEffect;
    for (bool extra : {true, false})
    {
        g_Seen.clear();
        auto* panel = ScriptNew<Game::ButtonPanel>();
        panel->m_Button = ScriptNew<Game::Button>();
        panel->m_Extra = ScriptNew<Game::ScreenBase>();
        panel->m_Extra->m_Active = !extra;
        panel->Setup(987654, ButtonPanelTestListener(), extra);
        EXPECT_EQ((std::vector<std::string>{"effect 4"}), g_Seen) << "effect group 4 on the button";
        EXPECT_EQ("987654", ScriptingStringToUtf8(panel->m_Button->m_Text)) << "a missing text shows its digits";
        EXPECT_EQ(extra, panel->m_Extra->get_IsActive());
        g_Seen.clear();
        panel->m_Button->Click();
        EXPECT_EQ((std::vector<std::string>{"click"}), g_Seen) << "the listener runs on a click";
    }
    Game::EffectGroupPlayer::s_Player = nullptr;
}

TEST(SpriteAtlas, GetSpriteFindsASpriteByNameOrNothing)
{
    auto* atlas = ScriptNew<Game::SpriteAtlas>();
    Game::Sprite* one = atlas->AddSprite(ScriptingStringNew("one"));
    EXPECT_EQ(one, atlas->GetSprite(ScriptingStringNew("one")));
    EXPECT_EQ(nullptr, atlas->GetSprite(ScriptingStringNew("two")));
    EXPECT_EQ(nullptr, atlas->GetSprite(nullptr));
}
}  // namespace
