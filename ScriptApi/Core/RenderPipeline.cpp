#include "ScriptApi/Core/RenderPipeline.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"

namespace NuvexEngine::Experimental::Rendering
{
namespace
{
using PipelineList = ScriptingListOf<ScriptingObject*>;

void PipelineListAdd(PipelineList* list, ScriptingObjectPtr item)
{
    const int32_t capacity = list->m_Items != nullptr ? list->m_Items->Length() : 0;
    if (list->m_Size == capacity)
    {
        ScriptingArrayOf<ScriptingObject*>* grown = ScriptNewArray<ScriptingObject*>(capacity == 0 ? 4 : capacity * 2);
        for (int32_t i = 0; i < list->m_Size; ++i)
            (*grown)[i] = (*list->m_Items)[i];
        list->m_Items = grown;
    }
    (*list->m_Items)[list->m_Size++] = item;
    ++list->m_Version;
}

void PipelineListClear(PipelineList* list)
{
    for (int32_t i = 0; i < list->m_Size; ++i)
        (*list->m_Items)[i] = nullptr;
    list->m_Size = 0;
    ++list->m_Version;
}

IPipelineInstance* PipelineInstanceOf(ScriptingObjectPtr object)
{
    return object != nullptr ? dynamic_cast<IPipelineInstance*>(object) : nullptr;
}

IPipelineAsset* PipelineAssetOf(ScriptingObjectPtr object)
{
    return object != nullptr ? ScriptNotNull(dynamic_cast<IPipelineAsset*>(object)) : nullptr;
}

// Writes through an address the engine gives (IntPtr arguments).
// The engine passes its own variable; script code can pass any address,
// and a null one is refused rather than written through.
void WriteSupportedAnswer(void* address, bool value)
{
    ScriptingCheckResultAddress(address, "isSupportedPtr");
    *static_cast<uint8_t*>(address) = value ? 1 : 0;
}
}  // namespace

void RenderPipelineAssetBase::Construct()
{
    createdPipelines = static_cast<PipelineList*>(ScriptingObjectNew(ScriptingClassOf<PipelineList>()));
    ScriptableObject::Construct();
}

void RenderPipelineAssetBase::DestroyCreatedPipelines()
{
    // The list's enumerator: it would raise when the list changed under it.
    const int32_t version = createdPipelines->m_Version;
    for (int32_t i = 0; i < createdPipelines->m_Size; ++i)
    {
        if (createdPipelines->m_Version != version)
            ScriptingRaiseCorlibException("System", "InvalidOperationException", "Collection was modified; enumeration operation may not execute.");
        ScriptingObjectPtr pipeline = (*createdPipelines->m_Items)[i];
        ScriptNotNull(dynamic_cast<IPipelineInstance*>(ScriptNotNull(pipeline)))->Dispose();
    }
    PipelineListClear(createdPipelines);
}

IPipelineInstance* RenderPipelineAssetBase::CreatePipeline()
{
    IPipelineInstance* pipeline = CreatePipelineInstance();
    if (pipeline != nullptr)
        PipelineListAdd(createdPipelines, dynamic_cast<ScriptingObjectPtr>(pipeline));
    return pipeline;
}

ScriptingObjectPtr RenderPipelineManager::currentAsset = nullptr;
ScriptingObjectPtr RenderPipelineManager::currentPipeline = nullptr;

IPipelineInstance* RenderPipelineManager::get_currentPipeline()
{
    return PipelineInstanceOf(currentPipeline);
}

void RenderPipelineManager::CleanupRenderPipeline()
{
    if (currentAsset != nullptr)
        PipelineAssetOf(currentAsset)->DestroyCreatedPipelines();
    currentAsset = nullptr;
    currentPipeline = nullptr;
    auto* defaults = static_cast<SupportedRenderingFeatures*>(ScriptingObjectNew(ScriptingClassOf<SupportedRenderingFeatures>()));
    defaults->Construct();
    SupportedRenderingFeatures::set_current(defaults);
}

void RenderPipelineManager::PreparePipeline(ScriptingObjectPtr asset)
{
    if (asset != currentAsset)
    {
        if (currentAsset != nullptr)
            CleanupRenderPipeline();
        currentAsset = asset;
    }
    if (currentAsset != nullptr)
    {
        IPipelineInstance* pipeline = PipelineInstanceOf(currentPipeline);
        if (pipeline == nullptr || pipeline->get_isDisposed())
        {
            IPipelineInstance* created = PipelineAssetOf(currentAsset)->CreatePipeline();
            currentPipeline = created != nullptr ? dynamic_cast<ScriptingObjectPtr>(created) : nullptr;
        }
    }
}

void RenderPipelineManager::DoRenderLoop_Internal(ScriptingObjectPtr asset, ScriptingArrayOf<ScriptingObject*>* cameras, ScriptableRenderContext renderContext)
{
    PreparePipeline(asset);
    if (IPipelineInstance* pipeline = PipelineInstanceOf(currentPipeline))
        pipeline->Render(renderContext, cameras);
}

SupportedRenderingFeatures* SupportedRenderingFeatures::s_Current = nullptr;

void SupportedRenderingFeatures::Construct()
{
    ScriptingObject::Construct();
    m_ReflectionProbeSupportFlags = 0;
    m_DefaultMixedLightingModes = 0;
    m_SupportedMixedLightingModes = kMixedIndirectOnly | kMixedSubtractive | kMixedShadowmask;
    m_LightmapBakeTypes = 7;  // realtime 4, baked 2, mixed 1
    m_LightmapsModes = 1;     // combined directional
    m_EnlightenLightmapper = true;
    m_RendererProbes = true;
    m_ParticleSystemInstancing = true;
    m_OverridesEnvironmentLighting = true;
}

SupportedRenderingFeatures* SupportedRenderingFeatures::get_current()
{
    if (s_Current == nullptr)
    {
        s_Current = static_cast<SupportedRenderingFeatures*>(ScriptingObjectNew(ScriptingClassOf<SupportedRenderingFeatures>()));
        s_Current->Construct();
    }
    return s_Current;
}

void SupportedRenderingFeatures::FallbackMixedLightingModeByRef(void* fallbackModePtr)
{
    ScriptingCheckResultAddress(fallbackModePtr, "fallbackModePtr");
    int32_t& fallback = *static_cast<int32_t*>(fallbackModePtr);
    const SupportedRenderingFeatures* features = get_current();
    const int32_t defaults = features->m_DefaultMixedLightingModes;
    if (defaults != 0 && (features->m_SupportedMixedLightingModes & defaults) == defaults)
    {
        fallback = defaults == kMixedSubtractive ? 1 : (defaults == kMixedShadowmask ? 2 : 0);
        return;
    }
    if (IsMixedLightingModeSupported(2))
        fallback = 2;
    else if (IsMixedLightingModeSupported(1))
        fallback = 1;
    else
        fallback = 0;
}

bool SupportedRenderingFeatures::IsMixedLightingModeSupported(int32_t mixedMode)
{
    bool supported = false;
    IsMixedLightingModeSupportedByRef(mixedMode, &supported);
    return supported;
}

void SupportedRenderingFeatures::IsMixedLightingModeSupportedByRef(int32_t mixedMode, void* isSupportedPtr)
{
    if (!IsLightmapBakeTypeSupported(1))
    {
        WriteSupportedAnswer(isSupportedPtr, false);
        return;
    }
    const bool known = mixedMode >= 0 && mixedMode <= 2;
    WriteSupportedAnswer(isSupportedPtr, known && (get_current()->m_SupportedMixedLightingModes & (1 << mixedMode)) != 0);
}

bool SupportedRenderingFeatures::IsLightmapBakeTypeSupported(int32_t bakeType)
{
    bool supported = false;
    IsLightmapBakeTypeSupportedByRef(bakeType, &supported);
    return supported;
}

void SupportedRenderingFeatures::IsLightmapBakeTypeSupportedByRef(int32_t bakeType, void* isSupportedPtr)
{
    // Mixed lighting needs baking and at least one mixed mode.
    if (bakeType == 1 && (!IsLightmapBakeTypeSupported(2) || get_current()->m_SupportedMixedLightingModes == 0))
    {
        WriteSupportedAnswer(isSupportedPtr, false);
        return;
    }
    WriteSupportedAnswer(isSupportedPtr, (get_current()->m_LightmapBakeTypes & bakeType) == bakeType);
}

void SupportedRenderingFeatures::IsLightmapsModeSupportedByRef(int32_t mode, void* isSupportedPtr)
{
    WriteSupportedAnswer(isSupportedPtr, (get_current()->m_LightmapsModes & mode) == mode);
}
}  // namespace NuvexEngine::Experimental::Rendering

#define RENDER_PIPELINE_CORE "NuvexEngine.CoreModule.dll"
#define RENDER_PIPELINE_NS "NuvexEngine.Experimental.Rendering"
namespace RenderPipelineNames = NuvexEngine::Experimental::Rendering;
using RenderPipelineAssetClass = RenderPipelineNames::RenderPipelineAssetBase;
using RenderPipelineManagerClass = RenderPipelineNames::RenderPipelineManager;
using RenderPipelineFeaturesClass = RenderPipelineNames::SupportedRenderingFeatures;

NUVEX_SCRIPT_LIST(ScriptingObject*);
NUVEX_SCRIPT_STRUCT(RenderPipelineNames::ScriptableRenderContext, RENDER_PIPELINE_CORE, RENDER_PIPELINE_NS, "ScriptableRenderContext", kScriptingClassPublic);
NUVEX_SCRIPT_FIELD(RenderPipelineNames::ScriptableRenderContext, m_Ptr, kScriptingFieldPrivate);
NUVEX_SCRIPT_INTERFACE(RenderPipelineNames::IPipelineInstance, RENDER_PIPELINE_CORE, RENDER_PIPELINE_NS, "IPipelineInstance");
NUVEX_SCRIPT_INTERFACE(RenderPipelineNames::IPipelineAsset, RENDER_PIPELINE_CORE, RENDER_PIPELINE_NS, "IPipelineAsset");

NUVEX_SCRIPT_CLASS(RenderPipelineAssetClass, NuvexEngine::ScriptableObject, RENDER_PIPELINE_CORE, RENDER_PIPELINE_NS, "RenderPipelineAssetBase",
                   kScriptingClassPublic | kScriptingClassAbstract);
NUVEX_SCRIPT_IMPLEMENTS(RenderPipelineAssetClass, RenderPipelineNames::IPipelineAsset);
NUVEX_SCRIPT_FIELD(RenderPipelineAssetClass, createdPipelines, kScriptingFieldPrivate | kScriptingFieldNotSerialized);
NUVEX_SCRIPT_VIRTUAL_METHOD(RenderPipelineAssetClass, DestroyCreatedPipelines);
NUVEX_SCRIPT_VIRTUAL_METHOD(RenderPipelineAssetClass, CreatePipeline);
NUVEX_SCRIPT_METHOD(RenderPipelineAssetClass, get_createdPipelines);
NUVEX_SCRIPT_METHOD(RenderPipelineAssetClass, OnValidate);
NUVEX_SCRIPT_METHOD(RenderPipelineAssetClass, OnDisable);
NUVEX_SCRIPT_VIRTUAL_METHOD(RenderPipelineAssetClass, GetDefaultMaterial);
NUVEX_SCRIPT_VIRTUAL_METHOD(RenderPipelineAssetClass, GetDefaultParticleMaterial);
NUVEX_SCRIPT_VIRTUAL_METHOD(RenderPipelineAssetClass, GetDefaultLineMaterial);
NUVEX_SCRIPT_VIRTUAL_METHOD(RenderPipelineAssetClass, GetDefaultTerrainMaterial);
NUVEX_SCRIPT_VIRTUAL_METHOD(RenderPipelineAssetClass, GetDefaultUIMaterial);
NUVEX_SCRIPT_VIRTUAL_METHOD(RenderPipelineAssetClass, GetDefaultUIOverdrawMaterial);
NUVEX_SCRIPT_VIRTUAL_METHOD(RenderPipelineAssetClass, GetDefaultUIETC1SupportedMaterial);
NUVEX_SCRIPT_VIRTUAL_METHOD(RenderPipelineAssetClass, GetDefault2DMaterial);
NUVEX_SCRIPT_VIRTUAL_METHOD(RenderPipelineAssetClass, GetDefaultShader);

NUVEX_SCRIPT_CLASS(RenderPipelineManagerClass, ScriptingObject, RENDER_PIPELINE_CORE, RENDER_PIPELINE_NS, "RenderPipelineManager",
                   kScriptingClassPublic | kScriptingClassAbstract | kScriptingClassSealed);
NUVEX_SCRIPT_STATIC_FIELD(RenderPipelineManagerClass, currentAsset, kScriptingFieldPrivate);
NUVEX_SCRIPT_STATIC_FIELD(RenderPipelineManagerClass, currentPipeline, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(RenderPipelineManagerClass, get_currentPipeline);
NUVEX_SCRIPT_METHOD(RenderPipelineManagerClass, CleanupRenderPipeline);
NUVEX_SCRIPT_METHOD(RenderPipelineManagerClass, DoRenderLoop_Internal);
NUVEX_SCRIPT_METHOD(RenderPipelineManagerClass, PreparePipeline);

NUVEX_SCRIPT_CLASS(RenderPipelineFeaturesClass, ScriptingObject, RENDER_PIPELINE_CORE, RENDER_PIPELINE_NS, "SupportedRenderingFeatures",
                   kScriptingClassPublic);
NUVEX_SCRIPT_FIELD(RenderPipelineFeaturesClass, m_ReflectionProbeSupportFlags, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(RenderPipelineFeaturesClass, m_DefaultMixedLightingModes, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(RenderPipelineFeaturesClass, m_SupportedMixedLightingModes, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(RenderPipelineFeaturesClass, m_LightmapBakeTypes, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(RenderPipelineFeaturesClass, m_LightmapsModes, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(RenderPipelineFeaturesClass, m_EnlightenLightmapper, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(RenderPipelineFeaturesClass, m_RendererProbes, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(RenderPipelineFeaturesClass, m_ParticleSystemInstancing, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(RenderPipelineFeaturesClass, m_OverridesEnvironmentLighting, kScriptingFieldPrivate);
NUVEX_SCRIPT_STATIC_FIELD(RenderPipelineFeaturesClass, s_Current, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(RenderPipelineFeaturesClass, get_defaultMixedLightingModes);
NUVEX_SCRIPT_METHOD(RenderPipelineFeaturesClass, get_supportedMixedLightingModes);
NUVEX_SCRIPT_METHOD(RenderPipelineFeaturesClass, get_lightmapBakeTypes);
NUVEX_SCRIPT_METHOD(RenderPipelineFeaturesClass, get_lightmapsModes);
NUVEX_SCRIPT_METHOD(RenderPipelineFeaturesClass, get_current);
NUVEX_SCRIPT_METHOD(RenderPipelineFeaturesClass, set_current);
NUVEX_SCRIPT_METHOD(RenderPipelineFeaturesClass, FallbackMixedLightingModeByRef);
NUVEX_SCRIPT_METHOD(RenderPipelineFeaturesClass, IsMixedLightingModeSupported);
NUVEX_SCRIPT_METHOD(RenderPipelineFeaturesClass, IsMixedLightingModeSupportedByRef);
NUVEX_SCRIPT_METHOD(RenderPipelineFeaturesClass, IsLightmapBakeTypeSupported);
NUVEX_SCRIPT_METHOD(RenderPipelineFeaturesClass, IsLightmapBakeTypeSupportedByRef);
NUVEX_SCRIPT_METHOD(RenderPipelineFeaturesClass, IsLightmapsModeSupportedByRef);
#undef RENDER_PIPELINE_CORE
#undef RENDER_PIPELINE_NS
