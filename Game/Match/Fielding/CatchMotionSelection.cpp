// The catch motion of a chosen catch: its class, the condition table of the
// class, the rows whose conditions hold, one drawn among them.
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Fielding/CatchChoice.h"
#include "Game/Match/Fielding/CatchEvaluation.h"
#include "Game/Match/Fielding/CatchMotionTables.h"
#include "Game/Match/Fielding/FieldingConstants.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "ScriptApi/Core/Random.h"

namespace Game
{
namespace
{
// Easy fly: time to spare and a catch above this height (the table holds
// 1.5 and the height is in centimetres: almost any fly qualifies).
constexpr int32_t kCatchMotionSpareIndex = 45;
constexpr int32_t kCatchMotionEasyHeightIndex = 46;
// Reachable: past the first step, after the reaction, within run speed.
constexpr int32_t kCatchMotionStepIndex = 47;
constexpr int32_t kCatchMotionReactionIndex = 48;
// Hurried: farther and sooner than his run speed allows.
constexpr int32_t kCatchMotionHurriedDistanceIndex = 50;
constexpr int32_t kCatchMotionHurriedTimeIndex = 51;
// Height bands in centimetres.
constexpr int32_t kCatchMotionLowIndex = 52;
constexpr int32_t kCatchMotionMiddleIndex = 53;
// How far the catch point may lie beside the fielder and still count as
// in front of him.
constexpr float kCatchMotionCentreBand = 0.25f;

bool CatchMotionIsLive(FielderMotion* unit)
{
    return unit != nullptr && unit->IsObjectLive();
}

ScriptingListOf<CatchConditionRow*>* CatchMotionRowsOfClass(int32_t catchClass)
{
    switch (catchClass)
    {
        case 1: return CatchConditionTable1::GetRows();
        case 2: return CatchConditionTable2::GetRows();
        case 3: return CatchConditionTable3::GetRows();
        case 4: return CatchConditionTable4::GetRows();
        case 5: return CatchConditionTable5::GetRows();
        case 6: return CatchConditionTable6::GetRows();
        case 7: return CatchConditionTable7::GetRows();
        case 8: return CatchConditionTable8::GetRows();
        case 9: return CatchConditionTable9::GetRows();
        default: return CatchConditionTable10::GetRows();
    }
}

// The motion kind that comes with each catch class 1 to 10.
constexpr int32_t kCatchMotionKindOfClass[11] = {0, 4, 6, 6, 6, 1, 1, 6, 1, 3, 7};

// The row's motion when every condition holds; null otherwise.
CatchMotionRow* CatchMotionOffered(CatchConditionRow* row, CatchChoice* choice)
{
    if (row == nullptr)
        return nullptr;
    // The loader sizes both lists by the count; a row built otherwise
    // raises on the missing entry as the list does.
    for (int32_t j = 0; j < row->m_ConditionCount; ++j)
    {
        if (!CatchEvaluation::ConditionHolds(ScriptListGet(row->m_ConditionKinds, j), ScriptListGet(row->m_ConditionValues, j), choice))
            return nullptr;
    }
    return CatchMotionTable::GetRow(row->m_MotionId);
}
}  // namespace

int32_t CatchEvaluation::GetCatchClass(CatchChoice* choice)
{
    ScriptNotNull(choice);
    if (choice->m_Reflex)
        return 9;
    if (choice->m_OnTheFly && choice->m_SpareTime > FieldingConstants::Get(kCatchMotionSpareIndex) &&
        choice->m_CatchHeight > FieldingConstants::Get(kCatchMotionEasyHeightIndex))
        return 1;
    if (choice->m_AfterFence)
        return 10;

    FielderMotion* unit = ScriptNotNull(choice->m_Fielder);
    const float d = NuvexEngine::Vector3::Distance(choice->m_CatchPoint, unit->GetPosition());
    const float t = choice->m_CatchTime;
    const float step = FieldingConstants::Get(kCatchMotionStepIndex);
    const float reaction = FieldingConstants::Get(kCatchMotionReactionIndex);
    const bool reachable = d > step && t > reaction && (d - step) / (t - reaction) < unit->RunSpeed(d);
    const bool hurried = d > FieldingConstants::Get(kCatchMotionHurriedDistanceIndex) && t > FieldingConstants::Get(kCatchMotionHurriedTimeIndex) &&
                         d / t > unit->RunSpeed(d);
    const float low = FieldingConstants::Get(kCatchMotionLowIndex);
    const float middle = FieldingConstants::Get(kCatchMotionMiddleIndex);
    const float height = choice->m_CatchHeight;
    if (reachable)
        return height < low ? 2 : (height < middle ? 3 : 4);
    if (hurried && height < low)
        return 8;
    return height < low ? 5 : (height < middle ? 6 : 7);
}

bool CatchEvaluation::ConditionHolds(int32_t kind, int32_t value, CatchChoice* choice)
{
    FielderMotion* unit = choice->m_Fielder;
    const bool one = value == 1;
    const float v = static_cast<float>(value);
    switch (kind)
    {
        case 1:
        case 2:
        case 3:
        case 4: return one == (choice->m_ApproachSide == kind);
        case 5: return one == MatchRandom::IsInfieldPosition(unit->get_FieldPosition());
        case 6: return !(choice->m_BallSpeedKmh < v);
        case 7: return !(choice->m_BallSpeedKmh > v);
        case 9: return !(choice->m_CatchTime * 1000.0f < v);
        case 10: return !(choice->m_CatchTime * 1000.0f > v);
        case 15: return one == choice->m_OnTheFly;
        case 16: return one == (unit->get_FieldPosition() == 1);
        case 17:
        case 19:
        {
            if (!one)
                return true;
            const float x = choice->m_CatchPoint.x;
            const float fx = unit->GetPosition().x;
            // 17 and 19 are the two sides of the fielder, mirrored by the
            // hand flag.
            if (unit->get_Handedness() == (kind == 17))
                return !(x > fx - kCatchMotionCentreBand);
            return !(x < fx + kCatchMotionCentreBand);
        }
        case 18:
        {
            const float x = choice->m_CatchPoint.x;
            const float fx = unit->GetPosition().x;
            return x >= fx - kCatchMotionCentreBand && x <= fx + kCatchMotionCentreBand;
        }
        case 20: return !(choice->m_CatchHeight < v);
        case 21: return !(choice->m_CatchHeight >= v);
        default: return true;
    }
}

CatchMotionRow* CatchEvaluation::PickCatchMotion(ScriptingListOf<CatchConditionRow*>* rows, CatchChoice* choice)
{
    if (choice == nullptr || !CatchMotionIsLive(choice->m_Fielder) || rows == nullptr)
        return nullptr;
    // Two passes over pure tests: count what is offered, draw, then walk
    // to the drawn one; nothing is collected.
    int32_t offered = 0;
    for (int32_t i = 0; i < rows->m_Size; ++i)
        offered += CatchMotionOffered(rows->m_Items->Begin()[i], choice) != nullptr ? 1 : 0;
    if (offered == 0)
        return nullptr;
    int32_t pick = NuvexEngine::Random::Range(0, offered);
    for (int32_t i = 0; i < rows->m_Size; ++i)
    {
        CatchMotionRow* motion = CatchMotionOffered(rows->m_Items->Begin()[i], choice);
        if (motion == nullptr)
            continue;
        if (pick == 0)
            return motion;
        --pick;
    }
    return nullptr;
}

CatchMotionRow* CatchEvaluation::SelectCatchMotion(CatchChoice* choice, int32_t& motionKind)
{
    motionKind = 0;
    if (choice == nullptr || !CatchMotionIsLive(choice->m_Fielder) || choice->m_Fielder->get_Player() == nullptr)
        return nullptr;
    const int32_t catchClass = GetCatchClass(choice);
    motionKind = kCatchMotionKindOfClass[catchClass];
    CatchMotionRow* motion = PickCatchMotion(CatchMotionRowsOfClass(catchClass), choice);
    if (motion == nullptr && catchClass == 8)
    {
        motionKind = kCatchMotionKindOfClass[5];
        motion = PickCatchMotion(CatchMotionRowsOfClass(5), choice);
    }
    return motion;
}
}  // namespace Game
