#pragma once
// Ray: an origin and a direction (two Vector3, 24 bytes); the constructor
// normalises the direction. Any thread.
#include "ScriptApi/Core/Vector3.h"

namespace NuvexEngine
{
struct Ray
{
    Vector3 m_Origin;
    Vector3 m_Direction;

    constexpr Ray() = default;
    Ray(const Vector3& origin, const Vector3& direction) : m_Origin(origin), m_Direction(direction.get_normalized()) {}

    Vector3 get_origin() const { return m_Origin; }
    Vector3 get_direction() const { return m_Direction; }
    // origin + direction * distance, per component.
    Vector3 GetPoint(float distance) const
    {
        return Vector3(m_Origin.x + m_Direction.x * distance, m_Origin.y + m_Direction.y * distance, m_Origin.z + m_Direction.z * distance);
    }
    ScriptingStringPtr ToString() const;
};
}  // namespace NuvexEngine
