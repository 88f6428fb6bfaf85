#pragma once
// The path splines' basis data file ("SplineBasis.txt", a binary text asset
// of kind 5): no header, little-endian float32 blocks one after another:
// four weight tables of 257 floats (the uniform cubic B-spline's weights of
// a segment's last, third, second and first control point at the segment
// parameter k / 256), then for n = 4 to 10 points the n x n matrix, row by
// row, turning n points into the inner control points of the B-spline that
// passes through them (the ends mirrored). 5596 bytes.
#include <string>
#include "Tools/DataBuilder/TablePacker.h"

namespace DataBuilder
{
constexpr const char* kSplineBasisFile = "SplineBasis.txt";
constexpr int kSplineBasisFloats = 1399;

// The file's values in file order; `out` holds kSplineBasisFloats floats.
void SplineBasisValues(float* out);
// The file's bytes.
std::string SplineBasisBytes();
// Writes `dir`/SplineBasis.txt (dir made when missing); `tables` counts 1.
PackResult WriteSplineBasis(const std::string& dir);
}  // namespace DataBuilder
