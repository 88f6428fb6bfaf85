#include "Game/Match/Stage/MatchStage.h"

namespace Game
{
void MatchCameraDirector::Construct(MatchController* controller)
{
    ScriptingObject::Construct();
    m_Controller = controller;
    m_ViewA = kViewAFirst;
    m_ViewB = kViewBFirst;
    m_ViewC = kViewCFirst;
}

void MatchCameraDirector::ApplyViewA()
{
    if (m_ViewA < kViewAFirst || m_ViewA > kViewALast)
        m_ViewA = kViewAFirst;
    SetView(m_ViewA, false);
}

void MatchCameraDirector::ApplyViewB(bool mirror)
{
    if (m_ViewB < kViewBFirst || m_ViewB > kViewBLast)
        m_ViewB = kViewBFirst;
    SetView(m_ViewB, mirror);
}

void MatchCameraDirector::ApplyViewC(bool mirror, int32_t view)
{
    if (m_ViewC < kViewCFirst || m_ViewC > kViewCLast)
        m_ViewC = kViewCFirst;
    if (view != 0)
        m_ViewC = view;
    SetView(m_ViewC, mirror);
}

void MatchAnnouncer::Construct()
{
    ScriptingObject::Construct();
    m_ValueA = 0.0f;
    m_ValueB = 0.0f;
    m_Line = 71;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MatchAudio, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchAudio");
NUVEX_SCRIPT_CLASS(Game::CameraClipSet, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "CameraClipSet");
NUVEX_SCRIPT_FIELD(Game::CameraClipSet, m_Shots);
NUVEX_SCRIPT_CLASS(Game::MatchCameraDirector, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchCameraDirector");
NUVEX_SCRIPT_FIELD(Game::MatchCameraDirector, m_CameraObject);
NUVEX_SCRIPT_FIELD(Game::MatchCameraDirector, m_Target);
NUVEX_SCRIPT_FIELD(Game::MatchCameraDirector, m_ClipSet);
NUVEX_SCRIPT_CLASS(Game::MatchAnnouncer, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchAnnouncer");
NUVEX_SCRIPT_FIELD(Game::MatchAnnouncer, m_Line);
