#pragma once
// Bounding spheres (four floats: centre x, y, z and radius) and their tests
// against boxes. Pure functions; any thread.
#include <cstdint>

#include "Runtime/Math/Vector3.h"

struct AABB;
struct Matrix4x4f;

struct Sphere
{
    Vector3f m_Center;
    float m_Radius;

    Sphere() = default;
    constexpr Sphere(const Vector3f& center, float radius) : m_Center(center), m_Radius(radius) {}
};

// Strict: radius^2 > SqrDistancePointBox(centre, box); a sphere that only
// touches the box does not overlap it.
bool SphereOverlapsBox(const AABB& box, const Sphere& sphere);

// A world-space sphere against a box given in the space of `m` (columns 0 to
// 2 the box axes with their scale, column 3 the translation). `flags` holds
// the scale kind of `m` as bits: 1 uniform scale, 2 non-uniform scale (the
// values of MatrixScaleKind). Without non-uniform scale the sphere is taken into box space (scaled by 1/|column 0|
// when `flags` is not 0) and tested exactly; with it the test runs along the
// normalised axes, or along the dual axes when they are skewed, and then is
// conservative (it may report overlap for a sphere just beyond a corner).
bool SphereOverlapsTransformedBox(const AABB& box, const Matrix4x4f& m, uint32_t flags, const Sphere& sphere);

// The sphere through four points (circumscribed sphere of the tetrahedron).
// Coplanar points give non-finite results.
Sphere SphereThroughFourPoints(const Vector3f points[4]);
