#include <gtest/gtest.h>
#include <vector>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerRecordTestTables.h"
#include "Game/Data/Players/TeamLineupPlayers.h"
#include "Game/Data/TeamLineupTables.h"

namespace
{
using Game::PlayerRecord;
using Game::TeamLineupTable;
using PlayerRecordTesting::PlayerRecordTables;
using PlayerRecordTesting::PlayerRowSpec;

class TeamLineupPlayersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const auto& [id, position] : std::vector<std::pair<int, int>>{{7, 1}, {8, 2}, {9, 12}, {10, 6}})
        {
            PlayerRowSpec spec;
            spec.id = id;
            spec.position = position;
            m_Tables.AddCompletePlayer(spec);
        }
        m_Tables.Load();
        TeamLineupTable::get_Instance()->Unload();
        DataTableTesting::ScopedTableAssets assets;
        // Team 1 in file order: batter 8 at 3 (order 4), pitcher 7 at 1
        // (slot 0), an unknown player, closer 9 at 12 (slot 10), batter 10.
        assets.Set("TeamLineupTable",
                   "1\t0\t8\t3\t4\n"
                   "2\t0\t10\t6\t1\n"
                   "1\t0\t7\t1\t0\n"
                   "1\t0\t4444\t5\t5\n"
                   "1\t0\t9\t12\t10\n"
                   "1\t0\t10\t7\t2\n");
        TeamLineupTable::get_Instance()->Load();
    }
    void TearDown() override { TeamLineupTable::get_Instance()->Unload(); }

    PlayerRecordTables m_Tables;
};

TEST_F(TeamLineupPlayersTest, RecordsFollowTheFileOrderWithTheirLineupFieldsByOwnPosition)
{
    ScriptingListOf<PlayerRecord*>* players = Game::BuildTeamLineupPlayers(1);
    ASSERT_NE(nullptr, players);
    ASSERT_EQ(4, players->m_Size) << "the unknown player id is left out";
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < players->m_Size; ++i)
    {
        PlayerRecord* player = players->m_Items->Begin()[i];
        ids.push_back(player->get_InstanceId());
        EXPECT_EQ(player->get_Id(), player->get_InstanceId());
        EXPECT_TRUE(player->HasProgress()) << player->get_Id();
    }
    EXPECT_EQ((std::vector<int32_t>{8, 7, 9, 10}), ids);

    PlayerRecord* batter = players->m_Items->Begin()[0];
    EXPECT_EQ(3, batter->m_BatterPosition);
    EXPECT_EQ(4, batter->m_BattingOrder);
    EXPECT_EQ(13, batter->m_PitcherPosition) << "the pitcher fields stay unset";
    EXPECT_EQ(-1, batter->m_PitcherOrder);
    PlayerRecord* starter = players->m_Items->Begin()[1];
    EXPECT_EQ(1, starter->m_PitcherPosition);
    EXPECT_EQ(0, starter->m_PitcherOrder);
    EXPECT_EQ(13, starter->m_BatterPosition);
    EXPECT_EQ(-1, starter->m_BattingOrder);
    PlayerRecord* closer = players->m_Items->Begin()[2];
    EXPECT_EQ(12, closer->get_AssignedPosition());
    EXPECT_EQ(10, closer->get_AssignedOrder());
    EXPECT_EQ(10, closer->m_PitcherOrder);
    // Player 10 stands at 7 here though its own position is 6: batter fields.
    PlayerRecord* fielder = players->m_Items->Begin()[3];
    EXPECT_EQ(7, fielder->m_BatterPosition);
    EXPECT_EQ(2, fielder->m_BattingOrder);
}

TEST_F(TeamLineupPlayersTest, ATeamWithoutRowsHasNoPlayers)
{
    GameLogTesting::Recorder log;
    EXPECT_EQ(nullptr, Game::BuildTeamLineupPlayers(3));
    EXPECT_EQ(1u, log.Entries().size()) << "the lineup table's miss";
    ScriptingListOf<PlayerRecord*>* other = Game::BuildTeamLineupPlayers(2);
    ASSERT_NE(nullptr, other);
    EXPECT_EQ(1, other->m_Size);
    EXPECT_NE(Game::BuildTeamLineupPlayers(2), other) << "a new list and new records each time";
}
}  // namespace
