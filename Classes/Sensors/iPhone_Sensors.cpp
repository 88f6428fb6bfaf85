#include "Classes/Sensors/iPhone_Sensors.h"
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include "PlatformDependent/iPhonePlayer/iPhonePlatformGlue.h"
#include "PlatformDependent/iPhonePlayer/iPhoneTouches.h"
#include "Platform/Host/iOS/ClassRuntime.h"
#include "Platform/Host/iOS/HostGameController.h"
#include "Runtime/Input/KeyCodes.h"
#include "Runtime/Misc/PlayerSettings.h"

namespace
{
struct SensorsQuat
{
    float x, y, z, w;
};

constexpr SensorsQuat kSensorsIdentity{0.0f, 0.0f, 0.0f, 1.0f};
constexpr SensorsQuat kSensorsLandscapeLeft{0.0f, 0.0f, 0.70710677f, -0.70710677f};
constexpr SensorsQuat kSensorsUpsideDown{0.0f, 0.0f, 1.0f, 0.0f};
constexpr SensorsQuat kSensorsLandscapeRight{0.0f, 0.0f, -0.70710677f, -0.70710677f};
constexpr float kSensorsTinyLength = 1.1920929e-7f;  // 2^-23
constexpr float kSensorsParallel = 0.999999f;
constexpr const char kSensorsGameControllerFramework[] = "/System/Library/Frameworks/GameController.framework";
constexpr int32_t kSensorsPauseFlagCount = 4;

int32_t SensorsDefaultAccelerometerFrequency()
{
    const PlayerSettings* settings = GetPlayerSettingsPtr();
    return settings != nullptr ? settings->GetData().accelerometerFrequency : 0;
}

void SensorsDefaultSetKeyPressed(int32_t keyCode, bool pressed)
{
    // Code 0 is no key: a name the table lacks (joysticks past 16).
    if (keyCode != 0)
        SetKeyPressed(keyCode, pressed);
}

int32_t SensorsDefaultKeyCodeFromName(const char* name)
{
    int32_t code = KeyNameToCode(name);
    return code > 0 ? code : 0;
}

constexpr SensorsEngineCalls kSensorsDefaultCalls{
    &SetJoystickAxis,
    &SensorsDefaultSetKeyPressed,
    &SensorsDefaultKeyCodeFromName,
    &AddAccelerationSample,
    &SetGyroRotationRate,
    &SetMotionRotationRate,
    &SetMotionGravity,
    &SetMotionUserAcceleration,
    &SetMotionAttitude,
    &SensorsDefaultAccelerometerFrequency,
};

double SensorsSystemClock()
{
    // The platform's reference date is 2001-01-01 00:00:00 UTC.
    constexpr double kReferenceDateOffset = 978307200.0;
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(now).count() - kReferenceDateOffset;
}

struct AggregatedButton
{
    int32_t keyCode = 0;
    bool pressed = false;
};

struct SensorsState
{
    const SensorsEngineCalls* calls = &kSensorsDefaultCalls;
    int32_t (*orientationProvider)() = nullptr;
    double (*clock)() = &SensorsSystemClock;

    NSRef<CMMotionManager> motionManager;
    bool gyroEnabled = false;
    double gyroUpdateInterval = 0.0;

    Class controllerClass = nullptr;
    bool controllersLoaded = false;
    uint8_t pauseFlags[kSensorsPauseFlagCount] = {};
    AggregatedButton aggregated[BTN_COUNT];
    SensorsQuat previousEstimate = kSensorsIdentity;
    double previousEstimateTime = 0.0;
};

SensorsState& Sensors()
{
    static SensorsState s_Sensors;
    return s_Sensors;
}

const SensorsEngineCalls& SensorsCalls()
{
    return *Sensors().calls;
}

// Turns (x, y) to match the content orientation; z never changes.
void SensorsTurnVector(int32_t orientation, float& x, float& y)
{
    float ox = x, oy = y;
    switch (orientation)
    {
        case 2: x = -ox; y = -oy; break;
        case 3: x = -oy; y = ox; break;
        case 4: x = oy; y = -ox; break;
        default: break;
    }
}

// Hamilton product a ⊗ b.
SensorsQuat SensorsMultiply(const SensorsQuat& a, const SensorsQuat& b)
{
    return SensorsQuat{
        a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
        a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
        a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
        a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z,
    };
}

SensorsQuat SensorsTurnAttitude(int32_t orientation, const SensorsQuat& q)
{
    switch (orientation)
    {
        case 2: return SensorsMultiply(q, kSensorsUpsideDown);
        case 3: return SensorsMultiply(q, kSensorsLandscapeLeft);
        case 4: return SensorsMultiply(q, kSensorsLandscapeRight);
        default: return q;
    }
}

using SensorsReport3 = void (*)(float, float, float);

void SensorsReportTurned(SensorsReport3 report, int32_t orientation, const CMVector3& v)
{
    float x = static_cast<float>(v.x), y = static_cast<float>(v.y);
    SensorsTurnVector(orientation, x, y);
    report(x, y, static_cast<float>(v.z));
}

// ---- Controllers.

// The connected controllers, in the controller class's order.
std::vector<GCController*> SensorsConnectedControllers(NSRef<NSObject>& keepAlive)
{
    Class cls = Sensors().controllerClass;
    if (cls == nullptr || !ClassRespondsToSelector(cls, "controllers"))
        return {};
    keepAlive = NSRef<NSObject>(PerformSelector(cls, "controllers", nullptr));
    if (auto* list = dynamic_cast<GCControllerList*>(keepAlive.Get()))
        return list->controllers;
    return {};
}

void SensorsPauseHandler(GCController* controller)
{
    NSRef<NSObject> keepAlive;
    std::vector<GCController*> controllers = SensorsConnectedControllers(keepAlive);
    for (size_t i = 0; i < controllers.size(); ++i)
    {
        if (controllers[i] == controller)
        {
            if (i < kSensorsPauseFlagCount)
                Sensors().pauseFlags[i] ^= 1;
            return;
        }
    }
}

void SensorsLoadControllers()
{
    SensorsState& state = Sensors();
    state.controllersLoaded = true;
    // Loading the framework bundle at kSensorsGameControllerFramework makes
    // its classes known; on this host they are whatever is registered.
    (void)kSensorsGameControllerFramework;
    state.controllerClass = NSClassFromString("GCController");
    for (int32_t n = 0; n < BTN_COUNT; ++n)
    {
        char name[32];
        std::snprintf(name, sizeof(name), "joystick button %d", n);
        state.aggregated[n].keyCode = SensorsCalls().EngineKeyCodeFromName(name);
        state.aggregated[n].pressed = false;
    }
}

void SensorsReportButton(int32_t joystick, int32_t button, const GCControllerButtonInput& input)
{
    ReportAggregatedJoystickButton(joystick, button, input.pressed);
    SensorsCalls().EngineSetJoystickAxis(joystick, button, input.value);
}

void SensorsReportGamepad(int32_t joystick, const GCGamepad& pad)
{
    const SensorsEngineCalls& calls = SensorsCalls();
    if (pad.extended)
    {
        calls.EngineSetJoystickAxis(joystick, 0, pad.leftThumbstick.xAxis.value);
        calls.EngineSetJoystickAxis(joystick, 1, -pad.leftThumbstick.yAxis.value);
        calls.EngineSetJoystickAxis(joystick, 2, pad.rightThumbstick.xAxis.value);
        calls.EngineSetJoystickAxis(joystick, 3, -pad.rightThumbstick.yAxis.value);
    }
    else
    {
        // The basic profile's d-pad doubles as its only stick.
        float x = pad.dpad.right.value - pad.dpad.left.value;
        float y = pad.dpad.up.value - pad.dpad.down.value;
        calls.EngineSetJoystickAxis(joystick, 0, x);
        calls.EngineSetJoystickAxis(joystick, 1, -y);
    }
    SensorsReportButton(joystick, 4, pad.dpad.up);
    SensorsReportButton(joystick, 5, pad.dpad.right);
    SensorsReportButton(joystick, 6, pad.dpad.down);
    SensorsReportButton(joystick, 7, pad.dpad.left);
    SensorsReportButton(joystick, 14, pad.buttonA);
    SensorsReportButton(joystick, 13, pad.buttonB);
    SensorsReportButton(joystick, 12, pad.buttonY);
    SensorsReportButton(joystick, 15, pad.buttonX);
    SensorsReportButton(joystick, 8, pad.leftShoulder);
    SensorsReportButton(joystick, 9, pad.rightShoulder);
    if (pad.extended)
    {
        SensorsReportButton(joystick, 10, pad.leftTrigger);
        SensorsReportButton(joystick, 11, pad.rightTrigger);
    }
}

// The shortest-arc rotation taking g to (0, 0, -1).
SensorsQuat SensorsRotationToDown(float gx, float gy, float gz)
{
    const float bx = 0.0f, by = 0.0f, bz = -1.0f;
    float gLength = std::sqrt(gx * gx + gy * gy + gz * gz);
    float bLength = 1.0f;
    if (gLength < kSensorsTinyLength || bLength < kSensorsTinyLength)
        return kSensorsIdentity;
    float nx = gx / gLength, ny = gy / gLength, nz = gz / gLength;
    float d = nx * bx + ny * by + nz * bz;
    if (d >= kSensorsParallel)
        return kSensorsIdentity;
    if (d < -kSensorsParallel)
        return kSensorsUpsideDown;
    float s = std::sqrt(2.0f * (1.0f + d));
    SensorsQuat q{(ny * bz - nz * by) / s, (nz * bx - nx * bz) / s, (nx * by - ny * bx) / s, s / 2.0f};
    float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (length < kSensorsTinyLength)
        return kSensorsIdentity;
    return SensorsQuat{q.x / length, q.y / length, q.z / length, q.w / length};
}

void SensorsReportControllerMotion(int32_t joystick, const GCMotion& motion)
{
    const SensorsEngineCalls& calls = SensorsCalls();
    float gx = static_cast<float>(motion.gravity.x);
    float gy = static_cast<float>(motion.gravity.y);
    float gz = static_cast<float>(motion.gravity.z);
    calls.EngineSetJoystickAxis(joystick, 15, gx);
    calls.EngineSetJoystickAxis(joystick, 16, gy);
    calls.EngineSetJoystickAxis(joystick, 17, gz);
    calls.EngineSetJoystickAxis(joystick, 18, static_cast<float>(motion.userAcceleration.x));
    calls.EngineSetJoystickAxis(joystick, 19, static_cast<float>(motion.userAcceleration.y));
    calls.EngineSetJoystickAxis(joystick, 20, static_cast<float>(motion.userAcceleration.z));

    float rate[3];
    SensorsQuat attitude;
    if (!motion.answersHasAttitudeAndRotationRate || motion.hasAttitudeAndRotationRate)
    {
        rate[0] = static_cast<float>(motion.rotationRate.x);
        rate[1] = static_cast<float>(motion.rotationRate.y);
        rate[2] = static_cast<float>(motion.rotationRate.z);
        attitude = SensorsQuat{static_cast<float>(motion.attitude[0]), static_cast<float>(motion.attitude[1]),
                               static_cast<float>(motion.attitude[2]), static_cast<float>(motion.attitude[3])};
    }
    else
    {
        SensorsState& state = Sensors();
        SensorsQuat q = SensorsRotationToDown(gx, gy, gz);
        double now = state.clock();
        double elapsed = state.previousEstimateTime - now;
        // Two estimates at the same moment have no measurable rate.
        float factor = elapsed != 0.0 ? static_cast<float>(1.0 / elapsed) : 0.0f;
        const SensorsQuat& prev = state.previousEstimate;
        float lengthSquared = prev.x * prev.x + prev.y * prev.y + prev.z * prev.z + prev.w * prev.w;
        SensorsQuat p = lengthSquared > 0.0f
                            ? SensorsQuat{prev.x / lengthSquared, prev.y / lengthSquared, prev.z / lengthSquared, prev.w / lengthSquared}
                            : kSensorsIdentity;
        SensorsQuat r{
            q.x * p.w - q.w * p.x - q.z * p.y + q.y * p.z,
            q.y * p.w - q.w * p.y - q.x * p.z + q.z * p.x,
            q.z * p.w - q.w * p.z - q.y * p.x + q.x * p.y,
            q.w * p.w + q.x * p.x + q.y * p.y + q.z * p.z,
        };
        float a1 = std::atan2(2.0f * (r.w * r.y + r.x * r.z), 1.0f - 2.0f * (r.y * r.y + r.x * r.x));
        float a2 = std::asin(std::fmax(-1.0f, std::fmin(1.0f, 2.0f * (r.w * r.x - r.y * r.z))));
        float a3 = std::atan2(2.0f * (r.w * r.z + r.x * r.y), 1.0f - 2.0f * (r.x * r.x + r.z * r.z));
        rate[0] = factor * a1;
        rate[1] = factor * a2;
        rate[2] = factor * a3;
        attitude = q;
        state.previousEstimate = q;
        state.previousEstimateTime = now;
    }
    calls.EngineSetJoystickAxis(joystick, 21, rate[0]);
    calls.EngineSetJoystickAxis(joystick, 22, rate[1]);
    calls.EngineSetJoystickAxis(joystick, 23, rate[2]);
    calls.EngineSetJoystickAxis(joystick, 24, attitude.x);
    calls.EngineSetJoystickAxis(joystick, 25, attitude.y);
    calls.EngineSetJoystickAxis(joystick, 26, attitude.z);
    calls.EngineSetJoystickAxis(joystick, 27, attitude.w);
}
}

void SetSensorsEngineCalls(const SensorsEngineCalls* calls)
{
    Sensors().calls = calls != nullptr ? calls : &kSensorsDefaultCalls;
}

int32_t NuvexGetContentOrientation()
{
    int32_t (*provider)() = Sensors().orientationProvider;
    return provider != nullptr ? provider() : 1;
}

void SetContentOrientationProvider(int32_t (*provider)())
{
    Sensors().orientationProvider = provider;
}

void SetSensorsClock(double (*clock)())
{
    Sensors().clock = clock != nullptr ? clock : &SensorsSystemClock;
}

void SensorsSetGyroEnabled(bool enabled)
{
    Sensors().gyroEnabled = enabled;
}

void SensorsStart()
{
    SensorsState& state = Sensors();
    bool created = false;
    if (!state.motionManager)
    {
        Class managerClass = NSClassFromString("CMMotionManager");
        if (managerClass != nullptr && ClassRespondsToSelector(managerClass, "new"))
        {
            NSObject* made = PerformSelector(managerClass, "new", nullptr);
            if (auto* manager = dynamic_cast<CMMotionManager*>(made))
            {
                state.motionManager = NSRef<CMMotionManager>(manager);
                created = true;
            }
            else if (made != nullptr)
            {
                made->Release();
            }
        }
    }
    CMMotionManager* manager = state.motionManager.Get();
    if (manager == nullptr)
        return;
    if (state.gyroEnabled && manager->gyroAvailable)
    {
        manager->startGyroUpdates();
        manager->setGyroUpdateInterval(state.gyroUpdateInterval);
    }
    if (state.gyroEnabled && manager->deviceMotionAvailable)
    {
        manager->startDeviceMotionUpdates();
        manager->setDeviceMotionUpdateInterval(state.gyroUpdateInterval);
    }
    if (created && manager->accelerometerAvailable)
    {
        int32_t frequency = SensorsCalls().EngineGetAccelerometerFrequency();
        if (frequency >= 1)
        {
            float interval = 1.0f / static_cast<float>(frequency);
            manager->setAccelerometerUpdateInterval(interval);
            manager->startAccelerometerUpdates();
        }
    }
}

void SensorsStop()
{
    SensorsState& state = Sensors();
    if (CMMotionManager* manager = state.motionManager.Get())
    {
        manager->stopGyroUpdates();
        manager->stopDeviceMotionUpdates();
        manager->stopAccelerometerUpdates();
    }
    state.motionManager.Reset();
}

void SensorsUpdateMotion()
{
    CMVector3 gyroRate, motionRate, userAcceleration, gravity;
    SensorsQuat attitude = kSensorsIdentity;
    if (CMMotionManager* manager = Sensors().motionManager.Get())
    {
        if (manager->gyroData)
            gyroRate = manager->gyroData->value;
        if (manager->deviceMotion)
        {
            const CMDeviceMotionSample& motion = *manager->deviceMotion;
            motionRate = motion.rotationRate;
            userAcceleration = motion.userAcceleration;
            gravity = motion.gravity;
            attitude = SensorsQuat{static_cast<float>(motion.attitude[0]), static_cast<float>(motion.attitude[1]),
                                   static_cast<float>(motion.attitude[2]), static_cast<float>(motion.attitude[3])};
        }
    }
    const SensorsEngineCalls& calls = SensorsCalls();
    int32_t orientation = NuvexGetContentOrientation();
    SensorsReportTurned(calls.EngineSetGyroRate, orientation, gyroRate);
    SensorsReportTurned(calls.EngineSetMotionRotationRate, orientation, motionRate);
    SensorsReportTurned(calls.EngineSetMotionUserAcceleration, orientation, userAcceleration);
    SensorsReportTurned(calls.EngineSetMotionGravity, orientation, gravity);
    SensorsQuat turned = SensorsTurnAttitude(orientation, attitude);
    calls.EngineSetMotionAttitude(turned.x, turned.y, turned.z, turned.w);
}

void SensorsUpdateAccelerometer()
{
    CMMotionManager* manager = Sensors().motionManager.Get();
    if (manager == nullptr || !manager->accelerometerData)
        return;
    const CMTimedVector3& sample = *manager->accelerometerData;
    float x = static_cast<float>(sample.value.x), y = static_cast<float>(sample.value.y);
    SensorsTurnVector(NuvexGetContentOrientation(), x, y);
    SensorsCalls().EngineAddAccelerationSample(x, y, static_cast<float>(sample.value.z), sample.timestamp);
}

void ReportAggregatedJoystickButton(int32_t joystick, int32_t button, bool pressed)
{
    if (button < 0 || button >= BTN_COUNT)
        return;
    char name[48];
    std::snprintf(name, sizeof(name), "joystick %d button %d", joystick, button);
    SensorsCalls().EngineSetKeyPressed(SensorsCalls().EngineKeyCodeFromName(name), pressed);
    Sensors().aggregated[button].pressed |= pressed;
}

void ControllersUpdate()
{
    SensorsState& state = Sensors();
    if (!state.controllersLoaded)
        SensorsLoadControllers();

    NSRef<NSObject> keepAlive;
    std::vector<GCController*> controllers = SensorsConnectedControllers(keepAlive);
    for (AggregatedButton& entry : state.aggregated)
        entry.pressed = false;

    for (size_t i = 0; i < controllers.size(); ++i)
    {
        GCController* controller = controllers[i];
        int32_t joystick = static_cast<int32_t>(i) + 1;
        if (controller == nullptr)
            continue;
        if (!controller->controllerPausedHandler)
            controller->controllerPausedHandler = &SensorsPauseHandler;
        if (controller->hasGamepad)
            SensorsReportGamepad(joystick, controller->profile);
        if (controller->motion != nullptr)
            SensorsReportControllerMotion(joystick, *controller->motion);
        bool paused = false;
        if (i < kSensorsPauseFlagCount)
        {
            paused = state.pauseFlags[i] != 0;
            state.pauseFlags[i] = 0;
        }
        ReportAggregatedJoystickButton(joystick, 0, paused);
    }

    for (const AggregatedButton& entry : state.aggregated)
        SensorsCalls().EngineSetKeyPressed(entry.keyCode, entry.pressed);
}

int32_t ControllersGetCount()
{
    if (Sensors().controllerClass == nullptr)
        return 0;
    NSRef<NSObject> keepAlive;
    return static_cast<int32_t>(SensorsConnectedControllers(keepAlive).size());
}

void ControllersGetName(int32_t index, char* buffer, int32_t bufferSize)
{
    if (buffer == nullptr || bufferSize <= 0)
        return;
    NSRef<NSObject> keepAlive;
    std::vector<GCController*> controllers = SensorsConnectedControllers(keepAlive);
    if (index < 0 || static_cast<size_t>(index) >= controllers.size() || controllers[index] == nullptr)
    {
        std::snprintf(buffer, static_cast<size_t>(bufferSize), "%s", "unknown");
        return;
    }
    const GCController& controller = *controllers[index];
    const char* vendor = controller.hasVendorName ? controller.vendorName.c_str() : "";
    const char* connection = std::strstr(vendor, "Forwarded") != nullptr ? "unknown"
                             : controller.attachedToDevice               ? "wired"
                                                                         : "wireless";
    std::snprintf(buffer, static_cast<size_t>(bufferSize), "[%s,%s] joystick %d by %s",
                  controller.profile.extended ? "extended" : "basic", connection, index + 1, vendor);
}

bool SensorsIsGyroAvailable()
{
    CMMotionManager* manager = Sensors().motionManager.Get();
    return manager != nullptr && manager->gyroAvailable;
}

int32_t SensorsCapabilityQuery()
{
    return 0;
}

void InstallSensorsControllerHooks()
{
    ClassicControllerHooks hooks;
    hooks.getCount = &ControllersGetCount;
    hooks.getName = &ControllersGetName;
    hooks.update = &ControllersUpdate;
    SetClassicControllerHooks(hooks);
}

void ResetSensorsForTests()
{
    SensorsState& state = Sensors();
    state.motionManager.Reset();
    state.gyroEnabled = false;
    state.controllerClass = nullptr;
    state.controllersLoaded = false;
    std::memset(state.pauseFlags, 0, sizeof(state.pauseFlags));
    for (AggregatedButton& entry : state.aggregated)
        entry = AggregatedButton();
    state.previousEstimate = kSensorsIdentity;
    state.previousEstimateTime = 0.0;
}
