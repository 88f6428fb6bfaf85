#pragma once
// GameBootstrap: the game's start-up and reset routines. Only their table
// part lives here so far (loading every table before any manager starts,
// and emptying them on reset); the rest of start-up (the id registry, the
// persistent root, the managers, the exception report) comes with the
// bootstrap's owner, who keeps these two as they are.
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class AppConfig;

class GameBootstrap : public ScriptingObject
{
public:
    // False, doing nothing, while the registry holds tables from a complete
    // load pass. After a pass a malformed table ended, unloads and empties
    // the registry first. Then registers the eleven groups, loads them all
    // and answers true. A malformed table's error reaches the caller.
    static bool LoadTables();
    // Unloads every table and empties the registry.
    static void UnloadTables();

    // The game's configuration record, loaded on the first read and cached
    // (AppConfig.get_Current: the cache sits beside the record, below the
    // asset loader that reads it).
    static AppConfig* get_AppConfig();
    // Loads the record from its text asset (AppConfig.Load); any failure
    // raises one exception naming the resource.
    static AppConfig* LoadAppConfig();
};
}  // namespace Game
