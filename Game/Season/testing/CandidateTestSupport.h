#pragma once
// Test helpers of the candidate pools and the season line-up builder: a
// fixed scorer (every score is the line's mark, counter 17, plus the offset
// of the scoring operation), stat lines with their marks and counters, and
// player rows of chosen positions and persons.
#include <cstdint>
#include "Game/Data/PlayerTables.h"
#include "Game/Data/Players/PlayerRecordTestTables.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Model/TeamStatSheet.h"
#include "Game/Season/ICandidateScorer.h"
#include "Game/Season/SeasonClub.h"
#include "Game/Season/SeasonTeamStatSheet.h"
#include "Game/Season/TeamStanding.h"

namespace CandidateTesting
{
constexpr int32_t kMarkCounter = 17;

// Registered by CandidatePoolTests.cpp.
class FixedScorer : public ScriptingObject, public Game::ICandidateScorer
{
public:
    int32_t batterOffset;
    int32_t starterOffset;
    int32_t relieverOffset;
    int32_t matchBatterOffset;
    int32_t matchPitcherOffset;

    int32_t ScoreBatter(Game::BatterStatLine* line) override { return Mark(line) + batterOffset; }
    int32_t ScoreStarter(Game::PitcherStatLine* line) override { return Mark(line) + starterOffset; }
    int32_t ScoreReliever(Game::PitcherStatLine* line) override { return Mark(line) + relieverOffset; }
    int32_t ScoreMatchBatter(Game::BatterStatLine* line) override { return Mark(line) + matchBatterOffset; }
    int32_t ScoreMatchPitcher(Game::PitcherStatLine* line) override { return Mark(line) + matchPitcherOffset; }

    static int32_t Mark(Game::StatLineBase* line) { return line->GetStat(kMarkCounter); }
};

inline void SetMark(Game::StatLineBase* line, int32_t mark)
{
    (*line->m_Counters)[kMarkCounter] = mark;
}

// A batter line of the player (instance id = player id unless given) with
// that mark and plate appearances: the sheet's own line when a sheet is
// given.
inline Game::BatterStatLine* Batter(Game::TeamStatSheet* sheet, int32_t teamId, int32_t playerId, int32_t mark, int32_t plateAppearances = 0,
                                    int32_t instanceId = 0)
{
    const int32_t instance = instanceId != 0 ? instanceId : playerId;
    Game::BatterStatLine* line = sheet != nullptr ? sheet->AddBatter(instance, playerId, teamId) : Game::BatterStatLine::New(instance, playerId, teamId);
    SetMark(line, mark);
    line->SetStat(static_cast<int32_t>(Game::BatterStat::PlateAppearances), plateAppearances);
    return line;
}

inline Game::PitcherStatLine* Pitcher(Game::TeamStatSheet* sheet, int32_t teamId, int32_t playerId, int32_t mark, int32_t outs = 0,
                                      int32_t instanceId = 0)
{
    const int32_t instance = instanceId != 0 ? instanceId : playerId;
    Game::PitcherStatLine* line = sheet != nullptr ? sheet->AddPitcher(instance, playerId, teamId) : Game::PitcherStatLine::New(instance, playerId, teamId);
    SetMark(line, mark);
    line->SetStat(static_cast<int32_t>(Game::PitcherStat::Outs), outs);
    return line;
}

// A club of the league with that many games played (all won).
inline Game::SeasonClub* Club(int32_t teamId, int32_t leagueId, bool user, int32_t games, Game::PlayerStore* roster = nullptr)
{
    Game::SeasonClub* club = ScriptNew<Game::SeasonClub>();
    club->Construct(teamId, user ? 0 : 1, roster, leagueId, 0, user);
    club->m_Standing->m_Wins = games;
    return club;
}

// Player rows of chosen positions; every player is his own person (column
// 4: id x 100 + 4) unless SetPerson gives another. Loaded by Load, emptied at the end.
class PlayerRows
{
public:
    void Add(int32_t playerId, int32_t position)
    {
        PlayerRecordTesting::PlayerRowDesc desc;
        desc.id = playerId;
        desc.position = position;
        m_Tables.AddPlayer(desc);
    }
    void Load() { m_Tables.Load(); }
    // After Load.
    static void SetPerson(int32_t playerId, int32_t personId) { Game::PlayerTable::GetRow(playerId)->m_PersonId = personId; }

private:
    PlayerRecordTesting::PlayerRecordTables m_Tables;
};
}  // namespace CandidateTesting
