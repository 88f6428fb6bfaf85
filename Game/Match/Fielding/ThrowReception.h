#pragma once
// ThrowReception: the fielder group's play phase for the other end of a
// throw: the fielder who receives it, when the ball reaches him, whether he
// takes it at the base, whether the throw was timed to his arrival or goes
// wide, from which side he turns to it, and the catch motion he plays. The
// group owns one for the whole match; its throwing steps start it with the
// throw flight, move its catch time at the release and choose its catch
// motion again; a peer's throw fills it directly (SetupDirect).
//
// Times are play-clock seconds.
#include <cstdint>
#include "Game/Match/Fielding/FieldingParts.h"

namespace Game
{
class FielderMotion;
class PlayAction;
class ReceiveMotionRow;

class ReceptionInfo : public ScriptingObject
{
public:
    // When the receiver takes the ball (moved by the release step); -1
    // after a reset.
    float m_CatchTime;
    // The catch time as planned; -1 after a reset.
    float m_PlannedCatchTime;
    // CatchTime minus the receive motion's lead, set by the motion planner.
    float m_MotionStartTime;
    FielderMotion* m_Receiver;
    FielderMotion* m_Thrower;
    // 1 to 4 the bases, 5 the cut-off man.
    int32_t m_Target;
    bool m_AtBase;
    bool m_TimedToCover;
    bool m_WideThrow;
    // Receiver to thrower when the reception was set up (metres).
    float m_Distance;
    // The side the receiver turns to the ball from (direction class 1-4);
    // set only for a timed throw.
    int32_t m_TurnClass;
    // The ball's height at the catch point in centimetres, written by the
    // release step; a reset leaves it.
    float m_CatchHeight;
    ReceiveMotionRow* m_Motion;
    // Read by the motion planner.
    bool m_Flag;
};

class ThrowReception : public FieldingPhase
{
public:
    ReceptionInfo* m_Info;

    using FieldingPhase::Construct;
    void Construct();
    static ThrowReception* New(FielderGroup* group);
    void Reset() override;

    void set_Active(bool value) { m_Active = value; }
    void set_Done(bool value) { m_Done = value; }
    bool get_Active() { return m_Active; }
    bool get_Done() { return m_Done; }
    ReceptionInfo* get_Info() { return m_Info; }
    FielderMotion* get_Receiver() { return m_Info->m_Receiver; }
    int32_t get_Target() { return m_Info->m_Target; }
    float get_PlannedCatchTime() { return m_Info->m_PlannedCatchTime; }
    // Moves the catch time only; the planned one stays.
    void set_CatchTime(float value) { m_Info->m_CatchTime = value; }

    // Sets up the reception of a planned action: the catch at the action's
    // end at `now`, the turn class for a throw timed to the cover, the catch
    // motion chosen and handed to the receiver. Nothing (inactive) without a
    // live holder and receiver.
    void Begin(PlayAction* action, bool atBase, bool wide, float now);
    // Sets up a reception from given values (a peer's throw): the fielders
    // by fielding position, the receive motion row of `motionId` (row 1 when
    // it has none). Refused (the phase stays reset) without both fielders or
    // when the catch time is not finite.
    void SetupDirect(int32_t throwerPosition, int32_t receiverPosition, int32_t target, bool wide, bool atBase, bool timed, int32_t motionId,
                     float catchTime);
    // Motion = ReceiveMotionChoice::Choose of this reception.
    void ChooseCatchMotion();
    // With a motion row: the receiver's TaskParam = its id, TaskStartTime =
    // CatchTime + its ready delay, and the animator's receive motion
    // parameter = its id; without one the task fields stay and the
    // parameter is 0.
    void ApplyCatchMotion();

private:
    // The turn class of a timed throw: the thrower's side seen from the
    // receiver facing his base.
    void SetTurnClass();
};
}  // namespace Game
