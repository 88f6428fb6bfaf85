#include <gtest/gtest.h>
#include <cstdint>
#include <string>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/TextTables.h"
#include "Game/Missions/ProgressRecord.h"

namespace
{
using Game::ProgressRecord;
using Game::ProgressState;

ProgressRecord* ProgressRecordNew(int64_t current, int64_t target, bool lapsed = false)
{
    ProgressRecord* record = ScriptNew<ProgressRecord>();
    record->Init(current, target, 7001, 7002, 5, nullptr, lapsed);
    return record;
}

TEST(ProgressRecord, InitSetsTheFieldsAndOpensTheRecord)
{
    ScriptingListOf<Game::ProgressRecordItem*>* items = ScriptListNew<Game::ProgressRecordItem*>(0);
    ProgressRecord* record = ScriptNew<ProgressRecord>();
    record->Close();
    record->Init(3, 10, 7001, 7002, 5, items, true);
    EXPECT_EQ(3, record->get_Current());
    EXPECT_EQ(10, record->get_Target());
    EXPECT_EQ(7001, record->m_TitleTextId);
    EXPECT_EQ(7002, record->m_DescriptionTextId);
    EXPECT_EQ(5, record->get_Param());
    EXPECT_EQ(items, record->get_Items());
    EXPECT_TRUE(record->m_IsLapsed);
    EXPECT_FALSE(record->m_IsClosed);
}

TEST(ProgressRecord, StatePercentAndShownCountFollowTheCounts)
{
    const struct
    {
        int64_t current;
        int64_t target;
        ProgressState state;
        int32_t percent;
        int64_t shown;
    } cases[] = {
        {0, 10, ProgressState::Running, 0, 0},
        {3, 10, ProgressState::Running, 30, 3},
        {2, 3, ProgressState::Running, 66, 2},
        {10, 10, ProgressState::ReadyToClaim, 100, 10},
        {15, 10, ProgressState::ReadyToClaim, 100, 10},
        {0, 0, ProgressState::ReadyToClaim, 0, 0},
        {5, -1, ProgressState::ReadyToClaim, 0, -1},
        {1, 3, ProgressState::Running, 33, 1},
        // Single precision: 16777217 is taken as 16777216.
        {16777216, 16777217, ProgressState::Running, 100, 16777216},
        {INT64_MIN, 1, ProgressState::Running, INT32_MIN, INT64_MIN},
    };
    for (const auto& c : cases)
    {
        ProgressRecord* record = ProgressRecordNew(c.current, c.target);
        EXPECT_EQ(c.state, record->GetState()) << c.current << "/" << c.target;
        EXPECT_EQ(c.percent, record->GetPercent()) << c.current << "/" << c.target;
        EXPECT_EQ(c.shown, record->GetShownCurrent()) << c.current << "/" << c.target;
    }
}

TEST(ProgressRecord, LapseUnlapseAndClose)
{
    ProgressRecord* running = ProgressRecordNew(3, 10);
    running->Lapse();
    EXPECT_EQ(ProgressState::Lapsed, running->GetState());
    running->Unlapse();
    EXPECT_EQ(ProgressState::Running, running->GetState());

    ProgressRecord* finished = ProgressRecordNew(10, 10);
    finished->Lapse();
    EXPECT_EQ(ProgressState::ReadyToClaim, finished->GetState()) << "a finished record does not lapse";

    ProgressRecord* closed = ProgressRecordNew(3, 10);
    closed->Close();
    closed->Lapse();
    EXPECT_FALSE(closed->m_IsLapsed) << "a closed record does not lapse";
    EXPECT_EQ(ProgressState::Closed, closed->GetState());
    closed->set_Current(20);
    EXPECT_EQ(ProgressState::Closed, closed->GetState()) << "closed whatever its counts";

    ProgressRecord* lapsedThenClosed = ProgressRecordNew(3, 10, true);
    lapsedThenClosed->Close();
    lapsedThenClosed->Unlapse();
    EXPECT_TRUE(lapsedThenClosed->m_IsLapsed) << "a closed record stays lapsed";
    EXPECT_EQ(ProgressState::Closed, lapsedThenClosed->GetState());
}

TEST(ProgressRecord, TitleAndDescriptionComeFromTheTextTable)
{
    Game::GameTextTable::get_Instance()->Unload();
    DataTableTesting::ScopedTableAssets assets;
    assets.Set("GameText", "7001\tWeekly goal\n7002\tCollect {0} stars\n");
    assets.Set("GameText2", "");
    ASSERT_TRUE(Game::GameTextTable::get_Instance()->Load());
    ProgressRecord* record = ProgressRecordNew(2, 5000000000LL);
    EXPECT_EQ("Weekly goal", DataTableTesting::Utf8(record->GetTitle()));
    EXPECT_EQ("Collect 5000000000 stars", DataTableTesting::Utf8(record->GetDescription())) << "the 64-bit target";
    Game::GameTextTable::get_Instance()->Unload();
}
}  // namespace
