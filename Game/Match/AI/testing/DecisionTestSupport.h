#pragma once
// Test helpers of the computer decisions: a pitcher and a batter with
// abilities set by the test, teams that answer them, and a fixture with a
// controller, its state and a decider over them. Random draws are scripted
// through the pitch tests' random script (PitchTesting::Randoms).
#include <map>
#include "Game/Data/CurveTables.h"
#include "Game/Data/FixedTuningTables.h"
#include "Game/Data/TuningTables.h"
#include "Game/Match/Actors/ActorTestSupport.h"
#include "Game/Match/Actors/DefenseGroup.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Actors/PlayerAbilities.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Control/PitchTestSupport.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Model/Scoreboard.h"

namespace DecisionTesting
{
class Abilities : public Game::PlayerAbilities
{
public:
    // Ability k (0 to 20).
    float m_Values[21];
    // Repertoire slots 0-7 (kind 0: empty).
    int32_t m_Kinds[8];
    int32_t m_Zone;
    float GetValue(int32_t index) override
    {
        return index >= 0 && index < 21 ? m_Values[index] : 0.0f;
    }
    // The pitch rating of any kind, by mode.
    float m_PitchValue[2];
    float GetPitchValue(int32_t, int32_t which) override { return which == 0 || which == 1 ? m_PitchValue[which] : 20.0f; }
    int32_t GetSlotKind(int32_t slot) override { return slot >= 0 && slot < 8 ? m_Kinds[slot] : 0; }
    int32_t FirstPitchKind() override
    {
        for (int32_t kind : m_Kinds)
            if (kind > 0)
                return kind;
        return 0;
    }
};

class Team : public Game::MatchTeam
{
public:
    Game::MatchPlayer* m_PitcherFake;
    Game::MatchPlayer* m_BatterFake;
    Game::MatchPlayer* GetPitcher() override { return m_PitcherFake; }
    Game::MatchPlayer* GetCurrentBatter() override { return m_BatterFake; }
};

// The players by field position (11 to 13 the runners) that the test set.
class Defense : public Game::DefenseGroup
{
public:
    Game::MatchPlayer* m_Players[14];
    void ClearPlayers()
    {
        for (Game::MatchPlayer*& player : m_Players)
            player = nullptr;
    }
    Game::MatchPlayer* GetPlayerAtPosition(int32_t position) override
    {
        return position >= 0 && position < 14 ? m_Players[position] : nullptr;
    }
};

// The engine's unit draw (the flight time's t) answers the middle.
inline float DecisionTestValue() { return 0.5f; }

inline Game::MatchPlayer* NewPlayer(Abilities*& abilities)
{
    Game::MatchPlayer* player = ScriptNew<Game::MatchPlayer>();
    abilities = ScriptNew<Abilities>();
    abilities->m_Owner = player;
    player->m_Abilities = abilities;
    return player;
}

// Batting side away (half 0), fielding side home. The ability scale runs
// from 20 to 100 (BallTuning 1 and 0).
class DecisionFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PitchTesting::InstallRandom();
        Game::FieldTuningTable::s_Instance = nullptr;
        AddInternalCall("NuvexEngine.Random::get_value()", reinterpret_cast<const void*>(&DecisionTestValue));
        ActorTesting::UnloadActorTables();
        Game::PitchingCurveTable::get_Instance()->Unload();
        ActorTesting::FillTable<Game::BallTuning>({{0, 100.0f}, {1, 20.0f}});
        Game::MatchRandom::ResetZone();
        m_Controller = ScriptNew<Game::MatchController>();
        m_State = ScriptNew<Game::MatchState>();
        m_State->m_Scoreboard = ScriptNew<Game::Scoreboard>();
        m_Controller->m_State = m_State;
        m_Home = ScriptNew<Team>();
        m_Away = ScriptNew<Team>();
        m_Controller->m_HomeTeam = m_Home;
        m_Controller->m_AwayTeam = m_Away;
        m_Pitcher = NewPlayer(m_PitcherAbilities);
        m_Batter = NewPlayer(m_BatterAbilities);
        m_Home->m_PitcherFake = m_Pitcher;
        m_Away->m_BatterFake = m_Batter;
        m_Defense = ScriptNew<Defense>();
        m_Controller->m_Defense = m_Defense;
        m_State->m_Steals = ScriptNew<Game::StealOrders>();
        m_Decider = ScriptNew<Game::PlayDecider>();
        m_Decider->m_Controller = m_Controller;
        // The pitch scatter reads the running match.
        Game::MatchContext::s_Controller = m_Controller;
    }
    void TearDown() override
    {
        Game::MatchContext::s_Controller = nullptr;
        Game::FieldTuningTable::s_Instance = nullptr;
        ActorTesting::UnloadActorTables();
        Game::PitchingCurveTable::get_Instance()->Unload();
        Game::MatchRandom::ResetZone();
        PitchTesting::Randoms() = PitchTesting::RandomScript();
    }

    // A computer tuning column, the same for every variant.
    static void SetCpu(int32_t column, float value)
    {
        for (int32_t variant = 0; variant < 5; ++variant)
            Game::FieldTuningTable::get_Instance()->Set(column, variant, value);
    }

    Game::MatchController* m_Controller;
    Game::MatchState* m_State;
    Team* m_Home;
    Team* m_Away;
    Game::MatchPlayer* m_Pitcher;
    Game::MatchPlayer* m_Batter;
    Abilities* m_PitcherAbilities;
    Abilities* m_BatterAbilities;
    Game::PlayDecider* m_Decider;
    Defense* m_Defense;
};
}  // namespace DecisionTesting
