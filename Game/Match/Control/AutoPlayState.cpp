#include "Game/Match/Control/AutoPlayState.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Control/MatchNotice.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Stage/MatchCameraDirector.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "ScriptApi/Core/Time.h"

namespace Game
{
namespace
{
// The argument of the match-start hook in the automatic kinds.
constexpr int32_t kAutoPlayStartNotice = 2;
constexpr int32_t kAutoPlayFirstState = 3;

template <typename T>
void AutoPlaySetSpares(T* mode)
{
    mode->m_SpareA = 1.0f;
    mode->m_SpareB = 2.0f;
    mode->m_SpareC = 2.0f;
    mode->m_SpareD = 0.6f;
}
}  // namespace

void AutoPlayState::Start(MatchController* controller)
{
    PlayState::set_Controller(controller);
    MatchController* match = ScriptNotNull(controller);
    ScriptNotNull(match->m_HomeTeam)->set_AutoPlay(1);
    ScriptNotNull(match->m_AwayTeam)->set_AutoPlay(1);
    if (match->GetPlayState() == 0)
        match->ChangeState(kAutoPlayFirstState, false);
    // A quick match (results without the scene) has no camera.
    if (MatchCameraDirector* camera = match->m_CameraDirector)
        camera->set_Locked(false);
    if (ScriptNotNull(match->m_State)->m_RuleValue2 != 0)
        return;
    MatchNotice::Start(kAutoPlayStartNotice);
}

void AutoPlayState::Construct()
{
    PlayFlowHandler::Construct();
    AutoPlaySetSpares(this);
}

bool AutoPlayState::Attach(MatchController* controller)
{
    Start(controller);
    return true;
}

void FixedSpeedAutoPlayState::Construct()
{
    PlayFlowHandler::Construct();
    AutoPlaySetSpares(this);
}

bool FixedSpeedAutoPlayState::Attach(MatchController* controller)
{
    AutoPlayState::Start(controller);
    return true;
}

void FixedSpeedAutoPlayState::EnterState(int32_t state)
{
    PlayFlowHandler::EnterState(state);
    NuvexEngine::Time::set_timeScale(GetTimeScale(state));
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::AutoPlayState, Game::PlayFlowHandler, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AutoPlayState");
NUVEX_SCRIPT_FIELD(Game::AutoPlayState, m_SpareA);
NUVEX_SCRIPT_FIELD(Game::AutoPlayState, m_SpareB);
NUVEX_SCRIPT_FIELD(Game::AutoPlayState, m_SpareC);
NUVEX_SCRIPT_FIELD(Game::AutoPlayState, m_SpareD);
NUVEX_SCRIPT_METHOD(Game::AutoPlayState, Start);
NUVEX_SCRIPT_CLASS(Game::FixedSpeedAutoPlayState, Game::PlayFlowHandler, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FixedSpeedAutoPlayState");
NUVEX_SCRIPT_FIELD(Game::FixedSpeedAutoPlayState, m_SpareA);
NUVEX_SCRIPT_FIELD(Game::FixedSpeedAutoPlayState, m_SpareB);
NUVEX_SCRIPT_FIELD(Game::FixedSpeedAutoPlayState, m_SpareC);
NUVEX_SCRIPT_FIELD(Game::FixedSpeedAutoPlayState, m_SpareD);
