#include <gtest/gtest.h>
#include "Game/Data/FixedTuningTables.h"
#include "Game/Data/TuningVariant.h"
#include <string>
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Control/ControlTestSupport.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Control/PlayStateMachine.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Game/Match/Model/MatchTestSupport.h"
#include "Game/Match/Simulation/PlayResultProcessor.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Game/Match/Actors/testing/AppearanceTestAssets.h"

namespace MatchContextTest
{
// A highlight processor that counts its live starts.
class Highlight : public Game::PlayResultProcessor
{
public:
    int32_t m_LiveStarts;
    void StartLive() override { ++m_LiveStarts; }
};

int32_t g_MatchContextTestHighlights = 0;
Game::PlayResultProcessor* MakeHighlight()
{
    ++g_MatchContextTestHighlights;
    return ScriptNew<Highlight>();
}
}  // namespace MatchContextTest

NUVEX_SCRIPT_CLASS(MatchContextTest::Highlight, Game::PlayResultProcessor, NUVEX_GAME_ASSEMBLY, "MatchContextTest", "Highlight");

namespace
{
using Game::MatchContext;

class MatchContextFixture : public ::testing::Test
{
protected:
    // The match set-up's appearance catalog finds no engine assets here.
    ActorTesting::ScopedNoAppearanceAssets m_NoAppearanceAssets;
    void SetUp() override
    {
        ControlTesting::InstallClock();
        MatchTesting::FillMatchTuning(3.0f);
        MatchContext::EndMatch();
        MatchContextTest::g_MatchContextTestHighlights = 0;
    }
    void TearDown() override
    {
        MatchContext::EndMatch();
        MatchContext::s_HighlightMaker = nullptr;
        ControlTesting::RemoveOptions();
    }
    // A match of mode 1 with the kind value and, when asked, an entry with
    // its begin flag.
    Game::MatchInfo* Info(int32_t kindValue, bool withEntry, bool beginFlag)
    {
        Game::MatchInfo* info = MatchTesting::MakeInfo(1);
        info->m_KindValue = kindValue;
        if (withEntry)
        {
            info->m_Entry = ScriptNew<Game::MatchEntry>();
            info->m_Entry->m_BeginFlag = beginFlag;
        }
        return info;
    }
    // A bare controller (no set-up) as the running match.
    Game::MatchController* BareMatch()
    {
        Game::MatchController* controller = ScriptNew<Game::MatchController>();
        MatchContext::s_Info = MatchTesting::MakeInfo(1);
        MatchContext::s_Controller = controller;
        return controller;
    }
};

TEST_F(MatchContextFixture, WithoutAMatchOnlyTheNullSafeShortcutsAnswer)
{
    EXPECT_EQ(nullptr, MatchContext::get_State());
    EXPECT_EQ(nullptr, MatchContext::get_Actions());
    EXPECT_FALSE(MatchContext::HasState());
    EXPECT_EQ(0, MatchContext::GetMatchMode());
    EXPECT_EQ(0, MatchContext::GetMatchSubMode());
    EXPECT_FALSE(MatchContext::IsLoading());
    EXPECT_FALSE(MatchContext::PlaySound(3));
    EXPECT_NO_THROW(MatchContext::Tick());
    EXPECT_NO_THROW(MatchContext::FixedTick());
    EXPECT_NO_THROW(MatchContext::LateTick());

    EXPECT_THROW(MatchContext::GetBalls(), ScriptingManagedException);
    EXPECT_THROW(MatchContext::GetHomeTeam(), ScriptingManagedException);
    EXPECT_THROW(MatchContext::GetHandlerKind(), ScriptingManagedException);
    EXPECT_THROW(MatchContext::IsHandlerKindA(), ScriptingManagedException);
    EXPECT_THROW(MatchContext::GetOptionFlag4(), ScriptingManagedException);
    EXPECT_THROW(MatchContext::GetBattingTeam(), ScriptingManagedException);
    EXPECT_THROW(MatchContext::ChangeState(3), ScriptingManagedException);
}

TEST_F(MatchContextFixture, AQuickStartMakesAPlainProcessorOfKindZeroNeverBegun)
{
    MatchContext::s_HighlightMaker = &MatchContextTest::MakeHighlight;
    Game::MatchInfo* info = Info(3, true, true);
    ASSERT_TRUE(MatchContext::StartMatch(info, nullptr, true));
    EXPECT_EQ(info, MatchContext::get_Info());
    ASSERT_NE(nullptr, MatchContext::get_Controller());
    ASSERT_NE(nullptr, MatchContext::get_Relay());
    EXPECT_EQ(MatchContext::get_Controller(), MatchContext::get_Relay()->m_Controller);
    ASSERT_NE(nullptr, MatchContext::GetRunGate()) << "a plain run gate when none is given";
    Game::PlayResultProcessor* processor = MatchContext::get_Simulator();
    ASSERT_NE(nullptr, processor);
    EXPECT_EQ(Game::SimulationMode::Full, processor->m_Mode);
    EXPECT_EQ(MatchContext::get_Controller(), processor->m_Controller);
    EXPECT_EQ(0, MatchContextTest::g_MatchContextTestHighlights) << "kind 0 is the plain processor, whatever the kind value";
}

TEST_F(MatchContextFixture, TheRulesValueGoesToBothStartSettings)
{
    Game::MatchInfo* info = Info(1, false, false);
    info->m_Rules->m_ThirdValue = 7;
    Game::MatchStartSettings::s_RuleValue = 0;
    Game::MatchStartSettings::s_Second = 0;
    ASSERT_TRUE(MatchContext::StartMatch(info, nullptr, true));
    EXPECT_EQ(7, Game::MatchStartSettings::s_RuleValue);
    EXPECT_EQ(7, Game::MatchStartSettings::s_Second);
    Game::TuningVariant::Select(2);
    Game::FieldTuningVariant::Select(2);
}

TEST_F(MatchContextFixture, TheRulesVariantSelectsBothTuningVariants)
{
    for (int32_t variant : {0, 4, 2})
    {
        Game::MatchInfo* info = Info(1, false, false);
        info->m_Rules->m_ThirdValue = variant;
        ASSERT_TRUE(MatchContext::StartMatch(info, nullptr, true));
        EXPECT_EQ(variant, Game::TuningVariant::s_Current);
        EXPECT_EQ(variant, Game::FieldTuningVariant::s_Current);
    }
}

TEST_F(MatchContextFixture, OnlyKindValuesThreeAndSixGetTheHighlightProcessorAtStart)
{
    struct Case
    {
        int32_t kindValue;
        bool beginFlag;
        bool processor;
    };
    const Case cases[] = {{3, true, true}, {3, false, true}, {6, true, true}, {6, false, true}, {1, true, false}, {4, true, false}, {0, true, false}};
    MatchContext::s_HighlightMaker = &MatchContextTest::MakeHighlight;
    for (const Case& c : cases)
    {
        MatchContextTest::g_MatchContextTestHighlights = 0;
        ASSERT_TRUE(MatchContext::StartMatch(Info(c.kindValue, true, c.beginFlag), nullptr, false)) << c.kindValue;
        Game::PlayResultProcessor* processor = MatchContext::get_Simulator();
        if (!c.processor)
        {
            EXPECT_EQ(nullptr, processor) << c.kindValue;
            EXPECT_EQ(0, MatchContextTest::g_MatchContextTestHighlights) << c.kindValue;
        }
        else
        {
            ASSERT_NE(nullptr, processor) << c.kindValue;
            EXPECT_EQ(1, MatchContextTest::g_MatchContextTestHighlights) << c.kindValue;
            EXPECT_EQ(Game::SimulationMode::Highlight, processor->m_Mode) << c.kindValue;
            EXPECT_EQ(c.beginFlag ? 1 : 0, static_cast<MatchContextTest::Highlight*>(processor)->m_LiveStarts)
                << "begun exactly when the entry's begin flag is set: " << c.kindValue;
        }
        MatchContext::EndMatch();
    }
}

TEST_F(MatchContextFixture, WithoutAHighlightMakerModeOneIsAPlainProcessorOfModeOne)
{
    MatchContext::s_Controller = ScriptNew<Game::MatchController>();
    Game::PlayResultProcessor* processor = MatchContext::CreateSimulator(Game::SimulationMode::Highlight, false);
    ASSERT_NE(nullptr, processor);
    EXPECT_EQ(Game::SimulationMode::Highlight, processor->m_Mode);
    EXPECT_EQ(processor, MatchContext::get_Simulator());
}

TEST_F(MatchContextFixture, EndingDropsEveryStaticAndIsHarmlessTwice)
{
    ASSERT_TRUE(MatchContext::StartMatch(Info(1, false, false), nullptr, true));
    MatchContext::EndMatch();
    EXPECT_EQ(nullptr, MatchContext::get_Controller());
    EXPECT_EQ(nullptr, MatchContext::get_Info());
    EXPECT_EQ(nullptr, MatchContext::get_Relay());
    EXPECT_EQ(nullptr, MatchContext::get_Simulator());
    EXPECT_EQ(nullptr, MatchContext::GetRunGate());
    EXPECT_NO_THROW(MatchContext::EndMatch());
    EXPECT_NO_THROW(MatchContext::Tick()) << "a tick after the end does nothing";
}

TEST_F(MatchContextFixture, TicksAreHeldWhileTheRunGateHasStartTasksLeft)
{
    // A bare controller raises the null fault on its first step, which
    // shows whether a tick reached it.
    BareMatch();
    Game::MatchRunGate* gate = ScriptNew<Game::MatchRunGate>();
    MatchContext::s_RunGate = gate;
    gate->AddStartTask(1);
    gate->AddStartTask(4);
    EXPECT_TRUE(MatchContext::IsLoading());
    EXPECT_NO_THROW(MatchContext::Tick());
    EXPECT_NO_THROW(MatchContext::FixedTick());
    gate->FinishStartTask();
    EXPECT_TRUE(MatchContext::IsLoading()) << "one task left";
    EXPECT_NO_THROW(MatchContext::Tick());
    EXPECT_TRUE(MatchContext::StartLoadSequence()) << "the plain gate runs the rest at once";
    EXPECT_FALSE(MatchContext::IsLoading());
    EXPECT_THROW(MatchContext::Tick(), ScriptingManagedException) << "the controller steps now";
    EXPECT_THROW(MatchContext::FixedTick(), ScriptingManagedException);
    MatchContext::s_RunGate = nullptr;
    EXPECT_FALSE(MatchContext::IsLoading()) << "no run gate: nothing loads";
}

TEST_F(MatchContextFixture, RunGateProgressCountsTheDoneTasksPlusOne)
{
    Game::MatchRunGate* gate = ScriptNew<Game::MatchRunGate>();
    EXPECT_FLOAT_EQ(1.0f, gate->Progress()) << "no task: (0 + 1) / (0 + 1)";
    for (int32_t i = 0; i < 3; ++i)
        gate->AddStartTask(i);
    EXPECT_FLOAT_EQ(0.25f, gate->Progress());
    gate->FinishStartTask();
    EXPECT_FLOAT_EQ(0.5f, gate->Progress());
    gate->FinishStartTask();
    gate->FinishStartTask();
    gate->FinishStartTask();
    EXPECT_FLOAT_EQ(1.0f, gate->Progress()) << "finishing more tasks than added stays at 1";
    EXPECT_TRUE(gate->IsDone());
}

TEST_F(MatchContextFixture, HandlerKindGroupsAndOptionFlags)
{
    Game::MatchController* controller = BareMatch();
    controller->m_ModeSlot = Game::MatchNew<Game::PlayModeSlot>(controller);
    ControlTesting::InstallOptions([](int32_t) { return true; });
    for (int32_t kind = 0; kind <= 12; ++kind)
    {
        controller->m_ModeSlot->m_Mode = ControlTesting::MakeMode(kind);
        const bool online = kind == 4 || kind == 5;
        EXPECT_EQ(kind, MatchContext::GetHandlerKind());
        EXPECT_EQ(online, MatchContext::IsHandlerKind4or5()) << kind;
        EXPECT_EQ(!online, MatchContext::IsNotHandlerKind4or5()) << kind;
        EXPECT_EQ(kind == 1 || kind == 4 || kind == 9 || kind == 11, MatchContext::IsHandlerKindA()) << kind;
        EXPECT_EQ(kind == 2 || kind == 5, MatchContext::IsHandlerKindB()) << kind;
        EXPECT_EQ(kind == 3 || kind == 6, MatchContext::IsHandlerKindC()) << kind;
        EXPECT_EQ(!online, MatchContext::GetOptionFlag4()) << "flag 4 reads false online: " << kind;
        EXPECT_EQ(!online, MatchContext::GetOptionFlag5()) << kind;
        EXPECT_TRUE(MatchContext::GetAutoCursorOption()) << kind;
        EXPECT_TRUE(MatchContext::GetAimOption()) << kind;
    }
}

TEST_F(MatchContextFixture, BeginPlayAnswersFalseWithoutAnEntry)
{
    ASSERT_TRUE(MatchContext::StartMatch(Info(4, false, false), nullptr, false));
    EXPECT_FALSE(MatchContext::BeginPlay(nullptr));
    EXPECT_EQ(4, MatchContext::GetHandlerKind()) << "the info's kind is the play mode";
    EXPECT_FALSE(MatchContext::get_State()->m_AutoPlayAllowed) << "kind 4 is online";
    EXPECT_TRUE(MatchContext::HasState());
    EXPECT_EQ(1, MatchContext::GetMatchMode());
}

TEST_F(MatchContextFixture, ScoreShortcutsReadTheStatesScoreboard)
{
    ASSERT_TRUE(MatchContext::StartMatch(Info(1, false, false), nullptr, true));
    Game::MatchState* state = MatchContext::get_State();
    state->SetInning(3);
    state->SetHalf(1);
    state->AddRuns(2, 0);
    state->AddRuns(1, 1);
    state->m_Balls = 3;
    state->m_Strikes = 2;
    state->m_Outs = 1;
    EXPECT_EQ(3, MatchContext::GetInning());
    EXPECT_EQ(1, MatchContext::GetHalf());
    EXPECT_EQ(2, MatchContext::GetScoreFirstSide()) << "the first line is the away side's";
    EXPECT_EQ(1, MatchContext::GetScoreSecondSide());
    EXPECT_EQ(state->get_MaxInnings(), MatchContext::GetMaxInnings());
    EXPECT_EQ(state->m_Scoreboard, MatchContext::GetScoreboard());
    EXPECT_EQ(3, MatchContext::GetBalls());
    EXPECT_EQ(2, MatchContext::GetStrikes());
    EXPECT_EQ(1, MatchContext::GetOuts());
    EXPECT_EQ(MatchContext::get_Controller()->m_HomeTeam, MatchContext::GetHomeTeam());
    EXPECT_EQ(MatchContext::get_Controller()->m_AwayTeam, MatchContext::GetAwayTeam());
}
}  // namespace

namespace
{
// The full set-up makes the appearance catalog in the controller's actor
// slot and queues its loading steps on the run gate; quick play has none;
// the end of the match releases it.
TEST_F(MatchContextFixture, AFullStartMakesTheAppearanceCatalogAndItsLoadingSteps)
{
    ASSERT_TRUE(MatchContext::StartMatch(Info(1, false, false), nullptr, false));
    Game::AppearanceCatalog* catalog = MatchContext::get_Controller()->get_AppearanceCatalog();
    ASSERT_NE(nullptr, catalog);
    EXPECT_EQ(catalog, MatchContext::get_Controller()->m_Actors);
    EXPECT_FALSE(catalog->m_PresetMode);
    ASSERT_NE(nullptr, catalog->get_PartIds());
    EXPECT_EQ(30, catalog->get_PartIds()->m_Size) << "the common parts; the sides have no kit rows here";
    Game::MatchRunGate* gate = MatchContext::GetRunGate();
    ASSERT_NE(nullptr, gate->m_Steps);
    EXPECT_EQ(30 + 4, gate->m_Steps->m_Size);
    EXPECT_TRUE(MatchContext::StartLoadSequence());
    EXPECT_EQ(30, catalog->m_NextIndex) << "the plain gate ran every step at its start";
    MatchContext::EndMatch();
    EXPECT_EQ(nullptr, catalog->get_PartIds()) << "released at the end";

    ASSERT_TRUE(MatchContext::StartMatch(Info(1, false, false), nullptr, true));
    EXPECT_EQ(nullptr, MatchContext::get_Controller()->get_AppearanceCatalog()) << "quick play";
}
}  // namespace
