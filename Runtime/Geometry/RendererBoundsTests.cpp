#include "Runtime/Geometry/RendererBounds.h"

#include <cmath>

#include <gtest/gtest.h>

#include "Runtime/Geometry/AABB.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Quaternion.h"

namespace
{
    // Stand-ins for a renderer and its game object: the queries only pass
    // them through the registered functions, which cast them back.
    struct FakeRenderer
    {
        AABB worldBounds;
        AABB localBounds;
        Matrix4x4f worldMatrix;
        Matrix4x4f worldToLocalOfTransform;
    };

    struct FakeGameObject
    {
        FakeRenderer* renderer;
    };

    FakeRenderer& Fake(Renderer& r) { return reinterpret_cast<FakeRenderer&>(r); }

    const RendererBoundsServices kFakeServices = {
        [](GameObject& go) { return reinterpret_cast<Renderer*>(reinterpret_cast<FakeGameObject&>(go).renderer); },
        [](Renderer& r) { return Fake(r).worldBounds; },
        [](Renderer& r, Matrix4x4f& worldMatrix, AABB& localBounds) {
            worldMatrix = Fake(r).worldMatrix;
            localBounds = Fake(r).localBounds;
        },
        [](Renderer& r) { return Fake(r).worldToLocalOfTransform; },
    };

    GameObject& AsGameObject(FakeGameObject& go) { return reinterpret_cast<GameObject&>(go); }

    const AABB kGarbage(Vector3f(7, 7, 7), Vector3f(7, 7, 7));

    class RendererBoundsTest : public ::testing::Test
    {
    protected:
        void SetUp() override { m_Previous = SetRendererBoundsServices(&kFakeServices); }
        void TearDown() override { SetRendererBoundsServices(m_Previous); }

        const RendererBoundsServices* m_Previous = nullptr;
    };
}

TEST(RendererBounds, WithoutRegisteredServicesNoObjectHasARenderer)
{
    const RendererBoundsServices* previous = SetRendererBoundsServices(nullptr);
    FakeRenderer renderer = {AABB(Vector3f(1, 1, 1), Vector3f(1, 1, 1)), AABB(Vector3f(1, 1, 1), Vector3f(1, 1, 1)),
                             Matrix4x4f::identity, Matrix4x4f::identity};
    FakeGameObject go = {&renderer};
    AABB out = kGarbage;
    EXPECT_FALSE(RendererWorldBoxOf(AsGameObject(go), out));
    EXPECT_EQ(out, AABB::zero);
    out = kGarbage;
    EXPECT_FALSE(RendererBoxInOwnSpace(AsGameObject(go), out));
    EXPECT_EQ(out, AABB::zero);
    SetRendererBoundsServices(previous);
}

TEST_F(RendererBoundsTest, SetRendererBoundsServicesReturnsThePreviousTable)
{
    EXPECT_EQ(SetRendererBoundsServices(nullptr), &kFakeServices);
    EXPECT_EQ(SetRendererBoundsServices(&kFakeServices), nullptr);
}

TEST_F(RendererBoundsTest, ObjectWithoutARendererGivesTheZeroBox)
{
    FakeGameObject go = {nullptr};
    AABB out = kGarbage;
    EXPECT_FALSE(RendererWorldBoxOf(AsGameObject(go), out));
    EXPECT_EQ(out, AABB::zero);
    out = kGarbage;
    EXPECT_FALSE(RendererBoxInOwnSpace(AsGameObject(go), out));
    EXPECT_EQ(out, AABB::zero);
}

TEST_F(RendererBoundsTest, WorldBoxIsTheRenderersWorldBounds)
{
    FakeRenderer renderer = {AABB(Vector3f(1, 2, 3), Vector3f(4, 5, 6)), AABB::zero, Matrix4x4f::identity,
                             Matrix4x4f::identity};
    FakeGameObject go = {&renderer};
    AABB out;
    EXPECT_TRUE(RendererWorldBoxOf(AsGameObject(go), out));
    EXPECT_EQ(out, renderer.worldBounds);
}

TEST_F(RendererBoundsTest, BoxInOwnSpaceGoesThroughTheWorldMatrixAndBackIntoTheTransformsSpace)
{
    struct Case
    {
        const char* name;
        AABB local;
        bool ok;
        AABB expected;
    };
    // The renderer sits at (10, 0, 0) turned 90 degrees about z and scaled
    // by 2; its transform is at (10, 0, 0) without rotation. In the
    // transform's space the local box is turned and scaled, not moved.
    const float s = std::sqrt(0.5f);
    Matrix4x4f world, transformWorld, worldToLocal;
    world.SetTRS(Vector3f(10, 0, 0), Quaternionf(0, 0, s, s), Vector3f(2, 2, 2));
    transformWorld.SetTranslate(Vector3f(10, 0, 0));
    ASSERT_TRUE(transformWorld.InvertFull(worldToLocal));
    const Case cases[] = {
        {"a box", AABB(Vector3f(1, 0, 0), Vector3f(1, 2, 3)), true, AABB(Vector3f(0, 2, 0), Vector3f(4, 2, 6))},
        {"flat in one axis still counts", AABB(Vector3f(0, 0, 0), Vector3f(1, 0, 0)), true,
         AABB(Vector3f(0, 0, 0), Vector3f(0, 2, 0))},
        {"no extents at all", AABB(Vector3f(1, 0, 0), Vector3f(0, 0, 0)), false, AABB::zero},
    };
    for (const Case& c : cases)
    {
        FakeRenderer renderer = {AABB::zero, c.local, world, worldToLocal};
        FakeGameObject go = {&renderer};
        AABB out = kGarbage;
        EXPECT_EQ(RendererBoxInOwnSpace(AsGameObject(go), out), c.ok) << c.name;
        EXPECT_TRUE(CompareApproximately(out.m_Center, c.expected.m_Center)) << c.name;
        EXPECT_TRUE(CompareApproximately(out.m_Extent, c.expected.m_Extent)) << c.name;
    }
}
