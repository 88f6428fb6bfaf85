#include "Game/Data/SessionOptionTables.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
SessionOptionRow* SessionOptionRow::New(int32_t id, int32_t key, int32_t rulesValue)
{
    SessionOptionRow* row = ScriptNew<SessionOptionRow>();
    row->m_Id = id;
    row->m_Key = key;
    row->m_RulesValue = rulesValue;
    return row;
}

void SessionOptionRows::Construct()
{
    ScriptingObject::Construct();
    m_Map = DataTables::NewMap();
    m_List = ScriptListNew<SessionOptionRow*>(0);
}

void SessionOptionRows::Add(SessionOptionRow* row)
{
    if (row == nullptr)
        return;
    m_Map->Set(row->m_Id, row);
    ScriptListAdd(m_List, row);
}

void SessionOptionRows::Clear()
{
    m_Map = DataTables::NewMap();
    ScriptListClear(m_List);
}

SessionOptionRow* SessionOptionRows::GetRow(int32_t id)
{
    ScriptingObject* row = nullptr;
    m_Map->TryGetValue(id, row);
    return static_cast<SessionOptionRow*>(row);
}

SessionOptionRow* SessionOptionRows::FindByKey(int32_t key)
{
    for (int32_t i = 0; i < m_List->m_Size; ++i)
    {
        SessionOptionRow* row = ScriptListGet(m_List, i);
        if (row->m_Key == key)
            return row;
    }
    return nullptr;
}

void SessionOptionTableA::Construct()
{
    Singleton<SessionOptionTableA>::Construct();
    m_Rows = ScriptNew<SessionOptionRows>();
}

SessionOptionRow* SessionOptionTableA::GetRow(int32_t id)
{
    return get_Table()->GetRow(id);
}

SessionOptionRow* SessionOptionTableA::FindByKey(int32_t key)
{
    return get_Table()->FindByKey(key);
}

DataTableMap* SessionOptionTableA::get_Rows()
{
    return get_Table()->m_Map;
}

void SessionOptionTableB::Construct()
{
    Singleton<SessionOptionTableB>::Construct();
    m_Rows = ScriptNew<SessionOptionRows>();
}

SessionOptionRow* SessionOptionTableB::GetRow(int32_t id)
{
    return get_Table()->GetRow(id);
}

SessionOptionRow* SessionOptionTableB::FindByKey(int32_t key)
{
    return get_Table()->FindByKey(key);
}

DataTableMap* SessionOptionTableB::get_Rows()
{
    return get_Table()->m_Map;
}

void SessionChoiceSource::Construct()
{
    Singleton<SessionChoiceSource>::Construct();
    m_Rows = ScriptListNew<SessionChoiceRow*>(0);
}

void SessionChoiceSource::AddRow(int32_t id, int32_t value)
{
    SessionChoiceRow* row = ScriptNew<SessionChoiceRow>();
    row->m_Id = id;
    row->m_Value = value;
    ScriptListAdd(get_Rows(), row);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::SessionOptionRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SessionOptionRow");
NUVEX_SCRIPT_FIELD(Game::SessionOptionRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::SessionOptionRow, m_Key);
NUVEX_SCRIPT_FIELD(Game::SessionOptionRow, m_RulesValue);
NUVEX_SCRIPT_LIST(Game::SessionOptionRow*);
NUVEX_SCRIPT_CLASS(Game::SessionOptionRows, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SessionOptionRows");
NUVEX_SCRIPT_FIELD(Game::SessionOptionRows, m_Map);
NUVEX_SCRIPT_FIELD(Game::SessionOptionRows, m_List);
NUVEX_GAME_SINGLETON(Game::SessionOptionTableA);
NUVEX_SCRIPT_CLASS(Game::SessionOptionTableA, Game::Singleton<Game::SessionOptionTableA>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SessionOptionTableA");
NUVEX_SCRIPT_FIELD(Game::SessionOptionTableA, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::SessionOptionTableA, GetRow);
NUVEX_SCRIPT_METHOD(Game::SessionOptionTableA, FindByKey);
NUVEX_SCRIPT_METHOD(Game::SessionOptionTableA, get_Rows);
NUVEX_GAME_SINGLETON(Game::SessionOptionTableB);
NUVEX_SCRIPT_CLASS(Game::SessionOptionTableB, Game::Singleton<Game::SessionOptionTableB>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SessionOptionTableB");
NUVEX_SCRIPT_FIELD(Game::SessionOptionTableB, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::SessionOptionTableB, GetRow);
NUVEX_SCRIPT_CLASS(Game::SessionChoiceRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SessionChoiceRow");
NUVEX_SCRIPT_FIELD(Game::SessionChoiceRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::SessionChoiceRow, m_Value);
NUVEX_SCRIPT_LIST(Game::SessionChoiceRow*);
NUVEX_GAME_SINGLETON(Game::SessionChoiceSource);
NUVEX_SCRIPT_CLASS(Game::SessionChoiceSource, Game::Singleton<Game::SessionChoiceSource>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SessionChoiceSource");
NUVEX_SCRIPT_FIELD(Game::SessionChoiceSource, m_Rows, kScriptingFieldPrivate);
