#include "Game/Match/Fielding/UserThrowRequest.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Fielding/CatchPlan.h"
#include "Game/Match/Fielding/FieldingParts.h"
#include "Game/Match/Fielding/BallCarryExecution.h"
#include "Game/Match/Fielding/BaseStepExecution.h"
#include "Game/Match/Fielding/ThrowFlight.h"
#include "Game/Match/Fielding/ThrowReception.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void UserThrowRequest::Construct(FielderGroup* owner)
{
    ScriptingObject::Construct();
    m_Owner = owner;
}

bool UserThrowRequest::Accept(int32_t base)
{
    FielderGroup* group = ScriptNotNull(m_Owner);
    FielderMotion* holder = group->GetFielder(group->m_BallHolderPosition);
    if (holder != nullptr && holder->IsTask2or16())
        return true;
    CatchPlan* plan = group->m_CatchPlan;
    ThrowFlight* flight = group->m_ThrowFlight;
    ThrowReception* reception = group->m_ThrowReception;
    BallCarryExecution* carry = group->m_BallCarry;
    const bool flightActive = flight != nullptr && flight->IsActive();
    const bool receptionActive = reception != nullptr && reception->IsActive();
    const bool bothInactive = !flightActive && !receptionActive;
    // Done counts only for a phase that is active: a throw that finished
    // leaves both active and done.
    const bool bothDone = flightActive && flight->IsDone() && receptionActive && reception->IsDone();
    const bool carryRunning = carry != nullptr && carry->IsOpen();
    if (plan != nullptr && plan->IsCaught() && (bothInactive || bothDone) && !carryRunning)
        return true;
    if (reception == nullptr || !reception->IsOpen() || reception->get_Target() != base)
        m_Target = base;
    return false;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::UserThrowRequest, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "UserThrowRequest");
NUVEX_SCRIPT_FIELD(Game::UserThrowRequest, m_Owner);
NUVEX_SCRIPT_FIELD(Game::UserThrowRequest, m_Target);
NUVEX_SCRIPT_METHOD(Game::UserThrowRequest, Accept);
NUVEX_SCRIPT_METHOD(Game::UserThrowRequest, Reset);
NUVEX_SCRIPT_METHOD(Game::UserThrowRequest, Check);
NUVEX_SCRIPT_METHOD(Game::UserThrowRequest, Clear);
NUVEX_SCRIPT_METHOD(Game::UserThrowRequest, IsReady);
