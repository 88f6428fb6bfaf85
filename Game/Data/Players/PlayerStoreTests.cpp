#include <gtest/gtest.h>
#include <string>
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
    store->AddPlayer(PlayerStore::kReserveGroup, c);
    EXPECT_EQ(a, store->FindPlayer(11));
    EXPECT_EQ(c, store->FindPlayer(21));
    EXPECT_EQ(nullptr, store->FindPlayer(99));
    EXPECT_EQ(PlayerStore::kMainGroup, a->get_GroupIndex()) << "the store gives the player its group";
    EXPECT_EQ(PlayerStore::kReserveGroup, c->get_GroupIndex());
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
        // (slot 0), closer 9 at 12 (slot 10), batter 10. Team 4 holds a
        // player without a row between two known ones.
        assets.Set("TeamLineupTable",
                   "1\t0\t8\t3\t4\n"
                   "2\t0\t10\t6\t1\n"
                   "1\t0\t7\t1\t0\n"
                   "4\t0\t7\t1\t0\n"
                   "4\t0\t4444\t5\t5\n"
                   "4\t0\t8\t3\t4\n"
                   "1\t0\t9\t12\t10\n"
                   "1\t0\t10\t7\t2\n");
        TeamLineupTable::get_Instance()->Load();
    }
    void TearDown() override { TeamLineupTable::get_Instance()->Unload(); }

    PlayerRecordTables m_Tables;
};

TEST_F(PlayerStoreLineupTest, TheMainGroupFollowsTheFileOrderWithLineupFieldsByOwnPosition)
{
    PlayerStore* store = PlayerStore::CreateFromPresetRows(1);
    ASSERT_NE(nullptr, store);
    ScriptingListOf<PlayerRecord*>* players = store->GetMainPlayers();
    EXPECT_EQ(store->GetPlayers(PlayerStore::kMainGroup)->m_Size, store->GetCount(PlayerStore::kMainGroup));
    EXPECT_EQ(0, store->GetCount(PlayerStore::kSecondGroup));
    ASSERT_EQ(4, players->m_Size);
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
    EXPECT_EQ(nullptr, PlayerStore::CreateFromPresetRows(3));
    EXPECT_EQ(1u, log.Entries().size()) << "the lineup table's miss";
    PlayerStore* other = PlayerStore::CreateFromPresetRows(2);
    ASSERT_NE(nullptr, other);
    EXPECT_EQ(1, other->GetCount(PlayerStore::kMainGroup));
    PlayerStore* again = PlayerStore::CreateFromPresetRows(2);
    EXPECT_NE(again, other) << "a new store each time";
    EXPECT_NE(again->FindPlayer(10), other->FindPlayer(10)) << "with new records";
}

TEST_F(PlayerStoreLineupTest, APresetPlayerWithoutARowGivesNoStore)
{
    GameLogTesting::Recorder log;
    EXPECT_EQ(nullptr, PlayerStore::CreateFromPresetRows(4)) << "a lineup short of a player is no preset lineup";
    EXPECT_LT(0, log.Count(Game::GameLogKind::ErrorFormat)) << "the miss is logged where the row was looked up";
}

// ---------------------------------------------------------------------------
// The three groups with rows: fielders 101 (position 6), 102 (3), 103 (8);
// pitchers 201 (1), 202 (10), 203 (11). Person keys are id * 100 + 4.

std::vector<int32_t> PlayerStoreIds(ScriptingListOf<PlayerRecord*>* list)
{
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < list->m_Size; ++i)
        ids.push_back(ScriptListGet(list, i)->get_InstanceId());
    return ids;
}

class PlayerStoreGroupsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const auto& [id, position] : std::vector<std::pair<int, int>>{{101, 6}, {102, 3}, {103, 8}, {201, 1}, {202, 10}, {203, 11}})
        {
            PlayerRowDesc desc;
            desc.id = id;
            desc.position = position;
            m_Tables.AddCompletePlayer(desc);
        }
        m_Tables.Load();
        m_Store = ScriptNew<PlayerStore>();
    }
    std::vector<int32_t> Ids(int32_t group) { return PlayerStoreIds(m_Store->GetPlayers(group)); }
    // A group-1 fielder at (order, position) or pitcher at (slot, role).
    PlayerRecord* Main(int32_t instanceId, int32_t playerId, int32_t order, int32_t position)
    {
        return m_Store->AddMain(instanceId, playerId, order, position);
    }

    PlayerRecordTables m_Tables;
    PlayerStore* m_Store = nullptr;
};

TEST_F(PlayerStoreGroupsTest, ANewStoreHasRoomInTheMainGroupOnlyUntilTheLimitsAreSet)
{
    EXPECT_EQ((std::vector<int32_t>{0, 0, 0}), (std::vector<int32_t>{m_Store->get_ReserveCount(), m_Store->get_MainCount(), m_Store->get_SecondCount()}));
    EXPECT_EQ((std::vector<int32_t>{0, 25, 0}), (std::vector<int32_t>{m_Store->get_ReserveLimit(), m_Store->get_MainLimit(), m_Store->get_SecondLimit()}));
    EXPECT_FALSE(m_Store->get_ReserveHasRoom());
    EXPECT_FALSE(m_Store->get_SecondHasRoom());
    EXPECT_TRUE(m_Store->HasRoom(PlayerStore::kMainGroup));
    EXPECT_EQ(25, m_Store->GetFreeSlots(PlayerStore::kMainGroup));
    EXPECT_EQ(0, m_Store->get_ReserveFreeSlots());

    m_Store->set_ReserveLimit(2);
    m_Store->set_SecondLimit(1);
    EXPECT_TRUE(m_Store->get_ReserveHasRoom());
    EXPECT_TRUE(m_Store->get_SecondHasRoom());
    // The server may put more players in a group than its limit.
    for (int32_t id : {1, 2, 3})
        m_Store->AddReserve(id, 101);
    EXPECT_EQ(-1, m_Store->get_ReserveFreeSlots());
    EXPECT_FALSE(m_Store->get_ReserveHasRoom());
    m_Store->AddSecond(4, 102);
    EXPECT_EQ(0, m_Store->get_SecondFreeSlots());
    EXPECT_FALSE(m_Store->get_SecondHasRoom());
}

TEST_F(PlayerStoreGroupsTest, AddPlayerRefusesAGroupAbove2NullAndARepeatedIdWithinTheGroup)
{
    PlayerRecord* a = PlayerRecord::Create(5, 101);
    PlayerRecord* twin = PlayerRecord::Create(5, 102);
    GameLogTesting::Recorder log;
    EXPECT_FALSE(m_Store->AddPlayer(3, a));
    EXPECT_FALSE(m_Store->AddPlayer(-1, a));
    EXPECT_FALSE(m_Store->AddPlayer(PlayerStore::kReserveGroup, nullptr));
    EXPECT_EQ(-1, a->get_GroupIndex()) << "refused: no group index";
    EXPECT_TRUE(m_Store->AddPlayer(PlayerStore::kSecondGroup, a));
    EXPECT_EQ(2, a->get_GroupIndex());
    EXPECT_EQ(0u, log.Entries().size());
    EXPECT_FALSE(m_Store->AddPlayer(PlayerStore::kSecondGroup, twin));
    ASSERT_EQ(1u, log.Entries().size());
    EXPECT_EQ((std::vector<std::string>{"5", "101", "102"}), log.Entries()[0].args) << "the instance id and both player ids";
    EXPECT_EQ(-1, twin->get_GroupIndex());
    EXPECT_TRUE(m_Store->AddPlayer(PlayerStore::kReserveGroup, twin)) << "the other groups are not consulted";
    EXPECT_EQ((std::vector<int32_t>{5}), Ids(0));
    EXPECT_EQ((std::vector<int32_t>{5}), Ids(2));
}

TEST_F(PlayerStoreGroupsTest, TheAddsMakeRecordsByTheirOwnRoleWithoutADuplicateTest)
{
    PlayerRecord* reserve = m_Store->AddReserve(5, 101);
    ASSERT_NE(nullptr, reserve);
    EXPECT_EQ((std::vector<int32_t>{5, 101, 0, -1, 13}),
              (std::vector<int32_t>{reserve->get_InstanceId(), reserve->get_Id(), reserve->get_GroupIndex(), reserve->m_BattingOrder, reserve->m_BatterPosition}));
    EXPECT_NE(nullptr, m_Store->AddReserve(5, 101)) << "no duplicate test";
    EXPECT_EQ(2, m_Store->get_ReserveCount());
    PlayerRecord* closer = m_Store->AddMain(6, 202, 7, 10);
    ASSERT_NE(nullptr, closer);
    EXPECT_EQ((std::vector<int32_t>{1, 7, 10, -1, 13}),
              (std::vector<int32_t>{closer->get_GroupIndex(), closer->m_PitcherOrder, closer->m_PitcherPosition, closer->m_BattingOrder, closer->m_BatterPosition}));
    PlayerRecord* batter = m_Store->AddMain(7, 102, 3, 3);
    EXPECT_EQ((std::vector<int32_t>{3, 3, -1}), (std::vector<int32_t>{batter->m_BattingOrder, batter->m_BatterPosition, batter->m_PitcherOrder}));
    PlayerRecord* second = m_Store->AddSecond(8, 203);
    EXPECT_EQ((std::vector<int32_t>{2, -1, 13}), (std::vector<int32_t>{second->get_GroupIndex(), second->m_PitcherOrder, second->m_PitcherPosition}));

    GameLogTesting::Recorder log;
    EXPECT_EQ(nullptr, m_Store->AddSecond(9, 999));
    EXPECT_EQ(1, m_Store->get_SecondCount());
    ASSERT_FALSE(log.Entries().empty());
    EXPECT_EQ((std::vector<std::string>{"9", "999"}), log.Entries().back().args) << "the group logs both ids";
}

TEST_F(PlayerStoreGroupsTest, RemovalsTakeTheFirstGroupHoldingTheId)
{
    m_Store->AddSecond(5, 101);
    m_Store->AddMain(6, 102, 0, 3);
    m_Store->AddReserve(6, 103);
    PlayerRecord* removed = m_Store->RemovePlayer(5);
    ASSERT_NE(nullptr, removed);
    EXPECT_EQ(101, removed->get_Id()) << "held only in group 2";
    EXPECT_EQ(0, m_Store->get_SecondCount());
    EXPECT_EQ(103, m_Store->RemovePlayer(6)->get_Id()) << "group 0 before group 1";
    EXPECT_EQ(1, m_Store->get_MainCount());
    EXPECT_EQ(nullptr, m_Store->RemovePlayer(5));
    EXPECT_EQ(nullptr, m_Store->RemoveFromGroup(6, 3));
    EXPECT_EQ(nullptr, m_Store->RemoveFromGroup(6, 0));
    EXPECT_EQ(102, m_Store->RemoveFromGroup(6, 1)->get_Id());
}

TEST_F(PlayerStoreGroupsTest, LookupsGiveTheFirstMatchInGroupAndMemberOrder)
{
    m_Store->AddMain(1, 101, 0, 6);
    m_Store->AddSecond(2, 101);
    m_Store->AddReserve(3, 102);
    m_Store->AddReserve(4, 101);
    PlayerRecord* noRow = PlayerRecord::New(9, 0);
    m_Store->AddPlayer(PlayerStore::kSecondGroup, noRow);

    EXPECT_EQ(4, m_Store->FindByPlayerId(101)->get_InstanceId()) << "group 0 first";
    EXPECT_EQ(2, m_Store->FindByPlayerIdInGroup(101, 2)->get_InstanceId());
    EXPECT_EQ(nullptr, m_Store->FindByPlayerIdInGroup(102, 1));
    EXPECT_EQ(noRow, m_Store->FindByPlayerId(0)) << "a record without row has player id 0";
    EXPECT_EQ(2, m_Store->FindInGroup(2, 2)->get_InstanceId());
    EXPECT_EQ(nullptr, m_Store->FindInGroup(2, 0));
    EXPECT_EQ(nullptr, m_Store->FindInGroup(2, 3));
    EXPECT_TRUE(m_Store->HasPersonInMainOrSecond(10104)) << "player 101 is in group 1";
    EXPECT_FALSE(m_Store->HasPersonInMainOrSecond(10204)) << "player 102 is in the reserve only";
    EXPECT_TRUE(m_Store->HasPersonInMainOrSecond(0)) << "the record without row in group 2";
}

TEST_F(PlayerStoreGroupsTest, FilteredListsAreNewListsInGroupOrder)
{
    m_Store->AddSecond(1, 201);
    m_Store->AddSecond(2, 101);
    m_Store->AddMain(3, 102, 0, 3);
    m_Store->AddMain(4, 202, 5, 10);
    m_Store->AddReserve(5, 203);
    m_Store->AddReserve(6, 103);

    EXPECT_EQ((std::vector<int32_t>{5, 6, 3, 4, 1, 2}), PlayerStoreIds(m_Store->GetAllPlayers()));
    EXPECT_EQ((std::vector<int32_t>{6, 3, 2}), PlayerStoreIds(m_Store->GetAllFielders()));
    EXPECT_EQ((std::vector<int32_t>{5, 4, 1}), PlayerStoreIds(m_Store->GetAllPitchers()));
    EXPECT_EQ((std::vector<int32_t>{3, 4}), PlayerStoreIds(m_Store->GetMainPlayers()));
    EXPECT_EQ((std::vector<int32_t>{3}), PlayerStoreIds(m_Store->GetMainFielders()));
    EXPECT_EQ((std::vector<int32_t>{1}), PlayerStoreIds(m_Store->GetSecondPitchers()));
    EXPECT_EQ((std::vector<int32_t>{6}), PlayerStoreIds(m_Store->GetReserveFielders()));
    EXPECT_EQ((std::vector<int32_t>{5, 6, 1, 2}), PlayerStoreIds(m_Store->GetPlayersExcept(1)));
    EXPECT_EQ((std::vector<int32_t>{4, 1}), PlayerStoreIds(m_Store->GetPitchersExcept(0)));
    EXPECT_EQ((std::vector<int32_t>{6, 3, 2}), PlayerStoreIds(m_Store->GetFieldersExcept(3)));
    for (int32_t group : {3, -1})
    {
        EXPECT_EQ(0, m_Store->GetPlayers(group)->m_Size) << group;
        EXPECT_EQ(0, m_Store->GetFielders(group)->m_Size) << group;
        EXPECT_EQ(0, m_Store->GetPitchers(group)->m_Size) << group;
    }
    EXPECT_NE(m_Store->GetAllPitchers(), m_Store->GetAllPitchers()) << "a new list each call";
}

TEST_F(PlayerStoreGroupsTest, MoveToMainTestsTheSlotOfTheRecordsRole)
{
    Main(10, 101, 2, 6);
    Main(11, 201, 0, 1);
    struct Case
    {
        int32_t playerId;
        int32_t order;
        int32_t position;
        bool moves;
        const char* why;
    };
    const Case cases[] = {
        {102, 2, 3, false, "a fielder into a held batting order"},
        {102, 4, 6, false, "a fielder into a held position"},
        {102, 4, 13, true, "position 13 is never held"},
        {103, 5, 8, true, "a free order and position"},
        {202, 0, 10, false, "a pitcher into a held pitcher order"},
        {203, 2, 11, true, "a pitcher looks at pitcher orders only"},
    };
    int32_t id = 20;
    for (const Case& c : cases)
    {
        ++id;
        m_Store->AddReserve(id, c.playerId);
        PlayerRecord* moved = m_Store->MoveReserveToMain(id, c.order, c.position);
        if (!c.moves)
        {
            EXPECT_EQ(nullptr, moved) << c.why;
            EXPECT_NE(nullptr, m_Store->FindInGroup(id, 0)) << c.why;
            continue;
        }
        ASSERT_NE(nullptr, moved) << c.why;
        EXPECT_EQ(nullptr, m_Store->FindInGroup(id, 0)) << c.why;
        EXPECT_EQ(moved, m_Store->FindInGroup(id, 1)) << c.why;
        EXPECT_EQ(1, moved->get_GroupIndex()) << c.why;
        EXPECT_EQ(c.order, moved->get_AssignedOrder()) << c.why;
        EXPECT_EQ(c.position, moved->get_AssignedPosition()) << c.why;
    }
    EXPECT_EQ(nullptr, m_Store->MoveSecondToMain(99, 7, 7)) << "not in group 2";
}

TEST_F(PlayerStoreGroupsTest, MoveToMainIntoAnEmptyGroupAndARefusedAddAnswerTheRecordAsItWas)
{
    m_Store->AddSecond(5, 101);
    PlayerRecord* moved = m_Store->MoveSecondToMain(5, 0, 6);
    ASSERT_NE(nullptr, moved) << "an empty group 1 holds no slot";
    EXPECT_EQ(0, m_Store->get_SecondCount());

    PlayerRecord* twin = m_Store->AddReserve(5, 102);
    GameLogTesting::Recorder log;
    EXPECT_EQ(twin, m_Store->MoveReserveToMain(5, 3, 3)) << "group 1 refuses the id: the record, unmoved";
    EXPECT_EQ(twin, m_Store->FindInGroup(5, 0));
    EXPECT_EQ(-1, twin->m_BattingOrder) << "its order untouched";
    EXPECT_EQ(0, twin->get_GroupIndex());
    EXPECT_EQ(1, log.Count(Game::GameLogKind::ErrorFormat));
}

TEST_F(PlayerStoreGroupsTest, MoveBetweenLeavesTheMainGroupAloneAndAppendsToTheTarget)
{
    Main(1, 101, 0, 6);
    m_Store->AddReserve(2, 102);
    m_Store->AddSecond(3, 103);
    EXPECT_EQ(nullptr, m_Store->MoveBetween(1, 1, 0)) << "out of group 1: null";
    EXPECT_EQ((std::vector<int32_t>{1}), Ids(1)) << "and nothing changed";
    EXPECT_EQ(0, m_Store->FindInGroup(1, 1)->m_BattingOrder);

    PlayerRecord* moved = m_Store->MoveReserveToSecond(2);
    ASSERT_NE(nullptr, moved);
    EXPECT_EQ((std::vector<int32_t>{3, 2}), Ids(2));
    EXPECT_EQ(2, moved->get_GroupIndex());
    EXPECT_EQ(nullptr, m_Store->MoveReserveToSecond(2)) << "no longer in group 0";
    EXPECT_EQ(3, m_Store->MoveSecondToReserve(3)->get_InstanceId());
    EXPECT_EQ((std::vector<int32_t>{3}), Ids(0));

    m_Store->AddReserve(2, 201);
    EXPECT_NE(nullptr, m_Store->MoveReserveToSecond(2)) << "refused by group 2: the record";
    EXPECT_EQ((std::vector<int32_t>{3, 2}), Ids(0)) << "it stays in group 0";
}

TEST_F(PlayerStoreGroupsTest, SwapMainPositionsExchangesBatterPositions)
{
    Main(1, 101, 0, 6);
    Main(2, 102, 1, 3);
    m_Store->AddReserve(3, 103);
    EXPECT_FALSE(m_Store->SwapMainPositions(1, 3));
    EXPECT_TRUE(m_Store->SwapMainPositions(1, 2));
    EXPECT_EQ(3, m_Store->FindPlayer(1)->m_BatterPosition);
    EXPECT_EQ(6, m_Store->FindPlayer(2)->m_BatterPosition);
    EXPECT_EQ(0, m_Store->FindPlayer(1)->m_BattingOrder);
}

TEST_F(PlayerStoreGroupsTest, SwapPlayersWithinTheMainGroupTradesOrdersAndPastTheNinePositionsToo)
{
    struct Case
    {
        int32_t orderA;
        int32_t orderB;
        bool positionsSwap;
    };
    for (const Case& c : {Case{2, 5, false}, Case{3, 10, true}, Case{9, 0, true}, Case{8, 0, false}})
    {
        m_Store->Clear();
        Main(1, 101, c.orderA, 6);
        Main(2, 102, c.orderB, 3);
        EXPECT_TRUE(m_Store->SwapPlayers(1, 1, 2, 1));
        PlayerRecord* a = m_Store->FindPlayer(1);
        PlayerRecord* b = m_Store->FindPlayer(2);
        EXPECT_EQ(c.orderB, a->m_BattingOrder) << c.orderA << "/" << c.orderB;
        EXPECT_EQ(c.orderA, b->m_BattingOrder) << c.orderA << "/" << c.orderB;
        EXPECT_EQ(c.positionsSwap ? 3 : 6, a->m_BatterPosition) << c.orderA << "/" << c.orderB;
        EXPECT_EQ(c.positionsSwap ? 6 : 3, b->m_BatterPosition) << c.orderA << "/" << c.orderB;
        EXPECT_EQ((std::vector<int32_t>{1, 2}), Ids(1)) << "the members keep their places";
    }

    m_Store->Clear();
    Main(3, 201, 0, 1);
    Main(4, 202, 6, 10);
    EXPECT_TRUE(m_Store->SwapPlayers(3, 1, 4, 1));
    EXPECT_EQ((std::vector<int32_t>{6, 10}), (std::vector<int32_t>{m_Store->FindPlayer(3)->m_PitcherOrder, m_Store->FindPlayer(3)->m_PitcherPosition}));
    EXPECT_EQ((std::vector<int32_t>{0, 1}), (std::vector<int32_t>{m_Store->FindPlayer(4)->m_PitcherOrder, m_Store->FindPlayer(4)->m_PitcherPosition}));
    EXPECT_FALSE(m_Store->SwapPlayers(3, 1, 99, 1));
}

TEST_F(PlayerStoreGroupsTest, SwapPlayersAcrossGroupsTradesFieldsAndAppendsEachToTheOtherGroup)
{
    Main(1, 101, 2, 6);
    Main(2, 102, 3, 3);
    m_Store->AddReserve(3, 103);
    m_Store->AddReserve(4, 201);
    m_Store->FindPlayer(3)->m_BattingOrder = 11;
    m_Store->FindPlayer(3)->m_BatterPosition = 8;
    EXPECT_FALSE(m_Store->SwapPlayers(1, 1, 1, 0)) << "a missing record";
    EXPECT_TRUE(m_Store->SwapPlayers(1, 1, 3, 0));
    EXPECT_EQ((std::vector<int32_t>{2, 3}), Ids(1)) << "appended at the end of group 1";
    EXPECT_EQ((std::vector<int32_t>{4, 1}), Ids(0)) << "and of group 0";
    PlayerRecord* a = m_Store->FindPlayer(1);
    PlayerRecord* b = m_Store->FindPlayer(3);
    EXPECT_EQ((std::vector<int32_t>{11, 8, 0}), (std::vector<int32_t>{a->m_BattingOrder, a->m_BatterPosition, a->get_GroupIndex()}));
    EXPECT_EQ((std::vector<int32_t>{2, 6, 1}), (std::vector<int32_t>{b->m_BattingOrder, b->m_BatterPosition, b->get_GroupIndex()}));

    // Two pitchers of one group trade their pitcher fields and both go to
    // the end, the second first.
    m_Store->Clear();
    m_Store->AddSecond(5, 201);
    m_Store->AddSecond(6, 202);
    m_Store->AddSecond(7, 101);
    m_Store->FindPlayer(5)->m_PitcherOrder = 1;
    EXPECT_TRUE(m_Store->SwapPlayers(5, 2, 6, 2));
    EXPECT_EQ((std::vector<int32_t>{7, 6, 5}), Ids(2));
    EXPECT_EQ(-1, m_Store->FindPlayer(5)->m_PitcherOrder);
    EXPECT_EQ(1, m_Store->FindPlayer(6)->m_PitcherOrder);
}

TEST_F(PlayerStoreGroupsTest, ASwapAGroupWouldRefuseChangesNothingAndDropsNoRecord)
{
    Main(1, 101, 2, 6);
    m_Store->AddReserve(2, 102);
    // Group 1 already holds a second record with instance id 2 (the adds
    // make no duplicate test), so record 2 cannot join it.
    Main(2, 103, 4, 8);
    m_Store->FindInGroup(2, 0)->m_BattingOrder = 7;
    EXPECT_FALSE(m_Store->SwapPlayers(1, 1, 2, 0));
    EXPECT_EQ((std::vector<int32_t>{1, 2}), Ids(1));
    EXPECT_EQ((std::vector<int32_t>{2}), Ids(0));
    EXPECT_EQ(2, m_Store->FindInGroup(1, 1)->m_BattingOrder) << "no field changed";
    EXPECT_EQ(7, m_Store->FindInGroup(2, 0)->m_BattingOrder);
    EXPECT_EQ(0, m_Store->FindInGroup(2, 0)->get_GroupIndex());

    // The other way round: group 0 holds record 1's id.
    m_Store->AddReserve(1, 201);
    EXPECT_FALSE(m_Store->SwapPlayers(2, 0, 1, 1));
    EXPECT_EQ((std::vector<int32_t>{1, 2}), Ids(1)) << "every record still held where it was";
    EXPECT_EQ((std::vector<int32_t>{2, 1}), Ids(0));

    // Two records of one group with the same id cannot be held together.
    m_Store->Clear();
    m_Store->AddReserve(8, 101);
    m_Store->AddReserve(8, 102);
    EXPECT_FALSE(m_Store->SwapPlayers(8, 0, 8, 0));
    EXPECT_EQ(2, m_Store->get_ReserveCount());
}

TEST_F(PlayerStoreGroupsTest, ReleaseAllEmptiesGroupsOneThenTwoIntoTheReserveKeepingTheirPlaces)
{
    m_Store->AddReserve(1, 101);
    Main(2, 102, 3, 3);
    Main(3, 201, 0, 1);
    m_Store->AddSecond(4, 103);
    m_Store->ReleaseAll();
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3, 4}), Ids(0));
    EXPECT_EQ(0, m_Store->get_MainCount());
    EXPECT_EQ(0, m_Store->get_SecondCount());
    EXPECT_EQ(3, m_Store->FindPlayer(2)->m_BattingOrder) << "orders and positions stay";
    EXPECT_EQ(1, m_Store->FindPlayer(3)->m_PitcherPosition);
    EXPECT_EQ(0, m_Store->FindPlayer(4)->get_GroupIndex());
}

TEST_F(PlayerStoreGroupsTest, ReleaseAllSkipsAMemberTheReserveRefusesAndEnds)
{
    m_Store->AddReserve(2, 101);
    Main(1, 102, 0, 3);
    Main(2, 103, 1, 8);  // the reserve holds instance 2 already
    Main(3, 201, 0, 1);
    m_Store->AddSecond(2, 202);
    m_Store->AddSecond(4, 203);
    GameLogTesting::Recorder log;
    m_Store->ReleaseAll();
    EXPECT_EQ((std::vector<int32_t>{2, 1, 3, 4}), Ids(0));
    EXPECT_EQ((std::vector<int32_t>{2}), Ids(1)) << "the refused member stays in its group";
    EXPECT_EQ((std::vector<int32_t>{2}), Ids(2));
    EXPECT_EQ(103, m_Store->FindInGroup(2, 1)->get_Id());
    EXPECT_EQ(1, m_Store->FindInGroup(2, 1)->get_GroupIndex());
    // Each refusal: the group's duplicate entry and the store's own.
    EXPECT_EQ(4, log.Count(Game::GameLogKind::ErrorFormat));
}

TEST_F(PlayerStoreGroupsTest, FindMainByOrderTellsAPitcherAndAFielderApart)
{
    Main(1, 101, 3, 6);
    Main(2, 201, 3, 1);
    m_Store->AddReserve(3, 202);
    EXPECT_EQ(1, m_Store->FindMainByOrder(3, false)->get_InstanceId());
    EXPECT_EQ(2, m_Store->FindMainByOrder(3, true)->get_InstanceId());
    EXPECT_EQ(nullptr, m_Store->FindMainByOrder(-1, true)) << "the reserve pitcher is not in group 1";
}
}  // namespace
