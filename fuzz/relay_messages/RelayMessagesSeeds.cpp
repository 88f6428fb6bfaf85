// Writes the seed corpus of fuzz_relay_messages into the folder given on the
// command line: the payloads the relay's own senders write on a small
// online match, each as the message the peer receives for it (the sender's
// opcode + 1; the pitch's two halves as 10041), and a few messages written
// field by field (control modes, sync steps, a resume snapshot, a cut one).
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>
#include "Game/Match/Model/ScoreTotals.h"
#include "Game/Match/Online/testing/RelayTestSupport.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Threads/Thread.h"

NUVEX_RELAY_TESTING_CLASSES();

namespace
{
constexpr int32_t kRelaySeedOpcodes[] = {10026, 10028, 10030, 10033, 10034, 10036, 10037, 10040, 10041, 10044,
                                         10046, 10048, 10050, 10052, 10054, 10056, 10058, 10060, 10062, 10068,
                                         10070, 10072, 10073, 10074, 10077, 10080, 10081, 10083, 10084, 10086};

int32_t RelaySeedIndex(int32_t opcode)
{
    for (int32_t i = 0; i < static_cast<int32_t>(sizeof(kRelaySeedOpcodes) / sizeof(kRelaySeedOpcodes[0])); ++i)
        if (kRelaySeedOpcodes[i] == opcode)
            return i;
    return -1;
}

void RelaySeedWrite(const std::string& folder, const std::string& name, int32_t opcode, int32_t playState, int32_t flags,
                    const std::vector<uint8_t>& payload)
{
    const int32_t index = RelaySeedIndex(opcode);
    if (index < 0)
        return;
    std::ofstream file(folder + "/" + name, std::ios::binary);
    const uint8_t head[3] = {static_cast<uint8_t>(index), static_cast<uint8_t>(playState), static_cast<uint8_t>(flags)};
    file.write(reinterpret_cast<const char*>(head), 3);
    file.write(reinterpret_cast<const char*>(payload.data()), static_cast<std::streamsize>(payload.size()));
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 1;
    }
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    const std::string folder = argv[1];

    RelayTesting::RelayMatch m = RelayTesting::MakeRelayMatch(4);
    Game::MatchNetRelay* r = m.relay;
    Game::MatchState* s = m.state;
    s->m_PitchKind = 5;
    s->m_PitchSpeed = 141.0f;
    s->m_PitchPower = 0.5f;
    s->PitchTarget = NuvexEngine::Vector2(0.1f, 1.2f);
    s->m_PickoffBase = 5;
    s->m_HitKind = 1;
    s->m_SituationCode = 10;
    s->m_BatContactPoint = NuvexEngine::Vector3(0.0f, 1.0f, 0.5f);
    s->m_LaunchB = 20.0f;
    Game::MatchPlayer* runner = RelayTesting::PlaceRelayRunner(m, 11, 100, NuvexEngine::Vector3(19.1f, 0.0f, 19.4f));
    runner->m_Mover->m_Kind = 9;
    runner->m_Mover->set_ReachedBase(1);
    Game::FieldBall* ball = Game::MatchNew<Game::FieldBall>(1);
    Game::ThrowRecord* thrown = ScriptNew<Game::ThrowRecord>();
    thrown->m_Ball = ball;
    thrown->m_SecondBall = ball;
    thrown->m_Base = 2;
    thrown->m_StartTime = 0.5f;
    thrown->m_FlightTime = 1.0f;
    Game::ThrowContext* context = ScriptNew<Game::ThrowContext>();
    Game::CatchRecord* caught = ScriptNew<Game::CatchRecord>();
    caught->m_Ball = ball;
    caught->m_CatchTime = 1.5f;
    Game::FielderTarget* target = ScriptNew<Game::FielderTarget>();
    target->m_Ball = ball;
    target->m_Time = 1.0f;
    Game::PlayLogEvent* entry = ScriptNew<Game::PlayLogEvent>();
    entry->m_Player = 101;
    entry->m_Inning = 1;
    m.controller->m_OnlinePlays->Add(entry);
    ScriptingListOf<ScriptingObject*>* pairs = ScriptListNew<ScriptingObject*>(0);
    ScriptListAdd(pairs, static_cast<ScriptingObject*>(Game::MatchNew<Game::SubstitutionPair>(101, 109)));

    // The batting team's senders (away, top half: the away user's device).
    r->SendStep(3);
    r->SendRunnerJumps();
    r->SendBattingStance();
    r->SendBattedBall();
    r->SendReady();
    r->SendBatterInput();
    r->SendControlMode(5);
    r->SendSubstitutionStart(false, true, false);
    r->SendSubstitutionList(false, pairs);
    r->SendMatchEvent(7, true);
    // The fielding team's senders.
    m.away->m_IsUser = false;
    m.home->m_IsUser = true;
    r->SendStartPitch(0);
    r->SendPitch();
    r->SendArrival(runner);
    r->SendThrow(thrown, context);
    r->SendCatch(caught);
    r->SendForceOut(11, 0, true, 0);
    r->SendTagOut(11, 0, false, 0);
    r->SendAlignment(2);
    r->SendPlayLog();
    r->SendBallHandled(ball, 1, 1, nullptr, 0.5f, 0.5f);
    r->SendFielderTarget(target);
    m.away->m_IsUser = true;
    m.home->m_IsUser = false;
    m.SetPlayState(21);
    r->SendRunnerMoved(11, 2, 3);

    std::vector<uint8_t> pitch;
    std::vector<uint8_t> steals;
    int32_t written = 0;
    for (const RelayTesting::RelaySent& sent : RelayTesting::TakeRelaySent())
    {
        if (sent.opcode == 10039)
            pitch = sent.payload;
        if (sent.opcode == 10038)
            steals = sent.payload;
        const int32_t state = sent.opcode == 10053 ? 26 : (sent.opcode == 10061 ? 25 : 26);
        RelaySeedWrite(folder, "sent-" + std::to_string(sent.opcode), sent.opcode + 1, state, 0, sent.payload);
        ++written;
    }
    // The server's merge of the pitch: the pitch's values, the steal orders
    // between the target and the codes.
    if (pitch.size() == 32 && steals.size() == 15)
    {
        std::vector<uint8_t> merged(pitch.begin(), pitch.begin() + 28);
        merged.insert(merged.end(), steals.begin(), steals.end());
        merged.insert(merged.end(), pitch.begin() + 28, pitch.end());
        RelaySeedWrite(folder, "merged-10041", 10041, 19, 0, merged);
    }

    RelayTesting::RelayBytes modes;
    modes.I32(0).U8(5).I32(0).U8(0);
    RelaySeedWrite(folder, "modes-5-0", 10026, 16, 0, modes.bytes);
    RelayTesting::RelayBytes both;
    both.I32(0).U8(6).I32(0).U8(6);
    RelaySeedWrite(folder, "modes-6-6", 10026, 16, 8, both.bytes);
    RelayTesting::RelayBytes snapshot;
    snapshot.U8(1).U8(2).I32(40).I32(55).U8(4).U8(2).U8(1).U8(3).U8(2).U8(1).U8(3);
    snapshot.I16(2).U8(1).U8(0).I16(2).U8(2).U8(1).I16(4);
    snapshot.U8(1).I32(100).U8(1).U8(20).U8(1).I32(103).U8(3).U8(2).U8(0).U8(1).I32(204).U8(6).U8(1);
    snapshot.U8(0).U8(1).I32(0).I32(101).I32(109);
    for (int32_t i = 0; i < 6; ++i)
        snapshot.I32(0);
    snapshot.I32(100).I32(200).I32(0).I32(2).I32(1);
    RelaySeedWrite(folder, "snapshot", 10030, 16, 0, snapshot.bytes);
    std::vector<uint8_t> cut(snapshot.bytes.begin(), snapshot.bytes.begin() + 20);
    RelaySeedWrite(folder, "snapshot-cut", 10030, 16, 0, cut);
    RelayTesting::RelayBytes timeout;
    timeout.U8(0).U8(1).I32(2).I32(5);
    RelaySeedWrite(folder, "timeout", 10070, 26, 0, timeout.bytes);
    RelayTesting::RelayBytes result;
    result.U8(0).Bool(false).U8(1).I32(101).I32(109);
    RelaySeedWrite(folder, "substitution-result", 10072, 33, 0, result.bytes);
    RelayTesting::RelayBytes lineup;
    lineup.U8(1).U8(1).I32(104).U8(13).U8(0).U8(4).U8(7).U8(1).I32(101).I32(102);
    RelaySeedWrite(folder, "lineup", 10081, 33, 0, lineup.bytes);
    RelayTesting::RelayBytes next;
    next.U8(5).I16(1).I16(0).I16(0).I16(0).I16(1).I32(100).I32(0).I32(0).U8(2).U8(1);
    RelaySeedWrite(folder, "next-batter", 10033, 31, 0, next.bytes);
    RelaySeedWrite(folder, "match-end", 10084, 17, 0, RelayTesting::RelayBytes().U8(2).I32(0).bytes);
    RelayTesting::EndRelayMatch();
    printf("%d sent messages written\n", written);
    return 0;
}
