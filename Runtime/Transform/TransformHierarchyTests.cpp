#include "Runtime/Transform/TransformHierarchy.h"
#include "Runtime/Transform/TransformTestFixture.h"

using namespace transformtests;

namespace
{
class TransformHierarchyTest : public TransformTest
{
};

std::vector<int32_t> ListFrom(const TransformHierarchy& h, int32_t first)
{
    std::vector<int32_t> slots;
    for (int32_t s = first; s != -1 && slots.size() <= h.capacity; s = h.nextIndices[s])
        slots.push_back(s);
    return slots;
}
} // namespace

TEST_F(TransformHierarchyTest, NewBlockHasEverySlotFreeInOrder)
{
    TransformHierarchy* h = CreateTransformHierarchy(4, kMemTransform);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->capacity, 4u);
    EXPECT_EQ(h->firstFree, 0);
    EXPECT_EQ(ListFrom(*h, 0), (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(h->prevIndices[0], -1);
    EXPECT_EQ(h->prevIndices[3], 2);
    EXPECT_EQ(h->dispatchQueueIndex, -1);
    EXPECT_EQ(h->combinedChanged, 0u);
    EXPECT_EQ(h->combinedInterest, 0u);
    EXPECT_EQ(h->memoryLabel, kMemTransformId);
    EXPECT_TRUE(h->fence.IsEmpty());
    EXPECT_EQ(reinterpret_cast<uintptr_t>(h->localTRS) % 16, 0u) << "the local values are 16-byte aligned";
    // The block copies the kind masks of the change dispatch.
    EXPECT_EQ(h->translationSystems, Dispatch().GetKindMask(KindBit(kTransformChangeTranslation)));
    EXPECT_EQ(h->scaleSystems, Dispatch().GetKindMask(KindBit(kTransformChangeScale)));
    DestroyTransformHierarchy(h);
}

TEST_F(TransformHierarchyTest, SlotListPrimitivesKeepBothListsLinked)
{
    TransformHierarchy* h = CreateTransformHierarchy(6, kMemTransform);
    // Occupy slots 0..3 as one list; 4 and 5 stay free.
    TakeLeadingFreeRun(*h, 3);
    EXPECT_EQ(h->firstFree, 4);
    EXPECT_EQ(h->prevIndices[4], -1);
    EXPECT_EQ(ListFrom(*h, 0), (std::vector<int32_t>{0, 1, 2, 3}));

    UnlinkRun(*h, 1, 2);
    EXPECT_EQ(ListFrom(*h, 0), (std::vector<int32_t>{0, 3}));
    EXPECT_EQ(h->prevIndices[3], 0);
    EXPECT_EQ(ListFrom(*h, 1), (std::vector<int32_t>{1, 2}));

    LinkRunAfter(*h, 3, 1, 2);
    EXPECT_EQ(ListFrom(*h, 0), (std::vector<int32_t>{0, 3, 1, 2}));
    EXPECT_EQ(h->prevIndices[1], 3);

    UnlinkRun(*h, 3, 3);
    FreeRun(*h, 3, 3);
    EXPECT_EQ(ListFrom(*h, 0), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(ListFrom(*h, h->firstFree), (std::vector<int32_t>{3, 4, 5}));
    EXPECT_EQ(h->prevIndices[4], 3);
    DestroyTransformHierarchy(h);
}

TEST_F(TransformHierarchyTest, TypeFlagsFollowTheScale)
{
    struct Case
    {
        Vector3f scale;
        uint32_t flags;
    };
    const Case cases[] = {
        {Vector3f(1, 1, 1), 0},
        {Vector3f(0, 0, 0), 1},
        {Vector3f(1.00005f, 1.00005f, 1.00005f), 0},
        {Vector3f(2, 2, 2), 1},
        {Vector3f(-1, 1, 1), 6},
        {Vector3f(-1, -1, 1), 2},
        {Vector3f(-2, -2, -2), 6},
        {Vector3f(1, 2, 1), 2},
        {Vector3f(-0.0f, 1, 1), 6},
        {Vector3f(2, 2, 2.00009f), 1},
        {Vector3f(2, 2, 2.0002f), 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComputeLocalTransformType(c.scale), c.flags)
            << c.scale.x << ", " << c.scale.y << ", " << c.scale.z;
}

TEST_F(TransformHierarchyTest, WorldTypeCombinesAncestors)
{
    Transform* a = MakeTransform("a");
    Transform* b = MakeTransform("b", a);
    Transform* c = MakeTransform("c", b);
    a->SetLocalScale(Vector3f(-1, 1, 1));
    EXPECT_EQ(c->GetTransformType(), 6u) << "one mirror below";
    b->SetLocalScale(Vector3f(1, -1, 1));
    EXPECT_EQ(c->GetTransformType(), 2u) << "two mirrors cancel; still non-uniform";
    a->SetLocalScale(Vector3f(2, 2, 2));
    b->SetLocalScale(Vector3f(3, 3, 3));
    EXPECT_EQ(c->GetTransformType(), 1u);
    c->SetLocalScale(Vector3f(1, 2, 3));
    EXPECT_EQ(c->GetTransformType(), 2u) << "non-uniform clears uniform";
}

TEST_F(TransformHierarchyTest, TreeLivesInOneBlockInDepthFirstOrder)
{
    Transform* root = MakeTransform("root");
    Transform* a = MakeTransform("a", root);
    MakeTransform("a1", a);
    MakeTransform("a2", a);
    Transform* b = MakeTransform("b", root);
    MakeTransform("b1", b);
    ExpectConsistentBlock(*root);
    const TransformHierarchy& h = *root->GetTransformAccess().hierarchy;
    EXPECT_EQ(h.deepChildCounts[0], 6u);
    EXPECT_EQ(h.deepChildCounts[a->GetTransformAccess().index], 3u);
    // All six share the block.
    for (int32_t slot : ListFrom(h, 0))
        EXPECT_EQ(h.transforms[slot]->GetTransformAccess().hierarchy, &h);
}

TEST_F(TransformHierarchyTest, SubtreeCopiesKeepOrHideBookkeepingByKind)
{
    Transform* root = MakeTransform("root");
    Transform* child = MakeTransform("child", root);
    TransformHierarchy& source = *root->GetTransformAccess().hierarchy;
    const uint32_t c = child->GetTransformAccess().index;
    source.interestedSystems[c] = 0b1110;
    source.changedSystems[c] = 0b0100;
    source.hierarchySystemInterest[c] = 0b11;

    TransformHierarchy* normal = CreateTransformHierarchy(1, kMemTransform);
    CopySubtreeToNewHierarchy(source, c, *normal, 0b0010, 0b1000, 0b01, false);
    EXPECT_EQ(normal->interestedSystems[0], 0b1110u);
    EXPECT_EQ(normal->changedSystems[0], 0b1100u) << "extra changed systems join, limited to interest";
    EXPECT_EQ(normal->hierarchySystemInterest[0], 0b11u);
    EXPECT_EQ(normal->combinedChanged, 0b1100u);
    EXPECT_EQ(normal->transforms[0], child);

    TransformHierarchy* clone = CreateTransformHierarchy(1, kMemTransform);
    CopySubtreeToNewHierarchy(source, c, *clone, 0b0010, 0b1000, 0b01, true);
    EXPECT_EQ(clone->interestedSystems[0], 0b0010u) << "only type-based interest survives a clone";
    EXPECT_EQ(clone->changedSystems[0], 0u);
    EXPECT_EQ(clone->hierarchySystemInterest[0], 0b01u);
    EXPECT_EQ(clone->firstFree, -1);
    DestroyTransformHierarchy(normal);
    DestroyTransformHierarchy(clone);
}

TEST_F(TransformHierarchyTest, CopyIntoATreeTakesTheFreeListHead)
{
    Transform* root = MakeTransform("root");
    MakeTransform("child", root);
    TransformHierarchy& source = *root->GetTransformAccess().hierarchy;

    TransformHierarchy* target = CreateTransformHierarchy(5, kMemTransform);
    TakeLeadingFreeRun(*target, 0); // slot 0 occupied
    int32_t first = -1, last = -1;
    CopySubtreeToHierarchy(source, 0, *target, first, last, 0, 0, 0, false);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 2);
    EXPECT_EQ(target->nextIndices[1], 2) << "the copy is already chained";
    EXPECT_EQ(target->nextIndices[2], -1);
    EXPECT_EQ(target->firstFree, 3);
    EXPECT_EQ(target->prevIndices[3], -1);
    DestroyTransformHierarchy(target);
}

TEST_F(TransformHierarchyTest, SetLocalTRSWritesValuesAndTypeWithoutMarks)
{
    Transform* t = MakeTransform("t");
    TransformHierarchy& h = *t->GetTransformAccess().hierarchy;
    h.changedSystems[0] = 0;
    h.combinedChanged = 0;
    SetLocalTRS(h, 0, Vector3f(1, 2, 3), Quaternionf(0, 0, 0, 1), Vector3f(-1, 1, 1));
    EXPECT_EQ(t->GetLocalPosition(), Vector3f(1, 2, 3));
    EXPECT_EQ(h.transformTypes[0], 6u);
    EXPECT_EQ(h.changedSystems[0], 0u);
    EXPECT_EQ(h.combinedChanged, 0u);
}

TEST_F(TransformHierarchyTest, DestroyingAQueuedBlockMovesTheLastQueuedIntoItsPlace)
{
    TransformHierarchy* blocks[3];
    for (TransformHierarchy*& h : blocks)
    {
        h = CreateTransformHierarchy(1, kMemTransform);
        h->combinedChanged = 1ull << 40; // a change of a system other than has-changed
        Dispatch().QueueHierarchy(*h);
    }
    ASSERT_EQ(Dispatch().GetQueueLength(), 3u);
    DestroyTransformHierarchy(blocks[0]);
    EXPECT_EQ(Dispatch().GetQueueLength(), 2u);
    EXPECT_EQ(Dispatch().GetQueuedHierarchy(0), blocks[2]);
    EXPECT_EQ(blocks[2]->dispatchQueueIndex, 0);
    EXPECT_EQ(Dispatch().GetQueuedHierarchy(1), blocks[1]);
    DestroyTransformHierarchy(blocks[1]);
    DestroyTransformHierarchy(blocks[2]);
    EXPECT_EQ(Dispatch().GetQueueLength(), 0u);
}

TEST_F(TransformHierarchyTest, ClonedTransformsTakeTheirSlotsFathersAndChildren)
{
    // Source tree: s0 { s1 { s2 }, s3 }.
    Transform* s0 = MakeTransform("s0");
    Transform* s1 = MakeTransform("s1", s0);
    MakeTransform("s2", s1);
    MakeTransform("s3", s0);
    TransformHierarchy& source = *s0->GetTransformAccess().hierarchy;

    // Clone transforms (without game objects) filled into a fresh block the
    // way cloning does.
    Transform* clones[4];
    for (Transform*& c : clones)
        c = Make<Transform>();
    TransformHierarchy* target = CreateTransformHierarchy(4, kMemTransform);
    CopySubtreeToNewHierarchy(source, 0, *target, 0, 0, 0, true);
    Transform* sourcePerSlot[4];
    int32_t sourceToClone[4];
    int32_t slot = 0;
    for (int32_t k = 0; k < 4; ++k, slot = source.nextIndices[slot])
    {
        sourcePerSlot[k] = source.transforms[slot];
        sourceToClone[slot] = k;
        target->transforms[k] = clones[k];
    }
    for (int32_t k = 0; k < 4; ++k)
    {
        const int32_t sourceParent = source.parentIndices[sourcePerSlot[k]->GetTransformAccess().index];
        target->parentIndices[k] = sourceParent == -1 ? -1 : sourceToClone[sourceParent];
    }
    UpdateClonedTransformsFromHierarchy(*target, sourcePerSlot, sourceToClone, 0);
    EXPECT_EQ(clones[0]->GetParent(), nullptr);
    EXPECT_EQ(clones[1]->GetParent(), clones[0]);
    EXPECT_EQ(clones[2]->GetParent(), clones[1]);
    EXPECT_EQ(clones[3]->GetParent(), clones[0]);
    ASSERT_EQ(clones[0]->GetChildrenCount(), 2);
    EXPECT_EQ(clones[0]->GetChild(0), clones[1]);
    EXPECT_EQ(clones[0]->GetChild(1), clones[3]);
    EXPECT_EQ(clones[2]->GetTransformAccessNoSync().hierarchy, target);
    EXPECT_EQ(clones[2]->GetTransformAccessNoSync().index, 2u);
    ExpectConsistentBlock(*clones[0]);
}
