#pragma once
// The mission board's tree above the table missions: a MissionGroup per
// group row of BoardGroupTable, holding a MissionSubGroup per sub-group row
// (ordered by the rows' order column, stable), each listing a TableMission
// per step-1 row of BoardMissionTable of that sub-group, in file order.
// The missions built join the book handed down (the RecordStore being
// built).
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class BoardGroupRow;
class RecordStore;
class TableMission;

class MissionSubGroup : public ScriptingObject
{
public:
    ScriptingStringPtr m_Name;
    ScriptingListOf<TableMission*>* m_Missions;

    void Construct(BoardGroupRow* row, RecordStore* book);
    void Construct() { Construct(nullptr, nullptr); }
    static MissionSubGroup* New(BoardGroupRow* row, RecordStore* book);

    ScriptingStringPtr get_Name() { return m_Name; }
    // A non-null mission of the list is in that state (ProgressState).
    bool HasState(int32_t state);
};

class MissionGroup : public ScriptingObject
{
public:
    ScriptingStringPtr m_Name;
    ScriptingListOf<MissionSubGroup*>* m_SubGroups;

    void Construct(BoardGroupRow* row, RecordStore* book);
    void Construct() { Construct(nullptr, nullptr); }
    static MissionGroup* New(BoardGroupRow* row, RecordStore* book);

    ScriptingStringPtr get_Name() { return m_Name; }
    // A new list of the indices of the sub-groups that have a mission in
    // that state.
    ScriptingListOf<int32_t>* SubGroupsWithState(int32_t state);
};
}  // namespace Game
