// Seed writer of the frame_reader target: payloads written by the packet
// writer (every field kind, texts, an empty payload) framed by a connection
// under the set-up's fixed key in each payload mode, one frame per file and
// a few runs of frames, plus a frame cut short.
#include <cstdio>
#include <string>
#include <vector>
#include "Game/Net/NetConnection.h"
#include "Game/Net/PacketWriter.h"
#include "Game/Net/SendItem.h"
#include "Game/Net/testing/FrameTestSupport.h"
#include "fuzz/frame_reader/FrameReaderFuzzSetup.h"

namespace
{
void FrameSeedWrite(const std::string& path, const std::vector<uint8_t>& bytes)
{
    if (FILE* file = std::fopen(path.c_str(), "wb"))
    {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
}

std::vector<uint8_t> FrameSeedPayload(int variant)
{
    Game::PacketWriter* writer = ScriptNew<Game::PacketWriter>();
    writer->ConstructWithCapacity(nullptr, 256);
    switch (variant)
    {
        case 0:
            writer->WriteUInt16(0);  // a result code
            writer->WriteUInt16(0);
            writer->WriteString(ScriptingStringNew("detail"));
            writer->WriteInt32(42);
            writer->WriteByte(3);
            writer->WriteInt64(-7);
            writer->WriteDouble(45000.5);
            writer->WriteAsciiString(ScriptingStringNew("name"));
            writer->WriteBoolean(true);
            writer->WriteSingle(0.5f);
            writer->WriteGuid(ScriptingGuid::Parse(ScriptingStringNew("0123abcd-ef01-2345-6789-abcdef012345")));
            break;
        case 1:
            writer->WriteString(ScriptingStringNew(""));
            writer->WriteInt16(-2);
            writer->WriteUInt32(4000000000u);
            writer->WriteString(ScriptingStringNew("\xE4\xB8\xAD\xE6\x96\x87"));
            break;
        default:
            break;
    }
    ScriptingMemoryStream* stream = writer->m_Stream;
    return std::vector<uint8_t>(stream->GetBuffer()->Begin(), stream->GetBuffer()->Begin() + stream->get_Position());
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 1;
    FrameReaderFuzz::Start();
    const std::string folder = argv[1];
    const struct
    {
        const char* name;
        int32_t mode;
    } modes[] = {{"plain", 14}, {"aes", 13}, {"xor", 25}};
    for (const auto& mode : modes)
    {
        Game::NetConnection* single = ScriptNew<Game::NetConnection>();
        Game::NetConnection* run = ScriptNew<Game::NetConnection>();
        single->Open(1);
        run->Open(1);
        std::vector<uint8_t> frames;
        for (int variant = 0; variant < 3; ++variant)
        {
            const std::vector<uint8_t> payload = FrameSeedPayload(variant);
            single->Open(1);
            const std::vector<uint8_t> frame = NetTesting::EncodeFrame(single, NetTesting::MakeItem(mode.mode, static_cast<uint16_t>(7011 + variant), payload));
            FrameSeedWrite(folder + "/" + mode.name + "_" + std::to_string(variant), frame);
            const std::vector<uint8_t> next = NetTesting::EncodeFrame(run, NetTesting::MakeItem(mode.mode, static_cast<uint16_t>(7011 + variant), payload));
            frames.insert(frames.end(), next.begin(), next.end());
        }
        FrameSeedWrite(folder + "/" + mode.name + "_run", frames);
        frames.resize(frames.size() - 3);
        FrameSeedWrite(folder + "/" + mode.name + "_run_cut", frames);
    }
    return 0;
}
