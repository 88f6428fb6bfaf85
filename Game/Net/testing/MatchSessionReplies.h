#pragma once
// The match session's replies and notices (72xx on the game server, 100xx
// in the room on the match connection) as the project's servers send them:
// the builders the tests and the fuzz seeds share. The bodies follow the
// result code where the message has one. Nothing here touches the script
// runtime.
#include <array>
#include <cstdint>
#include <string>
#include <vector>
#include "Game/Net/testing/RankedMatchReplies.h"

namespace NetTesting
{
// 7201: the date, three ignored ints, the team ids.
inline std::vector<uint8_t> SessionOverviewBytes(double date, const std::vector<int32_t>& teamIds)
{
    RankedWire w;
    w.F64(date).I32(1).I32(2).I32(3).U8(static_cast<int32_t>(teamIds.size()));
    for (int32_t id : teamIds)
        w.I32(id);
    return w.data;
}

// A standing entry (160 bytes): id, three counts; pitching value 0 is -1
// and value i is i + 1; batting value i is i (15 to 17: 99).
inline RankedWire& StandingEntryPut(RankedWire& w, const std::array<int32_t, 4>& entry)
{
    for (int32_t value : entry)
        w.I32(value);
    w.I32(-1);
    for (int32_t i = 1; i < 18; ++i)
        w.I32(i + 1);
    for (int32_t i = 0; i < 18; ++i)
        w.I32(i < 15 ? i : 99);
    return w;
}

// 7203: byte N, N entries of { id, count 1, count 2, count 3 }.
inline std::vector<uint8_t> StandingsBytes(const std::vector<std::array<int32_t, 4>>& entries)
{
    RankedWire w;
    w.U8(static_cast<int32_t>(entries.size()));
    for (const auto& entry : entries)
        StandingEntryPut(w, entry);
    return w.data;
}

// 7231: the date, then the two entry lists.
inline std::vector<uint8_t> SessionResultsBytes(double date, const std::vector<std::array<int32_t, 4>>& first,
                                                const std::vector<std::array<int32_t, 4>>& second)
{
    RankedWire w;
    w.F64(date);
    for (const auto* list : {&first, &second})
    {
        w.U8(static_cast<int32_t>(list->size()));
        for (const auto& entry : *list)
            StandingEntryPut(w, entry);
    }
    return w.data;
}

// 7224 of group 1 with the counts a 10, b 20, c 30; pitching totals of
// groups 0 (values 100 + i), 2 (300 + i) and 3 (dropped); batting totals of
// group 1 (100 + i); two history entries between 501 and 502, the first
// with flag 0 on 2026-12-18, the second with flag 1 on the second date.
struct GroupRecordsDesc
{
    double secondDate = 61.0;  // 1900-03-01
};

inline std::vector<uint8_t> GroupRecordsBytes(const GroupRecordsDesc& d)
{
    RankedWire w;
    w.U8(1).I32(99).I32(10).I32(20).I32(30);
    w.U8(3);
    for (int32_t group : {0, 2, 3})
    {
        w.U8(group);
        for (int32_t i = 0; i < 18; ++i)
            w.I32((group == 0 ? 100 : 300) + i);
    }
    w.U8(1).U8(1);
    for (int32_t i = 0; i < 18; ++i)
        w.I32(100 + i);
    w.U8(2);
    w.I32(0).U8(0).I32(501).I32(0).I32(502).Text("vs").I16(-3).I16(4).U8(2).I32(1001).I32(1002).I32(0).F64(46374.5);
    w.I32(0).U8(1).I32(501).I32(0).I32(502).Text("").I16(1).I16(0).U8(0).I32(0).I32(0).I32(0).F64(d.secondDate);
    return w.data;
}

// 7226: the pitchers, then the batters, each with counters 0 to 17 of
// value i.
inline std::vector<uint8_t> PlayerStatsBytes(const std::vector<int32_t>& pitchers, const std::vector<int32_t>& batters)
{
    RankedWire w;
    for (const auto* list : {&pitchers, &batters})
    {
        w.U8(static_cast<int32_t>(list->size()));
        for (int32_t id : *list)
        {
            w.I32(id);
            for (int32_t i = 0; i < 18; ++i)
                w.I16(i);
        }
    }
    return w.data;
}

// 10012: user id, team id, team row value, an ignored byte, the side
// option, then the players { instance id, position, order }.
struct LineupNoticePlayer
{
    int32_t instanceId;
    int32_t position;
    int32_t order;
};

inline std::vector<uint8_t> LineupNoticeBytes(int32_t userId, int32_t teamId, int32_t teamRowValue, int32_t sideOption,
                                              const std::vector<LineupNoticePlayer>& players)
{
    RankedWire w;
    w.I32(userId).I32(teamId).I32(teamRowValue).U8(9).U8(sideOption).U8(static_cast<int32_t>(players.size()));
    for (const LineupNoticePlayer& p : players)
        w.I32(p.instanceId).U8(p.position).U8(p.order);
    return w.data;
}
}  // namespace NetTesting
