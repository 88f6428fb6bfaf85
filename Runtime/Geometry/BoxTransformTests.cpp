#include "Runtime/Geometry/BoxTransform.h"

#include <cmath>

#include <gtest/gtest.h>

#include "Runtime/Geometry/AABB.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Quaternion.h"

namespace
{
    constexpr float kHalfPi = 1.57079632679f;
    constexpr float kBoxTransformTolerance = 1e-5f;

    Quaternionf AboutZ(float radians) { return Quaternionf(0, 0, std::sin(radians / 2), std::cos(radians / 2)); }

    ::testing::AssertionResult Near(const Vector3f& actual, const Vector3f& expected)
    {
        if (CompareApproximately(actual, expected, kBoxTransformTolerance))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                             << expected.x << ", " << expected.y << ", " << expected.z << ")";
    }

    const AABB kBox(Vector3f(1, 2, 3), Vector3f(1, 2, 3));
}

TEST(BoxTransform, TransformBoxTakesTheCentreAsAPointAndSumsAbsoluteExtents)
{
    struct Case
    {
        const char* name;
        Matrix4x4f matrix;
        AABB expected;
    };
    Matrix4x4f rotateZ, scaleAndMove, mirror, turn45;
    QuaternionToMatrix(AboutZ(kHalfPi), rotateZ);
    scaleAndMove.SetTRS(Vector3f(10, 0, 0), Quaternionf::identity, Vector3f(2, 3, 4));
    mirror.SetScale(Vector3f(-1, 1, 1));
    QuaternionToMatrix(AboutZ(kHalfPi / 2), turn45);
    const float r = std::sqrt(0.5f);
    const Case cases[] = {
        {"identity", Matrix4x4f::identity, kBox},
        {"90 degrees about z swaps the x and y extents", rotateZ, AABB(Vector3f(-2, 1, 3), Vector3f(2, 1, 3))},
        {"scale then move", scaleAndMove, AABB(Vector3f(12, 6, 12), Vector3f(2, 6, 12))},
        {"mirror keeps extents positive", mirror, AABB(Vector3f(-1, 2, 3), Vector3f(1, 2, 3))},
        {"45 degrees grows the box", turn45, AABB(Vector3f(-r, 3 * r, 3), Vector3f(3 * r, 3 * r, 3))},
    };
    for (const Case& c : cases)
    {
        const AABB out = TransformBox(kBox, c.matrix);
        EXPECT_TRUE(Near(out.m_Center, c.expected.m_Center)) << c.name;
        EXPECT_TRUE(Near(out.m_Extent, c.expected.m_Extent)) << c.name;
        // For affine matrices the corner form gives the same box.
        const AABB byCorners = TransformBoxByCorners(kBox, c.matrix);
        EXPECT_TRUE(Near(byCorners.m_Center, c.expected.m_Center)) << c.name << " (corners)";
        EXPECT_TRUE(Near(byCorners.m_Extent, c.expected.m_Extent)) << c.name << " (corners)";
    }
}

TEST(BoxTransform, RotationFormsMatchTheMatrixFormAndInvertEachOther)
{
    const Vector3f position(5, -1, 2);
    const Quaternionf rotations[] = {Quaternionf::identity, AboutZ(kHalfPi), AboutZ(0.3f),
                                     Normalize(Quaternionf(0.2f, -0.4f, 0.1f, 0.9f))};
    for (const Quaternionf& q : rotations)
    {
        Matrix4x4f tr;
        tr.SetTR(position, q);
        const AABB moved = TransformBoxByRotation(kBox, position, q);
        const AABB viaMatrix = TransformBox(kBox, tr);
        EXPECT_TRUE(Near(moved.m_Center, viaMatrix.m_Center));
        EXPECT_TRUE(Near(moved.m_Extent, viaMatrix.m_Extent));

        // Back through the inverse: the same centre; the extents can only grow.
        const AABB back = InverseTransformBoxByRotation(moved, position, q);
        EXPECT_TRUE(Near(back.m_Center, kBox.m_Center));
        for (int i = 0; i < 3; ++i)
            EXPECT_GE(back.m_Extent[i], kBox.m_Extent[i] - kBoxTransformTolerance);
    }

    // A quarter turn is exact both ways.
    const AABB quarter = InverseTransformBoxByRotation(
        TransformBoxByRotation(kBox, position, AboutZ(kHalfPi)), position, AboutZ(kHalfPi));
    EXPECT_TRUE(Near(quarter.m_Extent, kBox.m_Extent));
}

TEST(BoxTransform, InverseTransformBoxByRotationMovesThenRotatesBack)
{
    // A box at (0, 5, 0) seen from an object at (0, 5, 0) turned 90 degrees
    // about z sits at the origin with x and y extents swapped.
    const AABB world(Vector3f(0, 5, 0), Vector3f(1, 2, 3));
    const AABB local = InverseTransformBoxByRotation(world, Vector3f(0, 5, 0), AboutZ(kHalfPi));
    EXPECT_TRUE(Near(local.m_Center, Vector3f(0, 0, 0)));
    EXPECT_TRUE(Near(local.m_Extent, Vector3f(2, 1, 3)));
    const AABB offset = InverseTransformBoxByRotation(AABB(Vector3f(1, 5, 0), Vector3f::zero), Vector3f(0, 5, 0),
                                                      AboutZ(kHalfPi));
    EXPECT_TRUE(Near(offset.m_Center, Vector3f(0, -1, 0)));
}

TEST(BoxTransform, CornerFormsGrowByEveryCorner)
{
    Matrix4x4f shear = Matrix4x4f::identity;
    shear.Get(0, 1) = 1.0f; // x += y
    const MinMaxAABB box(Vector3f(0, 0, 0), Vector3f(1, 1, 1));
    const MinMaxAABB sheared = TransformMinMaxBoxByCorners(box, shear);
    EXPECT_EQ(sheared, MinMaxAABB(Vector3f(0, 0, 0), Vector3f(2, 1, 1)));

    const AABB asCentre = TransformBoxByCorners(box.ToAABB(), shear);
    EXPECT_TRUE(Near(asCentre.m_Center, Vector3f(1, 0.5f, 0.5f)));
    EXPECT_TRUE(Near(asCentre.m_Extent, Vector3f(1, 0.5f, 0.5f)));
}

TEST(BoxTransform, EmptyMinMaxBoxStaysEmpty)
{
    Matrix4x4f rotateZ;
    QuaternionToMatrix(AboutZ(kHalfPi), rotateZ);
    const MinMaxAABB out = TransformMinMaxBoxByCorners(MinMaxAABB(), rotateZ);
    EXPECT_FALSE(out.IsValid());
    EXPECT_EQ(out, MinMaxAABB());
}

TEST(BoxTransform, ZeroBoxMapsToAPoint)
{
    Matrix4x4f m;
    m.SetTRS(Vector3f(1, 2, 3), AboutZ(0.7f), Vector3f(2, 2, 2));
    const AABB out = TransformBox(AABB::zero, m);
    EXPECT_TRUE(Near(out.m_Center, Vector3f(1, 2, 3)));
    EXPECT_EQ(out.m_Extent, Vector3f::zero);
}
