#include "Game/Match/Actors/MatchSessionState.h"
#include "Game/Core/GameLog.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Data/Players/StatValueByCode.h"
#include "Game/Data/SessionOptionTables.h"
#include "Game/Data/SessionTables.h"
#include "Game/Data/StadiumTable.h"
#include "Game/Data/TeamTable.h"
#include "Game/Data/ValueRangeTable.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Model/MatchEntry.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Session/SessionRecords.h"
#include "Game/Match/Session/TeamRecords.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
namespace
{
constexpr int32_t kSessionStateMatchMode = 1;
constexpr int32_t kSessionStateRankingSize = 10;

using SessionBatterCompare = int32_t (*)(BatterStatLine*, BatterStatLine*);
using SessionPitcherCompare = int32_t (*)(PitcherStatLine*, PitcherStatLine*);

// The ranked codes: the season list's comparison and whether lines of 0
// still rank (the rates do; the counters stop at the first 0).
struct SessionRankedCode
{
    int32_t code;
    SessionBatterCompare batter;
    SessionPitcherCompare pitcher;
    bool keepsZero;
};

const SessionRankedCode kSessionRankedCodes[] = {
    {107, &BatterStatLine::CompareHomeRuns, nullptr, false},
    {108, &BatterStatLine::CompareRunsBattedIn, nullptr, false},
    {115, &BatterStatLine::CompareSteals, nullptr, false},
    {117, &BatterStatLine::CompareHits, nullptr, false},
    {118, &BatterStatLine::CompareAverage, nullptr, true},
    {121, &BatterStatLine::CompareOps, nullptr, true},
    {203, nullptr, &PitcherStatLine::CompareWins, false},
    {205, nullptr, &PitcherStatLine::CompareSaves, false},
    {211, nullptr, &PitcherStatLine::CompareStrikeouts, false},
    {219, nullptr, &PitcherStatLine::CompareEra, true},
    {221, nullptr, &PitcherStatLine::CompareWhip, true},
};

const SessionRankedCode* SessionStateRankedCode(int32_t code)
{
    for (const SessionRankedCode& ranked : kSessionRankedCodes)
        if (ranked.code == code)
            return &ranked;
    return nullptr;
}

void SessionStateLog(const char* format, int32_t a, int32_t b)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = ScriptBox(a);
    args->Begin()[1] = ScriptBox(b);
    GameLog::WarningFormat(ScriptingStringNew(format), args);
}

template<class L>
void SessionStateCopyCounters(L* line, ScriptingArrayOf<int32_t>* counters)
{
    if (line == nullptr || counters == nullptr)
        return;
    const int32_t count = counters->Length() < L::kCounterCount ? counters->Length() : L::kCounterCount;
    for (int32_t i = 0; i < count; ++i)
        line->SetFromServer(i, (*counters)[i]);
}
}  // namespace

void MatchSessionState::Construct()
{
    Singleton<MatchSessionState>::Construct();
    m_Current = ScriptNew<MatchSessionRecord>();
    m_OptionA = 1;
    m_OptionB = 1;
    m_LobbyState = LobbyState::kNone;
    m_OpponentName = ScriptingStringNew("");
    m_OpponentUserId = 0;
}

void MatchSessionState::SetInvitation(uint8_t mode, int32_t value)
{
    ScriptNotNull(m_Entry)->SetEntry(mode, value);
}

void MatchSessionState::Init()
{
    m_LobbyState = LobbyState::kNone;
    m_SlotCount = SessionConstantTable::Get(0);
    // The count is table data: a negative one is no slots, not a failed
    // start-up.
    if (m_SlotCount < 0)
        m_SlotCount = 0;
    m_OpponentReady = false;
    m_UserReady = false;
    m_Phase = 0;
    m_MatchCode = 0;
    m_OptionA = 1;
    m_OptionB = 1;
    m_MatchInfo = MatchNew<MatchInfo>(kSessionStateMatchMode);
    m_MatchInfo->ResetForSetup();
    m_FirstSide = MatchNew<SessionSide>(1, true);
    m_SecondSide = MatchNew<SessionSide>(0, false);
    m_Records = ScriptNew<SessionRecords>();
    m_Records->m_Slots = ScriptNewArray<int32_t>(m_SlotCount);
    m_Records->m_Groups = ScriptNewArray<SessionRecordGroup*>(kGroupCount);
    for (int32_t i = 0; i < kGroupCount; ++i)
        (*m_Records->m_Groups)[i] = ScriptNew<SessionRecordGroup>();
    m_Records->m_Rankings = ScriptNew<ScriptingDictionaryOf<int32_t, ScriptingListOf<RankEntry*>*>>();
    m_Entry = ScriptNew<EntryRequest>();
    m_RecordSummary = ScriptNew<TeamRecordSummary>();
    ApplyPendingRulesValue();
}

void MatchSessionState::Reset()
{
    m_LobbyState = LobbyState::kNone;
    m_OpponentReady = false;
    m_UserReady = false;
    m_Phase = 0;
    m_MatchCode = 0;
}

void MatchSessionState::SetPhase(int32_t phase)
{
    SessionStateLog("MatchSessionState: phase {0} -> {1}", m_Phase, phase);
    m_Phase = phase;
}

MatchRules* MatchSessionState::Rules()
{
    return ScriptNotNull(ScriptNotNull(m_MatchInfo)->m_Rules);
}

// ---------------------------------------------------------------------------
// Mode, level, stadium, options

void MatchSessionState::SetSessionMode(int32_t mode)
{
    ScriptNotNull(m_Records)->m_SessionMode = mode;
    if (SessionModeRow* row = SessionModeTable::GetRow(mode))
        SetLevel(row->m_LevelId);
}

int32_t MatchSessionState::GetSessionMode()
{
    return ScriptNotNull(m_Records)->m_SessionMode;
}

int32_t MatchSessionState::GetRangeCode()
{
    return ScriptNotNull(m_Records)->m_RangeCode;
}

void MatchSessionState::SetLevel(int32_t levelId)
{
    SessionLevelRow* row = SessionLevelTable::GetRow(levelId);
    if (row == nullptr)
        return;
    m_LevelId = row->m_Id;
    ScriptNotNull(m_Records)->m_RangeCode = row->m_RangeCode;
    ValueRangeRow* range = ValueRangeTable::Find(row->m_RangeCode);
    if (range == nullptr)
        return;
    MatchRules* rules = Rules();
    rules->m_StartInning = range->m_Min;
    rules->m_InningCount = range->m_Max;
    if (MatchEntry* entry = m_MatchInfo->m_Entry)
        entry->m_RangeValue = range->m_Min;
    m_RangeMin = range->m_Min;
}

void MatchSessionState::ApplyEntryLevel()
{
    const uint8_t level = ScriptNotNull(m_Entry)->m_Level;
    if (level <= 3)
        SetLevel(level + 1);
}

void MatchSessionState::SetStadium(int32_t id)
{
    StadiumRow* row = StadiumTable::GetRow(id);
    if (row == nullptr)
        return;
    if (!row->m_Selectable)
        row = StadiumTable::GetFirstSelectable();
    if (row == nullptr)
        return;
    Rules()->m_StadiumId = row->m_Id;
    m_StadiumId = row->m_Id;
}

int32_t MatchSessionState::GetStadiumId()
{
    return Rules()->m_StadiumId;
}

int32_t MatchSessionState::GetRulesValueA()
{
    return Rules()->m_RuleValue4;
}

int32_t MatchSessionState::GetRulesValueB()
{
    return Rules()->m_RuleValue5;
}

void MatchSessionState::SetOptionAByKey(int32_t key)
{
    SessionOptionRow* row = SessionOptionTableA::FindByKey(key);
    if (row == nullptr)
        row = SessionOptionTableA::FindByKey(0);
    if (row != nullptr)
        SetOptionA(row->m_Id);
}

void MatchSessionState::SetOptionA(int32_t id)
{
    SessionOptionRow* row = SessionOptionTableA::GetRow(id);
    if (row == nullptr)
        return;
    m_OptionA = row->m_Id;
    Rules()->m_RuleValue4 = row->m_RulesValue;
}

void MatchSessionState::SetOptionBByKey(int32_t key)
{
    SessionOptionRow* row = SessionOptionTableB::GetRow(key);
    if (row == nullptr)
        row = SessionOptionTableB::FindByKey(0);
    if (row != nullptr)
        SetOptionB(row->m_Id);
}

void MatchSessionState::SetOptionB(int32_t id)
{
    SessionOptionRow* row = SessionOptionTableB::GetRow(id);
    if (row == nullptr)
        return;
    m_OptionB = row->m_Id;
    Rules()->m_RuleValue5 = row->m_RulesValue;
}

void MatchSessionState::SetPendingRulesValue(int32_t value)
{
    m_PendingRulesValue = value;
    m_HasPendingRulesValue = true;
}

void MatchSessionState::ApplyPendingRulesValue()
{
    if (!m_HasPendingRulesValue)
        return;
    m_HasPendingRulesValue = false;
    Rules()->m_FirstValue = m_PendingRulesValue;
}

void MatchSessionState::ApplyMatchSettings(int32_t levelId, int32_t stadiumId, int32_t optionA, int32_t optionB)
{
    SetLevel(levelId);
    SetStadium(stadiumId);
    SetOptionA(optionA);
    SetOptionB(optionB);
}

// ---------------------------------------------------------------------------
// Sides

TeamInfo* MatchSessionState::TeamInfoOfSide(int32_t sideIndex)
{
    if (m_MatchInfo == nullptr || m_MatchInfo->m_Teams == nullptr)
        return nullptr;
    return m_MatchInfo->m_Teams->FindSide(sideIndex);
}

bool MatchSessionState::SetSideTeam(int32_t teamId, SessionSide* side)
{
    if (side == nullptr)
        return false;
    if (TeamInfo* info = TeamInfoOfSide(side->m_SideIndex))
    {
        info->m_TeamId = teamId;
        if (GetSessionMode() == 0)
            info->m_ExtraValue = 0;
    }
    if (teamId < 1)
    {
        side->m_TeamId = 0;
        if (side->m_Players != nullptr)
            side->m_Players->Clear();
        return true;
    }
    TeamRow* row = TeamTable::GetRow(teamId);
    if (row == nullptr)
        return false;
    side->m_TeamId = teamId;
    side->m_Emblem = row->m_LookId;
    side->m_SideValue = 0;
    side->LoadPlayers();
    return true;
}

bool MatchSessionState::SetFirstSideTeam(int32_t teamId)
{
    return SetSideTeam(teamId, m_FirstSide);
}

bool MatchSessionState::SetSecondSideTeam(int32_t teamId)
{
    return SetSideTeam(teamId, m_SecondSide);
}

bool MatchSessionState::SetAwayTeam(int32_t teamId)
{
    return SetSideTeam(teamId, AwaySide());
}

bool MatchSessionState::SetHomeTeam(int32_t teamId)
{
    return SetSideTeam(teamId, HomeSide());
}

SessionSide* MatchSessionState::AwaySide()
{
    return ScriptNotNull(m_FirstSide)->m_SideIndex == 1 ? m_SecondSide : m_FirstSide;
}

SessionSide* MatchSessionState::HomeSide()
{
    return ScriptNotNull(m_FirstSide)->m_SideIndex == 1 ? m_FirstSide : m_SecondSide;
}

int32_t MatchSessionState::AwayTeamId()
{
    return ScriptNotNull(AwaySide())->m_TeamId;
}

int32_t MatchSessionState::HomeTeamId()
{
    return ScriptNotNull(HomeSide())->m_TeamId;
}

int32_t MatchSessionState::FirstTeamId()
{
    return ScriptNotNull(m_FirstSide)->m_TeamId;
}

int32_t MatchSessionState::SecondTeamId()
{
    return ScriptNotNull(m_SecondSide)->m_TeamId;
}

int32_t MatchSessionState::FirstSideIndex()
{
    return ScriptNotNull(m_FirstSide)->m_SideIndex;
}

int32_t MatchSessionState::SecondSideIndex()
{
    return ScriptNotNull(m_SecondSide)->m_SideIndex;
}

void MatchSessionState::SetFirstSideIndex(int32_t sideIndex)
{
    if (m_FirstSide == nullptr || m_SecondSide == nullptr)
        return;
    m_FirstSide->m_SideIndex = sideIndex;
    m_SecondSide->m_SideIndex = sideIndex == 0 ? 1 : 0;
}

SessionSide* MatchSessionState::SideOfTeam(int32_t teamId)
{
    return ScriptNotNull(m_FirstSide)->m_TeamId == teamId ? m_FirstSide : m_SecondSide;
}

SessionSide* MatchSessionState::SideByIndex(int32_t index)
{
    return ScriptNotNull(m_FirstSide)->m_SideIndex == index ? m_FirstSide : m_SecondSide;
}

int32_t MatchSessionState::TeamIdBySideIndex(int32_t index)
{
    if (m_FirstSide == nullptr || m_SecondSide == nullptr)
        return 0;
    return SideByIndex(index)->m_TeamId;
}

void MatchSessionState::SetSideValue(SessionSide* side, int32_t value)
{
    ScriptNotNull(side);
    if (TeamInfo* info = TeamInfoOfSide(side->m_SideIndex))
        info->m_ExtraValue = value;
    side->m_SideValue = value;
}

void MatchSessionState::SetFirstSideExtra(int32_t value)
{
    if (m_FirstSide != nullptr)
        m_FirstSide->m_ExtraValue = value;
}

int32_t MatchSessionState::FirstSideExtra()
{
    return m_FirstSide != nullptr ? m_FirstSide->m_ExtraValue : 0;
}

void MatchSessionState::SetSecondSideExtra(int32_t value)
{
    if (m_SecondSide != nullptr)
        m_SecondSide->m_ExtraValue = value;
}

int32_t MatchSessionState::SecondSideExtra()
{
    return m_SecondSide != nullptr ? m_SecondSide->m_ExtraValue : 0;
}

// ---------------------------------------------------------------------------
// Slots

void MatchSessionState::SetSlot(int32_t index, int32_t teamId)
{
    ScriptingArrayOf<int32_t>* slots = ScriptNotNull(m_Records)->m_Slots;
    if (slots == nullptr || index < 0 || index >= m_SlotCount || index >= slots->Length())
        return;
    SessionStateLog("MatchSessionState: slot {0} takes team {1}", index, teamId);
    (*slots)[index] = teamId;
}

int32_t MatchSessionState::GetSlot(int32_t index)
{
    ScriptingArrayOf<int32_t>* slots = ScriptNotNull(m_Records)->m_Slots;
    if (slots == nullptr || index < 0 || index >= slots->Length())
        return 0;
    return (*slots)[index];
}

void MatchSessionState::ClearSlots()
{
    ScriptingArrayOf<int32_t>* slots = ScriptNotNull(m_Records)->m_Slots;
    for (int32_t i = 0; slots != nullptr && i < slots->Length(); ++i)
        (*slots)[i] = 0;
}

bool MatchSessionState::HasTeamInSlots(int32_t teamId)
{
    if (teamId < 1)
        return false;
    ScriptingArrayOf<int32_t>* slots = ScriptNotNull(m_Records)->m_Slots;
    for (int32_t i = 0; slots != nullptr && i < slots->Length(); ++i)
        if ((*slots)[i] == teamId)
            return true;
    return false;
}

bool MatchSessionState::AddTeamToSlot(int32_t teamId)
{
    if (HasTeamInSlots(teamId))
        return false;
    ScriptingArrayOf<int32_t>* slots = m_Records->m_Slots;
    for (int32_t i = 0; slots != nullptr && i < slots->Length(); ++i)
    {
        if ((*slots)[i] == 0)
        {
            (*slots)[i] = teamId;
            return true;
        }
    }
    return false;
}

void MatchSessionState::RemoveTeamFromSlot(int32_t teamId)
{
    ScriptingArrayOf<int32_t>* slots = ScriptNotNull(m_Records)->m_Slots;
    for (int32_t i = 0; slots != nullptr && i < slots->Length(); ++i)
    {
        if ((*slots)[i] == teamId)
        {
            (*slots)[i] = 0;
            return;
        }
    }
}

bool MatchSessionState::ApplySlotToFirstSide(int32_t index)
{
    ScriptingArrayOf<int32_t>* slots = ScriptNotNull(m_Records)->m_Slots;
    if (slots == nullptr || index < 0 || index >= slots->Length())
        return false;
    const int32_t teamId = (*slots)[index];
    if (teamId < 1)
        return false;
    return SetSideTeam(teamId, m_FirstSide);
}

// ---------------------------------------------------------------------------
// Records and statistics

bool MatchSessionState::CheckGroup(int32_t group, const char* operation)
{
    if (SessionRecords::IsGroup(group))
        return true;
    // The index comes from a server reply: one out of range is reported and
    // changes nothing rather than raising out of the handler.
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = ScriptingStringNew(operation);
    args->Begin()[1] = ScriptBox(group);
    GameLog::ErrorFormat(ScriptingStringNew("MatchSessionState.{0}: no group {1}"), args);
    return false;
}

void MatchSessionState::SetGroupInfo(int32_t group, int32_t a, int32_t b, int32_t c)
{
    if (!CheckGroup(group, "SetGroupInfo"))
        return;
    SessionRecordGroup* entry = (*ScriptNotNull(m_Records)->m_Groups)[group];
    entry->m_ValueA = a;
    entry->m_ValueB = b;
    entry->m_ValueC = c;
}

void MatchSessionState::ClearGroupEntries()
{
    ScriptingArrayOf<SessionRecordGroup*>* groups = ScriptNotNull(m_Records)->m_Groups;
    for (int32_t i = 0; groups != nullptr && i < groups->Length(); ++i)
        ScriptListClear((*groups)[i]->m_Entries);
}

void MatchSessionState::AddGroupEntry(int32_t group, SessionMatchEntry* entry)
{
    if (!CheckGroup(group, "AddGroupEntry"))
        return;
    ScriptListAdd((*ScriptNotNull(m_Records)->m_Groups)[group]->m_Entries, entry);
}

void MatchSessionState::ClearSeasonLines()
{
    ScriptListClear(ScriptNotNull(m_Records)->m_SeasonPitchers);
    ScriptListClear(m_Records->m_SeasonBatters);
}

void MatchSessionState::AddSeasonPitcher(int32_t playerId, ScriptingArrayOf<int32_t>* counters)
{
    PitcherStatLine* line = PitcherStatLine::New(0, playerId, 0);
    SessionStateCopyCounters(line, counters);
    ScriptListAdd(ScriptNotNull(m_Records)->m_SeasonPitchers, line);
}

void MatchSessionState::AddSeasonBatter(int32_t playerId, ScriptingArrayOf<int32_t>* counters)
{
    BatterStatLine* line = BatterStatLine::New(0, playerId, 0);
    SessionStateCopyCounters(line, counters);
    ScriptListAdd(ScriptNotNull(m_Records)->m_SeasonBatters, line);
}

void MatchSessionState::SetPitcherTotals(int32_t group, ScriptingArrayOf<int32_t>* counters)
{
    if (!CheckGroup(group, "SetPitcherTotals"))
        return;
    SessionStateCopyCounters((*ScriptNotNull(m_Records)->m_PitcherTotals)[group], counters);
}

void MatchSessionState::SetBatterTotals(int32_t group, ScriptingArrayOf<int32_t>* counters)
{
    if (!CheckGroup(group, "SetBatterTotals"))
        return;
    SessionStateCopyCounters((*ScriptNotNull(m_Records)->m_BatterTotals)[group], counters);
}

void MatchSessionState::ResetTotals()
{
    SessionRecords* records = ScriptNotNull(m_Records);
    for (int32_t i = 0; i < kGroupCount; ++i)
        (*records->m_Standings)[i]->Reset();
    for (int32_t i = 0; i < kGroupCount; ++i)
        (*records->m_PitcherTotals)[i]->ResetCounters();
    for (int32_t i = 0; i < kGroupCount; ++i)
        (*records->m_BatterTotals)[i]->ResetCounters();
}

void MatchSessionState::SetStandingValue(int32_t sheet, int32_t row, int32_t column, int32_t value)
{
    if (CheckGroup(sheet, "SetStandingValue"))
        (*ScriptNotNull(m_Records)->m_Standings)[sheet]->SetValue(row, column, value);
}

float MatchSessionState::GetStandingRate(int32_t sheet, int32_t row, int32_t kind)
{
    if (!CheckGroup(sheet, "GetStandingRate"))
        return 0.0f;
    return (*ScriptNotNull(m_Records)->m_Standings)[sheet]->GetRate(row, kind);
}

void MatchSessionState::FillStandingRow(int32_t sheet, int32_t a, int32_t b, ScriptingArrayOf<int32_t>* values,
                                        ScriptingArrayOf<float>* values2)
{
    if (CheckGroup(sheet, "FillStandingRow"))
        (*ScriptNotNull(m_Records)->m_Standings)[sheet]->FillRow(a, b, values, values2);
}

void MatchSessionState::ReadStandingRow(int32_t sheet, int32_t a, int32_t b, ScriptingArrayOf<int32_t>*& values)
{
    values = nullptr;
    if (CheckGroup(sheet, "ReadStandingRow"))
        (*ScriptNotNull(m_Records)->m_Standings)[sheet]->ReadRow(a, b, values);
}

void MatchSessionState::ReadStandingColumn(int32_t sheet, int32_t a, ScriptingArrayOf<int32_t>*& values)
{
    values = nullptr;
    if (CheckGroup(sheet, "ReadStandingColumn"))
        (*ScriptNotNull(m_Records)->m_Standings)[sheet]->ReadColumn(a, values);
}

ScriptingArrayOf<SessionRecordGroup*>* MatchSessionState::GetGroups()
{
    return ScriptNotNull(m_Records)->m_Groups;
}

ScriptingArrayOf<StandingsSheet*>* MatchSessionState::GetStandings()
{
    return ScriptNotNull(m_Records)->m_Standings;
}

ScriptingArrayOf<PitcherStatLine*>* MatchSessionState::GetPitcherTotals()
{
    return ScriptNotNull(m_Records)->m_PitcherTotals;
}

ScriptingArrayOf<BatterStatLine*>* MatchSessionState::GetBatterTotals()
{
    return ScriptNotNull(m_Records)->m_BatterTotals;
}

ScriptingDictionaryOf<int32_t, ScriptingListOf<RankEntry*>*>* MatchSessionState::GetRankings()
{
    return ScriptNotNull(m_Records)->m_Rankings;
}

TeamRecordList* MatchSessionState::RecordList(bool ranked)
{
    SessionRecords* records = ScriptNotNull(m_Records);
    return ranked ? records->m_RankedTeamRecords : records->m_TeamRecords;
}

TeamRecord* MatchSessionState::FindRecord(bool ranked, int32_t position)
{
    TeamRecordList* list = RecordList(ranked);
    return list != nullptr ? list->FindByIndex(position) : nullptr;
}

void MatchSessionState::SetTeamRecordLists(TeamRecordList* records, TeamRecordList* ranked)
{
    ScriptNotNull(m_Records)->m_TeamRecords = records;
    m_Records->m_RankedTeamRecords = ranked;
}

ChoiceList* MatchSessionState::GetChoicesA()
{
    if (m_ChoicesA != nullptr)
        return m_ChoicesA;
    m_ChoicesA = ScriptNew<ChoiceList>();
    ScriptingListOf<SessionChoiceRow*>* rows = SessionChoiceSource::get_Rows();
    for (int32_t i = 0; i < rows->m_Size; ++i)
        m_ChoicesA->Add(ScriptListGet(rows, i)->m_Id, ScriptListGet(rows, i)->m_Value);
    return m_ChoicesA;
}

ChoiceList* MatchSessionState::GetChoicesB()
{
    if (m_ChoicesB != nullptr)
        return m_ChoicesB;
    m_ChoicesB = ScriptNew<ChoiceList>();
    ScriptingListOf<SessionTeamRow*>* rows = SessionTeamTable::Sorted();
    for (int32_t i = 0; rows != nullptr && i < rows->m_Size; ++i)
        m_ChoicesB->Add(ScriptListGet(rows, i)->m_Id, ScriptListGet(rows, i)->m_ValueA);
    return m_ChoicesB;
}

// ---------------------------------------------------------------------------
// Team records and rankings

bool MatchSessionState::IsFloatKind(int32_t kind)
{
    return !(kind == 0 || kind == 2 || kind == 3 || kind == 5);
}

void MatchSessionState::GetRecordLeader(bool ranked, int32_t kind, int32_t& value, int32_t& teamId)
{
    value = 0;
    teamId = 0;
    TeamRecordList* list = RecordList(ranked);
    if (list == nullptr)
        return;
    if (kind == 0)
    {
        teamId = list->MostGames(value);
        return;
    }
    int32_t code = 0;
    if (kind == 2)
        code = kStatHits;
    else if (kind == 3)
        code = kStatHomeRuns;
    else if (kind == 5)
        code = kStatStrikeouts;
    else
        return;
    float stat = 0.0f;
    teamId = list->BestStat(code, stat);
    value = static_cast<int32_t>(stat);
}

void MatchSessionState::GetRecordLeaderRate(bool ranked, int32_t kind, float& value, int32_t& teamId)
{
    value = 0.0f;
    teamId = 0;
    TeamRecordList* list = RecordList(ranked);
    if (list == nullptr)
        return;
    if (kind == 4)
        teamId = list->BestStat(kStatEra, value);
    else if (kind == 1)
        teamId = list->BestWinRate(value);
}

ScriptingListOf<RankEntry*>* MatchSessionState::GetRanking(int32_t statCode)
{
    ScriptingListOf<RankEntry*>* list = nullptr;
    if (ScriptNotNull(m_Records)->m_Rankings != nullptr && m_Records->m_Rankings->TryGetValue(statCode, list) && list != nullptr)
        return list;
    BuildRanking(statCode, list);
    return list;
}

void MatchSessionState::BuildRanking(int32_t statCode, ScriptingListOf<RankEntry*>*& list)
{
    list = ScriptListNew<RankEntry*>(0);
    const SessionRankedCode* ranked = SessionStateRankedCode(statCode);
    if (ranked == nullptr)
        return;
    SessionRecords* records = ScriptNotNull(m_Records);
    if (ranked->batter != nullptr)
    {
        ScriptingListOf<BatterStatLine*>* lines = records->m_SeasonBatters;
        ScriptListSort(lines, ranked->batter);
        for (int32_t i = 0; i < lines->m_Size && i < kSessionStateRankingSize; ++i)
        {
            BatterStatLine* line = ScriptListGet(lines, i);
            const float value = StatValueByCode::Batter(statCode, line);
            if (value == 0.0f && !ranked->keepsZero)
                break;
            ScriptListAdd(list, MatchNew<RankEntry>(line->m_PlayerId, value));
        }
        return;
    }
    ScriptingListOf<PitcherStatLine*>* lines = records->m_SeasonPitchers;
    ScriptListSort(lines, ranked->pitcher);
    for (int32_t i = 0; i < lines->m_Size && i < kSessionStateRankingSize; ++i)
    {
        PitcherStatLine* line = ScriptListGet(lines, i);
        const float value = StatValueByCode::Pitcher(statCode, line);
        if (value == 0.0f && !ranked->keepsZero)
            break;
        ScriptListAdd(list, MatchNew<RankEntry>(line->m_PlayerId, value));
    }
}

// ---------------------------------------------------------------------------
// Replies and messages

void MatchSessionState::OnSlotsReply(double date, ScriptingArrayOf<int32_t>* teamIds)
{
    m_ScheduleTime = date;
    ClearSlots();
    ClearGroupEntries();
    for (int32_t i = 0; teamIds != nullptr && i < teamIds->Length(); ++i)
        SetSlot(i, (*teamIds)[i]);
}

void MatchSessionState::OnTeamRecordsReply(ScriptingListOf<TeamRecord*>* records, bool complete)
{
    TeamRecordList* list = ScriptNotNull(m_RecordSummary)->m_Records;
    list->Clear();
    for (int32_t i = 0; records != nullptr && i < records->m_Size; ++i)
        list->Add(ScriptListGet(records, i));
    if (complete)
        m_RecordSummary->Compute();
}

void MatchSessionState::OnReadyMessage(bool fromUser, bool ready)
{
    if (fromUser)
        m_UserReady = ready;
    else
        m_OpponentReady = ready;
    if (m_UserReady && m_OpponentReady)
        m_LobbyState = GetSessionMode() == 1 ? LobbyState::kBothReadyModeOne : LobbyState::kBothReady;
}

void MatchSessionState::OnSessionClosedMessage()
{
    SetFirstSideIndex(1);
    SetSideTeam(0, m_SecondSide);
    m_UserReady = false;
    m_OpponentReady = false;
    m_LobbyState = GetSessionMode() == 1 ? LobbyState::kOpen : LobbyState::kClosed;
}

void MatchSessionState::OnSideIndexesMessage(int32_t awayTeamId, int32_t homeTeamId)
{
    (void)homeTeamId;
    SessionSide* away = SideOfTeam(awayTeamId);
    SessionSide* home = away == m_FirstSide ? m_SecondSide : m_FirstSide;
    away->m_SideIndex = 0;
    home->m_SideIndex = 1;
    SetFirstSideIndex(m_FirstSide->m_SideIndex);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MatchSessionRecord, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchSessionRecord");
NUVEX_SCRIPT_FIELD(Game::MatchSessionRecord, m_FlagValue);
NUVEX_SCRIPT_FIELD(Game::MatchSessionRecord, m_ModeValue);
NUVEX_GAME_SINGLETON(Game::MatchSessionState);
NUVEX_SCRIPT_CLASS(Game::MatchSessionState, Game::Singleton<Game::MatchSessionState>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchSessionState");
NUVEX_SCRIPT_FIELD(Game::MatchSessionState, m_Current);
NUVEX_SCRIPT_FIELD(Game::MatchSessionState, m_MatchInfo);
NUVEX_SCRIPT_FIELD(Game::MatchSessionState, m_Records);
NUVEX_SCRIPT_FIELD(Game::MatchSessionState, m_FirstSide);
NUVEX_SCRIPT_FIELD(Game::MatchSessionState, m_SecondSide);
NUVEX_SCRIPT_FIELD(Game::MatchSessionState, m_Entry);
NUVEX_SCRIPT_FIELD(Game::MatchSessionState, m_ChoicesA);
NUVEX_SCRIPT_FIELD(Game::MatchSessionState, m_RecordSummary);
NUVEX_SCRIPT_FIELD(Game::MatchSessionState, m_ChoicesB);
NUVEX_SCRIPT_FIELD(Game::MatchSessionState, m_OpponentName);
NUVEX_SCRIPT_METHOD(Game::MatchSessionState, Init);
NUVEX_SCRIPT_METHOD(Game::MatchSessionState, Reset);
NUVEX_SCRIPT_METHOD(Game::MatchSessionState, SetPhase);
