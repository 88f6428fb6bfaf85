#include "Game/Match/Simulation/HighlightPlayResultProcessor.h"
#include <cstdint>
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/TuningTables.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/PlayerAbilities.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Model/PitchingDecisions.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
// The simulation tuning entry of a highlight test (0 to 6).
float HighlightTuning(int32_t index)
{
    return TenValueTuning::Get(index);
}

void HighlightRefresh(MatchPlayer* player)
{
    if (player != nullptr)
        if (PlayerAbilities* abilities = player->get_Abilities())
            abilities->Refresh();
}

bool HighlightIsRunnerEvent(int32_t kind)
{
    return kind >= 8 && kind <= 12;
}
}  // namespace

void AtBatRecord::Construct()
{
    ScriptingObject::Construct();
    m_Slot = -1;
    m_Count = 0;
    m_ResultCode = 0;
    m_Kind = 20;
    m_Pitches = 0;
    m_Strikes = 0;
    m_Balls = 0;
    m_Outs = 0;
    m_RunnerOnFirst = nullptr;
    m_RunnerOnSecond = nullptr;
    m_RunnerOnThird = nullptr;
}

PlayResultProcessor* HighlightPlayResultProcessor::Make()
{
    return ScriptNew<HighlightPlayResultProcessor>();
}

int32_t HighlightPlayResultProcessor::BattingSlotOf(MatchPlayer* player)
{
    PlayerRecord* record = player != nullptr ? player->get_Record() : nullptr;
    return record != nullptr ? record->m_BattingOrder : -1;
}

void HighlightPlayResultProcessor::Init(MatchController* controller, int32_t mode)
{
    PlayResultProcessor::Init(controller, mode);
    m_Records = ScriptListNew<AtBatRecord*>(0);
}

AtBatRecord* HighlightPlayResultProcessor::GetNextRecord()
{
    return m_Records != nullptr && m_Records->m_Size > 0 ? ScriptListGet(m_Records, 0) : nullptr;
}

int32_t HighlightPlayResultProcessor::SimulateUntilBreak()
{
    MatchState* state = ScriptNotNull(m_Controller->m_State);
    if (m_Records->m_Size > 0)
    {
        // The play states have replayed the first record.
        if (state->m_Outs < 3)
        {
            ScriptListRemoveAt(m_Records, 0);
            if (m_Records->m_Size > 0)
                return StepResult::HandOver;
        }
        else
            ScriptListClear(m_Records);
    }
    if (!m_LiveMode)
        m_HalfInningRuns = state->GetRunsThisHalf();
    int32_t result = 0;
    for (int32_t step = 0; step < kStepLimit; ++step)
    {
        Step(result);
        if (result == StepResult::HalfOver || result == StepResult::MatchOver)
            return result;
        if (result == StepResult::HandOver)
        {
            BeginReplay();
            return result;
        }
    }
    return result;
}

int32_t HighlightPlayResultProcessor::PlayAtBat()
{
    m_ResultCode = 0;
    ++m_AtBatCount;
    MatchState* state = ScriptNotNull(m_Controller->m_State);
    // A shown half-inning goes to the live play with its records before the
    // match or the half-inning is closed.
    const bool handOver = m_ShowHalfInning && m_Records->m_Size > 0;
    if (IsMatchOver())
    {
        if (handOver)
            return StepResult::HandOver;
        // The last half-inning's records would otherwise never be applied:
        // its runs and statistics belong to the result.
        Flush();
        SettleErrors();
        return StepResult::MatchOver;
    }
    if (state->m_Outs >= 3)
        return handOver ? StepResult::HandOver : StepResult::HalfOver;
    ApplySubstitutions();
    PrepareBatter();
    HighlightRefresh(Batter());
    HighlightRefresh(Pitcher());
    DefenseGroup* defense = ScriptNotNull(m_Controller->m_Defense);
    m_RunnerOnFirst = defense->GetPlayerAtPosition(11);
    m_RunnerOnSecond = defense->GetPlayerAtPosition(12);
    m_RunnerOnThird = defense->GetPlayerAtPosition(13);
    if (TrySteal())
        m_BatterStays = true;
    else
        DrawOutcome();
    ResolvePlay(m_ResultCode);
    // The records' statistics are applied by Flush, or by the live play.
    if (m_Mode != SimulationMode::Highlight)
        Apply(m_ResultCode);
    if (m_LiveMode)
        return StepResult::HandOver;
    return SettlePlay(!m_BatterStays);
}

bool HighlightPlayResultProcessor::IsMatchOver()
{
    MatchState* state = ScriptNotNull(m_Controller->m_State);
    if (m_LiveMode || m_Records->m_Size == 0)
        return state->IsGameOver();
    // The end test with the runs held back for this half-inning on the
    // board (they start from the board's own runs, so setting them is
    // exact), then the board as it was.
    Scoreboard* board = ScriptNotNull(state->m_Scoreboard);
    const int32_t shown = board->GetCurrentHalfRuns();
    board->SetInningRuns(board->m_Inning, board->m_Half, m_HalfInningRuns);
    const bool over = state->IsGameOver();
    board->SetInningRuns(board->m_Inning, board->m_Half, shown);
    return over;
}

void HighlightPlayResultProcessor::PutOut(int32_t position)
{
    if (!m_LiveMode)
        PlayResultProcessor::PutOut(position);
}

bool HighlightPlayResultProcessor::TrySteal()
{
    return m_LiveMode ? false : PlayResultProcessor::TrySteal();
}

void HighlightPlayResultProcessor::EndHalfInning()
{
    Flush();
    EndLive();
    PlayResultProcessor::EndHalfInning();
}

void HighlightPlayResultProcessor::ExecuteEvent(int32_t kind, MatchPlayer* player, int32_t count)
{
    if (m_Mode != SimulationMode::Highlight)
    {
        PlayResultProcessor::ExecuteEvent(kind, player, count);
        return;
    }
    const int32_t pitches = CountPitches(kind);
    if (!m_LiveMode && !m_ShowHalfInning)
        m_ShowHalfInning = DecideShow(kind);
    if (player == nullptr)
        return;
    MatchState* state = ScriptNotNull(m_Controller->m_State);
    AtBatRecord* record = ScriptNew<AtBatRecord>();
    record->m_Slot = BattingSlotOf(player);
    record->m_Count = count;
    record->m_ResultCode = m_ResultCode;
    record->m_Kind = kind;
    record->m_Pitches = pitches;
    record->m_Strikes = state->m_Strikes;
    record->m_Balls = state->m_Balls;
    record->m_Outs = state->m_Outs;
    record->m_RunnerOnFirst = m_RunnerOnFirst;
    record->m_RunnerOnSecond = m_RunnerOnSecond;
    record->m_RunnerOnThird = m_RunnerOnThird;
    ScriptListAdd(m_Records, record);
}

bool HighlightPlayResultProcessor::DecideShow(int32_t kind)
{
    if (m_LiveMode)
        return true;
    MatchState* state = ScriptNotNull(m_Controller->m_State);
    Scoreboard* board = ScriptNotNull(state->m_Scoreboard);
    if (HighlightTuning(0) == 1.0f && (PlayResultCode::RunsFor(m_ResultCode) > 0 || board->GetCurrentHalfRuns() > 0))
        return true;
    if (HighlightTuning(1) == 1.0f && (m_RunnerOnSecond != nullptr || m_RunnerOnThird != nullptr))
        return true;
    if (HighlightTuning(2) == 1.0f && board->IsGameOver(3))
        return true;
    if (kind == PlayEventKind::Strikeout)
    {
        ++m_StrikeoutCount;
        if (HighlightTuning(3) <= static_cast<float>(m_StrikeoutCount))
            return true;
    }
    if (kind == PlayEventKind::DoublePlay)
    {
        // The top half's batting side is the away side.
        const bool awayBats = board->m_Half == 0;
        const int32_t batting = awayBats ? board->AwayRuns() : board->HomeRuns();
        const int32_t fielding = awayBats ? board->HomeRuns() : board->AwayRuns();
        if (HighlightTuning(4) <= static_cast<float>(batting - fielding) || HighlightTuning(5) <= static_cast<float>(fielding - batting))
            return true;
    }
    // Only the play that ends the half-inning gets the last test.
    if (state->m_Outs + m_OutList->m_Size < 3)
        return false;
    return MatchRandom::Chance(HighlightTuning(6) * (ScriptNotNull(BattingTeam())->AverageRating() / 100.0f));
}

void HighlightPlayResultProcessor::BeginReplay()
{
    if (m_LiveMode)
        return;
    m_LiveMode = true;
    m_ShowHalfInning = false;
    m_DeferredPitcherOuts = 0;
    m_StrikeoutCount = 0;
    ScriptListClear(m_OutList);
    ScriptNotNull(m_Controller->m_Running)->ClearRunners();
    MatchState* state = ScriptNotNull(m_Controller->m_State);
    state->m_Outs = 0;
    // The first event of a half-inning is made with no outs.
    AtBatRecord* first = GetNextRecord();
    state->SetStrikes(first != nullptr ? first->m_Outs : 0);
    state->SetBalls(0);
    PruneRunnerEvents();
}

void HighlightPlayResultProcessor::PruneRunnerEvents()
{
    for (int32_t i = 0; i < m_Records->m_Size;)
    {
        if (HighlightIsRunnerEvent(ScriptListGet(m_Records, i)->m_Kind))
            ScriptListRemoveAt(m_Records, i);
        else
            ++i;
    }
}

void HighlightPlayResultProcessor::Flush()
{
    if (m_Records->m_Size == 0)
        return;
    for (int32_t out = 0; out < m_DeferredPitcherOuts; ++out)
        PitchingDecisions::RecordPitcherOut(Pitcher());
    m_DeferredPitcherOuts = 0;
    m_StrikeoutCount = 0;
    Scoreboard* board = ScriptNotNull(ScriptNotNull(m_Controller->m_State)->m_Scoreboard);
    board->SetInningRuns(board->m_Inning, board->m_Half, m_HalfInningRuns);
    m_HalfInningRuns = 0;

    MatchTeam* batting = ScriptNotNull(BattingTeam());
    const int32_t index = batting->get_BatterIndex();
    // Apply may append a runner-out record (codes 16 and 18): the count is
    // read afresh so that the loop reaches it too.
    for (int32_t i = 0; i < m_Records->m_Size; ++i)
    {
        AtBatRecord* record = ScriptListGet(m_Records, i);
        // A record without a batting slot (-1) must not leave an index
        // outside the lineup: SetBatterIndex keeps 0 to 8 and stores 0
        // for anything else.
        batting->SetBatterIndex(record->m_Slot);
        // Apply credits runs to, and puts out, the runners of the step's
        // start; by the end of the half-inning the processor's own runner
        // fields hold the last step's, so the record's are taken.
        m_RunnerOnFirst = record->m_RunnerOnFirst;
        m_RunnerOnSecond = record->m_RunnerOnSecond;
        m_RunnerOnThird = record->m_RunnerOnThird;
        Apply(record->m_ResultCode);
        ScriptNotNull(Pitcher())->AddPitches(record->m_Strikes + record->m_Balls);
        if (batting->get_IsUser() || ScriptNotNull(FieldingTeam())->get_IsUser())
            PitchingDecisions::AddPlayLogEvent(record->m_Kind, batting->FindByOrder(record->m_Slot), record->m_Count);
    }
    batting->SetBatterIndex(index);
    ScriptListClear(m_Records);
    // The runner-out events issued above are judged like any event, but the
    // half-inning was judged already: a choice made while applying it (the
    // board now shows its runs) must not carry over to the next one.
    m_ShowHalfInning = false;
}
}  // namespace Game

NUVEX_SCRIPT_LIST(Game::AtBatRecord*);
NUVEX_SCRIPT_CLASS(Game::AtBatRecord, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AtBatRecord");
NUVEX_SCRIPT_FIELD(Game::AtBatRecord, m_Slot);
NUVEX_SCRIPT_FIELD(Game::AtBatRecord, m_Count);
NUVEX_SCRIPT_FIELD(Game::AtBatRecord, m_ResultCode);
NUVEX_SCRIPT_FIELD(Game::AtBatRecord, m_Kind);
NUVEX_SCRIPT_FIELD(Game::AtBatRecord, m_Pitches);
NUVEX_SCRIPT_FIELD(Game::AtBatRecord, m_Strikes);
NUVEX_SCRIPT_FIELD(Game::AtBatRecord, m_Balls);
NUVEX_SCRIPT_FIELD(Game::AtBatRecord, m_Outs);
NUVEX_SCRIPT_FIELD(Game::AtBatRecord, m_RunnerOnFirst);
NUVEX_SCRIPT_FIELD(Game::AtBatRecord, m_RunnerOnSecond);
NUVEX_SCRIPT_FIELD(Game::AtBatRecord, m_RunnerOnThird);
NUVEX_SCRIPT_CLASS(Game::HighlightPlayResultProcessor, Game::PlayResultProcessor, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "HighlightPlayResultProcessor");
NUVEX_SCRIPT_FIELD(Game::HighlightPlayResultProcessor, m_Records);
NUVEX_SCRIPT_FIELD(Game::HighlightPlayResultProcessor, m_LiveMode);
NUVEX_SCRIPT_FIELD(Game::HighlightPlayResultProcessor, m_ShowHalfInning);
NUVEX_SCRIPT_METHOD(Game::HighlightPlayResultProcessor, Flush);
NUVEX_SCRIPT_METHOD(Game::HighlightPlayResultProcessor, PruneRunnerEvents);
NUVEX_SCRIPT_METHOD(Game::HighlightPlayResultProcessor, DecideShow);
