#include <gtest/gtest.h>
#include "Game/Match/Model/MinorMatchRecords.h"

namespace
{
TEST(TeamSyncValues, StartAtZeroAndClearPutsBothBack)
{
    Game::TeamSyncValues* values = ScriptNew<Game::TeamSyncValues>();
    EXPECT_EQ(0, values->get_SyncValue());
    EXPECT_EQ(0, values->get_SyncValue2());
    values->set_SyncValue(14);
    values->set_SyncValue2(-3);
    values->Clear();
    EXPECT_EQ(0, values->get_SyncValue());
    EXPECT_EQ(0, values->get_SyncValue2());
}
}  // namespace
