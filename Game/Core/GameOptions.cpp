#include "Game/Core/GameOptions.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
Game::IGameOptionsStore* g_GameOptionsStore = nullptr;
}  // namespace

namespace Game
{
void SetGameOptionsStore(IGameOptionsStore* store)
{
    g_GameOptionsStore = store;
}

int32_t GameOptions::DefaultInt(int32_t option)
{
    return option == kQualityLevel ? 2 : 0;
}

int32_t GameOptions::GetInt(int32_t option)
{
    int32_t value = 0;
    if (g_GameOptionsStore != nullptr && g_GameOptionsStore->TryGetInt(option, value))
        return value;
    return DefaultInt(option);
}

void GameOptions::SetInt(int32_t option, int32_t value)
{
    if (g_GameOptionsStore != nullptr)
        g_GameOptionsStore->SetInt(option, value);
}

float GameOptions::GetFloat(int32_t option)
{
    if (option < kFirstVolumeOption || option > kLastVolumeOption)
        return -1.0f;
    float value = 0.0f;
    if (g_GameOptionsStore != nullptr && g_GameOptionsStore->TryGetFloat(option, value))
        return value;
    return kDefaultVolume;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::GameOptions, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "GameOptions", kScriptingClassAbstract | kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(Game::GameOptions, GetInt);
NUVEX_SCRIPT_METHOD(Game::GameOptions, DefaultInt);
NUVEX_SCRIPT_METHOD(Game::GameOptions, GetBool);
NUVEX_SCRIPT_METHOD(Game::GameOptions, SetInt);
NUVEX_SCRIPT_METHOD(Game::GameOptions, GetFloat);
NUVEX_SCRIPT_STATIC_FIELD(Game::GameOptions, s_PaletteKey, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::GameOptions, get_PaletteKey);
NUVEX_SCRIPT_METHOD(Game::GameOptions, set_PaletteKey);
