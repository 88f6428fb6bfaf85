#pragma once
// NuvexEngine.Time: the engine clock as scripts read it. Each member is one
// call of the time manager's binding, the doubles narrowed to float. Main
// thread; the values are those of the frame being processed, except
// realtimeSinceStartup, read from the clock on every call.
#include <cstdint>
#include "ScriptApi/Core/YieldInstruction.h"

namespace NuvexEngine
{
class Time : public ScriptingObject
{
public:
    static float get_time();
    static float get_timeSinceLevelLoad();
    static float get_deltaTime();
    static float get_fixedTime();
    static float get_unscaledTime();
    static float get_unscaledDeltaTime();
    static float get_fixedDeltaTime();
    static float get_smoothDeltaTime();
    static float get_timeScale();
    // A negative scale is refused by the engine (logged, the old scale kept).
    static void set_timeScale(float value);
    static int32_t get_frameCount();
    static int32_t get_renderedFrameCount();
    static float get_realtimeSinceStartup();
};

// Waits for a span of real time, whatever the time scale: the end is fixed
// at construction, so an instance cannot be reused.
class WaitForSecondsRealtime : public KeepWaitingInstruction
{
public:
    float waitTime;  // realtimeSinceStartup at which the wait ends

    using KeepWaitingInstruction::Construct;

    void Construct(float time)
    {
        KeepWaitingInstruction::Construct();
        waitTime = Time::get_realtimeSinceStartup() + time;
    }
    bool get_stillWaiting() override { return Time::get_realtimeSinceStartup() < waitTime; }
};
}  // namespace NuvexEngine
