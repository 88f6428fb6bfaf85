#pragma once
// The login family's payloads as the project's game server sends them:
// the builders the tests, the loopback login, the reply seeds and the fuzz
// seeds share. Nothing here touches the script runtime.
#include <cstdint>
#include <string>
#include <vector>
#include "Game/Net/testing/GameServer.h"

namespace NetTesting
{
namespace LoginBytes
{
using Bytes = std::vector<uint8_t>;

inline void Put(Bytes& out, uint64_t value, int size)
{
    for (int i = 0; i < size; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}
inline Bytes& I8(Bytes& out, uint8_t value) { out.push_back(value); return out; }
inline Bytes& I16(Bytes& out, int32_t value) { Put(out, static_cast<uint16_t>(value), 2); return out; }
inline Bytes& I32(Bytes& out, int32_t value) { Put(out, static_cast<uint32_t>(value), 4); return out; }
inline Bytes& I64(Bytes& out, int64_t value) { Put(out, static_cast<uint64_t>(value), 8); return out; }
// UnicodeText of an ASCII text: byte length, then UTF-16LE.
inline Bytes& Text(Bytes& out, const std::string& text)
{
    I16(out, static_cast<int32_t>(text.size() * 2));
    for (char c : text)
    {
        out.push_back(static_cast<uint8_t>(c));
        out.push_back(0);
    }
    return out;
}
}  // namespace LoginBytes

struct LoginBadge
{
    uint8_t kind;
    int32_t count;
    int32_t seconds;
};

struct LoginSelectable
{
    int32_t id;
    uint8_t flagA;
    uint8_t flagB;
    int16_t value16;
    int32_t seconds;
};

struct LoginInventoryLine
{
    int32_t uid, itemId, count;
    uint8_t flag;
    int32_t seconds, extra;
};

struct LoginMission
{
    int32_t group, key, value;
    uint8_t done;
};

// The user data of 7008, field by field.
struct LoginUserData
{
    int32_t teamId = 5001;
    std::string userName = "Rookie";
    int32_t renameCount = 1;
    int64_t amounts012[3] = {100, 2000000000000LL, 30};
    int64_t loginValue = 123456789012LL;
    int32_t selectedIcon = 11;
    int32_t selectedEmblem = 21;
    int32_t amounts679[3] = {6, 7, 9};
    int32_t groupId = 44;
    uint8_t displayValue = 3;
    int32_t mainSeconds = 600;
    uint8_t clubFlag = 1;
    uint8_t leagueFlag = 1;
    std::vector<int32_t> ids = {7, 8, 9};
    std::vector<LoginBadge> badges = {{1, 2, 60}, {3, 5, -1}};
    std::vector<LoginSelectable> icons = {{10, 1, 0, 0, 0}, {11, 1, 1, 2, 3600}};
    std::vector<LoginSelectable> emblems = {{21, 1, 0, 0, 0}};
    std::vector<int32_t> upgradeValues = {4, 5, 6};
    std::vector<std::pair<int32_t, int32_t>> upgradeLevels = {{301, 2}, {302, 3}};
};

inline std::vector<uint8_t> BadgeListBytes(const std::vector<LoginBadge>& badges)
{
    using namespace LoginBytes;
    Bytes out;
    I8(out, static_cast<uint8_t>(badges.size()));
    for (const LoginBadge& badge : badges)
    {
        I8(out, badge.kind);
        I32(out, badge.count);
        I32(out, badge.seconds);
    }
    return out;
}

inline std::vector<uint8_t> SelectableBytes(const LoginSelectable& entry, bool withFlagB)
{
    using namespace LoginBytes;
    Bytes out;
    I32(out, entry.id);
    I8(out, entry.flagA);
    if (withFlagB)
        I8(out, entry.flagB);
    I16(out, entry.value16);
    I32(out, entry.seconds);
    return out;
}

inline std::vector<uint8_t> UpgradeSnapshotBytes(const std::vector<int32_t>& values, const std::vector<std::pair<int32_t, int32_t>>& levels)
{
    using namespace LoginBytes;
    Bytes out;
    I8(out, static_cast<uint8_t>(values.size()));
    for (int32_t value : values)
    {
        I32(out, -1);
        I32(out, value);
    }
    I8(out, static_cast<uint8_t>(levels.size()));
    for (const auto& [id, level] : levels)
    {
        I32(out, -1);
        I32(out, id);
        I32(out, level);
    }
    return out;
}

inline std::vector<uint8_t> UserDataBytes(const LoginUserData& data)
{
    using namespace LoginBytes;
    Bytes out;
    I32(out, data.teamId);
    Text(out, data.userName);
    I32(out, data.renameCount);
    for (int64_t amount : data.amounts012)
        I64(out, amount);
    I64(out, data.loginValue);
    I32(out, data.selectedIcon);
    I32(out, data.selectedEmblem);
    for (int32_t amount : data.amounts679)
        I32(out, amount);
    I32(out, data.groupId);
    I8(out, data.displayValue);
    I32(out, data.mainSeconds);
    I8(out, data.clubFlag);
    I8(out, data.leagueFlag);
    I8(out, static_cast<uint8_t>(data.ids.size()));
    for (int32_t id : data.ids)
        I32(out, id);
    const Bytes badges = BadgeListBytes(data.badges);
    out.insert(out.end(), badges.begin(), badges.end());
    for (const std::vector<LoginSelectable>* list : {&data.icons, &data.emblems})
    {
        I8(out, static_cast<uint8_t>(list->size()));
        for (const LoginSelectable& entry : *list)
        {
            const Bytes one = SelectableBytes(entry, true);
            out.insert(out.end(), one.begin(), one.end());
        }
    }
    const Bytes snapshot = UpgradeSnapshotBytes(data.upgradeValues, data.upgradeLevels);
    out.insert(out.end(), snapshot.begin(), snapshot.end());
    return out;
}

inline std::vector<uint8_t> InventoryBytes(const std::vector<LoginInventoryLine>& lines, int32_t boost2, int32_t boost1)
{
    using namespace LoginBytes;
    Bytes out;
    I16(out, static_cast<int32_t>(lines.size()));
    for (const LoginInventoryLine& line : lines)
    {
        I32(out, line.uid);
        I32(out, line.itemId);
        I32(out, line.count);
        I8(out, line.flag);
        I32(out, line.seconds);
        I32(out, line.extra);
    }
    I32(out, boost2);
    I32(out, boost1);
    return out;
}

inline std::vector<uint8_t> MissionProgressBytes(const std::vector<LoginMission>& missions)
{
    using namespace LoginBytes;
    Bytes out;
    I8(out, static_cast<uint8_t>(missions.size()));
    for (const LoginMission& mission : missions)
    {
        I32(out, mission.group);
        I32(out, mission.key);
        I32(out, mission.value);
        I8(out, 0);
        I8(out, mission.done);
    }
    return out;
}

// 7031 after the code: name, rename count, three ints ignored, three amounts.
inline std::vector<uint8_t> RenameBytes(const std::string& name, int32_t renameCount, const int64_t (&amounts)[3])
{
    using namespace LoginBytes;
    Bytes out;
    Text(out, name);
    I32(out, renameCount);
    for (int i = 0; i < 3; ++i)
        I32(out, -7);
    for (int64_t amount : amounts)
        I64(out, amount);
    return out;
}

// The profile replies after the code, with sample values.
// 7011: shown id 12, shown value 3, options 1 to 8, modes 3 and 7.
inline std::vector<uint8_t> ProfileRankedBytes()
{
    using namespace LoginBytes;
    Bytes out;
    I32(out, -1);
    I32(out, 12);
    I8(out, 3);
    I8(out, 0xEE);
    for (uint8_t o : {1, 2, 3})
        I8(out, o);
    I32(out, -1);
    for (uint8_t o : {4, 5, 6, 7, 8})
        I8(out, o);
    I8(out, 2);
    for (uint8_t mode : {3, 7})
    {
        I8(out, mode);
        for (int32_t value : {10 + mode, 20 + mode, 30 + mode, 40 + mode, 500 + mode, -1})
            I32(out, value);
    }
    return out;
}

// 7013: indexes 0, 2 and 3 (the last skipped).
inline std::vector<uint8_t> ProfileSlotsBytes()
{
    using namespace LoginBytes;
    Bytes out;
    I32(out, -1);
    I8(out, 3);
    for (uint8_t index : {0, 2, 3})
    {
        I8(out, index);
        for (int32_t value : {index * 10 + 1, index * 10 + 2, index * 10 + 3})
            I32(out, value);
    }
    return out;
}

inline void ProfileBookEntryBytes(std::vector<uint8_t>& out, uint8_t flagA, uint8_t flagB, int32_t base)
{
    using namespace LoginBytes;
    I8(out, flagA);
    I8(out, flagB);
    for (int32_t i = 0; i < 9; ++i)
    {
        I32(out, base + i);
        I32(out, base + 100 + i);
    }
}

// 7017 and 7021: flag 1, counters 1..18 and 101..118, one book entry, fixed
// element `fixedIndex`.
inline std::vector<uint8_t> ProfileStatsBytes(uint8_t fixedIndex = 1)
{
    using namespace LoginBytes;
    Bytes out;
    I32(out, -1);
    I8(out, 1);
    for (int32_t i = 0; i < 18; ++i)
        I32(out, i + 1);
    for (int32_t i = 0; i < 18; ++i)
        I32(out, i + 101);
    I8(out, 1);
    ProfileBookEntryBytes(out, 1, 0, 1000);
    I8(out, 1);
    I8(out, fixedIndex);
    for (int32_t value : {7, 8, 9})
        I32(out, value);
    return out;
}

// 7019: set `index` gets pitching, set 0 batting, set 1 a book entry, set 2
// a fixed element.
inline std::vector<uint8_t> ProfileStatSetsBytes(uint8_t index = 2)
{
    using namespace LoginBytes;
    Bytes out;
    I32(out, -1);
    I8(out, 1);
    I8(out, index);
    for (int32_t i = 0; i < 18; ++i)
        I32(out, i + 1);
    I8(out, 1);
    I8(out, 0);
    for (int32_t i = 0; i < 18; ++i)
        I32(out, i + 201);
    I8(out, 1);
    I8(out, 1);
    ProfileBookEntryBytes(out, 0, 1, 2000);
    I8(out, 1);
    I8(out, 2);
    I8(out, 0);
    for (int32_t value : {4, 5, 6})
        I32(out, value);
    return out;
}

// 7025: team 77, name "Viewed", modes 3, 4 and 5.
inline std::vector<uint8_t> ProfileInfoBytes()
{
    using namespace LoginBytes;
    Bytes out;
    I32(out, 77);
    I8(out, 1);
    Text(out, "Viewed");
    I32(out, 2);
    I32(out, 3);
    I64(out, 99LL << 33);
    I32(out, 4);
    I8(out, 1);
    I8(out, 5);
    I32(out, 60);
    I32(out, -1);
    I32(out, 61);
    I32(out, 62);
    I8(out, 3);
    for (uint8_t mode : {3, 4, 5})
    {
        I8(out, mode);
        for (int32_t value : {-1, -1, -1, mode * 10, mode * 100, -1})
            I32(out, value);
    }
    return out;
}

// A result code, then a body.
inline std::vector<uint8_t> WithCode(uint16_t code, const std::vector<uint8_t>& body)
{
    std::vector<uint8_t> out = {static_cast<uint8_t>(code), static_cast<uint8_t>(code >> 8)};
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// The login as the project's server plays it: 7001 -> 7002 (continue, and
// the report flag); 7006 -> 7007, then 7008, 7009 and 8008.
struct LoginScript
{
    uint8_t continueLoading = 1;
    uint8_t reportFlag = 0;
    LoginUserData userData;
    std::vector<LoginInventoryLine> inventory = {{1, 900, 3, 0, 0, 0}, {2, 901, 1, 1, 3600, 5}};
    int32_t boost2 = 2;
    int32_t boost1 = 1;
    std::vector<LoginMission> missions = {{1, 10, 5, 1}};
};

inline ServerFrame LoginFrame(uint16_t opcode, std::vector<uint8_t> payload)
{
    ServerFrame frame;
    frame.opcode = opcode;
    frame.payload = std::move(payload);
    return frame;
}

// Scripts the server to play the login whole.
inline void ScriptLogin(GameServer& server, const LoginScript& script = {})
{
    ServerBatch login;
    login.frames.push_back(LoginFrame(7002, {0, 0, script.continueLoading, script.reportFlag}));
    server.Script(7001, login);
    ServerBatch data;
    data.frames.push_back(LoginFrame(7007, {0, 0}));
    data.frames.push_back(LoginFrame(7008, UserDataBytes(script.userData)));
    data.frames.push_back(LoginFrame(7009, InventoryBytes(script.inventory, script.boost2, script.boost1)));
    data.frames.push_back(LoginFrame(8008, MissionProgressBytes(script.missions)));
    server.Script(7006, data);
}
}  // namespace NetTesting
