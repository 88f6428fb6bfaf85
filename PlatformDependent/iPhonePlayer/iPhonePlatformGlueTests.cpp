#include "PlatformDependent/iPhonePlayer/iPhonePlatformGlue.h"
#include "Runtime/BaseClasses/PlayerLoopCallbacks.h"
#include "Runtime/Input/InputTestFixture.h"
#include "Runtime/Utilities/PlatformShellForTests.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
std::vector<std::string>& GlueEvents()
{
    static std::vector<std::string> s_Events;
    return s_Events;
}

class RecordingKeyboardShell : public IKeyboardShell
{
public:
    void KeyboardOpen(int32_t type, bool autocorrection, bool multiline, bool secure, bool alert, const char* text,
                      const char* placeholder, int32_t characterLimit) override
    {
        GlueEvents().push_back("open " + std::to_string(type) + (autocorrection ? " ac" : "") + (multiline ? " ml" : "") +
                               (secure ? " sec" : "") + (alert ? " alert" : "") + " '" + text + "' '" + placeholder +
                               "' " + std::to_string(characterLimit));
    }
    void KeyboardShow() override { GlueEvents().push_back("show"); }
    void KeyboardLoseFocus() override { GlueEvents().push_back("lose focus"); }
    core::string KeyboardGetText() override { return core::string(text.c_str()); }
    void KeyboardSetText(const char* value) override { text = value; }
    int32_t KeyboardIsActive() override { return active; }
    int32_t KeyboardGetStatus() override { return 2; }
    void KeyboardSetCharacterLimit(int32_t limit) override { GlueEvents().push_back("limit " + std::to_string(limit)); }
    void KeyboardGetSelection(int32_t& start, int32_t& length) override { start = 3, length = 4; }
    void KeyboardSetSelection(int32_t start, int32_t length) override
    {
        GlueEvents().push_back("select " + std::to_string(start) + "," + std::to_string(length));
    }
    std::string text;
    int32_t active = 0;
};

class IPhonePlatformGlueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GlueEvents().clear();
        ResetIosPlatformEventsForTests();
        SetApplicationPauseSenderForTests([](bool paused) { GlueEvents().push_back(paused ? "pause true" : "pause false"); });
        SetDisplayListUpdateHook([] { GlueEvents().push_back("display list"); });
        SetKeyboardShell(&m_Keyboard);
    }
    void TearDown() override
    {
        SetApplicationPauseSenderForTests(nullptr);
        SetDisplayListUpdateHook(nullptr);
        SetKeyboardShell(nullptr);
        ResetIosPlatformEventsForTests();
    }
    RecordingKeyboardShell m_Keyboard;
};
}

TEST_F(IPhonePlatformGlueTest, PlatformEventsAreDeliveredOnceInTheirOrder)
{
    QueueApplicationResumeMessage();
    QueueApplicationPauseMessage();
    NotifyDisplayListChanged();
    EXPECT_TRUE(IsPauseMessagePending());
    EXPECT_TRUE(IsResumeMessagePending());
    DeliverIosPlatformEvents();
    EXPECT_EQ(GlueEvents(), (std::vector<std::string>{"display list", "pause true", "pause false"}));
    EXPECT_FALSE(IsPauseMessagePending());
    EXPECT_FALSE(IsResumeMessagePending());
    GlueEvents().clear();
    DeliverIosPlatformEvents();
    EXPECT_TRUE(GlueEvents().empty()) << "each flag is delivered once";
}

TEST_F(IPhonePlatformGlueTest, DeliveryRunsFromThePlayerLoopHook)
{
    InstallIosPlatformGlueLoopHooks();
    EXPECT_EQ(GetPlayerLoopCoreHooks().deliverPlatformEvents, &DeliverIosPlatformEvents);
    QueueApplicationPauseMessage();
    GetPlayerLoopCoreHooks().deliverPlatformEvents();
    EXPECT_EQ(GlueEvents(), std::vector<std::string>{"pause true"});
    RemoveIosPlatformGlueLoopHooks();
    EXPECT_EQ(GetPlayerLoopCoreHooks().deliverPlatformEvents, nullptr);
}

TEST_F(IPhonePlatformGlueTest, ScriptKeyboardOpensAtOnceAndShowsAtTheNextRepaint)
{
    KeyboardOnScreen keyboard;
    TouchScreenKeyboardArguments arguments{3, true, false, true, false, 20};
    TouchScreenKeyboard_InternalConstructorHelper(keyboard, arguments, "hi", "Name");
    EXPECT_EQ(GlueEvents(), std::vector<std::string>{"open 3 ac sec 'hi' 'Name' 20"});
    EXPECT_STREQ(keyboard.placeholder, "Name");
    EXPECT_EQ(keyboard.characterLimit, 20);
    ApplyPendingScreenRequests();
    EXPECT_EQ(GlueEvents().back(), "show");
    GlueEvents().clear();
    ApplyPendingScreenRequests();
    EXPECT_TRUE(GlueEvents().empty()) << "shown once";
    TouchScreenKeyboard_Internal_Destroy(keyboard);
    EXPECT_EQ(keyboard.placeholder, nullptr);
}

TEST_F(IPhonePlatformGlueTest, KeyboardBindingsForwardToTheShell)
{
    KeyboardOnScreen keyboard;
    TouchScreenKeyboard_SetText("abc");
    EXPECT_EQ(TouchScreenKeyboard_GetText(), core::string("abc"));
    EXPECT_FALSE(TouchScreenKeyboard_GetActive());
    m_Keyboard.active = 1;
    EXPECT_TRUE(TouchScreenKeyboard_GetActive());
    EXPECT_EQ(TouchScreenKeyboard_GetStatus(), 2);
    TouchScreenKeyboard_SetActive(true);
    TouchScreenKeyboard_SetActive(false);
    TouchScreenKeyboard_SetCharacterLimit(keyboard, 5);
    EXPECT_EQ(keyboard.characterLimit, 5);
    TouchScreenKeyboard_SetSelection(1, 2);
    int32_t start = 0, length = 0;
    TouchScreenKeyboard_GetSelection(start, length);
    EXPECT_EQ(start, 3);
    EXPECT_EQ(length, 4);
    HideKeyboard();
    EXPECT_EQ(GlueEvents(), (std::vector<std::string>{"show", "lose focus", "limit 5", "select 1,2", "lose focus"}));
}

TEST(IPhonePlatformGlue, KeyboardWithoutShellDoesNothing)
{
    SetKeyboardShell(nullptr);
    KeyboardOnScreen keyboard;
    TouchScreenKeyboard_InternalConstructorHelper(keyboard, TouchScreenKeyboardArguments{0, false, false, false, false, 0},
                                                  nullptr, nullptr);
    EXPECT_STREQ(keyboard.placeholder, "");
    ApplyPendingScreenRequests();
    EXPECT_EQ(TouchScreenKeyboard_GetText(), core::string(""));
    EXPECT_FALSE(TouchScreenKeyboard_GetActive());
    TouchScreenKeyboard_Internal_Destroy(keyboard);
    ResetIosPlatformEventsForTests();
}

TEST(IPhonePlatformGlue, MotionStateStartsAtRestAndKeepsWhatTheShellWrites)
{
    ResetIPhoneMotionStateForTests();
    const IPhoneMotionState& m = GetIPhoneMotionState();
    EXPECT_EQ(m.attitude[3], 1.0f);
    EXPECT_EQ(m.gravity[1], 0.0f);
    SetGyroRotationRate(1, 2, 3);
    SetMotionRotationRate(4, 5, 6);
    SetMotionGravity(0, -1, 0);
    SetMotionUserAcceleration(0.1f, 0.2f, 0.3f);
    SetMotionAttitude(0, 0, 0.7f, 0.7f);
    EXPECT_EQ(m.gyroRotationRate[2], 3.0f);
    EXPECT_EQ(m.motionRotationRate[0], 4.0f);
    EXPECT_EQ(m.gravity[1], -1.0f);
    EXPECT_EQ(m.userAcceleration[2], 0.3f);
    EXPECT_EQ(m.attitude[2], 0.7f);
    ResetIPhoneMotionStateForTests();
}

TEST(IPhonePlatformGlue, ClockAndSettingsComeFromTheirProviders)
{
    shelltest::FakePlatformShell shell;
    shelltest::ScopedPlatformShell installed(shell);
    shell.timeSinceStartup = 12.5;
    EXPECT_EQ(GetTimeSinceStartup(), 12.5);

    EXPECT_FALSE(EngineHideHomeButton());
    SetIPhonePlatformSettingsProvider([] {
        IPhonePlatformSettings settings;
        settings.hideHomeButton = true;
        settings.deferSystemGesturesMode = 5;
        return settings;
    });
    EXPECT_TRUE(EngineHideHomeButton());
    EXPECT_EQ(EngineDeferSystemGesturesMode(), 5);
    SetIPhonePlatformSettingsProvider(nullptr);
    EXPECT_EQ(EngineDeferSystemGesturesMode(), 0);
    Vibrate();
}

namespace
{
using IPhonePlatformGlueInputTest = inputtests::InputTest;
}

TEST_F(IPhonePlatformGlueInputTest, JoystickAxesAndKeysReachTheInputManager)
{
    SetJoystickAxis(2, 1, 0.75f);
    EXPECT_EQ(m_Input->GetJoystickPosition(2, 1), 0.75f);
    SetKeyPressed(97, true);
    EXPECT_TRUE(m_Input->GetKey(97));
    EXPECT_TRUE(m_Input->GetKeyDown(97));
    SetKeyPressed(97, false);
    EXPECT_TRUE(m_Input->GetKeyUp(97));
}
