#include <gtest/gtest.h>
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace
{
using Game::PlayerRecord;
using Game::PlayerStore;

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
}  // namespace
