#include "Runtime/DelayedCall/DelayedCallPlayerLoopSystems.h"
#include "Runtime/Behaviour/BehaviourPlayerLoopSystems.h"
#include "Runtime/DelayedCall/DelayedCallManager.h"

namespace
{
void RunPass(int32_t mask)
{
    if (DelayedCallManager* manager = GetDelayedCallManager())
        manager->Update(mask);
}
} // namespace

void ScriptRunDelayedStartupFrame()
{
    RunPass(kRunStartupFrame);
}

void ScriptRunDelayedFixedFrameRate()
{
    if (IsPlayingThisFrame())
        RunPass(kRunFixedFrameRate);
}

void ScriptRunDelayedDynamicFrameRate()
{
    RunPass(kRunDynamicFrameRate);
}
