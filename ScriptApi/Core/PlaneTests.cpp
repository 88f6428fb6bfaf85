#include <gtest/gtest.h>
#include "ScriptApi/Core/CoreTestSupport.h"
#include "ScriptApi/Core/Plane.h"

using NuvexEngine::Vector3;

TEST(Plane, ConstructionNormalisesAndTakesTheDistanceThroughThePoint)
{
    const NuvexEngine::Plane plane(Vector3(0, 2, 0), Vector3(5, 3, -1));
    EXPECT_TRUE(plane.get_normal().Equals(Vector3(0, 1, 0)));
    EXPECT_EQ(plane.get_distance(), -3.0f);
    EXPECT_EQ(sizeof(NuvexEngine::Plane), 16u);
}

TEST(Plane, RaycastReportsHitsAheadOnly)
{
    const NuvexEngine::Plane ground(Vector3(0, 1, 0), Vector3(0, 0, 0));
    float enter = -1.0f;
    EXPECT_TRUE(ground.Raycast(NuvexEngine::Ray(Vector3(0, 5, 0), Vector3(0, -1, 0)), enter));
    EXPECT_EQ(enter, 5.0f);
    EXPECT_FALSE(ground.Raycast(NuvexEngine::Ray(Vector3(0, 5, 0), Vector3(0, 1, 0)), enter)) << "behind the origin";
    EXPECT_EQ(enter, -5.0f);
    enter = 9.0f;
    EXPECT_FALSE(ground.Raycast(NuvexEngine::Ray(Vector3(0, 5, 0), Vector3(1, 0, 0)), enter)) << "parallel";
    EXPECT_EQ(enter, 0.0f);
}
