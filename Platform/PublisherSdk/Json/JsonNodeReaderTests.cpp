#include <gtest/gtest.h>
#include <cmath>
#include "Platform/PublisherSdk/Json/JsonNode.h"
#include "Platform/PublisherSdk/Json/testing/JsonNodeTestSupport.h"

namespace
{
using namespace JsonNodeTesting;
using Kind = JsonNode::Kind;

TEST(JsonNodeConstruction, EveryFormMakesItsKindAndFields)
{
    EXPECT_EQ(ScriptNew<JsonNode>()->kind, Kind::Null);
    EXPECT_EQ(JsonNode::CreateEmpty()->Count(), -1);
    EXPECT_EQ(JsonNode::CreateNull()->names, nullptr);

    JsonNode* object = JsonNode::CreateObject();
    EXPECT_EQ(object->kind, Kind::Object);
    EXPECT_EQ(object->Count(), 0);
    EXPECT_NE(object->names, nullptr);
    JsonNode* array = JsonNode::CreateArray();
    EXPECT_EQ(array->kind, Kind::Array);
    EXPECT_EQ(array->Count(), 0);
    EXPECT_EQ(array->names, nullptr);
    JsonNode* string = JsonNode::Create(Kind::String);
    EXPECT_EQ(string->values, nullptr) << "scalar kinds get no lists";

    JsonNode* yes = JsonNode::Create(true);
    EXPECT_EQ(yes->kind, Kind::Bool);
    EXPECT_TRUE(yes->boolean);
    JsonNode* half = JsonNode::Create(0.5f);
    EXPECT_EQ(half->kind, Kind::Number);
    EXPECT_FALSE(half->isInteger);
    EXPECT_EQ(half->number, 0.5f);
    JsonNode* big = JsonNode::Create(static_cast<int64_t>(16777217));
    EXPECT_TRUE(big->isInteger);
    EXPECT_EQ(big->integer, 16777217);
    EXPECT_EQ(big->number, 16777216.0f) << "the nearest float";
    JsonNode* small = JsonNode::Create(static_cast<int32_t>(-3));
    EXPECT_TRUE(small->isInteger);
    EXPECT_EQ(small->integer, -3);

    JsonNode* escaped = JsonNode::CreateString(Text("a\\nb"));
    EXPECT_EQ(escaped->kind, Kind::String);
    EXPECT_EQ(Compact(escaped), "\"a\\nb\"") << "written unchanged";
    JsonNode* raw = JsonNode::CreateRaw(Text("{ \"x\" : 1 }"));
    EXPECT_EQ(raw->kind, Kind::Raw);
    EXPECT_EQ(Compact(raw), "{ \"x\" : 1 }");
}

TEST(JsonNodeConstruction, MapsAndArraysKeepTheirEntriesThemselves)
{
    auto* texts = ScriptNew<JsonTextMap>();
    texts->Add(Text("b"), Text("2"));
    texts->Add(Text("a"), Text("one"));
    JsonNode* fromTexts = JsonNode::Create(texts);
    EXPECT_EQ(Compact(fromTexts), "{\"b\":\"2\",\"a\":\"one\"}");

    JsonNode* shared = JsonNode::Create(true);
    auto* nodes = ScriptNew<JsonTextMap>();
    nodes->Add(Text("k"), shared);
    JsonNode* fromNodes = ScriptNew<JsonNode>();
    fromNodes->ConstructFromNodeMap(nodes);
    EXPECT_EQ(fromNodes->Member(Text("k")), shared) << "the node itself, not a copy";

    auto* entries = ScriptNewArray<JsonNode*>(3);
    (*entries)[0] = shared;
    (*entries)[2] = JsonNode::Create(static_cast<int32_t>(4));
    JsonNode* fromArray = ScriptNew<JsonNode>();
    fromArray->Construct(entries);
    EXPECT_EQ(fromArray->Count(), 3) << "absent entries are kept";
    EXPECT_EQ(fromArray->At(1), nullptr);
    EXPECT_EQ(Compact(fromArray), "[true,4]") << "and skipped by the writer";
}

// One text, the kind it reads as and its compact print.
struct ReadCase
{
    const char* text;
    Kind kind;
    const char* printed;
};

class JsonNodeReadTable : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(JsonNodeReadTable, ReadsAndPrints)
{
    const ReadCase& c = GetParam();
    JsonNode* node = Parse(c.text);
    EXPECT_EQ(node->kind, c.kind) << c.text;
    EXPECT_EQ(Compact(node), c.printed) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    JsonNodeReader, JsonNodeReadTable,
    ::testing::Values(
        ReadCase{"", Kind::Null, "null"},
        ReadCase{" \t\r\n\f\v", Kind::Null, "null"},
        ReadCase{"  TRUE  ", Kind::Bool, "true"},
        ReadCase{"fAlSe", Kind::Bool, "false"},
        ReadCase{"Null", Kind::Null, "null"},
        ReadCase{"Infinity", Kind::Number, "Infinity"},
        ReadCase{"-Infinity", Kind::Number, "-Infinity"},
        ReadCase{"NaN", Kind::Number, "NaN"},
        ReadCase{"nan", Kind::Null, "null"},          // markers are exact; the integer conversion refuses it
        ReadCase{"12", Kind::Number, "12"},
        ReadCase{"-7", Kind::Number, "-7"},
        ReadCase{"12.0", Kind::Number, "12"},
        ReadCase{"1.5e3", Kind::Number, "1500"},
        ReadCase{"1e5", Kind::Null, "null"},          // exponent without a decimal point
        ReadCase{" 0.25 ", Kind::Number, "0.25"},
        ReadCase{"1.2.3", Kind::Null, "null"},
        ReadCase{"abc", Kind::Null, "null"},
        ReadCase{"-", Kind::Null, "null"},
        ReadCase{"1e39", Kind::Null, "null"},         // beyond the float range
        ReadCase{"-1e39", Kind::Null, "null"},
        ReadCase{"99999999999999999999", Kind::Null, "null"},  // beyond the 64-bit range
        ReadCase{"9223372036854775807", Kind::Number, "9223372036854775807"},
        ReadCase{"\"", Kind::Null, "null"},
        ReadCase{"\"\"", Kind::String, "\"\""},
        ReadCase{"\"a\\\"b\"", Kind::String, "\"a\\\"b\""},
        ReadCase{"\"abc", Kind::String, "\"ab\""},    // whatever the last character is
        ReadCase{"[]", Kind::Array, "[]"},
        ReadCase{"{}", Kind::Object, "{}"},
        ReadCase{"[1,2", Kind::Array, "[1]"},         // unclosed: members ended so far
        ReadCase{"{\"a\":1}xyz", Kind::Object, "{\"a\":1}"},
        ReadCase{"[1,,2]", Kind::Array, "[1,2]"},
        ReadCase{"[ \"a, b\" , \"c]\" ]", Kind::Array, "[\"a, b\",\"c]\"]"},
        ReadCase{"[\"x\\\",1\"]", Kind::Array, "[\"x\\\",1\"]"}));

TEST(JsonNodeReader, ObjectsKeepMemberOrderKindsAndText)
{
    const std::string text = "{\"a\":1,\"b\":[1,2.5,\"s\"],\"c\":{}}";
    JsonNode* node = Parse(text);
    ASSERT_EQ(node->kind, Kind::Object);
    ASSERT_EQ(node->Count(), 3);
    EXPECT_EQ(NameAt(node, 0), "a");
    EXPECT_EQ(NameAt(node, 1), "b");
    EXPECT_EQ(NameAt(node, 2), "c");
    JsonNode* b = node->Member(Text("b"));
    ASSERT_EQ(b->kind, Kind::Array);
    EXPECT_TRUE(b->At(0)->isInteger);
    EXPECT_FALSE(b->At(1)->isInteger);
    EXPECT_EQ(b->At(1)->number, 2.5f);
    EXPECT_EQ(b->At(2)->kind, Kind::String);
    EXPECT_EQ(node->Member(Text("c"))->kind, Kind::Object);
    EXPECT_EQ(node->Member(Text("c"))->Count(), 0);
    EXPECT_EQ(Compact(node), text) << "the same text back";
}

TEST(JsonNodeReader, MemberScanRules)
{
    // A backslash-escaped quotation mark does not end the string.
    JsonNode* escaped = Parse("{\"k\":\"x\\\"y,z\"}");
    ASSERT_EQ(escaped->Count(), 1);
    EXPECT_EQ(Utf8(escaped->Member(Text("k"))->text), "x\\\"y,z");
    // Colons and commas inside quotes and nested containers stay with their member.
    JsonNode* nested = Parse("{ \"a\" : { \"b\" : [1, 2], \"c:d\" : \"e,f\" } , \"g\" : 3 }");
    ASSERT_EQ(nested->Count(), 2);
    EXPECT_EQ(nested->Member(Text("a"))->Count(), 2);
    EXPECT_EQ(Utf8(nested->Member(Text("a"))->Member(Text("c:d"))->text), "e,f");
    EXPECT_EQ(nested->Member(Text("g"))->integer, 3);
    // An unquoted name gives the previous member's name, the empty one first.
    JsonNode* unquoted = Parse("{a:1,\"b\":2,c:3}");
    ASSERT_EQ(unquoted->Count(), 3);
    EXPECT_EQ(NameAt(unquoted, 0), "");
    EXPECT_EQ(NameAt(unquoted, 1), "b");
    EXPECT_EQ(NameAt(unquoted, 2), "b");
    // Repeated names survive.
    JsonNode* repeated = Parse("{\"a\":1,\"a\":2}");
    EXPECT_EQ(repeated->Count(), 2);
    EXPECT_EQ(Compact(repeated), "{\"a\":1,\"a\":2}");
    // Every character after the closing bracket ends a member of its own:
    // empty but for what a backslash skips or a quoted stretch holds.
    EXPECT_EQ(Compact(Parse("[1]2 3")), "[1]");
    EXPECT_EQ(Compact(Parse("[1]2 3\"q\"")), "[1,\"\"]");
    EXPECT_EQ(Compact(Parse("[1]\\x2")), "[1,null]");
}

TEST(JsonNodeReader, StrictModeAcceptsContainersOnly)
{
    EXPECT_EQ(Parse("5", -2, false, true)->kind, Kind::Null);
    EXPECT_EQ(Parse("5")->kind, Kind::Number);
    EXPECT_EQ(Parse(" [5] ", -2, false, true)->kind, Kind::Array);
    EXPECT_EQ(Parse("\"s\"", -2, false, true)->kind, Kind::Null);
    // Strict applies to the node being read only.
    EXPECT_EQ(Compact(Parse("{\"a\":5}", -2, false, true)), "{\"a\":5}");
}

TEST(JsonNodeReader, MaxDepthLimitsParsedLevels)
{
    const std::string text = "{\"a\":{\"b\":1},\"c\":2}";
    EXPECT_EQ(Compact(Parse(text, -2)), text);
    JsonNode* zero = Parse(text, 0);
    ASSERT_EQ(zero->Count(), 2);
    EXPECT_EQ(zero->Member(Text("a"))->kind, Kind::Object);
    EXPECT_EQ(zero->Member(Text("a"))->Count(), 0) << "containers at the limit come out empty";
    EXPECT_EQ(zero->Member(Text("c"))->integer, 2);
    EXPECT_EQ(Compact(Parse(text, 1)), text);

    JsonNode* raw = Parse(text, -1, true);
    ASSERT_EQ(raw->Count(), 2);
    EXPECT_EQ(raw->Member(Text("a"))->kind, Kind::Raw);
    EXPECT_EQ(Utf8(raw->Member(Text("a"))->text), "{\"b\":1}");
    EXPECT_EQ(Compact(raw), text) << "raw members print back unchanged";

    JsonNode* dropped = Parse(text, -1, false);
    EXPECT_EQ(dropped->kind, Kind::Object);
    EXPECT_EQ(dropped->Count(), 0);
    EXPECT_EQ(dropped->names->m_Size, 0) << "names go with their members";
    // keepExcessAsRaw applies to this node only: nested levels are parsed.
    JsonNode* deeper = Parse("[[[1]]]", 1, true);
    EXPECT_EQ(Compact(deeper), "[[[]]]");
}

TEST(JsonNodeReader, DeepNestingReadsAsNullWithoutExhaustingTheStack)
{
    const int32_t levels = 20000;
    std::string text(levels, '[');
    text += std::string(levels, ']');
    JsonNode* node = Parse(text);
    ASSERT_EQ(node->kind, Kind::Array);
    JsonNode* level = node;
    int32_t arrays = 0;
    while (level != nullptr && level->kind == Kind::Array)
    {
        ++arrays;
        level = level->Count() > 0 ? level->At(0) : nullptr;
    }
    EXPECT_EQ(arrays, JsonNode::maxReadNesting);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->kind, Kind::Null) << "the container past the bound";
}

TEST(JsonNodeCopy, RebuildsFromTheCompactText)
{
    JsonNode* source = Parse("{\"a\":[1,{\"b\":\"x\"}],\"a\":true}");
    JsonNode* copy = source->Copy();
    EXPECT_NE(copy, source);
    EXPECT_NE(copy->At(0), source->At(0));
    EXPECT_EQ(Compact(copy), Compact(source));
    // A float survives to its 7 printed digits; 1e-7 prints as 1E-07, which
    // reads back as Null.
    JsonNode* holder = JsonNode::CreateArray();
    holder->Append(JsonNode::Create(1e-7f));
    holder->Append(JsonNode::Create(3.14159265f));
    JsonNode* copied = holder->Copy();
    EXPECT_EQ(copied->At(0)->kind, Kind::Null);
    EXPECT_EQ(copied->At(1)->number, 3.141593f);
    // A raw node copies as the tree its text parses to.
    JsonNode* raw = JsonNode::CreateRaw(Text("[1, 2]"));
    EXPECT_EQ(raw->Copy()->kind, Kind::Array);
}
}  // namespace

namespace
{
TEST(JsonNodeScriptClass, IsFoundByNameWithItsFieldsAndCalledThroughTheRuntime)
{
    ScriptingClassPtr klass = ScriptingClassFromName(NUVEX_BRIDGE_ASSEMBLY, NUVEX_BRIDGE_NAMESPACE, "JsonNode");
    ASSERT_NE(klass, nullptr);
    const char* expected[] = {"kind", "values", "names", "text", "number", "isInteger", "integer", "boolean"};
    ASSERT_EQ(ScriptingClassGetFieldCount(klass), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_STREQ(ScriptingFieldGetName(ScriptingClassGetFieldAt(klass, i)), expected[i]);
    EXPECT_NE(ScriptingClassFromName(NUVEX_BRIDGE_ASSEMBLY, NUVEX_BRIDGE_NAMESPACE, "JsonNode/Kind"), nullptr);
    for (const char* name : {"JsonNodeFiller", "JsonMissingHandler", "JsonFoundHandler"})
        EXPECT_NE(ScriptingClassFromName(NUVEX_BRIDGE_ASSEMBLY, NUVEX_BRIDGE_NAMESPACE, name), nullptr) << name;

    ScriptingMethodPtr parse = ScriptingFindMethod(klass, "Parse", 4);
    ASSERT_NE(parse, nullptr);
    ScriptingStringPtr text = JsonNodeTesting::Text("{\"a\":[1]}");
    int32_t maxDepth = -2;
    bool keep = false;
    bool strict = false;
    void* args[] = {text, &maxDepth, &keep, &strict};
    ScriptingExceptionPtr exception = nullptr;
    auto* node = static_cast<JsonNode*>(ScriptingInvokeMethod(parse, nullptr, args, &exception));
    ASSERT_EQ(exception, nullptr);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(JsonNodeTesting::Compact(node), "{\"a\":[1]}");
    EXPECT_GT(ScriptingClassGetMethodCount(klass), 60);
}
}  // namespace
