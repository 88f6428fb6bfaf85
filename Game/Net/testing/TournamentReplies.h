#pragma once
// The tournament family's payloads (game server 82xx, the tournament's own
// server 12xxx) as the project's servers send them: the builders the
// tests, the loopback round trips, the reply seeds and the fuzz seeds
// share. Nothing here touches the script runtime.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>
#include "Game/Net/testing/LoginReplies.h"

namespace NetTesting
{
namespace TournamentBytes
{
using LoginBytes::Bytes;
using LoginBytes::I16;
using LoginBytes::I32;
using LoginBytes::I64;
using LoginBytes::I8;
using LoginBytes::Text;

inline Bytes& F64(Bytes& out, double value)
{
    uint64_t raw = 0;
    std::memcpy(&raw, &value, sizeof raw);
    LoginBytes::Put(out, raw, 8);
    return out;
}

inline Bytes& Ascii(Bytes& out, const std::string& text)
{
    I16(out, static_cast<int32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
    return out;
}
}  // namespace TournamentBytes

// One tournament record: id, kind, state, name, flag, entry value, round,
// member count, the owner (team id, level, name, icon, value, points),
// schedule (type), rule (format) and reward (rule) ids, option value and
// the seconds left.
struct TournamentWireInfo
{
    int32_t id = 500;
    uint8_t kind = 1;
    uint8_t state = 2;
    std::string name = "Cup";
    int32_t entryValue = 7;
    int32_t round = 1;
    int32_t members = 4;
    int32_t ownerId = 900;
    std::string ownerName = "Host";
    int32_t typeId = 0;
    int32_t formatId = 0;
    int32_t ruleId = 0;
    int32_t option = 3;
    int32_t seconds = 1500;
};

inline std::vector<uint8_t> TournamentInfoBytes(const TournamentWireInfo& info)
{
    using namespace TournamentBytes;
    Bytes out;
    I32(out, info.id);
    I8(out, info.kind);
    I8(out, info.state);
    Text(out, info.name);
    I8(out, 1);
    I32(out, info.entryValue);
    I32(out, info.round);
    I32(out, info.members);
    I32(out, info.ownerId);
    I8(out, 5);
    Text(out, info.ownerName);
    I32(out, 11);
    I32(out, 12);
    I64(out, 13);
    I32(out, info.typeId);
    I32(out, info.formatId);
    I32(out, info.ruleId);
    I32(out, info.option);
    I32(out, info.seconds);
    return out;
}

// One member: team (user) id, level byte, name, icon, value, points, state
// byte, value, date (OLE Automation days).
inline std::vector<uint8_t> TournamentMemberBytes(int32_t teamId, const std::string& name, double days = 45000.5)
{
    using namespace TournamentBytes;
    Bytes out;
    I32(out, teamId);
    I8(out, 3);
    Text(out, name);
    I32(out, 4);
    I32(out, 5);
    I64(out, 6);
    I8(out, 1);
    I32(out, 8);
    F64(out, days);
    return out;
}

// One pairing: round, number, state, extra byte, both slots, four int16
// (scores and extras), winner.
inline std::vector<uint8_t> TournamentPairingBytes(int32_t round, int32_t number, int32_t slotA, int32_t slotB, uint8_t extra = 9,
                                                   int16_t extraA = 21, int16_t extraB = 22)
{
    using namespace TournamentBytes;
    Bytes out;
    I32(out, round);
    I32(out, number);
    I8(out, 0);
    I8(out, extra);
    I32(out, slotA);
    I32(out, slotB);
    I16(out, 0);
    I16(out, 0);
    I16(out, extraA);
    I16(out, extraB);
    I32(out, 0);
    return out;
}

struct TournamentWireMember
{
    int32_t teamId;
    std::string name;
    int32_t slot;
    int32_t reached;
    uint8_t ready;
};

inline std::vector<uint8_t> Concat(std::initializer_list<std::vector<uint8_t>> parts)
{
    std::vector<uint8_t> out;
    for (const auto& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// 8205 after the code: the tournament, then the members.
inline std::vector<uint8_t> GroupDetailBytes(const TournamentWireInfo& info, const std::vector<std::pair<int32_t, std::string>>& members)
{
    std::vector<uint8_t> out = TournamentInfoBytes(info);
    out.push_back(static_cast<uint8_t>(members.size()));
    for (const auto& [id, name] : members)
    {
        const std::vector<uint8_t> member = TournamentMemberBytes(id, name);
        out.insert(out.end(), member.begin(), member.end());
    }
    return out;
}

// A history block's results and rewards (after its six values).
inline std::vector<uint8_t> GroupHistoryTailBytes(int32_t results, int32_t rewards)
{
    using namespace TournamentBytes;
    Bytes out;
    I8(out, static_cast<uint8_t>(results));
    for (int32_t i = 0; i < results; ++i)
    {
        I32(out, i);
        I32(out, i + 1);
        for (int32_t b = 0; b < 3 + 21; ++b)
            I8(out, static_cast<uint8_t>(b));
        I32(out, 1);
        I32(out, 2);
        I32(out, 3);
    }
    I8(out, static_cast<uint8_t>(rewards));
    for (int32_t i = 0; i < rewards; ++i)
    {
        I8(out, 1);
        I32(out, 100);
        I8(out, 2);
        I32(out, 200);
    }
    return out;
}

inline std::vector<uint8_t> GroupHistoryBlockBytes(int32_t results, int32_t rewards)
{
    using namespace TournamentBytes;
    Bytes out;
    for (int32_t i = 0; i < 6; ++i)
        I32(out, i);
    const Bytes tail = GroupHistoryTailBytes(results, rewards);
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

// 12004 after the code.
inline std::vector<uint8_t> GroupStateBytes(const TournamentWireInfo& info, const std::vector<TournamentWireMember>& members,
                                            const std::vector<std::vector<uint8_t>>& pairings,
                                            const std::vector<std::pair<int32_t, double>>& dates)
{
    using namespace TournamentBytes;
    Bytes out;
    I8(out, 0);
    const Bytes infoBytes = TournamentInfoBytes(info);
    out.insert(out.end(), infoBytes.begin(), infoBytes.end());
    for (int32_t i = 0; i < 7; ++i)
        I32(out, i);
    I8(out, static_cast<uint8_t>(members.size()));
    // Entered a day apart in wire order.
    double entered = 45000.5;
    for (const TournamentWireMember& m : members)
    {
        const Bytes member = TournamentMemberBytes(m.teamId, m.name, entered);
        entered += 1.0;
        out.insert(out.end(), member.begin(), member.end());
        I32(out, m.slot);
        I32(out, m.reached);
        I8(out, m.ready);
        I8(out, 0);
    }
    I8(out, static_cast<uint8_t>(pairings.size()));
    for (const auto& p : pairings)
        out.insert(out.end(), p.begin(), p.end());
    I8(out, static_cast<uint8_t>(dates.size()));
    for (const auto& [round, days] : dates)
    {
        I32(out, round);
        F64(out, days);
    }
    const Bytes tail = GroupHistoryTailBytes(1, 1);
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

// 8220: the inviting user's summary, then the tournament.
inline std::vector<uint8_t> GroupInvitationBytes(const std::string& inviter, const TournamentWireInfo& info)
{
    using namespace TournamentBytes;
    Bytes out;
    I32(out, 77);
    I8(out, 1);
    Text(out, inviter);
    I32(out, 2);
    I32(out, 3);
    I64(out, 4);
    I8(out, 1);
    I32(out, 6);
    const Bytes infoBytes = TournamentInfoBytes(info);
    out.insert(out.end(), infoBytes.begin(), infoBytes.end());
    return out;
}
}  // namespace NetTesting
