#include "Game/Core/DisposableList.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void DisposableList::Construct()
{
    ScriptingObject::Construct();
    m_Items = ScriptListNew<ScriptingObjectPtr>(0);
}

void DisposableList::Add(ScriptingObjectPtr item)
{
    ScriptListAdd(m_Items, item);
}

bool DisposableList::Remove(ScriptingObjectPtr item)
{
    return ScriptListRemove(m_Items, item);
}

void DisposableList::Clear()
{
    ScriptListClear(m_Items);
}

void DisposableList::DisposeAll()
{
    // Nothing is held across the loop, so an exception leaves the list as it
    // was and simply travels on to the caller.
    for (int32_t i = 0; i < m_Items->m_Size; ++i)
        ScriptNotNull(dynamic_cast<ScriptingIDisposable*>(ScriptNotNull(ScriptListGet(m_Items, i))))->Dispose();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::DisposableList, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "DisposableList");
NUVEX_SCRIPT_FIELD(Game::DisposableList, m_Items, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::DisposableList, Add);
NUVEX_SCRIPT_METHOD(Game::DisposableList, Remove);
NUVEX_SCRIPT_METHOD(Game::DisposableList, Clear);
NUVEX_SCRIPT_METHOD(Game::DisposableList, get_Count);
NUVEX_SCRIPT_METHOD(Game::DisposableList, DisposeAll);
