#include "Runtime/Math/VertexTransformKernels.h"

#include <cstddef>
#include <cstring>

#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Simd4.h"

namespace
{
constexpr int HeadBytes(int attributeSet)
{
    return attributeSet == kVertexTransformPosition ? 12 : attributeSet == kVertexTransformPositionNormal ? 24 : 40;
}

template <int kSet, int kTrailingWords>
void TransformVertices(const void* sourceBegin, const void* sourceEnd, const void* trailingSource,
                       const Matrix4x4f& matrix, void* output, int stride)
{
    constexpr int kHead = HeadBytes(kSet);
    constexpr int kTrailing = kTrailingWords * 4;
    constexpr int kOutputStride = kHead + kTrailing;

    // The count comes from the distance, so a mismatched end pointer or a
    // stride shorter than the attributes can never run the loop away.
    const char* src = static_cast<const char*>(sourceBegin);
    const ptrdiff_t bytes = static_cast<const char*>(sourceEnd) - src;
    if (stride < kHead || bytes <= 0)
        return;
    const ptrdiff_t count = bytes / stride;
    if (count == 0)
        return;

    const Simd4x4 m = LoadMatrix(matrix.m_Data);
    const char* trailing = static_cast<const char*>(trailingSource);
    char* dst = static_cast<char*>(output);
    for (ptrdiff_t i = 1; i < count; ++i)
    {
        TransformVertexAttributes<kSet, false, false>(m, src, dst);
        if (kTrailing > 0)
            std::memcpy(dst + kHead, trailing, kTrailing);
        src += stride;
        trailing += stride;
        dst += kOutputStride;
    }
    // The last vertex: exact-width reads at the end of the source and exact
    // writes when nothing follows the attributes.
    TransformVertexAttributes<kSet, true, kTrailing == 0>(m, src, dst);
    if (kTrailing > 0)
        std::memcpy(dst + kHead, trailing, kTrailing);
}

} // namespace

const VertexTransformKernel kVertexTransformKernels[kVertexTransformAttributeSetCount][kVertexTransformTrailingColumns] = {
    {TransformVertices<0, 0>, TransformVertices<0, 1>, TransformVertices<0, 2>,
     TransformVertices<0, 3>, TransformVertices<0, 4>, TransformVertices<0, 5>},
    {TransformVertices<1, 0>, TransformVertices<1, 1>, TransformVertices<1, 2>,
     TransformVertices<1, 3>, TransformVertices<1, 4>, TransformVertices<1, 5>},
    {TransformVertices<2, 0>, TransformVertices<2, 1>, TransformVertices<2, 2>,
     TransformVertices<2, 3>, TransformVertices<2, 4>, TransformVertices<2, 5>},
};

VertexTransformKernel GetVertexTransformKernel(int attributeSet, int trailingBytes)
{
    if (attributeSet < 0 || attributeSet >= kVertexTransformAttributeSetCount)
        return nullptr;
    if (trailingBytes < 0 || trailingBytes % 4 != 0 || trailingBytes / 4 >= kVertexTransformTrailingColumns)
        return nullptr;
    return kVertexTransformKernels[attributeSet][trailingBytes / 4];
}

int GetVertexTransformOutputStride(int attributeSet, int trailingBytes)
{
    return HeadBytes(attributeSet) + trailingBytes;
}
