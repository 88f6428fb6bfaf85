#pragma once
// FormationConstants: the fixed numbers the ball-flight, fielding and
// play-resolution code reads beside the defence formations: 120 fields in
// a fixed order, 116 of them numbers, three left at zero (fields 22, 92 and
// 110) and one flag, always set (field 93). Compiled in: nothing loads or
// changes them. The per-index constants of the fielding play itself are
// FieldingConstants'.
#include <cstdint>

namespace Game
{
class FormationConstants
{
public:
    static constexpr int32_t kFieldCount = 120;
    static constexpr int32_t kNumberCount = 116;
    static constexpr int32_t kFlagField = 93;
    static constexpr int32_t kZeroFields[3] = {22, 92, 110};

    // The number of a field; 0 for the zero fields, the flag's field and
    // any index outside 0..119.
    static float Get(int32_t field);
    // The flag; always true.
    static bool get_Flag() { return true; }
    // Whether the field holds one of the 116 numbers.
    static bool IsNumberField(int32_t field);
};
}  // namespace Game
