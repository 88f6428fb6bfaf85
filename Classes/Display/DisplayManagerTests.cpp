#include "Classes/Display/DisplayManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Platform/Host/iOS/ClassRuntime.h"
#include "Platform/Host/iOS/HostScreens.h"
#include "Platform/Host/iOS/HostUIKit.h"
#include "Platform/Host/iOS/OpenGLES/HostEAGL.h"
#include "PlatformDependent/iPhonePlayer/EntryPoints/EngineEntryPoints.h"
#include "PlatformDependent/iPhonePlayer/EntryPoints/EngineSurfaceSettings.h"

namespace
{
std::vector<std::string>& DisplayBuilt()
{
    static std::vector<std::string> s_Built;
    return s_Built;
}
std::vector<std::pair<RenderSurfaceBase*, RenderSurfaceBase*>>& DisplayReleased()
{
    static std::vector<std::pair<RenderSurfaceBase*, RenderSurfaceBase*>> s_Released;
    return s_Released;
}

// Builders that record what they were asked to build; the system builder
// marks the framebuffer made, the engine-buffer builder hands out handles.
DisplaySurfaceBuilders DisplayRecordingBuilders()
{
    DisplaySurfaceBuilders b;
    b.createSystemSurface = [](NuvexDisplaySurfaceBase* s) {
        DisplayBuilt().push_back("system");
        static_cast<NuvexDisplaySurfaceGLES*>(s)->systemFB = 1;
    };
    b.createTargetSurface = [](NuvexDisplaySurfaceBase*) { DisplayBuilt().push_back("target"); };
    b.createDepthSurface = [](NuvexDisplaySurfaceBase*) { DisplayBuilt().push_back("depth"); };
    b.createEngineBuffers = [](NuvexDisplaySurfaceBase* s) {
        DisplayBuilt().push_back("engine");
        s->engineColorBuffer = reinterpret_cast<RenderSurfaceBase*>(s);
        s->engineDepthBuffer = reinterpret_cast<RenderSurfaceBase*>(reinterpret_cast<char*>(s) + 8);
    };
    b.destroyEngineBuffers = [](NuvexDisplaySurfaceBase*) { DisplayBuilt().push_back("destroy engine"); };
    b.present = [](NuvexDisplaySurfaceBase*) { DisplayBuilt().push_back("present"); };
    return b;
}

class DisplayManagerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ResetHostScreensForTests();
        ResetEngineEntryPointsForTests();
        DisplayBuilt().clear();
        DisplayReleased().clear();
        SetEngineCameraTargetsReleaser([](RenderSurfaceBase* color, RenderSurfaceBase* depth) {
            DisplayReleased().emplace_back(color, depth);
        });
        const DisplaySurfaceBuilders builders = DisplayRecordingBuilders();
        SetDisplaySurfaceBuilders(false, &builders);
        SetDisplayRenderingAPI(kDisplayApiGLES3);
        SetDisplayMultisamplingAvailable(false);
        InstallDisplayManagerEngineCalls();
        m_MainView.boundsWidth = 375;
        m_MainView.boundsHeight = 812;
        m_MainView.contentScaleFactor = 3;
    }
    void TearDown() override
    {
        DisplayManager::Destroy();
        SetDisplaySurfaceBuilders(false, nullptr);
        SetEngineCameraTargetsReleaser(nullptr);
        SetEngineShellCalls(EngineShellCalls());
        ResetEngineEntryPointsForTests();
        ResetHostScreensForTests();
    }

    DisplayConnection& Main()
    {
        DisplayConnection* main = DisplayManager::Instance().mainDisplay();
        main->createWithWindow(&m_MainWindow, &m_MainView);
        return *main;
    }

    static RenderingSurfaceParams Params(int32_t width, int32_t height)
    {
        RenderingSurfaceParams params{};
        params.renderWidth = width;
        params.renderHeight = height;
        return params;
    }

    UIWindow m_MainWindow;
    UIView m_MainView;
};

TEST_F(DisplayManagerTest, ARotationRebuildsEverythingAndTheTargetFollowsTheDisplayedSize)
{
    DisplayConnection& main = Main();
    main.recreateSurface(Params(0, 0));
    const NuvexDisplaySurfaceBase* s = main.surface();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->systemWidth, 1125u);
    EXPECT_EQ(s->systemHeight, 2436u);
    EXPECT_EQ(s->targetWidth, 1125u);

    m_MainView.boundsWidth = 812;
    m_MainView.boundsHeight = 375;
    DisplayBuilt().clear();
    main.recreateSurface(Params(0, 0));
    EXPECT_EQ(DisplayBuilt(), (std::vector<std::string>{"system", "target", "depth", "engine"}));
    EXPECT_EQ(s->targetWidth, 2436u);
    EXPECT_EQ(s->targetHeight, 1125u);
}

TEST_F(DisplayManagerTest, OnlyWhatChangedIsRebuilt)
{
    DisplayConnection& main = Main();
    main.recreateSurface(Params(0, 0));
    struct Case
    {
        const char* change;
        RenderingSurfaceParams params;
        std::vector<std::string> built;
    };
    RenderingSurfaceParams srgb = Params(0, 0);
    srgb.useSRGB = 1;
    srgb.useWideColor = 1;
    RenderingSurfaceParams depth = Params(0, 0);
    depth.noDepthStencil = 1;
    RenderingSurfaceParams cache = Params(0, 0);
    cache.noDepthStencil = 1;
    cache.useTextureCache = 1;
    RenderingSurfaceParams samples = cache;
    samples.sampleCount = 4;
    const Case cases[] = {
        {"colour flags only", srgb, {}},
        {"depth", depth, {"depth"}},
        {"texture cache", cache, {"target", "engine"}},
        {"samples without multisampling", samples, {}},
        {"render size", Params(600, 1300), {"target", "depth", "engine"}},
        {"same render size", Params(600, 1300), {}},
    };
    for (const Case& c : cases)
    {
        DisplayBuilt().clear();
        main.recreateSurface(c.params);
        EXPECT_EQ(DisplayBuilt(), c.built) << c.change;
    }
    EXPECT_EQ(main.surface()->sampleCount, 0) << "no multisampling: stored as 0";
    EXPECT_EQ(main.surface()->useSRGB, 0) << "the last request's flag is stored";
    EXPECT_EQ(main.surface()->targetWidth, 600u);
}

TEST_F(DisplayManagerTest, WithMultisamplingTheSampleCountRebuildsTargetAndDepth)
{
    SetDisplayMultisamplingAvailable(true);
    DisplayConnection& main = Main();
    main.recreateSurface(Params(0, 0));
    RenderingSurfaceParams samples = Params(0, 0);
    samples.sampleCount = 4;
    DisplayBuilt().clear();
    main.recreateSurface(samples);
    EXPECT_EQ(DisplayBuilt(), (std::vector<std::string>{"target", "depth", "engine"}));
    EXPECT_EQ(main.surface()->sampleCount, 4);
}

TEST_F(DisplayManagerTest, ARequestedResolutionAppliesAfterTheNextPresent)
{
    DisplayConnection& main = Main();
    main.recreateSurface(Params(0, 0));
    main.requestRenderingResolution(562.7, 1218.2);
    EXPECT_EQ(main.surface()->targetWidth, 1125u) << "not at once";
    DisplayBuilt().clear();
    DisplayManager::Instance().present();
    EXPECT_EQ(DisplayBuilt().front(), "present");
    EXPECT_EQ(main.surface()->targetWidth, 562u);
    EXPECT_EQ(main.surface()->targetHeight, 1218u);
    EXPECT_EQ(main.requestedRenderingSize(), (std::pair<double, double>{562.0, 1218.0}));
    DisplayBuilt().clear();
    DisplayManager::Instance().present();
    EXPECT_EQ(DisplayBuilt(), std::vector<std::string>{"present"}) << "applied once";
}

TEST_F(DisplayManagerTest, TheDisplayListHasTheMainScreenFirstAndFollowsConnections)
{
    DisplayManager& manager = DisplayManager::Instance();
    Main().recreateSurface(Params(0, 0));
    DisplayBuilt().clear();
    UIScreen* tv = HostConnectScreen(1920, 1080, 1);
    EXPECT_EQ(manager.displayCount(), 2u);
    EXPECT_EQ(EngineGetDisplayCountForTests(), 2);
    EXPECT_EQ(manager[tv]->view(), nullptr) << "no view before the engine asks its size";
    ASSERT_NE(EngineGetDisplay(0), nullptr);
    EXPECT_EQ(EngineGetDisplay(0)->surface, HostMainScreen());
    EXPECT_EQ(EngineGetDisplay(0)->renderingWidth, 1125);
    EXPECT_TRUE(DisplayBuilt().empty()) << "the main display was built already";

    // The engine's first size query makes the view and the surface.
    const EngineDisplayEntry* second = EngineGetDisplay(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->surface, tv);
    EXPECT_EQ(second->renderingWidth, 1920);
    EXPECT_EQ(second->renderingHeight, 1080);
    ASSERT_NE(manager[tv]->view(), nullptr);
    EXPECT_FALSE(manager[tv]->window()->hidden);
    EXPECT_EQ(DisplayBuilt(), (std::vector<std::string>{"system", "target", "depth", "engine"}));

    NuvexDisplaySurfaceBase* surface = manager[tv]->surface();
    HostDisconnectScreen(tv);
    ASSERT_EQ(DisplayReleased().size(), 1u) << "buffers handed back before the connection goes";
    EXPECT_EQ(DisplayReleased()[0].first, reinterpret_cast<RenderSurfaceBase*>(surface));
    EXPECT_EQ(manager.displayCount(), 1u);
    EXPECT_EQ(EngineGetDisplay(1), nullptr);
}

TEST_F(DisplayManagerTest, AScreenThatNeverGotASurfaceOnlyLosesItsConnection)
{
    DisplayManager& manager = DisplayManager::Instance();
    UIScreen* tv = HostConnectScreen(1280, 720, 1);
    HostDisconnectScreen(tv);
    EXPECT_TRUE(DisplayReleased().empty());
    EXPECT_EQ(manager.displayCount(), 1u);
    EXPECT_TRUE(DisplayBuilt().empty());
}

// The platform's assertion: the message of the exception it raises.
template<typename F>
std::string DisplayAssertionOf(F&& call)
{
    try
    {
        call();
    }
    catch (const NSException& exception)
    {
        return exception.what();
    }
    return "";
}

TEST_F(DisplayManagerTest, ProgrammingErrorsRaiseTheirAssertions)
{
    DisplayManager::Instance();
    EXPECT_EQ(DisplayAssertionOf([] { DisplayManager::Initialize(); }), "[DisplayManager Initialize] called after creating handler");
    DisplayConnection* main = DisplayManager::Instance().mainDisplay();
    EXPECT_EQ(DisplayAssertionOf([main] { main->createView(true); }),
              "DisplayConnection for mainScreen should be created with createWithWindow:andView:");
    Main().recreateSurface(Params(0, 0));
    EXPECT_NE(main->surfaceGLES(), nullptr);
    EXPECT_EQ(DisplayAssertionOf([main] { main->surfaceMTL(); }), "_surface->api == apiMetal");
}

TEST_F(DisplayManagerTest, OpenGLESRecordsGetAContextSharingTheSelectionContext)
{
    EAGLContext* selection = EAGLContext::Create(3, nullptr);
    if (selection == nullptr)
        GTEST_SKIP() << "no surfaceless EGL on this host";
    SetDisplaySelectionGLContext(selection);
    selection->Release();
    UIScreen* tv = HostConnectScreen(1280, 720, 1);
    Main().recreateSurface(Params(0, 0));
    int32_t width = 0;
    NuvexGetDisplayRenderingSize(tv, &width, nullptr);
    EXPECT_EQ(width, 1280);
    auto* mainContext = static_cast<EAGLContext*>(DisplayManager::Instance().mainDisplay()->surfaceGLES()->context);
    auto* tvContext = static_cast<EAGLContext*>(DisplayManager::Instance()[tv]->surfaceGLES()->context);
    ASSERT_NE(mainContext, nullptr);
    ASSERT_NE(tvContext, nullptr);
    EXPECT_NE(mainContext, tvContext);
    EXPECT_EQ(mainContext->sharegroup(), tvContext->sharegroup());
    EXPECT_EQ(tvContext->API(), 3);
    EXPECT_EQ(NuvexGetMainGLContext(), mainContext);
    EXPECT_EQ(EAGLContext::CurrentContext(), mainContext) << "the main display's context is current again";
    EAGLContext::SetCurrentContext(nullptr);
    SetDisplaySelectionGLContext(nullptr);
}

TEST_F(DisplayManagerTest, CleanupDestroysTheEngineBuffersOfEveryDisplay)
{
    Main().recreateSurface(Params(0, 0));
    DisplayBuilt().clear();
    NuvexDestroyAllDisplayBuffers();
    EXPECT_EQ(DisplayBuilt(), std::vector<std::string>{"destroy engine"});
}

TEST_F(DisplayManagerTest, AConnectionTakesItsScreensPreferredModeWithoutOverscan)
{
    UIScreen* tv = HostConnectScreen(1920, 1080, 2);
    tv->currentMode = UIScreenMode{640, 480};
    DisplayConnection connection(tv);
    EXPECT_EQ(tv->currentMode.width, 1920);
    EXPECT_EQ(tv->overscanCompensation, 2);
    EXPECT_EQ(connection.screenSize(), (std::pair<double, double>{1920, 1080}));
    EXPECT_EQ(NuvexCreateTextureCache(), nullptr) << "no CoreVideo here";
}
} // namespace
