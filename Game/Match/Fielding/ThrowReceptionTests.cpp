#include <gtest/gtest.h>
#include <limits>
#include "Game/Match/Fielding/PlayAction.h"
#include "Game/Match/Fielding/ReceiveMotionChoice.h"
#include "Game/Match/Fielding/ThrowReception.h"
#include "Game/Match/Fielding/testing/ThrowTestSupport.h"

namespace
{
using FieldUnitTesting::Fielder;
using FieldUnitTesting::Log;
using NuvexEngine::Vector3;

class ThrowReceptionTest : public ThrowTesting::ThrowTest
{
protected:
    void SetUp() override
    {
        ThrowTest::SetUp();
        m_Reception = m_Group->get_ThrowReception();
        // The catcher throws to the second baseman covering second base.
        m_Thrower = Seat(2, Vector3(0, 0, -1));
        m_Receiver = Seat(4, Vector3(0.5f, 0, 35));
        m_Receiver.unit->m_TaskParam = 77;
        m_Receiver.unit->m_TaskStartTime = 9.0f;
    }
    Game::ReceptionInfo* Info() { return m_Reception->m_Info; }
    Game::ThrowReception* m_Reception = nullptr;
    Fielder m_Thrower;
    Fielder m_Receiver;
};

TEST_F(ThrowReceptionTest, TheGroupOwnsOneReceptionThatStartsReset)
{
    ASSERT_NE(nullptr, m_Reception);
    EXPECT_EQ(m_Group, m_Reception->m_Owner);
    EXPECT_FALSE(m_Reception->get_Active());
    EXPECT_EQ(-1.0f, Info()->m_CatchTime);
    EXPECT_EQ(-1.0f, m_Reception->get_PlannedCatchTime());
    EXPECT_EQ(0, m_Reception->get_Target());
}

TEST_F(ThrowReceptionTest, BeginTakesTheCatchFromTheActionsEndAndAppliesTheChosenMotion)
{
    ASSERT_TRUE(LoadTable<Game::ReceiveMotionTable>("2\tChest\t0.4\t0.25\t0\t0\n"));
    Game::PlayAction* action = Throw(m_Thrower, m_Receiver, 2, 1.0f, 2.0f);
    action->m_UseGivenTime = true;
    Log().clear();
    m_Reception->Begin(action, true, true, 5.0f);
    ASSERT_TRUE(m_Reception->get_Active());
    EXPECT_FLOAT_EQ(7.0f, Info()->m_CatchTime) << "the end measured from the given time";
    EXPECT_FLOAT_EQ(7.0f, m_Reception->get_PlannedCatchTime());
    EXPECT_EQ(m_Receiver.unit, m_Reception->get_Receiver());
    EXPECT_EQ(m_Thrower.unit, Info()->m_Thrower);
    EXPECT_EQ(2, m_Reception->get_Target());
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(0.5f, 0, 35), Vector3(0, 0, -1)), Info()->m_Distance);
    EXPECT_TRUE(Info()->m_AtBase);
    EXPECT_TRUE(Info()->m_WideThrow);
    EXPECT_FALSE(Info()->m_TimedToCover);
    EXPECT_EQ(0, Info()->m_TurnClass) << "only a timed throw sets the turn class";
    ASSERT_NE(nullptr, Info()->m_Motion);
    EXPECT_EQ(2, Info()->m_Motion->m_Id) << "no rule: row 2";
    EXPECT_EQ(2, m_Receiver.unit->m_TaskParam);
    EXPECT_FLOAT_EQ(7.25f, m_Receiver.unit->m_TaskStartTime) << "the catch plus the ready delay";
    EXPECT_EQ("int(ReceiveMotion,2) ", Log());
}

TEST_F(ThrowReceptionTest, ATimedThrowTurnsTheReceiverFromTheThrowersSideOfHisBase)
{
    Game::PlayAction* action = Throw(m_Thrower, m_Receiver, 2, 1.0f, 2.0f);
    action->m_TimedToCover = true;
    // Facing second base (0, 0, 38.5) from (0.5, 0, 35) the catcher at
    // home is behind him.
    m_Reception->Begin(action, true, false, 0.0f);
    EXPECT_FLOAT_EQ(3.0f, Info()->m_CatchTime) << "the end measured from the start";
    EXPECT_TRUE(Info()->m_TimedToCover);
    EXPECT_EQ(2, Info()->m_TurnClass);
    // A receiver 5.6 m beyond first base, looking at the bag: the thrower
    // at second is at his side.
    Fielder first = Seat(3, Vector3(19.1f, 0, 25));
    m_Thrower.actor->m_At = Vector3(0, 0, 38.5f);
    action = Throw(m_Thrower, first, 1, 1.0f, 2.0f);
    action->m_TimedToCover = true;
    m_Reception->Begin(action, true, false, 0.0f);
    EXPECT_EQ(4, Info()->m_TurnClass);
    m_Receiver.player->m_Hand = 0;
    first.player->m_Hand = 1;
    m_Reception->Begin(action, true, false, 0.0f);
    EXPECT_EQ(3, Info()->m_TurnClass) << "the hand flag mirrors the sides";
}

TEST_F(ThrowReceptionTest, WithoutAMotionRowTheTaskFieldsStayAndTheParameterIsZero)
{
    Log().clear();
    m_Reception->Begin(Throw(m_Thrower, m_Receiver, 2, 1.0f, 2.0f), true, false, 0.0f);
    ASSERT_TRUE(m_Reception->get_Active());
    EXPECT_EQ(nullptr, Info()->m_Motion);
    EXPECT_EQ(77, m_Receiver.unit->m_TaskParam);
    EXPECT_FLOAT_EQ(9.0f, m_Receiver.unit->m_TaskStartTime);
    EXPECT_EQ("int(ReceiveMotion,0) ", Log());
}

TEST_F(ThrowReceptionTest, WithoutALiveHolderOrReceiverTheReceptionStaysInactive)
{
    m_Reception->Begin(nullptr, true, false, 0.0f);
    EXPECT_FALSE(m_Reception->get_Active());
    Game::PlayAction* action = Throw(m_Thrower, m_Receiver, 2, 1.0f, 2.0f);
    action->m_Holder = nullptr;
    m_Reception->Begin(action, true, false, 0.0f);
    EXPECT_FALSE(m_Reception->get_Active());
    EXPECT_EQ(nullptr, m_Reception->get_Receiver());
}

TEST_F(ThrowReceptionTest, MovingTheCatchTimeLeavesThePlannedOne)
{
    m_Reception->Begin(Throw(m_Thrower, m_Receiver, 2, 1.0f, 2.0f), true, false, 0.0f);
    m_Reception->set_CatchTime(3.4f);
    EXPECT_FLOAT_EQ(3.4f, Info()->m_CatchTime);
    EXPECT_FLOAT_EQ(3.0f, m_Reception->get_PlannedCatchTime());
}

TEST_F(ThrowReceptionTest, ResetKeepsTheCatchHeight)
{
    Info()->m_CatchHeight = 120.0f;
    m_Reception->Begin(Throw(m_Thrower, m_Receiver, 2, 1.0f, 2.0f), true, false, 0.0f);
    Info()->m_Flag = true;
    m_Reception->set_Done(true);
    m_Reception->Reset();
    EXPECT_FALSE(m_Reception->get_Active());
    EXPECT_FALSE(m_Reception->get_Done());
    EXPECT_EQ(nullptr, m_Reception->get_Receiver());
    EXPECT_EQ(0, m_Reception->get_Target());
    EXPECT_FALSE(Info()->m_Flag);
    EXPECT_FLOAT_EQ(120.0f, Info()->m_CatchHeight);
}

TEST_F(ThrowReceptionTest, ADirectSetUpTakesTheFieldersByPositionAndTheMotionById)
{
    ASSERT_TRUE(LoadTable<Game::ReceiveMotionTable>("1\tStandard\t0.4\t0.3\t0\t0\n5\tCutoff\t0.35\t0.2\t0\t0\n"));
    Log().clear();
    m_Reception->SetupDirect(2, 4, 2, true, true, true, 5, 4.0f);
    ASSERT_TRUE(m_Reception->get_Active());
    EXPECT_EQ(m_Receiver.unit, m_Reception->get_Receiver());
    EXPECT_EQ(m_Thrower.unit, Info()->m_Thrower);
    EXPECT_FLOAT_EQ(4.0f, Info()->m_CatchTime);
    EXPECT_FLOAT_EQ(4.0f, m_Reception->get_PlannedCatchTime());
    EXPECT_EQ(2, m_Reception->get_Target());
    EXPECT_TRUE(Info()->m_WideThrow);
    EXPECT_TRUE(Info()->m_AtBase);
    EXPECT_TRUE(Info()->m_TimedToCover);
    EXPECT_EQ(2, Info()->m_TurnClass);
    ASSERT_NE(nullptr, Info()->m_Motion);
    EXPECT_EQ(5, Info()->m_Motion->m_Id);
    EXPECT_FLOAT_EQ(4.2f, m_Receiver.unit->m_TaskStartTime);
    EXPECT_EQ("int(ReceiveMotion,5) ", Log());
    m_Reception->SetupDirect(2, 4, 2, false, true, false, 99, 4.0f);
    ASSERT_NE(nullptr, Info()->m_Motion);
    EXPECT_EQ(1, Info()->m_Motion->m_Id) << "a motion id without a row gives row 1";
    EXPECT_EQ(0, Info()->m_TurnClass);
}

TEST_F(ThrowReceptionTest, ADirectSetUpWithoutBothFieldersOrACatchTimeThatIsNotFiniteIsRefused)
{
    const struct
    {
        const char* what;
        int32_t thrower;
        int32_t receiver;
        float time;
    } cases[] = {
        {"no thrower", 9, 4, 4.0f},
        {"no receiver", 2, 10, 4.0f},
        {"not a number", 2, 4, std::numeric_limits<float>::quiet_NaN()},
        {"infinite", 2, 4, std::numeric_limits<float>::infinity()},
    };
    for (const auto& c : cases)
    {
        m_Reception->Begin(Throw(m_Thrower, m_Receiver, 2, 1.0f, 2.0f), true, false, 0.0f);
        Log().clear();
        m_Reception->SetupDirect(c.thrower, c.receiver, 2, false, true, false, 1, c.time);
        EXPECT_FALSE(m_Reception->get_Active()) << c.what;
        EXPECT_EQ(nullptr, m_Reception->get_Receiver()) << c.what;
        EXPECT_EQ(-1.0f, Info()->m_CatchTime) << c.what;
        EXPECT_EQ("", Log()) << "nothing handed to a receiver: " << c.what;
    }
}

TEST(PlayAction, TheEndIsTheSpanFromTheStartOrFromTheGivenTimeAndResetKeepsTheRunDirection)
{
    Game::PlayAction* action = ScriptNew<Game::PlayAction>();
    EXPECT_EQ(0, action->m_Kind) << "a new action is empty";
    EXPECT_EQ(nullptr, action->m_Holder);
    action->m_StartTime = 4.0f;
    action->set_Duration(2.0f);
    EXPECT_FLOAT_EQ(6.0f, action->GetEndTime(7.0f));
    action->m_UseGivenTime = true;
    EXPECT_FLOAT_EQ(9.0f, action->GetEndTime(7.0f));
    action->m_Kind = 6;
    action->m_WideThrow = true;
    action->m_RunDirection = Vector3(1, 0, 0);
    action->Reset();
    EXPECT_EQ(0, action->m_Kind);
    EXPECT_EQ(0.0f, action->get_Duration());
    EXPECT_FALSE(action->m_WideThrow);
    EXPECT_FALSE(action->m_UseGivenTime);
    EXPECT_EQ(Vector3(1, 0, 0), action->m_RunDirection);
}
}  // namespace
