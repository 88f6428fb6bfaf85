#pragma once
// Vector2Int and Vector3Int: two and three signed 32-bit integers (8 and 12
// bytes, no header, no gap). Only the members the program uses exist.
#include <cstdint>
#include "ScriptApi/Core/Vector2.h"

namespace NuvexEngine
{
struct Vector2Int
{
    int32_t m_X, m_Y;

    constexpr Vector2Int() : m_X(0), m_Y(0) {}
    constexpr Vector2Int(int32_t x, int32_t y) : m_X(x), m_Y(y) {}

    int32_t get_x() const { return m_X; }
    int32_t get_y() const { return m_Y; }
    // Each component as the nearest float.
    constexpr operator Vector2() const { return Vector2(static_cast<float>(m_X), static_cast<float>(m_Y)); }

    bool Equals(const Vector2Int& other) const { return m_X == other.m_X && m_Y == other.m_Y; }
    // False unless `other` is a boxed Vector2Int.
    bool Equals(ScriptingObjectPtr other) const;
    int32_t GetHashCode() const { return m_X ^ (m_Y << 2); }
    ScriptingStringPtr ToString() const;
};

struct Vector3Int
{
    int32_t m_X, m_Y, m_Z;

    constexpr Vector3Int() : m_X(0), m_Y(0), m_Z(0) {}
    constexpr Vector3Int(int32_t x, int32_t y, int32_t z) : m_X(x), m_Y(y), m_Z(z) {}

    int32_t get_x() const { return m_X; }
    int32_t get_y() const { return m_Y; }
    int32_t get_z() const { return m_Z; }

    friend bool operator==(const Vector3Int& a, const Vector3Int& b) { return a.m_X == b.m_X && a.m_Y == b.m_Y && a.m_Z == b.m_Z; }
    bool Equals(const Vector3Int& other) const { return *this == other; }
    // False unless `other` is a boxed Vector3Int.
    bool Equals(ScriptingObjectPtr other) const;
    // The shift of z is arithmetic: (0, 0, -1) hashes to -1.
    int32_t GetHashCode() const { return m_X ^ (m_Y << 2) ^ (m_Z >> 2); }
    ScriptingStringPtr ToString() const;
};
}  // namespace NuvexEngine
