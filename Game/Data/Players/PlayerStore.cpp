#include "Game/Data/Players/PlayerStore.h"
#include <initializer_list>
#include <utility>
#include "Game/Core/GameLog.h"
#include "Game/Core/ItemPredicate.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
void PlayerStoreLog(const char* format, std::initializer_list<int32_t> values)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(static_cast<int32_t>(values.size()));
    int32_t i = 0;
    for (int32_t value : values)
        (*args)[i++] = ScriptBox(value);
    Game::GameLog::ErrorFormat(ScriptingStringNew(format), args);
}

bool PlayerStoreIsGroup(int32_t group)
{
    return group >= 0 && group < Game::PlayerStore::kGroupCount;
}

// The list filters, made on first use and kept for the run.
Game::PlayerRecordFilter* g_PlayerStoreAll = nullptr;
Game::PlayerRecordFilter* g_PlayerStoreFielders = nullptr;
Game::PlayerRecordFilter* g_PlayerStorePitchers = nullptr;

Game::PlayerRecordFilter* PlayerStoreFilter(Game::PlayerRecordFilter*& slot, const char* method)
{
    if (slot == nullptr)
    {
        ScriptingMethodPtr test = ScriptingFindMethod(ScriptingClassOf<Game::PlayerStore>(), method, 1);
        slot = static_cast<Game::PlayerRecordFilter*>(ScriptingDelegateCreate(ScriptingClassOf<Game::PlayerRecordFilter>(), nullptr, test));
    }
    return slot;
}
}  // namespace

namespace Game
{
// ---------------------------------------------------------------------------
// PlayerGroup

void PlayerGroup::Construct()
{
    ScriptingObject::Construct();
    m_Number = 0;
    m_Players = ScriptListNew<PlayerRecord*>(kMinCapacity);
}

PlayerGroup* PlayerGroup::New(int32_t number, int32_t capacity)
{
    PlayerGroup* group = ScriptNew<PlayerGroup>();
    group->m_Number = number;
    if (capacity > kMinCapacity)
        group->m_Players = ScriptListNew<PlayerRecord*>(capacity);
    return group;
}

int32_t PlayerGroup::get_Count()
{
    return m_Players->m_Size;
}

PlayerRecord* PlayerGroup::GetAt(int32_t index)
{
    return ScriptListGet(m_Players, index);
}

void PlayerGroup::Clear()
{
    ScriptListClear(m_Players);
}

bool PlayerGroup::Add(PlayerRecord* record)
{
    if (record == nullptr)
        return false;
    if (PlayerRecord* member = FindById(record->get_InstanceId()))
    {
        PlayerStoreLog("PlayerGroup: instance {0} is already here (player {1}); player {2} refused",
                       {record->get_InstanceId(), member->get_Id(), record->get_Id()});
        return false;
    }
    ScriptListAdd(m_Players, record);
    return true;
}

PlayerRecord* PlayerGroup::AddNew(int32_t instanceId, int32_t playerId, int32_t groupIndex, int32_t order, int32_t position)
{
    PlayerRecord* record = PlayerRecord::Create(instanceId, playerId);
    if (record == nullptr)
    {
        PlayerStoreLog("PlayerGroup: no player row for instance {0}, player {1}", {instanceId, playerId});
        return nullptr;
    }
    record->set_GroupIndex(groupIndex);
    record->SetAssignedOrder(order);
    record->SetAssignedPosition(position);
    ScriptListAdd(m_Players, record);
    return record;
}

PlayerRecord* PlayerGroup::Remove(int32_t instanceId)
{
    for (int32_t i = 0; i < m_Players->m_Size; ++i)
    {
        PlayerRecord* member = ScriptListGet(m_Players, i);
        if (member->get_InstanceId() == instanceId)
        {
            ScriptListRemoveAt(m_Players, i);
            return member;
        }
    }
    return nullptr;
}

PlayerRecord* PlayerGroup::FindById(int32_t instanceId)
{
    for (int32_t i = 0; i < m_Players->m_Size; ++i)
        if (PlayerRecord* member = ScriptListGet(m_Players, i); member->get_InstanceId() == instanceId)
            return member;
    return nullptr;
}

PlayerRecord* PlayerGroup::FindByPlayerId(int32_t playerId)
{
    for (int32_t i = 0; i < m_Players->m_Size; ++i)
        if (PlayerRecord* member = ScriptListGet(m_Players, i); member->get_Id() == playerId)
            return member;
    return nullptr;
}

PlayerRecord* PlayerGroup::FindByOrder(int32_t order, bool pitcher)
{
    for (int32_t i = 0; i < m_Players->m_Size; ++i)
        if (PlayerRecord* member = ScriptListGet(m_Players, i); member->get_AssignedOrder() == order && member->IsPitcher() == pitcher)
            return member;
    return nullptr;
}

bool PlayerGroup::HasPerson(int32_t personKey)
{
    for (int32_t i = 0; i < m_Players->m_Size; ++i)
        if (ScriptListGet(m_Players, i)->get_PersonId() == personKey)
            return true;
    return false;
}

bool PlayerGroup::IsSlotTaken(int32_t order, int32_t position, bool pitcher)
{
    for (int32_t i = 0; i < m_Players->m_Size; ++i)
    {
        PlayerRecord* member = ScriptListGet(m_Players, i);
        if (member->get_GroupIndex() != PlayerStore::kMainGroup)
            continue;
        if (pitcher)
        {
            if (member->m_PitcherOrder == order)
                return true;
        }
        else if (member->m_BattingOrder == order || (position != PlayerRecord::kNoPosition && member->m_BatterPosition == position))
        {
            return true;
        }
    }
    return false;
}

ScriptingListOf<PlayerRecord*>* PlayerGroup::CollectInto(PlayerRecordFilter* predicate, ScriptingListOf<PlayerRecord*>* list)
{
    if (list == nullptr)
        list = ScriptListNew<PlayerRecord*>(m_Players->m_Size);
    ScriptNotNull(predicate);
    for (int32_t i = 0; i < m_Players->m_Size; ++i)
        if (PlayerRecord* member = ScriptListGet(m_Players, i); predicate->Invoke(member))
            ScriptListAdd(list, member);
    return list;
}

bool PlayerGroup::CanJoin(PlayerRecord* record, PlayerRecord* leaving, PlayerRecord* alsoLeaving)
{
    if (record == nullptr)
        return false;
    for (int32_t i = 0; i < m_Players->m_Size; ++i)
    {
        PlayerRecord* member = ScriptListGet(m_Players, i);
        if (member != leaving && member != alsoLeaving && member->get_InstanceId() == record->get_InstanceId())
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// PlayerStore: groups, counts and limits

void PlayerStore::Construct()
{
    ScriptingObject::Construct();
    m_Groups = ScriptNewArray<PlayerGroup*>(kGroupCount);
    for (int32_t g = 0; g < kGroupCount; ++g)
        (*m_Groups)[g] = PlayerGroup::New(g, kGroupCapacity);
    m_Limits = ScriptNewArray<int32_t>(kGroupCount);
    (*m_Limits)[kMainGroup] = kMainLimit;
}

PlayerGroup* PlayerStore::GroupAt(int32_t group)
{
    return (*m_Groups)[group];
}

int32_t PlayerStore::GetCount(int32_t group)
{
    return PlayerStoreIsGroup(group) ? GroupAt(group)->get_Count() : 0;
}

int32_t PlayerStore::GetLimit(int32_t group)
{
    return (*m_Limits)[group];
}

void PlayerStore::set_ReserveLimit(int32_t limit)
{
    (*m_Limits)[kReserveGroup] = limit;
}

void PlayerStore::set_SecondLimit(int32_t limit)
{
    (*m_Limits)[kSecondGroup] = limit;
}

int32_t PlayerStore::GetFreeSlots(int32_t group)
{
    return (*m_Limits)[group] - GroupAt(group)->get_Count();
}

bool PlayerStore::HasRoom(int32_t group)
{
    const int32_t limit = (*m_Limits)[group];
    return limit >= 1 && GroupAt(group)->get_Count() < limit;
}

// ---------------------------------------------------------------------------
// Membership and lookups

bool PlayerStore::AddPlayer(int32_t group, PlayerRecord* player)
{
    if (!PlayerStoreIsGroup(group) || !GroupAt(group)->Add(player))
        return false;
    player->set_GroupIndex(group);
    return true;
}

void PlayerStore::Clear()
{
    for (int32_t g = 0; g < kGroupCount; ++g)
    {
        PlayerGroup* entry = GroupAt(g);
        for (int32_t i = 0; i < entry->get_Count(); ++i)
            entry->GetAt(i)->set_GroupIndex(-1);
        entry->Clear();
    }
}

PlayerRecord* PlayerStore::AddNewTo(int32_t group, int32_t instanceId, int32_t playerId, int32_t order, int32_t position)
{
    return GroupAt(group)->AddNew(instanceId, playerId, group, order, position);
}

PlayerRecord* PlayerStore::AddReserve(int32_t instanceId, int32_t playerId)
{
    return AddNewTo(kReserveGroup, instanceId, playerId, -1, PlayerRecord::kNoPosition);
}

PlayerRecord* PlayerStore::AddSecond(int32_t instanceId, int32_t playerId)
{
    return AddNewTo(kSecondGroup, instanceId, playerId, -1, PlayerRecord::kNoPosition);
}

PlayerRecord* PlayerStore::AddMain(int32_t instanceId, int32_t playerId, int32_t order, int32_t position)
{
    return AddNewTo(kMainGroup, instanceId, playerId, order, position);
}

PlayerRecord* PlayerStore::RemovePlayer(int32_t instanceId)
{
    for (int32_t g = 0; g < kGroupCount; ++g)
        if (PlayerRecord* removed = GroupAt(g)->Remove(instanceId))
            return removed;
    return nullptr;
}

PlayerRecord* PlayerStore::RemoveFromGroup(int32_t instanceId, int32_t group)
{
    return PlayerStoreIsGroup(group) ? GroupAt(group)->Remove(instanceId) : nullptr;
}

PlayerRecord* PlayerStore::FindPlayer(int32_t instanceId)
{
    for (int32_t g = 0; g < kGroupCount; ++g)
        if (PlayerRecord* found = GroupAt(g)->FindById(instanceId))
            return found;
    return nullptr;
}

PlayerRecord* PlayerStore::FindInGroup(int32_t instanceId, int32_t group)
{
    return PlayerStoreIsGroup(group) ? GroupAt(group)->FindById(instanceId) : nullptr;
}

PlayerRecord* PlayerStore::FindByPlayerId(int32_t playerId)
{
    for (int32_t g = 0; g < kGroupCount; ++g)
        if (PlayerRecord* found = GroupAt(g)->FindByPlayerId(playerId))
            return found;
    return nullptr;
}

PlayerRecord* PlayerStore::FindByPlayerIdInGroup(int32_t playerId, int32_t group)
{
    return PlayerStoreIsGroup(group) ? GroupAt(group)->FindByPlayerId(playerId) : nullptr;
}

PlayerRecord* PlayerStore::FindMainByOrder(int32_t order, bool pitcher)
{
    return GroupAt(kMainGroup)->FindByOrder(order, pitcher);
}

bool PlayerStore::HasPersonInMainOrSecond(int32_t personKey)
{
    return GroupAt(kMainGroup)->HasPerson(personKey) || GroupAt(kSecondGroup)->HasPerson(personKey);
}

// ---------------------------------------------------------------------------
// Filtered lists

bool PlayerStore::IsAnyPlayer(ScriptingObject*)
{
    return true;
}

bool PlayerStore::IsFielderPlayer(ScriptingObject* record)
{
    return !ScriptNotNull(static_cast<PlayerRecord*>(record))->IsPitcher();
}

bool PlayerStore::IsPitcherPlayer(ScriptingObject* record)
{
    return ScriptNotNull(static_cast<PlayerRecord*>(record))->IsPitcher();
}

ScriptingListOf<PlayerRecord*>* PlayerStore::Collect(PlayerRecordFilter* filter, int32_t onlyGroup, int32_t exceptGroup)
{
    ScriptingListOf<PlayerRecord*>* list = ScriptListNew<PlayerRecord*>(0);
    for (int32_t g = 0; g < kGroupCount; ++g)
        if ((onlyGroup < 0 || g == onlyGroup) && g != exceptGroup)
            GroupAt(g)->CollectInto(filter, list);
    return list;
}

// Group index -1 picks every group; -2 (an impossible group) excepts none.
#define NUVEX_PLAYER_STORE_LISTS(Kind, slot, method) \
    ScriptingListOf<PlayerRecord*>* PlayerStore::GetAll##Kind() \
    { \
        return Collect(PlayerStoreFilter(slot, method), -1, -2); \
    } \
    ScriptingListOf<PlayerRecord*>* PlayerStore::Get##Kind(int32_t group) \
    { \
        if (!PlayerStoreIsGroup(group)) \
            return ScriptListNew<PlayerRecord*>(0); \
        return Collect(PlayerStoreFilter(slot, method), group, -2); \
    } \
    ScriptingListOf<PlayerRecord*>* PlayerStore::Get##Kind##Except(int32_t group) \
    { \
        return Collect(PlayerStoreFilter(slot, method), -1, group); \
    }

NUVEX_PLAYER_STORE_LISTS(Players, g_PlayerStoreAll, "IsAnyPlayer")
NUVEX_PLAYER_STORE_LISTS(Fielders, g_PlayerStoreFielders, "IsFielderPlayer")
NUVEX_PLAYER_STORE_LISTS(Pitchers, g_PlayerStorePitchers, "IsPitcherPlayer")
#undef NUVEX_PLAYER_STORE_LISTS

// ---------------------------------------------------------------------------
// Moves and swaps

PlayerRecord* PlayerStore::MoveToMain(int32_t instanceId, int32_t from, int32_t order, int32_t position)
{
    PlayerRecord* record = GroupAt(from)->FindById(instanceId);
    if (record == nullptr)
        return nullptr;
    if (GroupAt(kMainGroup)->IsSlotTaken(order, position, record->IsPitcher()))
        return nullptr;
    if (AddPlayer(kMainGroup, record))
    {
        record->SetAssignedOrder(order);
        record->SetAssignedPosition(position);
        GroupAt(from)->Remove(instanceId);
    }
    return record;
}

PlayerRecord* PlayerStore::MoveBetween(int32_t instanceId, int32_t from, int32_t to)
{
    if (from == kMainGroup)
        return nullptr;
    PlayerRecord* record = GroupAt(from)->FindById(instanceId);
    if (record != nullptr && AddPlayer(to, record))
        GroupAt(from)->Remove(instanceId);
    return record;
}

bool PlayerStore::SwapMainPositions(int32_t a, int32_t b)
{
    PlayerRecord* first = GroupAt(kMainGroup)->FindById(a);
    PlayerRecord* second = GroupAt(kMainGroup)->FindById(b);
    if (first == nullptr || second == nullptr)
        return false;
    std::swap(first->m_BatterPosition, second->m_BatterPosition);
    return true;
}

bool PlayerStore::SwapPlayers(int32_t a, int32_t ga, int32_t b, int32_t gb)
{
    PlayerRecord* first = FindInGroup(a, ga);
    PlayerRecord* second = FindInGroup(b, gb);
    if (first == nullptr || second == nullptr)
        return false;
    const bool pitcherKind = first->IsPitcher();
    if (ga != kMainGroup || gb != kMainGroup)
    {
        PlayerGroup* groupA = GroupAt(ga);
        PlayerGroup* groupB = GroupAt(gb);
        // Both records leave before either joins: take both out only when
        // both can join, so that a refused add never drops a record. Within
        // one group the two must differ by instance id to be held together.
        const bool sameGroup = ga == gb;
        if (sameGroup && first->get_InstanceId() == second->get_InstanceId())
            return false;
        if (!groupA->CanJoin(second, first, sameGroup ? second : nullptr) ||
            !groupB->CanJoin(first, second, sameGroup ? first : nullptr))
            return false;
        if (pitcherKind)
        {
            std::swap(first->m_PitcherOrder, second->m_PitcherOrder);
            std::swap(first->m_PitcherPosition, second->m_PitcherPosition);
        }
        else
        {
            std::swap(first->m_BattingOrder, second->m_BattingOrder);
            std::swap(first->m_BatterPosition, second->m_BatterPosition);
        }
        ScriptListRemove(groupA->m_Players, first);
        ScriptListRemove(groupB->m_Players, second);
        AddPlayer(ga, second);
        AddPlayer(gb, first);
        return true;
    }
    if (!pitcherKind)
    {
        if (first->get_AssignedOrder() > kLastLineupOrder || second->get_AssignedOrder() > kLastLineupOrder)
            std::swap(first->m_BatterPosition, second->m_BatterPosition);
        std::swap(first->m_BattingOrder, second->m_BattingOrder);
    }
    else
    {
        std::swap(first->m_PitcherOrder, second->m_PitcherOrder);
        std::swap(first->m_PitcherPosition, second->m_PitcherPosition);
    }
    return true;
}

void PlayerStore::ReleaseGroup(int32_t group)
{
    PlayerGroup* source = GroupAt(group);
    int32_t i = 0;
    while (i < source->get_Count())
    {
        PlayerRecord* member = source->GetAt(i);
        if (AddPlayer(kReserveGroup, member))
        {
            ScriptListRemoveAt(source->m_Players, i);
            continue;
        }
        // Group 0 holds its instance id already: it stays, and the rest go on.
        PlayerStoreLog("PlayerStore: instance {0} (player {1}) stays in group {2}", {member->get_InstanceId(), member->get_Id(), group});
        ++i;
    }
}

void PlayerStore::ReleaseAll()
{
    ReleaseGroup(kMainGroup);
    ReleaseGroup(kSecondGroup);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PlayerGroup, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerGroup");
NUVEX_SCRIPT_FIELD(Game::PlayerGroup, m_Number, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerGroup, m_Players, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::PlayerGroup, get_Count);
NUVEX_SCRIPT_METHOD(Game::PlayerGroup, GetAt);
NUVEX_SCRIPT_METHOD(Game::PlayerGroup, Clear);
NUVEX_SCRIPT_METHOD(Game::PlayerGroup, Add);
NUVEX_SCRIPT_METHOD(Game::PlayerGroup, AddNew);
NUVEX_SCRIPT_METHOD(Game::PlayerGroup, Remove);
NUVEX_SCRIPT_METHOD(Game::PlayerGroup, FindById);
NUVEX_SCRIPT_METHOD(Game::PlayerGroup, FindByPlayerId);
NUVEX_SCRIPT_METHOD(Game::PlayerGroup, FindByOrder);
NUVEX_SCRIPT_METHOD(Game::PlayerGroup, HasPerson);
NUVEX_SCRIPT_METHOD(Game::PlayerGroup, IsSlotTaken);
NUVEX_SCRIPT_METHOD(Game::PlayerGroup, CollectInto);
NUVEX_SCRIPT_METHOD(Game::PlayerGroup, CanJoin);
NUVEX_SCRIPT_CLASS(Game::PlayerStore, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerStore");
NUVEX_SCRIPT_FIELD(Game::PlayerStore, m_Groups, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerStore, m_Limits, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, GetCount);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, get_ReserveCount);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, get_MainCount);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, get_SecondCount);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, HasMainPlayers);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, GetLimit);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, get_ReserveLimit);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, get_MainLimit);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, get_SecondLimit);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, set_ReserveLimit);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, set_SecondLimit);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, GetFreeSlots);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, get_ReserveFreeSlots);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, get_SecondFreeSlots);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, HasRoom);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, get_ReserveHasRoom);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, get_SecondHasRoom);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, AddPlayer);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, Clear);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, Reset);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, AddReserve);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, AddSecond);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, AddMain);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, RemovePlayer);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, RemoveFromGroup);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, FindPlayer);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, FindInGroup);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, FindByPlayerId);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, FindByPlayerIdInGroup);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, FindMainByOrder);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, HasPersonInMainOrSecond);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, GetAllPlayers);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, GetAllFielders);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, GetAllPitchers);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, GetPlayers);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, GetFielders);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, GetPitchers);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, GetPlayersExcept);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, GetFieldersExcept);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, GetPitchersExcept);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, GetMainPlayers);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, GetMainFielders);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, GetMainPitchers);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, GetSecondPlayers);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, GetSecondFielders);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, GetSecondPitchers);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, GetReservePlayers);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, GetReserveFielders);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, GetReservePitchers);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, MoveToMain);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, MoveReserveToMain);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, MoveSecondToMain);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, MoveBetween);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, MoveReserveToSecond);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, MoveSecondToReserve);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, SwapMainPositions);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, SwapPlayers);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, ReleaseAll);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, IsAnyPlayer);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, IsFielderPlayer);
NUVEX_SCRIPT_METHOD(Game::PlayerStore, IsPitcherPlayer);
NUVEX_SCRIPT_LIST(Game::PlayerRecord*);
NUVEX_SCRIPT_LIST(Game::PlayerGroup*);
