#pragma once
// The club roster family's payloads (74xx) as the game server sends them:
// the builders the tests, the reply seeds and the fuzz seeds share.
// Nothing here touches the script runtime.
#include <array>
#include <cstdint>
#include <vector>
#include "Game/Net/testing/LoginReplies.h"

namespace NetTesting
{
// One player block of the club data.
struct ClubPlayerDesc
{
    int32_t instanceId = 1;
    int32_t playerId = 0;
    bool locked = false;
    int32_t points = 0;
    uint8_t level = 0;
    int32_t formId = 0;
    uint8_t formModifier = 0;
    uint8_t secondValue = 0;
    uint8_t condition = 0;
    std::array<uint8_t, 21> trained{};
    std::array<int32_t, 3> gear{};
};

struct ClubLineupDesc
{
    int32_t player;
    uint8_t position;
    uint8_t order;
};

struct ClubSupportDesc
{
    uint8_t kind;
    int32_t id;
    int32_t value;
};

struct ClubDataDesc
{
    uint8_t clubKey = 1;
    int64_t amount6 = 0;
    int32_t amount7 = 0;
    int16_t reserveCapacity = 0;
    int16_t secondCapacity = 0;
    int32_t mode3Points = 0;
    int32_t mode4Points = 0;
    int32_t boostUid2 = 0;
    int32_t boostUid1 = 0;
    std::vector<ClubPlayerDesc> players;
    std::vector<ClubLineupDesc> lineup;
    std::vector<int32_t> second;
    std::vector<ClubSupportDesc> support;
};

// The body of 7401 after the result code.
inline std::vector<uint8_t> ClubDataBytes(const ClubDataDesc& desc)
{
    using namespace LoginBytes;
    Bytes out;
    I8(out, desc.clubKey);
    I64(out, desc.amount6);
    I32(out, desc.amount7);
    I16(out, desc.reserveCapacity);
    I16(out, desc.secondCapacity);
    I32(out, desc.mode3Points);
    I32(out, desc.mode4Points);
    I32(out, desc.boostUid2);
    I32(out, desc.boostUid1);
    I16(out, static_cast<int32_t>(desc.players.size()));
    for (const ClubPlayerDesc& p : desc.players)
    {
        I32(out, p.instanceId);
        I32(out, p.playerId);
        I8(out, 7);
        I8(out, p.locked ? 1 : 0);
        I32(out, p.points);
        I8(out, p.level);
        I32(out, p.formId);
        I8(out, p.formModifier);
        I8(out, p.secondValue);
        I8(out, p.condition);
        I64(out, 0x4000000000000000);  // 2.0, ignored
        for (uint8_t v : p.trained)
            I8(out, v);
        for (int32_t item : p.gear)
            I32(out, item);
    }
    I8(out, static_cast<uint8_t>(desc.lineup.size()));
    for (const ClubLineupDesc& line : desc.lineup)
    {
        I32(out, line.player);
        I8(out, line.position);
        I8(out, line.order);
    }
    I8(out, static_cast<uint8_t>(desc.second.size()));
    for (int32_t player : desc.second)
        I32(out, player);
    I8(out, static_cast<uint8_t>(desc.support.size()));
    for (const ClubSupportDesc& line : desc.support)
    {
        I8(out, line.kind);
        I32(out, line.id);
        I8(out, 9);
        I32(out, line.value);
    }
    return out;
}

// A small club: players 11 (id 1) and 12 (id 2), an unknown player id 999
// in between, 11 in the lineup, 12 in the second team, a team effect, a
// support slot and a support kind the client ignores.
inline ClubDataDesc SmallClubData()
{
    ClubDataDesc desc;
    desc.clubKey = 3;
    desc.amount6 = 5000;
    desc.amount7 = 70;
    desc.reserveCapacity = 40;
    desc.secondCapacity = 12;
    desc.mode3Points = 1300;
    desc.mode4Points = 1400;
    desc.boostUid2 = 0;
    desc.boostUid1 = 0;
    ClubPlayerDesc first;
    first.instanceId = 11;
    first.playerId = 1;
    first.locked = true;
    first.points = 25;
    first.level = 3;
    first.formId = 0;
    first.formModifier = 1;
    first.secondValue = 4;
    first.condition = 2;
    first.trained[0] = 5;
    first.trained[20] = 7;
    ClubPlayerDesc unknown;
    unknown.instanceId = 13;
    unknown.playerId = 999;
    unknown.points = 99;
    ClubPlayerDesc second;
    second.instanceId = 12;
    second.playerId = 2;
    second.condition = 4;
    desc.players = {first, unknown, second};
    desc.lineup = {{11, 6, 2}};
    desc.second = {12};
    desc.support = {{0, 501, 600}, {2, 502, 700}, {4, 503, 800}};
    return desc;
}

// Bodies after the success code of the player replies the game-wide
// dispatch takes (7444 to 7458), for player 21 and inventory uid 71.
inline std::vector<uint8_t> PlayerReplyBody(uint16_t opcode)
{
    using namespace LoginBytes;
    Bytes out;
    switch (opcode)
    {
    case 7444:
        I32(out, 21), I32(out, 40), I32(out, 0), I64(out, 600);
        break;
    case 7446:
        I8(out, 1), I32(out, 21), I8(out, 4), I8(out, 2), I32(out, 0), I64(out, 601), I32(out, 0), I32(out, 0), I64(out, 10), I64(out, 11);
        break;
    case 7448:
        I32(out, 21), I32(out, 3), I32(out, 0), I8(out, 2), I8(out, 0), I32(out, 0), I8(out, 2), I32(out, 0);
        I32(out, 0), I32(out, 0), I64(out, 12), I64(out, 13);
        break;
    case 7450:
        I32(out, 5), I64(out, 602), I16(out, 2), I32(out, 21), I32(out, 22);
        break;
    case 7452:
        I32(out, 5), I32(out, 6), I32(out, 703), I16(out, 1), I32(out, 22);
        break;
    case 7454:
        I32(out, 21), I8(out, 1), I32(out, 0), I32(out, 0), I32(out, 9), I8(out, 1), I32(out, 0), I64(out, 14), I64(out, 15), I32(out, 704);
        break;
    case 7456:
        I8(out, 1), I8(out, 2), I32(out, 21), I32(out, 99);
        break;
    case 7458:
        I32(out, 71), I32(out, 1), I8(out, 0), I8(out, 2), I32(out, 21), I8(out, 1), I32(out, 99), I8(out, 2), I32(out, 0);
        break;
    default:
        break;
    }
    return out;
}
// Reply 7446's body for a player: outcome 1, ability 4 raised, level 2.
inline std::vector<uint8_t> TrainPlayerBody(int32_t playerId)
{
    using namespace LoginBytes;
    Bytes out;
    I8(out, 1), I32(out, playerId), I8(out, 4), I8(out, 2), I32(out, 0), I64(out, 601), I32(out, 0), I32(out, 0), I64(out, 10), I64(out, 11);
    return out;
}

// Reply 7458's body: one form item of uid 71 used on each player, in order.
inline std::vector<uint8_t> FormItemUseBody(const std::vector<int32_t>& players)
{
    using namespace LoginBytes;
    Bytes out;
    I32(out, 71), I32(out, 1), I8(out, 0), I8(out, static_cast<uint8_t>(players.size()));
    for (int32_t id : players)
        I32(out, id), I8(out, 1);
    I32(out, 0);
    return out;
}
}  // namespace NetTesting
