// The computer decisions' view of the match: the shortcuts every decision
// reads through the controller.
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Ball/MatchBall.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Running/RunnerJudge.h"

namespace Game
{
namespace
{
// The running match's estimate of a pitch's flight, for the steal race.
float PlayDeciderFlightTime(int32_t kind, float t)
{
    MatchController* controller = MatchContext::get_Controller();
    PlayDecider* decider = controller != nullptr ? controller->get_Decider() : nullptr;
    return decider != nullptr ? decider->GetFlightTime(kind, t) : 0.0f;
}
}  // namespace

void PlayDecider::InstallMatchServices() { RunnerJudge::s_PitchFlightTime = &PlayDeciderFlightTime; }

void PlayDecider::RemoveMatchServices()
{
    if (RunnerJudge::s_PitchFlightTime == &PlayDeciderFlightTime)
        RunnerJudge::s_PitchFlightTime = nullptr;
}

MatchState* PlayDecider::get_State() { return ScriptNotNull(m_Controller)->get_State(); }

DefenseGroup* PlayDecider::get_DefenseGroup() { return ScriptNotNull(m_Controller)->get_DefenseGroup(); }

MatchPlayer* PlayDecider::get_Pitcher() { return ScriptNotNull(ScriptNotNull(m_Controller)->GetFieldingTeam())->GetPitcher(); }

PitchAid* PlayDecider::get_ActiveScript()
{
    PlayHelpers* helpers = ScriptNotNull(m_Controller)->get_Helpers();
    PitchAid* script = helpers != nullptr ? helpers->get_PitchAid() : nullptr;
    return script != nullptr && script->IsScriptActive() ? script : nullptr;
}

void PlayDecider::PreparePitch(bool autoPlay) { PlanPitch(autoPlay); }

bool PlayDecider::DecideSwing()
{
    MatchState* state = ScriptNotNull(get_State());
    MatchBall* ball = ScriptNotNull(m_Controller)->get_Ball();
    const NuvexEngine::Vector2 crossing = ball != nullptr ? ball->GetPlatePosition() : state->PitchTarget;
    const int32_t hand = ScriptNotNull(get_Batter())->get_Hand();
    return DecideSwing(state->m_PitchIntent, state->m_Balls, state->m_Strikes, hand, crossing.x, crossing.y);
}

MatchPlayer* PlayDecider::get_Batter() { return ScriptNotNull(ScriptNotNull(m_Controller)->GetBattingTeam())->GetCurrentBatter(); }
}  // namespace Game
