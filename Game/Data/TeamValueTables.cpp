#include "Game/Data/TeamValueTables.h"
#include "Game/Data/DataColumns.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
namespace
{
// The two-column tables (a key, a value) share their row reading and
// their lookup of the first row of a key.
bool TeamValueLoadKeyValueRows(ScriptingStringPtr label, ScriptingStringPtr assetName, ScriptingListOf<KeyValueRow*>* rows)
{
    return DataTables::LoadRowsOrFail(label, assetName, [rows](TableRow* columns) {
        KeyValueRow* row = ScriptNew<KeyValueRow>();
        row->m_Key = DataColumns::Int32(columns, 0);
        row->m_Value = DataColumns::Int32(columns, 1);
        ScriptListAdd(rows, row);
    });
}

KeyValueRow* TeamValueFindKey(ScriptingListOf<KeyValueRow*>* rows, int32_t key)
{
    return DataTables::FindFirst(rows, key, [](KeyValueRow* row) { return row->m_Key; });
}
}  // namespace

// ---------------------------------------------------------------------------
// PlayerValueTable

void PlayerValueTable::Construct()
{
    Singleton<PlayerValueTable>::Construct();
    m_Rows = ScriptListNew<PlayerValueRow*>(0);
}

ScriptingStringPtr PlayerValueTable::Describe()
{
    return DataTables::TypeName(this);
}

bool PlayerValueTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void PlayerValueTable::Unload()
{
    ScriptListClear(m_Rows);
}

bool PlayerValueTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRowsOrFail(label, assetName, [this](TableRow* columns) {
        PlayerValueRow* row = ScriptNew<PlayerValueRow>();
        row->m_TemplateId = DataColumns::Int32(columns, 0);
        row->m_First = DataColumns::Int32(columns, 1);
        row->m_Second = DataColumns::Int32(columns, 2);
        row->m_Third = DataColumns::Int32(columns, 3);
        row->m_TemplateValue = DataColumns::Int32(columns, 4);
        ScriptListAdd(m_Rows, row);
    });
}

// ---------------------------------------------------------------------------
// SlotBonusTable

void SlotBonusTable::Construct()
{
    Singleton<SlotBonusTable>::Construct();
    m_Rows = ScriptListNew<SlotBonusRow*>(0);
}

ScriptingStringPtr SlotBonusTable::Describe()
{
    return DataTables::TypeName(this);
}

bool SlotBonusTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void SlotBonusTable::Unload()
{
    ScriptListClear(m_Rows);
}

bool SlotBonusTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRowsOrFail(label, assetName, [this](TableRow* columns) {
        SlotBonusRow* row = ScriptNew<SlotBonusRow>();
        row->m_TemplateId = DataColumns::Int32(columns, 0);
        row->m_FilledSlots = DataColumns::Int32(columns, 1);
        row->m_First = DataColumns::Int32(columns, 2);
        row->m_Second = DataColumns::Int32(columns, 3);
        ScriptListAdd(m_Rows, row);
    });
}

// ---------------------------------------------------------------------------
// GrowthLevelTable

void GrowthLevelTable::Construct()
{
    Singleton<GrowthLevelTable>::Construct();
    m_Rows = ScriptListNew<KeyValueRow*>(0);
}

ScriptingStringPtr GrowthLevelTable::Describe()
{
    return DataTables::TypeName(this);
}

bool GrowthLevelTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void GrowthLevelTable::Unload()
{
    ScriptListClear(m_Rows);
}

bool GrowthLevelTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return TeamValueLoadKeyValueRows(label, assetName, m_Rows);
}

// ---------------------------------------------------------------------------
// RateTable

void RateTable::Construct()
{
    Singleton<RateTable>::Construct();
    m_Rows = ScriptListNew<KeyValueRow*>(0);
}

ScriptingStringPtr RateTable::Describe()
{
    return DataTables::TypeName(this);
}

bool RateTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void RateTable::Unload()
{
    ScriptListClear(m_Rows);
}

bool RateTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return TeamValueLoadKeyValueRows(label, assetName, m_Rows);
}

// ---------------------------------------------------------------------------
// RewardRowTable

void RewardRowTable::Construct()
{
    Singleton<RewardRowTable>::Construct();
    m_Rows = ScriptListNew<RewardCountRow*>(0);
}

ScriptingStringPtr RewardRowTable::Describe()
{
    return DataTables::TypeName(this);
}

bool RewardRowTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void RewardRowTable::Unload()
{
    ScriptListClear(m_Rows);
}

bool RewardRowTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRowsOrFail(label, assetName, [this](TableRow* columns) {
        RewardCountRow* row = ScriptNew<RewardCountRow>();
        row->m_Id = DataColumns::Int32(columns, 0);
        row->m_Key = DataColumns::Int32(columns, 1);
        row->m_Group = DataColumns::Int32(columns, 2);
        row->m_SecondKey = DataColumns::Int32(columns, 3);
        row->m_Count = DataColumns::Int32(columns, 4);
        ScriptListAdd(m_Rows, row);
    });
}

PlayerValueRow* PlayerValueTable::Find(int32_t templateId)
{
    return DataTables::FindFirst(get_Instance()->m_Rows, templateId, [](PlayerValueRow* row) { return row->m_TemplateId; });
}

SlotBonusRow* SlotBonusTable::Find(int32_t templateId, int32_t filledSlots)
{
    ScriptingListOf<SlotBonusRow*>* rows = get_Instance()->m_Rows;
    for (int32_t i = 0; i < rows->m_Size; ++i)
        if (SlotBonusRow* row = ScriptListGet(rows, i); row->m_TemplateId == templateId && row->m_FilledSlots == filledSlots)
            return row;
    return nullptr;
}

KeyValueRow* GrowthLevelTable::Find(int32_t level)
{
    return TeamValueFindKey(get_Instance()->m_Rows, level);
}

KeyValueRow* RateTable::Find(int32_t rateId)
{
    return TeamValueFindKey(get_Instance()->m_Rows, rateId);
}

ScriptingListOf<RewardCountRow*>* RewardRowTable::GetRows(int32_t id)
{
    return DataTables::FindAll(get_Instance()->m_Rows, id, [](RewardCountRow* row) { return row->m_Id; });
}
// ---------------------------------------------------------------------------
// SetRowTable

void SetRowTable::Construct()
{
    Singleton<SetRowTable>::Construct();
    m_Rows = ScriptListNew<SetRowLine*>(0);
}

ScriptingStringPtr SetRowTable::Describe()
{
    return DataTables::TypeName(this);
}

bool SetRowTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void SetRowTable::Unload()
{
    ScriptListClear(m_Rows);
}

bool SetRowTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRowsOrFail(label, assetName, [this](TableRow* columns) {
        SetRowLine* row = ScriptNew<SetRowLine>();
        row->m_TemplateId = DataColumns::Int32(columns, 0);
        row->m_Key = DataColumns::Int32(columns, 1);
        row->m_ParentKey = DataColumns::Int32(columns, 2);
        row->m_Value = DataColumns::Int32(columns, 3);
        ScriptListAdd(m_Rows, row);
    });
}

// ---------------------------------------------------------------------------
// SetKeyTable

void SetKeyTable::Construct()
{
    Singleton<SetKeyTable>::Construct();
    m_Rows = ScriptListNew<KeyValueRow*>(0);
}

ScriptingStringPtr SetKeyTable::Describe()
{
    return DataTables::TypeName(this);
}

bool SetKeyTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void SetKeyTable::Unload()
{
    ScriptListClear(m_Rows);
}

bool SetKeyTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return TeamValueLoadKeyValueRows(label, assetName, m_Rows);
}

// ---------------------------------------------------------------------------
// PersonSetTable

void PersonSetTable::Construct()
{
    Singleton<PersonSetTable>::Construct();
    m_Rows = ScriptListNew<KeyValueRow*>(0);
}

ScriptingStringPtr PersonSetTable::Describe()
{
    return DataTables::TypeName(this);
}

bool PersonSetTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void PersonSetTable::Unload()
{
    ScriptListClear(m_Rows);
}

bool PersonSetTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return TeamValueLoadKeyValueRows(label, assetName, m_Rows);
}

ScriptingListOf<SetRowLine*>* SetRowTable::GetRow(int32_t templateId)
{
    return DataTables::FindAll(get_Instance()->m_Rows, templateId, [](SetRowLine* row) { return row->m_TemplateId; });
}

KeyValueRow* SetKeyTable::Find(int32_t key)
{
    return TeamValueFindKey(get_Instance()->m_Rows, key);
}

ScriptingListOf<int32_t>* PersonSetTable::GetKeys(int32_t personId)
{
    ScriptingListOf<KeyValueRow*>* rows = get_Instance()->m_Rows;
    ScriptingListOf<int32_t>* keys = ScriptListNew<int32_t>(0);
    for (int32_t i = 0; i < rows->m_Size; ++i)
        if (KeyValueRow* row = ScriptListGet(rows, i); row->m_Key == personId)
            ScriptListAdd(keys, row->m_Value);
    return keys;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PlayerValueRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerValueRow");
NUVEX_SCRIPT_FIELD(Game::PlayerValueRow, m_TemplateId);
NUVEX_SCRIPT_FIELD(Game::PlayerValueRow, m_First);
NUVEX_SCRIPT_FIELD(Game::PlayerValueRow, m_Second);
NUVEX_SCRIPT_FIELD(Game::PlayerValueRow, m_Third);
NUVEX_SCRIPT_FIELD(Game::PlayerValueRow, m_TemplateValue);
NUVEX_SCRIPT_LIST(Game::PlayerValueRow*);
NUVEX_GAME_SINGLETON(Game::PlayerValueTable);
NUVEX_SCRIPT_CLASS(Game::PlayerValueTable, Game::Singleton<Game::PlayerValueTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerValueTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::PlayerValueTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::PlayerValueTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayerValueTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayerValueTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayerValueTable, Unload);
NUVEX_SCRIPT_METHOD(Game::PlayerValueTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::PlayerValueTable, Find);
NUVEX_SCRIPT_CLASS(Game::SlotBonusRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SlotBonusRow");
NUVEX_SCRIPT_FIELD(Game::SlotBonusRow, m_TemplateId);
NUVEX_SCRIPT_FIELD(Game::SlotBonusRow, m_FilledSlots);
NUVEX_SCRIPT_FIELD(Game::SlotBonusRow, m_First);
NUVEX_SCRIPT_FIELD(Game::SlotBonusRow, m_Second);
NUVEX_SCRIPT_LIST(Game::SlotBonusRow*);
NUVEX_GAME_SINGLETON(Game::SlotBonusTable);
NUVEX_SCRIPT_CLASS(Game::SlotBonusTable, Game::Singleton<Game::SlotBonusTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SlotBonusTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::SlotBonusTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::SlotBonusTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SlotBonusTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SlotBonusTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SlotBonusTable, Unload);
NUVEX_SCRIPT_METHOD(Game::SlotBonusTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::SlotBonusTable, Find);
NUVEX_SCRIPT_CLASS(Game::KeyValueRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "KeyValueRow");
NUVEX_SCRIPT_FIELD(Game::KeyValueRow, m_Key);
NUVEX_SCRIPT_FIELD(Game::KeyValueRow, m_Value);
NUVEX_SCRIPT_LIST(Game::KeyValueRow*);
NUVEX_GAME_SINGLETON(Game::GrowthLevelTable);
NUVEX_SCRIPT_CLASS(Game::GrowthLevelTable, Game::Singleton<Game::GrowthLevelTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "GrowthLevelTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::GrowthLevelTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::GrowthLevelTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::GrowthLevelTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::GrowthLevelTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::GrowthLevelTable, Unload);
NUVEX_SCRIPT_METHOD(Game::GrowthLevelTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::GrowthLevelTable, Find);
NUVEX_GAME_SINGLETON(Game::RateTable);
NUVEX_SCRIPT_CLASS(Game::RateTable, Game::Singleton<Game::RateTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RateTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::RateTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::RateTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::RateTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::RateTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::RateTable, Unload);
NUVEX_SCRIPT_METHOD(Game::RateTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::RateTable, Find);
NUVEX_SCRIPT_CLASS(Game::RewardCountRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RewardCountRow");
NUVEX_SCRIPT_FIELD(Game::RewardCountRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::RewardCountRow, m_Key);
NUVEX_SCRIPT_FIELD(Game::RewardCountRow, m_Group);
NUVEX_SCRIPT_FIELD(Game::RewardCountRow, m_SecondKey);
NUVEX_SCRIPT_FIELD(Game::RewardCountRow, m_Count);
NUVEX_SCRIPT_LIST(Game::RewardCountRow*);
NUVEX_GAME_SINGLETON(Game::RewardRowTable);
NUVEX_SCRIPT_CLASS(Game::RewardRowTable, Game::Singleton<Game::RewardRowTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RewardRowTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::RewardRowTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::RewardRowTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::RewardRowTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::RewardRowTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::RewardRowTable, Unload);
NUVEX_SCRIPT_METHOD(Game::RewardRowTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::RewardRowTable, GetRows);
NUVEX_SCRIPT_CLASS(Game::SetRowLine, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SetRowLine");
NUVEX_SCRIPT_FIELD(Game::SetRowLine, m_TemplateId);
NUVEX_SCRIPT_FIELD(Game::SetRowLine, m_Key);
NUVEX_SCRIPT_FIELD(Game::SetRowLine, m_ParentKey);
NUVEX_SCRIPT_FIELD(Game::SetRowLine, m_Value);
NUVEX_SCRIPT_LIST(Game::SetRowLine*);
NUVEX_GAME_SINGLETON(Game::SetRowTable);
NUVEX_SCRIPT_CLASS(Game::SetRowTable, Game::Singleton<Game::SetRowTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SetRowTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::SetRowTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::SetRowTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SetRowTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SetRowTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SetRowTable, Unload);
NUVEX_SCRIPT_METHOD(Game::SetRowTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::SetRowTable, GetRow);
NUVEX_GAME_SINGLETON(Game::SetKeyTable);
NUVEX_SCRIPT_CLASS(Game::SetKeyTable, Game::Singleton<Game::SetKeyTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SetKeyTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::SetKeyTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::SetKeyTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SetKeyTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SetKeyTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SetKeyTable, Unload);
NUVEX_SCRIPT_METHOD(Game::SetKeyTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::SetKeyTable, Find);
NUVEX_GAME_SINGLETON(Game::PersonSetTable);
NUVEX_SCRIPT_CLASS(Game::PersonSetTable, Game::Singleton<Game::PersonSetTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PersonSetTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::PersonSetTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::PersonSetTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PersonSetTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PersonSetTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PersonSetTable, Unload);
NUVEX_SCRIPT_METHOD(Game::PersonSetTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::PersonSetTable, GetKeys);
