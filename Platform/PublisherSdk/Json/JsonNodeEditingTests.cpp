#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include "Platform/PublisherSdk/Json/JsonNode.h"
#include "Platform/PublisherSdk/Json/testing/JsonNodeTestSupport.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace JsonNodeEditingTest
{
// The callbacks' target: records what it was called with.
class Probe : public ScriptingObject
{
public:
    ScriptingListOf<ScriptingStringPtr>* missing;
    ScriptingListOf<JsonNode*>* found;
    void Construct()
    {
        missing = ScriptListNew<ScriptingStringPtr>(0);
        found = ScriptListNew<JsonNode*>(0);
    }
    void OnMissing(ScriptingStringPtr name) { ScriptListAdd(missing, name); }
    void OnFound(JsonNode* value) { ScriptListAdd(found, value); }
    void Fill(JsonNode* node) { node->AddMember(ScriptingStringNew("filled"), true); }
};
}  // namespace JsonNodeEditingTest

NUVEX_SCRIPT_CLASS(JsonNodeEditingTest::Probe, ScriptingObject, "Assembly-CSharp.dll", "JsonNodeEditingTest", "Probe");
NUVEX_SCRIPT_FIELD(JsonNodeEditingTest::Probe, missing);
NUVEX_SCRIPT_FIELD(JsonNodeEditingTest::Probe, found);
NUVEX_SCRIPT_METHOD(JsonNodeEditingTest::Probe, OnMissing);
NUVEX_SCRIPT_METHOD(JsonNodeEditingTest::Probe, OnFound);
NUVEX_SCRIPT_METHOD(JsonNodeEditingTest::Probe, Fill);

namespace
{
using namespace JsonNodeTesting;
using JsonNodeEditingTest::Probe;
using Kind = JsonNode::Kind;

template<class D>
D* Bind(Probe* probe, const char* method)
{
    return static_cast<D*>(ScriptingDelegateCreate(ScriptingClassOf<D>(), probe,
                                                    ScriptingFindMethodByName(ScriptingClassOf<Probe>(), method)));
}

std::string Names(JsonNode* node)
{
    std::string all;
    for (int32_t i = 0; node->names != nullptr && i < node->names->m_Size; ++i)
        all += (i > 0 ? "," : "") + NameAt(node, i);
    return all;
}

TEST(JsonNodeEditing, AppendTurnsAnyNodeIntoAnArray)
{
    JsonNode* object = Parse("{\"a\":1,\"b\":2}");
    object->Append(Text("s"));
    EXPECT_EQ(object->kind, Kind::Array);
    EXPECT_EQ(Compact(object), "[1,2,\"s\"]") << "the new entry follows the old member values";
    EXPECT_EQ(Names(object), "a,b") << "the names stay stored";
    JsonNode* number = JsonNode::Create(5.0f);
    number->Append(true);
    number->Append(1.5f);
    number->Append(static_cast<int32_t>(7));
    EXPECT_EQ(Compact(number), "[true,1.5,7]");
    EXPECT_EQ(number->number, 5.0f) << "other fields stay";
    JsonNode* same = JsonNode::CreateArray();
    same->Append(static_cast<JsonNode*>(nullptr));
    EXPECT_EQ(same->Count(), 0) << "an absent node is ignored";
}

TEST(JsonNodeEditing, IndexedAccessIgnoresIndexesOutsideTheEntries)
{
    JsonNode* array = Parse("[1,2]");
    EXPECT_EQ(array->At(1)->integer, 2);
    EXPECT_EQ(array->At(2), nullptr);
    EXPECT_EQ(array->At(-1), nullptr);
    EXPECT_EQ(JsonNode::CreateNull()->At(0), nullptr);
    array->SetAt(0, JsonNode::Create(false));
    array->SetAt(2, JsonNode::Create(true));
    array->set_Item(-1, JsonNode::Create(true));
    EXPECT_EQ(Compact(array), "[false,2]");
}

TEST(JsonNodeEditing, AddMemberConvertsToAnObject)
{
    JsonNode* array = Parse("[true,false]");
    array->AddMember(Text("k"), static_cast<int64_t>(9));
    EXPECT_EQ(array->kind, Kind::Object);
    EXPECT_EQ(Names(array), "0,1,k");
    EXPECT_EQ(Compact(array), "{\"0\":true,\"1\":false,\"k\":9}");

    JsonNode* scalar = JsonNode::CreateString(Text("x"));
    scalar->AddMember(Text("a"), Text("v"));
    EXPECT_EQ(Compact(scalar), "{\"a\":\"v\"}");

    JsonNode* object = JsonNode::CreateObject();
    object->AddMember(Text("a"), static_cast<JsonNode*>(nullptr));
    EXPECT_EQ(object->Count(), 0) << "an absent node adds nothing";
    object->AddMember(Text("a"), static_cast<int32_t>(1));
    object->AddMember(Text("a"), 2.5f);
    EXPECT_EQ(object->Count(), 2) << "a repeated name is kept";
    EXPECT_EQ(object->Member(Text("a"))->integer, 1) << "the first wins";
    object->RemoveMember(Text("a"));
    EXPECT_EQ(Compact(object), "{\"a\":2.5}") << "the first is removed";
    object->RemoveMember(Text("none"));
    EXPECT_EQ(object->Count(), 1);
}

TEST(JsonNodeEditing, SetMemberMovesTheMemberToTheEnd)
{
    JsonNode* node = Parse("{\"a\":1,\"b\":2,\"c\":3}");
    node->SetMember(Text("a"), static_cast<int32_t>(4));
    EXPECT_EQ(Compact(node), "{\"b\":2,\"c\":3,\"a\":4}");
    node->SetMember(Text("d"), Text("new"));
    node->SetMember(Text("e"), true);
    node->SetMember(Text("f"), 0.5f);
    EXPECT_EQ(Compact(node), "{\"b\":2,\"c\":3,\"a\":4,\"d\":\"new\",\"e\":true,\"f\":0.5}");
    node->set_Item(Text("c"), nullptr);
    EXPECT_EQ(Names(node), "b,a,d,e,f") << "an absent node removes the member";
}

TEST(JsonNodeEditing, MemberLookupsTakeObjectsAndRawNodes)
{
    JsonNode* node = Parse("{\"a\":1,\"b\":2}");
    EXPECT_TRUE(node->HasMember(Text("a")));
    EXPECT_FALSE(node->HasMember(Text("A"))) << "names compare exactly";
    auto* both = ScriptNewArray<ScriptingStringPtr>(2);
    (*both)[0] = Text("a");
    (*both)[1] = Text("b");
    EXPECT_TRUE(node->HasMembers(both));
    EXPECT_TRUE(node->HasMembers(ScriptNewArray<ScriptingStringPtr>(0)));
    (*both)[1] = Text("z");
    EXPECT_FALSE(node->HasMembers(both));
    node->MakeRaw();
    EXPECT_TRUE(node->HasMember(Text("a")));
    EXPECT_EQ(node->get_Item(Text("b"))->integer, 2);
    JsonNode* array = Parse("[1]");
    array->names = ScriptListNew<ScriptingStringPtr>(0);
    ScriptListAdd(array->names, Text("a"));
    EXPECT_FALSE(array->HasMember(Text("a"))) << "arrays have no members";
    EXPECT_EQ(array->Member(Text("a")), nullptr);
    EXPECT_FALSE(array->HasMembers(ScriptNewArray<ScriptingStringPtr>(0)));
    EXPECT_EQ(JsonNode::CreateNull()->Member(Text("a")), nullptr);
}

TEST(JsonNodeEditing, VisitMemberCallsOneHandler)
{
    Probe* probe = ScriptNew<Probe>();
    auto* onFound = Bind<JsonFoundHandler>(probe, "OnFound");
    auto* onMissing = Bind<JsonMissingHandler>(probe, "OnMissing");
    JsonNode* node = Parse("{\"a\":1}");
    node->VisitMember(Text("a"), onFound, onMissing);
    ASSERT_EQ(probe->found->m_Size, 1);
    EXPECT_EQ(ScriptListGet(probe->found, 0), node->Member(Text("a")));
    EXPECT_EQ(probe->missing->m_Size, 0);
    node->VisitMember(Text("b"), onFound, onMissing);
    EXPECT_EQ(Utf8(ScriptListGet(probe->missing, 0)), "b");
    // Without a found handler the missing one is called even for a present member.
    node->VisitMember(Text("a"), nullptr, onMissing);
    EXPECT_EQ(probe->missing->m_Size, 2);
    JsonNode::Parse(Text("[1]"))->VisitMember(Text("a"), onFound, nullptr);
    EXPECT_EQ(probe->found->m_Size, 1);
}

TEST(JsonNodeEditing, FillersFillFreshNodes)
{
    Probe* probe = ScriptNew<Probe>();
    auto* filler = Bind<JsonNodeFiller>(probe, "Fill");
    EXPECT_EQ(Compact(JsonNode::Create(filler)), "{\"filled\":true}");
    JsonNode* array = JsonNode::CreateArray();
    array->Append(filler);
    JsonNode* object = JsonNode::CreateObject();
    object->AddMember(Text("m"), filler);
    EXPECT_EQ(Compact(array), "[{\"filled\":true}]");
    EXPECT_EQ(Compact(object), "{\"m\":{\"filled\":true}}");
    // Several targets run in the order they were combined.
    auto* twice = static_cast<JsonNodeFiller*>(ScriptingDelegateCombine(filler, filler));
    EXPECT_EQ(Compact(JsonNode::Create(twice)), "{\"filled\":true,\"filled\":true}");
}

TEST(JsonNodeEditing, TryGetSearchesItsKindsAndCallsTheHandler)
{
    Probe* probe = ScriptNew<Probe>();
    auto* onMissing = Bind<JsonMissingHandler>(probe, "OnMissing");
    JsonNode* node = Parse("{\"b\":true,\"f\":2.5,\"i\":16777217,\"s\":\"t\\\"x\",\"n\":-3.9}");
    bool flag = false;
    EXPECT_TRUE(node->TryGet(flag, Text("b"), false));
    EXPECT_TRUE(flag);
    float number = 0;
    EXPECT_TRUE(node->TryGet(number, Text("f"), 1.0f));
    EXPECT_EQ(number, 2.5f);
    int32_t whole = 0;
    EXPECT_TRUE(node->TryGet(whole, Text("i"), 0));
    EXPECT_EQ(whole, 16777216) << "the float is read, not the integer";
    EXPECT_EQ(Compact(node->Member(Text("i"))), "16777217");
    EXPECT_TRUE(node->TryGet(whole, Text("n"), 0));
    EXPECT_EQ(whole, -3) << "truncated toward zero";
    ScriptingStringPtr text = nullptr;
    EXPECT_TRUE(node->TryGet(text, Text("s"), Text("fallback")));
    EXPECT_EQ(Utf8(text), "t\\\"x");
    // The member's own kind is not looked at.
    EXPECT_TRUE(node->TryGet(number, Text("s"), 7.0f));
    EXPECT_EQ(number, 0.0f);

    // Missing: the fallback form keeps the fallback; the handler form keeps
    // the earlier value and calls the handler.
    EXPECT_FALSE(node->TryGet(whole, Text("none"), 42));
    EXPECT_EQ(whole, 42);
    EXPECT_FALSE(node->TryGet(whole, Text("none"), onMissing));
    EXPECT_EQ(whole, 42);
    EXPECT_EQ(probe->missing->m_Size, 1);
    EXPECT_FALSE(node->TryGet(whole, Text("none"), static_cast<JsonMissingHandler*>(nullptr)));

    // A raw node made from an object: booleans and floats are looked up in
    // objects only, the rest in raw nodes too.
    node->MakeRaw();
    EXPECT_FALSE(node->TryGet(flag, Text("b"), onMissing));
    EXPECT_FALSE(node->TryGet(number, Text("f"), onMissing));
    EXPECT_EQ(probe->missing->m_Size, 3);
    EXPECT_TRUE(node->TryGet(whole, Text("n"), onMissing));
    int64_t wide = 0;
    EXPECT_TRUE(node->TryGet(wide, Text("i"), static_cast<int64_t>(0)));
    EXPECT_EQ(wide, 16777216);
    uint32_t unsignedValue = 5;
    EXPECT_TRUE(node->TryGet(unsignedValue, Text("n"), 5u));
    EXPECT_EQ(unsignedValue, 0u) << "clamped to the unsigned range";
    EXPECT_TRUE(node->TryGet(text, Text("s"), onMissing));
    // Arrays are not searched.
    EXPECT_FALSE(Parse("[1]")->TryGet(whole, Text("0"), 3));
}

struct ConversionCase
{
    float value;
    int32_t asInt32;
    int64_t asInt64;
    uint32_t asUInt32;
};

class JsonNodeIntegerConversion : public ::testing::TestWithParam<ConversionCase>
{
};

TEST_P(JsonNodeIntegerConversion, TruncatesClampsAndMapsNaNToZero)
{
    const ConversionCase& c = GetParam();
    EXPECT_EQ(JsonNode::ToInt32(c.value), c.asInt32) << c.value;
    EXPECT_EQ(JsonNode::ToInt64(c.value), c.asInt64) << c.value;
    EXPECT_EQ(JsonNode::ToUInt32(c.value), c.asUInt32) << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    JsonNodeEditing, JsonNodeIntegerConversion,
    ::testing::Values(ConversionCase{2.9f, 2, 2, 2u}, ConversionCase{-2.9f, -2, -2, 0u}, ConversionCase{0.0f, 0, 0, 0u},
                      ConversionCase{3e9f, INT32_MAX, 3000000000LL, 3000000000u}, ConversionCase{-3e9f, INT32_MIN, -3000000000LL, 0u},
                      ConversionCase{1e30f, INT32_MAX, INT64_MAX, UINT32_MAX}, ConversionCase{-1e30f, INT32_MIN, INT64_MIN, 0u},
                      ConversionCase{std::numeric_limits<float>::infinity(), INT32_MAX, INT64_MAX, UINT32_MAX},
                      ConversionCase{std::numeric_limits<float>::quiet_NaN(), 0, 0, 0u}));

TEST(JsonNodeEditing, ClearEmptiesButKeepsTheListsAndTheInteger)
{
    JsonNode* node = Parse("{\"a\":1}");
    ScriptingListOf<JsonNode*>* values = node->values;
    node->Clear();
    EXPECT_EQ(node->kind, Kind::Null);
    EXPECT_EQ(node->values, values);
    EXPECT_EQ(node->Count(), 0);
    EXPECT_EQ(node->names->m_Size, 0);
    EXPECT_EQ(Utf8(node->text), "");
    JsonNode* number = Parse("12");
    number->Clear();
    EXPECT_EQ(number->number, 0.0f);
    EXPECT_TRUE(number->isInteger);
    EXPECT_EQ(number->integer, 12);
    EXPECT_EQ(number->values, nullptr);
}

TEST(JsonNodeEditing, TakeOverSharesEntriesAndCopiesScalars)
{
    JsonNode* node = Parse("[1]");
    JsonNode* other = Parse("{\"a\":true}");
    node->TakeOver(other);
    EXPECT_EQ(node->kind, Kind::Object);
    EXPECT_EQ(node->Count(), 2);
    EXPECT_EQ(node->At(1), other->At(0)) << "the same node";
    EXPECT_EQ(Names(node), "a");
    JsonNode* scalar = JsonNode::CreateNull();
    scalar->TakeOver(Parse("-5"));
    EXPECT_EQ(Compact(scalar), "-5");
    EXPECT_EQ(scalar->Count(), 0) << "lists made for this node";
    JsonNode* self = Parse("[1,2]");
    self->TakeOver(self);
    EXPECT_EQ(Compact(self), "[1,2,1,2]");
}

TEST(JsonNodeEditing, MergeRules)
{
    // Objects: containers merge, other values replace (moving to the end) or are added.
    JsonNode* left = Parse("{\"a\":5,\"o\":{\"x\":1},\"s\":\"keep\",\"t\":1}");
    JsonNode* right = Parse("{\"a\":{\"y\":2},\"o\":{\"z\":3},\"t\":2,\"n\":[1]}");
    left->Merge(right);
    EXPECT_EQ(Compact(left), "{\"a\":5,\"o\":{\"x\":1,\"z\":3},\"s\":\"keep\",\"t\":2,\"n\":[1]}");
    EXPECT_EQ(left->Member(Text("n")), right->Member(Text("n"))) << "inserted itself";
    // Arrays: a longer right changes nothing; same-kind entries merge or replace.
    JsonNode* shorter = Parse("[1]");
    shorter->Merge(Parse("[2,3]"));
    EXPECT_EQ(Compact(shorter), "[1]");
    JsonNode* entries = Parse("[1,\"a\",{\"k\":1},[1,2],true]");
    entries->Merge(Parse("[9,false,{\"j\":2},[3]]"));
    EXPECT_EQ(Compact(entries), "[9,\"a\",{\"k\":1,\"j\":2},[3,2],true]");
    // Null on the left takes the right over.
    JsonNode* empty = JsonNode::CreateNull();
    JsonNode* source = Parse("{\"a\":1}");
    empty->Merge(source);
    EXPECT_EQ(empty->kind, Kind::Object);
    EXPECT_EQ(empty->At(0), source->At(0));
    // Other pairs: nothing.
    JsonNode* object = Parse("{\"a\":1}");
    object->Merge(Parse("[1]"));
    object->Merge(Parse("3"));
    object->Merge(nullptr);
    EXPECT_EQ(Compact(object), "{\"a\":1}");
    // Into itself: each member once.
    JsonNode* self = Parse("{\"a\":{\"b\":1},\"c\":2}");
    self->Merge(self);
    EXPECT_EQ(Compact(self), "{\"a\":{\"b\":1},\"c\":2}");
}

TEST(JsonNodeEditing, ToTextMapKeepsStringsNumbersAndBooleans)
{
    JsonNode* node = Parse("{\"s\":\"t\",\"i\":12,\"b\":true,\"o\":{},\"f\":0.5,\"n\":null,\"a\":[]}");
    JsonTextMap* map = node->ToTextMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->get_Count(), 4);
    ScriptingObject* value = nullptr;
    ASSERT_TRUE(map->TryGetValue(Text("s"), value));
    EXPECT_EQ(Utf8(static_cast<ScriptingStringPtr>(value)), "t");
    ASSERT_TRUE(map->TryGetValue(Text("i"), value));
    EXPECT_EQ(Utf8(static_cast<ScriptingStringPtr>(value)), "12");
    ASSERT_TRUE(map->TryGetValue(Text("b"), value));
    EXPECT_EQ(Utf8(static_cast<ScriptingStringPtr>(value)), "True");
    ASSERT_TRUE(map->TryGetValue(Text("f"), value));
    EXPECT_EQ(Utf8(static_cast<ScriptingStringPtr>(value)), "0.5");
    // The float is written, even for an exact integer.
    JsonTextMap* large = Parse("{\"i\":16777217,\"f\":false}")->ToTextMap();
    ASSERT_TRUE(large->TryGetValue(Text("i"), value));
    EXPECT_EQ(Utf8(static_cast<ScriptingStringPtr>(value)), "1.677722E+07");
    ASSERT_TRUE(large->TryGetValue(Text("f"), value));
    EXPECT_EQ(Utf8(static_cast<ScriptingStringPtr>(value)), "False");
    // A repeated kept name: no map, nothing thrown. A repeated left-out name is fine.
    EXPECT_EQ(Parse("{\"a\":1,\"a\":2}")->ToTextMap(), nullptr);
    EXPECT_NE(Parse("{\"a\":1,\"a\":{}}")->ToTextMap(), nullptr);
    EXPECT_EQ(Parse("[1]")->ToTextMap(), nullptr);
    EXPECT_EQ(JsonNode::CreateRaw(Text("{}"))->ToTextMap(), nullptr);
}
}  // namespace
