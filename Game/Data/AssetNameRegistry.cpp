#include "Game/Data/AssetNameRegistry.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace Game
{
void AssetNameRegistry::Construct()
{
    Singleton<AssetNameRegistry>::Construct();
    Entries = ScriptListNew<AssetNameEntry*>(0);
}

void AssetNameRegistry::Add(ScriptingStringPtr name)
{
    AssetNameEntry* entry = ScriptNew<AssetNameEntry>();
    entry->Index = Entries->m_Size;
    entry->AssetName = name;
    ScriptListAdd(Entries, entry);
}

AssetNameEntry* AssetNameRegistry::Get(int32_t index)
{
    if (index < 0)
        ScriptingRaiseArgumentException("index must not be negative (%d)", index);
    if (index >= Entries->m_Size)
        return nullptr;
    return ScriptListGet(Entries, index);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::AssetNameEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AssetNameEntry");
NUVEX_SCRIPT_FIELD(Game::AssetNameEntry, Index);
NUVEX_SCRIPT_FIELD(Game::AssetNameEntry, AssetName);
NUVEX_SCRIPT_LIST(Game::AssetNameEntry*);
NUVEX_GAME_SINGLETON(Game::AssetNameRegistry);
NUVEX_SCRIPT_CLASS(Game::AssetNameRegistry, Game::Singleton<Game::AssetNameRegistry>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AssetNameRegistry");
NUVEX_SCRIPT_FIELD(Game::AssetNameRegistry, Entries);
NUVEX_SCRIPT_METHOD(Game::AssetNameRegistry, get_Count);
NUVEX_SCRIPT_METHOD(Game::AssetNameRegistry, Add);
NUVEX_SCRIPT_METHOD(Game::AssetNameRegistry, Get);
