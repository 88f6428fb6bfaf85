#include <gtest/gtest.h>
#include <vector>
#include "Game/Core/StateMachineTestStates.h"

namespace
{
using StateMachineTest::Flow;
using StateMachineTest::Log;
using StateMachineTest::MakeTestState;
using StateMachineTest::TestState;
using FlowHistory = Game::HistoryStateMachine<Flow>;

class HistoryStateMachineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Log().clear();
        m_Flow = ScriptNew<FlowHistory>();
        m_Flow->Construct(nullptr, 8);
        EXPECT_TRUE(m_Flow->Initialize());
    }

    TestState* Add(Flow key, char name, bool kept = true, bool clears = false)
    {
        TestState* state = MakeTestState(name, kept, clears);
        state->m_Machine = m_Flow->machine;
        m_Flow->AddState(key, state);
        return state;
    }

    std::vector<Flow> History()
    {
        std::vector<Flow> keys;
        for (int32_t i = 0; i < m_Flow->get_HistoryCount(); ++i)
            keys.push_back(ScriptListGet(m_Flow->history, i));
        return keys;
    }

    FlowHistory* m_Flow;
};

TEST_F(HistoryStateMachineTest, StartsWithAnEmptyHistoryOfCapacityEight)
{
    EXPECT_EQ(8, ScriptListCapacity(m_Flow->history));
    EXPECT_EQ(0, m_Flow->get_HistoryCount());
    EXPECT_EQ(10, m_Flow->machine->get_States()->EntryCapacity());
    EXPECT_FALSE(m_Flow->Back()) << "nothing to go back to";
}

TEST_F(HistoryStateMachineTest, KeptStatesAreRecordedAndBackReturnsWithoutRecording)
{
    Add(Flow::A, 'A');
    Add(Flow::B, 'B');
    Add(Flow::C, 'C');
    for (Flow key : {Flow::A, Flow::B, Flow::C})
        EXPECT_TRUE(m_Flow->ChangeState(key, false));
    EXPECT_EQ((std::vector<Flow>{Flow::A, Flow::B}), History());
    Log().clear();
    EXPECT_TRUE(m_Flow->Back());
    EXPECT_EQ("C- B+ ", Log());
    EXPECT_EQ(Flow::B, m_Flow->get_CurrentKey());
    EXPECT_EQ((std::vector<Flow>{Flow::A}), History()) << "C, the state left, is not recorded";
}

TEST_F(HistoryStateMachineTest, AStateThatClearsTheHistoryWipesItAndRecordsNothing)
{
    Add(Flow::A, 'A');
    Add(Flow::B, 'B');
    Add(Flow::D, 'D', true, true);
    m_Flow->ChangeState(Flow::A, false);
    m_Flow->ChangeState(Flow::B, false);
    EXPECT_TRUE(m_Flow->ChangeState(Flow::D, false));
    EXPECT_TRUE(History().empty());
}

TEST_F(HistoryStateMachineTest, AStateNotKeptIsNotRecorded)
{
    Add(Flow::A, 'A', false);
    Add(Flow::B, 'B');
    m_Flow->ChangeState(Flow::A, false);
    m_Flow->ChangeState(Flow::B, false);
    EXPECT_TRUE(History().empty());
}

TEST_F(HistoryStateMachineTest, EnteringAKeyRemovesItsFirstEarlierOccurrence)
{
    Add(Flow::A, 'A');
    Add(Flow::B, 'B');
    Add(Flow::C, 'C');
    for (Flow key : {Flow::B, Flow::C, Flow::A})
        m_Flow->ChangeState(key, false);
    EXPECT_EQ((std::vector<Flow>{Flow::B, Flow::C}), History());
    m_Flow->ChangeState(Flow::B, false);
    EXPECT_EQ((std::vector<Flow>{Flow::C, Flow::A}), History()) << "the earlier B goes before A is appended";
}

TEST_F(HistoryStateMachineTest, ForcedChangeToTheCurrentKeyRecordsIt)
{
    Add(Flow::A, 'A');
    m_Flow->ChangeState(Flow::A, false);
    EXPECT_FALSE(m_Flow->ChangeState(Flow::A, false));
    Log().clear();
    EXPECT_TRUE(m_Flow->ChangeState(Flow::A, true));
    EXPECT_EQ("A- A+ ", Log());
    EXPECT_EQ((std::vector<Flow>{Flow::A}), History());
}

TEST_F(HistoryStateMachineTest, AStateWithoutHistoryFlagsAnswersFalseAfterItsEnterRan)
{
    Add(Flow::A, 'A');
    m_Flow->AddState(Flow::E, ScriptNew<StateMachineTest::PlainState>());
    m_Flow->ChangeState(Flow::A, false);
    Log().clear();
    EXPECT_FALSE(m_Flow->ChangeState(Flow::E, false));
    EXPECT_EQ("A- P+ ", Log());
    EXPECT_EQ(Flow::E, m_Flow->get_CurrentKey()) << "the machine has changed";
    EXPECT_EQ(nullptr, m_Flow->get_CurrentState());
    EXPECT_TRUE(History().empty()) << "the history is not touched";
}

TEST_F(HistoryStateMachineTest, ChangeToAnUnregisteredKeyAnswersFalseAndKeepsTheHistory)
{
    Add(Flow::A, 'A');
    Add(Flow::B, 'B');
    m_Flow->ChangeState(Flow::A, false);
    m_Flow->ChangeState(Flow::B, false);
    EXPECT_FALSE(m_Flow->ChangeState(Flow::E, false));
    EXPECT_EQ((std::vector<Flow>{Flow::A}), History());
}

TEST_F(HistoryStateMachineTest, BackToAKeyWhoseStateIsGoneConsumesItAndAnswersFalse)
{
    Add(Flow::A, 'A');
    Add(Flow::B, 'B');
    m_Flow->ChangeState(Flow::A, false);
    m_Flow->ChangeState(Flow::B, false);
    m_Flow->RemoveState(Flow::A);
    Log().clear();
    EXPECT_FALSE(m_Flow->Back());
    EXPECT_EQ("B- ", Log());
    EXPECT_EQ(0, m_Flow->get_HistoryCount());
    EXPECT_EQ(Flow::A, m_Flow->get_CurrentKey());
}

TEST_F(HistoryStateMachineTest, ClearEmptiesTheHistoryAndExitsTheCurrentState)
{
    Add(Flow::A, 'A');
    Add(Flow::B, 'B');
    m_Flow->ChangeState(Flow::A, false);
    m_Flow->ChangeState(Flow::B, false);
    Log().clear();
    m_Flow->Clear();
    EXPECT_EQ("B- ", Log());
    EXPECT_EQ(0, m_Flow->get_HistoryCount());
    EXPECT_EQ(nullptr, m_Flow->GetState(Flow::A));
    EXPECT_EQ(Flow::B, m_Flow->get_CurrentKey());
}

TEST_F(HistoryStateMachineTest, PreviousStateIsViewedAsAHistoryState)
{
    TestState* a = Add(Flow::A, 'A');
    m_Flow->ChangeState(Flow::A, false);
    m_Flow->ChangeState(Flow::C, false);
    EXPECT_EQ(Flow::A, m_Flow->get_PreviousKey());
    EXPECT_EQ(static_cast<Game::IHistoryState<Flow>*>(a), m_Flow->get_PreviousState());
    m_Flow->Update();
    EXPECT_EQ("A+ A- ", Log()) << "no current state to update";
}
}  // namespace
