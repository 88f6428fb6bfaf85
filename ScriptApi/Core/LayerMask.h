#pragma once
// LayerMask (one 32-bit mask) and PropertyName (one 32-bit id), as the
// engine reads and writes them in script fields. Only their layouts exist so
// far.
#include <cstdint>

namespace NuvexEngine
{
struct LayerMask
{
    int32_t m_Mask;
};

struct PropertyName
{
    int32_t id;
};

static_assert(sizeof(LayerMask) == 4 && sizeof(PropertyName) == 4, "the layouts the engine's field transfers rely on");
}  // namespace NuvexEngine
