#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Data/StadiumTable.h"
#include "Game/Data/TuningTables.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "ScriptApi/Core/Mathf.h"
#include "ScriptApi/Core/Random.h"

namespace
{
constexpr int32_t kMatchRandomZoneWidthTuning = 3;
constexpr int32_t kMatchRandomZoneHeightTuning = 4;
constexpr int32_t kMatchRandomZoneBottomTuning = 5;
constexpr int32_t kMatchRandomHighestAbilityTuning = 0;
constexpr int32_t kMatchRandomLowestAbilityTuning = 1;
constexpr float kMatchRandomZoneInset = 0.1f;
constexpr float kMatchRandomDugoutX = 22.0f;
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

float MatchRandom::AbilityFactor(float value, float& raw)
{
    const float lowest = BallTuning::Get(kMatchRandomLowestAbilityTuning);
    const float highest = BallTuning::Get(kMatchRandomHighestAbilityTuning);
    raw = (value - lowest) / (highest - lowest);
    return NuvexEngine::Mathf::Clamp01(raw);
}

float MatchRandom::AbilityFactor(float value)
{
    float raw = 0.0f;
    return AbilityFactor(value, raw);
}

float MatchRandom::LerpByAbility(float from, float to, float value)
{
    return NuvexEngine::Mathf::Lerp(from, to, AbilityFactor(value));
}

bool MatchRandom::Chance(float percent)
{
    if (percent == 0.0f)
        return false;
    return NuvexEngine::Random::Range(0.0f, 100.0f) <= percent;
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
