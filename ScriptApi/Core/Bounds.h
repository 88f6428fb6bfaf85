#pragma once
// Bounds: an axis-aligned box held as its centre and its extents (half the
// size along each axis; 24 bytes), and BoundsInt (position and size, six
// ints; 24 bytes), as the engine reads and writes them in script fields and
// bindings. Bounds' members are plain Vector3 arithmetic in single
// precision; negative sizes are kept as they are (min then exceeds max).
// Any thread.
#include <cstdint>
#include "ScriptApi/Core/Vector3.h"
#include "ScriptApi/Core/VectorInt.h"

namespace NuvexEngine
{
struct Bounds
{
    Vector3 m_Center;
    Vector3 m_Extents;

    // Extents = size * 0.5.
    void Construct(const Vector3& center, const Vector3& size)
    {
        m_Center = center;
        m_Extents = size * 0.5f;
    }

    Vector3 get_center() const { return m_Center; }
    void set_center(const Vector3& value) { m_Center = value; }
    Vector3 get_extents() const { return m_Extents; }
    Vector3 get_size() const { return m_Extents * 2.0f; }
    void set_size(const Vector3& value) { m_Extents = value * 0.5f; }
    Vector3 get_min() const { return m_Center - m_Extents; }
    Vector3 get_max() const { return m_Center + m_Extents; }

    // Extents = (max - min) * 0.5, then centre = min + extents.
    void SetMinMax(const Vector3& min, const Vector3& max)
    {
        m_Extents = (max - min) * 0.5f;
        m_Center = min + m_Extents;
    }
    // Grows the box (through SetMinMax) to hold the point.
    void Encapsulate(const Vector3& point) { SetMinMax(Vector3::Min(get_min(), point), Vector3::Max(get_max(), point)); }

    // Exact: both vectors equal by Vector3's component equality.
    bool Equals(const Bounds& other) const { return m_Center.Equals(other.m_Center) && m_Extents.Equals(other.m_Extents); }
    // False unless `other` is a boxed Bounds.
    bool Equals(ScriptingObjectPtr other) const;
    int32_t GetHashCode() const { return m_Center.GetHashCode() ^ (m_Extents.GetHashCode() << 2); }
    // Tolerant: both vectors equal by Vector3's ==.
    friend bool operator==(const Bounds& a, const Bounds& b) { return a.m_Center == b.m_Center && a.m_Extents == b.m_Extents; }
    friend bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }
    static bool op_Equality(const Bounds& a, const Bounds& b) { return a == b; }
    static bool op_Inequality(const Bounds& a, const Bounds& b) { return a != b; }
    ScriptingStringPtr ToString() const;
};

struct BoundsInt
{
    Vector3Int m_Position;
    Vector3Int m_Size;
};

static_assert(sizeof(Bounds) == 24 && sizeof(BoundsInt) == 24, "the layouts the engine's field transfers rely on");
}  // namespace NuvexEngine
