#include "Runtime/Math/SpriteVertexKernels.h"

#include <cstddef>
#include <cstring>

#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Simd4.h"

namespace
{
constexpr int OutputStride(int format)
{
    return format == kSpriteVertexPositionColorUV ? 24 : format == kSpriteVertexWithNormal ? 36 : 52;
}

template <int kFormat>
void ExpandSpriteVertices(const void* sourceBegin, const void* sourceEnd, const Matrix4x4f& matrix, void* output,
                          uint32_t color)
{
    constexpr int kOutputStride = OutputStride(kFormat);
    constexpr int kConstantBytes = kFormat == kSpriteVertexPositionColorUV ? 0 : kFormat == kSpriteVertexWithNormal ? 12 : 28;

    const char* src = static_cast<const char*>(sourceBegin);
    const ptrdiff_t bytes = static_cast<const char*>(sourceEnd) - src;
    if (bytes <= 0)
        return;
    const ptrdiff_t count = bytes / kSpriteSourceVertexSize;

    const Simd4x4 m = LoadMatrix(matrix.m_Data);

    // The per-vertex constant block: normal = -z axis, tangent = (x axis, -1).
    float constants[7] = {-matrix.m_Data[8], -matrix.m_Data[9], -matrix.m_Data[10],
                          matrix.m_Data[0], matrix.m_Data[1], matrix.m_Data[2], -1.0f};

    char* dst = static_cast<char*>(output);
    for (ptrdiff_t i = 0; i < count; ++i)
    {
        // The 16-byte load stays inside the 20-byte source vertex.
        Simd4f p = Load4(src);
        Simd4f rp = TransformPoint(m, p[0], p[1], p[2]);
        // The position is followed by at least the colour, so a 16-byte
        // store is overwritten below even for the last vertex.
        Store4(dst, rp);
        if (kConstantBytes > 0)
            std::memcpy(dst + 12, constants, kConstantBytes);
        std::memcpy(dst + 12 + kConstantBytes, &color, 4);
        std::memcpy(dst + 16 + kConstantBytes, src + 12, 8);
        src += kSpriteSourceVertexSize;
        dst += kOutputStride;
    }
}
} // namespace

const SpriteVertexKernel kSpriteVertexKernels[kSpriteVertexFormatCount] = {
    ExpandSpriteVertices<kSpriteVertexPositionColorUV>,
    ExpandSpriteVertices<kSpriteVertexWithNormal>,
    ExpandSpriteVertices<kSpriteVertexWithNormalTangent>,
};

SpriteVertexKernel GetSpriteVertexKernel(int format)
{
    if (format < 0 || format >= kSpriteVertexFormatCount)
        return nullptr;
    return kSpriteVertexKernels[format];
}

int GetSpriteVertexOutputStride(int format)
{
    if (format < 0 || format >= kSpriteVertexFormatCount)
        return 0;
    return OutputStride(format);
}
