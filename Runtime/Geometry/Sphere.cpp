#include "Runtime/Geometry/Sphere.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Geometry/AABB.h"
#include "Runtime/Math/Matrix3x3.h"
#include "Runtime/Math/Matrix4x4.h"

bool SphereOverlapsBox(const AABB& box, const Sphere& sphere)
{
    return sphere.m_Radius * sphere.m_Radius > SqrDistancePointBox(sphere.m_Center, box);
}

bool SphereOverlapsTransformedBox(const AABB& box, const Matrix4x4f& m, uint32_t flags, const Sphere& sphere)
{
    const Vector3f column[3] = {m.GetAxisX(), m.GetAxisY(), m.GetAxisZ()};
    const Vector3f translation = m.GetPosition();

    if ((flags & kMatrixScaleNonUniform) == 0)
    {
        // Columns k * axis (k the uniform scale): dot(rel, column j) is k^2
        // times the box-space coordinate, and s = 1/k undoes that.
        const float s = flags != 0 ? 1.0f / Magnitude(column[0]) : 1.0f;
        const Vector3f rel = sphere.m_Center - translation;
        const Vector3f q = Vector3f(Dot(rel, column[0]), Dot(rel, column[1]), Dot(rel, column[2])) * (s * s);
        const float radius = s * sphere.m_Radius;
        return SqrDistancePointBox(q, box) < radius * radius;
    }

    const float radiusSq = sphere.m_Radius * sphere.m_Radius;
    const Vector3f rel = sphere.m_Center - m.MultiplyPoint3(box.m_Center);
    if (SqrMagnitude(rel) < radiusSq)
        return true;

    Vector3f axis[3];
    float length[3];
    for (int j = 0; j < 3; ++j)
    {
        length[j] = Magnitude(column[j]);
        axis[j] = length[j] != 0.0f ? column[j] / length[j] : column[j];
    }
    float skew = 0.0f;
    for (int j = 0; j < 3; ++j)
        skew = std::max(skew, std::fabs(Dot(axis[j], axis[(j + 1) % 3])));
    const bool orthogonal = skew <= 0.0001f;

    float half[3];
    if (orthogonal)
    {
        for (int j = 0; j < 3; ++j)
            half[j] = box.m_Extent[j] * length[j];
    }
    else
    {
        // Skewed axes: measure along the dual basis (the rows of the inverse
        // of the axis matrix), each dual axis perpendicular to the two other
        // box faces, so the distance to each face pair is measured straight.
        Matrix3x3f basis;
        for (int j = 0; j < 3; ++j)
            basis.SetColumn(j, axis[j]);
        basis.Invert();
        for (int j = 0; j < 3; ++j)
        {
            const Vector3f row(basis.Get(j, 0), basis.Get(j, 1), basis.Get(j, 2));
            const float rowLength = Magnitude(row);
            axis[j] = rowLength < 0.00001f ? Vector3f::zero : row / rowLength;
            half[j] = box.m_Extent[j] * Dot(column[j], axis[j]);
        }
    }

    float d[3];
    for (int j = 0; j < 3; ++j)
        d[j] = std::max(std::fabs(Dot(rel, axis[j])) - std::fabs(half[j]), 0.0f);
    if (orthogonal)
        return d[0] * d[0] + d[1] * d[1] + d[2] * d[2] < radiusSq;
    return std::max(d[0], std::max(d[1], d[2])) < sphere.m_Radius;
}

Sphere SphereThroughFourPoints(const Vector3f points[4])
{
    // Cramer's rule on the sphere equation
    // a |P|^2 - Dx x - Dy y - Dz z + c = 0 through the four points.
    const Vector3f& p0 = points[0];
    const Vector3f& p1 = points[1];
    const Vector3f& p2 = points[2];
    const Vector3f& p3 = points[3];
    const float s0 = SqrMagnitude(p0), s1 = SqrMagnitude(p1), s2 = SqrMagnitude(p2), s3 = SqrMagnitude(p3);

    const float a = Matrix4x4f(p0.x, p0.y, p0.z, 1,
                               p1.x, p1.y, p1.z, 1,
                               p2.x, p2.y, p2.z, 1,
                               p3.x, p3.y, p3.z, 1).GetDeterminant();
    const float dx = Matrix4x4f(s0, p0.y, p0.z, 1,
                                s1, p1.y, p1.z, 1,
                                s2, p2.y, p2.z, 1,
                                s3, p3.y, p3.z, 1).GetDeterminant();
    const float dy = Matrix4x4f(p0.x, s0, p0.z, 1,
                                p1.x, s1, p1.z, 1,
                                p2.x, s2, p2.z, 1,
                                p3.x, s3, p3.z, 1).GetDeterminant();
    const float dz = Matrix4x4f(p0.x, p0.y, s0, 1,
                                p1.x, p1.y, s1, 1,
                                p2.x, p2.y, s2, 1,
                                p3.x, p3.y, s3, 1).GetDeterminant();
    const float c = Matrix4x4f(s0, p0.x, p0.y, p0.z,
                               s1, p1.x, p1.y, p1.z,
                               s2, p2.x, p2.y, p2.z,
                               s3, p3.x, p3.y, p3.z).GetDeterminant();

    const double da = a;
    const Vector3f center(static_cast<float>(dx * 0.5 / da), static_cast<float>(dy * 0.5 / da),
                          static_cast<float>(dz * 0.5 / da));
    return Sphere(center, std::sqrt(SqrMagnitude(center) - c / a));
}
