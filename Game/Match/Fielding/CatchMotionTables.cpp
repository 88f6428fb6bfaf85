#include "Game/Match/Fielding/CatchMotionTables.h"
#include <span>
#include "Game/Data/DataColumns.h"
#include "Game/Data/TableRow.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace Game
{
namespace
{
constexpr EnumMember<CatchConditionKind> kCatchConditionKindMembers[] = {
    {"None", CatchConditionKind::None},
    {"ApproachAhead", CatchConditionKind::ApproachAhead},
    {"ApproachBehind", CatchConditionKind::ApproachBehind},
    {"ApproachSideA", CatchConditionKind::ApproachSideA},
    {"ApproachSideB", CatchConditionKind::ApproachSideB},
    {"Infielder", CatchConditionKind::Infielder},
    {"MinBallSpeed", CatchConditionKind::MinBallSpeed},
    {"MaxBallSpeed", CatchConditionKind::MaxBallSpeed},
    {"MinCatchTime", CatchConditionKind::MinCatchTime},
    {"MaxCatchTime", CatchConditionKind::MaxCatchTime},
    {"OnTheFly", CatchConditionKind::OnTheFly},
    {"Pitcher", CatchConditionKind::Pitcher},
    {"GloveSide", CatchConditionKind::GloveSide},
    {"Centred", CatchConditionKind::Centred},
    {"BareHandSide", CatchConditionKind::BareHandSide},
    {"MinCatchHeight", CatchConditionKind::MinCatchHeight},
    {"MaxCatchHeight", CatchConditionKind::MaxCatchHeight},
};

// The first condition's kind column; each condition takes two.
constexpr int32_t kCatchConditionFirstColumn = 3;
}  // namespace

CatchMotionRow* CatchMotionRow::FromColumns(TableRow* columns)
{
    using namespace DataColumns;
    CatchMotionRow* row = ScriptNew<CatchMotionRow>();
    row->m_Id = Int32(columns, 0);
    row->m_Label = Text(columns, 1);
    row->m_Lead = Single(columns, 2);
    row->m_WindowStart = Single(columns, 3);
    row->m_WindowEnd = Single(columns, 4);
    row->m_AllowsPlayEnd = Int32(columns, 5);
    row->m_Kind = Int32(columns, 6);
    row->m_RunningCatch = Int32(columns, 7);
    row->m_FinishMode = Int32(columns, 8);
    row->m_StepSide = Single(columns, 9);
    row->m_StepDepth = Single(columns, 10);
    row->m_ReachSide = Single(columns, 11);
    row->m_ReachDepth = Single(columns, 12);
    row->m_Extension = Single(columns, 13);
    row->m_TurnToMound = Int32(columns, 14);
    return row;
}

void CatchConditionRow::Construct()
{
    ScriptingObject::Construct();
    m_ConditionKinds = ScriptListNew<int32_t>(0);
    m_ConditionValues = ScriptListNew<int32_t>(0);
}

CatchConditionRow* CatchConditionRow::FromColumns(TableRow* columns)
{
    using namespace DataColumns;
    CatchConditionRow* row = ScriptNew<CatchConditionRow>();
    row->m_Id = Int32(columns, 0);
    row->m_MotionId = Int32(columns, 1);
    const int32_t count = Int32(columns, 2);
    // The count comes from the data: checked against the columns the line
    // holds before any list is sized by it (in 64 bits, so that a huge
    // count cannot wrap round).
    const int64_t needed = kCatchConditionFirstColumn + 2 * static_cast<int64_t>(count);
    if (count < 0 || needed > columns->Count())
        ScriptingRaiseArgumentException("The condition count %d does not fit the row's %d columns.", count, columns->Count());
    row->m_ConditionCount = count;
    for (int32_t i = 0; i < count; ++i)
    {
        const int32_t column = kCatchConditionFirstColumn + 2 * i;
        ScriptListAdd(row->m_ConditionKinds, static_cast<int32_t>(Enum(columns, column, std::span<const EnumMember<CatchConditionKind>>(kCatchConditionKindMembers))));
        ScriptListAdd(row->m_ConditionValues, Int32(columns, column + 1));
    }
    return row;
}

void CatchMotionTable::Construct()
{
    Singleton<CatchMotionTable>::Construct();
    m_Rows = DataTables::NewMap();
}

ScriptingStringPtr CatchMotionTable::Describe()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(get_Count());
    return ScriptStringFormat("CatchMotionTable ({0} rows)", args);
}

bool CatchMotionTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

bool CatchMotionTable::LoadFile(ScriptingStringPtr folder, ScriptingStringPtr name)
{
    return DataTables::LoadRowsOrFail(folder, name, [this](TableRow* columns) {
        CatchMotionRow* row = CatchMotionRow::FromColumns(columns);
        m_Rows->Add(row->m_Id, row);
    });
}

void CatchMotionTable::Clear()
{
    m_Rows->Clear();
}

int32_t CatchMotionTable::get_Count()
{
    return m_Rows->get_Count();
}

CatchMotionRow* CatchMotionTable::GetRow(int32_t id)
{
    ScriptingObject* row = nullptr;
    return get_Instance()->m_Rows->TryGetValue(id, row) ? static_cast<CatchMotionRow*>(row) : nullptr;
}

bool CatchConditionRows::LoadFile(ScriptingListOf<CatchConditionRow*>* rows, ScriptingStringPtr folder, ScriptingStringPtr name)
{
    return DataTables::LoadRowsOrFail(folder, name, [rows](TableRow* columns) { ScriptListAdd(rows, CatchConditionRow::FromColumns(columns)); });
}

ScriptingStringPtr CatchConditionRows::Describe(const char* tableName, ScriptingListOf<CatchConditionRow*>* rows)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = ScriptingStringNew(tableName);
    args->Begin()[1] = ScriptBox(rows->m_Size);
    return ScriptStringFormat("{0} ({1} rows)", args);
}

template<>
const char* CatchConditionTable<1>::AssetName() { return "CatchConditionTable1"; }
template<>
const char* CatchConditionTable<2>::AssetName() { return "CatchConditionTable2"; }
template<>
const char* CatchConditionTable<3>::AssetName() { return "CatchConditionTable3"; }
template<>
const char* CatchConditionTable<4>::AssetName() { return "CatchConditionTable4"; }
template<>
const char* CatchConditionTable<5>::AssetName() { return "CatchConditionTable5"; }
template<>
const char* CatchConditionTable<6>::AssetName() { return "CatchConditionTable6"; }
template<>
const char* CatchConditionTable<7>::AssetName() { return "CatchConditionTable7"; }
template<>
const char* CatchConditionTable<8>::AssetName() { return "CatchConditionTable8"; }
template<>
const char* CatchConditionTable<9>::AssetName() { return "CatchConditionTable9"; }
template<>
const char* CatchConditionTable<10>::AssetName() { return "CatchConditionTable10"; }
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::CatchMotionRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "CatchMotionRow");
NUVEX_SCRIPT_FIELD(Game::CatchMotionRow, m_Label);
NUVEX_SCRIPT_CLASS(Game::CatchConditionRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "CatchConditionRow");
NUVEX_SCRIPT_FIELD(Game::CatchConditionRow, m_ConditionKinds);
NUVEX_SCRIPT_FIELD(Game::CatchConditionRow, m_ConditionValues);
NUVEX_SCRIPT_LIST(Game::CatchConditionRow*);
NUVEX_GAME_SINGLETON(Game::CatchMotionTable);
NUVEX_SCRIPT_CLASS(Game::CatchMotionTable, Game::Singleton<Game::CatchMotionTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "CatchMotionTable",
                   kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(Game::CatchMotionTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::CatchMotionTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::CatchMotionTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::CatchMotionTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::CatchMotionTable, Unload);
NUVEX_SCRIPT_METHOD(Game::CatchMotionTable, GetRow);

#define CATCH_MOTION_TABLES_CONDITION_TABLE(N) \
    NUVEX_GAME_SINGLETON(Game::CatchConditionTable<N>); \
    NUVEX_SCRIPT_CLASS(Game::CatchConditionTable<N>, Game::Singleton<Game::CatchConditionTable<N>>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, \
                       "CatchConditionTable" #N, kScriptingClassSealed); \
    NUVEX_SCRIPT_IMPLEMENTS(Game::CatchConditionTable<N>, Game::IDataTable); \
    NUVEX_SCRIPT_FIELD(Game::CatchConditionTable<N>, m_Rows, kScriptingFieldPrivate); \
    NUVEX_SCRIPT_METHOD(Game::CatchConditionTable<N>, GetRows)
CATCH_MOTION_TABLES_CONDITION_TABLE(1);
CATCH_MOTION_TABLES_CONDITION_TABLE(2);
CATCH_MOTION_TABLES_CONDITION_TABLE(3);
CATCH_MOTION_TABLES_CONDITION_TABLE(4);
CATCH_MOTION_TABLES_CONDITION_TABLE(5);
CATCH_MOTION_TABLES_CONDITION_TABLE(6);
CATCH_MOTION_TABLES_CONDITION_TABLE(7);
CATCH_MOTION_TABLES_CONDITION_TABLE(8);
CATCH_MOTION_TABLES_CONDITION_TABLE(9);
CATCH_MOTION_TABLES_CONDITION_TABLE(10);
#undef CATCH_MOTION_TABLES_CONDITION_TABLE
