#include "Game/Data/Hub/FriendHub.h"
#include "Game/Data/ExpireTimer.h"
#include "Game/Data/FriendTuning.h"
#include "Game/Data/UserProfile.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
template<class E>
E FriendHubFind(ScriptingListOf<E>* list, int32_t userId)
{
    for (int32_t i = 0; i < list->m_Size; ++i)
        if (E record = ScriptListGet(list, i); record->get_UserId() == userId)
            return record;
    return nullptr;
}

template<class E>
bool FriendHubAdd(ScriptingListOf<E>* list, E record)
{
    if (FriendHubFind(list, record->get_UserId()) != nullptr)
        return false;
    ScriptListAdd(list, record);
    return true;
}

template<class E>
E FriendHubRemove(ScriptingListOf<E>* list, int32_t userId)
{
    E record = FriendHubFind(list, userId);
    if (record != nullptr)
        ScriptListRemove(list, record);
    return record;
}

// The place of a state in the friend list: 4 first, then 0, then the rest.
int32_t FriendHubStateRank(int32_t state)
{
    return state == 4 ? 0 : state == 0 ? 1 : 2;
}
}  // namespace

namespace Game
{
// ---- UserSummary ----

void UserSummary::Construct()
{
    ScriptingObject::Construct();
    m_Profile = ScriptNew<UserProfile>();
    m_Timer = ScriptNew<ExpireTimer>();
}

int32_t UserSummary::get_UserId()
{
    return m_Profile != nullptr ? m_Profile->get_TeamId() : 0;
}

ScriptingStringPtr UserSummary::get_Name()
{
    return m_Profile != nullptr ? m_Profile->get_UserName() : nullptr;
}

void UserSummary::StartTimer(int32_t seconds)
{
    m_Timer->Start(seconds);
}

// ---- FriendEntry ----

void FriendEntry::Construct()
{
    UserSummary::Construct();
    m_Date = ScriptNew<ExpireTimer>();
}

void FriendEntry::SetCounts(int32_t countA, int32_t countB)
{
    m_CountA = countA;
    m_CountB = countB;
}

void FriendEntry::TakeDateFrom(FriendHub* hub)
{
    if (ExpireTimer* date = hub->FindDate(get_UserId()))
        m_Date->m_ExpireTime = date->m_ExpireTime;
}

void FriendEntry::ComputeState()
{
    const int32_t limit = FriendTuning::Get(FriendTuning::kFriendLimitIndex);
    if (m_CountA < limit || m_CountB < limit)
        m_State = m_CountA >= limit ? 2 : m_Flag1 ? 1 : 0;
    else if (m_GiftFlag)
        m_State = m_FurtherFlag ? 0 : 5;
    else
        m_State = m_Timer->IsExpired() ? 4 : 3;
}

int32_t FriendEntry::Compare(FriendEntry* a, FriendEntry* b)
{
    const int32_t rankA = FriendHubStateRank(a->m_State);
    const int32_t rankB = FriendHubStateRank(b->m_State);
    if (rankA != rankB)
        return rankA < rankB ? -1 : 1;
    if (a->m_Kind != b->m_Kind)
        return a->m_Kind > b->m_Kind ? -1 : 1;
    if (a->m_Value2 != b->m_Value2)
        return a->m_Value2 < b->m_Value2 ? -1 : 1;
    const int32_t idA = a->get_UserId();
    const int32_t idB = b->get_UserId();
    return idA < idB ? -1 : idA > idB ? 1 : 0;
}

// ---- FriendHub ----

void FriendHub::Construct()
{
    Singleton<FriendHub>::Construct();
    m_Friends = ScriptListNew<FriendEntry*>(kListCapacity);
    m_ReceivedRequests = ScriptListNew<UserSummary*>(kListCapacity);
    m_SentRequests = ScriptListNew<UserSummary*>(kListCapacity);
    m_Recommended = ScriptListNew<FriendCandidate*>(kListCapacity);
    m_SearchResults = ScriptListNew<FriendCandidate*>(kSearchCapacity);
    m_DatesById = ScriptNew<ScriptingDictionaryOf<int32_t, ExpireTimer*>>();
    m_DatesById->Construct(0, nullptr);
}

void FriendHub::ClearAll()
{
    ClearFriends();
    ClearSentRequests();
    ClearReceivedRequests();
    ClearSearchResults();
    ClearRecommended();
}

void FriendHub::ClearFriends() { ScriptListClear(m_Friends); }
void FriendHub::ClearReceivedRequests() { ScriptListClear(m_ReceivedRequests); }
void FriendHub::ClearSentRequests() { ScriptListClear(m_SentRequests); }
void FriendHub::ClearRecommended() { ScriptListClear(m_Recommended); }
void FriendHub::ClearSearchResults() { ScriptListClear(m_SearchResults); }

bool FriendHub::AddFriend(FriendEntry* entry) { return FriendHubAdd(m_Friends, entry); }
bool FriendHub::AddReceivedRequest(UserSummary* summary) { return FriendHubAdd(m_ReceivedRequests, summary); }
bool FriendHub::AddSentRequest(UserSummary* summary) { return FriendHubAdd(m_SentRequests, summary); }
bool FriendHub::AddRecommended(FriendCandidate* candidate) { return FriendHubAdd(m_Recommended, candidate); }
bool FriendHub::AddSearchResult(FriendCandidate* candidate) { return FriendHubAdd(m_SearchResults, candidate); }

FriendEntry* FriendHub::FindFriend(int32_t userId) { return FriendHubFind(m_Friends, userId); }
UserSummary* FriendHub::FindReceivedRequest(int32_t userId) { return FriendHubFind(m_ReceivedRequests, userId); }
UserSummary* FriendHub::FindSentRequest(int32_t userId) { return FriendHubFind(m_SentRequests, userId); }
FriendCandidate* FriendHub::FindRecommended(int32_t userId) { return FriendHubFind(m_Recommended, userId); }
FriendCandidate* FriendHub::FindSearchResult(int32_t userId) { return FriendHubFind(m_SearchResults, userId); }

FriendEntry* FriendHub::RemoveFriend(int32_t userId) { return FriendHubRemove(m_Friends, userId); }
UserSummary* FriendHub::RemoveReceivedRequest(int32_t userId) { return FriendHubRemove(m_ReceivedRequests, userId); }
UserSummary* FriendHub::RemoveSentRequest(int32_t userId) { return FriendHubRemove(m_SentRequests, userId); }
FriendCandidate* FriendHub::RemoveRecommended(int32_t userId) { return FriendHubRemove(m_Recommended, userId); }
FriendCandidate* FriendHub::RemoveSearchResult(int32_t userId) { return FriendHubRemove(m_SearchResults, userId); }

void FriendHub::SortFriends()
{
    ScriptListSort(m_Friends, &FriendEntry::Compare);
}

void FriendHub::SetDate(int32_t userId, ExpireTimer* date)
{
    m_DatesById->Set(userId, date);
}

ExpireTimer* FriendHub::FindDate(int32_t userId)
{
    ExpireTimer* date = nullptr;
    return m_DatesById->TryGetValue(userId, date) ? date : nullptr;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::UserSummary, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "UserSummary");
NUVEX_SCRIPT_FIELD(Game::UserSummary, m_Profile, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::UserSummary, m_KeyByte, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::UserSummary, m_Value, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::UserSummary, m_Value2, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::UserSummary, m_Kind, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::UserSummary, m_Timer, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::UserSummary, get_UserId);
NUVEX_SCRIPT_METHOD(Game::UserSummary, get_Name);
NUVEX_SCRIPT_METHOD(Game::UserSummary, StartTimer);
NUVEX_SCRIPT_CLASS(Game::FriendEntry, Game::UserSummary, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FriendEntry");
NUVEX_SCRIPT_FIELD(Game::FriendEntry, m_CountA, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::FriendEntry, m_CountB, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::FriendEntry, m_Value3, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::FriendEntry, m_Flag1, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::FriendEntry, m_Flag2, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::FriendEntry, m_GiftFlag, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::FriendEntry, m_GivenFlag, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::FriendEntry, m_FurtherFlag, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::FriendEntry, m_State, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::FriendEntry, m_Date, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::FriendEntry, SetCounts);
NUVEX_SCRIPT_METHOD(Game::FriendEntry, SetFlag1);
NUVEX_SCRIPT_METHOD(Game::FriendEntry, SetFlag2);
NUVEX_SCRIPT_METHOD(Game::FriendEntry, SetGiftFlag);
NUVEX_SCRIPT_METHOD(Game::FriendEntry, SetGivenFlag);
NUVEX_SCRIPT_METHOD(Game::FriendEntry, SetValue3);
NUVEX_SCRIPT_METHOD(Game::FriendEntry, TakeDateFrom);
NUVEX_SCRIPT_METHOD(Game::FriendEntry, ComputeState);
NUVEX_SCRIPT_METHOD(Game::FriendEntry, Compare);
NUVEX_SCRIPT_CLASS(Game::FriendCandidate, Game::UserSummary, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FriendCandidate");
NUVEX_SCRIPT_FIELD(Game::FriendCandidate, m_IsFriend, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::FriendCandidate, m_RequestPending, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::FriendCandidate, SetIsFriend);
NUVEX_SCRIPT_METHOD(Game::FriendCandidate, SetRequestPending);
NUVEX_SCRIPT_LIST(Game::FriendEntry*);
NUVEX_SCRIPT_LIST(Game::UserSummary*);
NUVEX_SCRIPT_LIST(Game::FriendCandidate*);
NUVEX_SCRIPT_DICTIONARY(int32_t, Game::ExpireTimer*);
NUVEX_GAME_SINGLETON(Game::FriendHub);
NUVEX_SCRIPT_CLASS(Game::FriendHub, Game::Singleton<Game::FriendHub>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FriendHub");
NUVEX_SCRIPT_FIELD(Game::FriendHub, m_Friends, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::FriendHub, m_ReceivedRequests, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::FriendHub, m_SentRequests, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::FriendHub, m_Recommended, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::FriendHub, m_SearchResults, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::FriendHub, m_DatesById, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::FriendHub, m_SearchFlag, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::FriendHub, get_Friends);
NUVEX_SCRIPT_METHOD(Game::FriendHub, get_ReceivedRequests);
NUVEX_SCRIPT_METHOD(Game::FriendHub, get_SentRequests);
NUVEX_SCRIPT_METHOD(Game::FriendHub, get_Recommended);
NUVEX_SCRIPT_METHOD(Game::FriendHub, get_SearchResults);
NUVEX_SCRIPT_METHOD(Game::FriendHub, get_SearchFlag);
NUVEX_SCRIPT_METHOD(Game::FriendHub, SetSearchFlag);
NUVEX_SCRIPT_METHOD(Game::FriendHub, ClearAll);
NUVEX_SCRIPT_METHOD(Game::FriendHub, ClearFriends);
NUVEX_SCRIPT_METHOD(Game::FriendHub, ClearReceivedRequests);
NUVEX_SCRIPT_METHOD(Game::FriendHub, ClearSentRequests);
NUVEX_SCRIPT_METHOD(Game::FriendHub, ClearRecommended);
NUVEX_SCRIPT_METHOD(Game::FriendHub, ClearSearchResults);
NUVEX_SCRIPT_METHOD(Game::FriendHub, AddFriend);
NUVEX_SCRIPT_METHOD(Game::FriendHub, AddReceivedRequest);
NUVEX_SCRIPT_METHOD(Game::FriendHub, AddSentRequest);
NUVEX_SCRIPT_METHOD(Game::FriendHub, AddRecommended);
NUVEX_SCRIPT_METHOD(Game::FriendHub, AddSearchResult);
NUVEX_SCRIPT_METHOD(Game::FriendHub, FindFriend);
NUVEX_SCRIPT_METHOD(Game::FriendHub, FindReceivedRequest);
NUVEX_SCRIPT_METHOD(Game::FriendHub, FindSentRequest);
NUVEX_SCRIPT_METHOD(Game::FriendHub, FindRecommended);
NUVEX_SCRIPT_METHOD(Game::FriendHub, FindSearchResult);
NUVEX_SCRIPT_METHOD(Game::FriendHub, RemoveFriend);
NUVEX_SCRIPT_METHOD(Game::FriendHub, RemoveReceivedRequest);
NUVEX_SCRIPT_METHOD(Game::FriendHub, RemoveSentRequest);
NUVEX_SCRIPT_METHOD(Game::FriendHub, RemoveRecommended);
NUVEX_SCRIPT_METHOD(Game::FriendHub, RemoveSearchResult);
NUVEX_SCRIPT_METHOD(Game::FriendHub, SortFriends);
NUVEX_SCRIPT_METHOD(Game::FriendHub, SetDate);
NUVEX_SCRIPT_METHOD(Game::FriendHub, FindDate);
