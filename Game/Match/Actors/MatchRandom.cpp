#include "Game/Match/Actors/MatchRandom.h"
#include <cmath>
#include <string>
#include "Game/Data/AiConstTables.h"
#include "Game/Data/FieldingLayoutTable.h"
#include "Game/Data/FloatListTables.h"
#include "Game/Data/GradeTable.h"
#include "Game/Data/StadiumTable.h"
#include "Game/Data/TuningTables.h"
#include "Game/Data/TuningVariant.h"
#include "Game/Match/Actors/AnimatorOverrides.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Ball/BallPhysics.h"
#include "Game/Match/Ball/FieldQuery.h"
#include "Game/Match/Ball/FieldSurface.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "ScriptApi/Core/Color.h"
#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/Core/Mathf.h"
#include "ScriptApi/Core/Random.h"

namespace
{
constexpr int32_t kMatchRandomZoneWidthTuning = 3;
constexpr int32_t kMatchRandomZoneHeightTuning = 4;
constexpr int32_t kMatchRandomZoneBottomTuning = 5;
constexpr float kMatchRandomZoneInset = 0.1f;
constexpr float kMatchRandomDugoutX = 22.0f;
constexpr float kMatchRandomOutsideMargin = 0.2f;
constexpr float kMatchRandomLocationScale = 1.4f;
constexpr float kMatchRandomAimScale = 0.072f;
constexpr float kMatchRandomSurfaceRadius = 0.077f;
constexpr float kMatchRandomBoundaryReach = 150.0f;
constexpr float kMatchRandomPastBoundary = 0.5f;
constexpr float kMatchRandomPitcherHeight = 0.23f;
constexpr int32_t kMatchRandomLayoutConstant = 51;
constexpr int32_t kMatchRandomNoSlot = 8;
constexpr float kMatchRandomRadToDeg = 57.29578f;
constexpr float kMatchRandomDegToRad = 0.017453292f;

// The location codes by column (-1 to 3) and row (-1 below to 3 above).
constexpr int32_t kMatchRandomLocationCodes[5][5] = {
    {17, 17, 14, 12, 12}, {17, 9, 6, 3, 12}, {16, 8, 5, 2, 11}, {15, 7, 4, 1, 10}, {15, 15, 13, 10, 10},
};

NuvexEngine::Vector3 MatchRandomGround(const NuvexEngine::Vector3& v)
{
    return NuvexEngine::Vector3(v.x, 0.0f, v.z);
}

// A ray from `from` to `to` against the Field layer.
bool MatchRandomFieldRay(const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to, Game::FieldHit& hit)
{
    return Game::FieldQuery::Raycast(from, to - from, NuvexEngine::Vector3::Distance(from, to), Game::BallPhysics::LayerMaskOf(Game::GameLayer::Field), hit);
}

int32_t MatchRandomBand(float value, int32_t firstThreshold)
{
    for (int32_t band = 1; band <= 5; ++band)
    {
        if (value < Game::PlayTuning::Get(firstThreshold + band - 1))
            return band;
    }
    return 6;
}

bool MatchRandomZoneTest(NuvexEngine::Vector2 point)
{
    return Game::MatchRandom::IsInZone(point.x, point.y);
}

int32_t MatchRandomZoneCell(NuvexEngine::Vector2 point)
{
    return Game::MatchRandom::GetZoneCell(point.x, point.y);
}

NuvexEngine::Vector2 MatchRandomZoneClamp(NuvexEngine::Vector2 point)
{
    return Game::MatchRandom::ClampToZone(point.x, point.y);
}

bool MatchRandomPickReaction(int32_t situation, int32_t homeRuns, int32_t awayRuns, bool pitcherIsHome, int32_t& kind, int32_t& reaction)
{
    Game::MatchRandom::DrawSituationAction(situation, homeRuns, awayRuns, pitcherIsHome, kind, reaction);
    return kind == 3;
}
}  // namespace

namespace Game
{
void MatchRandom::ReloadZone()
{
    const float width = BallTuning::Get(kMatchRandomZoneWidthTuning);
    const float height = BallTuning::Get(kMatchRandomZoneHeightTuning);
    const float bottom = BallTuning::Get(kMatchRandomZoneBottomTuning);
    ZoneCenter = NuvexEngine::Vector3(0.0f, bottom + height * 0.5f, 0.0f);
    StrikeZone = NuvexEngine::Rect(-width * 0.5f, bottom, width, height);
}

void MatchRandom::ResetZone()
{
    ZoneCenter = kDefaultZoneCenter;
    StrikeZone = kDefaultStrikeZone;
}

NuvexEngine::Vector2 MatchRandom::ClampToZone(float x, float y)
{
    return NuvexEngine::Vector2(NuvexEngine::Mathf::Clamp(x, StrikeZone.get_xMin(), StrikeZone.get_xMax()),
                                NuvexEngine::Mathf::Clamp(y, StrikeZone.get_yMin(), StrikeZone.get_yMax()));
}

bool MatchRandom::IsInZone(float x, float y)
{
    const float halfWidth = StrikeZone.get_width() * 0.5f;
    const float bottom = StrikeZone.get_yMin();
    return -halfWidth < x && x < halfWidth && bottom < y && y < bottom + StrikeZone.get_height();
}

int32_t MatchRandom::GetZoneCell(float x, float y)
{
    const float w = StrikeZone.get_width() / 3.0f;
    const float h = StrikeZone.get_height() / 3.0f;
    int32_t row = 2;
    if (y > StrikeZone.get_yMax() - h)
        row = 0;
    else if (y > StrikeZone.get_yMin() + h)
        row = 1;
    int32_t column = 2;
    if (x < StrikeZone.get_xMin() + w)
        column = 0;
    else if (x < StrikeZone.get_xMax() - w)
        column = 1;
    return row * 3 + column;
}

NuvexEngine::Vector2 MatchRandom::RandomPointInZone()
{
    const float x = NuvexEngine::Random::Range(StrikeZone.get_xMin() + kMatchRandomZoneInset, StrikeZone.get_xMax() - kMatchRandomZoneInset);
    const float y = NuvexEngine::Random::Range(StrikeZone.get_yMin() + kMatchRandomZoneInset, StrikeZone.get_yMax() - kMatchRandomZoneInset);
    return NuvexEngine::Vector2(x, y);
}

NuvexEngine::Vector2 MatchRandom::RandomPointOutsideZone()
{
    const float xMin = StrikeZone.get_xMin();
    const float xMax = StrikeZone.get_xMax();
    const float yMin = StrikeZone.get_yMin();
    const float yMax = StrikeZone.get_yMax();
    const float x0 = NuvexEngine::Random::Range(xMin - kMatchRandomOutsideMargin, xMax + kMatchRandomOutsideMargin);
    const float y0 = NuvexEngine::Random::Range(yMin - kMatchRandomOutsideMargin, yMax + kMatchRandomOutsideMargin);
    return NuvexEngine::Vector2(x0 < 0.0f ? xMin + 0.1f * x0 : xMax + 0.1f * x0, y0 < 0.8f ? yMin + 0.1f * y0 : yMax + 0.1f * y0);
}

void MatchRandom::ClassifyLocation(float x, float y, int32_t& inner, int32_t& outer)
{
    const float f = StrikeZone.get_width() * kMatchRandomLocationScale;
    const float g = StrikeZone.get_height() * kMatchRandomLocationScale;
    const float m = StrikeZone.get_yMin() + StrikeZone.get_height() * 0.5f;

    const float fromLeft = x + f * 0.5f;
    const int32_t c = static_cast<int32_t>(fromLeft / (f / 3.0f));
    const int32_t innerColumn = c < 0 ? 0 : (c > 2 ? 2 : c);
    const int32_t outerColumn = fromLeft < 0.0f ? -1 : (c > 2 ? 3 : c);

    int32_t innerRow = 1;
    int32_t outerRow = 1;
    const float above = y - m;
    if (above > 0.0f)
    {
        if (above > g / 3.0f * 0.5f)
        {
            innerRow = 2;
            outerRow = y > m + g * 0.5f ? 3 : 2;
        }
    }
    else if (std::fabs(above) > g / 3.0f * 0.5f)
    {
        innerRow = 0;
        outerRow = y < m - g * 0.6f ? -1 : 0;
    }
    inner = NormalizeLocationCode(GetLocationCode(innerColumn, innerRow));
    // Inside the enlarged zone the outer column and row are the inner ones.
    outer = NormalizeLocationCode(GetLocationCode(outerColumn, outerRow));
}

int32_t MatchRandom::GetLocationCode(int32_t column, int32_t row)
{
    if (column < -1 || column > 3 || row < -1 || row > 3)
        return 1;
    return kMatchRandomLocationCodes[column + 1][row + 1];
}

int32_t MatchRandom::NormalizeLocationCode(int32_t code)
{
    return code >= 1 && code <= 17 ? code : 5;
}

bool MatchRandom::ChoosePitch(int32_t& slot, NuvexEngine::Vector3& target)
{
    PlayerAbilities* abilities = ScriptNotNull(ScriptNotNull(MatchContext::GetPlayerAtPosition(1))->get_Abilities());
    slot = abilities->PickPitchSlot();
    const NuvexEngine::Vector2 point = abilities->PickPitchTarget();
    target = NuvexEngine::Vector3(point.x, point.y, 0.0f);
    return slot != kMatchRandomNoSlot;
}

float MatchRandom::GetAimCircleSize(float x, float y)
{
    const float n = std::fmax(std::fabs(x) / (StrikeZone.get_width() * 0.5f), std::fabs(y - ZoneCenter.y) / (StrikeZone.get_height() * 0.5f));
    const float inner = MatchTuning::Get(9);
    const float edge = MatchTuning::Get(10);
    const float outer = MatchTuning::Get(11);
    // Beyond the edge the size restarts at every whole n: the fraction of n
    // walks it from the edge's size towards the outer one.
    const float base = n <= 1.0f ? inner + (edge - inner) * n : outer + (edge - outer) * (1.0f - std::fmod(n, 1.0f));

    MatchController* controller = ScriptNotNull(MatchContext::get_Controller());
    const float batter = ScriptNotNull(ScriptNotNull(ScriptNotNull(controller->GetBattingTeam())->GetCurrentBatter())->get_Abilities())->GetValue(4);
    PlayerAbilities* pitcher = ScriptNotNull(ScriptNotNull(ScriptNotNull(controller->GetFieldingTeam())->GetPitcher())->get_Abilities());
    float control = 0.0f;
    float lo = 0.0f;
    float hi = 0.0f;
    float k = 0.0f;
    if (HasRunnerInScoringPosition())
    {
        control = pitcher->GetValue(13);
        lo = AimTuning::Get(7);
        hi = AimTuning::Get(6);
        k = DecisionTuningTable::Get(8) * 0.01f;
    }
    else
    {
        control = pitcher->GetValue(12);
        lo = AimTuning::Get(5);
        hi = AimTuning::Get(4);
        k = DecisionTuningTable::Get(5) * 0.01f;
    }
    const float s = (base + LerpByAbility(lo, hi, control)) * (1.0f + k * ContestPercent(control, batter));
    return s >= 0.0f ? s * kMatchRandomAimScale : 0.0f;
}

NuvexEngine::Vector2 MatchRandom::ScatterPitch(float x, float y)
{
    const float r = GetAimCircleSize(x, y);
    const NuvexEngine::Vector2 unit = NuvexEngine::Random::get_unitCirclePoint();
    const float u = NuvexEngine::Random::Range(0.0f, 1.0f);
    // Five rings: [0, M4], [M4, M5], ... [M7, M8], weighted M12 to M15 (the
    // last ring takes the rest).
    int32_t ring = 4;
    float weights = 0.0f;
    for (int32_t i = 0; i < 4; ++i)
    {
        weights += MatchTuning::Get(12 + i);
        if (u < weights)
        {
            ring = i;
            break;
        }
    }
    const float lo = ring == 0 ? 0.0f : MatchTuning::Get(3 + ring);
    const float hi = MatchTuning::Get(4 + ring);
    return NuvexEngine::Vector2(((unit.x < 0.0f ? -lo : lo) + unit.x * (hi - lo)) * r, ((unit.y < 0.0f ? -lo : lo) + unit.y * (hi - lo)) * r);
}

int32_t MatchRandom::GetHeatBand(float value)
{
    return MatchRandomBand(value, 68);
}

int32_t MatchRandom::GetHeatBand2(float value)
{
    return MatchRandomBand(value, 62);
}

NuvexEngine::Color MatchRandom::GetHeatColor(float value)
{
    switch (GetHeatBand(value))
    {
        case 1: return NuvexEngine::Color(60.0f / 255.0f, 60.0f / 255.0f, 1.0f, 0.4f);
        case 2: return NuvexEngine::Color(100.0f / 255.0f, 100.0f / 255.0f, 1.0f, 0.4f);
        case 3: return NuvexEngine::Color(208.0f / 255.0f, 208.0f / 255.0f, 1.0f, 0.4f);
        case 4: return NuvexEngine::Color(1.0f, 220.0f / 255.0f, 220.0f / 255.0f, 0.4f);
        case 5: return NuvexEngine::Color(1.0f, 142.0f / 255.0f, 142.0f / 255.0f, 0.4f);
        case 6: return NuvexEngine::Color(1.0f, 92.0f / 255.0f, 92.0f / 255.0f, 0.4f);
        default: return NuvexEngine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    }
}

NuvexEngine::Color MatchRandom::GetValueColor(float value)
{
    if (value < 1.0f)
        return NuvexEngine::Color(1.0f, 1.0f, 1.0f, 0.8f);
    if (value < 2.5f)
        return NuvexEngine::Color(1.0f, 242.0f / 255.0f, 0.8f, 0.8f);
    if (value < 5.0f)
        return NuvexEngine::Color(1.0f, 230.0f / 255.0f, 0.6f, 0.8f);
    if (value < 7.5f)
        return NuvexEngine::Color(1.0f, 217.0f / 255.0f, 0.4f, 0.8f);
    return NuvexEngine::Color(1.0f, 1.0f, 0.0f, 0.8f);
}

void MatchRandom::GetAimGaugeSettings(float& first, float& second, float& third, float& speed)
{
    first = 45.0f;
    second = 20.0f;
    third = 9.0f;
    speed = 80.0f;
}

NuvexEngine::Vector3 MatchRandom::GetBasePosition(int32_t code)
{
    switch (code)
    {
        case 1: return NuvexEngine::Vector3(19.1f, 0.0f, 19.4f);
        case 2: return NuvexEngine::Vector3(0.0f, 0.0f, 38.5f);
        case 3: return NuvexEngine::Vector3(-19.1f, 0.0f, 19.4f);
        default: return NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
    }
}

NuvexEngine::Vector3 MatchRandom::GetBasePoint(int32_t baseIndex)
{
    if (baseIndex < 0 || baseIndex > 4)
        return NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
    return GetBasePosition(baseIndex);
}

NuvexEngine::Vector3 MatchRandom::GetBaseApproachPoint(int32_t base)
{
    switch (base)
    {
        case 1: return NuvexEngine::Vector3(16.0f, 0.0f, 20.0f);
        case 2: return NuvexEngine::Vector3(0.0f, 0.0f, 36.0f);
        case 3: return NuvexEngine::Vector3(-16.0f, 0.0f, 20.0f);
        case 0:
        case 4: return NuvexEngine::Vector3(0.0f, 0.0f, 2.0f);
        default: return NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
    }
}

NuvexEngine::Vector3 MatchRandom::GetTargetBasePoint(int32_t code)
{
    switch (code)
    {
        case 1:
        case 2:
        case 5: return GetBasePosition(1);
        case 6: return GetBasePosition(2);
        case 3:
        case 7: return GetBasePosition(3);
        default: return NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
    }
}

NuvexEngine::Vector3 MatchRandom::GetDefaultPosition(int32_t number, bool hand)
{
    if (number >= 1 && number <= 9)
    {
        MatchRules* rules = ScriptNotNull(ScriptNotNull(MatchContext::get_Info())->get_Rules());
        const int32_t layoutId = static_cast<int32_t>(PlayConstTable::Get(kMatchRandomLayoutConstant));
        NuvexEngine::Vector3 position = ScriptNotNull(FieldingLayoutTable::Find(rules->get_StadiumId(), layoutId))->GetPosition(number - 1);
        if (number == 1)
            position.y = kMatchRandomPitcherHeight;
        return position;
    }
    switch (number)
    {
        case 10: return NuvexEngine::Vector3(hand ? 0.75f : -0.75f, 0.0f, 0.0f);
        case 11: return GetBasePosition(1);
        case 12: return GetBasePosition(2);
        case 13: return GetBasePosition(3);
        case 14: return NuvexEngine::Vector3(0.0f, 0.0f, -2.6f);
        case 15: return NuvexEngine::Vector3(23.5f, 0.0f, 20.5f);
        case 16: return NuvexEngine::Vector3(6.0f, 0.0f, 42.0f);
        case 17: return NuvexEngine::Vector3(-23.5f, 0.0f, 20.5f);
        case 18: return NuvexEngine::Vector3(20.0f, 0.0f, 15.0f);
        case 19: return NuvexEngine::Vector3(-20.0f, 0.0f, 15.0f);
        default: return NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
    }
}

bool MatchRandom::IsStandardStadium()
{
    MatchInfo* info = MatchContext::get_Info();
    MatchRules* rules = info != nullptr ? info->get_Rules() : nullptr;
    if (rules == nullptr)
        return true;
    // Read from the map: a match without a stadium row is a plain case here,
    // not a failed lookup worth a log line on every call.
    ScriptingObject* found = nullptr;
    if (!StadiumTable::GetMap()->TryGetValue(rules->get_StadiumId(), found))
        return true;
    StadiumRow* row = static_cast<StadiumRow*>(found);
    return row == nullptr || row->m_Info == nullptr || row->m_Info->m_Mirrored == 0;
}

NuvexEngine::Vector3 MatchRandom::GetDugoutPoint(bool side)
{
    // The home dugout is on the first-base side unless the stadium is
    // mirrored: x is +22 exactly when one of the two flags is set.
    const bool positive = side == IsStandardStadium();
    return NuvexEngine::Vector3(positive ? kMatchRandomDugoutX : -kMatchRandomDugoutX, 0.3f, -3.0f);
}

int32_t MatchRandom::NextLeg(int32_t leg, bool flag)
{
    static constexpr int32_t kForward[9] = {0, 2, 3, 4, 12, 1, 2, 3, 1};
    static constexpr int32_t kTurned[9] = {0, 2, 5, 6, 7, 2, 3, 4, 1};
    if (leg < 1 || leg > 8)
        return leg;
    return flag ? kTurned[leg] : kForward[leg];
}

NuvexEngine::Vector3 MatchRandom::GetStandPoint(int32_t position, bool hand)
{
    // The batter's box is this far beside the plate's centre.
    constexpr float boxOffset = 0.75f;
    if (position == 10)
        return NuvexEngine::Vector3(hand ? boxOffset : -boxOffset, 0.0f, 0.0f);
    if (position >= 11 && position <= 13)
        return GetBasePosition(position - 10);
    return NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
}

int32_t MatchRandom::MapMoveCode(int32_t code, bool flag)
{
    static constexpr int32_t kClear[] = {2, 3, 4, 12, 1, 2, 3, 1};
    static constexpr int32_t kSet[] = {2, 5, 6, 7, 2, 3, 4, 1};
    if (code < 1 || code > 8)
        return code;
    return flag ? kSet[code - 1] : kClear[code - 1];
}

int32_t MatchRandom::ToFielderSlot(int32_t code)
{
    if (code >= 2 && code <= 9)
        return code;
    if (code >= 10 && code <= 12)
        return 1;
    return 0;
}

bool MatchRandom::IsCodeInSetA(bool flag, int32_t code)
{
    return flag ? (code == 2 || code == 3 || code == 5) : (code == 1 || code == 3);
}

float MatchRandom::HeadingDegrees(const NuvexEngine::Vector2& from, const NuvexEngine::Vector2& to)
{
    float degrees = std::atan2(to.y - from.y, to.x - from.x) * kMatchRandomRadToDeg;
    if (degrees < 0.0f)
        degrees += 360.0f;
    // A tiny negative angle rounds up to 360 itself.
    return degrees >= 360.0f ? 0.0f : degrees;
}

float MatchRandom::AngleXZ(const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to)
{
    return BallPhysics::HeadingXZ(from, to);
}

NuvexEngine::Vector3 MatchRandom::PointAtAngleXZ(const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to, float offset, float distance)
{
    const float a = (AngleXZ(from, to) - offset) * kMatchRandomDegToRad;
    return NuvexEngine::Vector3(from.x + std::sin(a) * distance, 0.0f, from.z + std::cos(a) * distance);
}

NuvexEngine::Vector3 MatchRandom::MoveTowardXZ(const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to, float distance)
{
    const NuvexEngine::Vector3 start = MatchRandomGround(from);
    return start + NuvexEngine::Vector3::Normalize(MatchRandomGround(to) - start) * distance;
}

NuvexEngine::Vector3 MatchRandom::ExtendPastXZ(const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to, float distance)
{
    const NuvexEngine::Vector3 end = MatchRandomGround(to);
    return end + NuvexEngine::Vector3::Normalize(end - MatchRandomGround(from)) * distance;
}

bool MatchRandom::HasClearPath(const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to, NuvexEngine::Vector3& point)
{
    point = NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
    FieldHit hit;
    if (!MatchRandomFieldRay(from, NuvexEngine::Vector3(to.x, kBoundaryProbe.y, to.z), hit))
        return true;
    point = MatchRandomGround(hit.point);
    return false;
}

bool MatchRandom::HasClearPathFromProbe(const NuvexEngine::Vector3& to, NuvexEngine::Vector3& point)
{
    return HasClearPath(kBoundaryProbe, to, point);
}

bool MatchRandom::HasClearPathFromProbe(const NuvexEngine::Vector3& to)
{
    NuvexEngine::Vector3 point;
    return HasClearPath(kBoundaryProbe, to, point);
}

bool MatchRandom::IsInsideField(const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to, NuvexEngine::Vector3& point)
{
    if (!HasClearPath(from, to, point))
        return false;
    // Nothing of the layer between: the point is inside unless the layer
    // lies under it (a stand or a wall top beyond the fence).
    FieldHit hit;
    const NuvexEngine::Vector3 top(to.x, 10.0f, to.z);
    const float reach = NuvexEngine::Vector3::Distance(from, NuvexEngine::Vector3(to.x, -10.0f, to.z));
    return !FieldQuery::Raycast(top, NuvexEngine::Vector3(0.0f, -20.0f, 0.0f), reach, BallPhysics::LayerMaskOf(GameLayer::Field), hit);
}

bool MatchRandom::IsInsideFieldFromProbe(const NuvexEngine::Vector3& to, NuvexEngine::Vector3& point)
{
    return IsInsideField(kBoundaryProbe, to, point);
}

bool MatchRandom::IsInsideFieldFromProbe(const NuvexEngine::Vector3& to)
{
    NuvexEngine::Vector3 point;
    return IsInsideField(kBoundaryProbe, to, point);
}

bool MatchRandom::IsBeyondBoundary(const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to)
{
    return !IsInsideFieldFromProbe(ExtendPastXZ(from, to, kMatchRandomPastBoundary));
}

bool MatchRandom::IsOverFieldLayer(const NuvexEngine::Vector3& point)
{
    FieldHit hit;
    const float height = point.y + 1.0f;
    return FieldQuery::Raycast(NuvexEngine::Vector3(point.x, height, point.z), NuvexEngine::Vector3(0.0f, -1.0f, 0.0f), height,
                               BallPhysics::LayerMaskOf(GameLayer::Field), hit);
}

float MatchRandom::DistanceToBoundary(float x, float z)
{
    const NuvexEngine::Vector3 origin(0.0f, 1.0f, 0.0f);
    const NuvexEngine::Vector3 ground(x, 0.0f, z);
    FieldHit hit;
    if (!FieldQuery::Raycast(origin, NuvexEngine::Vector3(x, 0.0f, z), kMatchRandomBoundaryReach, BallPhysics::LayerMaskOf(GameLayer::Field), hit))
        return NuvexEngine::Vector3::Distance(ground, origin);
    return NuvexEngine::Vector3::Distance(ground, NuvexEngine::Vector3(hit.point.x, 1.0f, hit.point.z));
}

bool MatchRandom::CastToSurface(int32_t mask, bool sphere, const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to, NuvexEngine::Vector3& point,
                                NuvexEngine::GameObject*& object, FieldSurface*& surface, NuvexEngine::Vector3& normal)
{
    point = NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
    normal = NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
    object = nullptr;
    surface = nullptr;
    FieldHit hit;
    const NuvexEngine::Vector3 direction = to - from;
    const float reach = NuvexEngine::Vector3::Distance(from, to);
    const bool found = sphere ? FieldQuery::SphereCast(from, kMatchRandomSurfaceRadius, direction, reach, mask, hit)
                              : FieldQuery::Raycast(from, direction, reach, mask, hit);
    if (!found || !NuvexEngine::Object::op_Implicit(hit.object))
        return false;
    point = hit.point;
    normal = hit.normal;
    object = hit.object;
    surface = hit.object->GetComponent<FieldSurface>();
    return true;
}

float MatchRandom::InverseLerp(float a, float b, float value, bool unclamped, float& raw)
{
    raw = (value - a) / (b - a);
    return unclamped ? raw : NuvexEngine::Mathf::Clamp01(raw);
}

float MatchRandom::InverseLerp(float a, float b, float value, bool unclamped)
{
    float raw = 0.0f;
    return InverseLerp(a, b, value, unclamped, raw);
}

bool MatchRandom::Chance(float percent)
{
    if (percent == 0.0f)
        return false;
    return NuvexEngine::Random::Range(0.0f, 100.0f) <= percent;
}

float MatchRandom::ContestPercent(float a, float b)
{
    const float lowest = DecisionTuningTable::Get(0);
    const float d = NuvexEngine::Mathf::Clamp(a - b, lowest, DecisionTuningTable::Get(1));
    // lround takes halves away from zero.
    return DifferenceCurveTable::Get(static_cast<int32_t>(std::lround(d - lowest))) * 0.01f;
}

float MatchRandom::RandomByAbility(bool flag, float value)
{
    const float from = flag ? LerpByAbility(TuningVariant::Get(136), TuningVariant::Get(138), value)
                            : LerpByAbility(TuningVariant::Get(132), TuningVariant::Get(134), value);
    const float to = flag ? LerpByAbility(TuningVariant::Get(135), TuningVariant::Get(137), value)
                          : LerpByAbility(TuningVariant::Get(131), TuningVariant::Get(133), value);
    return NuvexEngine::Random::Range(from, to);
}

bool MatchRandom::HasRunnerInScoringPosition()
{
    DefenseGroup* defense = ScriptNotNull(ScriptNotNull(MatchContext::get_Controller())->get_DefenseGroup());
    return defense->GetPlayerAtPosition(12) != nullptr || defense->GetPlayerAtPosition(13) != nullptr;
}

bool MatchRandom::IsFirstPitchGroup(MatchPlayer* player, int32_t pitchType)
{
    const int32_t slot = ScriptNotNull(ScriptNotNull(player)->get_Abilities())->FindPitchSlot(pitchType);
    return slot == 0 || slot == 1 || slot == 5 || slot == 6;
}

int32_t MatchRandom::GetPitchingSituation(int32_t homeRuns, int32_t awayRuns, int32_t runsThisHalf, bool pitcherIsHome, int32_t inning)
{
    const int32_t own = pitcherIsHome ? homeRuns : awayRuns;
    const int32_t opp = pitcherIsHome ? awayRuns : homeRuns;
    const int32_t diff = own - opp;
    const int32_t r = runsThisHalf;
    if (diff > 0 && inning >= 9)
        return r > 0 ? 10 : 9;
    // The pitcher's side trails: 8 once the side at bat has scored this
    // half. (Comparing against the score before this half's runs would send
    // a one-run deficit with a run in, as in (2, 3, 1, home, 5), to the
    // tied case 4; the trailing test keeps it in 8.)
    if (own < opp)
    {
        if (r > 0)
            return 8;
        return diff >= -2 ? 6 : 7;
    }
    if (r < 1)
        return 1;
    if (r > 2)
        return 5;
    if (diff <= 0)
        return 4;
    return diff <= 2 ? 2 : 3;
}

int32_t MatchRandom::DrawSituationAction(int32_t situation, int32_t homeRuns, int32_t awayRuns, bool pitcherIsHome, int32_t& kind, int32_t& action)
{
    kind = 0;
    action = 0;
    const int32_t own = pitcherIsHome ? homeRuns : awayRuns;
    const int32_t opp = pitcherIsHome ? awayRuns : homeRuns;
    int32_t list[2] = {0, 0};
    int32_t size = 0;
    if (own < opp)
        list[size++] = 1;
    else if (situation >= 1 && situation <= 3)
    {
        list[size++] = 1;
        list[size++] = 2;
    }
    else if (situation == 4 || situation == 5)
        list[size++] = 1;
    if (size == 0)
        return 0;
    // v in [i - 1, i) picks entry i; v equal to the size picks nothing.
    const float v = NuvexEngine::Random::Range(0.0f, static_cast<float>(size));
    for (int32_t i = 1; i <= size; ++i)
    {
        if (static_cast<float>(i) > v)
        {
            action = list[i - 1];
            kind = 3;
            break;
        }
    }
    return size;
}

bool MatchRandom::IsCounterOverLimit(bool sideFlag)
{
    MatchController* controller = ScriptNotNull(MatchContext::get_Controller());
    MatchTeam* team = ScriptNotNull(sideFlag ? controller->m_HomeTeam : controller->m_AwayTeam);
    return static_cast<float>(team->m_HalfCounter) >= LerpByAbility(PlayConstTable::Get(98), PlayConstTable::Get(99), 1.0f);
}

void MatchRandom::GetDefaultPlayCodes(int32_t& a, int32_t& b, int32_t& c, int32_t& d, int32_t& e)
{
    a = 4;
    b = 0;
    c = 14;
    d = 0;
    e = 0;
}

void MatchRandom::GetDefaultPairA(int32_t& a, int32_t& b)
{
    a = 4;
    b = 0;
}

void MatchRandom::GetDefaultPairB(int32_t& a, int32_t& b)
{
    a = 4;
    b = 0;
}

void MatchRandom::ReplaceAnimationClip(ScriptingObject* animator, ScriptingStringPtr clipName, ScriptingObject* clip)
{
    if (clip == nullptr)
        return;
    AnimatorOverrides::get_Current()->OverrideAnimatorClip(animator, clipName, clip);
}

bool MatchRandom::ReplaceViewClip(PlayerView* view, ScriptingObject* animator, ScriptingStringPtr clipName, ScriptingObject* clip)
{
    if (view == nullptr)
        return false;
    AnimatorOverrides* overrides = AnimatorOverrides::get_Current();
    ScriptingObject* controller = overrides->GetViewController(view);
    if (controller == nullptr)
        return false;
    overrides->ReplaceClip(controller, clipName, clip);
    overrides->Rebind(animator);
    return true;
}

float MatchRandom::GetClipLength(int32_t position, ScriptingStringPtr clipName)
{
    MatchPlayer* player = MatchContext::GetPlayerAtPosition(position);
    if (player == nullptr)
        return -1.0f;
    AnimatorOverrides* overrides = AnimatorOverrides::get_Current();
    ScriptingObject* controller = player->get_View() != nullptr ? overrides->GetViewController(player->get_View()) : nullptr;
    float length = 0.0f;
    if (controller == nullptr || !overrides->GetClipLength(controller, clipName, length))
        return -1.0f;
    return length;
}

const char* MatchRandom::GradeSpriteName(ScriptingStringPtr gradeName)
{
    static constexpr const char* kGrades[][2] = {
        {"S", "GradeS"}, {"A", "GradeA"}, {"B", "GradeB"}, {"C", "GradeC"}, {"D", "GradeD"},
    };
    if (gradeName != nullptr)
    {
        const std::string name = ScriptingStringToUtf8(gradeName);
        for (const auto& grade : kGrades)
        {
            if (name == grade[0])
                return grade[1];
        }
    }
    return "GradeNone";
}

ScriptingObject* MatchRandom::GetGradeSprite(ScriptingObject* /*atlas*/, int32_t value, ScriptingStringPtr& gradeName)
{
    GradeRow* row = GradeTable::FindForValue(value);
    gradeName = row != nullptr ? row->m_Label : nullptr;
    // The sprite is the atlas's sprite named GradeSpriteName (gradeName);
    // the engine has no sprite atlases yet, so there is none to give.
    return nullptr;
}

void MatchRandom::InstallMatchServices()
{
    MatchGeometry::s_Recompute = &MatchRandom::ReloadZone;
    MatchGeometry::s_InZone = &MatchRandomZoneTest;
    MatchGeometry::s_ZoneIndex = &MatchRandomZoneCell;
    MatchGeometry::s_Clamp = &MatchRandomZoneClamp;
    StrikeoutReaction::s_Classify = &MatchRandom::GetPitchingSituation;
    StrikeoutReaction::s_PickReaction = &MatchRandomPickReaction;
}

void MatchRandom::RemoveMatchServices()
{
    // Only what is still ours: a service someone installed since stays.
    if (MatchGeometry::s_Recompute == &MatchRandom::ReloadZone)
        MatchGeometry::s_Recompute = nullptr;
    if (MatchGeometry::s_InZone == &MatchRandomZoneTest)
        MatchGeometry::s_InZone = nullptr;
    if (MatchGeometry::s_ZoneIndex == &MatchRandomZoneCell)
        MatchGeometry::s_ZoneIndex = nullptr;
    if (MatchGeometry::s_Clamp == &MatchRandomZoneClamp)
        MatchGeometry::s_Clamp = nullptr;
    if (StrikeoutReaction::s_Classify == &MatchRandom::GetPitchingSituation)
        StrikeoutReaction::s_Classify = nullptr;
    if (StrikeoutReaction::s_PickReaction == &MatchRandomPickReaction)
        StrikeoutReaction::s_PickReaction = nullptr;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MatchRandom, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchRandom");
NUVEX_SCRIPT_METHOD(Game::MatchRandom, ReloadZone);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, IsInZone);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, GetZoneCell);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, IsStandardStadium);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, MapMoveCode);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, ToFielderSlot);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, LerpByAbility);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, Chance);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, ClampToZone);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, RandomPointInZone);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, RandomPointOutsideZone);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, ClassifyLocation);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, GetLocationCode);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, NormalizeLocationCode);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, ChoosePitch);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, GetAimCircleSize);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, ScatterPitch);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, GetHeatBand);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, GetHeatBand2);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, GetHeatColor);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, GetValueColor);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, GetAimGaugeSettings);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, GetBasePosition);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, GetBasePoint);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, GetTargetBasePoint);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, GetBaseApproachPoint);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, GetDefaultPosition);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, MatchesStadiumSide);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, GetDugoutPoint);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, GetStandPoint);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, NextLeg);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, GetHeightPoint);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, IsInfieldPosition);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, IsCodeInSetA);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, IsCodeInSetB);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, HeadingDegrees);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, AngleXZ);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, PointAtAngleXZ);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, MoveTowardXZ);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, ExtendPastXZ);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, Zero);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, ZeroVector);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, IsBeyondBoundary);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, IsOverFieldLayer);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, DistanceToBoundary);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, CastToSurface);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, ContestPercent);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, RandomByAbility);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, HasRunnerInScoringPosition);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, IsFirstPitchGroup);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, GetPitchingSituation);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, DrawSituationAction);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, IsCounterOverLimit);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, GetDefaultPlayCodes);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, GetDefaultPairA);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, GetDefaultPairB);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, ReplaceAnimationClip);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, ReplaceViewClip);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, GetClipLength);
NUVEX_SCRIPT_METHOD(Game::MatchRandom, GetGradeSprite);
