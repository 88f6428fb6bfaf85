#include "PlatformDependent/iPhonePlayer/EntryPoints/EngineEntryPoints.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>
#include "Platform/Host/iOS/ClassRuntime.h"
#include "Platform/Host/iOS/HostFoundation.h"
#include "PlatformDependent/iPhonePlayer/iPhoneDeviceInfo.h"
#include "PlatformDependent/iPhonePlayer/iPhonePlatformGlue.h"
#include "PlatformDependent/iPhonePlayer/iPhoneTouches.h"
#include "Runtime/File/FileSystemForTests.h"
#include "Runtime/Interfaces/IVRDevice.h"
#include "Runtime/Interfaces/ModuleInterfaces.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/BaseClasses/PlayerLoopCallbacks.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Misc/Player/Player.h"
#include "Runtime/Misc/GraphicsSettings.h"
#include "Runtime/Misc/EngineInitialization.h"
#include "Runtime/Misc/PlayerSettings.h"
#include "Runtime/Misc/QualitySettings.h"
#include "PlatformDependent/iPhonePlayer/EntryPoints/EngineSurfaceSettings.h"
#include "PlatformDependent/iPhonePlayer/ScreenManagerIPhone.h"
#include "Runtime/Utilities/Argv.h"
#include "Runtime/Misc/Player/PlayerTestFixture.h"
#include "Runtime/Misc/Player/PlayerPause.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Misc/PlayerLoop/RenderFrame.h"
#include "Runtime/Utilities/PlatformShellForTests.h"
#include "Runtime/Scripting/CoreScriptingClasses.h"
#include "Runtime/Scripting/ScriptClass.h"
#include "Runtime/Utilities/ProcessExit.h"

namespace EntryTestScripts
{
// The script side of the display list, as the engine's core module declares it.
class Display : public ScriptingObject
{
public:
    static void RecreateDisplayList(ScriptingArrayOf<void*>* handles)
    {
        std::vector<void*> list;
        if (handles != nullptr)
            list.assign(handles->Begin(), handles->End());
        s_Lists.push_back(list);
    }
    static void FireDisplaysUpdated() { ++s_Fired; }
    static inline std::vector<std::vector<void*>> s_Lists;
    static inline int s_Fired = 0;
};
} // namespace EntryTestScripts

NUVEX_SCRIPT_CLASS(EntryTestScripts::Display, ScriptingObject, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Display");
NUVEX_SCRIPT_METHOD(EntryTestScripts::Display, RecreateDisplayList);
NUVEX_SCRIPT_METHOD(EntryTestScripts::Display, FireDisplaysUpdated);

namespace
{
std::vector<bool>& EntryPauseMessages()
{
    static std::vector<bool> s_Messages;
    return s_Messages;
}

void EntryRecordPauseMessage(bool paused)
{
    EntryPauseMessages().push_back(paused);
}

std::vector<void*>& EntrySizeQueries()
{
    static std::vector<void*> s_Queries;
    return s_Queries;
}

void EntryDisplayRenderingSize(void* surface, int32_t* width, int32_t* height)
{
    EntrySizeQueries().push_back(surface);
    *width = 100 + static_cast<int32_t>(EntrySizeQueries().size());
    *height = 50;
}

void* EntrySurface(uintptr_t n)
{
    return reinterpret_cast<void*>(n * 16);
}

class EngineEntryTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ResetEngineEntryPointsForTests();
        ResetIosPlatformEventsForTests();
        ResetPlayerPauseState();
        SetApplicationPauseSenderForTests(&EntryRecordPauseMessage);
        EntryPauseMessages().clear();
        EntrySizeQueries().clear();
        EngineShellCalls calls;
        calls.getDisplayRenderingSize = &EntryDisplayRenderingSize;
        SetEngineShellCalls(calls);
    }
    void TearDown() override
    {
        SetEngineShellCalls(EngineShellCalls());
        SetApplicationPauseSenderForTests(nullptr);
        ResetIosPlatformEventsForTests();
        ResetPlayerPauseState();
        ResetEngineEntryPointsForTests();
    }
};

TEST_F(EngineEntryTest, TheDisplayListKeepsPlacesFillsHolesAndIgnoresANinthSurface)
{
    std::vector<void*> surfaces;
    for (uintptr_t i = 1; i <= 9; ++i)
        surfaces.push_back(EntrySurface(i));
    EngineSetDisplayList(surfaces.data(), 9);
    EXPECT_EQ(EngineGetDisplayCountForTests(), kEngineMaxDisplays);
    EXPECT_EQ(EngineGetDisplay(kEngineMaxDisplays), nullptr) << "the ninth surface is ignored";
    EXPECT_EQ(EngineGetDisplay(-1), nullptr);

    // Surface 2 goes away: its place stays empty until a new surface comes.
    void* const withoutSecond[] = {EntrySurface(1), EntrySurface(3)};
    EngineSetDisplayList(withoutSecond, 2);
    EXPECT_EQ(EngineGetDisplay(1), nullptr);
    ASSERT_NE(EngineGetDisplay(2), nullptr);
    EXPECT_EQ(EngineGetDisplay(2)->surface, EntrySurface(3)) << "kept in its place";
    void* const withNew[] = {EntrySurface(1), EntrySurface(3), EntrySurface(20)};
    EngineSetDisplayList(withNew, 3);
    ASSERT_NE(EngineGetDisplay(1), nullptr);
    EXPECT_EQ(EngineGetDisplay(1)->surface, EntrySurface(20)) << "the first hole takes a new surface";
}

TEST_F(EngineEntryTest, ADisplaysSizeIsFetchedOnceUntilItsSurfaceIsRecreated)
{
    void* const list[] = {EntrySurface(1), EntrySurface(2)};
    EngineSetDisplayList(list, 2);
    const EngineDisplayEntry* main = EngineGetDisplay(0);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->renderingWidth, 101);
    EngineGetDisplay(0);
    EXPECT_EQ(EntrySizeQueries().size(), 1u) << "known once fetched";
    EngineDisplaySurfaceRecreated(EntrySurface(2));
    EngineGetDisplay(0);
    EXPECT_EQ(EntrySizeQueries().size(), 1u) << "only the recreated surface forgets its size";
    EngineDisplaySurfaceRecreated(EntrySurface(1));
    EXPECT_EQ(EngineGetDisplay(0)->renderingWidth, 102);
    EXPECT_TRUE(EngineIsDisplayActive(0));
    EXPECT_FALSE(EngineIsDisplayActive(1));
}

TEST_F(EngineEntryTest, SettingTheDisplayListTellsTheNextFrame)
{
    int updates = 0;
    static int* s_Updates = nullptr;
    s_Updates = &updates;
    SetDisplayListUpdateHook([] { ++*s_Updates; });
    void* const list[] = {EntrySurface(1)};
    EngineSetDisplayList(list, 1);
    EXPECT_EQ(updates, 0) << "not at once";
    DeliverIosPlatformEvents();
    DeliverIosPlatformEvents();
    EXPECT_EQ(updates, 1);
    SetDisplayListUpdateHook(nullptr);
}

TEST_F(EngineEntryTest, RenderingAPIsMapToTheShellsNumbers)
{
    struct Case
    {
        std::vector<int32_t> graphicsAPIs;
        int32_t maxCount;
        std::vector<int32_t> expected;
    };
    const Case cases[] = {
        {{16, 11, 8}, 4, {4, 3, 2}},
        {{16, 17, 8}, 2, {4}},
        {{}, 4, {2}},
        {{17, 21}, 4, {2}},
        {{8, 16}, 1, {2}},
    };
    for (const Case& c : cases)
    {
        int32_t out[8] = {};
        const int32_t count = EngineMapRenderingAPIs(c.graphicsAPIs.data(), c.graphicsAPIs.size(), c.maxCount, out);
        EXPECT_EQ(std::vector<int32_t>(out, out + count), c.expected) << c.graphicsAPIs.size() << " APIs, max " << c.maxCount;
    }
    int32_t out[4] = {};
    EXPECT_EQ(EngineGetRenderingAPIs(4, out), 1) << "without build settings";
    EXPECT_EQ(out[0], 2);
}

TEST_F(EngineEntryTest, ScriptCodeGetsTheDisplayListThenHearsOfTheUpdate)
{
    BuildCoreScriptingClasses();
    EntryTestScripts::Display::s_Lists.clear();
    EntryTestScripts::Display::s_Fired = 0;
    SetDisplayListUpdateHook(&EngineUpdateScriptDisplayList);
    void* const list[] = {EntrySurface(1), EntrySurface(2)};
    EngineSetDisplayList(list, 2);
    EngineRecreateScriptDisplayList();
    EXPECT_EQ(EntryTestScripts::Display::s_Fired, 0) << "handing the list over alone";
    void* const shorter[] = {EntrySurface(2)};
    EngineSetDisplayList(shorter, 1);
    DeliverIosPlatformEvents();
    SetDisplayListUpdateHook(nullptr);
    ReleaseCoreScriptingClasses();
    ASSERT_EQ(EntryTestScripts::Display::s_Lists.size(), 2u);
    EXPECT_EQ(EntryTestScripts::Display::s_Lists[0], (std::vector<void*>{EntrySurface(1), EntrySurface(2)}));
    EXPECT_EQ(EntryTestScripts::Display::s_Lists[1], std::vector<void*>{EntrySurface(2)}) << "the emptied place is skipped";
    EXPECT_EQ(EntryTestScripts::Display::s_Fired, 1);
}

class EntryFakeXRDevice : public IVRDevice
{
public:
    bool AllowPauseChange(int32_t, int32_t) override { return true; }
    void PauseChanged(bool) override {}
    bool ShouldShowSplashScreen() override { return false; }
    void StartSplashScreen() override {}
    bool PresentsFrames() override { return presents; }
    float GetRefreshRate() override { return 72.9f; }
    bool presents = false;
};

TEST_F(EngineEntryTest, TheTargetFrameRateFallsBackToTheXRDeviceThenThirty)
{
    for (int32_t target : {0, -1})
    {
        SetTargetFrameRate(target);
        EXPECT_EQ(EngineTargetFrameRate(), 30) << target;
    }
    EntryFakeXRDevice device;
    SetVRDeviceInterface(&device);
    EXPECT_EQ(EngineTargetFrameRate(), 72) << "truncated";
    device.presents = true;
    EXPECT_EQ(EngineTargetFrameRate(), 30) << "a device that drives its display does not count";
    SetTargetFrameRate(45);
    EXPECT_EQ(EngineTargetFrameRate(), 45);
    SetVRDeviceInterface(nullptr);
    SetTargetFrameRate(-1);
}

TEST_F(EngineEntryTest, NuvexPauseSendsThePauseMessageAtOnce)
{
    NuvexPause(1);
    EXPECT_EQ(EntryPauseMessages(), std::vector<bool>{true});
    NuvexPause(0);
    EXPECT_EQ(EntryPauseMessages(), (std::vector<bool>{true, false}));
}

TEST_F(EngineEntryTest, AScheduledPauseIsSentOnceInTheNextFrame)
{
    EngineWillPause();
    EXPECT_TRUE(EntryPauseMessages().empty());
    NuvexPause(1);
    EXPECT_TRUE(EntryPauseMessages().empty()) << "the frame delivers it";
    DeliverIosPlatformEvents();
    DeliverIosPlatformEvents();
    EXPECT_EQ(EntryPauseMessages(), std::vector<bool>{true});
}

TEST_F(EngineEntryTest, WillPauseAndWillResumeScheduleOnlyARealChange)
{
    EngineWillResume();
    DeliverIosPlatformEvents();
    EXPECT_TRUE(EntryPauseMessages().empty()) << "not paused: nothing to resume";

    SetPlayerPauseStateRaw(kPlayerPaused);
    EXPECT_TRUE(EngineIsPaused());
    EngineWillPause();
    DeliverIosPlatformEvents();
    EXPECT_TRUE(EntryPauseMessages().empty()) << "already paused";

    EngineWillResume();
    EngineWillResume();
    DeliverIosPlatformEvents();
    EXPECT_EQ(EntryPauseMessages(), std::vector<bool>{false}) << "one message per change";
    SetPlayerPauseStateRaw(kPlayerRunning);
}

TEST_F(EngineEntryTest, PauseEntriesOffTheMainThreadWarnAndStillRun)
{
    ScopedConsoleCapture console;
    std::thread([] { EngineWillPause(); }).join();
    ASSERT_EQ(console.Get().size(), 1u);
    EXPECT_EQ(console.Get()[0], "Warning: Calling NuvexPause functions should be done on the main thread!\n");
    EXPECT_TRUE(IsPauseMessagePending()) << "and goes on";
    EngineWillPause();
    EXPECT_EQ(console.Get().size(), 1u) << "no warning on the main thread";
}

TEST_F(EngineEntryTest, InputWaitsWhilePausedAndUpdatesSensorsThenTouches)
{
    static std::vector<const char*> s_Calls;
    s_Calls.clear();
    EngineShellCalls calls;
    calls.sensorsUpdateMotion = [] { s_Calls.push_back("motion"); };
    calls.sensorsUpdateAccelerometer = [] { s_Calls.push_back("accelerometer"); };
    SetEngineShellCalls(calls);
    SetPlayerPauseStateRaw(kPlayerPaused);
    EngineProcessInput();
    EXPECT_TRUE(s_Calls.empty());
    SetPlayerPauseStateRaw(kPlayerRunning);
    EngineProcessInput();
    EXPECT_EQ(s_Calls, (std::vector<const char*>{"motion", "accelerometer"}));
}

TEST_F(EngineEntryTest, MotionSamplesReachTheSensorState)
{
    EngineSetGyroRate(1, 2, 3);
    EngineSetMotionAttitude(0.5, 0.25, 0.125, 0.75);
    const IPhoneMotionState& state = GetIPhoneMotionState();
    EXPECT_EQ(state.gyroRotationRate[2], 3.0f);
    EXPECT_EQ(state.attitude[3], 0.75f);
    EXPECT_FALSE(EngineIsGyroAvailable()) << "no sensors shell installed";
    ResetIPhoneMotionStateForTests();
}

std::vector<int32_t>& EntryExitCodes()
{
    static std::vector<int32_t> s_Codes;
    return s_Codes;
}

class EngineEntryStageTest : public playertests::PlayerEngineTest
{
};

TEST_F(EngineEntryStageTest, AFailedStagePrintsItsReasonAndExitsWithCodeOne)
{
    EntryExitCodes().clear();
    const EngineExitFunction previous = SetEngineExitFunction([](int32_t status) { EntryExitCodes().push_back(status); });
    m_EngineRunning = true;
    EngineInitNoGraphics(m_Application.Path().c_str());
    SetEngineExitFunction(previous);
    EXPECT_EQ(EntryExitCodes(), std::vector<int32_t>{1}) << "no globalgamemanagers in the data folder";
    EXPECT_EQ(ConsoleCount("   engine intialization failed\n"), 1);
    ResetEngineEntryPointsForTests();
}

TEST_F(EngineEntryStageTest, AFrameSetsBatchModeAndTheRenderFlagThenHandlesAQuit)
{
    StartEngine();
    static int s_QuitRequests = 0;
    static int s_DisplayLinkStops = 0;
    s_QuitRequests = s_DisplayLinkStops = 0;
    EngineShellCalls calls;
    calls.requestQuit = [] { ++s_QuitRequests; };
    calls.destroyDisplayLink = [] { ++s_DisplayLinkStops; };
    SetEngineShellCalls(calls);

    EnginePlayerLoopStep(true);
    EXPECT_TRUE(IsBatchmode());
    EXPECT_FALSE(GetPlayerLoopRenderFlag());
    EnginePlayerLoop();
    EXPECT_FALSE(IsBatchmode());
    EXPECT_TRUE(GetPlayerLoopRenderFlag());
    EXPECT_EQ(s_QuitRequests, 0);

    InputManager* input = static_cast<InputManager*>(
        ProduceObject(TypeOf<InputManager>(), TypeOf<InputManager>(), 0, kMemBaseObject, kCreateObjectDefault));
    input->Reset();
    SetManagerBySlot(kInputManagerSlot, input);
    input->QuitApplication();
    EnginePlayerLoop();
    m_EngineRunning = false;
    EXPECT_EQ(s_QuitRequests, 1) << "the engine cleaned up, then asked the shell to quit";
    EXPECT_EQ(s_DisplayLinkStops, 0);
    EXPECT_EQ(EngineGetPlayerPause(), kPlayerPaused) << "the player's clean-up ran";
    EngineCleanup();
    EXPECT_EQ(s_QuitRequests, 1) << "clean-up runs once";
    SetEngineShellCalls(EngineShellCalls());
    SetBatchmode(false);
    ResetEngineEntryPointsForTests();
}

TEST_F(EngineEntryStageTest, ScreenAndPlayerSettingsQueriesReadThePlayerSettings)
{
    StartEngine();
    EXPECT_EQ(EngineFixedDpiScaleFor(400, 3), -1.0f) << "without player settings";
    EXPECT_FALSE(EngineUseOSAutorotation());
    PlayerSettings* settings = static_cast<PlayerSettings*>(
        ProduceObject(TypeOf<PlayerSettings>(), TypeOf<PlayerSettings>(), 0, kMemBaseObject, kCreateObjectDefault));
    settings->Reset();
    SetManagerBySlot(kPlayerSettingsSlot, settings);
    PlayerSettingsData& data = settings->GetDataForEditing();
    data.resolutionScalingMode = 1;
    data.targetPixelDensity = 200;
    data.useOSAutorotation = true;
    data.accelerometerFrequency = 30;
    data.iosAppInBackgroundBehavior = 1;
    data.deferSystemGesturesMode = 2 | 8;
    data.hideHomeButton = true;
    InstallEnginePlatformSettingsProvider();
    EXPECT_TRUE(EngineHideHomeButton());
    const struct
    {
        float dpi;
        float nativeScale;
        float expected;
    } cases[] = {{400, 3, 1.5f}, {200, 3, -1.0f}, {100, 2, -1.0f}, {800, 2, 0.5f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(EngineFixedDpiScaleFor(c.dpi, c.nativeScale), c.expected) << c.dpi;
    data.resolutionScalingMode = 0;
    EXPECT_EQ(EngineFixedDpiScaleFor(400, 3), -1.0f) << "only fixed-DPI scaling";
    EXPECT_TRUE(EngineUseOSAutorotation());
    EXPECT_EQ(EngineGetAccelerometerFrequency(), 30);
    EXPECT_EQ(EngineAppBackgroundBehavior(), 1);
    EXPECT_FALSE(EngineDeferSystemGesturesTopEdge());
    EXPECT_TRUE(EngineDeferSystemGesturesLeftEdge());
    EXPECT_FALSE(EngineDeferSystemGesturesBottomEdge());
    EXPECT_TRUE(EngineDeferSystemGesturesRightEdge());
    SetIPhonePlatformSettingsProvider(nullptr);
}

TEST_F(EngineEntryStageTest, TheQualityHooksReadTheLoadedManagersUntilShutDown)
{
    StartEngine();
    InstallEngineQualitySettingsHooks();
    EngineInitializationHooks& hooks = GetEngineInitializationHooks();
    ASSERT_NE(hooks.hasGraphicsSettings, nullptr);
    ASSERT_NE(hooks.applyQualitySettings, nullptr);
    EXPECT_FALSE(hooks.hasGraphicsSettings()) << "before the global managers load";
    EXPECT_EQ(EngineMSAASampleCount(2), 2) << "the default before the quality settings load";
    hooks.applyQualitySettings();

    SetManagerBySlot(kGraphicsSettingsSlot, ProduceObject(TypeOf<GraphicsSettings>(), TypeOf<GraphicsSettings>(), 0,
                                                          kMemBaseObject, kCreateObjectDefault));
    EXPECT_TRUE(hooks.hasGraphicsSettings());
    QualitySettings* quality = static_cast<QualitySettings*>(
        ProduceObject(TypeOf<QualitySettings>(), TypeOf<QualitySettings>(), 0, kMemBaseObject, kCreateObjectDefault));
    quality->Reset();
    SetManagerBySlot(kQualitySettingsSlot, quality);
    EXPECT_EQ(EngineMSAASampleCount(0), 2) << "Ultra asks for 2 samples";
    quality->GetLevelsForEditing()[5].antiAliasing = 8;
    quality->GetLevelsForEditing()[5].resolutionScalingFixedDPIFactor = 0.75f;
    EXPECT_EQ(EngineMSAASampleCount(0), 4) << "clamped";
    EXPECT_EQ(EngineResolutionScalingFixedDPIFactor(), 0.75f);
    quality->GetLevelsForEditing().resize_initialized(2);
    hooks.applyQualitySettings();
    EXPECT_EQ(quality->GetCurrentIndex(), 1) << "a scene load re-applies a level the list has";

    RemoveEngineQualitySettingsHooks();
    EXPECT_EQ(hooks.hasGraphicsSettings, nullptr);
    EXPECT_EQ(hooks.applyQualitySettings, nullptr);
    EXPECT_EQ(GetEngineQualityLevelProvider(), nullptr);
    EXPECT_EQ(EngineMSAASampleCount(2), 2) << "the default again after shut-down";
}

TEST_F(EngineEntryStageTest, TheDefaultOrientationBecomesTheScreenManagersRequest)
{
    StartEngine();
    PlayerSettings* settings = static_cast<PlayerSettings*>(
        ProduceObject(TypeOf<PlayerSettings>(), TypeOf<PlayerSettings>(), 0, kMemBaseObject, kCreateObjectDefault));
    settings->Reset();
    SetManagerBySlot(kPlayerSettingsSlot, settings);
    ScreenManagerIPhone& screen = CreateScreenManager();
    PlayerSettingsData& data = settings->GetDataForEditing();
    data.allowedAutorotateToPortrait = true;
    data.allowedAutorotateToPortraitUpsideDown = false;
    data.allowedAutorotateToLandscapeRight = false;
    data.allowedAutorotateToLandscapeLeft = true;
    const struct
    {
        int32_t setting;
        int32_t requested;
    } cases[] = {{4, 5}, {0, 1}, {1, 2}, {2, 3}, {3, 4}};
    for (const auto& c : cases)
    {
        data.defaultScreenOrientation = c.setting;
        EngineApplyPlayerOrientationSettings();
        EXPECT_EQ(EngineGetRequestedOrientation(), c.requested) << c.setting;
    }
    data.defaultScreenOrientation = 7;
    EngineApplyPlayerOrientationSettings();
    EXPECT_EQ(EngineGetRequestedOrientation(), 4) << "other values change nothing";
    EXPECT_TRUE(EngineIsOrientationEnabled(1));
    EXPECT_FALSE(EngineIsOrientationEnabled(2));
    EXPECT_FALSE(EngineIsOrientationEnabled(3));
    EXPECT_TRUE(EngineIsOrientationEnabled(4));
    (void)screen;
    DestroyScreenManager();
    ResetIPhoneScreenStateForTests();
}

TEST_F(EngineEntryTest, DeviceForwardersWaitForTheBackendAndPassValuesThrough)
{
    EXPECT_FALSE(EngineHasGLExtension("GL_EXT_debug_marker")) << "no OpenGL ES device yet";
    EngineBindGLFramebuffer(0, 3);
    EngineSetMainRenderBuffers(nullptr, nullptr);
    static std::vector<uint32_t> s_Bound;
    s_Bound.clear();
    EngineRenderDeviceCalls calls;
    calls.hasGLExtension = [](const char* name) { return std::string(name) == "GL_EXT_debug_marker"; };
    calls.bindGLFramebuffer = [](int32_t target, uint32_t framebuffer) { s_Bound.push_back(uint32_t(target) * 100 + framebuffer); };
    SetEngineRenderDeviceCalls(calls);
    EXPECT_TRUE(EngineHasGLExtension("GL_EXT_debug_marker"));
    EngineBindGLFramebuffer(1, 7);
    EXPECT_EQ(s_Bound, std::vector<uint32_t>{107});

    EXPECT_EQ(EngineDeviceModel(), NuvexDeviceModel());
    EXPECT_GE(EngineProcessorCount(), 1);
    NSStrong<NSString> text = NSStrong<NSString>::Adopt(NSString::stringWithUTF8String("Batter up"));
    EXPECT_EQ(EngineStringFromNSString(text.Get()), core::string("Batter up"));
    EXPECT_EQ(EngineStringFromNSString(nullptr), core::string());
    NSRef<NSMutableDictionary> dictionary(EngineCreateMutableDictionary(4));
    EngineDictionarySetString(dictionary.Get(), core::string("team"), core::string("Owls"));
    ASSERT_EQ(dictionary->count(), 1u);
    EXPECT_EQ(static_cast<NSString*>(dictionary->objectForKey("team"))->UTF8String(), "Owls");
}

TEST_F(EngineEntryTest, InputEntriesReachTheInputState)
{
    EXPECT_EQ(EngineKeyCodeFromName("space"), 32);
    ClearAccelerationSamples();
    EngineAddAccelerationSample(0.5f, -1.0f, 0.0f, 12.5);
    const std::vector<AccelerationSample> samples = GetAccelerationSamples();
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_EQ(samples[0].y, -1.0f);
    ClearAccelerationSamples();
}

TEST_F(EngineEntryTest, TheRenderingResolutionIsTheRequestElseTheScreen)
{
    CreateScreenManager();
    EXPECT_EQ(EngineUpdateScreenSize(1125, 2436, 1), 1);
    int32_t width = 0;
    int32_t height = 0;
    EngineGetRenderingResolution(&width, &height);
    EXPECT_EQ(width, 1125);
    EXPECT_EQ(height, 2436);
    GetIPhoneScreenState().requestedWidth = 750;
    EngineGetRenderingResolution(&width, &height);
    EXPECT_EQ(width, 750);
    EXPECT_EQ(height, 2436) << "a dimension not asked for is the screen's";
    DestroyScreenManager();
    ResetIPhoneScreenStateForTests();
}

TEST(EngineEntryStartupTest, TheBannerNamesTheBuild)
{
    const core::string banner = EngineBuildBanner();
    EXPECT_EQ(banner.find("Built from '"), 0u);
    EXPECT_NE(banner.find("' branch, Version '"), core::string::npos);
    EXPECT_NE(banner.find("', Build type 'Release', Scripting Backend '"), core::string::npos);
}
} // namespace

TEST_F(EngineEntryTest, TheDevicesFrameRateChangeAndPresentReachTheShellOnlyWhileItListens)
{
    static int32_t s_ShellRate = 0;
    static int s_ShellPresents = 0;
    s_ShellRate = 0;
    s_ShellPresents = 0;
    EngineShellCalls calls;
    calls.frameRateChanged = [](int32_t rate) { s_ShellRate = rate; };
    calls.present = [](const void*) { ++s_ShellPresents; };
    SetEngineShellCalls(calls);
    SetTargetFrameRate(45);
    EXPECT_EQ(s_ShellRate, 45) << "script code's target, as the device reports it";
    ASSERT_TRUE(MakeGraphicsDevice());
    PresentFrame();
    EXPECT_EQ(s_ShellPresents, 1);
    SetEngineShellCalls(EngineShellCalls());
    SetTargetFrameRate(30);
    PresentFrame();
    EXPECT_EQ(s_ShellRate, 45);
    EXPECT_EQ(s_ShellPresents, 1);
    DestroyGraphicsDevice();
    SetTargetFrameRate(-1);
}
