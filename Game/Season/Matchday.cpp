#include "Game/Season/Matchday.h"
#include <initializer_list>
#include "Game/Core/GameLog.h"
#include "Game/Data/Hub/SeasonSettings.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/MatchResult.h"
#include "Game/Match/Model/TeamStatSheet.h"
#include "Game/Match/Model/TeamTotals.h"
#include "Game/Season/GameSlot.h"
#include "Game/Season/ICandidateScorer.h"
#include "Game/Season/RankedCandidate.h"
#include "Game/Season/ScheduleLoader.h"
#include "Game/Season/ScheduledGame.h"
#include "Game/Season/SeasonClub.h"
#include "Game/Season/SeasonMatchSides.h"
#include "Game/Season/SeasonTeamStatSheet.h"
#include "Game/Season/StandingsGroup.h"
#include "Game/Season/TeamCandidatePool.h"
#include "Game/Season/TeamRowLookups.h"
#include "Game/Season/TeamStanding.h"
#include "Game/Season/WinLossRecord.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
void MatchdayLog(bool warning, const char* format, std::initializer_list<int32_t> values)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(static_cast<int>(values.size()));
    int32_t i = 0;
    for (int32_t value : values)
        args->Begin()[i++] = ScriptBox(value);
    if (warning)
        GameLog::WarningFormat(ScriptingStringNew(format), args);
    else
        GameLog::ErrorFormat(ScriptingStringNew(format), args);
}

// The roster a club's lines are checked against: the user's club keeps
// only lines of players it still holds.
PlayerStore* MatchdayRosterFor(SeasonClubList* teams, SeasonClub* club)
{
    if (!club->m_UserTeam)
        return nullptr;
    SeasonClub* user = teams->FindUserTeam();
    return user != nullptr ? user->m_Roster : nullptr;
}

// One side's result into its club: standing, season sheet, stage games and
// the attachments.
void MatchdayApplySide(SeasonClubList* teams, SeasonClub* club, int32_t margin, TeamStatSheet* sheet)
{
    ScriptNotNull(club->m_Standing)->AddResult(margin);
    if (sheet != nullptr)
        ScriptNotNull(club->m_SeasonStats)->Absorb(sheet, MatchdayRosterFor(teams, club));
    club->m_StageGames = club->m_Standing->GamesPlayed();
    if (TeamTotals* totals = dynamic_cast<TeamTotals*>(club->m_AttachmentA); totals != nullptr && sheet != nullptr)
        totals->AddLines(sheet);
    if (WinLossRecord* record = dynamic_cast<WinLossRecord*>(club->m_AttachmentB))
        record->AddResult(margin);
}

template<class Line>
void MatchdayAppendLines(ScriptingListOf<Line*>* target, ScriptingListOf<Line*>* lines)
{
    if (lines == nullptr)
        return;
    for (int32_t i = 0; i < ScriptListCount(lines); ++i)
        ScriptListAdd(target, ScriptListGet(lines, i));
}

void MatchdayAppendSheet(TeamStatSheet* sheet, ScriptingListOf<BatterStatLine*>* batters, ScriptingListOf<PitcherStatLine*>* pitchers)
{
    if (sheet == nullptr)
        return;
    MatchdayAppendLines(batters, sheet->m_Batters);
    MatchdayAppendLines(pitchers, sheet->m_Pitchers);
}
}  // namespace

void Matchday::Construct(int32_t capacity)
{
    ScriptingObject::Construct();
    m_IsOpenPairingDay = false;
    m_Day = 0;
    m_Slots = nullptr;
    m_BestLine = nullptr;
    if (capacity > 0)
        Init(capacity);
}

void Matchday::Init(int32_t capacity)
{
    m_IsOpenPairingDay = false;
    m_Day = 0;
    m_Slots = ScriptListNew<GameSlot*>(capacity);
    m_BestLine = nullptr;
}

void Matchday::Reset()
{
    if (m_Slots == nullptr)
        return;
    ScriptListClear(m_Slots);
    m_IsOpenPairingDay = false;
    m_Day = 0;
    m_Slots = nullptr;
    m_BestLine = nullptr;
}

int32_t Matchday::GetStageValueA()
{
    for (int32_t i = 0; i < ScriptListCount(m_Slots); ++i)
    {
        const int32_t value = ScriptListGet(m_Slots, i)->get_StageValueA();
        if (value >= 1)
            return value;
    }
    return 0;
}

int32_t Matchday::GetStageValueB()
{
    for (int32_t i = 0; i < ScriptListCount(m_Slots); ++i)
    {
        const int32_t value = ScriptListGet(m_Slots, i)->get_StageValueB();
        if (value >= 1)
            return value;
    }
    return 0;
}

bool Matchday::AllPlayed()
{
    const int32_t count = ScriptListCount(m_Slots);
    if (count == 0)
        return false;
    for (int32_t i = 0; i < count; ++i)
    {
        if (!ScriptListGet(m_Slots, i)->get_IsPlayed())
            return false;
    }
    return true;
}

bool Matchday::Setup(int32_t day, ScriptingListOf<ScheduledGame*>* games)
{
    m_IsOpenPairingDay = false;
    m_BestLine = nullptr;
    m_Day = day;
    ScriptListClear(m_Slots);
    for (int32_t i = 0; i < ScriptListCount(games); ++i)
    {
        ScheduledGame* game = ScriptListGet(games, i);
        if (game != nullptr && game->m_Day == day)
            ScriptListAdd(m_Slots, MatchNew<GameSlot>(game, false));
    }
    return ScriptListCount(m_Slots) > 0;
}

bool Matchday::SetupOrOpen(int32_t day, ScriptingListOf<ScheduledGame*>* games, int32_t counter)
{
    if (!Setup(day, games))
        return false;
    const int32_t stageValueA = GetStageValueA();
    const int32_t stageValueB = GetStageValueB();
    if (counter >= stageValueB)
        return true;
    ScheduledGame* open = MatchNew<ScheduledGame>(day, 1, ScheduleTable::PlaceholderTeamIdA, ScheduleTable::PlaceholderTeamIdB, true, stageValueA,
                                                  stageValueB, 0);
    m_IsOpenPairingDay = true;
    ScriptListClear(m_Slots);
    ScriptListAdd(m_Slots, MatchNew<GameSlot>(open, true));
    return true;
}

GameSlot* Matchday::FindSlotByCode(int32_t code)
{
    for (int32_t i = 0; i < ScriptListCount(m_Slots); ++i)
    {
        GameSlot* slot = ScriptListGet(m_Slots, i);
        if (slot->get_GameCode() == code)
            return slot;
    }
    return nullptr;
}

GameSlot* Matchday::FindSlotByTeam(int32_t teamId)
{
    for (int32_t i = 0; i < ScriptListCount(m_Slots); ++i)
    {
        GameSlot* slot = ScriptListGet(m_Slots, i);
        if (slot->get_AwayTeamId() == teamId || slot->get_HomeTeamId() == teamId)
            return slot;
    }
    return nullptr;
}

GameSlot* Matchday::FirstUnplayedSlot()
{
    for (int32_t i = 0; i < ScriptListCount(m_Slots); ++i)
    {
        GameSlot* slot = ScriptListGet(m_Slots, i);
        if (!slot->get_IsPlayed())
            return slot;
    }
    return nullptr;
}

bool Matchday::PrepareMatch(MatchInfo* info, SeasonSettings* settings, SeasonClubList* teams)
{
    ScriptNotNull(settings);
    GameSlot* slot = FindSlotByTeam(settings->m_UserTeamId);
    if (slot == nullptr || slot->get_IsPlayed())
        slot = FirstUnplayedSlot();
    if (slot == nullptr)
    {
        MatchdayLog(true, "Matchday: day {0} has no game left to play", {m_Day});
        return false;
    }
    ScriptNotNull(info)->ResetForSetup();
    MatchRules* rules = ScriptNotNull(info->m_Rules);
    rules->m_FirstValue = slot->get_GameCode();
    rules->m_StadiumId = TeamStadium::Get(slot->get_HomeTeamId());
    rules->m_RuleFlag1 = true;

    const int32_t homeId = slot->get_HomeTeamId();
    const int32_t awayId = slot->get_AwayTeamId();
    SeasonClub* home = teams != nullptr ? teams->FindById(homeId) : nullptr;
    SeasonClub* away = teams != nullptr ? teams->FindById(awayId) : nullptr;
    const int32_t homeRotation = home != nullptr ? home->StageGamesMod5() : 0;
    const int32_t awayRotation = away != nullptr ? away->StageGamesMod5() : 0;
    SeasonMatchSides::LoadTeam(info, 1, settings->m_SeasonTypeId, homeId, homeRotation, homeId == settings->m_UserTeamId);
    SeasonMatchSides::LoadTeam(info, 0, settings->m_SeasonTypeId, awayId, awayRotation, awayId == settings->m_UserTeamId);
    MatchdayLog(true, "Matchday: game {0} prepared", {slot->get_GameCode()});
    return true;
}

bool Matchday::ApplyFinishedMatch(MatchInfo* info, bool pickBest, ScriptingObject* scorer)
{
    ScriptNotNull(info);
    const int32_t code = ScriptNotNull(info->m_Rules)->m_FirstValue;
    MatchResult* result = info->m_Result;
    if (result == nullptr || !result->HasScoreboard())
    {
        MatchdayLog(true, "Matchday: game {0} has no played result", {code});
        return false;
    }
    GameSlot* slot = FindSlotByCode(code);
    if (slot == nullptr)
    {
        MatchdayLog(true, "Matchday: no game {0} on day {1}", {code, m_Day});
        return false;
    }
    if (slot->get_AwayTeamId() != info->get_Side0TeamId() || slot->get_HomeTeamId() != info->get_Side1TeamId())
    {
        MatchdayLog(true, "Matchday: game {0} was scheduled {1} at {2}, the match had {3} at {4}",
                    {code, slot->get_AwayTeamId(), slot->get_HomeTeamId(), info->get_Side0TeamId(), info->get_Side1TeamId()});
        return false;
    }
    // The best performer of both sides, scored by the season's data source;
    // without a scorer none is chosen.
    ICandidateScorer* candidateScorer = dynamic_cast<ICandidateScorer*>(scorer);
    if (pickBest && candidateScorer != nullptr)
    {
        RankedCandidate* best = TeamCandidatePool::BestOfResult(result, candidateScorer);
        if (best != nullptr)
            m_BestLine = best->m_Line;
    }
    MatchdayLog(true, "Matchday: game {0} finished", {code});
    MatchTeamList* sides = ScriptNotNull(info->m_Teams);
    slot->SetTeamInfos(sides->FindSide(0), sides->FindSide(1));
    slot->StoreResult(result);
    info->ClearResultAndTeams();
    return true;
}

bool Matchday::ApplyResults(SeasonClubList* teams, bool updateStandings)
{
    ScriptNotNull(teams);
    for (int32_t i = 0; i < ScriptListCount(m_Slots); ++i)
    {
        GameSlot* slot = ScriptListGet(m_Slots, i);
        if (!slot->WriteResultToGame())
        {
            MatchdayLog(true, "Matchday: game {0} of day {1} is not played", {slot->get_GameCode(), m_Day});
            return false;
        }
        MatchResult* result = slot->m_Result;
        SeasonClub* away = teams->FindById(slot->get_AwayTeamId());
        SeasonClub* home = teams->FindById(slot->get_HomeTeamId());
        if (!updateStandings)
        {
            if (away != nullptr && result->GetSideSheet(0) != nullptr)
                ScriptNotNull(away->m_SecondStats)->Absorb(result->GetSideSheet(0), MatchdayRosterFor(teams, away));
            if (home != nullptr && result->GetSideSheet(1) != nullptr)
                ScriptNotNull(home->m_SecondStats)->Absorb(result->GetSideSheet(1), MatchdayRosterFor(teams, home));
            continue;
        }
        if (m_IsOpenPairingDay)
            return true;
        if (away != nullptr)
            MatchdayApplySide(teams, away, result->AwayMargin(), result->GetSideSheet(0));
        if (home != nullptr)
            MatchdayApplySide(teams, home, result->HomeMargin(), result->GetSideSheet(1));
        if (slot->get_IsUserGame())
        {
            // Head to head against the user: counted from the user's side.
            if (away != nullptr && !away->m_UserTeam)
                ScriptNotNull(away->m_SeasonStats)->AddResult(result->HomeRuns(), result->AwayRuns());
            if (home != nullptr && !home->m_UserTeam)
                ScriptNotNull(home->m_SeasonStats)->AddResult(result->AwayRuns(), result->HomeRuns());
        }
    }
    return true;
}

bool Matchday::CollectOtherGameLines(ScriptingListOf<BatterStatLine*>*& batterLines, ScriptingListOf<PitcherStatLine*>*& pitcherLines)
{
    batterLines = ScriptListNew<BatterStatLine*>(0);
    pitcherLines = ScriptListNew<PitcherStatLine*>(0);
    for (int32_t i = 0; i < ScriptListCount(m_Slots); ++i)
    {
        GameSlot* slot = ScriptListGet(m_Slots, i);
        if (slot->get_IsUserGame() || !slot->get_IsPlayed())
            continue;
        MatchdayAppendSheet(slot->m_Result->GetSideSheet(1), batterLines, pitcherLines);
        MatchdayAppendSheet(slot->m_Result->GetSideSheet(0), batterLines, pitcherLines);
    }
    return ScriptListCount(batterLines) > 0 && ScriptListCount(pitcherLines) > 0;
}

bool Matchday::CollectUserGameLines(ScriptingListOf<BatterStatLine*>*& batterLines, ScriptingListOf<PitcherStatLine*>*& pitcherLines)
{
    batterLines = ScriptListNew<BatterStatLine*>(0);
    pitcherLines = ScriptListNew<PitcherStatLine*>(0);
    for (int32_t i = 0; i < ScriptListCount(m_Slots); ++i)
    {
        GameSlot* slot = ScriptListGet(m_Slots, i);
        if (!slot->get_IsUserGame() || !slot->get_IsPlayed())
            continue;
        if (slot->m_AwayTeamInfo != nullptr && slot->m_AwayTeamInfo->m_IsUser)
            MatchdayAppendSheet(slot->m_Result->GetSideSheet(0), batterLines, pitcherLines);
        else if (slot->m_HomeTeamInfo != nullptr && slot->m_HomeTeamInfo->m_IsUser)
            MatchdayAppendSheet(slot->m_Result->GetSideSheet(1), batterLines, pitcherLines);
    }
    return ScriptListCount(batterLines) > 0 && ScriptListCount(pitcherLines) > 0;
}

bool Matchday::RefreshStandings(StandingsGroupList* groups)
{
    ScriptNotNull(groups)->RefreshAll();
    return true;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::Matchday, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "Matchday");
NUVEX_SCRIPT_FIELD(Game::Matchday, m_IsOpenPairingDay);
NUVEX_SCRIPT_FIELD(Game::Matchday, m_Day);
NUVEX_SCRIPT_FIELD(Game::Matchday, m_Slots);
NUVEX_SCRIPT_FIELD(Game::Matchday, m_BestLine);
NUVEX_SCRIPT_METHOD(Game::Matchday, Init);
NUVEX_SCRIPT_METHOD(Game::Matchday, Reset);
NUVEX_SCRIPT_METHOD(Game::Matchday, GetStageValueA);
NUVEX_SCRIPT_METHOD(Game::Matchday, GetStageValueB);
NUVEX_SCRIPT_METHOD(Game::Matchday, AllPlayed);
NUVEX_SCRIPT_METHOD(Game::Matchday, Setup);
NUVEX_SCRIPT_METHOD(Game::Matchday, SetupOrOpen);
NUVEX_SCRIPT_METHOD(Game::Matchday, ApplyResults);
NUVEX_SCRIPT_METHOD(Game::Matchday, FindSlotByCode);
NUVEX_SCRIPT_METHOD(Game::Matchday, FindSlotByTeam);
NUVEX_SCRIPT_METHOD(Game::Matchday, FirstUnplayedSlot);
NUVEX_SCRIPT_METHOD(Game::Matchday, PrepareMatch);
NUVEX_SCRIPT_METHOD(Game::Matchday, ApplyFinishedMatch);
NUVEX_SCRIPT_METHOD(Game::Matchday, RefreshStandings);
