#include <gtest/gtest.h>
#include "Runtime/BaseClasses/ObjectModelForTests.h"
#include "Runtime/Scripting/CoreScriptingClasses.h"
#include "ScriptApi/Core/CoreTestSupport.h"
#include "ScriptApi/Core/Matrix4x4.h"
#include "ScriptApi/Core/Rect.h"
#include "ScriptApi/Core/RectOffset.h"
#include "ScriptApi/Core/VectorInt.h"

using ScriptApiTestSupport::RaisedBy;

TEST(ValueTypeSupport, AFloatHashesAsItsBitPattern)
{
    EXPECT_EQ(NuvexEngine::ValueTypeSupport::HashOf(1.0f), 0x3F800000);
    EXPECT_EQ(NuvexEngine::ValueTypeSupport::HashOf(-0.0f), static_cast<int32_t>(0x80000000u));
    EXPECT_EQ(RaisedBy([] { NuvexEngine::ValueTypeSupport::RaiseIndexOutOfRange("text"); }), "IndexOutOfRangeException: text");
}

// The engine's core class table finds these classes by name in the core
// module (the JSON backends take them from there).
TEST(ValueTypeSupport, TheCoreClassTableFindsTheValueTypes)
{
    objecttests::LogCapture quiet;  // the table reports every class this test executable lacks
    ReleaseCoreScriptingClasses();
    CoreScriptingClasses* table = GetCoreScriptingClasses();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->vector3, ScriptingClassOf<NuvexEngine::Vector3>());
    EXPECT_EQ(table->vector3Int, ScriptingClassOf<NuvexEngine::Vector3Int>());
    EXPECT_EQ(table->quaternion, ScriptingClassOf<NuvexEngine::Quaternion>());
    EXPECT_EQ(table->rect, ScriptingClassOf<NuvexEngine::Rect>());
    EXPECT_EQ(table->rectOffset, ScriptingClassOf<NuvexEngine::RectOffset>());
    EXPECT_EQ(table->matrix4x4, ScriptingClassOf<NuvexEngine::Matrix4x4>());
    ReleaseCoreScriptingClasses();
}
