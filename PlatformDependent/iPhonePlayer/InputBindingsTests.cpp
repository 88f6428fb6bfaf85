#include "PlatformDependent/iPhonePlayer/InputBindings.h"
#include "Runtime/ScriptBindings/UnhandledExceptionBindings.h"
#include <gtest/gtest.h>
#include <cstddef>
#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <thread>
#include "Platform/Host/iOS/HostUIKit.h"
#include "Platform/Host/iOS/ProcessCrashInfo.h"
#include "PlatformDependent/iPhonePlayer/PlayerPrefsBindings.h"
#include "PlatformDependent/iPhonePlayer/ScreenManagerIPhone.h"
#include "PlatformDependent/iPhonePlayer/iPhonePlatformGlue.h"
#include "PlatformDependent/iPhonePlayer/iPhoneTouches.h"
#include "Runtime/Input/InputTestFixture.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Scripting/ScriptingObject.h"

namespace
{
int32_t g_InputBindingsExitStatus = -1;

// "Class: message" of the managed exception `body` raises, or "nothing raised".
std::string InputBindingsRaisedBy(const std::function<void()>& body)
{
    try
    {
        body();
    }
    catch (const ScriptingManagedException& e)
    {
        ScriptingExceptionPtr exception = e.GetException();
        return std::string(ScriptingClassGetName(ScriptingObjectGetClass(exception))) + ": " + ScriptingExceptionGetMessage(exception);
    }
    return "nothing raised";
}

class InputBindingsTest : public inputtests::InputTest
{
protected:
    void SetUp() override
    {
        InputTest::SetUp();
        ResetIPhoneScreenStateForTests();
        m_PreviousScreen = SetScreenManager(&m_Screen);
        m_Screen.UpdateScreenSize(640, 960, 1);
        m_MainView.boundsWidth = 320;
        m_MainView.boundsHeight = 480;
        SetTouchMainView(&m_MainView);
        ResetTouchCapabilitiesForTests();
        InitializeInputBackends();
    }
    void TearDown() override
    {
        ShutdownInputBackends();
        SetTouchMainView(nullptr);
        SetScreenManager(m_PreviousScreen);
        ResetIPhoneScreenStateForTests();
        ResetTouchCapabilitiesForTests();
        InputTest::TearDown();
    }

    UITouch* Finger(double x, double y)
    {
        UITouch& touch = m_UITouches.emplace_back();
        touch.view = &m_MainView;
        touch.phase = UITouch::kBegan;
        touch.location = touch.previousLocation = CGPoint{x, y};
        touch.timestamp = 10.0;
        touch.tapCount = 2;
        return &touch;
    }
    void PublishFingers(std::vector<UITouch*> fingers)
    {
        TrackTouches(fingers.data(), fingers.size(), fingers.data(), fingers.size());
        UpdateTouches();
    }

    ScreenManagerIPhone m_Screen;
    ScreenManager* m_PreviousScreen = nullptr;
    UIView m_MainView;
    std::deque<UITouch> m_UITouches;
};
}  // namespace

TEST_F(InputBindingsTest, KeyQueriesReadTheHeldPressedAndReleasedSets)
{
    using namespace Input_Bindings;
    m_Input->SetKeyState(97, true);  // pressed this frame, and held
    EXPECT_TRUE(GetKeyInt(97));
    EXPECT_TRUE(GetKeyDownInt(97));
    EXPECT_FALSE(GetKeyUpInt(97));
    m_Input->InputEndFrame();
    EXPECT_TRUE(GetKeyInt(97)) << "still held in the next frame";
    EXPECT_FALSE(GetKeyDownInt(97));
    m_Input->SetKeyState(97, false);
    EXPECT_FALSE(GetKeyInt(97));
    EXPECT_TRUE(GetKeyUpInt(97));

    m_Input->SetKeyState(669, true);
    EXPECT_TRUE(GetKeyInt(669)) << "the last valid code";
}

TEST_F(InputBindingsTest, KeyCodeZeroAnswersFalseAndCodesOutsideTheRangeRaise)
{
    using namespace Input_Bindings;
    const struct
    {
        int32_t code;
        const char* raised;
    } cases[] = {{0, "nothing raised"},
                 {1, "nothing raised"},
                 {669, "nothing raised"},
                 {670, "ArgumentException: Invalid KeyCode enum."},
                 {-1, "ArgumentException: Invalid KeyCode enum."}};
    for (const auto& c : cases)
    {
        for (bool (*query)(int32_t) : {&GetKeyInt, &GetKeyDownInt, &GetKeyUpInt})
        {
            bool answer = true;
            EXPECT_EQ(InputBindingsRaisedBy([&] { answer = query(c.code); }), c.raised) << c.code;
            if (c.code == 0)
            {
                EXPECT_FALSE(answer);
            }
        }
    }
}

TEST_F(InputBindingsTest, MouseButtonsAreKeys323To329)
{
    using namespace Input_Bindings;
    m_Input->SetKeyState(329, true);
    EXPECT_TRUE(GetMouseButton(6));
    EXPECT_TRUE(GetMouseButtonDown(6));
    EXPECT_FALSE(GetMouseButtonUp(6));
    EXPECT_FALSE(GetMouseButton(0));
    m_Input->SetKeyState(323, true);
    m_Input->SetKeyState(323, false);
    EXPECT_TRUE(GetMouseButtonUp(0));
    for (int32_t button : {7, -1})
    {
        EXPECT_EQ(InputBindingsRaisedBy([&] { GetMouseButton(button); }), "ArgumentException: Invalid mouse button index.") << button;
        EXPECT_EQ(InputBindingsRaisedBy([&] { GetMouseButtonDown(button); }), "ArgumentException: Invalid mouse button index.");
        EXPECT_EQ(InputBindingsRaisedBy([&] { GetMouseButtonUp(button); }), "ArgumentException: Invalid mouse button index.");
    }
}

TEST_F(InputBindingsTest, MouseCompositionAndFixedAnswers)
{
    using namespace Input_Bindings;
    m_Input->SetMousePosition(Vector2f(12.5f, 40.0f));
    m_Input->SetMouseScrollDelta(Vector2f(0.0f, -3.0f));
    Vector3f position(9, 9, 9);
    INTERNAL_get_mousePosition(&position);
    EXPECT_EQ(position, Vector3f(12.5f, 40.0f, 0.0f));
    Vector2f scroll(9, 9);
    INTERNAL_get_mouseScrollDelta(&scroll);
    EXPECT_EQ(scroll, Vector2f(0.0f, -3.0f));

    EXPECT_EQ(mainGyroIndex_Internal(), 0);
    EXPECT_FALSE(get_mousePresent());
    EXPECT_TRUE(get_touchSupported());

    set_imeCompositionMode(2);
    EXPECT_EQ(get_imeCompositionMode(), 2);
    EXPECT_EQ(m_Input->GetIMECompositionMode(), 2);
    m_Input->SetCompositionString("ka\xE3\x81\x8B");
    EXPECT_EQ(ScriptingStringToUtf8(get_compositionString()), "ka\xE3\x81\x8B");
    const Vector2f cursor(3.25f, -1.0f);
    INTERNAL_set_compositionCursorPos(&cursor);
    Vector2f read(0, 0);
    INTERNAL_get_compositionCursorPos(&read);
    EXPECT_EQ(read, cursor);
}

TEST_F(InputBindingsTest, AxesAndButtonsByName)
{
    using namespace Input_Bindings;
    EXPECT_EQ(GetAxisRaw(ScriptingStringNew("Horizontal")), m_Input->GetAxisRaw("Horizontal"));
    EXPECT_FALSE(GetButtonDown(ScriptingStringNew("Fire1")));
    EXPECT_FALSE(GetButtonUp(ScriptingStringNew("Fire1")));
}

TEST_F(InputBindingsTest, GetTouchCopiesTheWholeRecordAndChecksTheIndex)
{
    using namespace Input_Bindings;
    PublishFingers({Finger(10, 20), Finger(30, 40)});
    ASSERT_EQ(get_touchCount(), 2);
    IPhoneTouch expected;
    ASSERT_TRUE(GetTouch(1, expected));
    unsigned char record[sizeof(IPhoneTouch)];
    std::memset(record, 0xAB, sizeof(record));
    INTERNAL_CALL_GetTouch(1, reinterpret_cast<IPhoneTouch*>(record));
    EXPECT_EQ(std::memcmp(record, &expected, sizeof(record)), 0);
    EXPECT_EQ(reinterpret_cast<IPhoneTouch*>(record)->id, 1);
    EXPECT_EQ(reinterpret_cast<IPhoneTouch*>(record)->tapCount, 2);

    for (int32_t index : {2, -1})
        EXPECT_EQ(InputBindingsRaisedBy([&] { INTERNAL_CALL_GetTouch(index, reinterpret_cast<IPhoneTouch*>(record)); }),
                  "ArgumentException: Index out of bounds.")
            << index;
}

TEST_F(InputBindingsTest, ResetInputAxesEmptiesTheTouchTable)
{
    using namespace Input_Bindings;
    PublishFingers({Finger(10, 20)});
    ASSERT_EQ(get_touchCount(), 1);
    ResetInputAxes();
    EXPECT_EQ(get_touchCount(), 0);
    IPhoneTouch record;
    EXPECT_EQ(InputBindingsRaisedBy([&] { INTERNAL_CALL_GetTouch(0, &record); }), "ArgumentException: Index out of bounds.");
}

TEST_F(InputBindingsTest, DeviceOrientationIsTheScreenStates)
{
    GetMainScreenState().deviceOrientation = 3;
    EXPECT_EQ(Input_Bindings::get_deviceOrientation(), 3);
}

TEST_F(InputBindingsTest, RegisteredUnderTheirScriptNames)
{
    RegisterIPhonePlayerInternalCalls();
    for (const char* name :
         {"mainGyroIndex_Internal", "GetKeyInt", "GetKeyDownInt", "GetKeyUpInt", "GetAxisRaw", "GetButtonDown", "GetButtonUp",
          "GetMouseButton", "GetMouseButtonDown", "GetMouseButtonUp", "ResetInputAxes", "INTERNAL_get_mousePosition",
          "INTERNAL_get_mouseScrollDelta", "get_mousePresent", "INTERNAL_CALL_GetTouch", "get_touchCount", "get_touchSupported",
          "get_deviceOrientation", "get_imeCompositionMode", "set_imeCompositionMode", "get_compositionString",
          "INTERNAL_get_compositionCursorPos", "INTERNAL_set_compositionCursorPos"})
        EXPECT_NE(RuntimeResolveInternalCall((std::string("NuvexEngine.Input::") + name).c_str()), nullptr) << name;
    EXPECT_EQ(RuntimeResolveInternalCall("NuvexEngine.Input::GetKeyInt"), reinterpret_cast<const void*>(&Input_Bindings::GetKeyInt));
}

TEST(UnhandledExceptionHandlerBindings, OnTheMainThreadKeepsTheTextsAndEndsTheProcess)
{
    g_InputBindingsExitStatus = -1;
    ProcessExitFunction previous = SetProcessExitFunction([](int32_t status) { g_InputBindingsExitStatus = status; });

    std::thread other([] {
        UnhandledExceptionHandler_Bindings::NativeUnhandledExceptionHandler(ScriptingStringNew("a"), ScriptingStringNew("b"),
                                                                           ScriptingStringNew("c"));
    });
    other.join();
    EXPECT_EQ(g_InputBindingsExitStatus, -1) << "another thread does nothing";
    EXPECT_FALSE(IsEndingOnScriptException());
    EXPECT_EQ(GetScriptExceptionCrashText(0), nullptr);

    UnhandledExceptionHandler_Bindings::NativeUnhandledExceptionHandler(ScriptingStringNew("NullReferenceException"),
                                                                       ScriptingStringNew("Caf\xC3\xA9 closed"),
                                                                       ScriptingStringNew("at Game.Start ()"));
    EXPECT_EQ(g_InputBindingsExitStatus, 1);
    EXPECT_TRUE(IsEndingOnScriptException());
    EXPECT_STREQ(GetScriptExceptionCrashText(0), "NullReferenceException");
    EXPECT_STREQ(GetScriptExceptionCrashText(1), "Caf\xC3\xA9 closed");
    EXPECT_STREQ(GetScriptExceptionCrashText(2), "at Game.Start ()");

    SetProcessExitFunction(previous);
    ClearProcessCrashInfo();
}
