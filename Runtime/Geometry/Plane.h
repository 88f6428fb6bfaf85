#pragma once
// Planes and the plane-set culling tests. A point p is on the inner side of a
// plane when dot(normal, p) + distance >= 0; a set of planes (a frustum, a
// light volume) bounds the region inside all of them. Pure functions; any
// thread.
#include <cstdint>

#include "Runtime/Math/Vector3.h"
#include "Runtime/Math/Vector4.h"

struct AABB;
struct Sphere;

struct Plane
{
    Vector3f m_Normal;
    float m_Distance; // d in dot(normal, p) + d

    Plane() = default;
    constexpr Plane(const Vector3f& normal, float distance) : m_Normal(normal), m_Distance(distance) {}
    constexpr Plane(float nx, float ny, float nz, float distance) : m_Normal(nx, ny, nz), m_Distance(distance) {}

    // Signed distance (scaled by |normal| when the normal is not unit length).
    float GetDistanceToPoint(const Vector3f& p) const { return Dot(m_Normal, p) + m_Distance; }
};

// Four planes regrouped for four-at-a-time tests: lane i of each vector
// belongs to plane i of the group.
struct PackedPlaneGroup
{
    Vector4f m_NormalX;
    Vector4f m_NormalY;
    Vector4f m_NormalZ;
    Vector4f m_Distance;
};

// False as soon as the box lies entirely on the outer side of one of the n
// planes (dot(n, c) + d + dot(|n|, e) < 0); a box touching a plane from the
// inside is inside. True for n <= 0.
bool BoxInsidePlanes(const AABB& box, const Plane* planes, int n);
// The six-plane form (a frustum).
bool BoxInsidePlanes(const AABB& box, const Plane (&planes)[6]);
// The same test for plane k only when bit k of `mask` is set; `planes` must
// hold a record for the highest bit set. True for mask 0.
bool BoxInsidePlanesMasked(const AABB& box, const Plane* planes, uint32_t mask);

// The number of groups PackPlanesByFour writes for n planes: ceil(n / 4).
inline int PackedPlaneGroupCount(int n) { return n > 0 ? (n + 3) / 4 : 0; }
// Writes PackedPlaneGroupCount(n) groups; the last group is filled with
// copies of the last plane. Returns n rounded up to a multiple of 4 (0 for
// n <= 0, and nothing is written).
int PackPlanesByFour(const Plane* planes, int n, PackedPlaneGroup* out);
// BoxInsidePlanes over packed groups; n is the (rounded) plane count that
// PackPlanesByFour returned.
bool BoxInsidePackedPlanes(const AABB& box, const PackedPlaneGroup* groups, int n);
// False when the sphere lies entirely outside one plane:
// dot(n, centre) + d < -radius.
bool SphereInsidePackedPlanes(const Sphere& sphere, const PackedPlaneGroup* groups, int n);

// How deep the point lies behind the set: among the planes it is behind
// (negative signed distance), the one closest to zero, returned as a positive
// depth; 0 when it is behind none (or n <= 0).
float PointPlanesPenetration(const Vector3f& p, const Plane* planes, int n);
