#pragma once
// TournamentUtil: the tournament feature's statics that turn bracket
// numbers into counts and labels.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class TournamentUtil : public ScriptingObject
{
public:
    static constexpr int32_t kFinalTextId = 950055;
    static constexpr int32_t kRoundOfTextId = 950054;
    static constexpr int32_t kModeOneTextId = 930172;

    // 2 to the power (roundCount - round + 1), in single precision,
    // truncated toward zero: round 1 of 5 gives 32, round 7 of 5 gives 0.
    // A power beyond int32 (a round far below the count) saturates at
    // int32's maximum.
    static int32_t TeamsInRound(int32_t round, int32_t roundCount);
    // The final's text up to 2 teams; else "round of <count>".
    static ScriptingStringPtr GetRoundLabel(int32_t teamCount);
    // Mode 1's text; empty for every other mode.
    static ScriptingStringPtr GetModeLabel(int32_t mode);
};
}  // namespace Game
