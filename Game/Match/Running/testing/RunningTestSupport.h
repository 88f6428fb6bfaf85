#pragma once
// Test support of base running: a match controller with its state and
// scoreboard, both teams, a defence that knows the runners, a fielder
// group whose throw times the test sets per base and which records the
// coverage it is asked for, a relay that records the runner moves, and
// runners (players with abilities and a mover with an animation driver,
// so that the movers run their states headless).
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Game/Data/MoverConstants.h"
#include "Game/Data/TuningTables.h"
#include "Game/Match/Actors/ActorTestSupport.h"
#include "Game/Match/Actors/EngineAnimatorCalls.h"
#include "Game/Match/Actors/PlayerAnimator.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Actors/PlayerAbilities.h"
#include "Game/Match/Control/ControlTestSupport.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Fielding/DelayedCallScheduler.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Running/RunnerAnimDriver.h"
#include "Game/Match/Running/RunnerEventRecord.h"
#include "Game/Match/Running/RunnerJudge.h"

namespace RunningTesting
{
// The mover constants of the sample data (Data/Tables/MoverConstants.txt),
// or all 0 with `load` false.
inline void SetMoverConstants(bool load)
{
    Game::MoverConstants* constants = Game::MoverConstants::get_Instance();
    for (int32_t i = 0; i < Game::MoverConstants::kCount; ++i)
        constants->Set(i, 0.0f);
    if (!load)
        return;
    std::ifstream in(std::string(NUVEX_DATA_DIR) + "/Tables/MoverConstants.txt");
    std::string line;
    std::getline(in, line);
    std::istringstream cells(line);
    std::string cell;
    for (int32_t i = 0; std::getline(cells, cell, '\t'); ++i)
        constants->Set(i, std::stof(cell));
}

// Throw times by base (float max for a base without one) and the bases
// whose coverage was asked for.
class Fielders : public Game::FielderGroup
{
public:
    std::map<int32_t, float>* m_Throws;
    std::vector<int32_t>* m_Coverage;
    std::vector<bool>* m_ForcedAsked;
    float m_CatcherThrow;

    float GetThrowTime(int32_t base, bool forced) override
    {
        m_ForcedAsked->push_back(forced);
        auto it = m_Throws->find(base);
        return it != m_Throws->end() ? it->second : 3.4028235e38f;
    }
    void SetupCoverage(int32_t base) override { m_Coverage->push_back(base); }
    float EstimateThrowTime(Game::MatchPlayer*, int32_t) override { return m_CatcherThrow; }
    // Base-reached notices as "base:go:scoring" texts, when a test asks.
    std::vector<std::string>* m_Arrivals = nullptr;
    void OnRunnerArrival(int32_t base, bool go, bool scoring) override
    {
        if (m_Arrivals != nullptr)
            m_Arrivals->push_back(std::to_string(base) + ":" + std::to_string(go) + ":" + std::to_string(scoring));
    }
};

// Runner moves as "position:code" texts.
class Relay : public Game::MatchNetRelay
{
public:
    std::vector<std::string>* m_Moves;
    void SendRunnerMoved(int32_t position, int32_t baseCode, int32_t extra) override
    {
        m_Moves->push_back(std::to_string(position) + ":" + std::to_string(baseCode) + (extra != 0 ? ":" + std::to_string(extra) : ""));
    }
};

// The defence knows the pitcher and catcher the test gives it; runners
// come from the base running.
class Defense : public Game::DefenseGroup
{
public:
    Game::MatchPlayer* m_Pitcher;
    Game::MatchPlayer* m_Catcher;
    Game::MatchPlayer* GetPlayerAtPosition(int32_t position) override
    {
        if (position == 1)
            return m_Pitcher;
        if (position == 2)
            return m_Catcher;
        return DefenseGroup::GetPlayerAtPosition(position);
    }
};

// The base running with its runner events recorded instead of handed to
// the controller's fielding-event entry.
class Running : public Game::BaseRunningLogic
{
public:
    std::vector<int32_t>* m_Events;
    // The claim and hold tests as the test sets them (clear: the least
    // forms' answers).
    bool m_ClaimOpen;
    bool m_HoldTest;
    bool IsClaimOpen() override { return m_ClaimOpen; }
    bool IsHoldTest() override { return m_HoldTest; }
    // How often the forced runners were started and the order list cleared.
    int32_t m_ForcedStarts;
    int32_t m_OrderClears;
    void StartForcedRunners() override { ++m_ForcedStarts; }
    void ClearOrders(int32_t) override { ++m_OrderClears; }
    // The pushes after arrivals: their count and the last as position x 10
    // + base.
    int32_t m_Pushes;
    int32_t m_LastPush;
    void PushRunners(int32_t position, int32_t base) override
    {
        ++m_Pushes;
        m_LastPush = position * 10 + base;
    }
    void RaiseRunnerEvent(int32_t kind, Game::MatchPlayer* player) override
    {
        m_Events->push_back(kind * 100 + (player != nullptr ? player->get_Position() : 0));
    }
};

class RunningFixture : public ControlTesting::ControlFixture
{
protected:
    std::map<int32_t, float> m_Throws;
    std::vector<int32_t> m_Coverage;
    std::vector<bool> m_ForcedAsked;
    std::vector<std::string> m_Moves;
    std::vector<int32_t> m_Events;
    Game::MatchState* m_State = nullptr;
    Running* m_Running = nullptr;
    Fielders* m_Fielders = nullptr;
    Defense* m_Defense = nullptr;
    Game::MatchTeam* m_Away = nullptr;
    Game::MatchTeam* m_Home = nullptr;

    void SetUp() override
    {
        ControlFixture::SetUp();
        Game::MatchController* c = m_Controller;
        m_State = c->m_State;
        m_State->m_Steals = ScriptNew<Game::StealOrders>();
        m_Fielders = ScriptNew<Fielders>();
        m_Fielders->m_Throws = &m_Throws;
        m_Fielders->m_Coverage = &m_Coverage;
        m_Fielders->m_ForcedAsked = &m_ForcedAsked;
        m_Fielders->m_CatcherThrow = 3.4028235e38f;
        m_Fielders->m_PlanCode = 12;
        c->m_Fielders = m_Fielders;
        m_Defense = Game::MatchNew<Defense>(c);
        c->m_Defense = m_Defense;
        m_Away = Game::MatchNew<Game::MatchTeam>(c);
        m_Home = Game::MatchNew<Game::MatchTeam>(c);
        m_Away->m_AutoPlay = 1;
        m_Home->m_AutoPlay = 1;
        c->m_AwayTeam = m_Away;
        c->m_HomeTeam = m_Home;
        Relay* relay = ScriptNew<Relay>();
        relay->m_Moves = &m_Moves;
        Game::MatchContext::s_Relay = relay;
        m_Running = ScriptNew<Running>();
        m_Running->m_Events = &m_Events;
        c->m_Running = m_Running;
        m_Running->Setup(false, c);
        ActorTesting::FillTable<Game::RunningTuning>({});
        SetMoverConstants(true);
        Game::DelayedCallScheduler::Reset();
    }
    void TearDown() override
    {
        Game::DelayedCallScheduler::Reset();
        Game::MatchContext::s_Relay = nullptr;
        Game::RunningTuning::get_Instance()->Unload();
        SetMoverConstants(false);
        Game::RunnerJudge::s_PitchFlightTime = nullptr;
        Game::RunnerJudge::s_DeliveryTime = nullptr;
        Game::RunnerJudge::s_AutoRunOption = nullptr;
        ControlFixture::TearDown();
    }

    // A player at a field position with run speed `speed` (ability 1) and
    // other derived abilities as given; its mover has a driver.
    Game::MatchPlayer* NewPlayer(int32_t position, float speed = 8.0f, const std::map<int32_t, float>& abilities = {})
    {
        Game::MatchPlayer* player = ScriptNew<Game::MatchPlayer>();
        player->m_Controller = m_Controller;
        player->m_Position = position;
        player->m_Abilities = ScriptNew<Game::PlayerAbilities>();
        (*player->m_Abilities->m_Derived)[1] = speed;
        for (const auto& [index, value] : abilities)
            (*player->m_Abilities->m_Derived)[index] = value;
        Game::FieldMover* mover = ScriptNew<Game::FieldMover>();
        mover->m_Player = player;
        mover->m_AnimDriver = Game::MatchNew<Game::RunnerAnimDriver>(m_Controller, mover);
        player->m_Mover = mover;
        return player;
    }
    // A runner registered at a position (10 the batter-runner, 11-13 on
    // base), at rest.
    Game::FieldMover* AddRunner(int32_t position, float speed = 8.0f, const std::map<int32_t, float>& abilities = {})
    {
        Game::MatchPlayer* player = NewPlayer(position, speed, abilities);
        player->m_Mover->SetState(1, true);
        if (position == 10)
            player->m_Mover->m_Kind = 8;
        m_Running->RegisterRunner(player);
        return player->m_Mover;
    }
    // Runners on the bases of an occupancy code (0-7).
    void Occupy(int32_t code)
    {
        static const int32_t kBases[8][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
        for (int32_t base = 1; base <= 3; ++base)
            if (kBases[code][base - 1] != 0)
                AddRunner(10 + base);
        m_Running->Reset(true);
    }
    Game::FieldMover* Slot(int32_t index) { return m_Running->GetRunnerSlot(index); }
    void SetCount(int32_t outs, int32_t balls, int32_t strikes)
    {
        m_State->m_Outs = outs;
        m_State->m_Balls = balls;
        m_State->m_Strikes = strikes;
    }
    // Steps every slotted mover by `seconds` in small steps.
    void Run(float seconds)
    {
        for (float t = 0.0f; t < seconds; t += 0.05f)
            for (int32_t i = 0; i <= 3; ++i)
                if (Game::FieldMover* runner = Slot(i))
                    runner->Step(0.05f);
    }
};
}  // namespace RunningTesting

// The test classes' registration, once in the test executable
// (BaseRunningLogicTests.cpp).
#define NUVEX_RUNNING_TEST_CLASSES() \
    NUVEX_SCRIPT_CLASS(RunningTesting::Fielders, Game::FielderGroup, NUVEX_GAME_ASSEMBLY, "RunningTesting", "Fielders"); \
    NUVEX_SCRIPT_CLASS(RunningTesting::Relay, Game::MatchNetRelay, NUVEX_GAME_ASSEMBLY, "RunningTesting", "Relay"); \
    NUVEX_SCRIPT_CLASS(RunningTesting::Defense, Game::DefenseGroup, NUVEX_GAME_ASSEMBLY, "RunningTesting", "Defense"); \
    NUVEX_SCRIPT_CLASS(RunningTesting::Running, Game::BaseRunningLogic, NUVEX_GAME_ASSEMBLY, "RunningTesting", "Running"); \
    NUVEX_SCRIPT_CLASS(RunningTesting::AnimatorCalls, Game::EngineAnimatorCalls, NUVEX_GAME_ASSEMBLY, "RunningTesting", "AnimatorCalls")

namespace RunningTesting
{
// Records the animator calls of every player animator as texts: "int
// <name>=<value>", "trigger <name>", "reset <name>".
class AnimatorCalls : public Game::EngineAnimatorCalls
{
public:
    std::vector<std::string>* m_Calls;
    bool IsActiveAndEnabled(ScriptingObject*) override { return true; }
    void SetInteger(ScriptingObject*, ScriptingStringPtr name, int32_t value) override
    {
        m_Calls->push_back("int " + ScriptingStringToUtf8(name) + "=" + std::to_string(value));
    }
    void SetTrigger(ScriptingObject*, ScriptingStringPtr name) override { m_Calls->push_back("trigger " + ScriptingStringToUtf8(name)); }
    void ResetTrigger(ScriptingObject*, ScriptingStringPtr name) override { m_Calls->push_back("reset " + ScriptingStringToUtf8(name)); }
};
}  // namespace RunningTesting
