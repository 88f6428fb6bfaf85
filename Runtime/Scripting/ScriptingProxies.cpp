#include "Runtime/Scripting/ScriptingProxies.h"

// The proxies of the engine's script API types, one array per module's
// assembly, constant-initialised; each module links its proxies from its own
// static initialiser and unlinks them at process exit.

// Referenced by the proxy registry so that linking the registry links these.
extern const bool g_ScriptingProxiesLinked;
const bool g_ScriptingProxiesLinked = true;

namespace
{
// NuvexEngine.Object resolves m_CachedPtr as well.
constinit ObjectScriptingProxy s_ObjectProxy{"NuvexEngine.CoreModule.dll", "NuvexEngine", "Object"};

// "NuvexEngine.CoreModule.dll": 167.
constinit ScriptingClassProxy s_CoreProxies[] = {
    {"NuvexEngine.CoreModule.dll", "Nuvex.Collections", "Allocator"},
    {"NuvexEngine.CoreModule.dll", "Nuvex.Collections", "DeallocateOnJobCompletionAttribute"},
    {"NuvexEngine.CoreModule.dll", "Nuvex.Collections", "NativeDisableParallelForRestrictionAttribute"},
    {"NuvexEngine.CoreModule.dll", "Nuvex.Collections", "NativeFixedLengthAttribute"},
    {"NuvexEngine.CoreModule.dll", "Nuvex.Collections", "NativeMatchesParallelForLengthAttribute"},
    {"NuvexEngine.CoreModule.dll", "Nuvex.Collections", "ReadOnlyAttribute"},
    {"NuvexEngine.CoreModule.dll", "Nuvex.Collections", "WriteOnlyAttribute"},
    {"NuvexEngine.CoreModule.dll", "Nuvex.Collections.LowLevel.Unsafe", "NativeContainerAttribute"},
    {"NuvexEngine.CoreModule.dll", "Nuvex.Collections.LowLevel.Unsafe", "NativeContainerIsAtomicWriteOnlyAttribute"},
    {"NuvexEngine.CoreModule.dll", "Nuvex.Collections.LowLevel.Unsafe", "NativeContainerIsReadOnlyAttribute"},
    {"NuvexEngine.CoreModule.dll", "Nuvex.Collections.LowLevel.Unsafe", "NativeContainerNeedsThreadIndexAttribute"},
    {"NuvexEngine.CoreModule.dll", "Nuvex.Collections.LowLevel.Unsafe", "NativeContainerSupportsDeallocateOnJobCompletionAttribute"},
    {"NuvexEngine.CoreModule.dll", "Nuvex.Collections.LowLevel.Unsafe", "NativeContainerSupportsDeferredConvertListToArray"},
    {"NuvexEngine.CoreModule.dll", "Nuvex.Collections.LowLevel.Unsafe", "NativeContainerSupportsMinMaxWriteRestrictionAttribute"},
    {"NuvexEngine.CoreModule.dll", "Nuvex.Collections.LowLevel.Unsafe", "NativeDisableContainerSafetyRestrictionAttribute"},
    {"NuvexEngine.CoreModule.dll", "Nuvex.Collections.LowLevel.Unsafe", "NativeDisableUnsafePtrRestrictionAttribute"},
    {"NuvexEngine.CoreModule.dll", "Nuvex.Collections.LowLevel.Unsafe", "NativeSetClassTypeToNullOnScheduleAttribute"},
    {"NuvexEngine.CoreModule.dll", "Nuvex.Collections.LowLevel.Unsafe", "NativeSetThreadIndexAttribute"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "AnimationCurve"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "Application"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "AssemblyIsEditorAssembly"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "YieldInstruction"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "AsyncOperation"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "AttributeHelperEngine"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "Component"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "Behaviour"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "BoneWeight"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "BootConfigData"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "Vector3"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "Bounds"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "BoundsInt"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "CachedAssetBundle"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "CacheIndex"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "Camera"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "ClassLibraryInitializer"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "Color"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "Color32"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "ColorGamut"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "ComputeBuffer"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "ContextMenu"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "Coroutine"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "Texture"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "Cubemap"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "CullingGroup"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "RenderTexture"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "CustomRenderTexture"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "CustomRenderTextureUpdateZone"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "DefaultExecutionOrder"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "DiagnosticSwitch"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "Display"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "EnumInfo"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "ExcludeFromObjectFactoryAttribute"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "ExcludeFromPresetAttribute"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "FailedToLoadScriptObject"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "GameObject"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "Gradient"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "GradientAlphaKey"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "GradientColorKey"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "Hash128"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "HelpURLAttribute"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "HideInInspector"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "ImageEffectAfterScale"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "ImageEffectOpaque"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "ImageEffectTransformsToLDR"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "Keyframe"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "LayerMask"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "LightmapData"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "LOD"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "LowerResBlitTexture"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "ManagedStreamHelpers"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "Material"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "Matrix4x4"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "Mesh"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "MeshFilter"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "Renderer"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "MeshRenderer"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "CodeBehaviour"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "ScriptableObject"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "Plane"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "PreferBinarySerialization"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "PreloadData"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "PropertyName"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "Quaternion"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "Rect"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "RectInt"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "RectOffset"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "Transform"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "RectTransform"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "ReflectionProbe"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "Resolution"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "ResourceRequest"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "SendMouseEvents"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "SerializeField"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "SerializePrivateVariables"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "SetupCoroutine"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "Sprite"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "StackTraceUtility"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "Texture2D"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "Texture2DArray"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "Texture3D"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "TrackedReference"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "UnhandledExceptionHandler"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "NuvexException"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "NuvexSynchronizationContext"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "Vector2"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "Vector2Int"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "Vector3Int"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "Vector4"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "WaitForEndOfFrame"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "WaitForFixedUpdate"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine", "WaitForSeconds"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Events", "NuvexEventBase"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Events", "NuvexEvent"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Experimental.GlobalIllumination", "LightDataGI"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Experimental.GlobalIllumination", "Lightmapping"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Experimental.LowLevel", "PlayerLoopSystemInternal"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Experimental.Playables", "CameraPlayable"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Experimental.Playables", "MaterialEffectPlayable"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Experimental.Playables", "TextureMixerPlayable"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Experimental.Playables", "TexturePlayableOutput"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Experimental.PlayerLoop", "EarlyUpdate"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Experimental.PlayerLoop", "FixedUpdate"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Experimental.PlayerLoop", "Initialization"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Experimental.PlayerLoop", "PostLateUpdate"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Experimental.PlayerLoop", "PreLateUpdate"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Experimental.PlayerLoop", "PreUpdate"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Experimental.PlayerLoop", "Update"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Experimental.Rendering", "CameraProperties"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Experimental.Rendering", "CoreCameraValues"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Experimental.Rendering", "CullResults"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Experimental.Rendering", "DrawShadowsSettings"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Experimental.Rendering", "RenderPipelineManager"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Experimental.Rendering", "ScriptableCullingParameters"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Experimental.Rendering", "ShadowSplitData"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Experimental.Rendering", "SupportedRenderingFeatures"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Experimental.Rendering", "VisibleLight"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Experimental.Rendering", "VisibleReflectionProbe"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Experimental.U2D", "SpriteBone"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.iOS", "LocalNotification"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.iOS", "OnDemandResourcesRequest"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.iOS", "RemoteNotification"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Networking.PlayerConnection", "PlayerConnection"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Playables", "Playable"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Playables", "PlayableAsset"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Playables", "PlayableBehaviour"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Playables", "PlayableGraph"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Playables", "PlayableHandle"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Playables", "PlayableOutput"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Playables", "PlayableOutputHandle"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Playables", "ScriptPlayableOutput"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Profiling", "Sampler"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Profiling", "CustomSampler"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Profiling", "Profiler"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Profiling", "Recorder"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Rendering", "AsyncGPUReadbackRequest"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Rendering", "CommandBuffer"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Rendering", "GPUFence"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Rendering", "GraphicsDeviceType"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Rendering", "PlatformKeywordSet"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Rendering", "ReflectionProbeBlendInfo"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Rendering", "ShaderKeyword"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Rendering", "ShaderKeywordSet"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Rendering", "SphericalHarmonicsL2"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.SceneManagement", "SceneManager"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.Serialization", "FormerlySerializedAsAttribute"},
    {"NuvexEngine.CoreModule.dll", "NuvexEngine.U2D", "SpriteAtlasManager"},
};
ScriptingProxy* const s_CoreOrder[] = {
    &s_CoreProxies[0], &s_CoreProxies[1], &s_CoreProxies[2], &s_CoreProxies[3], &s_CoreProxies[4],
    &s_CoreProxies[5], &s_CoreProxies[6], &s_CoreProxies[7], &s_CoreProxies[8], &s_CoreProxies[9],
    &s_CoreProxies[10], &s_CoreProxies[11], &s_CoreProxies[12], &s_CoreProxies[13], &s_CoreProxies[14],
    &s_CoreProxies[15], &s_CoreProxies[16], &s_CoreProxies[17], &s_CoreProxies[18], &s_CoreProxies[19],
    &s_CoreProxies[20], &s_CoreProxies[21], &s_CoreProxies[22], &s_CoreProxies[23], &s_ObjectProxy,
    &s_CoreProxies[24], &s_CoreProxies[25], &s_CoreProxies[26], &s_CoreProxies[27], &s_CoreProxies[28],
    &s_CoreProxies[29], &s_CoreProxies[30], &s_CoreProxies[31], &s_CoreProxies[32], &s_CoreProxies[33],
    &s_CoreProxies[34], &s_CoreProxies[35], &s_CoreProxies[36], &s_CoreProxies[37], &s_CoreProxies[38],
    &s_CoreProxies[39], &s_CoreProxies[40], &s_CoreProxies[41], &s_CoreProxies[42], &s_CoreProxies[43],
    &s_CoreProxies[44], &s_CoreProxies[45], &s_CoreProxies[46], &s_CoreProxies[47], &s_CoreProxies[48],
    &s_CoreProxies[49], &s_CoreProxies[50], &s_CoreProxies[51], &s_CoreProxies[52], &s_CoreProxies[53],
    &s_CoreProxies[54], &s_CoreProxies[55], &s_CoreProxies[56], &s_CoreProxies[57], &s_CoreProxies[58],
    &s_CoreProxies[59], &s_CoreProxies[60], &s_CoreProxies[61], &s_CoreProxies[62], &s_CoreProxies[63],
    &s_CoreProxies[64], &s_CoreProxies[65], &s_CoreProxies[66], &s_CoreProxies[67], &s_CoreProxies[68],
    &s_CoreProxies[69], &s_CoreProxies[70], &s_CoreProxies[71], &s_CoreProxies[72], &s_CoreProxies[73],
    &s_CoreProxies[74], &s_CoreProxies[75], &s_CoreProxies[76], &s_CoreProxies[77], &s_CoreProxies[78],
    &s_CoreProxies[79], &s_CoreProxies[80], &s_CoreProxies[81], &s_CoreProxies[82], &s_CoreProxies[83],
    &s_CoreProxies[84], &s_CoreProxies[85], &s_CoreProxies[86], &s_CoreProxies[87], &s_CoreProxies[88],
    &s_CoreProxies[89], &s_CoreProxies[90], &s_CoreProxies[91], &s_CoreProxies[92], &s_CoreProxies[93],
    &s_CoreProxies[94], &s_CoreProxies[95], &s_CoreProxies[96], &s_CoreProxies[97], &s_CoreProxies[98],
    &s_CoreProxies[99], &s_CoreProxies[100], &s_CoreProxies[101], &s_CoreProxies[102], &s_CoreProxies[103],
    &s_CoreProxies[104], &s_CoreProxies[105], &s_CoreProxies[106], &s_CoreProxies[107], &s_CoreProxies[108],
    &s_CoreProxies[109], &s_CoreProxies[110], &s_CoreProxies[111], &s_CoreProxies[112], &s_CoreProxies[113],
    &s_CoreProxies[114], &s_CoreProxies[115], &s_CoreProxies[116], &s_CoreProxies[117], &s_CoreProxies[118],
    &s_CoreProxies[119], &s_CoreProxies[120], &s_CoreProxies[121], &s_CoreProxies[122], &s_CoreProxies[123],
    &s_CoreProxies[124], &s_CoreProxies[125], &s_CoreProxies[126], &s_CoreProxies[127], &s_CoreProxies[128],
    &s_CoreProxies[129], &s_CoreProxies[130], &s_CoreProxies[131], &s_CoreProxies[132], &s_CoreProxies[133],
    &s_CoreProxies[134], &s_CoreProxies[135], &s_CoreProxies[136], &s_CoreProxies[137], &s_CoreProxies[138],
    &s_CoreProxies[139], &s_CoreProxies[140], &s_CoreProxies[141], &s_CoreProxies[142], &s_CoreProxies[143],
    &s_CoreProxies[144], &s_CoreProxies[145], &s_CoreProxies[146], &s_CoreProxies[147], &s_CoreProxies[148],
    &s_CoreProxies[149], &s_CoreProxies[150], &s_CoreProxies[151], &s_CoreProxies[152], &s_CoreProxies[153],
    &s_CoreProxies[154], &s_CoreProxies[155], &s_CoreProxies[156], &s_CoreProxies[157], &s_CoreProxies[158],
    &s_CoreProxies[159], &s_CoreProxies[160], &s_CoreProxies[161], &s_CoreProxies[162], &s_CoreProxies[163],
    &s_CoreProxies[164], &s_CoreProxies[165]
};
static_assert(sizeof(s_CoreOrder) / sizeof(s_CoreOrder[0]) == 167);

// "NuvexEngine.UIModule.dll": 1.
constinit ScriptingClassProxy s_UIProxies[] = {
    {"NuvexEngine.UIModule.dll", "NuvexEngine", "Canvas"},
};
ScriptingProxy* const s_UIOrder[] = {
    &s_UIProxies[0]
};
static_assert(sizeof(s_UIOrder) / sizeof(s_UIOrder[0]) == 1);

// "NuvexEngine.ARModule.dll": 6.
constinit ScriptingClassProxy s_ARProxies[] = {
    {"NuvexEngine.ARModule.dll", "NuvexEngine.XR.Tango", "CoordinateFramePair"},
    {"NuvexEngine.ARModule.dll", "NuvexEngine.XR.Tango", "GridIndex"},
    {"NuvexEngine.ARModule.dll", "NuvexEngine.XR.Tango", "MeshReconstructionConfig"},
    {"NuvexEngine.ARModule.dll", "NuvexEngine.XR.Tango", "MeshReconstructionServer"},
    {"NuvexEngine.ARModule.dll", "NuvexEngine.XR.Tango", "PoseData"},
    {"NuvexEngine.ARModule.dll", "NuvexEngine.XR.Tango", "TangoInputTracking"},
};
ScriptingProxy* const s_AROrder[] = {
    &s_ARProxies[0], &s_ARProxies[1], &s_ARProxies[2], &s_ARProxies[3], &s_ARProxies[4], &s_ARProxies[5]
};
static_assert(sizeof(s_AROrder) / sizeof(s_AROrder[0]) == 6);

// "NuvexEngine.AIModule.dll": 3.
constinit ScriptingClassProxy s_AIProxies[] = {
    {"NuvexEngine.AIModule.dll", "NuvexEngine.AI", "NavMesh"},
    {"NuvexEngine.AIModule.dll", "NuvexEngine.AI", "NavMeshBuildSource"},
    {"NuvexEngine.AIModule.dll", "NuvexEngine.AI", "NavMeshTriangulation"},
};
ScriptingProxy* const s_AIOrder[] = {
    &s_AIProxies[0], &s_AIProxies[1], &s_AIProxies[2]
};
static_assert(sizeof(s_AIOrder) / sizeof(s_AIOrder[0]) == 3);

// "NuvexEngine.AccessibilityModule.dll": 1.
constinit ScriptingClassProxy s_AccessibilityProxies[] = {
    {"NuvexEngine.AccessibilityModule.dll", "NuvexEngine.Accessibility", "VisionUtility"},
};
ScriptingProxy* const s_AccessibilityOrder[] = {
    &s_AccessibilityProxies[0]
};
static_assert(sizeof(s_AccessibilityOrder) / sizeof(s_AccessibilityOrder[0]) == 1);

// "NuvexEngine.AssetBundleModule.dll": 2.
constinit ScriptingClassProxy s_AssetBundleProxies[] = {
    {"NuvexEngine.AssetBundleModule.dll", "NuvexEngine", "AssetBundleCreateRequest"},
    {"NuvexEngine.AssetBundleModule.dll", "NuvexEngine", "AssetBundleRequest"},
};
ScriptingProxy* const s_AssetBundleOrder[] = {
    &s_AssetBundleProxies[0], &s_AssetBundleProxies[1]
};
static_assert(sizeof(s_AssetBundleOrder) / sizeof(s_AssetBundleOrder[0]) == 2);

// "NuvexEngine.AudioModule.dll": 7.
constinit ScriptingClassProxy s_AudioProxies[] = {
    {"NuvexEngine.AudioModule.dll", "NuvexEngine.Audio", "AudioClipPlayable"},
    {"NuvexEngine.AudioModule.dll", "NuvexEngine.Audio", "AudioMixerPlayable"},
    {"NuvexEngine.AudioModule.dll", "NuvexEngine.Audio", "AudioPlayableOutput"},
    {"NuvexEngine.AudioModule.dll", "NuvexEngine", "AudioClip"},
    {"NuvexEngine.AudioModule.dll", "NuvexEngine", "AudioSettings"},
    {"NuvexEngine.AudioModule.dll", "NuvexEngine", "WebCamDevice"},
    {"NuvexEngine.AudioModule.dll", "NuvexEngine.Experimental.Audio", "AudioSampleProvider"},
};
ScriptingProxy* const s_AudioOrder[] = {
    &s_AudioProxies[0], &s_AudioProxies[1], &s_AudioProxies[2], &s_AudioProxies[3], &s_AudioProxies[4],
    &s_AudioProxies[5], &s_AudioProxies[6]
};
static_assert(sizeof(s_AudioOrder) / sizeof(s_AudioOrder[0]) == 7);

// "NuvexEngine.DirectorModule.dll": 1.
constinit ScriptingClassProxy s_DirectorProxies[] = {
    {"NuvexEngine.DirectorModule.dll", "NuvexEngine.Playables", "PlayableDirector"},
};
ScriptingProxy* const s_DirectorOrder[] = {
    &s_DirectorProxies[0]
};
static_assert(sizeof(s_DirectorOrder) / sizeof(s_DirectorOrder[0]) == 1);

// "NuvexEngine.IMGUIModule.dll": 13.
constinit ScriptingClassProxy s_IMGUIProxies[] = {
    {"NuvexEngine.IMGUIModule.dll", "NuvexEngine", "Event"},
    {"NuvexEngine.IMGUIModule.dll", "NuvexEngine", "GUI"},
    {"NuvexEngine.IMGUIModule.dll", "NuvexEngine", "GUILayoutEntry"},
    {"NuvexEngine.IMGUIModule.dll", "NuvexEngine", "GUILayoutGroup"},
    {"NuvexEngine.IMGUIModule.dll", "NuvexEngine", "GUIScrollGroup"},
    {"NuvexEngine.IMGUIModule.dll", "NuvexEngine", "GUISkin"},
    {"NuvexEngine.IMGUIModule.dll", "NuvexEngine", "GUIStyle"},
    {"NuvexEngine.IMGUIModule.dll", "NuvexEngine", "GUITargetAttribute"},
    {"NuvexEngine.IMGUIModule.dll", "NuvexEngine", "GUIUtility"},
    {"NuvexEngine.IMGUIModule.dll", "NuvexEngine", "ScrollViewState"},
    {"NuvexEngine.IMGUIModule.dll", "NuvexEngine", "SliderState"},
    {"NuvexEngine.IMGUIModule.dll", "NuvexEngine", "StylePainter"},
    {"NuvexEngine.IMGUIModule.dll", "NuvexEngine", "TextEditor"},
};
ScriptingProxy* const s_IMGUIOrder[] = {
    &s_IMGUIProxies[0], &s_IMGUIProxies[1], &s_IMGUIProxies[2], &s_IMGUIProxies[3], &s_IMGUIProxies[4],
    &s_IMGUIProxies[5], &s_IMGUIProxies[6], &s_IMGUIProxies[7], &s_IMGUIProxies[8], &s_IMGUIProxies[9],
    &s_IMGUIProxies[10], &s_IMGUIProxies[11], &s_IMGUIProxies[12]
};
static_assert(sizeof(s_IMGUIOrder) / sizeof(s_IMGUIOrder[0]) == 13);

// "NuvexEngine.InputModule.dll": 1.
constinit ScriptingClassProxy s_InputProxies[] = {
    {"NuvexEngine.InputModule.dll", "NuvexEngineInternal.Input", "NativeInputSystem"},
};
ScriptingProxy* const s_InputOrder[] = {
    &s_InputProxies[0]
};
static_assert(sizeof(s_InputOrder) / sizeof(s_InputOrder[0]) == 1);

// "NuvexEngine.Physics2DModule.dll": 8.
constinit ScriptingClassProxy s_Physics2DProxies[] = {
    {"NuvexEngine.Physics2DModule.dll", "NuvexEngine", "CachedContactPoints2D"},
    {"NuvexEngine.Physics2DModule.dll", "NuvexEngine", "Collider2D"},
    {"NuvexEngine.Physics2DModule.dll", "NuvexEngine", "Collision2D"},
    {"NuvexEngine.Physics2DModule.dll", "NuvexEngine", "ContactFilter2D"},
    {"NuvexEngine.Physics2DModule.dll", "NuvexEngine", "ContactPoint2D"},
    {"NuvexEngine.Physics2DModule.dll", "NuvexEngine", "Physics2D"},
    {"NuvexEngine.Physics2DModule.dll", "NuvexEngine", "PhysicsJobOptions2D"},
    {"NuvexEngine.Physics2DModule.dll", "NuvexEngine", "RaycastHit2D"},
};
ScriptingProxy* const s_Physics2DOrder[] = {
    &s_Physics2DProxies[0], &s_Physics2DProxies[1], &s_Physics2DProxies[2], &s_Physics2DProxies[3],
    &s_Physics2DProxies[4], &s_Physics2DProxies[5], &s_Physics2DProxies[6], &s_Physics2DProxies[7]
};
static_assert(sizeof(s_Physics2DOrder) / sizeof(s_Physics2DOrder[0]) == 8);

// "NuvexEngine.TextRenderingModule.dll": 6.
constinit ScriptingClassProxy s_TextRenderingProxies[] = {
    {"NuvexEngine.TextRenderingModule.dll", "NuvexEngine", "CharacterInfo"},
    {"NuvexEngine.TextRenderingModule.dll", "NuvexEngine", "Font"},
    {"NuvexEngine.TextRenderingModule.dll", "NuvexEngine", "TextGenerator"},
    {"NuvexEngine.TextRenderingModule.dll", "NuvexEngine", "UICharInfo"},
    {"NuvexEngine.TextRenderingModule.dll", "NuvexEngine", "UILineInfo"},
    {"NuvexEngine.TextRenderingModule.dll", "NuvexEngine", "UIVertex"},
};
ScriptingProxy* const s_TextRenderingOrder[] = {
    &s_TextRenderingProxies[0], &s_TextRenderingProxies[1], &s_TextRenderingProxies[2], &s_TextRenderingProxies[3],
    &s_TextRenderingProxies[4], &s_TextRenderingProxies[5]
};
static_assert(sizeof(s_TextRenderingOrder) / sizeof(s_TextRenderingOrder[0]) == 6);

// "NuvexEngine.TilemapModule.dll": 5.
constinit ScriptingClassProxy s_TilemapProxies[] = {
    {"NuvexEngine.TilemapModule.dll", "NuvexEngine.Tilemaps", "ITilemap"},
    {"NuvexEngine.TilemapModule.dll", "NuvexEngine.Tilemaps", "TileBase"},
    {"NuvexEngine.TilemapModule.dll", "NuvexEngine.Tilemaps", "Tile"},
    {"NuvexEngine.TilemapModule.dll", "NuvexEngine.Tilemaps", "TileAnimationData"},
    {"NuvexEngine.TilemapModule.dll", "NuvexEngine.Tilemaps", "TileData"},
};
ScriptingProxy* const s_TilemapOrder[] = {
    &s_TilemapProxies[0], &s_TilemapProxies[1], &s_TilemapProxies[2], &s_TilemapProxies[3], &s_TilemapProxies[4]
};
static_assert(sizeof(s_TilemapOrder) / sizeof(s_TilemapOrder[0]) == 5);

// "NuvexEngine.UIElementsModule.dll": 1.
constinit ScriptingClassProxy s_UIElementsProxies[] = {
    {"NuvexEngine.UIElementsModule.dll", "NuvexEngine.Yoga", "Native"},
};
ScriptingProxy* const s_UIElementsOrder[] = {
    &s_UIElementsProxies[0]
};
static_assert(sizeof(s_UIElementsOrder) / sizeof(s_UIElementsOrder[0]) == 1);

// "NuvexEngine.NuvexAnalyticsModule.dll": 4.
constinit ScriptingClassProxy s_NuvexAnalyticsProxies[] = {
    {"NuvexEngine.NuvexAnalyticsModule.dll", "NuvexEngine.Analytics", "AnalyticsSessionInfo"},
    {"NuvexEngine.NuvexAnalyticsModule.dll", "NuvexEngine.Analytics", "AnalyticsSessionState"},
    {"NuvexEngine.NuvexAnalyticsModule.dll", "NuvexEngine", "RemoteConfigSettings"},
    {"NuvexEngine.NuvexAnalyticsModule.dll", "NuvexEngine", "RemoteSettings"},
};
ScriptingProxy* const s_NuvexAnalyticsOrder[] = {
    &s_NuvexAnalyticsProxies[0], &s_NuvexAnalyticsProxies[1], &s_NuvexAnalyticsProxies[2],
    &s_NuvexAnalyticsProxies[3]
};
static_assert(sizeof(s_NuvexAnalyticsOrder) / sizeof(s_NuvexAnalyticsOrder[0]) == 4);

// "NuvexEngine.NuvexWebRequestModule.dll": 4.
constinit ScriptingClassProxy s_NuvexWebRequestProxies[] = {
    {"NuvexEngine.NuvexWebRequestModule.dll", "NuvexEngine.Networking", "CertificateHandler"},
    {"NuvexEngine.NuvexWebRequestModule.dll", "NuvexEngine.Networking", "DownloadHandler"},
    {"NuvexEngine.NuvexWebRequestModule.dll", "NuvexEngine.Networking", "NuvexWebRequestAsyncOperation"},
    {"NuvexEngine.NuvexWebRequestModule.dll", "NuvexEngineInternal", "WebRequestUtils"},
};
ScriptingProxy* const s_NuvexWebRequestOrder[] = {
    &s_NuvexWebRequestProxies[0], &s_NuvexWebRequestProxies[1], &s_NuvexWebRequestProxies[2],
    &s_NuvexWebRequestProxies[3]
};
static_assert(sizeof(s_NuvexWebRequestOrder) / sizeof(s_NuvexWebRequestOrder[0]) == 4);

// "NuvexEngine.XRModule.dll": 13.
constinit ScriptingClassProxy s_XRProxies[] = {
    {"NuvexEngine.XRModule.dll", "NuvexEngine.Experimental", "Internal_SubsystemDescriptors"},
    {"NuvexEngine.XRModule.dll", "NuvexEngine.Experimental", "Internal_SubsystemInstances"},
    {"NuvexEngine.XRModule.dll", "NuvexEngine.Experimental", "Subsystem"},
    {"NuvexEngine.XRModule.dll", "NuvexEngine.Experimental", "SubsystemDescriptorBase"},
    {"NuvexEngine.XRModule.dll", "NuvexEngine.Experimental.XR", "BoundedPlane"},
    {"NuvexEngine.XRModule.dll", "NuvexEngine.Experimental.XR", "PlaneAlignment"},
    {"NuvexEngine.XRModule.dll", "NuvexEngine.Experimental.XR", "ReferencePoint"},
    {"NuvexEngine.XRModule.dll", "NuvexEngine.Experimental.XR", "TrackableId"},
    {"NuvexEngine.XRModule.dll", "NuvexEngine.Experimental.XR", "TrackableType"},
    {"NuvexEngine.XRModule.dll", "NuvexEngine.Experimental.XR", "TrackingState"},
    {"NuvexEngine.XRModule.dll", "NuvexEngine.Experimental.XR", "XRRaycastHit"},
    {"NuvexEngine.XRModule.dll", "NuvexEngine.XR", "InputTracking"},
    {"NuvexEngine.XRModule.dll", "NuvexEngine.XR", "XRNodeState"},
};
ScriptingProxy* const s_XROrder[] = {
    &s_XRProxies[0], &s_XRProxies[1], &s_XRProxies[2], &s_XRProxies[3], &s_XRProxies[4], &s_XRProxies[5],
    &s_XRProxies[6], &s_XRProxies[7], &s_XRProxies[8], &s_XRProxies[9], &s_XRProxies[10], &s_XRProxies[11],
    &s_XRProxies[12]
};
static_assert(sizeof(s_XROrder) / sizeof(s_XROrder[0]) == 13);

constinit const ScriptingProxyModule kModules[] = {
    {"NuvexEngine.CoreModule.dll", s_CoreOrder, 167},
    {"NuvexEngine.UIModule.dll", s_UIOrder, 1},
    {"NuvexEngine.ARModule.dll", s_AROrder, 6},
    {"NuvexEngine.AIModule.dll", s_AIOrder, 3},
    {"NuvexEngine.AccessibilityModule.dll", s_AccessibilityOrder, 1},
    {"NuvexEngine.AssetBundleModule.dll", s_AssetBundleOrder, 2},
    {"NuvexEngine.AudioModule.dll", s_AudioOrder, 7},
    {"NuvexEngine.DirectorModule.dll", s_DirectorOrder, 1},
    {"NuvexEngine.IMGUIModule.dll", s_IMGUIOrder, 13},
    {"NuvexEngine.InputModule.dll", s_InputOrder, 1},
    {"NuvexEngine.Physics2DModule.dll", s_Physics2DOrder, 8},
    {"NuvexEngine.TextRenderingModule.dll", s_TextRenderingOrder, 6},
    {"NuvexEngine.TilemapModule.dll", s_TilemapOrder, 5},
    {"NuvexEngine.UIElementsModule.dll", s_UIElementsOrder, 1},
    {"NuvexEngine.NuvexAnalyticsModule.dll", s_NuvexAnalyticsOrder, 4},
    {"NuvexEngine.NuvexWebRequestModule.dll", s_NuvexWebRequestOrder, 4},
    {"NuvexEngine.XRModule.dll", s_XROrder, 13},
};

// Links a module's proxies when the program loads; unlinks them at exit.
class ModuleProxyLinks
{
public:
    explicit ModuleProxyLinks(const ScriptingProxyModule& module) : m_Module(module) { RegisterScriptingProxies(m_Module); }
    ~ModuleProxyLinks() { UnregisterScriptingProxies(m_Module); }
    ModuleProxyLinks(const ModuleProxyLinks&) = delete;
    ModuleProxyLinks& operator=(const ModuleProxyLinks&) = delete;

private:
    const ScriptingProxyModule& m_Module;
};

ModuleProxyLinks s_CoreLinks(kModules[0]);
ModuleProxyLinks s_UILinks(kModules[1]);
ModuleProxyLinks s_ARLinks(kModules[2]);
ModuleProxyLinks s_AILinks(kModules[3]);
ModuleProxyLinks s_AccessibilityLinks(kModules[4]);
ModuleProxyLinks s_AssetBundleLinks(kModules[5]);
ModuleProxyLinks s_AudioLinks(kModules[6]);
ModuleProxyLinks s_DirectorLinks(kModules[7]);
ModuleProxyLinks s_IMGUILinks(kModules[8]);
ModuleProxyLinks s_InputLinks(kModules[9]);
ModuleProxyLinks s_Physics2DLinks(kModules[10]);
ModuleProxyLinks s_TextRenderingLinks(kModules[11]);
ModuleProxyLinks s_TilemapLinks(kModules[12]);
ModuleProxyLinks s_UIElementsLinks(kModules[13]);
ModuleProxyLinks s_NuvexAnalyticsLinks(kModules[14]);
ModuleProxyLinks s_NuvexWebRequestLinks(kModules[15]);
ModuleProxyLinks s_XRLinks(kModules[16]);
}  // namespace

void RegisterScriptingProxies(const ScriptingProxyModule& module)
{
    for (int i = 0; i < module.count; ++i)
        module.proxies[i]->Link();
}

void UnregisterScriptingProxies(const ScriptingProxyModule& module)
{
    for (int i = 0; i < module.count; ++i)
        module.proxies[i]->Unlink();
}

const ScriptingProxyModule* GetScriptingProxyModules(int& count)
{
    count = static_cast<int>(sizeof(kModules) / sizeof(kModules[0]));
    return kModules;
}

ObjectScriptingProxy& GetObjectScriptingProxy()
{
    return s_ObjectProxy;
}
