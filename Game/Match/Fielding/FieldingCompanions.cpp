#include "Game/Match/Fielding/FieldingCompanions.h"
#include "Game/Match/Fielding/ThrowPlanner.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Fielding/FieldingParts.h"
#include "Game/Match/Fielding/FieldingRecords.h"
#include "Game/Match/Model/MatchNew.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void BallView::FollowThrow(ThrowRecord* record)
{
    m_FollowKind = 1;
    m_Followed = record;
}

void BallView::FollowCatch(CatchRecord* record)
{
    m_FollowKind = 2;
    m_Followed = record;
}

void BallView::FollowPickup(FieldBall* ball)
{
    m_FollowKind = 3;
    m_Followed = ball;
}

void BallView::FollowHandled(FieldBall* ball)
{
    m_FollowKind = 4;
    m_Followed = ball;
}

void ThrowReceiver::Setup(int32_t ballId, int32_t secondBallId, int32_t base, bool flag1, bool flag3, bool contextFlag, int32_t receiverKey,
                          float arrivalTime)
{
    m_BallId = ballId;
    m_SecondBallId = secondBallId;
    m_Base = base;
    m_Flag1 = flag1;
    m_Flag3 = flag3;
    m_ContextFlag = contextFlag;
    m_ReceiverKey = receiverKey;
    m_ArrivalTime = arrivalTime;
    m_Set = true;
}

void CatchHandler::Setup(FieldBall* ball, int32_t ballId, int32_t mode, int32_t code, float startTime, float catchTime, NuvexEngine::Vector3 from,
                         NuvexEngine::Vector3 to)
{
    CatchRecord* record = ScriptNew<CatchRecord>();
    record->m_Ball = ball;
    record->m_Mode = mode;
    record->m_Code = code;
    record->m_StartTime = startTime;
    record->m_CatchTime = catchTime;
    record->m_From = from;
    record->m_To = to;
    m_BallId = ballId;
    m_Current = record;
}

void BallHandler::Pickup(FieldBall* ball, int32_t action, int32_t position, float x, float y)
{
    m_Ball = ball;
    m_Action = action;
    m_Position = position;
    m_X = x;
    m_Y = y;
    m_Active = true;
    m_Done = false;
}

void FielderTargets::Set(int32_t ballId, int32_t kind, int32_t extra, float time, float distance, NuvexEngine::Vector3 point)
{
    m_BallId = ballId;
    m_Kind = kind;
    m_Extra = extra;
    m_Time = time;
    m_Distance = distance;
    m_Point = point;
    ++m_SetCount;
}

void FieldingCompanions::Construct()
{
    ScriptingObject::Construct();
    m_Tracker = ScriptNew<BallTracker>();
    m_View = ScriptNew<BallView>();
    m_Receiver = ScriptNew<ThrowReceiver>();
    m_CatchHandler = ScriptNew<CatchHandler>();
    m_BallHandler = ScriptNew<BallHandler>();
    m_Targets = ScriptNew<FielderTargets>();
}

// --- The fielder group's side ------------------------------------------------

FieldBall* FielderGroup::FindBall(int32_t id)
{
    if (m_Balls == nullptr)
        return nullptr;
    for (int32_t i = 0; i < m_Balls->m_Size; ++i)
    {
        FieldBall* ball = ScriptListGet(m_Balls, i);
        if (ball != nullptr && ball->m_Id == id)
            return ball;
    }
    return nullptr;
}

void FielderGroup::AddBall(FieldBall* ball)
{
    if (m_Balls == nullptr)
        m_Balls = ScriptListNew<FieldBall*>(0);
    ScriptListAdd(m_Balls, ball);
}

FieldingCompanions* FielderGroup::get_Companions()
{
    if (m_Companions == nullptr)
        m_Companions = ScriptNew<FieldingCompanions>();
    return m_Companions;
}

ThrowPlanner* FielderGroup::GetOrMakeThrowPlanner()
{
    if (m_ThrowPlanner == nullptr)
        m_ThrowPlanner = ThrowPlanner::New(this);
    return m_ThrowPlanner;
}

// --- The throw planner's throw from a peer ------------------------------------

void ThrowPlanner::Setup(FieldBall* ball, FieldBall* secondBall, int32_t base, bool flag1, bool flag2, bool flag3, int32_t fielderKey,
                         NuvexEngine::Vector3 target, float startTime, float value2, float flightTime, float value4, float value5, float value6)
{
    ThrowRecord* record = ScriptNew<ThrowRecord>();
    record->m_Ball = ball;
    record->m_SecondBall = secondBall;
    record->m_Base = base;
    record->m_Flag1 = flag1;
    record->m_Flag2 = flag2;
    record->m_Flag3 = flag3;
    record->m_FielderKey = fielderKey;
    record->m_Target = target;
    record->m_StartTime = startTime;
    record->m_Value2 = value2;
    record->m_FlightTime = flightTime;
    record->m_Value4 = value4;
    record->m_Value5 = value5;
    record->m_Value6 = value6;
    m_CurrentThrow = record;
    m_CurrentArrival = startTime + flightTime;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::BallTracker, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BallTracker");
NUVEX_SCRIPT_FIELD(Game::BallTracker, m_Ball);
NUVEX_SCRIPT_CLASS(Game::BallView, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BallView");
NUVEX_SCRIPT_FIELD(Game::BallView, m_Followed);
NUVEX_SCRIPT_FIELD(Game::BallView, m_Released);
NUVEX_SCRIPT_CLASS(Game::ThrowReceiver, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ThrowReceiver");
NUVEX_SCRIPT_CLASS(Game::CatchHandler, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "CatchHandler");
NUVEX_SCRIPT_FIELD(Game::CatchHandler, m_Current);
NUVEX_SCRIPT_CLASS(Game::BallHandler, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BallHandler");
NUVEX_SCRIPT_FIELD(Game::BallHandler, m_Ball);
NUVEX_SCRIPT_CLASS(Game::FielderTargets, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FielderTargets");
NUVEX_SCRIPT_CLASS(Game::FieldingCompanions, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FieldingCompanions");
NUVEX_SCRIPT_FIELD(Game::FieldingCompanions, m_Tracker);
NUVEX_SCRIPT_FIELD(Game::FieldingCompanions, m_View);
NUVEX_SCRIPT_FIELD(Game::FieldingCompanions, m_Receiver);
NUVEX_SCRIPT_FIELD(Game::FieldingCompanions, m_CatchHandler);
NUVEX_SCRIPT_FIELD(Game::FieldingCompanions, m_BallHandler);
NUVEX_SCRIPT_FIELD(Game::FieldingCompanions, m_Targets);
NUVEX_SCRIPT_FIELD(Game::ThrowPlanner, m_CurrentThrow);
NUVEX_SCRIPT_FIELD(Game::FielderGroup, m_Balls);
NUVEX_SCRIPT_FIELD(Game::FielderGroup, m_Companions);
NUVEX_SCRIPT_METHOD(Game::FielderGroup, OnThrowArrived);
NUVEX_SCRIPT_METHOD(Game::FielderGroup, OnCatchArrived);
NUVEX_SCRIPT_LIST(Game::FieldBall*);
