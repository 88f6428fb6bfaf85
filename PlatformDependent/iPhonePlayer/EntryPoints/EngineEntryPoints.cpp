#include "PlatformDependent/iPhonePlayer/EntryPoints/EngineEntryPoints.h"

#include <algorithm>
#include "Platform/Host/iOS/HostScreens.h"
#include "Platform/Host/iOS/ClassRuntime.h"
#include "Platform/Host/iOS/HostFoundation.h"
#include "PlatformDependent/iPhonePlayer/AssetCatalogFileSystem.h"
#include "PlatformDependent/iPhonePlayer/iPhoneDeviceInfo.h"
#include "PlatformDependent/iPhonePlayer/PlayerPrefs.h"
#include "PlatformDependent/iPhonePlayer/ScreenManagerIPhone.h"
#include "PlatformDependent/iPhonePlayer/iPhonePlatformGlue.h"
#include "PlatformDependent/iPhonePlayer/iPhoneMisc.h"
#include "PlatformDependent/iPhonePlayer/iPhoneTouches.h"
#include "Runtime/File/FileSystem.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Input/KeyCodes.h"
#include "Runtime/Interfaces/IVRDevice.h"
#include "Runtime/Interfaces/ModuleInterfaces.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/Misc/Player/Player.h"
#include "Runtime/Misc/Player/PlayerPause.h"
#include "Runtime/Misc/PlayerLoop/PlayerLoop.h"
#include "Runtime/Misc/PlayerLoop/RenderFrame.h"
#include "Runtime/Misc/PlayerSettings.h"
#include "Runtime/Scripting/CoreScriptingClasses.h"
#include "Runtime/Scripting/ScriptClass.h"
#include "Runtime/Scripting/ScriptMethodCall.h"
#include "Runtime/Threads/CurrentThread.h"
#include "Runtime/Threads/ProcessorCount.h"
#include "Runtime/Utilities/Argv.h"
#include "Runtime/Utilities/PathNameUtility.h"
#include "Runtime/Utilities/ProcessExit.h"
#include "PlatformDependent/iPhonePlayer/EntryPoints/EngineSurfaceSettings.h"

namespace
{
EngineShellCalls s_EngineShellCalls;
EngineRenderDeviceCalls s_EngineRenderDeviceCalls;
constexpr int32_t kEngineMetalAPI = 4;

struct EngineEntryState
{
    AssetCatalogFileSystemHandler* catalogFileSystemHandler = nullptr;
    bool pauseMessageScheduled = false;
    bool inputStarted = false;
    bool cleanedUp = false;
    EngineDisplayEntry displays[kEngineMaxDisplays];
    bool displaySizeKnown[kEngineMaxDisplays] = {};
    int32_t displayCount = 0;
};
EngineEntryState s_EngineEntry;

constexpr const char* kEngineScriptingFailed = "scripting runtime initialization failed";
constexpr const char* kEngineInitFailed = "engine intialization failed";
constexpr const char* kEngineGfxDeviceFailed = "gfx device intialization failed";
constexpr const char* kEngineGfxInitFailed = "gfx intialization failed";
constexpr const char* kEnginePauseOffMainThread = "Warning: Calling NuvexPause functions should be done on the main thread!\n";
constexpr int32_t kEngineDefaultFrameRate = 30;

// A start-up stage failed: its fixed text, then exit code 1.
void EngineStageFailed(const char* text)
{
    LogConsolePrintf("   %s\n", text);
    ExitEngineProcess(1);
}

void EngineWarnOffMainThread()
{
    if (!CurrentThreadIsMainThread())
        LogConsolePrintf("%s", kEnginePauseOffMainThread);
}

IPhonePlatformSettings EnginePlatformSettingsFromPlayer()
{
    IPhonePlatformSettings platform;
    if (PlayerSettings* settings = GetPlayerSettingsPtr())
    {
        const PlayerSettingsData& data = settings->GetData();
        platform.enableNativePlatformBackendsForNewInputSystem = data.enableNativePlatformBackendsForNewInputSystem;
        platform.disableOldInputManagerSupport = data.disableOldInputManagerSupport;
        platform.hideHomeButton = data.hideHomeButton;
        platform.deferSystemGesturesMode = data.deferSystemGesturesMode;
    }
    return platform;
}
} // namespace

void InstallEnginePlatformSettingsProvider()
{
    SetIPhonePlatformSettingsProvider(&EnginePlatformSettingsFromPlayer);
}

void EngineApplyPlayerOrientationSettings()
{
    PlayerSettings* settings = GetPlayerSettingsPtr();
    ScreenManager* screen = GetScreenManagerPtr();
    if (settings == nullptr || screen == nullptr)
        return;
    const PlayerSettingsData& data = settings->GetData();
    screen->SetIsOrientationEnabled(1u << 0, data.allowedAutorotateToPortrait);
    screen->SetIsOrientationEnabled(1u << 1, data.allowedAutorotateToPortraitUpsideDown);
    screen->SetIsOrientationEnabled(1u << 2, data.allowedAutorotateToLandscapeRight);
    screen->SetIsOrientationEnabled(1u << 3, data.allowedAutorotateToLandscapeLeft);
    const int32_t orientation = data.defaultScreenOrientation;
    if (orientation == 4)
        screen->RequestOrientation(5);
    else if (orientation >= 0 && orientation <= 3)
        screen->RequestOrientation(orientation + 1);
}

namespace
{

int32_t EngineMapGraphicsAPI(int32_t api)
{
    switch (api)
    {
    case 16: return 4;
    case 11: return 3;
    case 8: return 2;
    default: return 0;
    }
}

void EngineTrackTouches(UIView* /*view*/, UITouch* const* all, size_t allCount)
{
    TrackTouches(all, allCount, all, allCount);
}

bool EngineDeferEdge(int32_t bit)
{
    return (EngineDeferSystemGesturesMode() & bit) != 0;
}

void EngineCallDisplayMethod(ScriptingMethodPtr method, ScriptingArrayPtr array, bool withArray)
{
    if (method == nullptr)
        return;
    ScriptMethodCall call;
    call.InitWithMethod(method);
    if (withArray)
        call.AddArray(array);
    ScriptingExceptionPtr exception = nullptr;
    InvokeScriptMethod(call, &exception);
}
} // namespace

namespace
{
// What the graphics device tells the shell goes through the frame driver's
// hooks: the target frame rate script code set, and each present.
void EngineForwardFrameRateChanged()
{
    if (s_EngineShellCalls.frameRateChanged)
        s_EngineShellCalls.frameRateChanged(GetTargetFrameRate());
}

void EngineForwardPresent()
{
    // The device keeps no frame statistics for the shell yet.
    if (s_EngineShellCalls.present)
        s_EngineShellCalls.present(nullptr);
}
} // namespace

void SetEngineShellCalls(const EngineShellCalls& calls)
{
    s_EngineShellCalls = calls;
    FrameRenderingHooks& hooks = GetFrameRenderingHooks();
    hooks.frameRateChanged = calls.frameRateChanged ? &EngineForwardFrameRateChanged : nullptr;
    hooks.presentedToShell = calls.present ? &EngineForwardPresent : nullptr;
}

const EngineShellCalls& GetEngineShellCalls()
{
    return s_EngineShellCalls;
}

void EngineStartupTimeInit()
{
    GetTimeSinceStartup();
}

void EngineInitNoGraphics(const char* bundlePath)
{
    const core::string applicationFolder(bundlePath != nullptr ? bundlePath : "");
    const core::string dataFolder = AppendPathName(applicationFolder, "Data");
    // Script code sees the command line the runtime's start-up kept.
    if (!StartPlayerScriptingRuntime(dataFolder.c_str(), GetCommandLineArgumentCount(), GetCommandLineArguments()))
    {
        EngineStageFailed(kEngineScriptingFailed);
        return;
    }
    if (s_EngineEntry.catalogFileSystemHandler == nullptr)
    {
        s_EngineEntry.catalogFileSystemHandler = new AssetCatalogFileSystemHandler("res:");
        if (FileSystem* fileSystem = GetFileSystem())
            fileSystem->Mount(s_EngineEntry.catalogFileSystemHandler);
    }
    SetDisplayListUpdateHook(&EngineUpdateScriptDisplayList);
    InstallEnginePlatformSettingsProvider();
    InstallEngineQualitySettingsHooks();
    if (!PlayerInitEngineNoGraphics(dataFolder, applicationFolder))
    {
        EngineStageFailed(kEngineInitFailed);
        return;
    }
    EngineApplyPlayerOrientationSettings();
}

void EngineInitGraphics()
{
    if (!MakeGraphicsDevice())
    {
        EngineStageFailed(kEngineGfxDeviceFailed);
        return;
    }
    // The device is ready: the shell builds its first surfaces.
    if (s_EngineShellCalls.graphicsInitialized)
        s_EngineShellCalls.graphicsInitialized();
    // (The screen manager's graphics objects come with the textures.)
    if (!PlayerInitEngineGraphics())
    {
        EngineStageFailed(kEngineGfxInitFailed);
        return;
    }
    PlayerSettings* settings = GetPlayerSettingsPtr();
    const bool classicInput = settings == nullptr || !settings->GetData().disableOldInputManagerSupport;
    if (classicInput && s_EngineShellCalls.sensorsStart)
        s_EngineShellCalls.sensorsStart();
    InitializeInputBackends();
}

void EngineLoadApplication()
{
    EngineRecreateScriptDisplayList();
    PlayerLoadFirstScene(false);
    if (GfxDevice* device = GetGfxDeviceIfExists())
        device->BeginFrameStats();
}

void EnginePlayerLoop()
{
    EnginePlayerLoopStep(false);
}

void EnginePlayerLoopStep(bool noRendering)
{
    SetBatchmode(noRendering);
    SetPlayerLoopRenderFlag(!noRendering);
    PlayerLoop();
    const InputManager* input = GetInputManager();
    if (input == nullptr)
        return;
    if (input->IsQuitRequested())
    {
        EngineCleanup();
        if (s_EngineShellCalls.requestQuit)
            s_EngineShellCalls.requestQuit();
    }
    else if (input->IsStopRequested())
    {
        EngineCleanup();
        if (s_EngineShellCalls.destroyDisplayLink)
            s_EngineShellCalls.destroyDisplayLink();
    }
}

void EngineCleanup()
{
    // Script code's quit and the shell's termination may both ask.
    if (s_EngineEntry.cleanedUp)
        return;
    s_EngineEntry.cleanedUp = true;
    if (s_EngineEntry.catalogFileSystemHandler != nullptr)
    {
        if (FileSystem* fileSystem = GetFileSystem())
            fileSystem->Unmount(s_EngineEntry.catalogFileSystemHandler);
        delete s_EngineEntry.catalogFileSystemHandler;
        s_EngineEntry.catalogFileSystemHandler = nullptr;
    }
    PlayerCleanup(true);
    RemoveEngineQualitySettingsHooks();
    if (s_EngineShellCalls.destroyAllDisplayBuffers)
        s_EngineShellCalls.destroyAllDisplayBuffers();
    DestroyGraphicsDevice();
    RuntimeCleanup();
}

void EngineProcessInput()
{
    if (EngineGetPlayerPause() != kPlayerRunning)
        return;
    if (!s_EngineEntry.inputStarted)
    {
        ResetTouchInput();
        s_EngineEntry.inputStarted = true;
    }
    if (s_EngineShellCalls.sensorsUpdateMotion)
        s_EngineShellCalls.sensorsUpdateMotion();
    if (s_EngineShellCalls.sensorsUpdateAccelerometer)
        s_EngineShellCalls.sensorsUpdateAccelerometer();
    UpdateTouches();
}

void NuvexPause(int32_t pause)
{
    EngineWarnOffMainThread();
    if (!s_EngineEntry.pauseMessageScheduled)
        SendApplicationPauseNow(pause == 1);
    s_EngineEntry.pauseMessageScheduled = false;
    EngineSetPlayerPause(pause != 0 ? kPlayerPaused : kPlayerRunning, true);
    PlayerPrefs::Save();
}

bool EngineIsPaused()
{
    return EngineGetPlayerPause() == kPlayerPaused;
}

void EngineWillPause()
{
    EngineWarnOffMainThread();
    if (EngineIsPaused() || IsResumeMessagePending())
        return;
    s_EngineEntry.pauseMessageScheduled = true;
    QueueApplicationPauseMessage();
}

void EngineWillResume()
{
    EngineWarnOffMainThread();
    if (!EngineIsPaused() || IsPauseMessagePending())
        return;
    s_EngineEntry.pauseMessageScheduled = true;
    QueueApplicationResumeMessage();
}

void EngineSetPlayerFocus(int32_t focused)
{
    EngineSetPlayerFocus(focused != 0);
}

void EngineLowMemory()
{
    LowMemory();
}

int32_t EngineTargetFrameRate()
{
    const int32_t target = GetTargetFrameRate();
    if (target > 0)
        return target;
    if (IVRDevice* device = GetVRDeviceInterface())
    {
        if (!device->PresentsFrames())
            return static_cast<int32_t>(device->GetRefreshRate());
    }
    return kEngineDefaultFrameRate;
}

int32_t EngineMapRenderingAPIs(const int32_t* graphicsAPIs, size_t count, int32_t maxCount, int32_t* apis)
{
    if (apis == nullptr || maxCount <= 0)
        return 0;
    int32_t written = 0;
    for (size_t i = 0; graphicsAPIs != nullptr && i < count && static_cast<int64_t>(i) < maxCount; ++i)
    {
        const int32_t mapped = EngineMapGraphicsAPI(graphicsAPIs[i]);
        if (mapped != 0)
            apis[written++] = mapped;
    }
    if (written == 0)
        apis[written++] = 2;
    return written;
}

int32_t EngineGetRenderingAPIs(int32_t maxCount, int32_t* apis)
{
    const BuildSettings* settings = GetBuildSettingsPtr();
    if (settings == nullptr)
        return EngineMapRenderingAPIs(nullptr, 0, maxCount, apis);
    const dynamic_array<int32_t>& list = settings->GetGraphicsAPIs();
    return EngineMapRenderingAPIs(list.data(), list.size(), maxCount, apis);
}

void EngineFinishRendering()
{
    if (GfxDevice* device = GetGfxDeviceIfExists())
        device->FinishRendering();
}

void SetEngineRenderDeviceCalls(const EngineRenderDeviceCalls& calls)
{
    s_EngineRenderDeviceCalls = calls;
}

void EngineSetMainRenderBuffers(RenderSurfaceBase* color, RenderSurfaceBase* depth)
{
    // (On Metal, shell API 4, the Metal device takes them; otherwise the
    // OpenGL ES device's framebuffer records: both are the backend's call.)
    int32_t width = 0;
    int32_t height = 0;
    if (!s_EngineRenderDeviceCalls.setMainRenderBuffers ||
        !s_EngineRenderDeviceCalls.setMainRenderBuffers(color, depth, &width, &height))
        return;
    if (ScreenManager* screen = GetScreenManagerPtr())
        static_cast<ScreenManagerIPhone*>(screen)->SetScreenSizeFromRenderBuffers(width, height);
}

bool EngineHasGLExtension(const char* name)
{
    return s_EngineRenderDeviceCalls.hasGLExtension && s_EngineRenderDeviceCalls.hasGLExtension(name);
}

void EngineSetGLSurfaceFramebuffer(RenderSurfaceBase* color, RenderSurfaceBase* depth, uint32_t framebuffer)
{
    if (s_EngineRenderDeviceCalls.setGLSurfaceFramebuffer)
        s_EngineRenderDeviceCalls.setGLSurfaceFramebuffer(color, depth, framebuffer);
}

void EngineBindGLFramebuffer(int32_t target, uint32_t framebuffer)
{
    if (s_EngineRenderDeviceCalls.bindGLFramebuffer)
        s_EngineRenderDeviceCalls.bindGLFramebuffer(target, framebuffer);
}

void EngineSetCurrentGLContext(void* context)
{
    if (s_EngineRenderDeviceCalls.setCurrentGLContext)
        s_EngineRenderDeviceCalls.setCurrentGLContext(context);
}

void EngineForgetGLTexture(uint32_t texture)
{
    if (s_EngineRenderDeviceCalls.forgetGLTexture)
        s_EngineRenderDeviceCalls.forgetGLTexture(texture);
}

void EngineGetRenderingResolution(int32_t* width, int32_t* height)
{
    ScreenManager* screen = GetScreenManagerPtr();
    int32_t w = 0;
    int32_t h = 0;
    if (screen != nullptr)
    {
        const IPhoneScreenState& state = GetIPhoneScreenState();
        w = state.requestedWidth > 0 ? state.requestedWidth : screen->GetWidth();
        h = state.requestedHeight > 0 ? state.requestedHeight : screen->GetHeight();
    }
    if (width != nullptr)
        *width = w;
    if (height != nullptr)
        *height = h;
}

void EngineSetDisplayList(void* const* surfaces, int32_t count)
{
    EngineEntryState& s = s_EngineEntry;
    void* const* begin = surfaces;
    void* const* end = surfaces != nullptr && count > 0 ? surfaces + count : surfaces;
    for (int32_t i = 0; i < s.displayCount; ++i)
    {
        if (s.displays[i].surface != nullptr && std::find(begin, end, s.displays[i].surface) == end)
            s.displays[i] = EngineDisplayEntry();
    }
    for (void* const* it = begin; it != end; ++it)
    {
        void* surface = *it;
        bool present = false;
        int32_t firstEmpty = -1;
        for (int32_t i = 0; i < s.displayCount; ++i)
        {
            if (s.displays[i].surface == surface)
                present = true;
            else if (s.displays[i].surface == nullptr && firstEmpty < 0)
                firstEmpty = i;
        }
        if (present)
            continue;
        if (firstEmpty >= 0)
            s.displays[firstEmpty].surface = surface;
        else if (s.displayCount < kEngineMaxDisplays)
            s.displays[s.displayCount++].surface = surface;
    }
    for (int32_t i = 0; i < s.displayCount; ++i)
        s.displaySizeKnown[i] = false;
    NotifyDisplayListChanged();
}

void EngineDisplaySurfaceRecreated(void* surface)
{
    for (int32_t i = 0; i < s_EngineEntry.displayCount; ++i)
    {
        if (s_EngineEntry.displays[i].surface == surface)
            s_EngineEntry.displaySizeKnown[i] = false;
    }
}

const EngineDisplayEntry* EngineGetDisplay(int32_t index)
{
    if (index < 0 || index >= s_EngineEntry.displayCount)
        return nullptr;
    EngineDisplayEntry& entry = s_EngineEntry.displays[index];
    if (entry.surface == nullptr)
        return nullptr;
    if (!s_EngineEntry.displaySizeKnown[index])
    {
        if (s_EngineShellCalls.getDisplayRenderingSize)
            s_EngineShellCalls.getDisplayRenderingSize(entry.surface, &entry.renderingWidth, &entry.renderingHeight);
        s_EngineEntry.displaySizeKnown[index] = true;
    }
    return &entry;
}

bool EngineIsDisplayActive(int32_t index)
{
    return index == 0;
}

int32_t EngineGetDisplayCountForTests()
{
    return s_EngineEntry.displayCount;
}

void EngineRecreateScriptDisplayList()
{
    CoreScriptingClasses* classes = GetCoreScriptingClassesIfExists();
    if (classes == nullptr || classes->display_RecreateDisplayList == nullptr)
        return;
    int32_t used = 0;
    for (int32_t i = 0; i < s_EngineEntry.displayCount; ++i)
        used += s_EngineEntry.displays[i].surface != nullptr ? 1 : 0;
    ScriptingArrayOf<void*>* array = ScriptNewArray<void*>(used);
    int32_t at = 0;
    for (int32_t i = 0; i < s_EngineEntry.displayCount; ++i)
    {
        if (s_EngineEntry.displays[i].surface != nullptr)
            array->Begin()[at++] = s_EngineEntry.displays[i].surface;
    }
    EngineCallDisplayMethod(classes->display_RecreateDisplayList, array->AsArray(), true);
}

void EngineUpdateScriptDisplayList()
{
    EngineRecreateScriptDisplayList();
    if (CoreScriptingClasses* classes = GetCoreScriptingClassesIfExists())
        EngineCallDisplayMethod(classes->display_FireDisplaysUpdated, nullptr, false);
}

int32_t EngineUpdateScreenSize(int32_t width, int32_t height, int32_t orientation)
{
    ScreenManager* screen = GetScreenManagerPtr();
    if (screen == nullptr)
        return 0;
    return static_cast<ScreenManagerIPhone*>(screen)->UpdateScreenSize(width, height, orientation);
}

void EngineSetSafeArea(float x, float y, float width, float height)
{
    if (ScreenManager* screen = GetScreenManagerPtr())
        static_cast<ScreenManagerIPhone*>(screen)->SetSafeArea(x, y, width, height);
}

int32_t EngineGetRequestedOrientation()
{
    ScreenManager* screen = GetScreenManagerPtr();
    return screen != nullptr ? static_cast<ScreenManagerIPhone*>(screen)->GetRequestedOrientation() : 0;
}

float EngineFixedDpiScale(UIScreen* screen)
{
    ScreenManager* manager = GetScreenManagerPtr();
    if (manager == nullptr)
        return -1.0f;
    return EngineFixedDpiScaleFor(manager->GetDPI(), screen != nullptr ? static_cast<float>(screen->nativeScale) : 1.0f);
}

float EngineFixedDpiScaleFor(float dpi, float nativeScale)
{
    PlayerSettings* settings = GetPlayerSettingsPtr();
    if (settings == nullptr)
        return -1.0f;
    const PlayerSettingsData& data = settings->GetData();
    if (data.resolutionScalingMode != 1 || data.targetPixelDensity <= 0)
        return -1.0f;
    const float density = static_cast<float>(data.targetPixelDensity) * EngineResolutionScalingFixedDPIFactor();
    if (dpi > density)
        return density / dpi * nativeScale;
    return -1.0f;
}

bool EngineUseOSAutorotation()
{
    PlayerSettings* settings = GetPlayerSettingsPtr();
    return settings != nullptr && settings->GetData().useOSAutorotation;
}

int32_t EngineGetAccelerometerFrequency()
{
    PlayerSettings* settings = GetPlayerSettingsPtr();
    return settings != nullptr ? settings->GetData().accelerometerFrequency : 0;
}

int32_t EngineAppBackgroundBehavior()
{
    PlayerSettings* settings = GetPlayerSettingsPtr();
    return settings != nullptr ? settings->GetData().iosAppInBackgroundBehavior : 0;
}

bool EngineDeferSystemGesturesTopEdge() { return EngineDeferEdge(1); }
bool EngineDeferSystemGesturesLeftEdge() { return EngineDeferEdge(2); }
bool EngineDeferSystemGesturesBottomEdge() { return EngineDeferEdge(4); }
bool EngineDeferSystemGesturesRightEdge() { return EngineDeferEdge(8); }

const char* EngineGetLaunchScreenName()
{
    return NuvexLaunchStoryboardName();
}

void EngineApplyScreenRequests()
{
    ApplyPendingScreenRequests();
}

void EngineTouchesBegan(UIView* view, UITouch* const* all, size_t allCount) { EngineTrackTouches(view, all, allCount); }
void EngineTouchesEnded(UIView* view, UITouch* const* all, size_t allCount) { EngineTrackTouches(view, all, allCount); }
void EngineTouchesCancelled(UIView* view, UITouch* const* all, size_t allCount) { EngineTrackTouches(view, all, allCount); }
void EngineTouchesMoved(UIView* view, UITouch* const* all, size_t allCount) { EngineTrackTouches(view, all, allCount); }

void EngineSetJoystickAxis(int32_t joystick, int32_t axis, float value)
{
    SetJoystickAxis(joystick, axis, value);
}

void EngineSetKeyPressed(int32_t keyCode, bool pressed)
{
    SetKeyPressed(keyCode, pressed);
}

int32_t EngineKeyCodeFromName(const char* name)
{
    return KeyNameToCode(name);
}

void EngineSetGyroRate(float x, float y, float z) { SetGyroRotationRate(x, y, z); }
void EngineSetMotionRotationRate(float x, float y, float z) { SetMotionRotationRate(x, y, z); }
void EngineSetMotionGravity(float x, float y, float z) { SetMotionGravity(x, y, z); }
void EngineSetMotionUserAcceleration(float x, float y, float z) { SetMotionUserAcceleration(x, y, z); }

void EngineSetMotionAttitude(double x, double y, double z, double w)
{
    SetMotionAttitude(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), static_cast<float>(w));
}

void EngineAddAccelerationSample(float x, float y, float z, double timestamp)
{
    AddAccelerationSample(x, y, z, timestamp);
}

bool EngineIsGyroAvailable()
{
    return s_EngineShellCalls.sensorsIsGyroAvailable && s_EngineShellCalls.sensorsIsGyroAvailable();
}

void EngineSetViewTouchProcessing(UIView* view, int32_t mode)
{
    SetViewTouchProcessing(view, mode);
}

int32_t EngineProcessorCount() { return GetProcessorCount(); }
const char* EngineDeviceModel() { return NuvexDeviceModel(); }
const char* EngineDeviceUniqueIdentifier() { return NuvexDeviceUniqueIdentifier(); }
const char* EngineDeviceName() { return NuvexDeviceName(); }
const char* EngineSystemName() { return NuvexSystemName(); }
const char* EngineSystemVersion() { return NuvexSystemVersion(); }
core::string EngineDocumentsPath() { return NuvexStringFromPlatform(NuvexDocumentsPath()); }
core::string EngineCachesPath() { return NuvexStringFromPlatform(NuvexCachesPath()); }

core::string EngineStringFromNSString(const NSString* text)
{
    return NuvexStringFromPlatform(text != nullptr ? text->UTF8String().c_str() : nullptr);
}

NSMutableDictionary* EngineCreateMutableDictionary(int32_t /*capacity*/)
{
    return NSMutableDictionary::dictionary();
}

void EngineDictionarySetString(NSMutableDictionary* dictionary, const core::string& key, const core::string& value)
{
    if (dictionary == nullptr)
        return;
    NSRef<NSString> text(NSString::stringWithUTF8String(value.c_str()));
    dictionary->setObject(text.Get(), std::string(key.c_str(), key.size()));
}

void ResetEngineEntryPointsForTests()
{
    if (s_EngineEntry.catalogFileSystemHandler != nullptr)
    {
        if (FileSystem* fileSystem = GetFileSystem())
            fileSystem->Unmount(s_EngineEntry.catalogFileSystemHandler);
    }
    delete s_EngineEntry.catalogFileSystemHandler;
    s_EngineEntry = EngineEntryState();
    s_EngineRenderDeviceCalls = EngineRenderDeviceCalls();
}
