#include "Runtime/Scripting/Serialization/ScriptFieldTypeTreeBuild.h"

#include <cstring>
#include <string>
#include <type_traits>
#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/BaseClasses/NamedObjectTransfer.h"
#include "Runtime/BaseClasses/ObjectModelForTests.h"
#include "Runtime/BaseClasses/ObjectTransfer.h"
#include "Runtime/Scripting/Serialization/ScriptFieldTestFixture.h"
#include "Runtime/Serialize/GenerateTypeTree.h"
#include "Runtime/Serialize/ObjectVectorCopy.h"
#include "Runtime/Serialize/TransferEntries.h"
#include "Runtime/Scripting/Serialization/ScriptFieldTransfer.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/TransferFlags.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/TypeTreeReadTransfer.h"

using namespace ScriptFieldTest;

namespace
{
class ScriptFieldTypeTreeBuildTest : public ScriptFieldFixture
{
protected:
    // The tree of the object's script fields under a root "Base"; offsets
    // are recorded inside the managed instance (the second region).
    static void Build(TypeTree& tree, ScriptingObjectPtr object, ScriptingClassPtr klass, size_t instanceSize = 0)
    {
        // The native object's region: the script fields lie in the second.
        static const int32_t s_NativeObject = 0;
        TypeTreeBuildTransfer build(tree, 0, &s_NativeObject, sizeof(s_NativeObject));
        if (instanceSize != 0)
            build.SetSecondRegion(object, instanceSize);
        build.BeginTransfer("Base", ScriptingClassGetName(klass), nullptr, 0);
        TransferScriptObjectTypeTreeBuild(build, object, klass, nullptr);
        build.EndTransfer();
    }

    // Where the tree, walked by the skip rules of the type-tree reader,
    // says the bytes end.
    static uint64_t TreeEnd(const TypeTree& tree, const std::vector<uint8_t>& bytes)
    {
        dynamic_array<uint8_t> data(kMemTempAlloc);
        data.resize_uninitialized(bytes.size());
        if (!bytes.empty())
            memcpy(data.data(), bytes.data(), bytes.size());
        MemoryCacheReader source(data);
        TypeTreeReadTransfer read;
        read.GetCachedReader().InitRead(source, 0, data.size());
        read.Setup(tree.Root(), 0, data.size(), 0, kMemTempAlloc);
        const uint64_t end = read.SkipStoredField(tree.Root(), 0);
        EXPECT_FALSE(read.DidReadPastEnd());
        read.GetCachedReader().End();
        return end;
    }
};

// An AllRows with every field set to something other than its default.
Game::AllRows* TtbTestFilledRows()
{
    Game::AllRows* rows = ScriptNew<Game::AllRows>();
    rows->i32 = -5;
    rows->flag = true;
    rows->real = 1.5f;
    rows->text = ScriptingStringNew("hello, world");
    rows->v3 = {1, 2, 3};
    rows->v3i = {-1, -2, -3};
    rows->v2 = {4, 5};
    rows->v2i = {6, 7};
    rows->rotation = {0, 0, 0, 1};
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
    rows->flagged = {true, 16};
    rows->shortsHolder.buffer = {1, {2, 3}};
    rows->shortsHolder.after = 4;
    rows->fixedHolder.buffer = {5, {6, 7, 8}};
    return rows;
}
}  // namespace

TEST_F(ScriptFieldTypeTreeBuildTest, EveryRowHasItsNode)
{
    Game::AllRows* rows = ScriptNew<Game::AllRows>();
    TypeTree tree;
    Build(tree, rows, ScriptingClassOf<Game::AllRows>());
    const uint32_t kAligned = kAlignBytesFlag;
    struct Case
    {
        const char* path;
        const char* type;
        int32_t size;
        uint32_t metaSet;    // bits that must be set
        uint32_t metaClear;  // bits that must be clear
        int16_t version;     // 0: not checked
    };
    const Case cases[] = {
        {"i32", "int", 4, 0, kAligned, 0},
        {"flag", "UInt8", 1, 0x100 | kAligned, 0, 0},
        {"real", "float", 4, 0, kAligned, 0},
        {"text", "string", -1, 0, 0, 0},
        {"text.Array", "Array", -1, 0x1 | kAligned, 0, 0},
        {"text.Array.data", "char", 1, 0, 0, 0},
        {"v3", "Vector3f", 12, 0x200000, 0, 0},
        {"v3.z", "float", 4, 0, 0, 0},
        {"v3i", "int3_storage", 12, 0x200000, 0, 0},
        {"v3i.x", "int", 4, 0, 0, 0},
        {"v2", "Vector2f", 8, 0x200000, 0, 0},
        {"v2i", "int2_storage", 8, 0x200000, 0, 0},
        {"rotation", "Quaternionf", 16, 0x200000, 0, 0},
        {"color", "ColorRGBA", 16, 0x200000, 0, 0},
        {"color.a", "float", 4, 0x1, 0, 0},
        {"bounds", "AABB", 24, 0, 0x200000, 0},
        {"bounds.m_Extent", "Vector3f", 12, 0x200000, 0, 0},
        {"boundsInt", "BoundsInt", 24, 0, 0, 0},
        {"boundsInt.m_Size", "int3_storage", 12, 0x200000, 0, 0},
        {"u8", "UInt8", 1, kAligned, 0x100, 0},
        {"i16", "SInt16", 2, kAligned, 0, 0},
        {"i64", "SInt64", 8, 0, kAligned, 0},
        {"letter", "UInt16", 2, 0x2000000 | kAligned, 0, 0},
        {"v4", "Vector4f", 16, 0x200000, 0, 0},
        {"rect", "Rectf", 16, 0, 0, 2},
        {"rect.height", "float", 4, 0, 0, 0},
        {"rectInt", "RectInt", 16, 0, 0, 0},
        {"rectInt.width", "int", 4, 0, 0, 0},
        {"matrix", "Matrix4x4f", 64, 0, 0, 0},
        {"matrix.e33", "float", 4, 0, 0, 0},
        {"color32", "ColorRGBA", 4, 0, 0x200000, 2},
        {"color32.rgba", "unsigned int", 4, 0x1, 0, 0},
        {"mask", "BitField", 4, 0, 0, 2},
        {"mask.m_Bits", "unsigned int", 4, 0x400001, 0, 0},
        {"property", "string", 4, 0, 0, 0},
        {"property.id", "int", 4, kAligned, 0, 0},
        {"curve", "AnimationCurve", -1, 0, 0, 2},
        {"curve.m_Curve", "vector", -1, 0x1, 0, 0},
        {"curve.m_Curve.Array", "Array", -1, kAligned, 0, 0},
        {"curve.m_Curve.Array.data", "Keyframe", 28, 0, 0, 3},
        {"curve.m_Curve.Array.data.weightedMode", "int", 4, 0, 0, 0},
        {"curve.m_RotationOrder", "int", 4, 0x1, 0, 0},
        {"gradient", "Gradient", 166, 0, 0, 2},
        {"gradient.key7", "ColorRGBA", 16, 0x200001, 0, 0},
        {"gradient.atime7", "UInt16", 2, 0x1, 0, 0},
        {"gradient.m_Mode", "int", 4, 0, 0, 0},
        {"gradient.m_NumAlphaKeys", "UInt8", 1, kAligned, 0, 0},
        {"offset", "RectOffset", 16, 0, 0, 0},
        {"offset.m_Bottom", "int", 4, 0, 0, 0},
        {"i8", "SInt8", 1, kAligned, 0, 0},
        {"u16", "UInt16", 2, kAligned, 0x2000000, 0},
        {"u32", "unsigned int", 4, 0, 0, 0},
        {"u64", "UInt64", 8, 0, 0, 0},
        {"f64", "double", 8, 0, 0, 0},
        {"style", "GUIStyle", -1, 0, 0, 0},
        {"style.m_Name", "string", -1, kAligned, 0, 0},
        {"style.m_OnFocused", "GUIStyleState", 28, 0, 0, 0},
        {"style.m_OnFocused.m_Background", "PPtr<Texture2D>", 12, 0, 0, 0},
        {"style.m_OnFocused.m_TextColor", "ColorRGBA", 16, 0x200000, 0, 0},
        {"style.m_Overflow", "RectOffset", 16, 0, 0, 0},
        {"style.m_Font", "PPtr<Font>", 12, 0, 0, 0},
        {"style.m_RichText", "bool", 1, kAligned, 0, 0},
        {"style.m_ContentOffset", "Vector2f", 8, 0x200000, 0, 0},
        {"style.m_StretchHeight", "bool", 1, kAligned, 0, 0},
        {"texture", "PPtr<$Texture>", 12, 0, 0, 0},
        {"texture.m_FileID", "int", 4, 0x800001, 0, 0},
        {"texture.m_PathID", "SInt64", 8, 0x800001, 0, 0},
        {"flags", "vector", -1, 0x100 | kAligned | kAnyChildUsesAlignBytesFlag, 0, 0},
        {"flags.Array", "Array", -1, kAligned, 0, 0},
        {"flags.Array.size", "int", 4, 0, 0, 0},
        {"flags.Array.data", "UInt8", 1, 0, kAligned, 0},
        {"shorts", "vector", -1, kAligned, 0, 0},
        {"letters.Array.data", "UInt16", 2, 0x2000000, 0, 0},
        {"doubles", "vector", -1, kAnyChildUsesAlignBytesFlag, kAligned, 0},
        {"doubles.Array.data", "double", 8, 0, 0, 0},
        {"texts.Array.data", "string", -1, 0, 0, 0},
        {"texts.Array.data.Array", "Array", -1, kAligned, 0, 0},
        {"properties.Array.data", "string", 4, 0, 0, 0},
        {"properties.Array.data.id", "int", 4, kAligned, 0, 0},
        {"matrices.Array.data", "Matrix4x4f", 64, 0, 0, 0},
        {"boundsArray.Array.data", "AABB", 24, 0, 0, 0},
        {"intList", "vector", -1, 0, kAligned, 0},
        {"textures", "vector", -1, 0, kAligned | kAnyChildUsesAlignBytesFlag, 0},
        {"textures.Array.data", "PPtr<$Texture>", 12, 0, 0, 0},
        {"curves.Array.data", "AnimationCurve", -1, 0, 0, 2},
        {"gradients.Array.data", "Gradient", 166, 0, 0, 2},
        {"offsets.Array.data", "RectOffset", 16, 0, 0, 0},
        {"styles.Array.data", "GUIStyle", -1, 0, 0, 0},
        {"items", "Item", -1, 0, kAligned, 0},
        {"items.Array", "Array", -1, 0, kAligned, 0},
        {"items.Array.data", "Item", -1, 0, 0, 0},
        {"items.Array.data.label", "string", -1, 0, 0, 0},
        {"itemList", "Item", -1, 0, 0, 0},
        {"points.Array.data", "Point", 8, 0, 0, 0},
        {"outer", "Outer", 16, 0, 0, 0},
        {"outer.inner.offset", "Vector2f", 8, 0x200000, 0, 0},
        {"item", "Item", -1, 0, 0, 0},
        {"flagged", "Flagged", 5, kAnyChildUsesAlignBytesFlag, 0, 0},  // padding is not counted
        {"flagged.a", "UInt8", 1, 0x100 | kAligned, 0, 0},
        {"flagged.b", "int", 4, 0, kAligned, 0},
        {"shortsHolder.buffer", "vector", -1, 0x8000000 | kAligned, 0, 0},
        {"shortsHolder.buffer.Array.data", "SInt16", 2, 0, 0, 0},
        {"fixedHolder.buffer", "vector", -1, 0x8000000, kAligned, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        TypeTreeCursor node = tree.Root().FindByPath(c.path);
        ASSERT_TRUE(node.IsValid());
        const TypeTreeNode& n = node.GetNode();
        EXPECT_STREQ(node.Type(), c.type);
        EXPECT_EQ(n.m_ByteSize, c.size);
        EXPECT_EQ(n.m_MetaFlag & c.metaSet, c.metaSet) << std::hex << n.m_MetaFlag;
        EXPECT_EQ(n.m_MetaFlag & c.metaClear, 0u) << std::hex << n.m_MetaFlag;
        if (c.version != 0)
        {
            EXPECT_EQ(n.m_Version, c.version);
        }
    }
    EXPECT_EQ(tree.Root().FindByPath("flags.Array").GetNode().m_IsArray, 1);
    EXPECT_EQ(rows->intList, nullptr) << "a build creates no list, array or string";
    EXPECT_EQ(rows->items, nullptr);
    EXPECT_EQ(rows->text, nullptr);
    EXPECT_NE(rows->item, nullptr) << "only null reference-typed nested fields get instances";
    const char* const matrixOrder[] = {"e00", "e01", "e02", "e03", "e10"};
    TypeTreeCursor element = tree.Root().FindByPath("matrix").Children();
    for (const char* name : matrixOrder)
    {
        ASSERT_TRUE(element.IsValid());
        EXPECT_STREQ(element.Name(), name) << "row by row";
        element = element.Next();
    }
}

TEST_F(ScriptFieldTypeTreeBuildTest, WriteReadAndTreeAgreeByteForByte)
{
    Game::AllRows* rows = TtbTestFilledRows();
    const std::vector<uint8_t> bytes = WriteScriptObject(rows, ScriptingClassOf<Game::AllRows>());

    Game::AllRows* copy = ScriptNew<Game::AllRows>();
    EXPECT_EQ(ReadScriptObject(bytes, copy, ScriptingClassOf<Game::AllRows>()), bytes.size()) << "the reader takes every byte";
    EXPECT_EQ(WriteScriptObject(copy, ScriptingClassOf<Game::AllRows>()), bytes) << "the copy writes the same bytes";
    EXPECT_EQ(copy->i32, -5);
    EXPECT_TRUE(copy->flag);
    EXPECT_EQ(ScriptingStringToUtf8(copy->text), "hello, world");
    EXPECT_EQ(copy->boundsInt.size.z, 6);
    EXPECT_EQ(copy->i64, rows->i64);
    EXPECT_EQ(copy->letter, u'Z');
    EXPECT_EQ(copy->matrix.m[5], 10.0f);
    EXPECT_EQ(copy->mask.mask, 0x80000001u);
    EXPECT_EQ(copy->property.id, 77);
    ASSERT_NE(copy->curve, nullptr);
    EXPECT_EQ(copy->curve->Peer()->GetKeyCount(), 2);
    EXPECT_EQ(copy->gradient->Peer()->m_Mode, 1);
    EXPECT_EQ(copy->offset->Peer()->top, 9);
    EXPECT_EQ(copy->style->Peer()->name, core::string("button"));
    EXPECT_EQ(copy->style->Peer()->fontSize, 14);
    EXPECT_EQ(copy->u64, ~uint64_t(0));
    ASSERT_NE(copy->intList, nullptr);
    EXPECT_EQ(copy->intList->m_Size, 1);
    EXPECT_EQ((*copy->texts)[1] != nullptr ? ScriptingStringToUtf8((*copy->texts)[1]) : "", "bcde");
    EXPECT_EQ((*copy->properties)[1].id, 5);
    EXPECT_EQ((*copy->matrices)[0].m[4], 3.0f);
    EXPECT_EQ(ScriptingStringToUtf8((*copy->items)[0]->label), "three");
    EXPECT_EQ((*copy->points)[1].y, 9);
    EXPECT_EQ(copy->outer.inner.offset.y, 15.0f);
    EXPECT_TRUE(copy->flagged.a);
    EXPECT_EQ(copy->flagged.b, 16);
    EXPECT_EQ(copy->shortsHolder.buffer.rest[1], 3);
    EXPECT_EQ(copy->shortsHolder.after, 4);
    EXPECT_EQ(copy->fixedHolder.buffer.rest[2], 8);

    TypeTree tree;
    Build(tree, rows, ScriptingClassOf<Game::AllRows>());
    EXPECT_EQ(TreeEnd(tree, bytes), bytes.size()) << "the tree describes every written byte";

    // A fresh instance: null arrays, strings and engine-class fields.
    Game::AllRows* fresh = ScriptNew<Game::AllRows>();
    TypeTree freshTree;
    Build(freshTree, fresh, ScriptingClassOf<Game::AllRows>());
    const std::vector<uint8_t> freshBytes = WriteScriptObject(fresh, ScriptingClassOf<Game::AllRows>());
    EXPECT_EQ(TreeEnd(freshTree, freshBytes), freshBytes.size());
    EXPECT_EQ(TreeEnd(tree, freshBytes), freshBytes.size()) << "the tree does not depend on the values";
}

TEST_F(ScriptFieldTypeTreeBuildTest, NullEngineClassFieldsAreDescribedLikeFilledOnesAndStayNull)
{
    Game::EngineTypes* empty = ScriptNew<Game::EngineTypes>();
    TypeTree emptyTree;
    Build(emptyTree, empty, ScriptingClassOf<Game::EngineTypes>());
    EXPECT_EQ(empty->curve, nullptr) << "a build changes no engine-class field";
    EXPECT_EQ(empty->style, nullptr);

    Game::EngineTypes* filled = ScriptNew<Game::EngineTypes>();
    filled->curve = ScriptNew<Engine::AnimationCurve>();
    filled->curve->Construct();
    filled->curve->Peer()->AddKey(Keyframe(0.0f, 1.0f));
    filled->style = ScriptNew<TestGUIStyle>();
    filled->style->Construct();
    filled->style->Peer()->name = "a long style name";
    TypeTree filledTree;
    Build(filledTree, filled, ScriptingClassOf<Game::EngineTypes>());

    ASSERT_EQ(emptyTree.GetNodeCount(), filledTree.GetNodeCount());
    for (uint32_t i = 0; i < emptyTree.GetNodeCount(); ++i)
    {
        SCOPED_TRACE(i);
        const TypeTreeCursor a(&emptyTree, i);
        const TypeTreeCursor b(&filledTree, i);
        EXPECT_STREQ(a.Name(), b.Name());
        EXPECT_STREQ(a.Type(), b.Type());
        EXPECT_EQ(a.GetNode().m_ByteSize, b.GetNode().m_ByteSize);
        EXPECT_EQ(a.GetNode().m_MetaFlag, b.GetNode().m_MetaFlag);
        EXPECT_EQ(a.GetNode().m_Version, b.GetNode().m_Version);
    }
}

TEST_F(ScriptFieldTypeTreeBuildTest, ByteOffsetsOnlyForBasicAndValueFieldsInTheSecondRegion)
{
    Game::AllRows* rows = ScriptNew<Game::AllRows>();
    TypeTree tree;
    Build(tree, rows, ScriptingClassOf<Game::AllRows>(), sizeof(Game::AllRows));
    auto offsetOf = [rows](const void* field) {
        return static_cast<int32_t>(static_cast<uint32_t>(static_cast<const char*>(field) - reinterpret_cast<const char*>(rows)) |
                                    0x80000000u);
    };
    struct Case
    {
        const char* path;
        int32_t offset;
    };
    const Case cases[] = {
        {"i32", offsetOf(&rows->i32)},
        {"flag", offsetOf(&rows->flag)},
        {"v3", offsetOf(&rows->v3)},
        {"v3.y", offsetOf(&rows->v3.y)},
        {"matrix.e01", offsetOf(&rows->matrix.m[4])},
        {"outer.inner.a", offsetOf(&rows->outer.inner.a)},
        {"text", -1},
        {"curve", -1},
        {"texture", -1},
        {"flags", -1},
        {"outer", -1},
        {"shortsHolder.buffer", -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        TypeTreeCursor node = tree.Root().FindByPath(c.path);
        ASSERT_TRUE(node.IsValid());
        EXPECT_EQ(tree.GetByteOffset(node), c.offset);
    }
}

TEST_F(ScriptFieldTypeTreeBuildTest, ReferenceTypeNamesGrowWithLongClassNames)
{
    Game::LongNames* names = ScriptNew<Game::LongNames>();
    TypeTree tree;
    Build(tree, names, ScriptingClassOf<Game::LongNames>());
    const char* className = ScriptingClassGetName(ScriptingClassOf<Game::AVeryLongTextureClassNameThatGoesOnAndOnPastTheEndOfEveryFixedSizeBufferForTypeNamesOfObjectReferencesInTypeTreesAndThenSomeMore>());
    ASSERT_GT(strlen(className), 120u);
    TypeTreeCursor node = tree.Root().FindByPath("texture");
    ASSERT_TRUE(node.IsValid());
    EXPECT_EQ(std::string(node.Type()), "PPtr<$" + std::string(className) + ">") << "not cut at 128 bytes";
    EXPECT_EQ(node.GetNode().m_ByteSize, 12);
}

TEST_F(ScriptFieldTypeTreeBuildTest, NoCallbacksRunAndNullNestedClassesGetInstances)
{
    Game::OuterCallbacks* outer = ScriptNew<Game::OuterCallbacks>();
    TypeTree tree;
    Build(tree, outer, ScriptingClassOf<Game::OuterCallbacks>());
    EXPECT_TRUE(Calls().empty());
    EXPECT_NE(outer->inner, nullptr) << "a null reference-typed nested field receives a default instance";
    TypeTreeCursor inner = tree.Root().FindByPath("inner");
    ASSERT_TRUE(inner.IsValid());
    EXPECT_STREQ(inner.Type(), "WithCallbacks");
    EXPECT_EQ(inner.GetNode().m_ByteSize, 4) << "the callbacks add no node";
    EXPECT_TRUE(tree.Root().FindByPath("value").IsValid());
}

// A behaviour-like object: engine fields first ("m_Enabled", "m_Script",
// "m_Name"), then the script fields of its managed instance.
class ScriptFieldBehaviourProbe : public NamedObject
{
public:
    ScriptFieldBehaviourProbe(MemLabelId label, ObjectCreationMode mode) : NamedObject(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<ScriptFieldBehaviourProbe>(); }

    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_Enabled, "m_Enabled");
        transfer.Align();
        TransferInstanceIDReference(transfer, m_ScriptID, "m_Script", "PPtr<CodeScript>", 0);
        NamedObject::Transfer(transfer);
        if (m_Instance == nullptr)
            return;
        ScriptingClassPtr klass = ScriptingObjectGetClass(m_Instance);
        if constexpr (std::is_same_v<TransferFunction, SequentialWriteTransfer>)
            TransferScriptObjectSequentialWrite(transfer, m_Instance, klass, nullptr);
        else if constexpr (std::is_same_v<TransferFunction, SequentialReadTransfer>)
            TransferScriptObjectSequentialRead(transfer, m_Instance, klass, nullptr);
        else if constexpr (std::is_same_v<TransferFunction, TypeTreeBuildTransfer>)
            TransferScriptObjectTypeTreeBuild(transfer, m_Instance, klass, nullptr);
    }
    NUVEX_DECLARE_TRANSFER_ENTRIES

    bool m_Enabled = true;
    int32_t m_ScriptID = 0;
    ScriptingObjectPtr m_Instance = nullptr;
};

NUVEX_DEFINE_TRANSFER_ENTRIES(ScriptFieldBehaviourProbe)

namespace
{
class ScriptFieldBehaviourCopyTest : public objecttests::ObjectModelTest
{
protected:
    void RegisterTypes() override
    {
        RegisterNativeClass<ScriptFieldBehaviourProbe, NamedObject>({"ScriptFieldBehaviourProbe", "", "Tests", 15132});
    }
    void SetUp() override
    {
        objecttests::ObjectModelTest::SetUp();
        InstallScriptFieldTables();
    }
    void TearDown() override
    {
        UninstallScriptFieldTables();
        ReleasePeers();
        objecttests::ObjectModelTest::TearDown();
    }
};
}  // namespace

TEST_F(ScriptFieldBehaviourCopyTest, EngineFieldsThenScriptFieldsSurviveACopyThroughBytes)
{
    ScriptFieldBehaviourProbe* source = Make<ScriptFieldBehaviourProbe>();
    source->SetName("Pitcher");
    source->m_Enabled = false;
    source->m_ScriptID = 4242;
    Game::AllRows* rows = TtbTestFilledRows();
    source->m_Instance = rows;
    dynamic_array<uint8_t> bytes(kMemTempAlloc);
    WriteObjectToVector(*source, bytes, 0);
    const std::vector<uint8_t> scriptBytes = WriteScriptObject(rows, ScriptingClassOf<Game::AllRows>());
    const size_t engineBytes = 4 + 12 + 4 + 8;  // m_Enabled and padding, m_Script, "Pitcher" and its padding
    ASSERT_EQ(bytes.size(), engineBytes + scriptBytes.size());
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + engineBytes, bytes.end()), scriptBytes) << "the script fields follow the engine fields";

    ScriptFieldBehaviourProbe* copy = Make<ScriptFieldBehaviourProbe>();
    Game::AllRows* copyRows = ScriptNew<Game::AllRows>();
    copy->m_Instance = copyRows;
    ReadObjectFromVector(*copy, bytes, 0);
    EXPECT_STREQ(copy->GetName(), "Pitcher");
    EXPECT_FALSE(copy->m_Enabled);
    EXPECT_EQ(copy->m_ScriptID, 4242);
    EXPECT_EQ(copyRows->i32, -5);
    EXPECT_EQ(copyRows->fixedHolder.buffer.rest[2], 8);
    dynamic_array<uint8_t> again(kMemTempAlloc);
    WriteObjectToVector(*copy, again, 0);
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), again.begin(), again.end())) << "the copy writes the same bytes";

    TypeTree tree;
    GenerateTypeTree(*source, tree, 0);
    ASSERT_TRUE(tree.Root().FindByPath("m_Name").IsValid());
    ASSERT_TRUE(tree.Root().FindByPath("outer.inner.offset").IsValid());
    MemoryCacheReader reader(bytes);
    TypeTreeReadTransfer read;
    read.GetCachedReader().InitRead(reader, 0, bytes.size());
    read.Setup(tree.Root(), 0, bytes.size(), 0, kMemTempAlloc);
    EXPECT_EQ(read.SkipStoredField(tree.Root(), 0), bytes.size()) << "the object's tree describes every byte";
    EXPECT_FALSE(read.DidReadPastEnd());
    read.GetCachedReader().End();
    EXPECT_TRUE(m_Log.Entries().empty());
}
