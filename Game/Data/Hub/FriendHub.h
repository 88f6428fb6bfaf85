#pragma once
// The friend feature's records: the other users the signed-in user deals
// with, as the game server's friend replies describe them, and FriendHub,
// the one store of their lists that the friend screens read.
//
// A UserSummary is the short record of another user: the profile (the
// profile's team id is the user id by which the server names a user), the
// key byte that travels with the user id in every request naming the
// user, two values, the kind (0, 1 or 2) and an expiry timer. A
// FriendEntry adds the friendship's counts, flags, value 3, its display
// state and its date; a FriendCandidate (a recommended or searched user)
// adds whether the user is a friend already and whether a request is
// pending between the two.
//
// FriendHub keeps five lists (friends, received requests, sent requests,
// recommended users, search results), a map from user id to date that
// outlives the lists (a friend entry read by the overview takes its date
// from it) and the search flag (true while the recommendation page shows a
// name search). Every add keeps the first record of a user id: a second
// one is dropped. Main thread only.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
class ExpireTimer;
class FriendHub;
class UserProfile;

class UserSummary : public ScriptingObject
{
public:
    // Above this a kind byte is stored as this.
    static constexpr int32_t kKindMax = 2;

    UserProfile* m_Profile;
    int32_t m_KeyByte;
    int32_t m_Value;
    int32_t m_Value2;
    int32_t m_Kind;
    ExpireTimer* m_Timer;  // expired until started

    // An empty profile and an expired timer.
    void Construct();

    // The profile's user id; 0 without a profile.
    int32_t get_UserId();
    // The profile's name; null without a profile.
    ScriptingStringPtr get_Name();
    // The timer runs the seconds from now.
    void StartTimer(int32_t seconds);
};

class FriendEntry : public UserSummary
{
public:
    int32_t m_CountA;
    int32_t m_CountB;
    int32_t m_Value3;
    bool m_Flag1;
    bool m_Flag2;
    bool m_GiftFlag;   // the gift (8120) was sent to this friend
    bool m_GivenFlag;  // set with the gift flag; the list cell shows it once
    bool m_FurtherFlag;
    int32_t m_State;
    ExpireTimer* m_Date;  // expired until the hub's map gives one

    void Construct();

    void SetCounts(int32_t countA, int32_t countB);
    // Non-zero is true.
    void SetFlag1(int32_t value) { m_Flag1 = value != 0; }
    void SetFlag2(int32_t value) { m_Flag2 = value != 0; }
    void SetGiftFlag(int32_t value) { m_GiftFlag = value != 0; }
    void SetGivenFlag(int32_t value) { m_GivenFlag = value != 0; }
    void SetValue3(int32_t value) { m_Value3 = value; }
    // The date the hub keeps for this entry's user id, when it keeps one;
    // otherwise the date stays as it was.
    void TakeDateFrom(FriendHub* hub);

    // The display state 0 to 5 from the counts against the friend limit
    // (FriendTuning value 8), flag 1, the gift and further flags and the
    // timer:
    //   a count below the limit: 2 when count A reached it, else 1 when
    //   flag 1 is set, else 0;
    //   both at the limit: after the gift 0 when the further flag is set,
    //   else 5; before it 4 once the timer has expired, else 3.
    void ComputeState();
    // The friend list's order (below 0: a first): state 4, then state 0,
    // then the others; within that the higher kind, then the lower value
    // 2, then the lower user id.
    static int32_t Compare(FriendEntry* a, FriendEntry* b);
};

class FriendCandidate : public UserSummary
{
public:
    bool m_IsFriend;
    bool m_RequestPending;

    void SetIsFriend(bool value) { m_IsFriend = value; }
    void SetRequestPending(bool value) { m_RequestPending = value; }
};

class FriendHub : public Singleton<FriendHub>
{
public:
    static constexpr int32_t kListCapacity = 50;
    static constexpr int32_t kSearchCapacity = 30;

    ScriptingListOf<FriendEntry*>* m_Friends;
    ScriptingListOf<UserSummary*>* m_ReceivedRequests;
    ScriptingListOf<UserSummary*>* m_SentRequests;
    ScriptingListOf<FriendCandidate*>* m_Recommended;
    ScriptingListOf<FriendCandidate*>* m_SearchResults;
    ScriptingDictionaryOf<int32_t, ExpireTimer*>* m_DatesById;
    bool m_SearchFlag;

    void Construct();

    ScriptingListOf<FriendEntry*>* get_Friends() { return m_Friends; }
    ScriptingListOf<UserSummary*>* get_ReceivedRequests() { return m_ReceivedRequests; }
    ScriptingListOf<UserSummary*>* get_SentRequests() { return m_SentRequests; }
    ScriptingListOf<FriendCandidate*>* get_Recommended() { return m_Recommended; }
    ScriptingListOf<FriendCandidate*>* get_SearchResults() { return m_SearchResults; }
    bool get_SearchFlag() { return m_SearchFlag; }
    void SetSearchFlag(bool value) { m_SearchFlag = value; }

    // Empties the five lists; the date map and the search flag stay.
    void ClearAll();
    void ClearFriends();
    void ClearReceivedRequests();
    void ClearSentRequests();
    void ClearRecommended();
    void ClearSearchResults();

    // Appends the record unless the list holds one of the same user id;
    // whether it was added.
    bool AddFriend(FriendEntry* entry);
    bool AddReceivedRequest(UserSummary* summary);
    bool AddSentRequest(UserSummary* summary);
    bool AddRecommended(FriendCandidate* candidate);
    bool AddSearchResult(FriendCandidate* candidate);

    // The first record of the user id; null when none.
    FriendEntry* FindFriend(int32_t userId);
    UserSummary* FindReceivedRequest(int32_t userId);
    UserSummary* FindSentRequest(int32_t userId);
    FriendCandidate* FindRecommended(int32_t userId);
    FriendCandidate* FindSearchResult(int32_t userId);

    // Takes the first record of the user id out of its list and returns
    // it; null when none.
    FriendEntry* RemoveFriend(int32_t userId);
    UserSummary* RemoveReceivedRequest(int32_t userId);
    UserSummary* RemoveSentRequest(int32_t userId);
    FriendCandidate* RemoveRecommended(int32_t userId);
    FriendCandidate* RemoveSearchResult(int32_t userId);

    // The friends in FriendEntry::Compare's order.
    void SortFriends();

    // The date kept for the user id (a copy goes to the entries that take
    // it); replaces an earlier one. Null when none is kept.
    void SetDate(int32_t userId, ExpireTimer* date);
    ExpireTimer* FindDate(int32_t userId);
};
}  // namespace Game
