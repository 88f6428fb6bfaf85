#pragma once
// The at-bat simulation's tests: a scripted shared generator that hands out
// queued draws and notes every draw in order, flat outcome curves (every
// pair of the curve table holds one percentage, so a draw alone decides),
// and a quick match of the sample league between two teams whose players
// all hold the same ability value.
#include <gtest/gtest.h>
#include <cstdint>
#include <deque>
#include <string>
#include "Game/Data/AiConstTables.h"
#include "Game/Data/TuningTables.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Control/PitchTestSupport.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Simulation/PlayResultProcessor.h"
#include "Game/Match/Simulation/SampleLeague.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace SimulationTesting
{
struct Draws
{
    std::deque<float> floats;
    std::deque<int32_t> ints;
    // "f" for a float draw, "i<min>,<max>" for an integer draw.
    std::string log;
    // What an unscripted float draw answers: the top of [0, 100], so that
    // no chance holds and no out is drawn.
    float fallback = 100.0f;
    // With the stream on, unscripted draws come from a fixed 32-bit linear
    // congruential sequence from `state` instead.
    bool stream = false;
    uint32_t state = 1u;
    uint32_t Next()
    {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
};

inline Draws& Random()
{
    static Draws draws;
    return draws;
}

inline float SimulationTestFloat(float min, float max)
{
    Random().log += "f ";
    if (Random().floats.empty() && Random().stream)
        return min + (max - min) * (static_cast<float>(Random().Next()) / 16777216.0f);
    if (Random().floats.empty())
        return Random().fallback;
    const float value = Random().floats.front();
    Random().floats.pop_front();
    return value;
}

inline int32_t SimulationTestInt(int32_t min, int32_t max)
{
    Random().log += "i" + std::to_string(min) + "," + std::to_string(max) + " ";
    if (Random().ints.empty() && Random().stream && max > min)
        return min + static_cast<int32_t>(Random().Next() % static_cast<uint32_t>(max - min));
    if (Random().ints.empty())
        return min;
    const int32_t value = Random().ints.front();
    Random().ints.pop_front();
    return value;
}

// The script API's random natives resolve once per test executable: the
// match tests' scripted natives (PitchTestSupport.h) are bound, and these
// two answer through their hooks.
inline void InstallRandom()
{
    Random() = Draws();
    PitchTesting::InstallRandom();
    PitchTesting::Randoms().floatHook = &SimulationTestFloat;
    PitchTesting::Randoms().intHook = &SimulationTestInt;
}

// The percentages of the flat curves.
constexpr float kOut = 60.0f;        // 2, 3
constexpr float kStrikeout = 30.0f;  // 4, 5
constexpr float kFly = 40.0f;        // 6, 7
constexpr float kWalk = 10.0f;       // 22, 23
constexpr float kSecondWalk = 5.0f;  // 24, 25
constexpr float kHomeRun = 10.0f;    // 26, 27
constexpr float kDouble = 20.0f;     // 28, 29
constexpr float kTriple = 5.0f;      // 30, 31
constexpr float kChance = 50.0f;     // every runner decision

inline void SetPair(int32_t first, float value)
{
    Game::ResultConstTable::get_Instance()->Set(first, value);
    Game::ResultConstTable::get_Instance()->Set(first + 1, value);
}

template<class T>
void SetList(std::initializer_list<float> values)
{
    ScriptingListOf<float>* list = T::get_Instance()->m_Values;
    ScriptListClear(list);
    for (float value : values)
        ScriptListAdd(list, value);
}

inline void SetFlatTables()
{
    Game::ResultConstTable* table = Game::ResultConstTable::get_Instance();
    for (int32_t i = 0; i < Game::ResultConstTable::kSize; ++i)
        table->Set(i, 0.0f);
    table->Set(0, -50.0f);
    table->Set(1, 50.0f);
    SetPair(2, kOut);
    SetPair(4, kStrikeout);
    SetPair(6, kFly);
    for (int32_t pair : {8, 10, 12, 18, 20, 32, 34})
        SetPair(pair, kChance);
    SetPair(22, kWalk);
    SetPair(24, kSecondWalk);
    SetPair(26, kHomeRun);
    SetPair(28, kDouble);
    SetPair(30, kTriple);
    // No steals unless a test asks (a chance of 0 draws nothing).
    // The errors range 3 .. 0.
    table->Set(48, 3.0f);
    table->Set(49, 0.0f);
    // The ability scale 1 .. 100.
    SetList<Game::BallTuning>({100.0f, 1.0f});
    // Pitches: 5 + 0 * (B / 1) - (P6 + P7) / B = 3 with every rating 50.
    SetList<Game::TenValueTuning>({1, 1, 1, 3, 3, 3, 30, 5, 0, 1});
}

inline void ClearTables()
{
    Game::ResultConstTable* table = Game::ResultConstTable::get_Instance();
    for (int32_t i = 0; i < Game::ResultConstTable::kSize; ++i)
        table->Set(i, 0.0f);
    ScriptListClear(Game::BallTuning::get_Instance()->m_Values);
    ScriptListClear(Game::TenValueTuning::get_Instance()->m_Values);
}

// Teams 1 (away) and 2 (home): nine batters (ids team × 100 + slot; slot i
// plays position key i + 1, the ninth is the designated hitter) and one
// pitcher (team × 100 + 11); every ability `value`.
inline void SetLeague(float value)
{
    ScriptingListOf<Game::SampleLeagueRow*>* rows = Game::SampleLeagueTable::get_Rows();
    ScriptListClear(rows);
    for (int32_t team = 1; team <= 2; ++team)
    {
        for (int32_t slot = 1; slot <= 10; ++slot)
        {
            Game::SampleLeagueRow* row = ScriptNew<Game::SampleLeagueRow>();
            row->m_TeamId = team;
            const bool pitcher = slot == 10;
            row->m_PlayerId = team * 100 + (pitcher ? 11 : slot);
            row->m_Kind = pitcher ? 0 : 1;
            row->m_Order = pitcher ? 1 : slot;
            row->m_PositionKey = pitcher ? 1 : (slot <= 8 ? slot + 1 : 0);
            row->m_Abilities = ScriptNewArray<float>(Game::SampleLeagueRow::kAbilityCount);
            for (int32_t i = 0; i < Game::SampleLeagueRow::kAbilityCount; ++i)
                (*row->m_Abilities)[i] = value;
            ScriptListAdd(rows, row);
        }
    }
}

// A player's ability value in the league match.
inline void SetAbility(Game::MatchPlayer* player, int32_t ability, float value)
{
    Game::LeagueAbilities* abilities = static_cast<Game::LeagueAbilities*>(player->get_Abilities());
    ScriptingArrayOf<float>* copy = ScriptNewArray<float>(Game::SampleLeagueRow::kAbilityCount);
    for (int32_t i = 0; i < Game::SampleLeagueRow::kAbilityCount; ++i)
        (*copy)[i] = (*abilities->m_Values)[i];
    (*copy)[ability] = value;
    abilities->m_Values = copy;
}

class Fixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallRandom();
        SetFlatTables();
        SetLeague(50.0f);
        ASSERT_TRUE(Game::SampleLeague::StartMatch(1, 2, 1, 1));
        m_Controller = Game::MatchContext::get_Controller();
        m_Sim = Game::MatchContext::get_Simulator();
        ASSERT_NE(nullptr, m_Sim);
        m_State = m_Controller->m_State;
        m_Sim->Begin();
    }
    void TearDown() override
    {
        Game::MatchContext::EndMatch();
        PitchTesting::Randoms() = PitchTesting::RandomScript();
        ScriptListClear(Game::SampleLeagueTable::get_Rows());
        ClearTables();
    }

    Game::MatchTeam* Away() { return m_Controller->m_AwayTeam; }
    Game::MatchTeam* Home() { return m_Controller->m_HomeTeam; }
    // The away side's batter of a slot (1 to 9).
    Game::MatchPlayer* AwayBatter(int32_t slot) { return (*Away()->m_BattingOrder)[slot - 1]; }
    // Puts an away batter on a base (1 to 3) as the base running holds him.
    Game::MatchPlayer* OnBase(int32_t slot, int32_t base)
    {
        Game::MatchPlayer* player = AwayBatter(slot);
        player->SetFieldPosition(10 + base, false);
        Game::FieldMover* mover = player->get_Mover();
        mover->m_Base = base;
        m_Controller->m_Running->m_RunnerSlots[base] = mover;
        return player;
    }
    // The players on first to third as the base running holds them (0 for
    // an empty base).
    std::string Bases()
    {
        std::string text;
        for (int32_t position = 11; position <= 13; ++position)
        {
            Game::MatchPlayer* player = m_Controller->m_Defense->GetPlayerAtPosition(position);
            text += (position > 11 ? " " : "") + std::to_string(player != nullptr ? player->get_PlayerId() : 0);
        }
        return text;
    }
    // Reads the runners as a step does.
    void ReadRunners()
    {
        m_Sim->m_RunnerOnFirst = m_Controller->m_Defense->GetPlayerAtPosition(11);
        m_Sim->m_RunnerOnSecond = m_Controller->m_Defense->GetPlayerAtPosition(12);
        m_Sim->m_RunnerOnThird = m_Controller->m_Defense->GetPlayerAtPosition(13);
    }

    Game::MatchController* m_Controller = nullptr;
    Game::PlayResultProcessor* m_Sim = nullptr;
    Game::MatchState* m_State = nullptr;
};
}  // namespace SimulationTesting
