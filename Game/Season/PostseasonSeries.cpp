#include "Game/Season/PostseasonSeries.h"
#include "Game/Core/GameLog.h"
#include "Game/Season/SeasonState.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Season/GameSchedule.h"
#include "Game/Season/ISeasonMode.h"
#include "Game/Season/ScheduledGame.h"
#include "Game/Season/SeasonClub.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
void PostseasonSeriesLog(const char* format, std::initializer_list<int32_t> values)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(static_cast<int32_t>(values.size()));
    int32_t i = 0;
    for (int32_t value : values)
        args->Begin()[i++] = ScriptBox(value);
    GameLog::WarningFormat(ScriptingStringNew(format), args);
}

ISeasonMode* PostseasonSeriesMode(SeasonState* seasonState)
{
    return dynamic_cast<ISeasonMode*>(ScriptNotNull(seasonState)->m_Mode);
}

void PostseasonSeriesSetStageGames(SeasonClubList* clubs, int32_t teamId, int32_t played)
{
    if (SeasonClub* club = ScriptNotNull(clubs)->FindById(teamId))
        club->m_StageGames = played;
}
}  // namespace

void SeriesSide::Construct(int32_t seed, int32_t teamId, int32_t advantageWins)
{
    ScriptingObject::Construct();
    m_Seed = seed;
    m_TeamId = teamId;
    m_AdvantageWins = advantageWins;
}

void SeriesSide::SetTeam(SeasonClub* club)
{
    if (club == nullptr)
        return;
    m_TeamId = club->m_TeamId;
    m_UserTeam = club->m_UserTeam;
    club->m_StageGames = 0;
}

void SeriesSide::SetRecord(int32_t wins, int32_t losses, int32_t played)
{
    m_Wins = wins;
    m_Losses = losses;
    m_Draws = played - losses - wins;
}

bool PostseasonSeries::Init(int32_t round, uint8_t index, uint8_t nextIndex, uint8_t nextSlot, uint8_t winsNeeded, int32_t seedA,
                            int32_t seedB, int32_t advantageA)
{
    m_Round = round;
    m_Index = index;
    m_NextIndex = nextIndex;
    m_NextSlot = nextSlot;
    m_WinsNeeded = winsNeeded;
    m_SideA = MatchNew<SeriesSide>(seedA, kSideANumber, advantageA);
    m_SideB = MatchNew<SeriesSide>(seedB, kSideBNumber, 0);
    m_Winner = nullptr;
    m_Loser = nullptr;
    m_Games = MatchNew<GameSchedule>(0);
    return true;
}

int32_t PostseasonSeries::GetLastDay()
{
    return m_Games != nullptr ? m_Games->m_LastDay : 0;
}

bool PostseasonSeries::HasUserTeam()
{
    return ScriptNotNull(m_SideA)->m_UserTeam || ScriptNotNull(m_SideB)->m_UserTeam;
}

bool PostseasonSeries::IsScheduled()
{
    return ScriptNotNull(m_SideB)->m_Seed >= 1 && m_Games != nullptr;
}

void PostseasonSeries::ReleaseGames()
{
    if (m_Games != nullptr)
        m_Games->Release();
    m_Games = nullptr;
}

bool PostseasonSeries::Prepare(SeasonState* seasonState)
{
    ISeasonMode* mode = PostseasonSeriesMode(seasonState);
    if (mode == nullptr)
    {
        PostseasonSeriesLog("PostseasonSeries: no season mode to prepare round {0} series {1}", {m_Round, m_Index});
        return false;
    }
    m_Games = MatchNew<GameSchedule>(0);
    SeriesSide* sides[] = {m_SideA, m_SideB};
    for (SeriesSide* side : sides)
    {
        if (ScriptNotNull(side)->m_Seed <= 0)
            continue;
        side->SetTeam(ScriptNotNull(seasonState->m_Clubs)->FindBySeed(side->m_Seed));
        if (side->m_TeamId < 256)
        {
            PostseasonSeriesLog("PostseasonSeries: round {0}: no club holds seed {1}", {m_Round, side->m_Seed});
            return false;
        }
    }
    if (!mode->FillSeriesSchedule(seasonState, this, m_Games))
    {
        PostseasonSeriesLog("PostseasonSeries: round {0} series {1} got no schedule", {m_Round, m_Index});
        return false;
    }
    return m_Games->get_Count() > 0;
}

bool PostseasonSeries::AssignSide(SeriesSide* side, int32_t seed, SeasonState* seasonState, int32_t slotNumber)
{
    ScriptNotNull(side);
    if (side->m_Seed >= 1)
    {
        PostseasonSeriesLog("PostseasonSeries: round {0}: the side of seed {1} cannot take seed {2}", {m_Round, side->m_Seed, seed});
        return false;
    }
    side->m_Seed = seed;
    side->SetTeam(ScriptNotNull(ScriptNotNull(seasonState)->m_Clubs)->FindBySeed(seed));
    if (side->m_TeamId <= 255)
    {
        PostseasonSeriesLog("PostseasonSeries: round {0}: no club holds seed {1}", {m_Round, seed});
        return false;
    }
    const bool userSeries = HasUserTeam();
    ScriptingListOf<ScheduledGame*>* games = ScriptNotNull(ScriptNotNull(m_Games)->m_Games);
    for (int32_t i = 0; i < ScriptListCount(games); ++i)
    {
        ScheduledGame* game = ScriptListGet(games, i);
        if (game->m_AwayTeamId == slotNumber)
            game->SetAwayTeam(side->m_TeamId, userSeries);
        if (game->m_HomeTeamId == slotNumber)
            game->SetHomeTeam(side->m_TeamId, userSeries);
    }
    return true;
}

bool PostseasonSeries::UpdateResult(SeasonState* seasonState)
{
    ScriptNotNull(seasonState);
    const int32_t teamA = ScriptNotNull(m_SideA)->m_TeamId;
    int32_t winsA = 0;
    int32_t winsB = 0;
    int32_t played = 0;
    ScriptingListOf<ScheduledGame*>* games = ScriptNotNull(ScriptNotNull(m_Games)->m_Games);
    for (int32_t i = 0; i < ScriptListCount(games); ++i)
    {
        ScheduledGame* game = ScriptListGet(games, i);
        if (!game->m_IsPlayed)
            continue;
        ++played;
        if (game->m_AwayScore == game->m_HomeScore)
            continue;
        const int32_t winner = game->m_AwayScore > game->m_HomeScore ? game->m_AwayTeamId : game->m_HomeTeamId;
        if (winner == teamA)
            ++winsA;
        else
            ++winsB;
    }
    m_SideA->SetRecord(winsA, winsB, played);
    ScriptNotNull(m_SideB)->SetRecord(winsB, winsA, played);
    if (m_WinsNeeded <= m_SideA->TotalWins())
    {
        m_Winner = m_SideA;
        m_Loser = m_SideB;
    }
    if (m_WinsNeeded <= m_SideB->TotalWins())
    {
        m_Winner = m_SideB;
        m_Loser = m_SideA;
    }
    if (m_Winner != nullptr)
    {
        PostseasonSeriesLog("PostseasonSeries: round {0}: {1} against {2} won by {3}", {m_Round, teamA, m_SideB->m_TeamId, m_Winner->m_TeamId});
    }
    else
    {
        ISeasonMode* mode = PostseasonSeriesMode(seasonState);
        const int32_t draws = played - winsA - winsB;
        if (mode == nullptr || !mode->ExtendSeriesSchedule(this, m_Games, draws))
        {
            PostseasonSeriesLog("PostseasonSeries: round {0} series {1} was not extended for {2} draws", {m_Round, m_Index, draws});
            return false;
        }
    }
    PostseasonSeriesSetStageGames(seasonState->m_Clubs, teamA, played);
    PostseasonSeriesSetStageGames(seasonState->m_Clubs, m_SideB->m_TeamId, played);
    return true;
}

ScheduledGame* PostseasonSeries::FindGame(int32_t day, int32_t firstTeam, int32_t secondTeam)
{
    return GameSchedule::Find(m_Games, day, firstTeam, secondTeam);
}

bool PostseasonSeries::CollectDay(int32_t day, ScriptingListOf<ScheduledGame*>* list)
{
    return GameSchedule::CollectDay(m_Games, day, list);
}

bool PostseasonSeries::CollectPlayedFrom(int32_t day, ScriptingListOf<ScheduledGame*>* list)
{
    ScriptingListOf<ScheduledGame*>* games = ScriptNotNull(ScriptNotNull(m_Games)->m_Games);
    for (int32_t i = 0; i < ScriptListCount(games); ++i)
    {
        ScheduledGame* game = ScriptListGet(games, i);
        if (game->m_IsPlayed && game->m_Day >= day)
            ScriptListAdd(list, game);
    }
    return ScriptListCount(list) > 0;
}

bool PostseasonSeries::CollectGames(ScriptingListOf<ScheduledGame*>*& list)
{
    if (list == nullptr)
        list = ScriptListNew<ScheduledGame*>(0);
    ScriptingListOf<ScheduledGame*>* games = ScriptNotNull(ScriptNotNull(m_Games)->m_Games);
    const int32_t count = ScriptListCount(games);
    if (IsDecided())
    {
        for (int32_t i = 0; i < count; ++i)
        {
            ScheduledGame* game = ScriptListGet(games, i);
            if (game->m_IsPlayed)
                ScriptListAdd(list, game);
        }
        return ScriptListCount(list) > 0;
    }
    int32_t limit = MaxGames();
    for (int32_t i = 0; i < count && ScriptListCount(list) < limit; ++i)
    {
        ScheduledGame* game = ScriptListGet(games, i);
        ScriptListAdd(list, game);
        if (game->m_IsPlayed && game->m_AwayScore == game->m_HomeScore)
            ++limit;
    }
    return ScriptListCount(list) > 0;
}

SeriesSide* PostseasonSeries::SideOf(int32_t teamId)
{
    if (ScriptNotNull(m_SideA)->m_TeamId == teamId)
        return m_SideA;
    if (ScriptNotNull(m_SideB)->m_TeamId == teamId)
        return m_SideB;
    return nullptr;
}

int32_t PostseasonSeries::WinsOf(int32_t teamId)
{
    SeriesSide* side = SideOf(teamId);
    return side != nullptr ? side->m_Wins : 0;
}

int32_t PostseasonSeries::LossesOf(int32_t teamId)
{
    SeriesSide* side = SideOf(teamId);
    return side != nullptr ? side->m_Losses : 0;
}

int32_t PostseasonSeries::DrawsOf(int32_t teamId)
{
    SeriesSide* side = SideOf(teamId);
    return side != nullptr ? side->m_Draws : 0;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::SeriesSide, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SeriesSide");
NUVEX_SCRIPT_FIELD(Game::SeriesSide, m_Seed);
NUVEX_SCRIPT_FIELD(Game::SeriesSide, m_TeamId);
NUVEX_SCRIPT_FIELD(Game::SeriesSide, m_Wins);
NUVEX_SCRIPT_FIELD(Game::SeriesSide, m_Losses);
NUVEX_SCRIPT_FIELD(Game::SeriesSide, m_Draws);
NUVEX_SCRIPT_FIELD(Game::SeriesSide, m_AdvantageWins);
NUVEX_SCRIPT_FIELD(Game::SeriesSide, m_UserTeam);
NUVEX_SCRIPT_METHOD_AS(Game::SeriesSide, ".ctor", static_cast<void (Game::SeriesSide::*)(int32_t, int32_t, int32_t)>(&Game::SeriesSide::Construct));
NUVEX_SCRIPT_METHOD(Game::SeriesSide, get_Seed);
NUVEX_SCRIPT_METHOD(Game::SeriesSide, get_TeamId);
NUVEX_SCRIPT_METHOD(Game::SeriesSide, get_Wins);
NUVEX_SCRIPT_METHOD(Game::SeriesSide, get_Losses);
NUVEX_SCRIPT_METHOD(Game::SeriesSide, get_Draws);
NUVEX_SCRIPT_METHOD(Game::SeriesSide, get_AdvantageWins);
NUVEX_SCRIPT_METHOD(Game::SeriesSide, get_UserTeam);
NUVEX_SCRIPT_METHOD(Game::SeriesSide, TotalWins);
NUVEX_SCRIPT_METHOD(Game::SeriesSide, HasTeam);
NUVEX_SCRIPT_METHOD(Game::SeriesSide, SetTeam);
NUVEX_SCRIPT_METHOD(Game::SeriesSide, SetRecord);

NUVEX_SCRIPT_CLASS(Game::PostseasonSeries, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PostseasonSeries");
NUVEX_SCRIPT_FIELD(Game::PostseasonSeries, m_Round);
NUVEX_SCRIPT_FIELD(Game::PostseasonSeries, m_Index);
NUVEX_SCRIPT_FIELD(Game::PostseasonSeries, m_NextIndex);
NUVEX_SCRIPT_FIELD(Game::PostseasonSeries, m_NextSlot);
NUVEX_SCRIPT_FIELD(Game::PostseasonSeries, m_WinsNeeded);
NUVEX_SCRIPT_FIELD(Game::PostseasonSeries, m_SideA);
NUVEX_SCRIPT_FIELD(Game::PostseasonSeries, m_SideB);
NUVEX_SCRIPT_FIELD(Game::PostseasonSeries, m_Games);
NUVEX_SCRIPT_FIELD(Game::PostseasonSeries, m_Winner);
NUVEX_SCRIPT_FIELD(Game::PostseasonSeries, m_Loser);
NUVEX_SCRIPT_METHOD(Game::PostseasonSeries, Init);
NUVEX_SCRIPT_METHOD(Game::PostseasonSeries, MaxGames);
NUVEX_SCRIPT_METHOD(Game::PostseasonSeries, GetLastDay);
NUVEX_SCRIPT_METHOD(Game::PostseasonSeries, GetTeamA);
NUVEX_SCRIPT_METHOD(Game::PostseasonSeries, GetSeedA);
NUVEX_SCRIPT_METHOD(Game::PostseasonSeries, GetSeedB);
NUVEX_SCRIPT_METHOD(Game::PostseasonSeries, HasUserTeam);
NUVEX_SCRIPT_METHOD(Game::PostseasonSeries, GetWinnerTeam);
NUVEX_SCRIPT_METHOD(Game::PostseasonSeries, GetLoserTeam);
NUVEX_SCRIPT_METHOD(Game::PostseasonSeries, GetWinnerSeed);
NUVEX_SCRIPT_METHOD(Game::PostseasonSeries, GetLoserSeed);
NUVEX_SCRIPT_METHOD(Game::PostseasonSeries, IsDecided);
NUVEX_SCRIPT_METHOD(Game::PostseasonSeries, IsScheduled);
NUVEX_SCRIPT_METHOD(Game::PostseasonSeries, SideANumber);
NUVEX_SCRIPT_METHOD(Game::PostseasonSeries, SideBNumber);
NUVEX_SCRIPT_METHOD(Game::PostseasonSeries, ReleaseGames);
NUVEX_SCRIPT_METHOD(Game::PostseasonSeries, Prepare);
NUVEX_SCRIPT_METHOD(Game::PostseasonSeries, AssignA);
NUVEX_SCRIPT_METHOD(Game::PostseasonSeries, AssignB);
NUVEX_SCRIPT_METHOD(Game::PostseasonSeries, AssignSide);
NUVEX_SCRIPT_METHOD(Game::PostseasonSeries, UpdateResult);
NUVEX_SCRIPT_METHOD(Game::PostseasonSeries, FindGame);
NUVEX_SCRIPT_METHOD(Game::PostseasonSeries, CollectDay);
NUVEX_SCRIPT_METHOD(Game::PostseasonSeries, CollectPlayedFrom);
NUVEX_SCRIPT_METHOD(Game::PostseasonSeries, CollectGames);
NUVEX_SCRIPT_METHOD(Game::PostseasonSeries, WinsOf);
NUVEX_SCRIPT_METHOD(Game::PostseasonSeries, LossesOf);
NUVEX_SCRIPT_METHOD(Game::PostseasonSeries, DrawsOf);
NUVEX_SCRIPT_LIST(Game::PostseasonSeries*);
