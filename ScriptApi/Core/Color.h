#pragma once
// Color (four floats r, g, b, a; 16 bytes) and Color32 (four bytes r, g, b,
// a), as the engine reads and writes them in script fields. Only their
// layouts exist so far.
#include <cstdint>

namespace NuvexEngine
{
struct Color
{
    float r, g, b, a;
};

struct Color32
{
    uint8_t r, g, b, a;
};

static_assert(sizeof(Color) == 16 && sizeof(Color32) == 4, "the layouts the engine's field transfers rely on");
}  // namespace NuvexEngine
