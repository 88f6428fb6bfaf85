#include "Game/Match/Fielding/MotionActions.h"
#include <cfloat>
#include <cmath>
#include "Game/Match/Actors/LookAtTarget.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Fielding/DelayedCallScheduler.h"
#include "Game/Match/Fielding/FieldingConstants.h"
#include "Game/Match/Fielding/MotionCues.h"

namespace
{
// Steering: arrival distance (m) on the ground.
constexpr float kSteerArrivalDistance = 0.5f;
// FieldingConstants entry: the interval between two steering reports.
constexpr int32_t kSteerAimIntervalEntry = 16;

bool MotionActionsIsEmpty(ScriptingStringPtr text)
{
    return text == nullptr || ScriptingStringLength(text) == 0;
}
}  // namespace

namespace Game
{
void CueAction::Construct()
{
    MotionAction::Construct();
    m_Kind = kCue;
}

void CueAction::Init(FielderMotion* unit, float fireTime, ScriptingStringPtr cueName)
{
    m_Unit = unit;
    m_FireTime = fireTime;
    m_CueName = cueName;
}

bool CueAction::AddParameter(ScriptingStringPtr name, int32_t value)
{
    if (MotionActionsIsEmpty(name) || m_ParameterCount >= 2)
        return false;
    if (m_ParameterCount == 1 && DelayedCallScheduler::KeysEqual(m_ParameterName1, name))
        return false;
    if (m_ParameterCount == 0)
    {
        m_ParameterName1 = name;
        m_ParameterValue1 = value;
    }
    else
    {
        m_ParameterName2 = name;
        m_ParameterValue2 = value;
    }
    ++m_ParameterCount;
    return true;
}

bool CueAction::Step(float time, bool /*trace*/)
{
    if (m_Started || !(time > m_FireTime))
        return false;
    if (m_Unit != nullptr)
    {
        if (m_ParameterCount >= 1)
            m_Unit->SetAnimInteger(m_ParameterName1, m_ParameterValue1);
        if (m_ParameterCount >= 2)
            m_Unit->SetAnimInteger(m_ParameterName2, m_ParameterValue2);
        m_Unit->SetAnimTrigger(m_CueName);
    }
    m_Started = true;
    return true;
}

void SteerAction::Construct()
{
    MotionAction::Construct();
    m_Kind = kSteer;
    m_StartTime = FLT_MAX;
}

void SteerAction::Init(FielderMotion* unit, float startTime, float endTime, const NuvexEngine::Vector3& target)
{
    m_Started = false;
    m_Done = false;
    m_Unit = unit;
    m_StartTime = startTime;
    m_EndTime = endTime;
    m_Target = target;
    m_NextAimTime = -FLT_MAX;
    m_TurnAngle = 0.0f;
    m_TurnRequest = false;
}

bool SteerAction::Step(float time)
{
    if (m_Done || !(time > m_StartTime))
        return false;
    if (!m_Started)
    {
        m_Started = true;
        if (m_Unit != nullptr)
        {
            m_Unit->SetAnimFloat(ScriptingStringNew(MotionCues::SteerSpeedParam), 1.0f);
            m_Unit->SetAnimTrigger(ScriptingStringNew(MotionCues::SteerStartCue));
        }
    }
    return Steer(time);
}

bool SteerAction::Steer(float time)
{
    if (m_Unit == nullptr || !m_Unit->IsObjectLive())
        return false;
    const NuvexEngine::Vector3 p = m_Unit->GetBodyPosition();
    const NuvexEngine::Vector3 ground(p.x, 0.0f, p.z);
    float angle = 0.0f;
    FielderMotion::DirectionClass4(false, -p, m_Target - ground, angle);
    m_TurnAngle = angle;
    if (!std::isnan(angle))
    {
        if (angle < -180.0f)
            angle += 360.0f;
        else if (angle > 180.0f)
            angle -= 360.0f;
        m_Unit->SetAnimFloat(ScriptingStringNew(MotionCues::SteerAngleParam), -angle);
    }
    m_Unit->SetAnimFloat(ScriptingStringNew(MotionCues::SteerSpeedParam), 1.0f);
    if (NuvexEngine::Vector3::Distance(ground, m_Target) < kSteerArrivalDistance)
    {
        m_Done = true;
        m_Unit->SetAnimBool(ScriptingStringNew(MotionCues::SteerArrivedParam), true);
        m_Unit->SetAnimFloat(ScriptingStringNew(MotionCues::SteerSpeedParam), 0.0f);
        return true;
    }
    if (time < m_NextAimTime)
        return false;
    m_NextAimTime = time + FieldingConstants::Get(kSteerAimIntervalEntry);
    m_TurnTarget = NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
    m_TurnRequest = true;
    return true;
}

void WatchWindowAction::Construct()
{
    MotionAction::Construct();
    m_Kind = kWatchWindow;
}

void WatchWindowAction::Init(LookAtTarget* componentA, LookAtTarget* componentB, float startTime, float endTime, float rate)
{
    m_Kind = kWatchWindow;
    m_Started = false;
    m_Done = false;
    m_ComponentA = componentA;
    m_ComponentB = componentB;
    m_StartTime = startTime;
    m_EndTime = endTime;
    m_Rate = rate;
}

void WatchWindowAction::Step(float time, const NuvexEngine::Vector3& point)
{
    if (m_Done)
        return;
    if (!m_Started)
    {
        if (!(time > m_StartTime))
            return;
        m_Started = true;
    }
    if (time > m_EndTime)
    {
        Finish();
        return;
    }
    if (NuvexEngine::Object::op_Implicit(m_ComponentA))
    {
        m_ComponentA->set_enabled(true);
        m_ComponentA->lookPosition = point;
    }
}

void WatchWindowAction::Finish()
{
    m_Done = true;
    if (NuvexEngine::Object::op_Implicit(m_ComponentB))
        m_ComponentB->set_enabled(false);
    if (NuvexEngine::Object::op_Implicit(m_ComponentA))
        m_ComponentA->set_enabled(false);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MotionAction, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MotionAction");
NUVEX_SCRIPT_FIELD(Game::MotionAction, m_Started);
NUVEX_SCRIPT_FIELD(Game::MotionAction, m_Done);
NUVEX_SCRIPT_FIELD(Game::MotionAction, m_Kind);
NUVEX_SCRIPT_CLASS(Game::CueAction, Game::MotionAction, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "CueAction");
NUVEX_SCRIPT_FIELD(Game::CueAction, m_Unit, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::CueAction, m_FireTime);
NUVEX_SCRIPT_FIELD(Game::CueAction, m_CueName);
NUVEX_SCRIPT_FIELD(Game::CueAction, m_ParameterName1, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::CueAction, m_ParameterName2, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::SteerAction, Game::MotionAction, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SteerAction");
NUVEX_SCRIPT_FIELD(Game::SteerAction, m_Unit, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::WatchWindowAction, Game::MotionAction, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "WatchWindowAction");
NUVEX_SCRIPT_FIELD(Game::WatchWindowAction, m_ComponentA, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::WatchWindowAction, m_ComponentB, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::WatchWindowAction, m_PositionSource, kScriptingFieldPrivate);
NUVEX_SCRIPT_LIST(Game::MotionAction*);
