#pragma once
// The club profile, ranking and ranked list payloads (7733-7743) as the
// game server sends them: the builders the tests, the reply seeds and the
// fuzz seeds share. Nothing here touches the script runtime.
#include <cstdint>
#include <string>
#include <vector>
#include "Game/Net/testing/RankedMatchReplies.h"

namespace NetTesting
{
struct ClubProfilePlayerDesc
{
    int32_t instanceId = 1;
    int32_t playerId = 1001;
    int32_t growthValue = 0;
    uint8_t growthByte = 0;
    uint8_t additionBase = 0;  // addition i is base + i
    int32_t gear[3] = {0, 0, 0};
};

struct ClubProfileLineupDesc
{
    int32_t instanceId;
    uint8_t position;
    uint8_t order;
};

struct ClubProfilePairDesc
{
    uint8_t flag;
    int32_t value;
    uint8_t valueByte;
};

// A ranked summary of kind k: the seven ints 1..7 plus base, or the seven
// given in wire order.
struct ClubProfileEntryDesc
{
    uint8_t kind;
    int32_t base;
    std::vector<int32_t> wire = {};
};

struct ClubProfileDesc
{
    int32_t userId = 900;
    int64_t loginValue = 5000000000LL;
    uint8_t byteValue = 7;
    std::string name = "club";
    int32_t values[5] = {1, 2, 3, 4, 5};
    std::vector<ClubProfilePlayerDesc> players{{1, 1001, 40, 2, 1, {0, 0, 0}}, {2, 1002, 0, 0, 0, {0, 0, 0}}};
    std::vector<ClubProfileLineupDesc> lineup{{1, 1, 0}};
    std::vector<ClubProfilePairDesc> pairs{{0, 11, 1}, {1, 22, 2}, {0, 33, 3}};
    std::vector<ClubProfileEntryDesc> entries{{4, 100}, {3, 200}, {5, 300}};
    int32_t trailing[2] = {1, 1};
};

inline std::vector<uint8_t> ClubProfileBytes(const ClubProfileDesc& d)
{
    RankedWire w;
    w.I32(d.userId).I64(d.loginValue).U8(d.byteValue).Text(d.name);
    for (int32_t value : d.values)
        w.I32(value);
    w.U8(static_cast<int32_t>(d.players.size()));
    for (const ClubProfilePlayerDesc& p : d.players)
    {
        w.I32(p.instanceId).I32(p.playerId).I32(p.growthValue).U8(p.growthByte).U8(9);
        for (int32_t i = 0; i < 21; ++i)
            w.U8(p.additionBase + i);
        w.I32(p.gear[0]).I32(p.gear[1]).I32(p.gear[2]);
    }
    w.U8(static_cast<int32_t>(d.lineup.size()));
    for (const ClubProfileLineupDesc& l : d.lineup)
        w.I32(l.instanceId).U8(l.position).U8(l.order);
    w.U8(static_cast<int32_t>(d.pairs.size()));
    for (const ClubProfilePairDesc& p : d.pairs)
        w.U8(p.flag).I32(p.value).U8(p.valueByte);
    w.U8(static_cast<int32_t>(d.entries.size()));
    for (const ClubProfileEntryDesc& e : d.entries)
    {
        w.U8(e.kind);
        for (int32_t i = 1; i <= 7; ++i)
            w.I32(e.wire.size() == 7 ? e.wire[static_cast<size_t>(i - 1)] : e.base + i);
    }
    for (int32_t count : d.trailing)
    {
        w.U8(count);
        for (int32_t n = 0; n < count; ++n)
        {
            w.U8(1);
            for (int32_t i = 0; i < 18; ++i)
                w.I32(i);
        }
    }
    return w.data;
}

// The ranking (7735) after the code: (user id, rank, name, byte, icon, points).
struct RankingCardDesc
{
    int32_t userId;
    int32_t rank;
    int32_t points;
};

inline std::vector<uint8_t> RankingBytes(uint8_t first, uint8_t mode, int32_t third, int32_t second, const std::vector<RankingCardDesc>& cards)
{
    RankedWire w;
    w.U8(first).U8(mode).I32(-1).I32(third).I32(second).U8(static_cast<int32_t>(cards.size()));
    for (const RankingCardDesc& c : cards)
        w.I32(c.userId).I32(c.rank).Text("u" + std::to_string(c.userId)).U8(3).I32(c.userId + 1).I32(c.points);
    return w.data;
}

// A ranked player list (7737, 7739) after the code: (key, value, player id).
struct RankedListDesc
{
    int32_t key;
    int32_t value;
    int32_t playerId;
};

inline std::vector<uint8_t> RankedListBytes(uint8_t first, uint8_t second, const std::vector<RankedListDesc>& entries)
{
    RankedWire w;
    w.U8(first).U8(second).I32(-1).U8(static_cast<int32_t>(entries.size()));
    for (const RankedListDesc& e : entries)
        w.I32(e.key).I32(e.value).Text("p").I32(e.playerId).U8(4).I32(5).I32(6);
    return w.data;
}

// The pending match's start (7743) after the code: a byte, then the match
// teams as the skip reader takes them (three ints, a byte, two team blocks
// with empty lists).
inline std::vector<uint8_t> PendingStartBytes()
{
    RankedWire team;
    team.I32(1).Text("t").I32(2).I32(3).I32(4).I32(5).I32(6).I32(7).U8(8).U8(9).I64(10);
    for (int32_t i = 0; i < 6; ++i)
        team.I32(i);
    team.U8(0).U8(0).U8(0).U8(0).U8(0);  // pairings, cards, lead values, two stat-line lists
    return RankedWire().U8(1).I32(1).I32(2).I32(3).U8(4).Append(team.data).Append(team.data).data;
}
}  // namespace NetTesting
