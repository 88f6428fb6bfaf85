#include <gtest/gtest.h>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>
#include "Game/App/Services/ChainSolver.h"
#include "Runtime/Scripting/ScriptClass.h"

namespace
{
using Game::ChainSolver;
using NuvexEngine::Vector3;

// Positions are compared within this many metres.
constexpr float kChainSolverTolerance = 1e-5f;

ScriptingArrayOf<Vector3>* ChainJoints(std::initializer_list<Vector3> joints)
{
    ScriptingArrayOf<Vector3>* array = ScriptNewArray<Vector3>(static_cast<int>(joints.size()));
    int i = 0;
    for (const Vector3& joint : joints)
        (*array)[i++] = joint;
    return array;
}

ScriptingArrayOf<float>* ChainLengths(std::initializer_list<float> lengths)
{
    ScriptingArrayOf<float>* array = ScriptNewArray<float>(static_cast<int>(lengths.size()));
    int i = 0;
    for (float length : lengths)
        (*array)[i++] = length;
    return array;
}

void ExpectJoints(ScriptingArrayOf<Vector3>* joints, std::initializer_list<Vector3> expected, const std::string& what)
{
    ASSERT_EQ(static_cast<int>(expected.size()), joints->Length()) << what;
    int i = 0;
    for (const Vector3& e : expected)
    {
        const Vector3 got = (*joints)[i];
        EXPECT_NEAR(e.x, got.x, kChainSolverTolerance) << what << ": joint " << i << ".x";
        EXPECT_NEAR(e.y, got.y, kChainSolverTolerance) << what << ": joint " << i << ".y";
        EXPECT_NEAR(e.z, got.z, kChainSolverTolerance) << what << ": joint " << i << ".z";
        ++i;
    }
}

TEST(ChainSolver, TargetOutOfReachLaysTheChainStraightWhateverTheRounds)
{
    const struct
    {
        Vector3 target;
        int32_t iterations;
        Vector3 middle;
        Vector3 end;
    } cases[] = {
        {Vector3(0, 5, 0), 0, Vector3(0, 1, 0), Vector3(0, 2, 0)},
        {Vector3(0, 5, 0), 7, Vector3(0, 1, 0), Vector3(0, 2, 0)},
        {Vector3(3, 4, 0), 1, Vector3(0.6f, 0.8f, 0), Vector3(1.2f, 1.6f, 0)},
    };
    for (const auto& c : cases)
    {
        ScriptingArrayOf<Vector3>* joints = ChainJoints({Vector3(0, 0, 1), Vector3(1, 0, 1), Vector3(0, 0, 0)});
        ScriptingArrayOf<float>* lengths = ChainLengths({1, 1});
        ChainSolver::Solve(joints, lengths, c.iterations, c.target, 2.0f, 0.001f);
        ExpectJoints(joints, {c.end, c.middle, Vector3(0, 0, 0)}, "iterations " + std::to_string(c.iterations));
    }
}

TEST(ChainSolver, ReachableTargetWithNoRoundsChangesNothing)
{
    // A target exactly at the chain's reach counts as reachable: no
    // straight layout either.
    for (const Vector3& target : {Vector3(1, 1, 0), Vector3(0, 2, 0)})
    {
        ScriptingArrayOf<Vector3>* joints = ChainJoints({Vector3(2, 0, 0), Vector3(1, 0, 0), Vector3(0, 0, 0)});
        ScriptingArrayOf<float>* lengths = ChainLengths({1, 1});
        ChainSolver::Solve(joints, lengths, 0, target, 2.0f, 0.001f);
        ExpectJoints(joints, {Vector3(2, 0, 0), Vector3(1, 0, 0), Vector3(0, 0, 0)}, "no rounds");
    }
}

TEST(ChainSolver, EndPassThatLeavesTheRootInPlaceEndsTheSolve)
{
    // The end goes to (1, 1, 0); the elbow is dragged straight down to
    // (1, 0, 0), the root back onto the origin: the chain fits at once.
    ScriptingArrayOf<Vector3>* joints = ChainJoints({Vector3(2, 0, 0), Vector3(1, 0, 0), Vector3(0, 0, 0)});
    ScriptingArrayOf<float>* lengths = ChainLengths({1, 1});
    ChainSolver::Solve(joints, lengths, 10, Vector3(1, 1, 0), 2.0f, 0.001f);
    ExpectJoints(joints, {Vector3(1, 1, 0), Vector3(1, 0, 0), Vector3(0, 0, 0)}, "bent at the elbow");
}

TEST(ChainSolver, JointsOnTopOfEachOtherKeepNoDirection)
{
    // The target lands on the elbow: the elbow has no direction from the
    // end (zero normalises to zero) and stays where it is.
    ScriptingArrayOf<Vector3>* joints = ChainJoints({Vector3(0, 2, 0), Vector3(0, 1, 0), Vector3(0, 0, 0)});
    ScriptingArrayOf<float>* lengths = ChainLengths({1, 1});
    ChainSolver::Solve(joints, lengths, 10, Vector3(0, 1, 0), 2.0f, 0.001f);
    ExpectJoints(joints, {Vector3(0, 1, 0), Vector3(0, 1, 0), Vector3(0, 0, 0)}, "folded");
}

TEST(ChainSolver, OneRoundRunsBothPassesAndPutsTheRootBack)
{
    // Worked by hand: the end pass drags the root to (0.178541,
    // 0.072221); the root pass puts it back and re-places the elbow at
    // unit length towards its dragged place and the end towards the target.
    ScriptingArrayOf<Vector3>* joints = ChainJoints({Vector3(0, 2, 0), Vector3(0, 1, 0), Vector3(0, 0, 0)});
    ScriptingArrayOf<float>* lengths = ChainLengths({1, 1});
    ChainSolver::Solve(joints, lengths, 1, Vector3(2, 0, 0), 2.0f, 0.0001f);
    ExpectJoints(joints, {Vector3(1.871036f, 0.045072f, 0), Vector3(0.927024f, 0.374988f, 0), Vector3(0, 0, 0)}, "one round");
}

TEST(ChainSolver, RoundsConvergeOnAReachableTargetKeepingLinkLengths)
{
    ScriptingArrayOf<Vector3>* joints =
        ChainJoints({Vector3(0, 3, 0), Vector3(0, 2, 0), Vector3(0, 1, 0), Vector3(0, 0, 0)});
    ScriptingArrayOf<float>* lengths = ChainLengths({1, 1, 1});
    const Vector3 target(1.5f, 1.0f, 0.5f);
    const float tolerance = 0.001f;
    ChainSolver::Solve(joints, lengths, 50, target, 3.0f, tolerance);
    EXPECT_LT(Vector3::Distance((*joints)[0], target), tolerance);
    EXPECT_LT((*joints)[3].get_magnitude(), tolerance) << "the root stays within the tolerance";
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(1.0f, Vector3::Distance((*joints)[k], (*joints)[k + 1]), 1e-4f) << "link " << k;
}

TEST(ChainSolver, ToleranceIsComparedStrictlyAsASquare)
{
    // One joint: the end pass puts it on the target, 0.5 m from the root.
    // A tolerance of exactly 0.5 does not stop there: the root pass puts it
    // back on the root, which is 0.5 m from the target, and the single
    // round ends. A larger tolerance stops after the end pass.
    const struct
    {
        float tolerance;
        Vector3 expected;
    } cases[] = {
        {0.5f, Vector3(0, 0, 0)},
        {0.5001f, Vector3(0, 0.5f, 0)},
    };
    for (const auto& c : cases)
    {
        ScriptingArrayOf<Vector3>* joints = ChainJoints({Vector3(0, 0, 0)});
        ScriptingArrayOf<float>* lengths = ChainLengths({});
        ChainSolver::Solve(joints, lengths, 1, Vector3(0, 0.5f, 0), 1.0f, c.tolerance);
        ExpectJoints(joints, {c.expected}, "tolerance " + std::to_string(c.tolerance));
    }
}

TEST(ChainSolver, RoundCountAboveTheEightBitCounterStillEnds)
{
    // A one-joint chain never fits a target off its root: every round runs
    // to the count. 1000 rounds would wrap an 8-bit counter for ever.
    for (int32_t iterations : {3, 255, 1000})
    {
        ScriptingArrayOf<Vector3>* joints = ChainJoints({Vector3(0, 0, 0)});
        ScriptingArrayOf<float>* lengths = ChainLengths({});
        ChainSolver::Solve(joints, lengths, iterations, Vector3(0, 0.5f, 0), 1.0f, 0.01f);
        ExpectJoints(joints, {Vector3(0, 0, 0)}, "rounds " + std::to_string(iterations));
    }
}

TEST(ChainSolver, MissingEntriesRaiseIndexOutOfRange)
{
    ScriptingArrayOf<Vector3>* empty = ChainJoints({});
    ScriptingArrayOf<float>* none = ChainLengths({});
    EXPECT_THROW(ChainSolver::Solve(empty, none, 5, Vector3(1, 0, 0), 1.0f, 0.01f), ScriptingManagedException);

    // Too few lengths: the end pass has moved the end before it reaches
    // the missing link, and that change stays.
    ScriptingArrayOf<Vector3>* joints = ChainJoints({Vector3(2, 0, 0), Vector3(1, 0, 0), Vector3(0, 0, 0)});
    ScriptingArrayOf<float>* shortLengths = ChainLengths({1});
    EXPECT_THROW(ChainSolver::Solve(joints, shortLengths, 5, Vector3(1, 1, 0), 2.0f, 0.01f), ScriptingManagedException);
    ExpectJoints(joints, {Vector3(1, 1, 0), Vector3(1, 0, 0), Vector3(0, 0, 0)}, "partly solved");
}
}  // namespace
