#include "Game/Match/Ball/TrajectoryBuilder.h"
#include "Game/Match/Ball/BallFlight.h"
#include "Game/Match/Ball/BallPhysics.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/Transform.h"

namespace Game
{
void TrajectoryBuilder::Construct()
{
    NuvexEngine::CodeBehaviour::Construct();
    m_Flights = ScriptNewArray<BallFlight*>(BallPhysics::FlightSegmentCount);
    for (int32_t i = 0; i < BallPhysics::FlightSegmentCount; ++i)
        m_Flights->Begin()[i] = ScriptNew<BallFlight>();
    m_Rotation = NuvexEngine::Quaternion::get_identity();
}

void TrajectoryBuilder::Reset()
{
    m_StartPosition = NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
    m_Mass = m_Yaw = m_PitchAngle = m_Speed = m_Momentum = 0.0f;
    m_Rotation = NuvexEngine::Quaternion::get_identity();
    m_Flying = false;
    m_TotalTime = m_CurrentTime = m_Elapsed = 0.0f;
    m_CurveOn = false;
    m_CurveYaw = m_CurveParam = 0.0f;
    for (int32_t i = 0; i < BallPhysics::FlightSegmentCount; ++i)
        m_Flights->Begin()[i]->Reset();
}

bool TrajectoryBuilder::Build(ScriptingObject* /*owner*/, bool momentumGiven, bool throwMode, float value)
{
    if (momentumGiven)
        m_Momentum = value;
    else
        m_Speed = value;
    BallFlight* flight = m_Flights->Begin()[0];
    flight->Reset();
    flight->set_Mass(m_Mass);
    flight->set_Yaw(m_Yaw);
    flight->set_PitchAngle(m_PitchAngle);
    flight->set_Rotation(m_Rotation);
    flight->set_StartPosition(m_StartPosition);
    flight->set_StartTime(0.0f);
    flight->SetCurve(m_CurveOn, m_CurveYaw, m_CurveParam);
    if (!flight->Solve(momentumGiven, throwMode, 0, value))
        return false;
    m_TotalTime = flight->m_HasFlight ? flight->get_EndTime() : 0.0f;
    m_CurrentTime = 0.0f;
    m_Elapsed = 0.0f;
    m_Flying = true;
    return true;
}

void TrajectoryBuilder::FixedStep(float dt)
{
    m_Elapsed += dt;
    if (!m_Flying)
        return;
    m_CurrentTime += dt;
    if (m_CurrentTime >= m_TotalTime)
    {
        m_CurrentTime = m_TotalTime;
        m_Flying = false;
    }
    get_transform()->set_position(PositionAt(m_CurrentTime));
}

NuvexEngine::Vector3 TrajectoryBuilder::PositionAt(float t)
{
    BallFlight* flight = m_Flights->Begin()[0];
    if (!flight->m_HasFlight)
        return flight->get_StartPosition();
    return flight->PositionAt(t - flight->get_StartTime());
}

BallFlight* TrajectoryBuilder::GetFlight(int32_t index)
{
    return (*ScriptNotNull(m_Flights))[index];
}

void TrajectoryBuilder::SetCurve(bool on, float yaw, float param)
{
    m_CurveOn = on;
    m_CurveYaw = yaw;
    m_CurveParam = param;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::TrajectoryBuilder, NuvexEngine::CodeBehaviour, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TrajectoryBuilder");
NUVEX_SCRIPT_FIELD(Game::TrajectoryBuilder, m_Flights, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TrajectoryBuilder, Reset);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TrajectoryBuilder, Build);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TrajectoryBuilder, FixedStep);
NUVEX_SCRIPT_METHOD(Game::TrajectoryBuilder, PositionAt);
NUVEX_SCRIPT_METHOD(Game::TrajectoryBuilder, GetFlight);
NUVEX_SCRIPT_METHOD(Game::TrajectoryBuilder, SetCurve);
