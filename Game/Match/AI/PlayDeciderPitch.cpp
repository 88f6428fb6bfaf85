// Pitch planning of the computer decisions: where and how the pitcher
// throws (the plan written into the match state), and the pitch's control,
// flight time and stuff. Every draw comes from the engine's one generator.
#include "Game/Data/CurveTables.h"
#include "Game/Data/FixedTuningTables.h"
#include "Game/Data/FloatListTables.h"
#include "Game/Data/PitchTypeTable.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/TuningTables.h"
#include "Game/Data/AbilitySet.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Actors/PlayerAbilities.h"
#include "Game/Match/Ball/MatchBall.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchState.h"
#include "ScriptApi/Core/Random.h"
#include <cmath>

namespace Game
{
namespace
{
float PitchPlanClamp01(float t) { return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t); }
float PitchPlanLerp(float a, float b, float t) { return a + (b - a) * PitchPlanClamp01(t); }
float PitchPlanInverse(float a, float b, float x) { return MatchRandom::InverseLerp(a, b, x, false); }
float PitchPlanCurve(int32_t to, int32_t from, float rating)
{
    return MatchRandom::LerpByAbility(PitchingCurveTable::Get(to), PitchingCurveTable::Get(from), rating);
}
float PitchPlanAbility(MatchPlayer* player, int32_t k) { return ScriptNotNull(ScriptNotNull(player)->get_Abilities())->GetValue(k); }
// The pitcher's condition; a player without a record is fresh.
float PitchPlanCondition(MatchPlayer* player)
{
    PlayerRecord* record = ScriptNotNull(player)->get_Record();
    return record != nullptr ? static_cast<float>(record->get_Condition()) : 0.0f;
}
// A runner on second or third of this decider's match.
bool PitchPlanScoringPosition(DefenseGroup* defense)
{
    ScriptNotNull(defense);
    return defense->GetPlayerAtPosition(12) != nullptr || defense->GetPlayerAtPosition(13) != nullptr;
}

int32_t PitchPlanEffect(PlayDecider* decider, MatchPlayer* pitcher)
{
    MatchState* state = ScriptNotNull(decider->get_State());
    MatchPlayer* batter = ScriptNotNull(decider->get_Batter());
    const float a19 = PitchPlanAbility(pitcher, 19);
    const float b1 = PitchPlanAbility(batter, 1);
    const NuvexEngine::Vector2 target = state->PitchTarget;
    float w0 = std::fmax(0.0f, MatchTuning::Get(17) + PitchPlanCurve(11, 10, a19));
    const float side = MatchTuning::Get(48);
    const bool batterSide = batter->get_Hand() == 0 ? target.x < -side : target.x > side;
    float w1 = batterSide ? std::fmax(0.0f, MatchTuning::Get(18) + PitchPlanCurve(13, 12, a19)) : 0.0f;
    float w2 = target.y < MatchTuning::Get(47) ? std::fmax(0.0f, MatchTuning::Get(19) + PitchPlanCurve(15, 14, a19)) : 0.0f;
    const float condition = PitchPlanCondition(pitcher);
    if (condition > MatchTuning::Get(40))
        w0 += PitchPlanInverse(MatchTuning::Get(40), MatchTuning::Get(41), condition) * MatchTuning::Get(46) * 0.01f;
    const float gap = MatchRandom::ContestPercent(a19, b1);
    w0 *= 1.0f + DecisionTuningTable::Get(10) * 0.01f * gap;
    w1 *= 1.0f + DecisionTuningTable::Get(11) * 0.01f * gap;
    w2 *= 1.0f + DecisionTuningTable::Get(12) * 0.01f * gap;
    const float total = w0 + w1 + w2;
    const float r = NuvexEngine::Random::Range(0.0f, total);
    // 3 means no effect can be drawn at all. The draw includes the total:
    // a draw on it belongs to the last band that has any weight.
    if (!(total > 0.0f))
        return 3;
    if (r < w0)
        return 0;
    if (r < w0 + w1)
        return 1;
    if (r < total)
        return 2;
    return w2 > 0.0f ? 2 : (w1 > 0.0f ? 1 : 0);
}

float PitchPlanControl(PlayDecider* decider, MatchPlayer* pitcher, int32_t kind)
{
    ScriptNotNull(pitcher);
    float control = MatchRandom::AbilityFactor(ScriptNotNull(pitcher->get_Abilities())->GetPitchValue(kind, 0));
    const float condition = PitchPlanCondition(pitcher);
    if (condition > MatchTuning::Get(37))
        control -= PitchPlanInverse(MatchTuning::Get(37), MatchTuning::Get(38), condition) * MatchTuning::Get(43);
    if (ScriptNotNull(decider->get_State())->m_PitchIntent == 0)
        control *= MatchTuning::Get(22);
    return control;
}

float PitchPlanFlightTime(PlayDecider* decider, MatchPlayer* pitcher, int32_t kind, float t)
{
    PitchTypeRow* row = PitchTypeTable::GetRow(kind);
    // A kind the table does not know has no speed to time.
    if (row == nullptr)
        return 0.0f;
    ScriptNotNull(pitcher);
    const float rating = ScriptNotNull(pitcher->get_Abilities())->GetPitchValue(row->m_Id, 1);
    float speed = MatchRandom::LerpByAbility(row->m_MinSpeed, row->m_MaxSpeed, rating);
    speed = PitchPlanLerp(speed * (1.0f - MatchTuning::Get(26)), speed, t);
    const float condition = PitchPlanCondition(pitcher);
    if (condition > 0.0f)
        speed -= PitchPlanInverse(0.0f, MatchTuning::Get(37), condition) * MatchTuning::Get(42) * 1000.0f;
    if (ScriptNotNull(decider->get_State())->m_PitchIntent == 0)
        speed *= MatchTuning::Get(21);
    MatchBall* ball = ScriptNotNull(decider->m_Controller)->get_Ball();
    const float distance = ball != nullptr ? ball->get_ReleaseDistance() : 0.0f;
    return distance * 3600.0f / (speed / row->m_SpeedScale);
}

}  // namespace

void PlayDecider::PlanPitch(bool autoPlan)
{
    MatchState* state = ScriptNotNull(get_State());
    if (state->m_PitchKind < 1)
        return;
    MatchPlayer* pitcher = ScriptNotNull(get_Pitcher());
    PlayerAbilities* abilities = ScriptNotNull(pitcher->get_Abilities());
    if (!autoPlan)
        state->PitchTarget = state->m_PitchAimInput;
    else
    {
        const float r = NuvexEngine::Random::Range(0.0f, 1.0f);
        state->m_PitchIntent = r < 0.25f ? 3 : (r < 0.5f ? 2 : (r < 0.75f ? 1 : 0));
        int32_t cell = abilities->PickZone();
        MatchTeam* fielding = ScriptNotNull(ScriptNotNull(m_Controller)->GetFieldingTeam());
        if (!fielding->get_IsUser() && MatchRandom::Chance(FieldTuningVariant::Get(68)))
            cell = PlayerAbilities::kCentreZone;
        state->PitchTarget = PickPointInCell(cell);
    }
    if (state->m_PitchIntent == 0)
    {
        state->m_PitchAim = PitchPlanEffect(this, pitcher);
        switch (state->m_PitchAim)
        {
        case 1:
            state->PitchTarget.x = ScriptNotNull(get_Batter())->get_Hand() != 0 ? 0.55f : -0.55f;
            break;
        case 2:
            state->PitchTarget.y = 0.1f;
            break;
        default:
            state->PitchTarget = NuvexEngine::Vector2(MatchRandom::ZoneCenter.x, MatchRandom::ZoneCenter.y);
            state->m_PitchKind = abilities->FirstPitchKind();
            break;
        }
    }
    else
    {
        state->m_PitchAim = 3;
        const NuvexEngine::Vector2 offset = MatchRandom::ScatterPitch(state->PitchTarget.x, state->PitchTarget.y);
        state->PitchTarget = NuvexEngine::Vector2(state->PitchTarget.x + offset.x, state->PitchTarget.y + offset.y);
    }
    if (PitchAid* script = get_ActiveScript())
    {
        int32_t mode = 0;
        if (script->GetStepMode(mode))
            state->m_PitchIntent = mode == 4 ? 1 : mode;
        int32_t slot = 0;
        NuvexEngine::Vector3 target;
        if (script->GetStepPitch(slot, target))
        {
            int32_t kind = abilities->GetSlotKind(slot);
            if (kind < 1)
                kind = abilities->FirstPitchKind();
            state->m_PitchKind = kind;
            state->PitchTarget = NuvexEngine::Vector2(target.x, target.y);
            state->m_PitchAimInput = state->PitchTarget;
        }
    }
    state->m_PitchSlot = abilities->FindPitchSlot(state->m_PitchKind);
    state->m_PitchQuality = PitchPlanControl(this, pitcher, state->m_PitchKind);
    state->m_PitchFlightTime = PitchPlanFlightTime(this, pitcher, state->m_PitchKind, NuvexEngine::Random::get_value());
}

NuvexEngine::Vector2 PlayDecider::PickPointInCell(int32_t cell)
{
    const NuvexEngine::Rect zone = MatchRandom::StrikeZone;
    const float w = zone.get_width();
    const float h = zone.get_height();
    const int32_t column = cell % 3;
    const int32_t row = 2 - cell / 3;
    const float x = NuvexEngine::Random::Range(column * w / 3.0f, column * w / 3.0f + w / 3.0f) - w / 2.0f;
    const float y = zone.get_yMin() + NuvexEngine::Random::Range(row * h / 3.0f, row * h / 3.0f + h / 3.0f);
    return NuvexEngine::Vector2(x, y);
}

int32_t PlayDecider::PickPitchEffect() { return PitchPlanEffect(this, get_Pitcher()); }

float PlayDecider::GetPitchControl(int32_t kind) { return PitchPlanControl(this, get_Pitcher(), kind); }

float PlayDecider::GetFlightTime(int32_t kind, float t)
{
    // A kind the table does not know has no speed to time, pitcher or not.
    return PitchTypeTable::GetRow(kind) != nullptr ? PitchPlanFlightTime(this, get_Pitcher(), kind, t) : 0.0f;
}

float PlayDecider::GetFlightTimeRandom(int32_t kind) { return GetFlightTime(kind, NuvexEngine::Random::get_value()); }

float PlayDecider::GetPitchStuff(int32_t kind)
{
    MatchPlayer* pitcher = ScriptNotNull(get_Pitcher());
    const float a = PitchPlanAbility(pitcher, MatchRandom::IsFirstPitchGroup(pitcher, kind) ? 14 : 15);
    float stuff = NuvexEngine::Random::Range(a * (1.0f - (MatchTuning::Get(25) + PitchPlanCurve(9, 8, PitchPlanAbility(pitcher, 18)))), a);
    if (ScriptNotNull(get_State())->m_PitchIntent == 0)
        stuff *= MatchTuning::Get(20);
    return std::fmin(std::fmax(stuff, BallTuning::Get(1)), BallTuning::Get(0));
}

bool PlayDecider::RollPitchCommand()
{
    MatchState* state = ScriptNotNull(get_State());
    if (state->m_PitchKind < 1)
        return false;
    AbilitySlot* entry = ScriptNotNull(ScriptNotNull(get_Pitcher())->get_Abilities())->FindSlotByKind(state->m_PitchKind);
    if (entry == nullptr)
        return false;
    const float level = static_cast<float>(entry->get_Value0());
    const float grade = static_cast<float>(entry->get_Value1());
    float value = MatchRandom::LerpByAbility(FieldTuningVariant::Get(74), FieldTuningVariant::Get(75), grade)
                  + MatchRandom::LerpByAbility(FieldTuningVariant::Get(78), FieldTuningVariant::Get(79), 1.0f)
                  + MatchRandom::LerpByAbility(FieldTuningVariant::Get(80), FieldTuningVariant::Get(81), level * 0.01f);
    if (state->m_PitchIntent == 1)
        value *= FieldTuningVariant::Get(83);
    else if (state->m_PitchIntent == 0)
        value *= FieldTuningVariant::Get(82);
    return MatchRandom::Chance(value);
}

float PlayDecider::ComputeBatterEdge()
{
    MatchPlayer* pitcher = get_Pitcher();
    const float x = PitchPlanAbility(get_Batter(), 4);
    const bool scoring = PitchPlanScoringPosition(get_DefenseGroup());
    const float p = PitchPlanAbility(pitcher, scoring ? 13 : 12);
    const float d = DecisionTuningTable::Get(scoring ? 9 : 6);
    return (PlayTuning::Get(0) + MatchRandom::LerpByAbility(BattingCurveTable::Get(1), BattingCurveTable::Get(0), x))
           * (1.0f + d * 0.01f * MatchRandom::ContestPercent(p, x));
}

float PlayDecider::ComputePitcherEdge()
{
    MatchPlayer* pitcher = get_Pitcher();
    const bool scoring = PitchPlanScoringPosition(get_DefenseGroup());
    const float p = PitchPlanAbility(pitcher, scoring ? 13 : 12);
    float edge = scoring ? PitchPlanCurve(3, 2, p) : PitchPlanCurve(1, 0, p);
    const float d = DecisionTuningTable::Get(scoring ? 7 : 4);
    edge *= 1.0f + d * 0.01f * MatchRandom::ContestPercent(p, PitchPlanAbility(get_Batter(), 4));
    const float condition = PitchPlanCondition(pitcher);
    if (condition > MatchTuning::Get(38))
        edge += PitchPlanInverse(MatchTuning::Get(38), MatchTuning::Get(39), condition) * MatchTuning::Get(44);
    return edge;
}

int32_t PlayDecider::GetGrid5Cell(float x, float y)
{
    const NuvexEngine::Rect zone = MatchRandom::StrikeZone;
    const float w = zone.get_width();
    const float h = zone.get_height();
    const float cy = MatchRandom::ZoneCenter.y;
    const int32_t row = y > cy + h / 2.0f ? 0 : (y > cy + h / 6.0f ? 1 : (y > cy - h / 6.0f ? 2 : (y > cy - h / 2.0f ? 3 : 4)));
    const int32_t column = x < -w / 2.0f ? 0 : (x < -w / 6.0f ? 1 : (x < w / 6.0f ? 2 : (x < w / 2.0f ? 3 : 4)));
    return column + 5 * row;
}
}  // namespace Game
