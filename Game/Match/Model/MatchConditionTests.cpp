#include <gtest/gtest.h>
#include "Game/Core/GameLog.h"
#include "Game/Match/Model/MatchCondition.h"
#include "Game/Match/Model/testing/ConditionTestSupport.h"

namespace
{
using ConditionTesting::RecordingListener;
using ConditionTesting::ScriptedRule;
using Game::MatchCondition;

int g_MatchTaskLogLines = 0;

void MatchTaskCountLines(Game::GameLogKind, ScriptingStringPtr, ScriptingObjectArray*)
{
    ++g_MatchTaskLogLines;
}

class MatchTaskTest : public ::testing::Test
{
protected:
    ScriptedRule* m_Rule = nullptr;
    RecordingListener* m_Listener = nullptr;
    MatchCondition* m_Task = nullptr;

    void SetUp() override
    {
        m_Rule = ScriptNew<ScriptedRule>();
        m_Rule->m_Answer = MatchCondition::kUnchanged;
        m_Listener = ScriptNew<RecordingListener>();
        m_Task = MatchCondition::NewTask(42, m_Rule, m_Listener);
        g_MatchTaskLogLines = 0;
        Game::SetGameLogObserver(&MatchTaskCountLines);
    }
    void TearDown() override { Game::SetGameLogObserver(nullptr); }
};

TEST_F(MatchTaskTest, ATaskStartsRunningWithItsIdHandlerAndListener)
{
    EXPECT_EQ(42, m_Task->get_Id());
    EXPECT_EQ(m_Rule, m_Task->get_Handler());
    EXPECT_EQ(m_Listener, m_Task->get_Data());
    EXPECT_TRUE(m_Task->IsRunning());
    EXPECT_FALSE(m_Task->IsState0());
    EXPECT_FALSE(m_Task->IsState2());
}

TEST_F(MatchTaskTest, AStepOfFourKeepsTheTaskRunningAndLogsNothing)
{
    m_Task->Evaluate(7);
    EXPECT_EQ(1, m_Rule->m_Judged);
    EXPECT_EQ(7, m_Rule->m_LastValue);
    EXPECT_TRUE(m_Task->IsRunning());
    EXPECT_EQ(0, g_MatchTaskLogLines);
}

TEST_F(MatchTaskTest, OnlyARunningTaskIsSteppedAndItTakesTheAnswer)
{
    m_Rule->m_Answer = MatchCondition::kSucceeded;
    m_Task->Evaluate(0);
    EXPECT_TRUE(m_Task->IsState2());
    EXPECT_EQ(1, g_MatchTaskLogLines) << "a change of state is logged";
    m_Rule->m_Answer = MatchCondition::kClosed;
    m_Task->Evaluate(0);
    EXPECT_EQ(1, m_Rule->m_Judged) << "a settled task ignores steps";
    EXPECT_TRUE(m_Task->IsState2());
}

TEST_F(MatchTaskTest, ChangeStateToTheCurrentStateDoesNothing)
{
    m_Task->ChangeState(MatchCondition::kOpen);
    EXPECT_EQ(0, g_MatchTaskLogLines);
    m_Task->ChangeState(MatchCondition::kGivenUp);
    EXPECT_EQ(1, g_MatchTaskLogLines);
    EXPECT_EQ(MatchCondition::kGivenUp, m_Task->get_State());
}

TEST_F(MatchTaskTest, StopOnlyStopsARunningTaskAndStartReopensAnyTask)
{
    const struct
    {
        int32_t state;
        int32_t afterStop;
    } cases[] = {{0, 0}, {1, 3}, {2, 2}, {3, 3}};
    for (const auto& c : cases)
    {
        m_Task->set_State(c.state);
        m_Task->GiveUp();
        EXPECT_EQ(c.afterStop, m_Task->get_State()) << "stop from " << c.state;
        m_Task->Reopen();
        EXPECT_TRUE(m_Task->IsRunning()) << "start from " << c.afterStop;
    }
}

TEST_F(MatchTaskTest, NotifyReachesTheListenerOnlyWhileRunning)
{
    m_Task->Notify(5);
    EXPECT_EQ(1, m_Listener->m_Received);
    EXPECT_EQ(5, m_Listener->m_LastValue);
    m_Task->GiveUp();
    m_Task->Notify(6);
    EXPECT_EQ(1, m_Listener->m_Received) << "a stopped task's listener hears nothing";
    m_Task->set_Data(nullptr);
    m_Task->Reopen();
    m_Task->Notify(7);
    EXPECT_EQ(1, m_Listener->m_Received);
}

TEST_F(MatchTaskTest, TheRawSetterAndTouchChangeNothingElse)
{
    m_Task->set_State(MatchCondition::kSucceeded);
    EXPECT_EQ(0, g_MatchTaskLogLines) << "the raw setter writes no log line";
    m_Task->Touch();
    EXPECT_EQ(MatchCondition::kSucceeded, m_Task->get_State());
    EXPECT_EQ(0, m_Rule->m_Judged);
}

TEST_F(MatchTaskTest, ATaskWithoutAHandlerIsMadeSilentlyAndTakesOneLater)
{
    MatchCondition* task = MatchCondition::NewTask(3, nullptr, nullptr);
    EXPECT_EQ(0, g_MatchTaskLogLines);
    EXPECT_TRUE(task->IsRunning());
    task->set_Handler(m_Rule);
    m_Rule->m_Answer = MatchCondition::kGivenUp;
    task->Evaluate(0);
    EXPECT_EQ(MatchCondition::kGivenUp, task->get_State());
}
}  // namespace
