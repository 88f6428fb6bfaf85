#include "Game/Data/SmallDataTables.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
ScriptingStringPtr SmallDataTablesDescribe(const char* format, int32_t count)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(count);
    return ScriptStringFormat(format, args);
}

template<class R>
R* SmallDataTablesFind(Game::DataTableMap* rows, int32_t key)
{
    ScriptingObject* found = nullptr;
    return rows->TryGetValue(key, found) ? static_cast<R*>(found) : nullptr;
}
}  // namespace

namespace Game
{
// LevelStepTable

void LevelStepTable::Construct()
{
    Singleton<LevelStepTable>::Construct();
    m_Rows = DataTables::NewMap();
}

ScriptingStringPtr LevelStepTable::Describe()
{
    return SmallDataTablesDescribe("LevelStepTable ({0} rows)", m_Rows->get_Count());
}

bool LevelStepTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void LevelStepTable::Unload()
{
    m_Rows->Clear();
}

bool LevelStepTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    TextTableReader* reader = ScriptNew<TextTableReader>();
    if (!reader->Open(label, assetName))
        return false;
    m_NonPositiveCount = 0;
    m_PositiveCount = 0;
    return DataTables::ReadRowsOrFail(reader, label, assetName, [this](TableRow* columns) {
        using namespace DataColumns;
        LevelStepRow* row = ScriptNew<LevelStepRow>();
        row->m_Level = Int32(columns, 0);
        row->m_LevelCopy = row->m_Level;
        row->m_Value1 = Int32(columns, 1);
        row->m_Value2 = Int32(columns, 2);
        if (row->m_Value2 <= 0)
            ++m_NonPositiveCount;
        else
            ++m_PositiveCount;
        m_Rows->Add(row->m_Level, row);
    });
}

LevelStepRow* LevelStepTable::GetRow(int32_t level)
{
    return SmallDataTablesFind<LevelStepRow>(get_Instance()->m_Rows, level);
}

// PairListTable

void PairListTable::Construct()
{
    Singleton<PairListTable>::Construct();
    m_Rows = DataTables::NewMap();
}

ScriptingStringPtr PairListTable::Describe()
{
    return SmallDataTablesDescribe("PairListTable ({0} rows)", m_Rows->get_Count());
}

bool PairListTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void PairListTable::Unload()
{
    m_Rows->Clear();
}

bool PairListTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRowsOrFail(label, assetName, [this](TableRow* columns) {
        using namespace DataColumns;
        PairListRow* row = ScriptNew<PairListRow>();
        row->m_Id = Int32(columns, 0);
        row->m_Pairs = ScriptListNew<IntPair>(kPairCount);
        for (int32_t i = 0; i < kPairCount; ++i)
            ScriptListAdd(row->m_Pairs, IntPair(Int32(columns, 1 + 2 * i), Int32(columns, 2 + 2 * i)));
        m_Rows->Add(row->m_Id, row);
    });
}

PairListRow* PairListTable::GetRow(int32_t id)
{
    return SmallDataTablesFind<PairListRow>(get_Instance()->m_Rows, id);
}

// EightColumnTable

void EightColumnTable::Construct()
{
    Singleton<EightColumnTable>::Construct();
    m_Rows = DataTables::NewMap();
}

ScriptingStringPtr EightColumnTable::Describe()
{
    return SmallDataTablesDescribe("EightColumnTable ({0} rows)", m_Rows->get_Count());
}

bool EightColumnTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void EightColumnTable::Unload()
{
    m_Rows->Clear();
}

bool EightColumnTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRowsOrFail(label, assetName, [this](TableRow* columns) {
        using namespace DataColumns;
        EightColumnRow* row = ScriptNew<EightColumnRow>();
        row->m_Id = Int32(columns, 0);
        row->m_Col1 = Int32(columns, 1);
        row->m_Col2 = Int32(columns, 2);
        row->m_Col3 = Int32(columns, 3);
        row->m_Col4 = Int32(columns, 4);
        // Columns 5 and 6 are not read at all, but the row needs them.
        row->m_Col7 = Int32(columns, 7);
        m_Rows->Add(row->m_Id, row);
    });
}

EightColumnRow* EightColumnTable::GetRow(int32_t id)
{
    return SmallDataTablesFind<EightColumnRow>(get_Instance()->m_Rows, id);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::LevelStepRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "LevelStepRow");
NUVEX_SCRIPT_FIELD(Game::LevelStepRow, m_Level);
NUVEX_SCRIPT_FIELD(Game::LevelStepRow, m_LevelCopy);
NUVEX_SCRIPT_FIELD(Game::LevelStepRow, m_Value1);
NUVEX_SCRIPT_FIELD(Game::LevelStepRow, m_Value2);
NUVEX_GAME_SINGLETON(Game::LevelStepTable);
NUVEX_SCRIPT_CLASS(Game::LevelStepTable, Game::Singleton<Game::LevelStepTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "LevelStepTable",
                   kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(Game::LevelStepTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::LevelStepTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LevelStepTable, m_NonPositiveCount, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::LevelStepTable, m_PositiveCount, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::LevelStepTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::LevelStepTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::LevelStepTable, Unload);
NUVEX_SCRIPT_METHOD(Game::LevelStepTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::LevelStepTable, get_NonPositiveCount);
NUVEX_SCRIPT_METHOD(Game::LevelStepTable, set_NonPositiveCount);
NUVEX_SCRIPT_METHOD(Game::LevelStepTable, get_PositiveCount);
NUVEX_SCRIPT_METHOD(Game::LevelStepTable, set_PositiveCount);
NUVEX_SCRIPT_METHOD(Game::LevelStepTable, GetRow);

NUVEX_SCRIPT_CLASS(Game::PairListRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PairListRow");
NUVEX_SCRIPT_FIELD(Game::PairListRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::PairListRow, m_Pairs);
NUVEX_GAME_SINGLETON(Game::PairListTable);
NUVEX_SCRIPT_CLASS(Game::PairListTable, Game::Singleton<Game::PairListTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PairListTable",
                   kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(Game::PairListTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::PairListTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PairListTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PairListTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PairListTable, Unload);
NUVEX_SCRIPT_METHOD(Game::PairListTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::PairListTable, GetRow);

NUVEX_SCRIPT_CLASS(Game::EightColumnRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "EightColumnRow");
NUVEX_SCRIPT_FIELD(Game::EightColumnRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::EightColumnRow, m_Col1);
NUVEX_SCRIPT_FIELD(Game::EightColumnRow, m_Col2);
NUVEX_SCRIPT_FIELD(Game::EightColumnRow, m_Col3);
NUVEX_SCRIPT_FIELD(Game::EightColumnRow, m_Col4);
NUVEX_SCRIPT_FIELD(Game::EightColumnRow, m_Col7);
NUVEX_GAME_SINGLETON(Game::EightColumnTable);
NUVEX_SCRIPT_CLASS(Game::EightColumnTable, Game::Singleton<Game::EightColumnTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE,
                   "EightColumnTable", kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(Game::EightColumnTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::EightColumnTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::EightColumnTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::EightColumnTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::EightColumnTable, Unload);
NUVEX_SCRIPT_METHOD(Game::EightColumnTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::EightColumnTable, GetRow);
