#include <gtest/gtest.h>
#include "Runtime/Misc/ScriptStringToPropertyID.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Shaders/ShaderPropertyNameID.h"

TEST(ScriptStringToPropertyID, AStringGivesTheInternedIdentifierOfItsText)
{
    const int32_t id = ScriptStringToPropertyID(ScriptingStringNew("_ScriptStringTestColor"));
    EXPECT_GE(id, 0);
    EXPECT_EQ(id, GetShaderPropertyNameID("_ScriptStringTestColor").index);
    EXPECT_EQ(ScriptStringToPropertyID(ScriptingStringNew("_ScriptStringTestColor")), id) << "the same name, the same identifier";
    EXPECT_NE(ScriptStringToPropertyID(ScriptingStringNew("_ScriptStringTestTex")), id);
}

TEST(ScriptStringToPropertyID, NullAnswersMinusOne)
{
    EXPECT_EQ(ScriptStringToPropertyID(nullptr), -1);
}
