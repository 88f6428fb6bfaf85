#pragma once
// The catch motion tables: how a fielder catches a ball comes from data.
// CatchMotionTable holds one row per catch motion (the animation, how long
// before the catch it starts, the catch window, the footwork), keyed by its
// id; ten catch condition tables, one per catch class, list which motions
// fit which situations: each row names a motion and its conditions, a kind
// (named as a CatchConditionKind member) and a value per condition.
//
// Loading follows the data tables' rule: rows are added as they are read;
// a short or malformed line, a repeated motion id or a condition count the
// line cannot hold (negative, or more condition columns than the line has)
// ends the load as a data error (one log entry, false) and the rows added
// before it stay. A missing asset answers false and touches nothing. Clear
// empties a table, the condition tables' lists included, so that a load
// after it does not repeat rows.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class TableRow;

class CatchMotionRow : public ScriptingObject
{
public:
    int32_t m_Id;
    ScriptingStringPtr m_Label;
    float m_Lead;
    float m_WindowStart;
    float m_WindowEnd;
    // Not 0: a catch with this motion can end the play.
    int32_t m_AllowsPlayEnd;
    int32_t m_Kind;
    // 1: a catch made on the run.
    int32_t m_RunningCatch;
    int32_t m_FinishMode;
    float m_StepSide;
    float m_StepDepth;
    float m_ReachSide;
    float m_ReachDepth;
    float m_Extension;
    int32_t m_TurnToMound;

    static constexpr int32_t kColumnCount = 15;
    // The row of one line (columns 0 to 14); raises on a short or bad line.
    static CatchMotionRow* FromColumns(TableRow* columns);
};

// What a condition of a catch condition row tests (the catch motion
// selection tells how each is tested).
enum class CatchConditionKind : int32_t
{
    None = 0,
    ApproachAhead = 1,
    ApproachBehind = 2,
    ApproachSideA = 3,
    ApproachSideB = 4,
    Infielder = 5,
    MinBallSpeed = 6,
    MaxBallSpeed = 7,
    MinCatchTime = 9,
    MaxCatchTime = 10,
    OnTheFly = 15,
    Pitcher = 16,
    GloveSide = 17,
    Centred = 18,
    BareHandSide = 19,
    MinCatchHeight = 20,
    MaxCatchHeight = 21
};

class CatchConditionRow : public ScriptingObject
{
public:
    int32_t m_Id;
    // The CatchMotionRow the row offers.
    int32_t m_MotionId;
    int32_t m_ConditionCount;
    // Condition i: its kind and value, from columns 3 + 2i and 4 + 2i.
    ScriptingListOf<int32_t>* m_ConditionKinds;
    ScriptingListOf<int32_t>* m_ConditionValues;

    void Construct();
    // The row of one line; raises on a short or bad line and on a
    // condition count the line cannot hold, before anything is sized by it.
    static CatchConditionRow* FromColumns(TableRow* columns);
};

class CatchMotionTable : public Singleton<CatchMotionTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "CatchMotionTable";

    DataTableMap* m_Rows;

    void Construct();
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override { Clear(); }
    bool LoadFile(ScriptingStringPtr folder, ScriptingStringPtr name);
    void Clear();
    int32_t get_Count();

    // The row of a motion id, or null.
    static CatchMotionRow* GetRow(int32_t id);
};

// The ten condition tables share their rows' format and loader and differ
// only in the asset they read: CatchConditionTable1 to CatchConditionTable10
// by catch class.
class CatchConditionRows
{
public:
    static bool LoadFile(ScriptingListOf<CatchConditionRow*>* rows, ScriptingStringPtr folder, ScriptingStringPtr name);
    static ScriptingStringPtr Describe(const char* tableName, ScriptingListOf<CatchConditionRow*>* rows);
};

template<int32_t N>
class CatchConditionTable : public Singleton<CatchConditionTable<N>>, public IDataTable
{
public:
    static const char* AssetName();

    ScriptingListOf<CatchConditionRow*>* m_Rows;

    void Construct()
    {
        Singleton<CatchConditionTable<N>>::Construct();
        m_Rows = ScriptListNew<CatchConditionRow*>(0);
    }
    ScriptingStringPtr Describe() override { return CatchConditionRows::Describe(AssetName(), m_Rows); }
    bool Load() override { return LoadFile(DataTables::Label(), ScriptingStringNew(AssetName())); }
    void Unload() override { Clear(); }
    bool LoadFile(ScriptingStringPtr folder, ScriptingStringPtr name) { return CatchConditionRows::LoadFile(m_Rows, folder, name); }
    void Clear() { ScriptListClear(m_Rows); }

    static ScriptingListOf<CatchConditionRow*>* GetRows() { return Singleton<CatchConditionTable<N>>::get_Instance()->m_Rows; }
};

using CatchConditionTable1 = CatchConditionTable<1>;
using CatchConditionTable2 = CatchConditionTable<2>;
using CatchConditionTable3 = CatchConditionTable<3>;
using CatchConditionTable4 = CatchConditionTable<4>;
using CatchConditionTable5 = CatchConditionTable<5>;
using CatchConditionTable6 = CatchConditionTable<6>;
using CatchConditionTable7 = CatchConditionTable<7>;
using CatchConditionTable8 = CatchConditionTable<8>;
using CatchConditionTable9 = CatchConditionTable<9>;
using CatchConditionTable10 = CatchConditionTable<10>;
}  // namespace Game
