#include "PlatformDependent/iPhonePlayer/ScreenManagerIPhone.h"
#include "Platform/Host/iOS/HostUIKit.h"
#include "PlatformDependent/iPhonePlayer/iPhoneDeviceInfo.h"
#include "Runtime/Logging/LogAssert.h"
#include <gtest/gtest.h>
#include <cstdarg>
#include <string>

namespace
{
std::string s_ScreenManagerConsole;
bool ScreenManagerTestConsole(int, const char* format, va_list args)
{
    char text[256];
    vsnprintf(text, sizeof(text), format, args);
    s_ScreenManagerConsole += text;
    return false;
}

int s_OrientationRefreshes = 0;
int s_SizeChanges = 0;

class ScreenManagerIPhoneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetIPhoneScreenStateForTests();
        GetMainScreenState().idleTimerDisabled = false;
        s_OrientationRefreshes = s_SizeChanges = 0;
        SetForceOrientationRefreshHook([] { ++s_OrientationRefreshes; });
        SetScreenSizeChangedHook([] { ++s_SizeChanges; });
        m_Previous = SetScreenManager(&m_Screen);
    }
    void TearDown() override
    {
        SetScreenManager(m_Previous);
        SetForceOrientationRefreshHook(nullptr);
        SetScreenSizeChangedHook(nullptr);
        ResetIPhoneScreenStateForTests();
        GetMainScreenState().idleTimerDisabled = false;
    }
    ScreenManagerIPhone m_Screen;
    ScreenManager* m_Previous = nullptr;
};
}

TEST_F(ScreenManagerIPhoneTest, InitialStateHasNoRequest)
{
    const IPhoneScreenState& s = GetIPhoneScreenState();
    EXPECT_EQ(s.requestedWidth, -1);
    EXPECT_EQ(s.requestedHeight, -1);
    EXPECT_EQ(m_Screen.GetWidth(), 0);
    EXPECT_EQ(m_Screen.GetScreenOrientation(), 0);
    EXPECT_FALSE(EngineOrientationRequested());
}

TEST_F(ScreenManagerIPhoneTest, UpdateScreenSizeCorrectsOrientationsThatContradictTheSurface)
{
    const struct
    {
        int32_t w, h, orientation, accepted;
    } cases[] = {{1334, 750, 1, 3}, {1334, 750, 2, 4}, {750, 1334, 3, 2}, {750, 1334, 4, 1},
                 {750, 1334, 1, 1}, {1334, 750, 4, 4}, {800, 800, 1, 1}, {800, 800, 3, 3}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(m_Screen.UpdateScreenSize(c.w, c.h, c.orientation), c.accepted) << c.w << "x" << c.h << " " << c.orientation;
        EXPECT_EQ(m_Screen.GetScreenOrientation(), c.accepted);
        EXPECT_EQ(m_Screen.GetWidth(), c.w);
        EXPECT_EQ(m_Screen.GetHeight(), c.h);
    }
    EXPECT_EQ(GetIPhoneScreenState().systemWidth, 800);
}

TEST_F(ScreenManagerIPhoneTest, UnknownOrientationLeavesTheSizeAlone)
{
    m_Screen.UpdateScreenSize(1334, 750, 3);
    EXPECT_EQ(m_Screen.UpdateScreenSize(640, 480, 0), 0);
    EXPECT_EQ(m_Screen.GetWidth(), 1334);
    EXPECT_EQ(m_Screen.GetHeight(), 750);
    EXPECT_EQ(GetIPhoneScreenState().systemWidth, 640);
    EXPECT_EQ(m_Screen.GetScreenOrientation(), 0);
}

TEST_F(ScreenManagerIPhoneTest, RequestedResolutionFollowsTheOrientation)
{
    m_Screen.UpdateScreenSize(1334, 750, 3);
    m_Screen.RequestResolution(640, 1136, true, 60);
    EXPECT_EQ(GetIPhoneScreenState().requestedWidth, 1136);
    EXPECT_EQ(GetIPhoneScreenState().requestedHeight, 640);
    EXPECT_EQ(m_Screen.GetRequestedResolution().width, 640) << "the base keeps the request as asked";
    m_Screen.UpdateScreenSize(1334, 750, 3);
    EXPECT_EQ(m_Screen.GetWidth(), 1136);
    EXPECT_EQ(m_Screen.GetHeight(), 640);
    ScreenResolution current = m_Screen.GetCurrentResolution();
    EXPECT_EQ(current.width, 1136);
    EXPECT_EQ(current.refreshRate, 60);

    // Turning to portrait swaps the request back.
    m_Screen.UpdateScreenSize(750, 1334, 1);
    EXPECT_EQ(m_Screen.GetWidth(), 640);
    EXPECT_EQ(m_Screen.GetHeight(), 1136);
}

TEST_F(ScreenManagerIPhoneTest, OrientationRequestWaitsForTheShell)
{
    m_Screen.UpdateScreenSize(750, 1334, 1);
    m_Screen.RequestResolution(1136, 640, true, 60);
    EXPECT_EQ(GetIPhoneScreenState().requestedWidth, 640) << "portrait in force";
    m_Screen.RequestOrientation(4);
    EXPECT_EQ(GetIPhoneScreenState().requestedWidth, 1136) << "fit to the requested landscape";
    EXPECT_TRUE(EngineOrientationRequested());
    EXPECT_FALSE(EngineIsAutorotating());
    EXPECT_EQ(m_Screen.GetRequestedOrientation(), 4);
    EXPECT_EQ(m_Screen.GetBaseRequestedOrientation(), 4);

    m_Screen.RequestOrientation(5);
    EXPECT_TRUE(EngineIsAutorotating());
    EXPECT_EQ(m_Screen.GetRequestedOrientation(), 5);
    EngineClearOrientationRequest();
    EXPECT_FALSE(EngineOrientationRequested());
    EXPECT_EQ(GetIPhoneScreenState().requestedOrientation, 0);
    EXPECT_EQ(m_Screen.GetRequestedOrientation(), 1) << "back to the current orientation";
}

TEST_F(ScreenManagerIPhoneTest, EnabledOrientationsAskTheShellToRefresh)
{
    EXPECT_TRUE(EngineIsOrientationEnabled(2));
    m_Screen.SetIsOrientationEnabled(1u << 1, false);
    EXPECT_FALSE(EngineIsOrientationEnabled(2));
    EXPECT_TRUE(EngineIsOrientationEnabled(1));
    EXPECT_EQ(s_OrientationRefreshes, 1);
    m_Screen.SetIsOrientationEnabled(1u << 1, true);
    EXPECT_TRUE(EngineIsOrientationEnabled(2));
    EXPECT_EQ(s_OrientationRefreshes, 2);
}

TEST_F(ScreenManagerIPhoneTest, ScreenTimeoutFollowsTheIdleTimer)
{
    EXPECT_EQ(m_Screen.GetScreenTimeout(), 15);
    m_Screen.SetScreenTimeout(-1);
    EXPECT_TRUE(GetMainScreenState().idleTimerDisabled);
    EXPECT_EQ(m_Screen.GetScreenTimeout(), -1);
    m_Screen.SetScreenTimeout(30);
    EXPECT_EQ(m_Screen.GetScreenTimeout(), 15);
    m_Screen.SetScreenTimeout(-2);
    EXPECT_EQ(m_Screen.GetScreenTimeout(), 15);
}

TEST_F(ScreenManagerIPhoneTest, SetScreenOrientationOnlyWarns)
{
    s_ScreenManagerConsole.clear();
    SetLogConsoleCallback(&ScreenManagerTestConsole);
    m_Screen.UpdateScreenSize(750, 1334, 1);
    m_Screen.SetScreenOrientation(3);
    SetLogConsoleCallback(nullptr);
    EXPECT_EQ(s_ScreenManagerConsole, "DO NOT CALL ScreenManagerIPhone::SetScreenOrientation\n");
    EXPECT_EQ(m_Screen.GetScreenOrientation(), 1);
}

TEST_F(ScreenManagerIPhoneTest, SafeAreaDensityAndRenderBufferSize)
{
    m_Screen.SetSafeArea(0, 34, 750, 1266);
    ScreenRect safe = m_Screen.GetSafeArea();
    EXPECT_EQ(safe.y, 34);
    EXPECT_EQ(safe.height, 1266);
    EXPECT_EQ(m_Screen.GetDPI(), float(NuvexScreenDpi()));
    EXPECT_TRUE(m_Screen.SetResolutionImmediate(1, 2, true, 60));
    m_Screen.SetScreenSizeFromRenderBuffers(320, 240);
    EXPECT_EQ(m_Screen.GetWidth(), 320);
    EXPECT_EQ(m_Screen.GetHeight(), 240);
    EXPECT_EQ(s_SizeChanges, 1);
}

TEST_F(ScreenManagerIPhoneTest, TouchPointsMapToScreenPixelsWithYUp)
{
    m_Screen.UpdateScreenSize(640, 960, 1);
    UIView view;
    view.boundsWidth = 320;
    view.boundsHeight = 480;
    TouchScreenPoint p = TouchPointToScreen(160, 120, view);
    EXPECT_FLOAT_EQ(p.x, 320.0f);
    EXPECT_FLOAT_EQ(p.y, 720.0f);
    p = TouchPointToScreen(0, 480, view);
    EXPECT_FLOAT_EQ(p.x, 0.0f);
    EXPECT_FLOAT_EQ(p.y, 0.0f);
    UIView empty;
    p = TouchPointToScreen(10, 10, empty);
    EXPECT_FLOAT_EQ(p.x, 0.0f) << "a view without extent maps to the origin, not to infinity";
}

TEST(ScreenManagerIPhoneLifetime, CreateInstallsTheManagerAndDestroyWithdrawsIt)
{
    ScreenManager* previous = SetScreenManager(nullptr);
    ScreenManagerIPhone& created = CreateScreenManager();
    EXPECT_EQ(GetScreenManagerPtr(), &created);
    EXPECT_EQ(&CreateScreenManager(), &created) << "one manager";
    DestroyScreenManager();
    EXPECT_EQ(GetScreenManagerPtr(), nullptr);
    SetScreenManager(previous);
}
