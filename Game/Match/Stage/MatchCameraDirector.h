#pragma once
// MatchCameraDirector: the match camera's choice of view and its following.
// SetView shows a numbered view (its shot from the clip set, and for some
// views a scripted move through the camera motion components); every fixed
// step the camera follows its target (the ball, a player or a point) by
// moving a focus point and turning toward it, and plays the field-of-view
// pulse when one was started. Three selectable view cycles (A 97 to 107,
// B 19 to 21, C 22 to 25) are kept in the preferences store.
//
// The camera's engine side goes through MatchCameraRig and the ball's,
// fielders' and defence's through StageLinks. Without a camera object with
// a camera component Initialize answers false and the director stays
// inert for the match (IsActive). Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Quaternion.h"
#include "ScriptApi/Core/Vector3.h"

namespace Game
{
class MatchController;
class CameraClipSet;

class MatchCameraDirector : public ScriptingObject
{
public:
    // The first and last views of the three selectable view cycles.
    static constexpr int32_t kViewAFirst = 97;
    static constexpr int32_t kViewALast = 107;
    static constexpr int32_t kViewBFirst = 19;
    static constexpr int32_t kViewBLast = 21;
    static constexpr int32_t kViewCFirst = 22;
    static constexpr int32_t kViewCLast = 25;
    // Views with their own behaviour.
    static constexpr int32_t kFlyBallView = 53;
    static constexpr int32_t kChaseView = 52;
    static constexpr int32_t kFixedBallView = 160;
    static constexpr int32_t kSideViewLeft = 162;
    static constexpr int32_t kSideViewRight = 163;
    static constexpr int32_t kBatterView = 164;
    // Game option 56 chooses the batter view; situation 17 takes the side shot.
    static constexpr int32_t kBatterViewOption = 56;
    static constexpr int32_t kSideShotSituation = 17;
    // The camera object's scene name and the preference keys of the cycles.
    static constexpr const char* kCameraObjectName = "MatchCamera";
    static constexpr const char* kViewAKey = "MatchCameraViewA";
    static constexpr const char* kViewBKey = "MatchCameraViewB";
    static constexpr const char* kViewCKey = "MatchCameraViewC";

    ScriptingObject* m_CameraObject;
    // What the camera follows (the ball's or a player's object); null: nothing.
    ScriptingObject* m_Target;
    // The current shot's mode (1 to 4 follow the target).
    int32_t m_ShotMode;
    int32_t m_ViewId;
    CameraClipSet* m_ClipSet;
    // Set: no view changes, no tracking, no pulse.
    bool m_Locked;
    NuvexEngine::Vector3 m_Focus;
    // Where the camera moves while following (zero: it stays).
    NuvexEngine::Vector3 m_Destination;
    float m_FollowSpeed;
    float m_PulsePeriod;
    float m_PulseTimer;
    float m_PulseAmplitude;
    float m_PulseBaseFov;
    NuvexEngine::Vector3 m_SavedPosition;
    NuvexEngine::Quaternion m_SavedRotation;
    // Fixed-step time since the last view change.
    float m_RunTime;
    MatchController* m_Controller;
    bool m_FollowFlag;
    bool m_SmoothLook;
    NuvexEngine::Vector3 m_LookPoint;
    // Fixed-step time since the last mode change.
    float m_ModeTime;
    int32_t m_ViewA;
    int32_t m_ViewB;
    int32_t m_ViewC;
    int32_t m_CycleIndex;

    using ScriptingObject::Construct;
    void Construct(MatchController* controller);
    // Finds the camera object, makes the clip set (level 2) and reads the
    // stored cycles A and B; false without a camera object or camera.
    virtual bool Initialize();
    // The camera shots rebuilt from the (reloaded) shot table; nothing for
    // an inert director without a clip set.
    void ReloadShots();
    // The per-frame hook and the second hook: nothing.
    virtual void Update() {}
    virtual void LateHook() {}
    // The controller's fixed step.
    virtual void FixedUpdate() { FixedStep(); }
    void FixedStep();

    virtual void SetView(int32_t view, bool mirror, ScriptingObject* target);
    void SetView(int32_t view) { SetView(view, false, nullptr); }
    void SetView(int32_t view, bool mirror) { SetView(view, mirror, nullptr); }
    // The follow flag, and a new follow speed drawn in [3, 6].
    virtual void SetMode(bool follow);
    void FollowTarget(ScriptingObject* target, bool follow);
    void SetSmoothLook(bool on);
    // Points the camera at its target at once.
    virtual void AimAtTarget();
    void TrackBall(bool force);
    void BeginFovPulse();
    void ZoomOutIfNarrow(float duration);
    void SideShot(bool right, bool animate);
    void SetDestinationFromShot();

    // The view cycles; each stores its selection in the preferences store.
    void ApplyViewA();
    int32_t NextViewA();
    void ApplyViewB(bool mirror);
    int32_t NextViewB();
    void ApplyViewC(bool mirror, int32_t view);
    int32_t NextViewC();
    void ResetViewC();
    virtual void SelectBatterView(bool mirror, bool animate, int32_t situation);

    void ReloadClips();
    // The view id and the clip set's shot for it, without posing the camera.
    void SetViewDirect(int32_t view);
    void Release();

    // Initialised on a camera object. A director whose Initialize failed
    // is inert: it keeps its fields, but shows, tracks, pulses and stores
    // nothing (the controller keeps calling it).
    bool IsActive() { return m_CameraObject != nullptr; }
    bool IsShotFlagB();
    bool IsShotFlagAActive();
    bool get_Locked() { return m_Locked; }
    void set_Locked(bool locked) { m_Locked = locked; }
    int32_t get_ViewId() { return m_ViewId; }
    int32_t get_ShotMode() { return m_ShotMode; }
    float get_RunTime() { return m_RunTime; }

private:
    void Track(float step);
    void FovPulse(float step);
    void ApplyShotBinding(ScriptingObject* target);
    void FlyBallShot();
    void FixedBallShot();
    ScriptingObject* BallObject();
    int32_t BallPhase();
    void StoreView(const char* key, int32_t view);
};
}  // namespace Game
