#pragma once
// Plane: a unit normal and the signed distance from the origin (16 bytes).
// Any thread.
#include "ScriptApi/Core/Ray.h"

namespace NuvexEngine
{
struct Plane
{
    Vector3 m_Normal;
    float m_Distance;

    constexpr Plane() : m_Normal(), m_Distance(0.0f) {}
    // The plane through inPoint with the normalised inNormal.
    Plane(const Vector3& inNormal, const Vector3& inPoint)
        : m_Normal(Vector3::Normalize(inNormal)), m_Distance(-Vector3::Dot(m_Normal, inPoint))
    {
    }

    Vector3 get_normal() const { return m_Normal; }
    float get_distance() const { return m_Distance; }

    // Where the ray meets the plane: enter is the distance along the ray and
    // the result whether it lies ahead (enter > 0). A ray parallel to the
    // plane (Mathf::Approximately says the two are perpendicular) gives
    // enter 0 and false; a hit behind the origin a negative enter and false.
    bool Raycast(const Ray& ray, float& enter) const
    {
        const float vdot = Vector3::Dot(ray.get_direction(), m_Normal);
        const float ndot = -Vector3::Dot(ray.get_origin(), m_Normal) - m_Distance;
        if (Mathf::Approximately(vdot, 0.0f))
        {
            enter = 0.0f;
            return false;
        }
        enter = ndot / vdot;
        return enter > 0.0f;
    }
};
}  // namespace NuvexEngine
