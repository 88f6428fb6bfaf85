#pragma once
// The ranked match family's payloads (7716-7731) as the game server sends
// them: the builders the tests, the reply seeds and the fuzz seeds share.
// Nothing here touches the script runtime.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace NetTesting
{
struct RankedWire
{
    std::vector<uint8_t> data;

    RankedWire& U8(int32_t value)
    {
        data.push_back(static_cast<uint8_t>(value));
        return *this;
    }
    RankedWire& I16(int32_t value)
    {
        const uint16_t bits = static_cast<uint16_t>(value);
        return U8(bits & 0xFF).U8(bits >> 8);
    }
    RankedWire& I32(int32_t value)
    {
        const uint32_t bits = static_cast<uint32_t>(value);
        for (int32_t shift = 0; shift < 32; shift += 8)
            U8(static_cast<int32_t>((bits >> shift) & 0xFF));
        return *this;
    }
    RankedWire& I64(int64_t value)
    {
        const uint64_t bits = static_cast<uint64_t>(value);
        for (int32_t shift = 0; shift < 64; shift += 8)
            U8(static_cast<int32_t>((bits >> shift) & 0xFF));
        return *this;
    }
    RankedWire& F64(double value)
    {
        uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof(bits));
        return I64(static_cast<int64_t>(bits));
    }
    // UnicodeText: the byte length, then UTF-16LE (ASCII here).
    RankedWire& Text(const std::string& ascii)
    {
        I16(static_cast<int32_t>(ascii.size() * 2));
        for (char c : ascii)
            U8(c).U8(0);
        return *this;
    }
    RankedWire& Ascii(const std::string& ascii)
    {
        I16(static_cast<int32_t>(ascii.size()));
        for (char c : ascii)
            U8(c);
        return *this;
    }
    RankedWire& Append(const std::vector<uint8_t>& bytes)
    {
        data.insert(data.end(), bytes.begin(), bytes.end());
        return *this;
    }
};

// A full player card: ids, value, byte values 1 to 8, 21 growth values
// (growth + index) and three gear ids.
struct RankedCardDesc
{
    int32_t instanceId = 1;
    int32_t playerId = 1001;
    int32_t value = 0;
    uint8_t bytes[8] = {0, 0, 0, 0, 1, 0, 0, 255};  // pitcher position 1, pitching slot 0, no batting order
    int32_t growth = 0;
};

inline std::vector<uint8_t> RankedCardsBytes(const std::vector<RankedCardDesc>& cards)
{
    RankedWire w;
    w.U8(static_cast<int32_t>(cards.size()));
    for (const RankedCardDesc& card : cards)
    {
        w.I32(card.instanceId).I32(card.playerId).I32(card.value);
        for (uint8_t b : card.bytes)
            w.U8(b);
        for (int32_t g = 0; g < 21; ++g)
            w.U8(card.growth + g);
        w.I32(0).I32(0).I32(0);
    }
    return w.data;
}

// A lead-value list holding one entry of kind 0 (none for a value of 0).
inline std::vector<uint8_t> RankedLeadBytes(int32_t lead)
{
    RankedWire w;
    if (lead == 0)
        return w.U8(0).data;
    return w.U8(2).U8(1).I32(999).U8(0).U8(0).I32(lead).U8(0).data;
}

// A pairing list of one pairing with the ids (order 0).
inline std::vector<uint8_t> RankedPairingListBytes(int32_t idA, int32_t idB)
{
    return RankedWire().U8(1).U8(0).I32(idA).I32(idB).I16(1).I16(2).U8(3).F64(0.5).data;
}

// A stat-line list of one line for the instance id.
inline std::vector<uint8_t> RankedStatLinesBytes(int32_t instanceId, int32_t first)
{
    RankedWire w;
    w.U8(1).I32(instanceId);
    for (int32_t i = 0; i < 18; ++i)
        w.I16(first + i);
    return w.data;
}

// A team block of layout A.
struct RankedTeamDesc
{
    int32_t userId = 0;
    std::string name = "team";
    int32_t teamId = 501;
    int32_t look = 0;
    int32_t bonusA = 0;
    int32_t bonusB = 0;
    int32_t iconId = 0;
    uint8_t flag = 0;
    uint8_t byteValue = 0;
    int32_t rank = 0;
    int32_t points = 0;
};

inline std::vector<uint8_t> RankedTeamABytes(const RankedTeamDesc& t)
{
    return RankedWire()
        .I32(t.userId).Text(t.name).I32(t.teamId).I32(t.look).I32(t.bonusA).I32(-5).I32(t.bonusB).I32(t.iconId)
        .U8(t.flag).U8(t.byteValue).I32(t.rank).I32(t.points).data;
}

// The async pairing (7720) after the result code.
struct RankedPairingDesc
{
    uint8_t order = 1;
    int32_t matchValue = 4242;
    RankedTeamDesc home{700, "home", 501, 0, 0, 0, 11, 1, 21, 3, 1500};
    RankedTeamDesc away{800, "away", 502, 66, 0, 0, 12, 2, 22, 4, 1600};
    std::vector<RankedCardDesc> homeCards{{1, 1001, 5}, {2, 1002, 6}};
    std::vector<RankedCardDesc> awayCards{{3, 1003, 7}};
    int32_t homeLead = 0;
    int32_t awayLead = 0;
};

inline std::vector<uint8_t> RankedPairingBytes(const RankedPairingDesc& d)
{
    RankedWire w;
    w.U8(d.order).I32(d.matchValue).I32(-1).I32(-1).U8(9);
    w.Append(RankedTeamABytes(d.home)).Append(RankedTeamABytes(d.away));
    w.Append(RankedCardsBytes(d.homeCards)).Append(RankedCardsBytes(d.awayCards));
    w.Append(RankedLeadBytes(d.homeLead)).Append(RankedLeadBytes(d.awayLead));
    w.Append(RankedPairingListBytes(10, 20)).Append(RankedPairingListBytes(30, 40));
    w.Append(RankedStatLinesBytes(1, 100)).Append(RankedStatLinesBytes(2, 200));  // home batters, pitchers
    w.Append(RankedStatLinesBytes(3, 300)).Append(RankedStatLinesBytes(3, 400));  // away batters, pitchers
    return w.data;
}

// The async match start (7724) after the result code.
struct RankedStartDesc
{
    int32_t rules[3] = {9090, 2, 3};
    uint8_t userIsAway = 0;
    uint8_t userFlag = 7;
    int32_t userTeamValue = 31;
    int32_t userIcon = 41;
    int32_t userLook = 0;
    int32_t userBonusA = 0;
    int32_t userBonusB = 0;
    int32_t otherUserId = 800;
    std::string otherName = "other";
    int32_t otherTeamId = 502;
    int32_t otherIcon = 12;
    uint8_t otherFlag = 2;
    uint8_t otherByte = 22;
    int32_t otherRank = 4;
    int32_t otherPoints = 1600;
    int32_t otherLook = 0;
    int32_t otherBonusA = 0;
    int32_t otherBonusB = 0;
    std::vector<RankedCardDesc> homeCards{{1, 1001, 5}};
    std::vector<RankedCardDesc> awayCards{{3, 1003, 7}};
    int32_t homeLead = 0;
    int32_t awayLead = 0;
    // (inning, side byte, runs)
    std::vector<std::vector<int32_t>> lineScores{{1, 0, 2}, {1, 2, 40000}};
};

inline std::vector<uint8_t> RankedStartBytes(const RankedStartDesc& d)
{
    RankedWire w;
    w.I32(d.rules[0]).I32(d.rules[1]).I32(d.rules[2]).U8(0).U8(d.userIsAway).U8(d.userFlag);
    w.I32(d.userTeamValue).I32(d.userIcon).I32(d.userLook).I32(d.userBonusA).I32(-5).I32(d.userBonusB);
    w.I32(d.otherUserId).Text(d.otherName).I32(d.otherTeamId).I32(d.otherIcon).U8(d.otherFlag).U8(d.otherByte).I32(d.otherRank)
        .I32(d.otherPoints).I32(d.otherLook).I32(d.otherBonusA).I32(-5).I32(d.otherBonusB);
    w.I32(61).I32(62).U8(63).U8(64).U8(65).U8(66);  // entry side values and bytes
    w.U8(5).U8(4).U8(6).U8(8).U8(7);                // values 5, 4, 6, 8, 7 in wire order
    w.Append(RankedCardsBytes(d.homeCards)).Append(RankedCardsBytes(d.awayCards));
    w.Append(RankedLeadBytes(d.homeLead)).Append(RankedLeadBytes(d.awayLead));
    w.I16(static_cast<int32_t>(d.lineScores.size()));
    for (const std::vector<int32_t>& item : d.lineScores)
        w.U8(item[0]).U8(item[1]).I16(item[2]);
    w.U8(1).I32(71).I32(73).I32(72);  // home triples
    w.U8(1).I32(81).I32(83).I32(82);  // away triples
    for (int32_t block = 1; block <= 4; ++block)
        w.U8(1).I32(90 + block).U8(block).U8(block);  // home later, away later, home earlier, away earlier
    w.U8(1).I32(1001).U8(3).I16(4).I16(5);           // tallies
    for (int32_t i = 1; i <= 6; ++i)
        w.I32(100 + i);                               // value pairs
    w.I32(201).I32(202).I32(203);                     // trailing ints
    w.U8(0).U8(0);                                    // value rows
    w.U8(1).I32(1).I32(2).U8(3).U8(4).U8(5).U8(0).U8(6).U8(7).U8(8).U8(9);  // entry tail
    return w.data;
}

// The async result reply (7731) after the result code.
struct RankedResultDesc
{
    std::vector<std::pair<int32_t, int32_t>> growth{{101, 30}, {999, 5}};
    int32_t newRank = 8;
    int32_t result1 = 11;
    int32_t result2 = 12;
    int32_t result3 = 13;
    int32_t newPoints = 1725;
    int32_t result4 = 14;
    int64_t result6 = 16;
    int32_t result5 = 15;
    int64_t amounts[3] = {1000, 2000, 3000};
    int64_t loginValue = 123456789012LL;
};

inline std::vector<uint8_t> RankedResultBytes(const RankedResultDesc& d)
{
    RankedWire w;
    w.U8(static_cast<int32_t>(d.growth.size()));
    for (const auto& [player, gain] : d.growth)
        w.I32(player).I32(gain);
    w.I32(d.newRank).I32(d.result1);
    w.I32(d.result2).I32(d.result3).I32(d.newPoints).U8(1).I32(d.result4).I64(d.result6).U8(1).I32(1).U8(1).I32(d.result5);
    w.I64(77).U8(1).I64(d.amounts[0]).I64(d.amounts[1]).I64(d.amounts[2]).I64(d.loginValue);
    return w.data;
}

// The live match's server (7718) after the result code.
inline std::vector<uint8_t> RankedJoinBytes(int32_t matchId, const std::string& host, uint16_t port)
{
    return RankedWire().I32(matchId).Ascii(host).I16(port).data;
}
}  // namespace NetTesting
