#pragma once
// Frustum corner sets and what is built from them: slices, bounding spheres
// and the clipped, extruded point set that bounds a shadow caster region.
//
// Eight frustum corners are ordered as the unit cube corners
// 0 (-1,-1,-1), 1 (+1,-1,-1), 2 (+1,+1,-1), 3 (-1,+1,-1),
// 4 (-1,-1,+1), 5 (+1,-1,+1), 6 (+1,+1,+1), 7 (-1,+1,+1):
// 0 to 3 the near face, 4 to 7 the far face, corner i + 4 behind corner i.
// Pure functions; any thread.
#include <vector>

#include "Runtime/Geometry/Sphere.h"
#include "Runtime/Math/Vector3.h"

struct Matrix4x4f;
struct MinMaxAABB;

// The unit-cube corners through `m` (typically an inverse view-projection)
// with the perspective divide; a corner whose |w| is not above 1e-7 becomes
// (0, 0, 0).
void FrustumCornersFromMatrix(const Matrix4x4f& m, Vector3f out[8]);
// The part of the frustum between fractions `nearFraction` and `farFraction`
// of the way from the near to the far face. `out` may be `corners`.
void SliceFrustumCorners(const Vector3f corners[8], float nearFraction, float farFraction, Vector3f out[8]);
// A square pyramid along the z axis of `m`: out[0] the apex (m's
// translation), out[1..4] the base corners m * (-h, -h, distance),
// (h, -h, distance), (h, h, distance), (-h, h, distance) with
// h = distance / divisor.
void PyramidPoints(const Matrix4x4f& m, float distance, float divisor, Vector3f out[5]);
// A sphere around a frustum that is symmetric about its axis: the sphere
// over the far face's diagonal 5-7 when it also holds corners 0 and 3, else
// the sphere over the near face's diagonal 0-2 when it holds 5 and 7, else
// the sphere through corners 0, 3, 5 and 7.
Sphere FrustumBoundingSphere(const Vector3f corners[8]);
// Clips the frustum to the box and appends to `out` every vertex of the
// clipped faces, each followed by the point where the ray from it along -dir
// leaves the box (omitted when that ray misses the box). `out` is appended
// to, not cleared.
void ClipFrustumToBoxAndExtrude(const Vector3f corners[8], const Vector3f& dir, const MinMaxAABB& box,
                                std::vector<Vector3f>& out);
