#pragma once
// MatchSideBuilder: one side of a match (a TeamInfo) from a team id and a
// list of players, and the set-up operations that add such a side to a
// match's MatchInfo, one per source of players.
//
// The builder reads the team, club and look tables and the player table; it
// copies every player afresh, so the match never changes the caller's
// records. Its roster holds, from slot 0, the valid pitchers of the list in
// list order, then the valid fielders; empty slots follow. A batting place
// with position 0 and no valid player goes to the starting pitcher (the
// player whose pitching slot is the side's starter slot).
//
// Errors that stop a build are the runtime's managed exceptions and leave no
// side: more than 25 players (IndexOutOfRangeException), an empty element of
// the list or a lineup player missing from the user's store
// (NullReferenceException). Everything else answers null or false.
//
// Main thread only; every call makes new objects the caller then owns.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class ClubRow;
class PlayerRecord;
class TeamInfo;
class TeamRow;

class MatchSideBuilder : public ScriptingObject
{
public:
    static constexpr int32_t kRosterSlots = 25;
    static constexpr int32_t kMaxStarterSlot = 11;
    // The batting place the starting pitcher fills.
    static constexpr int32_t kStarterPlace = 0;

    // A new side, or null for a missing team row, club row (club id 0 or
    // below included) or list. Reads each source's id, assigned position,
    // batting order, pitching slot and form code; changes nothing of the
    // list. A pitcher whose pitching slot equals `starterSlot` as given
    // (before clamping) carries `starterLoad`.
    static TeamInfo* BuildTeam(int32_t teamId, int32_t starterSlot, ScriptingListOf<PlayerRecord*>* players, int32_t lookOverride,
                               int32_t starterLoad);
    // A new side whose slot i holds a clone of the user's stored player with
    // lineup player i's instance id (the stored player's own lineup fields,
    // form and values); null as BuildTeam. No pass split, no starter load.
    static TeamInfo* BuildTeamFromStore(int32_t teamId, int32_t starterSlot, ScriptingListOf<PlayerRecord*>* lineup);
    // Name (the club's name text), team id, club id (the team row's),
    // starter slot clamped to 0..11, 25 empty slots, look id (the override
    // when not 0, else the team row's), then look values A and B from
    // columns 4 and 3 of the look row (both 0 without one).
    static void FillTeamInfo(TeamInfo* info, int32_t teamId, int32_t starterSlot, ClubRow* club, TeamRow* teamRow, int32_t lookOverride);
    // Charges the starting pitcher: load = match tuning 27 (row position
    // equal to the assigned one) or 28, times the starter load; the excess
    // over the player's secondary bonus 16, when 1 or more, raises the
    // condition by tuning 32 or 33 per point, capped at tuning 31. Tuning
    // values are truncated toward zero.
    static void ApplyStarterLoad(PlayerRecord* player, int32_t starterLoad);
    // A clone of the player with the replaced player's batting order,
    // fielding position, pitching slot and pitcher position.
    static PlayerRecord* CloneIntoSlot(PlayerRecord* player, PlayerRecord* replaced);
    // 10 for pitching slots up to 4, 11 for 5 to 9, 12 from 10.
    static int32_t PitcherRoleForSlot(int32_t pitchingSlot);
};
}  // namespace Game
