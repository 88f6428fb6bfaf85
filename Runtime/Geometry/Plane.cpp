#include "Runtime/Geometry/Plane.h"

#include <cmath>

#include "Runtime/Geometry/AABB.h"
#include "Runtime/Geometry/Sphere.h"
#include "Runtime/Math/Simd4.h"

namespace
{
    inline bool BoxOutsidePlane(const AABB& box, const Plane& plane)
    {
        // The signed distance of the box corner furthest along the normal.
        const float d = Dot(plane.m_Normal, box.m_Center) + plane.m_Distance + Dot(Abs(plane.m_Normal), box.m_Extent);
        return d < 0.0f;
    }

    inline Simd4f AbsLanes(Simd4f v)
    {
        return v < Splat(0.0f) ? -v : v;
    }

    inline bool AnyLaneLess(Simd4f v, Simd4f limit)
    {
        return v[0] < limit[0] || v[1] < limit[1] || v[2] < limit[2] || v[3] < limit[3];
    }
}

bool BoxInsidePlanes(const AABB& box, const Plane* planes, int n)
{
    for (int i = 0; i < n; ++i)
    {
        if (BoxOutsidePlane(box, planes[i]))
            return false;
    }
    return true;
}

bool BoxInsidePlanes(const AABB& box, const Plane (&planes)[6])
{
    return BoxInsidePlanes(box, planes, 6);
}

bool BoxInsidePlanesMasked(const AABB& box, const Plane* planes, uint32_t mask)
{
    for (int k = 0; mask != 0; ++k, mask >>= 1)
    {
        if ((mask & 1u) && BoxOutsidePlane(box, planes[k]))
            return false;
    }
    return true;
}

int PackPlanesByFour(const Plane* planes, int n, PackedPlaneGroup* out)
{
    if (n <= 0)
        return 0;
    const int groups = PackedPlaneGroupCount(n);
    for (int g = 0; g < groups; ++g)
    {
        for (int lane = 0; lane < 4; ++lane)
        {
            const int index = g * 4 + lane;
            const Plane& p = planes[index < n ? index : n - 1];
            out[g].m_NormalX[lane] = p.m_Normal.x;
            out[g].m_NormalY[lane] = p.m_Normal.y;
            out[g].m_NormalZ[lane] = p.m_Normal.z;
            out[g].m_Distance[lane] = p.m_Distance;
        }
    }
    return groups * 4;
}

bool BoxInsidePackedPlanes(const AABB& box, const PackedPlaneGroup* groups, int n)
{
    const Simd4f cx = Splat(box.m_Center.x), cy = Splat(box.m_Center.y), cz = Splat(box.m_Center.z);
    const Simd4f ex = Splat(box.m_Extent.x), ey = Splat(box.m_Extent.y), ez = Splat(box.m_Extent.z);
    for (int g = 0; g < PackedPlaneGroupCount(n); ++g)
    {
        const Simd4f nx = Load4(&groups[g].m_NormalX);
        const Simd4f ny = Load4(&groups[g].m_NormalY);
        const Simd4f nz = Load4(&groups[g].m_NormalZ);
        const Simd4f d = Load4(&groups[g].m_Distance);
        // Same association as the scalar test, so both agree bit for bit.
        const Simd4f centerDistance = nx * cx + ny * cy + nz * cz + d;
        const Simd4f reach = AbsLanes(nx) * ex + AbsLanes(ny) * ey + AbsLanes(nz) * ez;
        if (AnyLaneLess(centerDistance + reach, Splat(0.0f)))
            return false;
    }
    return true;
}

bool SphereInsidePackedPlanes(const Sphere& sphere, const PackedPlaneGroup* groups, int n)
{
    const Simd4f cx = Splat(sphere.m_Center.x), cy = Splat(sphere.m_Center.y), cz = Splat(sphere.m_Center.z);
    const Simd4f negativeRadius = Splat(-sphere.m_Radius);
    for (int g = 0; g < PackedPlaneGroupCount(n); ++g)
    {
        const Simd4f distance = Load4(&groups[g].m_NormalX) * cx + Load4(&groups[g].m_NormalY) * cy +
                                Load4(&groups[g].m_NormalZ) * cz + Load4(&groups[g].m_Distance);
        if (AnyLaneLess(distance, negativeRadius))
            return false;
    }
    return true;
}

float PointPlanesPenetration(const Vector3f& p, const Plane* planes, int n)
{
    bool behindAny = false;
    float closest = 0.0f;
    for (int i = 0; i < n; ++i)
    {
        const float d = planes[i].GetDistanceToPoint(p);
        if (d < 0.0f && (!behindAny || d > closest))
        {
            closest = d;
            behindAny = true;
        }
    }
    return behindAny ? -closest : 0.0f;
}
