#include "Runtime/Serialize/BlobWriter.h"
#include <gtest/gtest.h>
#include <cstring>
#include <vector>

namespace
{
// Test structures as the runtime constants of clips and avatars are built:
// plain fields, counts beside array pointers, pointers to sub-structures.
struct BlobTestLeaf
{
    int32_t id = 0;
    float weight = 0.0f;
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(id, "id");
        transfer.Transfer(weight, "weight");
    }
};

struct BlobTestNode
{
    uint8_t flag = 0;
    uint32_t count = 0;
    OffsetPtr<float> values;
    OffsetPtr<BlobTestLeaf> leaf;
    double scale = 0.0;
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(flag, "flag");
        transfer.Transfer(count, "count");
        transfer.TransferBlobArray(values, count, "values");
        transfer.Transfer(leaf, "leaf");
        transfer.Transfer(scale, "scale");
    }
};

struct BlobTestHolder
{
    uint32_t count = 0;
    OffsetPtr<BlobTestNode> nodes;
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(count, "count");
        transfer.TransferBlobArray(nodes, count, "nodes");
    }
};

template<typename T>
T BlobTestRead(const BlobBuffer& buffer, size_t at)
{
    T value{};
    EXPECT_LE(at + sizeof(T), buffer.size());
    if (at + sizeof(T) <= buffer.size())
        memcpy(&value, buffer.data() + at, sizeof(T));
    return value;
}

size_t BlobTestWrite(BlobTestNode& node, BlobBuffer& buffer, int32_t platform)
{
    BlobWriter writer(buffer, 0, platform);
    writer.Transfer(node);
    return buffer.size();
}
} // namespace

TEST(BlobWriter, OffsetWidthFollowsTheTargetPlatform)
{
    const struct
    {
        int32_t platform;
        int32_t width;
    } cases[] = {{-2, 8}, {19, 8}, {24, 8}, {25, 8}, {9, 4}, {0, 4}, {-1, 4}, {20, 4}};
    for (const auto& c : cases)
    {
        BlobBuffer buffer(kMemTempAlloc);
        EXPECT_EQ(BlobWriter(buffer, 0, c.platform).GetOffsetPtrSize(), c.width) << c.platform;
        EXPECT_EQ(GetBlobOffsetPtrSize(c.platform), c.width) << c.platform;
    }
}

TEST(BlobWriter, TheSizingPassAlignsFieldsAndPointersToEight)
{
    BlobTestNode node;
    BlobSize wide(-2);
    node.Transfer(wide);
    // flag 0, count 4, values 8..16, leaf 16..24, scale 24..32.
    EXPECT_EQ(wide.GetSize(), 32u);
    BlobSize narrow(9);
    node.Transfer(narrow);
    // values 8..12, leaf 16..20, scale 24..32.
    EXPECT_EQ(narrow.GetSize(), 32u);
}

TEST(BlobWriter, NullPointersStoreZeroAndAppendNothing)
{
    BlobTestNode node;
    node.flag = 7;
    node.scale = 2.5;
    BlobBuffer buffer(kMemTempAlloc);
    EXPECT_EQ(BlobTestWrite(node, buffer, -2), 32u) << "the structure alone, rounded to 16";
    EXPECT_EQ(BlobTestRead<uint8_t>(buffer, 0), 7);
    EXPECT_EQ(BlobTestRead<int64_t>(buffer, 8), 0);
    EXPECT_EQ(BlobTestRead<int64_t>(buffer, 16), 0);
    EXPECT_EQ(BlobTestRead<double>(buffer, 24), 2.5);
}

TEST(BlobWriter, APointerToThreeFloatsStoresTheDistanceToTheFirst)
{
    float values[3] = {1.0f, 2.0f, 3.0f};
    BlobTestNode node;
    node.count = 3;
    node.values.Set(values);
    BlobBuffer buffer(kMemTempAlloc);
    BlobTestWrite(node, buffer, -2);
    // The structure takes 32 bytes; the floats follow at the next multiple of 8.
    EXPECT_EQ(BlobTestRead<uint32_t>(buffer, 4), 3u);
    EXPECT_EQ(BlobTestRead<int64_t>(buffer, 8), 32 - 8);
    EXPECT_EQ(BlobTestRead<float>(buffer, 32), 1.0f);
    EXPECT_EQ(BlobTestRead<float>(buffer, 36), 2.0f);
    EXPECT_EQ(BlobTestRead<float>(buffer, 40), 3.0f);
    EXPECT_EQ(buffer.size(), 44u);

    BlobBuffer narrow(kMemTempAlloc);
    BlobTestWrite(node, narrow, 9);
    EXPECT_EQ(BlobTestRead<int32_t>(narrow, 8), 32 - 8) << "4 bytes wide";
    EXPECT_EQ(BlobTestRead<uint32_t>(narrow, 12), 0u) << "nothing written past the narrow offset";
    EXPECT_EQ(BlobTestRead<float>(narrow, 32), 1.0f);
}

TEST(BlobWriter, AStructurePointeeIsPlacedAtTheNextMultipleOfSixteenAndTheBlobReadsBack)
{
    float values[3] = {1.0f, 2.0f, 3.0f};
    BlobTestLeaf leaf;
    leaf.id = 99;
    leaf.weight = 0.5f;
    BlobTestNode node;
    node.flag = 1;
    node.count = 3;
    node.values.Set(values);
    node.leaf.Set(&leaf);
    node.scale = -1.0;
    BlobBuffer buffer(kMemTempAlloc);
    BlobTestWrite(node, buffer, -2);
    // Floats at 32..44; the leaf (8 bytes, rounded to 16) at 48.
    EXPECT_EQ(BlobTestRead<int64_t>(buffer, 16), 48 - 16);
    EXPECT_EQ(buffer.size(), 64u);

    // Built for the running player, the blob is the tree itself.
    const BlobTestNode& copy = *reinterpret_cast<const BlobTestNode*>(buffer.data());
    EXPECT_EQ(copy.flag, 1);
    ASSERT_EQ(copy.count, 3u);
    EXPECT_EQ(copy.values[2], 3.0f);
    ASSERT_FALSE(copy.leaf.IsNull());
    EXPECT_EQ(copy.leaf->id, 99);
    EXPECT_EQ(copy.leaf->weight, 0.5f);
    EXPECT_EQ(copy.scale, -1.0);
}

TEST(BlobWriter, ArraysOfStructuresWriteEachElementsPointees)
{
    float first[1] = {4.0f};
    float second[2] = {5.0f, 6.0f};
    BlobTestNode nodes[2];
    nodes[0].count = 1;
    nodes[0].values.Set(first);
    nodes[1].count = 2;
    nodes[1].values.Set(second);
    BlobTestHolder holder;
    holder.count = 2;
    holder.nodes.Set(nodes);

    BlobBuffer buffer(kMemTempAlloc);
    BlobWriter writer(buffer, 0, -2);
    writer.Transfer(holder);
    const BlobTestHolder& copy = *reinterpret_cast<const BlobTestHolder*>(buffer.data());
    ASSERT_EQ(copy.count, 2u);
    EXPECT_EQ(copy.nodes[0].count, 1u);
    EXPECT_EQ(copy.nodes[0].values[0], 4.0f);
    EXPECT_EQ(copy.nodes[1].count, 2u);
    EXPECT_EQ(copy.nodes[1].values[1], 6.0f);
}

TEST(BlobWriter, AnOffsetPtrAtTopLevelReservesEightBytes)
{
    float value = 8.0f;
    OffsetPtr<float> pointer;
    pointer.Set(&value);
    BlobBuffer buffer(kMemTempAlloc);
    BlobWriter writer(buffer, 0, 9);
    writer.Transfer(pointer);
    EXPECT_EQ(BlobTestRead<int32_t>(buffer, 0), 8);
    EXPECT_EQ(BlobTestRead<float>(buffer, 8), 8.0f);
    EXPECT_EQ(buffer.size(), 12u);
}
