#pragma once
// Test helpers of the season: scheduled games, played results with side
// sheets, clubs in a list, team rows with stadiums, and a recording stand-in
// for the season side loader that adds a bare side to the match.
#include <cstdint>
#include <vector>
#include "Game/Data/Players/StatLines.h"
#include "Game/Data/TeamTable.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/MatchResult.h"
#include "Game/Match/Model/ScoreTotals.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Game/Match/Model/TeamStatSheet.h"
#include "Game/Season/ScheduledGame.h"
#include "Game/Season/SeasonClub.h"
#include "Game/Season/SeasonMatchSides.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace SeasonTesting
{
inline Game::ScheduledGame* NewGame(int32_t day, int32_t number, int32_t away, int32_t home, bool user = false, int32_t stageA = 0, int32_t stageB = 0)
{
    return Game::MatchNew<Game::ScheduledGame>(day, number, away, home, user, stageA, stageB, 0);
}

inline ScriptingListOf<Game::ScheduledGame*>* Games(std::initializer_list<Game::ScheduledGame*> games)
{
    ScriptingListOf<Game::ScheduledGame*>* list = ScriptListNew<Game::ScheduledGame*>(0);
    for (Game::ScheduledGame* game : games)
        ScriptListAdd(list, game);
    return list;
}

// A side sheet of the team with one batter line and one pitcher line;
// counter 3 of the batter and 17 of the pitcher hold the marks.
inline Game::TeamStatSheet* Sheet(int32_t teamId, int32_t instanceId, int32_t playerId, int32_t mark)
{
    Game::TeamStatSheet* sheet = Game::MatchNew<Game::TeamStatSheet>(teamId, teamId, false);
    sheet->AddBatter(instanceId, playerId, teamId)->SetFromServer(3, mark);
    sheet->AddPitcher(instanceId + 1, playerId + 1, teamId)->SetFromServer(17, mark);
    return sheet;
}

// A played result of that score with a sheet per side (away lines marked
// with the away runs + 1, home with the home runs + 1).
inline Game::MatchResult* Played(int32_t awayTeam, int32_t awayRuns, int32_t homeTeam, int32_t homeRuns)
{
    Game::MatchResult* result = ScriptNew<Game::MatchResult>();
    Game::Scoreboard* board = ScriptNew<Game::Scoreboard>();
    board->Init(1, 9);
    board->m_AwayTotals->m_Runs = awayRuns;
    board->m_HomeTotals->m_Runs = homeRuns;
    result->m_Scoreboard = board;
    result->m_AwayDesignatedPlayer = awayTeam + 1;
    result->m_HomeDesignatedPlayer = homeTeam + 1;
    result->m_AwaySheet = Sheet(awayTeam, awayTeam * 10, awayTeam * 10, awayRuns + 1);
    result->m_HomeSheet = Sheet(homeTeam, homeTeam * 10, homeTeam * 10, homeRuns + 1);
    return result;
}

inline Game::SeasonClubList* Clubs(std::initializer_list<int32_t> teamIds, int32_t userTeamId)
{
    Game::SeasonClubList* clubs = ScriptNew<Game::SeasonClubList>();
    clubs->Init();
    for (int32_t teamId : teamIds)
        clubs->AddUnique(Game::MatchNew<Game::SeasonClub>(teamId, teamId == userTeamId ? 0 : 1, nullptr, 1, 0, teamId == userTeamId));
    return clubs;
}

inline void AddTeamRow(int32_t teamId, int32_t stadiumId)
{
    Game::TeamRow* row = ScriptNew<Game::TeamRow>();
    row->m_TeamId = teamId;
    row->m_ClubId = teamId / 10;
    row->m_StadiumId = stadiumId;
    Game::TeamTable::get_Instance()->AddRow(row);
}

// A match side as the loader would leave it: the team id on that side, the
// user flag.
inline Game::TeamInfo* AddSide(Game::MatchInfo* info, int32_t side, int32_t teamId, bool isUser)
{
    Game::TeamInfo* team = ScriptNew<Game::TeamInfo>();
    team->m_TeamId = teamId;
    team->m_OwnerKey = teamId;
    team->m_Side = side;
    team->m_IsUser = isUser;
    info->get_Teams()->Add(team);
    return team;
}

struct LoadCall
{
    int32_t side, seasonTypeId, teamId, rotationIndex;
    bool isUser;
    bool operator==(const LoadCall& other) const
    {
        return side == other.side && seasonTypeId == other.seasonTypeId && teamId == other.teamId && rotationIndex == other.rotationIndex &&
               isUser == other.isUser;
    }
};

// Installs a side loader that records its calls and adds a bare side.
class LoaderRecorder
{
public:
    LoaderRecorder()
    {
        Calls().clear();
        Game::SeasonMatchSides::s_Loader = &Load;
    }
    ~LoaderRecorder() { Game::SeasonMatchSides::s_Loader = nullptr; }
    LoaderRecorder(const LoaderRecorder&) = delete;
    LoaderRecorder& operator=(const LoaderRecorder&) = delete;
    static std::vector<LoadCall>& Calls()
    {
        static std::vector<LoadCall> calls;
        return calls;
    }

private:
    static bool Load(Game::MatchInfo* info, int32_t side, int32_t seasonTypeId, int32_t teamId, int32_t rotationIndex, bool isUser)
    {
        Calls().push_back({side, seasonTypeId, teamId, rotationIndex, isUser});
        AddSide(info, side, teamId, isUser);
        return true;
    }
};
}  // namespace SeasonTesting
