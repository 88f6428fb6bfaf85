#include "Runtime/Serialize/SequentialWriteTransfer.h"
#include <gtest/gtest.h>
#include <utility>
#include <vector>
#include "Runtime/Serialize/BlockMemoryCacheWriter.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/MemoryCacherReadBlocks.h"
#include "Runtime/Serialize/PPtrRemapTransfer.h"
#include "Runtime/Serialize/SequentialReadTransfer.h"

namespace
{
struct Inner
{
    int32_t reference = 0; // stands for an object reference
    float weight = 0.0f;
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        if (transfer.IsRemapPPtrTransfer())
        {
            const int32_t remapped = transfer.RemapInstanceID(reference, 2);
            if (transfer.IsWritingPPtrBack())
                reference = remapped;
            return;
        }
        transfer.Transfer(reference, "reference");
        transfer.Transfer(weight, "weight");
    }
};

struct Record
{
    bool flag = false;
    int16_t small = 0;
    core::string name{kMemTempAlloc};
    Vector3f position{};
    Quaternionf rotation{};
    dynamic_array<Inner> items{kMemTempAlloc};
    uint64_t tail = 0;

    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(flag, "flag");
        transfer.Align();
        transfer.Transfer(small, "small");
        transfer.Transfer(name, "name");
        transfer.Transfer(position, "position");
        transfer.Transfer(rotation, "rotation");
        transfer.Transfer(items, "items", 64);
        transfer.Transfer(tail, "tail");
    }
};

size_t Write(Record& record, BlockMemoryCacheWriter& writer)
{
    SequentialWriteTransfer write(0x4000);
    write.GetCachedWriter().InitWrite(writer);
    record.Transfer(write);
    write.GetCachedWriter().CompleteWriting();
    return writer.GetFileLength();
}

TEST(SequentialWriteTransfer, WritesFieldsInOrderAndReadsBackTheSame)
{
    Record in;
    in.flag = true;
    in.small = -3;
    in.name = "seventeen letters";
    in.position = Vector3f(1, 2, 3);
    in.rotation = Quaternionf(0.5f, 0.5f, 0.5f, 0.5f);
    for (int i = 0; i < 40; ++i)
        in.items.push_back(Inner{-12 - 2 * i, static_cast<float>(i)});
    in.tail = 0x0123456789ABCDEFull;

    BlockMemoryCacheWriter writer(kMemTempAlloc);
    const size_t length = Write(in, writer);
    // flag 1 + pad 3, small 2, string 4 + 17 + pad 1, 12, 16, 4 + 40 * 8, 8
    EXPECT_EQ(length, 4u + 2 + 22 + 12 + 16 + 324 + 8);
    EXPECT_EQ(writer.GetBlocks()[0][0], 1);
    EXPECT_EQ(writer.GetBlocks()[0][1], 0) << "aligned with zeros";

    MemoryCacherReadBlocks blocks(writer.GetBlocks(), length, BlockMemoryCacheWriter::kBlockSize);
    SequentialReadTransfer read;
    read.GetCachedReader().InitRead(blocks, 0, length);
    read.SetFlags(0x10004080);
    Record out;
    out.Transfer(read);
    read.GetCachedReader().End();
    EXPECT_FALSE(read.DidReadPastEnd());
    EXPECT_TRUE(out.flag);
    EXPECT_EQ(out.small, -3);
    EXPECT_STREQ(out.name.c_str(), "seventeen letters");
    EXPECT_EQ(out.position.z, 3.0f);
    EXPECT_EQ(out.rotation.w, 0.5f);
    ASSERT_EQ(out.items.size(), 40u);
    EXPECT_EQ(out.items[39].reference, -90);
    EXPECT_EQ(out.items[39].weight, 39.0f);
    EXPECT_EQ(out.tail, 0x0123456789ABCDEFull);
}

TEST(SequentialReadTransfer, LengthsAndCountsBeyondTheDataReadAsEmpty)
{
    for (const int32_t bad : {1000000, -1})
    {
        BlockMemoryCacheWriter writer(kMemTempAlloc);
        CachedBlockWriter cursor;
        cursor.InitWrite(writer);
        cursor.Write(bad);
        cursor.Write(bad);
        cursor.CompleteWriting();

        MemoryCacherReadBlocks blocks(writer.GetBlocks(), writer.GetFileLength(), BlockMemoryCacheWriter::kBlockSize);
        SequentialReadTransfer read;
        read.GetCachedReader().InitRead(blocks, 0, writer.GetFileLength());
        core::string text("old", kMemTempAlloc);
        dynamic_array<int32_t> values(kMemTempAlloc);
        values.push_back(5);
        read.Transfer(text, "text");
        read.Transfer(values, "values");
        read.GetCachedReader().End();
        EXPECT_TRUE(text.empty()) << bad;
        EXPECT_TRUE(values.empty()) << bad;
        EXPECT_TRUE(read.DidReadPastEnd());
    }
}

class CollectingFunctor : public GenerateIDFunctor
{
public:
    int32_t GenerateInstanceID(int32_t instanceID, int32_t metaFlags) override
    {
        seen.push_back({instanceID, metaFlags});
        return instanceID - 1000;
    }
    std::vector<std::pair<int32_t, int32_t>> seen;
};

TEST(PPtrRemapTransfer, VisitsEveryReferenceWithTheMetaFlagsInForce)
{
    Record record;
    record.items.push_back(Inner{-12, 1});
    record.items.push_back(Inner{-14, 2});
    for (const bool writeBack : {false, true})
    {
        CollectingFunctor functor;
        PPtrRemapTransfer remap(0x2002000, &functor, writeBack);
        record.Transfer(remap);
        ASSERT_EQ(functor.seen.size(), 2u);
        EXPECT_EQ(functor.seen[0].first, -12);
        EXPECT_EQ(functor.seen[0].second, 64 | 2) << "the array's flags and the field's";
        EXPECT_EQ(functor.seen[1].first, -14);
    }
    EXPECT_EQ(record.items[0].reference, -1012) << "written back once";
    EXPECT_EQ(record.items[1].reference, -1014);
}
// The bytes a function writes through the sequential backend.
template<typename Function>
std::vector<uint8_t> SequentialWriteBytes(Function write)
{
    dynamic_array<uint8_t> bytes(kMemTempAlloc);
    MemoryCacheWriter sink(bytes);
    SequentialWriteTransfer transfer(0);
    transfer.GetCachedWriter().InitWrite(sink);
    write(transfer);
    transfer.GetCachedWriter().CompleteWriting();
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

TEST(SequentialWriteTransfer, AStringIsItsLengthItsBytesAndPadding)
{
    const std::vector<uint8_t> bytes = SequentialWriteBytes([](SequentialWriteTransfer& t) {
        core::string text("Ace", kMemTempAlloc);
        t.Transfer(text, "text");
        uint8_t after = 9;
        t.Transfer(after, "after");
    });
    EXPECT_EQ(bytes, (std::vector<uint8_t>{3, 0, 0, 0, 'A', 'c', 'e', 0, 9}));
}

TEST(SequentialWriteTransfer, TypelessDataIsItsCountItsBytesAndPaddingEvenWhenEmpty)
{
    const std::vector<uint8_t> bytes = SequentialWriteBytes([](SequentialWriteTransfer& t) {
        uint8_t data[5] = {1, 2, 3, 4, 5};
        uint32_t count = 5;
        t.TransferTypelessHeader(count, "image data");
        t.TransferTypelessBytes(count, data);
        uint8_t odd = 7;
        t.Transfer(odd, "odd");
        uint32_t none = 0;
        t.TransferTypelessHeader(none, "empty");
        t.TransferTypelessBytes(0, nullptr);
    });
    EXPECT_EQ(bytes, (std::vector<uint8_t>{5, 0, 0, 0, 1, 2, 3, 4, 5, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(SequentialWriteTransfer, StreamingInfoIsOffsetSizeAndPath)
{
    const std::vector<uint8_t> bytes = SequentialWriteBytes([](SequentialWriteTransfer& t) {
        StreamingInfo info;
        info.offset = 0x10;
        info.size = 0x200;
        info.path = "a.resS";
        t.TransferStreamingInfo(info, "m_StreamData");
    });
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0x10, 0, 0, 0, 0, 2, 0, 0, 6, 0, 0, 0, 'a', '.', 'r', 'e', 's', 'S', 0, 0}));
}

TEST(SequentialWriteTransfer, PlainArraysAreWrittenAsTheyLieInMemory)
{
    const std::vector<uint8_t> bytes = SequentialWriteBytes([](SequentialWriteTransfer& t) {
        dynamic_array<uint16_t> values(kMemTempAlloc);
        values.push_back(0x0102);
        values.push_back(0x0304);
        t.Transfer(values, "values");
        dynamic_array<bool> flags(kMemTempAlloc);
        flags.push_back(true);
        t.Transfer(flags, "flags");
        dynamic_array<Vector2f> empty(kMemTempAlloc);
        t.Transfer(empty, "empty");
    });
    EXPECT_EQ(bytes, (std::vector<uint8_t>{2, 0, 0, 0, 2, 1, 4, 3, 1, 0, 0, 0, 1, 0, 0, 0, 0}));
}
} // namespace
