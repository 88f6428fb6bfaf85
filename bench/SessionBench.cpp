// The session client against a raw blocking socket: 10,000 round trips of a
// 64-byte payload with the project's loopback game server (one request
// frame out, one reply frame back, each through the whole client: the held
// queue, framing, the flush, the poll's read and parse, the event), beside a
// blocking socket that writes the same pre-built frames and reads each reply
// whole (loopback's own limit). The ratio printed is session time / raw time.
#include <benchmark/benchmark.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sched.h>
#include <unistd.h>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>
#include "Game/Core/AppConfig.h"
#include "Game/Net/NetConnection.h"
#include "Game/Net/NetSession.h"
#include "Game/Net/PacketWriter.h"
#include "Game/Net/SendItem.h"
#include "Game/Net/testing/GameServer.h"
#include "Game/Net/testing/SessionEngineStandIns.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Threads/Thread.h"
#include "bench/PeerRatioReporter.h"

namespace
{
constexpr const char* kSessionBenchGuid = "0f8fad5b-d9cb-469f-a165-70867728950e";
constexpr int kSessionBenchTrips = 10000;
constexpr uint16_t kSessionBenchRequest = 7000;

std::vector<uint8_t> SessionBenchPayload()
{
    std::vector<uint8_t> payload(64);
    for (size_t i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<uint8_t>(i * 7);
    return payload;
}

std::unique_ptr<NetTesting::GameServer> SessionBenchServer()
{
    NetTesting::GameServerOptions options;
    options.helloGuidText = kSessionBenchGuid;
    auto server = std::make_unique<NetTesting::GameServer>(options);
    NetTesting::ServerBatch batch;
    NetTesting::ServerFrame reply;
    reply.opcode = kSessionBenchRequest + 1;
    reply.payload = SessionBenchPayload();
    batch.frames.push_back(reply);
    server->Script(kSessionBenchRequest, batch);
    return server;
}

void SessionRoundTrips(benchmark::State& state)
{
    auto server = SessionBenchServer();
    NetTesting::SessionEngineStandIns::Install();
    Game::AppConfig* config = ScriptNew<Game::AppConfig>();
    config->HelloGuidText = ScriptingStringNew(kSessionBenchGuid);
    Game::AppConfig::s_Cached = config;
    Game::NetSession* session = ScriptNew<Game::NetSession>();
    const ScriptingGCHandle hold = ScriptingGCHandleNew(session, false);
    session->Init();
    session->SetEndpointAndConnect(1, ScriptingStringNew("127.0.0.1"), server->Port(), nullptr);
    Game::NetEvent* connected = nullptr;
    for (int spins = 0; connected == nullptr && spins < 100000000; ++spins)
        connected = session->Poll(0.0f);
    if (connected == nullptr || !connected->m_Success)
    {
        state.SkipWithError("no connection");
        return;
    }
    const std::vector<uint8_t> payload = SessionBenchPayload();
    size_t received = 0;
    for (auto _ : state)
    {
        for (int trip = 0; trip < kSessionBenchTrips; ++trip)
        {
            Game::PacketWriter* writer = session->CreatePacket(kSessionBenchRequest, 14);
            for (uint8_t byte : payload)
                writer->WriteByte(byte);
            writer->SendSlot1(false);
            // Between polls the waiting thread gives its core away, as the
            // raw socket's blocking read does (the game polls once a frame).
            Game::NetEvent* event = session->Poll(0.0f);
            while (event == nullptr)
            {
                sched_yield();
                event = session->Poll(0.0f);
            }
            received += static_cast<size_t>(event->m_Payload->Length());
        }
    }
    benchmark::DoNotOptimize(received);
    state.SetItemsProcessed(int64_t(state.iterations()) * kSessionBenchTrips);
    session->CloseAll();
    ScriptingGCHandleFree(hold);
    Game::AppConfig::ClearCached();
}

bool SessionBenchSendAll(int fd, const uint8_t* bytes, size_t count)
{
    while (count > 0)
    {
        const ssize_t sent = ::send(fd, bytes, count, MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes += sent;
        count -= static_cast<size_t>(sent);
    }
    return true;
}

bool SessionBenchReadFrame(int fd, std::vector<uint8_t>& frame)
{
    frame.resize(8);
    if (::recv(fd, frame.data(), 8, MSG_WAITALL) != 8)
        return false;
    const size_t length = frame[0] | (frame[1] << 8);
    frame.resize(length);
    return length <= 8 || ::recv(fd, frame.data() + 8, length - 8, MSG_WAITALL) == static_cast<ssize_t>(length - 8);
}

void RawSocketRoundTrips(benchmark::State& state)
{
    auto server = SessionBenchServer();
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(server->Port());
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
    {
        state.SkipWithError("no connection");
        return;
    }
    // The same hello and the same request frames, built ahead.
    uint8_t key[16] = {};
    uint8_t guid[16] = {};
    NetTesting::GuidBytes(kSessionBenchGuid, guid);
    std::vector<uint8_t> hello(33);
    std::memcpy(hello.data(), guid, 16);
    std::memcpy(hello.data() + 17, key, 16);
    const std::vector<uint8_t> helloFrame = NetTesting::EncodeServerFrame(1, 14, 1, hello, nullptr);
    std::vector<uint8_t> reply;
    if (!SessionBenchSendAll(fd, helloFrame.data(), helloFrame.size()) || !SessionBenchReadFrame(fd, reply))
    {
        state.SkipWithError("no hello reply");
        ::close(fd);
        return;
    }
    std::vector<std::vector<uint8_t>> frames;
    for (int sequence = 1; sequence <= 200; ++sequence)
        frames.push_back(NetTesting::EncodeServerFrame(kSessionBenchRequest, 14, static_cast<uint8_t>(sequence), SessionBenchPayload(), nullptr));
    size_t next = 1;  // the hello used sequence 1
    size_t received = 0;
    for (auto _ : state)
    {
        for (int trip = 0; trip < kSessionBenchTrips; ++trip)
        {
            const std::vector<uint8_t>& frame = frames[next];
            next = (next + 1) % frames.size();
            if (!SessionBenchSendAll(fd, frame.data(), frame.size()) || !SessionBenchReadFrame(fd, reply))
            {
                state.SkipWithError("round trip failed");
                break;
            }
            received += reply.size();
        }
    }
    benchmark::DoNotOptimize(received);
    state.SetItemsProcessed(int64_t(state.iterations()) * kSessionBenchTrips);
    ::close(fd);
}
}  // namespace

BENCHMARK(SessionRoundTrips)->Name("Nuvex/RoundTrips64")->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RawSocketRoundTrips)->Name("Peer/RoundTrips64")->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    benchmark::Initialize(&argc, argv);
    BenchSupport::PeerRatioOptions options;
    options.ratioLabel = "session/raw socket";
    BenchSupport::PeerRatioReporter reporter(options);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
