#include "Game/Data/RunPathTable.h"
#include "Game/Data/DataColumns.h"
#include "Game/Data/TextTableReader.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
NuvexEngine::Vector3 RunPathTableVector(Game::TableRow* columns, int32_t first)
{
    return NuvexEngine::Vector3(Game::DataColumns::Single(columns, first), Game::DataColumns::Single(columns, first + 1),
        Game::DataColumns::Single(columns, first + 2));
}
}  // namespace

namespace Game
{
void RunPathRow::CopyTableFields(RunPathRow* from)
{
    m_Kind = from->m_Kind;
    m_StartBaseKey = from->m_StartBaseKey;
    m_LegBase = from->m_LegBase;
    m_Start = from->m_Start;
    m_End = from->m_End;
    m_AngleA0 = from->m_AngleA0;
    m_DistA0 = from->m_DistA0;
    m_DistB0 = from->m_DistB0;
    m_AngleB0 = from->m_AngleB0;
    m_AngleA1 = from->m_AngleA1;
    m_DistA1 = from->m_DistA1;
    m_DistB1 = from->m_DistB1;
    m_AngleB1 = from->m_AngleB1;
}

void RunPathTable::Construct()
{
    Singleton<RunPathTable>::Construct();
    m_Paths = ScriptNew<KindMap>();
}

ScriptingStringPtr RunPathTable::Describe()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(m_Paths->get_Count());
    return ScriptStringFormat("RunPathTable ({0} kinds)", args);
}

bool RunPathTable::Load()
{
    return LoadFrom(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void RunPathTable::Unload()
{
    m_Paths->Clear();
}

bool RunPathTable::LoadFrom(ScriptingStringPtr folder, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(folder, assetName, [this](TableRow* columns) { AddRow(ParseRow(columns)); });
}

RunPathRow* RunPathTable::ParseRow(TableRow* columns)
{
    // Every column is converted before the row is made: a short row raises
    // with nothing half-filled.
    const float last = DataColumns::Single(columns, RunPathRow::kColumns - 1);
    RunPathRow* row = ScriptNew<RunPathRow>();
    row->m_Kind = DataColumns::Int32(columns, 0);
    row->m_StartBaseKey = DataColumns::Int32(columns, 1);
    row->m_LegBase = DataColumns::Int32(columns, 2);
    row->m_Start = RunPathTableVector(columns, 3);
    row->m_End = RunPathTableVector(columns, 6);
    row->m_AngleA0 = DataColumns::Single(columns, 9);
    row->m_DistA0 = DataColumns::Single(columns, 10);
    row->m_AngleB0 = DataColumns::Single(columns, 11);
    row->m_DistB0 = DataColumns::Single(columns, 12);
    row->m_AngleA1 = DataColumns::Single(columns, 13);
    row->m_DistA1 = DataColumns::Single(columns, 14);
    row->m_AngleB1 = DataColumns::Single(columns, 15);
    row->m_DistB1 = last;
    return row;
}

void RunPathTable::AddRow(RunPathRow* row)
{
    BaseMap* bases = nullptr;
    if (!m_Paths->TryGetValue(row->m_Kind, bases))
    {
        bases = ScriptNew<BaseMap>();
        m_Paths->Add(row->m_Kind, bases);
    }
    RowList* rows = nullptr;
    if (!bases->TryGetValue(row->m_StartBaseKey, rows))
    {
        rows = ScriptListNew<RunPathRow*>(0);
        bases->Add(row->m_StartBaseKey, rows);
    }
    ScriptListAdd(rows, row);
}

RunPathTable::KindMap* RunPathTable::GetAll()
{
    return get_Instance()->m_Paths;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::RunPathRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RunPathRow");
NUVEX_SCRIPT_FIELD(Game::RunPathRow, m_Kind);
NUVEX_SCRIPT_FIELD(Game::RunPathRow, m_StartBaseKey);
NUVEX_SCRIPT_FIELD(Game::RunPathRow, m_LegBase);
NUVEX_SCRIPT_FIELD(Game::RunPathRow, m_Start);
NUVEX_SCRIPT_FIELD(Game::RunPathRow, m_End);
NUVEX_SCRIPT_FIELD(Game::RunPathRow, m_AngleA0);
NUVEX_SCRIPT_FIELD(Game::RunPathRow, m_DistA0);
NUVEX_SCRIPT_FIELD(Game::RunPathRow, m_DistB0);
NUVEX_SCRIPT_FIELD(Game::RunPathRow, m_AngleB0);
NUVEX_SCRIPT_FIELD(Game::RunPathRow, m_AngleA1);
NUVEX_SCRIPT_FIELD(Game::RunPathRow, m_DistA1);
NUVEX_SCRIPT_FIELD(Game::RunPathRow, m_DistB1);
NUVEX_SCRIPT_FIELD(Game::RunPathRow, m_AngleB1);
NUVEX_SCRIPT_FIELD(Game::RunPathRow, m_ControlA);
NUVEX_SCRIPT_FIELD(Game::RunPathRow, m_ControlB);
NUVEX_SCRIPT_FIELD(Game::RunPathRow, m_PathLength);
NUVEX_SCRIPT_FIELD(Game::RunPathRow, m_LeadTime);
NUVEX_SCRIPT_FIELD(Game::RunPathRow, m_TotalTime);
NUVEX_SCRIPT_FIELD(Game::RunPathRow, m_Segments);
NUVEX_SCRIPT_LIST(Game::RunPathRow*);
NUVEX_SCRIPT_DICTIONARY(int32_t, Game::RunPathTable::RowList*);
NUVEX_SCRIPT_DICTIONARY(int32_t, Game::RunPathTable::BaseMap*);
NUVEX_GAME_SINGLETON(Game::RunPathTable);
NUVEX_SCRIPT_CLASS(Game::RunPathTable, Game::Singleton<Game::RunPathTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RunPathTable", kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(Game::RunPathTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::RunPathTable, m_Paths, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::RunPathTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::RunPathTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::RunPathTable, Unload);
NUVEX_SCRIPT_METHOD(Game::RunPathTable, LoadFrom);
NUVEX_SCRIPT_METHOD(Game::RunPathTable, AddRow);
NUVEX_SCRIPT_METHOD(Game::RunPathTable, GetAll);
