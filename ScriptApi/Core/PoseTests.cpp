#include <gtest/gtest.h>
#include "ScriptApi/Core/CoreTestSupport.h"
#include "ScriptApi/Core/Pose.h"

using NuvexEngine::Pose;
using NuvexEngine::Quaternion;
using NuvexEngine::Vector3;
using ScriptApiTestSupport::Utf8;

TEST(Pose, IdentityIsTheZeroPositionAndTheIdentityRotation)
{
    const Pose identity = Pose::get_identity();
    EXPECT_TRUE(identity.position.Equals(Vector3(0, 0, 0)));
    EXPECT_TRUE(identity.rotation.Equals(Quaternion(0, 0, 0, 1)));
    EXPECT_EQ(sizeof(Pose), 28u);
}

TEST(Pose, TextJoinsTheTextsOfPositionAndRotation)
{
    EXPECT_EQ(Utf8(Pose(Vector3(1, 2, 3), Quaternion(0, 0, 0, 1)).ToString()), "((1.0, 2.0, 3.0), (0.0, 0.0, 0.0, 1.0))");
}
