#pragma once
// GrowthLog: what a day of the season did to the user's players: one entry
// per player (the player, his gain and his progress value), begun afresh by
// the day replies and read by the day's result screens.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class PlayerRecord;

class GrowthLogEntry : public ScriptingObject
{
public:
    PlayerRecord* m_Player;
    int32_t m_Gain;
    int32_t m_Value;  // the progress value before the gain
};

class GrowthLog : public ScriptingObject
{
public:
    // Two factors of the day's growth (1.0 when reset) and two counters.
    float m_FactorA;
    float m_FactorB;
    int32_t m_CounterA;
    int32_t m_CounterB;
    ScriptingListOf<GrowthLogEntry*>* m_Entries;

    // Reset.
    void Construct();
    // Factors 1.0, counters 0, a fresh entry list.
    void Reset();
    // An empty entry list with room for the capacity (negative: none).
    void Begin(int32_t capacity);
    // Appends an entry for the player; null for a null player.
    GrowthLogEntry* Add(PlayerRecord* player, int32_t gain, int32_t value);
    // The first entry of the player, or null.
    GrowthLogEntry* Find(PlayerRecord* player);
    int32_t get_Count();
    // The entry at the index (an index outside the list raises).
    GrowthLogEntry* GetEntry(int32_t index);
};
}  // namespace Game
