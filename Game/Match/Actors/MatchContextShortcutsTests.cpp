#include <gtest/gtest.h>
#include <iterator>
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchRelayBase.h"
#include "Game/Match/Actors/SubstitutionBook.h"
#include "Game/Match/Control/ControlTestSupport.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Model/MatchTestSupport.h"
#include "Game/Match/Online/MatchNetRelay.h"
#include "Game/Match/Running/testing/RunningTestSupport.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Game/Match/Actors/testing/AppearanceTestAssets.h"

namespace
{
using Game::MatchContext;

class MatchContextStateShortcuts : public ::testing::Test
{
protected:
    ActorTesting::ScopedNoAppearanceAssets m_NoAppearanceAssets;
    Game::MatchState* m_State = nullptr;

    void SetUp() override
    {
        ControlTesting::InstallClock();
        MatchTesting::FillMatchTuning(3.0f);
        MatchContext::EndMatch();
    }
    void TearDown() override
    {
        MatchContext::EndMatch();
        ControlTesting::RemoveOptions();
    }
    void StartQuickMatch()
    {
        ASSERT_TRUE(MatchContext::StartMatch(MatchTesting::MakeInfo(1), nullptr, true));
        m_State = MatchContext::get_State();
        ASSERT_NE(nullptr, m_State);
    }
};

TEST_F(MatchContextStateShortcuts, WithoutAMatchTheLineupEditorIsNullAndTheStateShortcutsRaise)
{
    EXPECT_EQ(nullptr, MatchContext::get_LineupEditor());
    EXPECT_THROW(MatchContext::GetSituationSubCode(), ScriptingManagedException);
    EXPECT_THROW(MatchContext::GetPitchTarget(), ScriptingManagedException);
    EXPECT_THROW(MatchContext::SetContactPoint(1.0f, 2.0f), ScriptingManagedException);
    EXPECT_THROW(MatchContext::SetMarkerPoint(1.0f, 2.0f), ScriptingManagedException);
    EXPECT_THROW(MatchContext::GetBallInPlay(), ScriptingManagedException);
    EXPECT_THROW(MatchContext::GetPitchHistory(), ScriptingManagedException);
    EXPECT_THROW(MatchContext::GetBaseOccupancy(), ScriptingManagedException);
}

// The match's relay is a relay base: through it the screen functions reach
// the controller constructed last, the one the relay holds.
TEST_F(MatchContextStateShortcuts, TheRelayIsARelayBaseReachingTheNewController)
{
    StartQuickMatch();
    Game::MatchNetRelay* relay = MatchContext::get_Relay();
    ASSERT_NE(nullptr, relay);
    EXPECT_EQ(ScriptingClassOf<Game::MatchRelayBase>(), ScriptingClassGetParent(ScriptingClassOf<Game::MatchNetRelay>()));
    EXPECT_TRUE(ScriptingClassIsSubclassOf(ScriptingObjectGetClass(relay), ScriptingClassOf<Game::MatchRelayBase>()));
    Game::MatchRelayBase* base = relay;
    EXPECT_EQ(MatchContext::get_Controller(), base->get_CurrentController());
    EXPECT_EQ(relay->get_Controller(), Game::MatchRelayBase::get_CurrentController());
}

TEST_F(MatchContextStateShortcuts, TheLineupEditorIsTheControllersSubstitutionBook)
{
    StartQuickMatch();
    Game::SubstitutionBook* book = MatchContext::get_Controller()->m_Substitutions;
    ASSERT_NE(nullptr, book);
    EXPECT_EQ(book, MatchContext::get_LineupEditor());
}

// Each shortcut reads the one state field the relay, base running and the
// mission conditions use, so a value written by any of them is what the
// screens see.
TEST_F(MatchContextStateShortcuts, PitchAndSwingShortcutsReadTheStatesFields)
{
    StartQuickMatch();
    EXPECT_EQ(15, MatchContext::GetSituationSubCode()) << "no call yet";
    EXPECT_EQ(-1, MatchContext::GetBatterAction()) << "no batted ball yet";
    EXPECT_FALSE(MatchContext::GetBallInPlay());

    m_State->m_CallCode = 12;
    m_State->m_PitchKind = 7;
    m_State->PitchTarget = NuvexEngine::Vector2(0.25f, 0.75f);
    m_State->m_PitchSpeed = 142.5f;
    m_State->m_PitchSpeedRoll = 0.4f;
    m_State->m_BallPlatePoint = NuvexEngine::Vector2(-0.2f, 0.9f);
    m_State->m_PitchAimInput = NuvexEngine::Vector2(0.1f, 0.6f);
    m_State->m_SwingCursor = NuvexEngine::Vector2(0.3f, 0.5f);
    m_State->m_PitchAnchor = 0.35f;
    m_State->m_AltContactRule = true;
    m_State->m_Swung = true;
    m_State->m_Contact = true;
    m_State->m_BuntStance = true;
    m_State->m_HitKind = 100;

    EXPECT_EQ(12, MatchContext::GetSituationSubCode());
    EXPECT_EQ(7, MatchContext::GetPitchTypeId());
    EXPECT_EQ(0.25f, MatchContext::GetPitchTarget().x);
    EXPECT_EQ(0.75f, MatchContext::GetPitchTarget().y);
    EXPECT_EQ(142.5f, MatchContext::GetPitchSpeed());
    EXPECT_EQ(0.4f, MatchContext::GetPitchBlend());
    EXPECT_EQ(-0.2f, MatchContext::GetPitchScreenPoint().x);
    EXPECT_EQ(0.9f, MatchContext::GetPitchScreenPoint().y);
    EXPECT_EQ(0.1f, MatchContext::GetShownPitchTarget().x);
    EXPECT_EQ(0.6f, MatchContext::GetShownPitchTarget().y);
    EXPECT_EQ(0.3f, MatchContext::GetCursorTarget().x);
    EXPECT_EQ(0.5f, MatchContext::GetCursorTarget().y);
    EXPECT_EQ(0.35f, MatchContext::GetMarkerScale());
    EXPECT_TRUE(MatchContext::GetSpotFlag());
    EXPECT_TRUE(MatchContext::GetHitResultApplied());
    EXPECT_TRUE(MatchContext::GetBallInPlay());
    EXPECT_TRUE(MatchContext::GetSwingStarted());
    EXPECT_EQ(100, MatchContext::GetBatterAction());

    m_State->ResetForPitch();
    EXPECT_FALSE(MatchContext::GetHitResultApplied()) << "a new pitch clears the swing";
    EXPECT_FALSE(MatchContext::GetBallInPlay());
    EXPECT_FALSE(MatchContext::GetSwingStarted());
    EXPECT_EQ(-1, MatchContext::GetBatterAction());
    EXPECT_EQ(15, MatchContext::GetSituationSubCode());
    EXPECT_EQ(0.0f, MatchContext::GetPitchBlend());
}

TEST_F(MatchContextStateShortcuts, TheSettersStoreTheSwingAndTouchPoints)
{
    StartQuickMatch();
    MatchContext::SetContactPoint(0.5f, -0.25f);
    MatchContext::SetMarkerPoint(-1.5f, 2.0f);
    EXPECT_EQ(0.5f, m_State->m_SwingPoint.x);
    EXPECT_EQ(-0.25f, m_State->m_SwingPoint.y);
    EXPECT_EQ(-1.5f, m_State->m_TouchPoint.x);
    EXPECT_EQ(2.0f, m_State->m_TouchPoint.y);
}

TEST_F(MatchContextStateShortcuts, PitchHistoryIsTheAtBatsPitchChart)
{
    StartQuickMatch();
    ScriptingListOf<Game::PitchChartEntry*>* history = MatchContext::GetPitchHistory();
    ASSERT_NE(nullptr, history);
    EXPECT_EQ(m_State->m_PitchChart, history);
    EXPECT_EQ(0, history->m_Size);
    m_State->m_SituationCode = 2;
    m_State->AddPitchChartEntry(0.1f, 0.2f);
    ASSERT_EQ(1, MatchContext::GetPitchHistory()->m_Size);
    EXPECT_EQ(2, ScriptListGet(MatchContext::GetPitchHistory(), 0)->m_Code);
}
}  // namespace

namespace
{
// Base occupancy goes through base running's code of the filled runner
// slots: 0 empty, 1 to 3 one runner on that base, 4 first and second, 5
// first and third, 6 second and third, 7 loaded.
using MatchContextOccupancyFixture = RunningTesting::RunningFixture;

TEST_F(MatchContextOccupancyFixture, BaseOccupancyIsBaseRunningsCode)
{
    EXPECT_EQ(0, MatchContext::GetBaseOccupancy());
    Game::FieldMover* movers[4] = {nullptr, NewPlayer(11)->m_Mover, NewPlayer(12)->m_Mover, NewPlayer(13)->m_Mover};
    const bool cases[][3] = {
        {true, false, false}, {false, true, false}, {false, false, true}, {true, true, false},
        {true, false, true}, {false, true, true}, {true, true, true},
    };
    const int32_t codes[] = {1, 2, 3, 4, 5, 6, 7};
    for (size_t i = 0; i < std::size(codes); ++i)
    {
        for (int32_t base = 1; base <= 3; ++base)
            m_Running->m_RunnerSlots[base] = cases[i][base - 1] ? movers[base] : nullptr;
        EXPECT_EQ(codes[i], MatchContext::GetBaseOccupancy()) << "case " << i;
    }
}
}  // namespace
