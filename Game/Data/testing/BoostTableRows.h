#pragma once
// Text rows of the boost tables for tests: a slot condition row and an
// ability bonus row, in the tables' own column layout; and the rows that
// make ids boosts for anyone in a lineup slot.
#include <map>
#include <string>
#include <vector>

namespace BoostTesting
{
// A condition row: the id, the 25 flags (1 at every listed flag), text id 0.
inline std::string ConditionRow(int id, const std::vector<int>& flags)
{
    std::vector<int> columns(25, 0);
    for (int b : flags)
        columns[b] = 1;
    std::string row = std::to_string(id);
    for (int c : columns)
        row += "\t" + std::to_string(c);
    return row + "\t0\n";
}

// A bonus row: every one of the 21 ability values `value`.
inline std::string AbilityRow(int id, int value)
{
    std::string row = std::to_string(id);
    for (int i = 0; i < 21; ++i)
        row += "\t" + std::to_string(value);
    return row + "\n";
}

// The condition id that names every batting and pitching slot.
constexpr int kEveryoneCondition = 1;

// Table assets under which each id is, for a player standing in any lineup
// slot, an event boost (a coach of no team whose two skills give ability
// bonus row `id`) and an item boost (the one pair: every slot, row `id`).
// The ability bonus rows themselves are the caller's.
inline std::map<std::string, std::string> EveryoneBoostAssets(const std::vector<int>& ids)
{
    std::vector<int> slots;
    for (int b = 0; b < 25; ++b)
        slots.push_back(b);
    std::map<std::string, std::string> assets{{"SlotConditionTable", ConditionRow(kEveryoneCondition, slots)}};
    const std::string everyone = std::to_string(kEveryoneCondition);
    for (int id : ids)
    {
        const std::string n = std::to_string(id);
        assets["CoachTable"] += n + "\t1\t1\t0\tCoach\t1\t2\t0\tp\n";
        for (const char* key : {"1", "2"})
            assets["CoachSkillTable"] += n + "\t" + key + "\t" + everyone + "\t-1\t-1\t-1\t-1\t" + n + "\n";
        assets["ItemBoostTable"] += n + "\t" + everyone + "\t" + n + "\n";
    }
    return assets;
}

// The lineup boost tables the team computations' tests share, for players
// 7 (a pitcher whose row code, 706, is coach 501's team), 8 and 9:
// conditions 3 (pitcher slot 0) and 4 (batting slot 0); coach 501: own
// skill 1 = condition 3, effect 10 (5 each); other skill 2 = conditions -1
// and 4, effect 11 (3 each). Item 910: condition 9 (missing) -> 12,
// condition 4 -> 11, condition 3 -> 12 (300 each: a boost keeps the low 8
// bits, 44).
inline std::map<std::string, std::string> LineupBoostAssets()
{
    return {
        {"TeamTable", "706\t7\t61\t41\tA\tH\t1\t1\t0\t0\n"},
        {"CoachTable", "501\t1\t1\t706\tKen\t1\t2\t0\tp\n"},
        {"CoachSkillTable", "501\t1\t3\t-1\t-1\t-1\t-1\t10\n501\t2\t-1\t4\t-1\t-1\t-1\t11\n"},
        {"AbilityBonusTable", AbilityRow(10, 5) + AbilityRow(11, 3) + AbilityRow(12, 300)},
        {"SlotConditionTable", ConditionRow(3, {14}) + ConditionRow(4, {0})},
        {"ItemBoostTable", "910\t9\t12\n910\t4\t11\n910\t3\t12\n"},
    };
}
}  // namespace BoostTesting
