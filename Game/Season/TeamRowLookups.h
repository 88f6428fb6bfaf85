#pragma once
// What the season reads of a club's team-table row: its stadium (the home
// team's, for a season game) and the club key a season entry keeps. Both
// answer 0 when the club has no row.
#include <cstdint>

namespace Game
{
class TeamStadium
{
public:
    static int32_t Get(int32_t teamId);
};

class TeamRowValue
{
public:
    static int32_t Get(int32_t teamId);
};
}  // namespace Game
