#pragma once
// UnscaledClock: the engine's clock without the game's time scale, for the
// interface animations that must run on while the match slows or speeds the
// game's time. A behaviour component with nothing of its own.
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Behaviour.h"

namespace Game
{
class UnscaledClock : public NuvexEngine::CodeBehaviour
{
public:
    // Seconds since start-up, unscaled.
    static float get_Time();
    // The unscaled duration of the last frame, in seconds.
    static float get_DeltaTime();
};
}  // namespace Game
