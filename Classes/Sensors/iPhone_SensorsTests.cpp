#include "Classes/Sensors/iPhone_Sensors.h"
#include <gtest/gtest.h>
#include <cmath>
#include <map>
#include <string>
#include <vector>
#include "Platform/Host/iOS/ClassRuntime.h"
#include "Platform/Host/iOS/HostGameController.h"
#include "PlatformDependent/iPhonePlayer/iPhonePlatformGlue.h"
#include "PlatformDependent/iPhonePlayer/iPhoneTouches.h"

namespace
{
// What the sensors told the engine, in order.
struct SensorsRecord
{
    std::vector<std::string> log;
    std::map<std::string, int32_t> keyCodes;
    std::map<int32_t, bool> keys;
    std::map<std::pair<int32_t, int32_t>, float> axes;
    std::vector<std::vector<float>> accelerationSamples;
    int32_t frequency = 60;
    int32_t orientation = 1;
    double now = 1000.0;
};
SensorsRecord* s_SensorsRecord = nullptr;

std::string SensorsKeyName(int32_t code)
{
    for (const auto& [name, value] : s_SensorsRecord->keyCodes)
        if (value == code)
            return name;
    return "?";
}

void SensorsLog3(const char* what, float x, float y, float z)
{
    char line[128];
    std::snprintf(line, sizeof(line), "%s %g %g %g", what, x, y, z);
    s_SensorsRecord->log.push_back(line);
}

const SensorsEngineCalls kSensorsRecordingCalls{
    [](int32_t joystick, int32_t axis, float value) { s_SensorsRecord->axes[{joystick, axis}] = value; },
    [](int32_t code, bool pressed) {
        s_SensorsRecord->keys[code] = pressed;
        s_SensorsRecord->log.push_back("key " + SensorsKeyName(code) + (pressed ? " down" : " up"));
    },
    [](const char* name) {
        auto [it, added] = s_SensorsRecord->keyCodes.emplace(name, int32_t(s_SensorsRecord->keyCodes.size() + 1));
        return it->second;
    },
    [](float x, float y, float z, double timestamp) {
        s_SensorsRecord->accelerationSamples.push_back({x, y, z, float(timestamp)});
    },
    [](float x, float y, float z) { SensorsLog3("gyro", x, y, z); },
    [](float x, float y, float z) { SensorsLog3("rotation", x, y, z); },
    [](float x, float y, float z) { SensorsLog3("gravity", x, y, z); },
    [](float x, float y, float z) { SensorsLog3("user", x, y, z); },
    [](float x, float y, float z, float w) {
        char line[128];
        std::snprintf(line, sizeof(line), "attitude %g %g %g %g", x, y, z, w);
        s_SensorsRecord->log.push_back(line);
    },
    [] { return s_SensorsRecord->frequency; },
};

// A motion manager that logs the messages it is sent.
class SensorsLoggingMotionManager : public CMMotionManager
{
public:
    std::vector<std::string> messages;
    void startAccelerometerUpdates() override
    {
        messages.push_back("startAccelerometer");
        CMMotionManager::startAccelerometerUpdates();
    }
    void startGyroUpdates() override
    {
        messages.push_back("startGyro");
        CMMotionManager::startGyroUpdates();
    }
    void startDeviceMotionUpdates() override
    {
        messages.push_back("startDeviceMotion");
        CMMotionManager::startDeviceMotionUpdates();
    }
    void setAccelerometerUpdateInterval(double seconds) override
    {
        messages.push_back("accelerometerInterval " + std::to_string(seconds));
        CMMotionManager::setAccelerometerUpdateInterval(seconds);
    }
    void setGyroUpdateInterval(double seconds) override
    {
        messages.push_back("gyroInterval " + std::to_string(seconds));
        CMMotionManager::setGyroUpdateInterval(seconds);
    }
    void setDeviceMotionUpdateInterval(double seconds) override
    {
        messages.push_back("deviceMotionInterval " + std::to_string(seconds));
        CMMotionManager::setDeviceMotionUpdateInterval(seconds);
    }
};

struct SensorsHardware
{
    bool accelerometer = true, gyro = true, deviceMotion = true;
};
SensorsHardware s_SensorsHardware;
SensorsLoggingMotionManager* s_SensorsManager = nullptr;  // the last one made
std::vector<GCController*> s_SensorsControllers;

class SensorsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetSensorsForTests();
        s_SensorsRecord = &m_Record;
        s_SensorsHardware = SensorsHardware();
        s_SensorsManager = nullptr;
        s_SensorsControllers.clear();
        SetSensorsEngineCalls(&kSensorsRecordingCalls);
        SetContentOrientationProvider([] { return s_SensorsRecord->orientation; });
        SetSensorsClock([] { return s_SensorsRecord->now; });
        RegisterClass("CMMotionManager", {{"new", [](NSObject*, NSObject*) -> NSObject* {
                                               auto* made = new SensorsLoggingMotionManager();
                                               made->accelerometerAvailable = s_SensorsHardware.accelerometer;
                                               made->gyroAvailable = s_SensorsHardware.gyro;
                                               made->deviceMotionAvailable = s_SensorsHardware.deviceMotion;
                                               s_SensorsManager = made;
                                               return made;
                                           }}});
    }
    void TearDown() override
    {
        ResetSensorsForTests();
        UnregisterClass("CMMotionManager");
        UnregisterClass("GCController");
        SetSensorsEngineCalls(nullptr);
        SetContentOrientationProvider(nullptr);
        SetSensorsClock(nullptr);
        for (GCController* controller : m_Owned)
            controller->Release();
        s_SensorsRecord = nullptr;
    }

    static void RegisterControllers()
    {
        RegisterClass("GCController", {{"controllers", [](NSObject*, NSObject*) -> NSObject* {
                                            auto* list = new GCControllerList();
                                            list->controllers = s_SensorsControllers;
                                            return list;
                                        }}});
    }
    GCController* AddController(const char* vendor, bool extended)
    {
        auto* controller = new GCController(vendor, extended);
        m_Owned.push_back(controller);
        s_SensorsControllers.push_back(controller);
        return controller;
    }
    bool Key(const std::string& name) { return m_Record.keys[m_Record.keyCodes.at(name)]; }
    bool HasKey(const std::string& name) { return m_Record.keyCodes.count(name) != 0; }
    bool HasAxis(int32_t joystick, int32_t axis) { return m_Record.axes.count({joystick, axis}) != 0; }
    float Axis(int32_t joystick, int32_t axis) { return m_Record.axes.at({joystick, axis}); }

    SensorsRecord m_Record;
    std::vector<GCController*> m_Owned;
};

TEST_F(SensorsTest, StartRunsGyroThenDeviceMotionThenTheAccelerometerAtOneOverTheFrequency)
{
    SensorsSetGyroEnabled(true);
    SensorsStart();
    ASSERT_NE(s_SensorsManager, nullptr);
    std::vector<std::string> expected{"startGyro", "gyroInterval 0.000000", "startDeviceMotion",
                                      "deviceMotionInterval 0.000000",
                                      "accelerometerInterval " + std::to_string(double(1.0f / 60.0f)),
                                      "startAccelerometer"};
    EXPECT_EQ(s_SensorsManager->messages, expected);
    EXPECT_EQ(s_SensorsManager->accelerometerUpdateInterval, double(1.0f / 60.0f));
    EXPECT_TRUE(SensorsIsGyroAvailable());
    EXPECT_EQ(SensorsCapabilityQuery(), 0);
}

TEST_F(SensorsTest, StartWithoutTheGyroSwitchOrAFrequencyLeavesThoseSourcesOff)
{
    m_Record.frequency = 0;
    SensorsStart();
    ASSERT_NE(s_SensorsManager, nullptr);
    EXPECT_TRUE(s_SensorsManager->messages.empty());
    EXPECT_FALSE(s_SensorsManager->accelerometerActive);
}

TEST_F(SensorsTest, TheAccelerometerStartsOnlyWhenTheManagerIsCreatedByThatCall)
{
    SensorsStart();
    SensorsLoggingMotionManager* first = s_SensorsManager;
    first->messages.clear();
    SensorsSetGyroEnabled(true);
    SensorsStart();
    EXPECT_EQ(s_SensorsManager, first);
    std::vector<std::string> expected{"startGyro", "gyroInterval 0.000000", "startDeviceMotion",
                                      "deviceMotionInterval 0.000000"};
    EXPECT_EQ(first->messages, expected);
}

TEST_F(SensorsTest, MissingHardwareAndMissingManagerReportZerosAndTheIdentityAttitude)
{
    const std::vector<std::string> zeros{"gyro 0 0 0", "rotation 0 0 0", "user 0 0 0", "gravity 0 0 0",
                                         "attitude 0 0 0 1"};
    SensorsUpdateMotion();  // no manager yet
    EXPECT_EQ(m_Record.log, zeros);

    m_Record.log.clear();
    s_SensorsHardware = SensorsHardware{false, false, false};
    SensorsSetGyroEnabled(true);
    SensorsStart();
    EXPECT_FALSE(SensorsIsGyroAvailable());
    SensorsUpdateMotion();
    EXPECT_EQ(m_Record.log, zeros);
    SensorsUpdateAccelerometer();
    EXPECT_TRUE(m_Record.accelerationSamples.empty());

    SensorsStop();
    EXPECT_FALSE(SensorsIsGyroAvailable());
}

TEST_F(SensorsTest, MotionIsReportedInOrderTurnedByTheContentOrientation)
{
    SensorsSetGyroEnabled(true);
    SensorsStart();
    s_SensorsManager->DeliverGyro(1.0, CMVector3{1, 2, 3});
    CMDeviceMotionSample sample;
    sample.rotationRate = CMVector3{4, 5, 6};
    sample.userAcceleration = CMVector3{7, 8, 9};
    sample.gravity = CMVector3{0, -1, 0.5};
    s_SensorsManager->DeliverDeviceMotion(1.0, sample);  // identity attitude
    m_Record.orientation = 3;
    SensorsUpdateMotion();
    std::vector<std::string> expected{"gyro -2 1 3", "rotation -5 4 6", "user -8 7 9", "gravity 1 0 0.5",
                                      "attitude 0 0 0.707107 -0.707107"};
    EXPECT_EQ(m_Record.log, expected);
}

TEST_F(SensorsTest, TheAttitudeTurnIsTheProductWithTheOrientationsQuaternion)
{
    SensorsSetGyroEnabled(true);
    SensorsStart();
    CMDeviceMotionSample sample;
    // A quarter turn about x: (sin 45°, 0, 0, cos 45°).
    sample.attitude[0] = 0.70710677;
    sample.attitude[3] = 0.70710677;
    s_SensorsManager->DeliverDeviceMotion(1.0, sample);
    struct Case
    {
        int32_t orientation;
        const char* attitude;
    };
    const Case cases[] = {
        {1, "attitude 0.707107 0 0 0.707107"},
        {2, "attitude 0 -0.707107 0.707107 0"},
        {3, "attitude -0.5 -0.5 0.5 -0.5"},
        {4, "attitude -0.5 0.5 -0.5 -0.5"},
    };
    for (const Case& c : cases)
    {
        m_Record.log.clear();
        m_Record.orientation = c.orientation;
        SensorsUpdateMotion();
        ASSERT_EQ(m_Record.log.size(), 5u);
        EXPECT_EQ(m_Record.log[4], c.attitude) << "orientation " << c.orientation;
    }
}

TEST_F(SensorsTest, AccelerometerSamplesGoToTheEngineTurnedWithTheirTimestamp)
{
    SensorsStart();
    SensorsUpdateAccelerometer();
    EXPECT_TRUE(m_Record.accelerationSamples.empty());  // no sample yet
    s_SensorsManager->DeliverAccelerometer(2.5, CMVector3{1, 2, 3});
    struct Case
    {
        int32_t orientation;
        std::vector<float> reported;
    };
    const Case cases[] = {
        {1, {1, 2, 3, 2.5f}}, {2, {-1, -2, 3, 2.5f}}, {3, {-2, 1, 3, 2.5f}}, {4, {2, -1, 3, 2.5f}}, {0, {1, 2, 3, 2.5f}},
    };
    for (const Case& c : cases)
    {
        m_Record.accelerationSamples.clear();
        m_Record.orientation = c.orientation;
        SensorsUpdateAccelerometer();
        ASSERT_EQ(m_Record.accelerationSamples.size(), 1u);
        EXPECT_EQ(m_Record.accelerationSamples[0], c.reported) << "orientation " << c.orientation;
    }
}

TEST_F(SensorsTest, WithoutControllersTheAggregatedKeysAreReleasedEveryFrame)
{
    for (int frame = 0; frame < 2; ++frame)
    {
        m_Record.log.clear();
        ControllersUpdate();
        ASSERT_EQ(m_Record.log.size(), size_t(BTN_COUNT));
        for (int32_t n = 0; n < BTN_COUNT; ++n)
            EXPECT_EQ(m_Record.log[n], "key joystick button " + std::to_string(n) + " up");
    }
    EXPECT_EQ(ControllersGetCount(), 0);
    char name[64];
    ControllersGetName(0, name, sizeof(name));
    EXPECT_STREQ(name, "unknown");
}

TEST_F(SensorsTest, TheControllerClassIsLoadedOnceEvenWhenItWasMissing)
{
    ControllersUpdate();
    RegisterControllers();
    AddController("Acme", true);
    ControllersUpdate();
    EXPECT_EQ(ControllersGetCount(), 0);
    EXPECT_FALSE(HasKey("joystick 1 button 0"));
}

TEST_F(SensorsTest, PressingAOnTheSecondControllerSetsItsKeyTheAggregatedKeyAndTheAxis)
{
    RegisterControllers();
    AddController("First", true);
    GCController* second = AddController("Second", true);
    second->profile.buttonA.pressed = true;
    second->profile.buttonA.value = 0.75f;
    ControllersUpdate();
    EXPECT_TRUE(Key("joystick 2 button 14"));
    EXPECT_FALSE(Key("joystick 1 button 14"));
    EXPECT_TRUE(Key("joystick button 14"));
    EXPECT_FALSE(Key("joystick button 13"));
    EXPECT_FLOAT_EQ(Axis(2, 14), 0.75f);
    EXPECT_EQ(ControllersGetCount(), 2);

    second->profile.buttonA.pressed = false;
    ControllersUpdate();
    EXPECT_FALSE(Key("joystick button 14"));
}

TEST_F(SensorsTest, TheExtendedProfileMapsSticksTriggersAndButtonsInItsReportOrder)
{
    RegisterControllers();
    GCController* pad = AddController("Pad", true);
    GCGamepad& profile = pad->profile;
    profile.leftThumbstick.xAxis.value = 0.25f;
    profile.leftThumbstick.yAxis.value = 0.5f;
    profile.rightThumbstick.xAxis.value = -0.125f;
    profile.rightThumbstick.yAxis.value = -1.0f;
    GCControllerButtonInput* buttons[] = {&profile.dpad.up,     &profile.dpad.right,     &profile.dpad.down,
                                          &profile.dpad.left,   &profile.buttonA,        &profile.buttonB,
                                          &profile.buttonY,     &profile.buttonX,        &profile.leftShoulder,
                                          &profile.rightShoulder, &profile.leftTrigger, &profile.rightTrigger};
    for (GCControllerButtonInput* button : buttons)
    {
        button->pressed = true;
        button->value = 1.0f;
    }
    ControllersUpdate();
    EXPECT_FLOAT_EQ(Axis(1, 0), 0.25f);
    EXPECT_FLOAT_EQ(Axis(1, 1), -0.5f);
    EXPECT_FLOAT_EQ(Axis(1, 2), -0.125f);
    EXPECT_FLOAT_EQ(Axis(1, 3), 1.0f);
    std::vector<std::string> perController;
    for (const std::string& line : m_Record.log)
        if (line.rfind("key joystick 1 ", 0) == 0)
            perController.push_back(line);
    std::vector<std::string> expected;
    for (int button : {4, 5, 6, 7, 14, 13, 12, 15, 8, 9, 10, 11})
        expected.push_back("key joystick 1 button " + std::to_string(button) + " down");
    expected.push_back("key joystick 1 button 0 up");
    EXPECT_EQ(perController, expected);
    for (int button : {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})
        EXPECT_FLOAT_EQ(Axis(1, button), 1.0f) << button;
}

TEST_F(SensorsTest, TheBasicProfileHasOnlyTheDpadAxesAndNoTriggers)
{
    RegisterControllers();
    GCController* pad = AddController("Plain", false);
    pad->profile.dpad.up.pressed = true;
    pad->profile.dpad.up.value = 1.0f;
    pad->profile.dpad.left.pressed = true;
    pad->profile.dpad.left.value = 1.0f;
    ControllersUpdate();
    EXPECT_FLOAT_EQ(Axis(1, 0), -1.0f);
    EXPECT_FLOAT_EQ(Axis(1, 1), -1.0f);
    EXPECT_FALSE(HasAxis(1, 2));
    EXPECT_FALSE(HasAxis(1, 3));
    EXPECT_FALSE(HasAxis(1, 10));
    EXPECT_FALSE(HasAxis(1, 11));
    EXPECT_FALSE(HasKey("joystick 1 button 10"));
    EXPECT_TRUE(Key("joystick 1 button 4"));

    // A controller with no gamepad profile reports only its pause button.
    pad->hasGamepad = false;
    m_Record.axes.clear();
    ControllersUpdate();
    EXPECT_TRUE(m_Record.axes.empty());
}

TEST_F(SensorsTest, APausePressShowsAsButtonZeroForExactlyOneFrameAndTwoPressesCancel)
{
    RegisterControllers();
    AddController("One", true);
    GCController* second = AddController("Two", true);
    ControllersUpdate();  // installs the pause handlers
    ASSERT_TRUE(second->controllerPausedHandler);
    second->PressPause();
    ControllersUpdate();
    EXPECT_TRUE(Key("joystick 2 button 0"));
    EXPECT_TRUE(Key("joystick button 0"));
    EXPECT_FALSE(Key("joystick 1 button 0"));
    ControllersUpdate();
    EXPECT_FALSE(Key("joystick 2 button 0"));
    EXPECT_FALSE(Key("joystick button 0"));
    second->PressPause();
    second->PressPause();
    ControllersUpdate();
    EXPECT_FALSE(Key("joystick 2 button 0"));
}

TEST_F(SensorsTest, AControllerHandlerAlreadyInstalledIsKept)
{
    RegisterControllers();
    GCController* pad = AddController("Own", true);
    int presses = 0;
    pad->controllerPausedHandler = [&presses](GCController*) { ++presses; };
    ControllersUpdate();
    pad->PressPause();
    ControllersUpdate();
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(Key("joystick 1 button 0"));
}

TEST_F(SensorsTest, ControllerMotionFillsAxesFifteenToTwentySevenAfterTheButtons)
{
    RegisterControllers();
    GCController* pad = AddController("Moving", true);
    pad->profile.buttonX.value = 0.5f;
    GCMotion motion;
    motion.gravity = CMVector3{0.1, 0.2, 0.3};
    motion.userAcceleration = CMVector3{0.4, 0.5, 0.6};
    motion.rotationRate = CMVector3{0.7, 0.8, 0.9};
    motion.attitude[0] = 0.1;
    motion.attitude[1] = 0.2;
    motion.attitude[2] = 0.3;
    motion.attitude[3] = 0.4;
    pad->motion = &motion;
    for (bool answers : {false, true})
    {
        motion.answersHasAttitudeAndRotationRate = answers;
        motion.hasAttitudeAndRotationRate = true;
        ControllersUpdate();
        const float expected[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 0.1f, 0.2f, 0.3f, 0.4f};
        for (int32_t i = 0; i < 13; ++i)
            EXPECT_FLOAT_EQ(Axis(1, 15 + i), expected[i]) << "axis " << 15 + i;
    }
}

TEST_F(SensorsTest, MotionWithoutAttitudeIsEstimatedFromGravity)
{
    RegisterControllers();
    GCController* pad = AddController("Tilting", true);
    GCMotion motion;
    motion.answersHasAttitudeAndRotationRate = true;
    motion.hasAttitudeAndRotationRate = false;
    motion.rotationRate = CMVector3{9, 9, 9};
    pad->motion = &motion;

    // Straight down: the identity, and no turn since the identity start.
    motion.gravity = CMVector3{0, 0, -1};
    ControllersUpdate();
    for (int32_t axis : {21, 22, 23, 24, 25, 26})
        EXPECT_FLOAT_EQ(Axis(1, axis), 0.0f) << axis;
    EXPECT_FLOAT_EQ(Axis(1, 27), 1.0f);

    // Tilted to +x a second later: a quarter turn about y. The rate is
    // the angle over (previous time - now), so a second later it is the
    // negated angle.
    m_Record.now += 1.0;
    motion.gravity = CMVector3{1, 0, 0};
    ControllersUpdate();
    EXPECT_NEAR(Axis(1, 24), 0.0f, 1e-6f);
    EXPECT_NEAR(Axis(1, 25), 0.70710677f, 1e-6f);
    EXPECT_NEAR(Axis(1, 26), 0.0f, 1e-6f);
    EXPECT_NEAR(Axis(1, 27), 0.70710677f, 1e-6f);
    EXPECT_NEAR(Axis(1, 21), -1.5707964f, 1e-5f);
    EXPECT_NEAR(Axis(1, 22), 0.0f, 1e-6f);
    EXPECT_NEAR(Axis(1, 23), 0.0f, 1e-6f);

    // Straight up: the half turn (0, 0, 1, 0).
    m_Record.now += 1.0;
    motion.gravity = CMVector3{0, 0, 1};
    ControllersUpdate();
    EXPECT_FLOAT_EQ(Axis(1, 26), 1.0f);
    EXPECT_FLOAT_EQ(Axis(1, 27), 0.0f);

    // No gravity at all: the identity.
    m_Record.now += 1.0;
    motion.gravity = CMVector3{0, 0, 0};
    ControllersUpdate();
    EXPECT_FLOAT_EQ(Axis(1, 27), 1.0f);
}

TEST_F(SensorsTest, TwoEstimatesAtTheSameMomentReportARateOfZero)
{
    RegisterControllers();
    GCController* pad = AddController("Still", true);
    GCMotion motion;
    motion.answersHasAttitudeAndRotationRate = true;
    pad->motion = &motion;
    motion.gravity = CMVector3{0, 0, -1};
    ControllersUpdate();
    motion.gravity = CMVector3{1, 0, 0};  // turned, but at the same time
    ControllersUpdate();
    for (int32_t axis : {21, 22, 23})
    {
        EXPECT_TRUE(std::isfinite(Axis(1, axis))) << axis;
        EXPECT_EQ(Axis(1, axis), 0.0f) << axis;
    }
    EXPECT_NEAR(Axis(1, 27), 0.70710677f, 1e-6f);
}

TEST_F(SensorsTest, JoystickNamesSayProfileConnectionNumberAndVendor)
{
    RegisterControllers();
    GCController* wired = AddController("Acme Pad", true);
    wired->attachedToDevice = true;
    AddController("Other", false);
    GCController* forwarded = AddController("Forwarded Remote", true);
    forwarded->attachedToDevice = true;
    ControllersUpdate();
    struct Case
    {
        int32_t index;
        const char* name;
    };
    const Case cases[] = {
        {0, "[extended,wired] joystick 1 by Acme Pad"},
        {1, "[basic,wireless] joystick 2 by Other"},
        {2, "[extended,unknown] joystick 3 by Forwarded Remote"},
        {3, "unknown"},
        {-1, "unknown"},
    };
    for (const Case& c : cases)
    {
        char name[128];
        ControllersGetName(c.index, name, sizeof(name));
        EXPECT_STREQ(name, c.name) << c.index;
    }
    char small[8];
    ControllersGetName(0, small, sizeof(small));
    EXPECT_STREQ(small, "[extend");
}

TEST_F(SensorsTest, TheDefaultEntryPointsWriteTheEnginesMotionStateAndAccelerationSamples)
{
    SetSensorsEngineCalls(nullptr);
    ResetIPhoneMotionStateForTests();
    ClearAccelerationSamples();
    SetGyroRotationRate(1, 1, 1);
    SetMotionAttitude(1, 0, 0, 0);
    SensorsUpdateMotion();  // no manager: zeros and the identity
    const IPhoneMotionState& state = GetIPhoneMotionState();
    EXPECT_EQ(state.gyroRotationRate[0], 0.0f);
    EXPECT_EQ(state.attitude[0], 0.0f);
    EXPECT_EQ(state.attitude[3], 1.0f);

    s_SensorsHardware.accelerometer = false;  // no player settings: frequency 0 anyway
    SensorsStart();
    ASSERT_NE(s_SensorsManager, nullptr);
    s_SensorsManager->startAccelerometerUpdates();
    s_SensorsManager->DeliverAccelerometer(1.0, CMVector3{0.5, 0.25, -1});
    m_Record.orientation = 2;
    SensorsUpdateAccelerometer();
    std::vector<AccelerationSample> samples = GetAccelerationSamples();
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_EQ(samples[0].x, -0.5f);
    EXPECT_EQ(samples[0].y, -0.25f);
    EXPECT_EQ(samples[0].z, -1.0f);
    ClearAccelerationSamples();
    ResetIPhoneMotionStateForTests();
}
}
