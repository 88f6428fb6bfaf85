#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>
#include <rapidjson/document.h>
#include "Runtime/Serialize/TransferFlags.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Tools/DataBuilder/SampleDataEncoder.h"

namespace
{
using DataBuilder::EncodedReference;
using DataBuilder::EncodeObject;
using DataBuilder::EncodeResult;

// Builds trees the way the build backend lays them out.
class EncoderTreeBuilder
{
public:
    EncoderTreeBuilder()
    {
        m_Tree.SetTypeString(m_Tree.Root(), "Base");
        m_Tree.SetNameString(m_Tree.Root(), "Base");
    }
    TypeTreeCursor Root() const { return m_Tree.Root(); }
    TypeTreeCursor Add(const TypeTreeCursor& parent, const char* type, const char* name, int32_t size, uint32_t flags = 0)
    {
        TypeTreeCursor node = m_Tree.AddChildNode(parent);
        m_Tree.SetTypeString(node, type);
        m_Tree.SetNameString(node, name);
        m_Tree.GetNode(node).m_ByteSize = size;
        m_Tree.GetNode(node).m_MetaFlag = flags;
        return node;
    }
    TypeTreeCursor Array(const TypeTreeCursor& parent, uint32_t flags = 0)
    {
        TypeTreeCursor array = Add(parent, "Array", "Array", -1, flags);
        m_Tree.GetNode(array).m_IsArray = 1;
        Add(array, "int", "size", 4);
        return array;
    }
    void String(const TypeTreeCursor& parent, const char* name, uint32_t flags = 0)
    {
        TypeTreeCursor text = Add(parent, "string", name, -1, flags);
        Add(Array(text, kAlignBytesFlag), "char", "data", 1);
    }
    void Reference(const TypeTreeCursor& parent, const char* name)
    {
        TypeTreeCursor reference = Add(parent, "PPtr<Object>", name, 12);
        Add(reference, "int", "m_FileID", 4);
        Add(reference, "SInt64", "m_PathID", 8);
    }
    TypeTree& Tree() { return m_Tree; }

private:
    TypeTree m_Tree;
};

std::vector<uint8_t> EncoderLE32(int32_t value)
{
    std::vector<uint8_t> bytes(4);
    std::memcpy(bytes.data(), &value, 4);
    return bytes;
}

std::vector<uint8_t> EncoderJoin(std::initializer_list<std::vector<uint8_t>> parts)
{
    std::vector<uint8_t> all;
    for (const std::vector<uint8_t>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Names "" and "self" are this file; "other" is the first external.
bool EncoderResolve(const std::string& name, int32_t& fileID, std::string& error)
{
    if (name.empty() || name == "self")
        fileID = 0;
    else if (name == "other")
        fileID = 1;
    else
    {
        error = "no source writes the file '" + name + "'";
        return false;
    }
    return true;
}

EncodeResult EncoderRun(const TypeTree& tree, const char* json, const std::vector<uint8_t>& defaults = {})
{
    rapidjson::Document document;
    document.Parse(json);
    EXPECT_FALSE(document.HasParseError()) << json;
    return EncodeObject(tree, document, "$.fields", defaults, &EncoderResolve);
}

TEST(SampleDataEncoder, ValuesAreWrittenAtTheirWidthsInTreeOrderWithAlignment)
{
    EncoderTreeBuilder b;
    b.Add(b.Root(), "bool", "on", 1);
    b.String(b.Root(), "name");
    b.Add(b.Root(), "UInt8", "small", 1, kAlignBytesFlag);
    b.Add(b.Root(), "SInt16", "half", 2);
    b.Add(b.Root(), "float", "speed", 4);
    b.Add(b.Root(), "SInt64", "big", 8);
    const EncodeResult r = EncoderRun(b.Tree(), R"({"on": true, "name": "abc", "small": 200, "half": -2, "speed": 1.5, "big": -1})");
    ASSERT_TRUE(r.ok) << r.error;
    const float speed = 1.5f;
    std::vector<uint8_t> speedBytes(4);
    std::memcpy(speedBytes.data(), &speed, 4);
    const std::vector<uint8_t> expected = EncoderJoin({{1}, EncoderLE32(3), {'a', 'b', 'c'}, {200, 0, 0, 0}, {0xFE, 0xFF},
                                                       speedBytes, std::vector<uint8_t>(8, 0xFF)});
    EXPECT_EQ(r.bytes, expected) << "the string pads to 4 after its characters, the byte after itself";
}

TEST(SampleDataEncoder, FieldsLeftOutKeepTheDefaultAndElementsStartEmpty)
{
    EncoderTreeBuilder b;
    b.Add(b.Root(), "UInt8", "flag", 1);
    b.String(b.Root(), "label");
    TypeTreeCursor items = b.Add(b.Root(), "vector", "items", -1);
    TypeTreeCursor element = b.Add(b.Array(items), "Item", "data", -1);
    b.Add(element, "int", "count", 4);
    b.String(element, "tag");
    // Default: flag 1, label "xy" (padded from offset 5 to 8).
    const std::vector<uint8_t> defaults = EncoderJoin({{1}, EncoderLE32(2), {'x', 'y'}, {0}, EncoderLE32(0)});
    EncodeResult r = EncoderRun(b.Tree(), R"({"flag": 0})", defaults);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.bytes, EncoderJoin({{0}, EncoderLE32(2), {'x', 'y'}, {0}, EncoderLE32(0)}));

    r = EncoderRun(b.Tree(), R"({"items": [{"count": 5}, {"tag": "z"}]})", defaults);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.bytes, EncoderJoin({{1}, EncoderLE32(2), {'x', 'y'}, {0}, EncoderLE32(2), EncoderLE32(5), EncoderLE32(0),
                                    EncoderLE32(0), EncoderLE32(1), {'z', 0, 0, 0}}));
}

TEST(SampleDataEncoder, ReferencesMapsAndPositionalCompositesTakeTheirSourceForms)
{
    EncoderTreeBuilder b;
    b.Reference(b.Root(), "target");
    b.Reference(b.Root(), "none");
    TypeTreeCursor map = b.Add(b.Root(), "map", "lookup", -1);
    TypeTreeCursor pair = b.Add(b.Array(map), "pair", "data", -1);
    b.String(pair, "first");
    b.Add(pair, "int", "second", 4);
    TypeTreeCursor vector = b.Add(b.Root(), "Vector2f", "at", 8);
    b.Add(vector, "float", "x", 4);
    b.Add(vector, "float", "y", 4);
    const EncodeResult r =
        EncoderRun(b.Tree(), R"({"target": {"file": "other", "pathID": 9}, "none": null, "lookup": {"k": 7}, "at": [0, 0]})");
    ASSERT_TRUE(r.ok) << r.error;
    std::vector<uint8_t> pathID(8, 0);
    pathID[0] = 9;
    EXPECT_EQ(r.bytes, EncoderJoin({EncoderLE32(1), pathID, std::vector<uint8_t>(12, 0), EncoderLE32(1), EncoderLE32(1),
                                    {'k', 0, 0, 0}, EncoderLE32(7), std::vector<uint8_t>(8, 0)}));
    ASSERT_EQ(r.references.size(), 1u);
    EXPECT_EQ(r.references[0].fileID, 1);
    EXPECT_EQ(r.references[0].pathID, 9);

    std::vector<EncodedReference> stored;
    ASSERT_TRUE(DataBuilder::CollectStoredReferences(b.Tree(), r.bytes, stored));
    ASSERT_EQ(stored.size(), 1u) << "null references are left out";
    EXPECT_EQ(stored[0].pathID, 9);
    std::vector<uint8_t> cut(r.bytes.begin(), r.bytes.end() - 1);
    EXPECT_FALSE(DataBuilder::CollectStoredReferences(b.Tree(), cut, stored));

    const EncodeResult arrayForm = EncoderRun(b.Tree(), R"({"lookup": [{"first": "k", "second": 7}]})");
    ASSERT_TRUE(arrayForm.ok) << arrayForm.error;
}

TEST(SampleDataEncoder, MistakesNameTheirJsonPath)
{
    EncoderTreeBuilder b;
    b.Add(b.Root(), "UInt8", "small", 1);
    b.Add(b.Root(), "unsigned int", "count", 4);
    b.Add(b.Root(), "float", "speed", 4);
    b.String(b.Root(), "name");
    b.Reference(b.Root(), "target");
    TypeTreeCursor list = b.Add(b.Root(), "vector", "list", -1);
    b.Add(b.Array(list), "int", "data", 4);
    TypeTreeCursor map = b.Add(b.Root(), "map", "byID", -1);
    TypeTreeCursor pair = b.Add(b.Array(map), "pair", "data", 8);
    b.Add(pair, "int", "first", 4);
    b.Add(pair, "int", "second", 4);
    b.Add(b.Root(), "Matrix3x3", "odd", 36);
    struct MistakeCase
    {
        const char* json;
        const char* error;
    };
    const MistakeCase cases[] = {
        {R"({"small": 256})", "$.fields.small: the number does not fit 8 bits"},
        {R"({"count": -1})", "$.fields.count: expected a whole number not below 0"},
        {R"({"speed": "fast"})", "$.fields.speed: expected a number"},
        {R"({"speed": 1e300})", "$.fields.speed: the number does not fit a float"},
        {R"({"name": 3})", "$.fields.name: expected a text"},
        {R"({"target": {"file": "elsewhere", "pathID": 1}})", "$.fields.target.file: no source writes the file 'elsewhere'"},
        {R"({"target": {"pathID": "one"}})", "$.fields.target.pathID: expected a whole number"},
        {R"({"target": {"path": 1}})", "$.fields.target.path: unknown member of a reference"},
        {R"({"list": [1, 2.5]})", "$.fields.list[1]: expected a whole number"},
        {R"({"list": {"a": 1}})", "$.fields.list: expected an array"},
        {R"({"byID": {"1": 2}})", "$.fields.byID: a map whose keys are not texts is written as an array of {\"first\", \"second\"}"},
        {R"({"odd": 1})", "$.fields.odd: a field of type 'Matrix3x3' cannot be written from the source"},
        {R"({"nope": 1})", "$.fields.nope: no such field in 'Base'"},
    };
    for (const MistakeCase& c : cases)
    {
        const EncodeResult r = EncoderRun(b.Tree(), c.json);
        EXPECT_FALSE(r.ok) << c.json;
        EXPECT_EQ(r.error, c.error) << c.json;
    }
}
} // namespace
