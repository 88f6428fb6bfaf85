#include "ScriptApi/Core/Time.h"
#include "ScriptApi/SharedInternals/BindingWrapper.h"

// The engine's time natives answer float or int32 already (its doubles are
// narrowed on the native side of the call).
#define TIME_FLOAT_GETTER(member, binding)                                          \
    float Time::member()                                                            \
    {                                                                               \
        static constinit BindingWrapper<float()> s_Native{"NuvexEngine.Time::" binding}; \
        return s_Native();                                                          \
    }

namespace NuvexEngine
{
TIME_FLOAT_GETTER(get_time, "get_time()")
TIME_FLOAT_GETTER(get_timeSinceLevelLoad, "get_timeSinceLevelLoad()")
TIME_FLOAT_GETTER(get_deltaTime, "get_deltaTime()")
TIME_FLOAT_GETTER(get_fixedTime, "get_fixedTime()")
TIME_FLOAT_GETTER(get_unscaledTime, "get_unscaledTime()")
TIME_FLOAT_GETTER(get_unscaledDeltaTime, "get_unscaledDeltaTime()")
TIME_FLOAT_GETTER(get_fixedDeltaTime, "get_fixedDeltaTime()")
TIME_FLOAT_GETTER(get_smoothDeltaTime, "get_smoothDeltaTime()")
TIME_FLOAT_GETTER(get_timeScale, "get_timeScale()")
TIME_FLOAT_GETTER(get_realtimeSinceStartup, "get_realtimeSinceStartup()")

void Time::set_timeScale(float value)
{
    static constinit BindingWrapper<void(float)> s_Native{"NuvexEngine.Time::set_timeScale(System.Single)"};
    s_Native(value);
}

int32_t Time::get_frameCount()
{
    static constinit BindingWrapper<int32_t()> s_Native{"NuvexEngine.Time::get_frameCount()"};
    return s_Native();
}

int32_t Time::get_renderedFrameCount()
{
    static constinit BindingWrapper<int32_t()> s_Native{"NuvexEngine.Time::get_renderedFrameCount()"};
    return s_Native();
}
}  // namespace NuvexEngine
#undef TIME_FLOAT_GETTER

#define TIME_CORE "NuvexEngine.CoreModule.dll"
NUVEX_SCRIPT_CLASS(NuvexEngine::Time, ScriptingObject, TIME_CORE, "NuvexEngine", "Time", kScriptingClassPublic | kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(NuvexEngine::Time, get_time);
NUVEX_SCRIPT_METHOD(NuvexEngine::Time, get_timeSinceLevelLoad);
NUVEX_SCRIPT_METHOD(NuvexEngine::Time, get_deltaTime);
NUVEX_SCRIPT_METHOD(NuvexEngine::Time, get_fixedTime);
NUVEX_SCRIPT_METHOD(NuvexEngine::Time, get_unscaledTime);
NUVEX_SCRIPT_METHOD(NuvexEngine::Time, get_unscaledDeltaTime);
NUVEX_SCRIPT_METHOD(NuvexEngine::Time, get_fixedDeltaTime);
NUVEX_SCRIPT_METHOD(NuvexEngine::Time, get_smoothDeltaTime);
NUVEX_SCRIPT_METHOD(NuvexEngine::Time, get_timeScale);
NUVEX_SCRIPT_METHOD(NuvexEngine::Time, set_timeScale);
NUVEX_SCRIPT_METHOD(NuvexEngine::Time, get_frameCount);
NUVEX_SCRIPT_METHOD(NuvexEngine::Time, get_renderedFrameCount);
NUVEX_SCRIPT_METHOD(NuvexEngine::Time, get_realtimeSinceStartup);
NUVEX_SCRIPT_CLASS(NuvexEngine::WaitForSecondsRealtime, NuvexEngine::KeepWaitingInstruction, TIME_CORE, "NuvexEngine", "WaitForSecondsRealtime",
                   kScriptingClassPublic);
NUVEX_SCRIPT_FIELD(NuvexEngine::WaitForSecondsRealtime, waitTime);
NUVEX_SCRIPT_CONSTRUCTOR(NuvexEngine::WaitForSecondsRealtime,
                         static_cast<void (NuvexEngine::WaitForSecondsRealtime::*)(float)>(&NuvexEngine::WaitForSecondsRealtime::Construct));
NUVEX_SCRIPT_VIRTUAL_METHOD(NuvexEngine::WaitForSecondsRealtime, get_stillWaiting);
#undef TIME_CORE
