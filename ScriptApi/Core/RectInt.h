#pragma once
// RectInt: x, y, width and height as four ints (16 bytes), as the engine
// reads and writes it in script fields. Only its layout exists so far.
#include <cstdint>

namespace NuvexEngine
{
struct RectInt
{
    int32_t m_XMin, m_YMin, m_Width, m_Height;
};

static_assert(sizeof(RectInt) == 16, "the layout the engine's field transfers rely on");
}  // namespace NuvexEngine
