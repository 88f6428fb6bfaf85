#include "Game/Data/ProgressTables.h"
#include "Game/Data/PlayerGrowth.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
ScriptingStringPtr ProgressTablesDescribe(const char* name, int32_t rows)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = ScriptingStringNew(name);
    args->Begin()[1] = ScriptBox(rows);
    return ScriptStringFormat("{0} ({1} rows)", args);
}

// The progress state's lookups: quiet, a state without rows is allowed.
ScriptingObject* ProgressTablesFindKind(int32_t playerId)
{
    ScriptingObject* row = nullptr;
    Game::ProgressKindTable::get_Instance()->m_Rows->TryGetValue(playerId, row);
    return row;
}

ScriptingObject* ProgressTablesFindCurve(ScriptingObject* kindRow)
{
    if (kindRow == nullptr)
        return nullptr;
    ScriptingObject* row = nullptr;
    Game::LevelCurveTable::get_Instance()->m_Rows->TryGetValue(static_cast<Game::ProgressKindRow*>(kindRow)->m_CurveId, row);
    return row;
}
}  // namespace

namespace Game
{
void LevelCurveRow::Construct()
{
    ScriptingObject::Construct();
    m_Values = ScriptListNew<int32_t>(LevelCurveTable::kValueCount);
}

int32_t LevelCurveRow::GetValue(int32_t index)
{
    return ScriptListGet(m_Values, index);
}

void LevelCurveTable::Construct()
{
    Singleton<LevelCurveTable>::Construct();
    m_Rows = DataTables::NewMap();
}

ScriptingStringPtr LevelCurveTable::Describe()
{
    return ProgressTablesDescribe("LevelCurveTable", m_Rows->get_Count());
}

bool LevelCurveTable::Load()
{
    return ReadRows(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void LevelCurveTable::Unload()
{
    m_Rows->Clear();
}

bool LevelCurveTable::ReadRows(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        LevelCurveRow* row = ScriptNew<LevelCurveRow>();
        row->m_Id = DataColumns::Int32(columns, 0);
        for (int32_t i = 1; i <= kValueCount; ++i)
            ScriptListAdd(row->m_Values, DataColumns::Int32(columns, i));
        m_Rows->Add(row->m_Id, row);
    });
}

LevelCurveRow* LevelCurveTable::GetRow(int32_t curveId)
{
    LevelCurveTable* table = get_Instance();
    return static_cast<LevelCurveRow*>(DataTables::FindKeyedLogged(table->m_Rows, curveId, table));
}

int32_t LevelCurveTable::GetValue(int32_t curveId, int32_t level)
{
    if (level <= 0 || level > kHighestLevel)
        return 0;
    LevelCurveRow* row = GetRow(curveId);
    return row != nullptr ? row->GetValue(level) : 0;
}

int32_t LevelCurveTable::get_Count()
{
    return get_Instance()->m_Rows->get_Count();
}

void ProgressKindRow::Construct()
{
    ScriptingObject::Construct();
    m_Values = ScriptNewArray<int32_t>(ProgressKindTable::kValueCount);
}

void ProgressKindTable::Construct()
{
    Singleton<ProgressKindTable>::Construct();
    m_Rows = DataTables::NewMap();
}

ScriptingStringPtr ProgressKindTable::Describe()
{
    return ProgressTablesDescribe("ProgressKindTable", m_Rows->get_Count());
}

bool ProgressKindTable::Load()
{
    return ReadRows(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void ProgressKindTable::Unload()
{
    m_Rows->Clear();
}

bool ProgressKindTable::ReadRows(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        using namespace DataColumns;
        ProgressKindRow* row = ScriptNew<ProgressKindRow>();
        row->m_Id = Int32(columns, 0);
        row->m_FirstValue = Int32(columns, 1);
        row->m_CurveId = Int32(columns, 2);
        row->m_MaxLevel = Int32(columns, 3);
        for (int32_t i = 0; i < kValueCount; ++i)
            (*row->m_Values)[i] = Int32(columns, 4 + i);
        row->m_LastValue = Int32(columns, 7);
        m_Rows->Add(row->m_Id, row);
    });
}

ProgressKindRow* ProgressKindTable::GetRow(int32_t kindId)
{
    ProgressKindTable* table = get_Instance();
    return static_cast<ProgressKindRow*>(DataTables::FindKeyedLogged(table->m_Rows, kindId, table));
}

int32_t ProgressKindTable::get_Count()
{
    return get_Instance()->m_Rows->get_Count();
}

void InstallProgressLookups()
{
    SetPlayerGrowthRowLookups(&ProgressTablesFindKind, &ProgressTablesFindCurve);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::LevelCurveRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "LevelCurveRow");
NUVEX_SCRIPT_FIELD(Game::LevelCurveRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::LevelCurveRow, m_Values);
NUVEX_SCRIPT_METHOD(Game::LevelCurveRow, get_Id);
NUVEX_SCRIPT_METHOD(Game::LevelCurveRow, GetValue);
NUVEX_SCRIPT_CLASS(Game::ProgressKindRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ProgressKindRow");
NUVEX_SCRIPT_FIELD(Game::ProgressKindRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::ProgressKindRow, m_FirstValue);
NUVEX_SCRIPT_FIELD(Game::ProgressKindRow, m_CurveId);
NUVEX_SCRIPT_FIELD(Game::ProgressKindRow, m_MaxLevel);
NUVEX_SCRIPT_FIELD(Game::ProgressKindRow, m_Values);
NUVEX_SCRIPT_FIELD(Game::ProgressKindRow, m_LastValue);
NUVEX_SCRIPT_METHOD(Game::ProgressKindRow, get_Id);
NUVEX_SCRIPT_METHOD(Game::ProgressKindRow, get_CurveId);
NUVEX_SCRIPT_METHOD(Game::ProgressKindRow, get_MaxLevel);

#define NUVEX_GAME_PROGRESS_TABLE(T, name) \
    NUVEX_GAME_SINGLETON(T); \
    NUVEX_SCRIPT_CLASS(T, Game::Singleton<T>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, name, kScriptingClassSealed); \
    NUVEX_SCRIPT_IMPLEMENTS(T, Game::IDataTable); \
    NUVEX_SCRIPT_FIELD(T, m_Rows, kScriptingFieldPrivate); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(T, Describe); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(T, Load); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(T, Unload); \
    NUVEX_SCRIPT_METHOD(T, ReadRows); \
    NUVEX_SCRIPT_METHOD(T, GetRow); \
    NUVEX_SCRIPT_METHOD(T, get_Count)

NUVEX_GAME_PROGRESS_TABLE(Game::LevelCurveTable, "LevelCurveTable");
NUVEX_SCRIPT_METHOD(Game::LevelCurveTable, get_ValueCount);
NUVEX_SCRIPT_METHOD(Game::LevelCurveTable, GetValue);
NUVEX_GAME_PROGRESS_TABLE(Game::ProgressKindTable, "ProgressKindTable");

#undef NUVEX_GAME_PROGRESS_TABLE
