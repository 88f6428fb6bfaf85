#pragma once
// The season family's replies as the fuzz seeds hold them: for each parser a
// success with its fields, a failure code and a reply cut short. Nothing
// here touches the script runtime.
#include <cstdint>
#include <string>
#include <vector>

namespace NetTesting
{
struct SeasonReply
{
    std::string name;
    uint16_t opcode;
    std::vector<uint8_t> payload;
};

inline void SeasonPut8(std::vector<uint8_t>& bytes, int32_t value) { bytes.push_back(static_cast<uint8_t>(value)); }
inline void SeasonPut16(std::vector<uint8_t>& bytes, int32_t value)
{
    bytes.push_back(static_cast<uint8_t>(value & 0xFF));
    bytes.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}
inline void SeasonPut32(std::vector<uint8_t>& bytes, int32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<uint8_t>((static_cast<uint32_t>(value) >> shift) & 0xFF));
}

inline std::vector<SeasonReply> SeasonReplies()
{
    std::vector<SeasonReply> replies;
    auto add = [&](const std::string& name, uint16_t opcode, std::vector<uint8_t> body) {
        replies.push_back({"season-" + name, opcode, body});
        replies.push_back({"season-" + name + "-cut", opcode, std::vector<uint8_t>(body.begin(), body.end() - 1)});
        replies.push_back({"season-" + name + "-failed", opcode, {0x11, 0x27}});
    };
    std::vector<uint8_t> b = {0, 0, 4, 1, 12, 33, 44, 1, 7};
    SeasonPut32(b, 0);
    SeasonPut32(b, 100);
    b.insert(b.end(), {0, 0});
    SeasonPut32(b, 200);
    add("summary", 7901, b);
    b = {0, 0, 0, 4, 8};
    SeasonPut32(b, 301);
    b.insert(b.end(), {6, 0, 0, 1, 1, 3, 0, 21, 22});
    add("info", 7903, b);
    b = {0, 0, 2};
    for (int32_t team : {301, 302})
    {
        SeasonPut32(b, team);
        b.insert(b.end(), {0, 6, 1, 3});
    }
    add("teams", 7905, b);
    b = {0, 0};
    for (int32_t i = 0; i < 3 + 36; ++i)
        SeasonPut32(b, i == 5 ? -1 : i);
    SeasonPut8(b, 1);
    SeasonPut32(b, 302);
    for (int32_t i = 0; i < 18; ++i)
        SeasonPut32(b, i);
    b.insert(b.end(), {0, 1});
    SeasonPut32(b, 11);
    for (int32_t i = 0; i < 18; ++i)
        SeasonPut16(b, i);
    SeasonPut8(b, 0);
    add("stats", 7907, b);
    b = {0, 0};
    SeasonPut16(b, 1);
    SeasonPut8(b, 3);
    SeasonPut32(b, 301);
    SeasonPut32(b, 302);
    SeasonPut16(b, 5);
    SeasonPut16(b, 2);
    SeasonPut32(b, 51);
    SeasonPut32(b, 52);
    add("results", 7909, b);
    add("create", 7911, {0, 0, 0});
    add("abandon", 7913, {0, 0, 0});
    b = {0, 0, 9, 31, 32, 0, 2, 0, 6, 1, 1};
    SeasonPut32(b, 11);
    SeasonPut32(b, 5);
    b.insert(b.end(), {7, 3});
    add("day", 7927, b);
    add("advance", 7930, {0, 0, 3});
    b = {0, 0, 0, 0, 0, 1};
    SeasonPut32(b, 302);
    b.insert(b.end(), {3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 3, 1});
    SeasonPut32(b, 301);
    SeasonPut32(b, 302);
    SeasonPut16(b, 4);
    SeasonPut16(b, 1);
    SeasonPut32(b, 0);
    SeasonPut32(b, 0);
    add("postseason", 7932, b);
    b = {0, 0, 8, 1, 1};
    for (int32_t value : {1, 2})
        SeasonPut32(b, value);
    SeasonPut16(b, 3);
    SeasonPut16(b, 4);
    SeasonPut32(b, 5);
    SeasonPut32(b, 6);
    add("round", 7934, b);
    b = {0, 0, 0, 4, 2, 6, 1, 2, 1};
    SeasonPut32(b, 11);
    SeasonPut32(b, 3);
    b.insert(b.end(), {1, 1});
    add("postseason-day", 7938, b);
    add("close", 7940, {0, 0, 9});
    add("finish", 7942, {0, 0, 2, 250});
    // The league family.
    b = {0, 0, 5, 6, 1};
    SeasonPut32(b, 401);
    b.insert(b.end(), {0, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 1, 1, 3, 0});
    add("league-info", 7802, b);
    b = {0, 0, 1};
    SeasonPut32(b, 402);
    b.insert(b.end(), {0, 1, 0, 2});
    SeasonPut16(b, 1);
    SeasonPut32(b, 402);
    SeasonPut32(b, 2);
    b.insert(b.end(), {4, 10, 1});
    SeasonPut32(b, 402);
    SeasonPut32(b, 2);
    b.insert(b.end(), {5, 8});
    SeasonPut16(b, 0);
    add("league-teams", 7804, b);
    b = {0, 0, 1};
    SeasonPut32(b, 402);
    for (int32_t i = 0; i < 18; ++i)
        SeasonPut32(b, i - 1);
    b.insert(b.end(), {0, 0, 0});
    add("league-stats", 7806, b);
    add("league-create", 7808, {0, 0, 0});
    add("league-abandon", 7810, {0, 0, 0});
    b = {0, 0, 4, 0, 2, 0, 5, 1};
    for (int32_t i = 0; i < 5; ++i)
        SeasonPut32(b, 0);
    add("league-day", 7834, b);
    b = {0, 0, 3};
    for (int32_t i = 0; i < 9; ++i)
        SeasonPut32(b, 0);
    add("league-advance", 7837, b);
    add("league-round", 7863, {0, 0, 8, 0});
    add("league-day-end", 7867, {0, 0, 0, 4, 2, 6});
    add("league-close", 7869, {0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0});
    add("league-finish", 7871, {0, 0, 1, 2});
    add("league-empty", 7812, {0, 0, 0});
    // The match starts: header, then per side one card (a starter), then
    // the season's two lead values.
    for (bool season : {true, false})
    {
        b = {0, 0, 1, 0};
        SeasonPut32(b, 21);
        SeasonPut32(b, 22);
        SeasonPut8(b, 23);
        for (int32_t i = 0; i < (season ? 6 : 3); ++i)
            SeasonPut32(b, 0);
        SeasonPut32(b, 301);
        SeasonPut32(b, 302);
        b.insert(b.end(), {31, 32});
        for (int32_t side = 0; side < 2; ++side)
        {
            SeasonPut8(b, 1);
            SeasonPut32(b, 101 + side);
            SeasonPut32(b, 2);
            SeasonPut32(b, 5);
            b.insert(b.end(), {50, 2, 3, 0, 1, 0, 4, 1});
            if (season)
            {
                for (int32_t g = 0; g < 21; ++g)
                    SeasonPut8(b, g);
                for (int32_t slot = 0; slot < 3; ++slot)
                    SeasonPut32(b, 0);
            }
        }
        if (season)
            b.insert(b.end(), {1, 0, 40, 0, 0, 0, 0, 0});
        add(season ? "game-start" : "league-game-start", season ? 7915 : 7822, b);
        add(season ? "postseason-game-start" : "league-postseason-game-start", season ? 7936 : 7865, b);
    }
    // The resumes: a moment of the fifth inning, one card a side, empty
    // blocks but for the player's (first) side's tallies.
    for (bool season : {true, false})
    {
        b = {0, 0, 1, 1, 1};
        SeasonPut32(b, 88);
        SeasonPut32(b, 21);
        SeasonPut32(b, 22);
        b.insert(b.end(), {23, 0});
        for (int32_t i = 0; i < (season ? 4 : 0); ++i)
            SeasonPut32(b, 0);
        SeasonPut32(b, 301);
        SeasonPut32(b, 302);
        SeasonPut32(b, 41);
        SeasonPut32(b, 42);
        b.insert(b.end(), {31, 32, 1, 2, 0, 0, 0, 5, 1, 1, 2});
        for (int32_t side = 0; side < 2; ++side)
        {
            SeasonPut8(b, 1);
            SeasonPut32(b, 101 + side);
            SeasonPut32(b, 2);
            SeasonPut32(b, 5);
            b.insert(b.end(), {50, 2, 3, 0, 1, 0, 4, 1});
            if (season)
            {
                for (int32_t g = 0; g < 21; ++g)
                    SeasonPut8(b, g);
                for (int32_t slot = 0; slot < 3; ++slot)
                    SeasonPut32(b, 0);
            }
        }
        if (season)
            b.insert(b.end(), {0, 0});
        b.insert(b.end(), {1, 0, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0});
        for (int32_t i = 0; i < 9; ++i)
            SeasonPut32(b, 0);
        b.insert(b.end(), {0, 0, 0});
        add(season ? "game-resume" : "league-game-resume", season ? 7917 : 7824, b);
    }
    return replies;
}
}  // namespace NetTesting
