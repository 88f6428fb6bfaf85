#pragma once
// TableSets: the registration of every data table in the game's fixed
// load order, eleven groups run in this order by GameBootstrap::LoadTables.
// Each group registers its tables' singletons (made empty on first use) in
// its listed order. A table that is not built yet is left out of its group;
// when it is built it goes in at its listed place, between the neighbours
// the comments name.
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class TableSets : public ScriptingObject
{
public:
    static void RegisterMatchTables();
    static void RegisterExtraTables();
    static void RegisterReserved();
    static void RegisterPlayTables();
    static void RegisterUiTables();
    static void RegisterDefenseTables();
    static void RegisterLobbyTables();
    static void RegisterAppTables();
    static void RegisterScenarioTables();
    static void RegisterFeatureTables();
    static void RegisterFeaturePanelTables();
    // The eleven groups in order.
    static void RegisterAll();
};
}  // namespace Game
