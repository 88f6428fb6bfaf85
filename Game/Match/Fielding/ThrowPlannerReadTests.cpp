#include <gtest/gtest.h>
#include "Game/Match/Fielding/BallPickupExecution.h"
#include "Game/Match/Fielding/CatchChoice.h"
#include "Game/Match/Fielding/PlayAction.h"
#include "Game/Match/Fielding/ThrowPlanner.h"
#include "Game/Match/Fielding/testing/CatchPlanTestSupport.h"

namespace
{
using FieldUnitTesting::Fielder;
using NuvexEngine::Vector3;

// The group's own planner reading the group's own catch plan and pick-up.
class ThrowPlannerReadTest : public CatchPlanTesting::CatchPlanTest
{
protected:
    void SetUp() override
    {
        CatchPlanTest::SetUp();
        m_Planner = m_Group->get_ThrowPlanner();
    }
    Game::CatchChoice* Choose(int32_t runningCatch)
    {
        Game::CatchChoice* choice = ScriptNew<Game::CatchChoice>();
        choice->m_Fielder = Seat(8, Vector3(0, 0, 80)).unit;
        choice->m_StartPoint = Vector3(0, 0, 80);
        choice->m_CatchPoint = Vector3(6, 0, 92);
        choice->m_CatchTime = 3.25f;
        choice->m_OnTheFly = true;
        choice->m_EndsPlay = true;
        choice->m_Motion = CatchPlanTesting::AddMotion(700 + runningCatch);
        choice->m_Motion->m_RunningCatch = runningCatch;
        m_Plan->m_Choice = choice;
        return choice;
    }
    Game::ThrowPlanner* m_Planner = nullptr;
};

TEST_F(ThrowPlannerReadTest, WithoutAChoiceTheCatchReadsAsNone)
{
    Game::ThrowPlannerCatch caught;
    caught.hasChoice = true;
    caught.open = true;
    m_Planner->ReadCatch(caught);
    EXPECT_FALSE(caught.open);
    EXPECT_FALSE(caught.hasChoice);
    m_Plan->set_Active(true);
    m_Planner->ReadCatch(caught);
    EXPECT_TRUE(caught.open) << "active and not done, even before a choice";
    EXPECT_FALSE(caught.hasChoice);
}

TEST_F(ThrowPlannerReadTest, TheCatchReadsThePlansChoiceAndWhetherThePlanIsOpen)
{
    struct Case
    {
        bool active;
        bool done;
        int32_t runningCatch;
        bool open;
    };
    const Case cases[] = {
        {true, false, 1, true},
        {true, true, 0, false},
        {false, false, 1, false},
        {true, false, 2, true},
    };
    for (const Case& c : cases)
    {
        Choose(c.runningCatch);
        m_Plan->set_Active(c.active);
        m_Plan->set_Done(c.done);
        Game::ThrowPlannerCatch caught;
        m_Planner->ReadCatch(caught);
        EXPECT_EQ(c.open, caught.open) << c.active << c.done;
        EXPECT_TRUE(caught.hasChoice);
        EXPECT_EQ(Vector3(0, 0, 80), caught.startPoint);
        EXPECT_EQ(Vector3(6, 0, 92), caught.catchPoint);
        EXPECT_FLOAT_EQ(3.25f, caught.catchTime);
        EXPECT_EQ(c.runningCatch == 1, caught.runningCatch) << "only row value 1 is a running catch: " << c.runningCatch;
        EXPECT_TRUE(caught.onTheFly);
        EXPECT_TRUE(caught.endsPlay);
    }
    m_Plan->m_Choice->m_Motion = nullptr;
    Game::ThrowPlannerCatch caught;
    m_Planner->ReadCatch(caught);
    EXPECT_FALSE(caught.runningCatch) << "no motion row, no running catch";
}

TEST_F(ThrowPlannerReadTest, AnOpenFlyCatchTimesTheTimeLeftFromItsCatchTime)
{
    Choose(0);
    m_Plan->set_Active(true);
    Game::PlayAction* action = m_Planner->GetSlot(2);
    action->m_Kind = 6;
    action->m_StartTime = 3.0f;
    action->m_ReleaseTime = 3.5f;
    action->m_Duration = 1.5f;
    m_Group->m_PlayClock = 1.0f;
    ASSERT_NE(action->TimeLeft(false, 3.25f), action->TimeLeft(false, 1.0f));
    const float inFlight = m_Planner->GetTimeLeft(2, false);
    EXPECT_FLOAT_EQ(action->TimeLeft(false, 3.25f), inFlight);
    m_Plan->set_Done(true);
    EXPECT_FLOAT_EQ(action->TimeLeft(false, 1.0f), m_Planner->GetTimeLeft(2, false)) << "a made catch times from the play clock";
}

TEST_F(ThrowPlannerReadTest, ThePickupIsReadOnlyOnceStarted)
{
    Game::BallPickupExecution* pickup = m_Group->get_BallPickup();
    Vector3 point(9, 9, 9);
    float time = -1.0f;
    EXPECT_FALSE(m_Planner->ReadPickup(point, time));
    EXPECT_EQ(Vector3(9, 9, 9), point) << "nothing written without a pick-up";

    Game::TrajectoryBuilder* path = CatchPlanTesting::Batted(Vector3(0, 1, 0), 0.0f, 4.0f, 20.0f);
    Fielder catcher = Seat(2, Vector3(0, 0, -1));
    m_Group->m_PlayClock = 2.0f;
    pickup->Start(catcher.unit, path);
    ASSERT_TRUE(pickup->get_Active());
    ASSERT_TRUE(m_Planner->ReadPickup(point, time));
    EXPECT_EQ(pickup->get_PickupPoint(), point);
    EXPECT_FLOAT_EQ(pickup->get_PickupTime(), time);
    pickup->Reset();
    EXPECT_FALSE(m_Planner->ReadPickup(point, time));
}
}  // namespace
