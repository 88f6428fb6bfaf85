#pragma once
// The players of a team's default lineup, as the player store's main group
// holds them: one record per TeamLineupTable row of the team, in file
// order, made from the row's player id (instance id = player id), given the
// row's assigned position and order (the record keeps them in its pitcher
// fields for a pitcher, in its batter fields otherwise) and its progress
// built. The player store's FromTeamLineup fills its main group with this
// list; the function moves into the store when the store lands.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class PlayerRecord;

// Null when the team has no lineup row (after the lineup table's log
// entry). A row whose player id has no player-table row is left out (the
// player table logs the miss).
ScriptingListOf<PlayerRecord*>* BuildTeamLineupPlayers(int32_t teamId);
}  // namespace Game
