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
class ChallengeRecord;
class ClubRow;
class MatchInfo;
class PlayerRecord;
class PlayerStore;
class SavedLineup;
class SetGroupRow;
class SideRequest;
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

    // The set-up operations. Each gathers a side's players, builds the side,
    // fills in whose side it is (user flag, owner id, side, icon id, name),
    // adds it to the match's team list (MatchTeamList::Add: an earlier side
    // of the same owner id is replaced), writes a warning entry and answers
    // true. A missing MatchInfo logs an error and answers false; a build
    // that fails logs the match mode, the side and the team id and answers
    // false, the team list unchanged. The user's side takes the user's
    // profile id as owner id (UserInfo::get_MyTeamId).

    // The preset roster of (set id, team id): each entry's player made with
    // its lineup, its form from the entry's form level, its progress
    // refreshed with the entry's skills, and, with the set's template for
    // the player's kind, the growth level and the 21 ability values under
    // key 3. No entries: false, without a log of its own. Icon: the user's,
    // else 1.
    static bool AddPresetRosterSide(MatchInfo* info, int32_t side, int32_t setId, int32_t teamId, int32_t starterSlot, bool isUser);
    // One preset roster entry prepared as AddPresetRosterSide does; null
    // when the player id has no row.
    static PlayerRecord* PreparePresetPlayer(SetGroupRow* entry, int32_t setId);
    // A saved lineup: stored players cloned by instance id (a missing one is
    // logged and left out), instance ids of 0 or below made afresh; every
    // player at form code 2 in the entry's place. Icon 0.
    static bool AddSavedLineupSide(MatchInfo* info, int32_t side, PlayerStore* store, SavedLineup* lineup, bool isUser);
    // The store's main players with the special pitcher (instance id
    // 2147483647) in the place of the first player of pitching slot 0 and
    // the featured player in the place of the first player of his person,
    // else of every player with batting order 0. Owner 101 for side 0, 102
    // otherwise; icon 0. No featured player: logged, false.
    static bool AddChallengeSide(MatchInfo* info, int32_t side, int32_t teamId, PlayerStore* store, PlayerRecord* featured, bool isUser,
                                 int32_t specialPitcherId);
    static bool AddChallengeSideFor(MatchInfo* info, int32_t side, ChallengeRecord* record, PlayerStore* store, int32_t specialPitcherId);
    // The lineup's players cloned from the user's store (BuildTeamFromStore).
    // The side's name is the given one; null leaves it without a name.
    static bool AddStoreLineupSide(MatchInfo* info, ScriptingListOf<PlayerRecord*>* lineup, int32_t ownerId, int32_t side, int32_t teamId,
                                   int32_t iconId, ScriptingStringPtr name, int32_t starterSlot, bool isUser);
    static bool AddStoreLineupSideNoIcon(MatchInfo* info, ScriptingListOf<PlayerRecord*>* lineup, int32_t ownerId, int32_t side, int32_t teamId,
                                         ScriptingStringPtr name, int32_t starterSlot, bool isUser);
    // The given list. A given name (the empty text too) replaces the club
    // name; null keeps it.
    static bool AddListSide(MatchInfo* info, ScriptingListOf<PlayerRecord*>* players, int32_t ownerId, int32_t side, int32_t teamId,
                            int32_t iconId, ScriptingStringPtr name, int32_t starterSlot, bool isUser);
    // The event roster whose id is the team id, each player with the event
    // mode's form level. No roster: false. Icon 0.
    static bool AddEventRosterSide(MatchInfo* info, int32_t side, int32_t teamId, int32_t starterSlot, bool isUser);
    // The given list with every build argument; the name as AddListSide.
    static bool AddSide(MatchInfo* info, ScriptingListOf<PlayerRecord*>* players, int32_t ownerId, int32_t side, int32_t teamId, int32_t iconId,
                        int32_t lookOverride, int32_t starterSlot, int32_t starterLoad, ScriptingStringPtr name, bool isUser);
    // AddSide with the record's values and its store's main players.
    static bool AddSideFromRequest(MatchInfo* info, SideRequest* request);
    // The team's own roster (the first team roster table only), each player
    // with the team-roster mode's form level, through AddSide with owner id
    // = team id. No roster: false.
    static bool AddTeamRosterSide(MatchInfo* info, int32_t side, int32_t teamId, int32_t iconId, ScriptingStringPtr name, int32_t starterSlot,
                                  int32_t starterLoad, bool isUser);
    static bool AddTeamRosterSideWithLook(MatchInfo* info, int32_t side, int32_t teamId, int32_t iconId, int32_t lookOverride,
                                          ScriptingStringPtr name, int32_t starterSlot, int32_t starterLoad, bool isUser);

    // The owner ids of the two challenge sides.
    static constexpr int32_t kChallengeOwnerSide0 = 101;
    static constexpr int32_t kChallengeOwnerSide1 = 102;
    // The special pitcher's instance id (the largest 32-bit value).
    static constexpr int32_t kSpecialPitcherInstanceId = 2147483647;
};
}  // namespace Game
