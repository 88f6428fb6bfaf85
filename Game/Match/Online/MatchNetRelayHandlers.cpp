// The handlers of the messages the game server forwards in an online
// match: each reads its payload in wire order and applies it to the match
// state, the scoreboard, the teams and players, base running, the fielding
// engine and the play states. Every byte comes from outside: a short packet
// stops its handler at the reader's end-of-stream failure (what was applied
// before stays), unknown ids are skipped, and values that index or size
// anything are checked first.
#include "Game/Match/Online/MatchNetRelay.h"
#include <algorithm>
#include <initializer_list>
#include "Game/Core/GameLog.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Actors/LineupSlot.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Actors/PlayerAbilities.h"
#include "Game/Match/Actors/PlayerMatchStats.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Control/AtBatInfo.h"
#include "Game/Match/Control/MatchActions.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Fielding/CatchPlan.h"
#include "Game/Match/Fielding/DelayedCallScheduler.h"
#include "Game/Match/Fielding/FieldingCompanions.h"
#include "Game/Match/Fielding/FieldingParts.h"
#include "Game/Match/Fielding/ThrowPlanner.h"
#include "Game/Match/Fielding/FieldingRecords.h"
#include "Game/Match/Model/LineupEntry.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Model/PitchingDecisions.h"
#include "Game/Match/Model/PlayLog.h"
#include "Game/Match/Model/ScoreTotals.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Game/Match/Online/OnlineMatchSettings.h"
#include "Game/Match/Stage/MatchAudio.h"
#include "Game/Net/PacketReader.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"

namespace Game
{
namespace
{
// The most pitches a resumed match hands a pitcher: a larger count is no
// pitch count, and would overflow the fatigue sums.
constexpr int32_t kRelayMaxPitchCount = 1000;
// The time-out sound.
constexpr int32_t kRelayTimeoutSound = 16;

void RelayWarn(const char* format, int32_t first, int32_t second)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = ScriptBox(first);
    args->Begin()[1] = ScriptBox(second);
    GameLog::WarningFormat(ScriptingStringNew(format), args);
}

void RelayRefuse(int32_t opcode, int32_t state)
{
    RelayWarn("Relay message {0} ignored in play state {1}", opcode, state);
}

bool RelayStateIn(int32_t state, std::initializer_list<int32_t> states)
{
    for (int32_t allowed : states)
        if (state == allowed)
            return true;
    return false;
}

// A position byte p stands for the position p + 10.
int32_t RelayPosition(PacketReader* reader)
{
    return static_cast<int32_t>(reader->ReadByte()) + 10;
}

NuvexEngine::Vector3 RelayReadVector3(PacketReader* reader)
{
    const float x = reader->ReadSingle();
    const float y = reader->ReadSingle();
    const float z = reader->ReadSingle();
    return NuvexEngine::Vector3(x, y, z);
}

void RelaySetPitchingStat(MatchPlayer* player, int32_t index, int32_t value)
{
    PlayerMatchStats* stats = player != nullptr ? player->m_Stats : nullptr;
    if (stats != nullptr && stats->m_Pitching != nullptr)
        stats->m_Pitching->SetStat(index, value);
}

void RelaySetBattingStat(MatchPlayer* player, int32_t index, int32_t value)
{
    PlayerMatchStats* stats = player != nullptr ? player->m_Stats : nullptr;
    if (stats != nullptr && stats->m_Batting != nullptr)
        stats->m_Batting->SetStat(index, value);
}

// The player-statistic list of a resumed match: a count, then {player id,
// statistic index, value}; unknown players are skipped.
void RelayReadStatList(PacketReader* reader, MatchTeam* team, bool pitchers)
{
    const int32_t count = reader->ReadByte();
    for (int32_t i = 0; i < count; ++i)
    {
        const int32_t id = reader->ReadInt32();
        const int32_t index = reader->ReadByte();
        const int32_t value = reader->ReadByte();
        if (pitchers)
            RelaySetPitchingStat(team->FindPitcher(id), index, value);
        else
            RelaySetBattingStat(team->FindBatter(id), index, value);
    }
}

void RelayReadSwapList(PacketReader* reader, MatchTeam* team)
{
    const int32_t count = reader->ReadByte();
    for (int32_t i = 0; i < count; ++i)
    {
        reader->ReadInt32();
        const int32_t first = reader->ReadInt32();
        const int32_t second = reader->ReadInt32();
        team->Substitute(first, second);
    }
}

// The pitcher of a team, or null when no one stands at position 1.
MatchPlayer* RelayPitcherOf(MatchTeam* team)
{
    ScriptingDictionaryOf<int32_t, MatchPlayer*>* positions = team->m_Positions;
    MatchPlayer* pitcher = nullptr;
    if (positions != nullptr && positions->TryGetValue(1, pitcher))
        return pitcher;
    return nullptr;
}

bool RelayNoPendingChanges(MatchTeam* team)
{
    ScriptingListOf<ScriptingObject*>* changes = team->m_PendingChanges;
    return changes == nullptr || changes->m_Size == 0;
}

void RelayClearPendingChanges(MatchTeam* team)
{
    if (team->m_PendingChanges != nullptr)
        ScriptListClear(team->m_PendingChanges);
}
}  // namespace

// --- Shared steps ----------------------------------------------------------------

namespace
{
void RelaySettle27(MatchController* controller)
{
    if (controller->GetPlayState() == 27)
        controller->ChangeState(26, true);
}

// A new half-inning announced by the peer.
void RelayStartNewHalf(MatchController* controller)
{
    MatchState* state = ScriptNotNull(controller->m_State);
    state->NextHalfInning();
    controller->PrepareHalfInning(0, false);
    ScriptNotNull(controller->GetBattingTeam())->HideAll();
    ScriptNotNull(controller->GetFieldingTeam())->HideAll();
    DefenseGroup* defense = ScriptNotNull(controller->get_DefenseGroup());
    defense->SetupPitcher();
    defense->PlaceFielders();
    ScriptNotNull(controller->m_Fielders)->ResetForPitch();
}

bool RelayHalfDiffers(MatchState* state, int32_t half)
{
    return (half == 0 || half == 1) && half != state->get_HalfFlag();
}
}  // namespace

// --- 10026 control modes -----------------------------------------------------------

void MatchNetRelay::OnControlModes(PacketReader* reader)
{
    reader->ReadInt32();
    const int32_t awayMode = reader->ReadByte();
    reader->ReadInt32();
    const int32_t homeMode = reader->ReadByte();
    MatchController* controller = ScriptNotNull(m_Controller);
    MatchState* state = ScriptNotNull(controller->m_State);
    MatchTeam* away = ScriptNotNull(controller->m_AwayTeam);
    MatchTeam* home = ScriptNotNull(controller->m_HomeTeam);
    away->set_ControlMode(awayMode);
    home->set_ControlMode(homeMode);

    // A side whose device is not in control is played automatically.
    MatchTeam* teams[2] = {away, home};
    const int32_t modes[2] = {awayMode, homeMode};
    for (int32_t side = 0; side < 2; ++side)
    {
        if (modes[side] == 5)
            teams[side]->set_AutoPlay(0);
        else
        {
            state->m_AutoPlayAllowed = false;
            teams[side]->set_AutoPlay(1);
        }
    }

    // Which device runs the automatic sides, side by side.
    for (int32_t side = 0; side < 2; ++side)
    {
        MatchTeam* self = teams[side];
        MatchTeam* other = teams[1 - side];
        const int32_t mode = modes[side];
        const int32_t otherMode = modes[1 - side];
        switch (mode)
        {
            case 6:
                if (other->IsUserControlled())
                {
                    state->m_AutoPlayAllowed = true;
                    controller->ResendOnlineStep();
                }
                break;
            case 4:
                if (other->get_IsUser())
                    state->m_AutoPlayAllowed = true;
                if (self->get_IsUser() && controller->GetPlayState() == 0)
                    controller->ChangeState(2, true);
                break;
            case 0:
                if (other->IsUserControlled() || otherMode == 6)
                {
                    state->m_AutoPlayAllowed = true;
                    controller->ResendOnlineStep();
                }
                else if (otherMode != 1 && otherMode != 2)
                {
                    SendControlMode(5);
                }
                if (side == 1 && (otherMode == 1 || otherMode == 2))
                    return;
                break;
            case 5:
                break;
            default:
                if (other->get_IsUser())
                    state->m_AutoPlayAllowed = true;
                break;
        }
    }
    if (awayMode == 6 && homeMode == 6)
    {
        state->m_AutoPlayAllowed = away->get_IsUser();
        controller->ResendOnlineStep();
    }
}

// --- 10028 sync step -----------------------------------------------------------------

void MatchNetRelay::OnSyncStep(PacketReader* reader)
{
    MatchState* state = ScriptNotNull(get_State());
    // Step 28 is final: nothing the peer says moves it.
    if (state->m_OnlineCounter == 28)
        return;
    const int32_t step = reader->ReadByte();
    state->m_OnlineCounter = step;
    MatchController* controller = m_Controller;
    switch (step)
    {
        case 3: SendStep(3); break;
        case 6: controller->ChangeState(3, true); break;
        case 10: controller->ChangeState(17, true); break;
        case 14: controller->ChangeState(28, true); break;
        case 26: controller->ChangeState(35, true); break;
        default: break;
    }
}

// --- 10030 resume snapshot -------------------------------------------------------------

void MatchNetRelay::OnResumeSnapshot(PacketReader* reader)
{
    MatchController* controller = ScriptNotNull(m_Controller);
    MatchState* state = ScriptNotNull(controller->m_State);
    MatchTeam* away = ScriptNotNull(controller->m_AwayTeam);
    MatchTeam* home = ScriptNotNull(controller->m_HomeTeam);

    // 1. This device's control mode.
    SendControlMode(reader->ReadByte() == 1 ? 6 : 5);

    // 2. The step.
    state->m_OnlineCounter = reader->ReadByte();
    if (state->m_OnlineCounter == 2)
    {
        SendStep(2);
        controller->ChangeState(1, true);
    }

    // 3. Pitch counts and batting places.
    const int32_t awayPitches = reader->ReadInt32();
    const int32_t homePitches = reader->ReadInt32();
    const int32_t awayIndex = reader->ReadByte();
    const int32_t homeIndex = reader->ReadByte();
    home->SetBatterIndex(homeIndex);
    away->SetBatterIndex(awayIndex);
    const int32_t counts[2] = {homePitches, awayPitches};
    MatchTeam* pitching[2] = {home, away};
    for (int32_t i = 0; i < 2; ++i)
    {
        if (counts[i] < 0 || counts[i] > kRelayMaxPitchCount)
        {
            RelayWarn("Relay resume: pitch count {0} of side {1} ignored", counts[i], pitching[i] == away ? 0 : 1);
            continue;
        }
        if (MatchPlayer* pitcher = RelayPitcherOf(pitching[i]))
            pitcher->AddPitches(counts[i]);
    }

    // 4. The inning and half.
    const int32_t half = reader->ReadByte();
    const int32_t inning = reader->ReadByte();
    state->SetInning(inning);
    if (half == 0 || half == 1)
        state->SetHalf(half);
    controller->PrepareHalfInning(0, false);

    // 5. The count.
    state->set_Outs(reader->ReadByte());
    state->SetStrikes(reader->ReadByte());
    state->SetBalls(reader->ReadByte());

    // 6. Line scores.
    const int32_t cells = reader->ReadInt16();
    Scoreboard* scoreboard = ScriptNotNull(state->m_Scoreboard);
    for (int32_t i = 0; i < cells; ++i)
    {
        const int32_t cellInning = reader->ReadByte();
        const int32_t side = reader->ReadByte();
        const int32_t runs = reader->ReadInt16();
        scoreboard->SetInningRuns(cellInning, side, runs);
    }

    // 7. Player statistics.
    RelayReadStatList(reader, away, true);
    RelayReadStatList(reader, away, false);
    RelayReadStatList(reader, home, true);
    RelayReadStatList(reader, home, false);

    // 8. Substitutions, the home team's first.
    RelayReadSwapList(reader, home);
    RelayReadSwapList(reader, away);

    // 9. Pitchers of record.
    for (int32_t i = 0; i < 6; ++i)
        reader->ReadInt32();
    const int32_t win = reader->ReadInt32();
    const int32_t loss = reader->ReadInt32();
    const int32_t save = reader->ReadInt32();
    if (PitchingDecisions* decisions = controller->m_Decisions)
        decisions->Restore(win, loss, save, 0, 0);

    // 10. Time-outs.
    away->set_TimeoutsLeft(reader->ReadInt32());
    home->set_TimeoutsLeft(reader->ReadInt32());

    // 11. The field.
    DefenseGroup* defense = ScriptNotNull(controller->get_DefenseGroup());
    defense->SetupPitcher();
    defense->SetupBatter();
    defense->PlaceFielders();
    ScriptNotNull(controller->m_Fielders)->ResetForPitch();
}

// --- 10033 next batter, 10034 situation ---------------------------------------------------

void MatchNetRelay::OnNextBatter(PacketReader* reader)
{
    MatchController* controller = ScriptNotNull(m_Controller);
    MatchState* state = ScriptNotNull(controller->m_State);
    const int32_t index = reader->ReadByte();
    int32_t stats[5];
    for (int32_t& stat : stats)
        stat = reader->ReadUInt16();
    const int32_t first = reader->ReadInt32();
    const int32_t second = reader->ReadInt32();
    const int32_t third = reader->ReadInt32();
    const int32_t inning = reader->ReadByte();
    const int32_t half = reader->ReadByte();

    if (controller->GetPlayState() == 31)
        controller->ChangeState(32, true);
    if (RelayHalfDiffers(state, half))
        RelayStartNewHalf(controller);
    state->SetInning(inning);
    MatchTeam* batting = ScriptNotNull(controller->GetBattingTeam());
    batting->SetBatterIndex(index);
    ScriptNotNull(controller->m_Running)->RemoveRunner(10);
    controller->PlaceRunners(first, second, third);
    MatchPlayer* batter = batting->m_BattingOrder != nullptr ? batting->GetCurrentBatter() : nullptr;
    const int32_t indexes[5] = {1, 3, 4, 5, 6};
    for (int32_t i = 0; i < 5; ++i)
        RelaySetBattingStat(batter, indexes[i], stats[i]);
    controller->GetAtBatInfo()->m_ShowExtra = stats[4] != 0;
    controller->ChangeState(16, true);
}

void MatchNetRelay::OnSituation(PacketReader* reader)
{
    MatchController* controller = ScriptNotNull(m_Controller);
    MatchState* state = ScriptNotNull(controller->m_State);
    const int32_t first = reader->ReadInt32();
    const int32_t second = reader->ReadInt32();
    const int32_t third = reader->ReadInt32();
    const int32_t inning = reader->ReadByte();
    const int32_t half = reader->ReadByte();
    if (RelayHalfDiffers(state, half))
        RelayStartNewHalf(controller);
    state->SetInning(inning);
    controller->PlaceRunners(first, second, third);
}

// --- 10036 count and pitcher, 10037, 10040 ------------------------------------------------

void MatchNetRelay::OnCountAndPitcher(PacketReader* reader)
{
    MatchController* controller = ScriptNotNull(m_Controller);
    MatchState* state = ScriptNotNull(controller->m_State);
    state->set_Outs(reader->ReadByte());
    state->SetStrikes(reader->ReadByte());
    state->SetBalls(reader->ReadByte());
    const int32_t fatigue = reader->ReadUInt16();
    int32_t stats[6];
    for (int32_t& stat : stats)
        stat = reader->ReadByte();
    MatchPlayer* pitcher = RelayPitcherOf(ScriptNotNull(controller->GetFieldingTeam()));
    if (pitcher == nullptr)
        return;
    pitcher->set_Fatigue(fatigue);
    if (PlayerAbilities* abilities = pitcher->get_Abilities())
        abilities->Refresh();
    const int32_t indexes[6] = {1, 9, 7, 8, 11, 12};
    for (int32_t i = 0; i < 6; ++i)
        RelaySetPitchingStat(pitcher, indexes[i], stats[i]);
}

void MatchNetRelay::OnPitchReady(PacketReader* /*reader*/)
{
    ScriptNotNull(m_Controller)->ChangeState(17, true);
}

void MatchNetRelay::OnPitchAck(PacketReader* /*reader*/) {}

// --- 10041 the pitch ----------------------------------------------------------------------

void MatchNetRelay::OnPitch(PacketReader* reader)
{
    MatchController* controller = ScriptNotNull(m_Controller);
    MatchState* state = ScriptNotNull(controller->m_State);
    state->m_PitchKind = reader->ReadInt32();
    state->m_PitchSpeed = reader->ReadSingle();
    state->m_PitchSpeedRoll = reader->ReadSingle();
    state->SetPitchPower(reader->ReadSingle());
    state->m_PitchQuality = reader->ReadSingle();
    const float x = reader->ReadSingle();
    const float y = reader->ReadSingle();
    state->PitchTarget = NuvexEngine::Vector2(x, y);
    StealOrders* steals = ScriptNotNull(state->m_Steals);
    for (int32_t index = 1; index <= 3; ++index)
        steals->SetJump(index, reader->ReadSingle());
    for (int32_t index = 1; index <= 3; ++index)
        steals->SetGo(index, reader->ReadBoolean());
    state->m_PitchAim = reader->ReadByte();
    state->m_PitchIntent = reader->ReadByte();
    state->m_PickoffBase = reader->ReadByte();

    MatchTeam* fielding = ScriptNotNull(controller->GetFieldingTeam());
    if (MatchPlayer* pitcher = RelayPitcherOf(fielding))
    {
        if (PlayerAbilities* abilities = pitcher->get_Abilities())
            state->m_PitchSlot = abilities->FindPitchSlot(state->m_PitchKind);
    }
    if (!(fielding->IsAutoInRelay() && !fielding->IsUserControlled()))
        state->m_PitchAimInput = state->PitchTarget;
    if (reader->ReadBoolean())
        state->m_SituationCode = 4;

    const int32_t outcome = state->m_PickoffBase;
    if (outcome > 3)
    {
        controller->ChangeState(20, true);
        return;
    }
    if (outcome >= 1)
        ScriptNotNull(controller->m_Fielders)->Pickoff(outcome);
    controller->ChangeState(25, true);
}

// --- 10044 swing, 10046 batted ball -------------------------------------------------------

void MatchNetRelay::OnSwing(PacketReader* reader)
{
    MatchController* controller = ScriptNotNull(m_Controller);
    MatchState* state = ScriptNotNull(controller->m_State);
    if (state->m_Swung)
    {
        RelayWarn("Relay message {0} ignored after the hit result ({1})", 10044, 1);
        return;
    }
    const bool swing = reader->ReadBoolean();
    const int32_t kind = reader->ReadByte();
    state->m_BuntStance = swing;
    state->m_BuntSwing = state->m_BuntStance;
    state->m_BuntKind = kind;
    MatchActions* actions = ScriptNotNull(controller->m_Actions);
    if (swing)
        actions->SquareToBunt(kind);
    else
        actions->CancelBunt();
}

void MatchNetRelay::OnBattedBall(PacketReader* reader)
{
    MatchController* controller = ScriptNotNull(m_Controller);
    MatchState* state = ScriptNotNull(controller->m_State);
    state->m_BatContactPoint = RelayReadVector3(reader);
    state->m_LaunchA = reader->ReadSingle();
    state->m_LaunchB = reader->ReadSingle();
    state->m_LaunchC = reader->ReadSingle();
    const float x = reader->ReadSingle();
    const float y = reader->ReadSingle();
    state->m_SwingPoint = NuvexEngine::Vector2(x, y);
    state->m_HitKind = reader->ReadByte();
    state->m_HitDetail = reader->ReadByte();
    state->m_LaunchFlag = reader->ReadBoolean();
    state->m_LaunchD = reader->ReadSingle();
    state->m_LaunchE = reader->ReadSingle();
    state->m_SituationCode = reader->ReadByte();
    state->m_Foul = reader->ReadBoolean();

    state->m_Swung = true;
    if (!state->m_BuntStance)
        state->m_FullSwing = true;
    state->m_HitByPitch = state->m_SituationCode == 3;
    // The batter's action makes the play live: kinds 0 to 3 and 6 always,
    // 4 and 5 only while holding runners, 100 and 101.
    state->m_Contact = MatchState::IsContactKind(state->m_HitKind, state->m_Foul) && !state->m_HitByPitch;

    FielderGroup* fielders = ScriptNotNull(controller->m_Fielders);
    if (reader->ReadByte() == 1)
    {
        const int32_t activeCode = reader->ReadByte();
        const int32_t ballId = reader->ReadByte();
        int32_t codes[4];
        for (int32_t& code : codes)
            code = reader->ReadByte();
        const bool flag1 = reader->ReadBoolean();
        const bool flag2 = reader->ReadBoolean();
        float values[8];
        for (float& value : values)
            value = reader->ReadSingle();
        const int32_t fielderKey = reader->ReadInt32();
        fielders->PrepareCatchPlan();
        CatchPlan* plan = fielders->get_CatchPlan();
        if (plan == nullptr)
        {
            plan = MatchNew<CatchPlan>(fielders);
            fielders->m_CatchPlan = plan;
        }
        plan->Set(activeCode, ballId, codes[0], codes[1], codes[2], codes[3], flag1, values, flag2, fielderKey);
        // The peer's catch goes through the plan's checks: a missing
        // fielder or a value that is not a number leaves no catch here.
        plan->ApplyExchange();
        fielders->get_Companions()->m_Tracker->Track(fielders->FindBall(ballId));
    }
    // The batter's run: base running's batter phase 2.
    ScriptNotNull(controller->m_Running)->StartBatterPhase(2, true);
}

// --- 10048, 10050 --------------------------------------------------------------------------

void MatchNetRelay::OnPeerReady(PacketReader* /*reader*/)
{
    ScriptNotNull(get_State())->m_BattedBallReady = true;
}

void MatchNetRelay::OnBatterInput(PacketReader* reader)
{
    MatchController* controller = ScriptNotNull(m_Controller);
    MatchState* state = ScriptNotNull(controller->m_State);
    state->m_SituationCode = reader->ReadByte();
    state->m_ThrowPending = reader->ReadBoolean();
    const float x = reader->ReadSingle();
    const float y = reader->ReadSingle();
    state->m_ThrowTarget = NuvexEngine::Vector3(x, y, 0.0f);
    state->m_ThrowValueB = reader->ReadSingle();
    state->m_ThrowValueA = reader->ReadSingle();
    state->m_ThrowValueC = reader->ReadSingle();
    state->m_BattedBallReady = true;
    controller->ChangeState(23, true);
    if (state->m_ThrowPending)
        controller->ChangeState(24, true);
}

// --- 10052 runner placed, 10054 runner moved ------------------------------------------------

void MatchNetRelay::OnRunnerPlaced(PacketReader* reader)
{
    MatchController* controller = ScriptNotNull(m_Controller);
    RelaySettle27(controller);
    const int32_t position = RelayPosition(reader);
    const int32_t kind = reader->ReadByte();
    MatchPlayer* player = ScriptNotNull(controller->get_DefenseGroup())->GetPlayerAtPosition(position);
    if (player == nullptr || player->get_Mover() == nullptr)
        return;
    static constexpr int32_t kBaseOfKind[8] = {0, 1, 2, 3, 4, 1, 2, 3};
    if (kind < 1 || kind > 7)
        return;
    FieldMover* mover = player->get_Mover();
    mover->set_ReachedBase(kBaseOfKind[kind]);
    if (PlayerActor* actor = player->get_Actor())
        actor->SetWorldPosition(MatchRandom::GetBasePosition(mover->get_ReachedBase()), true);
}

void MatchNetRelay::OnRunnerMoved(PacketReader* reader)
{
    MatchController* controller = ScriptNotNull(m_Controller);
    RelaySettle27(controller);
    const int32_t position = RelayPosition(reader);
    const int32_t code = reader->ReadByte();
    const NuvexEngine::Vector3 point = RelayReadVector3(reader);
    const int32_t step = reader->ReadByte();
    BaseRunningLogic* running = ScriptNotNull(controller->m_Running);
    FieldMover* runner = running->GetRunner(position);
    if (runner == nullptr)
        return;
    static constexpr int32_t kBaseOfCode[8] = {0, 0, 2, 3, 4, 1, 2, 3};
    if (code < 2 || code > 7)
        return;
    runner->Place(step, runner->m_Base, point);
    if (MatchPlayer* player = runner->get_Player())
        if (PlayerActor* actor = player->get_Actor())
            actor->SetWorldPosition(point, false);
    running->MoveRunnerToBase(position, kBaseOfCode[code]);
}

// --- 10056 throw, 10058 catch -----------------------------------------------------------------

void MatchNetRelay::OnThrow(PacketReader* reader)
{
    MatchController* controller = ScriptNotNull(m_Controller);
    RelaySettle27(controller);
    const int32_t playState = controller->GetPlayState();
    if (!RelayStateIn(playState, {26, 25}))
    {
        RelayRefuse(10056, playState);
        return;
    }
    const int32_t ballId = reader->ReadByte();
    const int32_t secondBallId = reader->ReadByte();
    const int32_t base = reader->ReadByte();
    const NuvexEngine::Vector3 target = RelayReadVector3(reader);
    const float startTime = reader->ReadSingle();
    const float value2 = reader->ReadSingle();
    const float flightTime = reader->ReadSingle();
    const float value4 = reader->ReadSingle();
    const float value5 = reader->ReadSingle();
    const float value6 = reader->ReadSingle();
    const bool flag1 = reader->ReadBoolean();
    const bool flag2 = reader->ReadBoolean();
    const bool flag3 = reader->ReadBoolean();
    const bool contextFlag = reader->ReadBoolean();
    const int32_t throwerKey = reader->ReadByte();
    const int32_t receiverKey = reader->ReadByte();

    // The ball is checked before anything is set up from the message: a
    // throw of a ball this group does not have would leave the fielding
    // half prepared.
    FielderGroup* fielders = ScriptNotNull(controller->m_Fielders);
    FieldBall* ball = fielders->FindBall(ballId);
    if (ball == nullptr)
    {
        RelayWarn("Relay message {0}: no ball {1}", 10056, ballId);
        return;
    }
    ScriptingStringPtr catchWait = ScriptingStringNew(FielderGroup::kCatchWaitKey);
    if (DelayedCallScheduler::IsPending(catchWait))
    {
        DelayedCallScheduler::Cancel(catchWait);
        fielders->OnCatchCancelled();
    }
    ScriptingStringPtr throwWait = ScriptingStringNew(FielderGroup::kThrowWaitKey);
    if (DelayedCallScheduler::IsPending(throwWait))
    {
        DelayedCallScheduler::Cancel(throwWait);
        fielders->OnThrowCancelled();
    }
    fielders->m_CurrentBallId = ballId;
    FieldingCompanions* companions = fielders->get_Companions();
    companions->m_Tracker->Track(ball);
    ThrowPlanner* planner = fielders->GetOrMakeThrowPlanner();
    planner->Setup(ball, fielders->FindBall(secondBallId), base, flag1, flag2, flag3, throwerKey, target, startTime, value2, flightTime, value4,
                   value5, value6);
    companions->m_View->FollowThrow(planner->get_CurrentThrow());
    companions->m_Receiver->Setup(ballId, secondBallId, base, flag1, flag3, contextFlag, receiverKey, startTime + flightTime);
    const float arrival = planner->m_CurrentArrival;
    ScriptingSystemAction* arrived = static_cast<ScriptingSystemAction*>(ScriptingDelegateCreate(
        ScriptingClassOf<ScriptingSystemAction>(), fielders, ScriptingFindMethod(ScriptingClassOf<FielderGroup>(), "OnThrowArrived", 0)));
    DelayedCallScheduler::Schedule(ScriptingStringNew(FielderGroup::kThrowArrivalKey), arrived, arrival - fielders->m_PlayClock);
    fielders->m_ArrivalTime = arrival;
}

void MatchNetRelay::OnCatch(PacketReader* reader)
{
    MatchController* controller = ScriptNotNull(m_Controller);
    RelaySettle27(controller);
    const int32_t playState = controller->GetPlayState();
    if (playState != 26)
    {
        RelayRefuse(10058, playState);
        return;
    }
    const int32_t ballId = reader->ReadByte();
    const int32_t mode = reader->ReadByte();
    const float startTime = reader->ReadSingle();
    const float catchTime = reader->ReadSingle();
    const float fromX = reader->ReadSingle();
    const float fromZ = reader->ReadSingle();
    const float toX = reader->ReadSingle();
    const float toZ = reader->ReadSingle();
    const int32_t code = reader->ReadByte();

    FielderGroup* fielders = ScriptNotNull(controller->m_Fielders);
    FieldBall* ball = fielders->FindBall(ballId);
    if (ball == nullptr)
    {
        RelayWarn("Relay message {0}: no ball {1}", 10058, ballId);
        return;
    }
    fielders->m_CurrentBallId = ballId;
    FieldingCompanions* companions = fielders->get_Companions();
    companions->m_Tracker->Track(ball);
    CatchHandler* handler = companions->m_CatchHandler;
    handler->Setup(ball, ballId, mode, code, startTime, catchTime, NuvexEngine::Vector3(fromX, 0.0f, fromZ), NuvexEngine::Vector3(toX, 0.0f, toZ));
    companions->m_View->FollowCatch(handler->get_Current());
    ScriptingSystemAction* arrived = static_cast<ScriptingSystemAction*>(ScriptingDelegateCreate(
        ScriptingClassOf<ScriptingSystemAction>(), fielders, ScriptingFindMethod(ScriptingClassOf<FielderGroup>(), "OnCatchArrived", 0)));
    DelayedCallScheduler::Schedule(ScriptingStringNew(FielderGroup::kCatchArrivalKey), arrived, catchTime - fielders->m_PlayClock);
}

// --- 10060, 10062 runner orders ------------------------------------------------------------------

namespace
{
void RelayApplyRunnerOrder(MatchController* controller, PacketReader* reader, int32_t opcode, std::initializer_list<int32_t> states)
{
    RelaySettle27(controller);
    const int32_t playState = controller->GetPlayState();
    if (!RelayStateIn(playState, states))
    {
        RelayRefuse(opcode, playState);
        return;
    }
    const int32_t position = RelayPosition(reader);
    reader->ReadByte();
    const bool flag = reader->ReadBoolean();
    if (position > 13)
        return;
    controller->DecideRunner(position, flag);
}
}  // namespace

void MatchNetRelay::OnRunnerOrder(PacketReader* reader)
{
    RelayApplyRunnerOrder(ScriptNotNull(m_Controller), reader, 10060, {26});
}

void MatchNetRelay::OnRunnerOrderInPlay(PacketReader* reader)
{
    RelayApplyRunnerOrder(ScriptNotNull(m_Controller), reader, 10062, {26, 25});
}

// --- 10068 defence setting -------------------------------------------------------------------

void MatchNetRelay::OnDefenseSetting(PacketReader* reader)
{
    MatchController* controller = ScriptNotNull(m_Controller);
    const int32_t value = reader->ReadInt32();
    ScriptNotNull(controller->GetFieldingTeam())->get_Alignment()->m_RequestedId = value;
    controller->RefreshAlignment();
    ScriptNotNull(controller->m_Actions)->NotifyAlignmentChanged();
    ScriptNotNull(controller->m_Fielders)->RefreshPositions();
}

// --- 10070 time-out, 10072 substitution result --------------------------------------------------

void MatchNetRelay::OnTimeout(PacketReader* reader)
{
    MatchController* controller = ScriptNotNull(m_Controller);
    MatchState* state = ScriptNotNull(controller->m_State);
    const int32_t awayRequest = reader->ReadByte();
    const int32_t homeRequest = reader->ReadByte();
    const int32_t counts[2] = {reader->ReadInt32(), reader->ReadInt32()};
    MatchTeam* teams[2] = {ScriptNotNull(controller->m_AwayTeam), ScriptNotNull(controller->m_HomeTeam)};
    // A count never rises through this message: a differing one lowers the
    // team's by at least one, never below 0.
    for (int32_t side = 0; side < 2; ++side)
    {
        int32_t count = counts[side];
        const int32_t left = teams[side]->get_TimeoutsLeft();
        if (count != left)
            count = std::min(left - 1, count);
        teams[side]->set_TimeoutsLeft(std::max(0, count));
    }
    if (teams[1]->get_IsUser())
    {
        state->m_OnlineFlagA = homeRequest != 0;
        state->m_OnlineFlagB = awayRequest != 0;
    }
    else
    {
        state->m_OnlineFlagA = awayRequest != 0;
        state->m_OnlineFlagB = homeRequest != 0;
    }
    if ((!state->m_OnlineFlagA && !state->m_OnlineFlagB) || controller->GetPlayState() == 34)
        return;
    state->m_PauseTimeLeft = OnlineMatchSettings::GetValue(2);
    if (MatchAudio* audio = controller->m_Audio)
        audio->PlayCue(kRelayTimeoutSound);
    controller->ChangeState(34, true);
}

void MatchNetRelay::OnSubstitutionResult(PacketReader* reader)
{
    MatchController* controller = ScriptNotNull(m_Controller);
    MatchState* state = ScriptNotNull(controller->m_State);
    MatchTeam* away = ScriptNotNull(controller->m_AwayTeam);
    MatchTeam* home = ScriptNotNull(controller->m_HomeTeam);
    const int32_t result = reader->ReadByte();
    const bool homeMeant = reader->ReadBoolean();
    MatchTeam* meant = homeMeant ? home : away;
    const bool meantIsOurs = meant->IsUserControlled() || meant->IsAutoInRelay();
    switch (result)
    {
        case 2:
            break;
        case 1:
        {
            state->m_Paused = false;
            if ((away->get_IsUser() && away->get_ControlMode() < 5) || (home->get_IsUser() && home->get_ControlMode() < 5))
            {
                DefenseGroup* defense = ScriptNotNull(controller->get_DefenseGroup());
                defense->SetupPitcher();
                defense->SetupBatter();
                defense->PlaceFielders();
                ScriptNotNull(controller->m_Fielders)->ResetForPitch();
                RelayClearPendingChanges(ScriptNotNull(controller->GetBattingTeam()));
                RelayClearPendingChanges(ScriptNotNull(controller->GetFieldingTeam()));
                break;
            }
            state->m_OnlineFlagA = false;
            state->m_OnlineFlagB = false;
            if (RelayNoPendingChanges(away) && RelayNoPendingChanges(home))
            {
                if (meantIsOurs || controller->GetModeKind() == 4)
                    SendStep(22);
            }
            else
            {
                controller->ChangeState(33, false);
            }
            break;
        }
        case 0:
        {
            BaseRunningLogic* running = ScriptNotNull(controller->m_Running);
            ScriptingListOf<int32_t>* runners = ScriptListNew<int32_t>(3);
            for (int32_t base = 1; base <= 3; ++base)
            {
                FieldMover* mover = running->GetRunner(10 + base);
                MatchPlayer* player = mover != nullptr ? mover->get_Player() : nullptr;
                ScriptListAdd(runners, player != nullptr ? player->get_PlayerId() : 0);
            }
            const int32_t count = reader->ReadByte();
            ScriptingListOf<ScriptingObject*>* changes = ScriptListNew<ScriptingObject*>(count);
            for (int32_t i = 0; i < count; ++i)
            {
                const int32_t outId = reader->ReadInt32();
                const int32_t inId = reader->ReadInt32();
                ScriptListAdd(changes, static_cast<ScriptingObject*>(MatchNew<SubstitutionPair>(outId, inId)));
            }
            if (meant->get_IsUser())
                state->m_OnlineFlagA = false;
            controller->ApplySubstitutions(homeMeant ? 1 : 0, changes, runners);
            if (meantIsOurs)
                SendSubstitutionStart(false, false, homeMeant);
            break;
        }
        default:
            if (meantIsOurs)
                SendSubstitutionStart(false, false, homeMeant);
            break;
    }
}

// --- 10073 half-inning end, 10074 score ----------------------------------------------------------

void MatchNetRelay::OnHalfInningEnd(PacketReader* reader)
{
    MatchController* controller = ScriptNotNull(m_Controller);
    MatchState* state = ScriptNotNull(controller->m_State);
    const int32_t index = reader->ReadByte();
    const bool awaySide = reader->ReadByte() != 0;
    reader->ReadByte();
    int32_t totals[2][3];
    for (auto& side : totals)
        for (int32_t& total : side)
            total = reader->ReadUInt16();
    const int32_t awayRuns = reader->ReadByte();
    const int32_t homeRuns = reader->ReadByte();

    if (awayRuns != state->get_AwayScore())
        state->AddRuns(awayRuns - state->get_AwayScore(), 0);
    if (homeRuns != state->get_HomeScore())
        state->AddRuns(homeRuns - state->get_HomeScore(), 1);
    ScriptNotNull(awaySide ? controller->m_AwayTeam : controller->m_HomeTeam)->SetBatterIndex(index);
    controller->ChangeState(31, true);
    Scoreboard* scoreboard = ScriptNotNull(state->m_Scoreboard);
    ScoreTotals* sides[2] = {ScriptNotNull(scoreboard->m_AwayTotals), ScriptNotNull(scoreboard->m_HomeTotals)};
    for (int32_t side = 0; side < 2; ++side)
    {
        sides[side]->SetHits(totals[side][0]);
        sides[side]->SetErrors(totals[side][1]);
        sides[side]->SetWalksAndHitBatters(totals[side][2]);
    }
}

void MatchNetRelay::OnScore(PacketReader* reader)
{
    MatchController* controller = ScriptNotNull(m_Controller);
    MatchState* state = ScriptNotNull(controller->m_State);
    const int32_t runs[2] = {reader->ReadByte(), reader->ReadByte()};
    const int32_t side = state->get_HalfFlag() == 1 ? 1 : 0;
    const int32_t current = side == 1 ? state->get_HomeScore() : state->get_AwayScore();
    const int32_t difference = runs[side] - current;
    if (difference != 0)
    {
        state->AddRuns(difference, side);
        MatchTeam* batting = ScriptNotNull(controller->GetBattingTeam());
        MatchPlayer* batter = batting->m_BattingOrder != nullptr ? batting->GetCurrentBatter() : nullptr;
        if (batter != nullptr && batter->m_Stats != nullptr)
            batter->m_Stats->RunsBattedIn(difference);
    }
    if (runs[0] != state->get_AwayScore() || runs[1] != state->get_HomeScore())
    {
        ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(4);
        args->Begin()[0] = ScriptBox(runs[0]);
        args->Begin()[1] = ScriptBox(runs[1]);
        args->Begin()[2] = ScriptBox(state->get_AwayScore());
        args->Begin()[3] = ScriptBox(state->get_HomeScore());
        GameLog::ErrorFormat(ScriptingStringNew("Relay score {0}-{1} differs from the match's {2}-{3}"), args);
    }
    controller->ChangeState(30, true);
}

// --- 10077 match event, 10080 play log, 10081 lineup ---------------------------------------------

void MatchNetRelay::OnMatchEvent(PacketReader* reader)
{
    const int32_t value = reader->ReadInt32();
    const bool flag = reader->ReadBoolean();
    ScriptNotNull(get_Actions())->NotifyRelayNotice(value, flag);
}

void MatchNetRelay::OnPlayLog(PacketReader* reader)
{
    PlayLog* log = ScriptNotNull(ScriptNotNull(m_Controller)->m_Plays);
    const int32_t count = reader->ReadByte();
    for (int32_t i = 0; i < count; ++i)
    {
        PlayLogEvent* entry = ScriptNew<PlayLogEvent>();
        entry->m_Sequence = reader->ReadInt32();
        entry->m_Player = reader->ReadInt32();
        entry->m_Inning = reader->ReadByte();
        entry->m_Half = reader->ReadByte();
        entry->m_Type = reader->ReadByte();
        reader->ReadByte();
        entry->m_PlayerValueA = reader->ReadByte();
        entry->m_PlayerValueB = reader->ReadByte();
        entry->m_FixedValue = reader->ReadByte();
        entry->m_Value = reader->ReadByte();
        log->Add(entry);
    }
    log->SortBySequence();
}

void MatchNetRelay::OnLineup(PacketReader* reader)
{
    MatchController* controller = ScriptNotNull(m_Controller);
    const bool awaySide = reader->ReadByte() != 0;
    MatchTeam* team = ScriptNotNull(awaySide ? controller->m_AwayTeam : controller->m_HomeTeam);
    const int32_t count = reader->ReadByte();
    for (int32_t i = 0; i < count; ++i)
    {
        const int32_t id = reader->ReadInt32();
        const int32_t pitcherPosition = reader->ReadByte();
        const int32_t pitcherOrder = reader->ReadByte();
        const int32_t batterPosition = reader->ReadByte();
        const int32_t battingOrder = reader->ReadByte();
        MatchPlayer* player = team->FindPlayer(id);
        if (player == nullptr || player->get_Record() == nullptr)
            continue;
        // An order byte of 255 is "none", as in every lineup the server sends.
        PlayerRecord* record = player->get_Record();
        record->m_PitcherPosition = pitcherPosition;
        record->m_PitcherOrder = LineupPlayerEntry::ToIndex(pitcherOrder);
        record->m_BatterPosition = batterPosition;
        record->m_BattingOrder = LineupPlayerEntry::ToIndex(battingOrder);
        player->m_Lineup = LineupSlot::New(record);
        team->Reposition(player);
    }
    const int32_t pairs = reader->ReadByte();
    for (int32_t i = 0; i < pairs; ++i)
    {
        const int32_t first = reader->ReadInt32();
        const int32_t second = reader->ReadInt32();
        team->Substitute(first, second);
    }
    MatchTeam* away = ScriptNotNull(controller->m_AwayTeam);
    MatchTeam* home = ScriptNotNull(controller->m_HomeTeam);
    if (RelayNoPendingChanges(away) && RelayNoPendingChanges(home))
    {
        if (team->IsUserControlled() || team->IsAutoInRelay())
            SendStep(22);
    }
    else
    {
        controller->ChangeState(33, true);
    }
}

// --- 10083 ball handled --------------------------------------------------------------------------

void MatchNetRelay::OnBallHandled(PacketReader* reader)
{
    MatchController* controller = ScriptNotNull(m_Controller);
    RelaySettle27(controller);
    const int32_t playState = controller->GetPlayState();
    if (!RelayStateIn(playState, {26, 25}))
    {
        RelayRefuse(10083, playState);
        return;
    }
    const int32_t ballId = reader->ReadByte();
    const int32_t action = reader->ReadByte();
    const int32_t kind = reader->ReadByte();
    const int32_t position = reader->ReadByte();
    const float x = reader->ReadSingle();
    const float y = reader->ReadSingle();
    FielderGroup* fielders = ScriptNotNull(controller->m_Fielders);
    FieldBall* ball = fielders->FindBall(ballId);
    if (ball == nullptr)
        return;
    FieldingCompanions* companions = fielders->get_Companions();
    BallHandler* handler = companions->m_BallHandler;
    switch (kind)
    {
        case 3:
            if (!handler->get_IsActive() || handler->get_IsDone() || handler->get_Ball() != ball)
                return;
            handler->MarkDone();
            ball->m_State = 16;
            ball->m_Time = fielders->m_PlayClock;
            ball->Trigger(FieldBall::kBallDeadEvent, 3);
            companions->m_View->Release(ball);
            break;
        case 2:
            if (!handler->get_IsActive() || handler->get_IsDone() || handler->get_Ball() != ball)
                return;
            companions->m_View->FollowHandled(handler->get_Ball());
            handler->MarkDone();
            ball->m_State = 16;
            break;
        case 1:
        {
            ScriptingStringPtr catchWait = ScriptingStringNew(FielderGroup::kCatchWaitKey);
            if (DelayedCallScheduler::IsPending(catchWait))
            {
                DelayedCallScheduler::Cancel(catchWait);
                fielders->OnCatchCancelled();
            }
            handler->Pickup(ball, action, position, x, y);
            companions->m_View->FollowPickup(handler->get_Ball());
            fielders->OnBallHandled(action);
            break;
        }
        default:
            break;
    }
}

// --- 10084 match end, 10086 fielder target -------------------------------------------------------

void MatchNetRelay::OnMatchEnd(PacketReader* reader)
{
    MatchController* controller = ScriptNotNull(m_Controller);
    const int32_t code = reader->ReadByte();
    reader->ReadInt32();
    MatchActions* actions = ScriptNotNull(controller->m_Actions);
    actions->m_EndCode = code;
    if (code != 2)
        return;
    switch (controller->GetModeKind())
    {
        case 1: controller->SetPlayMode(2, controller->GetPlayState() == 17); break;
        case 2:
        case 5: actions->EndMatch(); break;
        case 4: controller->SetPlayMode(5, false); break;
        default: break;
    }
}

void MatchNetRelay::OnFielderTarget(PacketReader* reader)
{
    FielderGroup* fielders = ScriptNotNull(ScriptNotNull(m_Controller)->m_Fielders);
    const int32_t ballId = reader->ReadByte();
    const int32_t kind = reader->ReadByte();
    const float time = reader->ReadSingle();
    const float distance = reader->ReadSingle();
    const float x = reader->ReadSingle();
    const float z = reader->ReadSingle();
    fielders->get_Companions()->m_Targets->Set(ballId, kind, 0, time, distance, NuvexEngine::Vector3(x, 0.0f, z));
}
}  // namespace Game
