#include <gtest/gtest.h>
#include "Game/Match/Fielding/FielderOrder.h"
#include "Game/Match/Fielding/testing/FieldUnitTestSupport.h"

namespace
{
using NuvexEngine::Vector3;

// A unit at `at` sprinting a steady 8 m/s.
FieldUnitTesting::Fielder FielderOrderUnit(const Vector3& at)
{
    FieldUnitTesting::Fielder f = FieldUnitTesting::MakeFielder(6, false);
    f.actor->m_At = at;
    f.unit->m_SprintStartSpeed = 8.0f;
    f.unit->m_SprintTopSpeed = 8.0f;
    f.unit->m_AccelDistance = 10.0f;
    return f;
}

class FielderOrderTest : public FieldUnitTesting::FieldUnitTest
{
};

TEST_F(FielderOrderTest, NewRecordHoldsNoTargetAndNoEnd)
{
    Game::FielderOrder* order = Game::FielderOrder::New();
    EXPECT_EQ(Vector3(0, 0, 0), order->m_Target);
    EXPECT_EQ(0.0f, order->m_ArrivalTime);
    EXPECT_EQ(3.4028235e38f, order->m_EndTime);
    EXPECT_TRUE(order->m_Fresh);
}

// Start, target and arrival by type, for a unit at (0, 0, 20) ordered to
// (0, 0, 40) (20 m away: run 2.5 s, jog 4 s, walk 8 s, stroll 16.67 s).
TEST_F(FielderOrderTest, TypeTable)
{
    struct Case
    {
        int32_t type;
        float start;
        float wantStart;
        bool keepsTarget;
        float wantArrival;
    };
    const Case cases[] = {
        {1, 0.5f, 0.5f, false, 0.0f},   {1, 0.0f, 0.1f, false, 0.0f},   {2, 0.0f, 0.1f, true, 2.6f},     {7, -3.0f, 0.1f, true, 2.6f},
        {13, 1.0f, 1.0f, true, 3.5f},   {3, 0.0f, 0.0f, true, 0.0f},    {22, 2.0f, 2.0f, true, 0.0f},    {5, 1.0f, 1.0f, true, 5.0f},
        {6, 1.0f, 1.0f, true, 1.5f},    {8, 1.0f, 1.0f, true, 9.0f},    {15, 0.0f, 0.0f, true, 8.0f},    {9, 0.0f, 0.0f, true, 16.666666f},
        {17, -1.0f, 0.0f, true, 2.5f},  {17, 0.0f, 0.0f, true, 2.5f},   {17, 0.7f, 0.7f, true, 3.2f},    {18, 0.0f, 0.0f, true, 1.0f},
        {18, -2.0f, -2.0f, true, -1.0f}, {10, 0.0f, 0.0f, false, 0.0f}, {20, 0.3f, 0.3f, false, 0.0f},  {16, 0.0f, 0.0f, false, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        FieldUnitTesting::Fielder f = FielderOrderUnit(Vector3(0, 0, 20));
        Game::FielderOrder* order = Game::FielderOrder::New(f.unit, c.type, 0.0f, 40.0f, c.start);
        EXPECT_EQ(c.type, order->m_Type);
        EXPECT_EQ(f.unit, order->m_Unit);
        EXPECT_FLOAT_EQ(c.wantStart, order->m_StartTime);
        EXPECT_EQ(c.keepsTarget ? Vector3(0, 0, 40) : Vector3(0, 0, 0), order->m_Target);
        EXPECT_NEAR(c.wantArrival, order->m_ArrivalTime, 1e-4f);
        EXPECT_EQ(3.4028235e38f, order->m_EndTime);
        EXPECT_TRUE(order->m_Fresh);
    }
}

TEST_F(FielderOrderTest, TypeFourStopsOneMetreShortOrStaysWithinOneMetre)
{
    FieldUnitTesting::Fielder near = FielderOrderUnit(Vector3(19.1f, 0, 18.6f));
    Game::FielderOrder* order = Game::FielderOrder::New(near.unit, 4, 19.1f, 19.4f, 0.0f);
    EXPECT_EQ(Vector3(19.1f, 0, 18.6f), order->m_Target);
    EXPECT_FLOAT_EQ(0.1f, order->m_StartTime);
    EXPECT_FLOAT_EQ(order->m_StartTime, order->m_ArrivalTime);

    FieldUnitTesting::Fielder far = FielderOrderUnit(Vector3(0, 0, 0));
    order = Game::FielderOrder::New(far.unit, 4, 10.0f, 0.0f, 1.0f);
    EXPECT_NEAR(9.0f, order->m_Target.x, 1e-5f);
    EXPECT_NEAR(0.0f, order->m_Target.z, 1e-5f);
    // 9 m at 8 m/s.
    EXPECT_NEAR(1.0f + 9.0f / 8.0f, order->m_ArrivalTime, 1e-5f);
}

TEST_F(FielderOrderTest, InitRefillsAUsedRecord)
{
    FieldUnitTesting::Fielder f = FielderOrderUnit(Vector3(0, 0, 20));
    Game::FielderOrder* order = Game::FielderOrder::New(f.unit, 5, 0.0f, 40.0f, 1.0f);
    order->m_Fresh = false;
    order->m_EndTime = 2.0f;
    order->Init(f.unit, 1, 3.0f, 3.0f, 0.0f);
    EXPECT_TRUE(order->m_Fresh);
    EXPECT_EQ(3.4028235e38f, order->m_EndTime);
    EXPECT_EQ(1, order->m_Type);
    // Type 1 keeps what the record held.
    EXPECT_EQ(Vector3(0, 0, 40), order->m_Target);
}
}  // namespace
