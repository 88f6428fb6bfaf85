#pragma once
// TableRegistry: the ordered list of every data table (registration order,
// no repeats). It refers to the tables (each is its own singleton) and
// drives the start-up load and the reset unload through IDataTable.
//
// A load pass that a malformed table ends (the error is not caught here)
// leaves the pass marked incomplete, so that the next start-up unloads and
// loads everything again instead of going on over empty tables.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class TableRegistry : public Singleton<TableRegistry>
{
public:
    // The tables, as objects implementing IDataTable; unloading empties
    // entries before the list is cleared.
    ScriptingListOf<ScriptingObject*>* m_Tables;
    // False from the start of a load pass until it has run to its end.
    bool m_PassComplete;

    void Construct();

    bool HasTables();
    // False for null; false with one GameLog.ErrorFormat entry (the table's
    // Describe text) when the same object is already registered; otherwise
    // appends it.
    bool Register(IDataTable* table);
    // Loads every table in order, one GameLog.WarningFormat (loaded) or
    // GameLog.ErrorFormat (failed) entry each, and goes on after a failed
    // one; true. A table's error leaves the pass there, uncaught.
    bool LoadAll();
    // Unloads every table in order, then empties the list.
    void UnloadAll();
    ScriptingStringPtr Describe();
    int32_t get_Count();
    // True unless a load pass was started and did not reach its end.
    bool get_PassComplete() { return m_PassComplete; }

    static IDataTable* AsTable(ScriptingObject* entry);
};
}  // namespace Game
