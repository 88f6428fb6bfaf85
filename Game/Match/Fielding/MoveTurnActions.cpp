#include "Game/Match/Fielding/MoveTurnActions.h"
#include <cfloat>
#include <cmath>
#include "Game/Match/Actors/ActorMotionConstants.h"
#include "Game/Match/Actors/BodyTurner.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Ball/BallPhysics.h"
#include "Game/Match/Fielding/FieldingConstants.h"
#include "Game/Match/Fielding/MotionCues.h"

namespace
{
// The accelerating profile: runs of less than this many seconds accelerate
// all the way; longer ones accelerate over this time, then cruise.
constexpr float kMoveAccelerationTime = 1.0f;
// FieldingConstants entries of the turn in place: the check interval and
// the wait after a turn is fired.
constexpr int32_t kTurnInPlaceCheckEntry = 16;
constexpr int32_t kTurnInPlaceWaitEntry = 17;

// The engine's float minimum: a NaN factor gives the other argument.
float MoveTurnMin(float a, float b)
{
    return a < b ? a : b;
}

// The share of a span [start, end] reached at t; a span of no length is
// reached at once (dividing by it would give a factor that is no number).
float MoveTurnFraction(float t, float start, float end)
{
    if (!(end > start))
        return 1.0f;
    return (t - start) / (end - start);
}
}  // namespace

namespace Game
{
void MoveAction::Construct()
{
    MotionAction::Construct();
    m_Kind = kMove;
}

void MoveAction::Init(FielderMotion* unit, bool readStart, bool accelerating, float startTime, float endTime, const NuvexEngine::Vector3& startPoint,
                      const NuvexEngine::Vector3& endPoint, float accelDistance)
{
    m_Unit = unit;
    m_ReadStart = readStart;
    m_Accelerating = accelerating;
    m_StartTime = startTime;
    m_EndTime = endTime;
    m_StartPoint = startPoint;
    m_EndPoint = endPoint;
    m_AccelDistance = accelDistance;
    m_Stopped = false;
}

void MoveAction::Finish()
{
    if (m_Unit != nullptr && !m_Stopped)
        m_Unit->SetPosition(m_EndPoint);
    m_Stopped = true;
}

void MoveAction::ShiftTimes(float dt)
{
    m_StartTime -= dt;
    m_EndTime -= dt;
}

NuvexEngine::Vector3 MoveAction::PointAt(float x)
{
    const NuvexEngine::Vector3 d = m_EndPoint - m_StartPoint;
    const float total = m_EndTime - m_StartTime;
    if (!m_Accelerating)
        return m_StartPoint + d * (x / total);
    const float length = NuvexEngine::Vector3::Magnitude(d);
    float average;
    if (total < kMoveAccelerationTime)
    {
        // The speed rises linearly from 0 to 2L / T: the average so far is
        // half the speed reached.
        average = (2.0f * length / total * x / total) / 2.0f;
    }
    else
    {
        // One second of acceleration to the cruise speed v = L / (T - 0.5),
        // which covers L by T.
        const float cruise = length / (total - 0.5f);
        if (x < kMoveAccelerationTime)
            average = cruise * x / 2.0f;
        else
            average = ((x - kMoveAccelerationTime) * cruise + cruise / 2.0f) / x;
    }
    return m_StartPoint + NuvexEngine::Vector3::Normalize(d) * (x * average);
}

bool MoveAction::Step(float t)
{
    if (m_Unit == nullptr || m_Stopped || !(t > m_StartTime))
        return false;
    if (!m_Started)
    {
        m_Started = true;
        return true;
    }
    if (t >= m_EndTime || !(m_EndTime > m_StartTime))
    {
        Finish();
        return false;
    }
    if (m_ReadStart)
    {
        m_StartPoint = m_Unit->GetPosition();
        m_ReadStart = false;
    }
    m_Unit->SetPosition(PointAt(t - m_StartTime));
    return false;
}

void TurnAction::Construct()
{
    MotionAction::Construct();
    m_Kind = kTurn;
    m_EndTime = FLT_MAX;
    m_FromRotation = NuvexEngine::Quaternion::get_identity();
    m_ToRotation = NuvexEngine::Quaternion::get_identity();
    m_MidRotation = NuvexEngine::Quaternion::get_identity();
    m_StartTime = -1.0f;
}

void TurnAction::Init(FielderMotion* unit, bool handed, bool side, bool fromGiven, const NuvexEngine::Vector3& fromPoint,
                      const NuvexEngine::Vector3& toPoint, float duration, float startTime)
{
    m_Unit = unit;
    m_Handed = handed;
    m_Side = side;
    m_FromGiven = fromGiven;
    m_FromPoint = fromPoint;
    m_ToPoint = toPoint;
    m_EndTime = duration;
    m_StartTime = startTime;
    m_Pending = true;
}

void TurnAction::ShiftTimes(float dt)
{
    m_StartTime -= dt;
    m_EndTime -= dt;
}

void TurnAction::Begin(const NuvexEngine::Vector3& direction, float duration, float start)
{
    if (duration < 0.0f || m_Unit == nullptr || !m_Unit->IsObjectLive())
        return;
    m_Started = true;
    m_EndTime = start + duration;
    m_StartTime = start;
    const NuvexEngine::Vector3 forward = m_Unit->GetBodyForward();
    m_FromRotation = NuvexEngine::Quaternion::LookRotation(forward);
    m_Unit->SetRotation(m_FromRotation);
    const NuvexEngine::Vector3 ground = NuvexEngine::Vector3::Normalize(NuvexEngine::Vector3(direction.x, 0.0f, direction.z));
    m_ToRotation = NuvexEngine::Quaternion::LookRotation(ground);
    m_TwoStage = false;
    m_MidRotation = NuvexEngine::Quaternion::get_identity();
    if (!m_Handed)
        return;
    const float angle = BallPhysics::SignedAngleXZ(forward, ground);
    if (std::isnan(angle) || angle == 0.0f)
        return;
    m_TwoStage = true;
    // The side rule is the body turner's: mode 1 passes the clockwise side.
    m_MidRotation = NuvexEngine::Quaternion::LookRotation(BallPhysics::BisectorDirection(BodyTurner::ViaMode(m_Side, angle) == 1, m_FromRotation, m_ToRotation));
}

void TurnAction::Step(float t)
{
    if (m_Done || (m_StartTime > 0.0f && t < m_StartTime))
        return;
    if (m_Pending)
    {
        const NuvexEngine::Vector3 from = m_FromGiven ? m_FromPoint : (m_Unit != nullptr ? m_Unit->GetPosition() : NuvexEngine::Vector3::get_zero());
        m_ToPoint = m_ToPoint - from;
        m_Pending = false;
        Begin(m_ToPoint, m_EndTime, m_StartTime);
    }
    if (!m_Started)
        return;
    const float f = MoveTurnFraction(t, m_StartTime, m_EndTime);
    NuvexEngine::Quaternion rotation;
    if (!m_TwoStage)
        rotation = NuvexEngine::Quaternion::Lerp(m_FromRotation, m_ToRotation, MoveTurnMin(f, 1.0f));
    else if (f > 0.5f)
        rotation = NuvexEngine::Quaternion::Lerp(m_MidRotation, m_ToRotation, MoveTurnMin((f - 0.5f) * 2.0f, 1.0f));
    else
        rotation = NuvexEngine::Quaternion::Lerp(m_FromRotation, m_MidRotation, f * 2.0f);
    m_Unit->SetRotation(rotation);
    if (t > m_EndTime)
    {
        m_Unit->SetRotation(m_ToRotation);
        m_Started = false;
    }
}

void TurnTowardAction::Construct()
{
    MotionAction::Construct();
    m_Kind = kTurnToward;
    m_EndTime = FLT_MAX;
    m_FromRotation = NuvexEngine::Quaternion::get_identity();
    m_ToRotation = NuvexEngine::Quaternion::get_identity();
    m_StartTime = -1.0f;
}

void TurnTowardAction::Init(FielderMotion* unit, float startTime, float duration)
{
    m_Unit = unit;
    m_StartTime = startTime;
    m_EndTime = startTime + duration;
}

void TurnTowardAction::Step(float t, const NuvexEngine::Vector3& ball)
{
    if (m_Unit == nullptr || !m_Unit->IsObjectLive())
        return;
    if (m_StartTime > 0.0f && !m_Started)
    {
        if (t < m_StartTime || t > m_EndTime)
            return;
        m_Started = true;
        const NuvexEngine::Vector3 position = m_Unit->GetBodyPosition();
        m_FromRotation = NuvexEngine::Quaternion::LookRotation(m_Unit->GetBodyForward());
        m_ToRotation = NuvexEngine::Quaternion::LookRotation(NuvexEngine::Vector3(ball.x - position.x, 0.0f, ball.z - position.z));
        m_Unit->SetRotation(m_FromRotation);
    }
    if (!m_Started)
        return;
    m_Unit->SetRotation(NuvexEngine::Quaternion::Lerp(m_FromRotation, m_ToRotation, MoveTurnMin(MoveTurnFraction(t, m_StartTime, m_EndTime), 1.0f)));
    if (t > m_EndTime)
    {
        m_Unit->SetRotation(m_ToRotation);
        m_StartTime = -1.0f;
        m_Started = false;
    }
}

void TurnInPlaceAction::Construct()
{
    MotionAction::Construct();
    m_Kind = kTurnInPlace;
    m_StartTime = FLT_MAX;
    m_NextCheck = -FLT_MAX;
}

void TurnInPlaceAction::Init(FielderMotion* unit, float startTime)
{
    m_Unit = unit;
    m_Started = false;
    m_Done = false;
    m_StartTime = startTime;
    m_NextCheck = -FLT_MAX;
}

bool TurnInPlaceAction::Step(bool handed, float t, const NuvexEngine::Vector3& target)
{
    if (m_Done || !(t > m_StartTime))
        return false;
    m_Started = true;
    if (m_Unit == nullptr || !m_Unit->IsObjectLive() || t < m_NextCheck)
        return false;
    m_NextCheck = t + FieldingConstants::Get(kTurnInPlaceCheckEntry);
    const NuvexEngine::Vector3 position = m_Unit->GetBodyPosition();
    float angle = 0.0f;
    FielderMotion::DirectionClass4(handed, m_Unit->GetBodyForward(), target - NuvexEngine::Vector3(position.x, 0.0f, position.z), angle);
    if (std::isnan(angle) || std::fabs(angle) < ActorMotionConstants::TurnInPlaceMinAngle)
        return false;
    m_Unit->SetAnimTrigger(ScriptingStringNew(MotionCues::TurnInPlaceCue));
    m_Unit->SetAnimFloat(ScriptingStringNew(MotionCues::TurnAngleParam), angle);
    m_NextCheck = t + FieldingConstants::Get(kTurnInPlaceWaitEntry);
    return true;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MoveAction, Game::MotionAction, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MoveAction");
NUVEX_SCRIPT_FIELD(Game::MoveAction, m_Unit, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::TurnAction, Game::MotionAction, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TurnAction");
NUVEX_SCRIPT_FIELD(Game::TurnAction, m_Unit, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::TurnTowardAction, Game::MotionAction, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TurnTowardAction");
NUVEX_SCRIPT_FIELD(Game::TurnTowardAction, m_Unit, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::TurnInPlaceAction, Game::MotionAction, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TurnInPlaceAction");
NUVEX_SCRIPT_FIELD(Game::TurnInPlaceAction, m_Unit, kScriptingFieldPrivate);
