#include "Game/Match/Fielding/ThrowMotionTables.h"
#include <span>
#include "Game/Data/DataColumns.h"
#include "Game/Data/TableRow.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace Game
{
namespace
{
constexpr EnumMember<ThrowConditionKind> kThrowMotionTablesThrowKinds[] = {
    {"None", ThrowConditionKind::None},
    {"DirectionAhead", ThrowConditionKind::DirectionAhead},
    {"DirectionBehind", ThrowConditionKind::DirectionBehind},
    {"DirectionSideA", ThrowConditionKind::DirectionSideA},
    {"DirectionSideB", ThrowConditionKind::DirectionSideB},
    {"Infielder", ThrowConditionKind::Infielder},
    {"MinDistance", ThrowConditionKind::MinDistance},
    {"MaxDistance", ThrowConditionKind::MaxDistance},
    {"ThrowStyle", ThrowConditionKind::ThrowStyle},
    {"CatchOnTheRun", ThrowConditionKind::CatchOnTheRun},
    {"TargetFirst", ThrowConditionKind::TargetFirst},
    {"TargetSecond", ThrowConditionKind::TargetSecond},
    {"TargetThird", ThrowConditionKind::TargetThird},
};

constexpr EnumMember<ReceiveConditionKind> kThrowMotionTablesReceiveKinds[] = {
    {"None", ReceiveConditionKind::None},
    {"TurnAhead", ReceiveConditionKind::TurnAhead},
    {"TurnBehind", ReceiveConditionKind::TurnBehind},
    {"TurnSideA", ReceiveConditionKind::TurnSideA},
    {"TurnSideB", ReceiveConditionKind::TurnSideB},
    {"AtBase", ReceiveConditionKind::AtBase},
    {"MinCatchHeight", ReceiveConditionKind::MinCatchHeight},
    {"MaxCatchHeight", ReceiveConditionKind::MaxCatchHeight},
    {"TimedToCover", ReceiveConditionKind::TimedToCover},
    {"CutoffMan", ReceiveConditionKind::CutoffMan},
};

// A bool column: true exactly when it reads 1.
bool ThrowMotionTablesBool(TableRow* columns, int32_t index)
{
    return DataColumns::Int32(columns, index) == 1;
}

// The condition count at `countColumn` and the kind and value pairs after
// it. The count comes from the data: it is checked against the columns the
// line holds before any list is sized by it (in 64 bits, so that a huge
// count cannot wrap round).
template<class Kind>
int32_t ThrowMotionTablesConditions(TableRow* columns, int32_t countColumn, std::span<const EnumMember<Kind>> members, ScriptingListOf<int32_t>* kinds,
                                    ScriptingListOf<int32_t>* values)
{
    using namespace DataColumns;
    const int32_t count = Int32(columns, countColumn);
    const int32_t first = countColumn + 1;
    const int64_t needed = first + 2 * static_cast<int64_t>(count);
    if (count < 0 || needed > columns->Count())
        ScriptingRaiseArgumentException("The condition count %d does not fit the row's %d columns.", count, columns->Count());
    for (int32_t k = 0; k < count; ++k)
    {
        const int32_t column = first + 2 * k;
        ScriptListAdd(kinds, static_cast<int32_t>(Enum(columns, column, members)));
        ScriptListAdd(values, Int32(columns, column + 1));
    }
    return count;
}

ScriptingStringPtr ThrowMotionTablesDescribe(const char* format, int32_t count)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(count);
    return ScriptStringFormat(format, args);
}
}  // namespace

void ThrowMotionRule::Construct()
{
    ScriptingObject::Construct();
    m_Kinds = ScriptListNew<int32_t>(0);
    m_Values = ScriptListNew<int32_t>(0);
}

ThrowMotionRule* ThrowMotionRule::FromColumns(TableRow* columns)
{
    using namespace DataColumns;
    ThrowMotionRule* rule = ScriptNew<ThrowMotionRule>();
    rule->m_Id = Int32(columns, 0);
    rule->m_Result = Int32(columns, 1);
    rule->m_LongResult = Int32(columns, 2);
    rule->m_Count = ThrowMotionTablesConditions(columns, 3, std::span<const EnumMember<ThrowConditionKind>>(kThrowMotionTablesThrowKinds), rule->m_Kinds,
                                                rule->m_Values);
    return rule;
}

ThrowMotionRow* ThrowMotionRow::FromColumns(TableRow* columns)
{
    using namespace DataColumns;
    ThrowMotionRow* row = ScriptNew<ThrowMotionRow>();
    row->m_Id = Int32(columns, 0);
    row->m_StateName = Text(columns, 1);
    row->m_ReleaseDelay = Single(columns, 2);
    row->m_Param3 = Single(columns, 3);
    row->m_TurnClass = Int32(columns, 4);
    return row;
}

void ReceiveMotionRule::Construct()
{
    ScriptingObject::Construct();
    m_Kinds = ScriptListNew<int32_t>(0);
    m_Values = ScriptListNew<int32_t>(0);
}

ReceiveMotionRule* ReceiveMotionRule::FromColumns(TableRow* columns)
{
    using namespace DataColumns;
    ReceiveMotionRule* rule = ScriptNew<ReceiveMotionRule>();
    rule->m_Id = Int32(columns, 0);
    rule->m_Result = Int32(columns, 1);
    rule->m_Count = ThrowMotionTablesConditions(columns, 2, std::span<const EnumMember<ReceiveConditionKind>>(kThrowMotionTablesReceiveKinds),
                                                rule->m_Kinds, rule->m_Values);
    return rule;
}

ReceiveMotionRow* ReceiveMotionRow::FromColumns(TableRow* columns)
{
    using namespace DataColumns;
    ReceiveMotionRow* row = ScriptNew<ReceiveMotionRow>();
    row->m_Id = Int32(columns, 0);
    row->m_StateName = Text(columns, 1);
    row->m_Lead = Single(columns, 2);
    row->m_ReadyDelay = Single(columns, 3);
    row->m_Flag4 = ThrowMotionTablesBool(columns, 4);
    row->m_Flag5 = ThrowMotionTablesBool(columns, 5);
    return row;
}

void ThrowMotionRuleTable::Construct()
{
    Singleton<ThrowMotionRuleTable>::Construct();
    m_Rules = ScriptListNew<ThrowMotionRule*>(0);
}

ScriptingStringPtr ThrowMotionRuleTable::Describe()
{
    return ThrowMotionTablesDescribe("ThrowMotionRuleTable ({0} rows)", m_Rules->m_Size);
}

bool ThrowMotionRuleTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

bool ThrowMotionRuleTable::LoadFile(ScriptingStringPtr folder, ScriptingStringPtr name)
{
    return DataTables::LoadRowsOrFail(folder, name, [this](TableRow* columns) { ScriptListAdd(m_Rules, ThrowMotionRule::FromColumns(columns)); });
}

void ThrowMotionRuleTable::Clear()
{
    // Emptied like the other three tables, so that an unload and a new
    // load do not leave every rule twice.
    ScriptListClear(m_Rules);
}

ScriptingListOf<ThrowMotionRule*>* ThrowMotionRuleTable::get_Rules()
{
    return get_Instance()->m_Rules;
}

void ThrowMotionTable::Construct()
{
    Singleton<ThrowMotionTable>::Construct();
    m_Rows = DataTables::NewMap();
}

ScriptingStringPtr ThrowMotionTable::Describe()
{
    return ThrowMotionTablesDescribe("ThrowMotionTable ({0} rows)", get_Count());
}

bool ThrowMotionTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

bool ThrowMotionTable::LoadFile(ScriptingStringPtr folder, ScriptingStringPtr name)
{
    return DataTables::LoadRowsOrFail(folder, name, [this](TableRow* columns) {
        ThrowMotionRow* row = ThrowMotionRow::FromColumns(columns);
        m_Rows->Add(row->m_Id, row);
    });
}

void ThrowMotionTable::Clear()
{
    m_Rows->Clear();
}

int32_t ThrowMotionTable::get_Count()
{
    return m_Rows->get_Count();
}

ThrowMotionRow* ThrowMotionTable::GetRow(int32_t id)
{
    ScriptingObject* row = nullptr;
    return get_Instance()->m_Rows->TryGetValue(id, row) ? static_cast<ThrowMotionRow*>(row) : nullptr;
}

void ReceiveMotionRuleTable::Construct()
{
    Singleton<ReceiveMotionRuleTable>::Construct();
    m_Rules = ScriptListNew<ReceiveMotionRule*>(0);
}

ScriptingStringPtr ReceiveMotionRuleTable::Describe()
{
    return ThrowMotionTablesDescribe("ReceiveMotionRuleTable ({0} rows)", m_Rules->m_Size);
}

bool ReceiveMotionRuleTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

bool ReceiveMotionRuleTable::LoadFile(ScriptingStringPtr folder, ScriptingStringPtr name)
{
    return DataTables::LoadRowsOrFail(folder, name, [this](TableRow* columns) { ScriptListAdd(m_Rules, ReceiveMotionRule::FromColumns(columns)); });
}

void ReceiveMotionRuleTable::Clear()
{
    ScriptListClear(m_Rules);
}

ScriptingListOf<ReceiveMotionRule*>* ReceiveMotionRuleTable::get_Rules()
{
    return get_Instance()->m_Rules;
}

void ReceiveMotionTable::Construct()
{
    Singleton<ReceiveMotionTable>::Construct();
    m_Rows = DataTables::NewMap();
}

ScriptingStringPtr ReceiveMotionTable::Describe()
{
    return ThrowMotionTablesDescribe("ReceiveMotionTable ({0} rows)", get_Count());
}

bool ReceiveMotionTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

bool ReceiveMotionTable::LoadFile(ScriptingStringPtr folder, ScriptingStringPtr name)
{
    return DataTables::LoadRowsOrFail(folder, name, [this](TableRow* columns) {
        ReceiveMotionRow* row = ReceiveMotionRow::FromColumns(columns);
        m_Rows->Add(row->m_Id, row);
    });
}

void ReceiveMotionTable::Clear()
{
    m_Rows->Clear();
}

int32_t ReceiveMotionTable::get_Count()
{
    return m_Rows->get_Count();
}

ReceiveMotionRow* ReceiveMotionTable::GetRow(int32_t id)
{
    ScriptingObject* row = nullptr;
    return get_Instance()->m_Rows->TryGetValue(id, row) ? static_cast<ReceiveMotionRow*>(row) : nullptr;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::ThrowMotionRule, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ThrowMotionRule");
NUVEX_SCRIPT_FIELD(Game::ThrowMotionRule, m_Kinds);
NUVEX_SCRIPT_FIELD(Game::ThrowMotionRule, m_Values);
NUVEX_SCRIPT_LIST(Game::ThrowMotionRule*);
NUVEX_SCRIPT_CLASS(Game::ThrowMotionRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ThrowMotionRow");
NUVEX_SCRIPT_FIELD(Game::ThrowMotionRow, m_StateName);
NUVEX_SCRIPT_CLASS(Game::ReceiveMotionRule, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ReceiveMotionRule");
NUVEX_SCRIPT_FIELD(Game::ReceiveMotionRule, m_Kinds);
NUVEX_SCRIPT_FIELD(Game::ReceiveMotionRule, m_Values);
NUVEX_SCRIPT_LIST(Game::ReceiveMotionRule*);
NUVEX_SCRIPT_CLASS(Game::ReceiveMotionRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ReceiveMotionRow");
NUVEX_SCRIPT_FIELD(Game::ReceiveMotionRow, m_StateName);

#define THROW_MOTION_TABLES_REGISTER(T) \
    NUVEX_GAME_SINGLETON(Game::T); \
    NUVEX_SCRIPT_CLASS(Game::T, Game::Singleton<Game::T>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, #T, kScriptingClassSealed); \
    NUVEX_SCRIPT_IMPLEMENTS(Game::T, Game::IDataTable); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(Game::T, Describe); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(Game::T, Load); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(Game::T, Unload)
THROW_MOTION_TABLES_REGISTER(ThrowMotionRuleTable);
THROW_MOTION_TABLES_REGISTER(ThrowMotionTable);
THROW_MOTION_TABLES_REGISTER(ReceiveMotionRuleTable);
THROW_MOTION_TABLES_REGISTER(ReceiveMotionTable);
#undef THROW_MOTION_TABLES_REGISTER
NUVEX_SCRIPT_FIELD(Game::ThrowMotionRuleTable, m_Rules, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ThrowMotionTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ReceiveMotionRuleTable, m_Rules, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ReceiveMotionTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::ThrowMotionRuleTable, get_Rules);
NUVEX_SCRIPT_METHOD(Game::ThrowMotionTable, GetRow);
NUVEX_SCRIPT_METHOD(Game::ReceiveMotionRuleTable, get_Rules);
NUVEX_SCRIPT_METHOD(Game::ReceiveMotionTable, GetRow);
