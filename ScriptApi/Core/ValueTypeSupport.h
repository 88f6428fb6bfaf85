#pragma once
// Helpers the value types of the core module share: the hash of a float (its
// IEEE-754 bit pattern read as a signed 32-bit integer), the cold path of
// their indexers, and four-lane float vectors for the hot formulas.
#include <bit>
#include <cstdint>

namespace NuvexEngine::ValueTypeSupport
{
inline int32_t HashOf(float value)
{
    return std::bit_cast<int32_t>(value);
}

// Four single-precision lanes (the compiler's vector extension: one
// instruction per operation where the target has them). Each lane rounds as
// the scalar operation would, so a formula written lane-wise gives the same
// bits as its scalar form.
typedef float Float4 __attribute__((vector_size(16)));

// Raises System.IndexOutOfRangeException with `message`.
[[noreturn]] void RaiseIndexOutOfRange(const char* message);
}  // namespace NuvexEngine::ValueTypeSupport
