#include <gtest/gtest.h>
#include "Game/Data/ExpireTimer.h"
#include "Game/Data/IntervalTimer.h"
#include "Runtime/Scripting/ScriptGuid.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"

namespace IntervalTimerTesting
{
class Listener : public ScriptingObject
{
public:
    int32_t m_Calls;
    void OnExpired() { ++m_Calls; }
};
}  // namespace IntervalTimerTesting

NUVEX_SCRIPT_CLASS(IntervalTimerTesting::Listener, ScriptingObject, NUVEX_GAME_ASSEMBLY, "IntervalTimerTesting", "Listener");
NUVEX_SCRIPT_METHOD(IntervalTimerTesting::Listener, OnExpired);

namespace
{
int64_t g_IntervalTimerTestNow = 0;

int64_t IntervalTimerTestClock()
{
    return g_IntervalTimerTestNow;
}

class IntervalTimerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_IntervalTimerTestNow = 638000000000000000LL;
        ScriptingSetLocalClock(&IntervalTimerTestClock);
        m_Listener = ScriptNew<IntervalTimerTesting::Listener>();
        m_Callback = static_cast<ScriptingSystemAction*>(ScriptingDelegateCreate(
            ScriptingClassOf<ScriptingSystemAction>(), m_Listener, ScriptingFindMethod(ScriptingClassOf<IntervalTimerTesting::Listener>(), "OnExpired", 0)));
    }
    void TearDown() override { ScriptingSetLocalClock(nullptr); }
    static void Step(double seconds) { g_IntervalTimerTestNow += static_cast<int64_t>(seconds * 10000000.0); }
    Game::IntervalTimer* Make(int32_t seconds, bool repeat)
    {
        Game::IntervalTimer* timer = ScriptNew<Game::IntervalTimer>();
        timer->Construct(seconds, m_Callback, repeat);
        return timer;
    }

    IntervalTimerTesting::Listener* m_Listener = nullptr;
    ScriptingSystemAction* m_Callback = nullptr;
};

TEST_F(IntervalTimerTest, AOneShotTimerCallsBackOnceAndGoesIdle)
{
    Game::IntervalTimer* timer = Make(1, false);
    EXPECT_TRUE(timer->get_Active());
    timer->Tick();
    Step(0.9);
    timer->Tick();
    EXPECT_EQ(0, m_Listener->m_Calls);
    Step(0.2);
    timer->Tick();
    EXPECT_EQ(1, m_Listener->m_Calls) << "the first tick at or after one second";
    EXPECT_FALSE(timer->get_Active());
    EXPECT_EQ(0, timer->get_Seconds());
    EXPECT_EQ(nullptr, timer->m_Callback);
    Step(10);
    timer->Tick();
    EXPECT_EQ(1, m_Listener->m_Calls);
}

TEST_F(IntervalTimerTest, ARepeatingTimerCountsEachPeriodFromTheNoticedExpiry)
{
    Game::IntervalTimer* timer = Make(2, true);
    Step(2.5);
    timer->Tick();
    EXPECT_EQ(1, m_Listener->m_Calls);
    Step(1.9);  // 4.4 s: the next expiry is 4.5 s, taken from the tick
    timer->Tick();
    EXPECT_EQ(1, m_Listener->m_Calls);
    Step(0.1);
    timer->Tick();
    EXPECT_EQ(2, m_Listener->m_Calls);
    EXPECT_TRUE(timer->get_Active());
    EXPECT_TRUE(timer->get_Repeat());
}

TEST_F(IntervalTimerTest, StopLeavesTheTimerIdleAndNeverDue)
{
    Game::IntervalTimer* timer = Make(1, true);
    Step(5);
    EXPECT_TRUE(timer->IsDue());
    timer->Stop();
    EXPECT_FALSE(timer->IsDue()) << "a stopped timer is not due though the old expiry passed";
    Step(5);
    EXPECT_FALSE(timer->IsDue());
    timer->Tick();
    EXPECT_EQ(0, m_Listener->m_Calls);
    EXPECT_TRUE(timer->get_Repeat()) << "Stop keeps repeat";

    timer->Start(3, m_Callback);
    EXPECT_TRUE(timer->get_Active());
    Step(3);
    timer->Tick();
    EXPECT_EQ(1, m_Listener->m_Calls);
    EXPECT_TRUE(timer->get_Active()) << "still repeating";
}

TEST_F(IntervalTimerTest, APeriodBelowOneIsIdleAndANullCallbackIsSkipped)
{
    Game::IntervalTimer* idle = Make(0, true);
    Step(1);
    EXPECT_FALSE(idle->IsDue());
    idle->Tick();
    EXPECT_EQ(0, m_Listener->m_Calls);

    Game::IntervalTimer* silent = ScriptNew<Game::IntervalTimer>();
    silent->Construct(1, nullptr, false);
    Step(1);
    silent->Tick();
    EXPECT_FALSE(silent->get_Active());

    Game::IntervalTimer* blank = ScriptNew<Game::IntervalTimer>();
    EXPECT_FALSE(blank->get_Active());
    EXPECT_FALSE(blank->IsDue());
}
}  // namespace
