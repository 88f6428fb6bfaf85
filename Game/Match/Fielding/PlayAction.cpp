#include "Game/Match/Fielding/PlayAction.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Fielding/FieldingConstants.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void PlayAction::Reset()
{
    const NuvexEngine::Vector3 runDirection = m_RunDirection;
    m_Kind = 0;
    m_Holder = nullptr;
    m_Receiver = nullptr;
    m_Target = 0;
    m_StartTime = 0.0f;
    m_ReleaseTime = 0.0f;
    m_Duration = 0.0f;
    m_SetPause = 0.0f;
    m_RelayArrivalTime = 0.0f;
    m_UseGivenTime = false;
    m_WideThrow = false;
    m_BounceThrow = false;
    m_QuickRelease = false;
    m_Toss = false;
    m_CatchOnTheRun = false;
    m_TimedToCover = false;
    m_OnTheMove = false;
    m_RunToBase = false;
    m_RunDirection = runDirection;
}

void PlayAction::MoveReleaseTime(float t)
{
    m_Duration += t - m_ReleaseTime;
    m_ReleaseTime = t;
}

float PlayAction::TimeLeft(bool forced, float t)
{
    const float left = GetEndTime(t) - t;
    return forced || m_Kind == 11 ? left : left + FieldingConstants::Get(25);
}

float PlayAction::RelayTimeLeft(bool forced, float t)
{
    const float left = m_RelayArrivalTime - t;
    return forced || m_Kind == 11 ? left : left + FieldingConstants::Get(25);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PlayAction, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayAction");
NUVEX_SCRIPT_FIELD(Game::PlayAction, m_Holder);
NUVEX_SCRIPT_FIELD(Game::PlayAction, m_Receiver);
