#include "Game/Match/Stage/PathCurve.h"
#include "Game/Core/GameLog.h"
#include "Game/Presentation/PathSpline.h"
#include "Game/Presentation/SplineBasisTables.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/Transform.h"

namespace
{
constexpr NuvexEngine::Color kPathCurveRed = NuvexEngine::Color(1.0f, 0.0f, 0.0f, 1.0f);

void PathCurveWarn(const char* text, int32_t count)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(count);
    Game::GameLog::WarningFormat(ScriptingStringNew(text), args);
}
}  // namespace

namespace Game
{
void PathCurve::Construct()
{
    NuvexEngine::CodeBehaviour::Construct();
    m_GizmoColor = kPathCurveRed;
}

bool PathCurve::Build()
{
    if (m_ControlPoints == nullptr)
    {
        PathCurveWarn(kNoPointsWarning, 0);
        return false;
    }
    const int32_t count = m_ControlPoints->Length();
    if (count < kMinControlPoints)
    {
        PathCurveWarn(kTooFewPointsWarning, count);
        return false;
    }
    ScriptingArrayOf<NuvexEngine::Vector3>* points = ScriptNewArray<NuvexEngine::Vector3>(count);
    for (int32_t i = 0; i < count; ++i)
        points->Begin()[i] = ScriptNotNull(m_ControlPoints->Begin()[i])->get_position();

    NuvexEngine::Quaternion rotation = NuvexEngine::Quaternion::get_identity();
    uint8_t flag = 0;
    if (m_Path != nullptr)
    {
        rotation = m_Path->get_Rotation();
        flag = m_Path->get_Flag();
    }
    m_Basis = ScriptNew<SplineBasisTables>();
    m_Basis->Init();
    m_Path = ScriptNew<PathSpline>();
    if (!m_Path->Build(count, points, m_Basis))
    {
        PathCurveWarn(kBuildFailedWarning, count);
        return false;
    }
    m_Path->set_Rotation(rotation);
    m_Path->set_Flag(flag);
    return true;
}

NuvexEngine::Vector3 PathCurve::Evaluate(float u)
{
    if (m_Path == nullptr)
        return NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
    return m_Path->GetPoint(u);
}

void PathCurve::ClearPath()
{
    m_Path = nullptr;
}

void PathCurve::SetPathFlag(uint8_t flag)
{
    ScriptNotNull(m_Path)->set_Flag(flag);
}

void PathCurve::SetPathRotation(const NuvexEngine::Quaternion& rotation)
{
    if (m_Path != nullptr)
        m_Path->set_Rotation(rotation);
}

void PathCurve::OnDrawGizmos()
{
    Build();
}

void PathCurvePoint::Construct()
{
    NuvexEngine::CodeBehaviour::Construct();
    m_GizmoColor = kPathCurveRed;
}

NuvexEngine::Vector3 PathCurvePoint::GetPosition()
{
    m_Position = get_transform()->get_position();
    return m_Position;
}

void PathCurvePoint::OnDrawGizmos()
{
    GetPosition();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PathCurve, NuvexEngine::CodeBehaviour, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PathCurve");
NUVEX_SCRIPT_FIELD(Game::PathCurve, m_ControlPoints);
NUVEX_SCRIPT_FIELD(Game::PathCurve, m_Basis, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PathCurve, m_Path, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PathCurve, m_GizmoColor);
NUVEX_SCRIPT_METHOD(Game::PathCurve, Build);
NUVEX_SCRIPT_METHOD(Game::PathCurve, Rebuild);
NUVEX_SCRIPT_METHOD(Game::PathCurve, Evaluate);
NUVEX_SCRIPT_METHOD(Game::PathCurve, ClearPath);
NUVEX_SCRIPT_METHOD(Game::PathCurve, OnDrawGizmos);
NUVEX_SCRIPT_CLASS(Game::PathCurvePoint, NuvexEngine::CodeBehaviour, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PathCurvePoint");
NUVEX_SCRIPT_FIELD(Game::PathCurvePoint, m_Position);
NUVEX_SCRIPT_FIELD(Game::PathCurvePoint, m_GizmoColor);
NUVEX_SCRIPT_METHOD(Game::PathCurvePoint, GetPosition);
NUVEX_SCRIPT_METHOD(Game::PathCurvePoint, OnDrawGizmos);
