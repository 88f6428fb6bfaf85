#include "Runtime/Math/SkinningKernels.h"

#include <cstddef>
#include <cstring>

#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Simd4.h"

namespace
{
constexpr int VertexSize(int layout)
{
    return layout == kSkinningPosition ? 12 : layout == kSkinningPositionNormal ? 24 : 40;
}

inline const float* Bone(const Matrix4x4f* bones, int32_t index)
{
    // Bone indices are unsigned 32-bit values.
    return bones[static_cast<uint32_t>(index)].m_Data;
}

inline void Accumulate(Simd4x4& sum, const float* bone, float weight)
{
    Simd4f w = Splat(weight);
    sum.c0 += Load4(bone) * w;
    sum.c1 += Load4(bone + 4) * w;
    sum.c2 += Load4(bone + 8) * w;
    sum.c3 += Load4(bone + 12) * w;
}

inline Simd4x4 Weighted(const float* bone, float weight)
{
    Simd4f w = Splat(weight);
    return Simd4x4{Load4(bone) * w, Load4(bone + 4) * w, Load4(bone + 8) * w, Load4(bone + 12) * w};
}

template <int kBones>
struct Influence;

template <>
struct Influence<1>
{
    static constexpr int kSize = 4;
    static Simd4x4 Blend(const Matrix4x4f* bones, const char* record)
    {
        int32_t index;
        std::memcpy(&index, record, 4);
        return LoadMatrix(Bone(bones, index));
    }
};

template <>
struct Influence<2>
{
    static constexpr int kSize = sizeof(BoneInfluence2);
    static Simd4x4 Blend(const Matrix4x4f* bones, const char* record)
    {
        BoneInfluence2 in;
        std::memcpy(&in, record, sizeof(in));
        Simd4x4 sum = Weighted(Bone(bones, in.boneIndex0), in.weight0);
        Accumulate(sum, Bone(bones, in.boneIndex1), in.weight1);
        return sum;
    }
};

template <>
struct Influence<4>
{
    static constexpr int kSize = sizeof(BoneInfluence4);
    static Simd4x4 Blend(const Matrix4x4f* bones, const char* record)
    {
        BoneInfluence4 in;
        std::memcpy(&in, record, sizeof(in));
        Simd4x4 sum = Weighted(Bone(bones, in.boneIndex[0]), in.weight[0]);
        Accumulate(sum, Bone(bones, in.boneIndex[1]), in.weight[1]);
        Accumulate(sum, Bone(bones, in.boneIndex[2]), in.weight[2]);
        Accumulate(sum, Bone(bones, in.boneIndex[3]), in.weight[3]);
        return sum;
    }
};

template <int kBones, int kLayout>
void SkinVertices(const Matrix4x4f* boneMatrices, const void* sourceBegin, const void* sourceEnd,
                  const void* influences, void* output)
{
    constexpr int kVertexSize = VertexSize(kLayout);
    const char* src = static_cast<const char*>(sourceBegin);
    const ptrdiff_t bytes = static_cast<const char*>(sourceEnd) - src;
    if (bytes <= 0)
        return;
    const ptrdiff_t count = bytes / kVertexSize;
    if (count == 0)
        return;

    const char* record = static_cast<const char*>(influences);
    char* dst = static_cast<char*>(output);
    for (ptrdiff_t i = 1; i < count; ++i)
    {
        Simd4x4 m = Influence<kBones>::Blend(boneMatrices, record);
        TransformVertexAttributes<kLayout, false, false>(m, src, dst);
        src += kVertexSize;
        record += Influence<kBones>::kSize;
        dst += kVertexSize;
    }
    Simd4x4 m = Influence<kBones>::Blend(boneMatrices, record);
    TransformVertexAttributes<kLayout, true, true>(m, src, dst);
}

const SkinningKernel kSkinningKernels[3][kSkinningVertexLayoutCount] = {
    {SkinVertices<1, 0>, SkinVertices<1, 1>, SkinVertices<1, 2>},
    {SkinVertices<2, 0>, SkinVertices<2, 1>, SkinVertices<2, 2>},
    {SkinVertices<4, 0>, SkinVertices<4, 1>, SkinVertices<4, 2>},
};
} // namespace

SkinningKernel GetSkinningKernel(int bonesPerVertex, int layout)
{
    if (layout < 0 || layout >= kSkinningVertexLayoutCount)
        return nullptr;
    switch (bonesPerVertex)
    {
        case 1: return kSkinningKernels[0][layout];
        case 2: return kSkinningKernels[1][layout];
        case 4: return kSkinningKernels[2][layout];
        default: return nullptr;
    }
}

int GetSkinningVertexSize(int layout)
{
    if (layout < 0 || layout >= kSkinningVertexLayoutCount)
        return 0;
    return VertexSize(layout);
}
