#pragma once
// The core module's managed class table: the classes and methods of
// "NuvexEngine.CoreModule.dll" that native code tests against or calls
// (type tests, coroutines, attributes, stack traces, the player loop's marker
// types, application, scene, camera and rendering events...). 318 entries,
// one field each, in table order; see ScriptingClassTable.h for how a table
// is built, rebuilt and released, and for the lookup rules and messages.
//
// Read the fields directly and hand them on; an absent class or method reads
// as null. No lock: see ScriptingClassTable.h.
#include "Runtime/Scripting/ScriptingClassTable.h"

// The entries in table order: CLASS(field, kind, namespace, class name) and
// METHOD(field, kind, namespace, class name, method name). Class names with
// '/' are nested classes; a name ending in "`1" is a generic definition with
// one type parameter.
#define NUVEX_CORE_SCRIPTING_CLASSES(CLASS, METHOD) \
    CLASS(allocator, Optional, "Nuvex.Collections", "Allocator") \
    CLASS(deallocateOnJobCompletionAttribute, Required, "Nuvex.Collections", "DeallocateOnJobCompletionAttribute") \
    CLASS(nativeContainerAttribute, Required, "Nuvex.Collections.LowLevel.Unsafe", "NativeContainerAttribute") \
    CLASS(nativeContainerIsAtomicWriteOnlyAttribute, Required, "Nuvex.Collections.LowLevel.Unsafe", "NativeContainerIsAtomicWriteOnlyAttribute") \
    CLASS(nativeContainerIsReadOnlyAttribute, Required, "Nuvex.Collections.LowLevel.Unsafe", "NativeContainerIsReadOnlyAttribute") \
    CLASS(nativeContainerNeedsThreadIndexAttribute, Required, "Nuvex.Collections.LowLevel.Unsafe", "NativeContainerNeedsThreadIndexAttribute") \
    CLASS(nativeContainerSupportsDeallocateOnJobCompletionAttribute, Required, "Nuvex.Collections.LowLevel.Unsafe", "NativeContainerSupportsDeallocateOnJobCompletionAttribute") \
    CLASS(nativeContainerSupportsDeferredConvertListToArray, Required, "Nuvex.Collections.LowLevel.Unsafe", "NativeContainerSupportsDeferredConvertListToArray") \
    CLASS(nativeContainerSupportsMinMaxWriteRestrictionAttribute, Required, "Nuvex.Collections.LowLevel.Unsafe", "NativeContainerSupportsMinMaxWriteRestrictionAttribute") \
    CLASS(nativeDisableContainerSafetyRestrictionAttribute, Required, "Nuvex.Collections.LowLevel.Unsafe", "NativeDisableContainerSafetyRestrictionAttribute") \
    CLASS(nativeDisableUnsafePtrRestrictionAttribute, Required, "Nuvex.Collections.LowLevel.Unsafe", "NativeDisableUnsafePtrRestrictionAttribute") \
    CLASS(nativeSetClassTypeToNullOnScheduleAttribute, Required, "Nuvex.Collections.LowLevel.Unsafe", "NativeSetClassTypeToNullOnScheduleAttribute") \
    CLASS(nativeSetThreadIndexAttribute, Required, "Nuvex.Collections.LowLevel.Unsafe", "NativeSetThreadIndexAttribute") \
    CLASS(nativeDisableParallelForRestrictionAttribute, Required, "Nuvex.Collections", "NativeDisableParallelForRestrictionAttribute") \
    CLASS(nativeFixedLengthAttribute, Required, "Nuvex.Collections", "NativeFixedLengthAttribute") \
    CLASS(nativeMatchesParallelForLengthAttribute, Required, "Nuvex.Collections", "NativeMatchesParallelForLengthAttribute") \
    CLASS(readOnlyAttribute, Required, "Nuvex.Collections", "ReadOnlyAttribute") \
    CLASS(writeOnlyAttribute, Required, "Nuvex.Collections", "WriteOnlyAttribute") \
    CLASS(animationCurve, Required, "NuvexEngine", "AnimationCurve") \
    METHOD(application_Internal_ApplicationWantsToQuit, Required, "NuvexEngine", "Application", "Internal_ApplicationWantsToQuit") \
    METHOD(application_CallLogCallback, Required, "NuvexEngine", "Application", "CallLogCallback") \
    METHOD(application_CallLowMemory, Required, "NuvexEngine", "Application", "CallLowMemory") \
    METHOD(application_Internal_ApplicationQuit, Required, "NuvexEngine", "Application", "Internal_ApplicationQuit") \
    METHOD(application_InvokeOnBeforeRender, Required, "NuvexEngine", "Application", "InvokeOnBeforeRender") \
    CLASS(assemblyIsEditorAssembly, Required, "NuvexEngine", "AssemblyIsEditorAssembly") \
    CLASS(asyncOperation, Required, "NuvexEngine", "AsyncOperation") \
    METHOD(asyncOperation_InvokeCompletionEvent, Required, "NuvexEngine", "AsyncOperation", "InvokeCompletionEvent") \
    METHOD(attributeHelperEngine_CheckIsEditorScript, Required, "NuvexEngine", "AttributeHelperEngine", "CheckIsEditorScript") \
    METHOD(attributeHelperEngine_GetDefaultExecutionOrderFor, Required, "NuvexEngine", "AttributeHelperEngine", "GetDefaultExecutionOrderFor") \
    METHOD(attributeHelperEngine_GetParentTypeDisallowingMultipleInclusion, Required, "NuvexEngine", "AttributeHelperEngine", "GetParentTypeDisallowingMultipleInclusion") \
    METHOD(attributeHelperEngine_GetRequiredComponents, Required, "NuvexEngine", "AttributeHelperEngine", "GetRequiredComponents") \
    CLASS(behaviour, Optional, "NuvexEngine", "Behaviour") \
    CLASS(boneWeight, Optional, "NuvexEngine", "BoneWeight") \
    METHOD(bootConfigData_WrapBootConfigData, Required, "NuvexEngine", "BootConfigData", "WrapBootConfigData") \
    CLASS(bounds, Optional, "NuvexEngine", "Bounds") \
    CLASS(boundsInt, Optional, "NuvexEngine", "BoundsInt") \
    CLASS(cachedAssetBundle, Optional, "NuvexEngine", "CachedAssetBundle") \
    CLASS(cacheIndex, Optional, "NuvexEngine", "CacheIndex") \
    CLASS(camera, Optional, "NuvexEngine", "Camera") \
    METHOD(camera_FireOnPostRender, Required, "NuvexEngine", "Camera", "FireOnPostRender") \
    METHOD(camera_FireOnPreCull, Required, "NuvexEngine", "Camera", "FireOnPreCull") \
    METHOD(camera_FireOnPreRender, Required, "NuvexEngine", "Camera", "FireOnPreRender") \
    METHOD(classLibraryInitializer_Init, Required, "NuvexEngine", "ClassLibraryInitializer", "Init") \
    CLASS(color, Optional, "NuvexEngine", "Color") \
    CLASS(color32, Optional, "NuvexEngine", "Color32") \
    CLASS(colorGamut, Optional, "NuvexEngine", "ColorGamut") \
    CLASS(component, Required, "NuvexEngine", "Component") \
    CLASS(computeBuffer, Optional, "NuvexEngine", "ComputeBuffer") \
    CLASS(contextMenu, Required, "NuvexEngine", "ContextMenu") \
    CLASS(coroutine, Required, "NuvexEngine", "Coroutine") \
    METHOD(cullingGroup_SendEvents, Required, "NuvexEngine", "CullingGroup", "SendEvents") \
    CLASS(customRenderTexture, Optional, "NuvexEngine", "CustomRenderTexture") \
    CLASS(customRenderTextureUpdateZone, Optional, "NuvexEngine", "CustomRenderTextureUpdateZone") \
    CLASS(defaultExecutionOrder, Optional, "NuvexEngine", "DefaultExecutionOrder") \
    CLASS(diagnosticSwitch, Optional, "NuvexEngine", "DiagnosticSwitch") \
    METHOD(diagnosticSwitch_AppendDiagnosticSwitchToList, Optional, "NuvexEngine", "DiagnosticSwitch", "AppendDiagnosticSwitchToList") \
    CLASS(display, Optional, "NuvexEngine", "Display") \
    METHOD(display_FireDisplaysUpdated, Required, "NuvexEngine", "Display", "FireDisplaysUpdated") \
    METHOD(display_RecreateDisplayList, Required, "NuvexEngine", "Display", "RecreateDisplayList") \
    METHOD(enumInfo_CreateEnumInfoFromNativeEnum, Optional, "NuvexEngine", "EnumInfo", "CreateEnumInfoFromNativeEnum") \
    CLASS(nuvexEventBase, Optional, "NuvexEngine.Events", "NuvexEventBase") \
    CLASS(excludeFromObjectFactoryAttribute, Optional, "NuvexEngine", "ExcludeFromObjectFactoryAttribute") \
    CLASS(excludeFromPresetAttribute, Optional, "NuvexEngine", "ExcludeFromPresetAttribute") \
    CLASS(lightDataGI, Optional, "NuvexEngine.Experimental.GlobalIllumination", "LightDataGI") \
    METHOD(lightmapping_RequestLights, Optional, "NuvexEngine.Experimental.GlobalIllumination", "Lightmapping", "RequestLights") \
    CLASS(playerLoopSystemInternal, Required, "NuvexEngine.Experimental.LowLevel", "PlayerLoopSystemInternal") \
    CLASS(cameraPlayable, Required, "NuvexEngine.Experimental.Playables", "CameraPlayable") \
    CLASS(materialEffectPlayable, Required, "NuvexEngine.Experimental.Playables", "MaterialEffectPlayable") \
    CLASS(textureMixerPlayable, Required, "NuvexEngine.Experimental.Playables", "TextureMixerPlayable") \
    CLASS(texturePlayableOutput, Required, "NuvexEngine.Experimental.Playables", "TexturePlayableOutput") \
    CLASS(earlyUpdate, Required, "NuvexEngine.Experimental.PlayerLoop", "EarlyUpdate") \
    CLASS(earlyUpdate_ClearIntermediateRenderers, Required, "NuvexEngine.Experimental.PlayerLoop", "EarlyUpdate/ClearIntermediateRenderers") \
    CLASS(earlyUpdate_ClearLines, Required, "NuvexEngine.Experimental.PlayerLoop", "EarlyUpdate/ClearLines") \
    CLASS(earlyUpdate_CloudWebServicesUpdate, Required, "NuvexEngine.Experimental.PlayerLoop", "EarlyUpdate/CloudWebServicesUpdate") \
    CLASS(earlyUpdate_DeliverIosPlatformEvents, Required, "NuvexEngine.Experimental.PlayerLoop", "EarlyUpdate/DeliverIosPlatformEvents") \
    CLASS(earlyUpdate_DirectorSampleTime, Required, "NuvexEngine.Experimental.PlayerLoop", "EarlyUpdate/DirectorSampleTime") \
    CLASS(earlyUpdate_DispatchEventQueueEvents, Required, "NuvexEngine.Experimental.PlayerLoop", "EarlyUpdate/DispatchEventQueueEvents") \
    CLASS(earlyUpdate_ExecuteMainThreadJobs, Required, "NuvexEngine.Experimental.PlayerLoop", "EarlyUpdate/ExecuteMainThreadJobs") \
    CLASS(earlyUpdate_GpuTimestamp, Required, "NuvexEngine.Experimental.PlayerLoop", "EarlyUpdate/GpuTimestamp") \
    CLASS(earlyUpdate_PerformanceAnalyticsUpdate, Required, "NuvexEngine.Experimental.PlayerLoop", "EarlyUpdate/PerformanceAnalyticsUpdate") \
    CLASS(earlyUpdate_PhysicsResetInterpolatedTransformPosition, Required, "NuvexEngine.Experimental.PlayerLoop", "EarlyUpdate/PhysicsResetInterpolatedTransformPosition") \
    CLASS(earlyUpdate_PlayerCleanupCachedData, Required, "NuvexEngine.Experimental.PlayerLoop", "EarlyUpdate/PlayerCleanupCachedData") \
    CLASS(earlyUpdate_PollHtcsPlayerConnection, Required, "NuvexEngine.Experimental.PlayerLoop", "EarlyUpdate/PollHtcsPlayerConnection") \
    CLASS(earlyUpdate_PollPlayerConnection, Required, "NuvexEngine.Experimental.PlayerLoop", "EarlyUpdate/PollPlayerConnection") \
    CLASS(earlyUpdate_PresentBeforeUpdate, Required, "NuvexEngine.Experimental.PlayerLoop", "EarlyUpdate/PresentBeforeUpdate") \
    CLASS(earlyUpdate_ProcessMouseInWindow, Required, "NuvexEngine.Experimental.PlayerLoop", "EarlyUpdate/ProcessMouseInWindow") \
    CLASS(earlyUpdate_ProcessRemoteInput, Required, "NuvexEngine.Experimental.PlayerLoop", "EarlyUpdate/ProcessRemoteInput") \
    CLASS(earlyUpdate_ProfilerStartFrame, Required, "NuvexEngine.Experimental.PlayerLoop", "EarlyUpdate/ProfilerStartFrame") \
    CLASS(earlyUpdate_RendererNotifyInvisible, Required, "NuvexEngine.Experimental.PlayerLoop", "EarlyUpdate/RendererNotifyInvisible") \
    CLASS(earlyUpdate_ResetFrameStatsAfterPresent, Required, "NuvexEngine.Experimental.PlayerLoop", "EarlyUpdate/ResetFrameStatsAfterPresent") \
    CLASS(earlyUpdate_ScriptRunDelayedStartupFrame, Required, "NuvexEngine.Experimental.PlayerLoop", "EarlyUpdate/ScriptRunDelayedStartupFrame") \
    CLASS(earlyUpdate_SpriteAtlasManagerUpdate, Required, "NuvexEngine.Experimental.PlayerLoop", "EarlyUpdate/SpriteAtlasManagerUpdate") \
    CLASS(earlyUpdate_TangoUpdate, Required, "NuvexEngine.Experimental.PlayerLoop", "EarlyUpdate/TangoUpdate") \
    CLASS(earlyUpdate_NuvexConnectClientUpdate, Required, "NuvexEngine.Experimental.PlayerLoop", "EarlyUpdate/NuvexConnectClientUpdate") \
    CLASS(earlyUpdate_NuvexWebRequestUpdate, Required, "NuvexEngine.Experimental.PlayerLoop", "EarlyUpdate/NuvexWebRequestUpdate") \
    CLASS(earlyUpdate_UpdateAllNuvexWebStreams, Required, "NuvexEngine.Experimental.PlayerLoop", "EarlyUpdate/UpdateAllNuvexWebStreams") \
    CLASS(earlyUpdate_UpdateAsyncReadbackManager, Required, "NuvexEngine.Experimental.PlayerLoop", "EarlyUpdate/UpdateAsyncReadbackManager") \
    CLASS(earlyUpdate_UpdateCanvasRectTransform, Required, "NuvexEngine.Experimental.PlayerLoop", "EarlyUpdate/UpdateCanvasRectTransform") \
    CLASS(earlyUpdate_UpdateInputManager, Required, "NuvexEngine.Experimental.PlayerLoop", "EarlyUpdate/UpdateInputManager") \
    CLASS(earlyUpdate_UpdateKinect, Required, "NuvexEngine.Experimental.PlayerLoop", "EarlyUpdate/UpdateKinect") \
    CLASS(earlyUpdate_UpdateMainGameViewRect, Required, "NuvexEngine.Experimental.PlayerLoop", "EarlyUpdate/UpdateMainGameViewRect") \
    CLASS(earlyUpdate_UpdatePreloading, Required, "NuvexEngine.Experimental.PlayerLoop", "EarlyUpdate/UpdatePreloading") \
    CLASS(earlyUpdate_UpdateStreamingManager, Required, "NuvexEngine.Experimental.PlayerLoop", "EarlyUpdate/UpdateStreamingManager") \
    CLASS(earlyUpdate_UpdateTextureStreamingManager, Required, "NuvexEngine.Experimental.PlayerLoop", "EarlyUpdate/UpdateTextureStreamingManager") \
    CLASS(earlyUpdate_XRUpdate, Required, "NuvexEngine.Experimental.PlayerLoop", "EarlyUpdate/XRUpdate") \
    CLASS(fixedUpdate, Required, "NuvexEngine.Experimental.PlayerLoop", "FixedUpdate") \
    CLASS(fixedUpdate_AudioFixedUpdate, Required, "NuvexEngine.Experimental.PlayerLoop", "FixedUpdate/AudioFixedUpdate") \
    CLASS(fixedUpdate_ClearLines, Required, "NuvexEngine.Experimental.PlayerLoop", "FixedUpdate/ClearLines") \
    CLASS(fixedUpdate_DirectorFixedSampleTime, Required, "NuvexEngine.Experimental.PlayerLoop", "FixedUpdate/DirectorFixedSampleTime") \
    CLASS(fixedUpdate_DirectorFixedUpdate, Required, "NuvexEngine.Experimental.PlayerLoop", "FixedUpdate/DirectorFixedUpdate") \
    CLASS(fixedUpdate_DirectorFixedUpdatePostPhysics, Required, "NuvexEngine.Experimental.PlayerLoop", "FixedUpdate/DirectorFixedUpdatePostPhysics") \
    CLASS(fixedUpdate_LegacyFixedAnimationUpdate, Required, "NuvexEngine.Experimental.PlayerLoop", "FixedUpdate/LegacyFixedAnimationUpdate") \
    CLASS(fixedUpdate_NewInputFixedUpdate, Required, "NuvexEngine.Experimental.PlayerLoop", "FixedUpdate/NewInputFixedUpdate") \
    CLASS(fixedUpdate_Physics2DFixedUpdate, Required, "NuvexEngine.Experimental.PlayerLoop", "FixedUpdate/Physics2DFixedUpdate") \
    CLASS(fixedUpdate_PhysicsFixedUpdate, Required, "NuvexEngine.Experimental.PlayerLoop", "FixedUpdate/PhysicsFixedUpdate") \
    CLASS(fixedUpdate_ScriptRunBehaviourFixedUpdate, Required, "NuvexEngine.Experimental.PlayerLoop", "FixedUpdate/ScriptRunBehaviourFixedUpdate") \
    CLASS(fixedUpdate_ScriptRunDelayedFixedFrameRate, Required, "NuvexEngine.Experimental.PlayerLoop", "FixedUpdate/ScriptRunDelayedFixedFrameRate") \
    CLASS(fixedUpdate_XRFixedUpdate, Required, "NuvexEngine.Experimental.PlayerLoop", "FixedUpdate/XRFixedUpdate") \
    CLASS(initialization, Required, "NuvexEngine.Experimental.PlayerLoop", "Initialization") \
    CLASS(initialization_AsyncUploadTimeSlicedUpdate, Required, "NuvexEngine.Experimental.PlayerLoop", "Initialization/AsyncUploadTimeSlicedUpdate") \
    CLASS(initialization_PlayerUpdateTime, Required, "NuvexEngine.Experimental.PlayerLoop", "Initialization/PlayerUpdateTime") \
    CLASS(initialization_SynchronizeInputs, Required, "NuvexEngine.Experimental.PlayerLoop", "Initialization/SynchronizeInputs") \
    CLASS(initialization_SynchronizeState, Required, "NuvexEngine.Experimental.PlayerLoop", "Initialization/SynchronizeState") \
    CLASS(initialization_XREarlyUpdate, Required, "NuvexEngine.Experimental.PlayerLoop", "Initialization/XREarlyUpdate") \
    CLASS(postLateUpdate, Required, "NuvexEngine.Experimental.PlayerLoop", "PostLateUpdate") \
    CLASS(postLateUpdate_BatchModeUpdate, Required, "NuvexEngine.Experimental.PlayerLoop", "PostLateUpdate/BatchModeUpdate") \
    CLASS(postLateUpdate_ClearImmediateRenderers, Required, "NuvexEngine.Experimental.PlayerLoop", "PostLateUpdate/ClearImmediateRenderers") \
    CLASS(postLateUpdate_DirectorLateUpdate, Required, "NuvexEngine.Experimental.PlayerLoop", "PostLateUpdate/DirectorLateUpdate") \
    CLASS(postLateUpdate_DirectorRenderImage, Required, "NuvexEngine.Experimental.PlayerLoop", "PostLateUpdate/DirectorRenderImage") \
    CLASS(postLateUpdate_EnlightenRuntimeUpdate, Required, "NuvexEngine.Experimental.PlayerLoop", "PostLateUpdate/EnlightenRuntimeUpdate") \
    CLASS(postLateUpdate_ExecuteGameCenterCallbacks, Required, "NuvexEngine.Experimental.PlayerLoop", "PostLateUpdate/ExecuteGameCenterCallbacks") \
    CLASS(postLateUpdate_FinishFrameRendering, Required, "NuvexEngine.Experimental.PlayerLoop", "PostLateUpdate/FinishFrameRendering") \
    CLASS(postLateUpdate_GUIClearEvents, Required, "NuvexEngine.Experimental.PlayerLoop", "PostLateUpdate/GUIClearEvents") \
    CLASS(postLateUpdate_InputEndFrame, Required, "NuvexEngine.Experimental.PlayerLoop", "PostLateUpdate/InputEndFrame") \
    CLASS(postLateUpdate_MemoryFrameMaintenance, Required, "NuvexEngine.Experimental.PlayerLoop", "PostLateUpdate/MemoryFrameMaintenance") \
    CLASS(postLateUpdate_ParticlesLegacyUpdateAllParticleSystems, Required, "NuvexEngine.Experimental.PlayerLoop", "PostLateUpdate/ParticlesLegacyUpdateAllParticleSystems") \
    CLASS(postLateUpdate_ParticleSystemEndUpdateAll, Required, "NuvexEngine.Experimental.PlayerLoop", "PostLateUpdate/ParticleSystemEndUpdateAll") \
    CLASS(postLateUpdate_PhysicsSkinnedClothBeginUpdate, Required, "NuvexEngine.Experimental.PlayerLoop", "PostLateUpdate/PhysicsSkinnedClothBeginUpdate") \
    CLASS(postLateUpdate_PhysicsSkinnedClothFinishUpdate, Required, "NuvexEngine.Experimental.PlayerLoop", "PostLateUpdate/PhysicsSkinnedClothFinishUpdate") \
    CLASS(postLateUpdate_PlayerEmitCanvasGeometry, Required, "NuvexEngine.Experimental.PlayerLoop", "PostLateUpdate/PlayerEmitCanvasGeometry") \
    CLASS(postLateUpdate_PlayerSendFrameComplete, Required, "NuvexEngine.Experimental.PlayerLoop", "PostLateUpdate/PlayerSendFrameComplete") \
    CLASS(postLateUpdate_PlayerSendFramePostPresent, Required, "NuvexEngine.Experimental.PlayerLoop", "PostLateUpdate/PlayerSendFramePostPresent") \
    CLASS(postLateUpdate_PlayerSendFrameStarted, Required, "NuvexEngine.Experimental.PlayerLoop", "PostLateUpdate/PlayerSendFrameStarted") \
    CLASS(postLateUpdate_PlayerUpdateCanvases, Required, "NuvexEngine.Experimental.PlayerLoop", "PostLateUpdate/PlayerUpdateCanvases") \
    CLASS(postLateUpdate_PresentAfterDraw, Required, "NuvexEngine.Experimental.PlayerLoop", "PostLateUpdate/PresentAfterDraw") \
    CLASS(postLateUpdate_ProcessWebSendMessages, Required, "NuvexEngine.Experimental.PlayerLoop", "PostLateUpdate/ProcessWebSendMessages") \
    CLASS(postLateUpdate_ProfilerEndFrame, Required, "NuvexEngine.Experimental.PlayerLoop", "PostLateUpdate/ProfilerEndFrame") \
    CLASS(postLateUpdate_ProfilerSynchronizeStats, Required, "NuvexEngine.Experimental.PlayerLoop", "PostLateUpdate/ProfilerSynchronizeStats") \
    CLASS(postLateUpdate_ResetInputAxis, Required, "NuvexEngine.Experimental.PlayerLoop", "PostLateUpdate/ResetInputAxis") \
    CLASS(postLateUpdate_ScriptRunDelayedDynamicFrameRate, Required, "NuvexEngine.Experimental.PlayerLoop", "PostLateUpdate/ScriptRunDelayedDynamicFrameRate") \
    CLASS(postLateUpdate_ShaderHandleErrors, Required, "NuvexEngine.Experimental.PlayerLoop", "PostLateUpdate/ShaderHandleErrors") \
    CLASS(postLateUpdate_SortingGroupsUpdate, Required, "NuvexEngine.Experimental.PlayerLoop", "PostLateUpdate/SortingGroupsUpdate") \
    CLASS(postLateUpdate_ThreadedLoadingDebug, Required, "NuvexEngine.Experimental.PlayerLoop", "PostLateUpdate/ThreadedLoadingDebug") \
    CLASS(postLateUpdate_TriggerEndOfFrameCallbacks, Required, "NuvexEngine.Experimental.PlayerLoop", "PostLateUpdate/TriggerEndOfFrameCallbacks") \
    CLASS(postLateUpdate_UpdateAllRenderers, Required, "NuvexEngine.Experimental.PlayerLoop", "PostLateUpdate/UpdateAllRenderers") \
    CLASS(postLateUpdate_UpdateAllSkinnedMeshes, Required, "NuvexEngine.Experimental.PlayerLoop", "PostLateUpdate/UpdateAllSkinnedMeshes") \
    CLASS(postLateUpdate_UpdateAudio, Required, "NuvexEngine.Experimental.PlayerLoop", "PostLateUpdate/UpdateAudio") \
    CLASS(postLateUpdate_UpdateCanvasRectTransform, Required, "NuvexEngine.Experimental.PlayerLoop", "PostLateUpdate/UpdateCanvasRectTransform") \
    CLASS(postLateUpdate_UpdateCaptureScreenshot, Required, "NuvexEngine.Experimental.PlayerLoop", "PostLateUpdate/UpdateCaptureScreenshot") \
    CLASS(postLateUpdate_UpdateCustomRenderTextures, Required, "NuvexEngine.Experimental.PlayerLoop", "PostLateUpdate/UpdateCustomRenderTextures") \
    CLASS(postLateUpdate_UpdateRectTransform, Required, "NuvexEngine.Experimental.PlayerLoop", "PostLateUpdate/UpdateRectTransform") \
    CLASS(postLateUpdate_UpdateResolution, Required, "NuvexEngine.Experimental.PlayerLoop", "PostLateUpdate/UpdateResolution") \
    CLASS(postLateUpdate_UpdateSubstance, Required, "NuvexEngine.Experimental.PlayerLoop", "PostLateUpdate/UpdateSubstance") \
    CLASS(postLateUpdate_UpdateVideo, Required, "NuvexEngine.Experimental.PlayerLoop", "PostLateUpdate/UpdateVideo") \
    CLASS(postLateUpdate_UpdateVideoTextures, Required, "NuvexEngine.Experimental.PlayerLoop", "PostLateUpdate/UpdateVideoTextures") \
    CLASS(postLateUpdate_XRPostPresent, Required, "NuvexEngine.Experimental.PlayerLoop", "PostLateUpdate/XRPostPresent") \
    CLASS(preLateUpdate, Required, "NuvexEngine.Experimental.PlayerLoop", "PreLateUpdate") \
    CLASS(preLateUpdate_AIUpdatePostScript, Required, "NuvexEngine.Experimental.PlayerLoop", "PreLateUpdate/AIUpdatePostScript") \
    CLASS(preLateUpdate_ConstraintManagerUpdate, Required, "NuvexEngine.Experimental.PlayerLoop", "PreLateUpdate/ConstraintManagerUpdate") \
    CLASS(preLateUpdate_DirectorDeferredEvaluate, Required, "NuvexEngine.Experimental.PlayerLoop", "PreLateUpdate/DirectorDeferredEvaluate") \
    CLASS(preLateUpdate_DirectorUpdateAnimationBegin, Required, "NuvexEngine.Experimental.PlayerLoop", "PreLateUpdate/DirectorUpdateAnimationBegin") \
    CLASS(preLateUpdate_DirectorUpdateAnimationEnd, Required, "NuvexEngine.Experimental.PlayerLoop", "PreLateUpdate/DirectorUpdateAnimationEnd") \
    CLASS(preLateUpdate_EndGraphicsJobsLate, Required, "NuvexEngine.Experimental.PlayerLoop", "PreLateUpdate/EndGraphicsJobsLate") \
    CLASS(preLateUpdate_LegacyAnimationUpdate, Required, "NuvexEngine.Experimental.PlayerLoop", "PreLateUpdate/LegacyAnimationUpdate") \
    CLASS(preLateUpdate_ParticleSystemBeginUpdateAll, Required, "NuvexEngine.Experimental.PlayerLoop", "PreLateUpdate/ParticleSystemBeginUpdateAll") \
    CLASS(preLateUpdate_ScriptRunBehaviourLateUpdate, Required, "NuvexEngine.Experimental.PlayerLoop", "PreLateUpdate/ScriptRunBehaviourLateUpdate") \
    CLASS(preLateUpdate_NNetUpdate, Required, "NuvexEngine.Experimental.PlayerLoop", "PreLateUpdate/NNetUpdate") \
    CLASS(preLateUpdate_UpdateMasterServerInterface, Required, "NuvexEngine.Experimental.PlayerLoop", "PreLateUpdate/UpdateMasterServerInterface") \
    CLASS(preLateUpdate_UpdateNetworkManager, Required, "NuvexEngine.Experimental.PlayerLoop", "PreLateUpdate/UpdateNetworkManager") \
    CLASS(preUpdate, Required, "NuvexEngine.Experimental.PlayerLoop", "PreUpdate") \
    CLASS(preUpdate_AIUpdate, Required, "NuvexEngine.Experimental.PlayerLoop", "PreUpdate/AIUpdate") \
    CLASS(preUpdate_CheckTexFieldInput, Required, "NuvexEngine.Experimental.PlayerLoop", "PreUpdate/CheckTexFieldInput") \
    CLASS(preUpdate_IMGUISendQueuedEvents, Required, "NuvexEngine.Experimental.PlayerLoop", "PreUpdate/IMGUISendQueuedEvents") \
    CLASS(preUpdate_NewInputUpdate, Required, "NuvexEngine.Experimental.PlayerLoop", "PreUpdate/NewInputUpdate") \
    CLASS(preUpdate_Physics2DUpdate, Required, "NuvexEngine.Experimental.PlayerLoop", "PreUpdate/Physics2DUpdate") \
    CLASS(preUpdate_PhysicsUpdate, Required, "NuvexEngine.Experimental.PlayerLoop", "PreUpdate/PhysicsUpdate") \
    CLASS(preUpdate_SendMouseEvents, Required, "NuvexEngine.Experimental.PlayerLoop", "PreUpdate/SendMouseEvents") \
    CLASS(preUpdate_UpdateVideo, Required, "NuvexEngine.Experimental.PlayerLoop", "PreUpdate/UpdateVideo") \
    CLASS(preUpdate_WindUpdate, Required, "NuvexEngine.Experimental.PlayerLoop", "PreUpdate/WindUpdate") \
    CLASS(update, Required, "NuvexEngine.Experimental.PlayerLoop", "Update") \
    CLASS(update_DirectorUpdate, Required, "NuvexEngine.Experimental.PlayerLoop", "Update/DirectorUpdate") \
    CLASS(update_ScriptRunBehaviourUpdate, Required, "NuvexEngine.Experimental.PlayerLoop", "Update/ScriptRunBehaviourUpdate") \
    CLASS(update_ScriptRunDelayedDynamicFrameRate, Required, "NuvexEngine.Experimental.PlayerLoop", "Update/ScriptRunDelayedDynamicFrameRate") \
    CLASS(update_ScriptRunDelayedTasks, Required, "NuvexEngine.Experimental.PlayerLoop", "Update/ScriptRunDelayedTasks") \
    CLASS(cameraProperties, Optional, "NuvexEngine.Experimental.Rendering", "CameraProperties") \
    CLASS(coreCameraValues, Optional, "NuvexEngine.Experimental.Rendering", "CoreCameraValues") \
    CLASS(cullResults, Optional, "NuvexEngine.Experimental.Rendering", "CullResults") \
    CLASS(drawShadowsSettings, Optional, "NuvexEngine.Experimental.Rendering", "DrawShadowsSettings") \
    METHOD(renderPipelineManager_CleanupRenderPipeline, Required, "NuvexEngine.Experimental.Rendering", "RenderPipelineManager", "CleanupRenderPipeline") \
    METHOD(renderPipelineManager_DoRenderLoop_Internal, Required, "NuvexEngine.Experimental.Rendering", "RenderPipelineManager", "DoRenderLoop_Internal") \
    CLASS(scriptableCullingParameters, Optional, "NuvexEngine.Experimental.Rendering", "ScriptableCullingParameters") \
    CLASS(shadowSplitData, Optional, "NuvexEngine.Experimental.Rendering", "ShadowSplitData") \
    METHOD(supportedRenderingFeatures_FallbackMixedLightingModeByRef, Required, "NuvexEngine.Experimental.Rendering", "SupportedRenderingFeatures", "FallbackMixedLightingModeByRef") \
    METHOD(supportedRenderingFeatures_IsLightmapBakeTypeSupportedByRef, Required, "NuvexEngine.Experimental.Rendering", "SupportedRenderingFeatures", "IsLightmapBakeTypeSupportedByRef") \
    METHOD(supportedRenderingFeatures_IsLightmapsModeSupportedByRef, Required, "NuvexEngine.Experimental.Rendering", "SupportedRenderingFeatures", "IsLightmapsModeSupportedByRef") \
    METHOD(supportedRenderingFeatures_IsMixedLightingModeSupportedByRef, Required, "NuvexEngine.Experimental.Rendering", "SupportedRenderingFeatures", "IsMixedLightingModeSupportedByRef") \
    CLASS(visibleLight, Optional, "NuvexEngine.Experimental.Rendering", "VisibleLight") \
    CLASS(visibleReflectionProbe, Optional, "NuvexEngine.Experimental.Rendering", "VisibleReflectionProbe") \
    CLASS(spriteBone, Required, "NuvexEngine.Experimental.U2D", "SpriteBone") \
    CLASS(exposedReferenceGeneric, Optional, "NuvexEngine", "ExposedReference`1") \
    CLASS(failedToLoadScriptObject, Required, "NuvexEngine", "FailedToLoadScriptObject") \
    CLASS(gameObject, Optional, "NuvexEngine", "GameObject") \
    CLASS(gradient, Required, "NuvexEngine", "Gradient") \
    CLASS(gradientAlphaKey, Optional, "NuvexEngine", "GradientAlphaKey") \
    CLASS(gradientColorKey, Optional, "NuvexEngine", "GradientColorKey") \
    CLASS(hash128, Optional, "NuvexEngine", "Hash128") \
    CLASS(helpURLAttribute, Optional, "NuvexEngine", "HelpURLAttribute") \
    CLASS(hideInInspector, Optional, "NuvexEngine", "HideInInspector") \
    CLASS(imageEffectAfterScale, Optional, "NuvexEngine", "ImageEffectAfterScale") \
    CLASS(imageEffectOpaque, Optional, "NuvexEngine", "ImageEffectOpaque") \
    CLASS(imageEffectTransformsToLDR, Optional, "NuvexEngine", "ImageEffectTransformsToLDR") \
    CLASS(localNotification, Required, "NuvexEngine.iOS", "LocalNotification") \
    CLASS(onDemandResourcesRequest, Optional, "NuvexEngine.iOS", "OnDemandResourcesRequest") \
    CLASS(remoteNotification, Required, "NuvexEngine.iOS", "RemoteNotification") \
    CLASS(iSerializationCallbackReceiver, Required, "NuvexEngine", "ISerializationCallbackReceiver") \
    METHOD(iSerializationCallbackReceiver_OnAfterDeserialize, Required, "NuvexEngine", "ISerializationCallbackReceiver", "OnAfterDeserialize") \
    METHOD(iSerializationCallbackReceiver_OnBeforeSerialize, Required, "NuvexEngine", "ISerializationCallbackReceiver", "OnBeforeSerialize") \
    CLASS(keyframe, Required, "NuvexEngine", "Keyframe") \
    CLASS(layerMask, Optional, "NuvexEngine", "LayerMask") \
    CLASS(lightmapData, Optional, "NuvexEngine", "LightmapData") \
    CLASS(lod, Optional, "NuvexEngine", "LOD") \
    METHOD(lowerResBlitTexture_LowerResBlitTextureDontStripMe, Required, "NuvexEngine", "LowerResBlitTexture", "LowerResBlitTextureDontStripMe") \
    METHOD(managedStreamHelpers_ManagedStreamLength, Required, "NuvexEngine", "ManagedStreamHelpers", "ManagedStreamLength") \
    METHOD(managedStreamHelpers_ManagedStreamRead, Required, "NuvexEngine", "ManagedStreamHelpers", "ManagedStreamRead") \
    METHOD(managedStreamHelpers_ManagedStreamSeek, Required, "NuvexEngine", "ManagedStreamHelpers", "ManagedStreamSeek") \
    CLASS(matrix4x4, Optional, "NuvexEngine", "Matrix4x4") \
    CLASS(mesh, Required, "NuvexEngine", "Mesh") \
    METHOD(meshFilter_DontStripMeshFilter, Required, "NuvexEngine", "MeshFilter", "DontStripMeshFilter") \
    METHOD(meshRenderer_DontStripMeshRenderer, Required, "NuvexEngine", "MeshRenderer", "DontStripMeshRenderer") \
    CLASS(codeBehaviour, Required, "NuvexEngine", "CodeBehaviour") \
    METHOD(playerConnection_ConnectedCallbackInternal, Required, "NuvexEngine.Networking.PlayerConnection", "PlayerConnection", "ConnectedCallbackInternal") \
    METHOD(playerConnection_DisconnectedCallback, Required, "NuvexEngine.Networking.PlayerConnection", "PlayerConnection", "DisconnectedCallback") \
    METHOD(playerConnection_MessageCallbackInternal, Required, "NuvexEngine.Networking.PlayerConnection", "PlayerConnection", "MessageCallbackInternal") \
    CLASS(object, Required, "NuvexEngine", "Object") \
    CLASS(plane, Optional, "NuvexEngine", "Plane") \
    CLASS(playable, Required, "NuvexEngine.Playables", "Playable") \
    CLASS(playableAsset, Required, "NuvexEngine.Playables", "PlayableAsset") \
    METHOD(playableAsset_Internal_CreatePlayable, Required, "NuvexEngine.Playables", "PlayableAsset", "Internal_CreatePlayable") \
    METHOD(playableAsset_Internal_GetPlayableAssetDuration, Required, "NuvexEngine.Playables", "PlayableAsset", "Internal_GetPlayableAssetDuration") \
    CLASS(playableBehaviour, Required, "NuvexEngine.Playables", "PlayableBehaviour") \
    CLASS(playableGraph, Optional, "NuvexEngine.Playables", "PlayableGraph") \
    CLASS(playableHandle, Optional, "NuvexEngine.Playables", "PlayableHandle") \
    CLASS(playableOutput, Required, "NuvexEngine.Playables", "PlayableOutput") \
    CLASS(playableOutputHandle, Optional, "NuvexEngine.Playables", "PlayableOutputHandle") \
    CLASS(scriptPlayableOutput, Required, "NuvexEngine.Playables", "ScriptPlayableOutput") \
    CLASS(preferBinarySerialization, Required, "NuvexEngine", "PreferBinarySerialization") \
    METHOD(preloadData_PreloadDataDontStripMe, Required, "NuvexEngine", "PreloadData", "PreloadDataDontStripMe") \
    CLASS(customSampler, Optional, "NuvexEngine.Profiling", "CustomSampler") \
    CLASS(profiler, Optional, "NuvexEngine.Profiling", "Profiler") \
    CLASS(recorder, Optional, "NuvexEngine.Profiling", "Recorder") \
    CLASS(sampler, Optional, "NuvexEngine.Profiling", "Sampler") \
    CLASS(propertyName, Optional, "NuvexEngine", "PropertyName") \
    CLASS(quaternion, Optional, "NuvexEngine", "Quaternion") \
    CLASS(rect, Optional, "NuvexEngine", "Rect") \
    CLASS(rectInt, Optional, "NuvexEngine", "RectInt") \
    CLASS(rectOffset, Optional, "NuvexEngine", "RectOffset") \
    METHOD(rectTransform_SendReapplyDrivenProperties, Required, "NuvexEngine", "RectTransform", "SendReapplyDrivenProperties") \
    METHOD(reflectionProbe_CallReflectionProbeEvent, Required, "NuvexEngine", "ReflectionProbe", "CallReflectionProbeEvent") \
    METHOD(reflectionProbe_CallSetDefaultReflection, Required, "NuvexEngine", "ReflectionProbe", "CallSetDefaultReflection") \
    CLASS(renderer, Optional, "NuvexEngine", "Renderer") \
    CLASS(asyncGPUReadbackRequest, Optional, "NuvexEngine.Rendering", "AsyncGPUReadbackRequest") \
    CLASS(commandBuffer, Optional, "NuvexEngine.Rendering", "CommandBuffer") \
    CLASS(gpuFence, Optional, "NuvexEngine.Rendering", "GPUFence") \
    CLASS(graphicsDeviceType, Optional, "NuvexEngine.Rendering", "GraphicsDeviceType") \
    CLASS(platformKeywordSet, Optional, "NuvexEngine.Rendering", "PlatformKeywordSet") \
    CLASS(reflectionProbeBlendInfo, Optional, "NuvexEngine.Rendering", "ReflectionProbeBlendInfo") \
    CLASS(shaderKeyword, Optional, "NuvexEngine.Rendering", "ShaderKeyword") \
    CLASS(shaderKeywordSet, Optional, "NuvexEngine.Rendering", "ShaderKeywordSet") \
    CLASS(sphericalHarmonicsL2, Optional, "NuvexEngine.Rendering", "SphericalHarmonicsL2") \
    CLASS(renderTexture, Optional, "NuvexEngine", "RenderTexture") \
    CLASS(resolution, Optional, "NuvexEngine", "Resolution") \
    CLASS(resourceRequest, Required, "NuvexEngine", "ResourceRequest") \
    CLASS(sceneManager, Required, "NuvexEngine.SceneManagement", "SceneManager") \
    METHOD(sceneManager_Internal_ActiveSceneChanged, Required, "NuvexEngine.SceneManagement", "SceneManager", "Internal_ActiveSceneChanged") \
    METHOD(sceneManager_Internal_SceneLoaded, Required, "NuvexEngine.SceneManagement", "SceneManager", "Internal_SceneLoaded") \
    METHOD(sceneManager_Internal_SceneUnloaded, Required, "NuvexEngine.SceneManagement", "SceneManager", "Internal_SceneUnloaded") \
    CLASS(scriptableObject, Required, "NuvexEngine", "ScriptableObject") \
    METHOD(sendMouseEvents_DoSendMouseEvents, Required, "NuvexEngine", "SendMouseEvents", "DoSendMouseEvents") \
    METHOD(sendMouseEvents_SetMouseMoved, Required, "NuvexEngine", "SendMouseEvents", "SetMouseMoved") \
    CLASS(formerlySerializedAsAttribute, Required, "NuvexEngine.Serialization", "FormerlySerializedAsAttribute") \
    CLASS(serializeField, Required, "NuvexEngine", "SerializeField") \
    CLASS(serializePrivateVariables, Required, "NuvexEngine", "SerializePrivateVariables") \
    CLASS(setupCoroutine, Required, "NuvexEngine", "SetupCoroutine") \
    METHOD(setupCoroutine_InvokeMember, Required, "NuvexEngine", "SetupCoroutine", "InvokeMember") \
    METHOD(setupCoroutine_InvokeMoveNext, Required, "NuvexEngine", "SetupCoroutine", "InvokeMoveNext") \
    METHOD(stackTraceUtility_ExtractStackTrace, Required, "NuvexEngine", "StackTraceUtility", "ExtractStackTrace") \
    METHOD(stackTraceUtility_PostprocessStacktrace, Required, "NuvexEngine", "StackTraceUtility", "PostprocessStacktrace") \
    METHOD(stackTraceUtility_ExtractStringFromExceptionInternal, Required, "NuvexEngine", "StackTraceUtility", "ExtractStringFromExceptionInternal") \
    METHOD(stackTraceUtility_SetProjectFolder, Required, "NuvexEngine", "StackTraceUtility", "SetProjectFolder") \
    CLASS(texture, Optional, "NuvexEngine", "Texture") \
    CLASS(texture2D, Optional, "NuvexEngine", "Texture2D") \
    CLASS(trackedReference, Optional, "NuvexEngine", "TrackedReference") \
    CLASS(transform, Required, "NuvexEngine", "Transform") \
    METHOD(spriteAtlasManager_RequestAtlas, Required, "NuvexEngine.U2D", "SpriteAtlasManager", "RequestAtlas") \
    METHOD(spriteAtlasManager_PostRegisteredAtlas, Required, "NuvexEngine.U2D", "SpriteAtlasManager", "PostRegisteredAtlas") \
    METHOD(unhandledExceptionHandler_RegisterUECatcher, Required, "NuvexEngine", "UnhandledExceptionHandler", "RegisterUECatcher") \
    CLASS(nuvexException, Required, "NuvexEngine", "NuvexException") \
    METHOD(nuvexSynchronizationContext_ExecuteTasks, Required, "NuvexEngine", "NuvexSynchronizationContext", "ExecuteTasks") \
    METHOD(nuvexSynchronizationContext_InitializeSynchronizationContext, Required, "NuvexEngine", "NuvexSynchronizationContext", "InitializeSynchronizationContext") \
    CLASS(vector2, Optional, "NuvexEngine", "Vector2") \
    CLASS(vector2Int, Optional, "NuvexEngine", "Vector2Int") \
    CLASS(vector3, Optional, "NuvexEngine", "Vector3") \
    CLASS(vector3Int, Optional, "NuvexEngine", "Vector3Int") \
    CLASS(vector4, Optional, "NuvexEngine", "Vector4") \
    CLASS(waitForEndOfFrame, Required, "NuvexEngine", "WaitForEndOfFrame") \
    CLASS(waitForFixedUpdate, Required, "NuvexEngine", "WaitForFixedUpdate") \
    CLASS(waitForSeconds, Required, "NuvexEngine", "WaitForSeconds") \
    CLASS(yieldInstruction, Optional, "NuvexEngine", "YieldInstruction")

struct CoreScriptingClasses
{
    NUVEX_CORE_SCRIPTING_CLASSES(NUVEX_SCRIPTING_TABLE_CLASS_FIELD, NUVEX_SCRIPTING_TABLE_METHOD_FIELD)
};

// The current table, built first when there is none (null only when its
// allocation failed).
CoreScriptingClasses* GetCoreScriptingClasses();
// The current table without building one (null when none exists): for
// callers that must not log the misses of a build, such as exception reports.
CoreScriptingClasses* GetCoreScriptingClassesIfExists();
// Registered with the scripting load callbacks by the getter; nothing else
// calls them.
void BuildCoreScriptingClasses();
void ReleaseCoreScriptingClasses();

// The managed marker class of player-loop system `systemIndex` (0 to 111, in
// the default player loop's order) from the current core table, building it
// when needed; null for an index out of range or an absent class. Installed
// as the player loop's system type provider.
ScriptingClassPtr GetPlayerLoopSystemClass(int systemIndex);
// The managed class of phase `phaseIndex` (0 "Initialization" to 6
// "PostLateUpdate"), looked up by the bare phase name; null out of range or
// when absent.
ScriptingClassPtr GetPlayerLoopPhaseClass(int phaseIndex);
