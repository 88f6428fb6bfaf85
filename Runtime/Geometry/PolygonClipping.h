#pragma once
// Polygon clippers that bound light volumes and shadow-caster regions. Both
// accept polygons of any size: their working storage grows with the input
// (caller-owned vectors, reused across calls, or none at all), so no input
// can write past a buffer. Pure functions; any thread.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Runtime/Geometry/AABB.h"
#include "Runtime/Math/Vector3.h"

struct Matrix4x4f;
struct Plane;

// Clips polygon points[0 .. count) to the inner side of the plane (signed
// distance >= 0), walking its edges with wrap-around: an edge from inside to
// inside keeps its end, inside to outside gives its crossing point, outside
// to inside the crossing point and then its end, outside to outside nothing.
// A crossing of an edge parallel to the plane (within 0.000001) is dropped.
// `out` is replaced by the result (empty for count <= 2); each crossing point
// is also appended to `newPoints`. Returns whether `out` has any vertex.
// The result may have up to twice as many vertices as the input.
bool ClipPolygonByPlane(const Vector3f* points, size_t count, const Plane& plane, std::vector<Vector3f>& out,
                        std::vector<Vector3f>& newPoints);

// The normalised-device-coordinate rectangle covered by a set of polygons:
// polygon i has counts[i] vertices, taken in turn from `points`. Each polygon
// goes through `m` into clip space and is clipped against w >= 0 and then
// against z + w >= 0 (the near plane); the box around the divided remaining
// vertices is clamped to [-1, 1] on every axis, or is the empty box when it
// lies wholly outside that cube. Any number of polygons and vertices.
MinMaxAABB ClipPolygonsToNdcRect(const Vector3f* points, const uint8_t* counts, int polygonCount,
                                 const Matrix4x4f& m);
