#include "Game/Match/Ball/MatchBall.h"
#include <algorithm>
#include "Game/Core/GameLog.h"
#include "Game/Data/TuningTables.h"
#include "Game/Data/TuningVariant.h"
#include "Game/Match/Ball/BallFlight.h"
#include "Game/Match/Ball/BallPhysics.h"
#include "Game/Match/Ball/PitchLocationRecord.h"
#include "Game/Match/Ball/TrajectoryBuilder.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Presentation/PathSpline.h"
#include "Game/Presentation/SplineBasisTables.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/Component.h"
#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/Core/Mathf.h"
#include "ScriptApi/Core/Transform.h"

namespace
{
using NuvexEngine::GameObject;
using NuvexEngine::Vector3;

// One row of the visual state table: what each state shows. -1 leaves a
// part as it is.
struct MatchBallStateLook
{
    int8_t trail;
    int8_t object;
    int8_t mesh;
    int8_t shadow;
    int8_t spin;  // 1 play, 0 stop, -1 unchanged
    float scale;
};

constexpr MatchBallStateLook kMatchBallLooks[6] = {
    {0, 1, 1, 0, 1, 1.2f},    // 0 pitch on its path
    {1, 1, 1, 0, 1, 1.3f},    // 1 thrown
    {1, 1, 1, 1, 1, 1.3f},    // 2 batted
    {0, 1, 0, 0, 0, 1.0f},    // 3 held
    {0, 1, 1, 0, 1, 1.0f},    // 4 deflected
    {0, 0, -1, 0, -1, 1.0f},  // 5 hidden
};

// The shadow projector sits this high, straight above (or below) the ball,
// and grows from its smallest size at the ground to its largest at this
// height.
constexpr float kMatchBallShadowHeight = 5.0f;
constexpr float kMatchBallShadowTop = 50.0f;
constexpr float kMatchBallShadowMin = 0.5f;
constexpr float kMatchBallShadowMax = 8.0f;
// The pitch holder's height above the ground, and the progress at which a
// prepared pitch is placed.
constexpr float kMatchBallHolderHeight = 0.8f;
constexpr float kMatchBallPreparedProgress = 0.05f;
// The ball tuning value holding the release distance; the level tuning
// column that scales a pitch path's depth.
constexpr int32_t kMatchBallReleaseIndex = 2;
constexpr int32_t kMatchBallDepthColumn = 4;

void MatchBallSetActive(GameObject* object, int8_t value)
{
    if (object != nullptr && value >= 0)
        object->SetActive(value != 0);
}

GameObject* MatchBallChild(GameObject* ball, const char* name)
{
    NuvexEngine::Transform* child = ScriptNotNull(ball->get_transform())->Find(ScriptingStringNew(name));
    return child != nullptr ? child->get_gameObject() : nullptr;
}
}  // namespace

namespace Game
{
MatchBallLook& MatchBallLook::Installed()
{
    static MatchBallLook s_Look;
    return s_Look;
}

Vector3 BallTargetProvider::Invoke()
{
    Vector3 result(0.0f, 0.0f, 0.0f);
    const int32_t count = m_Entries != nullptr ? m_EntryCount : 1;
    for (int32_t i = 0; i < count; ++i)
    {
        ScriptingDelegate* entry = m_Entries != nullptr ? m_Entries->Begin()[i] : this;
        ScriptingObjectPtr boxed = entry->m_Invoker(entry->m_Method, entry->m_Target, nullptr);
        result = boxed != nullptr ? *static_cast<Vector3*>(ScriptingObjectUnbox(boxed)) : Vector3(0.0f, 0.0f, 0.0f);
    }
    return result;
}

void MatchBall::Construct(MatchController* controller)
{
    ScriptingObject::Construct();
    m_Controller = controller;
}

void MatchBall::Init()
{
    GameObject* ball = GameObject::Find(ScriptingStringNew(kBallName));
    if (ball == nullptr)
        return;
    m_BallObject = ball;
    m_Object = ball;
    NuvexEngine::Transform* parent = ScriptNotNull(ball->get_transform())->get_parent();
    if (parent != nullptr)
        m_HomeParent = parent->get_gameObject();
    m_Trail = MatchBallChild(ball, kTrailName);
    if (m_Trail != nullptr)
        m_Trail->SetActive(false);
    m_BallMesh = MatchBallChild(ball, kMeshName);
    const MatchBallLook& look = MatchBallLook::Installed();
    m_SpinAnimation = look.findSpin != nullptr ? look.findSpin(ball) : nullptr;
    m_Shadow = MatchBallChild(ball, kShadowName);
    m_Trajectory = ball->GetComponent<TrajectoryBuilder>();
    if (m_Trajectory != nullptr)
    {
        m_Trajectory->Reset();
        // The controller hears every event synchronously, on the step that
        // raised it.
        if (m_Controller != nullptr)
        {
            ScriptingMethodPtr method = ScriptingFindMethodByName(ScriptingClassOf<MatchController>(), "OnBallEvent");
            m_Trajectory->set_EventHandler(
                static_cast<TrajectoryEventHandler*>(ScriptingDelegateCreate(ScriptingClassOf<TrajectoryEventHandler>(), m_Controller, method)));
        }
    }
    SetState(5, nullptr);
    m_SplineBasis = ScriptNew<SplineBasisTables>();
    m_SplineBasis->Init();
    m_PitchPath = ScriptNew<PathSpline>();
    m_ReleaseDistance = BallTuning::Get(kMatchBallReleaseIndex);
}

void MatchBall::AttachTo(GameObject* parent)
{
    NuvexEngine::Transform* transform = ScriptNotNull(m_BallObject->get_transform());
    if (parent == nullptr)
        transform->SetParent(m_HomeParent != nullptr ? m_HomeParent->get_transform() : nullptr, false);
    else
    {
        transform->SetParent(parent->get_transform(), false);
        transform->set_localPosition(Vector3(0.0f, 0.0f, 0.0f));
    }
    transform->set_localScale(Vector3(1.0f, 1.0f, 1.0f));
    transform->set_localRotation(NuvexEngine::Quaternion::get_identity());
}

void MatchBall::ApplyLook(int32_t state)
{
    if (state < 0 || state > 5)
        return;
    const MatchBallStateLook& row = kMatchBallLooks[state];
    MatchBallSetActive(m_Trail, row.trail);
    MatchBallSetActive(m_BallObject, row.object);
    MatchBallSetActive(m_BallMesh, row.mesh);
    MatchBallSetActive(m_Shadow, row.shadow);
    const MatchBallLook& look = MatchBallLook::Installed();
    if (m_SpinAnimation != nullptr && row.spin == 1 && look.playSpin != nullptr)
        look.playSpin(m_SpinAnimation);
    if (m_SpinAnimation != nullptr && row.spin == 0 && look.stopSpin != nullptr)
        look.stopSpin(m_SpinAnimation);
    if (state == 3 && m_Trajectory != nullptr)
        m_Trajectory->Reset();
    // Set absolutely after the re-parenting's reset: repeated changes never
    // grow the ball.
    ScriptNotNull(m_BallObject->get_transform())->set_localScale(Vector3(row.scale, row.scale, row.scale));
}

void MatchBall::SetState(int32_t state, GameObject* parent)
{
    // An unbound ball (a scene without it) keeps its state: the match runs
    // on as if the ball were not shown.
    if (m_BallObject == nullptr)
        return;
    m_State = state;
    m_Holder = nullptr;
    AttachTo(parent);
    ApplyLook(state);
}

void MatchBall::Hide()
{
    SetState(5, nullptr);
}

void MatchBall::ResetToOrigin()
{
    SetState(5, nullptr);
    if (m_BallObject != nullptr)
        ScriptNotNull(m_BallObject->get_transform())->set_position(Vector3(0.0f, 0.0f, 0.0f));
    ResetTrajectory();
}

void MatchBall::ResetTrajectory()
{
    if (m_Trajectory != nullptr)
        m_Trajectory->Reset();
}

Vector3 MatchBall::GetPosition()
{
    if (m_BallObject == nullptr)
        return Vector3(0.0f, 0.0f, 0.0f);
    return ScriptNotNull(m_BallObject->get_transform())->get_position();
}

void MatchBall::PlaceFlying(float x, float y, float z)
{
    SetState(2, nullptr);
    if (m_BallObject != nullptr)
        ScriptNotNull(m_BallObject->get_transform())->set_position(Vector3(x, y, z));
}

void MatchBall::HoldBy(GameObject* parent, ScriptingObject* holder)
{
    SetState(3, parent);
    if (m_BallObject != nullptr)
        m_Holder = holder;
}

void MatchBall::Attach(ScriptingObject* parent, ScriptingObject* holder)
{
    GameObject* object = dynamic_cast<GameObject*>(parent);
    if (object == nullptr)
    {
        if (NuvexEngine::Component* component = dynamic_cast<NuvexEngine::Component*>(parent))
            object = component->get_gameObject();
    }
    if (object != nullptr)
        HoldBy(object, holder);
}

void MatchBall::ClearTrail()
{
    const MatchBallLook& look = MatchBallLook::Installed();
    if (m_Trail != nullptr && look.clearTrail != nullptr)
        look.clearTrail(m_Trail);
}

void MatchBall::Update()
{
    TrajectoryBuilder* path = m_Trajectory;
    if (path == nullptr)
        return;
    if (m_State == 2 && path->m_CurrentTime <= path->m_TotalTime && m_Shadow != nullptr && m_Shadow->get_activeSelf())
    {
        // Off for good after the first landing, until the next batted ball.
        if (path->m_FirstLandingPassed)
            m_Shadow->SetActive(false);
        else
            UpdateShadow();
    }
    if (m_State == 1 && m_HideAfterTime > 0.0f && path->m_CurrentTime > m_HideAfterTime)
        SetState(5, nullptr);
}

void MatchBall::UpdateShadow()
{
    if (m_Shadow == nullptr || m_BallObject == nullptr)
        return;
    const Vector3 p = GetPosition();
    const float h = std::min(p.y, kMatchBallShadowTop);
    const float size = NuvexEngine::Mathf::Lerp(kMatchBallShadowMin, kMatchBallShadowMax, h / kMatchBallShadowTop);
    const MatchBallLook& look = MatchBallLook::Installed();
    if (look.setShadowSize != nullptr)
        look.setShadowSize(m_Shadow, size);
    ScriptNotNull(m_Shadow->get_transform())->set_position(Vector3(p.x, kMatchBallShadowHeight, p.z));
}

void MatchBall::FixedUpdate(float dt)
{
    if (m_Trajectory != nullptr && NuvexEngine::Object::op_Implicit(m_Trajectory))
        m_Trajectory->FixedStep(dt);
}

bool MatchBall::BuildWithRetries(bool momentumGiven, bool throwMode, float value)
{
    TrajectoryBuilder* path = m_Trajectory;
    // A launch whose arc cannot be solved is tried a degree higher; a bound
    // keeps a build that never solves from holding the frame.
    for (int32_t tries = 1;; ++tries)
    {
        if (path->Build(m_Controller, momentumGiven, throwMode, value))
            return true;
        if (tries >= kMaxLaunchTries)
            break;
        path->set_PitchAngle(path->get_PitchAngle() + 1.0f);
    }
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = ScriptBox(kMaxLaunchTries);
    args->Begin()[1] = ScriptBox(path->get_PitchAngle());
    GameLog::ErrorFormat(ScriptingStringNew("MatchBall: no path after {0} launches, up to pitch {1}"), args);
    return false;
}

bool MatchBall::LaunchBatted(bool curveOn, Vector3 start, float pitchDeg, float yawDeg, float speed, float curveYaw, float curveParam)
{
    TrajectoryBuilder* path = m_Trajectory;
    if (path == nullptr)
        return false;
    path->m_AirDrag = true;
    path->Reset();
    path->set_Yaw(yawDeg);
    path->set_Rotation(BallFlight::YawRotation(yawDeg));
    path->set_Mass(BallPhysics::BallMass);
    path->set_PitchAngle(pitchDeg);
    path->set_StartPosition(start);
    path->SetCurve(curveOn, curveYaw, curveParam);
    const bool built = BuildWithRetries(false, false, speed);
    ClearTrail();
    return built;
}

bool MatchBall::LaunchSimulated(int32_t state, bool airDrag, Vector3 start, Vector3 direction, float pitchDeg, float momentum)
{
    TrajectoryBuilder* path = m_Trajectory;
    if (path == nullptr)
        return false;
    ClearTrail();
    m_HideAfterTime = -1.0f;
    SetState(state, nullptr);
    if (m_BallObject != nullptr)
        ScriptNotNull(m_BallObject->get_transform())->set_position(start);
    path->m_AirDrag = airDrag;
    path->Reset();
    path->set_Rotation(NuvexEngine::Quaternion::LookRotation(direction, Vector3(0.0f, 1.0f, 0.0f)));
    path->set_Mass(BallPhysics::BallMass);
    path->set_PitchAngle(pitchDeg);
    path->set_StartPosition(start);
    return BuildWithRetries(true, true, momentum);
}

bool MatchBall::Throw(bool airDrag, Vector3 start, Vector3 direction, float pitchDeg, float momentum)
{
    return LaunchSimulated(1, airDrag, start, direction, pitchDeg, momentum);
}

bool MatchBall::Deflect(bool /*ignored*/, Vector3 start, Vector3 direction, float pitchDeg, float momentum)
{
    return LaunchSimulated(4, false, start, direction, pitchDeg, momentum);
}

PathSpline* MatchBall::BuildPitchPathOn(GameObject* holder, PitchLocationRecord* record, float releaseZ, float blend, Vector3 release, Vector3 target)
{
    PitchLocationRecord* from = ScriptNotNull(record);
    PathSpline* path = ScriptNotNull(m_PitchPath);
    NuvexEngine::Transform* transform = ScriptNotNull(ScriptNotNull(holder)->get_transform());
    m_PitchProgress = 0.0f;
    const int32_t n = from->m_Count;
    ScriptingArrayOf<Vector3>* points = ScriptNewArray<Vector3>(n);
    for (int32_t i = 0; i < n; ++i)
        points->Begin()[i] = Vector3::Lerp((*from->m_PointsB)[i], (*from->m_PointsA)[i], blend);
    path->Build(n, points, m_SplineBasis);
    path->set_Blend(blend);
    path->set_UseTransform(true);

    transform->set_position(Vector3(0.0f, kMatchBallHolderHeight, releaseZ));
    transform->LookAt(target);
    path->set_Offset(Vector3(0.0f, 0.0f, release.z));
    path->set_Rotation(transform->get_rotation());
    const float u = from->GetEndParam(blend);
    const Vector3 d = release - path->GetPoint(0.0f);
    // Moved so that the path starts at the release point.
    transform->set_position(Vector3(d.x, d.y + kMatchBallHolderHeight, releaseZ));
    transform->LookAt(target);
    path->set_Offset(Vector3(d.x, d.y, release.z + d.z));
    path->set_Rotation(transform->get_rotation());
    const Vector3 arrival = path->GetPoint(u);
    m_PitchLocation = NuvexEngine::Vector2(arrival.x, arrival.y);
    transform->set_position(path->GetPoint(kMatchBallPreparedProgress));
    return path;
}

PathSpline* MatchBall::PreparePitch(PitchLocationRecord* record, float blend, Vector3 release, Vector3 target)
{
    SetState(0, nullptr);
    return BuildPitchPathOn(m_BallObject, record, m_ReleaseDistance, blend, release, target);
}

PathSpline* MatchBall::PreparePitchAtZero(PitchLocationRecord* record, uint8_t flag, float blend, Vector3 release, Vector3 target)
{
    SetState(0, nullptr);
    PathSpline* path = BuildPitchPathOn(m_BallObject, record, 0.0f, blend, release, target);
    path->set_Flag(flag);
    return path;
}

PathSpline* MatchBall::PreviewPitch(PitchLocationRecord* record, float blend, Vector3 release, Vector3 target)
{
    auto* holder = static_cast<GameObject*>(ScriptingObjectNew(ScriptingClassOf<GameObject>()));
    holder->Construct();
    PathSpline* path = BuildPitchPathOn(holder, record, m_ReleaseDistance, blend, release, target);
    NuvexEngine::Object::Destroy(holder);
    return path;
}

void MatchBall::AdvancePitch(float elapsed, float duration)
{
    if (m_State != 0 || !(m_PitchProgress < 1.0f))
        return;
    m_PitchProgress = elapsed / duration;
    if (m_BallObject != nullptr)
        ScriptNotNull(m_BallObject->get_transform())->set_position(ScriptNotNull(m_PitchPath)->GetPoint(m_PitchProgress));
}

void MatchBall::SetReleaseDistance(float d)
{
    m_ReleaseDistance = d;
    ScriptNotNull(m_PitchPath)->set_ZScale(d / TuningVariant::Get(kMatchBallDepthColumn));
}

void MatchBall::DrawGizmos()
{
    if (m_PitchPath != nullptr)
        m_PitchPath->DrawGizmos();
}

bool MatchBall::HasPitchPath()
{
    return m_PitchPath != nullptr && m_PitchPath->m_Ready;
}

float MatchBall::GetPathDepth()
{
    return PathDepthAt(m_PitchProgress);
}

float MatchBall::PathDepthAt(float progress)
{
    return HasPitchPath() ? m_PitchPath->GetPoint(progress).z : 0.0f;
}

Vector3 MatchBall::PitchPointAt(float progress)
{
    return HasPitchPath() ? m_PitchPath->GetPoint(progress) : Vector3(0.0f, 0.0f, 0.0f);
}

void MatchBall::Start()
{
    const Vector3 start = m_Trajectory != nullptr ? m_Trajectory->m_StartPosition : GetPosition();
    PlaceFlying(start.x, start.y, start.z);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::BallTargetProvider, ScriptingDelegate, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BallTargetProvider", kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(Game::BallTargetProvider, Invoke);
NUVEX_SCRIPT_CLASS(Game::MatchBall, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchBall");
NUVEX_SCRIPT_FIELD(Game::MatchBall, m_Controller);
NUVEX_SCRIPT_FIELD(Game::MatchBall, m_Object);
NUVEX_SCRIPT_FIELD(Game::MatchBall, m_BallObject);
NUVEX_SCRIPT_FIELD(Game::MatchBall, m_BallMesh);
NUVEX_SCRIPT_FIELD(Game::MatchBall, m_SpinAnimation);
NUVEX_SCRIPT_FIELD(Game::MatchBall, m_Trajectory);
NUVEX_SCRIPT_FIELD(Game::MatchBall, m_Shadow);
NUVEX_SCRIPT_FIELD(Game::MatchBall, m_Trail);
NUVEX_SCRIPT_FIELD(Game::MatchBall, m_SplineBasis);
NUVEX_SCRIPT_FIELD(Game::MatchBall, m_PitchPath);
NUVEX_SCRIPT_FIELD(Game::MatchBall, m_HomeParent);
NUVEX_SCRIPT_FIELD(Game::MatchBall, m_Holder);
NUVEX_SCRIPT_METHOD(Game::MatchBall, SetState);
NUVEX_SCRIPT_METHOD(Game::MatchBall, Hide);
NUVEX_SCRIPT_METHOD(Game::MatchBall, GetPosition);
NUVEX_SCRIPT_METHOD(Game::MatchBall, AdvancePitch);
