#include "Runtime/Shaders/ShaderPropertyNameID.h"
#include <gtest/gtest.h>

namespace
{
const char* ShaderPropertyNameIDTestLookup(int32_t index)
{
    return index == 5 ? "_MainTex" : nullptr;
}
} // namespace

TEST(ShaderPropertyNameID, AnUnsetIdentifierIsNamedNoninit)
{
    EXPECT_STREQ(ShaderPropertyNameID().GetName(), "<noninit>");
    EXPECT_FALSE(ShaderPropertyNameID().IsValid());
    EXPECT_STREQ(ShaderPropertyNameID(5).GetName(), "<noninit>") << "no name table installed";
}

TEST(ShaderPropertyNameID, AnInstalledNameTableNamesItsIdentifiers)
{
    SetShaderPropertyNameLookup(&ShaderPropertyNameIDTestLookup);
    EXPECT_STREQ(ShaderPropertyNameID(5).GetName(), "_MainTex");
    EXPECT_STREQ(ShaderPropertyNameID(6).GetName(), "<noninit>") << "unknown to the table";
    EXPECT_STREQ(ShaderPropertyNameID(-1).GetName(), "<noninit>") << "-1 never reaches the table";
    SetShaderPropertyNameLookup(nullptr);
    EXPECT_STREQ(ShaderPropertyNameID(5).GetName(), "<noninit>");
}

TEST(ShaderPropertyNameID, InterningGivesEachNameOneIdentifierForTheRun)
{
    const ShaderPropertyNameID first = GetShaderPropertyNameID("_InternTestColor");
    const ShaderPropertyNameID second = GetShaderPropertyNameID("_InternTestTex");
    EXPECT_TRUE(first.IsValid());
    EXPECT_NE(first.index, second.index);
    EXPECT_EQ(GetShaderPropertyNameID("_InternTestColor").index, first.index) << "asked again, same identifier";
    EXPECT_STREQ(GetInternedShaderPropertyName(first.index), "_InternTestColor");
    EXPECT_EQ(GetInternedShaderPropertyName(-1), nullptr);
    EXPECT_EQ(GetInternedShaderPropertyName(0x7fffffff), nullptr);
    EXPECT_EQ(GetShaderPropertyNameID(nullptr).index, -1);
    EXPECT_STREQ(GetShaderPropertyNameID("").GetName(), "<noninit>") << "the table names nothing until installed";

    InstallInternedShaderPropertyNames();
    EXPECT_STREQ(second.GetName(), "_InternTestTex");
    SetShaderPropertyNameLookup(nullptr);
}
