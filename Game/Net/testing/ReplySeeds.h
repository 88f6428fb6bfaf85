#pragma once
// The replies the game-wide reply handling is tested and fuzzed with: for
// every opcode its dispatch takes, a few whole payloads (success, failure
// codes, a negative wire code, and for the messages without a result code
// their fields). The truncation harness cuts each one at every length; the
// fuzz target reply_dispatch is seeded with them. Each reply family adds
// seeds of its own bodies here as its parsers land.
// Nothing here touches the script runtime.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>
#include "Game/Net/testing/ClaimReplies.h"
#include "Game/Net/testing/ClubProfileReplies.h"
#include "Game/Net/testing/FriendReplies.h"
#include "Game/Net/testing/ItemReplies.h"
#include "Game/Net/testing/LoginReplies.h"
#include "Game/Net/testing/MarketReplies.h"
#include "Game/Net/testing/MissionReplies.h"
#include "Game/Net/testing/RankedMatchReplies.h"
#include "Game/Net/testing/RosterReplies.h"
#include "Game/Net/testing/TournamentReplies.h"
#include "Game/Net/testing/UpgradeReplies.h"

namespace NetTesting
{
struct ReplySeed
{
    std::string name;
    uint16_t opcode;
    std::vector<uint8_t> payload;
};

// The opcodes the dispatch hands to a handler or a parser.
inline const std::set<uint16_t>& DispatchedOpcodes()
{
    static const std::set<uint16_t> s_Opcodes = {
        7003, 7005, 7011, 7013, 7015, 7017, 7019, 7021, 7023, 7025, 7026, 7027, 7029, 7031, 7033, 7035, 7213, 7215, 7216, 7218,
        7219, 7221, 7222, 7301, 7303, 7305, 7444, 7446, 7448, 7450, 7452, 7454, 7456, 7458, 7601, 7603, 7605, 7607, 7609, 7610,
        7733, 7741, 8001, 8003, 8005, 8006, 8007, 8009, 8011, 8013, 8015, 8101, 8103, 8105, 8107, 8109, 8111, 8113, 8115, 8117,
        8119, 8121, 8123, 8205, 8220, 8301, 8303};
    return s_Opcodes;
}

// The messages among them that carry no result code.
inline const std::set<uint16_t>& OpcodesWithoutResultCode()
{
    static const std::set<uint16_t> s_Opcodes = {7003, 7026, 7027, 7029, 7213, 7216, 7222, 7610, 8006, 8007, 8009, 8220};
    return s_Opcodes;
}

// The bodies after a success code of the replies whose parsers read on
// (the template's tests append them to a success code).
inline const std::map<uint16_t, std::vector<uint8_t>>& SuccessBodies()
{
    static const std::map<uint16_t, std::vector<uint8_t>> s_Bodies = {
        {7011, ProfileRankedBytes()},
        {7013, ProfileSlotsBytes()},
        {7015, std::vector<uint8_t>(29, 1)},
        {7017, ProfileStatsBytes()},
        {7019, ProfileStatSetsBytes()},
        {7021, ProfileStatsBytes()},
        {7023, UpgradeSnapshotBytes({4, 5, 6}, {{301, 2}})},
        {7025, ProfileInfoBytes()},
        {7031, RenameBytes("Newname", 2, {10, 20, 30})},
        {7033, SelectableBytes({21, 1, 0, 3, 0}, false)},
        {7035, SelectableBytes({12, 1, 0, 4, 0}, false)},
        {7301, ClaimPageBytes(3, {{1, 0, 900, 5, 0, 60}, {2, 1, 900, 1, 7, 30}})},
        {7303, ClaimResultBytes({1, 2}, {3}, {5, 0, 0, 0, 0, 0}, {{11, 900, 2, 0, 0}, {12, 900, 1, 0, 0}})},
        {7305, DiscardBytes(2)},
        {7444, PlayerReplyBody(7444)},
        {7446, PlayerReplyBody(7446)},
        {7448, PlayerReplyBody(7448)},
        {7450, PlayerReplyBody(7450)},
        {7452, PlayerReplyBody(7452)},
        {7454, PlayerReplyBody(7454)},
        {7456, PlayerReplyBody(7456)},
        {7458, PlayerReplyBody(7458)},
        {7601, CatalogCategoryBytes(2, {SmallCatalogEntry(31), SmallCatalogEntry(32)})},
        {7603, CatalogEntryBytes(SmallCatalogEntry(33))},
        {7605, CatalogClaimBytes({33, 0, 900, 2, 901, 1, {{21, 900, 2, 0, 0}}, {{5, 1, 1, 2, 60}}, {{6, 0, 1, 3, 0}}, {10, 0, 7}, {1, 2, 3, 4, 5}})},
        {7607, ItemUseBytes({21, 1, 1, 4, 5, 6, 1, 99, {1, 2, 3, 4, 5}})},
        {8001, MissionReplyBody(8001)},
        {8003, MissionReplyBody(8003)},
        {8005, MissionReplyBody(8005)},
        {8011, MissionReplyBody(8011)},
        {8013, MissionReplyBody(8013)},
        {8015, MissionReplyBody(8015)},
        {7733, ClubProfileBytes({})},
        {8205, GroupDetailBytes(TournamentWireInfo{}, {{900, "Host"}, {901, "Guest"}})},
        {8101, FriendOverviewBody()},
        {8103, FriendListBody()},
        {8105, FriendSearchBody()},
        {8107, FriendRequestsBody()},
        {8109, FriendOneIdBody(31)},
        {8111, FriendIdListBytes({31, 99})},
        {8113, FriendRequestsBody()},
        {8115, FriendOneIdBody(41)},
        {8117, FriendIdListBytes({21})},
        {8121, FriendIdListBytes({11, 99})},
        {8123, FriendIdListBytes({12, 11})},
        {8301, UpgradeLevelBytes(31, 4, {5, 6, 7})},
        {8303, UpgradePurchaseBytes(9, 1500, 3, 2)},
    };
    return s_Bodies;
}

inline std::vector<ReplySeed> ReplySeeds()
{
    std::vector<ReplySeed> seeds;
    const std::vector<uint8_t> body(24, 1);
    for (uint16_t opcode : DispatchedOpcodes())
    {
        const std::string id = std::to_string(opcode);
        if (OpcodesWithoutResultCode().count(opcode) != 0)
        {
            seeds.push_back({id + "-body", opcode, body});
            continue;
        }
        std::vector<uint8_t> ok = {0x00, 0x00};
        ok.insert(ok.end(), body.begin(), body.end());
        std::vector<uint8_t> code202 = {0xCA, 0x00};
        code202.insert(code202.end(), body.begin(), body.end());
        seeds.push_back({id + "-ok", opcode, ok});
        seeds.push_back({id + "-202", opcode, code202});
        seeds.push_back({id + "-failed", opcode, {0x10, 0x27}});  // 10000
        seeds.push_back({id + "-negative", opcode, {0xFF, 0xFF}});
    }
    // The fields of the messages the dispatch parses itself.
    seeds.push_back({"7026-notice", 7026, {7, 0, 0, 0, 4, 0, 'h', 0, 'i', 0, 1, 0, 0, 0, 2, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0}});
    seeds.push_back({"7027-text", 7027, {2, 0, 'o', 0}});
    seeds.push_back({"7213-assignment", 7213, {9, 0, 0, 0, 1, 3, 0, 'a', 'b', 'c', 0x61, 0x1E}});
    seeds.push_back({"7609-removed", 7609, {0, 0, 55, 0, 0, 0, 1, 0}});
    seeds.push_back({"8205-full", 8205, {0x62, 0xEA}});  // 60002
    seeds.push_back({"8220-invitation", 8220, GroupInvitationBytes("Rival", TournamentWireInfo{})});
    // 7741: code, int32, kind (1 pitcher), two entries (modes 3 and 5) of
    // eighteen int16 counters.
    {
        std::vector<uint8_t> stats = {0, 0, 9, 0, 0, 0, 1, 2};
        for (uint8_t mode : {3, 5})
        {
            stats.push_back(mode);
            for (int i = 0; i < 18; ++i)
                stats.insert(stats.end(), {static_cast<uint8_t>(i + 1), 0});
        }
        seeds.push_back({"7741-stats", 7741, stats});
    }
    // The login family's bodies.
    for (uint8_t reason : {0, 1, 2})
        seeds.push_back({"7003-reason" + std::to_string(reason), 7003, {reason}});
    seeds.push_back({"7005-taken", 7005, {0x75, 0x27}});  // 10101
    for (const auto& [opcode, body] : SuccessBodies())
        seeds.push_back({std::to_string(opcode) + "-body", opcode, WithCode(0, body)});
    seeds.push_back({"7029-badges", 7029, BadgeListBytes({{1, 2, 60}, {3, 0, 0}, {4, 1, -1}})});
    seeds.push_back({"7610-grant", 7610, PlayerGrantBytes({{41, 8, 3, {0, 0, 0}}, {42, 999, 0, {1, 2, 3}}})});
    seeds.push_back({"8009-flagged", 8009, TrackedNoticeBytes(1, 12, 10, 1)});
    seeds.push_back({"8006-rows", 8006, MissionDoneNoticeBytes({501, 777, 502})});
    seeds.push_back({"8007-none", 8007, BoardStepNoticeBytes(0, 0, 0)});
    seeds.push_back({"8007-step", 8007, BoardStepNoticeBytes(1, 44, 1)});
    // The match-session messages: an invitation of each style (mode, value,
    // text, style) and the start, started or refused for reasons 1 and 0.
    for (uint8_t style : {0, 1})
        seeds.push_back({"7216-style" + std::to_string(style), 7216, {2, 9, 0, 0, 0, 4, 0, 'h', 0, 'i', 0, style}});
    seeds.push_back({"7222-started", 7222, {1, 0}});
    seeds.push_back({"7222-reason1", 7222, {0, 1}});
    seeds.push_back({"7222-reason0", 7222, {0, 0}});
    // The roster replies' other paths: a trained player the store lacks, a
    // form item used on nobody.
    seeds.push_back({"7446-unknown", 7446, WithCode(0, TrainPlayerBody(99))});
    seeds.push_back({"7458-none", 7458, WithCode(0, FormItemUseBody({}))});
    // The catalog claim's codes (its notice, the presenter's follow-up, a
    // code that ends) and amounts, a grant of nobody, and a team view with
    // a head-to-head line of each mode.
    const CatalogClaimLine claim{33, 0, 900, 2, 0, 0, {}, {}, {}, {0, 10, 5}, {1, 2, 3, 4, 5}};
    seeds.push_back({"7605-notice", 7605, WithCode(203, CatalogClaimBytes(claim))});
    seeds.push_back({"7605-follow-up", 7605, WithCode(202, CatalogClaimBytes(claim))});
    seeds.push_back({"7605-other-code", 7605, WithCode(5, CatalogClaimBytes(claim))});
    seeds.push_back({"7605-amounts", 7605, WithCode(0, CatalogClaimBytes(claim))});
    seeds.push_back({"7610-nobody", 7610, PlayerGrantBytes({})});
    ClubProfileDesc teamView;
    teamView.entries = {{3, 0, {3, 0, 1, 31, 8, 0, 9}}, {4, 0, {0, 5, 2, 41, 6, 0, 7}}};
    seeds.push_back({"7733-head-to-head", 7733, WithCode(0, ClubProfileBytes(teamView))});
    return seeds;
}

// The replies of the match progress messages (the lineup change and the
// inning check of the 78xx and 79xx families), parsed by their callers'
// handlers rather than the game-wide dispatch: success with fields, a
// failure code, a negative wire code.
inline std::vector<ReplySeed> MatchProgressReplySeeds()
{
    std::vector<ReplySeed> seeds;
    for (uint16_t opcode : {7826, 7919})
    {
        const std::string id = std::to_string(opcode);
        seeds.push_back({id + "-two-pairs", opcode, {0, 0, 1, 2, 33, 0, 0, 0, 88, 0, 0, 0, 34, 0, 0, 0, 89, 0, 0, 0}});
        seeds.push_back({id + "-home-none", opcode, {0, 0, 0, 0}});
        seeds.push_back({id + "-failed", opcode, {0x11, 0x27}});
        seeds.push_back({id + "-negative", opcode, {0xFF, 0xFF}});
    }
    for (uint16_t opcode : {7829, 7922})
    {
        const std::string id = std::to_string(opcode);
        seeds.push_back({id + "-same", opcode, {0, 0, 0, 1}});
        seeds.push_back({id + "-differs", opcode, {0, 0, 1, 9}});
        seeds.push_back({id + "-failed", opcode, {0x11, 0x27}});
        seeds.push_back({id + "-negative", opcode, {0xFF, 0xFF}});
    }
    return seeds;
}

// The replies of the ranked search and match set-up family (7716-7731),
// parsed by the ranked screens' handlers: success with fields (the default
// bodies of RankedMatchReplies.h), a failure code, a negative wire code.
inline std::vector<ReplySeed> RankedMatchReplySeeds()
{
    std::vector<ReplySeed> seeds;
    RankedStartDesc awayUser;
    awayUser.userIsAway = 1;
    RankedResultDesc noGrowth;
    noGrowth.growth.clear();
    const std::vector<std::pair<std::string, std::pair<uint16_t, std::vector<uint8_t>>>> bodies = {
        {"7716-value", {7716, {9, 0, 0, 0}}},
        {"7718-server", {7718, RankedJoinBytes(5, "127.0.0.1", 50000)}},
        {"7720-pairing", {7720, RankedPairingBytes({})}},
        {"7724-start", {7724, RankedStartBytes({})}},
        {"7724-away-user", {7724, RankedStartBytes(awayUser)}},
        {"7726-two-pairs", {7726, {1, 2, 33, 0, 0, 0, 88, 0, 0, 0, 34, 0, 0, 0, 89, 0, 0, 0}}},
        {"7731-result", {7731, RankedResultBytes({})}},
        {"7731-no-growth", {7731, RankedResultBytes(noGrowth)}},
    };
    for (const auto& [name, body] : bodies)
        seeds.push_back({name, body.first, WithCode(0, body.second)});
    seeds.push_back({"7720-no-opponent", 7720, {0xBD, 0x02}});  // 701
    for (uint16_t opcode : {7716, 7718, 7720, 7724, 7726, 7731})
    {
        const std::string id = std::to_string(opcode);
        seeds.push_back({id + "-failed", opcode, {0x11, 0x27}});
        seeds.push_back({id + "-negative", opcode, {0xFF, 0xFF}});
    }
    return seeds;
}

// The replies of the club profile, ranking and ranked list family
// (7733-7743): success with fields, a failure code, a negative wire code.
inline std::vector<ReplySeed> ClubProfileReplySeeds()
{
    std::vector<ReplySeed> seeds;
    const std::vector<std::pair<std::string, std::pair<uint16_t, std::vector<uint8_t>>>> bodies = {
        {"7733-profile", {7733, ClubProfileBytes({})}},
        {"7735-ranking", {7735, RankingBytes(1, 3, 7, 8, {{501, 2, 900}, {502, 1, 1000}})}},
        {"7735-empty", {7735, RankingBytes(1, 4, 7, 8, {})}},
        {"7737-list", {7737, RankedListBytes(1, 2, {{1, 10, 1001}, {2, 20, 9}})}},
        {"7739-list", {7739, RankedListBytes(3, 4, {{5, 50, 1002}})}},
        {"7743-pending", {7743, PendingStartBytes()}},
    };
    for (const auto& [name, body] : bodies)
        seeds.push_back({name, body.first, WithCode(0, body.second)});
    for (uint16_t opcode : {7733, 7735, 7737, 7739, 7743})
    {
        const std::string id = std::to_string(opcode);
        seeds.push_back({id + "-failed", opcode, {0x11, 0x27}});
        seeds.push_back({id + "-negative", opcode, {0xFF, 0xFF}});
    }
    return seeds;
}

// The replies of the player pool, scout offer and player market family
// (75xx), which the lobby's handler parses rather than the game-wide
// dispatch: each with its success body, a standalone-player code (7507,
// 7513), a player id without a row, a failure code and a negative wire code.
inline std::vector<ReplySeed> PlayerMarketReplySeeds()
{
    std::vector<ReplySeed> seeds;
    for (uint16_t opcode : PlayerMarketReplyOpcodes())
    {
        const std::string id = std::to_string(opcode);
        seeds.push_back({id + "-ok", opcode, WithCode(0, PlayerMarketBody(opcode))});
        seeds.push_back({id + "-failed", opcode, {0x10, 0x27}});
        seeds.push_back({id + "-negative", opcode, {0xFF, 0xFF}});
    }
    seeds.push_back({"7507-standalone", 7507, WithCode(201, PlayerMarketBody(7507))});
    seeds.push_back({"7513-standalone", 7513, WithCode(201, PlayerMarketBody(7513))});
    std::vector<uint8_t> unknown;
    NewPlayerBytes(unknown, 503, 999, 0, false);
    seeds.push_back({"7507-no-row", 7507, WithCode(0, unknown)});
    std::vector<uint8_t> takeUnknown = {3};
    NewPlayerBytes(takeUnknown, 504, 999, 0, false);
    seeds.push_back({"7513-no-row", 7513, WithCode(0, takeUnknown)});
    return seeds;
}
}  // namespace NetTesting
