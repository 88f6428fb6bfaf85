#include <gtest/gtest.h>
#include "Game/Match/Control/ControlTestSupport.h"
#include "Game/Match/Simulation/PlayTimer.h"

namespace
{
TEST(PlayTimer, StartSetsTheFlagAndZeroesAndAdvanceAddsTheFrameTime)
{
    ControlTesting::InstallClock();
    Game::PlayTimer* timer = ScriptNew<Game::PlayTimer>();
    EXPECT_FALSE(timer->get_Running());
    timer->set_Elapsed(3.0f);
    timer->Start(true);
    EXPECT_TRUE(timer->get_Running());
    EXPECT_EQ(0.0f, timer->get_Elapsed());
    EXPECT_EQ(0.25f, timer->Advance());
    EXPECT_EQ(0.5f, timer->Advance());
    timer->Start(false);
    EXPECT_FALSE(timer->get_Running());
    EXPECT_EQ(0.0f, timer->get_Elapsed());
}
}  // namespace

namespace
{
TEST(PlayTimer, AdvanceAddsTheFrameTimeWhateverTheRunningFlagSays)
{
    ControlTesting::InstallClock();
    ControlTesting::Clock().deltaTime = 0.125f;
    Game::PlayTimer* timer = ScriptNew<Game::PlayTimer>();
    timer->Start(false);
    EXPECT_EQ(0.125f, timer->Advance()) << "a stopped timer still counts; only its owners' test of the flag keeps it still";
    timer->Start(true);
    EXPECT_EQ(0.125f, timer->Advance());
    timer->Start(false);
    EXPECT_EQ(0.0f, timer->get_Elapsed()) << "starting with false stops and resets";
}
}  // namespace
