#include "Game/Data/Tournament/TournamentInfo.h"
#include <algorithm>
#include "Game/Data/ExpireTimer.h"
#include "Game/Data/Tournament/TournamentEntry.h"
#include "Game/Data/Tournament/TournamentExtra.h"
#include "Game/Data/Tournament/TournamentTableRows.h"
#include "Game/Data/Tournament/TournamentUtil.h"
#include "Game/Data/TournamentRewardTable.h"
#include "Runtime/Math/FloatConversion.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
void TournamentInfo::Construct()
{
    ScriptingObject::Construct();
    m_EndTimer = ScriptNew<ExpireTimer>();
    m_StartTimer = ScriptNew<ExpireTimer>();
    m_Entry = ScriptNew<TournamentEntry>();
    m_RoundDates = ScriptNew<ScriptingDictionaryOf<int32_t, int64_t>>();
    m_Extra = ScriptNew<TournamentExtra>();
}

ScriptingStringPtr TournamentInfo::get_Name()
{
    return m_Title != nullptr ? m_Title->Name : nullptr;
}

int32_t TournamentInfo::get_TitleValue()
{
    return m_Title != nullptr ? m_Title->TitleValue : 0;
}

int32_t TournamentInfo::get_ScheduleValueA()
{
    return m_ScheduleRow != nullptr ? m_ScheduleRow->ValueA : -1;
}

int32_t TournamentInfo::get_ScheduleValueB()
{
    return m_ScheduleRow != nullptr ? m_ScheduleRow->ValueB : -1;
}

int32_t TournamentInfo::get_RuleValueA()
{
    return m_RuleRow != nullptr ? m_RuleRow->ValueA : -1;
}

int32_t TournamentInfo::get_RuleValueB()
{
    return m_RuleRow != nullptr ? m_RuleRow->ValueB : -1;
}

int32_t TournamentInfo::get_RewardValueA()
{
    return m_RewardRow != nullptr ? m_RewardRow->ValueA : kNoRewardValueA;
}

int32_t TournamentInfo::get_RewardPerParticipant()
{
    return m_RewardRow != nullptr ? m_RewardRow->PerParticipant : 0;
}

int32_t TournamentInfo::get_RoundCount()
{
    return m_RuleRow != nullptr ? m_RuleRow->RoundCount : 0;
}

int32_t TournamentInfo::get_TeamsInRound()
{
    return TournamentUtil::TeamsInRound(m_Round, get_RoundCount());
}

int32_t TournamentInfo::get_EndRemainingSeconds()
{
    return SaturateToInt(m_EndTimer->get_TotalSeconds());
}

int32_t TournamentInfo::get_StartRemainingSeconds()
{
    return SaturateToInt(m_StartTimer->get_TotalSeconds());
}

void TournamentInfo::StartEndTimer(int32_t seconds)
{
    m_EndTimer->Start(seconds);
}

void TournamentInfo::StartStartTimer(int32_t seconds)
{
    m_StartTimer->Start(seconds);
}

void TournamentInfo::SetTitle(TournamentTitle* title)
{
    m_Title = title;
    if (title == nullptr)
        return;
    m_ScheduleRow = TournamentTables::FindSchedule(title->ScheduleId);
    m_RuleRow = TournamentTables::FindRule(title->RuleId);
    m_RewardRow = TournamentRewardTable::FindRow(title->RewardId);
}

void TournamentInfo::Reset()
{
    m_Title = nullptr;
    m_TournamentId = 0;
    m_KindValue = -1;
    m_State = 0;
    m_ParticipantCount = 0;
    m_Marked = false;
    m_DetailsLoaded = false;
    m_ScheduleRow = nullptr;
    m_RuleRow = nullptr;
    m_RewardRow = nullptr;
    if (m_Entry != nullptr)
        m_Entry->Init();
    if (m_RoundDates != nullptr)
        m_RoundDates->Clear();
}

bool TournamentInfo::IsEntryTeam(int32_t teamId)
{
    return m_Entry != nullptr && m_Entry->m_TeamId == teamId;
}

bool TournamentInfo::SetRule(int32_t id)
{
    if (id == 0)
        return false;
    m_RuleRow = TournamentTables::FindRule(id);
    return true;
}

int32_t TournamentInfo::ComputePhase()
{
    int64_t a = 0;
    int64_t b = 0;
    if (m_ScheduleRow != nullptr)
    {
        a = (static_cast<int64_t>(m_ScheduleRow->TotalMinutes) - m_ScheduleRow->FirstOffsetMinutes) * 60;
        b = (static_cast<int64_t>(m_ScheduleRow->TotalMinutes) - m_ScheduleRow->SecondOffsetMinutes) * 60;
    }
    const int64_t remaining = get_EndRemainingSeconds();
    if (remaining >= a)
        return 0;
    return remaining < b ? 2 : 1;
}

bool TournamentInfo::MatchesDemoState(bool a, bool sameAsDemo, int32_t state)
{
    if (m_State != state)
        return false;
    TournamentInfo* demo = s_DemoInfo != nullptr ? s_DemoInfo() : nullptr;
    if (sameAsDemo)
        return this == demo;
    if (this == demo)
        return false;
    return demo == nullptr ? !a : a;
}

void TournamentInfo::ApplyRead(const TournamentInfoFields& fields)
{
    Reset();
    TournamentTitle* title = ScriptNew<TournamentTitle>();
    title->Name = fields.name;
    title->TitleValue = fields.titleValue;
    title->TitleValue2 = fields.titleValue2;
    title->ScheduleId = fields.scheduleId;
    title->RuleId = fields.ruleId;
    title->RewardId = fields.rewardId;
    SetTitle(title);
    m_TournamentId = fields.tournamentId;
    m_KindValue = fields.kindValue;
    m_State = fields.state;
    m_Marked = fields.marked != 0;
    m_Round = fields.round;
    m_ParticipantCount = fields.participantCount;
    StartEndTimer(fields.endSeconds);
    m_Entry->m_TeamId = fields.entryTeamId;
    m_Entry->m_Level = fields.entryLevel;
    m_Entry->m_TeamName = fields.entryTeamName;
    m_Entry->m_ProfileIconId = fields.entryProfileIconId;
    m_Entry->m_Value5 = fields.entryValue5;
    m_Entry->m_Points = fields.entryPoints;
    if (m_State == kStateAnnounced)
    {
        // In 64 bits, then held to int32: a lead of many minutes must not
        // wrap the start into the far future.
        const int64_t lead = static_cast<int64_t>(TournamentTables::GetConstant(TournamentTables::kStartLeadConstant)) * 60;
        const int64_t seconds = std::clamp<int64_t>(static_cast<int64_t>(fields.endSeconds) - lead, INT32_MIN, INT32_MAX);
        StartStartTimer(static_cast<int32_t>(seconds));
    }
}

void TournamentInfoList::Construct(int32_t capacity)
{
    ScriptingObject::Construct();
    m_Items = ScriptListNew<TournamentInfo*>(capacity);
}

TournamentInfoList* TournamentInfoList::Create(int32_t capacity)
{
    TournamentInfoList* list = ScriptNew<TournamentInfoList>();
    list->Construct(capacity);
    return list;
}

int32_t TournamentInfoList::get_Count()
{
    return m_Items != nullptr ? m_Items->m_Size : 0;
}

void TournamentInfoList::Add(TournamentInfo* info)
{
    ScriptListAdd(m_Items, info);
}

TournamentInfo* TournamentInfoList::FindById(int32_t id)
{
    for (int32_t i = 0; i < get_Count(); ++i)
        if (TournamentInfo* info = GetAt(i); info != nullptr && info->m_TournamentId == id)
            return info;
    return nullptr;
}

TournamentInfo* TournamentInfoList::Find(ItemPredicateOf<TournamentInfo*>* predicate)
{
    ScriptNotNull(predicate);
    for (int32_t i = 0; i < get_Count(); ++i)
        if (TournamentInfo* info = GetAt(i); predicate->Invoke(info))
            return info;
    return nullptr;
}

ScriptingListOf<TournamentInfo*>* TournamentInfoList::FindAll(ItemPredicateOf<TournamentInfo*>* predicate)
{
    ScriptNotNull(predicate);
    ScriptingListOf<TournamentInfo*>* found = ScriptListNew<TournamentInfo*>(0);
    for (int32_t i = 0; i < get_Count(); ++i)
        if (TournamentInfo* info = GetAt(i); predicate->Invoke(info))
            ScriptListAdd(found, info);
    return found;
}

TournamentInfo* TournamentInfoList::GetAt(int32_t index)
{
    if (index < 0 || index >= get_Count())
        return nullptr;
    return m_Items->m_Items->Begin()[index];
}

TournamentInfo* TournamentInfoList::RemoveAt(int32_t index)
{
    if (index < 0 || index >= get_Count())
        return nullptr;
    TournamentInfo* info = GetAt(index);
    ScriptListRemoveAt(m_Items, index);
    return info;
}

void TournamentInfoList::Clear()
{
    if (m_Items != nullptr)
        ScriptListClear(m_Items);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::TournamentScheduleRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TournamentScheduleRow");
NUVEX_SCRIPT_FIELD(Game::TournamentScheduleRow, Id);
NUVEX_SCRIPT_FIELD(Game::TournamentScheduleRow, ValueA);
NUVEX_SCRIPT_FIELD(Game::TournamentScheduleRow, ValueB);
NUVEX_SCRIPT_FIELD(Game::TournamentScheduleRow, TotalMinutes);
NUVEX_SCRIPT_FIELD(Game::TournamentScheduleRow, FirstOffsetMinutes);
NUVEX_SCRIPT_FIELD(Game::TournamentScheduleRow, SecondOffsetMinutes);
NUVEX_SCRIPT_CLASS(Game::TournamentRuleRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TournamentRuleRow");
NUVEX_SCRIPT_FIELD(Game::TournamentRuleRow, Id);
NUVEX_SCRIPT_FIELD(Game::TournamentRuleRow, ValueA);
NUVEX_SCRIPT_FIELD(Game::TournamentRuleRow, ValueB);
NUVEX_SCRIPT_FIELD(Game::TournamentRuleRow, RoundCount);

NUVEX_SCRIPT_CLASS(Game::TournamentTitle, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TournamentTitle");
NUVEX_SCRIPT_FIELD(Game::TournamentTitle, Name);
NUVEX_SCRIPT_FIELD(Game::TournamentTitle, TitleValue);
NUVEX_SCRIPT_FIELD(Game::TournamentTitle, TitleValue2);
NUVEX_SCRIPT_FIELD(Game::TournamentTitle, ScheduleId);
NUVEX_SCRIPT_FIELD(Game::TournamentTitle, RuleId);
NUVEX_SCRIPT_FIELD(Game::TournamentTitle, RewardId);

NUVEX_SCRIPT_DICTIONARY(int32_t, int64_t);
NUVEX_SCRIPT_CLASS(Game::TournamentInfo, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TournamentInfo");
NUVEX_SCRIPT_FIELD(Game::TournamentInfo, m_EndTimer, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentInfo, m_StartTimer, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentInfo, m_TournamentId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentInfo, m_KindValue, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentInfo, m_State, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentInfo, m_SpareValue, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentInfo, m_Round, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentInfo, m_ParticipantCount, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentInfo, m_Marked, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentInfo, m_DetailsLoaded, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentInfo, m_RoundDates, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentInfo, m_Title, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentInfo, m_Entry, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentInfo, m_ScheduleRow, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentInfo, m_RuleRow, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentInfo, m_RewardRow, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentInfo, m_Extra, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, get_TournamentId);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, set_TournamentId);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, get_KindValue);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, set_KindValue);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, get_State);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, set_State);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, get_SpareValue);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, set_SpareValue);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, get_Round);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, set_Round);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, get_ParticipantCount);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, set_ParticipantCount);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, get_Marked);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, set_Marked);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, get_DetailsLoaded);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, set_DetailsLoaded);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, get_RoundDates);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, set_RoundDates);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, get_Title);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, set_Title);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, get_Entry);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, set_Entry);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, get_ScheduleRow);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, set_ScheduleRow);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, get_RuleRow);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, set_RuleRow);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, get_RewardRow);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, set_RewardRow);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, get_Extra);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, set_Extra);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, get_EndTimer);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, get_StartTimer);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, get_Name);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, get_TitleValue);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, get_ScheduleValueA);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, get_ScheduleValueB);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, get_RuleValueA);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, get_RuleValueB);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, get_RewardValueA);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, get_RewardPerParticipant);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, get_RoundCount);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, get_IsRunning);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, get_IsFinished);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, get_TeamsInRound);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, get_EndRemainingSeconds);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, get_StartRemainingSeconds);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, StartEndTimer);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, StartStartTimer);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, SetTitle);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, Reset);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, IsEntryTeam);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, SetRule);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, ComputePhase);
NUVEX_SCRIPT_METHOD(Game::TournamentInfo, MatchesDemoState);
NUVEX_SCRIPT_LIST(Game::TournamentInfo*);

NUVEX_SCRIPT_CLASS(Game::TournamentInfoList, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TournamentInfoList");
NUVEX_SCRIPT_FIELD(Game::TournamentInfoList, m_Items, kScriptingFieldPrivate);
NUVEX_SCRIPT_CONSTRUCTOR(Game::TournamentInfoList, static_cast<void (Game::TournamentInfoList::*)(int32_t)>(&Game::TournamentInfoList::Construct));
NUVEX_SCRIPT_METHOD(Game::TournamentInfoList, Get);
NUVEX_SCRIPT_METHOD(Game::TournamentInfoList, get_Count);
NUVEX_SCRIPT_METHOD(Game::TournamentInfoList, Add);
NUVEX_SCRIPT_METHOD(Game::TournamentInfoList, FindById);
NUVEX_SCRIPT_METHOD(Game::TournamentInfoList, Find);
NUVEX_SCRIPT_METHOD(Game::TournamentInfoList, FindAll);
NUVEX_SCRIPT_METHOD(Game::TournamentInfoList, GetAt);
NUVEX_SCRIPT_METHOD(Game::TournamentInfoList, RemoveAt);
NUVEX_SCRIPT_METHOD(Game::TournamentInfoList, Clear);
