#include "Game/Match/Stage/PathMover.h"
#include "Game/Match/Stage/PathCurve.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/Component.h"
#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/Core/Time.h"
#include "ScriptApi/Core/Transform.h"

namespace Game
{
void PathMover::Construct()
{
    NuvexEngine::CodeBehaviour::Construct();
    m_PlayOnStart = true;
}

void PathMover::Start()
{
    if (!m_PlayOnStart)
        return;
    m_Playing = true;
    m_Ended = false;
}

void PathMover::Play()
{
    m_Playing = true;
    m_Elapsed = 0.0f;
    m_Ended = true;
}

void PathMover::Update()
{
    if (!m_Playing)
        return;
    if (!NuvexEngine::Object::op_Implicit(m_LookTarget))
    {
        m_Playing = false;
        m_Ended = true;
        return;
    }
    m_Elapsed += NuvexEngine::Time::get_deltaTime();
    if (m_Elapsed < m_Duration)
    {
        NuvexEngine::Transform* moved = ScriptNotNull(m_Moved)->get_transform();
        moved->set_position(ScriptNotNull(m_Path)->Evaluate(m_Elapsed / m_Duration));
        NuvexEngine::Vector3 target = m_LookTarget->get_transform()->get_position();
        if (m_LevelLook)
            target.y = 0.0f;
        moved->LookAt(target);
        return;
    }
    if (m_Loop)
    {
        m_Elapsed = 0.0f;
        return;
    }
    m_Ended = true;
    ScriptNotNull(m_Moved)->get_transform()->LookAt(m_LookTarget->get_transform());
}

void PathPairMover::Construct()
{
    NuvexEngine::CodeBehaviour::Construct();
    m_PlayOnStart = true;
}

void PathPairMover::Start()
{
    if (m_PlayOnStart)
        m_Playing = true;
}

void PathPairMover::Update()
{
    if (!m_Playing)
        return;
    m_Elapsed += NuvexEngine::Time::get_deltaTime();
    if (m_Elapsed < m_Duration)
    {
        const float u = m_Elapsed / m_Duration;
        PathCurve* subject = ScriptNotNull(m_Subject);
        PathCurve* viewer = ScriptNotNull(m_Viewer);
        NuvexEngine::Transform* subjectTransform = subject->get_transform();
        NuvexEngine::Transform* viewerTransform = viewer->get_transform();
        subjectTransform->set_position(subject->Evaluate(u));
        viewerTransform->set_position(viewer->Evaluate(u));
        viewerTransform->LookAt(subjectTransform);
        return;
    }
    if (m_Loop)
        m_Elapsed = 0.0f;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PathMover, NuvexEngine::CodeBehaviour, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PathMover");
NUVEX_SCRIPT_FIELD(Game::PathMover, m_LookTarget);
NUVEX_SCRIPT_FIELD(Game::PathMover, m_Path);
NUVEX_SCRIPT_FIELD(Game::PathMover, m_Moved);
NUVEX_SCRIPT_FIELD(Game::PathMover, m_Duration);
NUVEX_SCRIPT_FIELD(Game::PathMover, m_Loop);
NUVEX_SCRIPT_FIELD(Game::PathMover, m_PlayOnStart);
NUVEX_SCRIPT_FIELD(Game::PathMover, m_Elapsed, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PathMover, m_Playing, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PathMover, m_Ended, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PathMover, m_LevelLook, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::PathMover, Start);
NUVEX_SCRIPT_METHOD(Game::PathMover, Play);
NUVEX_SCRIPT_METHOD(Game::PathMover, Update);
NUVEX_SCRIPT_CLASS(Game::PathPairMover, NuvexEngine::CodeBehaviour, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PathPairMover");
NUVEX_SCRIPT_FIELD(Game::PathPairMover, m_Subject);
NUVEX_SCRIPT_FIELD(Game::PathPairMover, m_Viewer);
NUVEX_SCRIPT_FIELD(Game::PathPairMover, m_Duration);
NUVEX_SCRIPT_FIELD(Game::PathPairMover, m_Loop);
NUVEX_SCRIPT_FIELD(Game::PathPairMover, m_PlayOnStart);
NUVEX_SCRIPT_FIELD(Game::PathPairMover, m_Elapsed, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PathPairMover, m_Playing, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::PathPairMover, Start);
NUVEX_SCRIPT_METHOD(Game::PathPairMover, Play);
NUVEX_SCRIPT_METHOD(Game::PathPairMover, Update);
