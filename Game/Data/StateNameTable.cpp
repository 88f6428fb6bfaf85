#include "Game/Data/StateNameTable.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void StateNameTable::Construct()
{
    Singleton<StateNameTable>::Construct();
    m_Names1 = ScriptListNew<ScriptingStringPtr>(0);
    m_Names2 = ScriptListNew<ScriptingStringPtr>(0);
    m_Names3 = ScriptListNew<ScriptingStringPtr>(0);
    m_Names4 = ScriptListNew<ScriptingStringPtr>(0);
}

ScriptingListOf<ScriptingStringPtr>* StateNameTable::NamesOf(int32_t kind)
{
    switch (kind)
    {
        case 1: return m_Names1;
        case 2: return m_Names2;
        case 3: return m_Names3;
        case 4: return m_Names4;
        default: return nullptr;
    }
}

ScriptingStringPtr StateNameTable::Describe()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = ScriptingStringNew(kAssetName);
    args->Begin()[1] = ScriptBox(m_Names1->m_Size + m_Names2->m_Size + m_Names3->m_Size + m_Names4->m_Size);
    return ScriptStringFormat("{0} ({1} names)", args);
}

bool StateNameTable::Load()
{
    return LoadFrom(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void StateNameTable::Unload()
{
    ScriptListClear(m_Names1);
    ScriptListClear(m_Names2);
    ScriptListClear(m_Names3);
    ScriptListClear(m_Names4);
}

bool StateNameTable::LoadFrom(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* row) {
        const int32_t kind = DataColumns::Int32(row, 0);
        // The name is read before the kind is looked at: a short row ends the
        // load whatever its kind.
        ScriptingStringPtr name = DataColumns::Text(row, 1);
        ScriptingListOf<ScriptingStringPtr>* names = NamesOf(kind);
        if (names != nullptr && ScriptListIndexOf(names, name) < 0)
            ScriptListAdd(names, name);
    });
}

bool StateNameTable::Contains(int32_t kind, ScriptingStringPtr name)
{
    ScriptingListOf<ScriptingStringPtr>* names = get_Instance()->NamesOf(kind);
    return names != nullptr && name != nullptr && ScriptListIndexOf(names, name) >= 0;
}
}  // namespace Game

NUVEX_GAME_SINGLETON(Game::StateNameTable);
NUVEX_SCRIPT_CLASS(Game::StateNameTable, Game::Singleton<Game::StateNameTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StateNameTable",
                   kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(Game::StateNameTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::StateNameTable, m_Names1, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::StateNameTable, m_Names2, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::StateNameTable, m_Names3, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::StateNameTable, m_Names4, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::StateNameTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::StateNameTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::StateNameTable, Unload);
NUVEX_SCRIPT_METHOD(Game::StateNameTable, LoadFrom);
NUVEX_SCRIPT_METHOD(Game::StateNameTable, NamesOf);
NUVEX_SCRIPT_METHOD(Game::StateNameTable, Contains);
