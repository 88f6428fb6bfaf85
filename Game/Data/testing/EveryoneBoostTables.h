#pragma once
// Loads the boost tables so that each id is an event boost and an item
// boost for anyone in a lineup slot (BoostTesting::EveryoneBoostAssets);
// the ability bonus rows stay the caller's. Test-only.
#include <vector>
#include "Game/Data/BoostEffectTables.h"
#include "Game/Data/CoachSkillTables.h"
#include "Game/Data/CoachTables.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/testing/BoostTableRows.h"

namespace BoostTesting
{
inline void UnloadEveryoneBoosts()
{
    Game::CoachTable::get_Instance()->Unload();
    Game::CoachSkillTable::get_Instance()->Unload();
    Game::SlotConditionTable::get_Instance()->Unload();
    Game::ItemBoostTable::get_Instance()->Unload();
}

// False when a table did not load.
inline bool LoadEveryoneBoosts(const std::vector<int>& ids)
{
    UnloadEveryoneBoosts();
    DataTableTesting::ScopedTableAssets assets;
    for (const auto& [name, rows] : EveryoneBoostAssets(ids))
        assets.Set(name, rows);
    return Game::CoachTable::get_Instance()->Load() && Game::CoachSkillTable::get_Instance()->Load()
        && Game::SlotConditionTable::get_Instance()->Load() && Game::ItemBoostTable::get_Instance()->Load();
}
}  // namespace BoostTesting
