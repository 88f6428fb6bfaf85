#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Hub/NamedSlots.h"
#include "Game/Data/Hub/HubStores.h"
#include "Game/Data/Hub/LeagueGroups.h"
#include "Game/Data/IntConstantTable.h"
#include "Game/Data/LocalizedText.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/TeamTable.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
Game::DataHub::ConditionRule g_DataHubConditionRule = nullptr;
}  // namespace

namespace Game
{
void DataHub::Construct()
{
    Singleton<DataHub>::Construct();
    m_IdList = ScriptListNew<int32_t>(0);
    m_ClubId = 0;
    m_TeamId = 0;
    m_EntryFlag = 0;
    m_LoadStep = 0;
    m_Players = nullptr;
    m_CoachStore = nullptr;
    m_BoostSlots = nullptr;
    m_HubSlots = nullptr;
    m_FlagList = nullptr;
    m_Listings = nullptr;
    m_MatchStore = nullptr;
    m_Seasons = nullptr;
    m_KeyedRecords = nullptr;
    m_PairedSlots = nullptr;
    m_ModeRecords = nullptr;
    m_SpareOverall = 0;
    m_MatchSides = nullptr;
    m_NamedSlots = nullptr;
}

void DataHub::Init()
{
    // The team id survives: the lobby shows it before the club reply comes.
    m_ClubId = 0;
    m_EntryFlag = 0;
    m_LoadStep = 0;
    set_CoachStore(ScriptNew<CoachStore>());
    set_BoostSlots(ScriptNew<BoostSlotStore>());
    set_HubSlots(ScriptNew<HubSlotStore>());
    set_Listings(ScriptNew<ListingStore>());
    set_FlagList(ScriptNew<FlagListStore>());
    set_KeyedRecords(ScriptNew<KeyedRecordStore>());
    set_MatchStore(ScriptNew<MatchStore>());
    set_Seasons(ScriptNew<SeasonHolder>());
    set_ModeRecords(ScriptNew<ModeRecordStore>());
    set_PairedSlots(ScriptNew<PairedSlotStore>());
    m_Seasons->Init();
    set_Players(ScriptNew<PlayerStore>());
    set_MatchSides(ScriptNew<MatchSides>());
    set_NamedSlotStore(ScriptNew<NamedSlotStore>());
}

void DataHub::Reset()
{
    if (m_CoachStore != nullptr)
        m_CoachStore->ResetAll(GroupPlayers(PlayerStore::kMainGroup));
    if (m_BoostSlots != nullptr)
        m_BoostSlots->ResetAll();
    if (m_MatchStore != nullptr)
        m_MatchStore->Reset();
}

ScriptingListOf<PlayerRecord*>* DataHub::GroupPlayers(int32_t group)
{
    return m_Players != nullptr ? m_Players->GetPlayers(group) : nullptr;
}

void DataHub::SetClub(int32_t clubId)
{
    m_ClubId = clubId;
    TeamRow* row = TeamTable::GetLatestByClub(clubId);
    m_TeamId = row != nullptr ? row->m_TeamId : 0;
}

void DataHub::SetTeam(int32_t teamId)
{
    TeamRow* row = TeamTable::GetRow(teamId);
    if (row == nullptr)
        return;
    m_ClubId = row->m_ClubId;
    m_TeamId = row->m_TeamId;
}

UserInfo* DataHub::get_User()
{
    return UserInfo::get_Instance();
}

int32_t DataHub::GetGroupOverall(int32_t group)
{
    ScriptingListOf<PlayerRecord*>* players = GroupPlayers(group);
    if (players == nullptr)
        return 0;
    int64_t sum = 0;
    for (int32_t i = 0; i < players->m_Size; ++i)
        sum += ScriptListGet(players, i)->GetOverall();
    if (sum <= 0)
        return 0;
    return LocalizedText::RoundToInt(static_cast<double>(sum) / static_cast<double>(players->m_Size));
}

int32_t DataHub::GetTeamOverall()
{
    if (m_Players != nullptr && m_Players->HasMainPlayers())
        return GetGroupOverall(PlayerStore::kMainGroup);
    return m_SpareOverall;
}

float DataHub::GetCurrencyRatio()
{
    const int64_t divisor = IntConstantTable::Get(kCurrencyDivisorSlot);
    const int64_t amount = get_User()->GetCurrency(kCurrencyKind);
    if (divisor <= 0 || amount <= 0)
        return 0.0f;
    // Whole units only: the ratio is the integer quotient.
    return static_cast<float>(amount / divisor);
}

void DataHub::SetConditionRule(ConditionRule rule)
{
    g_DataHubConditionRule = rule;
}

void DataHub::AdvanceConditionDay()
{
    if (!HasEntryFlag())
        return;
    if (s_ConditionDay >= 0)
    {
        ++s_ConditionDay;
        if (s_ConditionDay >= kConditionDays)
            s_ConditionDay = 0;
    }
    ScriptingListOf<PlayerRecord*>* players = GroupPlayers(PlayerStore::kMainGroup);
    if (players == nullptr || g_DataHubConditionRule == nullptr)
        return;
    for (int32_t i = 0; i < players->m_Size; ++i)
        g_DataHubConditionRule(ScriptListGet(players, i), s_ConditionDay);
}

void DataHub::ReapplyEffects()
{
    if (m_CoachStore != nullptr)
        m_CoachStore->Reapply(GroupPlayers(PlayerStore::kMainGroup));
    if (m_BoostSlots != nullptr)
        m_BoostSlots->Reapply(GroupPlayers(PlayerStore::kSecondGroup));
}

void DataHub::RefreshEffects()
{
    if (m_CoachStore != nullptr)
        m_CoachStore->Refresh(GroupPlayers(PlayerStore::kMainGroup));
    if (m_BoostSlots != nullptr)
        m_BoostSlots->Apply(GroupPlayers(PlayerStore::kSecondGroup));
}

void DataHub::HireCoach(int32_t coachId, int32_t seconds)
{
    if (m_CoachStore != nullptr)
        m_CoachStore->Hire(coachId, seconds, GroupPlayers(PlayerStore::kMainGroup));
}

void DataHub::ClearCoach()
{
    if (m_CoachStore != nullptr)
        m_CoachStore->ClearCoach(GroupPlayers(PlayerStore::kMainGroup));
}

void DataHub::SetCoachItem(int32_t kind, int32_t value)
{
    if (m_CoachStore != nullptr)
        m_CoachStore->SetItem(kind, value, GroupPlayers(PlayerStore::kMainGroup));
}

void DataHub::RefreshCoachItem(int32_t kind)
{
    if (m_CoachStore != nullptr)
        m_CoachStore->RefreshItem(kind, GroupPlayers(PlayerStore::kMainGroup));
}

void DataHub::SetBoostSlot(int32_t slot, int32_t value, int32_t seconds)
{
    if (m_BoostSlots == nullptr)
        return;
    m_BoostSlots->Set(slot, value, seconds);
    if (slot == 1)
        m_BoostSlots->Apply(GroupPlayers(PlayerStore::kMainGroup));
}

void DataHub::ClearBoostSlot1()
{
    if (m_BoostSlots == nullptr)
        return;
    m_BoostSlots->RestartSlot1();
    m_BoostSlots->Reapply(GroupPlayers(PlayerStore::kMainGroup));
}

void DataHub::ClearBoostSlot2()
{
    if (m_BoostSlots != nullptr)
        m_BoostSlots->ClearSlot2();
}

void DataHub::ClearBoostSlot3()
{
    if (m_BoostSlots != nullptr)
        m_BoostSlots->ClearSlot3();
}

bool DataHub::IsBoostSlotActive(int32_t slot)
{
    return m_BoostSlots != nullptr && m_BoostSlots->IsSlotRunning(slot);
}

double DataHub::GetBoostSlotRemaining(int32_t slot)
{
    return m_BoostSlots != nullptr ? m_BoostSlots->GetRemaining(slot) : 0.0;
}

void DataHub::SetHubSlot(int32_t slot, int32_t valueA, int32_t valueB, ScriptingStringPtr text, bool flag)
{
    if (m_HubSlots != nullptr)
        m_HubSlots->Set(slot, valueA, valueB, text, flag);
}

HubSlot* DataHub::GetHubSlot(int32_t slot)
{
    return m_HubSlots != nullptr ? m_HubSlots->Get(slot) : nullptr;
}

void DataHub::MarkHubSlots(int32_t value)
{
    if (m_HubSlots != nullptr)
        m_HubSlots->Mark(value);
}

void DataHub::SetScoutOffer(int32_t slot, int32_t playerId, int32_t value, int64_t amount, bool taken)
{
    if (m_HubSlots != nullptr)
        m_HubSlots->Assign(slot, playerId, value, amount, taken);
}

void DataHub::StartScoutTimer(int32_t seconds)
{
    if (m_HubSlots != nullptr)
        m_HubSlots->StartTimer(seconds);
}
void DataHub::ClearIdList()
{
    ScriptListClear(m_IdList);
}

void DataHub::AddId(int32_t id)
{
    ScriptListAdd(m_IdList, id);
}
}  // namespace Game

NUVEX_GAME_SINGLETON(Game::DataHub);
NUVEX_SCRIPT_CLASS(Game::DataHub, Game::Singleton<Game::DataHub>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "DataHub");
NUVEX_SCRIPT_FIELD(Game::DataHub, m_ClubId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::DataHub, m_TeamId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::DataHub, m_EntryFlag, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::DataHub, m_LoadStep, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::DataHub, m_Players, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::DataHub, m_CoachStore, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::DataHub, m_BoostSlots, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::DataHub, m_HubSlots, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::DataHub, m_FlagList, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::DataHub, m_Listings, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::DataHub, m_MatchStore, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::DataHub, m_Seasons, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::DataHub, m_KeyedRecords, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::DataHub, m_PairedSlots, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::DataHub, m_ModeRecords, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::DataHub, m_SpareOverall, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::DataHub, m_IdList, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::DataHub, get_IdList);
NUVEX_SCRIPT_METHOD(Game::DataHub, ClearIdList);
NUVEX_SCRIPT_METHOD(Game::DataHub, AddId);
NUVEX_SCRIPT_FIELD(Game::DataHub, m_MatchSides, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::DataHub, m_NamedSlots, kScriptingFieldPrivate);
NUVEX_SCRIPT_STATIC_FIELD(Game::DataHub, s_ConditionDay, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::DataHub, Init);
NUVEX_SCRIPT_METHOD(Game::DataHub, Reset);
NUVEX_SCRIPT_METHOD(Game::DataHub, SetClub);
NUVEX_SCRIPT_METHOD(Game::DataHub, SetTeam);
NUVEX_SCRIPT_METHOD(Game::DataHub, get_ClubId);
NUVEX_SCRIPT_METHOD(Game::DataHub, get_TeamId);
NUVEX_SCRIPT_METHOD(Game::DataHub, get_EntryFlag);
NUVEX_SCRIPT_METHOD(Game::DataHub, get_LoadStep);
NUVEX_SCRIPT_METHOD(Game::DataHub, SetEntryFlag);
NUVEX_SCRIPT_METHOD(Game::DataHub, SetLoadStep);
NUVEX_SCRIPT_METHOD(Game::DataHub, HasEntryFlag);
NUVEX_SCRIPT_METHOD(Game::DataHub, IsLoadDone);
NUVEX_SCRIPT_METHOD(Game::DataHub, get_Players);
NUVEX_SCRIPT_METHOD(Game::DataHub, set_Players);
NUVEX_SCRIPT_METHOD(Game::DataHub, get_CoachStore);
NUVEX_SCRIPT_METHOD(Game::DataHub, set_CoachStore);
NUVEX_SCRIPT_METHOD(Game::DataHub, get_BoostSlots);
NUVEX_SCRIPT_METHOD(Game::DataHub, set_BoostSlots);
NUVEX_SCRIPT_METHOD(Game::DataHub, get_HubSlots);
NUVEX_SCRIPT_METHOD(Game::DataHub, set_HubSlots);
NUVEX_SCRIPT_METHOD(Game::DataHub, get_FlagList);
NUVEX_SCRIPT_METHOD(Game::DataHub, set_FlagList);
NUVEX_SCRIPT_METHOD(Game::DataHub, get_Listings);
NUVEX_SCRIPT_METHOD(Game::DataHub, set_Listings);
NUVEX_SCRIPT_METHOD(Game::DataHub, get_MatchStore);
NUVEX_SCRIPT_METHOD(Game::DataHub, set_MatchStore);
NUVEX_SCRIPT_METHOD(Game::DataHub, get_Seasons);
NUVEX_SCRIPT_METHOD(Game::DataHub, set_Seasons);
NUVEX_SCRIPT_METHOD(Game::DataHub, get_KeyedRecords);
NUVEX_SCRIPT_METHOD(Game::DataHub, set_KeyedRecords);
NUVEX_SCRIPT_METHOD(Game::DataHub, get_PairedSlots);
NUVEX_SCRIPT_METHOD(Game::DataHub, set_PairedSlots);
NUVEX_SCRIPT_METHOD(Game::DataHub, get_ModeRecords);
NUVEX_SCRIPT_METHOD(Game::DataHub, set_ModeRecords);
NUVEX_SCRIPT_METHOD(Game::DataHub, get_MatchSides);
NUVEX_SCRIPT_METHOD(Game::DataHub, set_MatchSides);
NUVEX_SCRIPT_METHOD(Game::DataHub, get_NamedSlotStore);
NUVEX_SCRIPT_METHOD(Game::DataHub, set_NamedSlotStore);
NUVEX_SCRIPT_METHOD(Game::DataHub, get_User);
NUVEX_SCRIPT_METHOD(Game::DataHub, GetGroupOverall);
NUVEX_SCRIPT_METHOD(Game::DataHub, GetTeamOverall);
NUVEX_SCRIPT_METHOD(Game::DataHub, GetCurrencyRatio);
NUVEX_SCRIPT_METHOD(Game::DataHub, AdvanceConditionDay);
NUVEX_SCRIPT_METHOD(Game::DataHub, ReapplyEffects);
NUVEX_SCRIPT_METHOD(Game::DataHub, RefreshEffects);
NUVEX_SCRIPT_METHOD(Game::DataHub, HireCoach);
NUVEX_SCRIPT_METHOD(Game::DataHub, ClearCoach);
NUVEX_SCRIPT_METHOD(Game::DataHub, SetCoachItem);
NUVEX_SCRIPT_METHOD(Game::DataHub, RefreshCoachItem);
NUVEX_SCRIPT_METHOD(Game::DataHub, SetBoostSlot);
NUVEX_SCRIPT_METHOD(Game::DataHub, ClearBoostSlot1);
NUVEX_SCRIPT_METHOD(Game::DataHub, ClearBoostSlot2);
NUVEX_SCRIPT_METHOD(Game::DataHub, ClearBoostSlot3);
NUVEX_SCRIPT_METHOD(Game::DataHub, IsBoostSlotActive);
NUVEX_SCRIPT_METHOD(Game::DataHub, GetBoostSlotRemaining);
NUVEX_SCRIPT_METHOD(Game::DataHub, SetHubSlot);
NUVEX_SCRIPT_METHOD(Game::DataHub, GetHubSlot);
NUVEX_SCRIPT_METHOD(Game::DataHub, MarkHubSlots);
NUVEX_SCRIPT_METHOD(Game::DataHub, SetScoutOffer);
NUVEX_SCRIPT_METHOD(Game::DataHub, StartScoutTimer);
