#pragma once
// CatchPlan: who takes the ball in play, where, when and how. Build walks
// the batted ball's catch windows (the stretches of its flight at or below
// 1.95 m), evaluates the nine fielders in position order, keeps one choice
// by a fixed order of preferences (the nearest fly catch, else the earliest
// catch, with the first and third basemen's hand-overs), lets an infielder
// take a low ball where it passes him (the short hop), finishes the choice
// and marks whether the catch can end the play and whether the wall stands
// just beyond a deep catch. In a networked match ApplyRemote fills the plan
// from the peer's values instead.
//
// The plan is a phase of the fielder group: open while active and not done
// (Done: the planned catch has been made). Every later step of the play
// (coverage, motion planning, throws) reads its choice.
//
// Times are play-clock seconds, points field metres. Main thread only.
#include <cstdint>
#include "Game/Match/Fielding/CatchChoice.h"
#include "Game/Match/Fielding/FieldingParts.h"

namespace Game
{
class BaseRunningLogic;
class CatchMotionRow;
class FielderMotion;
class TrajectoryBuilder;

class CatchPlan : public FieldingPhase
{
public:
    // The height a fielder catches at (metres).
    static constexpr float kCatchHeight = 1.95f;
    // Wall test: catches beyond this distance from home plate (metres)...
    static constexpr float kWallTestDistance = 90.0f;
    // ...with the wall within this much beyond them, cast at this height.
    static constexpr float kWallTestMargin = 3.0f;
    static constexpr float kWallTestRayHeight = 0.2f;
    // The short hop's catch motion, and ApplyRemote's fallback row.
    static constexpr int32_t kShortHopMotionId = 10101;
    static constexpr int32_t kRemoteFallbackMotionId = 1;

    CatchChoice* m_Choice;
    // The plan's catch time (the choice's as a rule).
    float m_CatchTime;
    // When the catching fielder's catch motion is complete (the motion
    // planner's answer, kept by the fielder group).
    float m_CompletionTime;
    // The catchable stretches of the current ball; rebuilt, never trimmed.
    ScriptingListOf<CatchWindow>* m_Windows;
    // The per-fielder choices of the last Build, kept for reuse.
    ScriptingListOf<CatchChoice*>* m_Evaluated;

    // The empty window list, no owner; with one, the group it serves.
    void Construct();
    void Construct(FielderGroup* owner);
    // Inactive, not done, no choice.
    void Reset() override;
    void set_Active(bool value) { m_Active = value; }
    bool get_Active() { return m_Active; }
    void set_Done(bool value) { m_Done = value; }
    bool get_Done() { return m_Done; }
    CatchChoice* get_Choice() { return m_Choice; }
    float get_CatchTime() { return m_CatchTime; }
    ScriptingListOf<CatchWindow>* get_Windows() { return m_Windows; }

    // The group's questions: caught (the catch is made), and whether the
    // plan has a catch point to look at (a choice).
    bool IsCaught() { return m_Done; }
    bool HasCatchWindow() { return m_Choice != nullptr; }
    NuvexEngine::Vector3 GetCatchPoint();

    // Queries on the choice, each with its answer without one.
    FielderMotion* GetCatcher();
    // 0 without a choice or with a dead fielder.
    int32_t GetCatcherPosition();
    // The largest float without a choice.
    float GetChoiceCatchTime();
    int32_t GetBallClass();
    NuvexEngine::Vector3 GetStartPoint();
    CatchMotionRow* GetMotion();
    // 1 without a choice.
    int32_t GetMotionKind();
    bool GetEndsPlay();
    // False for an outfielder (7 to 9) or without a choice; true otherwise,
    // also for a catcher without a player.
    bool IsInfieldCatch();
    // The base-running logic asks it; always false.
    bool AlwaysFalse() { return false; }

    // Refills Windows from the trajectory's flight segments.
    void BuildCatchWindows(TrajectoryBuilder* trajectory);
    // The plan for the ball's trajectory; false when no fielder could be
    // evaluated (the plan stays inactive).
    bool Build(TrajectoryBuilder* trajectory);
    // The plan from a peer's values. Refused, the plan left reset and
    // inactive, for a dead or missing fielder and for any value that is
    // not a finite number.
    void ApplyRemote(int32_t playCode, int32_t position, int32_t ballClass, int32_t reachMode, int32_t approachSide, int32_t motionKind, bool onTheFly,
                     bool afterFence, int32_t motionId, float catchX, float catchZ, float catchHeight, float catchTime, float approachAngle,
                     float ballSpeedKmh, float neededSpeed, float spareTime);

    // The steps of Build, open to the tests.
    // The nearest fly catch to its fielder (first of equals), else the
    // earliest catch with the first and third basemen's hand-overs; null
    // for an empty list.
    CatchChoice* ChooseBest(ScriptingListOf<CatchChoice*>* choices);
    // The choice rewritten as an infielder's short hop where the ball
    // passes him low and he gets there first; else unchanged.
    CatchChoice* TryShortHop(CatchChoice* choice, TrajectoryBuilder* trajectory);
    // EndsPlay: a fly catch with a play-ending motion, with the bases
    // empty or two outs.
    void MarkEndsPlay(CatchChoice* choice);
    // AtWall: a running catch (kinds 1 and 6) before the fence beyond 90 m
    // with a field collider within 3 m past the catch point.
    void MarkAtWall(CatchChoice* choice);

private:
    // The match's outs and runners; none without a match.
    int32_t GetOuts();
    BaseRunningLogic* GetRunning();
    int32_t CountRunners(int32_t mode);
    bool HasRunner(int32_t position);
    bool HasRunnerOnBase(int32_t slot);

public:
    // The plan as the two devices of an online match exchange it: the
    // group's active code, the ball's id, four codes, two flags, eight
    // values and the catching fielder's key; unset after a reset.
    bool m_IsSet;
    int32_t m_ActiveCode;
    int32_t m_BallId;
    int32_t m_Code1;
    int32_t m_Code2;
    int32_t m_Code3;
    int32_t m_Code4;
    bool m_Flag1;
    bool m_Flag2;
    float m_Values[8];
    int32_t m_FielderKey;
    bool get_IsSet() { return m_IsSet; }
    // Replaces the exchanged plan (values: eight floats) and marks it set.
    void Set(int32_t activeCode, int32_t ballId, int32_t code1, int32_t code2, int32_t code3, int32_t code4, bool flag1,
             const float* values, bool flag2, int32_t fielderKey);
    // The exchanged form carries the choice as ApplyRemote takes it: the
    // active code is the group's play code; codes 1 to 4 the catching
    // fielder's position, the reach mode, the approach side and the motion
    // kind; flags 1 and 2 on the fly and after the fence; the eight values
    // catch x, catch z, catch height, catch time, approach angle, ball
    // speed (km/h), needed speed and spare time; the fielder key the catch
    // motion's id. The ball class is not sent: a finished choice's is 1 on
    // the fly, else 5.
    // Writes the current choice into the exchanged form and marks it set;
    // false, the form left as it was, without an active choice whose
    // fielder is live.
    bool CaptureExchange();
    // Fills the plan from the stored exchanged form through ApplyRemote,
    // with its refusals (the plan then inactive, without a choice).
    void ApplyExchange();
};
}  // namespace Game
