#pragma once
// The mission and achievement family's payloads (80xx) as the game server
// sends them, after the result code: the builders the tests, the reply
// seeds and the fuzz seeds share. Nothing here touches the script runtime.
#include <cstdint>
#include <vector>
#include "Game/Net/testing/LoginReplies.h"

namespace NetTesting
{
struct BookMissionDesc
{
    uint8_t missionId;
    int32_t rowId, progress, target;
    uint8_t claimed;
};

struct MissionRewardLineDesc
{
    int32_t itemId;
    int64_t amount;
};

struct ChainStateDesc
{
    int32_t chainId;
    uint8_t step;
    int32_t progress;
};

struct ChainClaimDesc
{
    int32_t chainId;
    uint8_t step;
};

// 8001: reset seconds, stage number, the missions.
inline std::vector<uint8_t> MissionBookBytes(int32_t seconds, uint8_t stage, const std::vector<BookMissionDesc>& missions)
{
    using namespace LoginBytes;
    Bytes out;
    I32(out, seconds);
    I8(out, stage);
    I8(out, static_cast<uint8_t>(missions.size()));
    for (const BookMissionDesc& m : missions)
    {
        I8(out, m.missionId);
        I32(out, m.rowId);
        I32(out, m.progress);
        I32(out, m.target);
        I8(out, m.claimed);
    }
    return out;
}

// 8003: the claimed mission ids, then each one's reward lines in order
// (as many as the client's book holds for it: not counted on the wire).
inline std::vector<uint8_t> ClaimMissionsBytes(const std::vector<uint8_t>& ids, const std::vector<std::vector<MissionRewardLineDesc>>& lines)
{
    using namespace LoginBytes;
    Bytes out;
    I8(out, static_cast<uint8_t>(ids.size()));
    for (uint8_t id : ids)
        I8(out, id);
    for (const auto& set : lines)
        for (const MissionRewardLineDesc& line : set)
        {
            I32(out, line.itemId);
            I64(out, line.amount);
        }
    return out;
}

// 8005: the two costs, the two balances and the trailing entries (dropped).
inline std::vector<uint8_t> BookRefreshBytes(int32_t cost0, int32_t cost1, int64_t balance0, int64_t balance1, uint8_t entries)
{
    using namespace LoginBytes;
    Bytes out;
    I32(out, cost0);
    I32(out, cost1);
    I32(out, 77);
    I8(out, 1);
    I64(out, balance0);
    I64(out, balance1);
    I64(out, 99);
    I8(out, entries);
    for (uint8_t i = 0; i < entries; ++i)
    {
        I8(out, i);
        I32(out, 1);
        I32(out, 2);
        I32(out, 3);
        I8(out, 1);
    }
    return out;
}

// 8009 (no result code): group, key, value, a byte, the flag.
inline std::vector<uint8_t> TrackedNoticeBytes(int32_t group, int32_t key, int32_t value, uint8_t flag)
{
    using namespace LoginBytes;
    Bytes out;
    I32(out, group);
    I32(out, key);
    I32(out, value);
    I8(out, 0xEE);
    I8(out, flag);
    return out;
}

struct TrackedRewardDesc
{
    int32_t missionId = 0, group = 0, key = 0, value = 0;
    uint8_t flag = 0;
    int64_t gained = 0;
    int64_t rewards[3] = {0, 0, 0};
    int64_t experience = 0;
    int64_t balances[3] = {0, 0, 0};
    int32_t itemId = 0, itemAmount = 0;
};

// 8011: the fields in wire order.
inline std::vector<uint8_t> TrackedRewardBytes(const TrackedRewardDesc& d)
{
    using namespace LoginBytes;
    Bytes out;
    I32(out, d.missionId);
    I32(out, d.group);
    I32(out, d.key);
    I32(out, d.value);
    I8(out, 0xEE);
    I8(out, d.flag);
    I64(out, d.gained);
    for (int64_t reward : d.rewards)
        I64(out, reward);
    I64(out, d.experience);
    for (int64_t balance : d.balances)
        I64(out, balance);
    I32(out, d.itemId);
    I32(out, d.itemAmount);
    return out;
}

// 8013: the chains' states.
inline std::vector<uint8_t> ChainStatesBytes(const std::vector<ChainStateDesc>& states)
{
    using namespace LoginBytes;
    Bytes out;
    I8(out, static_cast<uint8_t>(states.size()));
    for (const ChainStateDesc& s : states)
    {
        I32(out, s.chainId);
        I8(out, s.step);
        I32(out, s.progress);
    }
    return out;
}

// 8015: the claimed steps, then the grants.
inline std::vector<uint8_t> ChainClaimBytes(const std::vector<ChainClaimDesc>& claims, const std::vector<MissionRewardLineDesc>& grants)
{
    using namespace LoginBytes;
    Bytes out;
    I8(out, static_cast<uint8_t>(claims.size()));
    for (const ChainClaimDesc& c : claims)
    {
        I32(out, c.chainId);
        I8(out, c.step);
    }
    I8(out, static_cast<uint8_t>(grants.size()));
    for (const MissionRewardLineDesc& g : grants)
    {
        I32(out, g.itemId);
        I64(out, g.amount);
    }
    return out;
}

// 8006 (no result code): the row ids of the missions done.
inline std::vector<uint8_t> MissionDoneNoticeBytes(const std::vector<int32_t>& rowIds)
{
    using namespace LoginBytes;
    Bytes out;
    I8(out, static_cast<uint8_t>(rowIds.size()));
    for (int32_t id : rowIds)
        I32(out, id);
    return out;
}

// 8007 (no result code): the flag, then (when set) the chain and its step.
inline std::vector<uint8_t> BoardStepNoticeBytes(uint8_t flag, uint8_t chain, uint8_t step)
{
    if (flag == 0)
        return {0};
    return {flag, chain, step};
}

// A success body of each reply of the family that reads on after its code
// (8003 claims nothing: its lines depend on the client's book).
inline std::vector<uint8_t> MissionReplyBody(uint16_t opcode)
{
    switch (opcode)
    {
    case 8001: return MissionBookBytes(60, 2, {{1, 501, 3, 10, 0}, {2, 502, 12, 10, 1}});
    case 8003: return ClaimMissionsBytes({}, {});
    case 8005: return BookRefreshBytes(50, 0, 950, 20, 2);
    case 8011:
    {
        TrackedRewardDesc d;
        d.missionId = 12;
        d.group = 1;
        d.key = 12;
        d.value = 10;
        d.gained = 40;
        d.rewards[1] = 30;
        d.experience = 140;
        d.balances[0] = 100;
        d.balances[1] = 200;
        d.balances[2] = 300;
        d.itemId = 905;
        d.itemAmount = 2;
        return TrackedRewardBytes(d);
    }
    case 8013: return ChainStatesBytes({{31, 2, 7}, {32, 0, 1}});
    case 8015: return ChainClaimBytes({{31, 3}}, {{901, 5}, {902, 0x100000007LL}});
    default: return {};
    }
}
}  // namespace NetTesting
