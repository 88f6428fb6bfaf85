#pragma once
// Test support: the engine's unscaled clock natives, answering values a test
// sets. A binding keeps the first native it resolves for the whole
// executable, so every test that reads the unscaled time installs these
// same natives and sets the values instead of installing natives of its own.
#include "Runtime/Scripting/ScriptingApi.h"

namespace ActorTesting
{
struct UnscaledTestClockValues
{
    float time = 0.0f;
    float deltaTime = 0.0f;
};

inline UnscaledTestClockValues& UnscaledTestClock()
{
    static UnscaledTestClockValues s_Values;
    return s_Values;
}

inline float UnscaledTestClockTime()
{
    return UnscaledTestClock().time;
}

inline float UnscaledTestClockDelta()
{
    return UnscaledTestClock().deltaTime;
}

// Sets the values and installs the natives that answer them.
inline void InstallUnscaledTestClock(float time, float deltaTime)
{
    UnscaledTestClock() = UnscaledTestClockValues{time, deltaTime};
    AddInternalCall("NuvexEngine.Time::get_unscaledTime", reinterpret_cast<const void*>(&UnscaledTestClockTime));
    AddInternalCall("NuvexEngine.Time::get_unscaledDeltaTime", reinterpret_cast<const void*>(&UnscaledTestClockDelta));
}
}  // namespace ActorTesting
