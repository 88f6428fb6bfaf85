#pragma once
// The season screens' summary of the current game: eight counters, each
// with its previous value so that a screen can show what changed.
// SummaryCounter: two current values and their previous ones, and the list
// the current values were counted from. SeasonGameSummary: Main (the
// current game's value and its entry in the game value table), Total and
// three Firsts and three Seconds (counts of the game's roster lists).
// SeasonSummaryHolder: a summary and a SummaryLine (six values and a short
// list) for the screen that owns them. Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class SeasonState;

class SummaryCounter : public ScriptingObject
{
public:
    int32_t m_PreviousA;
    int32_t m_PreviousB;
    int32_t m_CurrentA;
    int32_t m_CurrentB;
    ScriptingListOf<ScriptingObject*>* m_Source;

    void Construct();
    // The current values become the previous ones; then a and b.
    void Shift(int32_t a, int32_t b);
    // As Shift with the list's count (0 without a list) and 0; the list is
    // kept as the source. The index names the list's query and is not kept.
    void ShiftFromList(ScriptingListOf<ScriptingObject*>* list, int32_t index);
    // Every value 0, no source.
    void Clear();
};

class SeasonGameSummary : public ScriptingObject
{
public:
    static constexpr int32_t kPerSideCount = 3;

    SummaryCounter* m_Main;
    SummaryCounter* m_Total;
    ScriptingArrayOf<SummaryCounter*>* m_Firsts;
    ScriptingArrayOf<SummaryCounter*>* m_Seconds;

    // The roster lists of the current game: kind 0 the game's roster (index
    // 1), kind 1 and 2 the per-index lists of the first and the second side
    // (index 1 to 3). The season model has no such lists yet, so without a
    // query every list is missing (counted 0); a screen or test puts its
    // query here.
    using RosterQuery = ScriptingListOf<ScriptingObject*>* (*)(SeasonState* season, int32_t kind, int32_t index);
    static inline RosterQuery s_RosterQuery = nullptr;

    // All ten counters made.
    void Construct();
    // Main shifts to the current game's value a (0 without a current game)
    // and its game value table entry (0 unless a is above 0); Total and the
    // per-index counters shift to their lists' counts.
    void Refresh(SeasonState* season);
    void Clear();
    // The sum of the previous (or current) B values of Main, Total, the
    // Firsts and the Seconds, in that order.
    int32_t SumB(bool previous);

    // The current game's value: its schedule row's value; 0 without one.
    static int32_t CurrentGameValue(SeasonState* season);
    // The game value table's value of a (the id-value rows, first match);
    // 0 when absent.
    static int32_t LookupGameValue(int32_t a);
};

class SummaryLine : public ScriptingObject
{
public:
    static constexpr int32_t kValueCount = 6;

    ScriptingArrayOf<int32_t>* m_Values;
    ScriptingListOf<ScriptingObject*>* m_List;

    void Construct();
    // The first three values 0, the list emptied.
    void Clear();
    // "<v0> <v1> <v2> <v3> <v4> <v5> (<list count>)".
    ScriptingStringPtr Format();
};

class SeasonSummaryHolder : public ScriptingObject
{
public:
    SeasonGameSummary* m_Summary;
    SummaryLine* m_Line;

    void Construct();
};
}  // namespace Game
