#pragma once
// Memory labels: every heap allocation of the engine names the subsystem that
// owns it. The identifier travels as a 32-bit value; objects keep it in the low
// 12 bits of their flags word and containers store it beside their storage.
#include <cstdint>

enum MemLabelIdentifier : int32_t
{
    kMemTempLabelsId = 0,
    kMemTempAllocId = 1,
    kMemTempJobAllocId = 2,
    kMemTempOverflowId = 3,
    kMemTempBackgroundJobAllocId = 4,
    kMemRegularLabelsId = 5,
    kMemDefaultId = 6,
    kMemPermanentId = 7,
    kMemLogId = 8,
    kMemNewDeleteId = 9,
    kMemMallocFreeId = 10,
    kMemThreadId = 11,
    kMemPVSId = 12,
    kMemManagerId = 13,
    kMemDynamicGeometryId = 14,
    kMemVertexDataId = 15,
    kMemImmediateGeometryId = 16,
    kMemGeometryId = 17,
    kMemBatchedGeometryId = 18,
    kMemParticlesId = 19,
    kMemTextureId = 20,
    kMemShaderId = 21,
    kMemMaterialId = 22,
    kMemTextureCacheId = 23,
    kMemGfxDeviceId = 24,
    kMemGfxThreadId = 25,
    kMemAnimationId = 26,
    kMemAudioId = 27,
    kMemAudioDataId = 28,
    kMemAudioProcessingId = 29,
    kMemAudioTempId = 30,
    kMemFMODId = 31,
    kMemFMODStreamId = 32,
    kMemFMODSampleId = 33,
    kMemFMODExtraDSPId = 34,
    kMemFontId = 35,
    kMemPhysicsId = 36,
    kMemPhysics2DId = 37,
    kMemSerializationId = 38,
    kMemInputId = 39,
    kMemIOId = 40,
    kMemIO2Id = 41,
    kMemThreadStackId = 42,
    kMemJobSchedulerId = 43,
    kMemTextAssetId = 44,
    kMemGarbageCollectorId = 45,
    kMemGLibId = 46,
    kMemGLibImageId = 47,
    kMemScriptRuntimeId = 48,
    kMemScriptCodeId = 49,
    kMemScriptingNativeRuntimeId = 50,
    kMemBaseObjectId = 51,
    kMemResourceId = 52,
    kMemRendererId = 53,
    kMemTransformId = 54,
    kMemFileId = 55,
    kMemNetworkId = 56,
    kMemWebCamId = 57,
    kMemProfilerId = 58,
    kMemMemoryProfilerId = 59,
    kMemMemoryProfilerStringId = 60,
    kMemCullingId = 61,
    kMemSkinningId = 62,
    kMemTerrainId = 63,
    kMemTerrainPhysicsId = 64,
    kMemWindId = 65,
    kMemShadowId = 66,
    kMemSTLId = 67,
    kMemStringId = 68,
    kMemStaticStringId = 69,
    kMemDynamicArrayId = 70,
    kMemHashMapId = 71,
    kMemPairId = 72,
    kMemUTF16StringId = 73,
    kMemUtilityId = 74,
    kMemCurlId = 75,
    kMemPoolAllocId = 76,
    kMemAIId = 77,
    kMemTypeTreeId = 78,
    kMemScriptManagerId = 79,
    kMemSpritesId = 80,
    kMemSpriteAtlasId = 81,
    kMemGIId = 82,
    kMemNnetId = 83,
    kMemClusterRendererId = 84,
    kMemClusterInputId = 85,
    kMemDirectorId = 86,
    kMemGPUMemoryId = 87,
    kMemCloudServiceId = 88,
    kMemWebRequestId = 89,
    kMemVRId = 90,
    kMemARId = 91,
    kMemSceneManagerId = 92,
    kMemVideoId = 93,
    kMemLazyScriptCacheId = 94,
    kMemTilemapId = 95,
    kMemSpeechId = 96,
    kMemSceneLoadId = 97,
    kMemManagedAttributeManagerId = 98,
    kMemTextureStreamingId = 99,
    kMemiOSReplayKitId = 100,
    kMemNativeArrayId = 101,
    kMemScreenCaptureId = 102,
    kMemCameraId = 103,
    kMemSecureId = 104,
    kMemYogaId = 105,
    kMemTestId = 106,
    kMemEditorGuiId = 107,
    kMemEditorUtilityId = 108,
    kMemVersionControlId = 109,
    kMemUndoBufferId = 110,
    kMemUndoId = 111,
    kMemAssetDatabaseId = 112,
    kMemAssetUsageId = 113,
    kMemStreamingManagerId = 114,
    kMemPreviewImageId = 115,
    kMemAssetImporterId = 116,
    kMemRestServiceId = 117,
    kMemFBXImporterId = 118,
    kMemEditorGiId = 119,
    kMemProgressiveLightmapperId = 120,
    kMemYamlId = 121,
    kMemReserved122Id = 122,
    kMemNuvexConnectId = 123,
    kMemWebViewCallbackId = 124,
    kMemZandelId = 125,
    kMemQpmId = 126,
    kMemDrivenPropertiesId = 127,
    kMemVorClientId = 128,
    kMemWebSocketClientId = 129,
    kMemBootstrapId = 130,
    kMemPSP2GXMBuffersId = 131,
    kMemPSP2GXMVertexDataId = 132,
    kMemPS4ShaderUcodeId = 133,
    kMemTLSId = 134,
    kMemXboxOneGpuOnionMemoryId = 135,
    kMemXboxOneGpuGarlicMemoryId = 136,
    kMemInvalidAllocId = 137,
    kMemSketchUpId = 138,
    kMemSpatialMappingId = 139,
    kMemGestureRecognitionId = 140,
    kMemHolographicPersistenceId = 141,
    kMemHolographicSharingId = 142,
    kMemHolographicAnchorsId = 143,
    kMemAssetReferenceId = 144,
    kMemCachingManagerId = 145,
    kMemLabelCount = 146
};

// Temporary labels are 0 to 4; 5 and above are regular labels.
struct MemLabelId
{
    MemLabelIdentifier identifier;

    constexpr MemLabelId() : identifier(kMemDefaultId) {}
    constexpr explicit MemLabelId(MemLabelIdentifier id) : identifier(id) {}
    constexpr bool operator==(const MemLabelId& o) const { return identifier == o.identifier; }
    constexpr bool operator!=(const MemLabelId& o) const { return identifier != o.identifier; }
};

inline constexpr bool IsTempLabel(MemLabelId label) { return label.identifier >= 0 && label.identifier <= 4; }

// The label's display name used in reports; "Custom" for an identifier above 145.
const char* GetMemLabelName(MemLabelId label);

#define MEMLABEL_DEFINE(NAME) inline constexpr MemLabelId kMem##NAME{kMem##NAME##Id}
MEMLABEL_DEFINE(TempLabels);
MEMLABEL_DEFINE(TempAlloc);
MEMLABEL_DEFINE(TempJobAlloc);
MEMLABEL_DEFINE(TempOverflow);
MEMLABEL_DEFINE(TempBackgroundJobAlloc);
MEMLABEL_DEFINE(RegularLabels);
MEMLABEL_DEFINE(Default);
MEMLABEL_DEFINE(Permanent);
MEMLABEL_DEFINE(Log);
MEMLABEL_DEFINE(NewDelete);
MEMLABEL_DEFINE(MallocFree);
MEMLABEL_DEFINE(Thread);
MEMLABEL_DEFINE(PVS);
MEMLABEL_DEFINE(Manager);
MEMLABEL_DEFINE(DynamicGeometry);
MEMLABEL_DEFINE(VertexData);
MEMLABEL_DEFINE(ImmediateGeometry);
MEMLABEL_DEFINE(Geometry);
MEMLABEL_DEFINE(BatchedGeometry);
MEMLABEL_DEFINE(Particles);
MEMLABEL_DEFINE(Texture);
MEMLABEL_DEFINE(Shader);
MEMLABEL_DEFINE(Material);
MEMLABEL_DEFINE(TextureCache);
MEMLABEL_DEFINE(GfxDevice);
MEMLABEL_DEFINE(GfxThread);
MEMLABEL_DEFINE(Animation);
MEMLABEL_DEFINE(Audio);
MEMLABEL_DEFINE(AudioData);
MEMLABEL_DEFINE(AudioProcessing);
MEMLABEL_DEFINE(AudioTemp);
MEMLABEL_DEFINE(FMOD);
MEMLABEL_DEFINE(FMODStream);
MEMLABEL_DEFINE(FMODSample);
MEMLABEL_DEFINE(FMODExtraDSP);
MEMLABEL_DEFINE(Font);
MEMLABEL_DEFINE(Physics);
MEMLABEL_DEFINE(Physics2D);
MEMLABEL_DEFINE(Serialization);
MEMLABEL_DEFINE(Input);
MEMLABEL_DEFINE(IO);
MEMLABEL_DEFINE(IO2);
MEMLABEL_DEFINE(ThreadStack);
MEMLABEL_DEFINE(JobScheduler);
MEMLABEL_DEFINE(TextAsset);
MEMLABEL_DEFINE(GarbageCollector);
MEMLABEL_DEFINE(GLib);
MEMLABEL_DEFINE(GLibImage);
MEMLABEL_DEFINE(ScriptRuntime);
MEMLABEL_DEFINE(ScriptCode);
MEMLABEL_DEFINE(ScriptingNativeRuntime);
MEMLABEL_DEFINE(BaseObject);
MEMLABEL_DEFINE(Resource);
MEMLABEL_DEFINE(Renderer);
MEMLABEL_DEFINE(Transform);
MEMLABEL_DEFINE(File);
MEMLABEL_DEFINE(Network);
MEMLABEL_DEFINE(WebCam);
MEMLABEL_DEFINE(Profiler);
MEMLABEL_DEFINE(MemoryProfiler);
MEMLABEL_DEFINE(MemoryProfilerString);
MEMLABEL_DEFINE(Culling);
MEMLABEL_DEFINE(Skinning);
MEMLABEL_DEFINE(Terrain);
MEMLABEL_DEFINE(TerrainPhysics);
MEMLABEL_DEFINE(Wind);
MEMLABEL_DEFINE(Shadow);
MEMLABEL_DEFINE(STL);
MEMLABEL_DEFINE(String);
MEMLABEL_DEFINE(StaticString);
MEMLABEL_DEFINE(DynamicArray);
MEMLABEL_DEFINE(HashMap);
MEMLABEL_DEFINE(Pair);
MEMLABEL_DEFINE(UTF16String);
MEMLABEL_DEFINE(Utility);
MEMLABEL_DEFINE(Curl);
MEMLABEL_DEFINE(PoolAlloc);
MEMLABEL_DEFINE(AI);
MEMLABEL_DEFINE(TypeTree);
MEMLABEL_DEFINE(ScriptManager);
MEMLABEL_DEFINE(Sprites);
MEMLABEL_DEFINE(SpriteAtlas);
MEMLABEL_DEFINE(GI);
MEMLABEL_DEFINE(Nnet);
MEMLABEL_DEFINE(ClusterRenderer);
MEMLABEL_DEFINE(ClusterInput);
MEMLABEL_DEFINE(Director);
MEMLABEL_DEFINE(GPUMemory);
MEMLABEL_DEFINE(CloudService);
MEMLABEL_DEFINE(WebRequest);
MEMLABEL_DEFINE(VR);
MEMLABEL_DEFINE(AR);
MEMLABEL_DEFINE(SceneManager);
MEMLABEL_DEFINE(Video);
MEMLABEL_DEFINE(LazyScriptCache);
MEMLABEL_DEFINE(Tilemap);
MEMLABEL_DEFINE(Speech);
MEMLABEL_DEFINE(SceneLoad);
MEMLABEL_DEFINE(ManagedAttributeManager);
MEMLABEL_DEFINE(TextureStreaming);
MEMLABEL_DEFINE(iOSReplayKit);
MEMLABEL_DEFINE(NativeArray);
MEMLABEL_DEFINE(ScreenCapture);
MEMLABEL_DEFINE(Camera);
MEMLABEL_DEFINE(Secure);
MEMLABEL_DEFINE(Yoga);
MEMLABEL_DEFINE(Test);
MEMLABEL_DEFINE(EditorGui);
MEMLABEL_DEFINE(EditorUtility);
MEMLABEL_DEFINE(VersionControl);
MEMLABEL_DEFINE(UndoBuffer);
MEMLABEL_DEFINE(Undo);
MEMLABEL_DEFINE(AssetDatabase);
MEMLABEL_DEFINE(AssetUsage);
MEMLABEL_DEFINE(StreamingManager);
MEMLABEL_DEFINE(PreviewImage);
MEMLABEL_DEFINE(AssetImporter);
MEMLABEL_DEFINE(RestService);
MEMLABEL_DEFINE(FBXImporter);
MEMLABEL_DEFINE(EditorGi);
MEMLABEL_DEFINE(ProgressiveLightmapper);
MEMLABEL_DEFINE(Yaml);
MEMLABEL_DEFINE(NuvexConnect);
MEMLABEL_DEFINE(WebViewCallback);
MEMLABEL_DEFINE(Zandel);
MEMLABEL_DEFINE(Qpm);
MEMLABEL_DEFINE(DrivenProperties);
MEMLABEL_DEFINE(VorClient);
MEMLABEL_DEFINE(WebSocketClient);
MEMLABEL_DEFINE(Bootstrap);
MEMLABEL_DEFINE(PSP2GXMBuffers);
MEMLABEL_DEFINE(PSP2GXMVertexData);
MEMLABEL_DEFINE(PS4ShaderUcode);
MEMLABEL_DEFINE(TLS);
MEMLABEL_DEFINE(XboxOneGpuOnionMemory);
MEMLABEL_DEFINE(XboxOneGpuGarlicMemory);
MEMLABEL_DEFINE(InvalidAlloc);
MEMLABEL_DEFINE(SketchUp);
MEMLABEL_DEFINE(SpatialMapping);
MEMLABEL_DEFINE(GestureRecognition);
MEMLABEL_DEFINE(HolographicPersistence);
MEMLABEL_DEFINE(HolographicSharing);
MEMLABEL_DEFINE(HolographicAnchors);
MEMLABEL_DEFINE(AssetReference);
MEMLABEL_DEFINE(CachingManager);
#undef MEMLABEL_DEFINE
