#include "PlatformDependent/iPhonePlayer/iPhoneNewInput.h"
#include "Modules/Input/IInput.h"
#include "Modules/Input/NativeInputEvent.h"
#include "Modules/Input/NativeInputState.h"
#include "Platform/Host/iOS/HostDeviceFacts.h"
#include "Platform/Host/iOS/HostGameController.h"
#include "Platform/Host/iOS/HostUIKit.h"
#include "PlatformDependent/iPhonePlayer/ScreenManagerIPhone.h"
#include "PlatformDependent/iPhonePlayer/iPhonePlatformGlue.h"
#include "PlatformDependent/iPhonePlayer/iPhoneTouches.h"
#include "Runtime/Interfaces/ModuleInterfaces.h"
#include "Runtime/Utilities/PlatformShellForTests.h"
#include <gtest/gtest.h>
#include <climits>
#include <cmath>
#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <vector>

using namespace iphone::NewInput;

namespace
{
// The input module as the devices see it: registrations, queued events and
// removals are recorded.
class RecordingInput : public IInput
{
public:
    struct Registered
    {
        std::string descriptor;
        InputDeviceCallbacks* callbacks;
    };
    void Initialize() override { ++initializeCalls; }
    void Shutdown() override { ++shutdownCalls; }
    void ReportDeviceConfigurationChanged(int32_t, double) override {}
    double GetCurrentTime() override { return 0.0; }
    void SetStopping(bool) override {}
    void QueueEvent(const NativeInputEventHeader* event) override
    {
        const auto* bytes = reinterpret_cast<const uint8_t*>(event);
        events.emplace_back(bytes, bytes + event->sizeInBytes);
        if (event->sizeInBytes == 0)
            emptyEvents++;
    }
    void QueueEventWithValue(uint32_t, int32_t, int32_t, double) override {}
    void ReportDeviceRemoved(int32_t deviceId, double time) override { removed.push_back({deviceId, time}); }
    int32_t ReportNewDevice(const InputDeviceDescription& description, InputDeviceCallbacks* callbacks) override
    {
        core::string json = MakeInputDeviceDescriptor(description);
        int32_t id = nextId++;
        devices[id] = Registered{std::string(json.c_str(), json.size()), callbacks};
        return id;
    }

    int32_t IdOfType(const std::string& type) const
    {
        for (const auto& [id, device] : devices)
            if (device.descriptor.find("\"type\":\"" + type + "\"") != std::string::npos)
                return id;
        return 0;
    }

    int initializeCalls = 0;
    int shutdownCalls = 0;
    int emptyEvents = 0;
    int32_t nextId = 1;
    std::map<int32_t, Registered> devices;
    std::vector<std::vector<uint8_t>> events;
    std::vector<std::pair<int32_t, double>> removed;
};

template<typename T>
T NewInputRead(const std::vector<uint8_t>& event, size_t offset)
{
    T value;
    memcpy(&value, event.data() + offset, sizeof(T));
    return value;
}

uint32_t NewInputFormat(const std::vector<uint8_t>& event)
{
    return NewInputRead<uint32_t>(event, 20);
}

GCControllerList* s_NewInputControllers = nullptr;
CMMotionManager* s_NewInputMotionTemplate = nullptr;

class NewInputMotionManager : public CMMotionManager
{
};

class IPhoneNewInputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_PreviousInput = GetInputInterface();
        SetInputInterface(&m_Input);
        ResetIPhoneScreenStateForTests();
        m_PreviousScreen = SetScreenManager(&m_Screen);
        m_Screen.UpdateScreenSize(640, 960, 1);
        m_MainView.boundsWidth = 320;
        m_MainView.boundsHeight = 480;
        SetTouchMainView(&m_MainView);
        ResetTouchCapabilitiesForTests(m_StylusSupported ? 1 : 0);
    }
    void TearDown() override
    {
        ShutdownNewInputDevices();
        UnregisterClass("GCController");
        UnregisterClass("CMMotionManager");
        SetTouchMainView(nullptr);
        SetScreenManager(m_PreviousScreen);
        ResetIPhoneScreenStateForTests();
        ResetTouchCapabilitiesForTests();
        SetInputInterface(m_PreviousInput);
    }

    UITouch* NewTouch(int32_t phase, double x = 0, double y = 0, int32_t type = UITouch::kDirect)
    {
        UITouch& touch = m_UITouches.emplace_back();
        touch.view = &m_MainView;
        touch.phase = phase;
        touch.type = type;
        touch.location = CGPoint{x, y};
        touch.timestamp = HostSystemUptime();
        return &touch;
    }
    void Handle(UITouch* touch) { HandleTouches(&touch, 1); }
    std::vector<std::vector<uint8_t>> EventsOfFormat(uint32_t format) const
    {
        std::vector<std::vector<uint8_t>> out;
        for (const auto& event : m_Input.events)
            if (event.size() >= 24 && NewInputFormat(event) == format)
                out.push_back(event);
        return out;
    }

    RecordingInput m_Input;
    IInput* m_PreviousInput = nullptr;
    ScreenManagerIPhone m_Screen;
    ScreenManager* m_PreviousScreen = nullptr;
    UIView m_MainView;
    std::deque<UITouch> m_UITouches;
    bool m_StylusSupported = false;
};
}

TEST_F(IPhoneNewInputTest, StartUpRegistersTheTouchscreenAndNothingElseOnABareHost)
{
    ASSERT_TRUE(InitializeNewInputDevices());
    EXPECT_EQ(m_Input.initializeCalls, 1);
    ASSERT_EQ(m_Input.devices.size(), 1u);
    EXPECT_EQ(m_Input.devices.begin()->second.descriptor,
              "{\"interface\":\"iOS\",\"type\":\"Touchscreen\",\"product\":\"\",\"manufacturer\":\"\","
              "\"serial\":\"\",\"version\":\"\"}");
    EXPECT_EQ(GetTouchscreenDeviceId(), m_Input.devices.begin()->first);
    EXPECT_EQ(GetPenDeviceId(), 0);
    EXPECT_EQ(GetAccelerometerDeviceId(), 0) << "no motion manager class on this host";
    ShutdownNewInputDevices();
    EXPECT_EQ(m_Input.shutdownCalls, 1);
    EXPECT_FALSE(IsNewInputInitialized());
}

TEST_F(IPhoneNewInputTest, WithoutTheInputModuleNothingStarts)
{
    SetInputInterface(nullptr);
    EXPECT_FALSE(InitializeNewInputDevices());
    EXPECT_FALSE(IsNewInputInitialized());
}

TEST_F(IPhoneNewInputTest, DescriptorsOfControllersCarryTheirCapabilities)
{
    EXPECT_EQ(DeviceDescriptor("iOSGameController", "Unknown", 0),
              "{\"interface\":\"iOS\",\"type\":\"iOSGameController\",\"product\":\"Unknown\",\"manufacturer\":\"\","
              "\"serial\":\"\",\"version\":\"\",\"capabilities\":\"{\\\"controllerType\\\":0}\"}");
    EXPECT_NE(DeviceDescriptor("iOSGameController", "Pad", 1).find("{\\\"controllerType\\\":1}"), std::string::npos);
    EXPECT_EQ(DeviceDescriptor("Gyroscope", nullptr).find("capabilities"), std::string::npos);
}

TEST_F(IPhoneNewInputTest, TouchBeganAndEndedBetweenFramesShareOneIdAndTheNextGetsTheFollowingOne)
{
    ASSERT_TRUE(InitializeNewInputDevices());
    UITouch* t = NewTouch(UITouch::kBegan, 160, 120);
    t->majorRadius = 3.5;
    Handle(t);
    t->phase = UITouch::kEnded;
    Handle(t);
    Handle(NewTouch(UITouch::kBegan));
    ASSERT_EQ(m_Input.events.size(), 3u);
    const auto& began = m_Input.events[0];
    ASSERT_EQ(began.size(), size_t(kTouchEventSize));
    EXPECT_EQ(NewInputRead<uint32_t>(began, 0), kInputEventState);
    EXPECT_EQ(NewInputRead<uint16_t>(began, 4), kTouchEventSize);
    EXPECT_EQ(NewInputRead<uint16_t>(began, 6), uint16_t(GetTouchscreenDeviceId()));
    EXPECT_EQ(NewInputFormat(began), InputFourCC('T', 'O', 'U', 'C'));
    EXPECT_EQ(NewInputRead<int32_t>(began, 24), 1) << "ids start at 1";
    EXPECT_FLOAT_EQ(NewInputRead<float>(began, 28), 320.0f);
    EXPECT_FLOAT_EQ(NewInputRead<float>(began, 32), 720.0f);
    EXPECT_FLOAT_EQ(NewInputRead<float>(began, 36), 0.0f);
    EXPECT_FLOAT_EQ(NewInputRead<float>(began, 44), 1.0f) << "no force touch: pressure 1";
    EXPECT_FLOAT_EQ(NewInputRead<float>(began, 48), 3.5f);
    EXPECT_FLOAT_EQ(NewInputRead<float>(began, 52), 3.5f);
    EXPECT_EQ(began[56], 1);
    EXPECT_EQ(NewInputRead<int32_t>(m_Input.events[1], 24), 1);
    EXPECT_EQ(m_Input.events[1][56], 3);
    EXPECT_EQ(NewInputRead<int32_t>(m_Input.events[2], 24), 2);
}

TEST_F(IPhoneNewInputTest, TouchIdsWrapAroundAndSkipZero)
{
    ASSERT_TRUE(InitializeNewInputDevices());
    int32_t a = 0, b = 0, c = 0;
    SetLastTouchIdForTests(INT_MAX);
    ASSERT_TRUE(AllocateTouchId(&a, a));
    EXPECT_EQ(a, INT_MIN);
    SetLastTouchIdForTests(-1);
    ASSERT_TRUE(AllocateTouchId(&b, b));
    EXPECT_EQ(b, 1) << "0 is never used";
    ASSERT_TRUE(AllocateTouchId(&c, c));
    EXPECT_EQ(c, 2);
    int32_t released = 0;
    ASSERT_TRUE(DeallocateTouchId(&b, released));
    EXPECT_EQ(released, 1);
}

TEST_F(IPhoneNewInputTest, MovedTouchWithoutBeganStartsAsBegan)
{
    ASSERT_TRUE(InitializeNewInputDevices());
    UITouch* t = NewTouch(UITouch::kMoved);
    Handle(t);
    Handle(t);
    t->phase = UITouch::kStationary;
    Handle(t);
    ASSERT_EQ(m_Input.events.size(), 3u);
    EXPECT_EQ(m_Input.events[0][56], 1);
    EXPECT_EQ(m_Input.events[1][56], 2);
    EXPECT_EQ(m_Input.events[2][56], 2) << "stationary reports as moved";
    EXPECT_EQ(NewInputRead<int32_t>(m_Input.events[2], 24), 1);
}

TEST_F(IPhoneNewInputTest, FaultyTouchSequencesAreReportedAndNotSent)
{
    ASSERT_TRUE(InitializeNewInputDevices());
    shelltest::ScopedLogCapture log;
    UITouch* t = NewTouch(UITouch::kBegan);
    Handle(t);
    Handle(t);
    UITouch* stranger = NewTouch(UITouch::kEnded);
    Handle(stranger);
    stranger->phase = UITouch::kCancelled;
    Handle(stranger);
    Handle(NewTouch(7));
    EXPECT_EQ(m_Input.events.size(), 1u);
    ASSERT_EQ(log.GetEntries().size(), 4u);
    EXPECT_EQ(log.GetEntries()[0].message, "Touch was already allocated");
    EXPECT_EQ(log.GetEntries()[1].message, "Touch was already deallocated");
    EXPECT_EQ(log.GetEntries()[2].message, "Touch was already deallocated");
    EXPECT_EQ(log.GetEntries()[3].message, "Unknown touch event: 7");
}

namespace
{
class IPhoneNewInputPenTest : public IPhoneNewInputTest
{
protected:
    void SetUp() override
    {
        m_StylusSupported = true;
        IPhoneNewInputTest::SetUp();
    }
};
}

TEST_F(IPhoneNewInputPenTest, StylusTouchesGoToThePenWithTheTipBit)
{
    ASSERT_TRUE(InitializeNewInputDevices());
    int32_t pen = GetPenDeviceId();
    ASSERT_NE(pen, 0);
    EXPECT_NE(m_Input.devices[pen].descriptor.find("\"type\":\"Pen\""), std::string::npos);
    UITouch* t = NewTouch(UITouch::kBegan, 160, 120, UITouch::kStylus);
    t->force = 1.0;
    t->maximumPossibleForce = 4.0;
    t->altitudeAngle = 0.5;
    t->azimuthAngle = 1.25;
    Handle(t);
    t->phase = UITouch::kEnded;
    Handle(t);
    shelltest::ScopedLogCapture log;
    t->phase = 9;
    Handle(t);
    std::vector<std::vector<uint8_t>> events = EventsOfFormat(InputFourCC('P', 'E', 'N', ' '));
    ASSERT_EQ(events.size(), 3u);
    ASSERT_EQ(events[0].size(), size_t(kPenEventSize));
    EXPECT_EQ(NewInputRead<uint16_t>(events[0], 6), uint16_t(pen));
    EXPECT_FLOAT_EQ(NewInputRead<float>(events[0], 24), 320.0f);
    EXPECT_FLOAT_EQ(NewInputRead<float>(events[0], 28), 720.0f);
    EXPECT_FLOAT_EQ(NewInputRead<float>(events[0], 40), 0.5f);
    EXPECT_FLOAT_EQ(NewInputRead<float>(events[0], 44), 1.25f);
    EXPECT_FLOAT_EQ(NewInputRead<float>(events[0], 48), 0.25f);
    EXPECT_EQ(NewInputRead<uint16_t>(events[0], 56), 1);
    EXPECT_EQ(NewInputRead<uint16_t>(events[1], 56), 0);
    EXPECT_EQ(NewInputRead<uint16_t>(events[2], 56), 0) << "an unknown phase leaves the bit";
    ASSERT_EQ(log.GetEntries().size(), 1u);
    EXPECT_EQ(log.GetEntries()[0].message, "Unknown stylus event: 9");
    EXPECT_TRUE(EventsOfFormat(InputFourCC('T', 'O', 'U', 'C')).empty()) << "stylus touches skip the touchscreen";
}

TEST_F(IPhoneNewInputTest, StylusTouchWithoutAPenSendsAnEmptyEvent)
{
    ASSERT_TRUE(InitializeNewInputDevices());
    Handle(NewTouch(UITouch::kBegan, 0, 0, UITouch::kStylus));
    EXPECT_EQ(m_Input.emptyEvents, 1) << "size 0: the bridge drops it";
}

TEST_F(IPhoneNewInputTest, ControllersAreBoundAndTheirChangesQueued)
{
    shelltest::FakePlatformShell shell;
    shelltest::ScopedPlatformShell installed(shell);
    shell.timeSinceStartup = 7.5;
    GCController* pad = new GCController("", true, false);
    GCController* plain = new GCController("Acme", false);
    GCControllerList connected;
    connected.controllers = {pad, plain};
    s_NewInputControllers = &connected;
    RegisterClass("GCController", {{"controllers", [](NSObject*, NSObject*) -> NSObject* {
                                        auto* list = new GCControllerList();
                                        list->controllers = s_NewInputControllers->controllers;
                                        return list;
                                    }}});
    ASSERT_TRUE(InitializeNewInputDevices());
    int32_t padId = GetControllerDeviceId(pad);
    int32_t plainId = GetControllerDeviceId(plain);
    ASSERT_NE(padId, 0);
    ASSERT_NE(plainId, 0);
    EXPECT_NE(m_Input.devices[padId].descriptor.find("\"product\":\"Unknown\""), std::string::npos);
    EXPECT_NE(m_Input.devices[padId].descriptor.find("{\\\"controllerType\\\":1}"), std::string::npos);
    EXPECT_NE(m_Input.devices[plainId].descriptor.find("\"product\":\"Acme\""), std::string::npos);
    EXPECT_NE(m_Input.devices[plainId].descriptor.find("{\\\"controllerType\\\":0}"), std::string::npos);

    GCGamepad& g = pad->profile;
    g.buttonA.pressed = true;
    g.buttonA.value = 1.0f;
    g.valueChangedHandler(&g, &g.buttonA);
    g.dpad.left.pressed = true;
    g.dpad.left.value = 0.5f;
    g.valueChangedHandler(&g, &g.dpad);
    g.rightThumbstick.xAxis.value = 0.25f;
    g.rightThumbstick.yAxis.value = -0.75f;
    g.valueChangedHandler(&g, &g.rightThumbstick);
    g.leftTrigger.pressed = true;
    g.leftTrigger.value = 0.8f;
    g.valueChangedHandler(&g, &g.leftTrigger);
    GCControllerButtonInput unbound;
    g.valueChangedHandler(&g, &unbound);
    std::vector<std::vector<uint8_t>> events = EventsOfFormat(InputFourCC('I', 'G', 'C', ' '));
    ASSERT_EQ(events.size(), 4u) << "an unbound element queues nothing";
    const auto& last = events.back();
    ASSERT_EQ(last.size(), size_t(kControllerEventSize));
    EXPECT_EQ(NewInputRead<uint16_t>(last, 6), uint16_t(padId));
    EXPECT_EQ(NewInputRead<uint32_t>(last, 24), (1u << 12) | (1u << 2) | (1u << 8));
    EXPECT_FLOAT_EQ(NewInputRead<float>(last, 28 + 4 * 12), 1.0f);
    EXPECT_FLOAT_EQ(NewInputRead<float>(last, 28 + 4 * 2), 0.5f);
    EXPECT_FLOAT_EQ(NewInputRead<float>(last, 28 + 4 * 8), 0.8f);
    EXPECT_FLOAT_EQ(NewInputRead<float>(last, 84 + 8), 0.25f) << "right stick: axes 2 and 3";
    EXPECT_FLOAT_EQ(NewInputRead<float>(last, 84 + 12), -0.75f);
    EXPECT_FLOAT_EQ(NewInputRead<float>(last, 84), 0.0f);
    EXPECT_EQ(NewInputRead<double>(last, 12), 7.5) << "stamped on the engine clock when the change arrives";

    GCGamepad& p = plain->profile;
    p.leftTrigger.pressed = true;
    p.valueChangedHandler(&p, &p.leftTrigger);
    EXPECT_EQ(EventsOfFormat(InputFourCC('I', 'G', 'C', ' ')).size(), 4u) << "no triggers on the plain profile";

    // A disconnection removes the controller that went.
    connected.controllers = {plain};
    PostNotification(kGCControllerDidDisconnectNotification);
    ASSERT_EQ(m_Input.removed.size(), 1u);
    EXPECT_EQ(m_Input.removed[0].first, padId);
    EXPECT_EQ(m_Input.removed[0].second, -1.0);
    EXPECT_EQ(GetControllerDeviceId(pad), 0);
    EXPECT_EQ(GetControllerDeviceId(plain), plainId) << "a known controller is kept";
    size_t registered = m_Input.devices.size();
    PostNotification(kGCControllerDidConnectNotification);
    EXPECT_EQ(m_Input.devices.size(), registered) << "rescanning registers nothing new";

    ShutdownNewInputDevices();
    PostNotification(kGCControllerDidConnectNotification);  // no observer left
    s_NewInputControllers = nullptr;
    pad->Release();
    plain->Release();
}

namespace
{
class IPhoneNewInputSensorTest : public IPhoneNewInputTest
{
protected:
    void SetUp() override
    {
        IPhoneNewInputTest::SetUp();
        RegisterClass("CMMotionManager", {{"new", [](NSObject*, NSObject*) -> NSObject* {
                                               auto* manager = new NewInputMotionManager();
                                               manager->accelerometerAvailable = true;
                                               manager->gyroAvailable = true;
                                               manager->deviceMotionAvailable = true;
                                               s_NewInputMotionTemplate = manager;
                                               return manager;
                                           }}});
        ASSERT_TRUE(InitializeNewInputDevices());
        m_Manager = s_NewInputMotionTemplate;
    }
    InputDeviceCallbacks* Callbacks(int32_t id) { return m_Input.devices.at(id).callbacks; }
    int64_t Command(int32_t id, char a, char b, char c, char d, void* buffer = nullptr, int32_t size = 0)
    {
        return Callbacks(id)->IOCTL(InputFourCC(a, b, c, d), buffer, size);
    }
    CMMotionManager* m_Manager = nullptr;
};
}

TEST_F(IPhoneNewInputSensorTest, SensorsRegisterAndReportNothingUntilEnabled)
{
    int32_t accelerometer = GetAccelerometerDeviceId();
    int32_t gyroscope = GetGyroscopeDeviceId();
    int32_t gravity, attitude, linear;
    GetMotionDeviceIds(gravity, attitude, linear);
    for (int32_t id : {accelerometer, gyroscope, gravity, attitude, linear})
        ASSERT_NE(id, 0);
    EXPECT_NE(m_Input.devices[linear].descriptor.find("\"type\":\"LinearAcceleration\""), std::string::npos);
    EXPECT_FALSE(Callbacks(accelerometer)->NeedsPolling());

    m_Manager->DeliverAccelerometer(HostSystemUptime(), CMVector3{1, 2, 3});
    EXPECT_TRUE(m_Input.events.empty());

    uint8_t enabled = 7;
    EXPECT_EQ(Command(accelerometer, 'Q', 'E', 'N', 'B', &enabled, 1), 1);
    EXPECT_EQ(enabled, 0);
    EXPECT_EQ(Command(accelerometer, 'E', 'N', 'B', 'L'), 1);
    EXPECT_EQ(Command(accelerometer, 'Q', 'E', 'N', 'B', &enabled, 1), 1);
    EXPECT_EQ(enabled, 1);
    EXPECT_EQ(Command(accelerometer, 'Q', 'E', 'N', 'B', &enabled, 2), -1);
    m_Manager->DeliverAccelerometer(HostSystemUptime(), CMVector3{1, 2, 3});
    std::vector<std::vector<uint8_t>> events = EventsOfFormat(InputFourCC('A', 'C', 'C', 'L'));
    ASSERT_EQ(events.size(), 1u);
    ASSERT_EQ(events[0].size(), size_t(kVector3EventSize));
    EXPECT_FLOAT_EQ(NewInputRead<float>(events[0], 32), 3.0f);
    EXPECT_EQ(Command(accelerometer, 'D', 'S', 'B', 'L'), 1);
    m_Manager->DeliverAccelerometer(HostSystemUptime(), CMVector3{1, 2, 3});
    EXPECT_EQ(EventsOfFormat(InputFourCC('A', 'C', 'C', 'L')).size(), 1u);
    EXPECT_EQ(Command(accelerometer, 'X', 'X', 'X', 'X'), -1);
}

TEST_F(IPhoneNewInputSensorTest, SamplingFrequencySetsTheIntervalAndRefusesNonsense)
{
    int32_t gyroscope = GetGyroscopeDeviceId();
    float frequency = 50.0f;
    EXPECT_EQ(Command(gyroscope, 'S', 'M', 'P', 'L', &frequency, 4), 1);
    EXPECT_DOUBLE_EQ(m_Manager->gyroUpdateInterval, 1.0 / 50.0);
    double wide[1] = {50.0};
    EXPECT_EQ(Command(gyroscope, 'S', 'M', 'P', 'L', wide, 8), -1) << "size must be 4";
    for (float bad : {0.0f, -10.0f, std::nanf(""), INFINITY})
    {
        EXPECT_EQ(Command(gyroscope, 'S', 'M', 'P', 'L', &bad, 4), -1) << bad;
        EXPECT_DOUBLE_EQ(m_Manager->gyroUpdateInterval, 1.0 / 50.0) << "the interval is kept for " << bad;
    }
}

TEST_F(IPhoneNewInputSensorTest, DeviceMotionQueuesThreeEventsWithOneTime)
{
    int32_t gravity, attitude, linear;
    GetMotionDeviceIds(gravity, attitude, linear);
    ASSERT_EQ(Command(gravity, 'E', 'N', 'B', 'L'), 1);
    CMDeviceMotionSample sample;
    sample.gravity = CMVector3{0, -1, 0};
    sample.userAcceleration = CMVector3{0.5, 0, 0};
    sample.attitude[3] = 0.5;
    m_Manager->DeliverDeviceMotion(HostSystemUptime(), sample);
    ASSERT_EQ(m_Input.events.size(), 3u);
    EXPECT_EQ(NewInputFormat(m_Input.events[0]), InputFourCC('L', 'A', 'C', 'C'));
    EXPECT_EQ(NewInputFormat(m_Input.events[1]), InputFourCC('A', 'T', 'T', 'D'));
    EXPECT_EQ(NewInputFormat(m_Input.events[2]), InputFourCC('G', 'R', 'V', ' '));
    EXPECT_EQ(m_Input.events[1].size(), size_t(kAttitudeEventSize));
    EXPECT_FLOAT_EQ(NewInputRead<float>(m_Input.events[1], 36), 0.5f);
    EXPECT_FLOAT_EQ(NewInputRead<float>(m_Input.events[2], 28), -1.0f);
    EXPECT_EQ(NewInputRead<uint16_t>(m_Input.events[0], 6), uint16_t(linear));
    double time = NewInputRead<double>(m_Input.events[0], 12);
    EXPECT_EQ(NewInputRead<double>(m_Input.events[1], 12), time);
    EXPECT_EQ(NewInputRead<double>(m_Input.events[2], 12), time);
}

TEST_F(IPhoneNewInputSensorTest, ShutdownReportsEverySensorRemoved)
{
    ShutdownNewInputDevices();
    EXPECT_EQ(m_Input.removed.size(), 5u);
    for (const auto& [id, time] : m_Input.removed)
        EXPECT_EQ(time, -1.0) << id;
}

TEST(IPhoneNewInputClock, PlatformTimestampsKeepTheirAgeOnTheEngineClock)
{
    shelltest::FakePlatformShell shell;
    shelltest::ScopedPlatformShell installed(shell);
    shell.timeSinceStartup = 50.0;
    double twoSecondsAgo = HostSystemUptime() - 2.0;
    EXPECT_NEAR(PlatformTimestampToEngineTime(twoSecondsAgo), 48.0, 0.05);
}
