#pragma once
// The player pool, scout offer and player market payloads (75xx) as the
// game server sends them: the builders the tests, the reply seeds and the
// fuzz seeds share. Player ids 1 to 3 are the ones the tests' player table
// knows; 999 is one it does not. Nothing here touches the script runtime.
#include <array>
#include <cstdint>
#include <vector>
#include "Game/Net/testing/LoginReplies.h"

namespace NetTesting
{
struct MarketListingDesc
{
    int64_t listingId = 9001;
    uint8_t kind = 1;
    int32_t owner = 800;
    int64_t valueB = 50;
    int32_t valueA = 60;
    int32_t leader = 0;   // written only in the with-bidder layout
    int64_t amount = 0;
    int32_t playerId = 1;
    int32_t points = 12;
    uint8_t level = 3;
    int32_t formId = 0;
    std::array<uint8_t, 21> trained{};
    std::array<int32_t, 3> gear{};
    int32_t secondsB = 100;
    int32_t secondsA = 300;
};

inline void MarketPlayerBlockBytes(std::vector<uint8_t>& out, const MarketListingDesc& d, bool withSeconds)
{
    namespace W = LoginBytes;
    W::I32(out, d.playerId);
    W::I32(out, d.points);
    W::I8(out, d.level);
    W::I32(out, d.formId);
    for (uint8_t value : d.trained)
        W::I8(out, value);
    for (int32_t item : d.gear)
        W::I32(out, item);
    if (withSeconds)
    {
        W::I32(out, d.secondsB);
        W::I32(out, d.secondsA);
    }
}

inline std::vector<uint8_t> MarketListingBytes(const MarketListingDesc& d, bool withLeader)
{
    namespace W = LoginBytes;
    std::vector<uint8_t> out;
    W::I64(out, d.listingId);
    W::I8(out, d.kind);
    W::I32(out, d.owner);
    W::I64(out, d.valueB);
    W::I32(out, d.valueA);
    if (withLeader)
        W::I32(out, d.leader);
    W::I64(out, d.amount);
    MarketPlayerBlockBytes(out, d, true);
    return out;
}

// The search header, the ids bid on and the listings of 7517, 7519, 7521.
inline std::vector<uint8_t> MarketSearchBytes(int32_t pageCount, int32_t page, uint8_t counter1, uint8_t counter2, const std::vector<int64_t>& bidIds,
                                              const std::vector<MarketListingDesc>& listings)
{
    namespace W = LoginBytes;
    std::vector<uint8_t> out;
    W::I32(out, 0);
    W::I32(out, pageCount);
    W::I32(out, page);
    W::I8(out, counter1);
    W::I8(out, counter2);
    W::I8(out, static_cast<uint8_t>(bidIds.size()));
    for (int64_t id : bidIds)
    {
        W::I64(out, id);
        W::I64(out, 0);
    }
    W::I8(out, static_cast<uint8_t>(listings.size()));
    for (const MarketListingDesc& listing : listings)
    {
        const std::vector<uint8_t> block = MarketListingBytes(listing, false);
        out.insert(out.end(), block.begin(), block.end());
    }
    return out;
}

inline std::vector<uint8_t> MarketBidderListingsBytes(const std::vector<MarketListingDesc>& listings)
{
    std::vector<uint8_t> out = {static_cast<uint8_t>(listings.size())};
    for (const MarketListingDesc& listing : listings)
    {
        const std::vector<uint8_t> block = MarketListingBytes(listing, true);
        out.insert(out.end(), block.begin(), block.end());
    }
    return out;
}

// The new player of 7507 and 7513; the gear only when withGear.
inline void NewPlayerBytes(std::vector<uint8_t>& out, int32_t instanceId, int32_t playerId, int32_t formId, bool withGear, std::array<int32_t, 3> gear = {})
{
    namespace W = LoginBytes;
    W::I32(out, instanceId);
    W::I32(out, playerId);
    W::I32(out, formId);
    if (withGear)
        for (int32_t item : gear)
            W::I32(out, item);
}

// The rest of a player block after its player id, as 7545 and 7547 carry it.
inline void PlayerRestBytes(std::vector<uint8_t>& out)
{
    namespace W = LoginBytes;
    W::I32(out, 4);
    W::I8(out, 1);
    W::I32(out, 0);
    for (int i = 0; i < 21; ++i)
        W::I8(out, static_cast<uint8_t>(i));
    for (int i = 0; i < 3; ++i)
        W::I32(out, 0);
}

// Two listings for the search replies: 9001 (player 1, bid on) and 9002
// (player 999, no row).
inline std::vector<MarketListingDesc> MarketSearchListings()
{
    MarketListingDesc first;
    first.trained[2] = 6;
    MarketListingDesc second;
    second.listingId = 9002;
    second.playerId = 999;
    second.secondsB = 40;
    second.secondsA = 70;
    return {first, second};
}

// A success body (after the code) of every reply of the family.
inline std::vector<uint8_t> PlayerMarketBody(uint16_t opcode)
{
    namespace W = LoginBytes;
    std::vector<uint8_t> out;
    switch (opcode)
    {
    case 7501: out = {1, 1, 7}; W::I32(out, 50); break;
    case 7503:
        W::I8(out, 2), W::I32(out, 21), W::I32(out, 99);
        W::I8(out, 0), W::I8(out, 1), W::I32(out, 30), W::I32(out, 0), W::I32(out, 0), W::I64(out, 100), W::I64(out, 200);
        break;
    case 7505: W::I32(out, 80), W::I8(out, 3), W::I32(out, 0), W::I32(out, 0), W::I64(out, 101), W::I64(out, 201); break;
    case 7507: NewPlayerBytes(out, 501, 1, 0, true, {0, 0, 0}); break;
    case 7509:
        W::I32(out, 3600), W::I8(out, 0), W::I8(out, 3);
        W::I8(out, 1), W::I32(out, 1), W::I8(out, 0), W::I8(out, 12), W::I64(out, 1000);
        W::I8(out, 2), W::I32(out, 2), W::I8(out, 1), W::I8(out, 13), W::I64(out, 2000);
        W::I8(out, 9), W::I32(out, 3), W::I8(out, 0), W::I8(out, 14), W::I64(out, 3000);
        break;
    case 7511: W::I8(out, 2), W::I32(out, 3), W::I8(out, 15), W::I64(out, 4000), W::I32(out, 0), W::I32(out, 0), W::I64(out, 102), W::I64(out, 202); break;
    case 7513:
        W::I8(out, 1);
        NewPlayerBytes(out, 502, 2, 0, true, {0, 0, 0});
        W::I32(out, 0), W::I32(out, 0), W::I64(out, 103), W::I64(out, 203);
        break;
    case 7515: W::I32(out, 0); break;
    case 7517:
    case 7519:
    case 7521: out = MarketSearchBytes(4, 2, 3, 5, {9001}, MarketSearchListings()); break;
    case 7523:
        W::I32(out, 10), W::I32(out, 20), W::I8(out, 2), W::I8(out, 2);
        W::I8(out, 1), W::I32(out, 11), W::I64(out, 111);
        W::I8(out, 2), W::I32(out, 22), W::I64(out, 222);
        break;
    case 7525:
    case 7527: W::I32(out, 77); break;
    case 7529: W::I32(out, 1), W::I32(out, 21), W::I64(out, 1), W::I64(out, 2), W::I64(out, 3), W::I64(out, 4); break;
    case 7531: W::I64(out, 0), W::I32(out, 23), W::I64(out, 0), W::I64(out, 104); break;
    case 7533: W::I64(out, 9001), W::I32(out, 0); break;
    case 7535:
    {
        W::I64(out, 1), W::I64(out, 2), W::I64(out, 3), W::I64(out, 4), W::I8(out, 2), W::I32(out, 0), W::I64(out, 5);
        W::I32(out, 0), W::I32(out, 0), W::I64(out, 0);
        MarketListingDesc detail;
        detail.trained[0] = 4;
        MarketPlayerBlockBytes(out, detail, false);
        W::I32(out, 0), W::I32(out, 0), W::I64(out, 0);
        break;
    }
    case 7537: W::I64(out, 0), W::I64(out, 0), W::I8(out, 6), W::I8(out, 7), W::I32(out, 1), W::I64(out, 105); break;
    case 7539:
        W::I64(out, 0), W::I32(out, 2), W::I64(out, 0), W::I32(out, 0), W::I32(out, 0), W::I32(out, 0);
        W::I64(out, 106), W::I64(out, 206), W::I64(out, 306);
        break;
    case 7541:
    {
        MarketListingDesc bidded;
        bidded.listingId = 9101;
        bidded.owner = 700;
        bidded.leader = 5;
        bidded.amount = 1000;
        MarketListingDesc open;
        open.listingId = 9102;
        open.owner = 700;
        out = MarketBidderListingsBytes({bidded, open});
        break;
    }
    case 7543:
    {
        W::I8(out, 8), W::I8(out, 9);
        MarketListingDesc bid;
        bid.listingId = 9201;
        bid.leader = 700;
        bid.amount = 500;
        const std::vector<uint8_t> listings = MarketBidderListingsBytes({bid});
        out.insert(out.end(), listings.begin(), listings.end());
        break;
    }
    case 7545:
        W::I64(out, 1), W::I64(out, 2), W::I64(out, 3), W::I64(out, 4), W::I32(out, 2);
        PlayerRestBytes(out);
        break;
    case 7547:
        W::I64(out, 7), W::I8(out, 1), W::I64(out, 8), W::I32(out, 3);
        PlayerRestBytes(out);
        break;
    case 7549:
    case 7551:
        W::I8(out, 2);
        W::I8(out, 1), W::I32(out, 10), W::I64(out, 100), W::I8(out, 2), W::I64(out, 0x40E5000000000000LL);  // 43008.0
        W::I8(out, 3), W::I32(out, 30), W::I64(out, 300), W::I8(out, 4), W::I64(out, 0);
        break;
    default: break;  // the notices 7553-7555: the code only
    }
    return out;
}

// Every reply opcode of the family, notices last.
inline const std::vector<uint16_t>& PlayerMarketReplyOpcodes()
{
    static const std::vector<uint16_t> s_Opcodes = {7501, 7503, 7505, 7507, 7509, 7511, 7513, 7515, 7517, 7519, 7521, 7523, 7525, 7527, 7529,
                                                    7531, 7533, 7535, 7537, 7539, 7541, 7543, 7545, 7547, 7549, 7551, 7553, 7554, 7555};
    return s_Opcodes;
}
}  // namespace NetTesting
