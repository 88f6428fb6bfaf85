#include "Runtime/Geometry/BoxTransform.h"

#include <cmath>

#include "Runtime/Geometry/AABB.h"
#include "Runtime/Math/Matrix3x3.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Quaternion.h"

namespace
{
    // extents'_i = sum_j |R_ij * extents_j|: the half sizes of the box around
    // the rotated (and scaled) box.
    template <class Matrix>
    Vector3f TransformExtents(const Matrix& m, const Vector3f& extent)
    {
        Vector3f out;
        for (int i = 0; i < 3; ++i)
        {
            out[i] = std::fabs(m.Get(i, 0) * extent.x) + std::fabs(m.Get(i, 1) * extent.y) +
                     std::fabs(m.Get(i, 2) * extent.z);
        }
        return out;
    }

    MinMaxAABB BoxAroundTransformedCorners(const Vector3f& lo, const Vector3f& hi, const Matrix4x4f& m)
    {
        MinMaxAABB out;
        for (int k = 0; k < 8; ++k)
        {
            const Vector3f corner((k & 1) ? hi.x : lo.x, (k & 2) ? hi.y : lo.y, (k & 4) ? hi.z : lo.z);
            out.Encapsulate(m.MultiplyPoint3(corner));
        }
        return out;
    }
}

AABB TransformBoxByRotation(const AABB& box, const Vector3f& position, const Quaternionf& rotation)
{
    Matrix3x3f r;
    QuaternionToMatrix(rotation, r);
    return AABB(r.MultiplyVector3(box.m_Center) + position, TransformExtents(r, box.m_Extent));
}

AABB InverseTransformBoxByRotation(const AABB& box, const Vector3f& position, const Quaternionf& rotation)
{
    Matrix3x3f r;
    QuaternionToMatrix(Conjugate(rotation), r);
    return AABB(r.MultiplyVector3(box.m_Center - position), TransformExtents(r, box.m_Extent));
}

AABB TransformBox(const AABB& box, const Matrix4x4f& m)
{
    return AABB(m.MultiplyPoint3(box.m_Center), TransformExtents(m, box.m_Extent));
}

AABB TransformBoxByCorners(const AABB& box, const Matrix4x4f& m)
{
    return BoxAroundTransformedCorners(box.GetMin(), box.GetMax(), m).ToAABB();
}

MinMaxAABB TransformMinMaxBoxByCorners(const MinMaxAABB& box, const Matrix4x4f& m)
{
    if (!box.IsValid())
        return MinMaxAABB();
    return BoxAroundTransformedCorners(box.m_Min, box.m_Max, m);
}
