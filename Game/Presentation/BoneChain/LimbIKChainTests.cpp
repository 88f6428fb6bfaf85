#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include "Game/Presentation/BoneChain/LimbIKChain.h"
#include "Game/Presentation/BoneChain/testing/BoneRig.h"

namespace
{
using Game::LimbIKChain;
using NuvexEngine::Quaternion;
using NuvexEngine::Vector3;
using namespace BoneRigTesting;

constexpr float kLimbRoot2 = 1.41421356f;

// An arm on a torso: the torso at `torso`, the shoulder at `shoulder` from
// it, the elbow 1 m out and 1 m up from the shoulder, the hand 1 m further
// out and 1 m down (at (2, 0, 0) from the shoulder), turned a little.
class LimbIKChainTest : public ::testing::Test
{
protected:
    int m_Torso = 0;
    int m_Shoulder = 0;
    int m_Elbow = 0;
    int m_Hand = 0;
    LimbIKChain* m_Limb = nullptr;

    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    LimbIKChain* Arm(const Vector3& torso, const Vector3& shoulder)
    {
        m_Torso = Add(-1, torso);
        m_Shoulder = Add(m_Torso, shoulder);
        m_Elbow = Add(m_Shoulder, Vector3(1, 1, 0));
        m_Hand = Add(m_Elbow, Vector3(1, -1, 0), Yaw(-30));
        m_Limb = ScriptNew<LimbIKChain>();
        m_Limb->tip = T(m_Hand);
        return m_Limb;
    }
    Vector3 Position(int node) { return T(node)->get_position(); }
};

TEST_F(LimbIKChainTest, MeasureLengthsWalksFromTheTip)
{
    const struct
    {
        int32_t count;
        int expectedEntries;  // -1: no array
        float total;
    } cases[] = {
        {0, -1, 9.0f},
        {1, 0, 0.0f},
        {2, 1, kLimbRoot2},
        {3, 2, 2.0f * kLimbRoot2},
        {4, 3, 2.0f * kLimbRoot2 + 1.0f},
    };
    for (const auto& c : cases)
    {
        Reset();
        Arm(Vector3(-1, 0, 0), Vector3(1, 0, 0));
        m_Limb->count = c.count;
        m_Limb->totalLength = 9.0f;
        m_Limb->MeasureLengths();
        const std::string what = "count " + std::to_string(c.count);
        EXPECT_NEAR(c.total, m_Limb->totalLength, 1e-5f) << what;
        if (c.expectedEntries < 0)
        {
            EXPECT_EQ(nullptr, m_Limb->lengths) << what;
            continue;
        }
        ASSERT_NE(nullptr, m_Limb->lengths) << what;
        ASSERT_EQ(c.expectedEntries, m_Limb->lengths->Length()) << what;
        if (c.expectedEntries > 0)
        {
            EXPECT_NEAR(kLimbRoot2, (*m_Limb->lengths)[0], 1e-5f) << what << ": the forearm first";
        }
    }
}

TEST_F(LimbIKChainTest, MidAndRootJointsCountParentsFromTheTip)
{
    Arm(Vector3(-1, 0, 0), Vector3(1, 0, 0));
    const struct
    {
        int32_t count;
        Vector3 mid;
        Vector3 root;
    } cases[] = {
        {2, Vector3(1, 1, 0), Vector3(1, 1, 0)},
        {3, Vector3(1, 1, 0), Vector3(0, 0, 0)},
        {4, Vector3(0, 0, 0), Vector3(-1, 0, 0)},
    };
    for (const auto& c : cases)
    {
        m_Limb->count = c.count;
        ExpectVector(c.mid, m_Limb->MidJointPosition(), 1e-6f, "mid of " + std::to_string(c.count));
        ExpectVector(c.root, m_Limb->RootJointPosition(), 1e-6f, "root of " + std::to_string(c.count));
    }
}

TEST_F(LimbIKChainTest, BendNormalIsTheMiddleOffsetAcrossTheRootTipLine)
{
    ExpectVector(Vector3(0, 1, 0), LimbIKChain::BendNormal(Vector3(0, 0, 0), Vector3(1, 1, 0), Vector3(2, 0, 0)), 1e-6f, "bent up");
    ExpectVector(Vector3(0, 0, -0.5f), LimbIKChain::BendNormal(Vector3(1, 0, 0), Vector3(1.5f, 0, -0.5f), Vector3(3, 0, 0)), 1e-6f,
                 "bent back, off the origin");
    ExpectVector(Vector3(0, 0, 0), LimbIKChain::BendNormal(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(2, 0, 0)), 1e-6f, "straight");
}

TEST_F(LimbIKChainTest, PrepareRecordsThePoseAndAStraightLimbKeepsItsBendNormal)
{
    Arm(Vector3(0, 0, 0), Vector3(0, 0, 0));
    m_Limb->Prepare();
    ExpectVector(Vector3(2, 0, 0), m_Limb->tipPosition, 1e-6f, "tip");
    ExpectVector(Vector3(1, 1, 0), m_Limb->midPosition, 1e-6f, "mid");
    ExpectVector(Vector3(0, 0, 0), m_Limb->rootPosition, 1e-6f, "root");
    ExpectRotation(Yaw(-30), m_Limb->tipRotation, 0.01f, "tip rotation");
    ExpectVector(Vector3(0, 1, 0), m_Limb->recordedBendNormal, 1e-6f, "bend normal");

    // Straightened: the previous bend normal stays.
    Nodes()[m_Elbow].localPosition = Vector3(1, 0, 0);
    Nodes()[m_Hand].localPosition = Vector3(1, 0, 0);
    m_Limb->Prepare();
    ExpectVector(Vector3(2, 0, 0), m_Limb->tipPosition, 1e-6f, "straight tip");
    ExpectVector(Vector3(1, 0, 0), m_Limb->midPosition, 1e-6f, "straight mid");
    ExpectVector(Vector3(0, 1, 0), m_Limb->recordedBendNormal, 1e-6f, "the bend normal of the bent pose");
}

TEST_F(LimbIKChainTest, ACountOfZeroDoesNothing)
{
    LimbIKChain* limb = ScriptNew<LimbIKChain>();
    limb->count = 0;
    limb->MeasureLengths();
    limb->Prepare();
    limb->Solve(20, 0.005f);
    EXPECT_EQ(nullptr, limb->lengths);
    EXPECT_TRUE(limb->tipPosition.Equals(Vector3(0, 0, 0)));
}

TEST_F(LimbIKChainTest, ATipMovedLessThanTheToleranceIsLeftAsAnimated)
{
    Arm(Vector3(0, 0, 0), Vector3(0, 0, 0));
    m_Limb->MeasureLengths();
    m_Limb->Prepare();
    Nodes()[m_Torso].localPosition = Vector3(0.004f, 0, 0);
    m_Limb->Solve(20, 0.005f);
    ExpectRotation(Quaternion::get_identity(), T(m_Shoulder)->get_rotation(), 0.001f, "shoulder");
    ExpectRotation(Quaternion::get_identity(), T(m_Elbow)->get_rotation(), 0.001f, "elbow");
    ExpectVector(Vector3(2.004f, 0, 0), Position(m_Hand), 1e-6f, "the hand moved with the torso");
}

TEST_F(LimbIKChainTest, SolvePullsTheHandBackAndKeepsTheElbowOnItsSide)
{
    // The torso turns a quarter about the shoulder: the hand swings to
    // (0, 0, -2) and the elbow to (0, 1, -1). The solve brings the hand
    // back to (2, 0, 0) with its rotation, and the elbow back up to
    // (1, 1, 0), the side it was bent to.
    Arm(Vector3(0, 0, 0), Vector3(0, 0, 0));
    m_Limb->MeasureLengths();
    m_Limb->Prepare();
    const Quaternion handRotation = T(m_Hand)->get_rotation();
    Nodes()[m_Torso].localRotation = Yaw(90);

    m_Limb->Solve(100, 0.00001f);
    ExpectVector(Vector3(2, 0, 0), Position(m_Hand), 1e-4f, "hand");
    ExpectVector(Vector3(1, 1, 0), Position(m_Elbow), 1e-3f, "elbow");
    ExpectVector(Vector3(0, 0, 0), Position(m_Shoulder), 1e-6f, "shoulder");
    ExpectRotation(handRotation, T(m_Hand)->get_rotation(), 0.01f, "the hand's rotation is the recorded one");
    // Worked by hand: the solve leaves the elbow bent halfway between up
    // and the swing, which the bend plane's restore turned back up.
    ExpectVector(Vector3(0, 0.70710678f, -0.70710678f), m_Limb->solvedBendNormal, 0.01f, "the solve's bend, normalised");
}

TEST_F(LimbIKChainTest, ATargetOutOfReachStretchesTheLimbTowardsIt)
{
    Arm(Vector3(0, 0, 0), Vector3(0, 0, 0));
    m_Limb->MeasureLengths();
    m_Limb->Prepare();
    // The torso steps back 3 m: the hand's place is 5 m from the shoulder.
    Nodes()[m_Torso].localPosition = Vector3(-3, 0, 0);
    m_Limb->Solve(20, 0.005f);
    ExpectVector(Vector3(-3, 0, 0), Position(m_Shoulder), 1e-6f, "shoulder");
    ExpectVector(Vector3(-3 + kLimbRoot2, 0, 0), Position(m_Elbow), 1e-4f, "elbow");
    ExpectVector(Vector3(-3 + 2 * kLimbRoot2, 0, 0), Position(m_Hand), 1e-4f, "hand");
}

TEST_F(LimbIKChainTest, RestoreBendPlaneSwingsTheInnerJointsAboutTheTipRootLine)
{
    const struct
    {
        const char* what;
        Vector3 tip;
        Vector3 mid;
        Vector3 root;
        Vector3 solved;
        Vector3 recorded;
        Vector3 expectedMid;
    } cases[] = {
        // A limb reaching sideways, bent back, recorded bent up.
        {"sideways", Vector3(2, 0, 0), Vector3(1, 0, -1), Vector3(0, 0, 0), Vector3(0, 0, -1), Vector3(0, 1, 0), Vector3(1, 1, 0)},
        // The same the other way round.
        {"sideways, reversed", Vector3(2, 0, 0), Vector3(1, 1, 0), Vector3(0, 0, 0), Vector3(0, 2, 0), Vector3(0, 0, -3), Vector3(1, 0, -1)},
        // A leg hanging down, knee forward, recorded knee to the right.
        {"hanging", Vector3(0, 0, 0), Vector3(0, 1, 1), Vector3(0, 2, 0), Vector3(0, 0, 1), Vector3(1, 0, 0), Vector3(1, 1, 0)},
        {"no solved normal", Vector3(2, 0, 0), Vector3(1, 0, -1), Vector3(0, 0, 0), Vector3(0, 0, 0), Vector3(0, 1, 0), Vector3(1, 0, -1)},
        {"already in plane", Vector3(2, 0, 0), Vector3(1, 0, -1), Vector3(0, 0, 0), Vector3(0, 0, -1), Vector3(0, 0, -2), Vector3(1, 0, -1)},
    };
    for (const auto& c : cases)
    {
        LimbIKChain* limb = ScriptNew<LimbIKChain>();
        limb->solvedBendNormal = c.solved;
        limb->recordedBendNormal = c.recorded;
        ScriptingArrayOf<Vector3>* positions = ScriptNewArray<Vector3>(3);
        (*positions)[0] = c.tip;
        (*positions)[1] = c.mid;
        (*positions)[2] = c.root;
        limb->RestoreBendPlane(positions);
        ExpectVector(c.tip, (*positions)[0], 1e-6f, std::string(c.what) + ": the tip stays");
        ExpectVector(c.expectedMid, (*positions)[1], 1e-5f, std::string(c.what) + ": mid");
        ExpectVector(c.root, (*positions)[2], 1e-5f, std::string(c.what) + ": the root stays");
    }
}
}  // namespace
