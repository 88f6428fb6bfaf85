#include "Game/Season/SeasonState.h"
#include <initializer_list>
#include "Game/Core/GameLog.h"
#include "Game/Data/Hub/SeasonSettings.h"
#include "Game/Match/Actors/Tournament.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Season/AwardTable.h"
#include "Game/Season/CandidateAwardPool.h"
#include "Game/Season/CandidatePoolList.h"
#include "Game/Season/GameSchedule.h"
#include "Game/Season/GameSlot.h"
#include "Game/Season/LeagueStage.h"
#include "Game/Season/MatchTeamBuilder.h"
#include "Game/Season/Matchday.h"
#include "Game/Season/PostseasonBracket.h"
#include "Game/Season/PostseasonSeries.h"
#include "Game/Season/ScheduledGame.h"
#include "Game/Season/SeasonBonuses.h"
#include "Game/Season/SeasonClub.h"
#include "Game/Season/SeasonLineupBuilder.h"
#include "Game/Season/SeasonRules.h"
#include "Game/Season/StandingsGroup.h"
#include "Game/Season/StatLeaders.h"
#include "Game/Season/StatLineSelection.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
enum class SeasonStateLogKind
{
    Warning,
    Error,
    Info
};

void SeasonStateLog(SeasonStateLogKind kind, const char* format, std::initializer_list<int32_t> values)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(static_cast<int32_t>(values.size()));
    int32_t i = 0;
    for (int32_t value : values)
        args->Begin()[i++] = ScriptBox(value);
    if (kind == SeasonStateLogKind::Error)
        GameLog::ErrorFormat(ScriptingStringNew(format), args);
    else if (kind == SeasonStateLogKind::Info)
        GameLog::InfoFormat(ScriptingStringNew(format), args);
    else
        GameLog::WarningFormat(ScriptingStringNew(format), args);
}

constexpr int32_t kSeasonStageNone = 0;
constexpr int32_t kSeasonStageLeague = 1;
constexpr int32_t kSeasonStageBracket = 2;

bool SeasonStateIsBracketPhase(int32_t phase)
{
    return phase >= 3 && phase <= PostseasonBracket::kLastRound;
}

// The next match's first rules value (its game code), 0 without rules.
int32_t SeasonStateGameCode(MatchInfo* info)
{
    return info != nullptr && info->m_Rules != nullptr ? info->m_Rules->m_FirstValue : 0;
}
}  // namespace

void SeasonState::Construct()
{
    ScriptingObject::Construct();
    m_Settings = ScriptNew<SeasonSettings>();
    m_Bonuses = ScriptNew<SeasonBonuses>();
    m_Clubs = nullptr;
    m_NextMatch = nullptr;
    m_MatchRequestId = 0;
    m_ChangeCounter = 0;
    m_MatchArgA = 0;
    m_MatchArgB = 0;
    m_GameCount = 0;
    m_LineupRebuilt = false;
    m_FocusTeamId = 0;
    m_Mode = nullptr;
    m_DataSource = nullptr;
    m_Standings = nullptr;
    m_LeagueStage = nullptr;
    m_Bracket = nullptr;
    m_Leaders = nullptr;
    m_CandidatePools = nullptr;
    m_Awards = nullptr;
    m_StatSelection = nullptr;
    m_TeamBuilder = nullptr;
    m_LineupBuilder = nullptr;
    m_LeagueId = 0;
    m_FlowFlagA = false;
    m_FlowFlagB = false;
}

void SeasonState::Init(int32_t mode, int32_t subMode, ScriptingObject* seasonMode, ScriptingObject* dataSource)
{
    m_Mode = seasonMode;
    m_DataSource = dataSource;
    m_Settings = ScriptNew<SeasonSettings>();
    m_Clubs = ScriptNew<SeasonClubList>();
    m_Clubs->Init();
    m_Standings = MatchNew<StandingsGroupList>(1);
    m_LeagueStage = ScriptNew<LeagueStage>();
    m_Bracket = ScriptNew<PostseasonBracket>();
    m_Leaders = MatchNew<StatLeadersList>(1);
    m_CandidatePools = MatchNew<CandidatePoolList>(1);
    m_Awards = MatchNew<AwardTable>(m_DataSource);
    m_LeagueId = 1;
    m_MatchRequestId = 0;
    m_MatchArgB = 0;
    m_GameCount = 0;
    m_NextMatch = MatchNew<MatchInfo>(mode, subMode);
    m_NextMatch->set_MatchType(1);
    m_NextMatch->set_EntryKey(1);
    m_NextMatch->SetRuleValue2(0);
    m_NextMatch->SetRuleValue3Clamped(m_MatchArgB);
    // The award table's team best is the best single-match performer the
    // candidate pools find on a sheet.
    CandidateAwardPool::InstallSheetBestPicker();
}

void SeasonState::Reset()
{
    if (m_Settings != nullptr)
        m_Settings->Reset();
    if (m_Clubs != nullptr)
        m_Clubs->Clear();
    if (m_Standings != nullptr)
        m_Standings->Clear();
    if (m_LeagueStage != nullptr)
        m_LeagueStage->Dispose();
    if (m_Bracket != nullptr)
        m_Bracket->Dispose();
    if (m_Leaders != nullptr)
        m_Leaders->ResetAll();
    if (m_CandidatePools != nullptr)
        m_CandidatePools->DetachAll();
    if (m_Awards != nullptr)
        m_Awards->Reset();
    if (m_LineupBuilder != nullptr)
        m_LineupBuilder->Clear();
}

void SeasonState::Release()
{
    Reset();
    if (m_Clubs != nullptr)
        m_Clubs->Drop();
    if (m_LeagueStage != nullptr)
        m_LeagueStage->Dispose();
    if (m_Bracket != nullptr)
        m_Bracket->Dispose();
    if (m_NextMatch != nullptr)
        m_NextMatch->ClearResultAndTeams();
    m_Clubs = nullptr;
    m_NextMatch = nullptr;
    m_Settings = nullptr;
    m_Mode = nullptr;
    m_DataSource = nullptr;
    m_Standings = nullptr;
    m_LeagueStage = nullptr;
    m_Bracket = nullptr;
    m_Leaders = nullptr;
    m_CandidatePools = nullptr;
    m_Awards = nullptr;
    m_StatSelection = nullptr;
    m_TeamBuilder = nullptr;
    m_LineupBuilder = nullptr;
}

int32_t SeasonState::get_Phase() { return ScriptNotNull(m_Settings)->m_Phase; }
int32_t SeasonState::get_CurrentDay() { return ScriptNotNull(m_Settings)->m_Day; }
int32_t SeasonState::get_UserTeamId() { return ScriptNotNull(m_Settings)->m_UserTeamId; }
int32_t SeasonState::get_SeasonTypeId() { return ScriptNotNull(m_Settings)->m_SeasonTypeId; }
int32_t SeasonState::get_PendingPhase() { return ScriptNotNull(m_Settings)->m_PendingPhase; }
int32_t SeasonState::get_PendingDay() { return ScriptNotNull(m_Settings)->m_PendingDay; }
int32_t SeasonState::get_ProgressStep() { return ScriptNotNull(m_Settings)->m_ProgressStep; }
int32_t SeasonState::get_DayFlag() { return ScriptNotNull(m_Settings)->m_DayFlag; }
int32_t SeasonState::get_NextMatchType() { return ScriptNotNull(m_NextMatch)->get_MatchType(); }
int32_t SeasonState::get_NextEntryKey() { return ScriptNotNull(m_NextMatch)->get_EntryKey(); }
int32_t SeasonState::get_NextRuleValue2() { return ScriptNotNull(m_NextMatch)->get_RuleValue2(); }

void SeasonState::SetFlowFlagALogged(bool value)
{
    SeasonStateLog(SeasonStateLogKind::Warning, "SeasonState: flow flag A becomes {0}", {value ? 1 : 0});
    m_FlowFlagA = value;
}

void SeasonState::SetSeason(int32_t userTeamId, int32_t seasonTypeId, bool count)
{
    if (count)
        ++m_ChangeCounter;
    ScriptNotNull(m_Settings)->SetSeason(userTeamId, seasonTypeId);
}

void SeasonState::SetPhaseInfo(int32_t phase, int32_t seasonTypeId, int32_t day)
{
    ScriptNotNull(m_Settings)->SetPhaseInfo(phase, seasonTypeId, day);
}

void SeasonState::SetPending(int32_t phase, int32_t day, bool count)
{
    if (count && m_ChangeCounter >= 1)
        ++m_ChangeCounter;
    ScriptNotNull(m_Settings)->SetPending(phase, day);
}

bool SeasonState::ChangePhase(int32_t phase, int32_t day, int32_t dayFlag)
{
    SeasonSettings* settings = ScriptNotNull(m_Settings);
    const int32_t oldPhase = settings->m_Phase;
    settings->SetPhase(phase, day, dayFlag);
    if (phase == oldPhase)
        return true;
    // The build steps log their own failures; the phase has changed either way.
    if (phase == 1 || phase == 2)
    {
        BuildLeagueStage();
    }
    else if (phase >= 3 && phase <= SeasonSettings::kPhaseFinal)
    {
        BuildLeagueStage();
        if (!ScriptNotNull(m_Bracket)->m_Initialised)
            BuildBracket();
    }
    return true;
}

void SeasonState::SetRequestValues(int32_t a, int32_t b, bool flag) { ScriptNotNull(m_Settings)->SetRequestValues(a, b, flag); }
void SeasonState::SetRequestValueA(int32_t a) { ScriptNotNull(m_Settings)->SetRequestValueA(a); }
void SeasonState::SetMatchdayIndex(int32_t value) { ScriptNotNull(m_Settings)->m_MatchdayIndex = value; }
void SeasonState::SetMatchdayLimit(int32_t value) { ScriptNotNull(m_Settings)->m_MatchdayLimit = value; }

void SeasonState::SetGameCount(int32_t count)
{
    if (count > 0)
        m_GameCount = count;
}

void SeasonState::SetProgressStep(int32_t value)
{
    if (m_Settings != nullptr)
        m_Settings->SetProgressStep(value);
}

void SeasonState::SetDayFlag(int32_t value)
{
    if (m_Settings != nullptr)
        m_Settings->SetDayFlag(value);
}

bool SeasonState::LoadTeams()
{
    SeasonClubList* clubs = ScriptNotNull(m_Clubs);
    if (clubs->Count() == 0)
    {
        SeasonStateLog(SeasonStateLogKind::Warning, "SeasonState: no clubs to load ({0})", {0});
        return false;
    }
    for (int32_t i = 0; i < clubs->Count(); ++i)
        ScriptNotNull(m_Standings)->AddStanding(ScriptListGet(clubs->m_List, i)->m_Standing, 0, false);
    m_Standings->RefreshAll();
    ScriptNotNull(m_Leaders)->Build(clubs, kLeaderRanks);
    ScriptNotNull(m_CandidatePools)->Build(clubs, m_DataSource);
    return true;
}

bool SeasonState::RebuildStandings()
{
    SeasonClubList* clubs = ScriptNotNull(m_Clubs);
    if (clubs->Count() == 0)
    {
        SeasonStateLog(SeasonStateLogKind::Warning, "SeasonState: no clubs to rank ({0})", {0});
        return false;
    }
    StandingsGroupList* standings = ScriptNotNull(m_Standings);
    standings->Clear();
    for (int32_t i = 0; i < clubs->Count(); ++i)
        standings->AddStanding(ScriptListGet(clubs->m_List, i)->m_Standing, 0, false);
    standings->RefreshAll();
    return true;
}

void SeasonState::SetNextMatchKind(int32_t entryKey, int32_t matchType, int32_t ruleValue)
{
    if (m_NextMatch == nullptr)
        return;
    m_NextMatch->set_MatchType(matchType);
    m_NextMatch->set_EntryKey(entryKey);
    m_NextMatch->SetRuleValue2(ruleValue);
}

SeasonClub* SeasonState::GetCurrentGame()
{
    return ScriptNotNull(m_Clubs)->FindById(ScriptNotNull(m_Settings)->m_UserTeamId);
}

PlayerStore* SeasonState::GetUserTeamStore()
{
    SeasonClub* club = GetCurrentGame();
    return club != nullptr ? club->m_Roster : nullptr;
}

bool SeasonState::IsUserTeam(int32_t teamId) { return teamId == ScriptNotNull(m_Settings)->m_UserTeamId; }
bool SeasonState::IsRegularPhase() { return ScriptNotNull(m_Settings)->IsRegularPhase(); }
bool SeasonState::IsPendingFinal() { return ScriptNotNull(m_Settings)->IsPendingFinal(); }

bool SeasonState::IsMatchType2or3()
{
    const int32_t type = ScriptNotNull(m_NextMatch)->m_MatchType;
    return type == 2 || type == 3;
}

bool SeasonState::IsMatchType3() { return ScriptNotNull(m_NextMatch)->m_MatchType == 3; }
int32_t SeasonState::GetBatchCount() { return IsMatchType2or3() ? m_GameCount : 0; }
StatLeaders* SeasonState::GetStatLeaders() { return ScriptNotNull(m_Leaders)->Find(m_LeagueId); }
TeamCandidatePool* SeasonState::GetCandidatePool() { return ScriptNotNull(m_CandidatePools)->Find(m_LeagueId); }

int32_t SeasonState::StageGroup()
{
    const int32_t phase = get_Phase();
    if (phase == SeasonSettings::kPhaseRegular)
        return kSeasonStageLeague;
    if (SeasonStateIsBracketPhase(phase))
        return kSeasonStageBracket;
    return kSeasonStageNone;
}

Matchday* SeasonState::GetStageMatchday()
{
    const int32_t phase = get_Phase();
    if (phase == SeasonSettings::kPhaseRegular || phase == SeasonSettings::kPhaseBeforePostseason)
        return m_LeagueStage != nullptr ? m_LeagueStage->m_Today : nullptr;
    if (SeasonStateIsBracketPhase(phase))
        return m_Bracket != nullptr ? m_Bracket->m_Matchday : nullptr;
    return nullptr;
}

bool SeasonState::HasPendingMatchday()
{
    Matchday* matchday = GetStageMatchday();
    if (matchday == nullptr)
        return false;
    SeasonSettings* settings = ScriptNotNull(m_Settings);
    if (settings->m_MatchdayIndex >= matchday->GetStageValueA())
        return false;
    return settings->m_DayFlag == 0;
}

bool SeasonState::CanPlayMatchday()
{
    if (HasPendingMatchday())
        return false;
    Matchday* matchday = GetStageMatchday();
    if (matchday == nullptr)
        return false;
    return ScriptNotNull(m_Settings)->m_MatchdayLimit < matchday->GetStageValueB();
}

GameSchedule* SeasonState::GetStageGames(int32_t phase, int32_t index)
{
    if (phase == SeasonSettings::kPhaseRegular)
        return ScriptNotNull(m_LeagueStage)->m_Schedule;
    if (SeasonStateIsBracketPhase(phase))
    {
        PostseasonSeries* series = ScriptNotNull(m_Bracket)->FindSeries(phase, index);
        return series != nullptr ? series->m_Games : nullptr;
    }
    return nullptr;
}

GameSlot* SeasonState::GetFocusGame()
{
    Matchday* matchday = GetStageMatchday();
    if (matchday == nullptr)
        return nullptr;
    if (m_FocusTeamId > 0)
    {
        if (GameSlot* slot = matchday->FindSlotByTeam(m_FocusTeamId))
            return slot;
    }
    return matchday->FindSlotByTeam(ScriptNotNull(m_Settings)->m_UserTeamId);
}

int32_t SeasonState::GetFocusGameValue()
{
    GameSlot* slot = GetFocusGame();
    return slot != nullptr ? ScriptNotNull(slot->m_Game)->m_UserGameNumber : 0;
}

int32_t SeasonState::GetFocusGameCode()
{
    GameSlot* slot = GetFocusGame();
    return slot != nullptr ? ScriptNotNull(slot->m_Game)->get_Code() : 0;
}

int32_t SeasonState::GetNextGameCode()
{
    const int32_t userTeamId = ScriptNotNull(m_Settings)->m_UserTeamId;
    switch (StageGroup())
    {
        case kSeasonStageBracket:
            return ScriptNotNull(m_Bracket)->GetNextGameCode(userTeamId);
        case kSeasonStageLeague:
        {
            LeagueStage* stage = ScriptNotNull(m_LeagueStage);
            if (CanPlayMatchday() && m_FocusTeamId > 0)
            {
                const int32_t code = stage->GetGameCodeOfTeam(m_FocusTeamId);
                if (code > 0)
                    return code;
            }
            return stage->GetGameCodeOfTeam(userTeamId);
        }
        default:
            return 0;
    }
}

bool SeasonState::BuildLeagueStage()
{
    if (ScriptNotNull(m_LeagueStage)->Start(this))
        return true;
    SeasonStateLog(SeasonStateLogKind::Warning, "SeasonState: the league stage of phase {0} could not be built", {get_Phase()});
    return false;
}

bool SeasonState::BuildBracket()
{
    if (ScriptNotNull(m_Bracket)->Init())
        return true;
    SeasonStateLog(SeasonStateLogKind::Warning, "SeasonState: the postseason bracket of phase {0} could not be built", {get_Phase()});
    return false;
}

bool SeasonState::ValidateBracket()
{
    PostseasonBracket* bracket = ScriptNotNull(m_Bracket);
    if (!bracket->m_Initialised)
        SeasonStateLog(SeasonStateLogKind::Warning, "SeasonState: validating a bracket that is not built (phase {0})", {get_Phase()});
    if (!bracket->FillSeries(this))
    {
        SeasonStateLog(SeasonStateLogKind::Warning, "SeasonState: the bracket's series could not be filled (format {0})", {ScriptNotNull(m_Settings)->m_BracketFormatId});
        return false;
    }
    if (!bracket->PrepareAllSeries(this))
    {
        SeasonStateLog(SeasonStateLogKind::Warning, "SeasonState: the bracket's series could not be prepared (format {0})", {m_Settings->m_BracketFormatId});
        return false;
    }
    return true;
}

bool SeasonState::AdvanceBracket(int32_t round)
{
    PostseasonBracket* bracket = ScriptNotNull(m_Bracket);
    if (!bracket->m_Initialised)
        SeasonStateLog(SeasonStateLogKind::Warning, "SeasonState: advancing a bracket that is not built (round {0})", {round});
    if (bracket->AdvanceWinners(this, round))
        return true;
    SeasonStateLog(SeasonStateLogKind::Warning, "SeasonState: the winners could not move on into round {0}", {round});
    return false;
}

bool SeasonState::PrepareStage()
{
    switch (StageGroup())
    {
        case kSeasonStageLeague:
            m_LineupBuilder = nullptr;
            m_FocusTeamId = 0;
            ScriptNotNull(m_Standings)->RefreshAll();
            return ScriptNotNull(m_LeagueStage)->StartDay(this);
        case kSeasonStageBracket:
            return ScriptNotNull(m_Bracket)->PrepareRound(this);
        default:
            return false;
    }
}

bool SeasonState::UpdateStage()
{
    switch (StageGroup())
    {
        case kSeasonStageLeague:
            ScriptNotNull(m_Leaders)->RefreshAll();
            ScriptNotNull(m_CandidatePools)->ClearAll();
            ScriptNotNull(m_Awards)->Clear();
            return ScriptNotNull(m_LeagueStage)->FinishDay(this);
        case kSeasonStageBracket:
            return ScriptNotNull(m_Bracket)->UpdateRound(this);
        default:
            return false;
    }
}

bool SeasonState::SetupStageMatch()
{
    switch (StageGroup())
    {
        case kSeasonStageLeague:
            return ScriptNotNull(m_LeagueStage)->PrepareMatch(this);
        case kSeasonStageBracket:
            return ScriptNotNull(m_Bracket)->SetupNextGame(this);
        default:
            return false;
    }
}

bool SeasonState::RecordStageMatch()
{
    switch (StageGroup())
    {
        case kSeasonStageLeague:
            return ScriptNotNull(m_LeagueStage)->ApplyFinishedMatch(this);
        case kSeasonStageBracket:
            return ScriptNotNull(m_Bracket)->RecordGame(this);
        default:
            return false;
    }
}

bool SeasonState::PlayOutMatches(bool requireReady, bool quick)
{
    if (requireReady && !RecordStageMatch())
    {
        SeasonStateLog(SeasonStateLogKind::Warning, "SeasonState: the finished game {0} could not be recorded", {SeasonStateGameCode(m_NextMatch)});
        return false;
    }
    for (;;)
    {
        if (!SetupStageMatch())
            return true;
        SeasonRules::ScenarioSetup(m_NextMatch, quick);
        if (!RecordStageMatch())
            break;
    }
    SeasonStateLog(SeasonStateLogKind::Warning, "SeasonState: the played-out game {0} could not be recorded", {SeasonStateGameCode(m_NextMatch)});
    return false;
}

int32_t SeasonState::ChangeToPending()
{
    SeasonSettings* settings = ScriptNotNull(m_Settings);
    ChangePhase(settings->m_PendingPhase, settings->m_PendingDay, 0);
    return settings->m_Phase;
}

int32_t SeasonState::PrepareAfterAdvance()
{
    if (PrepareStage())
    {
        ScriptNotNull(m_Settings)->SetProgressStep(SeasonSettings::kStepAdvanced);
        return kAdvanced;
    }
    SeasonStateLog(SeasonStateLogKind::Warning, "SeasonState: phase {0} day {1} could not be prepared", {get_Phase(), get_CurrentDay()});
    return kAdvanceFailed;
}

int32_t SeasonState::Advance(bool apply)
{
    SeasonSettings* settings = ScriptNotNull(m_Settings);
    const int32_t phase = settings->m_Phase;
    if (phase == SeasonSettings::kPhaseFinal)
        return kAdvanceSeasonEnd;
    if (phase > SeasonSettings::kPhaseFinal)
        SeasonStateLog(SeasonStateLogKind::Warning, "SeasonState: advancing from phase {0}", {phase});
    RefreshAwards(false);

    if (!apply)
    {
        if (phase == SeasonSettings::kPhaseBeforePostseason)
        {
            settings->SetProgressStep(SeasonSettings::kStepAdvanced);
            return kAdvanced;
        }
    }
    else
    {
        const int32_t pending = settings->m_PendingPhase;
        if (phase == SeasonSettings::kPhaseRegular && pending == SeasonSettings::kPhaseBeforePostseason)
        {
            ChangeToPending();
            settings->SetProgressStep(SeasonSettings::kStepAdvanced);
            return kAdvanced;
        }
        if (phase == SeasonSettings::kPhaseBeforePostseason)
        {
            ChangeToPending();
            if (settings->m_ExtraFlag)
                return kAdvanceStopped;
            if (settings->m_Phase != 8)
                SeasonStateLog(SeasonStateLogKind::Warning, "SeasonState: left phase 2 for phase {0}", {settings->m_Phase});
            return kAdvanceSeasonEnd;
        }
        if (pending == SeasonSettings::kPhaseFinal)
        {
            ChangeToPending();
            return kAdvanceSeasonEnd;
        }
        const bool nextRound = (phase == 3 && pending == 4) || (phase == 4 && pending == 5) || (phase == 5 && pending == 6);
        ChangeToPending();
        if (nextRound)
        {
            if (!settings->m_ExtraFlag)
                SeasonStateLog(SeasonStateLogKind::Warning, "SeasonState: round {0} begins without the extra flag", {pending});
            AdvanceBracket(pending);
        }
    }

    const int32_t current = settings->m_Phase;
    if (current < 3)
        return PrepareAfterAdvance();
    PostseasonBracket* bracket = ScriptNotNull(m_Bracket);
    // A bracket never built has no series of the user's club either.
    PostseasonSeries* series = bracket->m_Series != nullptr ? bracket->FirstUserSeries(current) : nullptr;
    if (series == nullptr)
        return kAdvanceRoundOpen;
    if (!series->IsDecided() || bracket->IsRoundComplete(current))
        return PrepareAfterAdvance();
    return kAdvanceRoundOpen;
}

bool SeasonState::RefreshAwards(bool force)
{
    AwardTable* awards = ScriptNotNull(m_Awards);
    if (!force && awards->HasEntries())
        return true;
    awards->Clear();
    const int32_t userTeamId = ScriptNotNull(m_Settings)->m_UserTeamId;
    TeamCandidatePool* pool = GetCandidatePool();
    CandidateAwardPool* adapter = pool != nullptr ? MatchNew<CandidateAwardPool>(pool) : nullptr;
    if (!awards->BuildPositionAwards(adapter, userTeamId))
        SeasonStateLog(SeasonStateLogKind::Warning, "SeasonState: some position awards of league {0} have no candidate", {m_LeagueId});
    if (!awards->BuildTitleAwards(GetStatLeaders(), userTeamId))
        SeasonStateLog(SeasonStateLogKind::Warning, "SeasonState: some titles of league {0} have no list", {m_LeagueId});
    SeasonStateLog(SeasonStateLogKind::Info, "SeasonState: awards of league {0} refreshed", {m_LeagueId});
    return awards->HasEntries();
}

bool SeasonState::UpdateLeaders()
{
    ScriptNotNull(m_Leaders)->UpdateAll(ScriptNotNull(m_Settings)->m_UserTeamId, false);
    return true;
}

bool SeasonState::UpdateCandidatePools()
{
    ScriptNotNull(m_CandidatePools)->RebuildAll(false);
    return true;
}

bool SeasonState::BuildStatSelection()
{
    if (m_StatSelection == nullptr)
        m_StatSelection = MatchNew<StatLineSelection>(kSelectionLines);
    return m_StatSelection->Select(m_Leaders, ScriptNotNull(m_Settings)->m_UserTeamId, m_LeagueId);
}

bool SeasonState::BuildMatchTeams()
{
    m_TeamBuilder = ScriptNew<MatchTeamBuilder>();
    if (!m_TeamBuilder->LoadGames())
        return false;
    if (m_StatSelection != nullptr)
    {
        if (!m_TeamBuilder->AddSelection(m_StatSelection, ScriptNotNull(m_Settings)->m_UserTeamId))
            return false;
        m_StatSelection = nullptr;
    }
    ScriptNotNull(m_NextMatch)->m_SeasonLink = m_TeamBuilder->m_Bracket;
    return true;
}

bool SeasonState::ClearMatchTeams()
{
    ScriptNotNull(m_NextMatch)->m_SeasonLink = nullptr;
    m_StatSelection = nullptr;
    m_TeamBuilder = nullptr;
    return true;
}

bool SeasonState::PrepareLineupBuilder()
{
    if (m_LineupBuilder != nullptr)
    {
        if (m_LineupBuilder->Validate())
        {
            m_LineupRebuilt = false;
            return true;
        }
        m_LineupBuilder->Clear();
        m_LineupRebuilt = true;
        return m_LineupBuilder->Build(m_NextMatch);
    }
    m_LineupRebuilt = true;
    m_LineupBuilder = MatchNew<SeasonLineupBuilder>(this);
    return m_LineupBuilder->Build(m_NextMatch);
}

bool SeasonState::ClearLineupBuilder()
{
    m_LineupBuilder = nullptr;
    m_FocusTeamId = 0;
    return true;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::SeasonState, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SeasonState");
NUVEX_SCRIPT_FIELD(Game::SeasonState, m_Settings);
NUVEX_SCRIPT_FIELD(Game::SeasonState, m_Clubs);
NUVEX_SCRIPT_FIELD(Game::SeasonState, m_NextMatch);
NUVEX_SCRIPT_FIELD(Game::SeasonState, m_MatchRequestId);
NUVEX_SCRIPT_FIELD(Game::SeasonState, m_ChangeCounter);
NUVEX_SCRIPT_FIELD(Game::SeasonState, m_MatchArgA);
NUVEX_SCRIPT_FIELD(Game::SeasonState, m_MatchArgB);
NUVEX_SCRIPT_FIELD(Game::SeasonState, m_GameCount);
NUVEX_SCRIPT_FIELD(Game::SeasonState, m_LineupRebuilt);
NUVEX_SCRIPT_FIELD(Game::SeasonState, m_FocusTeamId);
NUVEX_SCRIPT_FIELD(Game::SeasonState, m_Mode);
NUVEX_SCRIPT_FIELD(Game::SeasonState, m_DataSource);
NUVEX_SCRIPT_FIELD(Game::SeasonState, m_Standings);
NUVEX_SCRIPT_FIELD(Game::SeasonState, m_LeagueStage);
NUVEX_SCRIPT_FIELD(Game::SeasonState, m_Bracket);
NUVEX_SCRIPT_FIELD(Game::SeasonState, m_Leaders);
NUVEX_SCRIPT_FIELD(Game::SeasonState, m_CandidatePools);
NUVEX_SCRIPT_FIELD(Game::SeasonState, m_Awards);
NUVEX_SCRIPT_FIELD(Game::SeasonState, m_StatSelection);
NUVEX_SCRIPT_FIELD(Game::SeasonState, m_TeamBuilder);
NUVEX_SCRIPT_FIELD(Game::SeasonState, m_LineupBuilder);
NUVEX_SCRIPT_FIELD(Game::SeasonState, m_LeagueId);
NUVEX_SCRIPT_FIELD(Game::SeasonState, m_FlowFlagA);
NUVEX_SCRIPT_FIELD(Game::SeasonState, m_FlowFlagB);
NUVEX_SCRIPT_FIELD(Game::SeasonState, m_Bonuses);
NUVEX_SCRIPT_METHOD(Game::SeasonState, Init);
NUVEX_SCRIPT_METHOD(Game::SeasonState, InitDefault);
NUVEX_SCRIPT_METHOD(Game::SeasonState, Reset);
NUVEX_SCRIPT_METHOD(Game::SeasonState, SetProgressStep);
NUVEX_SCRIPT_METHOD(Game::SeasonState, SetDayFlag);
NUVEX_SCRIPT_METHOD(Game::SeasonState, Release);
NUVEX_SCRIPT_METHOD(Game::SeasonState, get_Phase);
NUVEX_SCRIPT_METHOD(Game::SeasonState, get_CurrentDay);
NUVEX_SCRIPT_METHOD(Game::SeasonState, get_UserTeamId);
NUVEX_SCRIPT_METHOD(Game::SeasonState, get_SeasonTypeId);
NUVEX_SCRIPT_METHOD(Game::SeasonState, get_Clubs);
NUVEX_SCRIPT_METHOD(Game::SeasonState, get_NextMatch);
NUVEX_SCRIPT_METHOD(Game::SeasonState, get_Bracket);
NUVEX_SCRIPT_METHOD(Game::SeasonState, get_Awards);
NUVEX_SCRIPT_METHOD(Game::SeasonState, SetSeason);
NUVEX_SCRIPT_METHOD(Game::SeasonState, SetPending);
NUVEX_SCRIPT_METHOD(Game::SeasonState, ChangePhase);
NUVEX_SCRIPT_METHOD(Game::SeasonState, LoadTeams);
NUVEX_SCRIPT_METHOD(Game::SeasonState, GetNextGameCode);
NUVEX_SCRIPT_METHOD(Game::SeasonState, PrepareStage);
NUVEX_SCRIPT_METHOD(Game::SeasonState, UpdateStage);
NUVEX_SCRIPT_METHOD(Game::SeasonState, SetupStageMatch);
NUVEX_SCRIPT_METHOD(Game::SeasonState, RecordStageMatch);
NUVEX_SCRIPT_METHOD(Game::SeasonState, PlayOutMatches);
NUVEX_SCRIPT_METHOD(Game::SeasonState, GetCurrentGame);
NUVEX_SCRIPT_METHOD(Game::SeasonState, Advance);
NUVEX_SCRIPT_METHOD(Game::SeasonState, RefreshAwards);
