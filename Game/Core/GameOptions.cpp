#include "Game/Core/GameOptions.h"
#include <string>
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/PlayerPrefs.h"

namespace
{
Game::IGameOptionsStore* g_GameOptionsStore = nullptr;

ScriptingStringPtr GameOptionsBallKey(ScriptingStringPtr prefix, const char* suffix)
{
    return ScriptingStringNew((ScriptingStringToUtf8(prefix) + suffix).c_str());
}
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

void GameOptions::SaveBattedBall(ScriptingStringPtr prefix, int32_t batterId, float x, float y, float z, float launch, float spray, float speed)
{
    using NuvexEngine::PlayerPrefs;
    PlayerPrefs::SetInt(GameOptionsBallKey(prefix, kBattedBallBatterKey), batterId);
    PlayerPrefs::SetFloat(GameOptionsBallKey(prefix, kBattedBallXKey), x);
    PlayerPrefs::SetFloat(GameOptionsBallKey(prefix, kBattedBallYKey), y);
    PlayerPrefs::SetFloat(GameOptionsBallKey(prefix, kBattedBallZKey), z);
    PlayerPrefs::SetFloat(GameOptionsBallKey(prefix, kBattedBallLaunchKey), launch);
    PlayerPrefs::SetFloat(GameOptionsBallKey(prefix, kBattedBallSprayKey), spray);
    PlayerPrefs::SetFloat(GameOptionsBallKey(prefix, kBattedBallSpeedKey), speed);
}

int32_t GameOptions::LoadBattedBallBatter(ScriptingStringPtr prefix)
{
    return NuvexEngine::PlayerPrefs::GetInt(GameOptionsBallKey(prefix, kBattedBallBatterKey), 0);
}

bool GameOptions::LoadBattedBall(ScriptingStringPtr prefix, NuvexEngine::Vector3& point, float& launch, float& spray, float& speed)
{
    using NuvexEngine::PlayerPrefs;
    // A saved ball always has its batter (a player id is never 0).
    if (LoadBattedBallBatter(prefix) == 0)
        return false;
    point = NuvexEngine::Vector3(PlayerPrefs::GetFloat(GameOptionsBallKey(prefix, kBattedBallXKey)), PlayerPrefs::GetFloat(GameOptionsBallKey(prefix, kBattedBallYKey)),
                                 PlayerPrefs::GetFloat(GameOptionsBallKey(prefix, kBattedBallZKey)));
    launch = PlayerPrefs::GetFloat(GameOptionsBallKey(prefix, kBattedBallLaunchKey));
    spray = PlayerPrefs::GetFloat(GameOptionsBallKey(prefix, kBattedBallSprayKey));
    speed = PlayerPrefs::GetFloat(GameOptionsBallKey(prefix, kBattedBallSpeedKey));
    return true;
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
NUVEX_SCRIPT_METHOD(Game::GameOptions, SaveBattedBall);
NUVEX_SCRIPT_METHOD(Game::GameOptions, LoadBattedBallBatter);
