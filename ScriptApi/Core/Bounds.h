#pragma once
// Bounds (centre and extents, six floats; 24 bytes) and BoundsInt (position
// and size, six ints; 24 bytes), as the engine reads and writes them in
// script fields. Only their layouts exist so far.
#include "ScriptApi/Core/Vector3.h"
#include "ScriptApi/Core/VectorInt.h"

namespace NuvexEngine
{
struct Bounds
{
    Vector3 m_Center;
    Vector3 m_Extents;
};

struct BoundsInt
{
    Vector3Int m_Position;
    Vector3Int m_Size;
};

static_assert(sizeof(Bounds) == 24 && sizeof(BoundsInt) == 24, "the layouts the engine's field transfers rely on");
}  // namespace NuvexEngine
