#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>
#include "Runtime/Input/InputManagerTransfer.h"
#include "Runtime/Input/InputTestFixture.h"
#include "Runtime/Interfaces/ModuleInterfaces.h"
#include "Runtime/Misc/PlayerLoop/CorePlayerLoopCallbacks.h"
#include "Runtime/Serialize/GenerateTypeTree.h"
#include "Runtime/Serialize/TransferTestHelpers.h"
#include "Runtime/Serialize/TypeTree.h"

using namespace inputtests;

namespace
{
class InputManagerTest : public InputTest
{
protected:
    // The GUI events queued so far, oldest first.
    std::vector<InputEvent> Events()
    {
        std::vector<InputEvent> events;
        for (int32_t i = 0; i < GetGUIEventManager().GetEventCount(); ++i)
            events.push_back(*GetGUIEventManager().GetEventAt(i));
        return events;
    }
};

struct InputManagerTestAxisRow
{
    const char* name;
    int32_t type;
    const char* positive;
    const char* altPositive;
    float gravity;
    float dead;
    float sensitivity;
    bool invert;
    int32_t axis;
};

// Bytes of one serialized string: length, text, padding to 4.
void InputManagerTestPutString(std::vector<uint8_t>& bytes, const char* text)
{
    const int32_t length = static_cast<int32_t>(std::strlen(text));
    bytes.insert(bytes.end(), reinterpret_cast<const uint8_t*>(&length), reinterpret_cast<const uint8_t*>(&length) + 4);
    bytes.insert(bytes.end(), text, text + length);
    while (bytes.size() % 4 != 0)
        bytes.push_back(0);
}

template<typename T>
void InputManagerTestPut(std::vector<uint8_t>& bytes, T value)
{
    bytes.insert(bytes.end(), reinterpret_cast<const uint8_t*>(&value), reinterpret_cast<const uint8_t*>(&value) + sizeof(T));
}
} // namespace

TEST_F(InputManagerTest, IsTheManagerOfSlotOne)
{
    EXPECT_EQ(GetInputManager(), m_Input);
    SetManagerBySlot(kInputManagerSlot, nullptr);
    EXPECT_EQ(GetInputManager(), nullptr);
}

TEST_F(InputManagerTest, DefaultAxesAreTheEighteenRowsInOrder)
{
    const InputManagerTestAxisRow rows[] = {
        {"Horizontal", 0, "right", "d", 3, 0.001f, 3, false, 0},
        {"Vertical", 0, "up", "w", 3, 0.001f, 3, false, 0},
        {"Fire1", 0, "left ctrl", "mouse 0", 1000, 0.001f, 1000, false, 0},
        {"Fire2", 0, "left alt", "mouse 1", 1000, 0.001f, 1000, false, 0},
        {"Fire3", 0, "left shift", "mouse 2", 1000, 0.001f, 1000, false, 0},
        {"Jump", 0, "space", "", 1000, 0.001f, 1000, false, 0},
        {"Mouse X", 1, "", "", 0, 0, 0.1f, false, 0},
        {"Mouse Y", 1, "", "", 0, 0, 0.1f, false, 1},
        {"Mouse ScrollWheel", 1, "", "", 0, 0, 0.1f, false, 2},
        {"Horizontal", 2, "", "", 0, 0.19f, 1, false, 0},
        {"Vertical", 2, "", "", 0, 0.19f, 1, true, 1},
        {"Fire1", 0, "joystick button 0", "", 1000, 0.001f, 1000, false, 0},
        {"Fire2", 0, "joystick button 1", "", 1000, 0.001f, 1000, false, 0},
        {"Fire3", 0, "joystick button 2", "", 1000, 0.001f, 1000, false, 0},
        {"Jump", 0, "joystick button 3", "", 1000, 0.001f, 1000, false, 0},
        {"Submit", 0, "return", "joystick button 0", 1000, 0.001f, 1000, false, 0},
        {"Submit", 0, "enter", "space", 1000, 0.001f, 1000, false, 0},
        {"Cancel", 0, "escape", "joystick button 1", 1000, 0.001f, 1000, false, 0},
    };
    ASSERT_EQ(m_Input->GetAxes().size(), 18u);
    for (size_t i = 0; i < 18; ++i)
    {
        const InputAxis& a = Axis(i);
        const InputManagerTestAxisRow& r = rows[i];
        EXPECT_STREQ(a.m_Name.c_str(), r.name) << i;
        EXPECT_EQ(a.type, r.type) << i;
        EXPECT_EQ(a.positiveButton, KeyNameToCode(r.positive)) << i;
        EXPECT_EQ(a.altPositiveButton, KeyNameToCode(r.altPositive)) << i;
        EXPECT_EQ(a.gravity, r.gravity) << i;
        EXPECT_EQ(a.dead, r.dead) << i;
        EXPECT_EQ(a.sensitivity, r.sensitivity) << i;
        EXPECT_EQ(a.invert, r.invert) << i;
        EXPECT_EQ(a.axis, r.axis) << i;
        EXPECT_EQ(a.snap, i < 2) << i;
    }
    EXPECT_EQ(Axis(0).negativeButton, KeyNameToCode("left"));
    EXPECT_EQ(Axis(0).altNegativeButton, KeyNameToCode("a"));
    EXPECT_EQ(Axis(1).altNegativeButton, KeyNameToCode("s"));
    EXPECT_EQ(Axis(2).negativeButton, 0);
}

TEST_F(InputManagerTest, ResetReplacesLoadedAxesWithTheDefaults)
{
    m_Input->GetAxes().clear();
    m_Input->GetAxes().push_back(InputAxis("Custom"));
    m_Input->Reset();
    EXPECT_EQ(m_Input->GetAxes().size(), 18u);
    EXPECT_TRUE(m_Input->GetCompositionString().empty());
}

TEST_F(InputManagerTest, AKeyPressedAndReleasedWithinAFrameReadsAsAllThree)
{
    const int32_t space = KeyNameToCode("space");
    m_Input->SetKeyState(space, true);
    m_Input->SetKeyState(space, false);
    EXPECT_TRUE(m_Input->GetKeyDown(space));
    EXPECT_TRUE(m_Input->GetKeyUp(space));
    EXPECT_TRUE(m_Input->GetKey(space)) << "still held in the frame it was pressed";
    EXPECT_TRUE(m_Input->GetButtonDown("Jump"));
    EXPECT_TRUE(m_Input->GetButtonUp("Jump"));
    m_Input->InputEndFrame();
    EXPECT_FALSE(m_Input->GetKey(space));
    EXPECT_FALSE(m_Input->GetKeyDown(space));
    EXPECT_FALSE(m_Input->GetKeyUp(space));
}

TEST_F(InputManagerTest, KeysReportDownOnceAndUpOnce)
{
    const int32_t a = KeyNameToCode("a");
    m_Input->SetKeyState(a, true);
    m_Input->SetKeyState(a, true);
    EXPECT_TRUE(m_Input->GetKeyDown(a));
    m_Input->InputEndFrame();
    m_Input->SetKeyState(a, true);
    EXPECT_FALSE(m_Input->GetKeyDown(a)) << "already held";
    EXPECT_TRUE(m_Input->GetKey(a));
    m_Input->SetKeyState(KeyNameToCode("b"), false);
    EXPECT_FALSE(m_Input->GetKeyUp(KeyNameToCode("b"))) << "released without being down";
    m_Input->SetKeyState(a, false);
    EXPECT_TRUE(m_Input->GetKeyUp(a));
    EXPECT_FALSE(m_Input->GetKey(-1));
    EXPECT_FALSE(m_Input->GetKey(670));
    m_Input->SetKeyState(670, true);
    m_Input->SetKeyState(-5, true);
}

TEST_F(InputManagerTest, MouseButtonsAreKeysFromThreeTwentyThree)
{
    m_Input->SetKeyState(323 + 2, true);
    EXPECT_TRUE(m_Input->GetMouseButton(2));
    EXPECT_TRUE(m_Input->GetMouseButtonDown(2));
    EXPECT_TRUE(m_Input->GetButtonDown("Fire3")) << "mouse 2 is Fire3's alternative";
    EXPECT_FALSE(m_Input->GetButtonDown("Fire1"));
    EXPECT_FALSE(m_Input->GetButtonDown("Mouse X")) << "only button axes";
    EXPECT_FALSE(m_Input->GetButtonDown("No Such Axis"));
    EXPECT_FALSE(m_Input->GetButtonDown(nullptr));
}

TEST_F(InputManagerTest, GetAxisRawAnswersTheLargestMagnitude)
{
    m_Input->SetKeyState(KeyNameToCode("right"), true);
    m_Input->SetJoystickPosition(0, 0, -0.595f);
    m_Input->ProcessInput();
    EXPECT_EQ(m_Input->GetAxisRaw("Horizontal"), 1.0f);
    m_Input->SetKeyState(KeyNameToCode("right"), false);
    m_Input->InputEndFrame();
    m_Input->SetJoystickPosition(3, 0, -0.595f);
    m_Input->ProcessInput();
    EXPECT_NEAR(m_Input->GetAxisRaw("Horizontal"), -0.5f, 1e-5f) << "the joystick axis contributes its value";
    EXPECT_EQ(m_Input->GetAxisRaw("Nothing"), 0.0f);
    EXPECT_EQ(m_Input->GetAxisRaw(nullptr), 0.0f);
}

TEST_F(InputManagerTest, GetAxisAnswersTheSmoothedValueOfLargestMagnitude)
{
    TimeManager* time = MakeTimeManager();
    time->Update();
    time->Update(); // the default step: 0.02 s
    m_Input->SetKeyState(KeyNameToCode("right"), true);
    m_Input->ProcessInput();
    EXPECT_NEAR(m_Input->GetAxis("Horizontal"), 0.06f, 1e-6f) << "rising with the sensitivity, not the raw 1";
    EXPECT_EQ(m_Input->GetAxisRaw("Horizontal"), 1.0f);
    m_Input->SetJoystickPosition(1, 0, -0.595f);
    m_Input->ProcessInput();
    EXPECT_NEAR(m_Input->GetAxis("Horizontal"), -0.5f, 1e-5f) << "the joystick axis is larger";
    EXPECT_EQ(m_Input->GetAxis("Nothing"), 0.0f);
    EXPECT_EQ(m_Input->GetAxis(nullptr), 0.0f);
}

TEST_F(InputManagerTest, ProcessInputFillsRowZeroWithTheStrongestJoystick)
{
    m_Input->SetJoystickPosition(0, 4, 0.9f);
    m_Input->SetJoystickPosition(2, 4, -0.3f);
    m_Input->SetJoystickPosition(5, 4, 0.3f);
    m_Input->SetJoystickPosition(7, 4, -0.6f);
    m_Input->SetJoystickPosition(9, 27, 0.25f);
    m_Input->ProcessInput();
    EXPECT_EQ(m_Input->GetJoystickPosition(0, 4), -0.6f) << "row 0 is rebuilt, not kept";
    EXPECT_EQ(m_Input->GetJoystickPosition(0, 27), 0.25f);
    m_Input->SetJoystickPosition(7, 4, 0.0f);
    m_Input->ProcessInput();
    EXPECT_EQ(m_Input->GetJoystickPosition(0, 4), -0.3f) << "on a tie the first joystick wins";

    m_Input->SetJoystickPosition(17, 0, 1.0f);
    m_Input->SetJoystickPosition(1, 28, 1.0f);
    m_Input->SetJoystickPosition(-1, 0, 1.0f);
    EXPECT_EQ(m_Input->GetJoystickPosition(17, 0), 0.0f);
    EXPECT_EQ(m_Input->GetJoystickPosition(1, 28), 0.0f);
    EXPECT_EQ(m_Input->GetJoystickPosition(1, -1), 0.0f);
}

TEST_F(InputManagerTest, ProcessInputUsesTheTimeManagersDelta)
{
    TimeManager* time = MakeTimeManager();
    m_Shell.timeSinceStartup += 0.0;
    time->Update();
    time->Update();  // the default step: 0.02 s
    ASSERT_NEAR(time->GetDeltaTime(), 0.02f, 1e-6f);
    m_Input->SetKeyState(KeyNameToCode("up"), true);
    m_Input->ProcessInput();
    EXPECT_NEAR(Axis(1).value, 0.06f, 1e-6f);
}

TEST_F(InputManagerTest, EndFrameAndResetClearWhatTheySay)
{
    const int32_t w = KeyNameToCode("w");
    m_Input->SetKeyState(w, true);
    m_Input->SetMouseDelta(Vector2f(1, 2));
    m_Input->SetMouseScrollDelta(Vector2f(3, 4));
    m_Input->SetMousePosition(Vector2f(50, 60));
    m_Input->SetJoystickPosition(2, 3, 0.5f);
    m_Input->ProcessInput();
    m_Input->InputEndFrame();
    EXPECT_TRUE(m_Input->GetKey(w));
    EXPECT_EQ(m_Input->GetMouseDelta().x, 0.0f);
    EXPECT_EQ(m_Input->GetMouseScrollDelta().y, 0.0f);
    EXPECT_EQ(m_Input->GetMousePosition().x, 50.0f) << "the position stays";

    Axis(1).value = 0.7f;
    Axis(1).rawValue = 1.0f;
    m_Input->SetMouseDelta(Vector2f(1, 2));
    m_Input->CheckConsistency();
    EXPECT_FALSE(m_Input->GetKey(w));
    EXPECT_EQ(Axis(1).value, 0.0f);
    EXPECT_EQ(Axis(1).rawValue, 0.0f);
    EXPECT_EQ(m_Input->GetJoystickPosition(2, 3), 0.0f);
    EXPECT_EQ(m_Input->GetMouseDelta().y, 0.0f);
}

TEST_F(InputManagerTest, QuitAndCancelMoveBothFlagsTogether)
{
    EXPECT_FALSE(m_Input->IsStopRequested());
    EXPECT_FALSE(m_Input->IsQuitRequested());
    m_Input->QuitApplication();
    EXPECT_TRUE(m_Input->IsStopRequested());
    EXPECT_TRUE(m_Input->IsQuitRequested());
    m_Input->CancelQuitApplication();
    EXPECT_FALSE(m_Input->IsStopRequested());
    EXPECT_FALSE(m_Input->IsQuitRequested());
}

TEST_F(InputManagerTest, JoystickNamesGoToTheSharedRegistry)
{
    ClearJoystickNames();
    const int32_t index = m_Input->GetJoystickIndex("Input Test Pad");
    EXPECT_EQ(m_Input->GetJoystickIndex("Input Test Pad"), index);
    EXPECT_EQ(GetJoystickState(index), 1);
    m_Input->SetJoystickState("Input Test Pad", 0);
    EXPECT_EQ(GetJoystickState(index), 0);
    EXPECT_EQ(m_Input->GetJoystickIndex(nullptr), -1);
    ClearJoystickNames();
}

TEST_F(InputManagerTest, TheSerializedFormStoresNegativeBeforePositiveAsNames)
{
    m_Input->GetAxes().clear();
    InputAxis axis("Steer");
    axis.descriptiveName = "Steer right";
    axis.positiveButton = KeyNameToCode("right");
    axis.negativeButton = KeyNameToCode("left");
    axis.altPositiveButton = 700;  // outside the table: written as ""
    axis.gravity = 2.0f;
    axis.dead = 0.5f;
    axis.sensitivity = 4.0f;
    axis.snap = true;
    axis.type = 2;
    axis.axis = 5;
    axis.joyNum = 3;
    m_Input->GetAxes().push_back(axis);

    objecttests::TestSequentialWriter writer;
    m_Input->Transfer(writer);
    EXPECT_EQ(writer.FieldNames(0), (std::vector<std::string>{"m_Axes"}));
    EXPECT_EQ(writer.FieldNames(2),
              (std::vector<std::string>{"m_Name", "descriptiveName", "descriptiveNegativeName", "negativeButton",
                                        "positiveButton", "altNegativeButton", "altPositiveButton", "gravity", "dead",
                                        "sensitivity", "snap", "invert", "type", "axis", "joyNum"}));

    std::vector<uint8_t> expected;
    InputManagerTestPut<int32_t>(expected, 1);
    InputManagerTestPutString(expected, "Steer");
    InputManagerTestPutString(expected, "Steer right");
    InputManagerTestPutString(expected, "");
    InputManagerTestPutString(expected, "left");
    InputManagerTestPutString(expected, "right");
    InputManagerTestPutString(expected, "");
    InputManagerTestPutString(expected, "");
    InputManagerTestPut<float>(expected, 2.0f);
    InputManagerTestPut<float>(expected, 0.5f);
    InputManagerTestPut<float>(expected, 4.0f);
    InputManagerTestPut<uint8_t>(expected, 1);
    InputManagerTestPut<uint8_t>(expected, 0);
    expected.push_back(0);
    expected.push_back(0);
    InputManagerTestPut<int32_t>(expected, 2);
    InputManagerTestPut<int32_t>(expected, 5);
    InputManagerTestPut<int32_t>(expected, 3);
    EXPECT_EQ(writer.Bytes(), expected);

    InputManager* copy = Make<InputManager>();
    objecttests::TestSequentialReader reader(expected);
    copy->Transfer(reader);
    ASSERT_EQ(copy->GetAxes().size(), 1u);
    const InputAxis& read = copy->GetAxes()[0];
    EXPECT_EQ(read.positiveButton, KeyNameToCode("right"));
    EXPECT_EQ(read.negativeButton, KeyNameToCode("left"));
    EXPECT_EQ(read.altPositiveButton, 0);
    EXPECT_EQ(read.nameHash, InputAxisNameHash("Steer", 5)) << "the hash follows the name read";
    EXPECT_EQ(read.joyNum, 3);
    EXPECT_TRUE(read.snap);
    EXPECT_FALSE(reader.ReadPastEnd());
}

TEST_F(InputManagerTest, UnknownButtonNamesReadAsNone)
{
    std::vector<uint8_t> bytes;
    InputManagerTestPut<int32_t>(bytes, 1);
    InputManagerTestPutString(bytes, "Odd");
    InputManagerTestPutString(bytes, "");
    InputManagerTestPutString(bytes, "");
    InputManagerTestPutString(bytes, "not a key");
    InputManagerTestPutString(bytes, "q");
    InputManagerTestPutString(bytes, "");
    InputManagerTestPutString(bytes, "joystick 2 button 1");
    for (int i = 0; i < 3; ++i)
        InputManagerTestPut<float>(bytes, 1.0f);
    InputManagerTestPut<int32_t>(bytes, 0);
    for (int i = 0; i < 3; ++i)
        InputManagerTestPut<int32_t>(bytes, 0);
    objecttests::TestSequentialReader reader(bytes);
    m_Input->Transfer(reader);
    ASSERT_EQ(m_Input->GetAxes().size(), 1u);
    EXPECT_EQ(Axis(0).negativeButton, 0);
    EXPECT_EQ(Axis(0).positiveButton, KeyNameToCode("q"));
    EXPECT_EQ(Axis(0).altPositiveButton, 330 + 40 + 1);
}

TEST_F(InputManagerTest, VersionOneSettingsGetSubmitAndCancelAppended)
{
    m_Input->GetAxes().clear();
    m_Input->GetAxes().push_back(InputAxis("Only"));
    objecttests::TestSequentialWriter writer;
    m_Input->Transfer(writer);

    objecttests::TestSequentialReader oldReader(writer.Bytes(), 0, 1);
    m_Input->Transfer(oldReader);
    ASSERT_EQ(m_Input->GetAxes().size(), 4u);
    EXPECT_STREQ(Axis(1).m_Name.c_str(), "Submit");
    EXPECT_STREQ(Axis(3).m_Name.c_str(), "Cancel");

    objecttests::TestSequentialReader currentReader(writer.Bytes(), 0, 2);
    m_Input->Transfer(currentReader);
    EXPECT_EQ(m_Input->GetAxes().size(), 1u) << "version 2 loads unchanged";
}

TEST_F(InputManagerTest, TheTypeTreeNamesTheManagerVersionTwoAndItsAxesVersionThree)
{
    TypeTree tree;
    GenerateTypeTree(*m_Input, tree, 0);
    std::vector<std::string> lines;
    for (size_t i = 0; i < tree.GetNodeCount(); ++i)
    {
        const TypeTreeCursor cursor(&tree, static_cast<uint32_t>(i));
        const TypeTreeNode& node = cursor.GetNode();
        lines.push_back(std::string(node.m_Depth, ' ') + cursor.Type() + " " + cursor.Name() + " v" +
                        std::to_string(node.m_Version));
    }
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "InputManager Base v2");
    EXPECT_EQ(lines[1], " vector m_Axes v1");
    EXPECT_EQ(lines[2], "  Array Array v1");
    EXPECT_EQ(lines[3], "   int size v1");
    EXPECT_EQ(lines[4], "   InputAxis data v3");
    std::vector<std::string> axisFields;
    for (size_t i = 5; i < lines.size(); ++i)
    {
        if (lines[i].rfind("    ", 0) == 0 && lines[i][4] != ' ')
            axisFields.push_back(lines[i].substr(4));
    }
    EXPECT_EQ(axisFields, (std::vector<std::string>{
                              "string m_Name v1", "string descriptiveName v1", "string descriptiveNegativeName v1",
                              "string negativeButton v1", "string positiveButton v1", "string altNegativeButton v1",
                              "string altPositiveButton v1", "float gravity v1", "float dead v1", "float sensitivity v1",
                              "bool snap v1", "bool invert v1", "int type v1", "int axis v1", "int joyNum v1"}));
}

TEST_F(InputManagerTest, RoundTripsThroughEveryBackend)
{
    Axis(3).invert = true;
    Axis(5).joyNum = 16;
    InputManager* sequentialCopy = Make<InputManager>();
    InputManager* treeCopy = Make<InputManager>();
    transfertests::ExpectTransferRoundTrip(*m_Input, *sequentialCopy, *treeCopy);
    ASSERT_EQ(treeCopy->GetAxes().size(), 18u);
    EXPECT_TRUE(treeCopy->GetAxes()[3].invert);
    EXPECT_EQ(treeCopy->GetAxes()[5].joyNum, 16);
    EXPECT_EQ(treeCopy->GetAxes()[17].altPositiveButton, KeyNameToCode("joystick button 1"));
}

TEST_F(InputManagerTest, OneTouchHoldsMouseButtonZeroAndMovesThePointer)
{
    m_Touches.touches = {Touch(100, 200, PublishedTouch::kBegan)};
    m_Input->SimulateMouseWithTouches(0);
    EXPECT_TRUE(m_Input->GetMouseButton(0));
    EXPECT_TRUE(m_Input->GetMouseButtonDown(0));
    EXPECT_EQ(m_Input->GetMousePosition().x, 100.0f);
    EXPECT_EQ(m_Input->GetMousePosition().y, 200.0f);
    EXPECT_EQ(m_Input->GetMouseDelta().x, 100.0f) << "from the previous position, (0, 0) at first";

    std::vector<InputEvent> events = Events();
    ASSERT_EQ(events.size(), 1u) << "the first move is not a drag: only the press";
    EXPECT_EQ(events[0].rawType, InputEvent::kMouseDown);
    EXPECT_EQ(events[0].button, 0);
    EXPECT_EQ(events[0].mousePosition.x, 100.0f);
    EXPECT_EQ(events[0].mousePosition.y, 480.0f - 200.0f) << "y from the top";
    EXPECT_EQ(events[0].pressure, 1.0f);
    EXPECT_EQ(events[0].clickCount, 1);
    EXPECT_EQ(events[0].delta.x, 100.0f);
}

TEST_F(InputManagerTest, MovingAHeldTouchQueuesADrag)
{
    m_Touches.touches = {Touch(10, 10, PublishedTouch::kBegan)};
    m_Input->SimulateMouseWithTouches(1);
    GetGUIEventManager().ClearEvents();
    m_Input->InputEndFrame();
    m_Touches.touches = {Touch(14, 13)};
    m_Input->SimulateMouseWithTouches(1);
    std::vector<InputEvent> events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].rawType, InputEvent::kMouseDrag);
    EXPECT_EQ(events[0].button, 0);
    EXPECT_EQ(events[0].delta.x, 4.0f);
    EXPECT_EQ(events[0].delta.y, 3.0f);
    EXPECT_EQ(events[0].displayIndex, 1);
    GetGUIEventManager().ClearEvents();
    m_Input->SimulateMouseWithTouches(1);
    EXPECT_TRUE(Events().empty()) << "no movement, no event";
}

TEST_F(InputManagerTest, LiftingATouchQueuesTheReleaseAndTheFarAwayRelease)
{
    m_Touches.touches = {Touch(30, 40, PublishedTouch::kBegan, 2)};
    m_Input->SimulateMouseWithTouches(0);
    m_Input->InputEndFrame();
    GetGUIEventManager().ClearEvents();
    m_Touches.touches = {Touch(30, 40, PublishedTouch::kEnded, 2)};
    m_Input->SimulateMouseWithTouches(0);
    EXPECT_FALSE(m_Input->GetMouseButton(0));
    EXPECT_TRUE(m_Input->GetMouseButtonUp(0));

    std::vector<InputEvent> events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].rawType, InputEvent::kMouseUp);
    EXPECT_EQ(events[0].mousePosition.y, 440.0f);
    EXPECT_EQ(events[0].clickCount, 1) << "ended touches are not among the active ones";
    EXPECT_EQ(events[1].rawType, InputEvent::kMouseUp);
    EXPECT_EQ(events[1].mousePosition.x, 3.4028235e38f);
    EXPECT_EQ(events[1].mousePosition.y, 3.4028235e38f);
    EXPECT_EQ(events[1].button, 0);
    EXPECT_EQ(events[1].pressure, 0.0f) << "the far-away release carries only type, position and display";
    EXPECT_EQ(events[1].clickCount, 0);
}

TEST_F(InputManagerTest, TwoTouchesHoldTwoButtonsAtTheirCentreWithTheLargestTapCount)
{
    m_Touches.touches = {Touch(0, 0, PublishedTouch::kBegan, 1), Touch(20, 40, PublishedTouch::kBegan, 3),
                         Touch(500, 500, PublishedTouch::kBegan, 9, PublishedTouch::kIndirect)};
    m_Input->SimulateMouseWithTouches(0);
    EXPECT_TRUE(m_Input->GetMouseButton(0));
    EXPECT_TRUE(m_Input->GetMouseButton(1));
    EXPECT_FALSE(m_Input->GetMouseButton(2)) << "the indirect touch is not active";
    EXPECT_NEAR(m_Input->GetMousePosition().x, 20.0f / 3.0f, 1e-5f) << "summed over direct touches, divided by all";
    std::vector<InputEvent> events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].button, 0);
    EXPECT_EQ(events[1].button, 1);
    EXPECT_EQ(events[1].clickCount, 3);
}

TEST_F(InputManagerTest, ACancelledTouchThrowsThePointerFarAway)
{
    m_Touches.touches = {Touch(10, 10, PublishedTouch::kCancelled)};
    m_Input->SimulateMouseWithTouches(0);
    EXPECT_EQ(m_Input->GetMousePosition().x, 3.4028235e38f);
    EXPECT_FALSE(m_Input->GetMouseButton(0));
}

TEST_F(InputManagerTest, ACancelledTouchMovesNothingAndTheNextTouchStartsWhereItIs)
{
    m_Touches.touches = {Touch(40, 50, PublishedTouch::kBegan)};
    m_Input->SimulateMouseWithTouches(0);
    m_Input->InputEndFrame();
    m_Touches.touches = {Touch(44, 53, PublishedTouch::kCancelled)};
    m_Input->SimulateMouseWithTouches(0);
    EXPECT_EQ(m_Input->GetMousePosition().x, 3.4028235e38f) << "thrown out of every control";
    EXPECT_EQ(m_Input->GetMouseDelta().x, 0.0f) << "the throw is no movement";
    EXPECT_EQ(m_Input->GetMouseDelta().y, 0.0f);
    m_Input->InputEndFrame();
    GetGUIEventManager().ClearEvents();

    m_Touches.touches = {Touch(200, 300, PublishedTouch::kBegan)};
    m_Input->SimulateMouseWithTouches(0);
    EXPECT_EQ(m_Input->GetMousePosition().x, 200.0f);
    EXPECT_EQ(m_Input->GetMouseDelta().x, 0.0f) << "the next touch starts from its own position";
    EXPECT_EQ(m_Input->GetMouseDelta().y, 0.0f);
    std::vector<InputEvent> events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].delta.x, 0.0f);
    m_Input->InputEndFrame();

    m_Touches.touches = {Touch(203, 304)};
    m_Input->SimulateMouseWithTouches(0);
    EXPECT_EQ(m_Input->GetMouseDelta().x, 3.0f) << "then it moves as usual";
    EXPECT_EQ(m_Input->GetMouseDelta().y, 4.0f);
}

TEST_F(InputManagerTest, WithoutSimulationTouchesMoveThePointerButPressNoButton)
{
    m_Input->SetSimulateMouseWithTouches(false);
    m_Touches.touches = {Touch(7, 8, PublishedTouch::kBegan)};
    m_Input->SimulateMouseWithTouches(0);
    EXPECT_FALSE(m_Input->GetMouseButton(0));
    EXPECT_EQ(m_Input->GetMousePosition().x, 7.0f);
}

TEST_F(InputManagerTest, TheLoopHooksActOnTheManagerInSlotOne)
{
    InstallInputManagerLoopHooks();
    PlayerLoopCoreHooks& hooks = GetPlayerLoopCoreHooks();
    m_Input->SetKeyState(KeyNameToCode("up"), true);
    m_Input->SetTextFieldInput(true);
    EXPECT_TRUE(hooks.getTextFieldInput());
    hooks.inputEndFrame();
    EXPECT_FALSE(m_Input->GetKeyDown(KeyNameToCode("up")));
    hooks.resetInputState();
    EXPECT_FALSE(m_Input->GetKey(KeyNameToCode("up")));
    GetGUIEventManager().QueueEvent(InputEvent(0));
    hooks.clearGUIEvents();
    EXPECT_EQ(GetGUIEventManager().GetEventCount(), 0);
    m_Input->SetJoystickPosition(1, 0, 0.5f);
    hooks.processInput();
    EXPECT_EQ(m_Input->GetJoystickPosition(0, 0), 0.5f);

    SetManagerBySlot(kInputManagerSlot, nullptr);
    EXPECT_FALSE(hooks.getTextFieldInput());
    hooks.processInput();
    hooks.inputEndFrame();
    hooks.resetInputState();
    RemoveInputManagerLoopHooks();
    EXPECT_EQ(hooks.processInput, nullptr);
    EXPECT_EQ(hooks.clearGUIEvents, nullptr);
}

TEST_F(InputManagerTest, TheCoreInputSystemsOfTheFrameDriveTheManager)
{
    RegisterCorePlayerLoopCallbacks();
    InstallInputManagerLoopHooks();
    const int32_t space = KeyNameToCode("space");
    m_Input->SetKeyState(space, true);
    m_Input->SetJoystickPosition(2, 0, 0.75f);
    GetGUIEventManager().QueueEvent(InputEvent(0));

    Slot(kPlayerLoopEarlyUpdateUpdateInputManager)();
    EXPECT_EQ(m_Input->GetJoystickPosition(0, 0), 0.75f) << "row 27 runs ProcessInput";
    Slot(kPlayerLoopPreUpdateCheckTexFieldInput)();
    m_Input->SetTextFieldInput(true);  // a text field takes the keyboard during the frame
    Slot(kPlayerLoopPostLateUpdateInputEndFrame)();
    EXPECT_FALSE(m_Input->GetKeyDown(space)) << "row 102 ends the input frame";
    EXPECT_TRUE(m_Input->GetKey(space));
    Slot(kPlayerLoopPostLateUpdateGUIClearEvents)();
    EXPECT_EQ(GetGUIEventManager().GetEventCount(), 0) << "row 104 empties the GUI event queue";
    Slot(kPlayerLoopPostLateUpdateResetInputAxis)();
    EXPECT_FALSE(m_Input->GetKey(space)) << "row 106 resets the input state once a text field took input";

    m_Input->SetKeyState(space, true);
    Slot(kPlayerLoopPreUpdateCheckTexFieldInput)();
    Slot(kPlayerLoopPostLateUpdateResetInputAxis)();
    EXPECT_TRUE(m_Input->GetKey(space)) << "a text field that already had input at the check resets nothing";
    RemoveInputManagerLoopHooks();
}
