#include "Runtime/Math/Half.h"

namespace
{
    constexpr uint32_t FloatToHalfEntry(int biasedExponent)
    {
        const int e = biasedExponent - 127;
        uint32_t base = 0;
        uint32_t shift = 0;
        if (e < -25)
        {
            // Below half the smallest subnormal: every mantissa rounds to zero.
            base = 0;
            shift = 24;
        }
        else if (e <= -15)
        {
            // Half subnormals. The base carries the float's implicit leading
            // one, so 2^-25 (base 1) rounds up to the smallest subnormal.
            base = 0x400u >> (-15 - e);
            shift = static_cast<uint32_t>(125 - biasedExponent);
        }
        else if (e <= 15)
        {
            // Normal halves: exponent field shifted one extra place for the
            // rounding bit; a carry out of the mantissa rounds into the
            // exponent and, at the top, into infinity.
            base = static_cast<uint32_t>(e + 15) << 11;
            shift = 12;
        }
        else if (e <= 127)
        {
            // Too large: infinity whatever the mantissa.
            base = 0xF800u;
            shift = 24;
        }
        else
        {
            // Infinity and NaN keep their top mantissa bits.
            base = 0xF800u;
            shift = 12;
        }
        return base | (shift << 16);
    }

    constexpr std::array<uint32_t, 256> MakeFloatToHalfTable()
    {
        std::array<uint32_t, 256> table{};
        for (int i = 0; i < 256; ++i)
            table[i] = FloatToHalfEntry(i);
        return table;
    }
}

// Constant-initialised so that conversions which run before start-up (from
// other modules' static initialisers) already see the finished table.
constinit std::array<uint32_t, 256> FloatToHalfTable = MakeFloatToHalfTable();

void BuildFloatToHalfTable()
{
    FloatToHalfTable = MakeFloatToHalfTable();
}
