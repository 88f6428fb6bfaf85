// The defence group's judgement of a pitch's outcome: the hit batter, the
// automatic and the aimed swing's contact and batted ball, the launch, the
// batted-ball handler and the play's situation code.
//
// Tables: FT is PlayTuning (the contact box is FT[3] x FT[4]), BT
// BallTuning (the timing window BT[8] to BT[9] in pitch depth), DT the
// batting curve pairs (L(k): DT[k+1] for the weakest ability, DT[k] for the
// strongest), PT the rating-gap table (its entries 2 and 3 the pitch slot
// bonus percentages). Draws in the order written, through the engine's
// uniform draw.
#include "Game/Data/CurveTables.h"
#include "Game/Data/FloatListTables.h"
#include "Game/Data/TuningTables.h"
#include "Game/Match/Actors/DefenseGroup.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/PlayerAbilities.h"
#include "Game/Match/Actors/PlayerActor.h"
#include "Game/Match/Actors/PlayerAnimator.h"
#include "Game/Match/Actors/PlayerView.h"
#include "Game/Match/Actors/PresetHit.h"
#include "Game/Match/Ball/BallPhysics.h"
#include "Game/Match/Ball/MatchBall.h"
#include "Game/Match/Ball/TrajectoryBuilder.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Fielding/CatchPlan.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/UI/GameUtil.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/Random.h"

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
constexpr int32_t kContactCodeCaughtOnTheFly = 6;
// The play state after a batted ball is handed to the runners.
constexpr int32_t kContactBattedBallState = 22;
// The weak ball of the automatic swing: into foul ground, low.
constexpr float kContactWeakLaunch = -10.0f;
constexpr float kContactWeakSpray = -60.0f;
// The pitcher's and the catcher's bool of the ball in play (fielder
// parameter 2).
constexpr int32_t kContactInPlayParam = 2;

float ContactFT(int32_t index) { return Game::PlayTuning::Get(index); }
float ContactBT(int32_t index) { return Game::BallTuning::Get(index); }
// L(k) with the ability a.
float ContactCurve(int32_t k, float ability)
{
    return Game::MatchRandom::LerpByAbility(Game::BattingCurveTable::Get(k + 1), Game::BattingCurveTable::Get(k), ability);
}
float ContactRange(float a, float b) { return NuvexEngine::Random::Range(a, b); }

Game::PresetHit* ContactOverride(Game::MatchController* controller)
{
    Game::PresetHit* preset = controller->m_PresetHit;
    return preset != nullptr && preset->m_Enabled ? preset : nullptr;
}

Game::PlayerAnimator* ContactAnimatorOf(Game::MatchPlayer* player)
{
    if (player == nullptr)
        return nullptr;
    if (Game::PlayerView* view = player->get_View())
        if (Game::PlayerAnimator* animator = view->get_Animator())
            return animator;
    return player->get_PlayerAnimator();
}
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

int32_t DefenseGroup::ClassifySwingTiming(float value)
{
    if (value < 0.05f)
        return 0;
    if (value < 0.4f)
        return 1;
    if (value < 0.6f)
        return 2;
    return value < 0.95f ? 3 : 4;
}

bool DefenseGroup::BeginContact(bool aimed, float& time, NuvexEngine::Vector3& point)
{
    MatchController* controller = ScriptNotNull(m_Controller);
    MatchBall* ball = ScriptNotNull(controller->get_Ball());
    if (ball->get_State() != 0)
        return false;
    MatchState* state = ScriptNotNull(controller->get_State());
    state->m_Contact = false;
    state->m_Swung = true;
    PresetHit* preset = ContactOverride(controller);
    state->m_HitByPitch = aimed && preset != nullptr && preset->m_PitchSet ? preset->m_PitchHitByPitch : HitByPitchTest();
    if (state->m_HitByPitch)
    {
        UpdateSituation();
        return false;
    }
    // The contact plane's distance (the game utilities' first timing
    // offset for the aimed swing, the second for the automatic one) over
    // the pitch's speed, after the moment of the swing.
    GameUtil* util = GameUtil::get_Instance();
    const float distance = aimed ? util->get_FactorA() : util->get_FactorB();
    time = distance / state->m_PitchSpeed + state->m_SwingDelay;
    point = ball->PitchPointAt(time);
    return true;
}

void DefenseGroup::ResolveContact()
{
    float time = 0.0f;
    NuvexEngine::Vector3 p;
    if (!BeginContact(false, time, p))
        return;
    MatchController* controller = ScriptNotNull(m_Controller);
    MatchState* state = ScriptNotNull(controller->get_State());
    // Outside the zone the batter lets the pitch go (lower edges in, upper
    // edges out).
    const NuvexEngine::Rect zone = MatchRandom::StrikeZone;
    const float left = zone.get_x();
    const float bottom = zone.get_y();
    if (!(p.x >= left && p.x < left + zone.get_width() && p.y >= bottom && p.y < bottom + zone.get_height()))
        return;
    MatchPlayer* batter = ScriptNotNull(GetPlayerAtPosition(10));
    const float a1 = ScriptNotNull(batter->get_Abilities())->GetValue(1);
    const bool high = p.y > MatchRandom::ZoneCenter.y;
    float speed;
    float spray;
    float launch;
    if (state->m_AltContactRule)
    {
        speed = ContactRange(ContactFT(6) + ContactCurve(4, a1), ContactFT(6));
        spray = MatchRandom::Chance(50.0f) ? ContactRange(ContactCurve(6, a1), ContactFT(7)) : ContactRange(ContactCurve(8, a1), ContactFT(8));
        launch = high ? ContactRange(ContactFT(10) + ContactCurve(12, a1), ContactFT(9) + ContactCurve(10, a1))
                      : ContactRange(ContactFT(11) + ContactCurve(14, a1), ContactFT(10) + ContactCurve(12, a1));
    }
    else
    {
        speed = ContactRange(ContactFT(12) + ContactCurve(16, a1), ContactFT(12));
        if (MatchRandom::Chance(ContactFT(18) + ContactCurve(28, a1)))
        {
            launch = kContactWeakLaunch;
            spray = kContactWeakSpray;
        }
        else
        {
            spray = MatchRandom::Chance(50.0f) ? ContactRange(ContactCurve(18, a1), ContactFT(13)) : ContactRange(ContactCurve(20, a1), ContactFT(14));
            launch = high ? ContactRange(ContactFT(16) + ContactCurve(24, a1), ContactFT(15) + ContactCurve(22, a1))
                          : ContactRange(ContactFT(17) + ContactCurve(26, a1), ContactFT(16) + ContactCurve(24, a1));
        }
    }
    if (PresetHit* preset = ContactOverride(controller))
    {
        if (preset->m_NoHit)
            return;
        if (preset->m_Active)
        {
            p = preset->m_HitVector;
            launch = preset->m_HitValueA;
            spray = preset->m_HitDirection;
            speed = preset->m_HitValueB;
        }
    }
    WriteContact(p, launch, spray, speed, false, 0.0f, 0.0f);
    FinishContact();
}

void DefenseGroup::ResolveContactAt(float x, float y)
{
    float time = 0.0f;
    NuvexEngine::Vector3 p;
    if (!BeginContact(true, time, p))
        return;
    MatchController* controller = ScriptNotNull(m_Controller);
    MatchState* state = ScriptNotNull(controller->get_State());
    PlayDecider* model = ScriptNotNull(controller->get_Decider());
    // The timing window in pitch depth, not clamped: -1 to 1 inside it.
    const float window = MatchRandom::InverseLerp(ContactBT(8), ContactBT(9), p.z, true);
    state->m_SwingTimingClass = ClassifySwingTiming(window);
    float o = 2.0f * window - 1.0f;
    bool outside = false;
    PresetHit* preset = ContactOverride(controller);
    if (preset == nullptr || !preset->m_Active)
    {
        if (ScriptNotNull(controller->GetBattingTeam())->IsAutoInRelay())
        {
            // The computer's aim: from the default aim towards its target
            // by the contact time, its timing from the planned depth.
            const NuvexEngine::Vector2 q(MatchRandom::ZoneCenter.x, MatchRandom::ZoneCenter.y);
            const NuvexEngine::Vector2 target = state->m_SwingCursor;
            const NuvexEngine::Vector2 aim(q.x + (target.x - q.x) * time, q.y + (target.y - q.y) * time);
            x = aim.x;
            y = aim.y;
            state->m_SwingMissed = !model->TestContact(p.x, p.y, aim.x, aim.y);
            state->m_SwingPoint = aim;
            o = 2.0f * MatchRandom::InverseLerp(ContactBT(8), ContactBT(9), state->m_SwingTiming, false) - 1.0f;
        }
        else
            state->m_SwingMissed = !model->TestContact(p.x, p.y, x, y);
        if (state->m_SwingMissed)
            return;
        // Early or late: only a pitch still in the outer band is met, and
        // always mis-hit.
        if (o < -1.0f)
        {
            if (!(ContactBT(7) < p.z && p.z < ContactBT(6)))
                return;
            outside = true;
        }
        else if (o > 1.0f)
        {
            if (!(ContactBT(11) < p.z && p.z < ContactBT(10)))
                return;
            outside = true;
        }
    }
    MatchPlayer* batter = ScriptNotNull(GetPlayerAtPosition(10));
    PlayerAbilities* abilities = ScriptNotNull(batter->get_Abilities());
    const float a1 = abilities->GetValue(1);
    const float w = (p.x - x) / (ContactFT(3) * 0.5f);
    const float v = (p.y - y) / (ContactFT(4) * 0.5f);
    float spray = model->GetSprayAngle(batter->get_Hand(), a1, o, w);
    float launch = model->GetLaunchAngle(a1, v);
    if (outside || (!state->m_NoMishit && MatchRandom::Chance(ContactFT(22) * 100.0f + ContactCurve(52, a1))))
    {
        if (MatchRandom::Chance(ContactFT(23) * 100.0f))
            launch = ContactRange(ContactFT(24), ContactFT(25));
        else
            spray = spray < 0.0f ? ContactRange(ContactFT(26), ContactFT(27)) : ContactRange(ContactFT(28), ContactFT(29));
    }
    const int32_t kind = state->m_PitchKind;
    const float power = model->GetPitchStuff(kind);
    float speed = model->GetHitPower(kind, power, o, w, v);
    if (state->m_AltContactRule)
        speed *= ContactFT(5) + ContactCurve(2, abilities->GetValue(4));
    // The power bonus: the rating gap of the pitch's power over the
    // batter's power, by the pitch's slot group.
    const int32_t bonus = MatchRandom::IsFirstPitchGroup(GetPlayerAtPosition(1), kind) ? 2 : 3;
    speed *= 1.0f + DecisionTuningTable::Get(bonus) * 0.01f * MatchRandom::ContestPercent(power, abilities->GetValue(2));
    speed *= PlayDecider::GetAngleFactor(launch);
    if (preset != nullptr)
    {
        if (preset->m_NoHit)
            return;
        if (preset->m_Active)
        {
            p = preset->m_HitVector;
            launch = preset->m_HitValueA;
            spray = preset->m_HitDirection;
            speed = preset->m_HitValueB;
            state->m_Swung = true;
            state->m_OverrideHitUsed = false;
        }
    }
    const bool mirrored = batter->get_Hand() != 0;
    WriteContact(p, launch, spray, speed, true, BallPhysics::BallJudgement(mirrored, launch, spray, speed), BallPhysics::BallJudgementSpeedCurve(speed));
    // A ball that leaves backwards: the spray angle mirrored.
    if (state->m_LaunchA > 90.0f)
    {
        const float s = state->m_LaunchB;
        state->m_LaunchB = s > 90.0f ? s - 180.0f : (s < -90.0f ? s + 180.0f : -s);
    }
    FinishContact();
}

void DefenseGroup::WriteContact(NuvexEngine::Vector3 point, float launch, float spray, float speed, bool aimed, float judgeA, float judgeB)
{
    MatchState* state = ScriptNotNull(ScriptNotNull(m_Controller)->get_State());
    state->m_BatContactPoint = point;
    state->m_LaunchA = launch;
    state->m_LaunchB = spray;
    state->m_LaunchC = speed;
    state->m_ExitSpeed = speed;
    state->m_Contact = true;
    state->m_BattedBallReady = true;
    state->m_BallHit = true;
    state->m_LaunchFlag = aimed;
    state->m_LaunchD = judgeA;
    state->m_LaunchE = judgeB;
}

void DefenseGroup::BuildHitPath()
{
    MatchController* controller = ScriptNotNull(m_Controller);
    MatchState* state = ScriptNotNull(controller->get_State());
    ScriptNotNull(controller->get_Ball())
        ->Launch(state->m_LaunchFlag, state->m_BatContactPoint, state->m_LaunchA, state->m_LaunchB, state->m_LaunchC, state->m_LaunchD, state->m_LaunchE);
}

void DefenseGroup::FinishContact()
{
    MatchController* controller = ScriptNotNull(m_Controller);
    MatchState* state = ScriptNotNull(controller->get_State());
    MatchBall* ball = ScriptNotNull(controller->get_Ball());
    BuildHitPath();
    if (TrajectoryBuilder* path = ball->get_Trajectory())
        state->m_HitDistance = path->GetLandingPoint(0).get_magnitude();
    state->m_Foul = IsFoulAt(-1);
    UpdateSituation();
    ball->Start();
}

void DefenseGroup::AfterContact()
{
    MatchController* controller = ScriptNotNull(m_Controller);
    MatchState* state = ScriptNotNull(controller->get_State());
    if (!state->m_Contact)
        return;
    BuildHitPath();
    if (FielderGroup* fielders = controller->get_Fielders())
    {
        fielders->OnBallInPlay();
        CatchPlan* plan = fielders->get_CatchPlan();
        if (plan != nullptr && plan->IsActive() && plan->get_Choice() != nullptr && plan->get_Choice()->m_OnTheFly)
            state->m_SituationCode = kContactCodeCaughtOnTheFly;
    }
    ScriptNotNull(controller->get_Ball())->Start();
}

void DefenseGroup::PlayBattedBall(MatchPlayer* batter)
{
    MatchController* controller = ScriptNotNull(m_Controller);
    MatchState* state = ScriptNotNull(controller->get_State());
    if (!state->m_Contact || state->m_HitByPitch)
        return;
    MatchBall* ball = ScriptNotNull(controller->get_Ball());
    ball->SetContactPoint(state->m_BatContactPoint);
    BuildHitPath();
    if (!state->m_Foul)
    {
        const NuvexEngine::Vector3 point = state->m_BatContactPoint;
        GameOptions::SaveBattedBall(MatchController::PlayModeName(controller->GetModeKind()), ScriptNotNull(batter)->get_PlayerId(), point.x, point.y, point.z,
                                    state->m_LaunchA, state->m_LaunchB, state->m_LaunchC);
    }
    else if (controller->m_PresetHit != nullptr)
        controller->m_PresetHit->m_Enabled = false;
    if (TrajectoryBuilder* path = ball->get_Trajectory())
        state->m_HitDistance = path->GetLandingPoint(0).get_magnitude();
    for (int32_t position = 1; position <= 2; ++position)
        if (PlayerAnimator* animator = ContactAnimatorOf(GetPlayerAtPosition(position)))
            animator->SetBool(AnimParams::Field(kContactInPlayParam), state->m_Contact);
    FielderGroup* fielders = controller->get_Fielders();
    ScriptNotNull(controller->get_BaseRunning())->TellFoul(state->m_Foul, fielders != nullptr ? fielders->get_PlayCode() : 0);
    // The figure of position 14 (its trigger 4) is not on a headless field.
    controller->ChangeState(kContactBattedBallState, false);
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
    else if (state->get_Contact())
        state->set_SituationCode(kContactCodeBattedBall);
}
}  // namespace Game

NUVEX_SCRIPT_METHOD(Game::DefenseGroup, HitByPitchTest);
NUVEX_SCRIPT_METHOD(Game::DefenseGroup, UpdateSituation);
NUVEX_SCRIPT_METHOD(Game::DefenseGroup, ResolveContact);
NUVEX_SCRIPT_METHOD(Game::DefenseGroup, ResolveContactAt);
NUVEX_SCRIPT_METHOD(Game::DefenseGroup, AfterContact);
