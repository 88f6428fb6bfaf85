#pragma once
// The match connection's messages (7213, 10002, 10075) as the project's
// servers send them: the builders the tests, the loopback round trip and
// the fuzz seeds share. Nothing here touches the script runtime.
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>
#include "Game/Net/testing/RankedMatchReplies.h"

namespace NetTesting
{
// 7213: match id, kind, host, port (as int16 bits).
inline std::vector<uint8_t> MatchServerAssignmentBytes(int32_t matchId, uint8_t kind, const std::string& host, uint16_t port)
{
    return RankedWire().I32(matchId).U8(kind).Ascii(host).I16(port).data;
}

// The common head of 10075.
struct MatchResultHeadDesc
{
    int32_t fifth = 5;
    int32_t fourth = 4;
    // (inning, side, runs); sides other than 0 and 1 are dropped.
    std::vector<std::tuple<int32_t, int32_t, int32_t>> pairs{{1, 0, 2}, {1, 1, 0}, {2, 1, 3}, {3, 2, 9}};
    std::vector<int32_t> homeCards{101};
    std::vector<int32_t> awayCards{201, 202};
    int32_t trailing[3] = {71, 72, 73};
};

inline RankedWire& MatchResultHeadPut(RankedWire& w, const MatchResultHeadDesc& d)
{
    w.U8(9).U8(9).U8(9).U8(9).U8(d.fifth).U8(d.fourth).U8(9);
    w.I16(static_cast<int32_t>(d.pairs.size()));
    for (const auto& [inning, side, runs] : d.pairs)
        w.U8(inning).U8(side).I16(runs);
    for (const std::vector<int32_t>* cards : {&d.homeCards, &d.awayCards})
    {
        w.U8(static_cast<int32_t>(cards->size()));
        for (int32_t id : *cards)
            w.I32(id).I32(id * 10).U8(1).U8(2).U8(3).U8(4);
    }
    // Triples: one per side. Item states: away later, away earlier, home
    // later, home earlier, one each with the id telling the block.
    w.U8(1).I32(1).I32(3).I32(2);
    w.U8(1).I32(4).I32(6).I32(5);
    for (int32_t id : {41, 40, 31, 30})
        w.U8(1).I32(id).U8(1).U8(2);
    w.I32(d.trailing[0]).I32(d.trailing[1]).I32(d.trailing[2]);
    // The tail: one record.
    w.U8(1).I32(1).I32(4).U8(2).U8(3).U8(5).U8(0).U8(6).U8(7).U8(8).U8(9);
    return w;
}

// 10075 of the match session.
inline std::vector<uint8_t> SessionMatchResultBytes(const MatchResultHeadDesc& head, const int64_t (&amounts)[3])
{
    RankedWire w;
    MatchResultHeadPut(w, head);
    w.U8(1).I32(1).I32(2);
    w.I64(3).I32(4).I32(5).I32(6);
    w.I32(7).U8(0).I32(8).U8(0).I32(9).U8(0).I32(10).U8(2);
    w.I32(11).I32(12).I32(13).I32(14);
    w.I64(amounts[0]).I64(amounts[1]).I64(amounts[2]).I64(999);
    return w.data;
}

// 10075 of the live ranked match (with result value 6) or the group.
struct RankedMatchResultDesc
{
    std::vector<std::pair<int32_t, int32_t>> growth{{101, 30}, {999, 5}};
    int32_t results[7] = {0, 11, 12, 13, 14, 15, 16};
    int32_t points = 1725;
    int64_t amounts[3] = {1000, 2000, 3000};
    int64_t loginValue = 123456789012LL;
};

inline std::vector<uint8_t> RankedMatchResultBytes(const MatchResultHeadDesc& head, const RankedMatchResultDesc& d, bool withResult6)
{
    RankedWire w;
    MatchResultHeadPut(w, head);
    w.U8(static_cast<int32_t>(d.growth.size()));
    for (const auto& [player, gain] : d.growth)
        w.I32(player).I32(gain);
    w.I64(-1).I32(d.results[1]).I32(d.results[2]).I32(d.results[3]);
    w.I32(d.points);
    w.U8(1).I32(d.results[4]).U8(1).I32(1).U8(1).I32(d.results[5]);
    if (withResult6)
        w.I64(d.results[6]);
    w.U8(1).I32(1).I32(2);
    w.I64(d.amounts[0]).I64(d.amounts[1]).I64(d.amounts[2]).I64(d.loginValue);
    return w.data;
}

// 10006 of the live ranked match or the group: mode code, the three rules
// values, the fourth entry value and the extra byte (the group's third
// entry value), both team blocks with one card each, one lead value per
// side, one pairing in the first list, no stat lines, rows or tail.
struct MatchStartDesc
{
    int32_t modeCode = 0;
    int32_t rules[3] = {61, 62, 63};
    int32_t fourth = 7;
    int32_t extra = 9;
    int32_t userIds[2] = {700, 800};
    int32_t teamIds[2] = {501, 502};
    int32_t looks[2] = {0, 44};
    int32_t icons[2] = {21, 22};
    int32_t byteValues[2] = {1, 2};
    int32_t grades[2][2] = {{6, 1500}, {4, 900}};
    int32_t leads[2] = {40, 0};
};

inline std::vector<uint8_t> MatchStartBytes(const MatchStartDesc& d, bool group)
{
    RankedWire w;
    w.U8(1).U8(1).U8(d.modeCode).U8(group ? d.extra : 1).U8(1);
    w.I32(d.rules[0]).I32(d.rules[1]).I32(d.rules[2]);
    w.U8(1).U8(1).U8(d.fourth).U8(1).U8(group ? 1 : d.extra);
    const char* names[2] = {"home", "away"};
    for (int32_t side = 0; side < 2; ++side)
    {
        w.I32(d.userIds[side]).Text(names[side]).I32(d.teamIds[side]).I32(d.looks[side]);
        w.I32(0).I32(5).I32(0).I32(d.icons[side]).U8(3).U8(d.byteValues[side]).U8(1);
        w.I32(d.grades[side][0]).I32(d.grades[side][1]);
    }
    RankedCardDesc home;
    home.instanceId = 101;
    RankedCardDesc away;
    away.instanceId = 201;
    away.playerId = 1002;
    w.Append(RankedCardsBytes({home})).Append(RankedCardsBytes({away}));
    w.U8(0).U8(0);                  // triples, skipped
    w.U8(0).U8(0).U8(0).U8(0);      // stat lines
    w.Append(RankedLeadBytes(d.leads[0])).Append(RankedLeadBytes(d.leads[1]));
    w.Append(RankedPairingListBytes(101, 201)).U8(0);
    w.U8(0).U8(0);                  // value rows
    w.U8(0);                        // tail
    return w.data;
}

// 10006 of the match session: the first side index, the mode code, the
// stadium and the two options, the fourth entry value, the match code, both
// team blocks (the same owners, teams, looks, icons and byte values as the
// ranked start) with one card each, one triple and one item state per
// block, one lead value, one pairing, no rows and no tail.
inline std::vector<uint8_t> SessionMatchStartBytes(const MatchStartDesc& d, int32_t firstSideIndex, int32_t matchCode)
{
    RankedWire w;
    w.U8(firstSideIndex).U8(1).U8(d.modeCode).U8(1).U8(1);
    w.I32(d.rules[0]).I32(d.rules[1]).I32(d.rules[2]);
    w.U8(1).U8(1).U8(d.fourth).U8(1).U8(matchCode);
    const char* names[2] = {"home", "away"};
    for (int32_t side = 0; side < 2; ++side)
    {
        w.I32(d.userIds[side]).Text(names[side]).I32(d.teamIds[side]).I32(d.looks[side]);
        w.I32(0).I32(5).I32(0).I32(d.icons[side]).U8(3).U8(d.byteValues[side]).U8(1).I32(0).I32(0);
    }
    RankedCardDesc home;
    home.instanceId = 101;
    RankedCardDesc away;
    away.instanceId = 201;
    away.playerId = 1002;
    w.Append(RankedCardsBytes({home})).Append(RankedCardsBytes({away}));
    w.U8(1).I32(1).I32(3).I32(2).U8(1).I32(4).I32(6).I32(5);
    for (int32_t id : {30, 31, 40, 41})
        w.U8(1).I32(id).U8(1).U8(2);
    w.Append(RankedLeadBytes(d.leads[0])).Append(RankedLeadBytes(d.leads[1]));
    w.Append(RankedPairingListBytes(101, 201)).U8(0);
    w.U8(0).U8(0);  // value rows
    w.U8(0);        // tail
    return w.data;
}
}  // namespace NetTesting
