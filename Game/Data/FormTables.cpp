#include "Game/Data/FormTables.h"
#include "Game/Core/GameLog.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
// One GameLog.ErrorFormat entry: the table's Describe text and a number.
void FormTablesLog(Game::IDataTable* table, const char* format, int32_t value)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = table->Describe();
    args->Begin()[1] = ScriptBox(value);
    Game::GameLog::ErrorFormat(ScriptingStringNew(format), args);
}

ScriptingStringPtr FormTablesDescribe(const char* format, int32_t count)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(count);
    return ScriptStringFormat(format, args);
}
}  // namespace

namespace Game
{
// FormLimitTable

void FormLimitTable::Construct()
{
    Singleton<FormLimitTable>::Construct();
    m_Values = ScriptNewArray<int32_t>(kLength);
}

ScriptingStringPtr FormLimitTable::Describe()
{
    return FormTablesDescribe("FormLimitTable ({0} values)", m_Values->Length());
}

bool FormLimitTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void FormLimitTable::Unload()
{
    for (int32_t i = 0; i < kLength; ++i)
        m_Values->Begin()[i] = 0;
}

bool FormLimitTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    TextTableReader* reader = ScriptNew<TextTableReader>();
    if (!reader->Open(label, assetName))
        return false;
    TableRowLease rowLease;
    TableRow* row = rowLease.get();
    if (reader->ReadRowInto(*row))
    {
        for (int32_t i = 0; i < row->Count(); ++i)
        {
            const int32_t value = DataColumns::Int32(row, i);
            if (i < kLength)
                m_Values->Begin()[i] = value;
            else
                FormTablesLog(this, "{0}: no slot {1}", i);
        }
    }
    reader->Close();
    return true;
}

int32_t FormLimitTable::Get(int32_t index)
{
    FormLimitTable* table = get_Instance();
    if (index < kLength)
        return (*table->m_Values)[index];
    FormTablesLog(table, "{0}: no value at index {1}", index);
    return 0;
}

// FormGroup

void FormGroup::Construct()
{
    ScriptingObject::Construct();
    m_Entries = ScriptListNew<FormEntry*>(0);
}

FormEntry* FormGroup::Find(int32_t key)
{
    return DataTables::FindFirst(m_Entries, key, [](FormEntry* entry) { return entry->m_Key; });
}

// FormGroupTable

void FormGroupTable::Construct()
{
    Singleton<FormGroupTable>::Construct();
    m_Groups = DataTables::NewMap();
}

ScriptingStringPtr FormGroupTable::Describe()
{
    return FormTablesDescribe("FormGroupTable ({0} groups)", m_Groups->get_Count());
}

bool FormGroupTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void FormGroupTable::Unload()
{
    m_Groups->Clear();
}

bool FormGroupTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        const int32_t groupId = DataColumns::Int32(columns, 0);
        FormEntry* entry = ScriptNew<FormEntry>();
        entry->m_Grade = DataColumns::Int32(columns, 1);
        entry->m_Key = DataColumns::Int32(columns, 2);
        ScriptingObject* found = nullptr;
        FormGroup* group = nullptr;
        if (m_Groups->TryGetValue(groupId, found))
        {
            group = static_cast<FormGroup*>(found);
        }
        else
        {
            group = ScriptNew<FormGroup>();
            group->m_Id = groupId;
            m_Groups->Add(groupId, group);
        }
        ScriptListAdd(group->m_Entries, entry);
    });
}

FormGroup* FormGroupTable::Get(int32_t groupId)
{
    FormGroupTable* table = get_Instance();
    return static_cast<FormGroup*>(DataTables::FindKeyedLogged(table->m_Groups, groupId, table));
}
}  // namespace Game

NUVEX_GAME_SINGLETON(Game::FormLimitTable);
NUVEX_SCRIPT_CLASS(Game::FormLimitTable, Game::Singleton<Game::FormLimitTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FormLimitTable",
                   kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(Game::FormLimitTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::FormLimitTable, m_Values, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::FormLimitTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::FormLimitTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::FormLimitTable, Unload);
NUVEX_SCRIPT_METHOD(Game::FormLimitTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::FormLimitTable, Get);

NUVEX_SCRIPT_CLASS(Game::FormEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FormEntry");
NUVEX_SCRIPT_FIELD(Game::FormEntry, m_Grade);
NUVEX_SCRIPT_FIELD(Game::FormEntry, m_Key);
NUVEX_SCRIPT_LIST(Game::FormEntry*);
NUVEX_SCRIPT_CLASS(Game::FormGroup, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FormGroup");
NUVEX_SCRIPT_FIELD(Game::FormGroup, m_Id);
NUVEX_SCRIPT_FIELD(Game::FormGroup, m_Entries);
NUVEX_SCRIPT_METHOD(Game::FormGroup, Find);
NUVEX_GAME_SINGLETON(Game::FormGroupTable);
NUVEX_SCRIPT_CLASS(Game::FormGroupTable, Game::Singleton<Game::FormGroupTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FormGroupTable",
                   kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(Game::FormGroupTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::FormGroupTable, m_Groups, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::FormGroupTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::FormGroupTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::FormGroupTable, Unload);
NUVEX_SCRIPT_METHOD(Game::FormGroupTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::FormGroupTable, Get);
