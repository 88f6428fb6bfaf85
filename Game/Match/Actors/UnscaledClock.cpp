#include "Game/Match/Actors/UnscaledClock.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "ScriptApi/Core/Time.h"

namespace Game
{
float UnscaledClock::get_Time()
{
    return NuvexEngine::Time::get_unscaledTime();
}

float UnscaledClock::get_DeltaTime()
{
    return NuvexEngine::Time::get_unscaledDeltaTime();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::UnscaledClock, NuvexEngine::CodeBehaviour, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "UnscaledClock");
NUVEX_SCRIPT_METHOD(Game::UnscaledClock, get_Time);
NUVEX_SCRIPT_METHOD(Game::UnscaledClock, get_DeltaTime);
