#include <gtest/gtest.h>
#include "Game/Match/Ball/FieldQuery.h"
#include "Game/Match/Ball/testing/AnalyticField.h"

namespace
{
using Game::FieldHit;
using Game::FieldQuery;
using NuvexEngine::Vector3;

TEST(FieldQuery, WithoutPhysicsTheFieldHasNoColliders)
{
    ASSERT_EQ(nullptr, FieldQuery::GetCast());
    FieldHit hit{Vector3(1, 2, 3), Vector3(0, 1, 0), 4.0f, nullptr};
    EXPECT_FALSE(FieldQuery::Raycast(Vector3(0, 10, 0), Vector3(0, -1, 0), 100.0f, -1, hit));
    EXPECT_FALSE(FieldQuery::SphereCast(Vector3(0, 10, 0), 0.5f, Vector3(0, -1, 0), 100.0f, -1, hit));
    EXPECT_EQ(0.0f, hit.point.y);
    EXPECT_EQ(0.0f, hit.distance);
}

TEST(FieldQuery, CastsFindTheNearestColliderOfTheMaskWithinReach)
{
    AnalyticFieldTesting::AnalyticField field;
    field.Install();
    NuvexEngine::GameObject* wall = field.NewObject(true, 3, 7);
    field.AddPlane(Vector3(0, 0, 0), Vector3(0, 1, 0), 10);
    field.AddBox(Vector3(-1, 0, 20), Vector3(1, 4, 22), 13, wall);
    field.AddBox(Vector3(-1, 0, 40), Vector3(1, 4, 42), 13);

    FieldHit hit;
    ASSERT_TRUE(FieldQuery::Raycast(Vector3(0, 1, 0), Vector3(0, 0, 5), 100.0f, 1 << 13, hit)) << "the direction need not be unit";
    EXPECT_FLOAT_EQ(20.0f, hit.point.z);
    EXPECT_FLOAT_EQ(20.0f, hit.distance);
    EXPECT_FLOAT_EQ(-1.0f, hit.normal.z);
    EXPECT_EQ(wall, hit.object);
    EXPECT_FALSE(FieldQuery::Raycast(Vector3(0, 1, 0), Vector3(0, 0, 1), 19.0f, 1 << 13, hit)) << "out of reach";
    EXPECT_FALSE(FieldQuery::Raycast(Vector3(0, 1, 0), Vector3(0, 0, 1), 100.0f, 1 << 12, hit)) << "another layer";
    EXPECT_FALSE(FieldQuery::Raycast(Vector3(0, 1, 0), Vector3(0, 0, 0), 100.0f, -1, hit)) << "no direction";

    ASSERT_TRUE(FieldQuery::SphereCast(Vector3(0, 1, 0), 0.5f, Vector3(0, 0, 1), 100.0f, 1 << 13, hit));
    EXPECT_FLOAT_EQ(19.5f, hit.distance) << "the sphere touches half a metre early";
    EXPECT_FLOAT_EQ(20.0f, hit.point.z) << "on the wall";

    ASSERT_TRUE(FieldQuery::Raycast(Vector3(3, 2, 0), Vector3(0, -1, 0), 10.0f, (1 << 10) | (1 << 13), hit));
    EXPECT_FLOAT_EQ(0.0f, hit.point.y);
    EXPECT_EQ(nullptr, hit.object) << "the ground has no object";
    field.Uninstall();
}
}  // namespace
