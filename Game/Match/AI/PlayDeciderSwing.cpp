// The computer batter's swing and the computer runners' steals: chances
// over the per-level tuning (FieldTuningVariant, read as CpuTuning) and
// the zone tuning of the match variant (TuningVariant).
#include "Game/Data/FixedTuningTables.h"
#include "Game/Data/TuningTables.h"
#include "Game/Data/TuningVariant.h"
#include "Game/Match/Actors/DefenseGroup.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Actors/PlayerAbilities.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Running/RunnerJudge.h"
#include "ScriptApi/Core/Random.h"
#include <cmath>

namespace Game
{
namespace
{
float SwingCpu(int32_t column) { return FieldTuningVariant::Get(column); }

// The swing factor of a zone cell; side cells swap with the batter's hand.
float SwingCellFactor(int32_t cell, int32_t hand)
{
    const bool other = hand != 0;
    switch (cell)
    {
    case 1: return SwingCpu(23);
    case 4: return SwingCpu(22);
    case 7: return SwingCpu(24);
    case 0: return SwingCpu(other ? 29 : 26);
    case 2: return SwingCpu(other ? 26 : 29);
    case 3: return SwingCpu(other ? 28 : 25);
    case 5: return SwingCpu(other ? 25 : 28);
    case 6: return SwingCpu(other ? 30 : 27);
    case 8: return SwingCpu(other ? 27 : 30);
    default: return 1.0f;
    }
}

float SwingCountFactor(int32_t balls, int32_t strikes)
{
    struct Count
    {
        int32_t balls, strikes, column;
    };
    static constexpr Count kSwingCounts[] = {{0, 0, 8}, {0, 2, 9}, {3, 1, 10}, {3, 2, 11}, {2, 0, 12}, {3, 0, 13}};
    for (const Count& count : kSwingCounts)
        if (count.balls == balls && count.strikes == strikes)
            return SwingCpu(count.column);
    return 1.0f;
}
}  // namespace

bool PlayDecider::DecideSwing(int32_t mode, int32_t balls, int32_t strikes, int32_t hand, float x, float y)
{
    if (get_ActiveScript() != nullptr)
        return true;
    const int32_t outcome = GetPitchOutcome(mode, x, y);
    static constexpr int32_t kSwingRate[4] = {4, 5, 6, 7};
    const float f1 = SwingCpu(kSwingRate[outcome]) * SwingCpu(outcome < 2 ? 31 : 33);
    float f2 = 1.0f;
    if (outcome >= 2)
    {
        const NuvexEngine::Rect zone = MatchRandom::StrikeZone;
        const float outside = std::fmax(std::fabs(x - MatchRandom::ZoneCenter.x) - zone.get_width() / 2.0f,
                                        std::fabs(y - MatchRandom::ZoneCenter.y) - zone.get_height() / 2.0f);
        f2 = outside < TuningVariant::Get(52)   ? SwingCpu(35)
             : outside < TuningVariant::Get(53) ? SwingCpu(36)
             : outside < TuningVariant::Get(54) ? SwingCpu(37)
             : outside < TuningVariant::Get(55) ? SwingCpu(38)
                                                : SwingCpu(39);
    }
    const float f3 = SwingCountFactor(balls, strikes);
    float f4 = 1.0f;
    const bool readIn = outcome == 0 || outcome == 2;
    if (mode == 1)
        f4 = SwingCpu(readIn ? 16 : 20);
    else if (mode == 0)
        f4 = SwingCpu(readIn ? 17 : 21);
    const float f5 = SwingCellFactor(MatchRandom::GetZoneCell(x, y), hand);
    return MatchRandom::Chance(f1 * f2 * f3 * f4 * f5 * 100.0f);
}

float PlayDecider::DrawSwingTiming() { return NuvexEngine::Random::Range(BallTuning::Get(8), BallTuning::Get(9)); }

int32_t PlayDecider::GetPitchOutcome(int32_t mode, float x, float y)
{
    float readX = x;
    float readY = y;
    if (mode == 0 || mode == 1)
    {
        const float spread = SwingCpu(mode == 1 ? 42 : 41);
        const NuvexEngine::Vector2 circle = NuvexEngine::Random::get_unitCirclePoint();
        readX += circle.x * spread;
        readY += circle.y * spread;
    }
    const bool readInZone = MatchRandom::IsInZone(readX, readY);
    const bool inZone = MatchRandom::IsInZone(x, y);
    if (inZone)
        return readInZone ? 0 : 1;
    return readInZone ? 2 : 3;
}

bool PlayDecider::RollCountChance()
{
    MatchState* state = ScriptNotNull(get_State());
    const int32_t strikes = state->m_Strikes;
    const int32_t balls = state->m_Balls;
    int32_t column = 62;
    if (strikes == 0 && balls == 0)
        column = 63;
    else if (strikes == 0 && balls == 2)
        column = 57;
    else if (strikes == 0 && balls == 3)
        column = 58;
    else if (strikes == 1 && balls == 3)
        column = 59;
    else if (strikes == 2 && balls == 0)
        column = 61;
    else if (strikes == 2 && balls == 3)
        column = 60;
    return MatchRandom::Chance(SwingCpu(column));
}

void PlayDecider::PlanSteals()
{
    DefenseGroup* defense = ScriptNotNull(get_DefenseGroup());
    BaseRunningLogic* running = ScriptNotNull(m_Controller)->get_BaseRunning();
    RunnerJudge* judge = running != nullptr ? running->get_Judge() : nullptr;
    MatchState* state = ScriptNotNull(get_State());
    // The lead runner decides first; a runner goes only when the base ahead
    // is free or its runner goes too.
    bool aheadGoes = true;
    for (int32_t position = 13; position >= 11; --position)
    {
        MatchPlayer* runner = defense->GetPlayerAtPosition(position);
        if (runner == nullptr)
        {
            aheadGoes = true;
            continue;
        }
        const bool goes = aheadGoes && judge != nullptr && judge->DecideSteal(position);
        if (goes)
        {
            StealOrders* steals = ScriptNotNull(state->m_Steals);
            const int32_t base = position - 10;
            PlayerAbilities* abilities = runner->get_Abilities();
            const float v = RunningTuning::Get(22) + (abilities != nullptr && abilities->m_Derived != nullptr ? abilities->GetDerived(19) : 0.0f);
            steals->SetGo(base, true);
            steals->SetJump(base, NuvexEngine::Random::Range(0.7f * v, 1.3f * v));
        }
        aheadGoes = goes;
    }
}

void PlayDecider::PlaceRunnersAtLead()
{
    BaseRunningLogic* running = ScriptNotNull(m_Controller)->get_BaseRunning();
    if (running == nullptr)
        return;
    RunnerJudge* judge = running->get_Judge();
    for (int32_t base = 1; base <= 3; ++base)
        judge->PlaceLeadOff(base);
}

int32_t PlayDecider::PickStealRunner(MatchPlayer*& runner)
{
    runner = nullptr;
    MatchState* state = ScriptNotNull(get_State());
    if (state->m_Outs == 2 && state->m_Strikes == 2 && state->m_Balls == 3)
        return 5;
    DefenseGroup* defense = ScriptNotNull(get_DefenseGroup());
    MatchPlayer* first = defense->GetPlayerAtPosition(11);
    MatchPlayer* second = defense->GetPlayerAtPosition(12);
    MatchPlayer* third = defense->GetPlayerAtPosition(13);
    if (second == nullptr && first != nullptr)
    {
        runner = first;
        return 1;
    }
    if (second != nullptr && third == nullptr)
    {
        runner = second;
        return 2;
    }
    return 5;
}

bool PlayDecider::RollStealChance(MatchPlayer* runner)
{
    DefenseGroup* defense = ScriptNotNull(get_DefenseGroup());
    float lo = 0.0f;
    float hi = 0.0f;
    if (runner != nullptr)
    {
        for (int32_t base = 1; base <= 3; ++base)
            if (defense->GetPlayerAtPosition(10 + base) == runner)
            {
                lo = SwingCpu(43 + 2 * base);
                hi = SwingCpu(44 + 2 * base);
                break;
            }
    }
    const float speed = runner != nullptr ? ScriptNotNull(runner->get_Abilities())->GetValue(7) : 0.0f;
    return MatchRandom::Chance(MatchRandom::LerpByAbility(lo, hi, speed));
}

int32_t PlayDecider::PlanRunnerThreat()
{
    MatchPlayer* runner = nullptr;
    const int32_t kind = PickStealRunner(runner);
    if (kind == 5 || !RollStealChance(runner))
        return 5;
    return kind;
}

bool PlayDecider::HasRunnersOnFirstAndSecond()
{
    DefenseGroup* defense = ScriptNotNull(get_DefenseGroup());
    return defense->GetPlayerAtPosition(11) != nullptr && defense->GetPlayerAtPosition(12) != nullptr;
}
}  // namespace Game
