#include "Game/Core/CountdownTimer.h"
#include "Runtime/Scripting/ScriptIterator.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"
#include "ScriptApi/Core/YieldInstruction.h"

namespace Game
{
void CountdownTimer::Start(int32_t seconds, ScriptingSystemAction* onEnd, ScriptingSystemAction* onTick)
{
    Stop();
    m_Ended = false;
    NuvexEngine::Coroutine* routine = StartCoroutine(CountdownRoutine(seconds, onEnd, onTick));
    // A count of 0 runs to its end inside StartCoroutine: there is nothing
    // left to stop.
    m_Routine = m_Ended ? nullptr : routine;
}

void CountdownTimer::Stop()
{
    if (m_Routine != nullptr)
    {
        NuvexEngine::Coroutine* routine = m_Routine;
        m_Routine = nullptr;
        StopCoroutine(routine);
    }
    m_Remaining = ScriptingTimeSpan::get_Zero();
}

ScriptingIEnumerator* CountdownTimer::CountdownRoutine(int32_t seconds, ScriptingSystemAction* onEnd, ScriptingSystemAction* onTick)
{
    const ScriptingTimeSpan second{ScriptingTimeSpan::kTicksPerSecond};
    m_Remaining = ScriptingTimeSpan{(static_cast<int64_t>(seconds) + 1) * ScriptingTimeSpan::kTicksPerSecond};
    for (;;)
    {
        m_Remaining = ScriptingTimeSpan::op_Subtraction(m_Remaining, second);
        if (onTick != nullptr)
            onTick->Invoke();
        // The whole time left, not its minutes and seconds components: a
        // count of an hour or more runs to its end too.
        if (m_Remaining.ticks <= 0)
        {
            if (onEnd != nullptr)
                onEnd->Invoke();
            m_Ended = true;
            Stop();
            co_return;
        }
        auto* wait = ScriptNew<NuvexEngine::WaitForSeconds>();
        wait->Construct(1.0f);
        co_yield wait;
    }
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::CountdownTimer, NuvexEngine::CodeBehaviour, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "CountdownTimer");
NUVEX_SCRIPT_FIELD(Game::CountdownTimer, m_Routine, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::CountdownTimer, Start);
NUVEX_SCRIPT_METHOD(Game::CountdownTimer, Stop);
NUVEX_SCRIPT_METHOD(Game::CountdownTimer, StopCountdown);
NUVEX_SCRIPT_METHOD(Game::CountdownTimer, CountdownRoutine);
