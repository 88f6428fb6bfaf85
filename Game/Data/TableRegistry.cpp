#include "Game/Data/TableRegistry.h"
#include "Game/Core/GameLog.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
ScriptingObjectArray* TableRegistryArgs(Game::IDataTable* table)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = table->Describe();
    return args;
}
}  // namespace

namespace Game
{
void TableRegistry::Construct()
{
    Singleton<TableRegistry>::Construct();
    m_Tables = ScriptListNew<ScriptingObject*>(0);
    m_PassComplete = true;
}

IDataTable* TableRegistry::AsTable(ScriptingObject* entry)
{
    return entry != nullptr ? dynamic_cast<IDataTable*>(entry) : nullptr;
}

bool TableRegistry::HasTables()
{
    return m_Tables->m_Size > 0;
}

int32_t TableRegistry::get_Count()
{
    return m_Tables->m_Size;
}

bool TableRegistry::Register(IDataTable* table)
{
    if (table == nullptr)
        return false;
    ScriptingObject* object = dynamic_cast<ScriptingObject*>(table);
    for (int32_t i = 0; i < m_Tables->m_Size; ++i)
    {
        if (m_Tables->m_Items->Begin()[i] == object)
        {
            GameLog::ErrorFormat(ScriptingStringNew("{0} is already registered"), TableRegistryArgs(table));
            return false;
        }
    }
    ScriptListAdd(m_Tables, object);
    return true;
}

bool TableRegistry::LoadAll()
{
    m_PassComplete = false;
    for (int32_t i = 0; i < m_Tables->m_Size; ++i)
    {
        IDataTable* table = AsTable(m_Tables->m_Items->Begin()[i]);
        if (table == nullptr)
            continue;
        const bool loaded = table->Load();
        ScriptingObjectArray* args = TableRegistryArgs(table);
        if (loaded)
            GameLog::WarningFormat(ScriptingStringNew("{0} loaded"), args);
        else
            GameLog::ErrorFormat(ScriptingStringNew("{0} failed to load"), args);
    }
    m_PassComplete = true;
    return true;
}

void TableRegistry::UnloadAll()
{
    for (int32_t i = 0; i < m_Tables->m_Size; ++i)
    {
        if (IDataTable* table = AsTable(m_Tables->m_Items->Begin()[i]))
        {
            table->Unload();
            m_Tables->m_Items->Begin()[i] = nullptr;
        }
    }
    ScriptListClear(m_Tables);
    m_PassComplete = true;
}

ScriptingStringPtr TableRegistry::Describe()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(m_Tables->m_Size);
    return ScriptStringFormat("TableRegistry ({0} tables)", args);
}
}  // namespace Game

// List<object> is the script API's (registered once, with its core module).
NUVEX_GAME_SINGLETON(Game::TableRegistry);
NUVEX_SCRIPT_CLASS(Game::TableRegistry, Game::Singleton<Game::TableRegistry>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TableRegistry");
NUVEX_SCRIPT_FIELD(Game::TableRegistry, m_Tables, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TableRegistry, m_PassComplete, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::TableRegistry, HasTables);
NUVEX_SCRIPT_METHOD(Game::TableRegistry, LoadAll);
NUVEX_SCRIPT_METHOD(Game::TableRegistry, UnloadAll);
NUVEX_SCRIPT_METHOD(Game::TableRegistry, Describe);
NUVEX_SCRIPT_METHOD(Game::TableRegistry, get_Count);
NUVEX_SCRIPT_METHOD(Game::TableRegistry, get_PassComplete);
