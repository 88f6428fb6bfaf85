// The controller's pitch, runner and fielding operations: the pitcher's
// preparation, the defensive alignment, steal orders, the runners' decision
// after a swing, the throw values, placing runners and the extra-inning
// runners.
#include <bit>
#include "Game/Data/AiConstTables.h"
#include "Game/Data/TuningTables.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchState.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "ScriptApi/Core/Random.h"

namespace Game
{
namespace
{
constexpr int32_t kPitchEventsDefaultAlignmentIndex = 51;
constexpr int32_t kPitchEventsStealJumpTuning = 22;
constexpr int32_t kPitchEventsStealJumpAbility = 19;
constexpr int32_t kPitchEventsBattingOrderSize = 9;
}  // namespace

void MatchController::PreparePitcher()
{
    MatchState* state = ScriptNotNull(m_State);
    MatchTeam* fielding = ScriptNotNull(GetFieldingTeam());
    if (state->m_PitchKind < 1)
        state->m_PitchKind = ScriptNotNull(ScriptNotNull(fielding->GetPitcher())->get_Abilities())->DefaultPitchKind();
    ScriptNotNull(m_Decider)->PreparePitch(fielding->IsAutoPlay());
}

void MatchController::ConfirmPitchSelection()
{
    if (!ScriptNotNull(GetBattingTeam())->get_IsUser())
        return;
    MatchTeam* fielding = ScriptNotNull(GetFieldingTeam());
    if (fielding->IsAutoPlay())
    {
        ScriptNotNull(m_State)->m_PitchKind = ScriptNotNull(ScriptNotNull(fielding->GetPitcher())->get_Abilities())->ChosenPitchKind();
        PreparePitcher();
    }
    ChangeState(19, true);
}

void MatchController::RefreshAlignment()
{
    MatchTeam* fielding = ScriptNotNull(GetFieldingTeam());
    TeamAlignment* alignment = fielding->get_Alignment();
    FielderGroup* fielders = ScriptNotNull(m_Fielders);
    if (alignment->m_RequestedId > 0 && !fielding->IsAutoPlay())
    {
        fielders->ApplyAlignment(alignment->m_RequestedId, false);
        return;
    }
    alignment->m_RequestedId = 0;
    alignment->m_CurrentId = static_cast<int32_t>(PlayConstTable::Get(kPitchEventsDefaultAlignmentIndex));
    fielders->ApplyAlignment(alignment->m_CurrentId, false);
}

int32_t MatchController::SetStealOrder(int32_t position, bool on)
{
    float jump = 0.0f;
    if (on)
    {
        if (MatchPlayer* runner = ScriptNotNull(m_Defense)->GetPlayerAtPosition(position))
        {
            const float d = BallTuning::Get(kPitchEventsStealJumpTuning) + ScriptNotNull(runner->get_Abilities())->GetValue(kPitchEventsStealJumpAbility);
            jump = NuvexEngine::Random::Range(d - 0.3f * d, d + 0.3f * d);
        }
    }
    StealOrders* steals = ScriptNotNull(ScriptNotNull(m_State)->m_Steals);
    const int32_t index = position - 10;
    steals->SetGo(index, on);
    steals->SetJump(index, jump);
    return std::bit_cast<int32_t>(jump);
}

int32_t MatchController::DecideRunnerAdvance()
{
    ScriptNotNull(m_Running)->Decide(2, false);
    return 0;
}

void MatchController::DrawThrowValues()
{
    MatchState* state = ScriptNotNull(m_State);
    state->m_ThrowValueB = NuvexEngine::Random::Range(MatchTuning::Get(50), MatchTuning::Get(49));
    state->m_ThrowValueA = NuvexEngine::Random::Range(MatchTuning::Get(51), MatchTuning::Get(52));
    state->m_ThrowValueC = NuvexEngine::Random::Range(MatchTuning::Get(54), MatchTuning::Get(53));
    const NuvexEngine::Vector2 at = ScriptNotNull(m_Ball)->GetPlatePosition();
    state->m_ThrowTarget = NuvexEngine::Vector3(at.x, at.y, 0.0f);
}

void MatchController::PlaceRunner(int32_t position, int32_t playerId)
{
    if (position < 11 || position > 13)
        return;
    DefenseGroup* defense = ScriptNotNull(m_Defense);
    MatchPlayer* current = defense->GetPlayerAtPosition(position);
    if (current == nullptr || current->get_PlayerId() == playerId)
        return;
    ScriptNotNull(m_Running)->RemoveRunner(position);
    defense->PlaceRunner(position, playerId);
}

void MatchController::PlaceRunners(int32_t first, int32_t second, int32_t third)
{
    const int32_t ids[3] = {first, second, third};
    DefenseGroup* defense = ScriptNotNull(m_Defense);
    for (int32_t base = 1; base <= 3; ++base)
    {
        MatchPlayer* current = defense->GetPlayerAtPosition(10 + base);
        const int32_t currentId = current != nullptr ? current->get_PlayerId() : 0;
        if (currentId == ids[base - 1])
            continue;
        // The three are placed again for every base that differs.
        ScriptNotNull(m_Running)->ClearRunners();
        for (int32_t place = 0; place < 3; ++place)
            defense->PlaceRunner(11 + place, ids[place]);
    }
}

void MatchController::PlaceTiebreakRunners()
{
    MatchTeam* batting = ScriptNotNull(GetBattingTeam());
    if (ScriptNotNull(m_State)->get_Inning() == 10)
        batting->set_BattingIndex(2);
    ScriptNotNull(m_Running)->ClearRunners();
    ScriptingListOf<MatchPlayer*>* order = ScriptNotNull(batting->get_BattingOrder());
    // The two batters before the current one, wrapping over the nine places
    // of the batting order: index 0 puts the players at 7 and 8 on base.
    const int32_t second = (batting->get_BattingIndex() - 2 + kPitchEventsBattingOrderSize) % kPitchEventsBattingOrderSize;
    const int32_t first = second == 8 ? 0 : second + 1;
    DefenseGroup* defense = ScriptNotNull(m_Defense);
    defense->PlaceRunner(12, ScriptNotNull(ScriptListGet(order, second))->get_PlayerId());
    defense->PlaceRunner(11, ScriptNotNull(ScriptListGet(order, first))->get_PlayerId());
}

bool MatchController::IsAtInningMark()
{
    MatchState* state = ScriptNotNull(m_State);
    const int32_t inning = state->get_Inning();
    if (inning != state->m_SpareValue1)
        return inning > state->m_SpareValue1;
    return state->get_HalfFlag() == state->m_SpareValue2;
}

void MatchController::ApplySubstitutions(int32_t /*side*/, ScriptingListOf<ScriptingObject*>* /*pairs*/, int32_t /*first*/, int32_t /*second*/, int32_t /*third*/)
{
}
}  // namespace Game
