// The batted-ball contact model of the computer decisions: whether the bat
// meets the ball, and the launch angle, spray angle and power of the hit.
// The contact box is PlayTuning 3 wide and 4 high, its sweet spot 1 wide
// and 2 high; offsets W and V count half box sizes from the bat's point.
#include "Game/Data/CurveTables.h"
#include "Game/Data/TuningTables.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/PlayerAbilities.h"
#include "Game/Match/Model/MatchState.h"
#include "ScriptApi/Core/Mathf.h"
#include <cmath>

namespace Game
{
namespace
{
float ContactClamp01(float t) { return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t); }
float ContactLerp(float a, float b, float t) { return a + (b - a) * ContactClamp01(t); }
// The sweet spot's share of the half box, across and up.
float ContactSweetShareW() { return PlayTuning::Get(1) / PlayTuning::Get(3); }
float ContactSweetShareH() { return PlayTuning::Get(2) / PlayTuning::Get(4); }
float ContactCurve(int32_t to, int32_t from, float rating)
{
    return MatchRandom::LerpByAbility(BattingCurveTable::Get(to), BattingCurveTable::Get(from), rating);
}
// The same range at an ability factor already worked out.
float ContactCurveAt(int32_t to, int32_t from, float factor)
{
    return NuvexEngine::Mathf::Lerp(BattingCurveTable::Get(to), BattingCurveTable::Get(from), factor);
}
}  // namespace

bool PlayDecider::TestContact(float bx, float by, float sx, float sy)
{
    MatchState* state = ScriptNotNull(get_State());
    const float dx = std::fabs(bx - sx);
    const float dy = std::fabs(by - sy);
    state->m_SweetSpotHit = false;
    if (dx > PlayTuning::Get(3) / 2.0f || dy > PlayTuning::Get(4) / 2.0f)
        return false;
    if (dx <= PlayTuning::Get(1) / 2.0f && dy <= PlayTuning::Get(2) / 2.0f)
    {
        state->m_SweetSpotHit = true;
        return true;
    }
    // The batter's touch covered the pitch: every ball in the box is hit.
    if (state->m_AltContactRule)
        return true;
    MatchPlayer* batter = ScriptNotNull(get_Batter());
    const float a0 = ScriptNotNull(batter->get_Abilities())->GetValue(0);
    return MatchRandom::Chance(PlayTuning::Get(21) * 100.0f + ContactCurve(51, 50, a0));
}

float PlayDecider::GetLaunchAngle(float rating, float v)
{
    const bool sweet = ScriptNotNull(get_State())->m_SweetSpotHit;
    float far;
    float t;
    if (v >= 0.0f)
    {
        far = sweet ? PlayTuning::Get(44) + ContactCurve(35, 34, rating) : PlayTuning::Get(48) + ContactCurve(43, 42, rating);
        t = sweet ? v / ContactSweetShareH() : v;
    }
    else
    {
        far = sweet ? PlayTuning::Get(45) + ContactCurve(37, 36, rating) : PlayTuning::Get(49) + ContactCurve(45, 44, rating);
        t = sweet ? -v / ContactSweetShareH() : -v;
    }
    return ContactLerp(PlayTuning::Get(41), far, t);
}

float PlayDecider::GetSprayAngle(int32_t hand, float rating, float o, float w)
{
    const bool sweet = ScriptNotNull(get_State())->m_SweetSpotHit;
    const float timing = ContactLerp(0.0f, o < 0.0f ? PlayTuning::Get(39) : PlayTuning::Get(40), std::fabs(o));
    float d;
    float t;
    if (w >= 0.0f)
    {
        d = sweet ? PlayTuning::Get(42) + ContactCurve(31, 30, rating) : PlayTuning::Get(46) + ContactCurve(39, 38, rating);
        t = sweet ? w / ContactSweetShareW() : w;
    }
    else
    {
        d = sweet ? PlayTuning::Get(43) + ContactCurve(33, 32, rating) : PlayTuning::Get(47) + ContactCurve(41, 40, rating);
        t = sweet ? -w / ContactSweetShareW() : -w;
    }
    const float angle = timing + ContactLerp(0.0f, d, t);
    // The other hand mirrors the angle.
    return hand == 0 ? angle : -angle;
}

float PlayDecider::GetHitPower(int32_t kind, float stuff, float o, float w, float v)
{
    PlayerAbilities* abilities = ScriptNotNull(ScriptNotNull(get_Batter())->get_Abilities());
    return GetPitchResistance(kind, stuff) * GetLocationFactor() * GetContactQuality(abilities->GetValue(2), abilities->GetValue(3), w, v)
           * ContactLerp(PlayTuning::Get(30), PlayTuning::Get(31), (o + 1.0f) / 2.0f) * PlayTuning::Get(32);
}

float PlayDecider::GetPitchResistance(int32_t kind, float stuff)
{
    if (MatchRandom::IsFirstPitchGroup(get_Pitcher(), kind))
        return 1.0f - (MatchTuning::Get(23)
                       + MatchRandom::LerpByAbility(PitchingCurveTable::Get(17), PitchingCurveTable::Get(16), stuff));
    return 1.0f - (MatchTuning::Get(24) + MatchRandom::LerpByAbility(PitchingCurveTable::Get(19), PitchingCurveTable::Get(18), stuff));
}

float PlayDecider::GetLocationFactor()
{
    const NuvexEngine::Vector2 target = ScriptNotNull(get_State())->PitchTarget;
    const NuvexEngine::Rect zone = MatchRandom::StrikeZone;
    const float outside = std::fmax(std::fabs(target.x - MatchRandom::ZoneCenter.x) - zone.get_width() / 2.0f,
                                    std::fabs(target.y - MatchRandom::ZoneCenter.y) - zone.get_height() / 2.0f);
    // Aimed inside the zone: full power; aimed outside: the table's factor.
    return outside <= 0.0f ? 1.0f : BallTuning::Get(12);
}

float PlayDecider::GetContactQuality(float a2, float a3, float w, float v)
{
    const float l1 = ContactCurve(55, 54, a3);
    // Six ranges by the same rating: its factor once.
    const float f2 = MatchRandom::AbilityFactor(a2);
    const float l2 = ContactCurveAt(57, 56, f2);
    const float l3 = ContactCurveAt(59, 58, f2);
    const float l4 = ContactCurveAt(61, 60, f2);
    const float l5 = ContactCurveAt(63, 62, f2);
    const float l6 = ContactCurveAt(65, 64, f2);
    const float l7 = ContactCurveAt(67, 66, f2);
    const bool otherSide = (w < 0.0f) != (ScriptNotNull(get_Batter())->get_Hand() != 0);
    const float rw = ContactSweetShareW();
    const float rh = ContactSweetShareH();
    const float nearValue = otherSide ? PlayTuning::Get(34) * l3 : PlayTuning::Get(33) * l2;
    float across;
    float up;
    if (ScriptNotNull(get_State())->m_SweetSpotHit)
    {
        across = ContactLerp(l1, nearValue, std::fabs(w) / rw);
        up = ContactLerp(l1, PlayTuning::Get(35) * l4, v / rh);
    }
    else
    {
        const float farValue = otherSide ? PlayTuning::Get(37) * l6 : PlayTuning::Get(36) * l5;
        across = ContactLerp(nearValue, farValue, (std::fabs(w) - rw) / (1.0f - rw));
        up = ContactLerp(PlayTuning::Get(35) * l4, PlayTuning::Get(38) * l7, (v - rh) / (1.0f - rh));
    }
    return across * up;
}

float PlayDecider::GetAngleFactor(float angle)
{
    struct Band
    {
        float limit;
        int32_t entry;
    };
    static constexpr Band kContactLowBands[] = {{-50.0f, 50}, {-40.0f, 51}, {-30.0f, 52}, {-20.0f, 53}, {-10.0f, 54}};
    static constexpr Band kContactHighBands[] = {{90.0f, 61}, {80.0f, 60}, {70.0f, 59}, {60.0f, 58}, {50.0f, 57}, {40.0f, 56}, {30.0f, 55}};
    for (const Band& band : kContactLowBands)
        if (angle < band.limit)
            return PlayTuning::Get(band.entry);
    for (const Band& band : kContactHighBands)
        if (angle > band.limit)
            return PlayTuning::Get(band.entry);
    return 1.0f;
}
}  // namespace Game
