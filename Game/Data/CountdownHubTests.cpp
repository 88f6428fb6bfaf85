#include <gtest/gtest.h>
#include "Game/Data/CountdownHub.h"
#include "Game/Data/ExpireTimer.h"
#include "Runtime/Scripting/ScriptGuid.h"

namespace
{
int64_t g_CountdownHubTestNow = 0;
int64_t CountdownHubTestClock()
{
    return g_CountdownHubTestNow;
}
constexpr int64_t kCountdownHubTestSecond = 10000000;

// The local clock is the test's: entries fall due as it moves.
class CountdownHubTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_CountdownHubTestNow = 638000000000000000LL;
        ScriptingSetLocalClock(&CountdownHubTestClock);
    }
    void TearDown() override { ScriptingSetLocalClock(nullptr); }
    static void Step(int64_t seconds) { g_CountdownHubTestNow += seconds * kCountdownHubTestSecond; }

};

TEST_F(CountdownHubTest, TheCountdownHubStartsItsMainCountdownOnceAndRunsDueEntries)
{
    static int32_t s_Runs = 0;
    s_Runs = 0;
    Game::CountdownHub* hub = ScriptNew<Game::CountdownHub>();
    hub->StartMain(30);
    Game::ExpireTimer* main = hub->get_Main();
    hub->StartMain(5);
    EXPECT_EQ(main, hub->get_Main()) << "a running main countdown stays";
    hub->Add(0, [] { ++s_Runs; });
    hub->Add(10, [] { s_Runs += 10; });
    hub->Add(10, nullptr);
    hub->Tick();
    EXPECT_EQ(1, s_Runs) << "the entry of 0 seconds is due at once";
    EXPECT_EQ(2, hub->get_Count());
    Step(10);
    hub->Tick();
    EXPECT_EQ(11, s_Runs);
    EXPECT_EQ(0, hub->get_Count());
}
}  // namespace
