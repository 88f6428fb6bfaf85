#include "Game/Data/GameBootstrap.h"
#include "Game/Core/AppConfig.h"
#include "Game/Data/ProgressTables.h"
#include "Game/Data/SlotItemTable.h"
#include "Game/Data/TableRegistry.h"
#include "Game/Data/TableSets.h"

namespace Game
{
bool GameBootstrap::LoadTables()
{
    TableRegistry* registry = TableRegistry::get_Instance();
    if (registry->HasTables())
    {
        if (registry->get_PassComplete())
            return false;
        // The last pass stopped at a malformed table: start over rather than
        // run the game over the tables it left empty.
        registry->UnloadAll();
    }
    TableSets::RegisterAll();
    // The progress states made from here on find their rows in the tables.
    InstallProgressLookups();
    // Their slots take their bonuses from the slot-item table.
    InstallSlotItemBonuses();
    registry->LoadAll();
    return true;
}

void GameBootstrap::UnloadTables()
{
    TableRegistry::get_Instance()->UnloadAll();
}

AppConfig* GameBootstrap::get_AppConfig()
{
    return AppConfig::get_Current();
}

AppConfig* GameBootstrap::LoadAppConfig()
{
    return AppConfig::Load();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::GameBootstrap, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "GameBootstrap");
NUVEX_SCRIPT_METHOD(Game::GameBootstrap, LoadTables);
NUVEX_SCRIPT_METHOD(Game::GameBootstrap, UnloadTables);
NUVEX_SCRIPT_METHOD(Game::GameBootstrap, get_AppConfig);
NUVEX_SCRIPT_METHOD(Game::GameBootstrap, LoadAppConfig);
