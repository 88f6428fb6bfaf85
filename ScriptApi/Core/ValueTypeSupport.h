#pragma once
// Helpers the value types of the core module share: the hash of a float (its
// IEEE-754 bit pattern read as a signed 32-bit integer) and the cold path of
// their indexers.
#include <bit>
#include <cstdint>

namespace NuvexEngine::ValueTypeSupport
{
inline int32_t HashOf(float value)
{
    return std::bit_cast<int32_t>(value);
}

// Raises System.IndexOutOfRangeException with `message`.
[[noreturn]] void RaiseIndexOutOfRange(const char* message);
}  // namespace NuvexEngine::ValueTypeSupport
