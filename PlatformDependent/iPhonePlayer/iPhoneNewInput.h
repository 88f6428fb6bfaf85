#pragma once
// The phone's devices of the script-level input system: the touchscreen, an
// optional pen, game controllers and the motion sensors. Registers them with
// the native input bridge (IInput), describes each with a JSON descriptor,
// turns touches, controller value changes and sensor samples into state
// events of fixed layouts and answers the sensors' device commands.
//
// Started by the input start-up (InitializeInputBackends) only when the
// settings ask for the native backends. Main thread only.
#include <cstddef>
#include <cstdint>
#include <string>
#include "Modules/Input/InputDeviceCallbacks.h"

struct UITouch;
class IInput;

namespace iphone
{
namespace NewInput
{
// Formats and sizes (header included) of the state events.
inline constexpr uint32_t kTouchEventSize = 60;
inline constexpr uint32_t kPenEventSize = 60;
inline constexpr uint32_t kControllerEventSize = 100;
inline constexpr uint32_t kVector3EventSize = 36;
inline constexpr uint32_t kAttitudeEventSize = 40;

// Creates the state record and registers the devices; true when the input
// interface exists.
bool InitializeNewInputDevices();
void ShutdownNewInputDevices();
bool IsNewInputInitialized();
// Every changed touch of a touch callback, before touch tracking's own work.
void HandleTouches(UITouch* const* changed, size_t count);
// Rescans the connected controllers (at start-up and on each connection
// notification).
void RefreshGameControllers();

// A platform time stamp (seconds since boot) on the engine clock.
double PlatformTimestampToEngineTime(double timestamp);

// The JSON descriptor of a device.
std::string DeviceDescriptor(const char* type, const char* product, int controllerType = -1);

// Id allocation of the touchscreen (touch pointers as keys).
bool AllocateTouchId(const void* touch, int32_t& id);
bool DeallocateTouchId(const void* touch, int32_t& id);

int32_t GetTouchscreenDeviceId();
int32_t GetPenDeviceId();
// Registered sensor devices' ids, 0 when absent.
int32_t GetAccelerometerDeviceId();
int32_t GetGyroscopeDeviceId();
// Gravity, attitude, linear acceleration.
void GetMotionDeviceIds(int32_t& gravity, int32_t& attitude, int32_t& linearAcceleration);
// The device id of the controller object, 0 when not registered.
int32_t GetControllerDeviceId(const void* controller);
// The ids' allocator state: sets the last touch id (tests of the wrap).
void SetLastTouchIdForTests(int32_t id);

// Sensor device commands, shared by the three sensor devices: 1 handled,
// -1 not.
class SensorCommandTarget
{
public:
    virtual ~SensorCommandTarget() = default;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual bool IsActive() const = 0;
    virtual void SetUpdateInterval(double seconds) = 0;
};
int64_t SensorIOCTL(SensorCommandTarget& sensor, uint32_t code, void* buffer, int32_t size);
}  // namespace NewInput
}  // namespace iphone
