#pragma once
// PlayerPosition: a player's primary position as the player table records
// it, and which position codes are pitchers'. Codes 1 to 12 are playing
// positions (1 pitcher, 2 catcher, 3 to 6 the infield, 7 to 9 the outfield,
// 10 starter, 11 reliever, 12 closer); 13 is none.
#include <cstdint>

namespace Game
{
class PlayerPosition
{
public:
    static constexpr int32_t kNone = 13;

    // The position code of the player's row; 13 when the player has no row
    // (the table logs the miss).
    static int32_t GetPrimary(int32_t playerId);
    // True for 1, 10, 11 and 12.
    static bool IsPitcher(int32_t position);
};
}  // namespace Game
