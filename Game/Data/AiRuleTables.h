#pragma once
// The rule tables of the computer manager and of base running: lists of
// rows in file order, which is the order every user evaluates them in (rows
// are never sorted or merged).
//
// Columns are converted in order: int columns as decimal integers, float
// columns as decimals in the one fixed format, bool columns true exactly
// when the integer is 1 (2 is false). In a condition column -1 means "no
// condition". A row with too few columns raises
// ArgumentOutOfRangeException ("index"), a bad number FormatException or
// OverflowException: the load ends there, keeping the rows added before.
// An asset that cannot be opened makes the load answer false.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
// When to send a pinch hitter.
class PinchHitRule : public ScriptingObject
{
public:
    bool m_ForPositionPlayers;  // 0: for a batter who is a position player (false: a pitcher)
    int32_t m_HitCondition;     // 1: no hit in the batter's 3 at-bats, 2: in 4, 3: in 5 or more; -1 none
    int32_t m_TakeFirst;        // 2: -1 takes the first acceptable candidate
    bool m_CheckPosition;       // 3: the candidate must play the batter's position
    int32_t m_MinInning;        // 4
    int32_t m_SituationId;      // 5: a SituationRuleTable id
};

// When to replace a fielder.
class DefenseSubRule : public ScriptingObject
{
public:
    int32_t m_Position;      // 0: field position 2-9
    int32_t m_TakeFirst;     // 1
    bool m_CheckPosition;    // 2
    int32_t m_MinInning;     // 3
    int32_t m_SituationId;   // 4
};

// When to send a pinch runner.
class PinchRunRule : public ScriptingObject
{
public:
    int32_t m_Base;          // 0: 1-3
    int32_t m_PickMode;      // 1: 1 the lowest float ability 1, -1 the first acceptable
    bool m_CheckPosition;    // 2
    int32_t m_MinInning;     // 3
    int32_t m_SituationId;   // 4
};

// When to change the pitcher, and whom to bring in.
class ReliefRule : public ScriptingObject
{
public:
    static constexpr int32_t kCandidateCount = 6;

    int32_t m_PlayKind;           // 0
    int32_t m_PitcherClass;       // 1
    int32_t m_Inning;             // 2
    int32_t m_Outs;               // 3
    int32_t m_Strikes;            // 4
    int32_t m_Balls;              // 5
    // 6: this rule's own numbering: 0 empty, 1 first only, 2 second only,
    // 3 third only, 4 all three, 5 first and second, 6 first and third,
    // 7 second and third (not SituationRule's occupancy code).
    int32_t m_Bases;
    int32_t m_ScoreCode;          // 7: 0 tied, 1 ahead, 2 behind
    int32_t m_MaxLead;            // 8
    int32_t m_MinTallyCounter7;   // 9: minimums of the shared pitching tally...
    int32_t m_MinTallyCounter8;   // 10
    int32_t m_MinTallyDerived;    // 11
    float m_MinCondition;         // 12: minimum condition of the pitcher
    int32_t m_MinTallyCounter9;   // 13
    int32_t m_MinLineCounter9;    // 14: ...and of the pitcher's line in this match
    int32_t m_MinLineCounter1;    // 15
    ScriptingArrayOf<int32_t>* m_Candidates;  // 16-21: pitching-staff numbers
};

// A game situation, named by id or matched by its fields.
class SituationRule : public ScriptingObject
{
public:
    int32_t m_Id;         // 0
    int32_t m_Value;      // 1: the rule's result, read by the caller
    // 2: occupancy code: 0 empty, 1 first only, 2 second only, 3 third
    // only, 4 first and second, 5 first and third, 6 second and third, 7 all.
    int32_t m_Bases;
    int32_t m_Outs;       // 3
    int32_t m_Strikes;    // 4
    int32_t m_Balls;      // 5
    int32_t m_ScoreCode;  // 6: 0 tied, 1 ahead, 2 behind
    int32_t m_MinLead;    // 7
    int32_t m_MaxLead;    // 8
};

// A base-running row found by two or three keys (the steal chances: runner
// slot, margin category, situation id).
class RunnerRule : public ScriptingObject
{
public:
    int32_t m_KeyA;        // 0
    int32_t m_ValueA;      // 1
    int32_t m_ValueB;      // 2
    int32_t m_KeyB;        // 3
    float m_ChanceLow;     // 4
    float m_ChanceHigh;    // 5
    int32_t m_KeyC;        // 6
};

// The key of the generic definition "RuleTable`2".
class RuleTableDefinition : public ScriptingObject
{
};

namespace RuleTableOps
{
ScriptingStringPtr Describe(const char* name, int32_t count);
}  // namespace RuleTableOps

// T names its asset (kAssetName) and converts a row (static R* ReadRow).
template<class T, class R>
class RuleTable : public Singleton<T>, public IDataTable
{
public:
    ScriptingListOf<R*>* m_Rows;

    void Construct()
    {
        Singleton<T>::Construct();
        m_Rows = ScriptListNew<R*>(0);
    }
    // "<name> (<count> rules)".
    ScriptingStringPtr Describe() override { return RuleTableOps::Describe(T::kAssetName, m_Rows->m_Size); }
    bool Load() override { return LoadFrom(DataTables::Label(), ScriptingStringNew(T::kAssetName)); }
    // Empties the rows.
    void Unload() override { ScriptListClear(m_Rows); }
    // Appends every row of the asset (nothing is emptied first).
    bool LoadFrom(ScriptingStringPtr label, ScriptingStringPtr assetName)
    {
        return DataTables::LoadRows(label, assetName, [this](TableRow* row) { ScriptListAdd(m_Rows, T::ReadRow(row)); });
    }
    static ScriptingListOf<R*>* GetRows() { return Singleton<T>::get_Instance()->m_Rows; }
};

class PinchHitRuleTable : public RuleTable<PinchHitRuleTable, PinchHitRule>
{
public:
    static constexpr const char* kAssetName = "PinchHitRuleTable";
    static PinchHitRule* ReadRow(TableRow* row);
};

class DefenseSubRuleTable : public RuleTable<DefenseSubRuleTable, DefenseSubRule>
{
public:
    static constexpr const char* kAssetName = "DefenseSubRuleTable";
    static DefenseSubRule* ReadRow(TableRow* row);
};

class PinchRunRuleTable : public RuleTable<PinchRunRuleTable, PinchRunRule>
{
public:
    static constexpr const char* kAssetName = "PinchRunRuleTable";
    static PinchRunRule* ReadRow(TableRow* row);
};

class ReliefRuleTable : public RuleTable<ReliefRuleTable, ReliefRule>
{
public:
    static constexpr const char* kAssetName = "ReliefRuleTable";
    static ReliefRule* ReadRow(TableRow* row);
};

class SituationRuleTable : public RuleTable<SituationRuleTable, SituationRule>
{
public:
    static constexpr const char* kAssetName = "SituationRuleTable";
    static SituationRule* ReadRow(TableRow* row);
    // The first row with the id, in file order; null when none.
    static SituationRule* Get(int32_t id);
    // The first row, in file order, whose bases equal `bases` (no
    // wildcard), whose lead range [minLead, maxLead] holds `lead` (or both
    // ends are -1: any lead), and whose score code, outs, strikes and balls
    // are each -1 or equal to the argument; null when none.
    static SituationRule* Match(int32_t bases, int32_t outs, int32_t balls, int32_t strikes, int32_t scoreCode, int32_t lead);
};

class RunnerRuleTable : public RuleTable<RunnerRuleTable, RunnerRule>
{
public:
    static constexpr const char* kAssetName = "RunnerRuleTable";
    static RunnerRule* ReadRow(TableRow* row);
    // The first row with keyA == a and keyB == b; null when none.
    static RunnerRule* Find(int32_t a, int32_t b);
    // The first row with keyA == a, keyB == b and keyC == c; null when none.
    static RunnerRule* Find(int32_t a, int32_t b, int32_t c);
};
}  // namespace Game
