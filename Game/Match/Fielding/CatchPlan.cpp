#include "Game/Match/Fielding/CatchPlan.h"
#include <cmath>
#include <initializer_list>
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Ball/BallFlight.h"
#include "Game/Match/Ball/BallPhysics.h"
#include "Game/Match/Ball/FieldQuery.h"
#include "Game/Match/Ball/GameLayer.h"
#include "Game/Match/Ball/TrajectoryBuilder.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Fielding/CatchEvaluation.h"
#include "Game/Match/Fielding/CatchMotionTables.h"
#include "Game/Match/Fielding/FieldingConstants.h"
#include "Game/Match/Model/MatchState.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
namespace
{
constexpr int32_t kCatchPlanFielders = 9;
// The second baseman or the pitcher takes a first baseman's ball he
// reaches sooner than this (seconds).
constexpr int32_t kCatchPlanHandOverIndex = 77;
// The shortstop takes the third baseman's ball he reaches within this of
// him (seconds).
constexpr float kCatchPlanShortstopLead = 0.5f;
// The short hop: the latest ball time an infielder waits for, with a
// runner on first the shorter one; below this height (metres); he must
// be there this much before the ball (seconds).
constexpr int32_t kCatchPlanShortHopLimitIndex = 82;
constexpr int32_t kCatchPlanShortHopRunnerLimitIndex = 83;
constexpr float kCatchPlanShortHopHeight = 1.0f;
constexpr float kCatchPlanShortHopLead = 0.4f;

using NuvexEngine::Vector3;

bool CatchPlanIsLive(FielderMotion* unit)
{
    return unit != nullptr && unit->IsObjectLive();
}

int32_t CatchPlanPositionOf(CatchChoice* choice)
{
    return choice != nullptr && choice->m_Fielder != nullptr ? choice->m_Fielder->get_FieldPosition() : 0;
}

CatchChoice* CatchPlanChoiceOf(ScriptingListOf<CatchChoice*>* choices, int32_t position)
{
    for (int32_t i = 0; i < choices->m_Size; ++i)
    {
        CatchChoice* choice = choices->m_Items->Begin()[i];
        if (CatchPlanPositionOf(choice) == position)
            return choice;
    }
    return nullptr;
}

bool CatchPlanAllFinite(std::initializer_list<float> values)
{
    for (float value : values)
    {
        if (!std::isfinite(value))
            return false;
    }
    return true;
}
}  // namespace

void CatchPlan::Construct()
{
    FieldingPhase::Construct(nullptr);
    m_Choice = nullptr;
    m_CatchTime = 0.0f;
    m_CompletionTime = 0.0f;
    m_Windows = ScriptListNew<CatchWindow>(0);
    m_Evaluated = ScriptListNew<CatchChoice*>(kCatchPlanFielders);
}

void CatchPlan::Construct(FielderGroup* owner)
{
    Construct();
    m_Owner = owner;
}

void CatchPlan::Reset()
{
    FieldingPhase::Reset();
    m_Choice = nullptr;
    m_IsSet = false;
}

void CatchPlan::Set(int32_t activeCode, int32_t ballId, int32_t code1, int32_t code2, int32_t code3, int32_t code4, bool flag1,
                    const float* values, bool flag2, int32_t fielderKey)
{
    m_ActiveCode = activeCode;
    m_BallId = ballId;
    m_Code1 = code1;
    m_Code2 = code2;
    m_Code3 = code3;
    m_Code4 = code4;
    m_Flag1 = flag1;
    for (int32_t i = 0; i < 8; ++i)
        m_Values[i] = values[i];
    m_Flag2 = flag2;
    m_FielderKey = fielderKey;
    m_IsSet = true;
}

bool CatchPlan::CaptureExchange()
{
    CatchChoice* choice = m_Choice;
    if (!m_Active || choice == nullptr || !CatchPlanIsLive(choice->m_Fielder))
        return false;
    m_ActiveCode = m_Owner != nullptr ? m_Owner->get_PlayCode() : 0;
    m_Code1 = choice->m_Fielder->get_FieldPosition();
    m_Code2 = choice->m_ReachMode;
    m_Code3 = choice->m_ApproachSide;
    m_Code4 = choice->m_MotionKind;
    m_Flag1 = choice->m_OnTheFly;
    m_Flag2 = choice->m_AfterFence;
    m_Values[0] = choice->m_CatchPoint.x;
    m_Values[1] = choice->m_CatchPoint.z;
    m_Values[2] = choice->m_CatchHeight;
    m_Values[3] = choice->m_CatchTime;
    m_Values[4] = choice->m_ApproachAngle;
    m_Values[5] = choice->m_BallSpeedKmh;
    m_Values[6] = choice->m_NeededSpeed;
    m_Values[7] = choice->m_SpareTime;
    m_FielderKey = choice->m_Motion != nullptr ? choice->m_Motion->m_Id : 0;
    m_IsSet = true;
    return true;
}

void CatchPlan::ApplyExchange()
{
    const int32_t ballClass = m_Flag1 ? 1 : 5;
    ApplyRemote(m_ActiveCode, m_Code1, ballClass, m_Code2, m_Code3, m_Code4, m_Flag1, m_Flag2, m_FielderKey, m_Values[0], m_Values[1], m_Values[2],
                m_Values[3], m_Values[4], m_Values[5], m_Values[6], m_Values[7]);
}

Vector3 CatchPlan::GetCatchPoint()
{
    return m_Choice != nullptr ? m_Choice->m_CatchPoint : Vector3(0.0f, 0.0f, 0.0f);
}

FielderMotion* CatchPlan::GetCatcher()
{
    return m_Choice != nullptr ? m_Choice->m_Fielder : nullptr;
}

int32_t CatchPlan::GetCatcherPosition()
{
    if (m_Choice == nullptr || !CatchPlanIsLive(m_Choice->m_Fielder))
        return 0;
    return m_Choice->m_Fielder->get_FieldPosition();
}

float CatchPlan::GetChoiceCatchTime()
{
    return m_Choice != nullptr ? m_Choice->m_CatchTime : CatchChoice::kNoCatchTime;
}

int32_t CatchPlan::GetBallClass()
{
    return m_Choice != nullptr ? m_Choice->m_BallClass : 0;
}

Vector3 CatchPlan::GetStartPoint()
{
    return m_Choice != nullptr ? m_Choice->m_StartPoint : Vector3(0.0f, 0.0f, 0.0f);
}

CatchMotionRow* CatchPlan::GetMotion()
{
    return m_Choice != nullptr ? m_Choice->m_Motion : nullptr;
}

int32_t CatchPlan::GetMotionKind()
{
    return m_Choice != nullptr ? m_Choice->m_MotionKind : 1;
}

bool CatchPlan::GetEndsPlay()
{
    return m_Choice != nullptr && m_Choice->m_EndsPlay;
}

bool CatchPlan::IsInfieldCatch()
{
    if (m_Choice == nullptr)
        return false;
    const int32_t position = CatchPlanPositionOf(m_Choice);
    return position != 7 && position != 8 && position != 9;
}

void CatchPlan::BuildCatchWindows(TrajectoryBuilder* trajectory)
{
    ScriptListClear(m_Windows);
    ScriptNotNull(trajectory);
    for (int32_t i = 0; i < BallPhysics::FlightSegmentCount; ++i)
    {
        BallFlight* segment = trajectory->GetFlight(i);
        if (segment == nullptr || std::isnan(segment->get_Momentum()) || !segment->m_HasFlight)
            continue;
        float a = 0.0f;
        float b = 0.0f;
        float c = 0.0f;
        float d = 0.0f;
        if (!segment->HeightWindows(a, b, c, d, kCatchHeight))
            continue;
        const float s = segment->get_StartTime();
        // Rising through the catch height: the ball leaving, then the ball
        // coming down; a low segment is one window over its whole length.
        if (a < c)
            ScriptListAdd(m_Windows, CatchWindow(s + a, s + b, segment->PositionAt(a), segment->PositionAt(b), i));
        ScriptListAdd(m_Windows, CatchWindow(s + c, s + d, segment->PositionAt(c), segment->PositionAt(d), i));
    }
}

bool CatchPlan::Build(TrajectoryBuilder* trajectory)
{
    m_Active = false;
    m_Done = false;
    m_Choice = nullptr;
    BuildCatchWindows(trajectory);

    ScriptListClear(m_Evaluated);
    FielderGroup* group = ScriptNotNull(m_Owner);
    for (int32_t position = 1; position <= kCatchPlanFielders; ++position)
    {
        FielderMotion* unit = group->GetFielder(position);
        // A slot without a live unit has nobody to send.
        if (!CatchPlanIsLive(unit))
            continue;
        ScriptListAdd(m_Evaluated, CatchEvaluation::EvaluateFielder(trajectory, unit, m_Windows));
    }

    m_Choice = TryShortHop(ChooseBest(m_Evaluated), trajectory);
    if (m_Choice == nullptr)
        return false;
    m_Choice->Finish();
    m_Active = true;
    MarkEndsPlay(m_Choice);
    MarkAtWall(m_Choice);
    m_CatchTime = m_Choice->m_CatchTime;
    return true;
}

CatchChoice* CatchPlan::ChooseBest(ScriptingListOf<CatchChoice*>* choices)
{
    CatchChoice* best = nullptr;
    float nearest = 0.0f;
    for (int32_t i = 0; i < choices->m_Size; ++i)
    {
        CatchChoice* choice = choices->m_Items->Begin()[i];
        if (choice == nullptr || !choice->m_OnTheFly)
            continue;
        const float distance = Vector3::Distance(choice->m_CatchPoint, ScriptNotNull(choice->m_Fielder)->GetPosition());
        if (best == nullptr || distance < nearest)
        {
            best = choice;
            nearest = distance;
        }
    }
    if (best != nullptr)
        return best;

    for (int32_t i = 0; i < choices->m_Size; ++i)
    {
        CatchChoice* choice = choices->m_Items->Begin()[i];
        if (choice != nullptr && (best == nullptr || choice->m_CatchTime < best->m_CatchTime))
            best = choice;
    }
    if (best == nullptr)
        return nullptr;

    const int32_t position = CatchPlanPositionOf(best);
    if (position == 3 && (GetOuts() >= 2 || CountRunners(1) == 0))
    {
        // The first baseman stays at his bag when someone else gets there.
        const float limit = FieldingConstants::Get(kCatchPlanHandOverIndex);
        for (int32_t other : {4, 1})
        {
            CatchChoice* choice = CatchPlanChoiceOf(choices, other);
            if (choice != nullptr && choice->m_CatchTime < limit)
                return choice;
        }
    }
    if (position == 5 && (HasRunner(12) || HasRunner(13)))
    {
        // With a runner on second or third the third baseman keeps to his
        // base and the shortstop takes what he nearly gets as soon.
        CatchChoice* shortstop = CatchPlanChoiceOf(choices, 6);
        if (shortstop != nullptr && shortstop->m_CatchTime < best->m_CatchTime + kCatchPlanShortstopLead)
            return shortstop;
    }
    return best;
}

CatchChoice* CatchPlan::TryShortHop(CatchChoice* choice, TrajectoryBuilder* trajectory)
{
    if (choice == nullptr || !CatchPlanIsLive(choice->m_Fielder) || choice->m_Fielder->get_Player() == nullptr)
        return choice;
    if (choice->m_OnTheFly || choice->m_Reflex || choice->m_AfterFence)
        return choice;
    FielderMotion* unit = choice->m_Fielder;
    const int32_t position = unit->get_FieldPosition();
    if (!MatchRandom::IsInfieldPosition(position) || position == 2)
        return choice;

    float limit = FieldingConstants::Get(kCatchPlanShortHopLimitIndex);
    if (CountRunners(1) != 0)
    {
        if (HasRunnerOnBase(1))
            limit = FieldingConstants::Get(kCatchPlanShortHopRunnerLimitIndex);
        else if (GetOuts() < 2)
            return choice;
    }
    const Vector3 ground = unit->GetPosition();
    const float t = trajectory->TimeAtPathDistance(Vector3(ground.x, 0.0f, ground.z).get_magnitude());
    if (t > limit)
        return choice;
    const Vector3 p = trajectory->PositionAt(t);
    if (p.y >= kCatchPlanShortHopHeight || !(t > choice->m_CatchTime))
        return choice;
    const float run = FielderMotion::RunTime(unit, true, false, false, ground, Vector3(p.x, 0.0f, p.z));
    if (run + kCatchPlanShortHopLead >= t)
        return choice;

    choice->m_ReachMode = 1;
    choice->m_CatchPoint = p;
    choice->m_CatchHeight = p.y * 100.0f;
    choice->m_CatchTime = t;
    choice->m_BallSpeedKmh = 0.0f;
    choice->SetBallSpeed(trajectory->PositionAt(0.0f), p, t);
    choice->m_MotionKind = 2;
    choice->m_Motion = CatchMotionTable::GetRow(kShortHopMotionId);
    return choice;
}

void CatchPlan::MarkEndsPlay(CatchChoice* choice)
{
    choice->m_EndsPlay = false;
    if (choice->m_Motion == nullptr || choice->m_Motion->m_AllowsPlayEnd == 0 || !choice->m_OnTheFly)
        return;
    if (CountRunners(0) <= 0 || GetOuts() >= 2)
        choice->m_EndsPlay = true;
}

void CatchPlan::MarkAtWall(CatchChoice* choice)
{
    if ((choice->m_MotionKind != 1 && choice->m_MotionKind != 6) || choice->m_AfterFence)
        return;
    if (!(choice->m_CatchPoint.get_magnitude() > kWallTestDistance))
        return;
    FielderMotion* unit = choice->m_Fielder;
    if (unit == nullptr)
        return;
    const Vector3 position = unit->GetPosition();
    const Vector3 from(position.x, kWallTestRayHeight, position.z);
    const Vector3 to(choice->m_CatchPoint.x, kWallTestRayHeight, choice->m_CatchPoint.z);
    FieldHit hit;
    if (FieldQuery::Raycast(from, to - from, Vector3::Distance(from, to) + kWallTestMargin, BallPhysics::LayerMaskOf(GameLayer::Field), hit))
        choice->m_AtWall = true;
}

void CatchPlan::ApplyRemote(int32_t playCode, int32_t position, int32_t ballClass, int32_t reachMode, int32_t approachSide, int32_t motionKind,
                            bool onTheFly, bool afterFence, int32_t motionId, float catchX, float catchZ, float catchHeight, float catchTime,
                            float approachAngle, float ballSpeedKmh, float neededSpeed, float spareTime)
{
    m_Active = false;
    m_Done = false;
    m_Choice = nullptr;
    FielderGroup* group = ScriptNotNull(m_Owner);
    FielderMotion* fielder = group->GetFielder(position);
    if (!CatchPlanIsLive(fielder))
        return;
    // A peer's message is outside input: a value that is not a number
    // would send the fielder nowhere (or everywhere) and poison every
    // later time, so the plan is refused whole.
    if (!CatchPlanAllFinite({catchX, catchZ, catchHeight, catchTime, approachAngle, ballSpeedKmh, neededSpeed, spareTime}))
        return;
    group->set_PlayCode(playCode);

    CatchChoice* choice = ScriptNew<CatchChoice>();
    choice->m_Fielder = fielder;
    choice->m_BallClass = ballClass;
    choice->m_ReachMode = static_cast<uint8_t>(reachMode);
    choice->m_ApproachSide = approachSide;
    choice->m_MotionKind = motionKind;
    choice->m_OnTheFly = onTheFly;
    choice->m_AfterFence = afterFence;
    choice->m_CatchPoint = Vector3(catchX, 0.0f, catchZ);
    choice->m_CatchHeight = catchHeight;
    choice->m_CatchTime = catchTime;
    choice->m_ApproachAngle = approachAngle;
    choice->m_BallSpeedKmh = ballSpeedKmh;
    choice->m_NeededSpeed = neededSpeed;
    choice->m_SpareTime = spareTime;
    choice->m_Motion = CatchMotionTable::GetRow(motionId);
    if (choice->m_Motion == nullptr)
    {
        choice->m_MotionKind = 1;
        choice->m_Motion = CatchMotionTable::GetRow(kRemoteFallbackMotionId);
    }
    m_Choice = choice;

    fielder->m_Task = 3;
    if (choice->m_Motion != nullptr)
    {
        fielder->m_TaskStartTime = catchTime + choice->m_Motion->m_WindowStart;
        fielder->m_TaskTime = catchTime + choice->m_Motion->m_WindowEnd;
    }
    MarkAtWall(choice);
    m_CatchTime = catchTime;
    m_Active = true;
}

int32_t CatchPlan::GetOuts()
{
    MatchController* controller = m_Owner != nullptr ? m_Owner->m_Controller : nullptr;
    MatchState* state = controller != nullptr ? controller->get_MatchState() : nullptr;
    return state != nullptr ? state->get_Outs() : 0;
}

BaseRunningLogic* CatchPlan::GetRunning()
{
    MatchController* controller = m_Owner != nullptr ? m_Owner->m_Controller : nullptr;
    return controller != nullptr ? controller->get_BaseRunning() : nullptr;
}

int32_t CatchPlan::CountRunners(int32_t mode)
{
    BaseRunningLogic* running = GetRunning();
    return running != nullptr ? running->CountRunners(mode) : 0;
}

bool CatchPlan::HasRunner(int32_t position)
{
    BaseRunningLogic* running = GetRunning();
    return running != nullptr && running->GetRunner(position) != nullptr;
}

bool CatchPlan::HasRunnerOnBase(int32_t slot)
{
    BaseRunningLogic* running = GetRunning();
    return running != nullptr && running->GetRunnerAtSlot(slot) != nullptr;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::CatchPlan, Game::FieldingPhase, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "CatchPlan");
NUVEX_SCRIPT_FIELD(Game::CatchPlan, m_Choice);
NUVEX_SCRIPT_FIELD(Game::CatchPlan, m_Windows);
NUVEX_SCRIPT_FIELD(Game::CatchPlan, m_Evaluated);
NUVEX_SCRIPT_METHOD(Game::CatchPlan, Build);
NUVEX_SCRIPT_METHOD(Game::CatchPlan, ApplyRemote);
NUVEX_SCRIPT_METHOD(Game::CatchPlan, BuildCatchWindows);
NUVEX_SCRIPT_METHOD(Game::CatchPlan, GetMotionKind);
NUVEX_SCRIPT_METHOD(Game::CatchPlan, GetChoiceCatchTime);
NUVEX_SCRIPT_METHOD(Game::CatchPlan, AlwaysFalse);
