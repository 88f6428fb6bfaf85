#include "Runtime/Input/TimeBindings.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
template<typename T, typename Read>
T TimeBindingRead(Read read)
{
    const TimeManager* manager = GetTimeManager();
    return manager != nullptr ? static_cast<T>(read(*manager)) : T();
}

template<typename F>
void TimeBindingAdd(const char* name, F function)
{
    AddInternalCall(name, reinterpret_cast<const void*>(function));
}
} // namespace

namespace Time_Bindings
{
float GetTime()
{
    return TimeBindingRead<float>([](const TimeManager& t) { return t.GetCurTime(); });
}
float GetTimeSinceLevelLoad()
{
    // Summed in 64 bits: late in a long session the float sum would lose
    // the fraction.
    return TimeBindingRead<float>([](const TimeManager& t) { return t.GetTimeSinceLevelLoad(); });
}
float GetDeltaTime()
{
    return TimeBindingRead<float>([](const TimeManager& t) { return t.GetDeltaTime(); });
}
float GetFixedTime()
{
    return TimeBindingRead<float>([](const TimeManager& t) { return t.GetFixedTime(); });
}
float GetUnscaledTime()
{
    return TimeBindingRead<float>([](const TimeManager& t) { return t.GetUnscaledTime(); });
}
float GetUnscaledDeltaTime()
{
    return TimeBindingRead<float>([](const TimeManager& t) { return t.GetUnscaledDeltaTime(); });
}
float GetFixedDeltaTime()
{
    return TimeBindingRead<float>([](const TimeManager& t) { return t.GetFixedDeltaTime(); });
}
float GetSmoothDeltaTime()
{
    return TimeBindingRead<float>([](const TimeManager& t) { return t.GetSmoothDeltaTime(); });
}
float GetTimeScale()
{
    return TimeBindingRead<float>([](const TimeManager& t) { return t.GetTimeScale(); });
}
void SetTimeScale(float scale)
{
    if (TimeManager* manager = GetTimeManager())
        manager->SetTimeScale(scale);
}
int32_t GetFrameCount()
{
    return TimeBindingRead<int32_t>([](const TimeManager& t) { return t.GetFrameCount(); });
}
int32_t GetRenderedFrameCount()
{
    return TimeBindingRead<int32_t>([](const TimeManager& t) { return t.GetRenderedFrameCount(); });
}
float GetRealtimeSinceStartup()
{
    return TimeBindingRead<float>([](const TimeManager& t) { return t.GetRealtimeSinceStartup(); });
}
} // namespace Time_Bindings

void RegisterTimeInternalCalls()
{
    using namespace Time_Bindings;
    TimeBindingAdd("NuvexEngine.Time::get_time", &GetTime);
    TimeBindingAdd("NuvexEngine.Time::get_timeSinceLevelLoad", &GetTimeSinceLevelLoad);
    TimeBindingAdd("NuvexEngine.Time::get_deltaTime", &GetDeltaTime);
    TimeBindingAdd("NuvexEngine.Time::get_fixedTime", &GetFixedTime);
    TimeBindingAdd("NuvexEngine.Time::get_unscaledTime", &GetUnscaledTime);
    TimeBindingAdd("NuvexEngine.Time::get_unscaledDeltaTime", &GetUnscaledDeltaTime);
    TimeBindingAdd("NuvexEngine.Time::get_fixedDeltaTime", &GetFixedDeltaTime);
    TimeBindingAdd("NuvexEngine.Time::get_smoothDeltaTime", &GetSmoothDeltaTime);
    TimeBindingAdd("NuvexEngine.Time::get_timeScale", &GetTimeScale);
    TimeBindingAdd("NuvexEngine.Time::set_timeScale", &SetTimeScale);
    TimeBindingAdd("NuvexEngine.Time::get_frameCount", &GetFrameCount);
    TimeBindingAdd("NuvexEngine.Time::get_renderedFrameCount", &GetRenderedFrameCount);
    TimeBindingAdd("NuvexEngine.Time::get_realtimeSinceStartup", &GetRealtimeSinceStartup);
}
