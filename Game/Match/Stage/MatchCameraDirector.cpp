#include "Game/Match/Stage/MatchCameraDirector.h"
#include <algorithm>
#include <cmath>
#include "Game/Core/AppState.h"
#include "Game/Core/GameOptions.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Stage/CameraClipSet.h"
#include "Game/Match/Stage/MatchCameraRig.h"
#include "Game/Match/Stage/StageLinks.h"
#include "Game/Match/Stage/StageTables.h"
#include "ScriptApi/Core/Mathf.h"
#include "ScriptApi/Core/PlayerPrefs.h"
#include "ScriptApi/Core/Random.h"
#include "ScriptApi/Core/Time.h"

namespace Game
{
namespace
{
using NuvexEngine::Vector3;

// The game utilities' camera constants: the steepest look-up (degrees),
// twice the ball's aim height, and the bounds of the follow speed.
constexpr float kCameraSteepestLookUp = 20.0f;
constexpr float kCameraBallAimSpan = 8.0f;
constexpr float kCameraFollowSpeedMin = 3.0f;
constexpr float kCameraFollowSpeedMax = 6.0f;
// The tracking constants: the lowest focus height and the largest focus
// and camera moves of one fixed step.
constexpr float kCameraLowestFocus = 0.9f;
constexpr float kCameraBallHeightShare = 0.7f;
constexpr float kCameraBallRise = 0.5f;
constexpr float kCameraPlayerStep = 0.3f;
constexpr float kCameraBallStep = 0.7f;
constexpr float kCameraBatterStep = 0.15f;
constexpr float kCameraLowestCamera = 1.0f;
constexpr float kCameraChaseBoost = 3.0f;
constexpr float kCameraDistanceShare = 0.0002f;
constexpr float kCameraNarrowFov = 13.0f;
constexpr Vector3 kCameraHomeLook = Vector3(0.0f, 1.0f, 3.0f);

// Mathf.Lerp's factor: clamped to 0..1, and 0 for a degenerate range.
float CameraDirectorBlend(float value)
{
    return value >= 0.0f ? (value > 1.0f ? 1.0f : value) : 0.0f;
}

// Mathf.MoveTowards: the target when within the step, else one step toward it.
float CameraDirectorMoveTowards(float current, float target, float step)
{
    return std::fabs(target - current) <= step ? target : current + (target > current ? step : -step);
}
}  // namespace

void MatchCameraDirector::Construct(MatchController* controller)
{
    ScriptingObject::Construct();
    m_Controller = controller;
    m_FollowSpeed = 5.0f;
    m_PulsePeriod = 0.15f;
    m_PulseAmplitude = 20.0f;
    m_ViewA = kViewAFirst;
    m_ViewB = kViewBFirst;
    m_ViewC = kViewCFirst;
}

void MatchCameraDirector::ReloadShots()
{
    if (m_ClipSet != nullptr)
        m_ClipSet->LoadClips();
}

bool MatchCameraDirector::Initialize()
{
    IMatchCameraRig& rig = MatchCameraRig();
    m_CameraObject = rig.FindObject(ScriptingStringNew(kCameraObjectName));
    if (m_CameraObject == nullptr || !rig.HasCamera(m_CameraObject))
    {
        m_CameraObject = nullptr;
        return false;
    }
    m_Locked = false;
    m_ViewId = 0;
    m_ClipSet = ScriptNew<CameraClipSet>();
    m_ClipSet->Init(m_CameraObject, CameraClipSet::kDefaultKind);
    m_RunTime = 0.0f;
    m_ViewA = kViewAFirst;
    m_ViewB = kViewBFirst;
    m_ViewC = kViewCFirst;
    if (NuvexEngine::PlayerPrefs::HasKey(ScriptingStringNew(kViewAKey)))
        m_ViewA = NuvexEngine::PlayerPrefs::GetInt(ScriptingStringNew(kViewAKey));
    if (NuvexEngine::PlayerPrefs::HasKey(ScriptingStringNew(kViewBKey)))
        m_ViewB = NuvexEngine::PlayerPrefs::GetInt(ScriptingStringNew(kViewBKey));
    return true;
}

ScriptingObject* MatchCameraDirector::BallObject()
{
    MatchBall* ball = m_Controller != nullptr ? m_Controller->m_Ball : nullptr;
    return ball != nullptr ? ball->get_Object() : nullptr;
}

int32_t MatchCameraDirector::BallPhase()
{
    MatchBall* ball = m_Controller != nullptr ? m_Controller->m_Ball : nullptr;
    return ball != nullptr ? ball->get_Phase() : 0;
}

// --- Views -------------------------------------------------------------------

void MatchCameraDirector::SetView(int32_t view, bool mirror, ScriptingObject* target)
{
    if (m_Locked || view == m_ViewId || !IsActive())
        return;
    IMatchCameraRig& rig = MatchCameraRig();
    rig.StopMoveTween(m_CameraObject);
    rig.StopAuxTween2(m_CameraObject);
    AppState::set_CameraViewId(view);
    m_RunTime = 0.0f;
    m_ViewId = view;
    m_ShotMode = m_ClipSet != nullptr ? m_ClipSet->Play(m_CameraObject, view, mirror) : 0;
    m_Target = nullptr;
    SetMode(false);
    m_SmoothLook = false;
    if (view == kFixedBallView)
    {
        FixedBallShot();
        ApplyShotBinding(target);
    }
    else if (view != kFlyBallView && m_ShotMode == 1)
    {
        ApplyShotBinding(target);
    }
    else
    {
        if (view == kFlyBallView && m_ShotMode == 1)
            FlyBallShot();
        ApplyShotBinding(nullptr);
        m_Target = target;
        SetMode(false);
        m_SmoothLook = false;
    }
    m_SmoothLook = false;
    m_Destination = Vector3::get_zero();
    DefenseGroup* defense = m_Controller != nullptr ? m_Controller->m_Defense : nullptr;
    MatchPlayer* catcher = defense != nullptr ? defense->GetPlayerAtPosition(2) : nullptr;
    if (catcher != nullptr)
        StageLinks::get_Current()->RefreshCatcherDisplay(m_Controller, catcher, IsShotFlagB());
}

void MatchCameraDirector::ApplyShotBinding(ScriptingObject* target)
{
    CameraShotRow* shot = m_ClipSet != nullptr ? m_ClipSet->m_CurrentShot : nullptr;
    if (shot == nullptr)
        return;
    MatchCameraRig().BindTarget(m_CameraObject, shot->m_BindingKey, target, shot->m_FollowOffset, shot->m_FollowValue);
}

void MatchCameraDirector::SetMode(bool follow)
{
    m_FollowFlag = follow;
    m_ModeTime = 0.0f;
    if (!IsActive())
        return;
    m_FollowSpeed = NuvexEngine::Random::Range(kCameraFollowSpeedMin, kCameraFollowSpeedMax);
}

void MatchCameraDirector::FollowTarget(ScriptingObject* target, bool follow)
{
    m_Target = target;
    SetMode(follow);
    m_SmoothLook = false;
}

void MatchCameraDirector::SetSmoothLook(bool on)
{
    m_SmoothLook = on;
    if (on)
        m_LookPoint = m_Focus;
}

// --- The fixed step ------------------------------------------------------------

void MatchCameraDirector::FixedStep()
{
    const float step = NuvexEngine::Time::get_fixedDeltaTime();
    m_RunTime += step;
    if (m_Locked || !IsActive())
        return;
    if (m_ShotMode >= 1 && m_ShotMode <= 4)
        Track(step);
    FovPulse(step);
}

void MatchCameraDirector::FovPulse(float step)
{
    if (m_PulseTimer <= 0.0f)
        return;
    // The timer stops at 0 rather than below it, so that the last step
    // lands exactly on the base field of view.
    m_PulseTimer = std::max(m_PulseTimer - step, 0.0f);
    const float half = m_PulsePeriod / 2.0f;
    const float p = std::fmod(m_PulseTimer, m_PulsePeriod);
    MatchCameraRig().SetFieldOfView(m_CameraObject, m_PulseBaseFov + (half - std::fabs(p - half)) * m_PulseAmplitude);
}

void MatchCameraDirector::BeginFovPulse()
{
    if (!IsActive())
        return;
    IMatchCameraRig& rig = MatchCameraRig();
    m_PulseTimer = 2.0f * m_PulsePeriod;
    m_PulseBaseFov = rig.GetFieldOfView(m_CameraObject);
    m_SavedPosition = rig.GetPosition(m_CameraObject);
    m_SavedRotation = rig.GetRotation(m_CameraObject);
}

void MatchCameraDirector::Track(float step)
{
    IMatchCameraRig& rig = MatchCameraRig();
    StageLinks* links = StageLinks::get_Current();
    Vector3 bound;
    Vector3 offset;
    if (rig.GetBoundTarget(m_CameraObject, bound, offset))
    {
        m_Focus = bound + offset;
        return;
    }
    if (m_Target == nullptr)
        return;
    m_ModeTime += step;
    const Vector3 focus = m_Focus;
    ScriptingObject* ball = BallObject();
    Vector3 candidate;
    if (ball == nullptr || m_Target != ball)
    {
        const Vector3 t = rig.GetPosition(m_Target);
        candidate = Vector3::MoveTowards(focus, Vector3(t.x, std::max(t.y, kCameraLowestFocus), t.z), kCameraPlayerStep);
    }
    else if (m_ShotMode == 3)
    {
        candidate = rig.GetPosition(ball);
    }
    else if (m_ShotMode == 4 || m_FollowFlag)
    {
        const Vector3 b = rig.GetPosition(ball);
        const float y = CameraDirectorMoveTowards(focus.y, std::max(kCameraBallHeightShare * b.y, kCameraLowestFocus), kCameraBallRise);
        const Vector3 camera = rig.GetPosition(m_CameraObject);
        const float h = std::sqrt((b.x - camera.x) * (b.x - camera.x) + (b.z - camera.z) * (b.z - camera.z));
        const float steepest = camera.y + h * std::tan(kCameraSteepestLookUp / NuvexEngine::Vector2::kDegreesPerRadian);
        candidate = Vector3(b.x, std::min(y, steepest), b.z);
    }
    else if (BallPhase() == 2)
    {
        const int32_t situation = ScriptNotNull(m_Controller->m_State)->m_SituationCode;
        Vector3 p = situation == 11 || situation == 12 ? links->BallFirstPoint(m_Controller) : links->CatchPoint(m_Controller);
        p.y = std::max(p.y, kCameraLowestFocus);
        rig.SetAimEnd(m_CameraObject, p);
        m_Focus = p;
        return;
    }
    else
    {
        Vector3 t = rig.GetPosition(ball);
        Vector3 marker;
        if (BallPhase() == 3 && links->BallLandingMarker(m_Controller, marker))
            t = marker;
        candidate = Vector3::MoveTowards(focus, Vector3(t.x, kCameraLowestFocus, t.z), kCameraBallStep);
    }

    const Vector3 camera = rig.GetPosition(m_CameraObject);
    if (m_ShotMode == 4)
    {
        MatchPlayer* batter = ScriptNotNull(m_Controller->GetBattingTeam())->GetCurrentBatter();
        const Vector3 batterPosition = links->ActorPosition(batter);
        CameraShotRow* shot = m_ClipSet != nullptr ? m_ClipSet->m_CurrentShot : nullptr;
        const Vector3 shotOffset = shot != nullptr ? shot->m_Position : Vector3::get_zero();
        const Vector3 base(batterPosition.x, shotOffset.y, batterPosition.z);
        const NuvexEngine::Quaternion turn = NuvexEngine::Quaternion::FromToRotation(Vector3::get_forward(), focus - base);
        const Vector3 o = turn * shotOffset;
        const Vector3 goal(o.x + batterPosition.x, std::max(o.y, kCameraLowestCamera), o.z + batterPosition.z);
        rig.SetPosition(m_CameraObject, Vector3::MoveTowards(camera, goal, kCameraBatterStep));
    }
    else if (!(m_Destination == Vector3::get_zero()))
    {
        const float d = Vector3::Distance(camera, Vector3(focus.x, 0.0f, focus.z));
        const float speed = m_ViewId == kChaseView ? m_FollowSpeed + kCameraChaseBoost : m_FollowSpeed;
        rig.SetPosition(m_CameraObject, Vector3::MoveTowards(camera, m_Destination, step * speed + d * kCameraDistanceShare));
    }
    m_Focus = candidate;
    if (m_SmoothLook)
    {
        m_LookPoint = Vector3::MoveTowards(m_LookPoint, m_Focus, step * Vector3::Distance(m_LookPoint, m_Focus));
        rig.LookAt(m_CameraObject, m_LookPoint);
    }
    else
    {
        rig.LookAt(m_CameraObject, m_Focus);
    }
}

void MatchCameraDirector::AimAtTarget()
{
    if (m_Locked || m_Target == nullptr || !IsActive())
        return;
    IMatchCameraRig& rig = MatchCameraRig();
    m_Focus = rig.GetPosition(m_Target);
    if (!m_FollowFlag && BallPhase() == 2)
    {
        m_Focus.y = kCameraBallAimSpan / 2.0f;
        if (rig.GetPosition(m_CameraObject).y < m_Focus.y)
            m_Focus.y = kCameraLowestFocus;
    }
    rig.LookAt(m_CameraObject, m_Focus);
}

void MatchCameraDirector::TrackBall(bool force)
{
    if (!IsActive())
        return;
    if (m_ViewId == kChaseView || m_ViewId == kFlyBallView)
        return;
    if (!force && m_ShotMode == 4)
        return;
    SetView(kFlyBallView);
    m_Target = BallObject();
    SetMode(false);
    m_SmoothLook = false;
    AimAtTarget();
}

// --- Scripted shots --------------------------------------------------------------

void MatchCameraDirector::FlyBallShot()
{
    IMatchCameraRig& rig = MatchCameraRig();
    StageLinks* links = StageLinks::get_Current();
    Vector3 landing = links->BallFirstPoint(m_Controller);
    float hang = links->BallHangTime(m_Controller);
    const int32_t situation = ScriptNotNull(m_Controller->m_State)->m_SituationCode;
    if (links->ExpectsCatch(m_Controller) && situation != 11 && situation != 12)
    {
        landing = links->CatchPoint(m_Controller);
        float first = 0.0f;
        float second = 0.0f;
        links->CatchTimes(m_Controller, first, second);
        hang = (first + second) / 2.0f;
    }
    float k[19];
    for (int32_t i = 0; i < 19; ++i)
        k[i] = CameraTuning::Get(i);
    landing.y = 0.0f;
    const float e = CameraDirectorBlend((landing.get_magnitude() - k[0]) / (k[1] - k[0]));
    using NuvexEngine::Mathf;
    const float side = landing.x > 0.0f ? -1.0f : 1.0f;
    const Vector3 start(side * Mathf::Lerp(k[2], k[3], e), Mathf::Lerp(k[4], k[5], e), Mathf::Lerp(k[6], k[7], e));
    rig.MoveTween(m_CameraObject, start, k[10], std::max(hang * k[8], k[9]));
    rig.AuxTween(m_CameraObject, 5.0f, 7.0f, k[10], 0.5f);
    rig.FovTween(m_CameraObject, rig.GetFieldOfView(m_CameraObject), Mathf::Lerp(k[14], k[15], e), k[18], std::max(hang * k[16], k[17]));
    rig.LookAt(m_CameraObject, kCameraHomeLook);
    rig.AimTween(m_CameraObject, kCameraHomeLook, landing, k[13], std::max(hang * k[11], k[12]));
    m_Focus = landing;
}

void MatchCameraDirector::FixedBallShot()
{
    IMatchCameraRig& rig = MatchCameraRig();
    StageLinks* links = StageLinks::get_Current();
    Vector3 landing = links->HasCatchPlan(m_Controller) ? links->CatchPoint(m_Controller) : links->BallFirstPoint(m_Controller);
    const Vector3 ground(landing.x, 0.0f, landing.z);
    rig.LookAt(m_CameraObject, kCameraHomeLook);
    rig.AimTween(m_CameraObject, kCameraHomeLook, ground, 0.0f, 1.0f);
    m_Focus = ground;
}

void MatchCameraDirector::SideShot(bool right, bool animate)
{
    SetView(right ? kSideViewRight : kSideViewLeft);
    if (!animate || !IsActive())
        return;
    IMatchCameraRig& rig = MatchCameraRig();
    const Vector3 back = rig.GetPosition(m_CameraObject);
    rig.SetPosition(m_CameraObject, Vector3(right ? 1.0f : -1.0f, 3.0f, 40.0f));
    rig.MoveTween(m_CameraObject, back, 0.25f, 0.75f);
}

void MatchCameraDirector::ZoomOutIfNarrow(float duration)
{
    if (!IsActive())
        return;
    IMatchCameraRig& rig = MatchCameraRig();
    const float fov = rig.GetFieldOfView(m_CameraObject);
    if (fov < kCameraNarrowFov)
        rig.FovTween(m_CameraObject, fov, kCameraNarrowFov, 0.0f, duration);
}

void MatchCameraDirector::SetDestinationFromShot()
{
    CameraShotRow* shot = m_ClipSet != nullptr ? m_ClipSet->m_CurrentShot : nullptr;
    if (shot == nullptr || !IsActive())
        return;
    m_Destination = Vector3(MatchCameraRig().GetPosition(m_CameraObject).x, shot->m_Position.y, shot->m_Position.z);
}

// --- View cycles ---------------------------------------------------------------

void MatchCameraDirector::StoreView(const char* key, int32_t view)
{
    // An inert director (no camera) keeps the selection without storing it.
    if (IsActive())
        NuvexEngine::PlayerPrefs::SetInt(ScriptingStringNew(key), view);
}

void MatchCameraDirector::ApplyViewA()
{
    // Views past the clip set's selectable count show its last one (107);
    // without a clip set there is no count to keep to, only the cycle.
    const int32_t last = m_ClipSet != nullptr ? kViewAFirst - 1 + m_ClipSet->get_SelectableCount() : kViewALast;
    if (m_ViewA < kViewAFirst)
        m_ViewA = kViewAFirst;
    if (m_ViewA >= last)
        m_ViewA = kViewALast;
    SetView(m_ViewA);
    m_CycleIndex = m_ViewA - kViewAFirst;
    StoreView(kViewAKey, m_ViewA);
}

int32_t MatchCameraDirector::NextViewA()
{
    m_ViewA = m_ViewA >= kViewALast ? kViewAFirst : m_ViewA + 1;
    ApplyViewA();
    return m_ViewA;
}

void MatchCameraDirector::ApplyViewB(bool mirror)
{
    if (m_ViewB < kViewBFirst || m_ViewB > kViewBLast)
        m_ViewB = kViewBFirst;
    SetView(m_ViewB, mirror);
    m_CycleIndex = m_ViewB - kViewBFirst;
    StoreView(kViewBKey, m_ViewB);
}

int32_t MatchCameraDirector::NextViewB()
{
    m_ViewB += 1;
    ApplyViewB(false);
    return m_ViewB;
}

void MatchCameraDirector::ApplyViewC(bool mirror, int32_t view)
{
    if (m_ViewC < kViewCFirst || m_ViewC > kViewCLast)
        m_ViewC = kViewCFirst;
    if (view != 0)
        m_ViewC = view;
    SetView(m_ViewC, mirror);
    m_CycleIndex = m_ViewC - kViewCFirst;
    StoreView(kViewCKey, m_ViewC);
}

int32_t MatchCameraDirector::NextViewC()
{
    m_ViewC += 1;
    ApplyViewC(false, 0);
    return m_ViewC;
}

void MatchCameraDirector::ResetViewC()
{
    m_ViewC = kViewCFirst;
    StoreView(kViewCKey, m_ViewC);
}

void MatchCameraDirector::SelectBatterView(bool mirror, bool animate, int32_t situation)
{
    const int32_t choice = GameOptions::GetInt(kBatterViewOption);
    if (choice == 1)
    {
        if (situation == kSideShotSituation)
            SideShot(mirror, animate);
        else
            SetView(kBatterView, mirror);
    }
    else if (choice == 0)
    {
        ApplyViewC(mirror, 0);
    }
}

// --- The rest --------------------------------------------------------------------

void MatchCameraDirector::ReloadClips()
{
    if (m_ClipSet != nullptr)
        m_ClipSet->LoadClips();
}

void MatchCameraDirector::SetViewDirect(int32_t view)
{
    m_ViewId = view;
    if (m_ClipSet == nullptr)
    {
        m_ShotMode = 0;
        return;
    }
    CameraShotRow* shot = m_ClipSet->GetShot(view);
    m_ClipSet->m_CurrentShot = shot;
    m_ClipSet->m_ShotFlagA = shot != nullptr && shot->m_FlagA;
    m_ClipSet->m_ShotFlagB = shot != nullptr && shot->m_FlagB;
    m_ShotMode = shot != nullptr ? shot->m_Mode : 0;
}

void MatchCameraDirector::Release()
{
    m_CameraObject = nullptr;
    m_Target = nullptr;
    if (m_ClipSet != nullptr)
        m_ClipSet->ClearShots();
    m_ClipSet = nullptr;
}

bool MatchCameraDirector::IsShotFlagB() { return m_ClipSet != nullptr && m_ClipSet->m_ShotFlagB; }

bool MatchCameraDirector::IsShotFlagAActive() { return m_ClipSet != nullptr && m_ClipSet->m_ShotFlagA && BallPhase() != 2; }
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MatchCameraDirector, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchCameraDirector");
NUVEX_SCRIPT_FIELD(Game::MatchCameraDirector, m_CameraObject);
NUVEX_SCRIPT_FIELD(Game::MatchCameraDirector, m_Target);
NUVEX_SCRIPT_FIELD(Game::MatchCameraDirector, m_ClipSet);
NUVEX_SCRIPT_FIELD(Game::MatchCameraDirector, m_Controller);
