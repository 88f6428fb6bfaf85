#include "Game/Data/BoardMissionTables.h"
#include <algorithm>
#include <map>
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
ScriptingStringPtr BoardMissionTablesDescribe(const char* format, int32_t count)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(count);
    return ScriptStringFormat(format, args);
}

// Counts one more row under the key and answers the key's new count.
int32_t BoardMissionTablesCount(std::map<int32_t, int32_t>& counts, int32_t key)
{
    return ++counts[key];
}
}  // namespace

namespace Game
{
// BoardGroupTable

void BoardGroupTable::Construct()
{
    Singleton<BoardGroupTable>::Construct();
    m_Rows = ScriptListNew<BoardGroupRow*>(0);
    m_MaxPerParent = 0;
}

ScriptingStringPtr BoardGroupTable::Describe()
{
    return BoardMissionTablesDescribe("BoardGroupTable ({0} rows)", m_Rows->m_Size);
}

bool BoardGroupTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void BoardGroupTable::Unload()
{
    ScriptListClear(m_Rows);
}

bool BoardGroupTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    TextTableReader* reader = ScriptNew<TextTableReader>();
    if (!reader->Open(label, assetName))
        return false;
    std::map<int32_t, int32_t> counts;
    int32_t most = 0;
    const bool loaded = DataTables::ReadRowsOrFail(reader, label, assetName, [this, &counts, &most](TableRow* columns) {
        using namespace DataColumns;
        BoardGroupRow* row = ScriptNew<BoardGroupRow>();
        row->m_Id = Int32(columns, 0);
        row->m_Value1 = Int32(columns, 1);
        row->m_NameId = Int32(columns, 2);
        row->m_Order = Int32(columns, 3);
        row->m_ParentId = Int32(columns, 4);
        if (row->m_ParentId != 0)
            most = std::max(most, BoardMissionTablesCount(counts, row->m_ParentId));
        ScriptListAdd(m_Rows, row);
    });
    // The rows counted before a bad one still count.
    m_MaxPerParent = most;
    return loaded;
}

ScriptingListOf<BoardGroupRow*>* BoardGroupTable::GetGroups()
{
    ScriptingListOf<BoardGroupRow*>* rows = get_Instance()->m_Rows;
    ScriptingListOf<BoardGroupRow*>* groups = ScriptListNew<BoardGroupRow*>(0);
    for (int32_t i = 0; i < rows->m_Size; ++i)
        if (BoardGroupRow* row = ScriptListGet(rows, i); row->m_ParentId == 0)
            ScriptListAdd(groups, row);
    return groups;
}

ScriptingListOf<BoardGroupRow*>* BoardGroupTable::GetSubGroupRows()
{
    ScriptingListOf<BoardGroupRow*>* rows = get_Instance()->m_Rows;
    ScriptingListOf<BoardGroupRow*>* subGroups = ScriptListNew<BoardGroupRow*>(0);
    for (int32_t i = 0; i < rows->m_Size; ++i)
        if (BoardGroupRow* row = ScriptListGet(rows, i); row->m_ParentId != 0)
            ScriptListAdd(subGroups, row);
    return subGroups;
}

// BoardMissionTable

void BoardMissionTable::Construct()
{
    Singleton<BoardMissionTable>::Construct();
    m_Rows = ScriptListNew<BoardMissionRow*>(0);
    m_MaxPerSubGroup = 0;
}

ScriptingStringPtr BoardMissionTable::Describe()
{
    return BoardMissionTablesDescribe("BoardMissionTable ({0} rows)", m_Rows->m_Size);
}

bool BoardMissionTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void BoardMissionTable::Unload()
{
    ScriptListClear(m_Rows);
}

bool BoardMissionTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    TextTableReader* reader = ScriptNew<TextTableReader>();
    if (!reader->Open(label, assetName))
        return false;
    std::map<int32_t, int32_t> counts;
    int32_t most = 0;
    const bool loaded = DataTables::ReadRowsOrFail(reader, label, assetName, [this, &counts, &most](TableRow* columns) {
        using namespace DataColumns;
        BoardMissionRow* row = ScriptNew<BoardMissionRow>();
        row->m_Id = Int32(columns, 0);
        row->m_SubGroupId = Int32(columns, 1);
        row->m_ChainId = Int32(columns, 2);
        row->m_Step = Int32(columns, 3);
        row->m_TitleId = Int32(columns, 4);
        row->m_DescriptionId = Int32(columns, 5);
        row->m_Value6 = Int32(columns, 6);
        row->m_Value7 = Int32(columns, 7);
        row->m_Target = Int64(columns, 8);
        row->m_RewardSetId = Int32(columns, 9);
        row->m_ShortcutId = Int32(columns, 10);
        if (row->m_Step == 1)
            most = std::max(most, BoardMissionTablesCount(counts, row->m_SubGroupId));
        ScriptListAdd(m_Rows, row);
    });
    m_MaxPerSubGroup = most;
    return loaded;
}

ScriptingListOf<BoardMissionRow*>* BoardMissionTable::FindSteps(int32_t subGroupId, int32_t chainId, int32_t excludedStep)
{
    ScriptingListOf<BoardMissionRow*>* rows = get_Instance()->m_Rows;
    ScriptingListOf<BoardMissionRow*>* steps = ScriptListNew<BoardMissionRow*>(0);
    for (int32_t i = 0; i < rows->m_Size; ++i)
    {
        BoardMissionRow* row = ScriptListGet(rows, i);
        if (row->m_SubGroupId == subGroupId && row->m_ChainId == chainId && row->m_Step != excludedStep)
            ScriptListAdd(steps, row);
    }
    return steps;
}

bool BoardMissionTable::IsLastStep(int32_t chainId, int32_t step)
{
    ScriptingListOf<BoardMissionRow*>* rows = get_Instance()->m_Rows;
    // step + 1 in 32-bit wrapping arithmetic, as the script side adds.
    const int32_t next = static_cast<int32_t>(static_cast<uint32_t>(step) + 1u);
    for (int32_t i = 0; i < rows->m_Size; ++i)
        if (ScriptListGet(rows, i)->IsStepOfChain(chainId, next))
            return false;
    return true;
}

int32_t BoardMissionTable::LastStep(int32_t chainId)
{
    ScriptingListOf<BoardMissionRow*>* rows = get_Instance()->m_Rows;
    int32_t last = -1;
    bool found = false;
    for (int32_t i = 0; i < rows->m_Size; ++i)
    {
        BoardMissionRow* row = ScriptListGet(rows, i);
        if (row->m_ChainId == chainId && (!found || row->m_Step > last))
        {
            last = row->m_Step;
            found = true;
        }
    }
    return last;
}

// MissionRewardTable

void MissionRewardSet::Construct()
{
    ScriptingObject::Construct();
    m_Id = 0;
    m_Items = ScriptListNew<MissionRewardItem*>(0);
}

void MissionRewardTable::Construct()
{
    Singleton<MissionRewardTable>::Construct();
    m_Sets = DataTables::NewMap();
}

ScriptingStringPtr MissionRewardTable::Describe()
{
    return BoardMissionTablesDescribe("MissionRewardTable ({0} sets)", m_Sets->get_Count());
}

bool MissionRewardTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void MissionRewardTable::Unload()
{
    m_Sets->Clear();
}

bool MissionRewardTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRowsOrFail(label, assetName, [this](TableRow* columns) {
        using namespace DataColumns;
        MissionRewardSet* set = ScriptNew<MissionRewardSet>();
        set->m_Id = Int32(columns, 0);
        for (int32_t column : {1, 3})
        {
            const int32_t itemId = Int32(columns, column);
            const int64_t amount = Int64(columns, column + 1);
            if (itemId <= 0 || amount <= 0)
                continue;
            MissionRewardItem* item = ScriptNew<MissionRewardItem>();
            item->m_ItemId = itemId;
            item->m_Amount = amount;
            ScriptListAdd(set->m_Items, item);
        }
        m_Sets->Add(set->m_Id, set);
    });
}

MissionRewardSet* MissionRewardTable::Get(int32_t id)
{
    MissionRewardTable* table = get_Instance();
    ScriptingObject* found = nullptr;
    if (table->m_Sets->TryGetValue(id, found))
        return static_cast<MissionRewardSet*>(found);
    DataTables::LogMissing(table, id);
    return ScriptNew<MissionRewardSet>();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::BoardGroupRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BoardGroupRow");
NUVEX_SCRIPT_FIELD(Game::BoardGroupRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::BoardGroupRow, m_Value1);
NUVEX_SCRIPT_FIELD(Game::BoardGroupRow, m_NameId);
NUVEX_SCRIPT_FIELD(Game::BoardGroupRow, m_Order);
NUVEX_SCRIPT_FIELD(Game::BoardGroupRow, m_ParentId);
NUVEX_SCRIPT_LIST(Game::BoardGroupRow*);
NUVEX_GAME_SINGLETON(Game::BoardGroupTable);
NUVEX_SCRIPT_CLASS(Game::BoardGroupTable, Game::Singleton<Game::BoardGroupTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE,
                   "BoardGroupTable", kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(Game::BoardGroupTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::BoardGroupTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::BoardGroupTable, m_MaxPerParent, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::BoardGroupTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::BoardGroupTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::BoardGroupTable, Unload);
NUVEX_SCRIPT_METHOD(Game::BoardGroupTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::BoardGroupTable, get_MaxPerParent);
NUVEX_SCRIPT_METHOD(Game::BoardGroupTable, GetRows);
NUVEX_SCRIPT_METHOD(Game::BoardGroupTable, GetGroups);
NUVEX_SCRIPT_METHOD(Game::BoardGroupTable, GetSubGroupRows);

NUVEX_SCRIPT_CLASS(Game::BoardMissionRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BoardMissionRow");
NUVEX_SCRIPT_FIELD(Game::BoardMissionRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::BoardMissionRow, m_SubGroupId);
NUVEX_SCRIPT_FIELD(Game::BoardMissionRow, m_ChainId);
NUVEX_SCRIPT_FIELD(Game::BoardMissionRow, m_Step);
NUVEX_SCRIPT_FIELD(Game::BoardMissionRow, m_TitleId);
NUVEX_SCRIPT_FIELD(Game::BoardMissionRow, m_DescriptionId);
NUVEX_SCRIPT_FIELD(Game::BoardMissionRow, m_Value6);
NUVEX_SCRIPT_FIELD(Game::BoardMissionRow, m_Value7);
NUVEX_SCRIPT_FIELD(Game::BoardMissionRow, m_Target);
NUVEX_SCRIPT_FIELD(Game::BoardMissionRow, m_RewardSetId);
NUVEX_SCRIPT_FIELD(Game::BoardMissionRow, m_ShortcutId);
NUVEX_SCRIPT_METHOD(Game::BoardMissionRow, IsStepOfSubGroup);
NUVEX_SCRIPT_METHOD(Game::BoardMissionRow, IsStepOfChain);
NUVEX_SCRIPT_LIST(Game::BoardMissionRow*);
NUVEX_GAME_SINGLETON(Game::BoardMissionTable);
NUVEX_SCRIPT_CLASS(Game::BoardMissionTable, Game::Singleton<Game::BoardMissionTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE,
                   "BoardMissionTable", kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(Game::BoardMissionTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::BoardMissionTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::BoardMissionTable, m_MaxPerSubGroup, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::BoardMissionTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::BoardMissionTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::BoardMissionTable, Unload);
NUVEX_SCRIPT_METHOD(Game::BoardMissionTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::BoardMissionTable, get_MaxPerSubGroup);
NUVEX_SCRIPT_METHOD(Game::BoardMissionTable, GetRows);
NUVEX_SCRIPT_METHOD(Game::BoardMissionTable, FindSteps);
NUVEX_SCRIPT_METHOD(Game::BoardMissionTable, IsLastStep);
NUVEX_SCRIPT_METHOD(Game::BoardMissionTable, LastStep);

NUVEX_SCRIPT_CLASS(Game::MissionRewardItem, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MissionRewardItem");
NUVEX_SCRIPT_FIELD(Game::MissionRewardItem, m_ItemId);
NUVEX_SCRIPT_FIELD(Game::MissionRewardItem, m_Amount);
NUVEX_SCRIPT_LIST(Game::MissionRewardItem*);
NUVEX_SCRIPT_CLASS(Game::MissionRewardSet, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MissionRewardSet");
NUVEX_SCRIPT_FIELD(Game::MissionRewardSet, m_Id);
NUVEX_SCRIPT_FIELD(Game::MissionRewardSet, m_Items);
NUVEX_GAME_SINGLETON(Game::MissionRewardTable);
NUVEX_SCRIPT_CLASS(Game::MissionRewardTable, Game::Singleton<Game::MissionRewardTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE,
                   "MissionRewardTable", kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(Game::MissionRewardTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::MissionRewardTable, m_Sets, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::MissionRewardTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::MissionRewardTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::MissionRewardTable, Unload);
NUVEX_SCRIPT_METHOD(Game::MissionRewardTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::MissionRewardTable, Get);
