#pragma once
// GrowthLog: what a finished match did to the user's players' progress,
// for the result screens: one entry per player whose progress value grew
// (the player, the gain and the value before it), two factors and two
// counters. The match result replies fill it; a log is reset before each
// result. Main thread only.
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
    int32_t m_ValueBefore;

    using ScriptingObject::Construct;
    void Construct(PlayerRecord* player, int32_t gain, int32_t valueBefore);
};

class GrowthLog : public ScriptingObject
{
public:
    float m_FactorA;
    float m_FactorB;
    int32_t m_CounterA;
    int32_t m_CounterB;
    ScriptingListOf<GrowthLogEntry*>* m_Entries;

    // As Reset.
    void Construct();
    // Factors 1, counters 0, a fresh empty list.
    void Reset();
    // A fresh empty list with room for that many entries (none for a
    // negative count).
    void Begin(int32_t capacity);
    void Add(PlayerRecord* player, int32_t gain, int32_t valueBefore);
    int32_t get_Count();
    GrowthLogEntry* GetEntry(int32_t index);
};
}  // namespace Game
