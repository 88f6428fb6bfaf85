#pragma once
// Test helpers of the pitching decisions and the match result: a match with
// a controller, its state and scoreboard, two teams of nine batters and a
// starting pitcher each, a base-running stand-in whose runner count the
// test sets, both play logs, and the pitching decisions initialised and
// reset from the line-ups. Player ids: away batters 101 to 109 and
// pitchers 111 to 115 (111 starts), home batters 201 to 209 and pitchers
// 211 to 215 (211 starts).
#include <gtest/gtest.h>
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Actors/MatchSessionState.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Actors/PitchingStaff.h"
#include "Game/Match/Actors/PlayerMatchStats.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Control/PlayFlowHandler.h"
#include "Game/Match/Control/PlayStateMachine.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Model/MatchTestSupport.h"
#include "Game/Match/Model/PitchingDecisions.h"
#include "Game/Match/Model/PlayLog.h"
#include "Game/Match/Model/ScoreTotals.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace DecisionsTesting
{
// The runners on base, as the test sets them (registered as a script class
// by PitchingDecisionsTests.cpp).
class CountedRunners : public Game::BaseRunningLogic
{
public:
    int32_t m_OnBase;
    int32_t CountRunners(int32_t kind) override { return kind == 0 ? m_OnBase : 0; }
};

inline Game::MatchPlayer* MakePlayer(int32_t id, int32_t position)
{
    Game::MatchPlayer* player = ScriptNew<Game::MatchPlayer>();
    player->m_PlayerId = id;
    player->m_Position = position;
    return player;
}

class DecisionsFixture : public ::testing::Test
{
protected:
    Game::MatchInfo* m_Info = nullptr;
    Game::MatchController* m_Controller = nullptr;
    Game::PitchingDecisions* m_Decisions = nullptr;
    CountedRunners* m_Runners = nullptr;
    // Index 0 away, 1 home; the relievers not yet in the game.
    Game::MatchPlayer* m_Bullpen[2][5] = {};

    void SetUp() override
    {
        Game::MatchSessionState::get_Instance()->m_Current = ScriptNew<Game::MatchSessionRecord>();
        Game::GameIntConstants::Clear();
        Game::GameIntConstants::Set(Game::PitchingDecisions::kLongReliefLimitConstant, 3);
        m_Info = MatchTesting::MakeInfo(1);
        m_Controller = ScriptNew<Game::MatchController>();
        m_Controller->m_State = ScriptNew<Game::MatchState>();
        m_Controller->m_State->Setup(m_Info->m_Rules);
        m_Controller->m_State->m_Scoreboard->m_MaxInnings = 12;
        m_Controller->m_AwayTeam = MakeTeam(0);
        m_Controller->m_HomeTeam = MakeTeam(1);
        m_Controller->m_ModeSlot = Game::MatchNew<Game::PlayModeSlot>(m_Controller);
        m_Runners = ScriptNew<CountedRunners>();
        m_Controller->m_Running = m_Runners;
        m_Controller->m_Plays = ScriptNew<Game::PlayLog>();
        m_Controller->m_OnlinePlays = ScriptNew<Game::PlayLog>();
        m_Decisions = Game::MatchNew<Game::PitchingDecisions>(m_Controller);
        m_Controller->m_Decisions = m_Decisions;
        m_Decisions->Init();
        // The relievers are players of the side too (the team's other
        // players, which the runtime team lists once it keeps them).
        for (int32_t side = 0; side < 2; ++side)
            for (Game::MatchPlayer* reliever : m_Bullpen[side])
                Staff(side)->Ensure(reliever->m_PlayerId, reliever->m_PlayerId);
        m_Decisions->Reset();
        Game::MatchContext::s_Info = m_Info;
        Game::MatchContext::s_Controller = m_Controller;
    }

    void TearDown() override
    {
        Game::MatchContext::s_Info = nullptr;
        Game::MatchContext::s_Controller = nullptr;
        Game::PitchingDecisions::s_Controller = nullptr;
        Game::PitchingDecisions::s_CurrentPitcherLine = nullptr;
        Game::GameIntConstants::Clear();
    }

    Game::MatchTeam* MakeTeam(int32_t side)
    {
        Game::MatchTeam* team = Game::MatchNew<Game::MatchTeam>(m_Controller);
        team->m_Info = m_Info->m_Teams->FindSide(side);
        team->m_Info->m_IsUser = side == 1;
        team->m_BattingOrder = ScriptNewArray<Game::MatchPlayer*>(Game::MatchTeam::kBattingOrderSize);
        const int32_t base = side == 0 ? 100 : 200;
        for (int32_t slot = 0; slot < 9; ++slot)
            (*team->m_BattingOrder)[slot] = MakePlayer(base + 1 + slot, 2 + slot % 8);
        team->m_Positions = ScriptNew<ScriptingDictionaryOf<int32_t, Game::MatchPlayer*>>();
        team->m_Positions->Set(1, MakePlayer(base + 11, 1));
        for (int32_t i = 0; i < 5; ++i)
            m_Bullpen[side][i] = i == 0 ? team->GetPitcher() : MakePlayer(base + 11 + i, 1);
        team->m_BatterIndex = 0;
        return team;
    }

    Game::MatchTeam* Team(int32_t side) { return side == 0 ? m_Controller->m_AwayTeam : m_Controller->m_HomeTeam; }
    Game::PitchingStaff* Staff(int32_t side) { return side == 0 ? m_Decisions->m_AwayStaff : m_Decisions->m_HomeStaff; }
    Game::PlayerMatchStats* Record(int32_t side, int32_t id) { return Staff(side)->Find(id); }
    // The n-th pitcher of a side (1 the starter).
    Game::PlayerMatchStats* Pitcher(int32_t side, int32_t n) { return Record(side, (side == 0 ? 110 : 210) + n); }
    Game::MatchPlayer* Batter(int32_t side, int32_t slot) { return (*Team(side)->m_BattingOrder)[slot]; }

    void SetScore(int32_t away, int32_t home)
    {
        m_Controller->m_State->m_Scoreboard->m_AwayTotals->m_Runs = away;
        m_Controller->m_State->m_Scoreboard->m_HomeTotals->m_Runs = home;
    }
    void SetInning(int32_t inning, int32_t half, int32_t outs = 0)
    {
        m_Controller->m_State->m_Scoreboard->m_Inning = inning;
        m_Controller->m_State->m_Scoreboard->m_Half = half;
        m_Controller->m_State->m_Outs = outs;
    }
    // The side's next reliever replaces its pitcher.
    Game::PlayerMatchStats* Relieve(int32_t side)
    {
        Game::MatchTeam* team = Team(side);
        Game::MatchPlayer* outgoing = team->GetPitcher();
        const int32_t next = outgoing->m_PlayerId % 10;
        Game::MatchPlayer* incoming = m_Bullpen[side][next];
        team->m_Positions->Set(1, incoming);
        Game::PitchingDecisions::RecordSubstitution(incoming, outgoing, false);
        return Record(side, incoming->m_PlayerId);
    }
    static void Give(Game::PlayerMatchStats* record, int32_t outs, int32_t earnedRuns = 0)
    {
        record->AddPitching(Game::PitcherStat::Outs, outs);
        record->AddPitching(Game::PitcherStat::EarnedRuns, earnedRuns);
    }
    static int32_t Pitching(Game::PlayerMatchStats* record, Game::PitcherStat stat) { return record->GetPitching(stat); }
    static int32_t Batting(Game::PlayerMatchStats* record, Game::BatterStat stat) { return record->GetBatting(stat); }
};
}  // namespace DecisionsTesting
