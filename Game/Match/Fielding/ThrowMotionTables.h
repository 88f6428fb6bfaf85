#pragma once
// The throw and receive motion tables: which animation a fielder plays when
// he throws, and when he receives a throw, is data, in two pairs of tables.
// In each pair a rule table lists rules in file order, each a result motion
// id and its conditions (a kind, named as a member of the pair's condition
// enumeration or given by number, and an integer value per condition); the
// first rule whose conditions all hold names the motion, and the motion
// table gives that motion's animator state and timings by id.
// ThrowMath::ChooseThrowMotion reads the throw pair, ReceiveMotionChoice the
// receive pair.
//
// Loading follows the data tables' rule: rows are added as they are read;
// a short or malformed line, an unknown condition kind, a repeated motion
// id or a condition count the line cannot hold (negative, or more condition
// columns than the line has) ends the load as a data error (one log entry,
// false) and the rows added before it stay. A missing asset answers false
// and touches nothing. A bool column is true exactly when it reads 1.
// Clear empties a table, both rule lists included, so that a load after it
// does not repeat rules.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class TableRow;

// What a condition of a throw motion rule tests on the throw
// (ThrowMath::ChooseThrowMotion tells how each is tested).
enum class ThrowConditionKind : int32_t
{
    None = 0,
    DirectionAhead = 1,
    DirectionBehind = 2,
    DirectionSideA = 3,
    DirectionSideB = 4,
    Infielder = 5,
    MinDistance = 6,
    MaxDistance = 7,
    ThrowStyle = 13,
    CatchOnTheRun = 14,
    TargetFirst = 15,
    TargetSecond = 16,
    TargetThird = 17
};

// What a condition of a receive motion rule tests on the reception
// (ReceiveMotionChoice tells how each is tested).
enum class ReceiveConditionKind : int32_t
{
    None = 0,
    TurnAhead = 1,
    TurnBehind = 2,
    TurnSideA = 3,
    TurnSideB = 4,
    AtBase = 10,
    MinCatchHeight = 13,
    MaxCatchHeight = 14,
    TimedToCover = 15,
    CutoffMan = 16
};

class ThrowMotionRule : public ScriptingObject
{
public:
    int32_t m_Id;
    // The motion used normally, and the one for long throws or by chance.
    int32_t m_Result;
    int32_t m_LongResult;
    int32_t m_Count;
    // Condition k: its ThrowConditionKind and value.
    ScriptingListOf<int32_t>* m_Kinds;
    ScriptingListOf<int32_t>* m_Values;

    void Construct();
    // The rule of one line (columns 0 to 3, then the condition pairs).
    static ThrowMotionRule* FromColumns(TableRow* columns);
};

class ThrowMotionRow : public ScriptingObject
{
public:
    // Also the animator's throw motion parameter.
    int32_t m_Id;
    ScriptingStringPtr m_StateName;
    // Seconds from the start of the motion to the release.
    float m_ReleaseDelay;
    float m_Param3;
    // Turn class 0 to 4 of the motion planner.
    int32_t m_TurnClass;

    static ThrowMotionRow* FromColumns(TableRow* columns);
};

class ReceiveMotionRule : public ScriptingObject
{
public:
    int32_t m_Id;
    int32_t m_Result;
    int32_t m_Count;
    // Condition k: its ReceiveConditionKind and value.
    ScriptingListOf<int32_t>* m_Kinds;
    ScriptingListOf<int32_t>* m_Values;

    void Construct();
    // The rule of one line (columns 0 to 2, then the condition pairs).
    static ReceiveMotionRule* FromColumns(TableRow* columns);
};

class ReceiveMotionRow : public ScriptingObject
{
public:
    // Passed to the receiver's animator.
    int32_t m_Id;
    ScriptingStringPtr m_StateName;
    // Seconds the motion planner starts the motion before the catch.
    float m_Lead;
    // Seconds from the catch until the receiver can act with the ball.
    float m_ReadyDelay;
    bool m_Flag4;
    bool m_Flag5;

    static ReceiveMotionRow* FromColumns(TableRow* columns);
};

class ThrowMotionRuleTable : public Singleton<ThrowMotionRuleTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "ThrowMotionRuleTable";

    ScriptingListOf<ThrowMotionRule*>* m_Rules;

    void Construct();
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override { Clear(); }
    bool LoadFile(ScriptingStringPtr folder, ScriptingStringPtr name);
    void Clear();
    // The singleton's rules in file order.
    static ScriptingListOf<ThrowMotionRule*>* get_Rules();
};

class ThrowMotionTable : public Singleton<ThrowMotionTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "ThrowMotionTable";

    DataTableMap* m_Rows;

    void Construct();
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override { Clear(); }
    bool LoadFile(ScriptingStringPtr folder, ScriptingStringPtr name);
    void Clear();
    int32_t get_Count();
    // The row of a motion id, or null.
    static ThrowMotionRow* GetRow(int32_t id);
};

class ReceiveMotionRuleTable : public Singleton<ReceiveMotionRuleTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "ReceiveMotionRuleTable";

    ScriptingListOf<ReceiveMotionRule*>* m_Rules;

    void Construct();
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override { Clear(); }
    bool LoadFile(ScriptingStringPtr folder, ScriptingStringPtr name);
    void Clear();
    static ScriptingListOf<ReceiveMotionRule*>* get_Rules();
};

class ReceiveMotionTable : public Singleton<ReceiveMotionTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "ReceiveMotionTable";

    DataTableMap* m_Rows;

    void Construct();
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override { Clear(); }
    bool LoadFile(ScriptingStringPtr folder, ScriptingStringPtr name);
    void Clear();
    int32_t get_Count();
    static ReceiveMotionRow* GetRow(int32_t id);
};
}  // namespace Game
