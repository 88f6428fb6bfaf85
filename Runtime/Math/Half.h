#pragma once
// Float to half-float conversion through a 256-entry table indexed by the
// float's biased exponent. Each entry is base | (shift << 16): base is twice
// the half bit pattern of 2^e (the extra low bit rounds), shift the right
// shift applied to the 23-bit mantissa. Rounding is to nearest with half-way
// cases rounded up in magnitude; overflow becomes infinity, NaN stays NaN and
// the sign is kept (so -0.0 gives 0x8000).
#include <array>
#include <bit>
#include <cstdint>

extern std::array<uint32_t, 256> FloatToHalfTable;

// Fills FloatToHalfTable. The table is already filled when the program starts
// (so conversions in static initialisers are safe); running this again writes
// the same values.
void BuildFloatToHalfTable();

inline uint16_t FloatToHalf(float value)
{
    const uint32_t bits = std::bit_cast<uint32_t>(value);
    const uint32_t sign = (bits >> 16) & 0x8000u;
    const uint32_t exponent = (bits >> 23) & 0xFFu;
    const uint32_t mantissa = bits & 0x7FFFFFu;
    const uint32_t entry = FloatToHalfTable[exponent];
    const uint32_t b = entry | (mantissa >> (entry >> 16));
    if (exponent == 0xFFu && mantissa != 0)
        return static_cast<uint16_t>(sign | ((b >> 1) & 0x7FFFu) | 0x100u);
    return static_cast<uint16_t>(sign | (((b & 0xFFFFu) + 1u) >> 1));
}
