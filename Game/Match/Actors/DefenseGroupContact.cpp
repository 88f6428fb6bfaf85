// The defence group's judgement of a pitch's outcome: the hit batter and
// the play's situation code.
#include "Game/Match/Actors/DefenseGroup.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/PlayerActor.h"
#include "Game/Match/Ball/MatchBall.h"
#include "Game/Match/Ball/TrajectoryBuilder.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchState.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
// The lateral band of a pitch that hits the batter, on his side.
constexpr float kContactHitBandNear = 0.48f;
constexpr float kContactHitBandFar = 0.98f;
// The situation codes the group sets.
constexpr int32_t kContactCodeHitByPitch = 3;
constexpr int32_t kContactCodeTacticFoul = 7;
constexpr int32_t kContactCodeBattedBall = 10;
constexpr int32_t kContactCodeMarkedLater = 11;
constexpr int32_t kContactCodeMarkedFirst = 12;
constexpr int32_t kContactCodeFoul = 13;
}  // namespace

namespace Game
{
bool DefenseGroup::HitByPitchTest()
{
    MatchController* controller = ScriptNotNull(m_Controller);
    // A pitch aimed at the batter (aim 1) hits him.
    if (ScriptNotNull(controller->get_State())->get_PitchAim() == 1)
        return true;
    MatchPlayer* batter = GetPlayerAtPosition(10);
    PlayerActor* actor = ScriptNotNull(batter)->get_Actor();
    const float x = actor != nullptr ? actor->GetWorldPosition().x : 0.0f;
    const float lateral = ScriptNotNull(controller->get_Ball())->GetPlatePosition().x;
    if (x > 0.0f)
        return lateral >= kContactHitBandNear && lateral <= kContactHitBandFar;
    return lateral >= -kContactHitBandFar && lateral <= -kContactHitBandNear;
}

bool DefenseGroup::IsPlaySettled()
{
    MatchController* controller = ScriptNotNull(m_Controller);
    MatchState* state = ScriptNotNull(controller->get_State());
    if (state->get_Outs() > 2 || state->get_HitByPitch())
        return true;
    const int32_t code = state->get_SituationCode();
    if (code == kContactCodeFoul || code == kContactCodeTacticFoul || code == kContactCodeMarkedFirst || code == kContactCodeMarkedLater)
        return true;
    if (!ScriptNotNull(controller->get_BaseRunning())->get_Decider()->AllSettled())
        return false;
    MatchTeam* fielding = ScriptNotNull(controller->GetFieldingTeam());
    if (!fielding->IsUserControlled() && !fielding->IsAutoInRelay())
        return true;
    FielderGroup* fielders = controller->get_Fielders();
    return fielders == nullptr || fielders->IsSettledOrArrived();
}

void DefenseGroup::UpdateSituation()
{
    MatchController* controller = ScriptNotNull(m_Controller);
    MatchState* state = ScriptNotNull(controller->get_State());
    TrajectoryBuilder* path = ScriptNotNull(controller->get_Ball())->get_Trajectory();
    if (path == nullptr)
        return;
    int32_t index = -1;
    if (path->TryGetFirstMarkIndex(index))
        state->set_SituationCode(index != 0 ? kContactCodeMarkedLater : kContactCodeMarkedFirst);
    else if (path->TryGetSecondMarkIndex(index))
        state->set_SituationCode(kContactCodeMarkedLater);
    else if (state->get_Foul())
        state->set_SituationCode(state->get_TacticFlag() && state->get_Strikes() > 1 ? kContactCodeTacticFoul : kContactCodeFoul);
    else if (state->get_HitByPitch())
        state->set_SituationCode(kContactCodeHitByPitch);
    else if (state->get_BattedBallReady())
        state->set_SituationCode(kContactCodeBattedBall);
}
}  // namespace Game

NUVEX_SCRIPT_METHOD(Game::DefenseGroup, HitByPitchTest);
NUVEX_SCRIPT_METHOD(Game::DefenseGroup, UpdateSituation);
