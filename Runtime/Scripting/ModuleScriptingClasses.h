#pragma once
// The managed class tables of the engine modules: for each module, the
// classes and methods of its script assembly that its native code tests
// against or calls. Same entry kinds, lookups and messages as the core table
// (ScriptingClassTable.h); each table is built by its getter on first use,
// rebuilt at every load of the script assemblies and released when scripting
// is torn down. Every entry of a table lies in its module's assembly.
//
// Lists: CLASS(field, kind, namespace, class name) and METHOD(field, kind,
// namespace, class name, method name), in table order. A name ending in "`1"
// is a generic definition with one type parameter.
#include "Runtime/Scripting/ScriptingClassTable.h"

// "NuvexEngine.UIModule.dll", 1 entry.
#define NUVEX_UI_SCRIPTING_CLASSES(CLASS, METHOD) \
    METHOD(canvas_SendWillRenderCanvases, Required, "NuvexEngine", "Canvas", "SendWillRenderCanvases")

// "NuvexEngine.AIModule.dll", 3 entries.
#define NUVEX_AI_SCRIPTING_CLASSES(CLASS, METHOD) \
    METHOD(navMesh_Internal_CallOnNavMeshPreUpdate, Required, "NuvexEngine.AI", "NavMesh", "Internal_CallOnNavMeshPreUpdate") \
    CLASS(navMeshBuildSource, Optional, "NuvexEngine.AI", "NavMeshBuildSource") \
    CLASS(navMeshTriangulation, Optional, "NuvexEngine.AI", "NavMeshTriangulation")

// "NuvexEngine.AudioModule.dll", 11 entries.
#define NUVEX_AUDIO_SCRIPTING_CLASSES(CLASS, METHOD) \
    CLASS(audioClipPlayable, Required, "NuvexEngine.Audio", "AudioClipPlayable") \
    CLASS(audioMixerPlayable, Required, "NuvexEngine.Audio", "AudioMixerPlayable") \
    CLASS(audioPlayableOutput, Required, "NuvexEngine.Audio", "AudioPlayableOutput") \
    METHOD(audioClip_InvokePCMReaderCallback_Internal, Required, "NuvexEngine", "AudioClip", "InvokePCMReaderCallback_Internal") \
    METHOD(audioClip_InvokePCMSetPositionCallback_Internal, Required, "NuvexEngine", "AudioClip", "InvokePCMSetPositionCallback_Internal") \
    METHOD(audioSettings_InvokeOnAudioConfigurationChanged, Required, "NuvexEngine", "AudioSettings", "InvokeOnAudioConfigurationChanged") \
    METHOD(audioSettings_InvokeOnAudioManagerUpdate, Required, "NuvexEngine", "AudioSettings", "InvokeOnAudioManagerUpdate") \
    METHOD(audioSettings_InvokeOnAudioSourcePlay, Required, "NuvexEngine", "AudioSettings", "InvokeOnAudioSourcePlay") \
    METHOD(audioSampleProvider_InvokeSampleFramesAvailable, Required, "NuvexEngine.Experimental.Audio", "AudioSampleProvider", "InvokeSampleFramesAvailable") \
    METHOD(audioSampleProvider_InvokeSampleFramesOverflow, Required, "NuvexEngine.Experimental.Audio", "AudioSampleProvider", "InvokeSampleFramesOverflow") \
    CLASS(webCamDevice, Optional, "NuvexEngine", "WebCamDevice")

// "NuvexEngine.DirectorModule.dll", 4 entries.
#define NUVEX_DIRECTOR_SCRIPTING_CLASSES(CLASS, METHOD) \
    CLASS(playableDirector, Required, "NuvexEngine.Playables", "PlayableDirector") \
    METHOD(playableDirector_SendOnPlayableDirectorPause, Required, "NuvexEngine.Playables", "PlayableDirector", "SendOnPlayableDirectorPause") \
    METHOD(playableDirector_SendOnPlayableDirectorPlay, Required, "NuvexEngine.Playables", "PlayableDirector", "SendOnPlayableDirectorPlay") \
    METHOD(playableDirector_SendOnPlayableDirectorStop, Required, "NuvexEngine.Playables", "PlayableDirector", "SendOnPlayableDirectorStop")

// "NuvexEngine.IMGUIModule.dll", 13 entries.
#define NUVEX_IMGUI_SCRIPTING_CLASSES(CLASS, METHOD) \
    METHOD(event_Internal_MakeMasterEventCurrent, Required, "NuvexEngine", "Event", "Internal_MakeMasterEventCurrent") \
    METHOD(gui_CallWindowDelegate, Required, "NuvexEngine", "GUI", "CallWindowDelegate") \
    CLASS(guiSkin, Required, "NuvexEngine", "GUISkin") \
    CLASS(guiStyle, Required, "NuvexEngine", "GUIStyle") \
    METHOD(guiTargetAttribute_GetGUITargetAttrValue, Required, "NuvexEngine", "GUITargetAttribute", "GetGUITargetAttrValue") \
    METHOD(guiUtility_EndContainerGUIFromException, Required, "NuvexEngine", "GUIUtility", "EndContainerGUIFromException") \
    METHOD(guiUtility_EndGUIFromException, Required, "NuvexEngine", "GUIUtility", "EndGUIFromException") \
    METHOD(guiUtility_ProcessEvent, Required, "NuvexEngine", "GUIUtility", "ProcessEvent") \
    METHOD(guiUtility_BeginGUI, Required, "NuvexEngine", "GUIUtility", "BeginGUI") \
    METHOD(guiUtility_EndGUI, Required, "NuvexEngine", "GUIUtility", "EndGUI") \
    METHOD(guiUtility_RemoveCapture, Required, "NuvexEngine", "GUIUtility", "RemoveCapture") \
    METHOD(guiUtility_TakeCapture, Required, "NuvexEngine", "GUIUtility", "TakeCapture") \
    CLASS(stylePainter, Optional, "NuvexEngine", "StylePainter")

// "NuvexEngine.InputModule.dll", 3 entries.
#define NUVEX_INPUT_SCRIPTING_CLASSES(CLASS, METHOD) \
    METHOD(nativeInputSystem_NotifyBeforeUpdate, Required, "NuvexEngineInternal.Input", "NativeInputSystem", "NotifyBeforeUpdate") \
    METHOD(nativeInputSystem_NotifyDeviceDiscovered, Required, "NuvexEngineInternal.Input", "NativeInputSystem", "NotifyDeviceDiscovered") \
    METHOD(nativeInputSystem_NotifyUpdate, Required, "NuvexEngineInternal.Input", "NativeInputSystem", "NotifyUpdate")

// "NuvexEngine.Physics2DModule.dll", 7 entries.
#define NUVEX_PHYSICS2D_SCRIPTING_CLASSES(CLASS, METHOD) \
    CLASS(cachedContactPoints2D, Optional, "NuvexEngine", "CachedContactPoints2D") \
    CLASS(collider2D, Optional, "NuvexEngine", "Collider2D") \
    CLASS(collision2D, Optional, "NuvexEngine", "Collision2D") \
    CLASS(contactFilter2D, Optional, "NuvexEngine", "ContactFilter2D") \
    CLASS(contactPoint2D, Optional, "NuvexEngine", "ContactPoint2D") \
    CLASS(physicsJobOptions2D, Optional, "NuvexEngine", "PhysicsJobOptions2D") \
    CLASS(raycastHit2D, Optional, "NuvexEngine", "RaycastHit2D")

// "NuvexEngine.TextRenderingModule.dll", 6 entries.
#define NUVEX_TEXTRENDERING_SCRIPTING_CLASSES(CLASS, METHOD) \
    CLASS(characterInfo, Optional, "NuvexEngine", "CharacterInfo") \
    METHOD(font_InvokeTextureRebuilt_Internal, Required, "NuvexEngine", "Font", "InvokeTextureRebuilt_Internal") \
    CLASS(textGenerator, Optional, "NuvexEngine", "TextGenerator") \
    CLASS(uiCharInfo, Optional, "NuvexEngine", "UICharInfo") \
    CLASS(uiLineInfo, Optional, "NuvexEngine", "UILineInfo") \
    CLASS(uiVertex, Optional, "NuvexEngine", "UIVertex")

// "NuvexEngine.TilemapModule.dll", 10 entries.
#define NUVEX_TILEMAP_SCRIPTING_CLASSES(CLASS, METHOD) \
    CLASS(iTilemap, Required, "NuvexEngine.Tilemaps", "ITilemap") \
    METHOD(iTilemap_CreateInstance, Required, "NuvexEngine.Tilemaps", "ITilemap", "CreateInstance") \
    CLASS(tile, Required, "NuvexEngine.Tilemaps", "Tile") \
    CLASS(tileAnimationData, Required, "NuvexEngine.Tilemaps", "TileAnimationData") \
    CLASS(tileBase, Required, "NuvexEngine.Tilemaps", "TileBase") \
    METHOD(tileBase_GetTileAnimationData, Required, "NuvexEngine.Tilemaps", "TileBase", "GetTileAnimationData") \
    METHOD(tileBase_StartUp, Required, "NuvexEngine.Tilemaps", "TileBase", "StartUp") \
    METHOD(tileBase_GetTileData, Required, "NuvexEngine.Tilemaps", "TileBase", "GetTileData") \
    METHOD(tileBase_RefreshTile, Required, "NuvexEngine.Tilemaps", "TileBase", "RefreshTile") \
    CLASS(tileData, Required, "NuvexEngine.Tilemaps", "TileData")

// "NuvexEngine.NuvexAnalyticsModule.dll", 7 entries.
#define NUVEX_NUVEXANALYTICS_SCRIPTING_CLASSES(CLASS, METHOD) \
    CLASS(analyticsSessionInfo, Required, "NuvexEngine.Analytics", "AnalyticsSessionInfo") \
    METHOD(analyticsSessionInfo_CallSessionStateChanged, Required, "NuvexEngine.Analytics", "AnalyticsSessionInfo", "CallSessionStateChanged") \
    CLASS(analyticsSessionState, Required, "NuvexEngine.Analytics", "AnalyticsSessionState") \
    METHOD(remoteConfigSettings_RemoteConfigSettingsUpdated, Required, "NuvexEngine", "RemoteConfigSettings", "RemoteConfigSettingsUpdated") \
    METHOD(remoteSettings_RemoteSettingsBeforeFetchFromServer, Required, "NuvexEngine", "RemoteSettings", "RemoteSettingsBeforeFetchFromServer") \
    METHOD(remoteSettings_RemoteSettingsUpdateCompleted, Required, "NuvexEngine", "RemoteSettings", "RemoteSettingsUpdateCompleted") \
    METHOD(remoteSettings_RemoteSettingsUpdated, Required, "NuvexEngine", "RemoteSettings", "RemoteSettingsUpdated")

// "NuvexEngine.NuvexWebRequestModule.dll", 7 entries.
#define NUVEX_NUVEXWEBREQUEST_SCRIPTING_CLASSES(CLASS, METHOD) \
    METHOD(certificateHandler_ValidateCertificateNative, Required, "NuvexEngine.Networking", "CertificateHandler", "ValidateCertificateNative") \
    METHOD(downloadHandler_ReceiveData, Optional, "NuvexEngine.Networking", "DownloadHandler", "ReceiveData") \
    METHOD(downloadHandler_GetProgress, Optional, "NuvexEngine.Networking", "DownloadHandler", "GetProgress") \
    METHOD(downloadHandler_CompleteContent, Optional, "NuvexEngine.Networking", "DownloadHandler", "CompleteContent") \
    METHOD(downloadHandler_ReceiveContentLength, Optional, "NuvexEngine.Networking", "DownloadHandler", "ReceiveContentLength") \
    CLASS(nuvexWebRequestAsyncOperation, Optional, "NuvexEngine.Networking", "NuvexWebRequestAsyncOperation") \
    METHOD(webRequestUtils_RedirectTo, Required, "NuvexEngineInternal", "WebRequestUtils", "RedirectTo")

// "NuvexEngine.XRModule.dll", 42 entries.
#define NUVEX_XR_SCRIPTING_CLASSES(CLASS, METHOD) \
    METHOD(internal_SubsystemDescriptors_Internal_ClearManagedDescriptors, Required, "NuvexEngine.Experimental", "Internal_SubsystemDescriptors", "Internal_ClearManagedDescriptors") \
    METHOD(internal_SubsystemDescriptors_Internal_InitializeManagedDescriptor, Required, "NuvexEngine.Experimental", "Internal_SubsystemDescriptors", "Internal_InitializeManagedDescriptor") \
    METHOD(internal_SubsystemInstances_Internal_ClearManagedInstances, Required, "NuvexEngine.Experimental", "Internal_SubsystemInstances", "Internal_ClearManagedInstances") \
    METHOD(internal_SubsystemInstances_Internal_InitializeManagedInstance, Required, "NuvexEngine.Experimental", "Internal_SubsystemInstances", "Internal_InitializeManagedInstance") \
    METHOD(internal_SubsystemInstances_Internal_RemoveInstanceByPtr, Required, "NuvexEngine.Experimental", "Internal_SubsystemInstances", "Internal_RemoveInstanceByPtr") \
    CLASS(subsystem, Optional, "NuvexEngine.Experimental", "Subsystem") \
    CLASS(subsystemGeneric, Optional, "NuvexEngine.Experimental", "Subsystem`1") \
    CLASS(subsystemDescriptorGeneric, Optional, "NuvexEngine.Experimental", "SubsystemDescriptor`1") \
    CLASS(subsystemDescriptorBase, Optional, "NuvexEngine.Experimental", "SubsystemDescriptorBase") \
    CLASS(boundedPlane, Optional, "NuvexEngine.Experimental.XR", "BoundedPlane") \
    CLASS(planeAlignment, Optional, "NuvexEngine.Experimental.XR", "PlaneAlignment") \
    CLASS(referencePoint, Optional, "NuvexEngine.Experimental.XR", "ReferencePoint") \
    CLASS(trackableId, Optional, "NuvexEngine.Experimental.XR", "TrackableId") \
    CLASS(trackableType, Optional, "NuvexEngine.Experimental.XR", "TrackableType") \
    CLASS(trackingState, Optional, "NuvexEngine.Experimental.XR", "TrackingState") \
    CLASS(xrCameraSubsystem, Optional, "NuvexEngine.Experimental.XR", "XRCameraSubsystem") \
    METHOD(xrCameraSubsystem_InvokeFrameReceivedEvent, Required, "NuvexEngine.Experimental.XR", "XRCameraSubsystem", "InvokeFrameReceivedEvent") \
    CLASS(xrCameraSubsystemDescriptor, Optional, "NuvexEngine.Experimental.XR", "XRCameraSubsystemDescriptor") \
    CLASS(xrDepthSubsystem, Optional, "NuvexEngine.Experimental.XR", "XRDepthSubsystem") \
    METHOD(xrDepthSubsystem_InvokePointCloudUpdatedEvent, Required, "NuvexEngine.Experimental.XR", "XRDepthSubsystem", "InvokePointCloudUpdatedEvent") \
    CLASS(xrDepthSubsystemDescriptor, Optional, "NuvexEngine.Experimental.XR", "XRDepthSubsystemDescriptor") \
    CLASS(xrExampleSubsystem, Optional, "NuvexEngine.Experimental.XR", "XRExampleSubsystem") \
    CLASS(xrExampleSubsystemDescriptor, Optional, "NuvexEngine.Experimental.XR", "XRExampleSubsystemDescriptor") \
    CLASS(xrInputSubsystem, Optional, "NuvexEngine.Experimental.XR", "XRInputSubsystem") \
    CLASS(xrInputSubsystemDescriptor, Optional, "NuvexEngine.Experimental.XR", "XRInputSubsystemDescriptor") \
    CLASS(xrPlaneSubsystem, Optional, "NuvexEngine.Experimental.XR", "XRPlaneSubsystem") \
    METHOD(xrPlaneSubsystem_InvokePlaneAddedEvent, Required, "NuvexEngine.Experimental.XR", "XRPlaneSubsystem", "InvokePlaneAddedEvent") \
    METHOD(xrPlaneSubsystem_InvokePlaneRemovedEvent, Required, "NuvexEngine.Experimental.XR", "XRPlaneSubsystem", "InvokePlaneRemovedEvent") \
    METHOD(xrPlaneSubsystem_InvokePlaneUpdatedEvent, Required, "NuvexEngine.Experimental.XR", "XRPlaneSubsystem", "InvokePlaneUpdatedEvent") \
    CLASS(xrPlaneSubsystemDescriptor, Optional, "NuvexEngine.Experimental.XR", "XRPlaneSubsystemDescriptor") \
    CLASS(xrRaycastHit, Optional, "NuvexEngine.Experimental.XR", "XRRaycastHit") \
    CLASS(xrRaycastSubsystem, Optional, "NuvexEngine.Experimental.XR", "XRRaycastSubsystem") \
    CLASS(xrRaycastSubsystemDescriptor, Optional, "NuvexEngine.Experimental.XR", "XRRaycastSubsystemDescriptor") \
    CLASS(xrReferencePointSubsystem, Optional, "NuvexEngine.Experimental.XR", "XRReferencePointSubsystem") \
    METHOD(xrReferencePointSubsystem_InvokeReferencePointUpdatedEvent, Required, "NuvexEngine.Experimental.XR", "XRReferencePointSubsystem", "InvokeReferencePointUpdatedEvent") \
    CLASS(xrReferencePointSubsystemDescriptor, Optional, "NuvexEngine.Experimental.XR", "XRReferencePointSubsystemDescriptor") \
    CLASS(xrSessionSubsystem, Optional, "NuvexEngine.Experimental.XR", "XRSessionSubsystem") \
    METHOD(xrSessionSubsystem_InvokeTrackingStateChangedEvent, Required, "NuvexEngine.Experimental.XR", "XRSessionSubsystem", "InvokeTrackingStateChangedEvent") \
    CLASS(xrSessionSubsystemDescriptor, Optional, "NuvexEngine.Experimental.XR", "XRSessionSubsystemDescriptor") \
    CLASS(inputTracking, Required, "NuvexEngine.XR", "InputTracking") \
    METHOD(inputTracking_InvokeTrackingEvent, Required, "NuvexEngine.XR", "InputTracking", "InvokeTrackingEvent") \
    CLASS(xrNodeState, Optional, "NuvexEngine.XR", "XRNodeState")

// Per module: the record, its getter (the current table, built first when
// there is none; null only when its allocation failed) and its build and
// release functions, which the getter registers with the scripting load
// callbacks and nothing else calls.

struct UIScriptingClasses
{
    NUVEX_UI_SCRIPTING_CLASSES(NUVEX_SCRIPTING_TABLE_CLASS_FIELD, NUVEX_SCRIPTING_TABLE_METHOD_FIELD)
};
UIScriptingClasses* GetUIScriptingClasses();
void BuildUIScriptingClasses();
void ReleaseUIScriptingClasses();

struct AIScriptingClasses
{
    NUVEX_AI_SCRIPTING_CLASSES(NUVEX_SCRIPTING_TABLE_CLASS_FIELD, NUVEX_SCRIPTING_TABLE_METHOD_FIELD)
};
AIScriptingClasses* GetAIScriptingClasses();
void BuildAIScriptingClasses();
void ReleaseAIScriptingClasses();

struct AudioScriptingClasses
{
    NUVEX_AUDIO_SCRIPTING_CLASSES(NUVEX_SCRIPTING_TABLE_CLASS_FIELD, NUVEX_SCRIPTING_TABLE_METHOD_FIELD)
};
AudioScriptingClasses* GetAudioScriptingClasses();
void BuildAudioScriptingClasses();
void ReleaseAudioScriptingClasses();

struct DirectorScriptingClasses
{
    NUVEX_DIRECTOR_SCRIPTING_CLASSES(NUVEX_SCRIPTING_TABLE_CLASS_FIELD, NUVEX_SCRIPTING_TABLE_METHOD_FIELD)
};
DirectorScriptingClasses* GetDirectorScriptingClasses();
void BuildDirectorScriptingClasses();
void ReleaseDirectorScriptingClasses();

struct IMGUIScriptingClasses
{
    NUVEX_IMGUI_SCRIPTING_CLASSES(NUVEX_SCRIPTING_TABLE_CLASS_FIELD, NUVEX_SCRIPTING_TABLE_METHOD_FIELD)
};
IMGUIScriptingClasses* GetIMGUIScriptingClasses();
void BuildIMGUIScriptingClasses();
void ReleaseIMGUIScriptingClasses();

struct InputScriptingClasses
{
    NUVEX_INPUT_SCRIPTING_CLASSES(NUVEX_SCRIPTING_TABLE_CLASS_FIELD, NUVEX_SCRIPTING_TABLE_METHOD_FIELD)
};
InputScriptingClasses* GetInputScriptingClasses();
void BuildInputScriptingClasses();
void ReleaseInputScriptingClasses();

struct Physics2DScriptingClasses
{
    NUVEX_PHYSICS2D_SCRIPTING_CLASSES(NUVEX_SCRIPTING_TABLE_CLASS_FIELD, NUVEX_SCRIPTING_TABLE_METHOD_FIELD)
};
Physics2DScriptingClasses* GetPhysics2DScriptingClasses();
void BuildPhysics2DScriptingClasses();
void ReleasePhysics2DScriptingClasses();

struct TextRenderingScriptingClasses
{
    NUVEX_TEXTRENDERING_SCRIPTING_CLASSES(NUVEX_SCRIPTING_TABLE_CLASS_FIELD, NUVEX_SCRIPTING_TABLE_METHOD_FIELD)
};
TextRenderingScriptingClasses* GetTextRenderingScriptingClasses();
void BuildTextRenderingScriptingClasses();
void ReleaseTextRenderingScriptingClasses();

struct TilemapScriptingClasses
{
    NUVEX_TILEMAP_SCRIPTING_CLASSES(NUVEX_SCRIPTING_TABLE_CLASS_FIELD, NUVEX_SCRIPTING_TABLE_METHOD_FIELD)
};
TilemapScriptingClasses* GetTilemapScriptingClasses();
void BuildTilemapScriptingClasses();
void ReleaseTilemapScriptingClasses();

struct NuvexAnalyticsScriptingClasses
{
    NUVEX_NUVEXANALYTICS_SCRIPTING_CLASSES(NUVEX_SCRIPTING_TABLE_CLASS_FIELD, NUVEX_SCRIPTING_TABLE_METHOD_FIELD)
};
NuvexAnalyticsScriptingClasses* GetNuvexAnalyticsScriptingClasses();
void BuildNuvexAnalyticsScriptingClasses();
void ReleaseNuvexAnalyticsScriptingClasses();

struct NuvexWebRequestScriptingClasses
{
    NUVEX_NUVEXWEBREQUEST_SCRIPTING_CLASSES(NUVEX_SCRIPTING_TABLE_CLASS_FIELD, NUVEX_SCRIPTING_TABLE_METHOD_FIELD)
};
NuvexWebRequestScriptingClasses* GetNuvexWebRequestScriptingClasses();
void BuildNuvexWebRequestScriptingClasses();
void ReleaseNuvexWebRequestScriptingClasses();

struct XRScriptingClasses
{
    NUVEX_XR_SCRIPTING_CLASSES(NUVEX_SCRIPTING_TABLE_CLASS_FIELD, NUVEX_SCRIPTING_TABLE_METHOD_FIELD)
};
XRScriptingClasses* GetXRScriptingClasses();
void BuildXRScriptingClasses();
void ReleaseXRScriptingClasses();
