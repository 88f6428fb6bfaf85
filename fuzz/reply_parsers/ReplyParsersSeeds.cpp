// Writes the seed corpus of the reply_parsers target into the folder named
// on the command line: the replies the loopback game server's tests send
// for each parser of the table (opcode, slot 1, payload): a success with
// its fields, a failure code, a negative wire code, a reply cut short.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>
#include "Game/Net/testing/LoginReplies.h"
#include "Game/Net/testing/MatchConnectionReplies.h"
#include "Game/Net/testing/MatchSessionReplies.h"
#include "Game/Net/testing/MissionReplies.h"
#include "Game/Net/testing/Mode5Replies.h"
#include "Game/Net/testing/ReplySeeds.h"
#include "Game/Net/testing/RosterReplies.h"
#include "Game/Net/testing/SeasonReplies.h"
#include "Game/Net/testing/TournamentReplies.h"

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
    // The reward box (73xx) and catalog and item (76xx) families: the
    // dispatch seeds of their replies (success bodies, failure and
    // negative codes, the grant message) and each success body cut short.
    for (const NetTesting::ReplySeed& seed : NetTesting::ReplySeeds())
    {
        if (!((seed.opcode >= 7301 && seed.opcode <= 7305) || (seed.opcode >= 7601 && seed.opcode <= 7610 && seed.opcode != 7609)))
            continue;
        ReplyParsersSeedWrite(out, "grant-" + seed.name, seed.opcode, seed.payload);
        if (seed.name.find("-body") != std::string::npos || seed.name.find("-grant") != std::string::npos)
            ReplyParsersSeedWrite(out, "grant-" + seed.name + "-cut", seed.opcode,
                                  std::vector<uint8_t>(seed.payload.begin(), seed.payload.begin() + static_cast<std::ptrdiff_t>(seed.payload.size() / 2)));
    }
    ReplyParsersSeedWrite(out, "stats-bad-index", 7017, NetTesting::WithCode(0, NetTesting::ProfileStatsBytes(2)));
    ReplyParsersSeedWrite(out, "stat-sets-bad-index", 7019, NetTesting::WithCode(0, NetTesting::ProfileStatSetsBytes(3)));
    // The season family.
    for (const NetTesting::SeasonReply& reply : NetTesting::SeasonReplies())
        ReplyParsersSeedWrite(out, reply.name, reply.opcode, reply.payload);
    // The club roster family.
    const std::vector<uint8_t> club = NetTesting::WithCode(0, NetTesting::ClubDataBytes(NetTesting::SmallClubData()));
    ReplyParsersSeedWrite(out, "club-data", 7401, club);
    ReplyParsersSeedWrite(out, "club-data-cut", 7401, std::vector<uint8_t>(club.begin(), club.end() - 3));
    ReplyParsersSeedWrite(out, "club-data-failed", 7401, {0x10, 0x27});
    for (uint16_t opcode : {7414, 7420})
        ReplyParsersSeedWrite(out, "swap-" + std::to_string(opcode), opcode, {0, 0, 21, 0, 0, 0, 1, 0, 22, 0, 0, 0, 0, 0});
    for (uint16_t opcode : {7416, 7418})
        ReplyParsersSeedWrite(out, "swap-" + std::to_string(opcode), opcode, {0, 0, 23, 0, 0, 0, 1, 6, 22, 0, 0, 0});
    ReplyParsersSeedWrite(out, "save-lineup", 7422, {0, 0, 1, 23, 0, 0, 0, 0, 4, 1, 24, 0, 0, 0});
    for (uint16_t opcode : {7426, 7428})
        ReplyParsersSeedWrite(out, "move-" + std::to_string(opcode), opcode, {0, 0, 2, 23, 0, 0, 0, 24, 0, 0, 0});
    ReplyParsersSeedWrite(out, "select-club", 7410, {0, 0, 3});
    ReplyParsersSeedWrite(out, "named-slots", 7403, {0, 0, 9, 7, 0, 0, 0, 8, 0, 0, 0, 1, 30, 0, 0, 0, 2, 0, 'A', 0, 1, 0, 0, 0, 0});
    for (uint16_t opcode : {7412, 7424})
        ReplyParsersSeedWrite(out, "expand-" + std::to_string(opcode), opcode, std::vector<uint8_t>(2 + 8 + 16 + 2, 0));
    ReplyParsersSeedWrite(out, "reply-7430", 7430, {0, 0, 1, 5, 0, 0, 0, 0});
    ReplyParsersSeedWrite(out, "team-effect", 7432, std::vector<uint8_t>(2 + 2 + 4 + 1 + 4 + 8 + 16, 0));
    ReplyParsersSeedWrite(out, "support", 7434, std::vector<uint8_t>(2 + 1 + 4 + 1 + 4 + 8 + 16, 0));
    for (uint16_t opcode : {7436, 7440})
        ReplyParsersSeedWrite(out, "boost-" + std::to_string(opcode), opcode, {0, 0, 71, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 60, 0, 0, 0, 1, 72, 0, 0, 0});
    for (uint16_t opcode : {7438, 7442})
        ReplyParsersSeedWrite(out, "boost-clear-" + std::to_string(opcode), opcode, {0, 0, 1, 72, 0, 0, 0});
    for (uint16_t opcode : {7444, 7446, 7448, 7450, 7452, 7454, 7456, 7458})
        ReplyParsersSeedWrite(out, "player-" + std::to_string(opcode), opcode, NetTesting::WithCode(0, NetTesting::PlayerReplyBody(opcode)));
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
    // The ranked status family.
    auto i32 = [](std::vector<uint8_t>& bytes, int32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<uint8_t>((value >> shift) & 0xFF));
    };
    std::vector<uint8_t> status = {0x00, 0x00, 1, 1};
    i32(status, 77);
    status.push_back(3);
    for (int32_t value : {5, 1200, 0, 0, 7, 2, 1, 0, 0, 0, 0, 0})
        i32(status, value);
    status.push_back(1);  // one pitcher
    i32(status, 101);
    for (int i = 0; i < 18; ++i)
        status.insert(status.end(), {static_cast<uint8_t>(i), 0});
    status.push_back(0);  // no batters
    status.push_back(1);  // one game
    status.insert(status.end(), {1, 0, 0, 0, 0});
    i32(status, 9);
    i32(status, 90);
    status.insert(status.end(), {1, 0, 'x', 0, 3, 0, 2, 0, 1});
    i32(status, 4);
    status.insert(status.end(), {0, 0, 0, 0, 0, 0, 0xF0, 0x3F});  // 1.0
    status.push_back(1);  // one slot
    i32(status, 1);
    status.push_back(2);
    i32(status, 50);
    status.insert(status.end(), {1, 0, 2, 0});
    ReplyParsersSeedWrite(out, "ranked-status-ok", 7701, status);
    ReplyParsersSeedWrite(out, "ranked-status-cut", 7701, std::vector<uint8_t>(status.begin(), status.begin() + 40));
    ReplyParsersSeedWrite(out, "ranked-status-failed", 7701, {0x10, 0x27});
    std::vector<uint8_t> reward = {4, 1};
    i32(reward, 3);
    reward.insert(reward.end(), {10, 0, 0, 0, 0, 0, 0, 0});
    for (int32_t value = 1; value <= 11; ++value)
        i32(reward, value);
    ReplyParsersSeedWrite(out, "ranked-reward", 7702, reward);
    std::vector<uint8_t> history = {0x65, 0x00, 3};  // code 101
    i32(history, 2);
    history.push_back(0);
    ReplyParsersSeedWrite(out, "ranked-history-empty", 7704, history);
    ReplyParsersSeedWrite(out, "ranked-7706-ok", 7706, {0x00, 0x00});
    ReplyParsersSeedWrite(out, "ranked-7708-ok", 7708, {0x00, 0x00});
    std::vector<uint8_t> rankedRecord = {0x00, 0x00, 4};
    for (int i = 0; i < 40; ++i)
        i32(rankedRecord, i);
    rankedRecord.insert(rankedRecord.end(), {0, 0, 0});
    ReplyParsersSeedWrite(out, "ranked-rankedRecord", 7710, rankedRecord);
    std::vector<uint8_t> stats = {0x00, 0x00, 0, 0, 0, 0, 1, 1, 4};
    for (int i = 0; i < 18; ++i)
        stats.insert(stats.end(), {static_cast<uint8_t>(i), 0});
    ReplyParsersSeedWrite(out, "ranked-player-stats", 7741, stats);
    ReplyParsersSeedWrite(out, "ranked-grade-notice", 7745, {3, 0xE8, 0x03, 0, 0, 0, 0, 0, 0});
    std::vector<uint8_t> slot = {0x00, 0x00, 4};
    i32(slot, 1);
    slot.push_back(2);
    i32(slot, 30);
    slot.insert(slot.end(), {1, 0, 2, 0});
    ReplyParsersSeedWrite(out, "ranked-slot-report", 7750, slot);
    // The mission and achievement family; the claim names the fixture's
    // missions (two lines for 1, one for 2, none for 3).
    for (uint16_t opcode : {8001, 8003, 8005, 8011, 8013, 8015})
    {
        ReplyParsersSeedWrite(out, "missions-" + std::to_string(opcode), opcode, NetTesting::WithCode(0, NetTesting::MissionReplyBody(opcode)));
        ReplyParsersSeedWrite(out, "missions-failed-" + std::to_string(opcode), opcode, {0x10, 0x27});
    }
    ReplyParsersSeedWrite(out, "missions-claim-lines", 8003,
                          NetTesting::WithCode(0, NetTesting::ClaimMissionsBytes({3, 1, 2}, {{}, {{901, 5}, {902, 6}}, {{903, 7}}})));
    ReplyParsersSeedWrite(out, "missions-claim-unknown", 8003, NetTesting::WithCode(0, NetTesting::ClaimMissionsBytes({1, 9}, {{{901, 5}, {902, 6}}})));
    ReplyParsersSeedWrite(out, "missions-tracked-notice", 8009, NetTesting::TrackedNoticeBytes(1, 12, 10, 1));
    for (const NetTesting::ReplySeed& seed : NetTesting::RankedMatchReplySeeds())
        ReplyParsersSeedWrite(out, "ranked-match-" + seed.name, seed.opcode, seed.payload);
    for (int32_t kind : {1, 2, 3, 7, 4})
        ReplyParsersSeedWrite(out, "match-server-kind-" + std::to_string(kind), 7213,
                              NetTesting::MatchServerAssignmentBytes(5, static_cast<uint8_t>(kind), "127.0.0.1", 50000));
    ReplyParsersSeedWrite(out, "match-server-login", 10002, {0, 0});
    ReplyParsersSeedWrite(out, "match-server-login-failed", 10002, {0x11, 0x27});
    {
        const int64_t amounts[3] = {1, 2, 3};
        ReplyParsersSeedWrite(out, "match-result-session", 10075, NetTesting::SessionMatchResultBytes({}, amounts));
        ReplyParsersSeedWrite(out, "match-result-live", 10075, NetTesting::RankedMatchResultBytes({}, {}, true));
        ReplyParsersSeedWrite(out, "match-result-group", 10075, NetTesting::RankedMatchResultBytes({}, {}, false));
        ReplyParsersSeedWrite(out, "match-start-live", 10006, NetTesting::MatchStartBytes({}, false));
        ReplyParsersSeedWrite(out, "match-start-group", 10006, NetTesting::MatchStartBytes({}, true));
        ReplyParsersSeedWrite(out, "match-start-session", 10006, NetTesting::SessionMatchStartBytes({}, 1, 2));
    }
    for (const NetTesting::ReplySeed& seed : NetTesting::ClubProfileReplySeeds())
        ReplyParsersSeedWrite(out, "club-profile-" + seed.name, seed.opcode, seed.payload);
    // The tournament families: the replies their tests send.
    using NetTesting::WithCode;
    const NetTesting::TournamentWireInfo info;
    const std::vector<uint8_t> detail = WithCode(0, NetTesting::GroupDetailBytes(info, {{901, "Me"}, {902, "Rival"}}));
    ReplyParsersSeedWrite(out, "tournament-detail", 8205, detail);
    ReplyParsersSeedWrite(out, "tournament-detail-cut", 8205, std::vector<uint8_t>(detail.begin(), detail.end() - 5));
    ReplyParsersSeedWrite(out, "tournament-full", 8205, {0x62, 0xEA});
    std::vector<uint8_t> list = {0, 0};
    for (int32_t value : {1, 0, 3})
        i32(list, value);
    list.push_back(1);
    const std::vector<uint8_t> infoBytes = NetTesting::TournamentInfoBytes(info);
    list.insert(list.end(), infoBytes.begin(), infoBytes.end());
    ReplyParsersSeedWrite(out, "tournament-list", 8211, list);
    std::vector<uint8_t> join = {0, 0};
    for (int32_t value : {66, 1, 2, 1000, 0, 2000, 0})
        i32(join, value);
    ReplyParsersSeedWrite(out, "tournament-create", 8215, join);
    ReplyParsersSeedWrite(out, "tournament-join", 8217, join);
    ReplyParsersSeedWrite(out, "tournament-address", 8209, {0, 0, 9, 0, '1', '2', '7', '.', '0', '.', '0', '.', '1', 1, 0});
    ReplyParsersSeedWrite(out, "tournament-server-gone", 8209, {0x2A, 0x55});  // 21802
    ReplyParsersSeedWrite(out, "tournament-invitation", 8220, NetTesting::GroupInvitationBytes("Rival", info));
    std::vector<uint8_t> tournamentHistory = {0, 0};
    i32(tournamentHistory, 1);
    const std::vector<uint8_t> block = NetTesting::GroupHistoryBlockBytes(2, 2);
    tournamentHistory.insert(tournamentHistory.end(), block.begin(), block.end());
    ReplyParsersSeedWrite(out, "tournament-history", 8225, tournamentHistory);
    NetTesting::TournamentWireInfo typed = info;
    typed.typeId = 30;
    const std::vector<uint8_t> state = WithCode(0, NetTesting::GroupStateBytes(typed, {{901, "Me", 2, 1, 1}, {902, "Rival", 1, 1, 0}},
        {NetTesting::TournamentPairingBytes(1, 1, 1, 2), NetTesting::TournamentPairingBytes(2, 1, 0, 0)}, {{1, 45000.5}}));
    ReplyParsersSeedWrite(out, "tournament-state", 12004, state);
    ReplyParsersSeedWrite(out, "tournament-state-cut", 12004, std::vector<uint8_t>(state.begin(), state.end() - 9));
    ReplyParsersSeedWrite(out, "tournament-member", 12005, NetTesting::TournamentMemberBytes(903, "New"));
    ReplyParsersSeedWrite(out, "tournament-member-bad-date", 12005, NetTesting::TournamentMemberBytes(903, "New", 3e6));
    std::vector<uint8_t> server = {0, 0, 7, 0, 0, 0, 9, 0, '1', '2', '7', '.', '0', '.', '0', '.', '1', 1, 0};
    ReplyParsersSeedWrite(out, "tournament-match-server", 12020, server);
    std::vector<uint8_t> result;
    for (int32_t value : {1, 1, 2, 0})
        i32(result, value);
    result.insert(result.end(), {3, 5, 0, 2, 0, 7, 0, 8, 0});
    for (int32_t value : {2, 1})
        i32(result, value);
    result.push_back(0);
    ReplyParsersSeedWrite(out, "tournament-result", 12022, result);
    ReplyParsersSeedWrite(out, "tournament-action-60004", 12030, {0x64, 0xEA});
    std::vector<uint8_t> search = {0, 0};
    for (int32_t value : {1, 0, 3, 0, 0, 0, 0})
        i32(search, value);
    search.push_back(1);
    search.insert(search.end(), infoBytes.begin(), infoBytes.end());
    ReplyParsersSeedWrite(out, "tournament-search", 8213, search);
    std::vector<uint8_t> timer;
    i32(timer, 900);
    ReplyParsersSeedWrite(out, "tournament-timer", 12009, timer);
    // 12010: round, seconds, state, format id, one position, one pairing, a date.
    const std::vector<uint8_t> pairing = NetTesting::TournamentPairingBytes(1, 1, 1, 2);
    std::vector<uint8_t> refresh;
    i32(refresh, 2);
    i32(refresh, 700);
    refresh.push_back(3);
    i32(refresh, 4);
    refresh.push_back(1);
    for (int32_t value : {901, 2, 1})
        i32(refresh, value);
    refresh.push_back(1);
    refresh.insert(refresh.end(), pairing.begin(), pairing.end());
    refresh.insert(refresh.end(), {0, 0, 0, 0, 0x40, 0xF9, 0xE5, 0x40});  // 45002.0
    ReplyParsersSeedWrite(out, "tournament-refresh", 12010, refresh);
    std::vector<uint8_t> roundStart;
    i32(roundStart, 2);
    i32(roundStart, 800);
    roundStart.push_back(0);
    roundStart.push_back(1);
    roundStart.insert(roundStart.end(), pairing.begin(), pairing.end());
    roundStart.insert(roundStart.end(), {0, 0, 0, 0, 0x40, 0xF9, 0xE5, 0x40});
    ReplyParsersSeedWrite(out, "tournament-round-start", 12011, roundStart);
    ReplyParsersSeedWrite(out, "tournament-ready", 12016, {0, 0, 1});
    ReplyParsersSeedWrite(out, "tournament-ready-push", 12017, {0x86, 0x03, 0, 0, 1});
    std::vector<uint8_t> assigned;
    for (int32_t value : {99, 2, 1})
        i32(assigned, value);
    assigned.insert(assigned.end(), {9, 0, '1', '2', '7', '.', '0', '.', '0', '.', '1', 1, 0});
    ReplyParsersSeedWrite(out, "tournament-match-assigned", 12021, assigned);
    // The friend and upgrade families: each reply whole, cut short and failing.
    for (const auto& [opcode, body] : NetTesting::SuccessBodies())
    {
        if (opcode < 8101 || opcode > 8303)
            continue;
        const std::vector<uint8_t> whole = NetTesting::WithCode(0, body);
        const std::string id = (opcode < 8300 ? "friend-" : "upgrade-") + std::to_string(opcode);
        ReplyParsersSeedWrite(out, id, opcode, whole);
        ReplyParsersSeedWrite(out, id + "-cut", opcode, std::vector<uint8_t>(whole.begin(), whole.end() - 3));
        ReplyParsersSeedWrite(out, id + "-failed", opcode, {0x10, 0x27});
    }
    ReplyParsersSeedWrite(out, "friend-8119", 8119, {0x00, 0x00});
    // The mode-5 family.
    for (const auto& [opcode, body] : NetTesting::Mode5SuccessBodies())
    {
        const std::vector<uint8_t> whole = NetTesting::WithCode(0, body);
        const std::string id = "mode5-" + std::to_string(opcode);
        ReplyParsersSeedWrite(out, id, opcode, whole);
        ReplyParsersSeedWrite(out, id + "-cut", opcode, std::vector<uint8_t>(whole.begin(), whole.end() - 3));
        ReplyParsersSeedWrite(out, id + "-failed", opcode, {0x10, 0x27});
    }
    for (uint16_t opcode : {8419, 8421})
        ReplyParsersSeedWrite(out, "mode5-" + std::to_string(opcode), opcode, {0x00, 0x00});
    // The player pool, scout offer and market family, whole and cut short.
    for (const NetTesting::ReplySeed& seed : NetTesting::PlayerMarketReplySeeds())
    {
        ReplyParsersSeedWrite(out, "market-" + seed.name, seed.opcode, seed.payload);
        if (seed.payload.size() > 3)
            ReplyParsersSeedWrite(out, "market-" + seed.name + "-cut", seed.opcode,
                                  std::vector<uint8_t>(seed.payload.begin(), seed.payload.end() - 3));
    }
    // The match session (72xx) and its room (100xx): each reply whole, cut
    // short and failing; a date outside the OLE range; an invalid standing.
    {
        using NetTesting::RankedWire;
        using NetTesting::WithCode;
        NetTesting::GroupRecordsDesc badDate;
        badDate.secondDate = 3e6;
        const std::vector<std::pair<std::string, std::pair<uint16_t, std::vector<uint8_t>>>> session = {
            {"overview", {7201, WithCode(0, NetTesting::SessionOverviewBytes(46374.5, {501, 502, 503, 504, 505}))}},
            {"overview-bad-date", {7201, WithCode(0, NetTesting::SessionOverviewBytes(-7e5, {501}))}},
            {"standings", {7203, WithCode(0, NetTesting::StandingsBytes({{501, 3, 1, 0}, {502, 1, 1, 4}}))}},
            {"standings-invalid", {7203, WithCode(0, NetTesting::StandingsBytes({{501, 3, 1, 0}, {0, 1, 1, 4}, {502, 1, 0, 0}}))}},
            {"register", {7205, WithCode(0, RankedWire().I32(501).data)}},
            {"unregister", {7207, WithCode(0, RankedWire().I32(501).data)}},
            {"find", {7209, WithCode(0, {})}},
            {"cancel-find", {7211, WithCode(0, {})}},
            {"find-ended", {7212, {}}},
            {"invitation", {7216, RankedWire().U8(2).I32(9).Text("hi").U8(1).data}},
            {"invite-outcome", {7219, WithCode(12, {})}},
            {"invite-answer", {7222, {1, 4}}},
            {"group-records", {7224, WithCode(0, NetTesting::GroupRecordsBytes({}))}},
            {"group-records-bad-date", {7224, WithCode(0, NetTesting::GroupRecordsBytes(badDate))}},
            {"player-stats", {7226, WithCode(0, NetTesting::PlayerStatsBytes({3001, 3002}, {4001}))}},
            {"report", {7229, WithCode(0, RankedWire().U8(1).I32(2).U8(3).I32(4).U8(5).I32(6).I32(7).I32(8).I32(9).I64(1).I64(2).I64(3).data)}},
            {"results", {7231, WithCode(0, NetTesting::SessionResultsBytes(46374.5, {{501, 1, 0, 0}, {0, 0, 0, 0}}, {{502, 2, 0, 0}}))}},
            {"room-lineup", {10005, WithCode(0, {})}},
            {"room-ready", {10017, WithCode(0, {})}},
            {"room-leave", {10023, WithCode(10000, {})}},
            {"room-lineup-request", {10003, RankedWire().I32(3).data}},
            {"room-rules", {10009, RankedWire().U8(9).I32(1).I32(2).I32(3).data}},
            {"room-lineup-notice", {10012, NetTesting::LineupNoticeBytes(800, 502, 12, 1, {{1, 4, 5}, {9, 1, 1}})}},
            {"room-home-away", {10015, RankedWire().I32(0).I32(0).data}},
            {"room-ready-notice", {10018, RankedWire().I32(0).U8(1).data}},
            {"room-left", {10024, RankedWire().I32(0).data}},
            {"room-relay-mode", {10028, {2}}},
        };
        for (const auto& [name, seed] : session)
        {
            ReplyParsersSeedWrite(out, "session-" + name, seed.first, seed.second);
            if (seed.second.size() > 3)
                ReplyParsersSeedWrite(out, "session-" + name + "-cut", seed.first,
                                      std::vector<uint8_t>(seed.second.begin(), seed.second.end() - 3));
        }
        ReplyParsersSeedWrite(out, "session-overview-failed", 7201, {0x10, 0x27});
    }
    return 0;
}
