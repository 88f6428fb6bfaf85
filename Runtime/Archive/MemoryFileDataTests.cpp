#include "Runtime/Archive/MemoryFileData.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include <gtest/gtest.h>
#include <cstring>
#include <numeric>
#include <thread>
#include <vector>

namespace
{
// Releases the data's first reference at the end of the scope.
template<typename T>
struct MemoryDataRef
{
    explicit MemoryDataRef(T* data) : data(data) {}
    ~MemoryDataRef()
    {
        if (data != nullptr)
            data->Release();
    }
    MemoryDataRef(const MemoryDataRef&) = delete;
    MemoryDataRef& operator=(const MemoryDataRef&) = delete;
    T* operator->() const { return data; }
    T* data;
};

std::vector<uint8_t> MemoryDataPattern(size_t size, uint8_t seed)
{
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>(seed + i * 13);
    return bytes;
}

// Waits (yielding, no sleeping) until the condition holds.
template<typename Condition>
void MemoryDataSpinUntil(Condition condition)
{
    while (!condition())
        std::this_thread::yield();
}
}

TEST(SingleBlockMemoryFileData, LentBytesAreReadInPlaceAndNeverGrow)
{
    std::vector<uint8_t> buffer(100, 7);
    MemoryDataRef<SingleBlockMemoryFileData> data(NUVEX_NEW(SingleBlockMemoryFileData, kMemFile)(kMemFile, buffer.data(), 100, false));
    EXPECT_FALSE(data->OwnsBytes());
    EXPECT_EQ(data->GetLength(), 100u);
    void* pointer = nullptr;
    ASSERT_TRUE(data->LockContiguous(pointer));
    EXPECT_EQ(pointer, buffer.data()) << "wrapped without a copy";
    data->UnlockContiguous(pointer);

    const std::vector<uint8_t> fifty = MemoryDataPattern(50, 1);
    EXPECT_EQ(data->Write(80, 50, fifty.data()), 20u) << "cut at the capacity";
    EXPECT_EQ(0, memcmp(buffer.data() + 80, fifty.data(), 20));
    EXPECT_EQ(data->Write(100, 50, fifty.data()), 0u) << "at the capacity nothing is stored";
    EXPECT_EQ(data->GetLength(), 100u);

    uint8_t out[8];
    EXPECT_EQ(data->Read(96, 8, out), 4u);
    EXPECT_EQ(data->Read(100, 8, out), 0u);
    EXPECT_EQ(data->Read(101, 8, out), 0u);
}

TEST(SingleBlockMemoryFileData, OwnedBytesGrowAndAreFreedWithTheData)
{
    uint8_t* owned = static_cast<uint8_t*>(NUVEX_MALLOC(kMemFile, 16));
    memset(owned, 3, 16);
    MemoryDataRef<SingleBlockMemoryFileData> data(NUVEX_NEW(SingleBlockMemoryFileData, kMemFile)(kMemFile, owned, 16, true));
    EXPECT_TRUE(data->OwnsBytes());
    const std::vector<uint8_t> more = MemoryDataPattern(10, 9);
    EXPECT_EQ(data->Write(20, 10, more.data()), 10u);
    EXPECT_EQ(data->GetLength(), 30u);
    EXPECT_EQ(data->GetCapacity(), 32u) << "twice the capacity when that is larger than the end";
    std::vector<uint8_t> out(30);
    ASSERT_EQ(data->Read(0, 30, out.data()), 30u);
    EXPECT_EQ(out[15], 3);
    EXPECT_EQ(out[16], 0) << "the gap reads as zeros";
    EXPECT_EQ(0, memcmp(out.data() + 20, more.data(), 10));

    // Reserved without bytes: capacity, no length.
    MemoryDataRef<SingleBlockMemoryFileData> reserved(NUVEX_NEW(SingleBlockMemoryFileData, kMemFile)(kMemFile, nullptr, 64, false));
    EXPECT_EQ(reserved->GetLength(), 0u);
    EXPECT_EQ(reserved->GetCapacity(), 64u);
    void* pointer = &pointer;
    ASSERT_TRUE(reserved->LockContiguous(pointer));
    EXPECT_EQ(pointer, nullptr) << "empty: no array";
    reserved->UnlockContiguous(pointer);
    reserved->SetLength(8);
    EXPECT_EQ(reserved->GetLength(), 8u);
}

TEST(SingleBlockMemoryFileData, CloneCopiesTheBytes)
{
    std::vector<uint8_t> buffer = MemoryDataPattern(40, 5);
    MemoryDataRef<SingleBlockMemoryFileData> data(NUVEX_NEW(SingleBlockMemoryFileData, kMemFile)(kMemFile, buffer.data(), 40, false));
    MemoryDataRef<MemoryFileData> clone(data->Clone());
    ASSERT_NE(clone.data, nullptr);
    EXPECT_EQ(clone->GetRefCount(), 1);
    const uint8_t zero = 0;
    clone->Write(0, 1, &zero);
    uint8_t first = 1;
    data->Read(0, 1, &first);
    EXPECT_EQ(first, buffer[0]) << "the original is untouched";
    EXPECT_EQ(clone->GetLength(), 40u);
}

TEST(MultiBlocksMemoryFileData, ASparseWriteAllocatesOnlyTheBlockItTouches)
{
    MemoryDataRef<MultiBlocksMemoryFileData> data(NUVEX_NEW(MultiBlocksMemoryFileData, kMemFile)(kMemFile, 8192));
    const uint8_t one = 0x5A;
    EXPECT_EQ(data->Write(20000, 1, &one), 1u);
    EXPECT_EQ(data->GetLength(), 20001u);
    EXPECT_EQ(data->GetBlockSlotCount(), 3u);
    EXPECT_FALSE(data->HasBlock(0));
    EXPECT_FALSE(data->HasBlock(1));
    EXPECT_TRUE(data->HasBlock(2));
    std::vector<uint8_t> out(16384, 0xFF);
    ASSERT_EQ(data->Read(0, out.size(), out.data()), 16384u);
    EXPECT_EQ(std::accumulate(out.begin(), out.end(), 0u), 0u) << "missing blocks read as zeros";
    uint8_t back = 0;
    ASSERT_EQ(data->Read(20000, 5, &back), 1u);
    EXPECT_EQ(back, 0x5A);
}

TEST(MultiBlocksMemoryFileData, ReadsAndWritesAcrossBlocksAndShrinks)
{
    MemoryDataRef<MultiBlocksMemoryFileData> data(NUVEX_NEW(MultiBlocksMemoryFileData, kMemFile)(kMemFile, 100));
    const std::vector<uint8_t> bytes = MemoryDataPattern(1000, 2);
    ASSERT_EQ(data->Write(50, bytes.size(), bytes.data()), 1000u);
    std::vector<uint8_t> out(1000);
    ASSERT_EQ(data->Read(50, 1000, out.data()), 1000u);
    EXPECT_EQ(out, bytes);

    void* pointer = nullptr;
    ASSERT_TRUE(data->LockContiguous(pointer));
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(0, memcmp(static_cast<uint8_t*>(pointer) + 50, bytes.data(), 1000)) << "a full copy of a long file";
    data->UnlockContiguous(pointer);

    data->SetLength(120);
    EXPECT_EQ(data->GetLength(), 120u);
    EXPECT_EQ(data->GetBlockSlotCount(), 2u) << "blocks past the length are freed";
    data->SetLength(300);
    uint8_t past = 0xFF;
    ASSERT_EQ(data->Read(150, 1, &past), 1u);
    EXPECT_EQ(past, 0) << "bytes cut off do not come back";

    MemoryDataRef<MemoryFileData> clone(data->Clone());
    ASSERT_NE(clone.data, nullptr);
    EXPECT_EQ(clone->GetLength(), 300u);
    uint8_t c = 0;
    clone->Read(60, 1, &c);
    EXPECT_EQ(c, bytes[10]);
}

TEST(RingBufferMemoryFileData, NonBlockingReadsAndWritesAreShort)
{
    MemoryDataRef<RingBufferMemoryFileData> ring(NUVEX_NEW(RingBufferMemoryFileData, kMemFile)(kMemFile));
    ring->SetBlocking(false);
    ring->SetUnbounded(false);
    const uint64_t block = RingBufferMemoryFileData::kBlockSize;
    const std::vector<uint8_t> bytes = MemoryDataPattern(static_cast<size_t>(block * 5), 4);
    EXPECT_EQ(ring->Write(0, bytes.size(), bytes.data()), block * 4) << "four blocks, then the limit";
    EXPECT_EQ(ring->GetBlocksAllocated(), 4u);
    EXPECT_EQ(ring->GetLength(), block * 4);

    std::vector<uint8_t> out(static_cast<size_t>(block * 5));
    EXPECT_EQ(ring->Read(100, out.size(), out.data()), block * 4 - 100) << "only what is published";
    EXPECT_EQ(0, memcmp(out.data(), bytes.data() + 100, static_cast<size_t>(block * 4 - 100)));

    ring->Discard(block * 2 + 5);
    EXPECT_EQ(ring->GetStart(), block * 2);
    EXPECT_EQ(ring->Read(0, 10, out.data()), 0u) << "before the start nothing is read";
    EXPECT_EQ(ring->Write(0, block, bytes.data()), block) << "the pool gives the freed blocks back";
    EXPECT_EQ(ring->GetBlocksAllocated(), 4u);

    ring->RaiseBlockLimit(2);
    ring->RaiseBlockLimit(6);
    EXPECT_EQ(ring->Write(0, 10, bytes.data()), 10u) << "a fifth block under the raised limit";
    ring->FinishWriting();
    EXPECT_TRUE(ring->IsEndOfStream());
    EXPECT_EQ(ring->GetLength(), block * 5 + 10) << "the partial block is published";
    EXPECT_EQ(ring->Write(0, 10, bytes.data()), 0u) << "nothing after the end";
    void* pointer = nullptr;
    EXPECT_FALSE(ring->LockContiguous(pointer));
    EXPECT_EQ(ring->Clone(), nullptr);
}

TEST(RingBufferMemoryFileData, ABlockingReaderWakesForAPublishedBlock)
{
    MemoryDataRef<RingBufferMemoryFileData> ring(NUVEX_NEW(RingBufferMemoryFileData, kMemFile)(kMemFile));
    ring->SetBlocking(true);
    const size_t block = static_cast<size_t>(RingBufferMemoryFileData::kBlockSize);
    const std::vector<uint8_t> bytes = MemoryDataPattern(block, 8);
    std::vector<uint8_t> out(100);
    uint64_t got = 0;
    std::thread reader([&] { got = ring->Read(0, out.size(), out.data()); });
    MemoryDataSpinUntil([&] { return ring->IsReaderWaiting(); });
    EXPECT_EQ(ring->Write(0, 50, bytes.data()), 50u) << "a partial block is not published";
    EXPECT_EQ(ring->Write(0, block - 50, bytes.data() + 50), block - 50);
    reader.join();
    EXPECT_EQ(got, 100u);
    EXPECT_EQ(0, memcmp(out.data(), bytes.data(), 100));
}

TEST(RingBufferMemoryFileData, ABlockingReaderWakesWhenWritingFinishes)
{
    MemoryDataRef<RingBufferMemoryFileData> ring(NUVEX_NEW(RingBufferMemoryFileData, kMemFile)(kMemFile));
    ring->SetBlocking(true);
    const std::vector<uint8_t> bytes = MemoryDataPattern(70, 3);
    std::vector<uint8_t> out(1000);
    uint64_t got = 0;
    std::thread reader([&] { got = ring->Read(0, out.size(), out.data()); });
    MemoryDataSpinUntil([&] { return ring->IsReaderWaiting(); });
    ring->Write(0, bytes.size(), bytes.data());
    ring->FinishWriting();
    reader.join();
    EXPECT_EQ(got, 70u) << "the rest of the stream, then the end";
    EXPECT_EQ(0, memcmp(out.data(), bytes.data(), 70));

    // Turning blocking off releases a waiting reader too.
    MemoryDataRef<RingBufferMemoryFileData> idle(NUVEX_NEW(RingBufferMemoryFileData, kMemFile)(kMemFile));
    idle->SetBlocking(true);
    std::thread waiting([&] { got = idle->Read(0, 10, out.data()); });
    MemoryDataSpinUntil([&] { return idle->IsReaderWaiting(); });
    idle->SetBlocking(false);
    waiting.join();
    EXPECT_EQ(got, 0u);
}

TEST(RingBufferMemoryFileData, ABlockingWriterWaitsForADiscardedBlock)
{
    MemoryDataRef<RingBufferMemoryFileData> ring(NUVEX_NEW(RingBufferMemoryFileData, kMemFile)(kMemFile));
    ring->SetBlocking(true);
    ring->SetUnbounded(false);
    const uint64_t block = RingBufferMemoryFileData::kBlockSize;
    const std::vector<uint8_t> bytes = MemoryDataPattern(static_cast<size_t>(block * 6), 6);
    uint64_t taken = 0;
    std::thread writer([&] { taken = ring->Write(0, bytes.size(), bytes.data()); });
    MemoryDataSpinUntil([&] { return ring->IsWriterWaiting(); });
    EXPECT_EQ(ring->GetLength(), block * 4) << "the limit's worth is published";
    std::vector<uint8_t> out(static_cast<size_t>(block));
    ASSERT_EQ(ring->Read(0, block, out.data()), block);
    ring->Discard(block * 2);
    writer.join();
    EXPECT_EQ(taken, block * 6);
    EXPECT_EQ(ring->GetBlocksAllocated(), 4u) << "the stream went on in recycled blocks";
    ASSERT_EQ(ring->Read(block * 5, block, out.data()), block);
    EXPECT_EQ(0, memcmp(out.data(), bytes.data() + block * 5, static_cast<size_t>(block)));
}
