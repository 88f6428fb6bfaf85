#pragma once
// TeamDataUtil: computations over players, teams and lineups that lobby
// screens, replies and the match set-up share. Stateless; main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class AbilitySet;
class ItemBoostRow;
class PlayerRecord;

class TeamDataUtil : public ScriptingObject
{
public:
    // Walks the row's (condition, effect) pairs in order: the first pair
    // whose condition exists and matches the player and whose effect exists
    // gives its ability block (true). False, block null, when none does.
    static bool FindBoostEffect(PlayerRecord* player, ItemBoostRow* row, AbilitySet*& block);
    // The value of the first (key, value) pair with the key; 0 when none.
    static int32_t GetPairValue(int32_t key, ScriptingArrayOf<int32_t>* keys, ScriptingArrayOf<int32_t>* values);
};
}  // namespace Game
