#pragma once
// BallPickupExecution: the fielder group's pick-up phase: a fielder goes
// after a loose ball (a pitch that got away, a throw nobody caught) and
// picks it up. Start finds the earliest moment of the ball's path, between
// 1.1 and 2.9 s after it set off, that a fielder approaching at the
// pick-up pace can be there; the choice it fills (a CatchChoice, as for a
// catch) tells the motion planner, the throw planner and the group's
// pick-up step who picks the ball up, where and when.
//
// Times are play-clock seconds once Start has returned; points are field
// metres. Main thread only.
#include <cstdint>
#include "Game/Match/Fielding/FieldingParts.h"

namespace Game
{
class CatchChoice;
class CatchMotionRow;
class FielderMotion;
class TrajectoryBuilder;

class BallPickupExecution : public FieldingPhase
{
public:
    // The pick-up's catch motion row.
    static constexpr int32_t kPickupMotionId = 10105;
    // The pick-up time when the ball is never within reach (seconds of
    // the ball's path).
    static constexpr float kOutOfReachTime = 3.0f;
    // The searched stretch of the ball's path, in tenths of a second.
    static constexpr int32_t kLatestTenth = 29;
    static constexpr int32_t kEarliestTenth = 11;

    CatchChoice* m_Choice;

    using FieldingPhase::Construct;
    void Construct();
    static BallPickupExecution* New(FielderGroup* group);
    // Inactive, not done, the choice reset.
    void Reset() override;
    bool get_Active() { return m_Active; }
    void set_Active(bool value) { m_Active = value; }
    bool get_Done() { return m_Done; }
    void set_Done(bool value) { m_Done = value; }
    CatchChoice* get_Choice() { return m_Choice; }

    // Sends `unit` after the ball on `ball`'s path: the pick-up point and
    // time (the earliest tenth of 1.1-2.9 s at which the ball is strictly
    // within reach, else 3.0 s), the pick-up motion row; the time then on
    // the group's play clock. Active from here. Without a live unit or a
    // path nothing starts (the phase is reset).
    void Start(FielderMotion* unit, TrajectoryBuilder* ball);

    FielderMotion* get_Fielder();
    float get_PickupTime();
    NuvexEngine::Vector3 get_PickupPoint();
    CatchMotionRow* get_Motion();
    // 1 when there is no choice.
    int32_t get_MotionKind();
};
}  // namespace Game
