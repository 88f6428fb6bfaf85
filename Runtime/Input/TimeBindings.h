#pragma once
// The native sides of the script Time class: reads of the time manager's
// clocks, narrowed to 32-bit floats only after any 64-bit sum or difference.
// Without a time manager every reader answers 0 and the setter does nothing.
// Main thread only.
#include <cstdint>

namespace Time_Bindings
{
float GetTime();
float GetTimeSinceLevelLoad();
float GetDeltaTime();
float GetFixedTime();
float GetUnscaledTime();
float GetUnscaledDeltaTime();
float GetFixedDeltaTime();
float GetSmoothDeltaTime();
float GetTimeScale();
// A negative scale is refused with the logged error of the time manager.
void SetTimeScale(float scale);
int32_t GetFrameCount();
int32_t GetRenderedFrameCount();
float GetRealtimeSinceStartup();
} // namespace Time_Bindings

// Registers the thirteen "NuvexEngine.Time::" internal calls.
void RegisterTimeInternalCalls();
