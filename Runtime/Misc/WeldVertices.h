#pragma once
// Welding of duplicate vertices: collision meshes are welded before they are
// cooked, so that triangles sharing a corner share its index. Main thread or
// any thread that owns the arrays; nothing shared.
#include <cstdint>
#include "Runtime/Math/Vector3.h"
#include "Runtime/Utilities/DynamicArray.h"

// Merges vertices whose positions are equal (float comparison) and, when
// `extra` is not empty, whose eight extra floats per vertex agree: the first
// four within 1e-6, the last four bit for bit. The first vertex of each group
// is kept; kept vertices move down in their original order.
//
// `remap` is resized to the vertex count and gives, per input vertex, the
// index of the vertex it became. When something merged, `positions` and
// `extra` shrink to the kept vertices, every entry of `indices` is replaced
// through `remap`, and the answer is true. When nothing merged the answer is
// false and the arrays are as they were (the remap is the identity).
//
// An index at or beyond the vertex count (mesh data read from a file) makes
// the answer false and leaves positions, extra floats and indices unchanged;
// so does `extra` holding other than eight floats per vertex.
bool WeldVertices(dynamic_array<Vector3f>& positions, dynamic_array<float>& extra, dynamic_array<uint32_t>& remap,
                  dynamic_array<uint32_t>& indices);
// WeldVertices without extra floats.
bool WeldVertexPositions(dynamic_array<Vector3f>& positions, dynamic_array<uint32_t>& remap,
                         dynamic_array<uint32_t>& indices);
