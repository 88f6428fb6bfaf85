#include <gtest/gtest.h>
#include <string>
#include "Runtime/BaseClasses/ObjectModelForTests.h"
#include "Runtime/Scripting/CoreScriptingClasses.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/RenderPipeline.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace SRP = NuvexEngine::Experimental::Rendering;

namespace RenderPipelineTest
{
inline std::string& PipelineTrace()
{
    static std::string s_Trace;
    return s_Trace;
}

class Pipeline : public ScriptingObject, public SRP::IPipelineInstance
{
public:
    int32_t m_Id;
    bool m_Disposed;
    bool m_RaiseOnDispose;

    bool get_isDisposed() override { return m_Disposed; }
    void Dispose() override
    {
        PipelineTrace() += "dispose" + std::to_string(m_Id) + " ";
        if (m_RaiseOnDispose)
            ScriptingRaiseException(ScriptingCreateArgumentException("%s", "dispose failed"));
        m_Disposed = true;
    }
    void Render(SRP::ScriptableRenderContext context, ScriptingObjectArray* cameras) override
    {
        PipelineTrace() += "render" + std::to_string(m_Id) + "(" + std::to_string(reinterpret_cast<intptr_t>(context.m_Ptr)) + "," +
                   (cameras != nullptr ? std::to_string(cameras->Length()) : std::string("null")) + ") ";
    }
};

class Asset : public SRP::RenderPipelineAssetBase
{
public:
    int32_t m_NextId;
    bool m_MakeNone;

protected:
    SRP::IPipelineInstance* CreatePipelineInstance() override
    {
        if (m_MakeNone)
            return nullptr;
        auto* pipeline = static_cast<Pipeline*>(ScriptingObjectNew(ScriptingClassOf<Pipeline>()));
        pipeline->m_Id = m_NextId++;
        PipelineTrace() += "create" + std::to_string(pipeline->m_Id) + " ";
        return pipeline;
    }
};
}  // namespace RenderPipelineTest

NUVEX_SCRIPT_CLASS(RenderPipelineTest::Pipeline, ScriptingObject, "RenderPipeline.Tests.dll", "Tests", "Pipeline");
NUVEX_SCRIPT_IMPLEMENTS(RenderPipelineTest::Pipeline, SRP::IPipelineInstance);
NUVEX_SCRIPT_CLASS(RenderPipelineTest::Asset, SRP::RenderPipelineAssetBase, "RenderPipeline.Tests.dll", "Tests", "Asset");

namespace
{
using RenderPipelineTest::PipelineTrace;
using Features = SRP::SupportedRenderingFeatures;
using Manager = SRP::RenderPipelineManager;

class RenderPipelineScriptTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Manager::currentAsset = nullptr;
        Manager::currentPipeline = nullptr;
        Features::set_current(nullptr);
        PipelineTrace().clear();
    }
    void TearDown() override
    {
        Manager::currentAsset = nullptr;
        Manager::currentPipeline = nullptr;
        Features::set_current(nullptr);
    }

    static RenderPipelineTest::Asset* NewAsset(int32_t firstId)
    {
        // The list as the constructor makes it; the scriptable object's own
        // constructor needs the engine's native object, which other tests of
        // this executable stand in for (a binding keeps the first native it
        // finds).
        auto* asset = static_cast<RenderPipelineTest::Asset*>(ScriptingObjectNew(ScriptingClassOf<RenderPipelineTest::Asset>()));
        asset->createdPipelines = static_cast<ScriptingListOf<ScriptingObject*>*>(ScriptingObjectNew(ScriptingClassOf<ScriptingListOf<ScriptingObject*>>()));
        asset->m_NextId = firstId;
        return asset;
    }

    // Calls an engine entry point as the engine does; answers the exception's message, or "".
    static std::string CallEntryPoint(ScriptingMethodPtr CoreScriptingClasses::*entry, void** args)
    {
        objecttests::LogCapture quiet;  // the table reports the classes this executable lacks
        ScriptingMethodPtr method = GetCoreScriptingClasses()->*entry;
        if (method == nullptr)
            return "entry point not found";
        ScriptingExceptionPtr exception = nullptr;
        ScriptingInvokeMethod(method, nullptr, args, &exception);
        return exception != nullptr ? ScriptingExceptionGetMessage(exception) : "";
    }
    static std::string RenderLoop(ScriptingObjectPtr asset, intptr_t context)
    {
        ScriptingObjectArray* cameras = ScriptNewArray<ScriptingObject*>(2);
        SRP::ScriptableRenderContext renderContext{reinterpret_cast<void*>(context)};
        void* args[] = {asset, cameras, &renderContext};
        return CallEntryPoint(&CoreScriptingClasses::renderPipelineManager_DoRenderLoop_Internal, args);
    }
    static int32_t FallbackMode()
    {
        int32_t mode = -1;
        void* address = &mode;
        void* args[] = {&address};
        EXPECT_EQ(CallEntryPoint(&CoreScriptingClasses::supportedRenderingFeatures_FallbackMixedLightingModeByRef, args), "");
        return mode;
    }
    static bool Supported(ScriptingMethodPtr CoreScriptingClasses::*entry, int32_t value)
    {
        uint8_t answer = 7;
        void* address = &answer;
        void* args[] = {&value, &address};
        EXPECT_EQ(CallEntryPoint(entry, args), "");
        EXPECT_LE(answer, 1) << "one byte, 0 or 1";
        return answer != 0;
    }
};
}  // namespace

TEST_F(RenderPipelineScriptTest, TheRenderLoopCreatesThePipelineOnceAndSwapsTheArguments)
{
    RenderPipelineTest::Asset* asset = NewAsset(1);
    EXPECT_EQ(RenderLoop(asset, 5), "");
    EXPECT_EQ(RenderLoop(asset, 6), "");
    EXPECT_EQ(PipelineTrace(), "create1 render1(5,2) render1(6,2) ");
    ASSERT_NE(asset->get_createdPipelines(), nullptr);
    EXPECT_EQ(asset->get_createdPipelines()->m_Size, 1);

    static_cast<RenderPipelineTest::Pipeline*>(Manager::currentPipeline)->m_Disposed = true;
    PipelineTrace().clear();
    RenderLoop(asset, 7);
    EXPECT_EQ(PipelineTrace(), "create2 render2(7,2) ") << "a disposed pipeline is made again";
}

TEST_F(RenderPipelineScriptTest, ASecondAssetDisposesTheFirstAssetsPipelinesInOrder)
{
    RenderPipelineTest::Asset* first = NewAsset(1);
    RenderLoop(first, 1);
    first->CreatePipeline();  // a second pipeline of the first asset
    Features::get_current()->m_SupportedMixedLightingModes = 0;
    RenderPipelineTest::Asset* second = NewAsset(10);
    PipelineTrace().clear();
    RenderLoop(second, 2);
    EXPECT_EQ(PipelineTrace(), "dispose1 dispose2 create10 render10(2,2) ");
    EXPECT_EQ(first->get_createdPipelines()->m_Size, 0);
    EXPECT_EQ(Features::get_current()->m_SupportedMixedLightingModes, 7) << "cleanup resets the supported features";

    PipelineTrace().clear();
    EXPECT_EQ(RenderLoop(nullptr, 3), "");
    EXPECT_EQ(PipelineTrace(), "dispose10 ") << "a null asset cleans up and leaves no pipeline";
    EXPECT_EQ(Manager::get_currentPipeline(), nullptr);
}

TEST_F(RenderPipelineScriptTest, CleanupThroughTheEngineAndDisablingAnAsset)
{
    RenderPipelineTest::Asset* asset = NewAsset(1);
    RenderLoop(asset, 1);
    PipelineTrace().clear();
    EXPECT_EQ(CallEntryPoint(&CoreScriptingClasses::renderPipelineManager_CleanupRenderPipeline, nullptr), "");
    EXPECT_EQ(PipelineTrace(), "dispose1 ");
    EXPECT_EQ(Manager::currentAsset, nullptr);
    EXPECT_EQ(Manager::currentPipeline, nullptr);

    asset->CreatePipeline();
    asset->CreatePipeline();
    PipelineTrace().clear();
    asset->OnDisable();
    EXPECT_EQ(PipelineTrace(), "dispose2 dispose3 ");
    EXPECT_EQ(asset->get_createdPipelines()->m_Size, 0);

    asset->m_MakeNone = true;
    EXPECT_EQ(asset->CreatePipeline(), nullptr);
    EXPECT_EQ(asset->get_createdPipelines()->m_Size, 0) << "nothing kept for no pipeline";
    EXPECT_EQ(asset->GetDefaultMaterial(), nullptr);
}

TEST_F(RenderPipelineScriptTest, ADisposalThatRaisesReachesTheCallerAndKeepsTheList)
{
    RenderPipelineTest::Asset* asset = NewAsset(1);
    asset->CreatePipeline();
    asset->CreatePipeline();
    static_cast<RenderPipelineTest::Pipeline*>((*asset->get_createdPipelines()->m_Items)[0])->m_RaiseOnDispose = true;
    PipelineTrace().clear();
    EXPECT_EQ(ScriptApiTestSupport::RaisedBy([&] { asset->DestroyCreatedPipelines(); }), "ArgumentException: dispose failed");
    EXPECT_EQ(PipelineTrace(), "dispose1 ");
    EXPECT_EQ(asset->get_createdPipelines()->m_Size, 2);
}

TEST_F(RenderPipelineScriptTest, TheFeatureQueriesFollowTheFallbackRules)
{
    EXPECT_EQ(FallbackMode(), 2) << "defaults";
    EXPECT_TRUE(Supported(&CoreScriptingClasses::supportedRenderingFeatures_IsLightmapsModeSupportedByRef, 1));
    EXPECT_TRUE(Supported(&CoreScriptingClasses::supportedRenderingFeatures_IsLightmapsModeSupportedByRef, 0));
    EXPECT_FALSE(Supported(&CoreScriptingClasses::supportedRenderingFeatures_IsLightmapsModeSupportedByRef, 2));

    struct Case
    {
        int32_t defaults;
        int32_t supportedMixed;
        int32_t bakeTypes;
        int32_t fallback;
        bool mixed0, mixed1, mixed2, bake1;
    } cases[] = {
        {0, 7, 7, 2, true, true, true, true},
        {0, 2, 7, 1, false, true, false, true},
        {0, 0, 7, 0, false, false, false, false},
        {2, 7, 7, 1, true, true, true, true},
        {4, 7, 7, 2, true, true, true, true},
        {3, 7, 7, 0, true, true, true, true},
        {4, 3, 7, 1, true, true, false, true},
        {0, 7, 5, 0, false, false, false, false},  // bake type 2 removed: no mixed lighting
    };
    for (const Case& c : cases)
    {
        Features* features = Features::get_current();
        features->m_DefaultMixedLightingModes = c.defaults;
        features->m_SupportedMixedLightingModes = c.supportedMixed;
        features->m_LightmapBakeTypes = c.bakeTypes;
        const std::string label = std::to_string(c.defaults) + "/" + std::to_string(c.supportedMixed) + "/" + std::to_string(c.bakeTypes);
        EXPECT_EQ(FallbackMode(), c.fallback) << label;
        EXPECT_EQ(Supported(&CoreScriptingClasses::supportedRenderingFeatures_IsMixedLightingModeSupportedByRef, 0), c.mixed0) << label;
        EXPECT_EQ(Supported(&CoreScriptingClasses::supportedRenderingFeatures_IsMixedLightingModeSupportedByRef, 1), c.mixed1) << label;
        EXPECT_EQ(Supported(&CoreScriptingClasses::supportedRenderingFeatures_IsMixedLightingModeSupportedByRef, 2), c.mixed2) << label;
        EXPECT_FALSE(Supported(&CoreScriptingClasses::supportedRenderingFeatures_IsMixedLightingModeSupportedByRef, 3)) << label;
        EXPECT_EQ(Supported(&CoreScriptingClasses::supportedRenderingFeatures_IsLightmapBakeTypeSupportedByRef, 1), c.bake1) << label;
        EXPECT_EQ(Features::IsLightmapBakeTypeSupported(1), c.bake1) << label;
    }
}

TEST_F(RenderPipelineScriptTest, TheByRefQueriesRefuseANullAddressFromScriptCode)
{
    using Entry = ScriptingMethodPtr CoreScriptingClasses::*;
    void* nowhere = nullptr;
    int32_t value = 1;
    void* fallbackArgs[] = {&nowhere};
    EXPECT_EQ(CallEntryPoint(&CoreScriptingClasses::supportedRenderingFeatures_FallbackMixedLightingModeByRef, fallbackArgs),
              kScriptingResultAddressMessage);
    for (Entry entry : {&CoreScriptingClasses::supportedRenderingFeatures_IsMixedLightingModeSupportedByRef,
                        &CoreScriptingClasses::supportedRenderingFeatures_IsLightmapBakeTypeSupportedByRef,
                        &CoreScriptingClasses::supportedRenderingFeatures_IsLightmapsModeSupportedByRef})
    {
        void* args[] = {&value, &nowhere};
        EXPECT_EQ(CallEntryPoint(entry, args), kScriptingResultAddressMessage);
    }
    EXPECT_EQ(FallbackMode(), 2) << "a good address still gets its answer";
}
