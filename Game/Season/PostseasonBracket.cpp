#include "Game/Season/PostseasonBracket.h"
#include "Game/Core/GameLog.h"
#include "Game/Season/SeasonState.h"
#include "Game/Data/Hub/SeasonSettings.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Season/GameSlot.h"
#include "Game/Season/ISeasonMode.h"
#include "Game/Season/Matchday.h"
#include "Game/Season/PostseasonSeries.h"
#include "Game/Season/ScheduledGame.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
void PostseasonBracketLog(const char* format, std::initializer_list<int32_t> values)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(static_cast<int32_t>(values.size()));
    int32_t i = 0;
    for (int32_t value : values)
        args->Begin()[i++] = ScriptBox(value);
    GameLog::WarningFormat(ScriptingStringNew(format), args);
}

SeasonSettings* PostseasonBracketSettings(SeasonState* seasonState)
{
    return ScriptNotNull(ScriptNotNull(seasonState)->m_Settings);
}
}  // namespace

bool PostseasonBracket::Init()
{
    m_Initialised = true;
    m_Series = ScriptListNew<PostseasonSeries*>(10);
    m_Matchday = MatchNew<Matchday>(kMatchdaySlots);
    m_LastDay = 0;
    return true;
}

void PostseasonBracket::Dispose()
{
    if (m_Series != nullptr)
    {
        for (int32_t i = 0; i < ScriptListCount(m_Series); ++i)
            ScriptListGet(m_Series, i)->ReleaseGames();
        ScriptListClear(m_Series);
    }
    m_Series = nullptr;
    if (m_Matchday != nullptr)
        m_Matchday->Reset();
    m_Matchday = nullptr;
    m_Initialised = false;
}

int32_t PostseasonBracket::get_CurrentDay()
{
    return ScriptNotNull(m_Matchday)->m_Day;
}

int32_t PostseasonBracket::GetLastDay()
{
    const int32_t day = get_CurrentDay();
    return day > m_LastDay ? day : m_LastDay;
}

bool PostseasonBracket::FillSeries(SeasonState* seasonState)
{
    ISeasonMode* mode = dynamic_cast<ISeasonMode*>(ScriptNotNull(seasonState)->m_Mode);
    if (mode == nullptr || !mode->FillBracket(seasonState, m_Series))
        return false;
    return ScriptListCount(m_Series) > 0;
}

bool PostseasonBracket::PrepareAllSeries(SeasonState* seasonState)
{
    for (int32_t i = 0; i < ScriptListCount(m_Series); ++i)
    {
        PostseasonSeries* series = ScriptListGet(m_Series, i);
        if (!series->Prepare(seasonState))
        {
            PostseasonBracketLog("PostseasonBracket: round {0} series {1} could not be prepared", {series->m_Round, series->m_Index});
            return false;
        }
    }
    return true;
}

bool PostseasonBracket::AdvanceWinners(SeasonState* seasonState, int32_t round)
{
    if (round > kLastRound)
        return true;
    for (int32_t i = 0; i < ScriptListCount(m_Series); ++i)
    {
        PostseasonSeries* series = ScriptListGet(m_Series, i);
        if (series->m_Round + 1 != round)
            continue;
        if (series->m_Winner == nullptr)
            return false;
        PostseasonSeries* next = FindSeries(round, series->m_NextIndex);
        if (next == nullptr)
        {
            PostseasonBracketLog("PostseasonBracket: round {0} has no series {1}", {round, series->m_NextIndex});
            return false;
        }
        m_LastDay = next->GetLastDay();
        if (series->m_NextSlot == PostseasonSeries::kSideANumber)
        {
            if (!next->AssignSide(next->m_SideA, series->m_Winner->m_Seed, seasonState, PostseasonSeries::kSideANumber))
                return false;
        }
        else if (series->m_NextSlot == PostseasonSeries::kSideBNumber)
        {
            if (!next->AssignSide(next->m_SideB, series->m_Winner->m_Seed, seasonState, PostseasonSeries::kSideBNumber))
                return false;
        }
    }
    return true;
}

bool PostseasonBracket::PrepareRound(SeasonState* seasonState)
{
    SeasonSettings* settings = PostseasonBracketSettings(seasonState);
    const int32_t phase = settings->m_Phase;
    const int32_t day = settings->m_Day;
    if (IsRoundComplete(phase))
    {
        PostseasonBracketLog("PostseasonBracket: round {0} is already decided", {phase});
        return false;
    }
    ScriptingListOf<ScheduledGame*>* games = ScriptListNew<ScheduledGame*>(4);
    for (int32_t i = 0; i < ScriptListCount(m_Series); ++i)
    {
        PostseasonSeries* series = ScriptListGet(m_Series, i);
        if (series->m_Round != phase || series->IsDecided())
            continue;
        if (!series->CollectDay(day, games))
        {
            PostseasonBracketLog("PostseasonBracket: round {0} series {1} has no game on day {2}", {phase, series->m_Index, day});
            return false;
        }
    }
    if (ScriptListCount(games) == 0)
        PostseasonBracketLog("PostseasonBracket: round {0} has no game on day {1}", {phase, day});
    if (ScriptNotNull(m_Matchday)->Setup(day, games))
        return true;
    PostseasonBracketLog("PostseasonBracket: round {0}: day {1} could not be set up", {phase, day});
    return false;
}

bool PostseasonBracket::UpdateRound(SeasonState* seasonState)
{
    SeasonSettings* settings = PostseasonBracketSettings(seasonState);
    if (!ScriptNotNull(m_Matchday)->AllPlayed())
    {
        PostseasonBracketLog("PostseasonBracket: round {0}: day {1} still has games to play", {settings->m_Phase, m_Matchday->m_Day});
        return false;
    }
    m_Matchday->ApplyResults(seasonState->m_Clubs, false);
    bool all = true;
    for (int32_t i = 0; i < ScriptListCount(m_Series); ++i)
    {
        PostseasonSeries* series = ScriptListGet(m_Series, i);
        if (series->m_Round == settings->m_Phase && !series->IsDecided())
            all = series->UpdateResult(seasonState) && all;
    }
    if (!all)
        PostseasonBracketLog("PostseasonBracket: round {0}: a series could not be judged", {settings->m_Phase});
    return all;
}

bool PostseasonBracket::SetupNextGame(SeasonState* seasonState)
{
    SeasonSettings* settings = PostseasonBracketSettings(seasonState);
    if (ScriptNotNull(m_Matchday)->AllPlayed())
    {
        PostseasonBracketLog("PostseasonBracket: round {0}: every game of day {1} is played", {settings->m_Phase, m_Matchday->m_Day});
        return false;
    }
    if (m_Matchday->PrepareMatch(seasonState->m_NextMatch, settings, seasonState->m_Clubs))
        return true;
    PostseasonBracketLog("PostseasonBracket: round {0}: no match prepared on day {1}", {settings->m_Phase, m_Matchday->m_Day});
    return false;
}

bool PostseasonBracket::RecordGame(SeasonState* seasonState)
{
    ScriptNotNull(seasonState);
    if (ScriptNotNull(m_Matchday)->ApplyFinishedMatch(seasonState->m_NextMatch, true, seasonState->m_DataSource))
        return true;
    PostseasonBracketLog("PostseasonBracket: the finished match of day {0} was not taken", {m_Matchday->m_Day});
    return false;
}

bool PostseasonBracket::IsRoundComplete(int32_t round)
{
    for (int32_t i = 0; i < ScriptListCount(m_Series); ++i)
    {
        PostseasonSeries* series = ScriptListGet(m_Series, i);
        if (series->m_Round == round && !series->IsDecided())
            return false;
    }
    return true;
}

bool PostseasonBracket::IsRoundScheduled(int32_t round)
{
    for (int32_t i = 0; i < ScriptListCount(m_Series); ++i)
    {
        PostseasonSeries* series = ScriptListGet(m_Series, i);
        if (series->m_Round == round && !series->IsScheduled())
            return false;
    }
    return true;
}

bool PostseasonBracket::CollectPlayedGames(int32_t round, int32_t fromDay, ScriptingListOf<ScheduledGame*>* list)
{
    ScriptNotNull(list);
    for (int32_t i = 0; i < ScriptListCount(m_Series); ++i)
    {
        PostseasonSeries* series = ScriptListGet(m_Series, i);
        if (series->m_Round == round)
            series->CollectPlayedFrom(fromDay, list);
    }
    return ScriptListCount(list) > 0;
}

bool PostseasonBracket::CollectSeriesGames(int32_t round, ScriptingListOf<ScheduledGame*>*& list)
{
    if (list == nullptr)
        list = ScriptListNew<ScheduledGame*>(0);
    for (int32_t i = 0; i < ScriptListCount(m_Series); ++i)
    {
        PostseasonSeries* series = ScriptListGet(m_Series, i);
        if (series->m_Round != round)
            continue;
        // Each series answers for its own games, so it gets a list of its own.
        ScriptingListOf<ScheduledGame*>* own = nullptr;
        if (!series->CollectGames(own))
        {
            PostseasonBracketLog("PostseasonBracket: round {0} series {1} has no games", {round, series->m_Index});
            return false;
        }
        for (int32_t j = 0; j < ScriptListCount(own); ++j)
            ScriptListAdd(list, ScriptListGet(own, j));
    }
    return ScriptListCount(list) > 0;
}

bool PostseasonBracket::CollectGamesOfDay(int32_t round, int32_t day, ScriptingListOf<ScheduledGame*>* list)
{
    ScriptNotNull(list);
    for (int32_t i = 0; i < ScriptListCount(m_Series); ++i)
    {
        PostseasonSeries* series = ScriptListGet(m_Series, i);
        if (series->m_Round == round)
            series->CollectDay(day, list);
    }
    return ScriptListCount(list) > 0;
}

PostseasonSeries* PostseasonBracket::FindSeries(int32_t round, int32_t index)
{
    for (int32_t i = 0; i < ScriptListCount(m_Series); ++i)
    {
        PostseasonSeries* series = ScriptListGet(m_Series, i);
        if (series->m_Round == round && series->m_Index == index)
            return series;
    }
    return nullptr;
}

PostseasonSeries* PostseasonBracket::FindSeriesOfTeams(int32_t round, int32_t teamA, int32_t teamB)
{
    for (int32_t i = 0; i < ScriptListCount(m_Series); ++i)
    {
        PostseasonSeries* series = ScriptListGet(m_Series, i);
        if (series->m_Round != round)
            continue;
        const int32_t sideA = series->GetTeamA();
        if (sideA == teamA || sideA == teamB)
            return series;
    }
    return nullptr;
}

PostseasonSeries* PostseasonBracket::FirstUserSeries(int32_t round)
{
    for (int32_t i = 0; i < ScriptListCount(m_Series); ++i)
    {
        PostseasonSeries* series = ScriptListGet(m_Series, i);
        if (series->m_Round == round && series->HasUserTeam())
            return series;
    }
    return nullptr;
}

int32_t PostseasonBracket::GetNextGameCode(int32_t teamId)
{
    if (m_Matchday == nullptr || m_Matchday->m_Slots == nullptr)
        return 0;
    GameSlot* slot = m_Matchday->FindSlotByTeam(teamId);
    return slot != nullptr ? slot->get_GameCode() : 0;
}

int32_t PostseasonBracket::GetSeriesTeam(int32_t round, int32_t index, bool winner)
{
    if (!m_Initialised)
        return 0;
    PostseasonSeries* series = FindSeries(round, index);
    if (series == nullptr)
        return 0;
    SeriesSide* side = winner ? series->m_Winner : series->m_Loser;
    return side != nullptr ? side->m_TeamId : 0;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PostseasonBracket, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PostseasonBracket");
NUVEX_SCRIPT_FIELD(Game::PostseasonBracket, m_Initialised);
NUVEX_SCRIPT_FIELD(Game::PostseasonBracket, m_Series);
NUVEX_SCRIPT_FIELD(Game::PostseasonBracket, m_Matchday);
NUVEX_SCRIPT_FIELD(Game::PostseasonBracket, m_LastDay);
NUVEX_SCRIPT_METHOD(Game::PostseasonBracket, get_Initialised);
NUVEX_SCRIPT_METHOD(Game::PostseasonBracket, get_Series);
NUVEX_SCRIPT_METHOD(Game::PostseasonBracket, get_Matchday);
NUVEX_SCRIPT_METHOD(Game::PostseasonBracket, get_LastDay);
NUVEX_SCRIPT_METHOD(Game::PostseasonBracket, Init);
NUVEX_SCRIPT_METHOD(Game::PostseasonBracket, Dispose);
NUVEX_SCRIPT_METHOD(Game::PostseasonBracket, get_CurrentDay);
NUVEX_SCRIPT_METHOD(Game::PostseasonBracket, GetLastDay);
NUVEX_SCRIPT_METHOD(Game::PostseasonBracket, FillSeries);
NUVEX_SCRIPT_METHOD(Game::PostseasonBracket, PrepareAllSeries);
NUVEX_SCRIPT_METHOD(Game::PostseasonBracket, AdvanceWinners);
NUVEX_SCRIPT_METHOD(Game::PostseasonBracket, PrepareRound);
NUVEX_SCRIPT_METHOD(Game::PostseasonBracket, UpdateRound);
NUVEX_SCRIPT_METHOD(Game::PostseasonBracket, SetupNextGame);
NUVEX_SCRIPT_METHOD(Game::PostseasonBracket, RecordGame);
NUVEX_SCRIPT_METHOD(Game::PostseasonBracket, IsRoundComplete);
NUVEX_SCRIPT_METHOD(Game::PostseasonBracket, IsRoundScheduled);
NUVEX_SCRIPT_METHOD(Game::PostseasonBracket, CollectPlayedGames);
NUVEX_SCRIPT_METHOD(Game::PostseasonBracket, CollectSeriesGames);
NUVEX_SCRIPT_METHOD(Game::PostseasonBracket, CollectGamesOfDay);
NUVEX_SCRIPT_METHOD(Game::PostseasonBracket, FindSeries);
NUVEX_SCRIPT_METHOD(Game::PostseasonBracket, FindSeriesOfTeams);
NUVEX_SCRIPT_METHOD(Game::PostseasonBracket, FirstUserSeries);
NUVEX_SCRIPT_METHOD(Game::PostseasonBracket, GetNextGameCode);
NUVEX_SCRIPT_METHOD(Game::PostseasonBracket, GetSeriesTeam);
