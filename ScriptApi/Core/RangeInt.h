#pragma once
// RangeInt: a start and a length (two int32, 8 bytes). Any thread.
#include <cstdint>

namespace NuvexEngine
{
struct RangeInt
{
    int32_t start;
    int32_t length;

    constexpr RangeInt() : start(0), length(0) {}
    constexpr RangeInt(int32_t inStart, int32_t inLength) : start(inStart), length(inLength) {}

    // start + length with 32-bit wrap.
    int32_t get_end() const { return static_cast<int32_t>(static_cast<uint32_t>(start) + static_cast<uint32_t>(length)); }
};
}  // namespace NuvexEngine
