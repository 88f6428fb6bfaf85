#pragma once
// SeasonMatchSides: the side of a season game built from the club's preset
// roster of the season type and added to the match's team list.
#include <cstdint>

namespace Game
{
class MatchInfo;
class PlayerStore;
class SeasonLineup;
class TournamentSlot;

class SeasonMatchSides
{
public:
    // The rotation index (games played modulo 5) picks the starter; the
    // user flag marks the user's club. False, logged, for a missing match
    // or a club without rows of the season type.
    static bool LoadTeam(MatchInfo* info, int32_t side, int32_t seasonTypeId, int32_t teamId, int32_t rotationIndex, bool isUserTeam);

    // The side from a season line-up, entry by entry in its order: an entry
    // with an instance id above 0 plays as a copy of the roster's player of
    // that instance id (left out when the roster lacks him), any other as a
    // new record of (instance id, player id) (left out without a player
    // row). Pitcher entries (positions 1, 10, 11, 12) take the pitcher
    // position and their slot as pitching order, the others the fielding
    // position and their batting order. The side's team is the line-up's;
    // the active club's side is the user's side. The season type only
    // labels the log. False, logged, for a missing match or a side that
    // cannot be built (no team or club row).
    static bool LoadLineup(MatchInfo* info, int32_t side, PlayerStore* roster, SeasonLineup* lineup, int32_t seasonTypeId, bool isActiveTeam);

    // Test seam: installed, it is called instead of the roster build.
    using Loader = bool (*)(MatchInfo* info, int32_t side, int32_t seasonTypeId, int32_t teamId, int32_t rotationIndex, bool isUserTeam);
    static inline Loader s_Loader = nullptr;

    // The side of a knockout game: the slot's entrant alone (his player
    // record, club and user flag) as a side of one player, owned by the
    // entrant's seed so that two entrants of one club stay two sides; the
    // settings value is the side's icon. The roster store is the user's,
    // whose entrant already holds a copy of the stored player. False,
    // logged, for a missing match, slot, entrant or player.
    static bool LoadEntrant(MatchInfo* info, int32_t side, TournamentSlot* slot, PlayerStore* rosterStore, int32_t settingsValue);

    // Test seam: installed, it is called instead of the side build.
    using EntrantLoader = bool (*)(MatchInfo* info, int32_t side, TournamentSlot* slot, PlayerStore* rosterStore, int32_t settingsValue);
    static inline EntrantLoader s_EntrantLoader = nullptr;
};
}  // namespace Game
