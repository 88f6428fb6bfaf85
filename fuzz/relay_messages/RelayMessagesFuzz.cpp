// Fuzz target: any bytes as one online match message the game server
// forwards, handed to MatchNetRelay::HandleMessage on a small running
// online match (Game/Match/Online/testing/RelayTestSupport.h).
//
// Input: byte 0 picks the opcode (0 to 29 the relay's received messages in
// dispatch order; any other value the opcode 10000 + value, which the
// relay refuses unread unless it is one of the 30); byte 1 the play state (modulo 37); byte 2 the
// match: bit 0 the half, bits 1-2 the play handler kind (4, 5, 1, 2), bit 3
// the user's side (away, home), bit 4 relay play, bit 5 the own step 28;
// the rest is the payload. The match has a runner on first, balls 1 to 3
// in the fielder group and a pending catch and throw wait.
//
// Only a managed failure may come out of a handler (the reader's end of
// data or a missing object), and it ends that packet alone: the next
// message on the same match is handled.
#include <cstdint>
#include <cstdlib>
#include "Game/Match/Fielding/CatchPlan.h"
#include "Game/Match/Online/testing/RelayTestSupport.h"
#include "Game/Net/PacketReader.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Threads/Thread.h"

NUVEX_RELAY_TESTING_CLASSES();

namespace
{
constexpr int32_t kRelayFuzzOpcodes[] = {10026, 10028, 10030, 10033, 10034, 10036, 10037, 10040, 10041, 10044,
                                         10046, 10048, 10050, 10052, 10054, 10056, 10058, 10060, 10062, 10068,
                                         10070, 10072, 10073, 10074, 10077, 10080, 10081, 10083, 10084, 10086};
constexpr int32_t kRelayFuzzOpcodeCount = static_cast<int32_t>(sizeof(kRelayFuzzOpcodes) / sizeof(kRelayFuzzOpcodes[0]));
constexpr int32_t kRelayFuzzKinds[4] = {4, 5, 1, 2};

Game::PacketReader* RelayFuzzReader(const uint8_t* data, size_t size)
{
    ScriptingArrayOf<uint8_t>* payload = ScriptNewArray<uint8_t>(static_cast<int>(size));
    for (size_t i = 0; i < size; ++i)
        payload->Begin()[i] = data[i];
    Game::PacketReader* reader = ScriptNew<Game::PacketReader>();
    reader->ConstructOverBytes(payload);
    return reader;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    const int32_t pick = data[0];
    const int32_t opcode = pick < kRelayFuzzOpcodeCount ? kRelayFuzzOpcodes[pick] : 10000 + pick;
    const int32_t flags = data[2];

    RelayTesting::RelayMatch m = RelayTesting::MakeRelayMatch(kRelayFuzzKinds[(flags >> 1) & 3]);
    m.SetPlayState(data[1] % 37);
    m.state->SetHalf(flags & 1);
    m.away->m_IsUser = (flags & 8) == 0;
    m.home->m_IsUser = (flags & 8) != 0;
    m.state->m_AutoPlayAllowed = (flags & 16) != 0;
    m.state->m_OnlineCounter = (flags & 32) != 0 ? 28 : 5;
    RelayTesting::PlaceRelayRunner(m, 11, 100, NuvexEngine::Vector3(19.1f, 0.0f, 19.4f));
    for (int32_t id = 1; id <= 3; ++id)
        m.fielders->AddBall(Game::MatchNew<Game::FieldBall>(id));
    Game::DelayedCallScheduler::Schedule(ScriptingStringNew(Game::FielderGroup::kCatchWaitKey), nullptr, 1.0f);
    Game::DelayedCallScheduler::Schedule(ScriptingStringNew(Game::FielderGroup::kThrowWaitKey), nullptr, 1.0f);

    Game::PacketReader* reader = RelayFuzzReader(data + 3, size - 3);
    bool handled = false;
    try
    {
        handled = m.relay->HandleMessage(opcode, reader);
    }
    catch (const ScriptingManagedException&)
    {
        // A short packet or a missing object ends this packet only.
        handled = true;
    }
    bool listed = false;
    for (int32_t listedOpcode : kRelayFuzzOpcodes)
        listed = listed || listedOpcode == opcode;
    if (handled != listed)
        abort();  // the 30 opcodes are the relay's, every other is not
    if (!handled && reader->get_Position() != 0)
        abort();  // a refused opcode is left unread
    if (reader->get_Position() > reader->get_Length())
        abort();

    // The next packet on the same match is handled normally.
    m.state->m_BattedBallReady = false;
    const uint8_t none = 0;
    if (!m.relay->HandleMessage(10048, RelayFuzzReader(&none, 0)) || !m.state->m_BattedBallReady)
        abort();
    RelayTesting::EndRelayMatch();
    return 0;
}
