#pragma once
// The shell's sensors: the accelerometer, gyroscope and device motion
// (CoreMotion's motion manager, polled once per frame) and the game
// controllers of the GameController framework (sticks, buttons, triggers,
// the pause button and controller motion), fed to the engine's classic input
// manager, plus the joystick names of the engine's joystick list.
//
// Joysticks are numbered from 1, axes and buttons from 0. Every sensor
// vector is first turned to match the interface's content orientation
// (1 portrait, 2 portrait upside down, 3 landscape left, 4 landscape right).
//
// Main thread only; a controller's pause handler flips a byte that the next
// ControllersUpdate reads and clears.
#include <cstdint>

// Number of aggregated "joystick button %d" keys, and the bound on button
// numbers.
inline constexpr int32_t BTN_COUNT = 17;

// Starts the motion updates (at graphics start-up, unless the player
// settings disable the classic input manager). Creates the motion manager
// when there is none; the accelerometer starts only when the manager was
// created by this call.
void SensorsStart();
// Stops gyro, device-motion and accelerometer updates and releases the
// motion manager.
void SensorsStop();
// Each frame, first: reports gyro rate, device-motion rotation rate, user
// acceleration, gravity and attitude (zeros and the identity without data).
void SensorsUpdateMotion();
// Each frame, second: reports the latest accelerometer sample, if any.
void SensorsUpdateAccelerometer();
// Each frame, after the touches: polls every controller.
void ControllersUpdate();
int32_t ControllersGetCount();
// "[%s,%s] joystick %d by %s" for the controller at `index` (from 0), or
// "unknown"; bounded by `bufferSize`, always terminated when it is above 0.
void ControllersGetName(int32_t index, char* buffer, int32_t bufferSize);
bool SensorsIsGyroAvailable();
// Stored by the engine as bit 3 of its device-capability flags.
int32_t SensorsCapabilityQuery();
// Sets the key of joystick `joystick`, button `button` and ORs `pressed` into
// aggregated entry `button` (ignored when `button` is not below BTN_COUNT).
void ReportAggregatedJoystickButton(int32_t joystick, int32_t button, bool pressed);
// Installs ControllersGetCount, ControllersGetName and ControllersUpdate as
// the touch tracking's classic controller hooks.
void InstallSensorsControllerHooks();

// The gyro switch: on when gyro and device-motion updates are wanted. The
// shell's feature flags turn it on before the application starts.
void SensorsSetGyroEnabled(bool enabled);

// The engine entry points this unit reports through. Until the shell's
// engine entry points exist the default table calls the engine's platform
// glue, touch tracking, key-name table and player settings directly; tests
// install their own. A null table restores the default.
struct SensorsEngineCalls
{
    void (*EngineSetJoystickAxis)(int32_t joystick, int32_t axis, float value);
    void (*EngineSetKeyPressed)(int32_t keyCode, bool pressed);
    int32_t (*EngineKeyCodeFromName)(const char* name);
    void (*EngineAddAccelerationSample)(float x, float y, float z, double timestamp);
    void (*EngineSetGyroRate)(float x, float y, float z);
    void (*EngineSetMotionRotationRate)(float x, float y, float z);
    void (*EngineSetMotionGravity)(float x, float y, float z);
    void (*EngineSetMotionUserAcceleration)(float x, float y, float z);
    void (*EngineSetMotionAttitude)(float x, float y, float z, float w);
    int32_t (*EngineGetAccelerometerFrequency)();
};
void SetSensorsEngineCalls(const SensorsEngineCalls* calls);

// The interface's content orientation (the view controllers own it; until
// they exist, a provider answers, and without one it is portrait, 1).
int32_t NuvexGetContentOrientation();
void SetContentOrientationProvider(int32_t (*provider)());

// Seconds since the platform's reference date (2001-01-01 UTC), used to
// time the gravity-derived controller rotation rate. Replaceable for tests
// (null restores the system clock).
void SetSensorsClock(double (*clock)());

// Forgets every piece of process-wide state: motion manager, gyro switch,
// the one-time controller load, pause flags, aggregated buttons, the
// previous estimate. Tests only.
void ResetSensorsForTests();
