#include "Game/Match/Running/StraightMove.h"
#include "Game/Match/Simulation/PlayTimer.h"
#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/Core/Transform.h"

namespace Game
{
void StraightMove::Construct(NuvexEngine::GameObject* target, PositionSink* sink)
{
    ScriptingObject::Construct();
    m_Target = target;
    m_Sink = sink;
    m_From = m_To = NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
    m_Duration = 0.0f;
    m_Timer = ScriptNew<PlayTimer>();
}

void StraightMove::Start(bool restartTimer, bool face, NuvexEngine::Vector3 from, NuvexEngine::Vector3 to, float duration)
{
    m_From = from;
    m_To = to;
    m_Duration = duration;
    m_Done = false;
    m_FromPending = true;
    if (face && m_Target != nullptr)
        Face(m_To);
    if (restartTimer)
        m_Timer->Start(true);
}

void StraightMove::Step(float t)
{
    if (FinishUnplayable(m_Duration, m_To, "StraightMove"))
        return;
    if (t > m_Duration || m_Duration == 0.0f)
    {
        Place(m_To);
        Finish();
        return;
    }
    Place(m_From + (m_To - m_From) * (t / m_Duration));
}

void StraightMove::FixedStep()
{
    const float elapsed = AdvanceOwnClock();
    if (elapsed <= 0.0f)
        return;
    if (m_FromPending)
    {
        if (m_Target != nullptr)
        {
            const NuvexEngine::Vector3 at = m_Target->get_transform()->get_position();
            m_From = NuvexEngine::Vector3(at.x, 0.0f, at.z);
        }
        m_FromPending = false;
    }
    Step(elapsed);
}

float StraightMove::GetRemaining(float t)
{
    return m_Duration - (t == -1.0f ? m_Timer->get_Elapsed() : t);
}

float StraightMove::GetRemaining()
{
    return m_Duration - m_Timer->get_Elapsed();
}

void StraightMove::Stop()
{
    Finish();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::StraightMove, Game::MoveBase, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StraightMove");
NUVEX_SCRIPT_FIELD(Game::StraightMove, m_From);
NUVEX_SCRIPT_FIELD(Game::StraightMove, m_To);
NUVEX_SCRIPT_FIELD(Game::StraightMove, m_Duration);
NUVEX_SCRIPT_FIELD(Game::StraightMove, m_FromPending);
NUVEX_SCRIPT_METHOD(Game::StraightMove, Start);
NUVEX_SCRIPT_METHOD(Game::StraightMove, Stop);
