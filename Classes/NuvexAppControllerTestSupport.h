#pragma once
// Test support for the application delegate's tests (included by tests
// only): a fresh shell around each test (run loop, application, pause state,
// engine frames counted instead of run) over the engine without graphics
// (the player's pause and settings), and a controller made and released by
// the fixture.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Classes/Display/DisplayManager.h"
#include "Classes/UI/NuvexView.h"
#include "Classes/UI/SplashScreen.h"
#include "Platform/Host/iOS/HostUIKit.h"
#include "Platform/Host/iOS/HostWindow.h"
#include "PlatformDependent/iPhonePlayer/ScreenManagerIPhone.h"
#include "Classes/NuvexAppController.h"
#include "Platform/Host/iOS/HostApplication.h"
#include "Platform/Host/iOS/HostDisplayLink.h"
#include "Platform/Host/iOS/HostRunLoop.h"
#include "Platform/Host/iOS/HostScreens.h"
#include "PlatformDependent/iPhonePlayer/EntryPoints/EngineEntryPoints.h"
#include "PlatformDependent/iPhonePlayer/iPhonePlatformGlue.h"
#include "Runtime/Misc/Player/PlayerPause.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/Misc/Player/PlayerTestFixture.h"
#include "Runtime/Misc/PlayerSettings.h"
#include "Runtime/Misc/PlayerLoop/RenderFrame.h"

namespace appcontrollertest
{
inline int& EngineFrames()
{
    static int s_Frames = 0;
    return s_Frames;
}
inline void CountEngineFrame()
{
    ++EngineFrames();
}
inline std::vector<bool>& PauseMessages()
{
    static std::vector<bool> s_Messages;
    return s_Messages;
}
inline void RecordPauseMessage(bool paused)
{
    PauseMessages().push_back(paused);
}

// The controller with the window and views launch would give it.
class TestableAppController : public NuvexAppController
{
public:
    void MakeViews()
    {
        createWindowAndView();
        createUI();
    }
    // The display manager's main display, as launch connects it.
    void UseMainDisplay()
    {
        m_MainDisplay = DisplayManager::Instance().mainDisplay();
        m_MainDisplay->createWithWindow(m_Window.get(), m_NuvexView.get());
    }
};

class AppControllerTest : public playertests::PlayerEngineTest
{
protected:
    void SetUp() override
    {
        playertests::PlayerEngineTest::SetUp();
        StartEngine();
        // The player pauses only once its settings are loaded.
        auto* build = static_cast<BuildSettings*>(
            ProduceObject(TypeOf<BuildSettings>(), TypeOf<BuildSettings>(), 0, kMemBaseObject, kCreateObjectDefault));
        build->Reset();
        SetManagerBySlot(kBuildSettingsSlot, build);
        m_PlayerSettings = static_cast<PlayerSettings*>(
            ProduceObject(TypeOf<PlayerSettings>(), TypeOf<PlayerSettings>(), 0, kMemBaseObject, kCreateObjectDefault));
        m_PlayerSettings->Reset();
        SetManagerBySlot(kPlayerSettingsSlot, m_PlayerSettings);
        // The root controller follows the screen manager's orientation
        // settings, as launch leaves them.
        CreateScreenManager();
        EngineApplyPlayerOrientationSettings();
        ResetNuvexShellForTests();
        ResetHostRunLoopForTests();
        ResetHostApplicationForTests();
        HostSetDisplayLinkFrameBudget(-1);
        ResetEngineEntryPointsForTests();
        ResetPlayerPauseState();
        ResetFrameRenderingState();
        SetApplicationPauseSenderForTests(&RecordPauseMessage);
        PauseMessages().clear();
        EngineFrames() = 0;
        SetNuvexEngineFrameFunction(&CountEngineFrame);
        m_Controller = new TestableAppController();
        m_Controller->MakeViews();
    }
    void TearDown() override
    {
        m_Controller->Release();
        ResetNuvexSplashScreenForTests();
        DisplayManager::Destroy();
        DestroyScreenManager();
        ResetIPhoneScreenStateForTests();
        ResetHostWindowsForTests();
        ResetHostScreensForTests();
        ResetHostUIKitForTests();
        ResetHostRunLoopForTests();
        ResetHostApplicationForTests();
        ResetNuvexShellForTests();
        SetApplicationPauseSenderForTests(nullptr);
        ResetPlayerPauseState();
        ResetEngineEntryPointsForTests();
        ResetFrameRenderingState();
        playertests::PlayerEngineTest::TearDown();
    }
    // Runs `call` and answers what it printed on the standard output.
    template<typename F>
    static std::string Printed(F&& call)
    {
        testing::internal::CaptureStdout();
        call();
        return testing::internal::GetCapturedStdout();
    }

    TestableAppController* m_Controller = nullptr;
    PlayerSettings* m_PlayerSettings = nullptr;
    UIApplication* m_Application = UIApplication::sharedApplication();
};
} // namespace appcontrollertest
