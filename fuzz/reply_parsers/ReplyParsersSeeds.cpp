// Writes the seed corpus of the reply_parsers target into the folder named
// on the command line: the replies the loopback game server's tests send
// for each parser of the table (opcode, slot 1, payload): a success with
// its fields, a failure code, a negative wire code, a reply cut short.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include "Game/Net/testing/LoginReplies.h"
#include "Game/Net/testing/ReplySeeds.h"

namespace
{
void ReplyParsersSeedWrite(const std::filesystem::path& folder, const std::string& name, uint16_t opcode, const std::vector<uint8_t>& payload)
{
    std::ofstream out(folder / name, std::ios::binary);
    const uint8_t head[] = {static_cast<uint8_t>(opcode & 0xFF), static_cast<uint8_t>(opcode >> 8), 1};
    out.write(reinterpret_cast<const char*>(head), sizeof(head));
    out.write(reinterpret_cast<const char*>(payload.data()), static_cast<std::streamsize>(payload.size()));
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 1;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    // 7002: code, continue, report flag.
    ReplyParsersSeedWrite(out, "login-ok", 7002, {0x00, 0x00, 1, 0});
    ReplyParsersSeedWrite(out, "login-402", 7002, {0x92, 0x01, 1, 1});
    ReplyParsersSeedWrite(out, "login-failed", 7002, {0x11, 0x27});
    ReplyParsersSeedWrite(out, "login-negative", 7002, {0xFF, 0xFF});
    ReplyParsersSeedWrite(out, "login-cut", 7002, {0x00, 0x00, 1});
    ReplyParsersSeedWrite(out, "login-one-byte", 7002, {0x00});
    // 7609: code, uid, the two boost-slot flags.
    ReplyParsersSeedWrite(out, "remove-item-ok", 7609, {0x00, 0x00, 55, 0, 0, 0, 1, 0});
    ReplyParsersSeedWrite(out, "remove-item-failed", 7609, {0x10, 0x27});
    ReplyParsersSeedWrite(out, "remove-item-cut", 7609, {0x00, 0x00, 55, 0, 0, 0, 1});
    // The login family, as the test server plays the login and the reply
    // seeds hold the family's replies.
    const NetTesting::LoginScript login;
    ReplyParsersSeedWrite(out, "user-data-ok", 7007, {0x00, 0x00});
    ReplyParsersSeedWrite(out, "user-data", 7008, NetTesting::UserDataBytes(login.userData));
    ReplyParsersSeedWrite(out, "inventory", 7009, NetTesting::InventoryBytes(login.inventory, login.boost2, login.boost1));
    ReplyParsersSeedWrite(out, "missions", 8008, NetTesting::MissionProgressBytes(login.missions));
    for (const NetTesting::ReplySeed& seed : NetTesting::ReplySeeds())
        if (seed.opcode >= 7003 && seed.opcode <= 7035)
            ReplyParsersSeedWrite(out, "profile-" + seed.name, seed.opcode, seed.payload);
    ReplyParsersSeedWrite(out, "stats-bad-index", 7017, NetTesting::WithCode(0, NetTesting::ProfileStatsBytes(2)));
    ReplyParsersSeedWrite(out, "stat-sets-bad-index", 7019, NetTesting::WithCode(0, NetTesting::ProfileStatSetsBytes(3)));
    // The match progress replies (78xx and 79xx lineup change and inning check).
    for (const NetTesting::ReplySeed& seed : NetTesting::MatchProgressReplySeeds())
        ReplyParsersSeedWrite(out, "progress-" + seed.name, seed.opcode, seed.payload);
    // Opcode 0 runs the last shared reader of the table (the match record
    // skip): 3 int32, 2 bytes, int16, 3 bytes, 2 int32, 4 bytes, 6 int32,
    // an empty line-score list and empty blocks after it.
    std::vector<uint8_t> record(12 + 2 + 2 + 3 + 8 + 4 + 24, 1);
    record.insert(record.end(), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    record.insert(record.end(), 12, 2);
    record.insert(record.end(), {0, 0});
    ReplyParsersSeedWrite(out, "match-record-skip", 0, record);
    return 0;
}
