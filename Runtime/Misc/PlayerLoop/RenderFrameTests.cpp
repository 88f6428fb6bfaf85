#include "Runtime/Misc/PlayerLoop/RenderFrame.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>
#include "Runtime/BaseClasses/PlayerLoopCallbacks.h"
#include "Runtime/GfxDevice/RecordingGfxDevice.h"
#include "Runtime/Interfaces/IVRDevice.h"
#include "Runtime/Interfaces/ModuleInterfaces.h"
#include "Runtime/Math/ColorUtility.h"
#include "Runtime/Misc/PlayerLoop/CorePlayerLoopCallbacks.h"
#include "Runtime/Testing/LogCapture.h"
#include "Runtime/Utilities/Argv.h"

namespace
{
const char* const kRenderFrameTestDeviceLost = "Skipped rendering frame because GfxDevice is in invalid state (device lost)";

std::vector<std::string>& RenderFrameTestLog()
{
    static std::vector<std::string> s_Log;
    return s_Log;
}

void RenderFrameTestNote(const std::string& text)
{
    RenderFrameTestLog().push_back(text);
}

// A recording device that also writes its frame calls into the shared log,
// so their order against the hooks shows.
class RenderFrameTestDevice : public RecordingGfxDevice
{
public:
    void BeginFrame() override { RenderFrameTestNote("BeginFrame"); RecordingGfxDevice::BeginFrame(); }
    void EndFrame() override { RenderFrameTestNote("EndFrame"); RecordingGfxDevice::EndFrame(); }
    void SetSRGBWrite(bool enable) override
    {
        RenderFrameTestNote(enable ? "SRGB on" : "SRGB off");
        RecordingGfxDevice::SetSRGBWrite(enable);
    }
    void SetActiveDisplay(int32_t display) override
    {
        RenderFrameTestNote("device display " + std::to_string(display));
        RecordingGfxDevice::SetActiveDisplay(display);
    }
    void SetStereoActiveEye(int32_t eye) override
    {
        RenderFrameTestNote("eye " + std::to_string(eye));
        RecordingGfxDevice::SetStereoActiveEye(eye);
    }
    void PresentFrameOnDisplay(int32_t display) override
    {
        RenderFrameTestNote("present " + std::to_string(display));
        RecordingGfxDevice::PresentFrameOnDisplay(display);
    }
    void SetInvertProjectionMatrix(bool invert) override
    {
        RenderFrameTestNote(invert ? "invert on" : "invert off");
        RecordingGfxDevice::SetInvertProjectionMatrix(invert);
    }
    void SyncAllGeometryJobs() override { RenderFrameTestNote("sync jobs"); RecordingGfxDevice::SyncAllGeometryJobs(); }
    void ReleaseGeometryJobMemory() override { RenderFrameTestNote("release job memory"); }
    void SubmitDynamicVBOFrame(uint32_t frame) override { RenderFrameTestNote("submit vbo " + std::to_string(frame)); }
};

int32_t s_RenderFrameTestColorSpace = 0;
int32_t s_RenderFrameTestDisplays = 1;
bool s_RenderFrameTestStereo = false;

bool RenderFrameTestColorSpaceQuery(int32_t& colorSpace)
{
    colorSpace = s_RenderFrameTestColorSpace;
    return true;
}

void RenderFrameTestInstallHooks()
{
    FrameRenderingHooks& hooks = GetFrameRenderingHooks();
    hooks.updateCameraLists = [] { RenderFrameTestNote("camera lists"); };
    hooks.drawAllCameras = [](int32_t display) { RenderFrameTestNote("cameras " + std::to_string(display)); };
    hooks.setBackBufferActive = [] { RenderFrameTestNote("back buffer"); };
    hooks.selectScreenDisplay = [](int32_t display) { RenderFrameTestNote("screen display " + std::to_string(display)); };
    hooks.isStereoscopic = [] { return s_RenderFrameTestStereo; };
    hooks.getDisplayCount = [] { return s_RenderFrameTestDisplays; };
    hooks.nextDynamicVBOFrameIndex = [] { return 7u; };
    hooks.releaseFinishedGpuFences = [] { RenderFrameTestNote("fences"); };
    hooks.frameRateChanged = [] { RenderFrameTestNote("frame rate " + std::to_string(GetTargetFrameRate())); };
    PlayerLoopCallbackTable& table = GetPlayerLoopCallbackTable();
    table.displayRenderedHook = [](int32_t display) { RenderFrameTestNote("rendered " + std::to_string(display)); };
    table.displayGUIHook = [](int32_t display) { RenderFrameTestNote("gui " + std::to_string(display)); };
}

// Each test starts from a new process's frame state with its own device,
// and leaves the shared tables as it found them.
class RenderFrameTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_SavedTable = GetPlayerLoopCallbackTable();
        m_SavedCoreHooks = GetPlayerLoopCoreHooks();
        ResetFrameRenderingState();
        RenderFrameTestLog().clear();
        s_RenderFrameTestColorSpace = 0;
        s_RenderFrameTestDisplays = 1;
        s_RenderFrameTestStereo = false;
        SetActiveColorSpaceQuery(&RenderFrameTestColorSpaceQuery);
        RenderFrameTestInstallHooks();
        SetGfxDevice(&m_Device);
    }
    void TearDown() override
    {
        SetGfxDevice(nullptr);
        SetActiveColorSpaceQuery(nullptr);
        ResetFrameRenderingState();
        GetPlayerLoopCallbackTable() = m_SavedTable;
        GetPlayerLoopCoreHooks() = m_SavedCoreHooks;
    }

    RenderFrameTestDevice m_Device;
    PlayerLoopCallbackTable m_SavedTable;
    PlayerLoopCoreHooks m_SavedCoreHooks;
};

TEST_F(RenderFrameTest, RendersTheMainDisplayInItsStepsAndPresentsWhenAsked)
{
    s_RenderFrameTestColorSpace = 1;
    RenderFrame(true);
    const std::vector<std::string> expected = {
        "SRGB on",          "camera lists", "back buffer", "BeginFrame",  "screen display 0", "device display 0",
        "cameras 0",        "rendered 0",   "SRGB off",    "gui 0",       "SRGB on",          "sync jobs",
        "back buffer",      "EndFrame",     "invert off",  "present -1",  "screen display 0"};
    EXPECT_EQ(RenderFrameTestLog(), expected);
    EXPECT_FALSE(FrameNeedsPresent());
}

TEST_F(RenderFrameTest, WithoutPresentTheFrameStaysOpenAndWaitsForItsPresent)
{
    RenderFrame(false);
    EXPECT_TRUE(m_Device.IsInsideFrame());
    EXPECT_TRUE(FrameNeedsPresent());
    EXPECT_EQ(m_Device.CountFrameCalls(RecordingGfxDevice::kFramePresentFrameOnDisplay), 0);
    EXPECT_EQ(RenderFrameTestLog().front(), "SRGB off") << "gamma space writes no sRGB";
    // A frame already begun is not begun again.
    RenderFrame(false);
    EXPECT_EQ(m_Device.CountFrameCalls(RecordingGfxDevice::kFrameBeginFrame), 1);
}

TEST_F(RenderFrameTest, OnlyDisplayZeroIsDrawnWhateverTheShellReports)
{
    s_RenderFrameTestDisplays = 3;
    RenderFrame(false);
    int cameraPasses = 0;
    for (const std::string& entry : RenderFrameTestLog())
    {
        cameraPasses += entry.rfind("cameras", 0) == 0 ? 1 : 0;
        EXPECT_NE(entry, "cameras 1");
        EXPECT_NE(entry, "cameras 2");
    }
    EXPECT_EQ(cameraPasses, 1);
}

TEST_F(RenderFrameTest, AStereoscopicDisplayRunsTheGUIPassForBothEyes)
{
    s_RenderFrameTestStereo = true;
    RenderFrame(false);
    const std::vector<std::string>& log = RenderFrameTestLog();
    const std::vector<std::string> tail(log.begin() + 7, log.begin() + 16);
    const std::vector<std::string> expected = {"rendered 0", "SRGB off", "gui 0", "SRGB off", "eye 1",
                                               "SRGB off",   "gui 0",    "SRGB off", "eye 0"};
    EXPECT_EQ(tail, expected);
}

TEST_F(RenderFrameTest, ADeviceSubmittingFramesReleasesJobMemoryAndSubmitsTheNextIndex)
{
    m_Device.SetNeedsFrameSubmission(true);
    RenderFrame(false);
    const std::vector<std::string>& log = RenderFrameTestLog();
    auto sync = std::find(log.begin(), log.end(), "sync jobs");
    ASSERT_NE(sync, log.end());
    const std::vector<std::string> after(sync, sync + 5);
    const std::vector<std::string> expected = {"sync jobs", "release job memory", "submit vbo 7", "fences", "back buffer"};
    EXPECT_EQ(after, expected);
}

// The device's state before the frame, what its recovery answers and does,
// and how the frame ends.
struct RenderFrameDeviceStateCase
{
    const char* name;
    bool valid;
    bool answer;
    bool recovers;
    bool draws;
    int handleCalls;
};

TEST_F(RenderFrameTest, AnInvalidDeviceIsRecoveredOrTheFrameIsSkippedWithTheDeviceLostMessage)
{
    const RenderFrameDeviceStateCase cases[] = {
        {"valid", true, true, true, true, 0},
        {"recovers", false, true, true, true, 1},
        {"cannot recover", false, false, false, false, 1},
        // Claims recovery but stays invalid: given up after a few attempts
        // instead of spinning forever.
        {"claims recovery", false, true, false, false, kRenderFrameMaxInvalidStateAttempts},
    };
    for (const RenderFrameDeviceStateCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        RenderFrameTestDevice device;
        SetGfxDevice(&device);
        device.SetValidState(c.valid);
        device.SetInvalidStateHandling(c.answer, c.recovers);
        RenderFrameTestLog().clear();
        LogCapture log;
        RenderFrame(true);
        EXPECT_EQ(device.CountFrameCalls(RecordingGfxDevice::kFrameHandleInvalidState), c.handleCalls);
        EXPECT_EQ(device.CountFrameCalls(RecordingGfxDevice::kFrameBeginFrame), c.draws ? 1 : 0);
        EXPECT_EQ(RenderFrameTestLog().empty(), !c.draws);
        EXPECT_EQ(log.Count(kRenderFrameTestDeviceLost), c.draws ? 0 : 1);
        SetGfxDevice(&m_Device);
    }
}

TEST_F(RenderFrameTest, WithoutADeviceNothingIsRendered)
{
    SetGfxDevice(nullptr);
    RenderFrame(true);
    EXPECT_TRUE(RenderFrameTestLog().empty());
}

TEST_F(RenderFrameTest, TheGUIPassTurnsSRGBWritesOffAndRestoresThem)
{
    m_Device.SetSRGBWrite(true);
    RenderFrameTestLog().clear();
    RenderDisplayGUI(0);
    const std::vector<std::string> expected = {"SRGB off", "gui 0", "SRGB on"};
    EXPECT_EQ(RenderFrameTestLog(), expected);
}

// Runs `frames` frames of the three present points of the loop and answers,
// for each frame, where it presented: "before", "after" or "".
std::vector<std::string> RenderFrameTestPresentPoints(RenderFrameTestDevice& device, int frames)
{
    std::vector<std::string> points;
    PlayerLoopCoreHooks& hooks = GetPlayerLoopCoreHooks();
    for (int frame = 0; frame < frames; ++frame)
    {
        std::string where;
        int presents = device.CountFrameCalls(RecordingGfxDevice::kFramePresentFrameOnDisplay);
        hooks.presentBeforeUpdate();
        if (device.CountFrameCalls(RecordingGfxDevice::kFramePresentFrameOnDisplay) != presents)
            where += "before";
        hooks.renderFrameWithoutPresent();
        presents = device.CountFrameCalls(RecordingGfxDevice::kFramePresentFrameOnDisplay);
        hooks.presentAfterDraw();
        if (device.CountFrameCalls(RecordingGfxDevice::kFramePresentFrameOnDisplay) != presents)
            where += "after";
        points.push_back(where);
    }
    return points;
}

TEST_F(RenderFrameTest, PresentTimingDecidesWhereEachFrameIsPresented)
{
    InstallFrameRenderingLoopHooks();
    struct
    {
        int32_t timing;
        std::vector<std::string> points;
    } cases[] = {
        {1, {"after", "after", "after"}},
        // A new process's mark presents once before the first update; the
        // first frame is presented at once, each later one at the start of
        // the frame after it (frame 2's in frame 3).
        {0, {"beforeafter", "", "before"}},
        {2, {"", "", ""}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.timing);
        ResetFrameRenderingState();
        RenderFrameTestDevice device;
        device.SetPresentTiming(c.timing);
        SetGfxDevice(&device);
        EXPECT_EQ(RenderFrameTestPresentPoints(device, 3), c.points);
        EXPECT_EQ(device.CountFrameCalls(RecordingGfxDevice::kFrameEndFrame), 3) << "every frame is ended after drawing";
    }
    SetGfxDevice(&m_Device);
}

TEST_F(RenderFrameTest, FrameStatisticsAreResetAfterThePresentOfTheDevicesTiming)
{
    RegisterCorePlayerLoopCallbacks();
    InstallFrameRenderingLoopHooks();
    const PlayerLoopCallbackTable& table = GetPlayerLoopCallbackTable();
    for (int32_t timing : {0, 1})
    {
        SCOPED_TRACE(timing);
        RenderFrameTestDevice device;
        device.SetPresentTiming(timing);
        SetGfxDevice(&device);
        table.systemCallbacks[kPlayerLoopEarlyUpdateResetFrameStatsAfterPresent]();
        EXPECT_EQ(device.CountFrameCalls(RecordingGfxDevice::kFrameResetFrameStats), timing == 0 ? 1 : 0);
        table.systemCallbacks[kPlayerLoopPostLateUpdateProfilerEndFrame]();
        EXPECT_EQ(device.CountFrameCalls(RecordingGfxDevice::kFrameResetFrameStats), 1);
    }
    SetGfxDevice(&m_Device);
}

TEST_F(RenderFrameTest, InBatchModeTheLoopNeitherDrawsNorPresents)
{
    RegisterCorePlayerLoopCallbacks();
    InstallFrameRenderingLoopHooks();
    const PlayerLoopCallbackTable& table = GetPlayerLoopCallbackTable();
    SetBatchmode(true);
    table.systemCallbacks[kPlayerLoopEarlyUpdatePresentBeforeUpdate]();
    table.systemCallbacks[kPlayerLoopPostLateUpdateFinishFrameRendering]();
    table.systemCallbacks[kPlayerLoopPostLateUpdatePresentAfterDraw]();
    SetBatchmode(false);
    EXPECT_TRUE(m_Device.GetFrameCalls().empty());
    table.systemCallbacks[kPlayerLoopPostLateUpdateFinishFrameRendering]();
    table.systemCallbacks[kPlayerLoopPostLateUpdatePresentAfterDraw]();
    EXPECT_EQ(m_Device.CountFrameCalls(RecordingGfxDevice::kFramePresentFrameOnDisplay), 1);
}

class RenderFrameTestVRDevice : public IVRDevice
{
public:
    bool AllowPauseChange(int32_t, int32_t) override { return true; }
    void PauseChanged(bool) override {}
    bool ShouldShowSplashScreen() override { return false; }
    void StartSplashScreen() override {}
    bool PresentsFrames() override { return true; }
};

TEST_F(RenderFrameTest, AnXRDeviceThatPresentsItselfLeavesTheFrameUnpresented)
{
    RenderFrameTestVRDevice vrDevice;
    SetVRDeviceInterface(&vrDevice);
    RenderFrame(true);
    SetVRDeviceInterface(nullptr);
    EXPECT_EQ(m_Device.CountFrameCalls(RecordingGfxDevice::kFramePresentFrameOnDisplay), 0);
    EXPECT_TRUE(FrameNeedsPresent());
}

TEST_F(RenderFrameTest, HookDispatchersCallTheirHooksInTheirOrder)
{
    PlayerLoopCallbackTable& table = GetPlayerLoopCallbackTable();
    table.frameStartedHooks[0] = [] { RenderFrameTestNote("started 0"); };
    table.frameStartedHooks[1] = nullptr;
    table.frameStartedHooks[2] = [] { RenderFrameTestNote("started 2"); };
    table.frameStartedHooks[3] = [] { RenderFrameTestNote("started 3"); };
    table.updateCanvasesHooks[0] = [] { RenderFrameTestNote("canvases 0"); };
    table.updateCanvasesHooks[1] = [] { RenderFrameTestNote("canvases 1"); };
    table.emitCanvasGeometryHooks[0] = [] { RenderFrameTestNote("geometry 0"); };
    table.emitCanvasGeometryHooks[1] = [] { RenderFrameTestNote("geometry 1"); };
    table.frameCompleteHook = [] { RenderFrameTestNote("complete"); };
    table.cleanupCachedDataHook = [] { RenderFrameTestNote("cleanup"); };
    GetPlayerLoopCoreHooks().releaseUnusedRenderBuffers = [](int32_t frames) {
        RenderFrameTestNote("render buffers " + std::to_string(frames));
    };

    SendFrameStarted();
    UpdateCanvases();
    EmitCanvasGeometry();
    SendFrameComplete(false);
    SendFrameComplete(true);
    InvokeDisplayRenderedHook(0);
    InvokeDisplayGUIHook(1);
    CleanupCachedData();
    const std::vector<std::string> expected = {"started 0",  "started 2", "started 3",         "canvases 0",
                                               "canvases 1", "geometry 1", "geometry 0",       "complete",
                                               "rendered 0", "gui 1",      "render buffers 15", "cleanup"};
    EXPECT_EQ(RenderFrameTestLog(), expected);
}

TEST_F(RenderFrameTest, TargetFrameRateIsMinusOneUntilSetAndTellsTheShell)
{
    EXPECT_EQ(GetTargetFrameRate(), -1);
    SetTargetFrameRate(0);
    EXPECT_EQ(GetTargetFrameRate(), 0);
    SetTargetFrameRate(60);
    const std::vector<std::string> expected = {"frame rate 0", "frame rate 60"};
    EXPECT_EQ(RenderFrameTestLog(), expected);
    for (void* hook : GetPresentCallbacks().hooks)
        EXPECT_EQ(hook, nullptr);
}
} // namespace
