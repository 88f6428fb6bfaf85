#include "Runtime/Geometry/Frustum.h"

#include <cmath>
#include <utility>

#include "Runtime/Geometry/AABB.h"
#include "Runtime/Geometry/Plane.h"
#include "Runtime/Geometry/PolygonClipping.h"
#include "Runtime/Math/Matrix4x4.h"

namespace
{
    const Vector3f kUnitCubeCorners[8] = {
        Vector3f(-1, -1, -1), Vector3f(1, -1, -1), Vector3f(1, 1, -1), Vector3f(-1, 1, -1),
        Vector3f(-1, -1, 1), Vector3f(1, -1, 1), Vector3f(1, 1, 1), Vector3f(-1, 1, 1),
    };

    // Near, far, left, right, bottom, top; each wound the same way seen from
    // outside.
    const int kFrustumFaces[6][4] = {
        {0, 1, 2, 3}, {7, 6, 5, 4}, {0, 3, 7, 4}, {1, 5, 6, 2}, {4, 5, 1, 0}, {6, 7, 3, 2},
    };

    // Clipped polygons stored back to back: the points of all of them and
    // the vertex count of each.
    struct PolygonList
    {
        std::vector<Vector3f> points;
        std::vector<size_t> counts;

        void Clear()
        {
            points.clear();
            counts.clear();
        }
        void Append(const std::vector<Vector3f>& polygon)
        {
            points.insert(points.end(), polygon.begin(), polygon.end());
            counts.push_back(polygon.size());
        }
    };

    // The exit point of the ray v + t * dir, t in [0, 1e30], from the box
    // (slab test). False when the ray misses the box.
    bool RayExitFromBox(const Vector3f& v, const Vector3f& dir, const MinMaxAABB& box, Vector3f& exit)
    {
        float tNear = 0.0f;
        float tFar = 1e30f;
        for (int axis = 0; axis < 3; ++axis)
        {
            if (std::fabs(dir[axis]) > 1e-10f)
            {
                float t0 = (box.m_Min[axis] - v[axis]) / dir[axis];
                float t1 = (box.m_Max[axis] - v[axis]) / dir[axis];
                if (t0 > t1)
                {
                    const float swap = t0;
                    t0 = t1;
                    t1 = swap;
                }
                tNear = t0 > tNear ? t0 : tNear;
                tFar = t1 < tFar ? t1 : tFar;
            }
            else if (v[axis] < box.m_Min[axis] || v[axis] > box.m_Max[axis])
            {
                return false;
            }
        }
        if (tNear > tFar)
            return false;
        exit = v + dir * tFar;
        return true;
    }
}

void FrustumCornersFromMatrix(const Matrix4x4f& m, Vector3f out[8])
{
    for (int i = 0; i < 8; ++i)
    {
        const Vector3f& c = kUnitCubeCorners[i];
        const Vector3f h = m.MultiplyPoint3(c);
        const float w = m.Get(3, 0) * c.x + m.Get(3, 1) * c.y + m.Get(3, 2) * c.z + m.Get(3, 3);
        out[i] = std::fabs(w) > 1e-7f ? h / w : Vector3f::zero;
    }
}

void SliceFrustumCorners(const Vector3f corners[8], float nearFraction, float farFraction, Vector3f out[8])
{
    Vector3f sliced[8];
    for (int i = 0; i < 4; ++i)
    {
        sliced[i] = corners[i] * (1.0f - nearFraction) + corners[i + 4] * nearFraction;
        sliced[i + 4] = corners[i] * (1.0f - farFraction) + corners[i + 4] * farFraction;
    }
    for (int i = 0; i < 8; ++i)
        out[i] = sliced[i];
}

void PyramidPoints(const Matrix4x4f& m, float distance, float divisor, Vector3f out[5])
{
    const float h = distance / divisor;
    out[0] = m.GetPosition();
    out[1] = m.MultiplyPoint3(Vector3f(-h, -h, distance));
    out[2] = m.MultiplyPoint3(Vector3f(h, -h, distance));
    out[3] = m.MultiplyPoint3(Vector3f(h, h, distance));
    out[4] = m.MultiplyPoint3(Vector3f(-h, h, distance));
}

Sphere FrustumBoundingSphere(const Vector3f corners[8])
{
    // When one face is much larger than the other, the sphere over the large
    // face's diagonal can hold the whole frustum and is smaller than the
    // circumscribed one. Testing one corner pair of the other face stands for
    // all four by the frustum's symmetry.
    //
    // The near-face sphere is taken over the diagonal 0-2: a sphere over the
    // edge 0-3 would leave corners 1 and 2 outside.
    Vector3f center = (corners[5] + corners[7]) * 0.5f;
    float radiusSq = SqrMagnitude(corners[5] - center);
    if (SqrMagnitude(corners[0] - center) <= radiusSq && SqrMagnitude(corners[3] - center) <= radiusSq)
        return Sphere(center, std::sqrt(radiusSq));

    center = (corners[0] + corners[2]) * 0.5f;
    radiusSq = SqrMagnitude(corners[0] - center);
    if (SqrMagnitude(corners[5] - center) <= radiusSq && SqrMagnitude(corners[7] - center) <= radiusSq)
        return Sphere(center, std::sqrt(radiusSq));

    // Otherwise the sphere through two near corners and two far corners on
    // opposite sides; symmetry puts its centre on the axis.
    const Vector3f points[4] = {corners[0], corners[3], corners[5], corners[7]};
    return SphereThroughFourPoints(points);
}

void ClipFrustumToBoxAndExtrude(const Vector3f corners[8], const Vector3f& dir, const MinMaxAABB& box,
                                std::vector<Vector3f>& out)
{
    const Plane planes[6] = {
        Plane(0, 1, 0, -box.m_Min.y), Plane(0, -1, 0, box.m_Max.y),
        Plane(1, 0, 0, -box.m_Min.x), Plane(-1, 0, 0, box.m_Max.x),
        Plane(0, 0, 1, -box.m_Min.z), Plane(0, 0, -1, box.m_Max.z),
    };

    PolygonList current, next;
    for (const int* face : kFrustumFaces)
    {
        for (int k = 0; k < 4; ++k)
            current.points.push_back(corners[face[k]]);
        current.counts.push_back(4);
    }

    // Growable working lists: clipping can add vertices to every polygon and
    // each cut adds a polygon of its new points, so no fixed size is safe.
    std::vector<Vector3f> clipped, newPoints;
    for (int i = 0; i < 6; ++i)
    {
        next.Clear();
        newPoints.clear();
        const Vector3f* polygon = current.points.data();
        for (size_t count : current.counts)
        {
            if (ClipPolygonByPlane(polygon, count, planes[i], clipped, newPoints))
                next.Append(clipped);
            polygon += count;
        }
        // The cut face: the points where this plane crossed the edges, in the
        // order they were made. Points are what matter downstream, not the
        // winding. The last plane's cut adds nothing that later steps use.
        if (i < 5 && !newPoints.empty())
            next.Append(newPoints);
        std::swap(current, next);
    }

    const Vector3f back = -dir;
    out.reserve(out.size() + 2 * current.points.size());
    for (const Vector3f& v : current.points)
    {
        out.push_back(v);
        Vector3f exit;
        if (RayExitFromBox(v, back, box, exit))
            out.push_back(exit);
    }
}
