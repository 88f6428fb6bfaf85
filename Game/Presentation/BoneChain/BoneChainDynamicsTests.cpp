#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>
#include "Game/Presentation/BoneChain/AimBone.h"
#include "Game/Presentation/BoneChain/BoneChainDynamics.h"
#include "Game/Presentation/BoneChain/LimbIKChain.h"
#include "Game/Presentation/BoneChain/testing/BoneRig.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace
{
using Game::AimBone;
using Game::AimChildBone;
using Game::BoneAxis;
using Game::BoneChainDynamics;
using Game::LimbIKChain;
using NuvexEngine::Quaternion;
using NuvexEngine::Vector3;
using namespace BoneRigTesting;

// Positions within a tenth of a millimetre, rotations within 0.01 degree.
constexpr float kChainPositionTolerance = 1e-4f;
constexpr float kChainAngleTolerance = 0.01f;

// ---------------------------------------------------------------------------
// Static operations
// ---------------------------------------------------------------------------

class BoneChainStatics : public ::testing::Test
{
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
};

TEST_F(BoneChainStatics, AxisOfReadsTheBonesDirectionsAndDefaultsToForward)
{
    // A bone turned a quarter to the right: its right is world back, its
    // forward world right.
    const int bone = Add(-1, Vector3(0, 0, 0), Yaw(90));
    const struct
    {
        int32_t axis;
        Vector3 expected;
    } cases[] = {
        {0, Vector3(0, 0, -1)}, {1, Vector3(0, 1, 0)}, {2, Vector3(1, 0, 0)}, {3, Vector3(0, 0, 1)},
        {4, Vector3(0, -1, 0)}, {5, Vector3(-1, 0, 0)}, {6, Vector3(1, 0, 0)}, {-1, Vector3(1, 0, 0)},
    };
    for (const auto& c : cases)
        ExpectVector(c.expected, BoneChainDynamics::AxisOf(T(bone), static_cast<BoneAxis>(c.axis)), 1e-6f, "axis " + std::to_string(c.axis));
}

TEST_F(BoneChainStatics, AngleAxisWritesTheScaledAxisBackToTheCaller)
{
    Vector3 axis(0, 2, 0);
    const Quaternion q = BoneChainDynamics::AngleAxis(1.5707964f, axis);
    ExpectVector(Vector3(0, 0.70710678f, 0), axis, 1e-6f, "axis scaled by sin(angle / 2)");
    EXPECT_NEAR(0.70710678f, q.y, 1e-6f);
    EXPECT_NEAR(0.70710678f, q.w, 1e-6f);
    EXPECT_EQ(0.0f, q.x);
    EXPECT_EQ(0.0f, q.z);
}

TEST_F(BoneChainStatics, FromToRotationTurnsAboutUpForOppositeAndEqualDirections)
{
    const struct
    {
        const char* what;
        Vector3 from;
        Vector3 to;
        Quaternion expected;
    } cases[] = {
        {"opposite: a half turn about up", Vector3(0, 0, 1), Vector3(0, 0, -3), Quaternion(0, 1, 0, 0)},
        {"equal: no turn", Vector3(0, 0, 2), Vector3(0, 0, 1), Quaternion(0, 0, 0, 1)},
        {"a quarter to the right", Vector3(0, 0, 1), Vector3(4, 0, 0), Yaw(90)},
        {"a quarter upwards", Vector3(0, 0, 1), Vector3(0, 1, 0), Quaternion(-0.70710678f, 0, 0, 0.70710678f)},
    };
    for (const auto& c : cases)
    {
        const Quaternion q = BoneChainDynamics::FromToRotation(c.from, c.to);
        EXPECT_NEAR(c.expected.x, q.x, 1e-6f) << c.what;
        EXPECT_NEAR(c.expected.y, q.y, 1e-6f) << c.what;
        EXPECT_NEAR(c.expected.z, q.z, 1e-6f) << c.what;
        EXPECT_NEAR(c.expected.w, q.w, 1e-6f) << c.what;
    }
}

TEST_F(BoneChainStatics, BlendRotationAnswersItsEndsAndSlerpsBetween)
{
    const Quaternion a = Yaw(0);
    const Quaternion b = Yaw(90);
    EXPECT_TRUE(BoneChainDynamics::BlendRotation(a, b, 1.0f).Equals(b));
    EXPECT_TRUE(BoneChainDynamics::BlendRotation(a, b, 0.0f).Equals(a));
    EXPECT_TRUE(BoneChainDynamics::BlendRotation(a, b, -2.0f).Equals(a)) << "below 0 reads as 0";
    ExpectRotation(Yaw(45), BoneChainDynamics::BlendRotation(a, b, 0.5f), kChainAngleTolerance, "halfway");
    ExpectRotation(Yaw(90), BoneChainDynamics::BlendRotation(a, b, 3.0f), kChainAngleTolerance, "above 1 the blend clamps");
}

TEST_F(BoneChainStatics, RotationAngleInRadiansAndDegrees)
{
    EXPECT_NEAR(1.5707964f, BoneChainDynamics::RotationAngle(Yaw(90)), 1e-5f);
    EXPECT_NEAR(90.0f, BoneChainDynamics::RotationAngle(Yaw(90), true), 1e-3f);
    EXPECT_NEAR(1.5707964f, BoneChainDynamics::RotationAngle(Yaw(90), false), 1e-5f);
    EXPECT_EQ(0.0f, BoneChainDynamics::RotationAngle(Quaternion(0, 0, 0, 1.0000001f))) << "w a rounding step past 1 is no turn, not NaN";
}

// ---------------------------------------------------------------------------
// Weight and fades
// ---------------------------------------------------------------------------

class BoneChainWeight : public ::testing::Test
{
protected:
    BoneChainDynamics* m_Chain = nullptr;
    int m_Model = 0;

    void SetUp() override
    {
        Reset();
        m_Model = Add(-1, Vector3(0, 0, 0));
        const int bone = Add(m_Model, Vector3(0, 1, 0));
        m_Chain = ScriptNew<BoneChainDynamics>();
        Own(m_Chain, m_Model);
        AimBone* aim = ScriptNew<AimBone>();
        aim->bone = T(bone);
        ScriptListAdd(m_Chain->bones, aim);
        m_Chain->Start();
    }
    void TearDown() override { Reset(); }
};

TEST_F(BoneChainWeight, ConstructGivesTheDefaults)
{
    BoneChainDynamics* fresh = ScriptNew<BoneChainDynamics>();
    EXPECT_EQ(1.0f, fresh->weight);
    EXPECT_EQ(5.0f, fresh->smoothSpeed);
    EXPECT_EQ(0.005f, fresh->ikTolerance);
    EXPECT_EQ(20, fresh->ikIterations);
    EXPECT_TRUE(fresh->isValid);
    EXPECT_FALSE(fresh->drawDebug);
    EXPECT_TRUE(fresh->upVector.Equals(Vector3(0, 1, 0)));
    EXPECT_EQ(0, ScriptListCount(fresh->bones));
    EXPECT_EQ(0, ScriptListCount(fresh->limbs));
    AimBone* aim = ScriptNew<AimBone>();
    EXPECT_EQ(90.0f, aim->maxAngle);
    EXPECT_EQ(0, ScriptListCount(aim->children));
    EXPECT_EQ(3, ScriptNew<LimbIKChain>()->count);
}

TEST_F(BoneChainWeight, SetWeightClampsAndStopsAFade)
{
    const struct
    {
        float value;
        float expected;
    } cases[] = {{-1.0f, 0.0f}, {0.3f, 0.3f}, {2.0f, 1.0f}};
    for (const auto& c : cases)
    {
        m_Chain->weightVelocity = 0.5f;
        m_Chain->SetWeight(c.value);
        EXPECT_EQ(c.expected, m_Chain->get_Weight()) << c.value;
        EXPECT_EQ(0.0f, m_Chain->weightVelocity) << c.value;
        EXPECT_FALSE(m_Chain->IsFading());
    }
}

TEST_F(BoneChainWeight, FadesStartUnlessOneRunsOrAreForced)
{
    const struct
    {
        const char* what;
        float weight;
        float velocity;
        bool fadeIn;
        float duration;
        bool force;
        float expectedVelocity;
        float expectedWeight;
    } cases[] = {
        {"fade in from 0", 0.0f, 0.0f, true, 2.0f, false, 0.5f, 0.0f},
        {"fade in from 0.5", 0.5f, 0.0f, true, 2.0f, false, 0.25f, 0.5f},
        {"fade in at 1 stops the fade", 1.0f, -0.5f, true, 2.0f, false, 0.0f, 1.0f},
        {"fade in during a fade out is ignored", 0.5f, -0.25f, true, 1.0f, false, -0.25f, 0.5f},
        {"forced fade in replaces a fade out", 0.5f, -0.25f, true, 1.0f, true, 0.5f, 0.5f},
        {"fade out from 1", 1.0f, 0.0f, false, 4.0f, false, -0.25f, 1.0f},
        {"fade out at 0 stops the fade", 0.0f, 0.5f, false, 4.0f, false, 0.0f, 0.0f},
        {"fade out during a fade in is ignored", 0.5f, 0.25f, false, 1.0f, false, 0.25f, 0.5f},
        {"forced fade out replaces a fade in", 0.5f, 0.25f, false, 1.0f, true, -0.5f, 0.5f},
        {"a fade in of no time jumps", 0.25f, 0.0f, true, 0.0f, false, 0.0f, 1.0f},
        {"a fade out of no time jumps", 0.75f, 0.0f, false, -1.0f, false, 0.0f, 0.0f},
    };
    for (const auto& c : cases)
    {
        m_Chain->weight = c.weight;
        m_Chain->weightVelocity = c.velocity;
        if (c.fadeIn)
            m_Chain->FadeIn(c.duration, c.force);
        else
            m_Chain->FadeOut(c.duration, c.force);
        EXPECT_FLOAT_EQ(c.expectedVelocity, m_Chain->weightVelocity) << c.what;
        EXPECT_FLOAT_EQ(c.expectedWeight, m_Chain->weight) << c.what;
        EXPECT_EQ(c.expectedVelocity != 0.0f, m_Chain->IsFading()) << c.what;
    }
}

TEST_F(BoneChainWeight, FadeTimeLeftIsNegativeWhileFadingOut)
{
    m_Chain->weight = 0.0f;
    EXPECT_EQ(0.0f, m_Chain->FadeTimeLeft()) << "no fade";
    m_Chain->FadeIn(2.0f, false);
    EXPECT_FLOAT_EQ(2.0f, m_Chain->FadeTimeLeft());
    m_Chain->SetWeight(1.0f);
    m_Chain->FadeOut(4.0f, false);
    EXPECT_FLOAT_EQ(-4.0f, m_Chain->FadeTimeLeft());
    m_Chain->weightVelocity = NuvexEngine::Mathf::Epsilon * 5.0f;
    EXPECT_TRUE(m_Chain->IsFading());
    EXPECT_EQ(0.0f, m_Chain->FadeTimeLeft()) << "a velocity within ten epsilons has no time left";
}

TEST_F(BoneChainWeight, UpdateMovesTheWeightAndStopsAtTheEnds)
{
    DeltaTime() = 0.25f;
    m_Chain->weight = 0.0f;
    m_Chain->FadeIn(1.0f, false);
    const float expectedIn[] = {0.25f, 0.5f, 0.75f, 1.0f, 1.0f};
    for (float expected : expectedIn)
    {
        m_Chain->Update();
        EXPECT_FLOAT_EQ(expected, m_Chain->weight);
    }
    m_Chain->Update();
    EXPECT_EQ(1.0f, m_Chain->weight);
    EXPECT_FALSE(m_Chain->IsFading()) << "passing 1 ends the fade";

    m_Chain->FadeOut(0.6f, false);
    m_Chain->Update();
    m_Chain->Update();
    EXPECT_NEAR(1.0f / 6.0f, m_Chain->weight, 1e-6f);
    m_Chain->Update();
    EXPECT_EQ(0.0f, m_Chain->weight);
    EXPECT_FALSE(m_Chain->IsFading()) << "dropping below 0 ends the fade";
}

TEST_F(BoneChainWeight, UpdateDropsTheFadeOfAnInertChain)
{
    BoneChainDynamics* empty = ScriptNew<BoneChainDynamics>();
    empty->weight = 0.0f;
    empty->FadeIn(1.0f, false);
    empty->Update();
    EXPECT_EQ(0.0f, empty->weight);
    EXPECT_FALSE(empty->IsFading()) << "no bones";

    m_Chain->weight = 0.0f;
    m_Chain->FadeIn(1.0f, false);
    m_Chain->isValid = false;
    m_Chain->Update();
    EXPECT_EQ(0.0f, m_Chain->weight);
    EXPECT_FALSE(m_Chain->IsFading()) << "not valid";
}

// ---------------------------------------------------------------------------
// The chain
// ---------------------------------------------------------------------------

// A model at the origin with a spine at (0, 1, 0), a neck and a head on the
// spine's pivot (so the turns are plain yaws worked out by hand), every bone
// pointing forward. The chain runs head, neck, spine.
class BoneChainTest : public ::testing::Test
{
protected:
    int m_Model = 0;
    int m_Spine = 0;
    int m_Neck = 0;
    int m_Head = 0;
    BoneChainDynamics* m_Chain = nullptr;

    void SetUp() override
    {
        Reset();
        m_Model = Add(-1, Vector3(0, 0, 0));
        m_Spine = Add(m_Model, Vector3(0, 1, 0));
        m_Neck = Add(m_Spine, Vector3(0, 0, 0));
        m_Head = Add(m_Neck, Vector3(0, 0, 0));
        // One frame is enough for the pose to follow in full.
        DeltaTime() = 0.25f;
    }
    void TearDown() override { Reset(); }

    static AimBone* Bone(int node, float limit)
    {
        AimBone* aim = ScriptNew<AimBone>();
        aim->bone = T(node);
        aim->maxAngle = limit;
        aim->axis = BoneAxis::Forward;
        aim->parentAxis = BoneAxis::Forward;
        return aim;
    }
    BoneChainDynamics* Chain(std::initializer_list<AimBone*> bones, const Vector3& target)
    {
        m_Chain = ScriptNew<BoneChainDynamics>();
        Own(m_Chain, m_Model);
        for (AimBone* aim : bones)
            ScriptListAdd(m_Chain->bones, aim);
        m_Chain->target = target;
        return m_Chain;
    }
    BoneChainDynamics* HeadNeckSpine(float head, float neck, float spine, const Vector3& target)
    {
        return Chain({Bone(m_Head, head), Bone(m_Neck, neck), Bone(m_Spine, spine)}, target);
    }
    // The animation's pose for a frame: every bone straight.
    void AnimateStraight()
    {
        for (int node : {m_Spine, m_Neck, m_Head})
            Nodes()[node].localRotation = Quaternion::get_identity();
    }
    void ExpectLocalYaws(float spine, float neck, float head, const std::string& what)
    {
        ExpectRotation(Yaw(spine), Nodes()[m_Spine].localRotation, kChainAngleTolerance, what + ": spine");
        ExpectRotation(Yaw(neck), Nodes()[m_Neck].localRotation, kChainAngleTolerance, what + ": neck");
        ExpectRotation(Yaw(head), Nodes()[m_Head].localRotation, kChainAngleTolerance, what + ": head");
    }
};

// A point on the ray from the head's pivot at `yaw` degrees, 5 m away, at
// the head's height.
Vector3 ChainTargetAtYaw(float yaw)
{
    const float radians = yaw * 0.017453292f;
    return Vector3(5.0f * std::sin(radians), 1.0f, 5.0f * std::cos(radians));
}

TEST_F(BoneChainTest, StartRecordsThePoseAndSizesTheArrays)
{
    Nodes()[m_Neck].localRotation = Yaw(10);
    const int eye = Add(m_Model, Vector3(0, 1, 0.1f), Yaw(-20));
    Nodes()[eye].localRotation = Yaw(-20);
    AimBone* neck = Bone(m_Neck, 30);
    AimChildBone* child = ScriptNew<AimChildBone>();
    child->bone = T(eye);
    ScriptListAdd(neck->children, child);
    LimbIKChain* limb = ScriptNew<LimbIKChain>();
    limb->tip = T(m_Head);
    ScriptListAdd(Chain({Bone(m_Head, 30), neck}, ChainTargetAtYaw(0))->limbs, limb);
    // The model's own scale is the one the limbs were measured at.
    Nodes()[m_Model].localScale = Vector3(2, 2, 2);

    m_Chain->Start();
    EXPECT_TRUE(m_Chain->isValid);
    ASSERT_EQ(2, m_Chain->solvedLocalRotations->Length());
    ASSERT_EQ(2, m_Chain->previousLocalRotations->Length());
    ExpectRotation(Yaw(10), neck->initialLocalRotation, kChainAngleTolerance, "the neck's start pose");
    ExpectRotation(Yaw(10), (*m_Chain->previousLocalRotations)[1], kChainAngleTolerance, "last frame's pose is the start pose");
    ExpectRotation(Yaw(-20), child->initialLocalRotation, kChainAngleTolerance, "the child's local start pose");
    ExpectRotation(Yaw(-20), child->lastRotation, kChainAngleTolerance, "the child's world rotation");
    EXPECT_TRUE(m_Chain->lastScale.Equals(Vector3(2, 2, 2)));
    ASSERT_NE(nullptr, limb->lengths) << "the limbs are measured";
    EXPECT_EQ(2, limb->lengths->Length());
}

TEST_F(BoneChainTest, AMissingBoneOrChildLeavesTheChainInert)
{
    for (int missing = 0; missing < 3; ++missing)
    {
        AnimateStraight();
        AimBone* head = Bone(m_Head, 30);
        AimChildBone* child = ScriptNew<AimChildBone>();
        child->bone = T(m_Model);
        ScriptListAdd(head->children, child);
        AimBone* neck = Bone(m_Neck, 30);
        if (missing == 0)
            neck->bone = nullptr;
        else if (missing == 1)
            child->bone = nullptr;
        else  // a destroyed transform counts as missing
            neck->bone = static_cast<NuvexEngine::Transform*>(ScriptingObjectNew(ScriptingClassOf<NuvexEngine::Transform>()));
        HeadNeckSpine(30, 30, 90, ChainTargetAtYaw(90));
        ScriptListSet(m_Chain->bones, 1, neck);
        ScriptListSet(m_Chain->bones, 0, head);

        m_Chain->Start();
        EXPECT_FALSE(m_Chain->isValid) << "case " << missing;
        EXPECT_EQ(3, m_Chain->solvedLocalRotations->Length()) << "the arrays are sized before the check";
        m_Chain->LateUpdate();
        ExpectLocalYaws(0, 0, 0, "inert chain " + std::to_string(missing));
    }
}

TEST_F(BoneChainTest, AtWeightZeroTheChainOnlyRecordsTheAnimatedPose)
{
    const int eye = Add(m_Model, Vector3(0, 1, 0), Yaw(5));
    AimBone* head = Bone(m_Head, 30);
    AimChildBone* child = ScriptNew<AimChildBone>();
    child->bone = T(eye);
    ScriptListAdd(head->children, child);
    Chain({head, Bone(m_Neck, 30), Bone(m_Spine, 90)}, ChainTargetAtYaw(90));
    m_Chain->Start();
    m_Chain->SetWeight(0.0f);

    // The animation moves the neck and the eye.
    Nodes()[m_Neck].localRotation = Yaw(15);
    Nodes()[eye].localRotation = Yaw(-8);
    m_Chain->LateUpdate();
    ExpectLocalYaws(0, 15, 0, "weight 0");
    ExpectRotation(Yaw(15), (*m_Chain->previousLocalRotations)[1], kChainAngleTolerance, "last frame's pose follows the animation");
    ExpectRotation(Yaw(-8), child->lastRotation, kChainAngleTolerance, "the child's world rotation is recorded");
    ExpectRotation(Yaw(-8), Nodes()[eye].localRotation, kChainAngleTolerance, "the child is not turned");
}

TEST_F(BoneChainTest, TargetAlongTheFirstBonesAxisMovesNothing)
{
    HeadNeckSpine(30, 30, 90, Vector3(0, 1, 7));
    m_Chain->Start();
    m_Chain->LateUpdate();
    ExpectLocalYaws(0, 0, 0, "on axis");
}

TEST_F(BoneChainTest, TargetWithinTheFirstBonesLimitTurnsOnlyIt)
{
    HeadNeckSpine(90, 30, 90, ChainTargetAtYaw(45));
    m_Chain->Start();
    m_Chain->LateUpdate();
    ExpectLocalYaws(0, 0, 45, "within the head's limit");
    ExpectVector(Vector3(0.70710678f, 0, 0.70710678f), T(m_Head)->get_forward(), kChainPositionTolerance, "the head looks at the target");
}

TEST_F(BoneChainTest, EachBoneTurnsToItsLimitAndHandsTheRestOn)
{
    // 90 degrees: the head takes 30, the neck 30, the spine the last 30.
    HeadNeckSpine(30, 30, 90, ChainTargetAtYaw(90));
    m_Chain->Start();
    m_Chain->LateUpdate();
    ExpectLocalYaws(30, 30, 30, "spread over the chain");
    ExpectVector(Vector3(1, 0, 0), T(m_Head)->get_forward(), kChainPositionTolerance, "the head looks at the target");
    ExpectRotation(Yaw(30), (*m_Chain->previousLocalRotations)[0], kChainAngleTolerance, "the applied pose is kept for the next frame");
}

TEST_F(BoneChainTest, TargetBehindIsAHalfTurnAboutUpCutByTheLimits)
{
    HeadNeckSpine(30, 30, 90, Vector3(0, 1, -5));
    m_Chain->Start();
    m_Chain->LateUpdate();
    ExpectLocalYaws(90, 30, 30, "behind");
    ExpectRotation(Yaw(150), T(m_Head)->get_rotation(), kChainAngleTolerance, "the head's world turn");
}

TEST_F(BoneChainTest, ABoneBentPastItsLimitIsNotPulledBackButBendsNoFurther)
{
    const struct
    {
        const char* what;
        float targetYaw;
        float neck;
        float head;
    } cases[] = {
        // 20 degrees further out: the head keeps its 50, the neck takes 20.
        {"further out", 70, 20, 50},
        // Back towards straight: the head may turn back, alone.
        {"back in", 40, 0, 40},
    };
    for (const auto& c : cases)
    {
        AnimateStraight();
        Chain({Bone(m_Head, 30), Bone(m_Neck, 30)}, ChainTargetAtYaw(c.targetYaw));
        m_Chain->Start();
        AnimateStraight();
        Nodes()[m_Head].localRotation = Yaw(50);
        m_Chain->LateUpdate();
        ExpectLocalYaws(0, c.neck, c.head, c.what);
    }
}

TEST_F(BoneChainTest, UpBiasPullsTheTurnAxisTowardsUpOnTheTargetsSide)
{
    const struct
    {
        const char* what;
        Vector3 target;
        float upBias;
        Vector3 forward;
    } cases[] = {
        // Up and ahead: a pitch about -x without bias, a yaw with full bias.
        {"no bias", Vector3(0, 6, 5), 0.0f, Vector3(0, 0.70710678f, 0.70710678f)},
        {"full bias", Vector3(0, 6, 5), 1.0f, Vector3(0.70710678f, 0, 0.70710678f)},
        {"half bias", Vector3(0, 6, 5), 0.5f, Vector3(0.5f, 0.5f, 0.70710678f)},
        // Up, ahead and to the left: the pull is towards down, a yaw left
        // by the whole angle of 54.7356 degrees.
        {"full bias, left", Vector3(-5, 6, 5), 1.0f, Vector3(-0.81649658f, 0, 0.57735027f)},
    };
    for (const auto& c : cases)
    {
        AnimateStraight();
        AimBone* head = Bone(m_Head, 90);
        head->upBias = c.upBias;
        Chain({head, Bone(m_Neck, 30)}, c.target);
        m_Chain->Start();
        AnimateStraight();
        m_Chain->LateUpdate();
        ExpectVector(c.forward, T(m_Head)->get_forward(), kChainPositionTolerance, c.what);
    }
}

TEST_F(BoneChainTest, ABoneWithoutParentTurnsWithoutLimitAndEndsTheChain)
{
    const int loose = Add(-1, Vector3(0, 1, 0));
    Chain({Bone(loose, 10), Bone(m_Neck, 30)}, Vector3(5, 1, -5));
    m_Chain->Start();
    m_Chain->LateUpdate();
    ExpectRotation(Yaw(135), Nodes()[loose].localRotation, kChainAngleTolerance, "the whole turn");
    ExpectLocalYaws(0, 0, 0, "the chain ends at the loose bone");
}

TEST_F(BoneChainTest, SmoothingFollowsTheSolvedPoseFrameByFrame)
{
    // 5 per second over 0.1 s: half of the way each frame.
    DeltaTime() = 0.1f;
    HeadNeckSpine(90, 30, 90, ChainTargetAtYaw(45));
    m_Chain->Start();
    const float expected[] = {22.5f, 33.75f, 39.375f};
    for (float head : expected)
    {
        AnimateStraight();
        m_Chain->LateUpdate();
        ExpectLocalYaws(0, 0, head, "frame towards 45");
    }
}

TEST_F(BoneChainTest, APartialWeightBlendsTheSolveWithTheAnimation)
{
    const struct
    {
        const char* what;
        float deltaTime;
        Quaternion head;
    } cases[] = {
        // speed x time 1: the weighted solve (half of 45) at once.
        {"full follow", 0.2f, Yaw(22.5f)},
        // speed x time 0.5 at weight 0.5: k = 0.75 of the way to 22.5. The
        // engine blends rotations this close linearly and normalises:
        // (0, 0.75 sin 11.25, 0, 1 - 0.75 (1 - cos 11.25)) normalised.
        {"three quarters", 0.1f, Quaternion(0, 0.14684777f, 0, 0.98915917f)},
    };
    for (const auto& c : cases)
    {
        AnimateStraight();
        DeltaTime() = c.deltaTime;
        HeadNeckSpine(90, 30, 90, ChainTargetAtYaw(45));
        m_Chain->Start();
        m_Chain->SetWeight(0.5f);
        AnimateStraight();
        m_Chain->LateUpdate();
        ExpectRotation(c.head, Nodes()[m_Head].localRotation, kChainAngleTolerance, std::string(c.what) + ": head");
        ExpectRotation(Quaternion::get_identity(), Nodes()[m_Neck].localRotation, kChainAngleTolerance, std::string(c.what) + ": neck");
        ExpectRotation(Yaw(22.5f), (*m_Chain->solvedLocalRotations)[0], kChainAngleTolerance, std::string(c.what) + ": weighted solve");
    }
}

TEST_F(BoneChainTest, ChildBonesFollowTheirBonesWeightedTurn)
{
    // Eyes kept outside the chain's hierarchy: their world rotation takes
    // the head's turn, blended from last frame's by the smoothing factor.
    const int eye = Add(m_Model, Vector3(0, 1, 0), Yaw(-10));
    const int tail = Add(m_Model, Vector3(0, 0.5f, 0), Yaw(7));
    AimBone* head = Bone(m_Head, 45);
    AimChildBone* eyeBone = ScriptNew<AimChildBone>();
    eyeBone->bone = T(eye);
    ScriptListAdd(head->children, eyeBone);
    AimBone* spine = Bone(m_Spine, 90);
    AimChildBone* tailBone = ScriptNew<AimChildBone>();
    tailBone->bone = T(tail);
    ScriptListAdd(spine->children, tailBone);
    Chain({head, Bone(m_Neck, 90), spine}, ChainTargetAtYaw(45));
    m_Chain->Start();
    Nodes()[tail].localRotation = Yaw(12);

    m_Chain->LateUpdate();
    ExpectRotation(Yaw(35), T(eye)->get_rotation(), kChainAngleTolerance, "the eye turns with the head");
    ExpectRotation(Yaw(35), eyeBone->lastRotation, kChainAngleTolerance, "and records it");
    ExpectRotation(Yaw(12), T(tail)->get_rotation(), kChainAngleTolerance, "a bone the chain did not reach keeps its children");
    ExpectRotation(Yaw(12), tailBone->lastRotation, kChainAngleTolerance, "whose pose is recorded");

    // Half of the way: from last frame's 35 towards 35 + 45.
    DeltaTime() = 0.1f;
    AnimateStraight();
    m_Chain->LateUpdate();
    ExpectRotation(Yaw(57.5f), T(eye)->get_rotation(), kChainAngleTolerance, "smoothed from last frame");
}

TEST_F(BoneChainTest, RestorePoseResetsTheBoneBeforeTheSolve)
{
    for (bool restore : {false, true})
    {
        AnimateStraight();
        AimBone* neck = Bone(m_Neck, 30);
        neck->restorePose = restore;
        Chain({Bone(m_Head, 30), neck}, Vector3(0, 1, 5));
        m_Chain->Start();
        // The animation turns the neck; the target is straight ahead.
        Nodes()[m_Neck].localRotation = Yaw(20);
        Nodes()[m_Head].localRotation = Quaternion::get_identity();
        m_Chain->LateUpdate();
        if (restore)
            ExpectLocalYaws(0, 0, 0, "restored: nothing left to turn");
        else
            ExpectLocalYaws(0, 20, -20, "kept: the head turns back");
    }
}

TEST_F(BoneChainTest, AScaleChangeMeasuresTheLimbsAgain)
{
    const int hand = Add(m_Head, Vector3(0, 0, 0.5f));
    LimbIKChain* limb = ScriptNew<LimbIKChain>();
    limb->tip = T(hand);
    limb->count = 2;
    ScriptListAdd(HeadNeckSpine(30, 30, 90, Vector3(0, 1, 5))->limbs, limb);
    m_Chain->Start();
    EXPECT_FLOAT_EQ(0.5f, limb->totalLength);

    m_Chain->LateUpdate();
    EXPECT_FLOAT_EQ(0.5f, limb->totalLength) << "same scale";
    Nodes()[m_Model].localScale = Vector3(2, 2, 2);
    m_Chain->LateUpdate();
    EXPECT_FLOAT_EQ(1.0f, limb->totalLength);
    EXPECT_TRUE(m_Chain->lastScale.Equals(Vector3(2, 2, 2)));
}

TEST_F(BoneChainTest, LimbsKeepTheHandWhereTheAnimationPutItWhileTheBodyTurns)
{
    // A real spine this time: the head half a metre above it, an arm from a
    // shoulder on the spine to a hand in front.
    Nodes()[m_Head].localPosition = Vector3(0, 0.5f, 0);
    const int shoulder = Add(m_Spine, Vector3(0.3f, 0.3f, 0));
    const int elbow = Add(shoulder, Vector3(0, -0.4f, 0.2f));
    const int hand = Add(elbow, Vector3(0, 0, 0.4f), Yaw(-30));
    LimbIKChain* arm = ScriptNew<LimbIKChain>();
    arm->tip = T(hand);
    // The head turns 5 degrees, the spine the rest.
    Chain({Bone(m_Head, 5), Bone(m_Spine, 90)}, Vector3(3, 1.5f, 5));
    ScriptListAdd(m_Chain->limbs, arm);
    m_Chain->ikTolerance = 0.0001f;
    m_Chain->Start();
    const Vector3 handBefore = T(hand)->get_position();
    const Quaternion handRotation = T(hand)->get_rotation();

    m_Chain->LateUpdate();
    EXPECT_GT(BoneChainDynamics::RotationAngle(Nodes()[m_Spine].localRotation, true), 20.0f) << "the spine has turned";
    ExpectVector(handBefore, T(hand)->get_position(), 0.001f, "the hand");
    ExpectRotation(handRotation, T(hand)->get_rotation(), kChainAngleTolerance, "the hand's rotation");
    EXPECT_NEAR(arm->lengths->Begin()[0], Vector3::Distance(T(hand)->get_position(), T(elbow)->get_position()), 1e-4f) << "the forearm keeps its length";
}
}  // namespace
