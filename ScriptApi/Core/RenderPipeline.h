#pragma once
// The script side of scriptable rendering (namespace
// NuvexEngine.Experimental.Rendering): the asset a script render pipeline
// is made from, the static RenderPipelineManager the engine's render loop
// calls (by name, through the core class table) to prepare, run and clean
// up the current pipeline, and SupportedRenderingFeatures, which the
// engine's lighting asks which lightmap and mixed-lighting modes the
// pipeline supports, through its four "ByRef" members that write their
// answer to an address the engine gives. No checks of their own: a null
// asset leaves no pipeline, and a pipeline's exceptions reach the engine's
// caller. Main thread; the static fields are not locked.
#include <cstdint>
#include "Runtime/Scripting/ScriptClass.h"
#include "ScriptApi/Core/ScriptableObject.h"

namespace NuvexEngine::Experimental::Rendering
{
// The render loop's handle for one frame, handed to Render unchanged.
struct ScriptableRenderContext
{
    void* m_Ptr;
};

class IPipelineInstance : public ScriptingIDisposable
{
public:
    virtual bool get_isDisposed() = 0;
    virtual void Render(ScriptableRenderContext renderContext, ScriptingArrayOf<ScriptingObject*>* cameras) = 0;

protected:
    ~IPipelineInstance() = default;
};

class IPipelineAsset
{
public:
    virtual void DestroyCreatedPipelines() = 0;
    virtual IPipelineInstance* CreatePipeline() = 0;

protected:
    ~IPipelineAsset() = default;
};

class RenderPipelineAssetBase : public ScriptableObject, public IPipelineAsset
{
public:
    // The pipelines this asset made (IPipelineInstance objects).
    ScriptingListOf<ScriptingObject*>* createdPipelines;

    // The list first, then the scriptable object constructor.
    void Construct();
    // Disposes every created pipeline in list order, then empties the list
    // (also when a disposal raises: the list is then left as it was).
    void DestroyCreatedPipelines() override;
    // CreatePipelineInstance; a non-null result is kept in the list.
    IPipelineInstance* CreatePipeline() override;
    ScriptingListOf<ScriptingObject*>* get_createdPipelines() { return createdPipelines; }
    void OnValidate() { DestroyCreatedPipelines(); }
    void OnDisable() { DestroyCreatedPipelines(); }

    // The default objects a pipeline may supply; none here. The engine asks
    // the first eight by name.
    virtual Object* GetDefaultMaterial() { return nullptr; }
    virtual Object* GetDefaultParticleMaterial() { return nullptr; }
    virtual Object* GetDefaultLineMaterial() { return nullptr; }
    virtual Object* GetDefaultTerrainMaterial() { return nullptr; }
    virtual Object* GetDefaultUIMaterial() { return nullptr; }
    virtual Object* GetDefaultUIOverdrawMaterial() { return nullptr; }
    virtual Object* GetDefaultUIETC1SupportedMaterial() { return nullptr; }
    virtual Object* GetDefault2DMaterial() { return nullptr; }
    virtual Object* GetDefaultShader() { return nullptr; }

protected:
    virtual IPipelineInstance* CreatePipelineInstance() = 0;
};

class RenderPipelineManager : public ScriptingObject
{
public:
    static ScriptingObjectPtr currentAsset;     // an IPipelineAsset, or null
    static ScriptingObjectPtr currentPipeline;  // an IPipelineInstance, or null

    static IPipelineInstance* get_currentPipeline();
    // The current asset's pipelines destroyed, both fields null, the
    // supported features back to their defaults.
    static void CleanupRenderPipeline();
    // PreparePipeline(asset), then the pipeline's Render with the context
    // first and the cameras second.
    static void DoRenderLoop_Internal(ScriptingObjectPtr asset, ScriptingArrayOf<ScriptingObject*>* cameras, ScriptableRenderContext renderContext);
    // A different asset cleans up the old one first; a missing or disposed
    // pipeline is created again from the current asset.
    static void PreparePipeline(ScriptingObjectPtr asset);
};

class SupportedRenderingFeatures : public ScriptingObject
{
public:
    // Mixed-lighting flag bits: mode 0, 1, 2 is bit 1 << mode.
    static constexpr int32_t kMixedIndirectOnly = 1;
    static constexpr int32_t kMixedSubtractive = 2;
    static constexpr int32_t kMixedShadowmask = 4;

    int32_t m_ReflectionProbeSupportFlags;
    int32_t m_DefaultMixedLightingModes;
    int32_t m_SupportedMixedLightingModes;
    int32_t m_LightmapBakeTypes;
    int32_t m_LightmapsModes;
    bool m_EnlightenLightmapper;
    bool m_RendererProbes;
    bool m_ParticleSystemInstancing;
    bool m_OverridesEnvironmentLighting;

    // Flags 0, default mixed modes 0, supported mixed modes 7, bake types 7,
    // lightmaps modes 1, the four booleans true.
    void Construct();

    int32_t get_defaultMixedLightingModes() const { return m_DefaultMixedLightingModes; }
    int32_t get_supportedMixedLightingModes() const { return m_SupportedMixedLightingModes; }
    int32_t get_lightmapBakeTypes() const { return m_LightmapBakeTypes; }
    int32_t get_lightmapsModes() const { return m_LightmapsModes; }

    static SupportedRenderingFeatures* s_Current;
    // A default set is made when there is none.
    static SupportedRenderingFeatures* get_current();
    static void set_current(SupportedRenderingFeatures* value) { s_Current = value; }

    // Writes a 32-bit mixed-lighting mode.
    static void FallbackMixedLightingModeByRef(void* fallbackModePtr);
    static bool IsMixedLightingModeSupported(int32_t mixedMode);
    // Writes a one-byte boolean.
    static void IsMixedLightingModeSupportedByRef(int32_t mixedMode, void* isSupportedPtr);
    static bool IsLightmapBakeTypeSupported(int32_t bakeType);
    static void IsLightmapBakeTypeSupportedByRef(int32_t bakeType, void* isSupportedPtr);
    static void IsLightmapsModeSupportedByRef(int32_t mode, void* isSupportedPtr);
};
}  // namespace NuvexEngine::Experimental::Rendering
