// The relay's facade, guards, dispatch and senders: every outgoing payload
// field by field, the guards and play-state refusals, and the lists whose
// count does not fit its byte.
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include "Game/Core/GameLog.h"
#include "Game/Match/Fielding/CatchChoice.h"
#include "Game/Match/Fielding/CatchMotionTables.h"
#include "Game/Match/Fielding/CatchPlan.h"
#include "Game/Match/Model/ScoreTotals.h"
#include "Game/Match/Online/testing/RelayTestSupport.h"
#include "Game/Net/MatchSummaryWriter.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PacketWriter.h"
#include "Runtime/Scripting/ScriptReflection.h"

NUVEX_RELAY_TESTING_CLASSES();

namespace
{
using RelayTesting::RelayBytes;
using RelayTesting::RelaySent;

struct RelayLogLine
{
    Game::GameLogKind kind;
    std::string text;
};

std::vector<RelayLogLine>& RelaySendLog()
{
    static std::vector<RelayLogLine> lines;
    return lines;
}

void RelaySendObserver(Game::GameLogKind kind, ScriptingStringPtr text, ScriptingObjectArray* args)
{
    std::string line = text != nullptr ? ScriptingStringToUtf8(text) : std::string();
    for (int32_t i = 0; args != nullptr && i < args->Length(); ++i)
    {
        if (int32_t* value = ScriptUnboxExact<int32_t>(args->Begin()[i]))
            line += " " + std::to_string(*value);
    }
    RelaySendLog().push_back({kind, line});
}

int32_t RelayCount(Game::GameLogKind kind)
{
    int32_t count = 0;
    for (const RelayLogLine& line : RelaySendLog())
        count += line.kind == kind ? 1 : 0;
    return count;
}

class MatchNetRelaySend : public ::testing::Test
{
protected:
    RelayTesting::RelayMatch m;

    void SetUp() override
    {
        m = RelayTesting::MakeRelayMatch(4);
        RelaySendLog().clear();
        Game::SetGameLogObserver(&RelaySendObserver);
    }
    void TearDown() override
    {
        Game::SetGameLogObserver(nullptr);
        Game::MatchSummaryWriter::SetRecordWriter(nullptr);
        RelayTesting::EndRelayMatch();
    }
    // The one packet queued since the last take.
    RelaySent One()
    {
        std::vector<RelaySent> sent = RelayTesting::TakeRelaySent();
        EXPECT_EQ(sent.size(), 1u);
        return sent.empty() ? RelaySent{0, 0, 0, {}} : sent.front();
    }
    // The fielding team (home in the top half) is the user's.
    void UserFields()
    {
        m.away->m_IsUser = false;
        m.home->m_IsUser = true;
    }
};
}  // namespace

// --- Facade and guards ---------------------------------------------------------

TEST_F(MatchNetRelaySend, ShortcutsReachTheControllersObjectsAndTheSessionSingleton)
{
    EXPECT_EQ(m.relay->get_Controller(), m.controller);
    EXPECT_EQ(m.relay->get_State(), m.state);
    EXPECT_EQ(m.relay->get_DefenseGroup(), m.defense);
    EXPECT_EQ(m.relay->get_Actions(), m.controller->m_Actions);
    EXPECT_EQ(m.relay->get_BattingTeam(), m.away) << "the away team bats in the top half";
    EXPECT_EQ(m.relay->get_FieldingTeam(), m.home);
    m.state->SetHalf(1);
    EXPECT_EQ(m.relay->get_BattingTeam(), m.home);
    EXPECT_EQ(m.relay->get_FieldingTeam(), m.away);
    EXPECT_EQ(Game::MatchNetRelay::get_Session(), Game::NetSession::get_Instance());
    Game::MatchController* other = ScriptNew<Game::MatchController>();
    m.relay->set_Controller(other);
    EXPECT_EQ(m.relay->get_Controller(), other);
}

TEST_F(MatchNetRelaySend, GuardsNeedAnOnlineKindAndATeamThisDevicePlays)
{
    struct Case
    {
        int32_t kind;
        bool isUser;
        int32_t autoPlay;
        bool relaySync;
        bool expected;
    };
    const Case cases[] = {
        {4, true, 0, false, true},   // the user controls the team
        {5, true, 0, false, true},
        {4, true, 1, false, false},  // the user's team on automatic play, not in relay play
        {4, false, 1, true, true},   // automatic in relay play
        {4, false, 1, false, false},
        {4, false, 0, true, false},  // the other device's team
        {1, true, 0, false, false},  // offline kinds never send
        {2, false, 1, true, false},
        {6, true, 0, true, false},
    };
    for (const Case& c : cases)
    {
        m.SetKind(c.kind);
        m.state->m_AutoPlayAllowed = c.relaySync;
        for (int32_t half = 0; half < 2; ++half)
        {
            m.state->SetHalf(half);
            Game::MatchTeam* batting = half == 0 ? m.away : m.home;
            Game::MatchTeam* fielding = half == 0 ? m.home : m.away;
            batting->m_IsUser = c.isUser;
            batting->m_AutoPlay = c.autoPlay;
            fielding->m_IsUser = false;
            fielding->m_AutoPlay = 0;
            EXPECT_EQ(m.relay->CanSendForBattingTeam(), c.expected) << "kind " << c.kind << " half " << half;
            EXPECT_FALSE(m.relay->CanSendForFieldingTeam()) << "kind " << c.kind << " half " << half;
            fielding->m_IsUser = c.isUser;
            fielding->m_AutoPlay = c.autoPlay;
            batting->m_IsUser = false;
            batting->m_AutoPlay = 0;
            EXPECT_EQ(m.relay->CanSendForFieldingTeam(), c.expected) << "kind " << c.kind << " half " << half;
            EXPECT_FALSE(m.relay->CanSendForBattingTeam()) << "kind " << c.kind << " half " << half;
        }
    }
}

// --- Dispatch ------------------------------------------------------------------

namespace
{
// Records which handler a message reached.
class RelayDispatchProbe : public Game::MatchNetRelay
{
public:
    static std::vector<std::string>& Reached()
    {
        static std::vector<std::string> reached;
        return reached;
    }
#define NUVEX_RELAY_PROBE(Name) \
    void Name(Game::PacketReader*) override { Reached().push_back(#Name); }
    NUVEX_RELAY_PROBE(OnControlModes)
    NUVEX_RELAY_PROBE(OnSyncStep)
    NUVEX_RELAY_PROBE(OnResumeSnapshot)
    NUVEX_RELAY_PROBE(OnNextBatter)
    NUVEX_RELAY_PROBE(OnSituation)
    NUVEX_RELAY_PROBE(OnCountAndPitcher)
    NUVEX_RELAY_PROBE(OnPitchReady)
    NUVEX_RELAY_PROBE(OnPitchAck)
    NUVEX_RELAY_PROBE(OnPitch)
    NUVEX_RELAY_PROBE(OnSwing)
    NUVEX_RELAY_PROBE(OnBattedBall)
    NUVEX_RELAY_PROBE(OnPeerReady)
    NUVEX_RELAY_PROBE(OnBatterInput)
    NUVEX_RELAY_PROBE(OnRunnerPlaced)
    NUVEX_RELAY_PROBE(OnRunnerMoved)
    NUVEX_RELAY_PROBE(OnThrow)
    NUVEX_RELAY_PROBE(OnCatch)
    NUVEX_RELAY_PROBE(OnRunnerOrder)
    NUVEX_RELAY_PROBE(OnRunnerOrderInPlay)
    NUVEX_RELAY_PROBE(OnDefenseSetting)
    NUVEX_RELAY_PROBE(OnTimeout)
    NUVEX_RELAY_PROBE(OnSubstitutionResult)
    NUVEX_RELAY_PROBE(OnHalfInningEnd)
    NUVEX_RELAY_PROBE(OnScore)
    NUVEX_RELAY_PROBE(OnMatchEvent)
    NUVEX_RELAY_PROBE(OnPlayLog)
    NUVEX_RELAY_PROBE(OnLineup)
    NUVEX_RELAY_PROBE(OnBallHandled)
    NUVEX_RELAY_PROBE(OnMatchEnd)
    NUVEX_RELAY_PROBE(OnFielderTarget)
#undef NUVEX_RELAY_PROBE
};
}  // namespace

NUVEX_SCRIPT_CLASS(RelayDispatchProbe, Game::MatchNetRelay, NUVEX_GAME_ASSEMBLY, "RelayTesting", "RelayDispatchProbe");

TEST_F(MatchNetRelaySend, HandleMessageReachesTheThirtyHandlersAndRefusesEveryOtherOpcodeUnread)
{
    struct Route
    {
        int32_t opcode;
        const char* handler;
    };
    const Route routes[] = {
        {10026, "OnControlModes"},      {10028, "OnSyncStep"},        {10030, "OnResumeSnapshot"},   {10033, "OnNextBatter"},
        {10034, "OnSituation"},         {10036, "OnCountAndPitcher"}, {10037, "OnPitchReady"},       {10040, "OnPitchAck"},
        {10041, "OnPitch"},             {10044, "OnSwing"},           {10046, "OnBattedBall"},       {10048, "OnPeerReady"},
        {10050, "OnBatterInput"},       {10052, "OnRunnerPlaced"},    {10054, "OnRunnerMoved"},      {10056, "OnThrow"},
        {10058, "OnCatch"},             {10060, "OnRunnerOrder"},     {10062, "OnRunnerOrderInPlay"}, {10068, "OnDefenseSetting"},
        {10070, "OnTimeout"},           {10072, "OnSubstitutionResult"}, {10073, "OnHalfInningEnd"}, {10074, "OnScore"},
        {10077, "OnMatchEvent"},        {10080, "OnPlayLog"},         {10081, "OnLineup"},           {10083, "OnBallHandled"},
        {10084, "OnMatchEnd"},          {10086, "OnFielderTarget"},
    };
    RelayDispatchProbe* probe = ScriptNew<RelayDispatchProbe>();
    probe->m_Controller = m.controller;
    for (int32_t opcode = 10000; opcode <= 10100; ++opcode)
    {
        RelayDispatchProbe::Reached().clear();
        ScriptingArrayOf<uint8_t>* bytes = ScriptNewArray<uint8_t>(4);
        Game::PacketReader* reader = ScriptNew<Game::PacketReader>();
        reader->ConstructOverBytes(bytes);
        const Route* route = nullptr;
        for (const Route& r : routes)
            route = r.opcode == opcode ? &r : route;
        const bool handled = probe->HandleMessage(opcode, reader);
        if (route != nullptr)
        {
            EXPECT_TRUE(handled) << opcode;
            ASSERT_EQ(RelayDispatchProbe::Reached().size(), 1u) << opcode;
            EXPECT_EQ(RelayDispatchProbe::Reached().front(), route->handler) << opcode;
        }
        else
        {
            EXPECT_FALSE(handled) << opcode;
            EXPECT_TRUE(RelayDispatchProbe::Reached().empty()) << opcode;
            EXPECT_EQ(reader->get_Position(), 0) << "opcode " << opcode << " is left unread";
        }
    }
}

// --- Payloads ------------------------------------------------------------------

TEST_F(MatchNetRelaySend, EveryFixedPayloadIsWrittenFieldByFieldInPlayMode14OnTheMatchSlot)
{
    Game::MatchState* s = m.state;
    s->m_Strikes = 2;
    s->m_Balls = 3;
    s->m_PitchKind = 0x01020304;
    s->m_PitchSpeed = 141.5f;
    s->m_PitchSpeedRoll = 0.25f;
    s->m_PitchPower = 0.75f;
    s->m_PitchQuality = 3.5f;
    s->PitchTarget = NuvexEngine::Vector2(-0.5f, 1.25f);
    s->m_PitchAim = 2;
    s->m_PitchIntent = 1;
    s->m_PickoffBase = 5;
    s->m_SituationCode = 4;
    s->m_BuntStance = true;
    s->m_BuntKind = 6;
    s->m_ThrowPending = true;
    s->m_ThrowTarget = NuvexEngine::Vector3(1.5f, 2.5f, 9.0f);
    s->m_ThrowValueA = 10.0f;
    s->m_ThrowValueB = 20.0f;
    s->m_ThrowValueC = 30.0f;
    s->m_Steals->SetJump(1, 0.5f);
    s->m_Steals->SetJump(2, 1.5f);
    s->m_Steals->SetJump(3, 2.5f);
    s->m_Steals->SetGo(2, true);

    struct Case
    {
        const char* name;
        bool fielding;  // guard F (else B or none)
        std::function<void()> send;
        int32_t opcode;
        RelayBytes payload;
    };
    Game::MatchNetRelay* r = m.relay;
    const Case cases[] = {
        {"control mode", false, [r] { r->SendControlMode(0x106); }, 10025, RelayBytes().U8(6)},
        {"sync step", false, [r] { r->SendStep(14); }, 10027, RelayBytes().U8(14)},
        {"intentional walk", true, [r] { r->SendStartPitch(0); }, 10035, RelayBytes().Bool(false).U8(2).U8(3)},
        {"intentional walk flag", true, [r] { r->SendStartPitch(7); }, 10035, RelayBytes().Bool(true).U8(2).U8(3)},
        {"steal orders", false, [r] { r->SendRunnerJumps(); }, 10038,
         RelayBytes().F32(0.5f).F32(1.5f).F32(2.5f).Bool(false).Bool(true).Bool(false)},
        {"pitch", true, [r] { r->SendPitch(); }, 10039,
         RelayBytes().I32(0x01020304).F32(141.5f).F32(0.25f).F32(0.75f).F32(3.5f).F32(-0.5f).F32(1.25f).U8(2).U8(1).U8(5).Bool(true)},
        {"stance", false, [r] { r->SendBattingStance(); }, 10043, RelayBytes().Bool(true).U8(6)},
        {"ready", false, [r] { r->SendReady(); }, 10047, RelayBytes().U8(4)},
        {"batter input", false, [r] { r->SendBatterInput(); }, 10049,
         RelayBytes().U8(4).Bool(true).F32(1.5f).F32(2.5f).F32(20.0f).F32(10.0f).F32(30.0f)},
        {"defence setting", true, [r] { r->SendAlignment(-2); }, 10067, RelayBytes().I32(-2)},
        {"time-out", false, [r] { r->SendSubstitutionStart(true, false, true); }, 10069, RelayBytes().Bool(true).Bool(false).U8(1)},
        {"match event", false, [r] { r->SendMatchEvent(77, true); }, 10076, RelayBytes().I32(77).Bool(true)},
        {"value", true, [r] { r->SendValue(-9); }, 10078, RelayBytes().I32(-9)},
    };
    for (const Case& c : cases)
    {
        m.away->m_IsUser = !c.fielding;
        m.home->m_IsUser = c.fielding;
        RelaySendLog().clear();
        c.send();
        const RelaySent sent = One();
        EXPECT_EQ(sent.opcode, c.opcode) << c.name;
        EXPECT_EQ(sent.mode, 14) << c.name;
        EXPECT_EQ(sent.slot, 2) << c.name;
        EXPECT_EQ(sent.payload, c.payload.bytes) << c.name;
        EXPECT_EQ(RelayCount(Game::GameLogKind::InfoFormat), 1) << c.name << ": one info line per packet";
    }
}

TEST_F(MatchNetRelaySend, BattedBallCarriesTheHitAndTheCatchPlanOrItsZeroBlock)
{
    Game::MatchState* s = m.state;
    s->m_BatContactPoint = NuvexEngine::Vector3(1.0f, 2.0f, 3.0f);
    s->m_LaunchA = 4.0f;
    s->m_LaunchB = -45.0f;
    s->m_LaunchC = 6.0f;
    s->m_SwingPoint = NuvexEngine::Vector2(7.0f, 8.0f);
    s->m_HitKind = 100;
    s->m_HitDetail = 9;
    s->m_LaunchFlag = true;
    s->m_LaunchD = 10.0f;
    s->m_LaunchE = 11.0f;
    s->m_SituationCode = 10;
    s->m_Foul = true;
    RelayBytes head;
    head.F32(1.0f).F32(2.0f).F32(3.0f).F32(4.0f).F32(-45.0f).F32(6.0f).F32(7.0f).F32(8.0f);
    head.U8(100).U8(9).Bool(true).F32(10.0f).F32(11.0f).U8(10).Bool(true);

    m.relay->SendBattedBall();
    RelayBytes unset = head;
    for (int32_t i = 0; i < 7; ++i)
        unset.U8(0);
    unset.Bool(false).Bool(false);
    for (int32_t i = 0; i < 8; ++i)
        unset.F32(0.0f);
    unset.I32(0);
    EXPECT_EQ(One().payload, unset.bytes) << "an unset plan is its zero block";

    const float values[8] = {1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 6.5f, 7.5f, 8.5f};
    m.plan->Set(3, 260, 1, 2, 13, 4, true, values, false, 12345);
    m.relay->SendBattedBall();
    RelayBytes set = head;
    set.U8(1).U8(3).U8(4).U8(1).U8(2).U8(13).U8(4).Bool(true).Bool(false);
    for (float v : values)
        set.F32(v);
    set.I32(12345);
    EXPECT_EQ(One().payload, set.bytes) << "the ball id 260 goes as its low byte 4";
    EXPECT_EQ(set.bytes.size(), unset.bytes.size()) << "both forms are the same size";
}

TEST_F(MatchNetRelaySend, TheCatchPlanMadeHereGoesOutAsItsChoiceAndComesBackThroughApplyRemote)
{
    Game::FielderMotion* shortstop = RelayTesting::PlaceRelayFielder(m, 6);
    Game::CatchMotionRow* row = RelayTesting::AddRelayCatchMotion(3100, 0.25f, 0.5f);
    Game::CatchChoice* choice = ScriptNew<Game::CatchChoice>();
    choice->m_Fielder = shortstop;
    choice->m_BallClass = 1;
    choice->m_ReachMode = 2;
    choice->m_ApproachSide = 3;
    choice->m_MotionKind = 4;
    choice->m_OnTheFly = true;
    choice->m_CatchPoint = NuvexEngine::Vector3(-12.5f, 0.0f, 40.25f);
    choice->m_CatchHeight = 150.0f;
    choice->m_CatchTime = 2.75f;
    choice->m_ApproachAngle = -33.0f;
    choice->m_BallSpeedKmh = 88.0f;
    choice->m_NeededSpeed = 4.5f;
    choice->m_SpareTime = 0.375f;
    choice->m_Motion = row;
    m.plan->m_Choice = choice;
    m.plan->set_Active(true);
    m.plan->m_BallId = 4;
    m.fielders->set_PlayCode(5);

    m.relay->SendBattedBall();
    const RelaySent sent = One();
    RelayBytes block;
    block.U8(1).U8(5).U8(4).U8(6).U8(2).U8(3).U8(4).Bool(true).Bool(false);
    block.F32(-12.5f).F32(40.25f).F32(150.0f).F32(2.75f).F32(-33.0f).F32(88.0f).F32(4.5f).F32(0.375f).I32(3100);
    ASSERT_GE(sent.payload.size(), block.bytes.size());
    EXPECT_EQ(std::vector<uint8_t>(sent.payload.end() - static_cast<std::ptrdiff_t>(block.bytes.size()), sent.payload.end()), block.bytes)
        << "play code, ball, position, reach, side, kind, flags, the eight values and the motion id";

    // The peer's side: nothing planned, then the packet.
    m.plan->Reset();
    m.fielders->set_PlayCode(0);
    shortstop->m_Task = 0;
    ScriptingArrayOf<uint8_t>* bytes = ScriptNewArray<uint8_t>(static_cast<int32_t>(sent.payload.size()));
    for (size_t i = 0; i < sent.payload.size(); ++i)
        (*bytes)[static_cast<int32_t>(i)] = sent.payload[i];
    Game::PacketReader* reader = ScriptNew<Game::PacketReader>();
    reader->ConstructOverBytes(bytes);
    ASSERT_TRUE(m.relay->HandleMessage(10046, reader));

    Game::CatchChoice* got = m.plan->get_Choice();
    ASSERT_NE(got, nullptr);
    EXPECT_NE(got, choice);
    EXPECT_TRUE(m.plan->get_Active());
    EXPECT_EQ(got->m_Fielder, shortstop);
    EXPECT_EQ(got->m_BallClass, 1) << "on the fly";
    EXPECT_EQ(got->m_ReachMode, 2);
    EXPECT_EQ(got->m_ApproachSide, 3);
    EXPECT_EQ(got->m_MotionKind, 4);
    EXPECT_TRUE(got->m_OnTheFly);
    EXPECT_FALSE(got->m_AfterFence);
    EXPECT_EQ(got->m_CatchPoint, NuvexEngine::Vector3(-12.5f, 0.0f, 40.25f));
    EXPECT_FLOAT_EQ(got->m_CatchHeight, 150.0f);
    EXPECT_FLOAT_EQ(got->m_CatchTime, 2.75f);
    EXPECT_FLOAT_EQ(got->m_ApproachAngle, -33.0f);
    EXPECT_FLOAT_EQ(got->m_BallSpeedKmh, 88.0f);
    EXPECT_FLOAT_EQ(got->m_NeededSpeed, 4.5f);
    EXPECT_FLOAT_EQ(got->m_SpareTime, 0.375f);
    EXPECT_EQ(got->m_Motion, row);
    EXPECT_FLOAT_EQ(m.plan->get_CatchTime(), 2.75f);
    EXPECT_EQ(m.fielders->get_PlayCode(), 5);
    EXPECT_EQ(shortstop->m_Task, 3);
    EXPECT_FLOAT_EQ(shortstop->m_TaskStartTime, 3.0f);
    EXPECT_FLOAT_EQ(shortstop->m_TaskTime, 3.25f);
    Game::CatchMotionTable::get_Instance()->Clear();
}

TEST_F(MatchNetRelaySend, RunnerFieldingAndTargetRecordsAreWrittenWithoutHeightsWhereTheWireHasNone)
{
    UserFields();
    Game::MatchPlayer* runner = RelayTesting::PlaceRelayRunner(m, 13, 7, NuvexEngine::Vector3(0.0f, 0.0f, 0.0f));
    runner->m_Mover->m_Kind = 11;
    runner->m_Mover->set_ReachedBase(3);
    m.relay->SendArrival(runner);
    EXPECT_EQ(One().payload, RelayBytes().U8(3).U8(11).U8(3).bytes) << "position 13 goes as the byte 3";

    m.relay->SendForceOut(10, 2, true, 99);
    EXPECT_EQ(One().payload, RelayBytes().U8(0).U8(2).Bool(true).bytes) << "position 10 goes as 0; the last argument is not sent";
    m.relay->SendTagOut(12, 1, false, 0);
    const RelaySent tag = One();
    EXPECT_EQ(tag.opcode, 10061);
    EXPECT_EQ(tag.payload, RelayBytes().U8(2).U8(1).Bool(false).bytes);

    Game::FieldBall* ball = Game::MatchNew<Game::FieldBall>(2);
    Game::FieldBall* second = Game::MatchNew<Game::FieldBall>(3);
    Game::ThrowRecord* thrown = ScriptNew<Game::ThrowRecord>();
    thrown->m_Ball = ball;
    thrown->m_SecondBall = second;
    thrown->m_Base = 4;
    thrown->m_Target = NuvexEngine::Vector3(1.0f, 2.0f, 3.0f);
    thrown->m_StartTime = 0.5f;
    thrown->m_Value2 = 0.6f;
    thrown->m_FlightTime = 0.7f;
    thrown->m_Value4 = 0.8f;
    thrown->m_Value5 = 0.9f;
    thrown->m_Value6 = 1.1f;
    thrown->m_Flag1 = true;
    thrown->m_Flag3 = true;
    thrown->m_FielderKey = 501;
    Game::ThrowContext* context = ScriptNew<Game::ThrowContext>();
    context->m_Flag = true;
    context->m_ReceiverKey = -502;
    m.relay->SendThrow(thrown, context);
    EXPECT_EQ(One().payload, RelayBytes()
                                 .U8(2).U8(3).U8(4).F32(1.0f).F32(2.0f).F32(3.0f).F32(0.5f).F32(0.6f).F32(0.7f).F32(0.8f).F32(0.9f).F32(1.1f)
                                 .Bool(true).Bool(false).Bool(true).Bool(true).I32(501).I32(-502).bytes);

    Game::CatchRecord* caught = ScriptNew<Game::CatchRecord>();
    caught->m_Ball = ball;
    caught->m_Mode = 5;
    caught->m_StartTime = 1.0f;
    caught->m_CatchTime = 2.0f;
    caught->m_From = NuvexEngine::Vector3(3.0f, 99.0f, 4.0f);
    caught->m_To = NuvexEngine::Vector3(5.0f, 98.0f, 6.0f);
    caught->m_Code = 70000;
    m.relay->SendCatch(caught);
    EXPECT_EQ(One().payload, RelayBytes().U8(2).U8(5).F32(1.0f).F32(2.0f).F32(3.0f).F32(4.0f).F32(5.0f).F32(6.0f).I32(70000).bytes);

    Game::FielderTarget* target = ScriptNew<Game::FielderTarget>();
    target->m_Ball = second;
    target->m_Kind = 2;
    target->m_Time = 1.25f;
    target->m_Distance = 30.0f;
    target->m_Point = NuvexEngine::Vector3(10.0f, 97.0f, 20.0f);
    m.relay->SendFielderTarget(target);
    EXPECT_EQ(One().payload, RelayBytes().U8(3).U8(2).F32(1.25f).F32(30.0f).F32(10.0f).F32(20.0f).bytes);

    Game::MatchPlayer* fielder = ScriptNew<Game::MatchPlayer>();
    fielder->m_Position = 6;
    m.relay->SendBallHandled(ball, 2, 1, fielder, -1.5f, 2.5f);
    EXPECT_EQ(One().payload, RelayBytes().U8(2).U8(2).U8(1).U8(6).F32(-1.5f).F32(2.5f).bytes);
    m.relay->SendBallHandled(ball, 1, 3, nullptr, 0.0f, 0.0f);
    EXPECT_EQ(One().payload, RelayBytes().U8(2).U8(1).U8(3).U8(0).F32(0.0f).F32(0.0f).bytes) << "no fielder is position 0";
}

TEST_F(MatchNetRelaySend, RunnerMovedCarriesTheActorPositionOfThePlayerThere)
{
    RelayTesting::PlaceRelayRunner(m, 11, 8, NuvexEngine::Vector3(19.1f, 0.0f, 19.4f));
    m.SetPlayState(21);
    m.relay->SendRunnerMoved(11, 2, 5);
    const RelaySent sent = One();
    EXPECT_EQ(sent.opcode, 10053);
    EXPECT_EQ(sent.payload, RelayBytes().U8(1).U8(2).F32(19.1f).F32(0.0f).F32(19.4f).U8(5).bytes);
}

// --- Guards, states and refusals -------------------------------------------------

TEST_F(MatchNetRelaySend, SendersWithStatesRefuseOthersWithAWarningNamingTheStateAndSendNothing)
{
    UserFields();
    Game::MatchPlayer* runner = RelayTesting::PlaceRelayRunner(m, 11, 8, NuvexEngine::Vector3(0.0f, 0.0f, 0.0f));
    Game::FieldBall* ball = Game::MatchNew<Game::FieldBall>(1);
    Game::ThrowRecord* thrown = ScriptNew<Game::ThrowRecord>();
    thrown->m_Ball = ball;
    thrown->m_SecondBall = ball;
    Game::ThrowContext* context = ScriptNew<Game::ThrowContext>();
    Game::CatchRecord* caught = ScriptNew<Game::CatchRecord>();
    caught->m_Ball = ball;
    struct Case
    {
        const char* name;
        bool batting;
        std::vector<int32_t> allowed;
        std::function<void()> send;
    };
    Game::MatchNetRelay* r = m.relay;
    const Case cases[] = {
        {"10051", false, {26}, [&] { r->SendArrival(runner); }},
        {"10053", true, {26, 21}, [&] { r->SendRunnerMoved(11, 2, 1); }},
        {"10055", false, {26, 23, 19}, [&] { r->SendThrow(thrown, context); }},
        {"10057", false, {26}, [&] { r->SendCatch(caught); }},
        {"10059", false, {26}, [&] { r->SendForceOut(11, 0, true, 0); }},
        {"10061", false, {26, 25}, [&] { r->SendTagOut(11, 0, true, 0); }},
        {"10082", false, {23, 26, 25}, [&] { r->SendBallHandled(ball, 0, 0, nullptr, 0.0f, 0.0f); }},
    };
    for (const Case& c : cases)
    {
        m.away->m_IsUser = c.batting;
        m.home->m_IsUser = !c.batting;
        for (int32_t playState = 0; playState <= 36; ++playState)
        {
            m.SetPlayState(playState);
            RelaySendLog().clear();
            c.send();
            const bool allowed = std::find(c.allowed.begin(), c.allowed.end(), playState) != c.allowed.end();
            const std::vector<RelaySent> sent = RelayTesting::TakeRelaySent();
            EXPECT_EQ(sent.size(), allowed ? 1u : 0u) << c.name << " in state " << playState;
            EXPECT_EQ(RelayCount(Game::GameLogKind::WarningFormat), allowed ? 0 : 1) << c.name << " in state " << playState;
            if (!allowed && !RelaySendLog().empty())
            {
                EXPECT_NE(RelaySendLog().front().text.find(" " + std::to_string(playState)), std::string::npos)
                    << c.name << ": the warning names the state";
            }
        }
    }
    // The example of the arrival: state 25 warns, state 26 sends three bytes.
    m.away->m_IsUser = false;
    m.home->m_IsUser = true;
    m.SetPlayState(25);
    RelaySendLog().clear();
    r->SendArrival(runner);
    EXPECT_TRUE(RelayTesting::TakeRelaySent().empty());
    EXPECT_EQ(RelayCount(Game::GameLogKind::WarningFormat), 1);
    m.SetPlayState(26);
    r->SendArrival(runner);
    EXPECT_EQ(One().payload.size(), 3u);
}

TEST_F(MatchNetRelaySend, ADeviceThatMayNotSendNeitherWritesNorLogsEvenInAWrongState)
{
    // Neither team is this device's: every guarded sender stays silent.
    m.away->m_IsUser = false;
    m.home->m_IsUser = false;
    Game::MatchPlayer* runner = RelayTesting::PlaceRelayRunner(m, 11, 8, NuvexEngine::Vector3(0.0f, 0.0f, 0.0f));
    Game::FieldBall* ball = Game::MatchNew<Game::FieldBall>(1);
    for (int32_t playState : {26, 1})
    {
        m.SetPlayState(playState);
        RelaySendLog().clear();
        m.relay->SendStartPitch(1);
        m.relay->SendRunnerJumps();
        m.relay->SendPitch();
        m.relay->SendBattingStance();
        m.relay->SendBattedBall();
        m.relay->SendReady();
        m.relay->SendBatterInput();
        m.relay->SendArrival(runner);
        m.relay->SendRunnerMoved(11, 2, 1);
        m.relay->SendThrow(nullptr, nullptr);
        m.relay->SendCatch(nullptr);
        m.relay->SendForceOut(11, 0, true, 0);
        m.relay->SendTagOut(11, 0, true, 0);
        m.relay->SendAlignment(3);
        m.relay->SendValue(3);
        m.relay->SendPlayLog();
        m.relay->SendBallHandled(ball, 0, 0, nullptr, 0.0f, 0.0f);
        m.relay->SendFielderTarget(nullptr);
        EXPECT_TRUE(RelayTesting::TakeRelaySent().empty()) << "state " << playState;
        EXPECT_TRUE(RelaySendLog().empty()) << "state " << playState;
    }
}

TEST_F(MatchNetRelaySend, OfflineTheGuardedSendersLeaveTheSessionAloneAndTheUnguardedStillSend)
{
    m.SetKind(1);
    Game::NetSession* session = m.session;
    const int64_t before = session->m_SendBuffer->get_Position();
    m.relay->SendStartPitch(0);
    m.relay->SendPitch();
    m.relay->SendBattingStance();
    m.relay->SendBattedBall();
    m.relay->SendReady();
    m.relay->SendBatterInput();
    m.relay->SendAlignment(1);
    m.relay->SendValue(1);
    m.relay->SendPlayLog();
    EXPECT_TRUE(RelayTesting::TakeRelaySent().empty());
    EXPECT_EQ(session->m_SendBuffer->get_Position(), before) << "nothing is written either";

    m.relay->SendControlMode(5);
    m.relay->SendStep(3);
    m.relay->SendSubstitutionStart(false, true, false);
    m.relay->SendSubstitutionList(false, ScriptListNew<ScriptingObject*>(0));
    m.relay->SendMatchEvent(1, false);
    m.relay->SendSummary(ScriptNew<ScriptingObject>());
    std::vector<int32_t> opcodes;
    for (const RelaySent& sent : RelayTesting::TakeRelaySent())
        opcodes.push_back(sent.opcode);
    EXPECT_EQ(opcodes, (std::vector<int32_t>{10025, 10027, 10069, 10071, 10076, 10087}));
}

TEST_F(MatchNetRelaySend, SyncStepIsStoredBeforeItIsSentOnlineOrNot)
{
    for (int32_t kind : {4, 1})
    {
        m.SetKind(kind);
        m.relay->SendStep(22);
        EXPECT_EQ(m.state->m_OnlineCounter, 22) << kind;
        EXPECT_EQ(One().payload, RelayBytes().U8(22).bytes) << kind;
    }
    // A session that was never started queues nothing; the step is kept.
    RelayTesting::ClearRelaySession();
    m.relay->SendStep(6);
    m.relay->SendControlMode(5);
    EXPECT_EQ(m.state->m_OnlineCounter, 6);
    EXPECT_TRUE(RelayTesting::TakeRelaySent().empty());
}

TEST_F(MatchNetRelaySend, StealOrdersAreValidatedOnEveryCallBeforeTheGuard)
{
    m.SetKind(1);
    m.relay->SendRunnerJumps();
    EXPECT_EQ(m.judge->m_Validations, 1) << "offline too";
    EXPECT_TRUE(RelayTesting::TakeRelaySent().empty());
    m.SetKind(4);
    m.away->m_IsUser = false;
    m.relay->SendRunnerJumps();
    EXPECT_EQ(m.judge->m_Validations, 2) << "a device that may not send validates too";
    m.away->m_IsUser = true;
    m.relay->SendRunnerJumps();
    EXPECT_EQ(m.judge->m_Validations, 3);
    EXPECT_EQ(One().opcode, 10038);
}

TEST_F(MatchNetRelaySend, NullCatchRecordsAndBallsSendNothingSilently)
{
    UserFields();
    m.relay->SendCatch(nullptr);
    m.relay->SendCatch(ScriptNew<Game::CatchRecord>());
    m.relay->SendBallHandled(nullptr, 1, 1, nullptr, 0.0f, 0.0f);
    EXPECT_TRUE(RelayTesting::TakeRelaySent().empty());
    EXPECT_TRUE(RelaySendLog().empty());
}

TEST_F(MatchNetRelaySend, PlayLogSendsEachEntryWithTheConstantOneAfterItsCodes)
{
    UserFields();
    m.relay->SendPlayLog();
    EXPECT_TRUE(RelayTesting::TakeRelaySent().empty()) << "an empty log sends no packet";

    Game::PlayLog* log = m.controller->m_OnlinePlays;
    for (int32_t i = 0; i < 2; ++i)
    {
        Game::PlayLogEvent* entry = ScriptNew<Game::PlayLogEvent>();
        entry->m_Player = 1000 + i;
        entry->m_Inning = 9;
        entry->m_Half = i;
        entry->m_Type = 12;
        entry->m_PlayerValueA = 1;
        entry->m_PlayerValueB = 2;
        entry->m_FixedValue = 3;
        entry->m_Value = 300;
        log->Add(entry);
    }
    m.relay->SendPlayLog();
    RelayBytes expected;
    expected.U8(2);
    for (int32_t i = 0; i < 2; ++i)
        expected.I32(1000 + i).U8(9).U8(i).U8(12).U8(1).U8(1).U8(2).U8(3).U8(300 & 0xFF);
    const RelaySent sent = One();
    EXPECT_EQ(sent.payload, expected.bytes);
    EXPECT_EQ(sent.payload.size(), 1u + 2u * 12u);

    // A missing entry: an error line, nothing sent.
    ScriptListAdd(log->m_Events, static_cast<Game::PlayLogEvent*>(nullptr));
    RelaySendLog().clear();
    m.relay->SendPlayLog();
    EXPECT_TRUE(RelayTesting::TakeRelaySent().empty());
    EXPECT_EQ(RelayCount(Game::GameLogKind::ErrorFormat), 1);
}

TEST_F(MatchNetRelaySend, ListsLongerThanTheirCountByteAreRefusedWithAnError)
{
    UserFields();
    // 255 entries fit the byte; 256 would wrap to 0 and the peer would
    // misread every record after it.
    Game::PlayLog* log = m.controller->m_OnlinePlays;
    for (int32_t i = 0; i < 255; ++i)
        log->Add(ScriptNew<Game::PlayLogEvent>());
    m.relay->SendPlayLog();
    const RelaySent full = One();
    EXPECT_EQ(full.payload.front(), 255);
    EXPECT_EQ(full.payload.size(), 1u + 255u * 12u);
    log->Add(ScriptNew<Game::PlayLogEvent>());
    RelaySendLog().clear();
    m.relay->SendPlayLog();
    EXPECT_TRUE(RelayTesting::TakeRelaySent().empty());
    EXPECT_EQ(RelayCount(Game::GameLogKind::ErrorFormat), 1);

    ScriptingListOf<ScriptingObject*>* pairs = ScriptListNew<ScriptingObject*>(0);
    for (int32_t i = 0; i < 255; ++i)
        ScriptListAdd(pairs, static_cast<ScriptingObject*>(Game::MatchNew<Game::SubstitutionPair>(i, 1000 + i)));
    m.relay->SendSubstitutionList(true, pairs);
    const RelaySent list = One();
    EXPECT_EQ(list.payload.size(), 2u + 255u * 8u);
    EXPECT_EQ(std::vector<uint8_t>(list.payload.begin(), list.payload.begin() + 10),
              RelayBytes().Bool(true).U8(255).I32(0).I32(1000).bytes)
        << "out id, then in id";
    ScriptListAdd(pairs, static_cast<ScriptingObject*>(Game::MatchNew<Game::SubstitutionPair>(1, 2)));
    RelaySendLog().clear();
    m.relay->SendSubstitutionList(true, pairs);
    EXPECT_TRUE(RelayTesting::TakeRelaySent().empty());
    EXPECT_EQ(RelayCount(Game::GameLogKind::ErrorFormat), 1);
}

namespace
{
void RelayWriteTestSummary(Game::PacketWriter* writer, ScriptingObject*)
{
    writer->WriteInt32(42);
}
}  // namespace

TEST_F(MatchNetRelaySend, SummaryIsWrittenByTheProtocolsRecordWriter)
{
    m.relay->SendSummary(ScriptNew<ScriptingObject>());
    EXPECT_TRUE(One().payload.empty()) << "no record writer installed: an empty record";
    Game::MatchSummaryWriter::SetRecordWriter(&RelayWriteTestSummary);
    m.relay->SendSummary(ScriptNew<ScriptingObject>());
    EXPECT_EQ(One().payload, RelayBytes().I32(42).bytes);
}
