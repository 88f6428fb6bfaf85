#pragma once
// The records the match-session model keeps: its two sides, the schedule
// groups with their matches, the entry request, the standings sheets, the
// choice lists and the record block the server fills (SessionRecords).
// Plain objects; the model (MatchSessionState) owns them, the protocol
// handlers write them and the session screens read them. Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
class PlayerStore;
class BatterStatLine;
class PitcherStatLine;
class TeamRecordList;
class RankEntry;

// One side of a session: the team it brings and that team's players.
class SessionSide : public ScriptingObject
{
public:
    int32_t m_TeamId;
    bool m_IsUser;
    // 0 away (bats first), 1 home: the side number of the TeamInfo it fills.
    int32_t m_SideIndex;
    PlayerStore* m_Players;
    int32_t m_Emblem;
    int32_t m_SideValue;
    int32_t m_ExtraValue;
    // The owner's profile icon, from the match start.
    int32_t m_IconId;

    using ScriptingObject::Construct;
    // Team 0, no players.
    void Construct(int32_t sideIndex, bool isUser);
    bool IsAway() { return m_SideIndex == 0; }
    bool IsHome() { return m_SideIndex == 1; }
    // The players of TeamId into Players (made when missing); false when the
    // team's lineup or roster rows cannot fill it.
    bool LoadPlayers();
};

// One match of a group's schedule.
class SessionMatchEntry : public ScriptingObject
{
public:
    int32_t m_FirstTeamId;
    int32_t m_SecondTeamId;
    int32_t m_Year;
    int32_t m_Month;
    int32_t m_Day;
    int32_t m_ValueA;  // the first team's score
    int32_t m_ValueB;  // the second team's score
    uint8_t m_ValueC;  // result code; 2 a draw
    int32_t m_ValueD;  // two player ids
    int32_t m_ValueE;
    ScriptingStringPtr m_Label;
    bool m_Swapped;

    // Date 9999-9-9, an empty label, the rest 0.
    void Construct();
    static constexpr uint8_t kDraw = 2;
    // The reply's flag byte: 0 keeps the two teams in order, 1 swaps them
    // and marks the entry swapped.
    void SetTeams(uint8_t flag, int32_t first, int32_t second);
};

// A group of the session: its wins, losses and draws and its schedule.
class SessionRecordGroup : public ScriptingObject
{
public:
    int32_t m_ValueA;
    int32_t m_ValueB;
    int32_t m_ValueC;
    ScriptingListOf<SessionMatchEntry*>* m_Entries;

    void Construct() { Reset(); }
    // The three values 0 and an empty schedule (made when missing).
    void Reset();
};

// The values of the last entry request: the session's invitation record.
// A challenge sent (7214) stores its target user, its invite kind (the
// level) and its kind code (the value); a received one its mode and kind
// code; the answer (7220) sends the two back and keeps its answer flag.
class EntryRequest : public ScriptingObject
{
public:
    int32_t m_TeamId;
    uint8_t m_Level;
    int32_t m_Value;
    uint8_t m_Answer;

    void SetEntry(uint8_t level, int32_t value)
    {
        m_Level = level;
        m_Value = value;
    }
};

// A group's standings: a grid of int values by row and column and three
// rates per row. Indexes outside the grid are ignored (reads give 0).
class StandingsSheet : public ScriptingObject
{
public:
    static constexpr int32_t kRows = 12;
    static constexpr int32_t kColumns = 12;
    static constexpr int32_t kRates = 3;

    ScriptingArrayOf<int32_t>* m_Values;  // row * kColumns + column
    ScriptingArrayOf<float>* m_Rates;     // row * kRates + kind

    void Construct();
    void Reset();
    void SetValue(int32_t row, int32_t column, int32_t value);
    int32_t GetValue(int32_t row, int32_t column);
    // Kind 0, 1 or 2: one of the row's rates; any other kind 0.
    float GetRate(int32_t row, int32_t kind);
    // The values into the row from the first column on and the rates into
    // the row's rates (each as far as both hold; either may be null).
    void FillRow(int32_t row, int32_t firstColumn, ScriptingArrayOf<int32_t>* values, ScriptingArrayOf<float>* rates);
    // A new array of the row's values from the first column to the last.
    void ReadRow(int32_t row, int32_t firstColumn, ScriptingArrayOf<int32_t>*& values);
    // A new array of one column, row by row.
    void ReadColumn(int32_t column, ScriptingArrayOf<int32_t>*& values);
};

class ChoiceItem : public ScriptingObject
{
public:
    int32_t m_Key;
    int32_t m_Value;
    using ScriptingObject::Construct;
    void Construct(int32_t key, int32_t value)
    {
        ScriptingObject::Construct();
        m_Key = key;
        m_Value = value;
    }
};

// (key, value) items in the order they were added.
class ChoiceList : public ScriptingObject
{
public:
    ScriptingListOf<ChoiceItem*>* m_Items;

    void Construct();
    void Add(int32_t key, int32_t value);
    void Clear();
    int32_t get_Count();
    ChoiceItem* GetAt(int32_t index);
};

// What the server sends about the session's teams and seasons.
class SessionRecords : public ScriptingObject
{
public:
    static constexpr int32_t kGroupCount = 3;

    ScriptingDictionaryOf<int32_t, ScriptingListOf<RankEntry*>*>* m_Rankings;
    int32_t m_SessionMode;
    ScriptingArrayOf<int32_t>* m_Slots;
    int32_t m_RangeCode;
    ScriptingArrayOf<SessionRecordGroup*>* m_Groups;
    ScriptingListOf<PitcherStatLine*>* m_SeasonPitchers;
    ScriptingListOf<BatterStatLine*>* m_SeasonBatters;
    ScriptingArrayOf<StandingsSheet*>* m_Standings;
    ScriptingArrayOf<PitcherStatLine*>* m_PitcherTotals;
    ScriptingArrayOf<BatterStatLine*>* m_BatterTotals;
    TeamRecordList* m_RankedTeamRecords;
    TeamRecordList* m_TeamRecords;

    // Range code 2, empty season lists, three standings sheets and three
    // empty total lines of each kind; no slots, groups or rankings yet.
    void Construct();
    static bool IsGroup(int32_t group) { return group >= 0 && group < kGroupCount; }
};
}  // namespace Game
