#include <gtest/gtest.h>
#include <functional>
#include "Game/Core/StateMachineTestStates.h"
#include "Runtime/Scripting/ScriptReflection.h"

std::string& StateMachineTest::Log()
{
    static std::string s_Log;
    return s_Log;
}

NUVEX_SCRIPT_ENUM(StateMachineTest::Flow, NUVEX_GAME_ASSEMBLY, "StateMachineTest", "Flow");
NUVEX_GAME_ENUM_STATE_MACHINE(StateMachineTest::Flow);
NUVEX_GAME_HISTORY_STATE_MACHINE(StateMachineTest::Flow);
NUVEX_SCRIPT_CLASS(StateMachineTest::TestState, ScriptingObject, NUVEX_GAME_ASSEMBLY, "StateMachineTest", "TestState");
NUVEX_SCRIPT_IMPLEMENTS(StateMachineTest::TestState, Game::IHistoryState<StateMachineTest::Flow>);
NUVEX_SCRIPT_CLASS(StateMachineTest::PlainState, ScriptingObject, NUVEX_GAME_ASSEMBLY, "StateMachineTest", "PlainState");
NUVEX_SCRIPT_IMPLEMENTS(StateMachineTest::PlainState, Game::IEnumState);

namespace
{
using StateMachineTest::Flow;
using StateMachineTest::Log;
using StateMachineTest::MakeTestState;
using StateMachineTest::TestState;
using FlowMachine = Game::EnumStateMachine<Flow>;

class EnumStateMachineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Log().clear();
        m_Machine = ScriptNew<FlowMachine>();
        m_Machine->Construct(nullptr);
    }

    // A state named `name` registered under `key`, its hooks' changes going to this machine.
    TestState* Add(Flow key, char name)
    {
        TestState* state = MakeTestState(name);
        state->m_Machine = m_Machine;
        m_Machine->AddState(key, state);
        return state;
    }

    FlowMachine* m_Machine;
};

std::string StateMachineRaisedClass(const std::function<void()>& body)
{
    try
    {
        body();
    }
    catch (const ScriptingManagedException& e)
    {
        return ScriptingClassGetName(ScriptingObjectGetClass(e.GetException()));
    }
    return "";
}

TEST_F(EnumStateMachineTest, StartsWithAnEmptyTableOfCapacityTenInKeyZero)
{
    EXPECT_EQ(10, m_Machine->get_States()->EntryCapacity());
    EXPECT_EQ(0, m_Machine->get_States()->get_Count());
    EXPECT_EQ(Flow::Zero, m_Machine->get_CurrentKey());
    EXPECT_EQ(nullptr, m_Machine->get_CurrentState());
    EXPECT_EQ(nullptr, m_Machine->get_PreviousState());
    EXPECT_TRUE(m_Machine->IsInState(Flow::Zero));
}

TEST_F(EnumStateMachineTest, ChangeRunsExitThenBookkeepingThenEnter)
{
    TestState* a = Add(Flow::A, 'A');
    TestState* b = Add(Flow::B, 'B');
    EXPECT_TRUE(m_Machine->ChangeState(Flow::A, false));
    EXPECT_TRUE(m_Machine->ChangeState(Flow::B, false));
    EXPECT_EQ("A+ A- B+ ", Log());
    EXPECT_EQ(Flow::B, m_Machine->get_CurrentKey());
    EXPECT_EQ(static_cast<Game::IEnumState*>(b), m_Machine->get_CurrentState());
    EXPECT_EQ(Flow::A, m_Machine->get_PreviousKey());
    EXPECT_EQ(static_cast<Game::IEnumState*>(a), m_Machine->get_PreviousState());
    m_Machine->Update();
    EXPECT_EQ("A+ A- B+ B~ ", Log());
}

TEST_F(EnumStateMachineTest, ChangeToTheCurrentKeyNeedsForce)
{
    Add(Flow::Zero, 'Z');
    EXPECT_FALSE(m_Machine->ChangeState(Flow::Zero, false)) << "a fresh machine is in key 0";
    EXPECT_EQ("", Log());
    EXPECT_TRUE(m_Machine->ChangeState(Flow::Zero, true));
    EXPECT_EQ("Z+ ", Log()) << "nothing was current, so nothing exits";
    EXPECT_TRUE(m_Machine->ChangeState(Flow::Zero, true));
    EXPECT_EQ("Z+ Z- Z+ ", Log()) << "the same object exits and enters again";
    EXPECT_EQ(Flow::Zero, m_Machine->get_PreviousKey());
    EXPECT_EQ(m_Machine->get_CurrentState(), m_Machine->get_PreviousState());
}

TEST_F(EnumStateMachineTest, ChangeToAKeyWithoutAStateLeavesNoneCurrent)
{
    TestState* a = Add(Flow::A, 'A');
    m_Machine->ChangeState(Flow::A, false);
    EXPECT_TRUE(m_Machine->ChangeState(Flow::E, false));
    EXPECT_EQ("A+ A- ", Log());
    EXPECT_EQ(Flow::E, m_Machine->get_CurrentKey());
    EXPECT_EQ(nullptr, m_Machine->get_CurrentState());
    EXPECT_EQ(static_cast<Game::IEnumState*>(a), m_Machine->get_PreviousState());
    m_Machine->Update();
    EXPECT_EQ("A+ A- ", Log()) << "no state, no update";
}

TEST_F(EnumStateMachineTest, AddingATakenKeyRaisesAndKeepsTheTable)
{
    TestState* a = Add(Flow::A, 'A');
    EXPECT_EQ("ArgumentException", StateMachineRaisedClass([&] { m_Machine->AddState(Flow::A, MakeTestState('X')); }));
    EXPECT_EQ(static_cast<Game::IEnumState*>(a), m_Machine->GetState(Flow::A));
    EXPECT_EQ(1, m_Machine->get_States()->get_Count());
    EXPECT_EQ(nullptr, m_Machine->GetState(Flow::B));
}

TEST_F(EnumStateMachineTest, EditingTheTableNeverTouchesTheCurrentState)
{
    TestState* a = Add(Flow::A, 'A');
    m_Machine->ChangeState(Flow::A, false);
    EXPECT_TRUE(m_Machine->RemoveState(Flow::A));
    EXPECT_FALSE(m_Machine->RemoveState(Flow::A));
    EXPECT_EQ(static_cast<Game::IEnumState*>(a), m_Machine->get_CurrentState());
    m_Machine->ChangeState(Flow::B, false);
    EXPECT_EQ("A+ A- ", Log()) << "the removed state still exits as the current one";
}

TEST_F(EnumStateMachineTest, ClearExitsTheCurrentStateOnceAndKeepsTheKeys)
{
    Add(Flow::A, 'A');
    Add(Flow::B, 'B');
    m_Machine->ChangeState(Flow::A, false);
    m_Machine->ChangeState(Flow::B, false);
    Log().clear();
    m_Machine->Clear();
    EXPECT_EQ("B- ", Log());
    EXPECT_EQ(Flow::B, m_Machine->get_CurrentKey());
    EXPECT_EQ(Flow::A, m_Machine->get_PreviousKey());
    EXPECT_EQ(nullptr, m_Machine->get_CurrentState());
    EXPECT_EQ(nullptr, m_Machine->get_PreviousState());
    EXPECT_EQ(0, m_Machine->get_States()->get_Count());
    m_Machine->Clear();
    EXPECT_EQ("B- ", Log()) << "nothing is current the second time";
    Add(Flow::A, 'A');
    EXPECT_TRUE(m_Machine->ChangeState(Flow::A, false)) << "the machine can be filled and used again";
}

TEST_F(EnumStateMachineTest, ChangeFromEnterRunsAfterTheOuterChangeAndWins)
{
    TestState* a = Add(Flow::A, 'A');
    Add(Flow::B, 'B');
    a->m_ChangeOnEnter = static_cast<int32_t>(Flow::B) + 1;
    m_Machine->ChangeState(Flow::A, false);
    EXPECT_EQ("A+ A- B+ ", Log());
    EXPECT_EQ(Flow::B, m_Machine->get_CurrentKey());
    EXPECT_EQ(Flow::A, m_Machine->get_PreviousKey());
}

TEST_F(EnumStateMachineTest, ChangeFromExitIsOverriddenByTheOuterChange)
{
    TestState* a = Add(Flow::A, 'A');
    TestState* b = Add(Flow::B, 'B');
    Add(Flow::C, 'C');
    m_Machine->ChangeState(Flow::A, false);
    a->m_ChangeOnExit = static_cast<int32_t>(Flow::B) + 1;
    Log().clear();
    m_Machine->ChangeState(Flow::C, false);
    // A exits, its nested change exits A again and enters B; the outer
    // change then records B as previous (B never exits) and enters C.
    EXPECT_EQ("A- A- B+ C+ ", Log());
    EXPECT_EQ(Flow::C, m_Machine->get_CurrentKey());
    EXPECT_EQ(Flow::B, m_Machine->get_PreviousKey());
    EXPECT_EQ(static_cast<Game::IEnumState*>(b), m_Machine->get_PreviousState());
}

TEST_F(EnumStateMachineTest, AHookThatRaisesInterruptsTheChangeWhereItWas)
{
    TestState* a = Add(Flow::A, 'A');
    Add(Flow::B, 'B');
    m_Machine->ChangeState(Flow::A, false);
    a->m_RaiseOnExit = true;
    EXPECT_EQ("ArgumentException", StateMachineRaisedClass([&] { m_Machine->ChangeState(Flow::B, false); }));
    EXPECT_EQ(Flow::A, m_Machine->get_CurrentKey()) << "the bookkeeping had not started";
    EXPECT_EQ(static_cast<Game::IEnumState*>(a), m_Machine->get_CurrentState());
    EXPECT_EQ("A+ A- ", Log());
}

TEST_F(EnumStateMachineTest, TheInstanceIsRegisteredOverItsKeyType)
{
    ScriptingClassPtr klass = ScriptingClassOf<FlowMachine>();
    ASSERT_NE(nullptr, klass);
    EXPECT_STREQ("EnumStateMachine`1", ScriptingClassGetName(klass));
    EXPECT_EQ(ScriptingClassOf<Game::EnumStateMachineDefinition>(), ScriptingClassGetGenericDefinition(klass));
    EXPECT_EQ(ScriptingClassOf<Flow>(), ScriptingClassFromType(ScriptingClassGetGenericArgument(klass, 0)));
    EXPECT_NE(nullptr, ScriptingClassGetField(klass, "states"));
}
}  // namespace
