#pragma once
// BattedBallPresetTable: preset batted balls (launch angle, direction,
// speed) in two groups, with a random pick per group. Kept for the data
// the game ships; the defence computes its batted balls itself.
//
// 4 columns: group (0 or 1; not kept in the preset), launch angle,
// direction, speed. A row of another group is dropped without an error. A
// short row or a bad number raises and stops the load keeping the rows
// before.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class BattedBallPreset : public ScriptingObject
{
public:
    float m_LaunchAngle;
    float m_Direction;
    float m_Speed;

    using ScriptingObject::Construct;
    void Construct(float launchAngle, float direction, float speed);
};

class BattedBallPresetTable : public Singleton<BattedBallPresetTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "BattedBallPresetTable";
    static constexpr int32_t kGroupCount = 2;
    // What an empty group answers.
    static constexpr float kDefaultSpeed = 200.0f;

    // One list per group.
    ScriptingArrayOf<ScriptingListOf<BattedBallPreset*>*>* m_Groups;

    void Construct();

    // "BattedBallPresetTable (2 groups: <rows of 0>, <rows of 1> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    // Empties both groups (the table's Clear).
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    void Clear() { Unload(); }

    // Appends the preset to its group; false, dropping it, for a group
    // outside 0 and 1.
    bool Add(int32_t group, BattedBallPreset* preset);
    // A preset of the group drawn with the engine's integer random range; a
    // new (0, 0, 200) for an empty group. A group outside 0 and 1 is the
    // caller's fault: logged, and answered as an empty group.
    static BattedBallPreset* PickRandom(int32_t group);
    static ScriptingListOf<BattedBallPreset*>* GetGroup(int32_t group);
};
}  // namespace Game
