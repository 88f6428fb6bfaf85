#include <gtest/gtest.h>
#include <functional>
#include <string>
#include "Game/Data/ExpireTimer.h"
#include "Game/Data/FriendTuning.h"
#include "Game/Data/Hub/FriendHub.h"
#include "Game/Data/UserProfile.h"
#include "Runtime/Scripting/ScriptCollections.h"

using Game::FriendCandidate;
using Game::FriendEntry;
using Game::FriendHub;
using Game::UserSummary;

namespace
{
template<class T>
T* FriendHubTestRecord(int32_t userId, const char* name)
{
    T* record = ScriptNew<T>();
    record->m_Profile->set_TeamId(userId);
    record->m_Profile->set_UserName(ScriptingStringNew(name));
    return record;
}

class FriendHubTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FriendHub::s_Instance = nullptr;
        Game::FriendTuning::s_Instance = nullptr;
    }
    void TearDown() override
    {
        FriendHub::s_Instance = nullptr;
        Game::FriendTuning::s_Instance = nullptr;
    }
    static FriendHub* Hub() { return FriendHub::get_Instance(); }
};

TEST_F(FriendHubTest, TheListsStartEmptyWithTheirCapacitiesAndGrowBeyondThem)
{
    EXPECT_EQ(50, ScriptListCapacity(Hub()->m_Friends));
    EXPECT_EQ(50, ScriptListCapacity(Hub()->m_ReceivedRequests));
    EXPECT_EQ(50, ScriptListCapacity(Hub()->m_SentRequests));
    EXPECT_EQ(50, ScriptListCapacity(Hub()->m_Recommended));
    EXPECT_EQ(30, ScriptListCapacity(Hub()->m_SearchResults));
    EXPECT_FALSE(Hub()->get_SearchFlag());
    for (int32_t id = 1; id <= 31; ++id)
        ASSERT_TRUE(Hub()->AddSearchResult(FriendHubTestRecord<FriendCandidate>(id, "C")));
    EXPECT_EQ(31, Hub()->m_SearchResults->m_Size);
}

// Each list: a second record of a user id is dropped, find and remove take
// the first of the id, remove hands it back (null when none).
TEST_F(FriendHubTest, EveryListKeepsTheFirstRecordOfAUserIdAndRemovesByUserId)
{
    struct Ops
    {
        const char* name;
        std::function<UserSummary*(int32_t, const char*)> make;
        std::function<bool(UserSummary*)> add;
        std::function<UserSummary*(int32_t)> find;
        std::function<UserSummary*(int32_t)> remove;
        std::function<int32_t()> count;
        std::function<void()> clear;
    };
    auto entry = [](int32_t id, const char* n) -> UserSummary* { return FriendHubTestRecord<FriendEntry>(id, n); };
    auto summary = [](int32_t id, const char* n) -> UserSummary* { return FriendHubTestRecord<UserSummary>(id, n); };
    auto candidate = [](int32_t id, const char* n) -> UserSummary* { return FriendHubTestRecord<FriendCandidate>(id, n); };
    const Ops lists[] = {
        {"friends", entry, [](UserSummary* r) { return Hub()->AddFriend(static_cast<FriendEntry*>(r)); },
         [](int32_t id) { return Hub()->FindFriend(id); }, [](int32_t id) { return Hub()->RemoveFriend(id); },
         [] { return Hub()->m_Friends->m_Size; }, [] { Hub()->ClearFriends(); }},
        {"received", summary, [](UserSummary* r) { return Hub()->AddReceivedRequest(r); },
         [](int32_t id) { return Hub()->FindReceivedRequest(id); }, [](int32_t id) { return Hub()->RemoveReceivedRequest(id); },
         [] { return Hub()->m_ReceivedRequests->m_Size; }, [] { Hub()->ClearReceivedRequests(); }},
        {"sent", summary, [](UserSummary* r) { return Hub()->AddSentRequest(r); },
         [](int32_t id) { return Hub()->FindSentRequest(id); }, [](int32_t id) { return Hub()->RemoveSentRequest(id); },
         [] { return Hub()->m_SentRequests->m_Size; }, [] { Hub()->ClearSentRequests(); }},
        {"recommended", candidate, [](UserSummary* r) { return Hub()->AddRecommended(static_cast<FriendCandidate*>(r)); },
         [](int32_t id) { return Hub()->FindRecommended(id); }, [](int32_t id) { return Hub()->RemoveRecommended(id); },
         [] { return Hub()->m_Recommended->m_Size; }, [] { Hub()->ClearRecommended(); }},
        {"search", candidate, [](UserSummary* r) { return Hub()->AddSearchResult(static_cast<FriendCandidate*>(r)); },
         [](int32_t id) { return Hub()->FindSearchResult(id); }, [](int32_t id) { return Hub()->RemoveSearchResult(id); },
         [] { return Hub()->m_SearchResults->m_Size; }, [] { Hub()->ClearSearchResults(); }},
    };
    for (const Ops& ops : lists)
    {
        UserSummary* first = ops.make(7, "First");
        EXPECT_TRUE(ops.add(first)) << ops.name;
        EXPECT_TRUE(ops.add(ops.make(8, "Other"))) << ops.name;
        EXPECT_FALSE(ops.add(ops.make(7, "Second"))) << ops.name << ": the second record of 7 is dropped";
        EXPECT_EQ(2, ops.count()) << ops.name;
        EXPECT_EQ(first, ops.find(7)) << ops.name;
        EXPECT_EQ(nullptr, ops.find(9)) << ops.name;
        EXPECT_EQ(first, ops.remove(7)) << ops.name;
        EXPECT_EQ(nullptr, ops.remove(7)) << ops.name << ": gone";
        EXPECT_EQ(1, ops.count()) << ops.name;
        ops.clear();
        EXPECT_EQ(0, ops.count()) << ops.name;
    }
}

TEST_F(FriendHubTest, ClearAllEmptiesTheListsAndKeepsTheDatesAndTheSearchFlag)
{
    Hub()->AddFriend(FriendHubTestRecord<FriendEntry>(1, "A"));
    Hub()->AddReceivedRequest(FriendHubTestRecord<UserSummary>(2, "B"));
    Hub()->AddSentRequest(FriendHubTestRecord<UserSummary>(3, "C"));
    Hub()->AddRecommended(FriendHubTestRecord<FriendCandidate>(4, "D"));
    Hub()->AddSearchResult(FriendHubTestRecord<FriendCandidate>(5, "E"));
    Hub()->SetSearchFlag(true);
    Game::ExpireTimer* date = ScriptNew<Game::ExpireTimer>();
    Hub()->SetDate(1, date);
    Hub()->ClearAll();
    EXPECT_EQ(0, Hub()->m_Friends->m_Size + Hub()->m_ReceivedRequests->m_Size + Hub()->m_SentRequests->m_Size + Hub()->m_Recommended->m_Size +
                     Hub()->m_SearchResults->m_Size);
    EXPECT_TRUE(Hub()->get_SearchFlag());
    EXPECT_EQ(date, Hub()->FindDate(1));
    EXPECT_EQ(nullptr, Hub()->FindDate(2));
}

TEST_F(FriendHubTest, AnEntryTakesACopyOfTheDateKeptForItsUserAndKeepsItsOwnOtherwise)
{
    Game::ExpireTimer* date = ScriptNew<Game::ExpireTimer>();
    date->Start(3600);
    Hub()->SetDate(5, date);
    FriendEntry* kept = FriendHubTestRecord<FriendEntry>(5, "Kept");
    kept->TakeDateFrom(Hub());
    EXPECT_EQ(date->m_ExpireTime.ticks, kept->m_Date->m_ExpireTime.ticks);
    date->Start(0);
    EXPECT_FALSE(kept->m_Date->IsExpired()) << "a copy";
    FriendEntry* other = FriendHubTestRecord<FriendEntry>(6, "Other");
    other->TakeDateFrom(Hub());
    EXPECT_TRUE(other->m_Date->IsExpired());
}

TEST_F(FriendHubTest, TheSortOrdersTheFriendsByTheEntriesComparison)
{
    const int32_t states[] = {3, 0, 4, 2, 5, 1, 4};
    int32_t id = 20;
    for (int32_t state : states)
    {
        FriendEntry* entry = FriendHubTestRecord<FriendEntry>(id--, "F");
        entry->m_State = state;
        Hub()->AddFriend(entry);
    }
    Hub()->SortFriends();
    for (int32_t i = 1; i < Hub()->m_Friends->m_Size; ++i)
        EXPECT_LE(FriendEntry::Compare(ScriptListGet(Hub()->m_Friends, i - 1), ScriptListGet(Hub()->m_Friends, i)), 0) << i;
}

TEST_F(FriendHubTest, ASummaryWithoutProfileHasUserIdZeroAndNoName)
{
    UserSummary* summary = ScriptNew<UserSummary>();
    EXPECT_EQ(0, summary->get_UserId());
    EXPECT_TRUE(summary->m_Timer->IsExpired());
    summary->m_Profile = nullptr;
    EXPECT_EQ(0, summary->get_UserId());
    EXPECT_EQ(nullptr, summary->get_Name());
}
}  // namespace
