#pragma once
// The ranked ladders' stat sheets: the data hub keeps a ladder's sheets as
// plain script objects (the sheet class lives here, above the hub) and
// reaches them through these operations, which start-up installs.
#include "Game/Data/Hub/LeagueGroups.h"

namespace Game
{
class LadderSheets
{
public:
    // Find-or-add of a batter and a pitcher line (a missing sheet made
    // first with the keys (instance id, team id) and no third list), and
    // the clear that drops every line.
    static LeagueSheetAccess Access();
};
}  // namespace Game
