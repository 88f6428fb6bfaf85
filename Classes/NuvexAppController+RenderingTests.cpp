#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Classes/Display/DisplayManager.h"
#include "Classes/NuvexAppController.h"
#include "Classes/NuvexAppControllerTestSupport.h"
#include "Platform/Host/iOS/ClassRuntime.h"
#include "Platform/Host/iOS/HostDisplayLink.h"
#include "Platform/Host/iOS/HostRunLoop.h"
#include "Platform/Host/iOS/OpenGLES/HostEAGL.h"
#include "Runtime/Threads/ProcessorCount.h"

using appcontrollertest::AppControllerTest;
using appcontrollertest::EngineFrames;

namespace
{
// What the rendering API probes saw and answer.
struct RenderingProbeScript
{
    std::vector<int32_t> candidates;
    bool metalBundleLoads = false;
    bool metalDeviceExists = false;
    bool glContextsWork = true;
    std::vector<std::string> calls;
};
RenderingProbeScript s_RenderingProbeScript;
int s_RenderingBundle = 0;

NuvexRenderingApiProbes RenderingScriptedProbes()
{
    NuvexRenderingApiProbes probes;
    probes.renderingAPIs = [](int32_t maxCount, int32_t* apis) {
        int32_t count = 0;
        for (int32_t api : s_RenderingProbeScript.candidates)
            if (count < maxCount)
                apis[count++] = api;
        return count;
    };
    probes.loadMetalBundle = []() -> void* {
        s_RenderingProbeScript.calls.push_back("loadMetal");
        return s_RenderingProbeScript.metalBundleLoads ? &s_RenderingBundle : nullptr;
    };
    probes.unloadMetalBundle = [](void*) { s_RenderingProbeScript.calls.push_back("unloadMetal"); };
    probes.createMetalDevice = []() -> void* {
        s_RenderingProbeScript.calls.push_back("metalDevice");
        return s_RenderingProbeScript.metalDeviceExists ? &s_RenderingBundle : nullptr;
    };
    probes.createGLContext = [](int32_t api) -> EAGLContext* {
        s_RenderingProbeScript.calls.push_back("gl" + std::to_string(api));
        return s_RenderingProbeScript.glContextsWork ? EAGLContext::Create(api, nullptr) : nullptr;
    };
    return probes;
}

class AppControllerRenderingTest : public AppControllerTest
{
protected:
    void SetUp() override
    {
        AppControllerTest::SetUp();
        s_RenderingProbeScript = RenderingProbeScript();
        SetNuvexRenderingApiProbes(RenderingScriptedProbes());
    }
};
} // namespace

TEST_F(AppControllerRenderingTest, TheFirstCandidateThatWorksIsSelected)
{
    const struct
    {
        const char* name;
        std::vector<int32_t> candidates;
        bool bundle;
        bool device;
        int32_t selected;
        std::vector<std::string> calls;
    } cases[] = {
        {"no Metal framework", {4, 3}, false, false, 3, {"loadMetal", "gl3"}},
        {"Metal without a device", {4, 3}, true, false, 3, {"loadMetal", "metalDevice", "unloadMetal", "gl3"}},
        {"Metal with a device", {4, 3}, true, true, 4, {"loadMetal", "metalDevice"}},
        {"OpenGL ES 2 only", {2}, true, true, 2, {"gl2"}},
        {"unknown values skipped", {9, 3}, false, false, 3, {"gl3"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ResetNuvexShellForTests();
        s_RenderingProbeScript = RenderingProbeScript();
        s_RenderingProbeScript.candidates = c.candidates;
        s_RenderingProbeScript.metalBundleLoads = c.bundle;
        s_RenderingProbeScript.metalDeviceExists = c.device;
        SetNuvexRenderingApiProbes(RenderingScriptedProbes());
        m_Controller->selectRenderingAPI();
        if (c.selected == 3 && NuvexGetSelectionGLContext() == nullptr)
            GTEST_SKIP() << "this host has no OpenGL ES through EGL";
        EXPECT_EQ(m_Controller->renderingAPI(), c.selected);
        EXPECT_EQ(NuvexSelectedRenderingAPI(), c.selected);
        EXPECT_EQ(s_RenderingProbeScript.calls, c.calls);
        EXPECT_EQ(NuvexGetMetalBundle() != nullptr, c.selected == 4);
    }
}

TEST_F(AppControllerRenderingTest, SelectingTwiceOrReadingWithoutASelectionFailsTheAssertion)
{
    s_RenderingProbeScript.candidates = {3, 2};
    s_RenderingProbeScript.glContextsWork = false;
    m_Controller->selectRenderingAPI();
    EXPECT_EQ(NuvexSelectedRenderingAPI(), kNuvexApiNone);
    EXPECT_EQ(s_RenderingProbeScript.calls, (std::vector<std::string>{"gl3", "gl2"}));
    try
    {
        (void)m_Controller->renderingAPI();
        ADD_FAILURE() << "no assertion";
    }
    catch (const NSException& e)
    {
        EXPECT_STREQ(e.reason(), "[NuvexAppController renderingAPI] called before [NuvexAppController selectRenderingApi]");
    }

    ResetNuvexShellForTests();
    s_RenderingProbeScript.candidates = {4};
    s_RenderingProbeScript.metalBundleLoads = s_RenderingProbeScript.metalDeviceExists = true;
    SetNuvexRenderingApiProbes(RenderingScriptedProbes());
    m_Controller->selectRenderingAPI();
    try
    {
        m_Controller->selectRenderingAPI();
        ADD_FAILURE() << "no assertion";
    }
    catch (const NSException& e)
    {
        EXPECT_STREQ(e.reason(), "[NuvexAppController selectRenderingApi] called twice");
    }
}

TEST_F(AppControllerRenderingTest, TheRenderingViewHasNoLayerClassUntilInitializedForAnApi)
{
    EXPECT_EQ(NuvexRenderingViewLayerClass(), nullptr);
    NuvexRenderingViewInitializeForAPI(kNuvexApiOpenGLES3);
    EXPECT_STREQ(NuvexRenderingViewLayerClass(), "CAEAGLLayer");
    NuvexRenderingViewInitializeForAPI(kNuvexApiMetal);
    EXPECT_EQ(NuvexRenderingViewLayerClass(), nullptr) << "no QuartzCore bundle with CAMetalLayer on this host";
}

TEST_F(AppControllerRenderingTest, TheDisplayLinkFollowsTheTargetUpToTheScreensMaximum)
{
    m_Controller->createDisplayLink();
    CADisplayLink* link = m_Controller->nuvexDisplayLink();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->preferredFramesPerSecond(), 30) << "created at the engine's target: 30 while none is set";

    // Touch pumping shows as pending input being handled after a tick.
    int pumped = 0;
    const bool manyProcessors = GetProcessorCount() > 1;
    m_Controller->callbackFramerateChange(120);
    EXPECT_EQ(link->preferredFramesPerSecond(), 60);
    QueueMainBlock([&pumped] { ++pumped; });
    m_Controller->processTouchEvents();
    EXPECT_EQ(pumped, manyProcessors ? 1 : 0) << "the rate reaches the screen's maximum";

    m_Controller->callbackFramerateChange(-1);
    EXPECT_EQ(link->preferredFramesPerSecond(), 30);
    QueueMainBlock([&pumped] { ++pumped; });
    m_Controller->processTouchEvents();
    EXPECT_EQ(pumped, manyProcessors ? 1 : 0) << "no pumping below the maximum";
    RunMainRunLoopTurn();

    NuvexOnFrameRateChanged(45);
    EXPECT_EQ(link->preferredFramesPerSecond(), 45) << "the C entry reaches the controller";
    NuvexDestroyDisplayLink();
    EXPECT_EQ(m_Controller->nuvexDisplayLink(), nullptr);
}

TEST_F(AppControllerRenderingTest, ATickRunsAFrameUnlessResignedAndAlwaysRearmsTheLink)
{
    m_Controller->createDisplayLink();
    CADisplayLink* link = m_Controller->nuvexDisplayLink();
    link->setPreferredFramesPerSecond(60);
    RunMainRunLoop(0.1);
    EXPECT_EQ(EngineFrames(), 6);
    GetNuvexShellState().resignedActive = true;
    RunMainRunLoop(0.1);
    EXPECT_EQ(EngineFrames(), 6) << "no frame while resigned";
    EXPECT_FALSE(link->isPaused()) << "re-armed after each tick";
    EXPECT_EQ(link->tickCount(), 12);
}

TEST_F(AppControllerRenderingTest, APausedEngineRunsNoFrameInRepaint)
{
    NuvexPause(1);
    m_Controller->repaint();
    EXPECT_EQ(EngineFrames(), 0);
    NuvexPause(0);
    m_Controller->repaint();
    EXPECT_EQ(EngineFrames(), 1);
}

TEST_F(AppControllerRenderingTest, GraphicsReadyBuildsTheMainSurfaceThatMayBeCapturedAndPresentsOnlyWhenAllowed)
{
    static int s_RenderingPresents = 0;
    s_RenderingPresents = 0;
    DisplaySurfaceBuilders builders;
    builders.present = [](NuvexDisplaySurfaceBase*) { ++s_RenderingPresents; };
    SetDisplaySurfaceBuilders(false, &builders);
    DisplayManager::Initialize();
    m_Controller->UseMainDisplay();

    NuvexOnGraphicsInitialized();
    EXPECT_TRUE(GetNuvexShellState().graphicsInitialized);
    NuvexDisplaySurfaceBase* surface = m_Controller->mainDisplay()->surface();
    ASSERT_NE(surface, nullptr) << "the first real surface";
    EXPECT_EQ(surface->allowScreenshot, 1);
    EXPECT_GT(surface->systemWidth, 0u);

    NuvexOnPresent(nullptr);
    EXPECT_EQ(s_RenderingPresents, 1);
    GetNuvexShellState().skipPresent = true;
    NuvexOnPresent(nullptr);
    GetNuvexShellState().skipPresent = false;
    GetNuvexShellState().resignedActive = true;
    NuvexOnPresent(nullptr);
    EXPECT_EQ(s_RenderingPresents, 1) << "skip-present or resigned: nothing presented";
    EXPECT_EQ(NuvexGetMainColorBuffer(), surface->engineColorBuffer);

    SetDisplaySurfaceBuilders(false, nullptr);
    DisplayManager::Destroy();
}
