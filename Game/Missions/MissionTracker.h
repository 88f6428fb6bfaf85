#pragma once
// MissionTracker: the user's missions as the game server reports them. It
// owns four stores, created by Init in this order when missing and cleared
// and dropped by Reset in the same order: TrackStore (the MissionBook of
// the current stage's missions), Missions (the
// MissionStore built from the mission tables), RecordStore and ExtraStore.
// The start-up calls Init after the tables are loaded; the server's mission
// replies call UpdateMission once per record (group, mission, count, an
// unused byte, rewarded = 1), in the reply's order.
//
// Without a mission store every query answers false or null and nothing
// changes.
#include <cstdint>
#include "Game/Core/Singleton.h"

namespace Game
{
class ExtraStore;
class MissionBook;
class MissionEntry;
class MissionStore;
class RecordStore;

class MissionTracker : public Singleton<MissionTracker>
{
public:
    MissionBook* m_TrackStore;
    MissionStore* m_Missions;
    RecordStore* m_RecordStore;
    ExtraStore* m_ExtraStore;

    MissionBook* get_TrackStore() { return m_TrackStore; }
    void set_TrackStore(MissionBook* store) { m_TrackStore = store; }
    MissionStore* get_Missions() { return m_Missions; }
    void set_Missions(MissionStore* store) { m_Missions = store; }
    RecordStore* get_RecordStore() { return m_RecordStore; }
    void set_RecordStore(RecordStore* store) { m_RecordStore = store; }
    ExtraStore* get_ExtraStore() { return m_ExtraStore; }
    void set_ExtraStore(ExtraStore* store) { m_ExtraStore = store; }

    // Creates and initialises each missing store; a store already there
    // stays as it is.
    void Init();
    // Clears and drops each store that is there.
    void Reset();

    void UpdateMission(int32_t group, int32_t mission, int32_t count, bool rewarded);
    bool HasAchieved(int32_t group, int32_t mission);
    MissionEntry* GetCurrentEntry(int32_t group);

    // False as soon as any entry (groups in table order) is not done; true
    // without entries or without a mission store. Only a later step's
    // update marks an entry done, so a group's last step never is: true
    // means no group holds an entry.
    static bool AllDone();
    // The first group, in table order, holding an entry that is not done:
    // its id in `group` and its stored list. Null with group 0 when there
    // is none.
    static ScriptingListOf<MissionEntry*>* FirstOpen(int32_t& group);
};
}  // namespace Game
