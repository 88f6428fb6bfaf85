#pragma once
// GameConfig: the build-wide switch board. The build variant selects
// per-variant data (the match set-up's rules, the event director's filter,
// table fallbacks), the inning count sizes the scoreboard and its line-score
// views, and the server list tells the session client where the game's
// servers are. The data side of the start-up sets all three. Main thread.
#include "Game/Core/GameScriptClass.h"

namespace Game
{
// One game server: a host name or dotted address, and a port. The JSON
// member names are these field names.
class ServerListEntry : public ScriptingObject
{
public:
    ScriptingStringPtr host;
    int32_t port;
};

// The server list document: {"servers": [{"host": ..., "port": ...}, ...]}.
class ServerList : public ScriptingObject
{
public:
    ScriptingArrayOf<ServerListEntry*>* servers;

    // Zero for a list without its array.
    int32_t get_Count() const;
    // Null past the end (and below 0).
    ServerListEntry* GetAt(int32_t index) const;
};

class GameConfig : public ScriptingObject
{
public:
    // The resource path of the server list's text asset.
    static constexpr const char* kServerListResource = "Config/ServerList";
    static constexpr int32_t kDefaultInningCount = 12;

    static inline int32_t s_Variant = 0;
    static inline int32_t s_InningCount = kDefaultInningCount;
    static inline ServerList* s_ServerList = nullptr;

    static int32_t get_Variant() { return s_Variant; }
    static void SetVariant(int32_t variant) { s_Variant = variant; }
    static bool get_IsVariant1() { return s_Variant == 1; }
    static bool get_IsVariant2() { return s_Variant == 2; }
    static bool get_IsVariant3() { return s_Variant == 3; }
    static bool get_IsVariant4() { return s_Variant == 4; }

    static int32_t get_InningCount() { return s_InningCount; }
    static void SetInningCount(int32_t count) { s_InningCount = count; }

    // Null before a list was read.
    static ServerList* get_ServerList() { return s_ServerList; }
    // Reads the server list's text asset and parses it (SetServerListJson).
    // A missing asset leaves the stored list as it is and returns it.
    static ServerList* LoadServerList();
    // Parses the text as a server list, stores and returns it. Text that
    // does not parse raises the JSON reader's exception and keeps the
    // stored list.
    static ServerList* SetServerListJson(ScriptingStringPtr text);

    // Back to the values before any configuration (tests).
    static void ResetForTests();
};
}  // namespace Game
