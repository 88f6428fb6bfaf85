#pragma once
// Kernels that expand compact sprite vertices (position: 3 floats, then
// texture coordinate: 2 floats; 20 bytes) into tightly packed render vertices
// with a constant 32-bit colour:
//
//   kSpriteVertexPositionColorUV         position, colour, uv                   24 bytes
//   kSpriteVertexWithNormal              position, normal, colour, uv           36 bytes
//   kSpriteVertexWithNormalTangent       position, normal, tangent, colour, uv  52 bytes
//
// The position takes the full affine transform of the matrix (no divide). The
// generated normal is the matrix's negated z axis and the tangent its x axis
// with w = -1, neither normalised. The colour word is written as given.
// Vertices run from `sourceBegin` up to `sourceEnd` (begin + count * 20);
// nothing is written past the last output vertex. The output must not overlap
// the source.
#include <cstdint>

struct Matrix4x4f;

enum SpriteVertexFormat
{
    kSpriteVertexPositionColorUV = 0,
    kSpriteVertexWithNormal = 1,
    kSpriteVertexWithNormalTangent = 2,
    kSpriteVertexFormatCount = 3
};

constexpr int kSpriteSourceVertexSize = 20;

typedef void (*SpriteVertexKernel)(const void* sourceBegin, const void* sourceEnd, const Matrix4x4f& matrix,
                                   void* output, uint32_t color);

extern const SpriteVertexKernel kSpriteVertexKernels[kSpriteVertexFormatCount];

// The kernel of a format, or null for an unknown one.
SpriteVertexKernel GetSpriteVertexKernel(int format);
// Output bytes per vertex of a format (24, 36 or 52; 0 for an unknown one).
int GetSpriteVertexOutputStride(int format);
