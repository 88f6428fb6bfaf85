#include <gtest/gtest.h>
#include <utility>
#include <vector>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerRecordTestTables.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/TeamLineupTables.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace
{
using Game::PlayerRecord;
using Game::PlayerStore;
using Game::TeamLineupTable;
using PlayerRecordTesting::PlayerRecordTables;
using PlayerRecordTesting::PlayerRowDesc;

// A record without table row, keyed by its instance id.
PlayerRecord* PlayerStoreTestPlayer(int32_t instanceId)
{
    return PlayerRecord::New(instanceId, 0);
}

TEST(PlayerStore, ANewStoreHasNoGroups)
{
    PlayerStore* store = ScriptNew<PlayerStore>();
    EXPECT_EQ(0, store->GetMainPlayers()->m_Size);
    EXPECT_FALSE(store->HasMainPlayers());
    EXPECT_EQ(nullptr, store->FindPlayer(1));
}

TEST(PlayerStore, GroupsKeepTheirPlayersInOrderAndAnswerCopies)
{
    PlayerStore* store = ScriptNew<PlayerStore>();
    PlayerRecord* a = PlayerStoreTestPlayer(11);
    PlayerRecord* b = PlayerStoreTestPlayer(12);
    PlayerRecord* c = PlayerStoreTestPlayer(21);
    store->AddPlayer(PlayerStore::kMainGroup, a);
    store->AddPlayer(PlayerStore::kSecondGroup, c);
    store->AddPlayer(PlayerStore::kMainGroup, b);
    store->AddPlayer(PlayerStore::kMainGroup, nullptr);

    ScriptingListOf<PlayerRecord*>* main = store->GetMainPlayers();
    ASSERT_EQ(2, main->m_Size);
    EXPECT_EQ(a, ScriptListGet(main, 0));
    EXPECT_EQ(b, ScriptListGet(main, 1));
    EXPECT_TRUE(store->HasMainPlayers());
    ScriptListClear(main);
    EXPECT_EQ(2, store->GetCount(PlayerStore::kMainGroup)) << "the answer is a copy";

    ScriptingListOf<PlayerRecord*>* second = store->GetPlayers(PlayerStore::kSecondGroup);
    ASSERT_EQ(1, second->m_Size);
    EXPECT_EQ(c, ScriptListGet(second, 0));
    EXPECT_EQ(0, store->GetPlayers(7)->m_Size) << "an unused group is empty";
}

TEST(PlayerStore, FindPlayerSearchesEveryGroupByInstanceId)
{
    PlayerStore* store = ScriptNew<PlayerStore>();
    PlayerRecord* a = PlayerStoreTestPlayer(11);
    PlayerRecord* c = PlayerStoreTestPlayer(21);
    store->AddPlayer(PlayerStore::kMainGroup, a);
    store->AddPlayer(5, c);
    EXPECT_EQ(a, store->FindPlayer(11));
    EXPECT_EQ(c, store->FindPlayer(21));
    EXPECT_EQ(nullptr, store->FindPlayer(99));
    EXPECT_EQ(PlayerStore::kMainGroup, a->get_GroupIndex()) << "the store gives the player its group";
    EXPECT_EQ(5, c->get_GroupIndex());
    store->Clear();
    EXPECT_FALSE(a->IsInAnyGroup());
    EXPECT_FALSE(c->IsInAnyGroup());
    EXPECT_EQ(nullptr, store->FindPlayer(11));
    EXPECT_FALSE(store->HasMainPlayers());
}

class PlayerStoreLineupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const auto& [id, position] : std::vector<std::pair<int, int>>{{7, 1}, {8, 2}, {9, 12}, {10, 6}})
        {
            PlayerRowDesc desc;
            desc.id = id;
            desc.position = position;
            m_Tables.AddCompletePlayer(desc);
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

TEST_F(PlayerStoreLineupTest, TheMainGroupFollowsTheFileOrderWithLineupFieldsByOwnPosition)
{
    PlayerStore* store = PlayerStore::FromTeamLineup(1);
    ASSERT_NE(nullptr, store);
    ScriptingListOf<PlayerRecord*>* players = store->GetMainPlayers();
    EXPECT_EQ(store->GetPlayers(PlayerStore::kMainGroup)->m_Size, store->GetCount(PlayerStore::kMainGroup));
    EXPECT_EQ(0, store->GetCount(PlayerStore::kSecondGroup));
    ASSERT_EQ(4, players->m_Size) << "the unknown player id is left out";
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < players->m_Size; ++i)
    {
        PlayerRecord* player = players->m_Items->Begin()[i];
        ids.push_back(player->get_InstanceId());
        EXPECT_EQ(player->get_Id(), player->get_InstanceId());
        EXPECT_TRUE(player->HasProgress()) << player->get_Id();
        EXPECT_EQ(PlayerStore::kMainGroup, player->get_GroupIndex());
        EXPECT_EQ(player, store->FindPlayer(player->get_Id()));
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

TEST_F(PlayerStoreLineupTest, ATeamWithoutRowsHasNoStore)
{
    GameLogTesting::Recorder log;
    EXPECT_EQ(nullptr, PlayerStore::FromTeamLineup(3));
    EXPECT_EQ(1u, log.Entries().size()) << "the lineup table's miss";
    PlayerStore* other = PlayerStore::FromTeamLineup(2);
    ASSERT_NE(nullptr, other);
    EXPECT_EQ(1, other->GetCount(PlayerStore::kMainGroup));
    PlayerStore* again = PlayerStore::FromTeamLineup(2);
    EXPECT_NE(again, other) << "a new store each time";
    EXPECT_NE(again->FindPlayer(10), other->FindPlayer(10)) << "with new records";
}
}  // namespace
