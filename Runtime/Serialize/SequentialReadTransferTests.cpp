#include "Runtime/Serialize/SequentialReadTransfer.h"
#include <gtest/gtest.h>
#include <vector>
#include "Runtime/Serialize/MemoryCacheReader.h"

namespace
{
// Runs `read` over `bytes` through the sequential read backend; answers
// whether it read past the end.
template<typename Function>
bool SequentialReadBytes(const std::vector<uint8_t>& bytes, Function read)
{
    dynamic_array<uint8_t> data(kMemTempAlloc);
    data.assign(bytes.data(), bytes.data() + bytes.size());
    MemoryCacheReader source(data);
    SequentialReadTransfer transfer;
    transfer.GetCachedReader().InitRead(source, 0, data.size());
    read(transfer);
    transfer.GetCachedReader().End();
    return transfer.DidReadPastEnd();
}

TEST(SequentialReadTransfer, TypelessDataOfSizeZeroReadsNothingAndDoesNotAlign)
{
    const std::vector<uint8_t> bytes = {0, 0, 0, 0, 7, 8, 0, 0};
    EXPECT_FALSE(SequentialReadBytes(bytes, [](SequentialReadTransfer& t) {
        uint32_t count = 99;
        t.TransferTypelessHeader(count, "data");
        EXPECT_EQ(count, 0u);
        t.TransferTypelessBytes(0, nullptr);
        uint8_t next = 0;
        t.Transfer(next, "next");
        EXPECT_EQ(next, 7) << "no alignment after empty typeless data";
    }));
}

TEST(SequentialReadTransfer, TypelessBytesWithoutADestinationAreSkippedAndAligned)
{
    const std::vector<uint8_t> bytes = {3, 0, 0, 0, 1, 2, 3, 0, 1, 0, 0, 0, 9, 0, 0, 0, 4};
    EXPECT_FALSE(SequentialReadBytes(bytes, [](SequentialReadTransfer& t) {
        uint32_t count = 0;
        t.TransferTypelessHeader(count, "skipped");
        EXPECT_EQ(count, 3u);
        t.TransferTypelessBytes(count, nullptr);
        t.TransferTypelessHeader(count, "read");
        ASSERT_EQ(count, 1u);
        uint8_t data[1] = {};
        t.TransferTypelessBytes(count, data);
        EXPECT_EQ(data[0], 9);
        uint8_t next = 0;
        t.Transfer(next, "next");
        EXPECT_EQ(next, 4) << "aligned after the bytes";
    }));
}

TEST(SequentialReadTransfer, StreamingInfoReadsBackWhatWasWritten)
{
    const std::vector<uint8_t> bytes = {0x10, 0, 0, 0, 0, 2, 0, 0, 6, 0, 0, 0, 'a', '.', 'r', 'e', 's', 'S', 0, 0};
    EXPECT_FALSE(SequentialReadBytes(bytes, [](SequentialReadTransfer& t) {
        StreamingInfo info;
        t.TransferStreamingInfo(info, "m_StreamData");
        EXPECT_EQ(info.offset, 0x10u);
        EXPECT_EQ(info.size, 0x200u);
        EXPECT_STREQ(info.path.c_str(), "a.resS");
    }));
}

TEST(SequentialReadTransfer, CountsTheRemainingBytesCannotHoldAllocateNothing)
{
    struct Case
    {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"four-byte elements", {3, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0}},
        {"a huge count", {0xFF, 0xFF, 0xFF, 0x7F}},
        {"a negative count", {0xFE, 0xFF, 0xFF, 0xFF}},
    };
    for (const Case& c : cases)
    {
        EXPECT_TRUE(SequentialReadBytes(c.bytes, [](SequentialReadTransfer& t) {
            dynamic_array<int32_t> values(kMemTempAlloc);
            t.Transfer(values, "values");
            EXPECT_TRUE(values.empty());
            EXPECT_EQ(values.capacity(), 0u) << "nothing was allocated";
        })) << c.what;
    }
    for (const std::vector<uint8_t>& bytes : {std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0x7F}, std::vector<uint8_t>{9, 0, 0, 0, 1, 2}})
    {
        EXPECT_TRUE(SequentialReadBytes(bytes, [](SequentialReadTransfer& t) {
            uint32_t count = 1;
            t.TransferTypelessHeader(count, "data");
            EXPECT_EQ(count, 0u) << "typeless data that cannot fit reads as none";
        }));
    }
    EXPECT_FALSE(SequentialReadBytes({2, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0}, [](SequentialReadTransfer& t) {
        dynamic_array<int32_t> values(kMemTempAlloc);
        t.Transfer(values, "values");
        ASSERT_EQ(values.size(), 2u) << "a count that just fits";
        EXPECT_EQ(values[1], 2);
    }));
}

TEST(SequentialReadTransfer, BoolsReadAsZeroOrOne)
{
    EXPECT_FALSE(SequentialReadBytes({7, 0, 0, 0, 2, 0, 0, 0, 0, 5}, [](SequentialReadTransfer& t) {
        bool flag = false;
        t.Transfer(flag, "flag");
        EXPECT_TRUE(flag) << "any byte other than 0";
        t.Align();
        dynamic_array<bool> flags(kMemTempAlloc);
        t.Transfer(flags, "flags");
        ASSERT_EQ(flags.size(), 2u);
        EXPECT_FALSE(flags[0]);
        EXPECT_TRUE(flags[1]);
    }));
}
} // namespace
