#pragma once
// Claim-list reply bodies (after the result code) the tests and the fuzz
// seeds share: a 7301 page, a 7303 claim and a 7305 discard, and the parts
// the catalog claim shares with the claim (inventory lines, the two user
// collections, the balances).
#include <cstdint>
#include <vector>
#include "Game/Net/testing/LoginReplies.h"

namespace NetTesting
{
struct ClaimPageLine
{
    int32_t id, kind, itemId;
    int64_t amount;
    int32_t playerId, seconds;
    uint8_t flag = 0;
};

inline std::vector<uint8_t> ClaimPageBytes(int32_t total, const std::vector<ClaimPageLine>& lines)
{
    using namespace LoginBytes;
    Bytes out;
    I32(out, 0);
    I32(out, 0);
    I32(out, total);
    I8(out, static_cast<uint8_t>(lines.size()));
    for (const ClaimPageLine& line : lines)
    {
        I32(out, line.id);
        I8(out, static_cast<uint8_t>(line.kind));
        I32(out, line.itemId);
        I64(out, line.amount);
        I32(out, line.playerId);
        I8(out, line.flag);
        I32(out, line.seconds);
    }
    return out;
}

struct ClaimItemLine
{
    int32_t uid, itemId, amount, duration, extra;
};

// A user collection's entry as sent: id, flag bytes P and Q, value, seconds.
struct ClaimCollectionLine
{
    int32_t id;
    uint8_t p, q;
    int16_t value16;
    int32_t seconds;
};

// A new player of a claim: ids, growth points and level, form id, the 21
// stat bytes (i + first) and three gear items.
struct ClaimPlayerLine
{
    int32_t instanceId, playerId, points;
    uint8_t level;
    int32_t formId;
    uint8_t firstStat;
    int32_t gear[3];
};

inline void ClaimPutItemLines(std::vector<uint8_t>& out, const std::vector<ClaimItemLine>& items)
{
    using namespace LoginBytes;
    I8(out, static_cast<uint8_t>(items.size()));
    for (const ClaimItemLine& line : items)
        for (int32_t v : {line.uid, line.itemId, line.amount, line.duration, line.extra})
            I32(out, v);
}

inline void ClaimPutCollection(std::vector<uint8_t>& out, const std::vector<ClaimCollectionLine>& lines)
{
    using namespace LoginBytes;
    I8(out, static_cast<uint8_t>(lines.size()));
    for (const ClaimCollectionLine& line : lines)
    {
        I32(out, line.id);
        I8(out, line.p);
        I8(out, line.q);
        I16(out, line.value16);
        I32(out, line.seconds);
    }
}

// The balances of kinds 0, 1, 2 (int64), 7 (int32), 6 (int64).
inline void ClaimPutBalances(std::vector<uint8_t>& out, const std::vector<int64_t>& balances)
{
    const int widths[] = {8, 8, 8, 4, 8};
    for (int i = 0; i < 5; ++i)
        LoginBytes::Put(out, static_cast<uint64_t>(i < static_cast<int>(balances.size()) ? balances[i] : 0), widths[i]);
}

// Claimed and unclaimed ids, the six reward currencies, item lines, the
// players, the two user collections (icons, emblems), then the user's
// balances of kinds 0, 1, 2, 7, 6 and 9 (100 to 105).
inline std::vector<uint8_t> ClaimResultBytes(const std::vector<int32_t>& claimed, const std::vector<int32_t>& unclaimed,
                                             const std::vector<int64_t>& currencies, const std::vector<ClaimItemLine>& items,
                                             const std::vector<ClaimPlayerLine>& players = {},
                                             const std::vector<ClaimCollectionLine>& icons = {},
                                             const std::vector<ClaimCollectionLine>& emblems = {})
{
    using namespace LoginBytes;
    Bytes out;
    I8(out, static_cast<uint8_t>(claimed.size()));
    for (int32_t id : claimed)
        I32(out, id);
    I8(out, static_cast<uint8_t>(unclaimed.size()));
    for (int32_t id : unclaimed)
        I32(out, id);
    const int widths[] = {8, 8, 8, 4, 8, 4};
    for (int i = 0; i < 6; ++i)
        Put(out, static_cast<uint64_t>(i < static_cast<int>(currencies.size()) ? currencies[i] : 0), widths[i]);
    ClaimPutItemLines(out, items);
    I8(out, static_cast<uint8_t>(players.size()));
    for (const ClaimPlayerLine& player : players)
    {
        I32(out, player.instanceId);
        I32(out, player.playerId);
        I32(out, player.points);
        I8(out, player.level);
        I32(out, player.formId);
        for (int i = 0; i < 21; ++i)
            I8(out, static_cast<uint8_t>(player.firstStat + i));
        for (int32_t item : player.gear)
            I32(out, item);
    }
    ClaimPutCollection(out, icons);
    ClaimPutCollection(out, emblems);
    ClaimPutBalances(out, {100, 101, 102, 103, 104});
    I32(out, 105);
    return out;
}

// The one deleted id.
inline std::vector<uint8_t> DiscardBytes(int32_t id)
{
    using namespace LoginBytes;
    Bytes out;
    I32(out, id);
    return out;
}
}  // namespace NetTesting
