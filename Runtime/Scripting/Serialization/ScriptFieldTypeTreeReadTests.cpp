#include "Runtime/Scripting/Serialization/ScriptFieldTypeTreeRead.h"

#include <cstring>
#include <string>
#include <vector>
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ObjectModelForTests.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/Serialization/ScriptFieldTestFixture.h"
#include "Runtime/Scripting/Serialization/ScriptFieldTransfer.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/SerializedFieldRenames.h"
#include "Runtime/Serialize/StandardConverters.h"
#include "Runtime/Serialize/TransferFlags.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/TypeTreeReadTransfer.h"

using namespace ScriptFieldTest;

namespace
{
// Stored bytes in either byte order.
class TtrBytes
{
public:
    explicit TtrBytes(bool bigEndian = false) : m_BigEndian(bigEndian) {}
    TtrBytes& Int32(int32_t value) { return Value(&value, 4); }
    TtrBytes& UInt32(uint32_t value) { return Value(&value, 4); }
    TtrBytes& Int16(int16_t value) { return Value(&value, 2); }
    TtrBytes& Int64(int64_t value) { return Value(&value, 8); }
    TtrBytes& Float(float value) { return Value(&value, 4); }
    TtrBytes& Double(double value) { return Value(&value, 8); }
    TtrBytes& Byte(uint8_t value) { return Value(&value, 1); }
    TtrBytes& Text(const std::string& text)
    {
        Int32(static_cast<int32_t>(text.size()));
        m_Bytes.insert(m_Bytes.end(), text.begin(), text.end());
        return Align();
    }
    TtrBytes& Align()
    {
        while (m_Bytes.size() % 4 != 0)
            m_Bytes.push_back(0);
        return *this;
    }
    const std::vector<uint8_t>& Get() const { return m_Bytes; }

private:
    TtrBytes& Value(const void* data, size_t size)
    {
        const uint8_t* p = static_cast<const uint8_t*>(data);
        for (size_t i = 0; i < size; ++i)
            m_Bytes.push_back(m_BigEndian ? p[size - 1 - i] : p[i]);
        return *this;
    }
    bool m_BigEndian;
    std::vector<uint8_t> m_Bytes;
};

// A stored tree written by hand under the root "Base".
class TtrStoredTree
{
public:
    TtrStoredTree() : m_Build(m_Tree, 0, nullptr, 0) { m_Build.BeginTransfer("Base", "Stored", nullptr, 0); }
    TtrStoredTree& Leaf(const char* name, const char* type, int32_t size, bool align = false)
    {
        m_Build.BeginTransfer(name, type, nullptr, 0);
        m_Build.SetByteSize(size);
        m_Build.EndTransfer();
        if (align)
            m_Build.Align();
        return *this;
    }
    TtrStoredTree& Open(const char* name, const char* type)
    {
        m_Build.BeginTransfer(name, type, nullptr, 0);
        return *this;
    }
    TtrStoredTree& Close()
    {
        m_Build.EndTransfer();
        return *this;
    }
    TtrStoredTree& String(const char* name)
    {
        m_Build.TransferString(nullptr, name, 0);
        return *this;
    }
    // "vector" > "Array" ("size", then "data" of `type`); `align` after the array.
    TtrStoredTree& Vector(const char* name, const char* type, int32_t size, bool align = true)
    {
        OpenVector(name, "vector");
        Leaf("data", type, size);
        return CloseVector(align);
    }
    TtrStoredTree& OpenVector(const char* name, const char* type)
    {
        m_Build.BeginTransfer(name, type, nullptr, 0);
        m_Build.BeginArrayTransfer("Array", "Array", nullptr, 0);
        return *this;
    }
    TtrStoredTree& CloseVector(bool align = false)
    {
        m_Build.EndArrayTransfer();
        if (align)
            m_Build.Align();
        m_Build.EndTransfer();
        return *this;
    }
    const TypeTree& Done()
    {
        m_Build.EndTransfer();
        return m_Tree;
    }

private:
    TypeTree m_Tree;
    TypeTreeBuildTransfer m_Build;
};

// Reads the object's script fields through `tree` over `bytes`, as the
// script component's own read does (the entry point asks for the root as
// the script class). Answers whether the read ran past the data.
bool TtrRead(const TypeTree& tree, const std::vector<uint8_t>& bytes, ScriptingObjectPtr object, ScriptingClassPtr klass,
             uint32_t flags = 0, const SerializedFieldRenameMap* renames = nullptr)
{
    dynamic_array<uint8_t> data(kMemTempAlloc);
    data.resize_uninitialized(bytes.size());
    if (!bytes.empty())
        memcpy(data.data(), bytes.data(), bytes.size());
    MemoryCacheReader source(data);
    TypeTreeReadTransfer read;
    read.GetCachedReader().InitRead(source, 0, data.size());
    read.Setup(tree.Root(), 0, data.size(), flags, kMemTempAlloc);
    read.SetFieldRenames(renames);
    read.BeginTransfer("Base", "CodeBehaviour", nullptr, 0);
    TransferScriptObjectTypeTreeRead(read, object, klass, nullptr);
    read.EndTransfer();
    const bool past = read.DidReadPastEnd();
    read.GetCachedReader().End();
    return past;
}

void TtrBuildTree(TypeTree& tree, ScriptingObjectPtr object, ScriptingClassPtr klass)
{
    TypeTreeBuildTransfer build(tree, 0, nullptr, 0);
    build.BeginTransfer("Base", ScriptingClassGetName(klass), nullptr, 0);
    TransferScriptObjectTypeTreeBuild(build, object, klass, nullptr);
    build.EndTransfer();
}

class ScriptFieldTypeTreeReadTest : public ScriptFieldFixture
{
protected:
    // The conversion table is filled once per process and kept (emptied,
    // it would not be filled again).
    void SetUp() override
    {
        ScriptFieldFixture::SetUp();
        RegisterStandardConverters();
    }
};

// An AllRows whose every field differs from its defaults.
Game::AllRows* TtrFilledRows()
{
    Game::AllRows* rows = ScriptNew<Game::AllRows>();
    rows->i32 = -5;
    rows->flag = true;
    rows->real = 1.5f;
    rows->text = ScriptingStringNew("hello");
    rows->v3 = {1, 2, 3};
    rows->v3i = {-1, -2, -3};
    rows->v2 = {4, 5};
    rows->v2i = {6, 7};
    rows->rotation = {0.5f, 0, 0, 1};
    rows->color = {0.1f, 0.2f, 0.3f, 0.4f};
    rows->bounds = {{1, 1, 1}, {2, 2, 2}};
    rows->boundsInt = {{1, 2, 3}, {4, 5, 6}};
    rows->u8 = 200;
    rows->i16 = -300;
    rows->i64 = -(int64_t(1) << 40);
    rows->letter = u'Z';
    rows->v4 = {1, 2, 3, 4};
    rows->rect = {1, 2, 30, 40};
    rows->rectInt = {1, 2, 3, 4};
    for (int i = 0; i < 16; ++i)
        rows->matrix.m[i] = static_cast<float>(i * 2);
    rows->color32 = {1, 2, 3, 4};
    rows->mask = {0x80000001u};
    rows->property = {77};
    rows->curve = ScriptNew<Engine::AnimationCurve>();
    rows->curve->Construct();
    rows->curve->Peer()->AddKey(Keyframe(0.0f, 1.0f));
    rows->curve->Peer()->AddKey(Keyframe(1.0f, 3.0f));
    rows->gradient = ScriptNew<Engine::Gradient>();
    rows->gradient->Construct();
    rows->gradient->Peer()->m_Mode = 1;
    rows->offset = ScriptNew<Engine::RectOffset>();
    rows->offset->Construct();
    rows->offset->Peer()->top = 9;
    rows->style = ScriptNew<TestGUIStyle>();
    rows->style->Construct();
    rows->style->Peer()->name = "button";
    rows->style->Peer()->fontSize = 14;
    rows->style->Peer()->richText = false;
    rows->style->Peer()->border.left = 3;
    rows->i8 = -8;
    rows->u16 = 60000;
    rows->u32 = 4000000000u;
    rows->u64 = ~uint64_t(0);
    rows->f64 = 0.25;
    rows->flags = ScriptNewArray<bool>(3);
    (*rows->flags)[1] = true;
    rows->shorts = ScriptNewArray<int16_t>(3);
    (*rows->shorts)[2] = -2;
    rows->letters = ScriptNewArray<char16_t>(1);
    (*rows->letters)[0] = u'q';
    rows->doubles = ScriptNewArray<double>(2);
    (*rows->doubles)[1] = 2.5;
    rows->texts = ScriptNewArray<ScriptingStringPtr>(2);
    (*rows->texts)[0] = ScriptingStringNew("a");
    (*rows->texts)[1] = ScriptingStringNew("bcde");
    rows->properties = ScriptNewArray<Engine::PropertyName>(2);
    (*rows->properties)[1] = {5};
    rows->matrices = ScriptNewArray<Engine::Matrix4x4>(1);
    (*rows->matrices)[0].m[4] = 3.0f;
    rows->boundsArray = ScriptNewArray<Engine::Bounds>(1);
    (*rows->boundsArray)[0].extent.z = 8.0f;
    rows->intList = ScriptNew<ScriptingListOf<int32_t>>();
    rows->intList->m_Items = ScriptNewArray<int32_t>(4);
    (*rows->intList->m_Items)[0] = 11;
    rows->intList->m_Size = 1;
    rows->curves = ScriptNewArray<Engine::AnimationCurve*>(2);
    (*rows->curves)[0] = rows->curve;
    rows->gradients = ScriptNewArray<Engine::Gradient*>(1);
    rows->offsets = ScriptNewArray<Engine::RectOffset*>(1);
    (*rows->offsets)[0] = rows->offset;
    rows->styles = ScriptNewArray<TestGUIStyle*>(1);
    (*rows->styles)[0] = rows->style;
    rows->items = ScriptNewArray<Game::Item*>(2);
    (*rows->items)[0] = ScriptNew<Game::Item>();
    (*rows->items)[0]->id = 3;
    (*rows->items)[0]->label = ScriptingStringNew("three");
    rows->points = ScriptNewArray<Game::Point>(2);
    (*rows->points)[1] = {8, 9};
    rows->outer = {12, {13, {14.0f, 15.0f}}};
    rows->item = ScriptNew<Game::Item>();
    rows->item->id = 21;
    rows->flagged = {true, 16};
    rows->shortsHolder.buffer = {1, {2, 3}};
    rows->shortsHolder.after = 4;
    rows->fixedHolder.buffer = {5, {6, 7, 8}};
    return rows;
}
}  // namespace

TEST_F(ScriptFieldTypeTreeReadTest, EveryRowReadsWhatTheWriterWroteThroughTheBuiltTree)
{
    Game::AllRows* rows = TtrFilledRows();
    const std::vector<uint8_t> bytes = WriteScriptObject(rows, ScriptingClassOf<Game::AllRows>());
    TypeTree tree;
    TtrBuildTree(tree, rows, ScriptingClassOf<Game::AllRows>());

    Game::AllRows* copy = ScriptNew<Game::AllRows>();
    EXPECT_FALSE(TtrRead(tree, bytes, copy, ScriptingClassOf<Game::AllRows>()));
    EXPECT_EQ(WriteScriptObject(copy, ScriptingClassOf<Game::AllRows>()), bytes)
        << "every row's type text matches the stored one: the copy writes the same bytes";
    EXPECT_EQ(copy->i64, rows->i64);
    EXPECT_EQ(copy->matrix.m[5], 10.0f);
    EXPECT_EQ(copy->mask.mask, 0x80000001u);
    EXPECT_EQ(copy->property.id, 77);
    EXPECT_EQ(copy->color32.b, 3);
    EXPECT_EQ(copy->boundsInt.size.z, 6);
    ASSERT_NE(copy->curve, nullptr);
    EXPECT_EQ(copy->curve->Peer()->GetKeyCount(), 2);
    EXPECT_FALSE(copy->style->Peer()->richText);
    EXPECT_EQ(copy->style->Peer()->border.left, 3);
    EXPECT_EQ(ScriptingStringToUtf8((*copy->items)[0]->label), "three");
    EXPECT_EQ(copy->shortsHolder.after, 4);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"InternalOnAfterDeserialize button", "InternalOnAfterDeserialize button"}))
        << "once for the style field, once for the element of the styles array";
    EXPECT_TRUE(Logged().empty());
}

TEST_F(ScriptFieldTypeTreeReadTest, BasicRowsCompareTheStoredTypeValueRowsTakeAnyType)
{
    // Each field stored under a type name no row asks for, with the
    // layout of its own type.
    TtrStoredTree stored;
    stored.Leaf("i32", "Bogus", 4).Leaf("u16", "Bogus", 4);
    stored.Open("v3", "Bogus").Leaf("x", "float", 4).Leaf("y", "float", 4).Leaf("z", "float", 4).Close();
    stored.Open("rect", "Bogus").Leaf("width", "float", 4).Close();
    stored.Open("mask", "Bogus").Leaf("m_Bits", "UInt16", 2, true).Close();
    stored.Open("color32", "Bogus").Leaf("rgba", "unsigned int", 4).Close();
    stored.Open("property", "Bogus").Leaf("id", "int", 4).Close();
    const TypeTree& tree = stored.Done();
    TtrBytes bytes;
    bytes.Int32(9).Int32(9).Float(1).Float(2).Float(3).Float(50).Int16(0x1234).Align().UInt32(0x04030201u).Int32(6);

    Game::AllRows* rows = ScriptNew<Game::AllRows>();
    rows->i32 = 1;
    rows->u16 = 2;
    rows->rect = {7, 7, 7, 7};
    EXPECT_FALSE(TtrRead(tree, bytes.Get(), rows, ScriptingClassOf<Game::AllRows>()));
    EXPECT_EQ(rows->i32, 1) << "\"int\" compared: no conversion from Bogus, the value stays";
    EXPECT_EQ(rows->u16, 2);
    EXPECT_EQ(rows->v3.z, 3.0f) << "value types take any stored type, members by name";
    EXPECT_EQ(rows->rect.width, 50.0f);
    EXPECT_EQ(rows->rect.x, 7.0f) << "a member missing from the stored node keeps its value";
    EXPECT_EQ(rows->mask.mask, 0x1234u) << "an older 16-bit mask is widened";
    EXPECT_EQ(rows->color32.r, 1);
    EXPECT_EQ(rows->color32.a, 4);
    EXPECT_EQ(rows->property.id, 6);
}

TEST_F(ScriptFieldTypeTreeReadTest, AbsentFieldsKeepTheirValuesAndStoredFieldsOfNoFieldAreSkipped)
{
    TtrStoredTree stored;
    stored.Leaf("gone", "int", 4).String("goneText").Leaf("real", "float", 4).Vector("goneArray", "int", 4).Leaf("i16", "SInt16", 2, true);
    const TypeTree& tree = stored.Done();
    TtrBytes bytes;
    bytes.Int32(1).Text("skipped").Float(2.5f).Int32(2).Int32(3).Int32(4).Int16(-7).Align();

    Game::AllRows* rows = ScriptNew<Game::AllRows>();
    rows->i32 = 11;
    rows->text = ScriptingStringNew("kept");
    rows->curve = nullptr;
    EXPECT_FALSE(TtrRead(tree, bytes.Get(), rows, ScriptingClassOf<Game::AllRows>()));
    EXPECT_EQ(rows->real, 2.5f);
    EXPECT_EQ(rows->i16, -7);
    EXPECT_EQ(rows->i32, 11);
    EXPECT_EQ(ScriptingStringToUtf8(rows->text), "kept");
    EXPECT_EQ(rows->curve, nullptr) << "an absent curve is left untouched, null included";
    EXPECT_EQ(rows->texts, nullptr) << "an absent array stays null";
    EXPECT_NE(rows->item, nullptr) << "a null class-typed nested field is a default instance afterwards";
    EXPECT_TRUE(Calls().empty()) << "no style was found: no post-load step";
}

TEST_F(ScriptFieldTypeTreeReadTest, ConversionsOfStoredNumbers)
{
    // real: int -> float; i64: int -> SInt64 (sign-extended); i32: float ->
    // int has no conversion; flag: int -> UInt8 keeps the low byte; f64:
    // float -> double widens.
    TtrStoredTree stored;
    stored.Leaf("real", "int", 4).Leaf("i64", "int", 4).Leaf("i32", "float", 4).Leaf("flag", "int", 4).Leaf("f64", "float", 4);
    stored.Leaf("u8", "bool", 1, true).Leaf("text", "int", 4);
    const TypeTree& tree = stored.Done();
    TtrBytes bytes;
    bytes.Int32(7).Int32(-2).Float(9.5f).Int32(256).Float(0.5f).Byte(1).Align().Int32(5);

    Game::AllRows* rows = ScriptNew<Game::AllRows>();
    rows->i32 = 3;
    rows->flag = true;
    rows->u8 = 9;
    rows->text = ScriptingStringNew("before");
    EXPECT_FALSE(TtrRead(tree, bytes.Get(), rows, ScriptingClassOf<Game::AllRows>()));
    EXPECT_EQ(rows->real, 7.0f);
    EXPECT_EQ(rows->i64, -2) << "sign-extended";
    EXPECT_EQ(rows->i32, 3) << "no float to int conversion: the value stays";
    EXPECT_FALSE(rows->flag) << "a stored 256 gives its low byte, 0";
    EXPECT_EQ(rows->f64, 0.5);
    EXPECT_EQ(rows->u8, 1) << "a stored bool reaches a Byte through the integer conversions";
    ASSERT_NE(rows->text, nullptr);
    EXPECT_EQ(ScriptingStringToUtf8(rows->text), "") << "a string stored with another type becomes empty";
}

TEST_F(ScriptFieldTypeTreeReadTest, EngineReferenceTypesAreCopiedWholeFromDefaults)
{
    TtrStoredTree stored;
    stored.Open("style", "GUIStyle").String("m_Name").Leaf("m_FontSize", "int", 4).Close();
    stored.Open("curve", "AnimationCurve").OpenVector("m_Curve", "vector").Open("data", "Keyframe");
    stored.Leaf("time", "float", 4).Leaf("value", "float", 4).Close().CloseVector(true);
    stored.Leaf("m_PreInfinity", "int", 4).Close();
    stored.Open("offset", "RectOffset").Leaf("m_Top", "int", 4).Close();
    const TypeTree& tree = stored.Done();
    TtrBytes bytes;
    bytes.Text("label").Int32(12).Int32(1).Float(0.5f).Float(4.0f).Int32(1).Int32(6);

    Game::AllRows* rows = ScriptNew<Game::AllRows>();
    rows->style = ScriptNew<TestGUIStyle>();
    rows->style->Construct();
    rows->style->Peer()->richText = false;
    rows->style->Peer()->alignment = 4;
    rows->curve = ScriptNew<Engine::AnimationCurve>();
    rows->curve->Construct();
    rows->curve->Peer()->SetPostInfinity(0);
    EXPECT_FALSE(TtrRead(tree, bytes.Get(), rows, ScriptingClassOf<Game::AllRows>()));
    EXPECT_TRUE(rows->style->Peer()->richText) << "a style stored without m_RichText has rich text on";
    EXPECT_EQ(rows->style->Peer()->alignment, 0) << "missing members take the defaults, not the old values";
    EXPECT_EQ(rows->style->Peer()->name, core::string("label"));
    EXPECT_EQ(rows->style->Peer()->fontSize, 12);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"InternalOnAfterDeserialize label"}));
    ASSERT_EQ(rows->curve->Peer()->GetKeyCount(), 1);
    EXPECT_EQ(rows->curve->Peer()->GetKey(0).value, 4.0f);
    EXPECT_EQ(rows->curve->Peer()->GetPreInfinity(), 1);
    EXPECT_EQ(rows->curve->Peer()->GetPostInfinity(), 2) << "a curve without m_PostInfinity has 2";
    ASSERT_NE(rows->offset, nullptr) << "a found offset makes the null field's object";
    EXPECT_EQ(rows->offset->Peer()->top, 6);
}

TEST_F(ScriptFieldTypeTreeReadTest, ArraysAreKeptReplacedOrEmptied)
{
    TtrStoredTree stored;
    stored.Vector("flags", "UInt8", 1);        // 0 elements: a null field becomes empty
    stored.Vector("shorts", "SInt16", 2);      // 3 elements: a new array of 3
    stored.Vector("doubles", "double", 8);     // 2 elements into an array of 2: kept
    stored.Vector("letters", "UInt16", 2);     // 1 element into an array of 2: replaced
    stored.Open("texts", "vector").Close();    // no "Array": emptied
    stored.Vector("intList", "int", 4);        // a list of count 1 gets 2
    const TypeTree& tree = stored.Done();
    TtrBytes bytes;
    bytes.Int32(0);
    bytes.Int32(3).Int16(1).Int16(2).Int16(3).Align();
    bytes.Int32(2).Double(1.5).Double(2.5);
    bytes.Int32(1).Int16(0x71).Align();
    bytes.Int32(2).Int32(5).Int32(6);

    Game::AllRows* rows = ScriptNew<Game::AllRows>();
    rows->doubles = ScriptNewArray<double>(2);
    ScriptingArrayOf<double>* doubles = rows->doubles;
    rows->letters = ScriptNewArray<char16_t>(2);
    ScriptingArrayOf<char16_t>* letters = rows->letters;
    rows->texts = ScriptNewArray<ScriptingStringPtr>(3);
    rows->intList = ScriptNew<ScriptingListOf<int32_t>>();
    rows->intList->m_Items = ScriptNewArray<int32_t>(1);
    rows->intList->m_Size = 1;
    EXPECT_FALSE(TtrRead(tree, bytes.Get(), rows, ScriptingClassOf<Game::AllRows>()));
    ASSERT_NE(rows->flags, nullptr);
    EXPECT_EQ(rows->flags->Length(), 0);
    ASSERT_EQ(rows->shorts->Length(), 3);
    EXPECT_EQ((*rows->shorts)[2], 3);
    EXPECT_EQ(rows->doubles, doubles) << "an equal count keeps the array";
    EXPECT_EQ((*rows->doubles)[1], 2.5);
    EXPECT_NE(rows->letters, letters);
    ASSERT_EQ(rows->letters->Length(), 1);
    EXPECT_EQ((*rows->letters)[0], u'q');
    ASSERT_NE(rows->texts, nullptr);
    EXPECT_EQ(rows->texts->Length(), 0) << "a vector without an Array empties the field";
    EXPECT_EQ(rows->intList->m_Size, 2);
    EXPECT_EQ((*rows->intList->m_Items)[1], 6);
    EXPECT_EQ(rows->items, nullptr) << "absent: stays null";
}

TEST_F(ScriptFieldTypeTreeReadTest, NestedArraysStepFixedElementsAndLookUpOthers)
{
    TtrStoredTree stored;
    stored.OpenVector("points", "Point").Open("data", "Point").Leaf("x", "int", 4).Leaf("y", "int", 4).Close().CloseVector();
    stored.OpenVector("items", "Item").Open("data", "Item").Leaf("id", "int", 4).String("label").Close().CloseVector();
    const TypeTree& tree = stored.Done();
    TtrBytes bytes;
    bytes.Int32(3).Int32(1).Int32(2).Int32(3).Int32(4).Int32(5).Int32(6);
    bytes.Int32(2).Int32(10).Text("ten").Int32(20).Text("twenty");

    Game::AllRows* rows = ScriptNew<Game::AllRows>();
    rows->items = ScriptNewArray<Game::Item*>(2);  // element 1 null: made before its fields are read
    Game::Item* first = ScriptNew<Game::Item>();
    (*rows->items)[0] = first;
    ScriptingArrayOf<Game::Item*>* items = rows->items;
    EXPECT_FALSE(TtrRead(tree, bytes.Get(), rows, ScriptingClassOf<Game::AllRows>()));
    ASSERT_EQ(rows->points->Length(), 3);
    EXPECT_EQ((*rows->points)[2].x, 5);
    EXPECT_EQ((*rows->points)[2].y, 6);
    EXPECT_EQ(rows->items, items) << "an equal count keeps the array and its elements";
    EXPECT_EQ((*rows->items)[0], first);
    EXPECT_EQ(first->id, 10);
    ASSERT_NE((*rows->items)[1], nullptr);
    EXPECT_EQ(ScriptingStringToUtf8((*rows->items)[1]->label), "twenty");
}

TEST_F(ScriptFieldTypeTreeReadTest, FixedBuffersTakeWhatFits)
{
    for (int32_t stored : {6, 2})
    {
        SCOPED_TRACE(stored);
        TtrStoredTree tree;
        tree.Open("fixedHolder", "FixedHolder").Vector("buffer", "int", 4).Close();
        TtrBytes bytes;
        bytes.Int32(stored);
        for (int32_t i = 0; i < stored; ++i)
            bytes.Int32(100 + i);
        Game::AllRows* rows = ScriptNew<Game::AllRows>();
        rows->fixedHolder.buffer = {1, {2, 3, 4}};
        EXPECT_FALSE(TtrRead(tree.Done(), bytes.Get(), rows, ScriptingClassOf<Game::AllRows>()));
        EXPECT_EQ(rows->fixedHolder.buffer.FixedElementField, 100);
        EXPECT_EQ(rows->fixedHolder.buffer.rest[0], 101);
        EXPECT_EQ(rows->fixedHolder.buffer.rest[2], stored == 6 ? 103 : 4) << "elements beyond the stored ones keep their values";
    }
}

TEST_F(ScriptFieldTypeTreeReadTest, BigEndianDataGivesTheSameValues)
{
    auto storedTree = [](TtrStoredTree& stored) {
        stored.Leaf("i32", "int", 4).Leaf("i16", "SInt16", 2, true).Leaf("i64", "SInt64", 8).Leaf("real", "int", 4);
        stored.Leaf("f64", "double", 8).Open("v3", "Vector3f").Leaf("x", "float", 4).Leaf("y", "float", 4).Leaf("z", "float", 4).Close();
        stored.Vector("shorts", "SInt16", 2).Vector("intList", "int", 4).String("text");
        stored.OpenVector("points", "Point").Open("data", "Point").Leaf("x", "int", 4).Leaf("y", "int", 4).Close().CloseVector();
    };
    Game::AllRows* results[2];
    for (int big = 0; big < 2; ++big)
    {
        TtrStoredTree stored;
        storedTree(stored);
        TtrBytes bytes(big != 0);
        bytes.Int32(-123456).Int16(-2).Align().Int64(-(int64_t(1) << 33)).Int32(77).Double(0.125);
        bytes.Float(1.5f).Float(-2.5f).Float(3.5f);
        bytes.Int32(2).Int16(0x0102).Int16(-3).Align().Int32(3).Int32(1).Int32(2).Int32(0x01020304).Text("abc");
        bytes.Int32(2).Int32(7).Int32(8).Int32(9).Int32(-10);
        results[big] = ScriptNew<Game::AllRows>();
        EXPECT_FALSE(TtrRead(stored.Done(), bytes.Get(), results[big], ScriptingClassOf<Game::AllRows>(), big ? static_cast<uint32_t>(kTransferSwapEndianess) : 0u));
    }
    const Game::AllRows& little = *results[0];
    const Game::AllRows& big = *results[1];
    EXPECT_EQ(little.i32, -123456);
    EXPECT_EQ(big.i32, little.i32);
    EXPECT_EQ(big.i16, -2);
    EXPECT_EQ(big.i64, little.i64);
    EXPECT_EQ(big.real, 77.0f) << "conversions read swapped values";
    EXPECT_EQ(big.f64, 0.125);
    EXPECT_EQ(big.v3.y, -2.5f);
    ASSERT_EQ(big.shorts->Length(), 2);
    EXPECT_EQ((*big.shorts)[0], 0x0102);
    EXPECT_EQ((*big.shorts)[1], -3);
    ASSERT_EQ(big.intList->m_Size, 3);
    EXPECT_EQ((*big.intList->m_Items)[2], 0x01020304);
    EXPECT_EQ(ScriptingStringToUtf8(big.text), "abc");
    ASSERT_EQ(big.points->Length(), 2);
    EXPECT_EQ((*big.points)[1].y, -10);
}

TEST_F(ScriptFieldTypeTreeReadTest, RenamesApplyToTopLevelAndNestedFields)
{
    TtrStoredTree stored;
    stored.Leaf("number", "int", 4);
    stored.Open("thing", "Item").Leaf("code", "int", 4).Close();
    stored.OpenVector("items", "Item").Open("data", "Item").Leaf("code", "int", 4).String("label").Close().CloseVector();
    const TypeTree& tree = stored.Done();
    TtrBytes bytes;
    bytes.Int32(5).Int32(6).Int32(1).Int32(7).Text("x");
    SerializedFieldRenameMap renames(kMemTempAlloc);
    renames.Add("AllRows", "number", "i32");
    renames.Add("AllRows", "thing", "item");
    renames.Add("Item", "code", "id");

    Game::AllRows* rows = ScriptNew<Game::AllRows>();
    EXPECT_FALSE(TtrRead(tree, bytes.Get(), rows, ScriptingClassOf<Game::AllRows>(), 0, &renames));
    EXPECT_EQ(rows->i32, 5) << "renamed in the script class";
    EXPECT_EQ(rows->item->id, 6) << "renamed in the nested class";
    ASSERT_EQ(rows->items->Length(), 1);
    EXPECT_EQ((*rows->items)[0]->id, 7) << "renamed in the array elements' class";

    Game::AllRows* other = ScriptNew<Game::AllRows>();
    other->i32 = -1;
    TtrRead(tree, bytes.Get(), other, ScriptingClassOf<Game::AllRows>());
    EXPECT_EQ(other->i32, -1) << "without the renames the old names mean nothing";
}

TEST_F(ScriptFieldTypeTreeReadTest, OnAfterDeserializeAfterTheFieldsUnlessFlag0x80)
{
    Game::OuterCallbacks* outer = ScriptNew<Game::OuterCallbacks>();
    TypeTree tree;
    TtrBuildTree(tree, outer, ScriptingClassOf<Game::OuterCallbacks>());
    outer->inner->value = 4;
    outer->value = 5;
    const std::vector<uint8_t> bytes = WriteScriptObject(outer, ScriptingClassOf<Game::OuterCallbacks>(), nullptr,
                                                         kTransferNoScriptSerializationCallbacks);
    Game::OuterCallbacks* copy = ScriptNew<Game::OuterCallbacks>();
    TtrRead(tree, bytes, copy, ScriptingClassOf<Game::OuterCallbacks>());
    EXPECT_EQ(Calls(), (std::vector<std::string>{"inner after 4", "outer after 5"})) << "the nested object's first; never OnBeforeSerialize";
    Calls().clear();
    TtrRead(tree, bytes, copy, ScriptingClassOf<Game::OuterCallbacks>(), kTransferNoScriptSerializationCallbacks);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(ScriptFieldTypeTreeReadTest, CountsThatCannotFitReadNothingAndLeaveTheFieldAsItWas)
{
    struct Case
    {
        const char* name;
        void (*tree)(TtrStoredTree&);
    };
    const Case cases[] = {
        {"int array", [](TtrStoredTree& t) { t.Vector("shorts", "SInt16", 2); }},
        {"string", [](TtrStoredTree& t) { t.String("text"); }},
        {"string array", [](TtrStoredTree& t) { t.OpenVector("texts", "vector").Open("data", "string").Close().CloseVector(); }},
        {"nested array", [](TtrStoredTree& t) {
             t.OpenVector("items", "Item").Open("data", "Item").Leaf("id", "int", 4).Close().CloseVector();
         }},
        {"fixed buffer", [](TtrStoredTree& t) { t.Open("fixedHolder", "FixedHolder").Vector("buffer", "int", 4).Close(); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TtrStoredTree stored;
        c.tree(stored);
        TtrBytes bytes;
        bytes.Int32(0x10000000).Int32(1).Int32(2);
        Game::AllRows* rows = ScriptNew<Game::AllRows>();
        rows->shorts = ScriptNewArray<int16_t>(1);
        ScriptingArrayOf<int16_t>* shorts = rows->shorts;
        rows->text = ScriptingStringNew("kept");
        rows->items = ScriptNewArray<Game::Item*>(1);
        ScriptingArrayOf<Game::Item*>* items = rows->items;
        rows->fixedHolder.buffer = {1, {2, 3, 4}};
        EXPECT_TRUE(TtrRead(stored.Done(), bytes.Get(), rows, ScriptingClassOf<Game::AllRows>())) << "the read ends";
        EXPECT_EQ(rows->shorts, shorts);
        EXPECT_EQ(ScriptingStringToUtf8(rows->text), "kept");
        EXPECT_EQ(rows->texts, nullptr);
        EXPECT_EQ(rows->items, items) << "not resized";
        EXPECT_EQ(rows->fixedHolder.buffer.rest[0], 2);
    }
}

namespace
{
class ScriptFieldTypeTreeReadReferenceTest : public objecttests::ObjectModelTest
{
protected:
    void SetUp() override
    {
        objecttests::ObjectModelTest::SetUp();
        InstallScriptFieldTables();
        RegisterStandardConverters();
    }
    void TearDown() override
    {
        UninstallScriptFieldTables();
        ReleasePeers();
        objecttests::ObjectModelTest::TearDown();
    }
};
}  // namespace

TEST_F(ScriptFieldTypeTreeReadReferenceTest, AnyStoredReferenceTypeReadsIntoAReferenceField)
{
    GameObject* native = Make<GameObject>();
    Engine::Texture* wrapper = ScriptNew<Engine::Texture>();
    wrapper->m_CachedPtr = native;
    native->SetCachedScriptingObject(wrapper);
    TtrStoredTree stored;
    stored.Open("texture", "PPtr<GameObject>").Leaf("m_FileID", "int", 4).Leaf("m_PathID", "SInt64", 8).Close();
    stored.OpenVector("textures", "vector").Open("data", "PPtr<$Other>").Leaf("m_FileID", "int", 4).Leaf("m_PathID", "SInt64", 8);
    stored.Close().CloseVector();
    TtrBytes bytes;
    bytes.Int32(native->GetInstanceID()).Int64(0).Int32(2).Int32(0).Int64(0).Int32(native->GetInstanceID()).Int64(0);
    Game::References* references = ScriptNew<Game::References>();
    EXPECT_FALSE(TtrRead(stored.Done(), bytes.Get(), references, ScriptingClassOf<Game::References>()));
    EXPECT_EQ(references->texture, wrapper);
    ASSERT_NE(references->textures, nullptr);
    ASSERT_EQ(references->textures->Length(), 2);
    EXPECT_EQ((*references->textures)[0], nullptr);
    EXPECT_EQ((*references->textures)[1], wrapper);
}

TEST_F(ScriptFieldTypeTreeReadTest, AnObjectWrittenUnderAnOlderLayoutReadsIntoTheNewOne)
{
    Game::LayoutV1* old = ScriptNew<Game::LayoutV1>();
    old->keep = 1;
    old->removed = 2;
    old->oldName = 3.5f;
    old->retyped = -4;
    old->text = ScriptingStringNew("five");
    const std::vector<uint8_t> bytes = WriteScriptObject(old, ScriptingClassOf<Game::LayoutV1>());
    TypeTree tree;
    TtrBuildTree(tree, old, ScriptingClassOf<Game::LayoutV1>());
    // Registered as a class registers its renames at start-up (only this
    // test reads LayoutV2).
    RegisterSerializedFieldRename("LayoutV2", "oldName", "newName");

    Game::LayoutV2* current = ScriptNew<Game::LayoutV2>();
    current->added = 6;
    EXPECT_FALSE(TtrRead(tree, bytes, current, ScriptingClassOf<Game::LayoutV2>()));
    EXPECT_EQ(current->keep, 1);
    EXPECT_EQ(current->newName, 3.5f) << "renamed";
    EXPECT_EQ(current->retyped, -4.0f) << "int to float";
    EXPECT_EQ(current->added, 6) << "added since: keeps its value";
    EXPECT_EQ(ScriptingStringToUtf8(current->text), "five") << "read after the removed field was skipped";
    EXPECT_TRUE(Logged().empty());
}
