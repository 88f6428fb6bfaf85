#include <gtest/gtest.h>
#include <cstring>
#include "Runtime/Input/InputTestFixture.h"

using namespace inputtests;

namespace
{
class InputAxisTest : public InputTest
{
};

constexpr float kInputAxisTestFrame = 1.0f / 60.0f;
} // namespace

TEST(InputAxisHash, IsFnv1aOfTheNameBytes)
{
    EXPECT_EQ(InputAxisNameHash("", 0), 2166136261u);
    EXPECT_EQ(InputAxisNameHash("a", 1), 0xe40c292cu);
    EXPECT_EQ(InputAxisNameHash("foobar", 6), 0xbf9cf968u);
    InputAxis axis("Horizontal");
    EXPECT_EQ(axis.nameHash, InputAxisNameHash("Horizontal", std::strlen("Horizontal")));
}

TEST(InputAxisHash, ANewAxisHasTheDefaults)
{
    InputAxis axis;
    EXPECT_TRUE(axis.m_Name.empty());
    EXPECT_EQ(axis.positiveButton, 0);
    EXPECT_EQ(axis.joyNum, 0);
    EXPECT_EQ(axis.type, 0);
    EXPECT_EQ(axis.dead, 0.001f);
    EXPECT_EQ(axis.sensitivity, 0.1f);
    EXPECT_EQ(axis.gravity, 0.0f);
    EXPECT_FALSE(axis.snap);
    EXPECT_FALSE(axis.invert);
}

TEST_F(InputAxisTest, AHeldButtonRisesBySensitivityAndGravityBringsItBack)
{
    InputAxis& horizontal = Axis(0);
    m_Input->SetKeyState(KeyNameToCode("right"), true);
    for (int i = 0; i < 12; ++i)
    {
        Frame(kInputAxisTestFrame);
        EXPECT_NEAR(horizontal.value, 0.05f * (i + 1), 1e-5f) << "frame " << i;
    }
    EXPECT_NEAR(horizontal.value, 0.6f, 1e-5f);
    EXPECT_EQ(horizontal.rawValue, 1.0f);

    m_Input->SetKeyState(KeyNameToCode("right"), false);
    for (int i = 0; i < 11; ++i)
        Frame(kInputAxisTestFrame);
    EXPECT_GT(horizontal.value, 0.0f);
    Frame(kInputAxisTestFrame);
    EXPECT_NEAR(horizontal.value, 0.0f, 1e-5f) << "gravity 3 empties 0.6 in 0.2 s";
    Frame(kInputAxisTestFrame);
    EXPECT_EQ(horizontal.value, 0.0f) << "and stops at 0";
    EXPECT_EQ(horizontal.rawValue, 0.0f);
}

TEST_F(InputAxisTest, SnapJumpsToZeroWhenTheOtherDirectionIsPressed)
{
    InputAxis& horizontal = Axis(0);
    m_Input->SetKeyState(KeyNameToCode("d"), true);
    Frame(kInputAxisTestFrame);
    Frame(kInputAxisTestFrame);
    ASSERT_GT(horizontal.value, 0.0f);
    m_Input->SetKeyState(KeyNameToCode("d"), false);
    m_Input->SetKeyState(KeyNameToCode("left"), true);
    Frame(kInputAxisTestFrame);
    EXPECT_EQ(horizontal.value, 0.0f);
    EXPECT_EQ(horizontal.rawValue, -1.0f);
    Frame(kInputAxisTestFrame);
    EXPECT_NEAR(horizontal.value, -0.05f, 1e-6f);
}

TEST_F(InputAxisTest, WithoutSnapTheOtherDirectionAddsGravity)
{
    InputAxis axis("NoSnap");
    axis.positiveButton = KeyNameToCode("x");
    axis.sensitivity = 1.0f;
    axis.gravity = 2.0f;
    axis.value = -0.5f;
    m_Input->SetKeyState(axis.positiveButton, true);
    axis.Update(0.1f, *m_Input);
    EXPECT_NEAR(axis.value, -0.5f + 0.1f + 0.2f, 1e-6f);
    axis.Update(0.1f, *m_Input);
    EXPECT_NEAR(axis.value, 0.1f, 1e-6f) << "-0.1 is still below 0: gravity helps once more";
    axis.Update(0.1f, *m_Input);
    EXPECT_NEAR(axis.value, 0.2f, 1e-6f) << "at or above 0 only the sensitivity counts";
    for (int i = 0; i < 20; ++i)
        axis.Update(0.1f, *m_Input);
    EXPECT_EQ(axis.value, 1.0f) << "capped at 1";
}

TEST_F(InputAxisTest, BothDirectionsHeldKeepTheLevelWithRawZero)
{
    InputAxis& horizontal = Axis(0);
    m_Input->SetKeyState(KeyNameToCode("right"), true);
    Frame(kInputAxisTestFrame);
    const float level = horizontal.value;
    m_Input->SetKeyState(KeyNameToCode("left"), true);
    Frame(kInputAxisTestFrame);
    Frame(kInputAxisTestFrame);
    EXPECT_EQ(horizontal.value, level);
    EXPECT_EQ(horizontal.rawValue, 0.0f);
}

TEST_F(InputAxisTest, JoystickAxesRescaleOutsideTheDeadZone)
{
    struct Case
    {
        float position;
        float sensitivity;
        float expected;
    };
    const Case cases[] = {
        {0.1f, 1.0f, 0.0f},     {0.595f, 1.0f, 0.5f},  {-0.595f, 1.0f, -0.5f}, {-1.5f, 1.0f, -1.0f},
        {1.5f, 1.0f, 1.0f},     {0.5f, 3.0f, 1.0f},    {-0.18f, 1.0f, 0.0f},   {0.19f, 1.0f, 0.0f},
    };
    InputAxis& joystickX = Axis(9);
    ASSERT_EQ(joystickX.type, InputAxis::kJoystickAxis);
    for (const Case& c : cases)
    {
        joystickX.sensitivity = c.sensitivity;
        m_Input->SetJoystickPosition(0, 0, c.position);
        joystickX.Update(kInputAxisTestFrame, *m_Input);
        EXPECT_NEAR(joystickX.value, c.expected, 1e-5f) << c.position << " x " << c.sensitivity;
        EXPECT_EQ(joystickX.rawValue, c.position);
    }
}

TEST_F(InputAxisTest, TheDefaultJoystickVerticalIsInverted)
{
    InputAxis& joystickY = Axis(10);
    ASSERT_TRUE(joystickY.invert);
    m_Input->SetJoystickPosition(0, 1, 0.595f);
    joystickY.Update(kInputAxisTestFrame, *m_Input);
    EXPECT_NEAR(joystickY.value, -0.5f, 1e-5f);
    EXPECT_EQ(joystickY.rawValue, -0.595f);
    joystickY.Update(kInputAxisTestFrame, *m_Input);
    EXPECT_NEAR(joystickY.value, -0.5f, 1e-5f) << "the stored inversion is undone before each update";
}

TEST_F(InputAxisTest, MouseAxesReadTheirMovement)
{
    m_Input->SetMouseDelta(Vector2f(10.0f, -4.0f));
    m_Input->SetMouseScrollDelta(Vector2f(2.0f, 3.0f));
    struct Case
    {
        int32_t axis;
        float raw;
    };
    const Case cases[] = {{0, 10.0f}, {1, -4.0f}, {2, 3.0f}, {3, 2.0f}, {9, 3.0f}};
    for (const Case& c : cases)
    {
        InputAxis axis("Mouse");
        axis.type = InputAxis::kMouseMovement;
        axis.axis = c.axis;
        axis.sensitivity = 0.5f;
        axis.Update(kInputAxisTestFrame, *m_Input);
        EXPECT_EQ(axis.rawValue, c.raw) << c.axis;
        EXPECT_EQ(axis.value, c.raw * 0.5f) << c.axis;
    }
    InputAxis other("Other");
    other.type = 7;
    other.value = 0.25f;
    other.Update(kInputAxisTestFrame, *m_Input);
    EXPECT_EQ(other.value, 0.25f) << "an unknown type does nothing";
}
