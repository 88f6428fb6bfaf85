// The at-bat outcome model of PlayResultProcessor: what one at-bat
// produces and how the runners move, and the steal before it. Every
// decision compares a rating difference against a curve of the outcome
// curve table (ResultConstTable: entries 0 and 1 the difference range, the
// pairs after them the percentages at its two ends) and draws a percentage
// from the shared generator, in the order below. The model only sets the
// result code, puts players out and gives runners their target bases; the
// processor settles statistics, outs and runs.
#include <cstdint>
#include "Game/Data/AiConstTables.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Simulation/PlayResultProcessor.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "ScriptApi/Core/Mathf.h"
#include "ScriptApi/Core/Random.h"

namespace Game
{
namespace
{
float OutcomeDraw()
{
    return NuvexEngine::Random::Range(0.0f, 100.0f);
}

template<size_t N>
float OutcomeMean(MatchTeam* team, const int32_t (&keys)[N], int32_t index, bool rating)
{
    float sum = 0.0f;
    for (int32_t key : keys)
    {
        MatchPlayer* player = nullptr;
        if (team != nullptr && team->m_Positions != nullptr)
            team->m_Positions->TryGetValue(key, player);
        sum += rating ? PlayResultProcessor::GetRating(player, index) : PlayResultProcessor::GetAbility(player, index);
    }
    return sum / static_cast<float>(N);
}

float OutcomeSpeed(MatchPlayer* runner)
{
    return PlayResultProcessor::GetAbility(runner, 6);
}

float OutcomeSecondSpeed(MatchPlayer* runner)
{
    return PlayResultProcessor::GetAbility(runner, 20);
}
}  // namespace

BatterProfile BatterProfile::Build(MatchPlayer* batter)
{
    BatterProfile profile;
    float* v = profile.Values;
    v[0] = PlayResultProcessor::GetRating(batter, 0);
    v[1] = PlayResultProcessor::GetRating(batter, 1);
    v[2] = PlayResultProcessor::GetRating(batter, 2);
    v[3] = PlayResultProcessor::GetAbility(batter, 1);
    v[4] = PlayResultProcessor::GetAbility(batter, 4);
    v[5] = PlayResultProcessor::GetAbility(batter, 2);
    v[6] = PlayResultProcessor::GetAbility(batter, 3);
    v[7] = PlayResultProcessor::GetAbility(batter, 6);
    v[8] = PlayResultProcessor::GetAbility(batter, 20);
    return profile;
}

PitcherProfile PitcherProfile::Build(MatchPlayer* pitcher)
{
    PitcherProfile profile;
    float* v = profile.Values;
    v[0] = PlayResultProcessor::GetRating(pitcher, 6);
    v[1] = PlayResultProcessor::GetRating(pitcher, 7);
    v[2] = PlayResultProcessor::GetRating(pitcher, 9);
    v[3] = PlayResultProcessor::GetAbility(pitcher, 12);
    v[4] = PlayResultProcessor::GetAbility(pitcher, 13);
    return profile;
}

DefenseProfile DefenseProfile::Build(MatchTeam* fielding)
{
    DefenseProfile profile;
    float* v = profile.Values;
    v[0] = OutcomeMean(fielding, kListA, 8, false);
    v[1] = OutcomeMean(fielding, kListB, 9, false);
    v[2] = OutcomeMean(fielding, kListA, 10, false);
    v[3] = OutcomeMean(fielding, kListB, 10, false);
    v[4] = OutcomeMean(fielding, kListB, 5, true);
    v[5] = OutcomeMean(fielding, kListC, 4, true);
    return profile;
}

float PlayResultProcessor::Curve(int32_t a, int32_t b, float x)
{
    const float t = MatchRandom::InverseLerp(ResultConstTable::Get(0), ResultConstTable::Get(1), x, false);
    return NuvexEngine::Mathf::Max(0.0f, NuvexEngine::Mathf::Lerp(ResultConstTable::Get(a), ResultConstTable::Get(b), t));
}

float PlayResultProcessor::PitcherControl(const float* pitcher)
{
    const bool runnersOn = m_RunnerOnFirst != nullptr || m_RunnerOnSecond != nullptr || m_RunnerOnThird != nullptr;
    return runnersOn ? pitcher[4] : pitcher[3];
}

void PlayResultProcessor::DrawOutcome()
{
    const BatterProfile batter = BatterProfile::Build(Batter());
    const PitcherProfile pitcher = PitcherProfile::Build(Pitcher());
    const DefenseProfile defense = DefenseProfile::Build(FieldingTeam());
    const float* b = batter.Values;
    const float* p = pitcher.Values;
    const float out = Curve(2, 3, (b[0] * 0.6f + b[1] * 0.3f + b[2] * 0.1f) - (p[0] * 0.6f + p[1] * 0.3f + p[2] * 0.1f));
    const float r = OutcomeDraw();
    if (r < out)
    {
        ResolveOut(b, p, defense.Values);
        return;
    }
    if (!ResolveFreeBase(r - out, b, p))
        ResolveHit(b, p, defense.Values);
}

void PlayResultProcessor::ResolveOut(const float* b, const float* p, const float* d)
{
    PutOut(10);
    const float k = Curve(4, 5, (b[0] * 0.3f + b[2] * 0.7f) - (p[0] * 0.7f + p[1] * 0.3f));
    const float m = OutcomeDraw();
    if (k > m)
    {
        m_ResultCode = PlayResultCode::Strikeout;
        return;
    }
    const float f = Curve(6, 7, (b[0] * 0.3f + b[1] * 0.7f + b[2] * 0.7f) - (p[0] * 0.3f + p[1] * 0.7f));
    m_ResultCode = m - k < f ? PlayResultCode::FlyOut : PlayResultCode::GroundOut;
    // With two outs the runners do not move.
    if (ScriptNotNull(m_Controller->m_State)->m_Outs == 2)
        return;
    if (m_ResultCode == PlayResultCode::FlyOut)
        ResolveFlyOut(b, d);
    else
        ResolveGroundOut(d);
}

bool PlayResultProcessor::ResolveFreeBase(float x, const float* b, const float* p)
{
    const float c = Curve(22, 23, PitcherControl(p) - b[4]);
    if (x < c)
    {
        ApplyWalk();
        return true;
    }
    const float l = MatchRandom::LerpByAbility(ResultConstTable::Get(24), ResultConstTable::Get(25), AbilityLow() + AbilityHigh() - p[0]);
    if (x - c < l)
    {
        ApplyWalk();
        return true;
    }
    return false;
}

void PlayResultProcessor::ResolveHit(const float* b, const float* p, const float* d)
{
    const float h = OutcomeDraw();
    const float e = Curve(26, 27, (p[0] * 0.2f + p[1] * 0.8f) - (b[5] * 0.9f + b[6] * 0.1f));
    if (h < e)
    {
        ApplyHomeRun();
        return;
    }
    const float dbl = Curve(28, 29, (p[1] * 0.4f + p[2] * 1.0f + PitcherControl(p) * 0.4f) - (b[3] * 0.4f + b[5] * 0.4f + b[7] * 0.2f));
    const float rest = h - e;
    if (rest < dbl)
    {
        ApplyDouble(d[4], d[5]);
        return;
    }
    const float t = Curve(30, 31, (d[1] * 0.4f + d[3] * 0.6f) - (b[3] * 0.3f + b[8] * 0.3f + b[7] * 0.4f));
    if (rest - dbl < t)
        ApplyTriple();
    else
        ApplySingle(d[4], d[5]);
}

void PlayResultProcessor::ApplyWalk()
{
    m_ResultCode = PlayResultCode::Walk;
    MoveRunner(10, 1);
    // Only forced runners move.
    if (m_RunnerOnFirst == nullptr)
        return;
    MoveRunner(11, 2);
    if (m_RunnerOnSecond == nullptr)
        return;
    MoveRunner(12, 3);
    if (m_RunnerOnThird == nullptr)
        return;
    MoveRunner(13, 4);
    m_ResultCode = PlayResultCode::WalkForcingRun;
}

void PlayResultProcessor::ApplyHomeRun()
{
    int32_t runners = 0;
    MatchPlayer* bases[3] = {m_RunnerOnThird, m_RunnerOnSecond, m_RunnerOnFirst};
    for (int32_t i = 0; i < 3; ++i)
    {
        if (bases[i] == nullptr)
            continue;
        MoveRunner(13 - i, 4);
        ++runners;
    }
    MoveRunner(10, 4);
    m_ResultCode = PlayResultCode::HomeRun + runners;
}

void PlayResultProcessor::ApplyTriple()
{
    int32_t runners = 0;
    MatchPlayer* bases[3] = {m_RunnerOnThird, m_RunnerOnSecond, m_RunnerOnFirst};
    for (int32_t i = 0; i < 3; ++i)
    {
        if (bases[i] == nullptr)
            continue;
        MoveRunner(13 - i, 4);
        ++runners;
    }
    MoveRunner(10, 3);
    m_ResultCode = PlayResultCode::Triple + runners;
}

bool PlayResultProcessor::ExtraBaseCheck(MatchPlayer* runner, float a, float b, bool& safe)
{
    const float x = (OutcomeSecondSpeed(runner) * 0.4f + OutcomeSpeed(runner) * 0.6f) - (a * 0.6f + b * 0.4f);
    safe = false;
    if (!MatchRandom::Chance(Curve(32, 33, x)))
        return false;
    safe = MatchRandom::Chance(Curve(34, 35, x));
    return true;
}

void PlayResultProcessor::ApplyDouble(float a, float b)
{
    int32_t runs = 0;
    if (m_RunnerOnThird != nullptr)
    {
        MoveRunner(13, 4);
        ++runs;
    }
    if (m_RunnerOnSecond != nullptr)
    {
        MoveRunner(12, 4);
        ++runs;
    }
    if (m_RunnerOnFirst != nullptr)
    {
        bool safe = false;
        if (!ExtraBaseCheck(m_RunnerOnFirst, a, b, safe))
            MoveRunner(11, 3);
        else if (safe)
        {
            MoveRunner(11, 4);
            ++runs;
        }
        else
            PutOut(11);
    }
    MoveRunner(10, 2);
    m_ResultCode = PlayResultCode::Double + runs;
}

void PlayResultProcessor::ApplySingle(float a, float b)
{
    int32_t runs = 0;
    if (m_RunnerOnThird != nullptr)
    {
        MoveRunner(13, 4);
        ++runs;
    }
    if (m_RunnerOnSecond != nullptr)
    {
        bool safe = false;
        if (!ExtraBaseCheck(m_RunnerOnSecond, a, b, safe))
            MoveRunner(12, 3);
        else if (safe)
        {
            MoveRunner(12, 4);
            ++runs;
        }
        else
            PutOut(12);
    }
    if (m_RunnerOnFirst != nullptr)
    {
        if (m_RunnerOnSecond != nullptr)
            MoveRunner(11, 2);
        else
        {
            bool safe = false;
            if (!ExtraBaseCheck(m_RunnerOnFirst, a, b, safe))
                MoveRunner(11, 2);
            else if (safe)
                MoveRunner(11, 3);
            else
                PutOut(11);
        }
    }
    MoveRunner(10, 1);
    m_ResultCode = PlayResultCode::Single + runs;
}

void PlayResultProcessor::ResolveGroundOut(const float* d)
{
    const float a = d[1] * 0.5f + d[3] * 0.5f;
    if (m_RunnerOnThird != nullptr)
    {
        const float x = a - OutcomeSpeed(m_RunnerOnThird);
        if (!MatchRandom::Chance(Curve(18, 19, x)))
            return;
        if (MatchRandom::Chance(Curve(20, 21, x)))
        {
            MoveRunner(13, 4);
            m_ResultCode = PlayResultCode::GroundOutRunScores;
        }
        else
        {
            PutOut(13);
            m_ResultCode = PlayResultCode::GroundOutRunnerOutAtHome;
        }
        return;
    }
    if (m_RunnerOnSecond != nullptr)
    {
        const float x = a - OutcomeSpeed(m_RunnerOnSecond);
        if (!MatchRandom::Chance(Curve(18, 19, x)))
            return;
        if (MatchRandom::Chance(Curve(20, 21, x)))
        {
            MoveRunner(12, 3);
            m_ResultCode = PlayResultCode::GroundOutRunnerToThird;
        }
        else
        {
            PutOut(12);
            m_ResultCode = PlayResultCode::GroundOutRunnerOutAtThird;
        }
    }
    // A runner on first alone never moves on a ground out.
}

void PlayResultProcessor::ResolveFlyOut(const float* b, const float* d)
{
    const float outfield = d[0] * 0.5f + d[2] * 0.5f;
    auto doubledOff = [&](MatchPlayer* runner) {
        return MatchRandom::Chance(Curve(8, 9, OutcomeSpeed(runner) * 0.6f + b[8] * 0.4f - outfield));
    };
    auto tagsUp = [&](MatchPlayer* runner) {
        const float x = outfield - OutcomeSpeed(runner);
        return MatchRandom::Chance(Curve(10, 11, x)) && MatchRandom::Chance(Curve(12, 13, x));
    };
    const bool f = doubledOff(m_RunnerOnFirst);
    const bool g = doubledOff(m_RunnerOnThird);
    const bool h = tagsUp(m_RunnerOnSecond);
    const bool l = tagsUp(m_RunnerOnThird);
    const int32_t outsBefore = ScriptNotNull(m_Controller->m_State)->m_Outs;
    switch (GetBaseState())
    {
        case 1:
            if (f)
            {
                PutOut(11);
                m_ResultCode = PlayResultCode::FlyOutDoublePlay;
            }
            else
                MoveRunner(11, 2);
            break;
        case 2:
            if (h)
                MoveRunner(12, 3);
            break;
        case 3:
            if (l)
            {
                MoveRunner(13, 4);
                m_ResultCode = PlayResultCode::SacrificeFly;
            }
            break;
        case 4:
            if (f)
            {
                PutOut(11);
                m_ResultCode = PlayResultCode::FlyOutDoublePlay;
            }
            else
                MoveRunner(11, 2);
            MoveRunner(12, 3);
            break;
        case 5:
            if (l)
            {
                MoveRunner(12, 3);
                MoveRunner(13, 4);
                m_ResultCode = PlayResultCode::SacrificeFly;
            }
            break;
        case 6:
            if (!f)
            {
                MoveRunner(11, 2);
                MoveRunner(13, 4);
                m_ResultCode = PlayResultCode::SacrificeFly;
            }
            else if (outsBefore != 0)
            {
                PutOut(11);
                m_ResultCode = PlayResultCode::FlyOutDoublePlay;
            }
            else
            {
                PutOut(11);
                MoveRunner(13, 4);
                m_ResultCode = PlayResultCode::FlyOutDoublePlayRunScores;
            }
            break;
        case 7:
            if (g)
            {
                MoveRunner(11, 2);
                MoveRunner(12, 3);
                PutOut(13);
                m_ResultCode = PlayResultCode::FlyOutDoublePlay;
            }
            else if (f)
            {
                PutOut(11);
                MoveRunner(12, 3);
                MoveRunner(13, 4);
                m_ResultCode = outsBefore == 1 ? PlayResultCode::FlyOutDoublePlay : PlayResultCode::FlyOutDoublePlayRunScores;
            }
            else
            {
                MoveRunner(11, 2);
                MoveRunner(12, 3);
                MoveRunner(13, 4);
                m_ResultCode = PlayResultCode::SacrificeFly;
            }
            break;
        default: break;
    }
}

bool PlayResultProcessor::TrySteal()
{
    const int32_t code = DecideSteal();
    m_ResultCode = code;
    switch (code)
    {
        case PlayResultCode::StealSecond: MoveRunner(11, 2); return true;
        case PlayResultCode::CaughtStealingSecond: PutOut(11); return true;
        case PlayResultCode::StealThird: MoveRunner(12, 3); return true;
        case PlayResultCode::CaughtStealingThird: PutOut(12); return true;
        case PlayResultCode::StealHome: MoveRunner(13, 4); return true;
        case PlayResultCode::CaughtStealingHome: PutOut(13); return true;
        default: return false;
    }
}

int32_t PlayResultProcessor::DecideSteal()
{
    const float arm = GetRating(Catcher(), 5);
    auto attempt = [&](MatchPlayer* runner, int32_t first) {
        return MatchRandom::Chance(Curve(first, first + 1, arm - OutcomeSpeed(runner)));
    };
    auto succeeds = [&](MatchPlayer* runner, int32_t first) {
        return MatchRandom::Chance(Curve(first + 2, first + 3, arm - (OutcomeSpeed(runner) * 0.5f + OutcomeSecondSpeed(runner) * 0.5f)));
    };
    if (m_RunnerOnThird != nullptr)
    {
        if (attempt(m_RunnerOnThird, 44))
            return succeeds(m_RunnerOnThird, 44) ? PlayResultCode::StealHome : PlayResultCode::CaughtStealingHome;
    }
    else if (m_RunnerOnSecond != nullptr)
    {
        if (attempt(m_RunnerOnSecond, 40))
            return succeeds(m_RunnerOnSecond, 40) ? PlayResultCode::StealThird : PlayResultCode::CaughtStealingThird;
    }
    // A runner on second blocks the runner on first.
    if (m_RunnerOnSecond != nullptr)
        return 0;
    if (m_RunnerOnFirst != nullptr && attempt(m_RunnerOnFirst, 36))
        return succeeds(m_RunnerOnFirst, 36) ? PlayResultCode::StealSecond : PlayResultCode::CaughtStealingSecond;
    return 0;
}
}  // namespace Game
