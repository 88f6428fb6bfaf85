#pragma once
// Claim-list reply bodies (after the result code) the tests and the fuzz
// seeds share: a 7301 page, a 7303 claim and a 7305 discard.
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
        I8(out, 0);
        I32(out, line.seconds);
    }
    return out;
}

struct ClaimItemLine
{
    int32_t uid, itemId, amount, duration, extra;
};

// Claimed and unclaimed ids, the six reward currencies, item lines, no
// players, then the user's currencies of kinds 0, 1, 2, 7, 6, 9.
inline std::vector<uint8_t> ClaimResultBytes(const std::vector<int32_t>& claimed, const std::vector<int32_t>& unclaimed,
                                             const std::vector<int64_t>& currencies, const std::vector<ClaimItemLine>& items)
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
    I8(out, static_cast<uint8_t>(items.size()));
    for (const ClaimItemLine& line : items)
        for (int32_t v : {line.uid, line.itemId, line.amount, line.duration, line.extra})
            I32(out, v);
    I8(out, 0);
    for (int i = 0; i < 6; ++i)
        Put(out, static_cast<uint64_t>(100 + i), widths[i]);
    return out;
}

inline std::vector<uint8_t> DiscardBytes(const std::vector<int32_t>& ids)
{
    using namespace LoginBytes;
    Bytes out;
    I8(out, static_cast<uint8_t>(ids.size()));
    for (int32_t id : ids)
        I32(out, id);
    return out;
}
}  // namespace NetTesting
