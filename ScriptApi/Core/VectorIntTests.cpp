#include <gtest/gtest.h>
#include "ScriptApi/Core/CoreTestSupport.h"
#include "ScriptApi/Core/VectorInt.h"

using NuvexEngine::Vector2;
using NuvexEngine::Vector2Int;
using NuvexEngine::Vector3Int;
using ScriptApiTestSupport::Utf8;

TEST(VectorInt, LayoutsAreTwoAndThreeInt32)
{
    static_assert(sizeof(Vector2Int) == 8 && sizeof(Vector3Int) == 12);
    EXPECT_EQ(ScriptingClassFromName("NuvexEngine.CoreModule.dll", "NuvexEngine", "Vector3Int"), ScriptingClassOf<Vector3Int>());
    EXPECT_EQ(ScriptingClassFromName("NuvexEngine.CoreModule.dll", "NuvexEngine", "Vector2Int"), ScriptingClassOf<Vector2Int>());
}

TEST(VectorInt, HashesUseArithmeticShifts)
{
    EXPECT_EQ(Vector3Int(0, 0, -1).GetHashCode(), -1) << "-1 shifted right by 2 stays -1";
    EXPECT_EQ(Vector3Int(1, 1, 8).GetHashCode(), 1 ^ 4 ^ 2);
    EXPECT_EQ(Vector2Int(3, -1).GetHashCode(), 3 ^ -4);
}

TEST(VectorInt, ComparisonsConversionAndText)
{
    EXPECT_TRUE(Vector3Int(1, 2, 3) == Vector3Int(1, 2, 3));
    EXPECT_FALSE(Vector3Int(1, 2, 3) == Vector3Int(1, 2, 4));
    EXPECT_TRUE(Vector3Int(1, 2, 3).Equals(ScriptBox(Vector3Int(1, 2, 3))));
    EXPECT_FALSE(Vector3Int(1, 2, 3).Equals(ScriptBox(Vector2Int(1, 2))));
    EXPECT_TRUE(Vector2Int(4, 5).Equals(ScriptBox(Vector2Int(4, 5))));
    EXPECT_FALSE(Vector2Int(4, 5).Equals(static_cast<ScriptingObjectPtr>(nullptr)));
    EXPECT_EQ(Vector3Int(7, 8, 9).get_z(), 9);
    const Vector2 converted = Vector2Int(16777217, -3);
    EXPECT_EQ(converted.x, 16777216.0f) << "the nearest float";
    EXPECT_EQ(converted.y, -3.0f);
    EXPECT_EQ(Utf8(Vector2Int(1, -2).ToString()), "(1, -2)");
    EXPECT_EQ(Utf8(Vector3Int(1, 2, 3).ToString()), "(1, 2, 3)");
}
