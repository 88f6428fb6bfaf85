#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/EventRosterTable.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using DataTableTesting::Utf8;
using Game::EventRosterRows;
using Game::EventRosterTable;
using GameLogTesting::Recorder;
using ScriptApiTestSupport::RaisedBy;

class EventRosterTableTest : public ::testing::Test
{
protected:
    void SetUp() override { EventRosterTable::get_Instance()->Unload(); }
    void TearDown() override { EventRosterTable::get_Instance()->Unload(); }
    ScopedTableAssets m_Assets;
};

TEST_F(EventRosterTableTest, RowsGoToTheirRosterInFileOrder)
{
    m_Assets.Set("EventRosterTable", "2401\t10001\t0\t1\n"
                                     "2402\t10004\t0\t10\n"
                                     "2401\t10002\t3\t2\n");
    ASSERT_TRUE(EventRosterTable::get_Instance()->Load());
    EventRosterRows* roster = EventRosterTable::Get(2401);
    ASSERT_NE(nullptr, roster);
    ASSERT_EQ(2, roster->m_Size);
    Game::EventRosterRow* second = roster->m_Items->Begin()[1];
    EXPECT_EQ((std::vector<int32_t>{2401, 10002, 3, 2}), (std::vector<int32_t>{second->m_RosterId, second->m_PlayerId, second->m_Order, second->m_Position}));
    EXPECT_EQ(10001, roster->m_Items->Begin()[0]->m_PlayerId);
    EXPECT_EQ(roster, EventRosterTable::Get(2401)) << "the same list each time";
    EXPECT_EQ("EventRosterTable (2 rosters)", Utf8(EventRosterTable::get_Instance()->Describe()));
}

TEST_F(EventRosterTableTest, AMissingRosterLogsAndGivesNullAndAShortRowStopsTheLoad)
{
    m_Assets.Set("EventRosterTable", "1\t2\t3\t4\n5\t6\t7\n");
    EXPECT_NE(std::string::npos, RaisedBy([] { EventRosterTable::get_Instance()->Load(); }).find("ArgumentOutOfRangeException"));
    Recorder log;
    EXPECT_EQ(nullptr, EventRosterTable::Get(5)) << "the short row was not added";
    EXPECT_EQ(1, log.Count(Game::GameLogKind::ErrorFormat));
    EXPECT_NE(nullptr, EventRosterTable::Get(1)) << "rows before it stay";
}
}  // namespace
