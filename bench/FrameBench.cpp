// Game server frames: one frame encoded (payload transform, checksum,
// header) and decoded again (checks, restore) per iteration, at 1, 16 and
// 64 KB of payload (64 KB: the largest payload a frame carries in the mode)
// in each payload mode. Peers on the same bytes: memcpy plus a byte sum each
// way for plain and XOR (the physical limit of a copy that is summed), raw
// mbedtls_aes_crypt_ecb over every block each way for AES.
// Targets: 200 MB/s or more in every mode; AES at 0.8x raw mbed TLS or
// better from 16 KB (ours/peer at most 1.25).
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <vector>
#include <mbedtls/aes.h>
#include "Game/Net/NetConnection.h"
#include "Game/Net/SendItem.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"
#include "bench/PeerRatioReporter.h"

namespace
{
int32_t FrameBenchSize(int64_t kilobytes, int32_t mode)
{
    if (kilobytes < 64)
        return static_cast<int32_t>(kilobytes * 1024);
    return mode == 13 ? 65504 : Game::NetConnection::kMaxPayloadLength;
}

void FrameBenchOurs(benchmark::State& state, int32_t mode)
{
    const int32_t size = FrameBenchSize(state.range(0), mode);
    Game::NetConnection* sender = ScriptNew<Game::NetConnection>();
    sender->Open(1);
    Game::NetConnection* receiver = ScriptNew<Game::NetConnection>();
    receiver->Open(1);
    receiver->m_Cipher = sender->m_Cipher;
    Game::SendItem* item = ScriptNew<Game::SendItem>();
    item->m_Mode = mode;
    item->m_Opcode = 7001;
    item->m_Payload = ScriptNewArray<uint8_t>(size);
    for (int32_t i = 0; i < size; ++i)
        (*item->m_Payload)[i] = static_cast<uint8_t>(i * 31);
    item->m_Stream = ScriptNew<ScriptingMemoryStream>();
    item->m_Stream->ConstructWithCapacity(70000);
    for (auto _ : state)
    {
        uint16_t checksum = 0;
        int16_t length = 0;
        uint8_t sequence = 0;
        sender->BuildFrame(item, 0, checksum, length, sequence);
        uint8_t* frame = item->m_Stream->GetBuffer()->Begin();
        const uint16_t total = static_cast<uint16_t>(length);
        const uint16_t opcode = item->m_Opcode;
        frame[0] = static_cast<uint8_t>(total);
        frame[1] = static_cast<uint8_t>(total >> 8);
        frame[2] = static_cast<uint8_t>(mode);
        frame[3] = sequence;
        std::memcpy(frame + 4, &checksum, 2);
        std::memcpy(frame + 6, &opcode, 2);
        uint16_t parsedOpcode = 0;
        uint16_t parsedLength = 0;
        ScriptingArrayOf<uint8_t>* payload = receiver->ParseFrameBytes(frame, total, parsedOpcode, parsedLength);
        if (payload == nullptr || payload->Length() != size)
            state.SkipWithError("the frame did not come back");
        benchmark::DoNotOptimize(payload);
    }
    state.SetBytesProcessed(state.iterations() * size);
}

void FrameBenchCopySum(benchmark::State& state, int32_t mode)
{
    const int32_t size = FrameBenchSize(state.range(0), mode);
    std::vector<uint8_t> payload(static_cast<size_t>(size));
    for (int32_t i = 0; i < size; ++i)
        payload[static_cast<size_t>(i)] = static_cast<uint8_t>(i * 31);
    std::vector<uint8_t> wire(payload.size() + 8);
    std::vector<uint8_t> back(payload.size());
    for (auto _ : state)
    {
        std::memcpy(wire.data() + 8, payload.data(), payload.size());
        uint32_t sum = 0;
        for (size_t i = 0; i < payload.size(); ++i)
            sum += wire[8 + i];
        uint32_t check = 0;
        for (size_t i = 0; i < payload.size(); ++i)
            check += wire[8 + i];
        std::memcpy(back.data(), wire.data() + 8, payload.size());
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(check);
        benchmark::DoNotOptimize(back.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * size);
}

void FrameBenchRawAes(benchmark::State& state)
{
    const int32_t size = FrameBenchSize(state.range(0), 13);
    const size_t padded = (static_cast<size_t>(size) / 16 + 1) * 16;
    std::vector<uint8_t> payload(padded);
    for (size_t i = 0; i < padded; ++i)
        payload[i] = static_cast<uint8_t>(i * 31);
    std::vector<uint8_t> wire(padded);
    std::vector<uint8_t> back(padded);
    const uint8_t key[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    for (auto _ : state)
    {
        mbedtls_aes_context aes;
        mbedtls_aes_init(&aes);
        mbedtls_aes_setkey_enc(&aes, key, 128);
        for (size_t i = 0; i < padded; i += 16)
            mbedtls_aes_crypt_ecb(&aes, MBEDTLS_AES_ENCRYPT, payload.data() + i, wire.data() + i);
        mbedtls_aes_free(&aes);
        mbedtls_aes_init(&aes);
        mbedtls_aes_setkey_dec(&aes, key, 128);
        for (size_t i = 0; i < padded; i += 16)
            mbedtls_aes_crypt_ecb(&aes, MBEDTLS_AES_DECRYPT, wire.data() + i, back.data() + i);
        mbedtls_aes_free(&aes);
        benchmark::DoNotOptimize(back.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * size);
}

void FrameBenchPlain(benchmark::State& state) { FrameBenchOurs(state, 14); }
void FrameBenchXor(benchmark::State& state) { FrameBenchOurs(state, 25); }
void FrameBenchAes(benchmark::State& state) { FrameBenchOurs(state, 13); }
void FrameBenchPlainPeer(benchmark::State& state) { FrameBenchCopySum(state, 14); }

BENCHMARK(FrameBenchPlain)->Name("Nuvex/Plain")->Arg(1)->Arg(16)->Arg(64);
BENCHMARK(FrameBenchPlainPeer)->Name("Peer/Plain")->Arg(1)->Arg(16)->Arg(64);
BENCHMARK(FrameBenchXor)->Name("Nuvex/Xor")->Arg(1)->Arg(16)->Arg(64);
BENCHMARK(FrameBenchPlainPeer)->Name("Peer/Xor")->Arg(1)->Arg(16)->Arg(64);
BENCHMARK(FrameBenchAes)->Name("Nuvex/Aes")->Arg(1)->Arg(16)->Arg(64);
BENCHMARK(FrameBenchRawAes)->Name("Peer/Aes")->Arg(1)->Arg(16)->Arg(64);
}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BenchSupport::PeerRatioOptions options;
    options.ratioLabel = "ours/peer";
    options.nameWidth = 24;
    BenchSupport::PeerRatioReporter reporter(options);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nPlain, Xor: a frame encoded and decoded / memcpy plus a byte sum each way (the physical limit)\n"
                "Aes: a frame encoded and decoded / raw mbedtls_aes_crypt_ecb each way (target: at most 1.25 from 16 KB)\n"
                "Throughput target: 200 MB/s or more in every mode (bytes_per_second above)\n");
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
