#pragma once
// The headless forms of the GameController and CoreMotion objects the
// engine's input devices use, and the notification centre that announces
// controller connections. Nothing on this host makes them: the classes
// "GCController" and "CMMotionManager" exist only when an injector (a test,
// or a script driving the player) registers them with the class runtime
// (ClassRuntime.h), answering "controllers" with a GCControllerList and
// "new" with a CMMotionManager. The injector then changes element values
// and calls the profile's value-changed handler, or delivers sensor samples,
// as the platform would on the main queue.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include "Platform/Host/iOS/ClassRuntime.h"
#include "Platform/Host/iOS/HostNotificationCenter.h"

// An element of a gamepad profile.
class GCControllerElement
{
public:
    virtual ~GCControllerElement() = default;
};

class GCControllerButtonInput : public GCControllerElement
{
public:
    bool pressed = false;
    float value = 0.0f;
};

class GCControllerDirectionPad : public GCControllerElement
{
public:
    GCControllerButtonInput up, down, left, right;
};

class GCControllerAxisInput
{
public:
    float value = 0.0f;
};

class GCControllerThumbstick : public GCControllerElement
{
public:
    GCControllerAxisInput xAxis, yAxis;
};

// The gamepad profile; with `extended` the triggers and thumbsticks exist.
class GCGamepad
{
public:
    explicit GCGamepad(bool extended) : extended(extended) {}
    const bool extended;
    GCControllerButtonInput buttonA, buttonB, buttonX, buttonY, leftShoulder, rightShoulder;
    GCControllerButtonInput leftTrigger, rightTrigger;  // extended only
    GCControllerDirectionPad dpad;
    GCControllerThumbstick leftThumbstick, rightThumbstick;  // extended only
    std::function<void(GCGamepad*, GCControllerElement*)> valueChangedHandler;
};

// A three-axis sample.
struct CMVector3
{
    double x = 0.0, y = 0.0, z = 0.0;
};

// A controller's motion profile. Older profiles do not answer the
// `hasAttitudeAndRotationRate` query at all; their rotation rate and
// attitude are then as good as any.
class GCMotion
{
public:
    CMVector3 gravity;
    CMVector3 userAcceleration;
    CMVector3 rotationRate;
    double attitude[4] = {0, 0, 0, 1};  // quaternion x, y, z, w
    bool answersHasAttitudeAndRotationRate = false;
    bool hasAttitudeAndRotationRate = false;
};

class GCController : public NSObject
{
public:
    GCController(std::string vendorName, bool extended, bool hasVendorName = true)
        : vendorName(std::move(vendorName)), hasVendorName(hasVendorName), profile(extended)
    {
    }
    std::string vendorName;
    bool hasVendorName;
    // The extended profile when `profile.extended`, else the plain one;
    // a controller with neither (a remote, say) has `hasGamepad` off.
    GCGamepad profile;
    bool hasGamepad = true;
    // Attached to the device (wired) rather than connected wirelessly.
    bool attachedToDevice = false;
    // Called on each press of the pause button (the injector's side:
    // PressPause).
    std::function<void(GCController*)> controllerPausedHandler;
    // The motion profile, when the controller has one (borrowed; the
    // injector keeps it alive).
    GCMotion* motion = nullptr;

    void PressPause()
    {
        if (controllerPausedHandler)
            controllerPausedHandler(this);
    }

private:
    ~GCController() override = default;
};

// The answer to the class message "controllers": the connected controllers
// (borrowed; the injector keeps them alive).
class GCControllerList : public NSObject
{
public:
    std::vector<GCController*> controllers;
};

// The notification names of connections.
inline constexpr const char kGCControllerDidConnectNotification[] = "GCControllerDidConnectNotification";
inline constexpr const char kGCControllerDidDisconnectNotification[] = "GCControllerDidDisconnectNotification";


struct CMDeviceMotionSample
{
    CMVector3 gravity;
    CMVector3 userAcceleration;
    CMVector3 rotationRate;
    double attitude[4] = {0, 0, 0, 1};  // quaternion x, y, z, w
};
struct CMTimedVector3
{
    double timestamp = 0.0;
    CMVector3 value;
};

// The motion manager. Availability is what the injector says; updates run
// between Start and Stop, and a delivered sample reaches the handler only
// while updates are active.
class CMMotionManager : public NSObject
{
public:
    bool accelerometerAvailable = false;
    bool gyroAvailable = false;
    bool deviceMotionAvailable = false;

    bool accelerometerActive = false;
    bool gyroActive = false;
    bool deviceMotionActive = false;
    double accelerometerUpdateInterval = 0.01;
    double gyroUpdateInterval = 0.01;
    double deviceMotionUpdateInterval = 0.01;

    std::function<void(double timestamp, const CMVector3&)> accelerometerHandler;
    std::function<void(double timestamp, const CMVector3&)> gyroHandler;
    std::function<void(double timestamp, const CMDeviceMotionSample&)> deviceMotionHandler;

    // The latest sample of each source while its updates run, for code that
    // polls instead of installing a handler; empty until one arrives.
    std::optional<CMTimedVector3> accelerometerData;
    std::optional<CMTimedVector3> gyroData;
    std::optional<CMDeviceMotionSample> deviceMotion;

    // The polling forms of starting, stopping and the intervals.
    virtual void startAccelerometerUpdates() { accelerometerActive = true; }
    virtual void startGyroUpdates() { gyroActive = true; }
    virtual void startDeviceMotionUpdates() { deviceMotionActive = true; }
    virtual void stopAccelerometerUpdates()
    {
        accelerometerActive = false;
        accelerometerData.reset();
    }
    virtual void stopGyroUpdates()
    {
        gyroActive = false;
        gyroData.reset();
    }
    virtual void stopDeviceMotionUpdates()
    {
        deviceMotionActive = false;
        deviceMotion.reset();
    }
    virtual void setAccelerometerUpdateInterval(double seconds) { accelerometerUpdateInterval = seconds; }
    virtual void setGyroUpdateInterval(double seconds) { gyroUpdateInterval = seconds; }
    virtual void setDeviceMotionUpdateInterval(double seconds) { deviceMotionUpdateInterval = seconds; }

    // The injector's side.
    void DeliverAccelerometer(double timestamp, const CMVector3& acceleration)
    {
        if (!accelerometerActive)
            return;
        accelerometerData = CMTimedVector3{timestamp, acceleration};
        if (accelerometerHandler)
            accelerometerHandler(timestamp, acceleration);
    }
    void DeliverGyro(double timestamp, const CMVector3& rate)
    {
        if (!gyroActive)
            return;
        gyroData = CMTimedVector3{timestamp, rate};
        if (gyroHandler)
            gyroHandler(timestamp, rate);
    }
    void DeliverDeviceMotion(double timestamp, const CMDeviceMotionSample& sample)
    {
        if (!deviceMotionActive)
            return;
        deviceMotion = sample;
        if (deviceMotionHandler)
            deviceMotionHandler(timestamp, sample);
    }

protected:
    ~CMMotionManager() override = default;
};
