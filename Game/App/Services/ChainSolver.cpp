#include "Game/App/Services/ChainSolver.h"

namespace Game
{
void ChainSolver::Solve(ScriptingArrayOf<NuvexEngine::Vector3>*& jointsRef, ScriptingArrayOf<float>*& lengthsRef, int32_t iterations,
                        const NuvexEngine::Vector3& target, float reach, float tolerance)
{
    using NuvexEngine::Vector3;
    ScriptingArrayOf<Vector3>& joints = *ScriptNotNull(jointsRef);
    ScriptingArrayOf<float>& lengths = *ScriptNotNull(lengthsRef);
    const int32_t root = joints.Length() - 1;

    // Read through the checked indexer first: an empty chain raises before
    // anything changes.
    const Vector3 toTarget = target - joints[root];
    if (toTarget.get_magnitude() > reach)
    {
        const Vector3 direction = toTarget.get_normalized();
        for (int32_t k = root - 1; k >= 0; --k)
            joints[k] = joints[k + 1] + direction * lengths[k];
        return;
    }

    const Vector3 rootStart = joints[root];
    if (iterations == 0)
        return;
    if (iterations > kMaxIterations)
        iterations = kMaxIterations;
    const float toleranceSquared = tolerance * tolerance;
    uint8_t round = 0;
    for (;;)
    {
        joints[0] = target;
        for (int32_t k = 0; k < root; ++k)
            joints[k + 1] = joints[k] + (joints[k + 1] - joints[k]).get_normalized() * lengths[k];
        if ((joints[root] - rootStart).get_sqrMagnitude() < toleranceSquared)
            return;

        joints[root] = rootStart;
        for (int32_t k = root; k >= 1; --k)
            joints[k - 1] = joints[k] + (joints[k - 1] - joints[k]).get_normalized() * lengths[k - 1];
        if ((joints[0] - target).get_sqrMagnitude() < toleranceSquared)
            return;

        ++round;
        if (!(round < iterations))
            return;
    }
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::ChainSolver, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ChainSolver",
                   kScriptingClassAbstract | kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(Game::ChainSolver, Solve);
