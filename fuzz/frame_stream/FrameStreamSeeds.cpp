// Seed writer of the frame_stream target: streams written by the game
// server's frame writer (NetTesting::EncodeServerFrame) under the set-up's
// fixed key: a hello reply and replies in every payload mode, whole and
// cut into reads of several sizes, a refused hello, a corrupt frame in the
// middle of a run, and a run cut short.
#include <cstdio>
#include <string>
#include <vector>
#include "Game/Net/testing/GameServer.h"
#include "fuzz/frame_reader/FrameReaderFuzzSetup.h"

namespace
{
using FrameStreamBytes = std::vector<uint8_t>;

void FrameStreamWrite(const std::string& path, const FrameStreamBytes& cut, const FrameStreamBytes& stream)
{
    FrameStreamBytes bytes;
    bytes.push_back(static_cast<uint8_t>(cut.size()));
    bytes.insert(bytes.end(), cut.begin(), cut.end());
    bytes.insert(bytes.end(), stream.begin(), stream.end());
    if (FILE* file = std::fopen(path.c_str(), "wb"))
    {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
}

void FrameStreamAppend(FrameStreamBytes& stream, const FrameStreamBytes& frame)
{
    stream.insert(stream.end(), frame.begin(), frame.end());
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 1;
    const std::string folder = argv[1];
    uint8_t key[16];
    FrameReaderFuzz::FixedKey(key, sizeof(key));
    const FrameStreamBytes accept = {0x39, 0x30, 0, 0, 1};
    const FrameStreamBytes refuse = {0, 0, 0, 0, 0};
    const FrameStreamBytes result = {0, 0, 0, 0, 0, 0, 'o', 'k', 42, 0, 0, 0};

    FrameStreamBytes good;
    FrameStreamAppend(good, NetTesting::EncodeServerFrame(2, 14, 1, accept, key));
    FrameStreamAppend(good, NetTesting::EncodeServerFrame(7001, 14, 2, result, key));
    FrameStreamAppend(good, NetTesting::EncodeServerFrame(7833, 13, 3, result, key));
    FrameStreamAppend(good, NetTesting::EncodeServerFrame(7003, 25, 4, result, key));
    FrameStreamAppend(good, NetTesting::EncodeServerFrame(9, 14, 5, {1}, key));
    FrameStreamWrite(folder + "/modes_whole", {}, good);
    FrameStreamWrite(folder + "/modes_by_1", {0}, good);
    FrameStreamWrite(folder + "/modes_by_7_and_9", {6, 8}, good);
    FrameStreamWrite(folder + "/modes_by_3_20_100", {2, 19, 99}, good);

    FrameStreamBytes refused = NetTesting::EncodeServerFrame(2, 14, 1, refuse, key);
    FrameStreamAppend(refused, NetTesting::EncodeServerFrame(7001, 14, 2, result, key));
    FrameStreamWrite(folder + "/hello_refused", {}, refused);

    FrameStreamBytes corrupt;
    FrameStreamAppend(corrupt, NetTesting::EncodeServerFrame(7001, 14, 1, result, key));
    FrameStreamBytes bad = NetTesting::EncodeServerFrame(7001, 14, 2, result, key);
    bad[4] = static_cast<uint8_t>(bad[4] + 1);
    FrameStreamAppend(corrupt, bad);
    FrameStreamAppend(corrupt, NetTesting::EncodeServerFrame(7001, 14, 3, result, key));
    FrameStreamWrite(folder + "/corrupt_middle", {4}, corrupt);

    FrameStreamBytes cut = good;
    cut.resize(cut.size() - 3);
    FrameStreamWrite(folder + "/run_cut", {10}, cut);
    return 0;
}
