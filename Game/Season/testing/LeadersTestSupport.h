#pragma once
// Test helpers of the season's leaders, awards and knockout event: clubs
// with a league and a number of games played, and season batter and
// pitcher lines with chosen counters.
#include <cstdint>
#include <initializer_list>
#include <utility>
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Season/SeasonClub.h"
#include "Game/Season/SeasonTeamStatSheet.h"
#include "Game/Season/TeamStanding.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace LeadersTesting
{
inline Game::SeasonClubList* NewClubs()
{
    Game::SeasonClubList* clubs = ScriptNew<Game::SeasonClubList>();
    clubs->Init();
    return clubs;
}

// A club of the league with that many games (all wins).
inline Game::SeasonClub* AddClub(Game::SeasonClubList* clubs, int32_t teamId, int32_t leagueId, int32_t games, bool user = false)
{
    Game::SeasonClub* club = Game::MatchNew<Game::SeasonClub>(teamId, user ? 0 : 1, nullptr, leagueId, 0, user);
    club->m_Standing->m_Wins = games;
    return clubs->AddUnique(club);
}

// A season batter line of the club: games 1 unless given, then the given
// (counter, value) pairs.
inline Game::BatterStatLine* AddBatter(Game::SeasonClub* club, int32_t instanceId, std::initializer_list<std::pair<int32_t, int32_t>> counters)
{
    Game::BatterStatLine* line = club->m_SeasonStats->AddBatter(instanceId, instanceId + 1000, club->m_TeamId);
    line->SetStat(0, 1);
    for (const auto& counter : counters)
        line->SetStat(counter.first, counter.second);
    return line;
}

inline Game::PitcherStatLine* AddPitcher(Game::SeasonClub* club, int32_t instanceId, std::initializer_list<std::pair<int32_t, int32_t>> counters)
{
    Game::PitcherStatLine* line = club->m_SeasonStats->AddPitcher(instanceId, instanceId + 1000, club->m_TeamId);
    line->SetStat(0, 1);
    for (const auto& counter : counters)
        line->SetStat(counter.first, counter.second);
    return line;
}

// Batter counters by name.
constexpr int32_t kGames = 0;
constexpr int32_t kPlateAppearances = 1;
constexpr int32_t kSingles = 3;
constexpr int32_t kHomeRuns = 6;
constexpr int32_t kRunsBattedIn = 7;
constexpr int32_t kErrors = 14;
// Pitcher counters by name.
constexpr int32_t kOuts = 1;
constexpr int32_t kWins = 2;
}  // namespace LeadersTesting
