#pragma once
// The friend family's payloads (81xx) as the project's game server sends
// them: the builders the tests, the reply seeds and the fuzz seeds share.
// Nothing here touches the script runtime.
#include <cstdint>
#include <string>
#include <vector>
#include "Game/Net/testing/LoginReplies.h"

namespace NetTesting
{
struct FriendSummaryDesc
{
    int32_t userId = 0;
    uint8_t key = 0;
    std::string name;
    int32_t value = 0;
    int64_t loginValue = 0;
    uint8_t kind = 0;
    int32_t value2 = 0;
};

struct FriendLineDesc
{
    FriendSummaryDesc summary;
    int16_t countA = 0;
    int16_t countB = 0;
    uint8_t flag1 = 0;
    uint8_t flag2 = 0;
    uint8_t gift = 0;
    int32_t seconds = 0;
    int32_t value3 = 0;
};

// A summary; the ignored int32 after the value is 0x5A5A5A5A.
inline void FriendSummaryBytes(std::vector<uint8_t>& out, const FriendSummaryDesc& s)
{
    using namespace LoginBytes;
    I32(out, s.userId);
    I8(out, s.key);
    Text(out, s.name);
    I32(out, s.value);
    I32(out, 0x5A5A5A5A);
    I64(out, s.loginValue);
    I8(out, s.kind);
    I32(out, s.value2);
}

inline void FriendListBytes(std::vector<uint8_t>& out, const std::vector<FriendLineDesc>& lines)
{
    using namespace LoginBytes;
    I8(out, static_cast<uint8_t>(lines.size()));
    for (const FriendLineDesc& line : lines)
    {
        FriendSummaryBytes(out, line.summary);
        I16(out, line.countA);
        I16(out, line.countB);
        I8(out, line.flag1);
        I8(out, line.flag2);
        I16(out, 0x7777);
        I8(out, line.gift);
        I8(out, 0x99);
        I32(out, line.seconds);
        I32(out, line.value3);
    }
}

// byte N; N x {summary, int32 seconds or ignored}.
inline void FriendRequestListBytes(std::vector<uint8_t>& out, const std::vector<std::pair<FriendSummaryDesc, int32_t>>& requests)
{
    LoginBytes::I8(out, static_cast<uint8_t>(requests.size()));
    for (const auto& [summary, seconds] : requests)
    {
        FriendSummaryBytes(out, summary);
        LoginBytes::I32(out, seconds);
    }
}

inline void FriendCandidateListBytes(std::vector<uint8_t>& out, const std::vector<FriendSummaryDesc>& candidates)
{
    LoginBytes::I8(out, static_cast<uint8_t>(candidates.size()));
    for (const FriendSummaryDesc& summary : candidates)
        FriendSummaryBytes(out, summary);
}

// byte N; N x {int32 user id, byte ignored}.
inline std::vector<uint8_t> FriendIdListBytes(const std::vector<int32_t>& ids)
{
    std::vector<uint8_t> out;
    LoginBytes::I8(out, static_cast<uint8_t>(ids.size()));
    for (int32_t id : ids)
    {
        LoginBytes::I32(out, id);
        LoginBytes::I8(out, 0xEE);
    }
    return out;
}

// The small friend world of the tests: friends 11 and 12, a sent request
// to 21, a received one from 31, recommended 11 (a friend), 21 (sent), 31
// (received) and 41 (neither).
inline std::vector<uint8_t> FriendOverviewBody(uint8_t outValue = 2)
{
    std::vector<uint8_t> out = {outValue};
    FriendListBytes(out, {{.summary = {11, 1, "Ann", 501, 7000, 1, 3}, .countA = 3, .countB = 4, .flag1 = 1, .seconds = 60, .value3 = 9},
                          {.summary = {12, 2, "Bo", 502, 7001, 200, 1}, .countA = 1, .flag2 = 2, .gift = 1, .seconds = 0, .value3 = 8}});
    FriendRequestListBytes(out, {{{21, 3, "Cy", 503, 7002, 0, 0}, 600}});
    FriendRequestListBytes(out, {{{31, 4, "Di", 504, 7003, 2, 0}, 600}});
    FriendCandidateListBytes(out, {{11, 1, "Ann"}, {21, 3, "Cy"}, {31, 4, "Di"}, {41, 5, "Ed", 505, 7004, 1, 2}});
    return out;
}

inline std::vector<uint8_t> FriendListBody()
{
    std::vector<uint8_t> out;
    FriendListBytes(out, {{.summary = {13, 1, "Flo", 506, 7005, 0, 0}, .countA = 2, .countB = 2, .seconds = 30, .value3 = 7}});
    return out;
}

inline std::vector<uint8_t> FriendSearchBody()
{
    std::vector<uint8_t> out;
    LoginBytes::Text(out, "Ed");
    LoginBytes::I32(out, 1);
    LoginBytes::I32(out, 2);
    LoginBytes::I32(out, 3);
    FriendCandidateListBytes(out, {{41, 5, "Ed", 505, 7004, 1, 2}, {42, 6, "Eddy"}});
    return out;
}

inline std::vector<uint8_t> FriendRequestsBody()
{
    std::vector<uint8_t> out;
    FriendRequestListBytes(out, {{{32, 7, "Gus", 507, 7006, 1, 0}, 120}, {{33, 8, "Hal"}, 0}});
    return out;
}

// int32 user id, byte ignored.
inline std::vector<uint8_t> FriendOneIdBody(int32_t userId)
{
    std::vector<uint8_t> out;
    LoginBytes::I32(out, userId);
    LoginBytes::I8(out, 0xEE);
    return out;
}
}  // namespace NetTesting
