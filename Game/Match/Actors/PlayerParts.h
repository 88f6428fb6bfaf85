#pragma once
// The objects a match player puts on its model: the on-field actor (its
// own header, PlayerActor.h), the outfit (its own header, PlayerOutfit.h)
// and the fielder unit. Every hook is virtual, so that tests can put
// recording objects in their place (MatchPlayerParts).
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Behaviour.h"
#include "ScriptApi/Core/Quaternion.h"
#include "ScriptApi/Core/Vector3.h"
#include "Game/Match/Actors/PlayerActor.h"
#include "Game/Match/Actors/PlayerOutfit.h"

template<class K, class V>
class ScriptingDictionaryOf;

namespace NuvexEngine
{
class Animator;
class GameObject;
class Transform;
}

namespace Game
{
class BodyTurner;
class FielderGroup;
class LookAtTarget;
class MatchPlayer;
class MotionAction;
class FielderMotion;
class TrajectoryBuilder;

// The fielder unit (the player's motion object): the executing end of play
// resolution. The fielding logic never moves a fielder directly: it appends
// timed motion actions (cues, runs and moves, turns, turn-in-place, watch
// windows, steering) and the fielder group steps them once per frame on its
// play clock (UpdateActions). The unit keeps the player inside the field
// while pinned, snaps him to the ground, reacts to the cues it fires, drives
// the player's animator, keeps pose snapshots and holds the player's speed
// and throw values derived from his abilities (Init).
//
// Times are play-clock seconds; points are field metres (home plate at the
// origin, y up). A destroyed engine object counts as missing: an operation
// that needs one does nothing or answers its neutral value. Main thread
// only. The body accessors (IsObjectLive, GetBodyRotation, ...) are the
// unit's own transform; tests put recording units in their place.
class FielderMotion : public NuvexEngine::CodeBehaviour
{
public:
    // The focus point's provider (GetFocusPoint) and the release cue's
    // receiver (AttachBall): both the fielder group once it takes the unit.
    FielderGroup* m_TargetProvider;
    FielderGroup* m_ReleaseCallback;
    // The fielding task code (0 none) with its motion row id and two
    // play-clock times.
    int32_t m_Task;
    int32_t m_TaskParam;
    float m_TaskStartTime;
    float m_TaskTime;
    // In the order added.
    ScriptingListOf<MotionAction*>* m_Actions;
    ScriptingDictionaryOf<int32_t, NuvexEngine::Vector3>* m_SavedPositions;
    ScriptingDictionaryOf<int32_t, NuvexEngine::Quaternion>* m_SavedRotations;
    MatchPlayer* m_Player;
    bool m_Trace;
    // Running minima of reach times (seconds); the float maximum when none.
    float m_ReachTimeA;
    float m_ReachTimeB;
    // The first animator on the unit's object (none while the engine has no
    // animator): the pin switches its root motion.
    NuvexEngine::Animator* m_Animator;
    bool m_GroundSnapOn;
    float m_GroundSnapLeft;
    float m_GroundSnapTick;
    float m_Extra;
    // The effort flags of the current catch evaluation: may stretch, may dive.
    bool m_FlagA;
    bool m_FlagB;
    // Speeds (m/s), distances (m), throw values and chances from the
    // player's abilities; the defaults hold until Init replaces them.
    float m_SprintStartSpeed;
    float m_SprintTopSpeed;
    float m_RunStartSpeed;
    float m_RunTopSpeed;
    float m_ChargeStartSpeed;
    float m_ChargeTopSpeed;
    float m_AccelDistance;
    float m_RunValue1;
    float m_RunValue2;
    float m_PickupDelayMax;
    float m_ThrowSpeedKmh;
    float m_ThrowSpeed;
    float m_ThrowLossPercent;
    float m_ThrowFactorClass1;
    float m_ThrowFactorClass2;
    float m_ThrowFactorClass3;
    float m_ThrowFactorClass4;
    float m_LongThrowChance;
    float m_WideThrowChance;
    float m_ThrowValue8;
    float m_CatcherChance;
    bool m_PinOn;
    NuvexEngine::Vector3 m_PinPosition;

    void Construct();

    // Life cycle and state.
    // The player, then his run values, throw values and catcher chance (a
    // value the formula cannot give a finite number for keeps its default),
    // then the animator of the unit's object.
    virtual void Init(MatchPlayer* player);
    // The task and reach times cleared, the watch windows stopped, the
    // ground snap too when asked, every action dropped, the pin released;
    // TaskTime stays.
    void ClearActions(bool clearGroundSnap);
    // ClearActions, as the player's view resets a fielder's pose.
    virtual void Reset(bool all) { ClearActions(all); }
    void StartGroundSnap(float seconds);
    // The pin off and root motion back on.
    void ReleaseHold();
    bool IsTask2or16() { return m_Task == 2 || m_Task == 16; }
    MatchPlayer* get_Player() { return m_Player; }
    float get_Extra() { return m_Extra; }
    void set_Extra(float value) { m_Extra = value; }
    bool get_FlagA() { return m_FlagA; }
    void set_FlagA(bool value) { m_FlagA = value; }
    bool get_FlagB() { return m_FlagB; }
    void set_FlagB(bool value) { m_FlagB = value; }
    float get_ReachTimeA() { return m_ReachTimeA; }
    float get_ReachTimeB() { return m_ReachTimeB; }
    // Kept only when smaller than the time held.
    void set_ReachTimeA(float value);
    void set_ReachTimeB(float value);
    // The player's fielding position; 0 without a player.
    int32_t get_FieldPosition();
    // The player's handedness flag.
    bool get_Handedness();

    // Positions.
    // The actor's position on the ground (height 0); without an actor the
    // unit's own position.
    virtual NuvexEngine::Vector3 GetPosition();
    NuvexEngine::Vector3 get_Position() { return GetPosition(); }
    // The actor's full position; without an actor the unit's own.
    NuvexEngine::Vector3 GetActorPosition();
    // The actor's ball anchor's position while it is live; else the unit's.
    NuvexEngine::Vector3 GetAnchorPosition();
    // Places the actor on the ground (the unit's own transform without an
    // actor); nothing while the unit's object is gone.
    virtual void SetPosition(float x, float y, float z);
    void SetPosition(const NuvexEngine::Vector3& point) { SetPosition(point.x, point.y, point.z); }
    // The unit's own rotation, while its object is live.
    virtual void SetRotation(const NuvexEngine::Quaternion& rotation);

    // The unit's own transform.
    virtual bool IsObjectLive();
    virtual NuvexEngine::Transform* GetBodyTransform();
    virtual NuvexEngine::Vector3 GetBodyPosition();
    virtual void SetBodyPosition(const NuvexEngine::Vector3& point);
    virtual NuvexEngine::Quaternion GetBodyRotation();
    NuvexEngine::Vector3 GetBodyForward() { return GetBodyRotation() * NuvexEngine::Vector3::get_forward(); }

    // Animator commands, to the player's view animator (each does nothing
    // while the player, his view or its animator is missing; the reader
    // answers 0).
    void SetAnimInteger(ScriptingStringPtr name, int32_t value);
    void SetAnimBool(ScriptingStringPtr name, bool value);
    void SetAnimFloat(ScriptingStringPtr name, float value);
    // Without the reset the player animator can do first.
    void SetAnimTrigger(ScriptingStringPtr name);
    void ResetAnimTrigger(ScriptingStringPtr name);
    int32_t GetAnimInteger(ScriptingStringPtr name);
    // A cross-fade in fixed time.
    void CrossFadeAnim(ScriptingStringPtr name, float duration, int32_t layer, float time);
    // SetAnimTrigger, as the player's view calls it.
    virtual void SetTrigger(ScriptingStringPtr name) { SetAnimTrigger(name); }

    // Adding actions.
    // A cue firing after `time`, with its integer parameters set first (a
    // pair with an empty name is left out).
    void AddCue(ScriptingStringPtr cueName, ScriptingStringPtr paramName1, int32_t value1, ScriptingStringPtr paramName2, int32_t value2, float time);
    // A move from startPoint (the unit's position at its first moving step
    // with readStart) to endPoint: accelerating (AddRun) or at a constant
    // speed (AddMove).
    void AddRun(bool readStart, float startTime, float endTime, const NuvexEngine::Vector3& startPoint, const NuvexEngine::Vector3& endPoint);
    void AddMove(bool readStart, float startTime, float endTime, const NuvexEngine::Vector3& startPoint, const NuvexEngine::Vector3& endPoint);
    // A turn to face along toPoint - from. relative: a handed turn through
    // a middle facing on the side (handedness xor flip) chooses; else a
    // plain turn, from fromPoint with sideFlag, from where the unit stands
    // when it begins without.
    void AddTurn(bool relative, bool sideFlag, bool flip, float startTime, float duration, const NuvexEngine::Vector3& fromPoint,
                 const NuvexEngine::Vector3& toPoint);
    // A turn towards the ball, begun at startTime.
    void AddTurnToward(float startTime, float duration);
    // Turn-in-place towards the focus point from startTime: the existing
    // kind-5 actions re-armed, else a new one.
    void StartTurnInPlace(float startTime);
    void StopTurnInPlace();
    void StopRunningTurnInPlace();
    bool IsTurnInPlaceRunning();
    // The actor's watch components on between the times (the existing
    // kind-7 actions re-armed, else a new one); nothing while the actor's
    // first watch component is missing.
    void AddWatchWindow(float startTime, float endTime, float rate);
    void StopWatchWindows();
    // on: steering to the target (the kind-8 action re-armed, else a new
    // one); off: the kind-8 actions removed.
    void SetSteer(bool on, const NuvexEngine::Vector3& target, float startTime, float endTime);
    // Every move stopped where the unit stands.
    void ResetMoves();
    // Every pending cue and every move and turn not done moved dt earlier.
    void ShiftActionTimes(float dt);
    // Cancels by kind (0 every kind) as of `time`: cues not fired due at or
    // after it, turns not yet over, watch windows not started from it on,
    // and every turn-in-place, reserved and steering action.
    void CancelActions(int32_t kind, float time);
    // Every cue of that name not fired yet.
    void CancelCues(ScriptingStringPtr cueName);

    // Cues, pose and snapshots.
    // The unit's reactions to a cue it has just fired.
    void OnCueFired(ScriptingStringPtr cueName);
    // The standing-ready pose by position (pose above 0 replaces it),
    // fired as a trigger or played at once.
    void SetReadyPose(bool playNow, int32_t pose, float lateral, float angle);
    void SavePose(int32_t key);
    // Zero and the identity for a key never saved.
    NuvexEngine::Vector3 GetSavedPosition(int32_t key);
    NuvexEngine::Quaternion GetSavedRotation(int32_t key);

    // Per frame, with the ball's flight (may be missing) and the play clock.
    void UpdateActions(TrajectoryBuilder* ball, float clock);

    // Speeds and run geometry.
    // The ability line of a value kind between the scale's middle and top
    // reference points, with the player's condition factors; may be not
    // finite when the tuning data is (Init does not store such a value).
    float AbilitySpeed(int32_t kind, int32_t lowIndex, int32_t highIndex, float ability);
    float SprintSpeed(float distance);
    float SprintSpeedAtTime(float time);
    float RunSpeed(float distance);
    float RunSpeedAtTime(float time);
    float ChargeSpeed(float distance);
    // The speed needed to cover from-to in `time`.
    float TravelTime(const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to, float time);
    // Where the unit meets a rolling ball (ground plane): the meet point,
    // the run time and the pick-up delay; answers the time the ball is
    // back at R.
    float SolveIntercept(float limit, float strength, const NuvexEngine::Vector3& p, const NuvexEngine::Vector3& q, const NuvexEngine::Vector3& r,
                         NuvexEngine::Vector3& meetPoint, float& runTime, float& delay);
    // Direction classes of B seen along A on the ground: 1 ahead, 2
    // behind, 3 and 4 the sides (the flag mirrors them); the signed angle
    // in degrees comes back where asked.
    static int32_t DirectionClass4Narrow(bool flag, const NuvexEngine::Vector3& a, const NuvexEngine::Vector3& b);
    static int32_t DirectionClass4(bool flag, const NuvexEngine::Vector3& a, const NuvexEngine::Vector3& b, float& angle);
    static int32_t ThrowQuadrant(bool flag, const NuvexEngine::Vector3& a, const NuvexEngine::Vector3& b, float& angle);
    static int32_t DirectionClass8(bool flag, const NuvexEngine::Vector3& a, const NuvexEngine::Vector3& b, float& angle);
    // The same classes of a signed angle (degrees).
    static int32_t DirectionClass4NarrowOfAngle(bool flag, float angle);
    static int32_t DirectionClass4OfAngle(bool flag, float angle);
    static int32_t ThrowQuadrantOfAngle(bool flag, float angle);
    static int32_t DirectionClass8OfAngle(bool flag, float angle);
    // The variant of run animation code 10, 20 or 30 by where the target
    // lies from the facing; other codes unchanged.
    int32_t RunVariant(int32_t code, const NuvexEngine::Vector3& target, const NuvexEngine::Vector3& facing);
    // Run times and sides (FieldingMath.cpp). The time the unit needs from
    // `from` to `to`: sprinting, else charging, else at his run speed (the
    // turn flag changes nothing), plus the battery's extra (0).
    static float RunTime(FielderMotion* unit, bool charge, bool turn, bool sprint, const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to);
    // The side of a pick-up from the signed angle between `direction` and
    // `offset` (written to `angle`): 1 ahead (within 45 degrees), 2 behind
    // (150 or more), 3 and 4 the sides, swapped by the hand flag.
    static int32_t PickupSide(bool hand, float& angle, const NuvexEngine::Vector3& direction, const NuvexEngine::Vector3& offset);
    static int32_t PickupSideOfAngle(bool hand, float angle);
    // The player is the pitcher or the catcher; false without a player.
    bool IsBattery();
    // SolveIntercept's answer alone.
    float SolveInterceptTime(float limit, float strength, const NuvexEngine::Vector3& p, const NuvexEngine::Vector3& q, const NuvexEngine::Vector3& r);
    // Where a run towards the ball's point at ReachTimeB ends.
    bool ProjectRun(TrajectoryBuilder* ball, float runTime, float wait, NuvexEngine::Vector3& point);
    bool ProjectRun(TrajectoryBuilder* ball, float runTime, NuvexEngine::Vector3& point, float& wait, float& runTimeOut);

private:
    void SwitchRootMotion(bool on);
};
}  // namespace Game
