#include "Game/Match/Simulation/PlayResultProcessor.h"
#include <cmath>
#include <cstdint>
#include <limits>
#include "Game/Data/AiConstTables.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/TuningTables.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchResult.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Model/PitchingDecisions.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Game/Match/Model/ScoreTotals.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "ScriptApi/Core/Random.h"

namespace Game
{
namespace
{
// The event of each code 1 to 38: kind, player position (10 the batter, 11
// to 13 a runner), count.
struct PlayResultEvent
{
    int8_t kind;
    int8_t position;
    int8_t count;
};
constexpr PlayResultEvent kPlayResultEvents[39] = {
    {-1, 0, 0},
    {4, 10, 0}, {4, 10, 1}, {13, 10, 0},                           // 1-3
    {0, 10, 0}, {0, 10, 1}, {0, 10, 2},                            // 4-6
    {1, 10, 0}, {1, 10, 1}, {1, 10, 2}, {1, 10, 3},                // 7-10
    {2, 10, 0}, {2, 10, 1}, {2, 10, 2}, {2, 10, 3},                // 11-14
    {15, 10, 0}, {15, 10, 0}, {15, 10, 0}, {15, 10, 0},            // 15-18
    {6, 10, 1}, {6, 10, 1},                                        // 19-20
    {14, 10, 0}, {16, 10, 0}, {14, 10, 0}, {14, 10, 1},            // 21-24
    {14, 10, 0}, {16, 10, 0}, {16, 10, 0}, {16, 10, 0},            // 25-28
    {9, 11, 0}, {10, 11, 0}, {9, 12, 0}, {10, 12, 0},              // 29-32
    {9, 13, 1}, {10, 13, 0},                                       // 33-34
    {3, 10, 1}, {3, 10, 2}, {3, 10, 3}, {3, 10, 4},                // 35-38
};
// The runs of each code 0 to 38.
constexpr int8_t kPlayResultRuns[39] = {
    0, 0, 1, 0, 0, 1, 2, 0, 1, 2, 3, 0, 1, 2, 3, 0, 0, 0, 0, 1,
    1, 0, 0, 0, 1, 0, 1, 1, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 4,
};

// The fielders whose ability 8 gives a side's errors: shortstop, second,
// third, left, centre and right field.
constexpr int32_t kPlayResultErrorKeys[6] = {6, 4, 5, 7, 8, 9};
constexpr int32_t kPlayResultErrorAbility = 8;

MatchPlayer* PlayResultPositionOf(MatchTeam* team, int32_t key)
{
    MatchPlayer* player = nullptr;
    if (team != nullptr && team->m_Positions != nullptr)
        team->m_Positions->TryGetValue(key, player);
    return player;
}

int32_t PlayResultStyleCode(MatchPlayer* player)
{
    PlayerRecord* record = player->get_Record();
    return record != nullptr ? record->get_StyleCode() : 0;
}

// A player without a record pitches with the neutral code 6.
int32_t PlayResultPitchingCode(MatchPlayer* player)
{
    PlayerRecord* record = player->get_Record();
    return record != nullptr ? record->get_PitchingStyle() : 6;
}

void PlayResultRefresh(MatchPlayer* player)
{
    if (player != nullptr)
        if (PlayerAbilities* abilities = player->get_Abilities())
            abilities->Refresh();
}
}  // namespace

int32_t PlayResultCode::RunsFor(int32_t code)
{
    return code >= 2 && code <= Last ? kPlayResultRuns[code] : 0;
}

bool PlayResultCode::EventFor(int32_t code, int32_t& kind, int32_t& position, int32_t& count)
{
    if (code < First || code > Last)
        return false;
    kind = kPlayResultEvents[code].kind;
    position = kPlayResultEvents[code].position;
    count = kPlayResultEvents[code].count;
    return true;
}

void PlayResultProcessor::Construct()
{
    ScriptingObject::Construct();
    m_Mode = SimulationMode::None;
}

void PlayResultProcessor::Init(MatchController* controller, int32_t mode)
{
    m_Controller = controller;
    m_Mode = mode;
    m_OutList = ScriptListNew<MatchPlayer*>(0);
}

MatchTeam* PlayResultProcessor::BattingTeam()
{
    return ScriptNotNull(m_Controller)->GetBattingTeam();
}

MatchTeam* PlayResultProcessor::FieldingTeam()
{
    return ScriptNotNull(m_Controller)->GetFieldingTeam();
}

MatchPlayer* PlayResultProcessor::Batter()
{
    return ScriptNotNull(BattingTeam())->GetCurrentBatter();
}

MatchPlayer* PlayResultProcessor::Pitcher()
{
    return ScriptNotNull(FieldingTeam())->GetPitcher();
}

MatchPlayer* PlayResultProcessor::Catcher()
{
    return ScriptNotNull(FieldingTeam())->GetCatcher();
}

float PlayResultProcessor::AbilityLow()
{
    return BallTuning::Get(1);
}

float PlayResultProcessor::AbilityHigh()
{
    return BallTuning::Get(0);
}

float PlayResultProcessor::GetAbility(MatchPlayer* player, int32_t index)
{
    PlayerAbilities* abilities = player != nullptr ? player->get_Abilities() : nullptr;
    return abilities != nullptr ? abilities->GetValue(index) : AbilityLow();
}

float PlayResultProcessor::GetRating(MatchPlayer* player, int32_t index)
{
    PlayerAbilities* abilities = player != nullptr ? player->get_Abilities() : nullptr;
    return abilities != nullptr ? abilities->GetPairAverage(index) : AbilityLow();
}

int32_t PlayResultProcessor::RunToEnd()
{
    Begin();
    int32_t result = 0;
    for (int32_t step = 0; step < kStepLimit; ++step)
    {
        Step(result);
        if (result == StepResult::MatchOver)
            break;
    }
    Finish();
    return result;
}

void PlayResultProcessor::Begin()
{
    if (m_Mode != SimulationMode::Highlight)
    {
        PlacePlayers(FieldingTeam());
        PlacePlayers(BattingTeam());
    }
    if (PitchingDecisions* decisions = m_Controller->m_Decisions)
        decisions->Reset();
}

int32_t PlayResultProcessor::SimulateUntilBreak()
{
    m_HalfInningRuns = ScriptNotNull(m_Controller->m_State)->GetRunsThisHalf();
    int32_t result = 0;
    for (int32_t step = 0; step < kStepLimit; ++step)
    {
        Step(result);
        if (result == StepResult::HalfOver || result == StepResult::MatchOver || result == StepResult::HandOver)
            break;
    }
    return result;
}

void PlayResultProcessor::Step(int32_t& result)
{
    result = PlayAtBat();
    if (result == StepResult::NextBatter || result == StepResult::RunsScored)
        AdvanceBatter();
    else if (result == StepResult::HalfOver)
        EndHalfInning();
    if (PitchingDecisions* decisions = m_Controller->m_Decisions)
        decisions->UpdateDecisions();
}

void PlayResultProcessor::Finish()
{
    if (PitchingDecisions* decisions = m_Controller->m_Decisions)
        decisions->Finalize();
    if (MatchInfo* info = MatchContext::get_Info())
        ScriptNotNull(info->m_Result)->Fill(m_Controller);
}

int32_t PlayResultProcessor::PlayAtBat()
{
    m_ResultCode = 0;
    ++m_AtBatCount;
    MatchState* state = ScriptNotNull(m_Controller->m_State);
    if (state->IsGameOver())
    {
        SettleErrors();
        return StepResult::MatchOver;
    }
    if (state->m_Outs >= 3)
        return StepResult::HalfOver;
    ApplySubstitutions();
    PrepareBatter();
    PlayResultRefresh(Batter());
    PlayResultRefresh(Pitcher());
    DefenseGroup* defense = ScriptNotNull(m_Controller->m_Defense);
    m_RunnerOnFirst = defense->GetPlayerAtPosition(11);
    m_RunnerOnSecond = defense->GetPlayerAtPosition(12);
    m_RunnerOnThird = defense->GetPlayerAtPosition(13);
    if (TrySteal())
        m_BatterStays = true;
    else
        DrawOutcome();
    ResolvePlay(m_ResultCode);
    Apply(m_ResultCode);
    return SettlePlay(!m_BatterStays);
}

void PlayResultProcessor::PrepareBatter()
{
    if (m_BatterStays)
    {
        m_BatterStays = false;
        m_ResultCode = 0;
        return;
    }
    MatchPlayer* batter = ScriptNotNull(Batter());
    if (batter->get_Mover() != nullptr)
    {
        if (batter->get_Position() != 10)
            batter->set_Position(10);
    }
    else
        PlaceBatter();
    ScriptNotNull(m_Controller->m_Running)->RegisterBatter(batter);
    PitchingDecisions::LinkRecords(batter, Pitcher());
    m_ResultCode = 0;
    m_BatterStays = false;
}

void PlayResultProcessor::PlaceBatter()
{
    if (m_Mode == SimulationMode::Full || m_Mode == SimulationMode::FullAlike)
    {
        MatchPlayer* batter = ScriptNotNull(Batter());
        // The batter's side: style codes 1 and 3.
        batter->SetFieldPosition(10, MatchRandom::IsCodeInSetA(false, PlayResultStyleCode(batter)));
    }
    else if (m_Mode == SimulationMode::Highlight)
        ScriptNotNull(m_Controller->m_Defense)->RefreshPositions();
}

void PlayResultProcessor::AdvanceBatter()
{
    ScriptNotNull(BattingTeam())->NextBatter();
    PlaceBatter();
}

void PlayResultProcessor::PlacePlayers(MatchTeam* team)
{
    if (team == nullptr || team->m_Positions == nullptr)
        return;
    team->m_Positions->ForEach([](int32_t key, MatchPlayer* player) {
        if (player == nullptr)
            return;
        // The pitcher's side from his pitching code (3 to 5), every other
        // fielder's from his style code (2, 3 and 5).
        const bool side = key == 1 ? MatchRandom::IsCodeInSetB(PlayResultPitchingCode(player))
                                   : MatchRandom::IsCodeInSetA(true, PlayResultStyleCode(player));
        player->SetFieldPosition(MatchRandom::ToFielderSlot(key), side);
        PlayResultRefresh(player);
    });
}

void PlayResultProcessor::EndHalfInning()
{
    MatchState* state = ScriptNotNull(m_Controller->m_State);
    state->NextHalfInning();
    m_Controller->PrepareHalfInning(state->get_HalfFlag(), true);
    ScriptNotNull(m_Controller->m_Running)->ClearRunners();
    if (m_Mode != SimulationMode::Highlight)
    {
        PlacePlayers(FieldingTeam());
        PlacePlayers(BattingTeam());
    }
    PlaceBatter();
    m_BatterStays = false;
}

void PlayResultProcessor::ApplySubstitutions()
{
    SubstitutionPlanner* planner = m_Controller->m_SubChooser;
    if (planner == nullptr)
        return;
    MatchTeam* fielding = ScriptNotNull(FieldingTeam());
    MatchTeam* batting = ScriptNotNull(BattingTeam());
    bool changed = false;

    MatchPlayer* reliever = m_Controller->IsExtraFlag() ? planner->PickReliefSimple() : planner->PickReliefByRules();
    if (reliever != nullptr)
    {
        MatchPlayer* pitcher = ScriptNotNull(fielding->GetPitcher());
        changed = fielding->Substitute(pitcher->get_PlayerId(), reliever->get_PlayerId());
    }

    if (MatchPlayer* hitter = planner->PickPinchHitter())
    {
        MatchPlayer* batter = ScriptNotNull(batting->GetCurrentBatter());
        if (batting->Substitute(batter->get_PlayerId(), hitter->get_PlayerId()))
        {
            PitchingDecisions::AddPlayLogEvent(PlayEventKind::SubstitutedOut, batter, 0);
            PitchingDecisions::AddPlayLogEvent(PlayEventKind::SubstitutedIn, hitter, 0);
            changed = true;
        }
    }

    MatchPlayer* replaced = nullptr;
    if (MatchPlayer* runner = planner->PickPinchRunner(replaced); runner != nullptr && replaced != nullptr)
    {
        if (batting->Substitute(replaced->get_PlayerId(), runner->get_PlayerId()))
        {
            PitchingDecisions::AddPlayLogEvent(PlayEventKind::SubstitutedOut, replaced, 0);
            PitchingDecisions::AddPlayLogEvent(PlayEventKind::SubstitutedIn, runner, 0);
            changed = true;
        }
    }

    MatchPlayer* leaving = nullptr;
    if (MatchPlayer* fielder = planner->PickDefensiveSub(leaving); fielder != nullptr && leaving != nullptr)
        changed = fielding->Substitute(leaving->get_PlayerId(), fielder->get_PlayerId()) || changed;

    if (!changed || m_Mode != SimulationMode::Highlight)
        return;
    // The highlight mode's live scene is brought in line with the change.
    // The fielding team's position table needs no rebuild: Substitute
    // keeps it in step with every swap.
    DefenseGroup* defense = ScriptNotNull(m_Controller->m_Defense);
    defense->SyncPlayers();
    defense->RefreshPositions();
    defense->PlaceFielders();
    if (FielderGroup* fielders = m_Controller->m_Fielders)
        fielders->LoadFielders();
    m_Controller->ResetField();
}

void PlayResultProcessor::PutOut(int32_t position)
{
    MatchPlayer* player = nullptr;
    switch (position)
    {
        case 10: player = Batter(); break;
        case 11: player = m_RunnerOnFirst; break;
        case 12: player = m_RunnerOnSecond; break;
        case 13: player = m_RunnerOnThird; break;
        default: return;
    }
    if (player != nullptr)
        ScriptListAdd(m_OutList, player);
}

void PlayResultProcessor::ResolvePlay(int32_t code)
{
    int32_t kind = 0;
    int32_t position = 0;
    int32_t count = 0;
    if (!PlayResultCode::EventFor(code, kind, position, count))
        return;
    MatchPlayer* player = position == 11 ? m_RunnerOnFirst : position == 12 ? m_RunnerOnSecond : position == 13 ? m_RunnerOnThird : Batter();
    ExecuteEvent(kind, player, count);
}

void PlayResultProcessor::ExecuteEvent(int32_t kind, MatchPlayer* player, int32_t count)
{
    const int32_t pitches = CountPitches(kind);
    if (m_Mode == SimulationMode::Highlight)
        return;
    ScriptNotNull(Pitcher())->AddPitches(pitches);
    if (ScriptNotNull(BattingTeam())->get_IsUser() || ScriptNotNull(FieldingTeam())->get_IsUser())
        PitchingDecisions::AddPlayLogEvent(kind, player, count);
}

int32_t PlayResultProcessor::CountPitches(int32_t kind)
{
    MatchPlayer* batter = Batter();
    MatchPlayer* pitcher = Pitcher();
    const double b = GetRating(batter, 0);
    const double estimate = static_cast<double>(TenValueTuning::Get(7)) + static_cast<double>(TenValueTuning::Get(8)) * (b / TenValueTuning::Get(9)) -
                            (static_cast<double>(GetRating(pitcher, 6)) + GetRating(pitcher, 7)) / b;
    // A rating or tuning of 0 divides by 0: the count saturates instead of
    // overflowing, and a not-a-number count is 0.
    int64_t base = 0;
    if (!std::isnan(estimate))
    {
        constexpr double kLimit = static_cast<double>(std::numeric_limits<int32_t>::max());
        base = static_cast<int64_t>(std::nearbyint(estimate < -kLimit ? -kLimit : estimate > kLimit ? kLimit : estimate));
    }
    const int64_t h = base - 1;
    const int64_t s = h < 1 ? 0 : NuvexEngine::Random::Range(0, static_cast<int32_t>(h));
    int64_t strikes = s < 2 ? s : 2;
    int64_t balls = h - s < 3 ? h - s : 3;
    int64_t pitches = base - 1;
    switch (kind)
    {
        case PlayEventKind::StolenBase:
        case PlayEventKind::CaughtStealing:
            strikes = 0;
            balls = 0;
            break;
        case PlayEventKind::Walk:
            balls = 3;
            pitches = base + 2;
            break;
        case PlayEventKind::Strikeout:
            strikes = 2;
            pitches = base + 1;
            break;
        default: break;
    }
    // No event counts below nothing.
    MatchState* state = ScriptNotNull(m_Controller->m_State);
    state->SetStrikes(static_cast<int32_t>(strikes));
    state->SetBalls(static_cast<int32_t>(balls < 0 ? 0 : balls));
    constexpr int64_t kMost = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(pitches < 0 ? 0 : pitches > kMost ? kMost : pitches);
}

void PlayResultProcessor::Apply(int32_t code)
{
    if (code < PlayResultCode::First || code > PlayResultCode::Last)
        return;
    MatchPlayer* batter = Batter();
    auto battedIn = [&](int32_t runs) {
        PitchingDecisions::RecordRunsBattedIn(batter, runs);
        CreditRuns(runs);
    };
    switch (code)
    {
        case 1: PitchingDecisions::RecordWalk(batter); break;
        case 2:
            PitchingDecisions::RecordWalk(batter);
            battedIn(1);
            break;
        case 3: PitchingDecisions::RecordStrikeout(batter); break;
        case 4: case 5: case 6:
            PitchingDecisions::RecordSingle(batter);
            if (code > 4)
                battedIn(code - 4);
            break;
        case 7: case 8: case 9: case 10:
            PitchingDecisions::RecordDouble(batter);
            if (code > 7)
                battedIn(code - 7);
            break;
        case 11: case 12: case 13: case 14:
            PitchingDecisions::RecordTriple(batter);
            if (code > 11)
                battedIn(code - 11);
            break;
        case 15: case 17: case 21: case 22: case 23: case 25:
            PitchingDecisions::RecordBattedOut(batter);
            break;
        case 16:
            PitchingDecisions::RecordBattedOut(batter);
            ExecuteEvent(PlayEventKind::RunnerOut, m_RunnerOnSecond, 0);
            break;
        case 18:
            PitchingDecisions::RecordBattedOut(batter);
            ExecuteEvent(PlayEventKind::RunnerOut, m_RunnerOnThird, 0);
            break;
        case 19: case 20:
            PitchingDecisions::RecordSacrifice(batter);
            battedIn(1);
            break;
        case 24:
            PitchingDecisions::RecordBattedOut(batter);
            battedIn(1);
            break;
        case 26: case 27: case 28:
            PitchingDecisions::RecordBattedOut(batter);
            CreditRuns(1);
            break;
        case 29: case 30:
            PitchingDecisions::RecordStealAttempt(m_RunnerOnFirst, code == 29);
            break;
        case 31: case 32:
            PitchingDecisions::RecordStealAttempt(m_RunnerOnSecond, code == 31);
            break;
        case 33:
            PitchingDecisions::RecordStealAttempt(m_RunnerOnThird, true);
            CreditRuns(1);
            break;
        case 34:
            PitchingDecisions::RecordStealAttempt(m_RunnerOnThird, false);
            break;
        default:
        {
            // 35-38: the batter's run, then the runners'.
            const int32_t runners = code - PlayResultCode::HomeRun;
            PitchingDecisions::RecordHomeRun(batter);
            PitchingDecisions::RecordRunsBattedIn(batter, runners + 1);
            PitchingDecisions::RecordRun(batter);
            if (runners > 0)
                CreditRuns(runners);
            break;
        }
    }
}

void PlayResultProcessor::CreditRuns(int32_t n)
{
    int32_t remaining = n;
    if (m_RunnerOnThird != nullptr)
    {
        PitchingDecisions::RecordRun(m_RunnerOnThird);
        --remaining;
    }
    if (remaining <= 0)
        return;
    if (m_RunnerOnSecond != nullptr)
    {
        PitchingDecisions::RecordRun(m_RunnerOnSecond);
        if (remaining == 1)
            return;
        --remaining;
    }
    if (m_RunnerOnFirst != nullptr)
        PitchingDecisions::RecordRun(m_RunnerOnFirst);
}

int32_t PlayResultProcessor::SettlePlay(bool notSteal)
{
    ApplyOuts();
    ScriptNotNull(m_Controller->m_Running)->CommitRunners();
    const int32_t runs = PlayResultCode::RunsFor(m_ResultCode);
    if (runs > 0)
    {
        if (m_Mode == SimulationMode::Highlight)
            m_HalfInningRuns += runs;
        else
            ScriptNotNull(m_Controller->m_State)->AddRuns(runs, 2);
    }
    if (!notSteal)
        return StepResult::Stolen;
    return runs > 0 ? StepResult::RunsScored : StepResult::NextBatter;
}

void PlayResultProcessor::ApplyOuts()
{
    MatchState* state = ScriptNotNull(m_Controller->m_State);
    for (int32_t i = 0; i < m_OutList->m_Size; ++i)
    {
        MatchPlayer* player = ScriptListGet(m_OutList, i);
        state->AddOut();
        if (player->get_Position() == 10)
            continue;
        if (m_Mode == SimulationMode::Highlight)
            ++m_DeferredPitcherOuts;
        else
            PitchingDecisions::RecordPitcherOut(Pitcher());
        if (FieldMover* mover = player->get_Mover())
            mover->SetTargetBase(4);
    }
    ScriptListClear(m_OutList);
}

int32_t PlayResultProcessor::GetBaseState()
{
    const bool first = m_RunnerOnFirst != nullptr;
    const bool second = m_RunnerOnSecond != nullptr;
    const bool third = m_RunnerOnThird != nullptr;
    if (first && second && third)
        return 7;
    if (first && third)
        return 6;
    if (second && third)
        return 5;
    if (first && second)
        return 4;
    return third ? 3 : second ? 2 : first ? 1 : 0;
}

void PlayResultProcessor::MoveRunner(int32_t position, int32_t base)
{
    MatchPlayer* player = nullptr;
    switch (position)
    {
        case 10: player = Batter(); break;
        case 11: player = m_RunnerOnFirst; break;
        case 12: player = m_RunnerOnSecond; break;
        case 13: player = m_RunnerOnThird; break;
        default: return;
    }
    if (player != nullptr && player->get_Mover() != nullptr)
        player->get_Mover()->SetTargetBase(base);
    else
        ScriptNotNull(m_Controller->m_Running)->RemoveRunner(position);
}

void PlayResultProcessor::SettleErrors()
{
    Scoreboard* board = ScriptNotNull(ScriptNotNull(m_Controller->m_State)->m_Scoreboard);
    MatchTeam* teams[2] = {m_Controller->m_AwayTeam, m_Controller->m_HomeTeam};
    ScoreTotals* totals[2] = {board->get_AwayTotals(), board->get_HomeTotals()};
    for (int32_t side = 0; side < 2; ++side)
    {
        float sum = 0.0f;
        for (int32_t key : kPlayResultErrorKeys)
            sum += GetAbility(PlayResultPositionOf(teams[side], key), kPlayResultErrorAbility);
        const float average = sum / 6.0f;
        const float errors = MatchRandom::LerpByAbility(ResultConstTable::Get(48), ResultConstTable::Get(49), average);
        ScriptNotNull(totals[side])->SetErrors(static_cast<int32_t>(errors));
    }
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PlayResultProcessor, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayResultProcessor");
NUVEX_SCRIPT_FIELD(Game::PlayResultProcessor, m_Mode);
NUVEX_SCRIPT_FIELD(Game::PlayResultProcessor, m_BatterStays);
NUVEX_SCRIPT_FIELD(Game::PlayResultProcessor, m_ResultCode);
NUVEX_SCRIPT_FIELD(Game::PlayResultProcessor, m_AtBatCount);
NUVEX_SCRIPT_FIELD(Game::PlayResultProcessor, m_OutList);
NUVEX_SCRIPT_FIELD(Game::PlayResultProcessor, m_DeferredPitcherOuts);
NUVEX_SCRIPT_FIELD(Game::PlayResultProcessor, m_HalfInningRuns);
NUVEX_SCRIPT_FIELD(Game::PlayResultProcessor, m_StrikeoutCount);
NUVEX_SCRIPT_FIELD(Game::PlayResultProcessor, m_Controller);
NUVEX_SCRIPT_FIELD(Game::PlayResultProcessor, m_RunnerOnFirst);
NUVEX_SCRIPT_FIELD(Game::PlayResultProcessor, m_RunnerOnSecond);
NUVEX_SCRIPT_FIELD(Game::PlayResultProcessor, m_RunnerOnThird);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayResultProcessor, Init);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayResultProcessor, RunToEnd);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayResultProcessor, Begin);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayResultProcessor, SimulateUntilBreak);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayResultProcessor, Finish);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayResultProcessor, PlayAtBat);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayResultProcessor, EndHalfInning);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayResultProcessor, TrySteal);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayResultProcessor, DrawOutcome);
NUVEX_SCRIPT_METHOD(Game::PlayResultProcessor, GetBaseState);
NUVEX_SCRIPT_METHOD(Game::PlayResultProcessor, CountPitches);
