#pragma once
// Processor skinning: each vertex is transformed by the weighted sum of one,
// two or four bone matrices (all 16 elements blended, translation included;
// weights used as given, neither renormalised nor checked).
//
// Vertices are tightly packed position (12 bytes), position and normal (24)
// or position, normal and tangent (40); the output has the same layout.
// Positions take the full affine transform of the blended matrix (no
// divide); normals and tangents its upper 3x3 only; a tangent's w is copied.
// Influence records, one per vertex, come in a stream of their own. Bone
// indices address `boneMatrices` unchecked: the caller guarantees them.
//
// Vertices run from `sourceBegin` up to `sourceEnd` (begin + count * vertex
// size). Nothing is written past the last output vertex and nothing is read
// past the last source vertex or influence record. The output must not
// overlap the source.
#include <cstdint>

struct Matrix4x4f;

struct BoneInfluence2
{
    float weight0, weight1;
    int32_t boneIndex0, boneIndex1;
};

struct BoneInfluence4
{
    float weight[4];
    int32_t boneIndex[4];
};

enum SkinningVertexLayout
{
    kSkinningPosition = 0,
    kSkinningPositionNormal = 1,
    kSkinningPositionNormalTangent = 2,
    kSkinningVertexLayoutCount = 3
};

// `influences` points at int32 bone indices (one bone), BoneInfluence2 or
// BoneInfluence4 records.
typedef void (*SkinningKernel)(const Matrix4x4f* boneMatrices, const void* sourceBegin, const void* sourceEnd,
                               const void* influences, void* output);

// The kernel for 1, 2 or 4 bones per vertex and a vertex layout, or null for
// any other combination.
SkinningKernel GetSkinningKernel(int bonesPerVertex, int layout);
// Bytes per vertex of a layout (12, 24 or 40; 0 for an unknown one).
int GetSkinningVertexSize(int layout);
