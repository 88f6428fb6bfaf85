#include "Game/Match/Fielding/DefenceFormationTable.h"
#include "Game/Data/DataColumns.h"
#include "Game/Data/TableRow.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace Game
{
namespace
{
constexpr int32_t kDefenceFormationFirstPointColumn = 5;

NuvexEngine::Vector3 DefenceFormationPoint(TableRow* columns, int32_t xColumn)
{
    return NuvexEngine::Vector3(DataColumns::Single(columns, xColumn), 0.0f, DataColumns::Single(columns, xColumn + 1));
}
}  // namespace

void DefenceFormationRow::Construct()
{
    ScriptingObject::Construct();
    m_Id = -1;
    m_StartPoints = ScriptNewArray<NuvexEngine::Vector3>(kFielders);
}

DefenceFormationRow* DefenceFormationRow::FromColumns(TableRow* columns)
{
    using namespace DataColumns;
    // Every row has all its columns: a short one fails before anything
    // of it is read.
    if (columns->Count() < kColumnCount)
        ScriptingRaiseArgumentException("A formation row has %d of its %d columns.", columns->Count(), kColumnCount);
    DefenceFormationRow* row = ScriptNew<DefenceFormationRow>();
    row->m_Id = Int32(columns, 0);
    row->m_SetKey = Int32(columns, 1);
    row->m_Value = Int32(columns, 2);
    row->m_ValueA = Int32(columns, 3);
    row->m_Text = Text(columns, 4);
    for (int32_t k = 0; k < kFielders; ++k)
        row->m_StartPoints->Begin()[k] = DefenceFormationPoint(columns, kDefenceFormationFirstPointColumn + 2 * k);
    row->m_ValueB = Int32(columns, 23);
    row->m_HoldFlag = Int32(columns, 24);
    row->m_HoldPoint = DefenceFormationPoint(columns, 25);
    row->m_GuardFlag = Int32(columns, 27);
    row->m_GuardPoint = DefenceFormationPoint(columns, 28);
    return row;
}

void DefenceFormationTable::Construct()
{
    Singleton<DefenceFormationTable>::Construct();
    m_Rows = ScriptListNew<DefenceFormationRow*>(0);
    m_Sets = ScriptNew<ScriptingDictionaryOf<int32_t, ScriptingListOf<DefenceFormationRow*>*>>();
    m_Sets->Construct(0, nullptr);
}

ScriptingStringPtr DefenceFormationTable::Describe()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(m_Rows->m_Size);
    return ScriptStringFormat("DefenceFormationTable ({0} rows)", args);
}

bool DefenceFormationTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

bool DefenceFormationTable::LoadFile(ScriptingStringPtr folder, ScriptingStringPtr name)
{
    return DataTables::LoadRowsOrFail(folder, name, [this](TableRow* columns) {
        DefenceFormationRow* row = DefenceFormationRow::FromColumns(columns);
        ScriptListAdd(m_Rows, row);
        ScriptingListOf<DefenceFormationRow*>* set = nullptr;
        if (!m_Sets->TryGetValue(row->m_SetKey, set) || set == nullptr)
        {
            set = ScriptListNew<DefenceFormationRow*>(0);
            m_Sets->Set(row->m_SetKey, set);
        }
        ScriptListAdd(set, row);
    });
}

void DefenceFormationTable::Clear()
{
    ScriptListClear(m_Rows);
    m_Sets->Clear();
}

bool DefenceFormationTable::FindById(int32_t id, DefenceFormationRow*& row)
{
    row = nullptr;
    for (int32_t i = 0; i < m_Rows->m_Size; ++i)
    {
        DefenceFormationRow* candidate = m_Rows->m_Items->Begin()[i];
        if (candidate != nullptr && candidate->m_Id == id)
        {
            row = candidate;
            return true;
        }
    }
    return false;
}

ScriptingListOf<DefenceFormationRow*>* DefenceFormationTable::GetSet(int32_t key)
{
    ScriptingListOf<DefenceFormationRow*>* set = nullptr;
    return get_Instance()->m_Sets->TryGetValue(key, set) ? set : nullptr;
}

DefenceFormationRow* DefenceFormationTable::Find(int32_t key, int32_t value)
{
    ScriptingListOf<DefenceFormationRow*>* set = GetSet(key);
    if (set == nullptr)
        return nullptr;
    for (int32_t i = 0; i < set->m_Size; ++i)
    {
        DefenceFormationRow* row = set->m_Items->Begin()[i];
        if (row != nullptr && row->m_Value == value)
            return row;
    }
    return nullptr;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::DefenceFormationRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "DefenceFormationRow");
NUVEX_SCRIPT_FIELD(Game::DefenceFormationRow, m_Text);
NUVEX_SCRIPT_FIELD(Game::DefenceFormationRow, m_StartPoints);
NUVEX_SCRIPT_LIST(Game::DefenceFormationRow*);
NUVEX_SCRIPT_DICTIONARY(int32_t, ScriptingListOf<Game::DefenceFormationRow*>*);
NUVEX_GAME_SINGLETON(Game::DefenceFormationTable);
NUVEX_SCRIPT_CLASS(Game::DefenceFormationTable, Game::Singleton<Game::DefenceFormationTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE,
                   "DefenceFormationTable", kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(Game::DefenceFormationTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::DefenceFormationTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::DefenceFormationTable, m_Sets, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::DefenceFormationTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::DefenceFormationTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::DefenceFormationTable, Unload);
NUVEX_SCRIPT_METHOD(Game::DefenceFormationTable, Find);
