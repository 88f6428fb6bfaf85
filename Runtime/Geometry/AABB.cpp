#include "Runtime/Geometry/AABB.h"

#include "Runtime/Math/Simd4.h"

float SqrDistancePointBox(const Vector3f& p, const AABB& box)
{
    // Three lanes at once; Load3 leaves the fourth lane 0, so it adds nothing.
    const Simd4f zero = Splat(0.0f);
    Simd4f d = Load3(&p) - Load3(&box.m_Center);
    d = d < zero ? -d : d;
    d -= Load3(&box.m_Extent);
    d = d > zero ? d : zero;
    const Simd4f squared = d * d;
    return squared[0] + squared[1] + squared[2];
}

void BoxCorners(const AABB& box, Vector3f out[8])
{
    const Vector3f lo = box.GetMin();
    const Vector3f hi = box.GetMax();
    for (int k = 0; k < 8; ++k)
        out[k] = Vector3f((k & 1) ? hi.x : lo.x, (k & 2) ? hi.y : lo.y, (k & 4) ? hi.z : lo.z);
}

bool BoxContainsPoint(const AABB& box, const Vector3f& p)
{
    const Vector3f lo = box.GetMin();
    const Vector3f hi = box.GetMax();
    for (int i = 0; i < 3; ++i)
    {
        if (!(p[i] >= lo[i] && p[i] <= hi[i]))
            return false;
    }
    return true;
}

bool BoxInsideBox(const AABB& a, const AABB& b)
{
    const Vector3f aMin = a.GetMin(), aMax = a.GetMax();
    const Vector3f bMin = b.GetMin(), bMax = b.GetMax();
    for (int i = 0; i < 3; ++i)
    {
        if (!(aMin[i] >= bMin[i] && aMax[i] <= bMax[i]))
            return false;
    }
    return true;
}

bool BoxesOverlap(const AABB& a, const AABB& b)
{
    for (int i = 0; i < 3; ++i)
    {
        if (!(std::fabs(a.m_Center[i] - b.m_Center[i]) < a.m_Extent[i] + b.m_Extent[i]))
            return false;
    }
    return true;
}

bool BoxesOverlapInclusive(const AABB& a, const AABB& b)
{
    for (int i = 0; i < 3; ++i)
    {
        if (!(std::fabs(a.m_Center[i] - b.m_Center[i]) <= a.m_Extent[i] + b.m_Extent[i]))
            return false;
    }
    return true;
}

bool MinMaxBoxesOverlap(const MinMaxAABB& a, const MinMaxAABB& b)
{
    for (int i = 0; i < 3; ++i)
    {
        if (a.m_Min[i] > b.m_Max[i] || a.m_Max[i] < b.m_Min[i])
            return false;
    }
    return true;
}

bool MinMaxBoxOverlapRegion(const MinMaxAABB& a, const MinMaxAABB& b, MinMaxAABB& out)
{
    if (!MinMaxBoxesOverlap(a, b))
        return false;
    out.m_Min = Max(a.m_Min, b.m_Min);
    out.m_Max = Min(a.m_Max, b.m_Max);
    return true;
}
