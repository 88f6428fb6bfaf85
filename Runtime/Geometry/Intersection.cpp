#include "Runtime/Geometry/Intersection.h"

#include <cmath>

#include "Runtime/Geometry/Plane.h"
#include "Runtime/Geometry/Ray.h"
#include "Runtime/Math/Vector2.h"

namespace
{
    constexpr float kParallelEpsilon = 0.000001f;

    inline float Cross2D(const Vector2f& a, const Vector2f& b) { return a.x * b.y - a.y * b.x; }
}

float NearestPlaneHit(const Ray& ray, const Plane* planes, int n, int& index)
{
    float nearest = -1.0f;
    index = -1;
    for (int i = 0; i < n; ++i)
    {
        const float facing = Dot(planes[i].m_Normal, ray.m_Direction);
        if (!(facing < -kParallelEpsilon))
            continue;
        const float t = (-Dot(planes[i].m_Normal, ray.m_Origin) - planes[i].m_Distance) / facing;
        if (t > 0.0f && (index < 0 || t < nearest))
        {
            nearest = t;
            index = i;
        }
    }
    return nearest;
}

bool RayHitsPlane(const Ray& ray, const Plane& plane, float& t)
{
    const float facing = Dot(plane.m_Normal, ray.m_Direction);
    if (!(std::fabs(facing) > kParallelEpsilon))
        return false;
    t = (-Dot(plane.m_Normal, ray.m_Origin) - plane.m_Distance) / facing;
    return t > 0.0f;
}

bool SegmentHitsPlane(const Vector3f& a, const Vector3f& b, const Plane& plane, Vector3f& point)
{
    const Vector3f ab = b - a;
    const float m = Dot(ab, plane.m_Normal);
    if (!(std::fabs(m) > kParallelEpsilon))
        return false;
    const float t = (-Dot(a, plane.m_Normal) - plane.m_Distance) / m;
    if (!(t >= 0.0f && t <= 1.0f))
        return false;
    point = a + ab * t;
    return true;
}

bool RayTriangleDistance(const Ray& ray, const Vector3f& a, const Vector3f& b, const Vector3f& c, float& t)
{
    const Vector3f e1 = b - a;
    const Vector3f e2 = c - a;
    const Vector3f p = Cross(ray.m_Direction, e2);
    const float det = Dot(e1, p);
    if (!(std::fabs(det) >= kParallelEpsilon))
        return false;
    const Vector3f s = ray.m_Origin - a;
    const float u = Dot(s, p) / det;
    if (!(u >= 0.0f && u <= 1.0f))
        return false;
    const Vector3f q = Cross(s, e1);
    const float w = Dot(ray.m_Direction, q) / det;
    if (!(w >= 0.0f && u + w <= 1.0f))
        return false;
    const float hit = Dot(e2, q) / det;
    if (!(hit >= 0.0f))
        return false;
    t = hit;
    return true;
}

float TriangleArea(const Vector3f& a, const Vector3f& b, const Vector3f& c)
{
    return Magnitude(Cross(b - a, c - a)) * 0.5f;
}

bool SegmentHitsLine2D(const Vector2f& a, const Vector2f& b, const Vector2f& c, const Vector2f& d, Vector2f& point)
{
    const Vector2f ab = b - a;
    const Vector2f cd = d - c;
    const float den = Cross2D(ab, cd);
    if (!(std::fabs(den) > kParallelEpsilon))
        return false;
    const float t = Cross2D(c - a, cd) / den;
    if (!(t >= -0.00001f && t <= 1.00001f))
        return false;
    point = a + ab * t;
    return true;
}

Vector2f ClosestPointOnSegment2D(const Vector2f& p, const Vector2f& a, const Vector2f& b)
{
    Vector2f dir = b - a;
    const float length = Magnitude(dir);
    if (length > 0.00001f)
        dir = dir / length;
    float t = Dot(p - a, dir);
    t = t < 0.0f ? 0.0f : (t > length ? length : t);
    return a + dir * t;
}
