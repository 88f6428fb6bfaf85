#pragma once
// CountdownTimer: a script component that counts whole seconds down on a
// coroutine, calling the tick callback every second (with Remaining at the
// time left) and the end callback once nothing is left. The wait between
// seconds is scaled game time, so a paused game pauses the count. The
// session screens use it for their time limits and stop it on closing.
#include <cstdint>
#include "Runtime/Scripting/ScriptTime.h"
#include "ScriptApi/Core/Behaviour.h"

class ScriptingSystemAction;
namespace NuvexEngine
{
class Coroutine;
}

namespace Game
{
class CountdownTimer : public NuvexEngine::CodeBehaviour
{
public:
    NuvexEngine::Coroutine* m_Routine;  // null when stopped
    ScriptingTimeSpan m_Remaining;      // zero when stopped

    // Stops any count, then counts seconds down to zero: the tick callback
    // runs seconds + 1 times (seconds, seconds - 1, ..., 0 left), one scaled
    // second apart, and the end callback right after the last. Either
    // callback may be null.
    void Start(int32_t seconds, ScriptingSystemAction* onEnd, ScriptingSystemAction* onTick);
    // Ends the running count without further callbacks; Remaining is zero.
    void Stop();
    // The screens' second name for Stop.
    void StopCountdown() { Stop(); }
    ScriptingTimeSpan get_Remaining() { return m_Remaining; }

    ScriptingIEnumerator* CountdownRoutine(int32_t seconds, ScriptingSystemAction* onEnd, ScriptingSystemAction* onTick);

private:
    bool m_Ended;  // the routine started last has finished
};
}  // namespace Game
