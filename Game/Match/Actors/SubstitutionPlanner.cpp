#include "Game/Match/Actors/SubstitutionPlanner.h"
#include <cstdlib>
#include "Game/Core/GameLog.h"
#include "Game/Data/AiRuleTables.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Data/TuningTables.h"
#include "Game/Match/Actors/DefenseGroup.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Actors/PlayerAbilities.h"
#include "Game/Match/Actors/PlayerMatchStats.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Model/PitchingDecisions.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
constexpr int32_t kPlannerNoCondition = -1;
// The field positions of the runners on first to third.
constexpr int32_t kPlannerFirstRunner = 11;
// The float ability the pinch-runner pick compares (lowest wins).
constexpr int32_t kPlannerRunnerAbility = 1;
// The player's batting and pitching counters the rules read.
constexpr int32_t kPlannerPlateAppearances = static_cast<int32_t>(BatterStat::PlateAppearances);
constexpr int32_t kPlannerOuts = static_cast<int32_t>(PitcherStat::Outs);
constexpr int32_t kPlannerHits = static_cast<int32_t>(PitcherStat::HitsAllowed);
constexpr int32_t kPlannerHomeRuns = static_cast<int32_t>(PitcherStat::HomeRunsAllowed);
constexpr int32_t kPlannerEarnedRuns = static_cast<int32_t>(PitcherStat::EarnedRuns);

// A condition column: -1 imposes nothing, any other value must equal.
bool PlannerEquals(int32_t column, int32_t value) { return column == kPlannerNoCondition || column == value; }
// A minimum column: -1 imposes nothing.
bool PlannerAtLeast(int32_t column, int32_t value) { return column == kPlannerNoCondition || value >= column; }

// The relief rules' own numbering of the runners aboard; codes outside 0-7
// impose nothing.
bool PlannerBasesMatch(int32_t code, bool r1, bool r2, bool r3)
{
    switch (code)
    {
    case 0: return !r1 && !r2 && !r3;
    case 1: return r1 && !r2 && !r3;
    case 2: return !r1 && r2 && !r3;
    case 3: return !r1 && !r2 && r3;
    case 4: return r1 && r2 && r3;
    case 5: return r1 && r2 && !r3;
    case 6: return r1 && !r2 && r3;
    case 7: return !r1 && r2 && r3;
    default: return true;
    }
}

// The pitcher class of a staff slot: 0-4 the starters (10), 5-9 the
// relievers (11), 10 the closer (12); a larger slot takes any class.
bool PlannerClassMatches(int32_t column, int32_t slot)
{
    if (column == kPlannerNoCondition || slot > MatchTeam::kPitchingStaffSize - 1)
        return true;
    if (slot < 5)
        return column == 10;
    if (slot < 10)
        return column == 11;
    return column == 12;
}

int32_t PlannerBattingStat(MatchPlayer* player, int32_t counter)
{
    BatterStatLine* line = player->GetFieldBattingLine();
    return line != nullptr ? line->GetStat(counter) : 0;
}

// A player without a match entry (a quick match's player) has counted
// nothing yet.
int32_t PlannerPitchingStat(MatchPlayer* player, int32_t counter)
{
    PitcherStatLine* line = player->GetFieldPitchingLine();
    return line != nullptr ? line->GetStat(counter) : 0;
}

// The position of the player's lineup slot; none without a slot.
int32_t PlannerSlotPosition(MatchPlayer* player) { return player->get_Lineup() != nullptr ? player->GetAssignedPosition() : PlayerRecord::kNoPosition; }

MatchPlayer* PlannerAt(ScriptingArrayOf<MatchPlayer*>* players, int32_t index)
{
    return index >= 0 && index < players->Length() ? (*players)[index] : nullptr;
}

// A bench candidate may play the position when the rule does not check it
// or his rating there reaches the lowest rating of the scale.
bool PlannerFitsPosition(MatchPlayer* candidate, bool check, int32_t position)
{
    return !check || static_cast<float>(ScriptNotNull(candidate->get_Record())->GetPositionValue(position)) >= BallTuning::Get(1);
}

// The bench scan of the pinch hitter and the defensive replacement: the
// first available bench player who fits, when the rule takes the first;
// otherwise nobody (null).
MatchPlayer* PlannerTakeFirst(MatchTeam* team, int32_t takeFirst, bool check, int32_t position)
{
    ScriptingArrayOf<MatchPlayer*>* order = ScriptNotNull(team->get_BattingOrder());
    for (int32_t i = SubstitutionPlanner::kFirstBench; i <= SubstitutionPlanner::kLastBench; ++i)
    {
        MatchPlayer* candidate = PlannerAt(order, i);
        if (!SubstitutionPlanner::IsAvailable(candidate) || !PlannerFitsPosition(candidate, check, position))
            continue;
        if (takeFirst == kPlannerNoCondition)
            return candidate;
    }
    return nullptr;
}

float PlannerRunnerAbility(MatchPlayer* player) { return ScriptNotNull(player->get_Abilities())->GetDerived(kPlannerRunnerAbility); }

void PlannerLogBadCandidate(int32_t candidate, int32_t staffSize)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    (*args)[0] = ScriptBox(candidate);
    (*args)[1] = ScriptBox(staffSize);
    GameLog::WarningFormat(ScriptingStringNew("Relief rule candidate {0} is outside the pitching staff of {1}; skipped"), args);
}
}  // namespace

void SubstitutionPlanner::Construct(MatchController* controller)
{
    ScriptingObject::Construct();
    m_Controller = controller;
}

MatchState* SubstitutionPlanner::get_State() { return ScriptNotNull(ScriptNotNull(m_Controller)->get_State()); }

DefenseGroup* SubstitutionPlanner::get_DefenseGroup() { return ScriptNotNull(ScriptNotNull(m_Controller)->get_DefenseGroup()); }

MatchPlayer* SubstitutionPlanner::get_Pitcher() { return ScriptNotNull(ScriptNotNull(m_Controller)->GetFieldingTeam())->GetPitcher(); }

MatchPlayer* SubstitutionPlanner::get_Batter() { return ScriptNotNull(ScriptNotNull(m_Controller)->GetBattingTeam())->GetCurrentBatter(); }

bool SubstitutionPlanner::IsAvailable(MatchPlayer* player) { return player != nullptr && player->IsFieldLineupPending(); }

int32_t SubstitutionPlanner::ScoreCode(int32_t lead) { return lead == 0 ? 0 : (lead > 0 ? 1 : 2); }

int32_t SubstitutionPlanner::LeadOf(bool battingSide)
{
    MatchState* state = get_State();
    // The away side bats in the top half (half 0).
    const bool awayBats = state->get_HalfFlag() == 0;
    const int32_t away = state->get_AwayScore();
    const int32_t home = state->get_HomeScore();
    const bool awayDecides = battingSide == awayBats;
    return awayDecides ? away - home : home - away;
}

MatchPlayer* SubstitutionPlanner::PickReliefByRules()
{
    MatchPlayer* pitcher = get_Pitcher();
    PlayerRecord* record = ScriptNotNull(ScriptNotNull(pitcher)->get_Record());
    if (!record->IsPitcher() || pitcher->get_PitchCount() < 1)
        return nullptr;

    MatchController* controller = ScriptNotNull(m_Controller);
    MatchState* state = get_State();
    DefenseGroup* defense = get_DefenseGroup();
    const bool r1 = defense->GetPlayerAtPosition(kPlannerFirstRunner) != nullptr;
    const bool r2 = defense->GetPlayerAtPosition(kPlannerFirstRunner + 1) != nullptr;
    const bool r3 = defense->GetPlayerAtPosition(kPlannerFirstRunner + 2) != nullptr;
    const int32_t lead = LeadOf(false);
    const int32_t scoreCode = ScoreCode(lead);
    const bool online = controller->IsOnlineKind();
    const int32_t slot = record->m_PitcherOrder;
    PitcherStatLine* tally = PitchingDecisions::get_CurrentPitcherLine();
    ScriptingArrayOf<MatchPlayer*>* staff = ScriptNotNull(ScriptNotNull(controller->GetFieldingTeam())->get_PitchingStaff());

    ScriptingListOf<ReliefRule*>* rules = ReliefRuleTable::GetRows();
    for (int32_t r = 0; r < rules->m_Size; ++r)
    {
        ReliefRule* rule = ScriptNotNull(ScriptListGet(rules, r));
        if ((rule->m_PlayKind == 1 && online) || (rule->m_PlayKind == 2 && !online))
            continue;
        if (!PlannerClassMatches(rule->m_PitcherClass, slot))
            continue;
        if (!PlannerEquals(rule->m_Inning, state->get_Inning()) || !PlannerEquals(rule->m_Outs, state->m_Outs) ||
            !PlannerEquals(rule->m_Strikes, state->m_Strikes) || !PlannerEquals(rule->m_Balls, state->m_Balls))
            continue;
        if (!PlannerBasesMatch(rule->m_Bases, r1, r2, r3) || !PlannerEquals(rule->m_ScoreCode, scoreCode))
            continue;
        if (rule->m_MaxLead != kPlannerNoCondition && std::abs(lead) > rule->m_MaxLead)
            continue;
        if (!PlannerAtLeast(rule->m_MinTallyCounter7, tally->GetStat(kPlannerHits)) ||
            !PlannerAtLeast(rule->m_MinTallyCounter8, tally->GetStat(kPlannerHomeRuns)) ||
            !PlannerAtLeast(rule->m_MinTallyDerived, tally->GetWalksAndHbp()) ||
            !PlannerAtLeast(rule->m_MinTallyCounter9, tally->GetStat(kPlannerEarnedRuns)))
            continue;
        if (!PlannerAtLeast(rule->m_MinLineCounter9, PlannerPitchingStat(pitcher, kPlannerEarnedRuns)) ||
            !PlannerAtLeast(rule->m_MinLineCounter1, PlannerPitchingStat(pitcher, kPlannerOuts)))
            continue;
        if (static_cast<float>(record->get_Condition()) < rule->m_MinCondition)
            continue;

        ScriptingArrayOf<int32_t>* candidates = ScriptNotNull(rule->m_Candidates);
        for (int32_t c = 0; c < candidates->Length(); ++c)
        {
            const int32_t index = (*candidates)[c] + kCandidateOffset;
            // A wrong table row must not stop the match: the candidate is
            // skipped and the rest of the row still counts.
            if (index < 0 || index >= staff->Length())
            {
                PlannerLogBadCandidate((*candidates)[c], staff->Length());
                continue;
            }
            MatchPlayer* candidate = (*staff)[index];
            if (IsAvailable(candidate))
                return candidate;
        }
    }
    return nullptr;
}

MatchPlayer* SubstitutionPlanner::PickReliefSimple()
{
    MatchPlayer* pitcher = get_Pitcher();
    PlayerRecord* record = ScriptNotNull(ScriptNotNull(pitcher)->get_Record());
    if (record->IsPitcher() && pitcher->get_PitchCount() <= 0)
        return nullptr;
    if (PlannerPitchingStat(pitcher, kPlannerOuts) < kSimpleReliefOuts)
        return nullptr;
    ScriptingArrayOf<MatchPlayer*>* staff = ScriptNotNull(ScriptNotNull(ScriptNotNull(m_Controller)->GetFieldingTeam())->get_PitchingStaff());
    MatchPlayer* closer = PlannerAt(staff, kCloserSlot);
    if (get_State()->get_Inning() == kCloserInning && IsAvailable(closer))
        return closer;
    for (int32_t i = 1; i <= kCloserSlot; ++i)
    {
        MatchPlayer* candidate = PlannerAt(staff, i);
        if (IsAvailable(candidate))
            return candidate;
    }
    return nullptr;
}

MatchPlayer* SubstitutionPlanner::PickPinchHitter()
{
    MatchPlayer* batter = ScriptNotNull(get_Batter());
    if (PlannerBattingStat(batter, kPlannerPlateAppearances) == 0)
        return nullptr;
    MatchController* controller = ScriptNotNull(m_Controller);
    MatchTeam* team = ScriptNotNull(controller->GetBattingTeam());
    const int32_t lead = LeadOf(true);
    const int32_t scoreCode = ScoreCode(lead);
    const int32_t inning = get_State()->get_Inning();
    const bool batterIsPitcher = ScriptNotNull(batter->get_Record())->IsPitcher();
    BatterStatLine* line = batter->GetFieldBattingLine();
    const int32_t hits = line != nullptr ? line->GetHits() : 0;
    const int32_t atBats = line != nullptr ? line->get_AtBats() : 0;

    ScriptingListOf<PinchHitRule*>* rules = PinchHitRuleTable::GetRows();
    for (int32_t r = 0; r < rules->m_Size; ++r)
    {
        PinchHitRule* rule = ScriptNotNull(ScriptListGet(rules, r));
        if (rule->m_ForPositionPlayers == batterIsPitcher || inning < rule->m_MinInning)
            continue;
        const int32_t condition = rule->m_HitCondition;
        if (condition >= 1 && condition <= 3)
        {
            const bool atBatsMatch = condition == 1 ? atBats == 3 : (condition == 2 ? atBats == 4 : atBats >= 5);
            if (hits != 0 || !atBatsMatch)
                continue;
        }
        if (!controller->CheckSituation(rule->m_SituationId, scoreCode, lead))
            continue;
        MatchPlayer* taken = PlannerTakeFirst(team, rule->m_TakeFirst, rule->m_CheckPosition, PlannerSlotPosition(batter));
        MatchPlayer* result = taken != nullptr ? taken : batter;
        if (IsAvailable(result))
            return result;
    }
    return nullptr;
}

MatchPlayer* SubstitutionPlanner::PickPinchRunner(MatchPlayer*& leaving)
{
    leaving = nullptr;
    DefenseGroup* defense = get_DefenseGroup();
    MatchPlayer* runners[3];
    for (int32_t base = 0; base < 3; ++base)
        runners[base] = defense->GetPlayerAtPosition(kPlannerFirstRunner + base);
    if (runners[0] == nullptr && runners[1] == nullptr && runners[2] == nullptr)
        return nullptr;

    MatchController* controller = ScriptNotNull(m_Controller);
    ScriptingArrayOf<MatchPlayer*>* order = ScriptNotNull(ScriptNotNull(controller->GetBattingTeam())->get_BattingOrder());
    const int32_t lead = LeadOf(true);
    const int32_t scoreCode = ScoreCode(lead);
    const int32_t inning = get_State()->get_Inning();

    MatchPlayer* previous = nullptr;
    ScriptingListOf<PinchRunRule*>* rules = PinchRunRuleTable::GetRows();
    for (int32_t r = 0; r < rules->m_Size; ++r)
    {
        PinchRunRule* rule = ScriptNotNull(ScriptListGet(rules, r));
        // A row without a base of its own works on the runner the row
        // before it left.
        MatchPlayer* runner = rule->m_Base >= 1 && rule->m_Base <= 3 ? runners[rule->m_Base - 1] : previous;
        previous = nullptr;
        if (inning < rule->m_MinInning || runner == nullptr || !controller->CheckSituation(rule->m_SituationId, scoreCode, lead))
            continue;

        const int32_t position = PlannerSlotPosition(runner);
        MatchPlayer* best = runner;
        MatchPlayer* taken = nullptr;
        for (int32_t i = kFirstBench; i <= kLastBench && taken == nullptr; ++i)
        {
            MatchPlayer* candidate = PlannerAt(order, i);
            if (!IsAvailable(candidate) || !PlannerFitsPosition(candidate, rule->m_CheckPosition, position))
                continue;
            if (rule->m_PickMode == 1)
            {
                // The lowest value wins; a tie goes to the later candidate.
                if (!(PlannerRunnerAbility(best) < PlannerRunnerAbility(candidate)))
                    best = candidate;
            }
            else if (rule->m_PickMode == kPlannerNoCondition)
                taken = candidate;
        }
        MatchPlayer* result = taken != nullptr ? taken : best;
        if (IsAvailable(result))
        {
            leaving = runner;
            return result;
        }
        previous = result;
    }
    return nullptr;
}

MatchPlayer* SubstitutionPlanner::PickDefensiveSub(MatchPlayer*& leaving)
{
    leaving = nullptr;
    MatchController* controller = ScriptNotNull(m_Controller);
    MatchTeam* team = ScriptNotNull(controller->GetFieldingTeam());
    ScriptingDictionaryOf<int32_t, MatchPlayer*>* positions = ScriptNotNull(team->get_Positions());
    const int32_t lead = LeadOf(false);
    const int32_t scoreCode = ScoreCode(lead);
    const int32_t inning = get_State()->get_Inning();

    ScriptingListOf<DefenseSubRule*>* rules = DefenseSubRuleTable::GetRows();
    for (int32_t r = 0; r < rules->m_Size; ++r)
    {
        DefenseSubRule* rule = ScriptNotNull(ScriptListGet(rules, r));
        if (inning < rule->m_MinInning || !controller->CheckSituation(rule->m_SituationId, scoreCode, lead))
            continue;
        if (rule->m_Position < 2 || rule->m_Position > 9)
            continue;
        MatchPlayer* fielder = nullptr;
        positions->TryGetValue(rule->m_Position, fielder);
        if (fielder == nullptr || PlannerBattingStat(fielder, kPlannerPlateAppearances) == 0)
            continue;
        MatchPlayer* taken = PlannerTakeFirst(team, rule->m_TakeFirst, rule->m_CheckPosition, rule->m_Position);
        if (taken != nullptr && taken != fielder)
        {
            leaving = fielder;
            return taken;
        }
    }
    // Nobody comes in, so nobody leaves.
    return nullptr;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::SubstitutionPlanner, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SubstitutionPlanner");
NUVEX_SCRIPT_FIELD(Game::SubstitutionPlanner, m_Controller);
