#pragma once
// ChainSolver: bends a chain of joints so that its free end reaches a target
// while every link keeps its length, by alternating reaching passes from the
// free end and from the root. Callers fill the joint positions from their
// bones, solve, and write the positions back. Main thread or any thread: it
// touches nothing but the arrays it is given.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Vector3.h"

namespace Game
{
class ChainSolver : public ScriptingObject
{
public:
    // joints[0] is the free end, joints[n - 1] the fixed root; lengths[k] is
    // the link from joints[k] to joints[k + 1]. Only `joints` changes.
    //
    // A target farther than `reach` from the root lays the chain straight
    // from the root towards it. Otherwise up to `iterations` rounds (0 does
    // nothing): the end is put on the target and the chain dragged after
    // it, stopping when the root has moved less than `tolerance`; then the
    // root is put back and the chain dragged after it, stopping when the end
    // is within `tolerance` of the target. Distances compare strictly.
    //
    // The round counter is 8-bit: counts above 255 run 255 rounds (a larger
    // count would wrap the counter and never end). An empty `joints`, or
    // `lengths` shorter than the links the solve reaches, raises
    // System.IndexOutOfRangeException (positions set before that stay).
    static void Solve(ScriptingArrayOf<NuvexEngine::Vector3>*& joints, ScriptingArrayOf<float>*& lengths, int32_t iterations,
                      const NuvexEngine::Vector3& target, float reach, float tolerance);

    static constexpr int32_t kMaxIterations = 255;
};
}  // namespace Game
