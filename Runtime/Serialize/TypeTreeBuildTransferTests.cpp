#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Runtime/Utilities/InitCleanupCallbacks.h"

namespace
{
struct BuildPoint
{
    float x = 0;
    float y = 0;
    static const char* GetTypeString() { return "Point"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(x, "x");
        transfer.Transfer(y, "y");
    }
};

struct BuildLabelledPoint
{
    BuildPoint point;
    core::string label{kMemTempAlloc};
    static const char* GetTypeString() { return "LabelledPoint"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(point, "point");
        transfer.Transfer(label, "label");
    }
};

struct BuildPadded
{
    uint8_t small = 0;
    int32_t large = 0;
    static const char* GetTypeString() { return "Padded"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(small, "small");
        transfer.Align();
        transfer.Transfer(large, "large");
    }
};

struct BuildVersioned
{
    Vector3f position{1, 2, 3};
    Quaternionf rotation{0, 0, 0, 1};
    Vector2f uv{0, 0};
    static const char* GetTypeString() { return "Versioned"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.SetVersion(3);
        transfer.Transfer(position, "position");
        transfer.Transfer(rotation, "rotation");
        transfer.Transfer(uv, "uv");
    }
};

class TypeTreeBuildTransferTest : public ::testing::Test
{
protected:
    void SetUp() override { ExecuteInitializations(); }
    void TearDown() override { ExecuteCleanups(); }

    // The tree of `value` under a root "Base" of type "Test".
    template<typename T>
    static void Build(TypeTree& tree, T& value, uint32_t flags = 0)
    {
        TypeTreeBuildTransfer transfer(tree, flags, &value, sizeof(T));
        transfer.BeginTransfer("Base", "Test", &value, 0);
        transfer.Transfer(value, "value");
        transfer.EndTransfer();
        EXPECT_FALSE(transfer.GetActiveNode().IsValid()) << "closing the root leaves no open node";
    }
    static std::vector<std::string> ChildNames(const TypeTreeCursor& node)
    {
        std::vector<std::string> names;
        for (TypeTreeCursor c = node.Children(); c.IsValid(); c = c.Next())
            names.push_back(c.Name());
        return names;
    }
};

TEST_F(TypeTreeBuildTransferTest, SizesAreSumsAndAnythingWithAStringIsVariable)
{
    BuildPoint point;
    TypeTree tree;
    Build(tree, point);
    const TypeTreeCursor value = tree.Root().FindByPath("value");
    EXPECT_STREQ(value.Type(), "Point");
    EXPECT_EQ(value.GetNode().m_ByteSize, 8);
    EXPECT_EQ(value.FindByPath("x").GetNode().m_ByteSize, 4);
    EXPECT_STREQ(value.FindByPath("y").Type(), "float");
    EXPECT_EQ(tree.Root().GetNode().m_ByteSize, 8) << "the root sums its fields too";

    BuildLabelledPoint labelled;
    TypeTree withString;
    Build(withString, labelled);
    EXPECT_EQ(withString.Root().FindByPath("value").GetNode().m_ByteSize, -1);
    EXPECT_EQ(withString.Root().FindByPath("value.point").GetNode().m_ByteSize, 8);
    const TypeTreeCursor label = withString.Root().FindByPath("value.label");
    EXPECT_STREQ(label.Type(), "string");
    EXPECT_EQ(ChildNames(label), std::vector<std::string>{"Array"});
    const TypeTreeCursor array = label.FindByPath("Array");
    EXPECT_EQ(array.GetNode().m_IsArray, 1);
    EXPECT_EQ(array.GetNode().m_ByteSize, -1);
    EXPECT_EQ(array.GetNode().m_MetaFlag, static_cast<uint32_t>(kHideInEditorMask | kAlignBytesFlag))
        << "the characters are aligned after";
    EXPECT_NE(label.GetNode().m_MetaFlag & kAnyChildUsesAlignBytesFlag, 0u);
    EXPECT_EQ(ChildNames(array), (std::vector<std::string>{"size", "data"}));
    EXPECT_STREQ(array.FindByPath("size").Type(), "int");
    EXPECT_EQ(array.FindByPath("size").GetNode().m_ByteSize, 4);
    EXPECT_STREQ(array.FindByPath("data").Type(), "char");
    EXPECT_EQ(array.FindByPath("data").GetNode().m_ByteSize, 1);
}

TEST_F(TypeTreeBuildTransferTest, PaddingIsNeverCounted)
{
    BuildPadded padded;
    TypeTree tree;
    Build(tree, padded);
    const TypeTreeCursor value = tree.Root().FindByPath("value");
    EXPECT_EQ(value.GetNode().m_ByteSize, 5) << "1 + 4, the three bytes of padding left out";
    EXPECT_NE(value.FindByPath("small").GetNode().m_MetaFlag & kAlignBytesFlag, 0u);
    EXPECT_EQ(value.FindByPath("large").GetNode().m_MetaFlag & kAlignBytesFlag, 0u);
    EXPECT_NE(value.GetNode().m_MetaFlag & kAnyChildUsesAlignBytesFlag, 0u);
    EXPECT_NE(tree.Root().GetNode().m_MetaFlag & kAnyChildUsesAlignBytesFlag, 0u) << "climbs to the root";
}

TEST_F(TypeTreeBuildTransferTest, AlignBeforeAnyChildChangesNothing)
{
    TypeTree tree;
    TypeTreeBuildTransfer transfer(tree, 0, nullptr, 0);
    transfer.BeginTransfer("Base", "Test", nullptr, 0);
    transfer.Align();
    EXPECT_EQ(tree.Root().GetNode().m_MetaFlag, 0u);
    int32_t value = 0;
    transfer.Transfer(value, "value");
    transfer.EndTransfer();
    EXPECT_EQ(tree.Root().FindByPath("value").GetNode().m_MetaFlag, 0u);
}

TEST_F(TypeTreeBuildTransferTest, MetaFlagsPassDownAndTheAlignedMarkOnlyUp)
{
    BuildLabelledPoint labelled;
    TypeTree tree;
    TypeTreeBuildTransfer transfer(tree, 0, nullptr, 0);
    transfer.BeginTransfer("Base", "Test", nullptr, 0);
    transfer.Transfer(labelled, "strong", kStrongPPtrMask | kHideInEditorMask);
    int32_t after = 0;
    transfer.Transfer(after, "after");
    transfer.EndTransfer();

    const TypeTreeCursor strong = tree.Root().FindByPath("strong");
    for (size_t i = strong.GetPosition(); i < tree.GetNodeCount(); ++i)
    {
        const TypeTreeCursor node(&tree, static_cast<uint32_t>(i));
        if (node.GetNode().m_Depth <= strong.GetNode().m_Depth && i != strong.GetPosition())
            break;
        EXPECT_EQ(node.GetNode().m_MetaFlag & 0x41u, 0x41u) << node.Name() << " inherits 0x1 and 0x40";
    }
    EXPECT_NE(strong.GetNode().m_MetaFlag & kAnyChildUsesAlignBytesFlag, 0u);
    EXPECT_EQ(tree.Root().FindByPath("strong.label.Array.data").GetNode().m_MetaFlag & kAnyChildUsesAlignBytesFlag, 0u)
        << "never inherited downwards";
    EXPECT_EQ(tree.Root().FindByPath("strong.point").GetNode().m_MetaFlag & kAnyChildUsesAlignBytesFlag, 0u);
    EXPECT_EQ(tree.Root().FindByPath("after").GetNode().m_MetaFlag, 0u) << "a sibling inherits nothing";
}

TEST_F(TypeTreeBuildTransferTest, DebugFieldsGetNoIndexUnderTheDebugOption)
{
    struct Case
    {
        uint32_t flags;
        std::vector<int32_t> indices; // root, first, debug, third
    };
    const Case cases[] = {
        {0, {0, 1, 2, 3}},
        {kTransferSkipDebugPropertyIndex, {0, 1, -1, 2}},
    };
    for (const Case& c : cases)
    {
        TypeTree tree;
        TypeTreeBuildTransfer transfer(tree, c.flags, nullptr, 0);
        int32_t first = 0, debug = 0, third = 0;
        transfer.BeginTransfer("Base", "Test", nullptr, 0);
        transfer.Transfer(first, "first");
        transfer.Transfer(debug, "debug", kDebugPropertyMask);
        transfer.Transfer(third, "third");
        transfer.EndTransfer();
        std::vector<int32_t> indices;
        for (const TypeTreeNode& node : tree.GetNodes())
            indices.push_back(node.m_Index);
        EXPECT_EQ(indices, c.indices) << c.flags;
    }
}

TEST_F(TypeTreeBuildTransferTest, OffsetsLieInTheObjectOrTheSecondRegion)
{
    struct Region
    {
        int32_t a = 0;
        float b = 0;
    } object;
    struct Managed
    {
        uint8_t header[16] = {};
        int32_t speed = 0;
    } managed;
    int32_t elsewhere = 0;

    TypeTree tree;
    TypeTreeBuildTransfer transfer(tree, 0, &object, sizeof(object));
    transfer.SetSecondRegion(&managed, sizeof(managed));
    transfer.BeginTransfer("Base", "Test", &object, 0);
    transfer.Transfer(object.a, "a");
    transfer.Transfer(object.b, "b");
    transfer.Transfer(managed.speed, "speed");
    transfer.Transfer(elsewhere, "elsewhere");
    transfer.EndTransfer();
    const TypeTreeCursor root = tree.Root();
    EXPECT_EQ(tree.GetByteOffset(root), 0);
    EXPECT_EQ(tree.GetByteOffset(root.FindByPath("a")), 0);
    EXPECT_EQ(tree.GetByteOffset(root.FindByPath("b")), 4);
    EXPECT_EQ(static_cast<uint32_t>(tree.GetByteOffset(root.FindByPath("speed"))), 0x80000010u);
    EXPECT_EQ(tree.GetByteOffset(root.FindByPath("elsewhere")), -1);
}

TEST_F(TypeTreeBuildTransferTest, ArraysHoldTheirCountThenOneElement)
{
    dynamic_array<BuildPoint> points(kMemTempAlloc);
    TypeTree tree;
    Build(tree, points);
    const TypeTreeCursor value = tree.Root().FindByPath("value");
    EXPECT_STREQ(value.Type(), "vector");
    EXPECT_EQ(value.GetNode().m_ByteSize, -1);
    const TypeTreeCursor array = value.FindByPath("Array");
    EXPECT_EQ(array.GetNode().m_IsArray, 1);
    EXPECT_EQ(array.GetNode().m_ByteSize, -1) << "an array is variable whatever its element";
    EXPECT_EQ(ChildNames(array), (std::vector<std::string>{"size", "data"}));
    EXPECT_STREQ(array.FindByPath("data").Type(), "Point");
    EXPECT_EQ(array.FindByPath("data").GetNode().m_ByteSize, 8);
}

TEST_F(TypeTreeBuildTransferTest, VersionsAndFloatVectors)
{
    BuildVersioned versioned;
    TypeTree tree;
    Build(tree, versioned);
    const TypeTreeCursor value = tree.Root().FindByPath("value");
    EXPECT_EQ(value.GetNode().m_Version, 3);
    EXPECT_EQ(value.GetNode().m_ByteSize, 12 + 16 + 8);
    EXPECT_STREQ(value.FindByPath("position").Type(), "Vector3f");
    EXPECT_EQ(value.FindByPath("position").GetNode().m_MetaFlag, static_cast<uint32_t>(kTransferFloatVectorMetaFlag));
    EXPECT_EQ(ChildNames(value.FindByPath("rotation")), (std::vector<std::string>{"x", "y", "z", "w"}));
    EXPECT_STREQ(value.FindByPath("uv").Type(), "Vector2f");
    EXPECT_EQ(value.FindByPath("uv.y").GetNode().m_ByteSize, 4);
}

TEST_F(TypeTreeBuildTransferTest, TypelessDataAndStreamingInfo)
{
    TypeTree tree;
    TypeTreeBuildTransfer transfer(tree, 0, nullptr, 0);
    uint32_t count = 5;
    uint8_t bytes[5] = {};
    StreamingInfo info;
    transfer.BeginTransfer("Base", "Test", nullptr, 0);
    transfer.TransferTypelessHeader(count, "image data", kHideInEditorMask);
    EXPECT_TRUE(transfer.IsTypelessDataPending());
    transfer.TransferTypelessBytes(count, bytes);
    EXPECT_FALSE(transfer.IsTypelessDataPending());
    transfer.TransferStreamingInfo(info, "m_StreamData");
    transfer.EndTransfer();

    const TypeTreeCursor data = tree.Root().FindByPath("image data");
    EXPECT_STREQ(data.Type(), "TypelessData");
    EXPECT_EQ(data.GetNode().m_IsArray, 1);
    EXPECT_NE(data.GetNode().m_MetaFlag & kAlignBytesFlag, 0u);
    EXPECT_STREQ(data.FindByPath("data").Type(), "UInt8");
    EXPECT_EQ(data.FindByPath("data").GetNode().m_MetaFlag & kHideInEditorMask, static_cast<uint32_t>(kHideInEditorMask));

    const TypeTreeCursor stream = tree.Root().FindByPath("m_StreamData");
    EXPECT_STREQ(stream.Type(), "StreamingInfo");
    EXPECT_EQ(ChildNames(stream), (std::vector<std::string>{"offset", "size", "path"}));
    EXPECT_STREQ(stream.FindByPath("offset").Type(), "unsigned int");
    EXPECT_STREQ(stream.FindByPath("path").Type(), "string");
    EXPECT_NE(stream.FindByPath("path.Array").GetNode().m_MetaFlag & kAlignBytesFlag, 0u);
    EXPECT_EQ(stream.GetNode().m_ByteSize, -1);
}
} // namespace
