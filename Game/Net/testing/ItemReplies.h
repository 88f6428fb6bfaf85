#pragma once
// Catalog and item reply bodies (after the result code, where there is
// one) the tests and the fuzz seeds share: 7601 and 7603 catalog entries,
// the 7605 catalog claim, the 7607 item use and the 7610 player grant.
#include <cstdint>
#include <string>
#include <vector>
#include "Game/Net/testing/ClaimReplies.h"
#include "Game/Net/testing/LoginReplies.h"

namespace NetTesting
{
struct CatalogRewardLine
{
    int32_t slot, rewardId, valueA, valueB, itemId, amount;
};

struct CatalogEntryLine
{
    int32_t id;
    uint8_t first, second;
    std::string firstText, secondText;
    int32_t amount;
    uint8_t third;
    int32_t number;
    uint8_t code, fourth;
    std::string thirdText;
    std::vector<CatalogRewardLine> rewards;  // padded to three empty lines
};

inline void CatalogPutEntry(std::vector<uint8_t>& out, const CatalogEntryLine& entry)
{
    using namespace LoginBytes;
    I32(out, entry.id);
    I8(out, entry.first);
    I8(out, entry.second);
    Text(out, entry.firstText);
    Text(out, entry.secondText);
    I32(out, entry.amount);
    for (int i = 0; i < 5; ++i)
        I32(out, 1000 + i);
    I8(out, entry.third);
    I32(out, entry.number);
    I8(out, entry.code);
    I8(out, entry.fourth);
    Text(out, entry.thirdText);
    for (size_t i = 0; i < 3; ++i)
    {
        const CatalogRewardLine line = i < entry.rewards.size() ? entry.rewards[i] : CatalogRewardLine{0, 0, 0, 0, 0, 0};
        for (int32_t v : {line.slot, line.rewardId, line.valueA, line.valueB, line.itemId, line.amount})
            I32(out, v);
    }
}

inline CatalogEntryLine SmallCatalogEntry(int32_t id)
{
    return {id, 1, 2, "A", "B", 30, 3, 7, 9, 4, "C", {{1, 5, 6, 7, 900, 2}, {2, 0, 1, 1, 901, 1}, {3, 8, 0, 0, 902, 4}}};
}

// byte key, byte count, the entries.
inline std::vector<uint8_t> CatalogCategoryBytes(uint8_t key, const std::vector<CatalogEntryLine>& entries)
{
    LoginBytes::Bytes out;
    LoginBytes::I8(out, key);
    LoginBytes::I8(out, static_cast<uint8_t>(entries.size()));
    for (const CatalogEntryLine& entry : entries)
        CatalogPutEntry(out, entry);
    return out;
}

// int32 ignored, one entry.
inline std::vector<uint8_t> CatalogEntryBytes(const CatalogEntryLine& entry)
{
    LoginBytes::Bytes out;
    LoginBytes::I32(out, 77);
    CatalogPutEntry(out, entry);
    return out;
}

struct CatalogClaimLine
{
    int32_t id;
    uint8_t flag;
    int32_t firstItem, firstAmount, secondItem, secondAmount;
    std::vector<ClaimItemLine> inventory;
    std::vector<ClaimCollectionLine> icons, emblems;
    int64_t rewards[3];
    std::vector<int64_t> balances;  // kinds 0, 1, 2, 7, 6
};

inline std::vector<uint8_t> CatalogClaimBytes(const CatalogClaimLine& claim)
{
    using namespace LoginBytes;
    Bytes out;
    I32(out, claim.id);
    I8(out, claim.flag);
    I32(out, claim.firstItem);
    I32(out, claim.firstAmount);
    I32(out, claim.secondItem);
    I32(out, claim.secondAmount);
    I32(out, 55);
    ClaimPutItemLines(out, claim.inventory);
    ClaimPutCollection(out, claim.icons);
    ClaimPutCollection(out, claim.emblems);
    for (int i = 0; i < 3; ++i)
        I32(out, 60 + i);
    for (int64_t reward : claim.rewards)
        I64(out, reward);
    I32(out, 66);
    I64(out, 67);
    ClaimPutBalances(out, claim.balances);
    return out;
}

struct ItemUseLine
{
    int32_t uid, count;
    uint8_t flag;
    int64_t amountA, amountB, amountC;
    int32_t expected;
    int64_t loginValue;
    std::vector<int64_t> balances;  // kinds 0, 1, 2, 7, 6
};

inline std::vector<uint8_t> ItemUseBytes(const ItemUseLine& use)
{
    using namespace LoginBytes;
    Bytes out;
    I32(out, use.uid);
    I32(out, use.count);
    I8(out, use.flag);
    I64(out, 91);
    I64(out, use.amountA);
    I64(out, use.amountB);
    I64(out, use.amountC);
    I32(out, 92);
    I64(out, 93);
    I32(out, use.expected);
    I64(out, use.loginValue);
    ClaimPutBalances(out, use.balances);
    return out;
}

struct PlayerGrantLine
{
    int32_t instanceId, playerId, growth;
    int32_t gear[3];
};

// No result code: int32 ignored, byte count, the players.
inline std::vector<uint8_t> PlayerGrantBytes(const std::vector<PlayerGrantLine>& players)
{
    using namespace LoginBytes;
    Bytes out;
    I32(out, 5);
    I8(out, static_cast<uint8_t>(players.size()));
    for (const PlayerGrantLine& player : players)
        for (int32_t v : {player.instanceId, player.playerId, player.growth, player.gear[0], player.gear[1], player.gear[2]})
            I32(out, v);
    return out;
}
}  // namespace NetTesting
