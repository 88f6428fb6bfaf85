#pragma once
// Touch tracking: the shell's touch callbacks become the engine's classic
// touch list of up to 128 touches with stable ids (a touch's id is its slot),
// per-frame phases, positions in screen pixels, accumulated deltas, tap
// counts, pressure and stylus angles, published once per frame by
// UpdateTouches. Also the engine's input start-up and shutdown on the phone
// (with the native input devices when the settings ask for them), the
// routing of touches by view, capability queries, the platform's joystick
// names and the per-frame acceleration samples.
//
// Main thread only, except the acceleration samples (under their mutex).
#include <cstddef>
#include <cstdint>
#include <vector>
#include "Runtime/Utilities/CoreString.h"

struct UITouch;
struct UIView;

// The script-visible touch record, copied out whole by GetTouch.
struct IPhoneTouch
{
    struct Point
    {
        float x, y;
    };
    int32_t id;
    Point position;       // screen pixels, origin bottom left
    Point rawPosition;    // view points, unconverted
    Point deltaPosition;  // screen pixels since the last publication
    float deltaTime;      // seconds since the last publication
    int32_t tapCount;
    int32_t phase;  // 0 began, 1 moved, 2 stationary, 3 ended, 4 cancelled
    int32_t type;   // 0 direct, 1 indirect, 2 stylus
    float pressure;
    float maximumPressure;
    float radius;
    float radiusTolerance;
    float altitudeAngle;
    float azimuthAngle;
};
static_assert(sizeof(IPhoneTouch) == 68);

inline constexpr int kMaxTouchSlots = 128;
inline constexpr size_t kMaxAccelerationSamples = 120;

void InitializeInputBackends();
void ShutdownInputBackends();

// One touch callback of the main view: the changed touches and every touch
// of the event.
void TrackTouches(UITouch* const* changed, size_t changedCount, UITouch* const* all, size_t allCount);
// Once per frame, right before the player loop: publishes the touches, then
// the mouse simulation and the classic controllers' update.
void UpdateTouches();
void ResetTouches();
void ResetTouchInput();

int32_t GetTouchCount();
bool GetTouch(int32_t index, IPhoneTouch& out);
int32_t GetActiveTouchCount();

// Mode 0: touches in `view` are ignored; mode 1: they are located in the
// main view; any other mode: neither.
void SetViewTouchProcessing(UIView* view, int32_t mode);
// The shell's main view (NuvexGetMainView); null until the shell sets it.
void SetTouchMainView(UIView* view);
UIView* GetTouchMainView();
// The shell's stylus-data feature flag (off by default).
void SetShellStylusDataEnabled(bool enabled);

int32_t GetDeviceOrientation();
bool IsMultiTouchEnabled();
bool IsMousePresent();
bool IsTouchPressureSupported();
bool IsStylusTouchSupported();
// Recomputes the capability flags on next use, optionally forcing stylus
// support. Tests only.
void ResetTouchCapabilitiesForTests(int stylusOverride = -1);
bool IsClassicTouchTrackingEnabled();

// The classic sensors code's controllers (count, names, per-frame update);
// none until it lands.
struct ClassicControllerHooks
{
    int32_t (*getCount)() = nullptr;
    void (*getName)(int32_t index, char* buffer, int32_t bufferSize) = nullptr;
    void (*update)() = nullptr;
};
void SetClassicControllerHooks(const ClassicControllerHooks& hooks);
const ClassicControllerHooks& GetClassicControllerHooks();
void GetPlatformJoystickNames(std::vector<core::string>& names);

struct AccelerationSample
{
    float x, y, z;
    float deltaTime;  // seconds since the previous sample, 0 for the first
};
void AddAccelerationSample(float x, float y, float z, double timestamp);
std::vector<AccelerationSample> GetAccelerationSamples();
void ClearAccelerationSamples();
