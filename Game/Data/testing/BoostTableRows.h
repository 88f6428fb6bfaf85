#pragma once
// Text rows of the boost tables for tests: a slot condition row and an
// ability bonus row, in the tables' own column layout.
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
}  // namespace BoostTesting
