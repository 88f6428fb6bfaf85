#include "Game/Match/Online/MatchNetRelay.h"
#include "Game/Core/GameLog.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Fielding/CatchPlan.h"
#include "Game/Match/Fielding/FieldingParts.h"
#include "Game/Match/Fielding/FieldingRecords.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Model/PlayLog.h"
#include "Game/Match/Model/ScoreTotals.h"
#include "Game/Net/MatchSummaryWriter.h"
#include "Game/Net/NetSession.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PacketWriter.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
namespace
{
// An int sent as one byte keeps its low 8 bits.
void RelayWriteLowByte(PacketWriter* writer, int32_t value)
{
    writer->WriteByte(static_cast<uint8_t>(value & 0xFF));
}

void RelayWriteVector2(PacketWriter* writer, NuvexEngine::Vector2 value)
{
    writer->WriteSingle(value.x);
    writer->WriteSingle(value.y);
}

void RelayWriteVector3(PacketWriter* writer, NuvexEngine::Vector3 value)
{
    writer->WriteSingle(value.x);
    writer->WriteSingle(value.y);
    writer->WriteSingle(value.z);
}

void RelayLog(void (*log)(ScriptingStringPtr, ScriptingObjectArray*), const char* format, int32_t first, int32_t second)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = ScriptBox(first);
    args->Begin()[1] = ScriptBox(second);
    log(ScriptingStringNew(format), args);
}

// The play states the messages allow.
constexpr int32_t kRelayArrivalStates[] = {26};
constexpr int32_t kRelayRunnerMovedStates[] = {26, 21};
constexpr int32_t kRelayThrowStates[] = {26, 23, 19};
constexpr int32_t kRelayCatchStates[] = {26};
constexpr int32_t kRelayForceOutStates[] = {26};
constexpr int32_t kRelayTagOutStates[] = {26, 25};
constexpr int32_t kRelayBallHandledStates[] = {23, 26, 25};
// Room for the longest message before the stream grows.
constexpr int32_t kAsideCapacity = 256;
}  // namespace

// --- Shortcuts -----------------------------------------------------------------

MatchState* MatchNetRelay::get_State()
{
    return ScriptNotNull(m_Controller)->m_State;
}

MatchActions* MatchNetRelay::get_Actions()
{
    return ScriptNotNull(m_Controller)->m_Actions;
}

DefenseGroup* MatchNetRelay::get_DefenseGroup()
{
    return ScriptNotNull(m_Controller)->get_DefenseGroup();
}

MatchTeam* MatchNetRelay::get_BattingTeam()
{
    return ScriptNotNull(m_Controller)->GetBattingTeam();
}

MatchTeam* MatchNetRelay::get_FieldingTeam()
{
    return ScriptNotNull(m_Controller)->GetFieldingTeam();
}

NetSession* MatchNetRelay::get_Session()
{
    return NetSession::get_Instance();
}

// --- Guards --------------------------------------------------------------------

bool MatchNetRelay::CanSendForBattingTeam()
{
    if (!ScriptNotNull(m_Controller)->IsOnlineKind())
        return false;
    MatchTeam* team = ScriptNotNull(get_BattingTeam());
    return team->IsUserControlled() || team->IsAutoInRelay();
}

bool MatchNetRelay::CanSendForFieldingTeam()
{
    if (!ScriptNotNull(m_Controller)->IsOnlineKind())
        return false;
    MatchTeam* team = ScriptNotNull(get_FieldingTeam());
    return team->IsUserControlled() || team->IsAutoInRelay();
}

// --- Dispatch ------------------------------------------------------------------

bool MatchNetRelay::HandleMessage(int32_t opcode, PacketReader* reader)
{
    switch (opcode)
    {
        case 10026: OnControlModes(reader); return true;
        case 10028: OnSyncStep(reader); return true;
        case 10030: OnResumeSnapshot(reader); return true;
        case 10033: OnNextBatter(reader); return true;
        case 10034: OnSituation(reader); return true;
        case 10036: OnCountAndPitcher(reader); return true;
        case 10037: OnPitchReady(reader); return true;
        case 10040: OnPitchAck(reader); return true;
        case 10041: OnPitch(reader); return true;
        case 10044: OnSwing(reader); return true;
        case 10046: OnBattedBall(reader); return true;
        case 10048: OnPeerReady(reader); return true;
        case 10050: OnBatterInput(reader); return true;
        case 10052: OnRunnerPlaced(reader); return true;
        case 10054: OnRunnerMoved(reader); return true;
        case 10056: OnThrow(reader); return true;
        case 10058: OnCatch(reader); return true;
        case 10060: OnRunnerOrder(reader); return true;
        case 10062: OnRunnerOrderInPlay(reader); return true;
        case 10068: OnDefenseSetting(reader); return true;
        case 10070: OnTimeout(reader); return true;
        case 10072: OnSubstitutionResult(reader); return true;
        case 10073: OnHalfInningEnd(reader); return true;
        case 10074: OnScore(reader); return true;
        case 10077: OnMatchEvent(reader); return true;
        case 10080: OnPlayLog(reader); return true;
        case 10081: OnLineup(reader); return true;
        case 10083: OnBallHandled(reader); return true;
        case 10084: OnMatchEnd(reader); return true;
        case 10086: OnFielderTarget(reader); return true;
        default: return false;
    }
}

// --- Packets -------------------------------------------------------------------

PacketWriter* MatchNetRelay::BeginPacket(int32_t opcode)
{
    NetSession* session = ScriptNotNull(get_Session());
    if (session->m_SendBuffer == nullptr)
    {
        // A session that was never started has no stream to write into (an
        // offline match without the network): the packet is written aside
        // and its send answers false, as the session's send does.
        PacketWriter* aside = ScriptNew<PacketWriter>();
        aside->ConstructWithCapacity(nullptr, kAsideCapacity);
        aside->SetHeader(static_cast<uint16_t>(opcode), kPayloadMode);
        return aside;
    }
    return ScriptNotNull(session->CreatePacket(static_cast<uint16_t>(opcode), kPayloadMode));
}

void MatchNetRelay::FinishPacket(PacketWriter* writer, int32_t opcode)
{
    writer->SendSlot2(false);
    RelayLog(&GameLog::InfoFormat, "Relay sent {0} ({1} bytes)", opcode, writer->get_Length());
}

bool MatchNetRelay::InState(int32_t opcode, const int32_t* states, int32_t count)
{
    const int32_t state = ScriptNotNull(m_Controller)->GetPlayState();
    for (int32_t i = 0; i < count; ++i)
        if (states[i] == state)
            return true;
    RelayLog(&GameLog::WarningFormat, "Relay message {0} is not sent in play state {1}", opcode, state);
    return false;
}

// --- Senders -------------------------------------------------------------------

void MatchNetRelay::SendControlMode(int32_t mode)
{
    PacketWriter* writer = BeginPacket(kControlMode);
    RelayWriteLowByte(writer, mode);
    FinishPacket(writer, kControlMode);
}

void MatchNetRelay::SendStep(int32_t step)
{
    ScriptNotNull(get_State())->m_OnlineCounter = step;
    PacketWriter* writer = BeginPacket(kSyncStep);
    RelayWriteLowByte(writer, step);
    FinishPacket(writer, kSyncStep);
}

void MatchNetRelay::SendStartPitch(int32_t value)
{
    if (!CanSendForFieldingTeam())
        return;
    MatchState* state = ScriptNotNull(get_State());
    PacketWriter* writer = BeginPacket(kStartPitch);
    writer->WriteBoolean(value != 0);
    RelayWriteLowByte(writer, state->m_Strikes);
    RelayWriteLowByte(writer, state->m_Balls);
    FinishPacket(writer, kStartPitch);
}

void MatchNetRelay::SendRunnerJumps()
{
    // The judge runs before the guard: the orders are cleaned up offline too.
    BaseRunningLogic* running = ScriptNotNull(ScriptNotNull(m_Controller)->get_BaseRunning());
    ScriptNotNull(running->get_Decider())->ValidateStealOrders();
    if (!CanSendForBattingTeam())
        return;
    StealOrders* orders = ScriptNotNull(ScriptNotNull(get_State())->m_Steals);
    PacketWriter* writer = BeginPacket(kStealOrders);
    for (int32_t index = 1; index <= 3; ++index)
        writer->WriteSingle(orders->GetJump(index));
    for (int32_t index = 1; index <= 3; ++index)
        writer->WriteBoolean(orders->GetGo(index));
    FinishPacket(writer, kStealOrders);
}

void MatchNetRelay::SendPitch()
{
    if (!CanSendForFieldingTeam())
        return;
    MatchState* state = ScriptNotNull(get_State());
    PacketWriter* writer = BeginPacket(kPitch);
    writer->WriteInt32(state->m_PitchKind);
    writer->WriteSingle(state->m_PitchSpeed);
    writer->WriteSingle(state->m_PitchSpeedRoll);
    writer->WriteSingle(state->m_PitchPower);
    writer->WriteSingle(state->m_PitchQuality);
    RelayWriteVector2(writer, state->PitchTarget);
    RelayWriteLowByte(writer, state->m_PitchAim);
    RelayWriteLowByte(writer, state->m_PitchIntent);
    RelayWriteLowByte(writer, state->m_PickoffBase);
    writer->WriteBoolean(state->m_SituationCode == 4);
    FinishPacket(writer, kPitch);
}

void MatchNetRelay::SendBattingStance()
{
    if (!CanSendForBattingTeam())
        return;
    MatchState* state = ScriptNotNull(get_State());
    PacketWriter* writer = BeginPacket(kBattingStance);
    writer->WriteBoolean(state->m_BuntStance);
    RelayWriteLowByte(writer, state->m_BuntKind);
    FinishPacket(writer, kBattingStance);
}

void MatchNetRelay::SendBattedBall()
{
    if (!CanSendForBattingTeam())
        return;
    MatchState* state = ScriptNotNull(get_State());
    PacketWriter* writer = BeginPacket(kBattedBall);
    RelayWriteVector3(writer, state->m_BatContactPoint);
    writer->WriteSingle(state->m_LaunchA);
    writer->WriteSingle(state->m_LaunchB);
    writer->WriteSingle(state->m_LaunchC);
    RelayWriteVector2(writer, state->m_SwingPoint);
    RelayWriteLowByte(writer, state->m_HitKind);
    RelayWriteLowByte(writer, state->m_HitDetail);
    writer->WriteBoolean(state->m_LaunchFlag);
    writer->WriteSingle(state->m_LaunchD);
    writer->WriteSingle(state->m_LaunchE);
    RelayWriteLowByte(writer, state->m_SituationCode);
    writer->WriteBoolean(state->m_Foul);
    // The fielders' plan. Unset, a block of zeros of the set plan's size
    // (7 bytes, 2 flags, 8 floats, 1 int): the receiver reads only the
    // leading byte then, the rest is padding.
    FielderGroup* fielders = ScriptNotNull(ScriptNotNull(m_Controller)->m_Fielders);
    CatchPlan* plan = fielders->get_CatchPlan();
    // The plan made here goes out as its current choice; a received one
    // as it came.
    if (plan != nullptr)
        plan->CaptureExchange();
    if (plan == nullptr || !plan->get_IsSet())
    {
        for (int32_t i = 0; i < 7; ++i)
            writer->WriteByte(0);
        writer->WriteBoolean(false);
        writer->WriteBoolean(false);
        for (int32_t i = 0; i < 8; ++i)
            writer->WriteSingle(0.0f);
        writer->WriteInt32(0);
    }
    else
    {
        writer->WriteByte(1);
        RelayWriteLowByte(writer, plan->m_ActiveCode);
        RelayWriteLowByte(writer, plan->m_BallId);
        RelayWriteLowByte(writer, plan->m_Code1);
        RelayWriteLowByte(writer, plan->m_Code2);
        RelayWriteLowByte(writer, plan->m_Code3);
        RelayWriteLowByte(writer, plan->m_Code4);
        writer->WriteBoolean(plan->m_Flag1);
        writer->WriteBoolean(plan->m_Flag2);
        for (int32_t i = 0; i < 8; ++i)
            writer->WriteSingle(plan->m_Values[i]);
        writer->WriteInt32(plan->m_FielderKey);
    }
    FinishPacket(writer, kBattedBall);
}

void MatchNetRelay::SendReady()
{
    if (!CanSendForBattingTeam())
        return;
    PacketWriter* writer = BeginPacket(kReady);
    RelayWriteLowByte(writer, ScriptNotNull(get_State())->m_SituationCode);
    FinishPacket(writer, kReady);
}

void MatchNetRelay::SendBatterInput()
{
    if (!CanSendForBattingTeam())
        return;
    MatchState* state = ScriptNotNull(get_State());
    PacketWriter* writer = BeginPacket(kBatterInput);
    RelayWriteLowByte(writer, state->m_SituationCode);
    writer->WriteBoolean(state->m_ThrowPending);
    writer->WriteSingle(state->m_ThrowTarget.x);
    writer->WriteSingle(state->m_ThrowTarget.y);
    writer->WriteSingle(state->m_ThrowValueB);
    writer->WriteSingle(state->m_ThrowValueA);
    writer->WriteSingle(state->m_ThrowValueC);
    FinishPacket(writer, kBatterInput);
}

void MatchNetRelay::SendArrival(MatchPlayer* player)
{
    if (!CanSendForFieldingTeam() || !InState(kArrival, kRelayArrivalStates, 1))
        return;
    FieldMover* mover = ScriptNotNull(ScriptNotNull(player)->get_Mover());
    PacketWriter* writer = BeginPacket(kArrival);
    RelayWriteLowByte(writer, player->get_Position() - 10);
    RelayWriteLowByte(writer, mover->get_Kind());
    RelayWriteLowByte(writer, mover->get_ReachedBase());
    FinishPacket(writer, kArrival);
}

void MatchNetRelay::SendRunnerMoved(int32_t position, int32_t base, int32_t code)
{
    if (!CanSendForBattingTeam() || !InState(kRunnerMoved, kRelayRunnerMovedStates, 2))
        return;
    MatchPlayer* player = ScriptNotNull(ScriptNotNull(get_DefenseGroup())->GetPlayerAtPosition(position));
    const NuvexEngine::Vector3 point = ScriptNotNull(player->get_Actor())->GetWorldPosition();
    PacketWriter* writer = BeginPacket(kRunnerMoved);
    RelayWriteLowByte(writer, position - 10);
    RelayWriteLowByte(writer, base);
    RelayWriteVector3(writer, point);
    RelayWriteLowByte(writer, code);
    FinishPacket(writer, kRunnerMoved);
}

void MatchNetRelay::SendThrow(ThrowRecord* record, ThrowContext* context)
{
    if (!CanSendForFieldingTeam() || !InState(kThrow, kRelayThrowStates, 3))
        return;
    ScriptNotNull(record);
    ScriptNotNull(context);
    PacketWriter* writer = BeginPacket(kThrow);
    RelayWriteLowByte(writer, ScriptNotNull(record->m_Ball)->get_Id());
    RelayWriteLowByte(writer, ScriptNotNull(record->m_SecondBall)->get_Id());
    RelayWriteLowByte(writer, record->m_Base);
    RelayWriteVector3(writer, record->m_Target);
    writer->WriteSingle(record->m_StartTime);
    writer->WriteSingle(record->m_Value2);
    writer->WriteSingle(record->m_FlightTime);
    writer->WriteSingle(record->m_Value4);
    writer->WriteSingle(record->m_Value5);
    writer->WriteSingle(record->m_Value6);
    writer->WriteBoolean(record->m_Flag1);
    writer->WriteBoolean(record->m_Flag2);
    writer->WriteBoolean(record->m_Flag3);
    writer->WriteBoolean(context->m_Flag);
    writer->WriteInt32(record->m_FielderKey);
    writer->WriteInt32(context->m_ReceiverKey);
    FinishPacket(writer, kThrow);
}

void MatchNetRelay::SendCatch(CatchRecord* record)
{
    if (!CanSendForFieldingTeam() || !InState(kCatch, kRelayCatchStates, 1))
        return;
    if (record == nullptr || record->m_Ball == nullptr)
        return;
    // The points travel without their heights.
    PacketWriter* writer = BeginPacket(kCatch);
    RelayWriteLowByte(writer, record->m_Ball->get_Id());
    RelayWriteLowByte(writer, record->m_Mode);
    writer->WriteSingle(record->m_StartTime);
    writer->WriteSingle(record->m_CatchTime);
    writer->WriteSingle(record->m_From.x);
    writer->WriteSingle(record->m_From.z);
    writer->WriteSingle(record->m_To.x);
    writer->WriteSingle(record->m_To.z);
    writer->WriteInt32(record->m_Code);
    FinishPacket(writer, kCatch);
}

void MatchNetRelay::WriteRunnerOrder(int32_t opcode, int32_t position, int32_t order, bool flag, const int32_t* states, int32_t count)
{
    if (!CanSendForFieldingTeam() || !InState(opcode, states, count))
        return;
    PacketWriter* writer = BeginPacket(opcode);
    RelayWriteLowByte(writer, position - 10);
    RelayWriteLowByte(writer, order);
    writer->WriteBoolean(flag);
    FinishPacket(writer, opcode);
}

void MatchNetRelay::SendForceOut(int32_t position, int32_t order, bool flag, int32_t /*unused*/)
{
    WriteRunnerOrder(kForceOut, position, order, flag, kRelayForceOutStates, 1);
}

void MatchNetRelay::SendTagOut(int32_t position, int32_t order, bool flag, int32_t /*unused*/)
{
    WriteRunnerOrder(kTagOut, position, order, flag, kRelayTagOutStates, 2);
}

void MatchNetRelay::SendAlignment(int32_t requestedId)
{
    if (!CanSendForFieldingTeam())
        return;
    PacketWriter* writer = BeginPacket(kAlignment);
    writer->WriteInt32(requestedId);
    FinishPacket(writer, kAlignment);
}

void MatchNetRelay::SendSubstitutionStart(bool menu, bool paused, bool sideFlag)
{
    PacketWriter* writer = BeginPacket(kPause);
    writer->WriteBoolean(menu);
    writer->WriteBoolean(paused);
    writer->WriteByte(sideFlag ? 1 : 0);
    FinishPacket(writer, kPause);
}

void MatchNetRelay::SendSubstitutionList(bool sideFlag, ScriptingListOf<ScriptingObject*>* pairs)
{
    const int32_t count = ScriptNotNull(pairs)->m_Size;
    if (count > kMaxListCount)
    {
        RelayLog(&GameLog::ErrorFormat, "Relay message {0}: {1} substitutions do not fit the count byte", kSubstitutionList, count);
        return;
    }
    PacketWriter* writer = BeginPacket(kSubstitutionList);
    writer->WriteBoolean(sideFlag);
    writer->WriteByte(static_cast<uint8_t>(count));
    for (int32_t i = 0; i < count; ++i)
    {
        SubstitutionPair* pair = ScriptNotNull(ScriptCast<SubstitutionPair>(ScriptListGet(pairs, i)));
        writer->WriteInt32(pair->m_PlayerOutId);
        writer->WriteInt32(pair->m_PlayerInId);
    }
    FinishPacket(writer, kSubstitutionList);
}

void MatchNetRelay::SendMatchEvent(int32_t value, bool flag)
{
    PacketWriter* writer = BeginPacket(kMatchEvent);
    writer->WriteInt32(value);
    writer->WriteBoolean(flag);
    FinishPacket(writer, kMatchEvent);
}

void MatchNetRelay::SendValue(int32_t value)
{
    if (!CanSendForFieldingTeam())
        return;
    PacketWriter* writer = BeginPacket(kValue);
    writer->WriteInt32(value);
    FinishPacket(writer, kValue);
}

void MatchNetRelay::SendPlayLog()
{
    if (!CanSendForFieldingTeam())
        return;
    PlayLog* log = ScriptNotNull(ScriptNotNull(m_Controller)->m_OnlinePlays);
    const int32_t count = log->get_Count();
    if (count == 0)
        return;
    if (count > kMaxListCount)
    {
        RelayLog(&GameLog::ErrorFormat, "Relay message {0}: {1} play log entries do not fit the count byte", kPlayLog, count);
        return;
    }
    // Every entry is checked before the packet is begun: a missing one
    // sends nothing.
    for (int32_t i = 0; i < count; ++i)
    {
        if (log->GetAt(i) == nullptr)
        {
            RelayLog(&GameLog::ErrorFormat, "Relay message {0}: play log entry {1} is missing", kPlayLog, i);
            return;
        }
    }
    PacketWriter* writer = BeginPacket(kPlayLog);
    writer->WriteByte(static_cast<uint8_t>(count));
    for (int32_t i = 0; i < count; ++i)
    {
        PlayLogEvent* entry = log->GetAt(i);
        writer->WriteInt32(entry->m_Player);
        RelayWriteLowByte(writer, entry->m_Inning);
        RelayWriteLowByte(writer, entry->m_Half);
        RelayWriteLowByte(writer, entry->m_Type);
        writer->WriteByte(1);
        RelayWriteLowByte(writer, entry->m_PlayerValueA);
        RelayWriteLowByte(writer, entry->m_PlayerValueB);
        RelayWriteLowByte(writer, entry->m_FixedValue);
        RelayWriteLowByte(writer, entry->m_Value);
    }
    FinishPacket(writer, kPlayLog);
}

void MatchNetRelay::SendBallHandled(FieldBall* ball, int32_t action, int32_t kind, MatchPlayer* fielder, float x, float y)
{
    if (!CanSendForFieldingTeam() || !InState(kBallHandled, kRelayBallHandledStates, 3))
        return;
    if (ball == nullptr)
        return;
    PacketWriter* writer = BeginPacket(kBallHandled);
    RelayWriteLowByte(writer, ball->get_Id());
    RelayWriteLowByte(writer, action);
    RelayWriteLowByte(writer, kind);
    RelayWriteLowByte(writer, fielder != nullptr ? fielder->get_Position() : 0);
    writer->WriteSingle(x);
    writer->WriteSingle(y);
    FinishPacket(writer, kBallHandled);
}

void MatchNetRelay::SendFielderTarget(FielderTarget* target)
{
    if (!CanSendForFieldingTeam())
        return;
    ScriptNotNull(target);
    PacketWriter* writer = BeginPacket(kFielderTarget);
    RelayWriteLowByte(writer, ScriptNotNull(target->m_Ball)->get_Id());
    RelayWriteLowByte(writer, target->m_Kind);
    writer->WriteSingle(target->m_Time);
    writer->WriteSingle(target->m_Distance);
    writer->WriteSingle(target->m_Point.x);
    writer->WriteSingle(target->m_Point.z);
    FinishPacket(writer, kFielderTarget);
}

void MatchNetRelay::SendSummary(ScriptingObject* summary)
{
    PacketWriter* writer = BeginPacket(kSummary);
    MatchSummaryWriter::Write(writer, summary);
    FinishPacket(writer, kSummary);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MatchNetRelay, Game::MatchRelayBase, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchNetRelay");
NUVEX_SCRIPT_FIELD(Game::MatchNetRelay, m_Controller);
NUVEX_SCRIPT_METHOD(Game::MatchNetRelay, HandleMessage);
NUVEX_SCRIPT_METHOD(Game::MatchNetRelay, get_Session);
