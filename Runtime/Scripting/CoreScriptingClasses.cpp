#include "Runtime/Scripting/CoreScriptingClasses.h"
#include <cstddef>
#include "Runtime/BaseClasses/PlayerLoopCallbacks.h"

namespace
{
#define NUVEX_CORE_CLASS_ENTRY(field, kind, ns, name) \
    {kScriptingClassTable##kind##Class, ns, name, nullptr, offsetof(CoreScriptingClasses, field)},
#define NUVEX_CORE_METHOD_ENTRY(field, kind, ns, name, method) \
    {kScriptingClassTable##kind##Method, ns, name, method, offsetof(CoreScriptingClasses, field)},
constexpr ScriptingClassTableEntry kCoreEntries[] = {
    NUVEX_CORE_SCRIPTING_CLASSES(NUVEX_CORE_CLASS_ENTRY, NUVEX_CORE_METHOD_ENTRY)};
#undef NUVEX_CORE_CLASS_ENTRY
#undef NUVEX_CORE_METHOD_ENTRY

constexpr uint32_t kCoreEntryCount = sizeof(kCoreEntries) / sizeof(kCoreEntries[0]);
static_assert(kCoreEntryCount == 318);
static_assert(sizeof(CoreScriptingClasses) == kCoreEntryCount * sizeof(void*), "one pointer per entry, nothing else");

constinit ScriptingClassTable s_CoreTable = {"NuvexEngine.CoreModule.dll", kCoreEntries, kCoreEntryCount, nullptr};

// The marker class field of each player-loop system, in the default player
// loop's order: Initialization 0-4, EarlyUpdate 5-37, FixedUpdate 38-49,
// PreUpdate 50-58, Update 59-62, PreLateUpdate 63-72, PostLateUpdate 73-111.
// The table has a few marker classes of systems the default loop does not
// run; the network update system's marker class is named "NNetUpdate".
constexpr ScriptingClassPtr CoreScriptingClasses::*kPlayerLoopSystemFields[] = {
    &CoreScriptingClasses::initialization_PlayerUpdateTime,
    &CoreScriptingClasses::initialization_AsyncUploadTimeSlicedUpdate,
    &CoreScriptingClasses::initialization_SynchronizeInputs,
    &CoreScriptingClasses::initialization_SynchronizeState,
    &CoreScriptingClasses::initialization_XREarlyUpdate,
    &CoreScriptingClasses::earlyUpdate_PollPlayerConnection,
    &CoreScriptingClasses::earlyUpdate_ProfilerStartFrame,
    &CoreScriptingClasses::earlyUpdate_GpuTimestamp,
    &CoreScriptingClasses::earlyUpdate_NuvexConnectClientUpdate,
    &CoreScriptingClasses::earlyUpdate_CloudWebServicesUpdate,
    &CoreScriptingClasses::earlyUpdate_NuvexWebRequestUpdate,
    &CoreScriptingClasses::earlyUpdate_ExecuteMainThreadJobs,
    &CoreScriptingClasses::earlyUpdate_ProcessMouseInWindow,
    &CoreScriptingClasses::earlyUpdate_ClearIntermediateRenderers,
    &CoreScriptingClasses::earlyUpdate_ClearLines,
    &CoreScriptingClasses::earlyUpdate_PresentBeforeUpdate,
    &CoreScriptingClasses::earlyUpdate_ResetFrameStatsAfterPresent,
    &CoreScriptingClasses::earlyUpdate_UpdateAllNuvexWebStreams,
    &CoreScriptingClasses::earlyUpdate_UpdateAsyncReadbackManager,
    &CoreScriptingClasses::earlyUpdate_UpdateStreamingManager,
    &CoreScriptingClasses::earlyUpdate_UpdateTextureStreamingManager,
    &CoreScriptingClasses::earlyUpdate_UpdatePreloading,
    &CoreScriptingClasses::earlyUpdate_RendererNotifyInvisible,
    &CoreScriptingClasses::earlyUpdate_PlayerCleanupCachedData,
    &CoreScriptingClasses::earlyUpdate_UpdateMainGameViewRect,
    &CoreScriptingClasses::earlyUpdate_UpdateCanvasRectTransform,
    &CoreScriptingClasses::earlyUpdate_XRUpdate,
    &CoreScriptingClasses::earlyUpdate_UpdateInputManager,
    &CoreScriptingClasses::earlyUpdate_ProcessRemoteInput,
    &CoreScriptingClasses::earlyUpdate_TangoUpdate,
    &CoreScriptingClasses::earlyUpdate_ScriptRunDelayedStartupFrame,
    &CoreScriptingClasses::earlyUpdate_UpdateKinect,
    &CoreScriptingClasses::earlyUpdate_DeliverIosPlatformEvents,
    &CoreScriptingClasses::earlyUpdate_DispatchEventQueueEvents,
    &CoreScriptingClasses::earlyUpdate_DirectorSampleTime,
    &CoreScriptingClasses::earlyUpdate_PhysicsResetInterpolatedTransformPosition,
    &CoreScriptingClasses::earlyUpdate_SpriteAtlasManagerUpdate,
    &CoreScriptingClasses::earlyUpdate_PerformanceAnalyticsUpdate,
    &CoreScriptingClasses::fixedUpdate_ClearLines,
    &CoreScriptingClasses::fixedUpdate_NewInputFixedUpdate,
    &CoreScriptingClasses::fixedUpdate_DirectorFixedSampleTime,
    &CoreScriptingClasses::fixedUpdate_AudioFixedUpdate,
    &CoreScriptingClasses::fixedUpdate_ScriptRunBehaviourFixedUpdate,
    &CoreScriptingClasses::fixedUpdate_DirectorFixedUpdate,
    &CoreScriptingClasses::fixedUpdate_LegacyFixedAnimationUpdate,
    &CoreScriptingClasses::fixedUpdate_XRFixedUpdate,
    &CoreScriptingClasses::fixedUpdate_PhysicsFixedUpdate,
    &CoreScriptingClasses::fixedUpdate_Physics2DFixedUpdate,
    &CoreScriptingClasses::fixedUpdate_DirectorFixedUpdatePostPhysics,
    &CoreScriptingClasses::fixedUpdate_ScriptRunDelayedFixedFrameRate,
    &CoreScriptingClasses::preUpdate_PhysicsUpdate,
    &CoreScriptingClasses::preUpdate_Physics2DUpdate,
    &CoreScriptingClasses::preUpdate_CheckTexFieldInput,
    &CoreScriptingClasses::preUpdate_IMGUISendQueuedEvents,
    &CoreScriptingClasses::preUpdate_NewInputUpdate,
    &CoreScriptingClasses::preUpdate_SendMouseEvents,
    &CoreScriptingClasses::preUpdate_AIUpdate,
    &CoreScriptingClasses::preUpdate_WindUpdate,
    &CoreScriptingClasses::preUpdate_UpdateVideo,
    &CoreScriptingClasses::update_ScriptRunBehaviourUpdate,
    &CoreScriptingClasses::update_ScriptRunDelayedDynamicFrameRate,
    &CoreScriptingClasses::update_ScriptRunDelayedTasks,
    &CoreScriptingClasses::update_DirectorUpdate,
    &CoreScriptingClasses::preLateUpdate_AIUpdatePostScript,
    &CoreScriptingClasses::preLateUpdate_DirectorUpdateAnimationBegin,
    &CoreScriptingClasses::preLateUpdate_LegacyAnimationUpdate,
    &CoreScriptingClasses::preLateUpdate_DirectorUpdateAnimationEnd,
    &CoreScriptingClasses::preLateUpdate_DirectorDeferredEvaluate,
    &CoreScriptingClasses::preLateUpdate_NNetUpdate,
    &CoreScriptingClasses::preLateUpdate_EndGraphicsJobsLate,
    &CoreScriptingClasses::preLateUpdate_ParticleSystemBeginUpdateAll,
    &CoreScriptingClasses::preLateUpdate_ScriptRunBehaviourLateUpdate,
    &CoreScriptingClasses::preLateUpdate_ConstraintManagerUpdate,
    &CoreScriptingClasses::postLateUpdate_PlayerSendFrameStarted,
    &CoreScriptingClasses::postLateUpdate_DirectorLateUpdate,
    &CoreScriptingClasses::postLateUpdate_ScriptRunDelayedDynamicFrameRate,
    &CoreScriptingClasses::postLateUpdate_PhysicsSkinnedClothBeginUpdate,
    &CoreScriptingClasses::postLateUpdate_UpdateRectTransform,
    &CoreScriptingClasses::postLateUpdate_UpdateCanvasRectTransform,
    &CoreScriptingClasses::postLateUpdate_PlayerUpdateCanvases,
    &CoreScriptingClasses::postLateUpdate_UpdateAudio,
    &CoreScriptingClasses::postLateUpdate_ParticlesLegacyUpdateAllParticleSystems,
    &CoreScriptingClasses::postLateUpdate_ParticleSystemEndUpdateAll,
    &CoreScriptingClasses::postLateUpdate_UpdateCustomRenderTextures,
    &CoreScriptingClasses::postLateUpdate_UpdateAllRenderers,
    &CoreScriptingClasses::postLateUpdate_EnlightenRuntimeUpdate,
    &CoreScriptingClasses::postLateUpdate_UpdateAllSkinnedMeshes,
    &CoreScriptingClasses::postLateUpdate_ProcessWebSendMessages,
    &CoreScriptingClasses::postLateUpdate_SortingGroupsUpdate,
    &CoreScriptingClasses::postLateUpdate_UpdateVideoTextures,
    &CoreScriptingClasses::postLateUpdate_UpdateVideo,
    &CoreScriptingClasses::postLateUpdate_DirectorRenderImage,
    &CoreScriptingClasses::postLateUpdate_PlayerEmitCanvasGeometry,
    &CoreScriptingClasses::postLateUpdate_PhysicsSkinnedClothFinishUpdate,
    &CoreScriptingClasses::postLateUpdate_FinishFrameRendering,
    &CoreScriptingClasses::postLateUpdate_BatchModeUpdate,
    &CoreScriptingClasses::postLateUpdate_PlayerSendFrameComplete,
    &CoreScriptingClasses::postLateUpdate_UpdateCaptureScreenshot,
    &CoreScriptingClasses::postLateUpdate_PresentAfterDraw,
    &CoreScriptingClasses::postLateUpdate_ClearImmediateRenderers,
    &CoreScriptingClasses::postLateUpdate_PlayerSendFramePostPresent,
    &CoreScriptingClasses::postLateUpdate_UpdateResolution,
    &CoreScriptingClasses::postLateUpdate_InputEndFrame,
    &CoreScriptingClasses::postLateUpdate_TriggerEndOfFrameCallbacks,
    &CoreScriptingClasses::postLateUpdate_GUIClearEvents,
    &CoreScriptingClasses::postLateUpdate_ShaderHandleErrors,
    &CoreScriptingClasses::postLateUpdate_ResetInputAxis,
    &CoreScriptingClasses::postLateUpdate_ThreadedLoadingDebug,
    &CoreScriptingClasses::postLateUpdate_ProfilerSynchronizeStats,
    &CoreScriptingClasses::postLateUpdate_MemoryFrameMaintenance,
    &CoreScriptingClasses::postLateUpdate_ExecuteGameCenterCallbacks,
    &CoreScriptingClasses::postLateUpdate_ProfilerEndFrame,
};
static_assert(sizeof(kPlayerLoopSystemFields) / sizeof(kPlayerLoopSystemFields[0]) == kPlayerLoopSystemCount);

// The phase classes in loop order.
constexpr ScriptingClassPtr CoreScriptingClasses::*kPlayerLoopPhaseFields[] = {
    &CoreScriptingClasses::initialization, &CoreScriptingClasses::earlyUpdate,   &CoreScriptingClasses::fixedUpdate,
    &CoreScriptingClasses::preUpdate,      &CoreScriptingClasses::update,        &CoreScriptingClasses::preLateUpdate,
    &CoreScriptingClasses::postLateUpdate,
};
static_assert(sizeof(kPlayerLoopPhaseFields) / sizeof(kPlayerLoopPhaseFields[0]) == kPlayerLoopPhaseCount);

ScriptingClass* PlayerLoopSystemTypeFromCoreTable(int systemIndex)
{
    return GetPlayerLoopSystemClass(systemIndex);
}

// The player loop asks for its systems' marker types through this provider;
// installing it needs no scripting, so it happens when the program loads.
[[maybe_unused]] const bool s_ProviderInstalled = [] {
    SetPlayerLoopSystemTypeProvider(&PlayerLoopSystemTypeFromCoreTable);
    return true;
}();
}  // namespace

CoreScriptingClasses* GetCoreScriptingClasses()
{
    return static_cast<CoreScriptingClasses*>(
        GetOrBuildScriptingClassTable(s_CoreTable, &BuildCoreScriptingClasses, &ReleaseCoreScriptingClasses));
}

CoreScriptingClasses* GetCoreScriptingClassesIfExists()
{
    return static_cast<CoreScriptingClasses*>(s_CoreTable.current);
}

void BuildCoreScriptingClasses()
{
    BuildScriptingClassTable(s_CoreTable);
}

void ReleaseCoreScriptingClasses()
{
    ReleaseScriptingClassTable(s_CoreTable);
}

ScriptingClassPtr GetPlayerLoopSystemClass(int systemIndex)
{
    if (systemIndex < 0 || systemIndex >= kPlayerLoopSystemCount)
        return nullptr;
    CoreScriptingClasses* table = GetCoreScriptingClasses();
    if (table == nullptr)
        return nullptr;
    return table->*kPlayerLoopSystemFields[systemIndex];
}

ScriptingClassPtr GetPlayerLoopPhaseClass(int phaseIndex)
{
    if (phaseIndex < 0 || phaseIndex >= kPlayerLoopPhaseCount)
        return nullptr;
    CoreScriptingClasses* table = GetCoreScriptingClasses();
    if (table == nullptr)
        return nullptr;
    return table->*kPlayerLoopPhaseFields[phaseIndex];
}
