#include <gtest/gtest.h>
#include "ScriptApi/Core/CoreTestSupport.h"
#include "ScriptApi/Core/Ray.h"

using NuvexEngine::Vector3;
using ScriptApiTestSupport::Utf8;

TEST(Ray, NormalisesItsDirectionAndWalksAlongIt)
{
    const NuvexEngine::Ray ray(Vector3(1, 2, 3), Vector3(0, 0, 10));
    EXPECT_TRUE(ray.get_origin().Equals(Vector3(1, 2, 3)));
    EXPECT_TRUE(ray.get_direction().Equals(Vector3(0, 0, 1)));
    EXPECT_TRUE(ray.GetPoint(2.5f).Equals(Vector3(1, 2, 5.5f)));
    EXPECT_TRUE(NuvexEngine::Ray(Vector3(), Vector3(0, 0, 1e-6f)).get_direction().Equals(Vector3())) << "a too short direction is zero";
    EXPECT_EQ(sizeof(NuvexEngine::Ray), 24u);
}

TEST(Ray, TextShowsBothVectors)
{
    EXPECT_EQ(Utf8(NuvexEngine::Ray(Vector3(1, 2, 3), Vector3(0, 2, 0)).ToString()), "Origin: (1.0, 2.0, 3.0), Dir: (0.0, 1.0, 0.0)");
}
