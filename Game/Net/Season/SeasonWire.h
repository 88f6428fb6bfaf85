#pragma once
// What the season (79xx) and league (78xx) families share on the wire: the
// stat counters of the statistics replies and their application to the
// clubs, the standings of the teams replies, the day's complete result set
// with its results and lines sent at the end of a day, the postseason
// reply's bracket results and the round report. Each reader reads its
// whole block into plain values; the appliers then change the season.
#include <cstdint>
#include <vector>
#include "Game/Core/ResultCode.h"

namespace Game
{
class BatterStatLine;
class Matchday;
class PacketReader;
class PitcherStatLine;
class SeasonClub;
class SeasonState;
class TeamLineup;

namespace SeasonWire
{
constexpr int32_t kCounters = 18;

struct Counters
{
    int32_t values[kCounters] = {};
};

struct TeamCounters
{
    int32_t teamId = 0;
    Counters counters;
};

struct PlayerCounters
{
    int32_t instanceId = 0;
    Counters counters;
};

// 18 x int32.
Counters ReadCounters32(PacketReader* reader);
// byte N; N x {int32 team id, 18 x int32}.
std::vector<TeamCounters> ReadTeamCounters(PacketReader* reader);
// byte N; N x {int32 instance id, 18 x int16}.
std::vector<PlayerCounters> ReadPlayerCounters(PacketReader* reader);

// A team totals record's lines: pitching counters 0-17 when 0 or above,
// batting 0-14 when above 0 (15-17 dropped).
void SetPitching(PitcherStatLine* line, const Counters& counters);
void SetBatting(BatterStatLine* line, const Counters& counters);

// Each entry's counters into its club's totals record (pitching or
// batting). A club outside the season: skipped when missingTeam is 0, else
// that detail. A club without totals record: missingTotals.
ResultCode ApplyTeamTotals(SeasonState* season, const std::vector<TeamCounters>& entries, bool pitching, uint16_t missingTeam, uint16_t missingTotals);
// Each entry a new season line of the player (found among the clubs'
// rosters) on his club's sheet; a player no club holds: missingPlayer.
ResultCode ApplyPlayerLines(SeasonState* season, const std::vector<PlayerCounters>& entries, bool pitching, uint16_t missingPlayer);

// A club's standing as the teams replies load it: wins, losses, draws,
// the win ratio (0 without a decided game), games played and the loaded
// copy of the record.
void SetStanding(SeasonClub* club, int32_t wins, int32_t losses, int32_t draws);

// The day's result set when each of its games has a final result, else
// null.
Matchday* CompleteDay(SeasonState* season);
// The day's results of the games the team does not play (first team the
// home team): int32 own-game value, byte count, the games. 1001 without a
// complete day (nothing sent); SendFailed for more than 255 games.
ResultCode SendDayResults(uint16_t opcode, SeasonState* season, int32_t teamId);
// The day's pitcher, then batter lines as uint16 counters, unmarked. 1001
// without a complete day, 1002 without lines, SendFailed over 255.
ResultCode SendDayStats(uint16_t opcode, SeasonState* season);

// The postseason reply after its result code: three bytes, team values
// (value C the club's seed, B its standing's rank), eight-byte groups, game
// results applied to the bracket. homeFirst: the reply names the home team
// first (the season family), else the away team (the league family).
void ParsePostseason(PacketReader* reader, SeasonState* season, bool homeFirst);
// The round report of the round's played games from the first game on,
// each with the away team first: 1001 without the round, 1002 without
// games, SendFailed over 255.
ResultCode SendRoundReport(uint16_t opcode, SeasonState* season, int32_t round, int32_t firstGame);
// The round report reply after its result code: the next round R and an
// ignored list; pending phase R - 1 when above 6, else R; pending day 1.
void ParseRoundReport(PacketReader* reader, SeasonState* season);

// One side of a match set-up from a team of the season's club list: made
// when the slot is empty; owner = the signed-in user's team id on the
// player's side, else the team id; the team id and name; the player's-side
// flag; 0 as its extra value; the side value; the look: the player-side
// value on the player's side and 0 on the other, the team row's own look
// when that is 0 or below. False, the slot untouched, for a team outside the
// club list.
bool FillSide(SeasonState* season, TeamLineup*& side, int32_t teamId, int32_t sideValue, bool playersSide, int32_t playerSideValue);
// The display name of a team: its club's name text; empty without rows.
ScriptingStringPtr TeamName(int32_t teamId);

ResultCode Failure(uint16_t detail);
void Log(const char* format, std::initializer_list<int32_t> values);
}  // namespace SeasonWire
}  // namespace Game
