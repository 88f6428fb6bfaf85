#include <gtest/gtest.h>
#include <string>
#include "Game/Match/Fielding/DelayedCallScheduler.h"
#include "Game/Match/Fielding/testing/FieldUnitTestSupport.h"
#include "Runtime/Scripting/ScriptDelegate.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"

namespace DelayedCallSchedulerTesting
{
inline std::string g_Calls;

class Listener : public ScriptingObject
{
public:
    void OnA() { g_Calls += "a "; }
    void OnB() { g_Calls += "b "; }
    // Schedules B with delay 0 from inside the pass.
    void OnChain();
    // Empties the list from inside the pass.
    void OnClear();
};
}  // namespace DelayedCallSchedulerTesting

NUVEX_SCRIPT_CLASS(DelayedCallSchedulerTesting::Listener, ScriptingObject, NUVEX_GAME_ASSEMBLY, "DelayedCallSchedulerTesting", "Listener");
NUVEX_SCRIPT_METHOD(DelayedCallSchedulerTesting::Listener, OnA);
NUVEX_SCRIPT_METHOD(DelayedCallSchedulerTesting::Listener, OnB);
NUVEX_SCRIPT_METHOD(DelayedCallSchedulerTesting::Listener, OnChain);
NUVEX_SCRIPT_METHOD(DelayedCallSchedulerTesting::Listener, OnClear);

namespace
{
using DelayedCallSchedulerTesting::g_Calls;
using DelayedCallSchedulerTesting::Listener;
using Game::DelayedCallScheduler;

ScriptingSystemAction* DelayedCallSchedulerAction(const char* method)
{
    return static_cast<ScriptingSystemAction*>(ScriptingDelegateCreate(ScriptingClassOf<ScriptingSystemAction>(), ScriptNew<Listener>(),
                                                                       ScriptingFindMethod(ScriptingClassOf<Listener>(), method, 0)));
}

ScriptingStringPtr DelayedCallSchedulerKey(const char* key)
{
    return ScriptingStringNew(key);
}

class DelayedCallSchedulerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DelayedCallScheduler::Reset();
        g_Calls.clear();
        m_Group = ScriptNew<FieldUnitTesting::Group>();
        DelayedCallScheduler::Init(m_Group);
    }
    void TearDown() override { DelayedCallScheduler::Reset(); }
    void At(float clock)
    {
        m_Group->m_PlayClock = clock;
        DelayedCallScheduler::Tick();
    }
    FieldUnitTesting::Group* m_Group = nullptr;
};

TEST_F(DelayedCallSchedulerTest, ACallFiresOnceTheClockReachesItsTimeAndOnlyOnce)
{
    m_Group->m_PlayClock = 1.0f;
    DelayedCallScheduler::Schedule(DelayedCallSchedulerKey("throw"), DelayedCallSchedulerAction("OnA"), 0.5f);
    EXPECT_TRUE(DelayedCallScheduler::IsPending(DelayedCallSchedulerKey("throw")));
    At(1.4f);
    EXPECT_EQ("", g_Calls);
    At(1.5f);
    EXPECT_EQ("a ", g_Calls) << "fires at its time exactly";
    At(2.0f);
    EXPECT_EQ("a ", g_Calls) << "a fired call stays in the list without running again";
    EXPECT_FALSE(DelayedCallScheduler::IsPending(DelayedCallSchedulerKey("throw")));
    EXPECT_EQ(1, DelayedCallScheduler::get_Count());
}

TEST_F(DelayedCallSchedulerTest, DelayZeroFiresAtTheNextTickNotAtOnce)
{
    DelayedCallScheduler::Schedule(DelayedCallSchedulerKey("k"), DelayedCallSchedulerAction("OnA"), 0.0f);
    EXPECT_EQ("", g_Calls);
    At(0.0f);
    EXPECT_EQ("a ", g_Calls);
}

TEST_F(DelayedCallSchedulerTest, CallsScheduledByACallbackAreSteppedInTheSamePass)
{
    DelayedCallScheduler::Schedule(DelayedCallSchedulerKey("chain"), DelayedCallSchedulerAction("OnChain"), 0.0f);
    At(0.0f);
    EXPECT_EQ("chain b ", g_Calls);
    EXPECT_EQ(2, DelayedCallScheduler::get_Count());
}

TEST_F(DelayedCallSchedulerTest, CancelAndIsPendingActOnEveryCallOfTheKey)
{
    DelayedCallScheduler::Schedule(DelayedCallSchedulerKey("pin"), DelayedCallSchedulerAction("OnA"), 1.0f);
    DelayedCallScheduler::Schedule(DelayedCallSchedulerKey("pin"), DelayedCallSchedulerAction("OnA"), 3.0f);
    DelayedCallScheduler::Schedule(DelayedCallSchedulerKey("other"), DelayedCallSchedulerAction("OnB"), 1.0f);
    At(2.0f);
    EXPECT_EQ("a b ", g_Calls);
    EXPECT_TRUE(DelayedCallScheduler::IsPending(DelayedCallSchedulerKey("pin"))) << "the second call of the key is still pending";
    EXPECT_FALSE(DelayedCallScheduler::IsPending(DelayedCallSchedulerKey("pi"))) << "keys compare whole";
    DelayedCallScheduler::Cancel(DelayedCallSchedulerKey("pin"));
    EXPECT_FALSE(DelayedCallScheduler::IsPending(DelayedCallSchedulerKey("pin")));
    At(10.0f);
    EXPECT_EQ("a b ", g_Calls) << "a cancelled call never runs, though its time has passed";
}

TEST_F(DelayedCallSchedulerTest, ClearDropsEveryCallAndACallbackMayClearDuringThePass)
{
    DelayedCallScheduler::Schedule(DelayedCallSchedulerKey("x"), DelayedCallSchedulerAction("OnA"), 1.0f);
    DelayedCallScheduler::Schedule(DelayedCallSchedulerKey("y"), DelayedCallSchedulerAction("OnB"), 2.0f);
    DelayedCallScheduler::Clear();
    EXPECT_EQ(0, DelayedCallScheduler::get_Count());
    EXPECT_FALSE(DelayedCallScheduler::IsPending(DelayedCallSchedulerKey("x")));
    EXPECT_FALSE(DelayedCallScheduler::IsPending(DelayedCallSchedulerKey("y")));
    At(5.0f);
    EXPECT_EQ("", g_Calls);

    DelayedCallScheduler::Schedule(DelayedCallSchedulerKey("clear"), DelayedCallSchedulerAction("OnClear"), 0.0f);
    DelayedCallScheduler::Schedule(DelayedCallSchedulerKey("late"), DelayedCallSchedulerAction("OnB"), 0.0f);
    At(5.0f);
    EXPECT_EQ("clear ", g_Calls) << "the pass ends with the list";
}

TEST_F(DelayedCallSchedulerTest, WithoutAnOwnerNothingIsKeptAndNothingRuns)
{
    DelayedCallScheduler::Reset();
    DelayedCallScheduler::Schedule(DelayedCallSchedulerKey("k"), DelayedCallSchedulerAction("OnA"), 0.0f);
    EXPECT_EQ(0, DelayedCallScheduler::get_Count());
    DelayedCallScheduler::Tick();
    EXPECT_EQ("", g_Calls);
    EXPECT_EQ(nullptr, DelayedCallScheduler::get_Owner());
}
}  // namespace

namespace DelayedCallSchedulerTesting
{
void Listener::OnChain()
{
    g_Calls += "chain ";
    Game::DelayedCallScheduler::Schedule(ScriptingStringNew("next"), DelayedCallSchedulerAction("OnB"), 0.0f);
}

void Listener::OnClear()
{
    g_Calls += "clear ";
    Game::DelayedCallScheduler::Clear();
}
}  // namespace DelayedCallSchedulerTesting
