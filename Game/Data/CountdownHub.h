#pragma once
// CountdownHub: the game's shared countdowns: one main countdown that the
// login's user data starts, and a list of entries (seconds, callback) whose
// callbacks run once their time has come. Tick runs what is due; the
// owner of the frame loop calls it. Main thread only.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
class ExpireTimer;

class CountdownEntry : public ScriptingObject
{
public:
    using Callback = void (*)();
    ExpireTimer* m_Timer;
    Callback m_Callback;  // may be null
};

class CountdownHub : public Singleton<CountdownHub>
{
public:
    ExpireTimer* m_Main;  // null until StartMain
    ScriptingListOf<CountdownEntry*>* m_Entries;

    void Construct();

    // Starts the main countdown of the seconds unless one exists.
    void StartMain(int32_t seconds);
    ExpireTimer* get_Main() { return m_Main; }
    // An entry that runs the callback once the seconds have passed.
    void Add(int32_t seconds, CountdownEntry::Callback callback);
    int32_t get_Count() { return m_Entries->m_Size; }
    // Runs (in order) and drops every entry whose time has come.
    void Tick();
    // No main countdown, no entries.
    void Reset();
};
}  // namespace Game
