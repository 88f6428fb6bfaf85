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
