#include "Classes/UI/NuvexView.h"
#include "Classes/UI/ShellViewTestSupport.h"
#include "Classes/Plugins/RenderPluginDelegate.h"
#include "PlatformDependent/iPhonePlayer/iPhoneTouches.h"
#include "Runtime/Misc/Player/PlayerPause.h"
#include <string>
#include <vector>

using shell_view_test::CountingAppController;
using shell_view_test::ShellViewTest;

namespace
{
class NuvexViewTest : public ShellViewTest
{
protected:
    void SetUp() override
    {
        ShellViewTest::SetUp();
        HostConfigureMainScreen(1125, 2436, 3);
    }
    void TearDown() override
    {
        SetPlayerPauseStateRaw(kPlayerRunning);
        ShellViewTest::TearDown();
    }
    // The main display around the view, graphics up and the application
    // ready, so that a surface rebuild runs frames.
    DisplayConnection* ReadyMainDisplay(NuvexView& view)
    {
        // A known orientation gives the engine its screen size.
        view.willRotateToOrientation(1, 0);
        view.didRotate();
        view.setNeedsLayout();
        view.layoutIfNeeded();
        DisplayConnection* main = DisplayManager::Instance().mainDisplay();
        main->createWithWindow(&m_Window, &view);
        GetNuvexShellState().graphicsInitialized = true;
        GetNuvexShellState().applicationReady = true;
        return main;
    }
    UIWindow m_Window;
    CountingAppController m_Controller;
};

// A subview that wants to hear of the view's layout.
class NuvexViewLayoutListener : public UIView
{
public:
    bool respondsToSelector(const char* selector) const override { return std::string(selector) == "onNuvexUpdateViewLayout"; }
    void performSelector(const char* selector) override
    {
        if (std::string(selector) == "onNuvexUpdateViewLayout")
            ++updates;
    }
    int updates = 0;
};

// A render plugin that records the surface rebuilds it hears of.
class NuvexViewRecordingPlugin : public RenderPluginDelegate
{
public:
    bool respondsToSelector(const char* selector) const override
    {
        return std::string(selector) == "onBeforeMainDisplaySurfaceRecreate:" || std::string(selector) == "onAfterMainDisplaySurfaceRecreate";
    }
    void onBeforeMainDisplaySurfaceRecreate(RenderingSurfaceParams* params) override
    {
        calls.push_back("before " + std::to_string(params->renderWidth) + "x" + std::to_string(params->renderHeight));
    }
    void onAfterMainDisplaySurfaceRecreate() override { calls.push_back("after"); }
    std::vector<std::string> calls;
};

class NuvexViewPluginController : public CountingAppController
{
public:
    RenderPluginDelegate* renderDelegate() const override { return plugin; }
    RenderPluginDelegate* plugin = nullptr;
};
} // namespace

TEST_F(NuvexViewTest, TheEngineGetsTheBoundsTimesTheContentScaleInPixels)
{
    NuvexView view(CGRect{0, 0, 375, 812}, 3.0);
    EXPECT_EQ(GetIPhoneScreenState().systemWidth, 1125);
    EXPECT_EQ(GetIPhoneScreenState().systemHeight, 2436);
    EXPECT_TRUE(view.exclusiveTouch);
    EXPECT_TRUE(view.multipleTouchEnabled);
    EXPECT_TRUE(view.isAccessibilityElement);
    EXPECT_EQ(view.accessibilityTraits, kUIAccessibilityTraitAllowsDirectInteraction);
    EXPECT_EQ(view.surfaceSize(), (CGSize{375, 812}));

    std::unique_ptr<NuvexView> main = NuvexView::initFromMainScreen();
    EXPECT_EQ(main->contentScaleFactor, 3.0);
    EXPECT_EQ(main->boundsWidth, 375);
}

TEST_F(NuvexViewTest, TheContentOrientationIsWhatTheEngineAcceptsForTheSize)
{
    NuvexView view(CGRect{0, 0, 375, 812}, 3.0);
    EXPECT_EQ(view.contentOrientation(), 0) << "undetermined until the interface says";
    view.willRotateToOrientation(3, 0);
    EXPECT_EQ(view.contentOrientation(), 3);
    view.didRotate();
    view.setNeedsLayout();
    view.layoutIfNeeded();
    EXPECT_EQ(view.contentOrientation(), 2) << "the engine does not take landscape right for a portrait-shaped surface";
}

TEST_F(NuvexViewTest, SafeAreaIsReportedInPixelsFromTheBottomLeft)
{
    NuvexView view(CGRect{0, 0, 375, 812}, 3.0);
    view.setSafeAreaInsets(UIEdgeInsets{44, 0, 34, 0});
    const CGRect area = NuvexSafeAreaInPixels(&view);
    EXPECT_EQ(area, (CGRect{0, 102, 1125, 2202}));
    const ScreenRect reported = GetIPhoneScreenState().safeArea;
    EXPECT_EQ(reported.x, 0.0f);
    EXPECT_EQ(reported.y, 102.0f);
    EXPECT_EQ(reported.width, 1125.0f);
    EXPECT_EQ(reported.height, 2202.0f);

    NuvexSetSystemVersionFlags("10.3");
    EXPECT_EQ(NuvexSafeAreaInPixels(&view), (CGRect{0, 0, 1125, 2436})) << "before version 11 there are no insets";
}

TEST_F(NuvexViewTest, LayoutNoticesASizeChangeAndTellsSubviewsThatAsk)
{
    NuvexView view(CGRect{0, 0, 375, 812}, 3.0);
    NuvexViewLayoutListener listener;
    UIView plain;
    view.addSubview(&listener);
    view.addSubview(&plain);
    view.layoutSubviews();
    EXPECT_FALSE(view.shouldRecreateView()) << "same size";
    EXPECT_EQ(listener.updates, 1);
    view.setBounds(CGRect{0, 0, 812, 375});
    view.layoutIfNeeded();
    EXPECT_TRUE(view.shouldRecreateView());
    EXPECT_EQ(GetIPhoneScreenState().systemWidth, 2436);
}

TEST_F(NuvexViewTest, BeforeGraphicsARebuildOnlyClearsTheRequest)
{
    NuvexView view(CGRect{0, 0, 375, 812}, 3.0);
    DisplayConnection* main = DisplayManager::Instance().mainDisplay();
    main->createWithWindow(&m_Window, &view);
    view.setBounds(CGRect{0, 0, 812, 375});
    view.layoutIfNeeded();
    view.recreateRenderingSurfaceIfNeeded();
    EXPECT_FALSE(view.shouldRecreateView());
    EXPECT_EQ(main->surface(), nullptr);
    EXPECT_EQ(m_Controller.frames, 0);
}

TEST_F(NuvexViewTest, ARebuildTellsThePluginAndRunsOneFrameThatIsNotPresented)
{
    NuvexView view(CGRect{0, 0, 375, 812}, 3.0);
    NuvexViewPluginController controller;  // the newest delegate is the process's
    NuvexViewRecordingPlugin* plugin = new NuvexViewRecordingPlugin();
    controller.plugin = plugin;
    DisplayConnection* main = ReadyMainDisplay(view);
    view.recreateRenderingSurface();
    ASSERT_NE(main->surface(), nullptr);
    EXPECT_EQ(main->surface()->targetWidth, 1125u);
    EXPECT_EQ(plugin->calls, (std::vector<std::string>{"before 1125x2436", "after"}));
    EXPECT_EQ(controller.frames, 1);
    EXPECT_FALSE(GetNuvexShellState().skipPresent) << "the skip flag is only set around the frame";
    controller.plugin = nullptr;
    plugin->Release();
}

TEST_F(NuvexViewTest, ASurfaceThatMatchesTheSettingsIsLeftAlone)
{
    NuvexView view(CGRect{0, 0, 375, 812}, 3.0);
    ReadyMainDisplay(view);
    view.recreateRenderingSurfaceIfNeeded();
    EXPECT_EQ(m_Controller.frames, 1) << "no surface yet: built";
    view.recreateRenderingSurfaceIfNeeded();
    EXPECT_EQ(m_Controller.frames, 1) << "same size, depth, samples and colours: nothing to do";
    m_Screen->RequestResolution(750, 1624, true, 0);
    view.recreateRenderingSurfaceIfNeeded();
    EXPECT_EQ(m_Controller.frames, 2) << "a new rendering resolution rebuilds";
}

TEST_F(NuvexViewTest, AViewResizedWhileRotatingRebuildsInDidRotateWithTwoFrames)
{
    NuvexView view(CGRect{0, 0, 375, 812}, 3.0);
    ReadyMainDisplay(view);
    view.willRotateToOrientation(3, 1);
    EXPECT_TRUE(view.viewIsRotating());
    view.setBounds(CGRect{0, 0, 812, 375});
    view.layoutIfNeeded();
    EXPECT_TRUE(view.shouldRecreateView());
    EXPECT_EQ(m_Controller.frames, 0) << "layout does not rebuild";
    view.didRotate();
    EXPECT_FALSE(view.shouldRecreateView());
    EXPECT_FALSE(view.viewIsRotating());
    EXPECT_EQ(m_Controller.frames, 2) << "while rotating a second frame runs";
}

TEST_F(NuvexViewTest, APausedEngineGetsItsSurfaceButNoFrame)
{
    NuvexView view(CGRect{0, 0, 375, 812}, 3.0);
    DisplayConnection* main = ReadyMainDisplay(view);
    SetPlayerPauseStateRaw(kPlayerPaused);
    view.recreateRenderingSurface();
    EXPECT_NE(main->surface(), nullptr);
    EXPECT_EQ(m_Controller.frames, 0);
}

TEST_F(NuvexViewTest, RotationFromAKnownOrientationTurnsTheContentOrientation)
{
    NuvexView view(CGRect{0, 0, 375, 812}, 3.0);
    view.willRotateToOrientation(1, 0);
    view.didRotate();
    view.willRotateToOrientation(3, 1);
    EXPECT_EQ(view.contentOrientation(), 3);
    view.didRotate();
    view.willRotateToOrientation(4, 3);
    EXPECT_EQ(view.contentOrientation(), 4);
}

TEST_F(NuvexViewTest, TouchesHandEveryTouchOfTheEventToTracking)
{
    NuvexView view(CGRect{0, 0, 375, 812}, 3.0);
    SetTouchMainView(&view);
    InitializeInputBackends();
    UITouch first;
    first.view = &view;
    first.location = CGPoint{10, 10};
    UITouch second = first;
    second.location = CGPoint{100, 100};
    UIEvent event;
    event.allTouches = {&first, &second};
    view.touchesBegan({&second}, &event);
    UpdateTouches();
    EXPECT_EQ(GetTouchCount(), 2) << "the event's touches, not only the changed one";
    ShutdownInputBackends();
    SetTouchMainView(nullptr);
    ResetTouches();
}

TEST_F(NuvexViewTest, UnderMetalTheLayerIsNotFramebufferOnlyAndDrawsAtThePixelSize)
{
    SetDisplayRenderingAPI(kDisplayApiMetal);
    NuvexView view(CGRect{0, 0, 375, 812}, 3.0);
    EXPECT_FALSE(view.metalFramebufferOnly());
    EXPECT_EQ(view.metalDrawableSize(), (CGSize{1125, 2436}));
    SetDisplayRenderingAPI(kDisplayApiGLES3);
}
