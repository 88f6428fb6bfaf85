#include "PlatformDependent/iPhonePlayer/iPhoneNewInput.h"
#include "Modules/Input/IInput.h"
#include "Modules/Input/NativeInputEvent.h"
#include "Modules/Input/NativeInputState.h"
#include "Platform/Host/iOS/HostDeviceFacts.h"
#include "Platform/Host/iOS/HostGameController.h"
#include "Platform/Host/iOS/HostUIKit.h"
#include "PlatformDependent/iPhonePlayer/ScreenManagerIPhone.h"
#include "PlatformDependent/iPhonePlayer/iPhoneTouches.h"
#include "Runtime/Interfaces/ModuleInterfaces.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Utilities/JsonWriter.h"
#include "Runtime/Utilities/PlatformShell.h"
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <unordered_map>

namespace iphone
{
namespace NewInput
{
namespace
{
constexpr uint32_t kFormatTouch = InputFourCC('T', 'O', 'U', 'C');
constexpr uint32_t kFormatPen = InputFourCC('P', 'E', 'N', ' ');
constexpr uint32_t kFormatController = InputFourCC('I', 'G', 'C', ' ');
constexpr uint32_t kFormatAccelerometer = InputFourCC('A', 'C', 'C', 'L');
constexpr uint32_t kFormatGyroscope = InputFourCC('G', 'Y', 'R', 'O');
constexpr uint32_t kFormatGravity = InputFourCC('G', 'R', 'V', ' ');
constexpr uint32_t kFormatAttitude = InputFourCC('A', 'T', 'T', 'D');
constexpr uint32_t kFormatLinearAcceleration = InputFourCC('L', 'A', 'C', 'C');

constexpr uint32_t kCommandEnable = InputFourCC('E', 'N', 'B', 'L');
constexpr uint32_t kCommandDisable = InputFourCC('D', 'S', 'B', 'L');
constexpr uint32_t kCommandQueryEnabled = InputFourCC('Q', 'E', 'N', 'B');
constexpr uint32_t kCommandSamplingFrequency = InputFourCC('S', 'M', 'P', 'L');

#pragma pack(push, 1)
struct TouchStateEvent
{
    NativeInputStateEventHeader header;
    int32_t touchId;
    float positionX, positionY;
    float deltaX, deltaY;
    float pressure;
    float radiusX, radiusY;
    uint8_t phase;
    uint8_t unused[2];
    uint8_t touchType;
};
struct PenStateEvent
{
    NativeInputStateEventHeader header;
    float positionX, positionY;
    uint8_t unused0[8];
    float altitudeAngle;
    float azimuthAngle;
    float pressure;
    uint8_t unused1[4];
    uint16_t buttons;
    uint8_t unused2[2];
};
struct ControllerStateEvent
{
    NativeInputStateEventHeader header;
    uint32_t buttons;
    float values[14];
    float axes[4];
};
struct Vector3StateEvent
{
    NativeInputStateEventHeader header;
    float x, y, z;
};
struct AttitudeStateEvent
{
    NativeInputStateEventHeader header;
    float x, y, z, w;
};
#pragma pack(pop)
static_assert(sizeof(TouchStateEvent) == kTouchEventSize);
static_assert(offsetof(TouchStateEvent, phase) == 56);
static_assert(sizeof(PenStateEvent) == kPenEventSize);
static_assert(offsetof(PenStateEvent, altitudeAngle) == 40 && offsetof(PenStateEvent, buttons) == 56);
static_assert(sizeof(ControllerStateEvent) == kControllerEventSize);
static_assert(offsetof(ControllerStateEvent, axes) == 84);
static_assert(sizeof(Vector3StateEvent) == kVector3EventSize);
static_assert(sizeof(AttitudeStateEvent) == kAttitudeEventSize);

template<typename Event>
void PrepareStateEvent(Event& event, int32_t deviceId, uint32_t format)
{
    memset(&event, 0, sizeof(event));
    event.header.header.type = kInputEventState;
    event.header.header.sizeInBytes = uint16_t(sizeof(Event));
    event.header.header.deviceId = uint16_t(deviceId);
    event.header.stateFormat = format;
}

template<typename Event>
void QueueStateEvent(const Event& event)
{
    if (IInput* input = GetInputInterface())
        input->QueueEvent(&event.header.header);
}

// Button kinds of a controller element.
enum ControllerElementKind : int32_t
{
    kElementButton = 0,
    kElementDpad = 1,
    kElementThumbstick = 3
};

struct ControllerRecord
{
    GCController* controller = nullptr;
    ControllerStateEvent event{};
    std::unordered_map<const GCControllerElement*, std::pair<int32_t, int32_t>> elements;
    bool seen = false;
};

// A sensor device of the bridge: the motion manager it starts and stops.
class SensorDevice : public InputDeviceCallbacks, public SensorCommandTarget
{
public:
    explicit SensorDevice(CMMotionManager* manager) : m_Manager(manager) {}
    int64_t IOCTL(uint32_t code, void* buffer, int32_t size) override { return SensorIOCTL(*this, code, buffer, size); }
    void Poll() override {}
    bool NeedsPolling() override { return false; }

protected:
    CMMotionManager* m_Manager;
};

int32_t RegisterSensor(const char* type, InputDeviceCallbacks* callbacks)
{
    IInput* input = GetInputInterface();
    if (!input)
        return 0;
    InputDeviceDescription description;
    description.interfaceName = "iOS";
    description.type = type;
    return input->ReportNewDevice(description, callbacks);
}

void ReportRemoved(int32_t deviceId)
{
    if (IInput* input = GetInputInterface(); input && deviceId != 0)
        input->ReportDeviceRemoved(deviceId, -1.0);
}

class AccelerometerDevice : public SensorDevice
{
public:
    explicit AccelerometerDevice(CMMotionManager* manager) : SensorDevice(manager)
    {
        m_Id = RegisterSensor("Accelerometer", this);
        PrepareStateEvent(m_Event, m_Id, kFormatAccelerometer);
    }
    ~AccelerometerDevice() override
    {
        ReportRemoved(m_Id);
        Stop();
    }
    void Start() override
    {
        m_Manager->accelerometerHandler = [this](double timestamp, const CMVector3& v) {
            m_Event.header.header.time = PlatformTimestampToEngineTime(timestamp);
            m_Event.x = float(v.x), m_Event.y = float(v.y), m_Event.z = float(v.z);
            QueueStateEvent(m_Event);
        };
        m_Manager->accelerometerActive = true;
    }
    void Stop() override
    {
        m_Manager->accelerometerActive = false;
        m_Manager->accelerometerHandler = nullptr;
    }
    bool IsActive() const override { return m_Manager->accelerometerActive; }
    void SetUpdateInterval(double seconds) override { m_Manager->accelerometerUpdateInterval = seconds; }
    int32_t Id() const { return m_Id; }

private:
    int32_t m_Id = 0;
    Vector3StateEvent m_Event{};
};

class GyroscopeDevice : public SensorDevice
{
public:
    explicit GyroscopeDevice(CMMotionManager* manager) : SensorDevice(manager)
    {
        m_Id = RegisterSensor("Gyroscope", this);
        PrepareStateEvent(m_Event, m_Id, kFormatGyroscope);
    }
    ~GyroscopeDevice() override
    {
        ReportRemoved(m_Id);
        Stop();
    }
    void Start() override
    {
        m_Manager->gyroHandler = [this](double timestamp, const CMVector3& v) {
            m_Event.header.header.time = PlatformTimestampToEngineTime(timestamp);
            m_Event.x = float(v.x), m_Event.y = float(v.y), m_Event.z = float(v.z);
            QueueStateEvent(m_Event);
        };
        m_Manager->gyroActive = true;
    }
    void Stop() override
    {
        m_Manager->gyroActive = false;
        m_Manager->gyroHandler = nullptr;
    }
    bool IsActive() const override { return m_Manager->gyroActive; }
    void SetUpdateInterval(double seconds) override { m_Manager->gyroUpdateInterval = seconds; }
    int32_t Id() const { return m_Id; }

private:
    int32_t m_Id = 0;
    Vector3StateEvent m_Event{};
};

class MotionDevice : public SensorDevice
{
public:
    explicit MotionDevice(CMMotionManager* manager) : SensorDevice(manager)
    {
        m_GravityId = RegisterSensor("Gravity", this);
        m_AttitudeId = RegisterSensor("Attitude", this);
        m_LinearAccelerationId = RegisterSensor("LinearAcceleration", this);
        PrepareStateEvent(m_Gravity, m_GravityId, kFormatGravity);
        PrepareStateEvent(m_Attitude, m_AttitudeId, kFormatAttitude);
        PrepareStateEvent(m_LinearAcceleration, m_LinearAccelerationId, kFormatLinearAcceleration);
    }
    ~MotionDevice() override
    {
        ReportRemoved(m_GravityId);
        ReportRemoved(m_AttitudeId);
        ReportRemoved(m_LinearAccelerationId);
        Stop();
    }
    void Start() override
    {
        m_Manager->deviceMotionHandler = [this](double timestamp, const CMDeviceMotionSample& s) {
            double time = PlatformTimestampToEngineTime(timestamp);
            m_Gravity.header.header.time = m_Attitude.header.header.time = m_LinearAcceleration.header.header.time = time;
            m_Gravity.x = float(s.gravity.x), m_Gravity.y = float(s.gravity.y), m_Gravity.z = float(s.gravity.z);
            m_LinearAcceleration.x = float(s.userAcceleration.x);
            m_LinearAcceleration.y = float(s.userAcceleration.y);
            m_LinearAcceleration.z = float(s.userAcceleration.z);
            m_Attitude.x = float(s.attitude[0]), m_Attitude.y = float(s.attitude[1]);
            m_Attitude.z = float(s.attitude[2]), m_Attitude.w = float(s.attitude[3]);
            QueueStateEvent(m_LinearAcceleration);
            QueueStateEvent(m_Attitude);
            QueueStateEvent(m_Gravity);
        };
        m_Manager->deviceMotionActive = true;
    }
    void Stop() override
    {
        m_Manager->deviceMotionActive = false;
        m_Manager->deviceMotionHandler = nullptr;
    }
    bool IsActive() const override { return m_Manager->deviceMotionActive; }
    void SetUpdateInterval(double seconds) override { m_Manager->deviceMotionUpdateInterval = seconds; }
    void Ids(int32_t& gravity, int32_t& attitude, int32_t& linear) const
    {
        gravity = m_GravityId, attitude = m_AttitudeId, linear = m_LinearAccelerationId;
    }

private:
    int32_t m_GravityId = 0, m_AttitudeId = 0, m_LinearAccelerationId = 0;
    Vector3StateEvent m_Gravity{}, m_LinearAcceleration{};
    AttitudeStateEvent m_Attitude{};
};

struct NewInputPlatformState
{
    int32_t lastTouchId = 0;
    int32_t touchscreenDeviceId = 0;
    std::unordered_map<const void*, int32_t> touchIds;
    int32_t penDeviceId = 0;
    std::map<int32_t, ControllerRecord> controllers;
    Class controllerClass = nullptr;
    PenStateEvent penEvent{};
    int32_t connectObserver = 0;
    int32_t disconnectObserver = 0;
    NSRef<CMMotionManager> motionManager;
    std::unique_ptr<AccelerometerDevice> accelerometer;
    std::unique_ptr<GyroscopeDevice> gyroscope;
    std::unique_ptr<MotionDevice> motion;
};
std::unique_ptr<NewInputPlatformState> s_NewInput;

// Force-touch capability, determined once per process.
bool NewInputForceTouchAvailable()
{
    static const bool s_Available = GetMainScreenState().forceTouchCapability == 2;
    return s_Available;
}

void ControllerValueChanged(int32_t deviceId, GCControllerElement* element)
{
    if (!s_NewInput)
        return;
    auto it = s_NewInput->controllers.find(deviceId);
    if (it == s_NewInput->controllers.end())
        return;
    ControllerRecord& record = it->second;
    auto bound = record.elements.find(element);
    if (bound == record.elements.end())
        return;
    auto setButton = [&record](int32_t index, const GCControllerButtonInput& button) {
        if (button.pressed)
            record.event.buttons |= 1u << index;
        else
            record.event.buttons &= ~(1u << index);
        record.event.values[index] = button.value;
    };
    auto [kind, index] = bound->second;
    if (kind == kElementButton)
    {
        setButton(index, *static_cast<GCControllerButtonInput*>(element));
    }
    else if (kind == kElementDpad)
    {
        auto* dpad = static_cast<GCControllerDirectionPad*>(element);
        setButton(0, dpad->up);
        setButton(1, dpad->down);
        setButton(2, dpad->left);
        setButton(3, dpad->right);
    }
    else if (kind == kElementThumbstick)
    {
        auto* stick = static_cast<GCControllerThumbstick*>(element);
        int32_t axis = index == 5 ? 2 : 0;
        record.event.axes[axis] = stick->xAxis.value;
        record.event.axes[axis + 1] = stick->yAxis.value;
    }
    // Value changes carry no sample time; the change is stamped when it
    // arrives, on the engine clock the script side reads every event on.
    record.event.header.header.time = GetPlatformShell().GetTimeSinceStartup();
    QueueStateEvent(record.event);
}

void BindControllerElements(int32_t deviceId, ControllerRecord& record)
{
    GCGamepad& profile = record.controller->profile;
    auto bind = [&record](GCControllerElement& element, int32_t kind, int32_t index) {
        record.elements[&element] = {kind, index};
    };
    bind(profile.buttonA, kElementButton, 12);
    bind(profile.buttonX, kElementButton, 10);
    bind(profile.buttonB, kElementButton, 13);
    bind(profile.buttonY, kElementButton, 11);
    bind(profile.leftShoulder, kElementButton, 6);
    bind(profile.rightShoulder, kElementButton, 7);
    if (profile.extended)
    {
        bind(profile.leftTrigger, kElementButton, 8);
        bind(profile.rightTrigger, kElementButton, 9);
    }
    bind(profile.dpad, kElementDpad, 0);
    if (profile.extended)
    {
        bind(profile.leftThumbstick, kElementThumbstick, 4);
        bind(profile.rightThumbstick, kElementThumbstick, 5);
    }
    profile.valueChangedHandler = [deviceId](GCGamepad*, GCControllerElement* element) {
        ControllerValueChanged(deviceId, element);
    };
}

void SetupGameControllers()
{
    // The host has no framework bundle to load: the class exists only when
    // an injector registered it.
    s_NewInput->controllerClass = NSClassFromString("GCController");
    RefreshGameControllers();
    s_NewInput->connectObserver = AddNotificationObserver(kGCControllerDidConnectNotification, [] { RefreshGameControllers(); });
    s_NewInput->disconnectObserver =
        AddNotificationObserver(kGCControllerDidDisconnectNotification, [] { RefreshGameControllers(); });
}

void SetupMotionDevices()
{
    Class managerClass = NSClassFromString("CMMotionManager");
    if (!managerClass || !ClassRespondsToSelector(managerClass, "new"))
        return;
    NSObject* created = PerformSelector(managerClass, "new", nullptr);
    CMMotionManager* manager = dynamic_cast<CMMotionManager*>(created);
    if (!manager)
    {
        if (created)
            created->Release();
        return;
    }
    s_NewInput->motionManager = NSRef<CMMotionManager>(manager);
    if (manager->accelerometerAvailable)
        s_NewInput->accelerometer = std::make_unique<AccelerometerDevice>(manager);
    if (manager->gyroAvailable)
        s_NewInput->gyroscope = std::make_unique<GyroscopeDevice>(manager);
    if (manager->deviceMotionAvailable)
        s_NewInput->motion = std::make_unique<MotionDevice>(manager);
}

void HandlePenTouch(const UITouch& touch)
{
    PenStateEvent& pen = s_NewInput->penEvent;
    switch (touch.phase)
    {
        case UITouch::kBegan:
        case UITouch::kMoved:
        case UITouch::kStationary:
            pen.buttons |= 1;
            break;
        case UITouch::kEnded:
        case UITouch::kCancelled:
            pen.buttons &= uint16_t(~1u);
            break;
        default:
        {
            char message[64];
            snprintf(message, sizeof(message), "Unknown stylus event: %d", touch.phase);
            ErrorString(message);
            break;
        }
    }
    if (UIView* mainView = GetTouchMainView(); mainView && touch.view)
    {
        // The location in the touch's view, mapped with the main view's bounds.
        TouchScreenPoint p = TouchPointToScreen(touch.location.x, touch.location.y, *mainView);
        pen.positionX = p.x;
        pen.positionY = p.y;
    }
    pen.altitudeAngle = float(touch.altitudeAngle);
    pen.azimuthAngle = float(touch.azimuthAngle);
    pen.pressure = touch.maximumPossibleForce > 0.0 ? float(touch.force / touch.maximumPossibleForce) : 0.0f;
    pen.header.header.time = PlatformTimestampToEngineTime(touch.timestamp);
    // Without a registered pen the event has size 0, which the bridge drops.
    QueueStateEvent(pen);
}
}  // namespace

double PlatformTimestampToEngineTime(double timestamp)
{
    return GetPlatformShell().GetTimeSinceStartup() - (HostSystemUptime() - timestamp);
}

std::string DeviceDescriptor(const char* type, const char* product, int controllerType)
{
    InputDeviceDescription description;
    description.interfaceName = "iOS";
    description.type = type;
    description.product = product ? product : "";
    std::string capabilities;
    if (controllerType >= 0)
    {
        JsonWriter writer;
        writer.BeginDocument();
        writer.AddInt("controllerType", controllerType);
        capabilities = writer.Finish();
        description.capabilities = capabilities.c_str();
    }
    core::string json = MakeInputDeviceDescriptor(description);
    return std::string(json.c_str(), json.size());
}

bool InitializeNewInputDevices()
{
    IInput* input = GetInputInterface();
    if (!input)
        return false;
    s_NewInput = std::make_unique<NewInputPlatformState>();
    input->Initialize();
    SetupGameControllers();
    SetupMotionDevices();
    InputDeviceDescription touchscreen;
    touchscreen.interfaceName = "iOS";
    touchscreen.type = "Touchscreen";
    s_NewInput->touchscreenDeviceId = input->ReportNewDevice(touchscreen, nullptr);
    s_NewInput->lastTouchId = 0;
    if (IsStylusTouchSupported())
    {
        InputDeviceDescription pen;
        pen.interfaceName = "iOS";
        pen.type = "Pen";
        s_NewInput->penDeviceId = input->ReportNewDevice(pen, nullptr);
        PrepareStateEvent(s_NewInput->penEvent, s_NewInput->penDeviceId, kFormatPen);
    }
    return true;
}

void ShutdownNewInputDevices()
{
    if (!s_NewInput)
        return;
    s_NewInput->accelerometer.reset();
    s_NewInput->gyroscope.reset();
    s_NewInput->motion.reset();
    RemoveNotificationObserver(s_NewInput->connectObserver);
    RemoveNotificationObserver(s_NewInput->disconnectObserver);
    for (auto& [id, record] : s_NewInput->controllers)
        record.controller->profile.valueChangedHandler = nullptr;
    if (IInput* input = GetInputInterface())
        input->Shutdown();
    s_NewInput.reset();
}

bool IsNewInputInitialized()
{
    return s_NewInput != nullptr;
}

bool AllocateTouchId(const void* touch, int32_t& id)
{
    id = 0;
    if (!s_NewInput)
        return false;
    if (s_NewInput->touchIds.count(touch))
    {
        ErrorString("Touch was already allocated");
        return false;
    }
    // 32-bit wrap-around that never gives 0.
    int32_t last = s_NewInput->lastTouchId;
    id = last == -1 ? 1 : int32_t(uint32_t(last) + 1u);
    s_NewInput->touchIds[touch] = id;
    s_NewInput->lastTouchId = id;
    return true;
}

bool DeallocateTouchId(const void* touch, int32_t& id)
{
    id = 0;
    if (!s_NewInput)
        return false;
    auto it = s_NewInput->touchIds.find(touch);
    if (it == s_NewInput->touchIds.end())
    {
        ErrorString("Touch was already deallocated");
        return false;
    }
    id = it->second;
    s_NewInput->touchIds.erase(it);
    return true;
}

void SetLastTouchIdForTests(int32_t id)
{
    if (s_NewInput)
        s_NewInput->lastTouchId = id;
}

void HandleTouches(UITouch* const* changed, size_t count)
{
    if (!s_NewInput)
        return;
    for (size_t i = 0; i < count; ++i)
    {
        const UITouch* touch = changed[i];
        if (!touch)
            continue;
        if (touch->type == UITouch::kStylus)
        {
            HandlePenTouch(*touch);
            continue;
        }
        if (touch->phase < 0 || touch->phase > UITouch::kCancelled)
        {
            char message[64];
            snprintf(message, sizeof(message), "Unknown touch event: %d", touch->phase);
            ErrorString(message);
            continue;
        }
        int32_t id = 0;
        uint8_t phase = 0;
        bool ok = false;
        switch (touch->phase)
        {
            case UITouch::kBegan:
                ok = AllocateTouchId(touch, id);
                phase = 1;
                break;
            case UITouch::kEnded:
                ok = DeallocateTouchId(touch, id);
                phase = 3;
                break;
            case UITouch::kCancelled:
                ok = DeallocateTouchId(touch, id);
                phase = 4;
                break;
            default:
            {
                auto it = s_NewInput->touchIds.find(touch);
                if (it != s_NewInput->touchIds.end())
                {
                    id = it->second;
                    phase = 2;
                    ok = true;
                }
                else
                {
                    ok = AllocateTouchId(touch, id);
                    phase = 1;
                }
                break;
            }
        }
        if (!ok)
            continue;
        TouchStateEvent event;
        PrepareStateEvent(event, s_NewInput->touchscreenDeviceId, kFormatTouch);
        event.header.header.time = PlatformTimestampToEngineTime(touch->timestamp);
        event.touchId = id;
        if (UIView* mainView = GetTouchMainView())
        {
            TouchScreenPoint p = TouchPointToScreen(touch->location.x, touch->location.y, *mainView);
            event.positionX = p.x;
            event.positionY = p.y;
        }
        event.pressure = NewInputForceTouchAvailable() ? float(touch->force) : 1.0f;
        event.radiusX = event.radiusY = float(touch->majorRadius);
        event.phase = phase;
        event.touchType = uint8_t(touch->type);
        QueueStateEvent(event);
    }
}

void RefreshGameControllers()
{
    if (!s_NewInput)
        return;
    for (auto& [id, record] : s_NewInput->controllers)
        record.seen = false;
    IInput* input = GetInputInterface();
    Class cls = s_NewInput->controllerClass;
    if (cls && input && ClassRespondsToSelector(cls, "controllers"))
    {
        NSRef<NSObject> answer(PerformSelector(cls, "controllers", nullptr));
        if (auto* list = dynamic_cast<GCControllerList*>(answer.Get()))
        {
            for (GCController* controller : list->controllers)
            {
                if (!controller)
                    continue;
                bool known = false;
                for (auto& [id, record] : s_NewInput->controllers)
                {
                    if (record.controller == controller)
                    {
                        record.seen = true;
                        known = true;
                    }
                }
                if (known)
                    continue;
                int controllerType = controller->profile.extended ? 1 : 0;
                JsonWriter writer;
                writer.BeginDocument();
                writer.AddInt("controllerType", controllerType);
                std::string capabilities = writer.Finish();
                InputDeviceDescription description;
                description.interfaceName = "iOS";
                description.type = "iOSGameController";
                description.product = controller->hasVendorName ? controller->vendorName.c_str() : "Unknown";
                description.capabilities = capabilities.c_str();
                int32_t deviceId = input->ReportNewDevice(description, nullptr);
                if (deviceId == 0)
                    continue;
                ControllerRecord& record = s_NewInput->controllers[deviceId];
                record = ControllerRecord();
                PrepareStateEvent(record.event, deviceId, kFormatController);
                record.controller = controller;
                record.seen = true;
                BindControllerElements(deviceId, record);
            }
        }
    }
    for (auto it = s_NewInput->controllers.begin(); it != s_NewInput->controllers.end();)
    {
        if (it->second.seen)
        {
            ++it;
            continue;
        }
        if (input)
            input->ReportDeviceRemoved(it->first, -1.0);
        it = s_NewInput->controllers.erase(it);
    }
}

int32_t GetTouchscreenDeviceId()
{
    return s_NewInput ? s_NewInput->touchscreenDeviceId : 0;
}

int32_t GetPenDeviceId()
{
    return s_NewInput ? s_NewInput->penDeviceId : 0;
}

int32_t GetAccelerometerDeviceId()
{
    return s_NewInput && s_NewInput->accelerometer ? s_NewInput->accelerometer->Id() : 0;
}

int32_t GetGyroscopeDeviceId()
{
    return s_NewInput && s_NewInput->gyroscope ? s_NewInput->gyroscope->Id() : 0;
}

void GetMotionDeviceIds(int32_t& gravity, int32_t& attitude, int32_t& linearAcceleration)
{
    gravity = attitude = linearAcceleration = 0;
    if (s_NewInput && s_NewInput->motion)
        s_NewInput->motion->Ids(gravity, attitude, linearAcceleration);
}

int32_t GetControllerDeviceId(const void* controller)
{
    if (!s_NewInput)
        return 0;
    for (const auto& [id, record] : s_NewInput->controllers)
        if (record.controller == controller)
            return id;
    return 0;
}

int64_t SensorIOCTL(SensorCommandTarget& sensor, uint32_t code, void* buffer, int32_t size)
{
    switch (code)
    {
        case kCommandEnable:
            sensor.Start();
            return 1;
        case kCommandDisable:
            sensor.Stop();
            return 1;
        case kCommandQueryEnabled:
            if (size != 1 || !buffer)
                return -1;
            *static_cast<uint8_t*>(buffer) = sensor.IsActive() ? 1 : 0;
            return 1;
        case kCommandSamplingFrequency:
        {
            if (size != 4 || !buffer)
                return -1;
            float frequency;
            memcpy(&frequency, buffer, sizeof(frequency));
            // A zero, negative or non-finite frequency has no interval.
            if (!std::isfinite(frequency) || frequency <= 0.0f)
                return -1;
            sensor.SetUpdateInterval(1.0 / double(frequency));
            return 1;
        }
        default:
            return -1;
    }
}
}  // namespace NewInput
}  // namespace iphone
