#pragma once
// SplineBasisTables: the precomputed data of the path splines: four weight
// tables of 257 floats (the cubic B-spline's four segment weights at the
// segment parameter k / 256) and, for n = 4 to 10 points, the n x n matrix
// (row by row) that turns n points into the control points of a B-spline
// passing through them.
//
// They come from one binary text asset of kind 5 (kAssetName): no header,
// little-endian float32 blocks in the order above, 5596 bytes in all. Each
// user makes its own tables and calls Init before building curves. Main
// thread only (the asset loader).
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class SplineBasisTables : public ScriptingObject
{
public:
    static constexpr const char* kAssetName = "SplineBasis";
    static constexpr int32_t kWeightCount = 257;
    static constexpr int32_t kTableCount = 4;
    static constexpr int32_t kMinPoints = 4;
    static constexpr int32_t kMaxPoints = 10;
    // 4 x 257 floats, then the matrices for 4 to 10 points.
    static constexpr int32_t kFileSize = 5596;

    ScriptingArrayOf<float>* m_Basis0;
    ScriptingArrayOf<float>* m_Basis1;
    ScriptingArrayOf<float>* m_Basis2;
    ScriptingArrayOf<float>* m_Basis3;
    ScriptingArrayOf<float>* m_Matrix4;
    ScriptingArrayOf<float>* m_Matrix5;
    ScriptingArrayOf<float>* m_Matrix6;
    ScriptingArrayOf<float>* m_Matrix7;
    ScriptingArrayOf<float>* m_Matrix8;
    ScriptingArrayOf<float>* m_Matrix9;
    ScriptingArrayOf<float>* m_Matrix10;

    // Allocates the eleven arrays and fills them (Load); true.
    bool Init();
    // Reads the asset's blocks in file order. A missing asset, or one too
    // short for a block, is logged and leaves that block and the ones after
    // it as they were (zeros after Init). True.
    bool Load();
    // Fills the blocks from raw bytes; false (with the blocks read so far
    // filled) when the bytes end inside a block.
    bool LoadBytes(const uint8_t* bytes, int32_t length);
    // Table i for i = 0 to 3, else null.
    ScriptingArrayOf<float>* GetBasis(int32_t i);
    // The matrix for n = 4 to 10 points, else null.
    ScriptingArrayOf<float>* GetMatrix(int32_t n);
    // Drops the eleven arrays.
    void Release();

};
}  // namespace Game
