#pragma once
// Kernels that transform an interleaved vertex stream by one matrix. Each
// source vertex (byte stride `stride`) starts with its position (3 floats),
// followed for the normal kernels by the normal at byte 12 and for the tangent
// kernels by the tangent (4 floats) at byte 24. A second pointer into the
// source, advancing by the same stride, points at the trailing bytes to copy
// through unchanged (0 to 20, a multiple of 4).
//
// The output is tightly packed: transformed position (12 bytes), normal (12)
// and tangent (16) when the kernel has them, then the trailing bytes. Positions
// take the full affine transform (no divide); normals and tangents the upper
// 3x3 only (no inverse transpose, no renormalisation); a tangent's w is copied.
//
// Vertices are processed from `sourceBegin` up to `sourceEnd`, which must be
// sourceBegin + count * stride. Nothing is written past the last output
// vertex and nothing is read past the last source vertex or trailing block.
// The output must not overlap the source.
#include <cstdint>

struct Matrix4x4f;

enum VertexTransformAttributes
{
    kVertexTransformPosition = 0,
    kVertexTransformPositionNormal = 1,
    kVertexTransformPositionNormalTangent = 2,
    kVertexTransformAttributeSetCount = 3
};

// Trailing byte counts 0, 4, ..., 20.
constexpr int kVertexTransformTrailingColumns = 6;

typedef void (*VertexTransformKernel)(const void* sourceBegin, const void* sourceEnd, const void* trailingSource,
                                      const Matrix4x4f& matrix, void* output, int stride);

// Indexed [attribute set][trailing bytes / 4].
extern const VertexTransformKernel kVertexTransformKernels[kVertexTransformAttributeSetCount][kVertexTransformTrailingColumns];

// The kernel for an attribute set and trailing byte count, or null when there
// is none (24 or more trailing bytes, a count not a multiple of 4, or an
// unknown set): such layouts take the caller's general path.
VertexTransformKernel GetVertexTransformKernel(int attributeSet, int trailingBytes);

// Output bytes per vertex of that kernel (12, 24 or 40 plus the trailing bytes).
int GetVertexTransformOutputStride(int attributeSet, int trailingBytes);
