#pragma once
// EventRosterTable: the fixed squads of the event matches, by roster id (an
// event side's roster id is its team id). One row per line, 4 columns:
//
//   0 roster id, 1 player id, 2 order (batting order, or the pitching slot
//   of a pitcher), 3 position code
//
// A roster's rows stay in file order. Registered in the eighth group
// (after ScreenPairTable).
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class EventRosterRow : public ScriptingObject
{
public:
    int32_t m_RosterId;
    int32_t m_PlayerId;
    int32_t m_Order;
    int32_t m_Position;
};

using EventRosterRows = ScriptingListOf<EventRosterRow*>;

class EventRosterTable : public Singleton<EventRosterTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "EventRosterTable";

    DataTableMap* m_Map;  // roster id to EventRosterRows

    void Construct();

    // "EventRosterTable (<rosters> rosters)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    // Appends the row to its roster's list, made on the roster's first row.
    void AddRow(EventRosterRow* row);

    // The roster's rows in file order (the same list each time); null after
    // one error log entry (the description, the id) when it has none.
    static EventRosterRows* Get(int32_t rosterId);
};
}  // namespace Game
