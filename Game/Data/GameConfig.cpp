#include "Game/Data/GameConfig.h"
#include "Game/Core/AssetLoader.h"
#include "Game/Core/JsonReader.h"

namespace Game
{
int32_t ServerList::get_Count() const
{
    return servers != nullptr ? servers->Length() : 0;
}

ServerListEntry* ServerList::GetAt(int32_t index) const
{
    if (index < 0 || index >= get_Count())
        return nullptr;
    return servers->Begin()[index];
}

ServerList* GameConfig::LoadServerList()
{
    ScriptingStringPtr text = AssetLoader::LoadResourceText(ScriptingStringNew(kServerListResource));
    if (text == nullptr)
        return s_ServerList;
    return SetServerListJson(text);
}

ServerList* GameConfig::SetServerListJson(ScriptingStringPtr text)
{
    // Parsed first, stored after: a raise leaves the stored list in place.
    ServerList* parsed = JsonReader::Parse<ServerList>(text);
    s_ServerList = parsed;
    return parsed;
}

void GameConfig::ResetForTests()
{
    s_Variant = 0;
    s_InningCount = kDefaultInningCount;
    s_ServerList = nullptr;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::ServerListEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ServerListEntry",
                   kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(Game::ServerListEntry, host);
NUVEX_SCRIPT_FIELD(Game::ServerListEntry, port);

NUVEX_SCRIPT_CLASS(Game::ServerList, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ServerList", kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(Game::ServerList, servers);
NUVEX_SCRIPT_METHOD(Game::ServerList, get_Count);
NUVEX_SCRIPT_METHOD(Game::ServerList, GetAt);

NUVEX_SCRIPT_CLASS(Game::GameConfig, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "GameConfig");
NUVEX_SCRIPT_STATIC_FIELD(Game::GameConfig, s_Variant, kScriptingFieldPrivate);
NUVEX_SCRIPT_STATIC_FIELD(Game::GameConfig, s_InningCount, kScriptingFieldPrivate);
NUVEX_SCRIPT_STATIC_FIELD(Game::GameConfig, s_ServerList, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::GameConfig, get_Variant);
NUVEX_SCRIPT_METHOD(Game::GameConfig, SetVariant);
NUVEX_SCRIPT_METHOD(Game::GameConfig, get_IsVariant1);
NUVEX_SCRIPT_METHOD(Game::GameConfig, get_IsVariant2);
NUVEX_SCRIPT_METHOD(Game::GameConfig, get_IsVariant3);
NUVEX_SCRIPT_METHOD(Game::GameConfig, get_IsVariant4);
NUVEX_SCRIPT_METHOD(Game::GameConfig, get_InningCount);
NUVEX_SCRIPT_METHOD(Game::GameConfig, SetInningCount);
NUVEX_SCRIPT_METHOD(Game::GameConfig, get_ServerList);
NUVEX_SCRIPT_METHOD(Game::GameConfig, LoadServerList);
NUVEX_SCRIPT_METHOD(Game::GameConfig, SetServerListJson);
NUVEX_SCRIPT_METHOD(Game::GameConfig, ResetForTests);
