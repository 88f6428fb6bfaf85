#pragma once
// SeasonMatchSides: the side of a season game built from the club's preset
// roster of the season type and added to the match's team list.
#include <cstdint>

namespace Game
{
class MatchInfo;

class SeasonMatchSides
{
public:
    // The rotation index (games played modulo 5) picks the starter; the
    // user flag marks the user's club. False, logged, for a missing match
    // or a club without rows of the season type.
    static bool LoadTeam(MatchInfo* info, int32_t side, int32_t seasonTypeId, int32_t teamId, int32_t rotationIndex, bool isUserTeam);

    // Test seam: installed, it is called instead of the roster build.
    using Loader = bool (*)(MatchInfo* info, int32_t side, int32_t seasonTypeId, int32_t teamId, int32_t rotationIndex, bool isUserTeam);
    static inline Loader s_Loader = nullptr;
};
}  // namespace Game
