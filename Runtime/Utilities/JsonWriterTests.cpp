#include "Runtime/Utilities/JsonWriter.h"
#include <gtest/gtest.h>

TEST(JsonWriter, CompactKeepsMemberOrderAndEscapesTexts)
{
    JsonWriter writer;
    writer.BeginDocument();
    writer.AddString("interface", "iOS");
    writer.AddString("quote", "a\"b\\c\n");
    writer.AddInt("controllerType", 1);
    EXPECT_EQ(writer.Finish(), "{\"interface\":\"iOS\",\"quote\":\"a\\\"b\\\\c\\n\",\"controllerType\":1}");
}

TEST(JsonWriter, PrettyIndentsByFourSpaces)
{
    JsonWriter writer;
    writer.BeginDocument();
    writer.AddString("a", "x");
    writer.AddInt("b", -2);
    EXPECT_EQ(writer.Finish(true), "{\n    \"a\": \"x\",\n    \"b\": -2\n}");
}

TEST(JsonWriter, EmptyDocumentIsAnEmptyObject)
{
    JsonWriter writer;
    writer.BeginDocument();
    EXPECT_EQ(writer.Finish(), "{}");
}
