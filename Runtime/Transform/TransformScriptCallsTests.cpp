#include "Runtime/Math/MathTestHelpers.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Transform/TransformTestFixture.h"

using namespace transformtests;

namespace
{
class TransformScriptCallsTest : public TransformTest
{
protected:
    static Vector3f Forward(const Transform& t) { return RotateVectorByQuat(t.GetRotation(), Vector3f::zAxis); }
    static Vector3f Up(const Transform& t) { return RotateVectorByQuat(t.GetRotation(), Vector3f::yAxis); }
};
} // namespace

TEST_F(TransformScriptCallsTest, LookAtItsOwnPositionChangesNothing)
{
    Transform* t = MakeTransform("Pitcher");
    t->SetPosition(Vector3f(1, 2, 3));
    const Quaternionf turned = EulerToQuaternion(Vector3f(0.3f, 0.2f, 0.1f), kOrderZXY);
    t->SetRotation(turned);
    const Quaternionf before = t->GetRotation();
    t->LookAt(Vector3f(1, 2, 3), Vector3f(0, 1, 0));
    EXPECT_TRUE(RotationsNear(before, t->GetRotation(), 0.0f));
    t->LookAt(Vector3f(1, 2, 3.000001f), Vector3f(0, 1, 0));
    EXPECT_TRUE(RotationsNear(before, t->GetRotation(), 0.0f)) << "closer than 1e-5";
}

TEST_F(TransformScriptCallsTest, LookAtStraightUpWithUpAlongTheDirectionTurnsForwardOntoIt)
{
    Transform* t = MakeTransform("Catcher");
    t->SetPosition(Vector3f(2, 0, -1));
    t->LookAt(Vector3f(2, 10, -1), Vector3f(0, 1, 0));
    EXPECT_TRUE(VectorsNear(Vector3f(0, 1, 0), Forward(*t), 1e-5f));
}

TEST_F(TransformScriptCallsTest, LookAtAnOrdinaryTargetUsesTheLookRotationInWorldSpace)
{
    Transform* parent = MakeTransform("Dugout");
    parent->SetRotation(EulerToQuaternion(Vector3f(0, 1.0f, 0), kOrderZXY));
    parent->SetPosition(Vector3f(5, 0, 0));
    Transform* t = MakeTransform("Batter", parent);
    t->SetLocalPosition(Vector3f(0, 1, 2));
    const Vector3f target(-3, 4, 7);
    const Vector3f up(0, 1, 0);
    t->LookAt(target, up);

    const Vector3f direction = target - t->GetPosition();
    Quaternionf expected = Quaternionf::identity;
    ASSERT_TRUE(LookRotationToQuaternion(direction, up, expected));
    EXPECT_TRUE(RotationsNear(expected, t->GetRotation(), 1e-5f));
    EXPECT_TRUE(VectorsNear(Normalize(direction), Forward(*t), 1e-5f));
    EXPECT_GT(Up(*t).y, 0.0f) << "up stays on the side of the hint";
}

TEST_F(TransformScriptCallsTest, GetChildCheckedRefusesIndicesOutsideTheChildren)
{
    Transform* parent = MakeTransform("Bench");
    Transform* child = MakeTransform("Player", parent);
    struct Row
    {
        int32_t index;
        Transform* child;
        const char* error;
    };
    const Row rows[] = {{0, child, nullptr}, {-1, nullptr, "Transform child out of bounds"}, {1, nullptr, "Transform child out of bounds"}};
    for (const Row& r : rows)
    {
        const char* error = nullptr;
        EXPECT_EQ(parent->GetChildChecked(r.index, &error), r.child) << r.index;
        if (r.error != nullptr)
            EXPECT_STREQ(error, r.error) << r.index;
        else
            EXPECT_EQ(error, nullptr) << r.index;
    }
}

TEST_F(TransformScriptCallsTest, SetParentKeepsTheWorldPoseWithTheFlagAndTheLocalPoseWithout)
{
    Transform* stand = MakeTransform("Stand");
    stand->SetPosition(Vector3f(10, 0, 0));
    Transform* fan = MakeTransform("Fan");
    fan->SetPosition(Vector3f(1, 2, 3));

    EXPECT_TRUE(fan->SetParentKeepWorld(stand, true));
    EXPECT_EQ(fan->GetParent(), stand);
    EXPECT_TRUE(VectorsNear(Vector3f(1, 2, 3), fan->GetPosition(), 1e-5f));
    EXPECT_TRUE(VectorsNear(Vector3f(-9, 2, 3), fan->GetLocalPosition(), 1e-5f));

    EXPECT_TRUE(fan->SetParentKeepWorld(nullptr, false));
    EXPECT_EQ(fan->GetParent(), nullptr) << "a null parent makes a root";
    EXPECT_TRUE(VectorsNear(Vector3f(-9, 2, 3), fan->GetLocalPosition(), 1e-5f)) << "the local position stays";
    EXPECT_TRUE(VectorsNear(Vector3f(-9, 2, 3), fan->GetPosition(), 1e-5f)) << "the world position follows";

    EXPECT_TRUE(fan->SetParentKeepWorld(stand, false));
    EXPECT_TRUE(VectorsNear(Vector3f(1, 2, 3), fan->GetPosition(), 1e-5f));
    EXPECT_FALSE(stand->SetParentKeepWorld(fan, true)) << "a parent below the transform is refused";
}

TEST_F(TransformScriptCallsTest, IsChildOfForwardIsTrueForItselfAndItsAncestors)
{
    Transform* root = MakeTransform("Stadium");
    Transform* field = MakeTransform("Field", root);
    Transform* base = MakeTransform("Base", field);
    Transform* other = MakeTransform("Other", root);
    EXPECT_TRUE(base->IsChildOfForward(*base));
    EXPECT_TRUE(base->IsChildOfForward(*field));
    EXPECT_TRUE(base->IsChildOfForward(*root));
    EXPECT_FALSE(base->IsChildOfForward(*other));
    EXPECT_FALSE(root->IsChildOfForward(*base));
}
