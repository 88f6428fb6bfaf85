#pragma once
// MatchBall: the one baseball of a shown match. The controller creates it in
// its set-up, binds it to the scene (Init, through Setup), and drives it once
// per frame (Update: the blob shadow and hiding) and once per fixed step
// (FixedUpdate: the trajectory's playback).
//
// Two ways of moving: a pitch follows a spline built from a recorded pitch
// path and is advanced by the pitching code (AdvancePitch); a batted,
// thrown or deflected ball is simulated by the TrajectoryBuilder on the ball
// object, which solves the whole path at launch and plays it back. The ball
// also owns its look in each visual state (State 0 to 5): trail, mesh, spin,
// shadow and scale.
//
// The trail's clearing, the shadow projector's size and the spin animation
// go through MatchBallLook, which does nothing until the renderers and the
// legacy animation install theirs. Every operation tolerates a scene without
// the ball object: the ball then stays unbound and only its fields change.
// Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Runtime/Scripting/ScriptDelegate.h"
#include "ScriptApi/Core/Vector2.h"
#include "ScriptApi/Core/Vector3.h"

namespace NuvexEngine
{
class Component;
class GameObject;
}

namespace Game
{
class MatchController;
class MatchPlayer;
class PathSpline;
class PitchLocationRecord;
class SplineBasisTables;
class TrajectoryBuilder;

// A target position on demand: the play resolution binds its own methods and
// the player animation asks. A chain answers its last entry's target.
class BallTargetProvider : public ScriptingDelegate
{
public:
    NuvexEngine::Vector3 Invoke();
};

// What the ball's look needs of the renderers and the legacy animation. Each
// entry may be null (nothing happens, no spin is found).
struct MatchBallLook
{
    void (*clearTrail)(NuvexEngine::GameObject* trail) = nullptr;
    void (*setShadowSize)(NuvexEngine::GameObject* shadow, float orthographicSize) = nullptr;
    // The first legacy Animation on the object or its children, or null.
    NuvexEngine::Component* (*findSpin)(NuvexEngine::GameObject* ball) = nullptr;
    void (*playSpin)(NuvexEngine::Component* spin) = nullptr;
    void (*stopSpin)(NuvexEngine::Component* spin) = nullptr;

    static MatchBallLook& Installed();
    static void Install(const MatchBallLook& look) { Installed() = look; }
};

class MatchBall : public ScriptingObject
{
public:
    // The scene's names of the ball object and its children.
    static constexpr const char* kBallName = "MatchBall";
    static constexpr const char* kTrailName = "Trail";
    static constexpr const char* kMeshName = "Mesh";
    static constexpr const char* kShadowName = "Shadow";
    // Launches that will not solve are raised a degree at a time, this many
    // times at most.
    static constexpr int32_t kMaxLaunchTries = 90;

    MatchController* m_Controller;
    // The ball's game object (what the camera follows): the bound ball
    // object, or null while unbound.
    ScriptingObject* m_Object;
    NuvexEngine::GameObject* m_BallObject;
    NuvexEngine::GameObject* m_BallMesh;
    NuvexEngine::Component* m_SpinAnimation;
    TrajectoryBuilder* m_Trajectory;
    int32_t m_State;
    NuvexEngine::GameObject* m_Shadow;
    NuvexEngine::GameObject* m_Trail;
    SplineBasisTables* m_SplineBasis;
    PathSpline* m_PitchPath;
    // Where the pitch arrives at the plate (x, y at the record's end).
    NuvexEngine::Vector2 m_PitchLocation;
    // 0 at release; 1 and more once arrived.
    float m_PitchProgress;
    float m_ReleaseDistance;
    // In state 1 the ball hides once the playback passes this time; not
    // above 0 means never.
    float m_HideAfterTime;
    NuvexEngine::GameObject* m_HomeParent;
    ScriptingObject* m_Holder;

    using ScriptingObject::Construct;
    void Construct(MatchController* controller);

    // Binds the scene objects; a scene without the ball leaves it unbound.
    void Init();
    void FixedUpdate(float dt);
    // parent null: the scene parent the ball had at Init.
    void SetState(int32_t state, NuvexEngine::GameObject* parent);
    void ResetToOrigin();
    void ResetTrajectory();
    NuvexEngine::Vector3 GetPosition();
    void PlaceFlying(float x, float y, float z);
    void HoldBy(NuvexEngine::GameObject* parent, ScriptingObject* holder);
    // speed on the reported-speed scale; angles in degrees. False when no
    // launch angle up to kMaxLaunchTries degrees higher solves.
    bool LaunchBatted(bool curveOn, NuvexEngine::Vector3 start, float pitchDeg, float yawDeg, float speed, float curveYaw, float curveParam);
    // momentum: throw speed x 0.145.
    bool Throw(bool airDrag, NuvexEngine::Vector3 start, NuvexEngine::Vector3 direction, float pitchDeg, float momentum);
    bool Deflect(bool ignored, NuvexEngine::Vector3 start, NuvexEngine::Vector3 direction, float pitchDeg, float momentum);
    // The pitch path of a record, blended from variant B (0) to A (1), from
    // the release point towards the target.
    PathSpline* PreparePitch(PitchLocationRecord* record, float blend, NuvexEngine::Vector3 release, NuvexEngine::Vector3 target);
    PathSpline* PreparePitchAtZero(PitchLocationRecord* record, uint8_t flag, float blend, NuvexEngine::Vector3 release, NuvexEngine::Vector3 target);
    // The same on a temporary object; the ball stays where it is.
    PathSpline* PreviewPitch(PitchLocationRecord* record, float blend, NuvexEngine::Vector3 release, NuvexEngine::Vector3 target);
    // Only in state 0 below progress 1.
    void AdvancePitch(float elapsed, float duration);
    void SetReleaseDistance(float d);
    void DrawGizmos();
    // Places the shadow under the ball and sizes it by the ball's height.
    void UpdateShadow();

    int32_t get_State() { return m_State; }
    NuvexEngine::GameObject* get_BallObject() { return m_BallObject; }
    // Virtual so the fielders' tests can hand the group a ball of their own.
    virtual TrajectoryBuilder* get_Trajectory() { return m_Trajectory; }
    // The fielders' hold: parent is the hand or glove (a game object or one of
    // its components), holder the fielder recorded as holding the ball.
    virtual void Attach(ScriptingObject* parent, ScriptingObject* holder);
    PathSpline* get_PitchPath() { return m_PitchPath; }
    NuvexEngine::Vector2 get_PitchLocation() { return m_PitchLocation; }
    float get_PitchProgress() { return m_PitchProgress; }
    float get_ReleaseDistance() { return m_ReleaseDistance; }
    ScriptingObject* get_Holder() { return m_Holder; }
    void set_HideAfterTime(float value) { m_HideAfterTime = value; }

    // The controller's calls.
    virtual void Setup() { Init(); }
    virtual void Update();
    virtual void FixedStep(float step) { FixedUpdate(step); }
    // The visual state.
    virtual int32_t get_Phase() { return m_State; }
    // The pitch's progress: 1 or more once the pitch's flight is over.
    virtual float GetFlightValue() { return m_PitchProgress; }
    // Where the pitch arrives, seen from the plate.
    virtual NuvexEngine::Vector2 GetPlatePosition() { return m_PitchLocation; }
    // Hidden, where it waits for the next pitch.
    virtual void Park() { Hide(); }
    // Hidden at the origin, before a pitch.
    virtual void Reset() { ResetToOrigin(); }
    virtual void ClearTrail();
    virtual void AttachToHand(MatchPlayer* /*pitcher*/) {}
    virtual void AttachToGlove() {}
    virtual void Hide();
    // The pitch path: built at the plate, followed with the elapsed time and
    // the pitch's duration, left for the free flight after the pitch.
    virtual void PreparePitch() {}
    virtual void BuildPitchPath(bool /*autoPlay*/) {}
    virtual bool HasPitchPath();
    // The depth (z) of the pitch's point now, and at a progress.
    virtual float GetPathDepth();
    virtual void MoveAlongPath(float elapsed, float duration) { AdvancePitch(elapsed, duration); }
    virtual void MoveOn() {}
    // The distance from the plate of the ball's point on its path at a moment.
    virtual float PathDistanceAt(float /*moment*/) { return 0.0f; }
    virtual float PathDepthAt(float progress);
    // The pitch's point at a progress along its path (the zero vector
    // without a path): where the bat meets a pitch swung at then.
    virtual NuvexEngine::Vector3 PitchPointAt(float progress);
    // The batted ball leaves: the batted-ball state (2) at the start of the
    // path built last, whose playback the build began.
    virtual void Start();
    // A batted ball about to be launched from the point where the bat met
    // it: the batted-ball state (2) there (PlaceFlying), out of any hand.
    virtual void SetContactPoint(NuvexEngine::Vector3 point) { PlaceFlying(point.x, point.y, point.z); }
    virtual void Launch(bool curveOn, NuvexEngine::Vector3 point, float pitchDeg, float yawDeg, float speed, float curveYaw, float curveParam)
    {
        LaunchBatted(curveOn, point, pitchDeg, yawDeg, speed, curveYaw, curveParam);
    }
    // Whether the flight has a landing point; outOfPlay tells where it lands.
    virtual bool QueryLanding(bool& outOfPlay)
    {
        outOfPlay = false;
        return false;
    }
    virtual float DistanceFromOrigin() { return 0.0f; }
    ScriptingObject* get_Object() { return m_Object; }

private:
    void AttachTo(NuvexEngine::GameObject* parent);
    void ApplyLook(int32_t state);
    bool BuildWithRetries(bool momentumGiven, bool throwMode, float value);
    bool LaunchSimulated(int32_t state, bool airDrag, NuvexEngine::Vector3 start, NuvexEngine::Vector3 direction, float pitchDeg, float momentum);
    PathSpline* BuildPitchPathOn(NuvexEngine::GameObject* holder, PitchLocationRecord* record, float releaseZ, float blend, NuvexEngine::Vector3 release,
                                 NuvexEngine::Vector3 target);
};
}  // namespace Game
