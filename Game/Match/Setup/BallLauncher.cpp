#include "Game/Match/Setup/BallLauncher.h"
#include <cmath>
#include "Game/Core/FpsOverlay.h"
#include "Game/Core/GameLog.h"
#include "Game/Data/GameBootstrap.h"
#include "Game/Data/TeamLineupTables.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Ball/MatchBall.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Setup/LauncherPathTable.h"
#include "Game/Match/Setup/MatchSideBuilder.h"
#include "Game/Match/Stage/MatchCameraDirector.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/Core/Input.h"
#include "ScriptApi/Core/Mathf.h"
#include "ScriptApi/Core/Time.h"
#include "ScriptApi/Core/Transform.h"

namespace
{
using NuvexEngine::Vector3;

// km/h to m/s.
constexpr float kBallLauncherKmh = 1000.0f / 3600.0f;

bool BallLauncherKeyDown(int32_t key)
{
    return NuvexEngine::Input::GetKeyDown(static_cast<NuvexEngine::KeyCode>(key));
}

void BallLauncherPlace(NuvexEngine::GameObject* ball, const Vector3& position)
{
    if (NuvexEngine::Object::op_Implicit(ball))
        ball->get_transform()->set_position(position);
}
}  // namespace

namespace Game
{
void BallLauncher::Construct()
{
    NuvexEngine::CodeBehaviour::Construct();
    m_SpeedStart = 150.0f;
    m_SpeedEnd = 135.0f;
    m_FlightTime = 1.0f;
    m_TimeScale = 1.0f;
    m_StartPoint = Vector3(-1.0f, 1.8f, 18.44f);
    m_EndPoint = Vector3(0.0f, 1.0f, 0.0f);
    m_BreakDir = Vector3(0.0f, -1.0f, 0.0f);
    m_DropCurve = ScriptNewArray<float>(kDropSamples);
    for (int32_t i = 0; i < kDropSamples; ++i)
        m_DropCurve->Begin()[i] = DefaultDrop(i);
}

bool BallLauncher::StartPresetMatch()
{
    MatchInfo* info = MatchNew<MatchInfo>(kMatchMode);
    info->ResetForSetup();
    for (int32_t side = 0; side < 2; ++side)
    {
        // The roster's first entry names the team its side is built from.
        TeamLineupRows* roster = TeamLineupTable::GetLineup(kFirstPresetRoster + side);
        if (roster == nullptr || ScriptListCount(roster) == 0)
            continue;
        const int32_t teamId = ScriptNotNull(ScriptListGet(roster, 0))->m_TeamId;
        MatchSideBuilder::AddTeamRosterSide(info, side, teamId, 0, nullptr, 0, 0, side == 0);
    }
    if (!MatchContext::StartMatch(info, nullptr, false))
        return false;
    s_Controller = MatchContext::get_Controller();
    return true;
}

void BallLauncher::Start()
{
    GameBootstrap::LoadTables();
    if (!StartPresetMatch())
        GameLog::Error(ScriptingStringNew("BallLauncher: the preset match did not start"));
    m_PathTable = ScriptNew<LauncherPathTable>();
    m_PathTable->Load();
    ApplyRow(m_RowIndex);
    Relaunch();
}

void BallLauncher::Update()
{
    using NuvexEngine::Input;
    if (Input::GetMouseButtonDown(0) || BallLauncherKeyDown(kRelaunchKey))
        Relaunch();
    else if (BallLauncherKeyDown(kViewKeyA) || BallLauncherKeyDown(kViewKeyB))
    {
        const int32_t view = BallLauncherKeyDown(kViewKeyA) ? kViewA : kViewB;
        if (s_Controller != nullptr && s_Controller->get_CameraDirector() != nullptr)
            s_Controller->get_CameraDirector()->SetView(view);
    }
    else if (BallLauncherKeyDown(kPreviousRowKey))
    {
        if (m_RowIndex <= 0)
            m_RowIndex = m_PathTable != nullptr ? m_PathTable->Count() : 0;
        --m_RowIndex;
        ApplyRow(m_RowIndex);
        Relaunch();
    }
    else if (BallLauncherKeyDown(kNextRowKey))
    {
        ++m_RowIndex;
        ApplyRow(m_RowIndex);
        Relaunch();
    }
    Tick();
}

void BallLauncher::Tick()
{
    if (!(m_Elapsed < m_FlightTime))
        return;
    m_Elapsed = std::fmin(m_Elapsed + NuvexEngine::Time::get_deltaTime(), m_FlightTime);
    const Vector3 position = PositionAt(m_Elapsed);
    BallLauncherPlace(m_LaunchBall, position);
    FpsOverlay::SetValues(position.x, position.y, position.z);
}

Vector3 BallLauncher::PositionAt(float t)
{
    using NuvexEngine::Mathf;
    const float u = Mathf::Clamp01(t / m_FlightTime);
    const float speed = Mathf::Lerp(m_SpeedStart, m_SpeedEnd, u);
    const float covered = (speed + m_SpeedStart) * 0.5f * kBallLauncherKmh * t;
    const float whole = m_FlightTime * (m_SpeedStart + m_SpeedEnd) * 0.5f * kBallLauncherKmh;
    const Vector3 p = (m_EndPoint - m_StartPoint) * (covered / whole);
    float tau = 0.0f;
    float tauEnd = 0.0f;
    if (t > 0.0f)
    {
        tau = std::fabs(p.z) / covered * t;
        tauEnd = std::fabs(p.z) / covered * m_FlightTime;
    }
    ScriptingArrayOf<float>& curve = *ScriptNotNull(m_DropCurve);
    const int32_t k = static_cast<int32_t>(tau * 100.0f);
    const float drop = Mathf::Lerp(curve[k], curve[k + 1], tau * 100.0f - static_cast<float>(k));
    float y = p.y - drop;
    if (m_LaunchAngle > 0.0f)
        y += tau * std::sin(m_LaunchAngle) * m_SpeedStart - 4.905f * tau * tau;
    // The break grows with the drop, to its full size at the plate. A drop
    // table of 0 there (the release itself) has no break yet.
    const float endDrop = curve[static_cast<int32_t>(tauEnd * 100.0f)];
    const float breakShare = endDrop != 0.0f ? drop / endDrop : 0.0f;
    return m_StartPoint + Vector3(p.x, y, p.z) + m_BreakDir * breakShare;
}

void BallLauncher::ApplyRow(int32_t index)
{
    if (m_PathTable == nullptr)
        return;
    LauncherPathRow* row = m_PathTable->TryGetRow(index);
    if (row == nullptr)
    {
        m_RowIndex = 0;
        row = m_PathTable->TryGetRow(0);
        if (row == nullptr)
            return;
    }
    FpsOverlay::set_Label(row->m_Label);
    m_StartPoint = Vector3(row->m_StartX, row->m_StartY, row->m_StartZ);
    m_EndPoint = Vector3(row->m_EndX, row->m_EndY, row->m_EndZ);
    m_BreakDir.x = row->m_BreakX;
    m_BreakDir.y = row->m_BreakY;
    m_LaunchAngle = row->m_AngleDegrees * 0.017453292f;
}

void BallLauncher::Relaunch()
{
    if (s_Controller != nullptr && s_Controller->get_Ball() != nullptr)
        s_Controller->get_Ball()->SetState(kBallState, nullptr);
    m_FlightTime = m_TimeScale * kFlightDistance / ((m_SpeedStart + m_SpeedEnd) * kBallLauncherKmh * 0.5f);
    m_Elapsed = 0.0f;
    BallLauncherPlace(m_LaunchBall, m_StartPoint);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::BallLauncher, NuvexEngine::CodeBehaviour, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BallLauncher");
NUVEX_SCRIPT_FIELD(Game::BallLauncher, m_LaunchBall);
NUVEX_SCRIPT_FIELD(Game::BallLauncher, m_SpeedStart);
NUVEX_SCRIPT_FIELD(Game::BallLauncher, m_SpeedEnd);
NUVEX_SCRIPT_FIELD(Game::BallLauncher, m_FlightTime);
NUVEX_SCRIPT_FIELD(Game::BallLauncher, m_TimeScale);
NUVEX_SCRIPT_FIELD(Game::BallLauncher, m_Elapsed, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::BallLauncher, m_StartPoint);
NUVEX_SCRIPT_FIELD(Game::BallLauncher, m_EndPoint);
NUVEX_SCRIPT_FIELD(Game::BallLauncher, m_LaunchAngle);
NUVEX_SCRIPT_FIELD(Game::BallLauncher, m_BreakDir);
NUVEX_SCRIPT_FIELD(Game::BallLauncher, m_DropCurve);
NUVEX_SCRIPT_FIELD(Game::BallLauncher, m_PathTable, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::BallLauncher, m_RowIndex);
NUVEX_SCRIPT_METHOD(Game::BallLauncher, Start);
NUVEX_SCRIPT_METHOD(Game::BallLauncher, Update);
NUVEX_SCRIPT_METHOD(Game::BallLauncher, Tick);
NUVEX_SCRIPT_METHOD(Game::BallLauncher, PositionAt);
NUVEX_SCRIPT_METHOD(Game::BallLauncher, ApplyRow);
NUVEX_SCRIPT_METHOD(Game::BallLauncher, Relaunch);
