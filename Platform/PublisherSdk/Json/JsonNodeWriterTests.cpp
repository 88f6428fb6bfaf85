#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <vector>
#include "Platform/PublisherSdk/Json/JsonNode.h"
#include "Platform/PublisherSdk/Json/testing/JsonNodeTestSupport.h"

namespace
{
using namespace JsonNodeTesting;
using Kind = JsonNode::Kind;

TEST(JsonNodeWriter, PrettyFormOfTheSevenLineExample)
{
    JsonNode* node = JsonNode::CreateObject();
    node->AddMember(Text("a"), static_cast<int32_t>(1));
    JsonNode* b = JsonNode::CreateArray();
    b->Append(static_cast<int32_t>(1));
    b->Append(static_cast<int32_t>(2));
    node->AddMember(Text("b"), b);
    EXPECT_EQ(Pretty(node), "{\n\t\"a\":1,\n\t\"b\":[\n\t\t1,\n\t\t2\n\t]\n}");
    EXPECT_EQ(Compact(node), "{\"a\":1,\"b\":[1,2]}");
    EXPECT_EQ(Utf8(node->ToString()), Compact(node));
    EXPECT_EQ(Utf8(node->ToString(true)), Pretty(node));
}

TEST(JsonNodeWriter, EmptyContainersAndAbsentEntries)
{
    EXPECT_EQ(Compact(JsonNode::CreateObject()), "{}");
    EXPECT_EQ(Pretty(JsonNode::CreateObject()), "{}");
    EXPECT_EQ(Pretty(JsonNode::CreateArray()), "[]");
    // An object whose only value is absent.
    JsonNode* lone = JsonNode::CreateObject();
    ScriptListAdd(lone->names, Text("gone"));
    ScriptListAdd(lone->values, static_cast<JsonNode*>(nullptr));
    EXPECT_EQ(Compact(lone), "{}");
    // An absent value between two present ones: its member is left out and
    // the separators stay right.
    JsonNode* middle = Parse("{\"a\":1,\"b\":2,\"c\":3}");
    ScriptListSet(middle->values, 1, static_cast<JsonNode*>(nullptr));
    EXPECT_EQ(Compact(middle), "{\"a\":1,\"c\":3}");
    EXPECT_EQ(Pretty(middle), "{\n\t\"a\":1,\n\t\"c\":3\n}");
    // A trailing absent value: the last separator written is the one removed.
    ScriptListSet(middle->values, 2, static_cast<JsonNode*>(nullptr));
    EXPECT_EQ(Compact(middle), "{\"a\":1}");
    // An array that still holds names writes no names.
    JsonNode* object = Parse("{\"a\":1}");
    object->Append(true);
    EXPECT_EQ(Compact(object), "[1,true]");
    // Scalars.
    EXPECT_EQ(Compact(JsonNode::Create(false)), "false");
    EXPECT_EQ(Compact(JsonNode::CreateNull()), "null");
    EXPECT_EQ(Compact(JsonNode::CreateString(nullptr)), "\"\"");
}

TEST(JsonNodeWriter, NodesPastThePrintDepthContributeNothing)
{
    const int32_t levels = 102;
    std::string text(levels, '[');
    text += std::string(levels, ']');
    JsonNode* node = Parse(text);
    // Depths 0 to 100 print; the array at depth 101 gives no text.
    EXPECT_EQ(Compact(node), std::string(101, '[') + std::string(101, ']'));
    // Names and separators of such nodes are still written.
    JsonNode* chain = JsonNode::CreateObject();
    JsonNode* level = chain;
    for (int32_t i = 0; i < 101; ++i)
    {
        JsonNode* next = JsonNode::CreateObject();
        level->AddMember(Text("n"), next);
        level = next;
    }
    level->AddMember(Text("deep"), true);
    const std::string printed = Compact(chain);
    EXPECT_NE(printed.find("{\"n\":}"), std::string::npos) << printed.substr(printed.size() - 40);
}

struct FloatCase
{
    float value;
    const char* printed;
};

class JsonNodeFloatFormat : public ::testing::TestWithParam<FloatCase>
{
};

TEST_P(JsonNodeFloatFormat, SevenSignificantDigitsInvariant)
{
    EXPECT_EQ(Compact(JsonNode::Create(GetParam().value)), GetParam().printed);
    EXPECT_EQ(Utf8(JsonNode::FormatFloat(GetParam().value)), GetParam().printed);
}

INSTANTIATE_TEST_SUITE_P(JsonNodeWriter, JsonNodeFloatFormat,
                         ::testing::Values(FloatCase{0.0f, "0"}, FloatCase{-0.0f, "0"}, FloatCase{12.0f, "12"},
                                           FloatCase{2.5f, "2.5"}, FloatCase{-0.125f, "-0.125"}, FloatCase{1e-7f, "1E-07"},
                                           FloatCase{0.0001f, "0.0001"}, FloatCase{0.00001f, "1E-05"},
                                           FloatCase{1234567.0f, "1234567"}, FloatCase{12345678.0f, "1.234568E+07"},
                                           FloatCase{1e20f, "1E+20"}, FloatCase{3.14159265f, "3.141593"},
                                           FloatCase{0.1f, "0.1"}, FloatCase{16777216.0f, "1.677722E+07"},
                                           FloatCase{-1.5e-10f, "-1.5E-10"}, FloatCase{3.4028235e38f, "3.402823E+38"},
                                           FloatCase{std::numeric_limits<float>::infinity(), "Infinity"},
                                           FloatCase{-std::numeric_limits<float>::infinity(), "-Infinity"},
                                           FloatCase{std::numeric_limits<float>::quiet_NaN(), "NaN"}));

TEST(JsonNodeWriter, IntegersPrintTheirExactDigits)
{
    EXPECT_EQ(Compact(JsonNode::Create(static_cast<int64_t>(16777217))), "16777217");
    EXPECT_EQ(Compact(JsonNode::Create(std::numeric_limits<int64_t>::min())), "-9223372036854775808");
}

// Advances a step sequence to its end: the number of not-ready items and
// the last item's text.
struct Steps
{
    int32_t notReady = 0;
    int32_t items = 0;
    std::string last;
};
Steps RunSteps(ScriptingIEnumerator* steps)
{
    Steps result;
    while (steps->MoveNext())
    {
        ++result.items;
        ScriptingObjectPtr item = steps->get_Current();
        if (item == nullptr)
            ++result.notReady;
        else
            result.last = Utf8(static_cast<ScriptingStringPtr>(item));
    }
    return result;
}

// A clock that moves on by a fixed step at every reading.
double g_StepSeconds = 0.0;
double SteppingSeconds()
{
    const double now = g_ManualSeconds;
    g_ManualSeconds += g_StepSeconds;
    return now;
}
struct SteppingClock
{
    explicit SteppingClock(double step)
    {
        g_ManualSeconds = 0.0;
        g_StepSeconds = step;
        JsonStepClock::SetTimeSource(&SteppingSeconds);
    }
    ~SteppingClock() { JsonStepClock::SetTimeSource(nullptr); }
};

JsonNode* LargeTree()
{
    JsonNode* root = JsonNode::CreateObject();
    for (int32_t i = 0; i < 50; ++i)
    {
        JsonNode* entry = JsonNode::CreateArray();
        entry->Append(static_cast<int32_t>(i));
        entry->Append(Text("s"));
        entry->Append(0.5f);
        root->AddMember(Text("k"), entry);
    }
    return root;
}

TEST(JsonNodeStepWriter, WithinTheBudgetTheWholeTextComesAtOnce)
{
    SteppingClock clock(0.0);
    JsonNode* tree = LargeTree();
    for (bool pretty : {false, true})
    {
        const Steps steps = RunSteps(tree->PrintSteps(pretty));
        EXPECT_EQ(steps.notReady, 0);
        EXPECT_EQ(steps.items, 1);
        EXPECT_EQ(steps.last, Utf8(tree->Print(pretty)));
    }
}

TEST(JsonNodeStepWriter, EachNodeEnteredPastTheBudgetGivesOneNotReadyItem)
{
    // Every reading is 10 ms later than the one before: each node's entry
    // test finds the budget spent (the start itself reads the clock once).
    SteppingClock clock(0.010);
    JsonNode* tree = Parse("[1,[2,3]]");
    const Steps steps = RunSteps(tree->PrintSteps(false));
    EXPECT_EQ(steps.notReady, 5) << "one per node";
    EXPECT_EQ(steps.items, 6);
    EXPECT_EQ(steps.last, "[1,[2,3]]");
}

TEST(JsonNodeStepWriter, LargeTreesComeOutAsPrintDoes)
{
    SteppingClock clock(0.003);
    JsonNode* tree = LargeTree();
    for (bool pretty : {false, true})
    {
        const Steps steps = RunSteps(tree->PrintSteps(pretty));
        EXPECT_GT(steps.notReady, 10);
        EXPECT_EQ(steps.last, Utf8(tree->Print(pretty)));
    }
}

TEST(JsonNodeStepWriter, TwoPrintsShareOneClock)
{
    SteppingClock clock(0.005);
    JsonNode* first = Parse("[1,2]");
    JsonNode* second = Parse("[3,4]");
    ScriptingIEnumerator* a = first->PrintSteps(false);
    ScriptingIEnumerator* b = second->PrintSteps(false);
    // a starts the clock (0), enters its root at 5 ms and its first entry at
    // 10 ms: past the budget, not ready.
    ASSERT_TRUE(a->MoveNext());
    EXPECT_EQ(a->get_Current(), nullptr);
    // b restarts the one clock at 15 ms: its root is within the budget, its
    // first entry is not.
    ASSERT_TRUE(b->MoveNext());
    EXPECT_EQ(b->get_Current(), nullptr);
    // Now the clock runs from b's restart. Hand-moved past the budget, a's
    // next entry test finds it spent although a itself wrote nothing since.
    JsonStepClock::Start();
    g_ManualSeconds += 1.0;
    g_StepSeconds = 0.0;
    ASSERT_TRUE(a->MoveNext());
    EXPECT_EQ(a->get_Current(), nullptr) << "a's budget was b's";
    const Steps restA = RunSteps(a);
    const Steps restB = RunSteps(b);
    EXPECT_EQ(restA.last, "[1,2]");
    EXPECT_EQ(restB.last, "[3,4]");
}

TEST(JsonNodeRaw, MakeRawKeepsTheListsAndPrintsVerbatim)
{
    JsonNode* node = Parse("{ \"a\" : 1 , \"b\" : [ true ] }");
    node->MakeRaw();
    EXPECT_EQ(node->kind, Kind::Raw);
    EXPECT_EQ(Utf8(node->text), "{\"a\":1,\"b\":[true]}");
    EXPECT_EQ(node->Member(Text("a"))->integer, 1) << "members stay reachable";
    EXPECT_TRUE(node->IsObject());
    EXPECT_FALSE(node->IsContainer());
    node->text = Text("changed");
    node->MakeRaw();
    EXPECT_EQ(Utf8(node->text), "changed") << "already raw: nothing happens";
}

TEST(JsonNodeRaw, MakeRawStepsStoresTheTextAndEndsRaw)
{
    SteppingClock clock(0.010);
    JsonNode* node = Parse("[1,[2,3]]");
    ScriptingIEnumerator* steps = node->MakeRawSteps();
    int32_t notReady = 0;
    while (steps->MoveNext())
    {
        EXPECT_EQ(steps->get_Current(), nullptr) << "the text is stored, not produced";
        ++notReady;
        if (notReady < 5)
        {
            EXPECT_EQ(node->kind, Kind::Array) << "raw only at the end";
        }
    }
    EXPECT_EQ(notReady, 5) << "one per node";
    EXPECT_EQ(node->kind, Kind::Raw);
    EXPECT_EQ(Utf8(node->text), "[1,[2,3]]");
    EXPECT_FALSE(node->MakeRawSteps()->MoveNext()) << "a raw node ends at once";
}
}  // namespace
