#include "Runtime/Transform/TransformAccessArrayRegistry.h"
#include "Runtime/Transform/TransformTestFixture.h"

using namespace transformtests;

namespace
{
class TransformAccessArrayRegistryTest : public TransformTest
{
};
} // namespace

TEST_F(TransformAccessArrayRegistryTest, SystemsAreRegisteredAtStartUp)
{
    ASSERT_GE(GetTransformAccessArrayChangeSystem(), 0);
    ASSERT_GE(GetTransformAccessArrayDestroySystem(), 0);
    EXPECT_STREQ(HierarchyDispatch().GetSystemName(GetTransformAccessArrayChangeSystem()),
                 "kTransformAccessArrayChangeHandle");
    EXPECT_STREQ(HierarchyDispatch().GetSystemName(GetTransformAccessArrayDestroySystem()),
                 "kTransformAccessArrayDestroyHandle");
}

TEST_F(TransformAccessArrayRegistryTest, ElementsFollowTheirTransformsToNewStorage)
{
    Transform* t = MakeTransform("t");
    Transform* u = MakeTransform("u");
    TransformAccess elements[3];
    TransformAccessArrayStorage first{elements, 3, false};
    TransformAccess more[1];
    TransformAccessArrayStorage second{more, 1, false};
    RegisterTransformAccessArrayElement(first, 0, *t);
    RegisterTransformAccessArrayElement(first, 2, *u);
    RegisterTransformAccessArrayElement(second, 0, *t);
    EXPECT_EQ(GetTransformAccessArrayEntryCount(t->GetInstanceID()), 2u);
    const TransformAccess a = t->GetTransformAccess();
    EXPECT_TRUE(HierarchyDispatch().IsSystemInterested(*a.hierarchy, a.index, GetTransformAccessArrayChangeSystem()));
    EXPECT_TRUE(HierarchyDispatch().IsSystemInterested(*a.hierarchy, a.index, GetTransformAccessArrayDestroySystem()));
    first.dirty = second.dirty = false;

    ASSERT_TRUE(t->SetParent(u)); // into u's block: storage changed
    EXPECT_EQ(elements[0], t->GetTransformAccess());
    EXPECT_EQ(more[0], t->GetTransformAccess());
    EXPECT_TRUE(first.dirty);
    EXPECT_TRUE(second.dirty);

    UnregisterTransformAccessArray(second);
    EXPECT_EQ(GetTransformAccessArrayEntryCount(t->GetInstanceID()), 1u);
    UnregisterTransformAccessArray(first);
    EXPECT_EQ(GetTransformAccessArrayEntryCount(u->GetInstanceID()), 0u);
}

TEST_F(TransformAccessArrayRegistryTest, DestroyedTransformsLeaveEmptyElements)
{
    Transform* root = MakeTransform("root");
    Transform* t = MakeTransform("t", root);
    TransformAccess elements[1];
    TransformAccessArrayStorage array{elements, 1, false};
    RegisterTransformAccessArrayElement(array, 0, *t);
    const TransformAccess a = t->GetTransformAccess();
    array.dirty = false;
    t->RemoveFromParent(1);
    EXPECT_EQ(elements[0], TransformAccess{});
    EXPECT_TRUE(array.dirty);
    EXPECT_EQ(GetTransformAccessArrayEntryCount(t->GetInstanceID()), 0u);
    EXPECT_FALSE(HierarchyDispatch().IsSystemInterested(*a.hierarchy, a.index, GetTransformAccessArrayChangeSystem()))
        << "the slot's interest bits are cleared";
    DestroyObjectImmediateInternal(&t->GetGameObject());
    DestroyObjectImmediateInternal(t);
}
