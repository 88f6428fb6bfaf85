#pragma once
// The one door through which a platform shell drives the engine: staged
// start-up, one frame per display refresh, pause and focus, memory
// warnings, screens and surfaces, touches and sensors. Plain functions with
// plain values; nothing throws across them. The shell calls them on the main
// thread in this order: EngineStartupTimeInit, EngineRuntimeInit,
// EngineInitNoGraphics, EngineInitGraphics, EngineLoadApplication, then per
// refresh EngineProcessInput and EnginePlayerLoop, and EngineCleanup at the
// end (or the engine runs it itself when script code quits).
//
// A start-up stage that fails prints "   <reason>" and ends the process with
// exit code 1 through the engine's exit seam (ExitEngineProcess), without
// retry.
#include <cstddef>
#include <cstdint>
#include "Runtime/Utilities/CoreString.h"

struct UIView;
struct UITouch;
struct RenderSurfaceBase;
struct UIScreen;

// ---- What the engine calls in the shell. Until a shell installs its
// functions every entry is empty and does nothing (answers 0 / false).
struct EngineShellCalls
{
    // Script code asked to quit / to stop the player.
    void (*requestQuit)() = nullptr;
    void (*destroyDisplayLink)() = nullptr;
    // The graphics device: ready (inside EngineInitGraphics), a frame
    // presented (its statistics record, which the shell does not read), the
    // target frame rate changed by script code (the new target).
    void (*graphicsInitialized)() = nullptr;
    void (*present)(const void* frameStats) = nullptr;
    void (*frameRateChanged)(int32_t targetFrameRate) = nullptr;
    // The rendering size of a display (the display manager), given the
    // display's handle in the display list (the shell's screen).
    void (*getDisplayRenderingSize)(void* display, int32_t* width, int32_t* height) = nullptr;
    // Releases the engine buffers of every display.
    void (*destroyAllDisplayBuffers)() = nullptr;
    // The rendering API the shell chose (2, 3 OpenGL ES; 4 Metal).
    int32_t (*selectedRenderingAPI)() = nullptr;
    // The motion sensors.
    void (*sensorsStart)() = nullptr;
    void (*sensorsUpdateMotion)() = nullptr;
    void (*sensorsUpdateAccelerometer)() = nullptr;
    bool (*sensorsIsGyroAvailable)() = nullptr;
};
void SetEngineShellCalls(const EngineShellCalls& calls);
const EngineShellCalls& GetEngineShellCalls();

// ---- Process and initialisation.
// Starts the engine clock: its zero is now.
void EngineStartupTimeInit();
// EngineRuntimeInit itself lives with the player's start-up stages
// (Runtime/Misc/Player/Player.h): banner, boot options, command line,
// RuntimeInitialize.

// The script runtime over <bundle>/Data/Managed, the "res:" asset-catalog
// file system, the engine without graphics over <bundle>/Data, then the
// screen manager's orientations from the player settings.
void EngineInitNoGraphics(const char* bundlePath);
// The platform layer's settings (home indicator, system gestures, input
// backends) read from the player settings; EngineInitNoGraphics installs it.
void InstallEnginePlatformSettingsProvider();
// Its last step: the player settings' four autorotation flags for the
// screen manager, and the default orientation requested (4: automatic
// rotation; 0 to 3: portrait, upside down, landscape right, left).
void EngineApplyPlayerOrientationSettings();
// The graphics device, the player's graphics stage, the motion sensors
// (unless the classic input manager is switched off) and the input
// backends.
void EngineInitGraphics();
// The display list to script code ("Display.RecreateDisplayList"), the
// first scene (synchronously), then the device's frame statistics.
void EngineLoadApplication();
// One frame with rendering.
void EnginePlayerLoop();
// One frame; `noRendering` runs it in batch mode without the render flag.
// Afterwards, when script code asked to quit, the engine is cleaned up and
// the shell asked to quit; when it asked to stop, the engine is cleaned up
// and the display link destroyed.
void EnginePlayerLoopStep(bool noRendering);
// The player's clean-up (forced quit), the display buffers, the graphics
// device, the runtime. Once: later calls do nothing.
void EngineCleanup();
// While running: the first time resets the touch input; every time the
// sensors, then the touches.
void EngineProcessInput();

// ---- Pause, focus, memory.
void NuvexPause(int32_t pause);
bool EngineIsPaused();
void EngineWillPause();
void EngineWillResume();
void EngineSetPlayerFocus(int32_t focused);
void EngineLowMemory();

// ---- Frame rate, rendering API, display list.
int32_t EngineTargetFrameRate();
// The build settings' graphics APIs mapped to the shell's numbers (16 -> 4,
// 11 -> 3, 8 -> 2, others skipped), at most `maxCount`; one entry 2 when
// none remains. Answers the count written.
int32_t EngineGetRenderingAPIs(int32_t maxCount, int32_t* apis);
// The same mapping over a given list of the build settings' API numbers.
int32_t EngineMapRenderingAPIs(const int32_t* graphicsAPIs, size_t count, int32_t maxCount, int32_t* apis);
void EngineFinishRendering();

// ---- The OpenGL ES and Metal device's side of the shell's surfaces. The
// graphics backends install these; until then every entry is empty and the
// forwarders do nothing (answer false).
class NSString;
class NSMutableDictionary;
struct EngineRenderDeviceCalls
{
    // Makes the pair the device's main buffers and answers their size.
    bool (*setMainRenderBuffers)(RenderSurfaceBase* color, RenderSurfaceBase* depth, int32_t* width, int32_t* height) = nullptr;
    bool (*hasGLExtension)(const char* name) = nullptr;
    void (*setGLSurfaceFramebuffer)(RenderSurfaceBase* color, RenderSurfaceBase* depth, uint32_t framebuffer) = nullptr;
    void (*bindGLFramebuffer)(int32_t target, uint32_t framebuffer) = nullptr;
    void (*setCurrentGLContext)(void* context) = nullptr;
    void (*forgetGLTexture)(uint32_t texture) = nullptr;
};
void SetEngineRenderDeviceCalls(const EngineRenderDeviceCalls& calls);
// The main display's engine buffers for the device; the screen manager
// takes their size.
void EngineSetMainRenderBuffers(RenderSurfaceBase* color, RenderSurfaceBase* depth);
bool EngineHasGLExtension(const char* name);
void EngineSetGLSurfaceFramebuffer(RenderSurfaceBase* color, RenderSurfaceBase* depth, uint32_t framebuffer);
// Target 0 draw, 1 read.
void EngineBindGLFramebuffer(int32_t target, uint32_t framebuffer);
void EngineSetCurrentGLContext(void* context);
void EngineForgetGLTexture(uint32_t texture);
void EngineGetRenderingResolution(int32_t* width, int32_t* height);

inline constexpr int32_t kEngineMaxDisplays = 8;
// A display list entry: the shell's handle of the display (its screen), and
// its rendering size.
struct EngineDisplayEntry
{
    void* surface = nullptr;
    int32_t renderingWidth = 0;
    int32_t renderingHeight = 0;
};
void EngineSetDisplayList(void* const* surfaces, int32_t count);
void EngineDisplaySurfaceRecreated(void* surface);
// The entry, or null for a negative index, one past the count or an empty
// entry; fetches its rendering size from the shell when not known.
const EngineDisplayEntry* EngineGetDisplay(int32_t index);
bool EngineIsDisplayActive(int32_t index);
int32_t EngineGetDisplayCountForTests();
// The display list as script code receives it (through
// "Display.RecreateDisplayList"); DeliverIosPlatformEvents runs it after a
// change and then "Display.FireDisplaysUpdated".
void EngineRecreateScriptDisplayList();
void EngineUpdateScriptDisplayList();

// ---- Screen, orientation and player settings.
int32_t EngineUpdateScreenSize(int32_t width, int32_t height, int32_t orientation);
void EngineSetSafeArea(float x, float y, float width, float height);
int32_t EngineGetRequestedOrientation();
// (EngineIsOrientationEnabled, EngineOrientationRequested,
// EngineIsAutorotating and EngineClearOrientationRequest live with the
// screen manager.)
// The scale that fixed-DPI scaling asks of `screen` (its DPI from the
// screen manager, its native scale), or -1 when it does not apply; the
// second form with the two values given.
float EngineFixedDpiScale(UIScreen* screen);
float EngineFixedDpiScaleFor(float dpi, float nativeScale);
bool EngineUseOSAutorotation();
int32_t EngineGetAccelerometerFrequency();
int32_t EngineAppBackgroundBehavior();
bool EngineDeferSystemGesturesTopEdge();
bool EngineDeferSystemGesturesLeftEdge();
bool EngineDeferSystemGesturesBottomEdge();
bool EngineDeferSystemGesturesRightEdge();
const char* EngineGetLaunchScreenName();
void EngineApplyScreenRequests();

// ---- Input and sensors.
void EngineTouchesBegan(UIView* view, UITouch* const* all, size_t allCount);
void EngineTouchesEnded(UIView* view, UITouch* const* all, size_t allCount);
void EngineTouchesCancelled(UIView* view, UITouch* const* all, size_t allCount);
void EngineTouchesMoved(UIView* view, UITouch* const* all, size_t allCount);
void EngineSetJoystickAxis(int32_t joystick, int32_t axis, float value);
void EngineSetKeyPressed(int32_t keyCode, bool pressed);
int32_t EngineKeyCodeFromName(const char* name);
void EngineSetGyroRate(float x, float y, float z);
void EngineSetMotionRotationRate(float x, float y, float z);
void EngineSetMotionGravity(float x, float y, float z);
void EngineSetMotionUserAcceleration(float x, float y, float z);
void EngineSetMotionAttitude(double x, double y, double z, double w);
void EngineAddAccelerationSample(float x, float y, float z, double timestamp);
bool EngineIsGyroAvailable();
void EngineSetViewTouchProcessing(UIView* view, int32_t mode);

// ---- Device information, unchanged (texts kept for the whole run).
int32_t EngineProcessorCount();
const char* EngineDeviceModel();
const char* EngineDeviceUniqueIdentifier();
const char* EngineDeviceName();
const char* EngineSystemName();
const char* EngineSystemVersion();
core::string EngineDocumentsPath();
core::string EngineCachesPath();

// ---- Text conversions for other subsystems.
core::string EngineStringFromNSString(const NSString* text);
// A new dictionary (+1); the capacity is a hint.
NSMutableDictionary* EngineCreateMutableDictionary(int32_t capacity);
void EngineDictionarySetString(NSMutableDictionary* dictionary, const core::string& key, const core::string& value);

// ---- Test support: every state above back to a new process's (the
// display list, the pause-message flag, input started, cleaned up).
void ResetEngineEntryPointsForTests();
