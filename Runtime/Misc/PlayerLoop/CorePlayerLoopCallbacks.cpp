#include "Runtime/Misc/PlayerLoop/CorePlayerLoopCallbacks.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/BaseClasses/PlayerLoopCallbacks.h"
#include "Runtime/Behaviour/BehaviourPlayerLoopSystems.h"
#include "Runtime/DelayedCall/DelayedCallPlayerLoopSystems.h"
#include "Runtime/Input/TimeManager.h"
#include "Runtime/Jobs/BackgroundWorker.h"
#include "Runtime/Misc/PlayerLoop/RenderFrame.h"
#include "Runtime/ScriptBindings/MainThreadRelease.h"
#include "Runtime/Scripting/CoreScriptingClasses.h"
#include "Runtime/Scripting/ManagedCallbackInvokers.h"
#include "Runtime/Scripting/ScriptMethodCall.h"

namespace
{
// The input manager's textFieldInput as "PreUpdate/CheckTexFieldInput" saw
// it; "PostLateUpdate/ResetInputAxis" resets the input state when a text
// field started taking input later in the frame.
bool s_CorePlayerLoopTextFieldInputLatched = false;

// Untaken hooks do nothing; untaken queries answer as their owner would
// without the work (no batch mode, no text field, no device).
PlayerLoopCoreHooks& CoreHooks()
{
    return GetPlayerLoopCoreHooks();
}

void CoreCall(PlayerLoopCallback hook)
{
    if (hook != nullptr)
        hook();
}

bool CoreAsk(bool (*query)())
{
    return query != nullptr && query();
}

bool CoreIsBatchMode()
{
    return CoreAsk(CoreHooks().isBatchMode);
}

bool CoreTextFieldInput()
{
    return CoreAsk(CoreHooks().getTextFieldInput);
}

// -1 without a graphics device.
int32_t CorePresentTiming()
{
    int32_t (*timing)() = CoreHooks().presentsAfterDraw;
    return timing != nullptr ? timing() : -1;
}

void CoreEmptySystem()
{
}

void CorePlayerUpdateTime()
{
    CoreCall(CoreHooks().updateMotionVectors);
    if (TimeManager* timeManager = GetTimeManager())
        timeManager->Update();
}

void CoreAsyncUploadTimeSlicedUpdate()
{
    CoreCall(CoreHooks().asyncUploadTimeSlicedUpdate);
}

void CoreExecuteMainThreadJobs()
{
    BackgroundWorkerCallbacksCallback();
    ProcessPendingMainThreadReleases();
}

void CoreProcessMouseInWindow()
{
    if (!CoreIsBatchMode())
        CoreCall(CoreHooks().processMouseInWindow);
}

void CorePresentBeforeUpdate()
{
    if (!CoreIsBatchMode())
        CoreCall(CoreHooks().presentBeforeUpdate);
}

void CoreResetFrameStatsAfterPresent()
{
    if (CorePresentTiming() == 0)
        CoreCall(CoreHooks().resetFrameStats);
}

void CoreUpdateTextureStreamingManager()
{
    CoreCall(CoreHooks().updateTextureStreaming);
}

void CoreUpdatePreloading()
{
    CoreCall(CoreHooks().updatePreloading);
}

void CoreRendererNotifyInvisible()
{
    if (GetPlayerLoopRenderFlag())
        CoreCall(CoreHooks().notifyInvisible);
}

void CorePlayerCleanupCachedData()
{
    CleanupCachedData();
}

void CoreUpdateInputManager()
{
    if (IsPlayingThisFrame())
        CoreCall(CoreHooks().processInput);
}

void CoreDeliverPlatformEvents()
{
    CoreCall(CoreHooks().deliverPlatformEvents);
}

void CoreCheckTexFieldInput()
{
    s_CorePlayerLoopTextFieldInputLatched = CoreTextFieldInput();
}

void CoreSendMouseEvents()
{
    if (!IsPlayingThisFrame() || !CoreAsk(CoreHooks().usesOnMouseEvents))
        return;
    const CoreScriptingClasses* classes = GetCoreScriptingClasses();
    if (classes == nullptr || classes->sendMouseEvents_DoSendMouseEvents == nullptr)
        return;
    ScriptMethodCall call;
    call.InitWithMethod(classes->sendMouseEvents_DoSendMouseEvents);
    call.AddInt(1);
    ScriptingExceptionPtr exception = nullptr;
    InvokeScriptMethod(call, &exception);
}

void CoreScriptRunDelayedTasks()
{
    Scripting::NuvexEngine::NuvexSynchronizationContext::ExecuteTasks();
}

void CorePlayerSendFrameStarted()
{
    SendFrameStarted();
}

void CorePlayerUpdateCanvases()
{
    UpdateCanvases();
}

void CoreUpdateCustomRenderTextures()
{
    if (GetPlayerLoopRenderFlag() && CoreAsk(CoreHooks().isDeviceValid))
        CoreCall(CoreHooks().updateCustomRenderTextures);
}

void CoreUpdateAllRenderers()
{
    CoreCall(CoreHooks().updateAllRenderers);
}

void CoreProcessWebSendMessages()
{
    CoreCall(CoreHooks().drainSendMessageQueue);
}

void CorePlayerEmitCanvasGeometry()
{
    EmitCanvasGeometry();
}

void CoreFinishFrameRendering()
{
    if (GetPlayerLoopRenderFlag() && !CoreIsBatchMode())
        CoreCall(CoreHooks().renderFrameWithoutPresent);
}

void CoreBatchModeUpdate()
{
    if (GetPlayerLoopRenderFlag() && CoreIsBatchMode())
        CoreCall(CoreHooks().batchModeUpdate);
}

void CorePlayerSendFrameComplete()
{
    if (GetPlayerLoopRenderFlag())
        SendFrameComplete(true);
}

void CorePresentAfterDraw()
{
    if (GetPlayerLoopRenderFlag() && !CoreIsBatchMode())
        CoreCall(CoreHooks().presentAfterDraw);
}

void CoreClearImmediateRenderers()
{
    CoreCall(CoreHooks().clearImmediateRenderers);
}

void CorePlayerSendFramePostPresent()
{
    if (GetPlayerLoopRenderFlag())
        CoreCall(GetPlayerLoopCallbackTable().framePostPresentHook);
}

void CoreUpdateResolution()
{
    CoreCall(CoreHooks().updateResolution);
}

void CoreInputEndFrame()
{
    CoreCall(CoreHooks().inputEndFrame);
}

void CoreTriggerEndOfFrameCallbacks()
{
    CoreCall(CoreHooks().runEndOfFrameCallbacks);
}

void CoreGUIClearEvents()
{
    CoreCall(CoreHooks().clearGUIEvents);
}

void CoreShaderHandleErrors()
{
    CoreCall(CoreHooks().reportShaderErrors);
}

void CoreResetInputAxis()
{
    if (CoreTextFieldInput() && !s_CorePlayerLoopTextFieldInputLatched)
        CoreCall(CoreHooks().resetInputState);
}

void CoreProfilerEndFrame()
{
    if (CorePresentTiming() == 1)
        CoreCall(CoreHooks().resetFrameStats);
}

struct CorePlayerLoopSlot
{
    int system;
    PlayerLoopCallback function;
};

const CorePlayerLoopSlot kCorePlayerLoopSlots[] = {
    {kPlayerLoopInitializationPlayerUpdateTime, &CorePlayerUpdateTime},
    {kPlayerLoopInitializationAsyncUploadTimeSlicedUpdate, &CoreAsyncUploadTimeSlicedUpdate},
    {kPlayerLoopEarlyUpdateGpuTimestamp, &CoreEmptySystem},
    {kPlayerLoopEarlyUpdateExecuteMainThreadJobs, &CoreExecuteMainThreadJobs},
    {kPlayerLoopEarlyUpdateProcessMouseInWindow, &CoreProcessMouseInWindow},
    {kPlayerLoopEarlyUpdateClearLines, &CoreEmptySystem},
    {kPlayerLoopEarlyUpdatePresentBeforeUpdate, &CorePresentBeforeUpdate},
    {kPlayerLoopEarlyUpdateResetFrameStatsAfterPresent, &CoreResetFrameStatsAfterPresent},
    {kPlayerLoopEarlyUpdateUpdateTextureStreamingManager, &CoreUpdateTextureStreamingManager},
    {kPlayerLoopEarlyUpdateUpdatePreloading, &CoreUpdatePreloading},
    {kPlayerLoopEarlyUpdateRendererNotifyInvisible, &CoreRendererNotifyInvisible},
    {kPlayerLoopEarlyUpdatePlayerCleanupCachedData, &CorePlayerCleanupCachedData},
    {kPlayerLoopEarlyUpdateUpdateInputManager, &CoreUpdateInputManager},
    {kPlayerLoopEarlyUpdateScriptRunDelayedStartupFrame, &ScriptRunDelayedStartupFrame},
    {kPlayerLoopEarlyUpdateDeliverIosPlatformEvents, &CoreDeliverPlatformEvents},
    {kPlayerLoopFixedUpdateClearLines, &CoreEmptySystem},
    {kPlayerLoopFixedUpdateScriptRunBehaviourFixedUpdate, &ScriptRunBehaviourFixedUpdate},
    {kPlayerLoopFixedUpdateScriptRunDelayedFixedFrameRate, &ScriptRunDelayedFixedFrameRate},
    {kPlayerLoopPreUpdateCheckTexFieldInput, &CoreCheckTexFieldInput},
    {kPlayerLoopPreUpdateSendMouseEvents, &CoreSendMouseEvents},
    {kPlayerLoopUpdateScriptRunBehaviourUpdate, &ScriptRunBehaviourUpdate},
    {kPlayerLoopUpdateScriptRunDelayedDynamicFrameRate, &ScriptRunDelayedDynamicFrameRate},
    {kPlayerLoopUpdateScriptRunDelayedTasks, &CoreScriptRunDelayedTasks},
    {kPlayerLoopPreLateUpdateScriptRunBehaviourLateUpdate, &ScriptRunBehaviourLateUpdate},
    {kPlayerLoopPostLateUpdatePlayerSendFrameStarted, &CorePlayerSendFrameStarted},
    {kPlayerLoopPostLateUpdateScriptRunDelayedDynamicFrameRate, &ScriptRunDelayedDynamicFrameRate},
    {kPlayerLoopPostLateUpdatePlayerUpdateCanvases, &CorePlayerUpdateCanvases},
    {kPlayerLoopPostLateUpdateUpdateCustomRenderTextures, &CoreUpdateCustomRenderTextures},
    {kPlayerLoopPostLateUpdateUpdateAllRenderers, &CoreUpdateAllRenderers},
    {kPlayerLoopPostLateUpdateProcessWebSendMessages, &CoreProcessWebSendMessages},
    {kPlayerLoopPostLateUpdatePlayerEmitCanvasGeometry, &CorePlayerEmitCanvasGeometry},
    {kPlayerLoopPostLateUpdateFinishFrameRendering, &CoreFinishFrameRendering},
    {kPlayerLoopPostLateUpdateBatchModeUpdate, &CoreBatchModeUpdate},
    {kPlayerLoopPostLateUpdatePlayerSendFrameComplete, &CorePlayerSendFrameComplete},
    {kPlayerLoopPostLateUpdatePresentAfterDraw, &CorePresentAfterDraw},
    {kPlayerLoopPostLateUpdateClearImmediateRenderers, &CoreClearImmediateRenderers},
    {kPlayerLoopPostLateUpdatePlayerSendFramePostPresent, &CorePlayerSendFramePostPresent},
    {kPlayerLoopPostLateUpdateUpdateResolution, &CoreUpdateResolution},
    {kPlayerLoopPostLateUpdateInputEndFrame, &CoreInputEndFrame},
    {kPlayerLoopPostLateUpdateTriggerEndOfFrameCallbacks, &CoreTriggerEndOfFrameCallbacks},
    {kPlayerLoopPostLateUpdateGUIClearEvents, &CoreGUIClearEvents},
    {kPlayerLoopPostLateUpdateShaderHandleErrors, &CoreShaderHandleErrors},
    {kPlayerLoopPostLateUpdateResetInputAxis, &CoreResetInputAxis},
    {kPlayerLoopPostLateUpdateMemoryFrameMaintenance, &AllocatorFrameMaintenanceCallback},
    {kPlayerLoopPostLateUpdateProfilerEndFrame, &CoreProfilerEndFrame},
};
static_assert(sizeof(kCorePlayerLoopSlots) / sizeof(kCorePlayerLoopSlots[0]) == 45, "the core's 45 systems");
} // namespace

void RegisterCorePlayerLoopCallbacks()
{
    PlayerLoopCallbackTable& table = GetPlayerLoopCallbackTable();
    for (const CorePlayerLoopSlot& slot : kCorePlayerLoopSlots)
        table.systemCallbacks[slot.system] = slot.function;
    table.frameStartedHooks[3] = &PlayerLoopInvokeOnBeforeRender;
}

void PlayerLoopInvokeOnBeforeRender()
{
    const CoreScriptingClasses* classes = GetCoreScriptingClasses();
    if (classes == nullptr || classes->application_InvokeOnBeforeRender == nullptr)
        return;
    ScriptMethodCall call;
    call.InitWithMethod(classes->application_InvokeOnBeforeRender);
    ScriptingExceptionPtr exception = nullptr;
    InvokeScriptMethod(call, &exception);
}
