#include "Game/Match/Running/MoveBase.h"
#include <cmath>
#include <string>
#include "Game/Core/GameLog.h"
#include "Game/Match/Simulation/PlayTimer.h"
#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/Core/Transform.h"

namespace Game
{
void MoveBase::SetElapsed(float t)
{
    m_Timer->set_Elapsed(t);
}

void MoveBase::Place(NuvexEngine::Vector3 position)
{
    if (m_Sink != nullptr)
    {
        m_Sink->Invoke(position, true);
        return;
    }
    if (m_Target != nullptr)
        m_Target->get_transform()->set_position(position);
}

void MoveBase::Face(NuvexEngine::Vector3 point)
{
    if (m_Target != nullptr)
        m_Target->get_transform()->LookAt(point);
}

float MoveBase::AdvanceOwnClock()
{
    if (m_Done || m_Timer == nullptr || !m_Timer->get_Running())
        return -1.0f;
    return m_Timer->Advance();
}

void MoveBase::Finish()
{
    m_Done = true;
    m_Timer->Start(false);
}

ScriptingStringPtr MoveBase::RunnerName()
{
    return m_Target != nullptr ? m_Target->get_name() : nullptr;
}

bool MoveBase::FinishUnplayable(float duration, NuvexEngine::Vector3 end, const char* kind)
{
    if (std::isfinite(duration) && duration >= 0.0f)
        return false;
    // A speed of 0 (missing tuning rows) gives an infinite or NaN time: the
    // runner would never arrive and the play never settle. End the move at
    // its end point instead, once.
    std::string text = std::string(kind) + ": the move of ";
    ScriptingStringPtr who = RunnerName();
    text += who != nullptr ? ScriptingStringToUtf8(who) : std::string("an unnamed runner");
    text += " has no playable duration; it ends at once";
    GameLog::Error(ScriptingStringNew(text.c_str()));
    Place(end);
    Finish();
    return true;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PositionSink, ScriptingDelegate, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PositionSink", kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(Game::PositionSink, Invoke);
NUVEX_SCRIPT_CLASS(Game::MoveBase, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MoveBase");
NUVEX_SCRIPT_FIELD(Game::MoveBase, m_Sink);
NUVEX_SCRIPT_FIELD(Game::MoveBase, m_Target);
NUVEX_SCRIPT_FIELD(Game::MoveBase, m_Timer);
NUVEX_SCRIPT_FIELD(Game::MoveBase, m_Done);
NUVEX_SCRIPT_FIELD(Game::MoveBase, m_IsPath);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::MoveBase, GetDuration);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::MoveBase, GetRemaining);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::MoveBase, Reset);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::MoveBase, FixedStep);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::MoveBase, Step);
NUVEX_SCRIPT_METHOD(Game::MoveBase, SetElapsed);
