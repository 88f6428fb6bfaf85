#pragma once
// The mode-5 family's reply bodies (84xx) as the project's game server
// sends them, after the result code. Nothing here touches the script
// runtime.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>
#include "Game/Net/testing/LoginReplies.h"

namespace NetTesting
{
struct Mode5UserDesc
{
    int32_t userId = 0;
    int64_t value64 = 0;
    int32_t valueA = 0;
    int32_t slotNumber = 0;
    int32_t valueC = 0;
    std::string name;
};

inline void Mode5UsersBytes(std::vector<uint8_t>& out, const std::vector<Mode5UserDesc>& users)
{
    using namespace LoginBytes;
    I8(out, static_cast<uint8_t>(users.size()));
    for (const Mode5UserDesc& u : users)
    {
        I32(out, u.userId);
        I64(out, u.value64);
        I32(out, u.valueA);
        I32(out, u.slotNumber);
        I32(out, u.valueC);
        Text(out, u.name);
    }
}

inline void Mode5IntsBytes(std::vector<uint8_t>& out, std::initializer_list<int32_t> values)
{
    for (int32_t value : values)
        LoginBytes::I32(out, value);
}

inline void Mode5PairsBytes(std::vector<uint8_t>& out, const std::vector<std::pair<int32_t, int32_t>>& pairs)
{
    LoginBytes::I8(out, static_cast<uint8_t>(pairs.size()));
    for (const auto& [first, second] : pairs)
        Mode5IntsBytes(out, {first, second});
}

// byte N; N x {id, count, value}.
inline void Mode5LinesBytes(std::vector<uint8_t>& out, const std::vector<std::vector<int32_t>>& lines)
{
    LoginBytes::I8(out, static_cast<uint8_t>(lines.size()));
    for (const std::vector<int32_t>& line : lines)
        Mode5IntsBytes(out, {line[0], line[1], line[2]});
}

// 8401: level 3, entry 7, value A 40, value D 41; users in slots 2 and 1.
inline std::vector<uint8_t> Mode5HomeBody(const std::vector<Mode5UserDesc>& users = {{.userId = 501, .slotNumber = 2, .name = "Kit"},
                                                                                       {.userId = 502, .slotNumber = 1, .name = "Lu"}})
{
    std::vector<uint8_t> out;
    Mode5IntsBytes(out, {3, 7, 40, 41});
    Mode5UsersBytes(out, users);
    return out;
}

// 8403: level 3, amount 900, entry 7, 60 seconds, kind values 11 and 12,
// counter (13, 14); marks 1 (set) and 2 (cleared); pairs (1, 2), (3, 4);
// two ignored lists.
inline std::vector<uint8_t> Mode5StatusBody()
{
    std::vector<uint8_t> out;
    Mode5IntsBytes(out, {3, 900, 7, 60, 11, 12, 13, 14});
    LoginBytes::I8(out, 2);
    Mode5IntsBytes(out, {1});
    LoginBytes::I8(out, 1);
    Mode5IntsBytes(out, {2});
    LoginBytes::I8(out, 0);
    Mode5PairsBytes(out, {{1, 2}, {3, 4}});
    Mode5PairsBytes(out, {{5, 6}});
    Mode5PairsBytes(out, {});
    return out;
}

// 8423: mark 2 set, item 901 x 5; lines (1, 2, 10), (2, 0, 20), (3, 1, 30).
inline std::vector<uint8_t> Mode5RewardBody()
{
    std::vector<uint8_t> out;
    Mode5IntsBytes(out, {2});
    LoginBytes::I8(out, 1);
    Mode5IntsBytes(out, {901, 5});
    Mode5LinesBytes(out, {{1, 2, 10}, {2, 0, 20}, {3, 1, 30}});
    return out;
}

// 8429: shown 77, ignored, value A 1, value B 2, item 902 x 6; one line.
inline std::vector<uint8_t> Mode5Reward2Body()
{
    std::vector<uint8_t> out;
    Mode5IntsBytes(out, {77, -1, 1, 2, 902, 6});
    Mode5LinesBytes(out, {{4, 1, 8}});
    return out;
}

inline std::vector<uint8_t> Mode5SpendBody()
{
    std::vector<uint8_t> out;
    Mode5IntsBytes(out, {21, 2});
    LoginBytes::I64(out, 0x100000000LL);
    return out;
}

// 8435: first 8, second 9, hub values 50 and 51, one user.
inline std::vector<uint8_t> Mode5MatchBody()
{
    std::vector<uint8_t> out;
    Mode5IntsBytes(out, {8, 9, 50, 51});
    Mode5UsersBytes(out, {{.userId = 601, .value64 = 5, .valueA = 6, .slotNumber = 1, .valueC = 7, .name = "Max"}});
    return out;
}

// The body after a success code of each mode-5 reply that reads on.
inline std::vector<std::pair<uint16_t, std::vector<uint8_t>>> Mode5SuccessBodies()
{
    std::vector<uint8_t> value;
    Mode5IntsBytes(value, {60, 61});
    std::vector<uint8_t> counter;
    Mode5IntsBytes(counter, {31, 32});
    std::vector<uint8_t> users;
    Mode5UsersBytes(users, {{.userId = 701, .name = "Ned"}});
    return {{8401, Mode5HomeBody()},  {8403, Mode5StatusBody()}, {8423, Mode5RewardBody()}, {8425, value},
            {8427, counter},          {8429, Mode5Reward2Body()}, {8433, Mode5SpendBody()},  {8435, Mode5MatchBody()},
            {8437, users}};
}
}  // namespace NetTesting
