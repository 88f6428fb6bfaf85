#pragma once
// UpgradeBook: the user's upgrade book as the server reports it. A
// snapshot (UpgradeSnapshot: values, then the levels of the entries named)
// arrives with the login's user data and in the upgrade book reply; Apply
// gives book kinds 1, 3 and 4 the snapshot's first three values, resets
// every entry and sets the level of each entry the snapshot names. The
// login's snapshot is also kept as the book's own. Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
class UpgradeLevel : public ScriptingObject
{
public:
    int32_t m_Id;
    int32_t m_Level;
};

class UpgradeSnapshot : public ScriptingObject
{
public:
    ScriptingListOf<int32_t>* m_Values;        // the first three are used
    ScriptingListOf<UpgradeLevel*>* m_Levels;

    void Construct();
};

class UpgradeBook : public ScriptingObject
{
public:
    static constexpr int32_t kKinds = 5;  // kinds 0 to 4

    ScriptingArrayOf<int32_t>* m_KindValues;
    ScriptingListOf<UpgradeLevel*>* m_Entries;  // the entries with a level
    UpgradeSnapshot* m_Snapshot;                 // the login's, null before it

    void Construct();

    // Kinds 1, 3, 4 := values 0, 1, 2 (a value the snapshot lacks gives
    // 0); every entry reset, then each named entry's level set. Null does
    // nothing.
    void Apply(UpgradeSnapshot* snapshot);
    // A level-up the server confirmed: the entry (added when the book holds
    // none) takes the level, kinds 1, 3, 4 := values 0, 1, 2. Values
    // shorter than three raise IndexOutOfRangeException before anything
    // changes.
    void LevelUp(int32_t id, int32_t level, ScriptingArrayOf<int32_t>* values);
    // The value of kind 0 to 4; 0 for any other kind.
    int32_t GetKindValue(int32_t kind);
    // The level of the entry; 0 when the book holds none.
    int32_t GetLevel(int32_t id);
    UpgradeSnapshot* get_Snapshot() { return m_Snapshot; }
    void set_Snapshot(UpgradeSnapshot* value) { m_Snapshot = value; }
};
}  // namespace Game
