#include <gtest/gtest.h>
#include "ScriptApi/SharedInternals/NuvexString.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

using ScriptApiTestSupport::RaisedBy;
using ScriptApiTestSupport::Utf8;

TEST(NuvexString, FormatWithAnEmptyArgumentArrayAndNoPlaceholdersReturnsTheFormat)
{
    ScriptingStringPtr format = ScriptingStringNew("no placeholders here");
    EXPECT_EQ(Utf8(NuvexEngine::NuvexString::Format(format, ScriptNewArray<ScriptingObject*>(0))), "no placeholders here");
}

TEST(NuvexString, FormatIsTheClassLibrarysCompositeFormatting)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    (*args)[0] = ScriptBox(int32_t(1));
    (*args)[1] = ScriptBox(2.25f);
    EXPECT_EQ(Utf8(NuvexEngine::NuvexString::Format(ScriptingStringNew("{0}-{1:F1}"), args)), "1-2.3");
    EXPECT_EQ(RaisedBy([&] { NuvexEngine::NuvexString::Format(ScriptingStringNew("{2}"), args); }).rfind("FormatException: ", 0), 0u);
}

TEST(NuvexString, FormatBoxedBoxesValuesAndPassesReferences)
{
    ScriptingStringPtr name = ScriptingStringNew("pitch");
    EXPECT_EQ(Utf8(NuvexEngine::FormatBoxed("{0} {1} {2}", name, int32_t(-3), 0.5f)), "pitch -3 0.5");
    EXPECT_EQ(Utf8(NuvexEngine::FormatBoxed("none")), "none");
}
