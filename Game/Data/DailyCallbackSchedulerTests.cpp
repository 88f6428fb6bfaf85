#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/DailyCallbackScheduler.h"
#include "Runtime/Scripting/ScriptGuid.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"

namespace DailyCallbackSchedulerTesting
{
std::vector<std::string> g_Calls;

class Listener : public ScriptingObject
{
public:
    void OnA() { g_Calls.push_back("a"); }
    void OnB() { g_Calls.push_back("b"); }
    // Registers B while the pass runs.
    void OnAddB();
};
}  // namespace DailyCallbackSchedulerTesting

NUVEX_SCRIPT_CLASS(DailyCallbackSchedulerTesting::Listener, ScriptingObject, NUVEX_GAME_ASSEMBLY, "DailyCallbackSchedulerTesting", "Listener");
NUVEX_SCRIPT_METHOD(DailyCallbackSchedulerTesting::Listener, OnA);
NUVEX_SCRIPT_METHOD(DailyCallbackSchedulerTesting::Listener, OnB);
NUVEX_SCRIPT_METHOD(DailyCallbackSchedulerTesting::Listener, OnAddB);

namespace
{
using Game::DailyCallbackScheduler;
using Game::ScheduledCallback;
using DailyCallbackSchedulerTesting::g_Calls;
using DailyCallbackSchedulerTesting::Listener;

int64_t g_DailyCallbackSchedulerNow = 0;

int64_t DailyCallbackSchedulerTestClock()
{
    return g_DailyCallbackSchedulerNow;
}

ScheduledCallback* DailyCallbackSchedulerEntry(int32_t id, const char* method)
{
    ScriptingSystemAction* action = nullptr;
    if (method != nullptr)
        action = static_cast<ScriptingSystemAction*>(ScriptingDelegateCreate(
            ScriptingClassOf<ScriptingSystemAction>(), ScriptNew<Listener>(), ScriptingFindMethod(ScriptingClassOf<Listener>(), method, 0)));
    ScheduledCallback* entry = ScriptNew<ScheduledCallback>();
    entry->Construct(id, action);
    return entry;
}

class DailyCallbackSchedulerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_DailyCallbackSchedulerNow = 638000000000000000LL;
        ScriptingSetLocalClock(&DailyCallbackSchedulerTestClock);
        g_Calls.clear();
        Scheduler()->Reset();
        Scheduler()->Init();
    }
    void TearDown() override
    {
        Scheduler()->Reset();
        ScriptingSetLocalClock(nullptr);
    }
    static DailyCallbackScheduler* Scheduler() { return DailyCallbackScheduler::get_Instance(); }
    // Steps the clock and ticks like one frame.
    static void Frame(double seconds)
    {
        g_DailyCallbackSchedulerNow += static_cast<int64_t>(seconds * 10000000.0);
        Scheduler()->Tick();
    }
    static std::string Calls()
    {
        std::string text;
        for (const std::string& call : g_Calls)
            text += call;
        return text;
    }
};

TEST_F(DailyCallbackSchedulerTest, RunsAfterTheStartDelayThenDaily)
{
    Scheduler()->Add(DailyCallbackSchedulerEntry(0, "OnA"));
    Scheduler()->Add(DailyCallbackSchedulerEntry(1, "OnB"));
    Frame(100);
    EXPECT_EQ("", Calls()) << "nothing before Start";
    Scheduler()->Start(10);
    EXPECT_EQ(g_DailyCallbackSchedulerNow + 10 * 10000000LL, Scheduler()->get_Expiry().ticks);
    Frame(9.5);
    EXPECT_FALSE(Scheduler()->get_IsDue());
    EXPECT_EQ("", Calls());
    Frame(0.5);
    EXPECT_EQ("ab", Calls()) << "in registration order";
    EXPECT_FALSE(Scheduler()->get_IsDue());
    Frame(86399);
    EXPECT_EQ("ab", Calls());
    EXPECT_FALSE(Scheduler()->get_IsDue());
    g_DailyCallbackSchedulerNow += 10000000LL;
    EXPECT_TRUE(Scheduler()->get_IsDue());
    Scheduler()->Tick();
    EXPECT_EQ("abab", Calls()) << "a day after the first run";
}

TEST_F(DailyCallbackSchedulerTest, ASecondStartDoesNotMoveTheScheduleButResetThenStartDoes)
{
    Scheduler()->Add(DailyCallbackSchedulerEntry(0, "OnA"));
    Scheduler()->Start(10);
    const int64_t expiry = Scheduler()->get_Expiry().ticks;
    Frame(5);
    Scheduler()->Start(1000);
    EXPECT_EQ(expiry, Scheduler()->get_Expiry().ticks);
    Frame(5);
    EXPECT_EQ("a", Calls());

    Scheduler()->Reset();
    EXPECT_EQ(0, ScriptListCount(Scheduler()->m_Entries)) << "Reset empties the list";
    EXPECT_EQ(0, Scheduler()->get_Expiry().ticks) << "and drops the timer";
    EXPECT_FALSE(Scheduler()->get_IsDue());
    Scheduler()->Add(DailyCallbackSchedulerEntry(0, "OnB"));
    Scheduler()->Start(30);
    Frame(29);
    EXPECT_EQ("a", Calls());
    Frame(1);
    EXPECT_EQ("ab", Calls()) << "the new delay";
}

TEST_F(DailyCallbackSchedulerTest, ADelayOfZeroOrLessRunsASecondLaterThenDaily)
{
    for (int32_t delay : {0, -30})
    {
        Scheduler()->Reset();
        g_Calls.clear();
        Scheduler()->Add(DailyCallbackSchedulerEntry(0, "OnA"));
        Scheduler()->Start(delay);
        Frame(0);
        EXPECT_EQ("", Calls()) << delay;
        Frame(1);
        EXPECT_EQ("a", Calls()) << delay << ": the daily callbacks are not lost";
        Frame(86399);
        EXPECT_EQ("a", Calls()) << delay;
        Frame(1);
        EXPECT_EQ("aa", Calls()) << delay;
    }
}

TEST_F(DailyCallbackSchedulerTest, EntriesAddedInThePassRunAndEmptyEntriesAreSkipped)
{
    Scheduler()->Add(nullptr);
    Scheduler()->Add(DailyCallbackSchedulerEntry(5, nullptr));
    Scheduler()->Add(DailyCallbackSchedulerEntry(2, "OnAddB"));
    Scheduler()->Start(1);
    Frame(1);
    EXPECT_EQ("+b", Calls()) << "the entry added by a callback runs in the same pass";
}

TEST_F(DailyCallbackSchedulerTest, RemoveTakesEveryEntryWithTheId)
{
    Scheduler()->Add(DailyCallbackSchedulerEntry(7, "OnA"));
    Scheduler()->Add(DailyCallbackSchedulerEntry(7, "OnA"));
    Scheduler()->Add(DailyCallbackSchedulerEntry(8, "OnB"));
    Scheduler()->Add(nullptr);
    Scheduler()->Add(DailyCallbackSchedulerEntry(7, "OnA"));
    Scheduler()->Remove(7);
    EXPECT_EQ(2, ScriptListCount(Scheduler()->m_Entries));
    Scheduler()->Remove(99);
    EXPECT_EQ(2, ScriptListCount(Scheduler()->m_Entries));
    Scheduler()->Start(1);
    Frame(1);
    EXPECT_EQ("b", Calls());
}

TEST_F(DailyCallbackSchedulerTest, InitCreatesTheListAndEmptiesIt)
{
    Scheduler()->Add(DailyCallbackSchedulerEntry(1, "OnA"));
    Scheduler()->Init();
    ASSERT_NE(nullptr, Scheduler()->m_Entries);
    EXPECT_EQ(0, ScriptListCount(Scheduler()->m_Entries));
}
}  // namespace

void DailyCallbackSchedulerTesting::Listener::OnAddB()
{
    g_Calls.push_back("+");
    DailyCallbackScheduler::get_Instance()->Add(DailyCallbackSchedulerEntry(3, "OnB"));
}
