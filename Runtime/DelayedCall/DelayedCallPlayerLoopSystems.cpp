#include "Runtime/DelayedCall/DelayedCallPlayerLoopSystems.h"
#include "Runtime/BaseClasses/PlayerLoopCallbacks.h"
#include "Runtime/DelayedCall/DelayedCallManager.h"

namespace
{
void DelayedCallRunPass(int32_t mask)
{
    if (DelayedCallManager* manager = GetDelayedCallManager())
        manager->Update(mask);
}
} // namespace

void ScriptRunDelayedStartupFrame()
{
    DelayedCallRunPass(kRunStartupFrame);
}

void ScriptRunDelayedFixedFrameRate()
{
    if (IsPlayingThisFrame())
        DelayedCallRunPass(kRunFixedFrameRate);
}

void ScriptRunDelayedDynamicFrameRate()
{
    DelayedCallRunPass(kRunDynamicFrameRate);
}

void ScriptRunDelayedEndOfFrame()
{
    DelayedCallRunPass(kEndOfFrame);
}
