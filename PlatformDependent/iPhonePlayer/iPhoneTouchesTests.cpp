#include "PlatformDependent/iPhonePlayer/iPhoneTouches.h"
#include "Platform/Host/iOS/HostUIKit.h"
#include "PlatformDependent/iPhonePlayer/ScreenManagerIPhone.h"
#include "PlatformDependent/iPhonePlayer/iPhonePlatformGlue.h"
#include "Runtime/Input/InputTestFixture.h"
#include "Runtime/Utilities/PlatformShellForTests.h"
#include <gtest/gtest.h>
#include <deque>
#include <string>
#include <vector>

namespace
{
int s_TouchTestControllerUpdates = 0;
bool s_TouchTestDisableClassic = false;

class IPhoneTouchesTest : public inputtests::InputTest
{
protected:
    void SetUp() override
    {
        InputTest::SetUp();
        s_TouchTestControllerUpdates = 0;
        SetIPhonePlatformSettingsProvider([] {
            IPhonePlatformSettings settings;
            settings.disableOldInputManagerSupport = s_TouchTestDisableClassic;
            return settings;
        });
        ClassicControllerHooks hooks;
        hooks.update = [] { ++s_TouchTestControllerUpdates; };
        hooks.getCount = [] { return 2; };
        hooks.getName = [](int32_t index, char* buffer, int32_t size) {
            snprintf(buffer, size_t(size), "Controller %d", int(index));
        };
        SetClassicControllerHooks(hooks);
        ResetIPhoneScreenStateForTests();
        m_PreviousScreen = SetScreenManager(&m_Screen);
        m_Screen.UpdateScreenSize(640, 960, 1);
        m_MainView.boundsWidth = 320;
        m_MainView.boundsHeight = 480;
        m_OtherView.boundsWidth = 160;
        m_OtherView.boundsHeight = 240;
        SetTouchMainView(&m_MainView);
        ResetTouchCapabilitiesForTests();
        InitializeInputBackends();
    }
    void TearDown() override
    {
        ShutdownInputBackends();
        SetTouchMainView(nullptr);
        SetViewTouchProcessing(&m_OtherView, -1);
        SetScreenManager(m_PreviousScreen);
        ResetIPhoneScreenStateForTests();
        SetClassicControllerHooks(ClassicControllerHooks());
        SetIPhonePlatformSettingsProvider(nullptr);
        s_TouchTestDisableClassic = false;
        GetMainScreenState().forceTouchCapability = 1;
        ResetTouchCapabilitiesForTests();
        InputTest::TearDown();
    }

    UITouch* NewTouch(double x, double y, int32_t phase = UITouch::kBegan, UIView* view = nullptr)
    {
        UITouch& touch = m_UITouches.emplace_back();
        touch.view = view ? view : &m_MainView;
        touch.phase = phase;
        touch.location = touch.previousLocation = CGPoint{x, y};
        touch.timestamp = m_Now;
        return &touch;
    }
    static void Move(UITouch* touch, double x, double y, double now)
    {
        touch->previousLocation = touch->location;
        touch->location = CGPoint{x, y};
        touch->phase = UITouch::kMoved;
        touch->timestamp = now;
    }
    // One callback: `changed` changed; the event lists `all` (default: changed).
    static void Callback(std::vector<UITouch*> changed, std::vector<UITouch*> all = {})
    {
        if (all.empty())
            all = changed;
        TrackTouches(changed.data(), changed.size(), all.data(), all.size());
    }
    static std::vector<IPhoneTouch> Published()
    {
        std::vector<IPhoneTouch> touches(static_cast<size_t>(GetTouchCount()));
        for (int32_t i = 0; i < GetTouchCount(); ++i)
            EXPECT_TRUE(GetTouch(i, touches[size_t(i)]));
        return touches;
    }

    ScreenManagerIPhone m_Screen;
    ScreenManager* m_PreviousScreen = nullptr;
    UIView m_MainView;
    UIView m_OtherView;
    std::deque<UITouch> m_UITouches;
    double m_Now = 100.0;
};
}

TEST_F(IPhoneTouchesTest, FingersGetSlotIdsAndAFreedIdIsReused)
{
    UITouch* a = NewTouch(10, 10);
    UITouch* b = NewTouch(20, 20);
    Callback({a, b});
    UpdateTouches();
    std::vector<IPhoneTouch> touches = Published();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].id, 0);
    EXPECT_EQ(touches[1].id, 1);
    EXPECT_EQ(touches[0].phase, UITouch::kBegan);

    a->phase = UITouch::kEnded;
    Callback({a}, {a, b});
    UpdateTouches();
    touches = Published();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].phase, UITouch::kEnded);
    EXPECT_EQ(touches[1].phase, UITouch::kStationary);

    UITouch* c = NewTouch(30, 30);
    Callback({c}, {b, c});
    UpdateTouches();
    touches = Published();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].id, 0) << "the new finger takes the freed slot";
    EXPECT_EQ(touches[0].phase, UITouch::kBegan);
    EXPECT_EQ(touches[1].id, 1);
}

TEST_F(IPhoneTouchesTest, TouchThatBeginsAndEndsWithinOneFrameIsPublishedTwice)
{
    UITouch* t = NewTouch(160, 120);
    Callback({t});
    t->phase = UITouch::kEnded;
    t->timestamp = m_Now + 0.01;
    Callback({t});
    UpdateTouches();
    std::vector<IPhoneTouch> touches = Published();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].phase, UITouch::kBegan);
    EXPECT_FLOAT_EQ(touches[0].position.x, 320.0f);
    EXPECT_FLOAT_EQ(touches[0].position.y, 720.0f);
    EXPECT_FLOAT_EQ(touches[0].rawPosition.y, 120.0f);
    UpdateTouches();
    touches = Published();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].phase, UITouch::kEnded);
    EXPECT_FLOAT_EQ(touches[0].deltaPosition.x, 0.0f);
    UpdateTouches();
    EXPECT_EQ(GetTouchCount(), 0) << "the slot is free";
}

TEST_F(IPhoneTouchesTest, DeltasAccumulateBetweenPublicationsAndStillTouchesTurnStationary)
{
    UITouch* t = NewTouch(100, 100);
    Callback({t});
    UpdateTouches();
    Move(t, 110, 100, m_Now + 0.01);
    Callback({t});
    Move(t, 120, 90, m_Now + 0.03);
    Callback({t});
    UpdateTouches();
    std::vector<IPhoneTouch> touches = Published();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].phase, UITouch::kMoved);
    EXPECT_FLOAT_EQ(touches[0].deltaPosition.x, 40.0f) << "20 points = 40 pixels";
    EXPECT_FLOAT_EQ(touches[0].deltaPosition.y, 20.0f) << "y grows upward";
    EXPECT_NEAR(touches[0].deltaTime, 0.03f, 1e-5f);
    UpdateTouches();
    touches = Published();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].phase, UITouch::kStationary);
    EXPECT_FLOAT_EQ(touches[0].deltaPosition.x, 0.0f);
    EXPECT_EQ(GetActiveTouchCount(), 1);
}

TEST_F(IPhoneTouchesTest, DroppedTouchIsCancelledAtTheNextCallback)
{
    UITouch* a = NewTouch(10, 10);
    UITouch* b = NewTouch(20, 20);
    Callback({a, b});
    UpdateTouches();
    Move(b, 30, 30, m_Now + 0.02);
    Callback({b}, {b});  // the event no longer lists a
    UpdateTouches();
    std::vector<IPhoneTouch> touches = Published();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].phase, UITouch::kCancelled);
    EXPECT_EQ(touches[1].phase, UITouch::kMoved);
    EXPECT_EQ(GetActiveTouchCount(), 1);
    UpdateTouches();
    EXPECT_EQ(GetTouchCount(), 1);
}

TEST_F(IPhoneTouchesTest, ViewRoutingIgnoresOrRelocatesTouches)
{
    SetViewTouchProcessing(&m_OtherView, 0);
    Callback({NewTouch(10, 10, UITouch::kBegan, &m_OtherView)});
    UpdateTouches();
    EXPECT_EQ(GetTouchCount(), 0) << "mode 0: ignored";

    SetViewTouchProcessing(&m_OtherView, 1);
    Callback({NewTouch(160, 240, UITouch::kBegan, &m_OtherView)});
    UpdateTouches();
    std::vector<IPhoneTouch> touches = Published();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_FLOAT_EQ(touches[0].position.x, 320.0f) << "mode 1: located with the main view's bounds";
    EXPECT_FLOAT_EQ(touches[0].position.y, 480.0f);

    SetViewTouchProcessing(&m_OtherView, 7);
    Callback({NewTouch(80, 120, UITouch::kBegan, &m_OtherView)});
    UpdateTouches();
    touches = Published();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_FLOAT_EQ(touches[1].position.x, 320.0f) << "other modes: the touch's own view";
}

TEST_F(IPhoneTouchesTest, A129thTouchIsRefused)
{
    shelltest::ScopedLogCapture log;
    std::vector<UITouch*> touches;
    for (int i = 0; i < kMaxTouchSlots + 1; ++i)
        touches.push_back(NewTouch(i, i));
    Callback(touches);
    ASSERT_EQ(log.GetEntries().size(), 1u);
    EXPECT_EQ(log.GetEntries()[0].message, "Out of free touches!");
    UpdateTouches();
    EXPECT_EQ(GetTouchCount(), kMaxTouchSlots);
    IPhoneTouch last;
    ASSERT_TRUE(GetTouch(kMaxTouchSlots - 1, last));
    EXPECT_EQ(last.id, kMaxTouchSlots - 1);
    EXPECT_FALSE(GetTouch(kMaxTouchSlots, last));
    EXPECT_FALSE(GetTouch(-1, last));
}

TEST_F(IPhoneTouchesTest, IndirectTouchesAreNotActiveAndResetClearsEverything)
{
    UITouch* direct = NewTouch(10, 10);
    UITouch* indirect = NewTouch(20, 20);
    indirect->type = UITouch::kIndirect;
    Callback({direct, indirect});
    UpdateTouches();
    EXPECT_EQ(GetTouchCount(), 2);
    EXPECT_EQ(GetActiveTouchCount(), 1);
    AddAccelerationSample(0, 0, -1, 5.0);
    ResetTouchInput();
    EXPECT_EQ(GetTouchCount(), 0);
    EXPECT_EQ(GetActiveTouchCount(), 0);
    EXPECT_TRUE(GetAccelerationSamples().empty());
    UpdateTouches();
    EXPECT_EQ(GetTouchCount(), 0);
}

TEST_F(IPhoneTouchesTest, PressureComesFromForceWhenForceTouchIsAvailable)
{
    UITouch* t = NewTouch(10, 10);
    t->force = 2.0;
    t->maximumPossibleForce = 6.0;
    Callback({t});
    UpdateTouches();
    EXPECT_FLOAT_EQ(Published()[0].pressure, 1.0f);
    EXPECT_FALSE(IsTouchPressureSupported());

    ShutdownInputBackends();
    GetMainScreenState().forceTouchCapability = 2;
    ResetTouchCapabilitiesForTests();
    InitializeInputBackends();
    t = NewTouch(10, 10);
    t->force = 2.0;
    t->maximumPossibleForce = 6.0;
    Callback({t});
    UpdateTouches();
    EXPECT_FLOAT_EQ(Published()[0].pressure, 2.0f);
    EXPECT_FLOAT_EQ(Published()[0].maximumPressure, 6.0f);
    EXPECT_TRUE(IsTouchPressureSupported());
}

TEST_F(IPhoneTouchesTest, PublishedTouchesDriveTheMouseSimulationThenTheControllers)
{
    UITouch* t = NewTouch(160, 120);
    Callback({t});
    UpdateTouches();
    EXPECT_EQ(s_TouchTestControllerUpdates, 1);
    EXPECT_FLOAT_EQ(m_Input->GetMousePosition().x, 320.0f);
    EXPECT_FLOAT_EQ(m_Input->GetMousePosition().y, 720.0f);
    EXPECT_TRUE(m_Input->GetMouseButton(0));
    std::vector<core::string> names;
    GetPlatformJoystickNames(names);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[1], core::string("Controller 1"));
}

TEST_F(IPhoneTouchesTest, AccelerationSamplesAreKeptPerFrameUpTo120)
{
    for (int i = 0; i < 121; ++i)
        AddAccelerationSample(float(i), 0, 0, 10.0 + i * 0.01);
    std::vector<AccelerationSample> samples = GetAccelerationSamples();
    ASSERT_EQ(samples.size(), kMaxAccelerationSamples);
    EXPECT_EQ(samples[0].deltaTime, 0.0f) << "no previous sample";
    EXPECT_NEAR(samples[1].deltaTime, 0.01f, 1e-5f);
    EXPECT_EQ(samples.back().x, 119.0f) << "the 121st is dropped";
    UpdateTouches();
    AddAccelerationSample(7, 0, 0, 11.5);
    samples = GetAccelerationSamples();
    ASSERT_EQ(samples.size(), 1u) << "the next frame's first sample clears the list";
    EXPECT_NEAR(samples[0].deltaTime, 11.5 - (10.0 + 120 * 0.01), 1e-4);
}

TEST_F(IPhoneTouchesTest, QueriesOfTheDevice)
{
    EXPECT_FALSE(IsMousePresent());
    EXPECT_TRUE(IsMultiTouchEnabled());
    m_MainView.multipleTouchEnabled = false;
    EXPECT_FALSE(IsMultiTouchEnabled());
    GetMainScreenState().deviceOrientation = 3;
    EXPECT_EQ(GetDeviceOrientation(), 3);
    EXPECT_TRUE(GetMainScreenState().generatingOrientationNotifications);
    ResetTouchCapabilitiesForTests(1);
    EXPECT_TRUE(IsStylusTouchSupported());
    EXPECT_TRUE(IsTouchPressureSupported());
}

namespace
{
class IPhoneTouchesClassicOffTest : public IPhoneTouchesTest
{
protected:
    void SetUp() override
    {
        s_TouchTestDisableClassic = true;
        IPhoneTouchesTest::SetUp();
    }
};
}

TEST_F(IPhoneTouchesClassicOffTest, NothingIsPublishedAndTheMouseHearsNoTouches)
{
    EXPECT_FALSE(IsClassicTouchTrackingEnabled());
    Callback({NewTouch(160, 120)});
    UpdateTouches();
    EXPECT_EQ(GetTouchCount(), 0);
    EXPECT_FALSE(m_Input->GetMouseButton(0));
}
