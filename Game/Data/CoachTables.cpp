#include "Game/Data/CoachTables.h"
#include "Game/Data/AbilitySet.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
constexpr int32_t kAbilityBonusFirstValueColumn = 1;
constexpr int32_t kAbilityBonusTextColumn = 22;
constexpr int32_t kSlotConditionFirstFlagColumn = 1;
constexpr int32_t kSlotConditionTextColumn = 26;
}  // namespace

namespace Game
{
// ---------------------------------------------------------------------------
// CoachTable

void CoachTable::Construct()
{
    Singleton<CoachTable>::Construct();
    m_Map = DataTables::NewMap();
}

ScriptingStringPtr CoachTable::Describe()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(m_Map->get_Count());
    return ScriptStringFormat("CoachTable ({0} coaches)", args);
}

bool CoachTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void CoachTable::Unload()
{
    m_Map->Clear();
}

bool CoachTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        CoachRow* row = ScriptNew<CoachRow>();
        row->m_Id = DataColumns::Int32(columns, 0);
        row->m_Number = DataColumns::Int32(columns, 1);
        row->m_StyleKey = DataColumns::Int32(columns, 2);
        row->m_TeamId = DataColumns::Int32(columns, 3);
        row->m_Name = DataColumns::Text(columns, 4);
        row->m_OwnTeamSkill = DataColumns::Int32(columns, 5);
        row->m_OtherSkill = DataColumns::Int32(columns, 6);
        row->m_Column7 = DataColumns::Int32(columns, 7);
        row->m_Portrait = DataColumns::Text(columns, 8);
        m_Map->Add(row->m_Id, row);
    });
}

CoachRow* CoachTable::Get(int32_t id)
{
    CoachTable* table = get_Instance();
    return static_cast<CoachRow*>(DataTables::FindKeyedLogged(table->m_Map, id, table));
}

// ---------------------------------------------------------------------------
// AbilityBonusTable

void AbilityBonusRow::Construct()
{
    ScriptingObject::Construct();
    m_Values = AbilitySet::Create();
}

void AbilityBonusTable::Construct()
{
    Singleton<AbilityBonusTable>::Construct();
    m_Rows = ScriptListNew<AbilityBonusRow*>(0);
}

ScriptingStringPtr AbilityBonusTable::Describe()
{
    return DataTables::TypeName(this);
}

bool AbilityBonusTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void AbilityBonusTable::Unload()
{
    ScriptListClear(m_Rows);
}

bool AbilityBonusTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        AbilityBonusRow* row = ScriptNew<AbilityBonusRow>();
        row->m_Id = DataColumns::Int32(columns, 0);
        for (int32_t i = 0; i < AbilitySet::kValueCount; ++i)
            row->m_Values->Set(i, DataColumns::Int32(columns, kAbilityBonusFirstValueColumn + i));
        if (columns->Count() > kAbilityBonusTextColumn)
            row->m_TextId = DataColumns::Int32(columns, kAbilityBonusTextColumn);
        ScriptListAdd(m_Rows, row);
    });
}

AbilityBonusRow* AbilityBonusTable::Find(int32_t id)
{
    return DataTables::FindFirst(get_Instance()->m_Rows, id, [](AbilityBonusRow* row) { return row->m_Id; });
}

// ---------------------------------------------------------------------------
// SlotConditionTable

void SlotCondition::Construct()
{
    ScriptingObject::Construct();
    m_Slot = -1;
}

void SlotConditionRow::Construct()
{
    ScriptingObject::Construct();
    m_Entries = ScriptListNew<SlotCondition*>(kEntryCapacity);
}

void SlotConditionTable::Construct()
{
    Singleton<SlotConditionTable>::Construct();
    m_Rows = ScriptListNew<SlotConditionRow*>(0);
}

ScriptingStringPtr SlotConditionTable::Describe()
{
    return DataTables::TypeName(this);
}

bool SlotConditionTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void SlotConditionTable::Unload()
{
    ScriptListClear(m_Rows);
}

bool SlotConditionTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        SlotConditionRow* row = ScriptNew<SlotConditionRow>();
        row->m_Id = DataColumns::Int32(columns, 0);
        for (int32_t b = 0; b < SlotConditionRow::kEntryCount; ++b)
        {
            SlotCondition* entry = ScriptNew<SlotCondition>();
            entry->m_Enabled = DataColumns::Flag(columns, kSlotConditionFirstFlagColumn + b);
            entry->m_Pitcher = b >= SlotConditionRow::kBattingSlotCount;
            entry->m_Slot = entry->m_Pitcher ? b - SlotConditionRow::kBattingSlotCount : b;
            ScriptListAdd(row->m_Entries, entry);
        }
        row->m_TextId = DataColumns::Int32(columns, kSlotConditionTextColumn);
        ScriptListAdd(m_Rows, row);
    });
}

SlotConditionRow* SlotConditionTable::Find(int32_t id)
{
    return DataTables::FindFirst(get_Instance()->m_Rows, id, [](SlotConditionRow* row) { return row->m_Id; });
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::CoachRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "CoachRow");
NUVEX_SCRIPT_FIELD(Game::CoachRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::CoachRow, m_Number);
NUVEX_SCRIPT_FIELD(Game::CoachRow, m_StyleKey);
NUVEX_SCRIPT_FIELD(Game::CoachRow, m_TeamId);
NUVEX_SCRIPT_FIELD(Game::CoachRow, m_Name);
NUVEX_SCRIPT_FIELD(Game::CoachRow, m_OwnTeamSkill);
NUVEX_SCRIPT_FIELD(Game::CoachRow, m_OtherSkill);
NUVEX_SCRIPT_FIELD(Game::CoachRow, m_Column7);
NUVEX_SCRIPT_FIELD(Game::CoachRow, m_Portrait);
NUVEX_SCRIPT_METHOD(Game::CoachRow, get_ShownNumber);
NUVEX_GAME_SINGLETON(Game::CoachTable);
NUVEX_SCRIPT_CLASS(Game::CoachTable, Game::Singleton<Game::CoachTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "CoachTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::CoachTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::CoachTable, m_Map, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::CoachTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::CoachTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::CoachTable, Unload);
NUVEX_SCRIPT_METHOD(Game::CoachTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::CoachTable, Get);

NUVEX_SCRIPT_LIST(Game::AbilityBonusRow*);
NUVEX_SCRIPT_CLASS(Game::AbilityBonusRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AbilityBonusRow");
NUVEX_SCRIPT_FIELD(Game::AbilityBonusRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::AbilityBonusRow, m_Values);
NUVEX_SCRIPT_FIELD(Game::AbilityBonusRow, m_TextId);
NUVEX_GAME_SINGLETON(Game::AbilityBonusTable);
NUVEX_SCRIPT_CLASS(Game::AbilityBonusTable, Game::Singleton<Game::AbilityBonusTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AbilityBonusTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::AbilityBonusTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::AbilityBonusTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::AbilityBonusTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::AbilityBonusTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::AbilityBonusTable, Unload);
NUVEX_SCRIPT_METHOD(Game::AbilityBonusTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::AbilityBonusTable, Find);

NUVEX_SCRIPT_LIST(Game::SlotCondition*);
NUVEX_SCRIPT_CLASS(Game::SlotCondition, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SlotCondition");
NUVEX_SCRIPT_FIELD(Game::SlotCondition, m_Slot);
NUVEX_SCRIPT_FIELD(Game::SlotCondition, m_Enabled);
NUVEX_SCRIPT_FIELD(Game::SlotCondition, m_Pitcher);
NUVEX_SCRIPT_METHOD(Game::SlotCondition, MatchesSlot);
NUVEX_SCRIPT_LIST(Game::SlotConditionRow*);
NUVEX_SCRIPT_CLASS(Game::SlotConditionRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SlotConditionRow");
NUVEX_SCRIPT_FIELD(Game::SlotConditionRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::SlotConditionRow, m_Entries);
NUVEX_SCRIPT_FIELD(Game::SlotConditionRow, m_TextId);
NUVEX_GAME_SINGLETON(Game::SlotConditionTable);
NUVEX_SCRIPT_CLASS(Game::SlotConditionTable, Game::Singleton<Game::SlotConditionTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SlotConditionTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::SlotConditionTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::SlotConditionTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SlotConditionTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SlotConditionTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SlotConditionTable, Unload);
NUVEX_SCRIPT_METHOD(Game::SlotConditionTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::SlotConditionTable, Find);
