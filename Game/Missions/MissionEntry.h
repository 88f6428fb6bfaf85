#pragma once
// MissionEntry: the user's state in one mission (a row of MissionTable,
// shared with the table, never copied): its state, the count shown against
// the row's target and whether a later step's update has completed it.
// States move only through Apply (as the server reports them, in any
// direction) and Complete.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class MissionRow;
class RewardRow;

enum class MissionState : int32_t
{
    NotStarted = 0,
    InProgress = 1,
    // Target reached, reward not claimed yet.
    Achieved = 2,
    Rewarded = 3,
};

class MissionEntry : public ScriptingObject
{
public:
    MissionState m_State;
    MissionRow* m_Row;
    int32_t m_Progress;
    bool m_Done;

    // Progress 0, not done.
    void Construct(MissionRow* row, MissionState state);
    void Construct() { Construct(nullptr, MissionState::NotStarted); }
    static MissionEntry* New(MissionRow* row, MissionState state);

    MissionState get_State() { return m_State; }
    void set_State(MissionState state) { m_State = state; }
    MissionRow* get_Row() { return m_Row; }
    void set_Row(MissionRow* row) { m_Row = row; }
    int32_t get_Progress() { return m_Progress; }
    void set_Progress(int32_t progress) { m_Progress = progress; }
    bool get_Done() { return m_Done; }
    void set_Done(bool done) { m_Done = done; }

    // The row's id, step and target; 0 without a row.
    int32_t get_MissionId();
    int32_t get_Step();
    int32_t get_Target();
    bool get_HasRow() { return m_Row != nullptr; }

    // Has a row whose id is `id`.
    bool IsMission(int32_t id);
    // The reward row of the row's reward id; null without a row or reward.
    RewardRow* GetReward();
    // The server's count for `mission`: false, changing nothing, unless the
    // entry's row is that mission. A count below the target is in progress;
    // at or above it the progress is capped at the target and the state is
    // Rewarded when `rewarded`, else Achieved. Done is not touched.
    bool Apply(int32_t mission, int32_t count, bool rewarded);
    // Completed by a later step: progress = the target (0 without a row),
    // done, Rewarded.
    void Complete();
};
}  // namespace Game
