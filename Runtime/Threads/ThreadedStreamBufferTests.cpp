#include "Runtime/Threads/ThreadedStreamBuffer.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Threads/PlatformSemaphore.h"
#include <gtest/gtest.h>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace
{
std::atomic<int> s_StreamBufferErrors{0};
void CountStreamBufferErrors(const DebugLogEntry& entry)
{
    if (entry.mode & kLogModeError)
        s_StreamBufferErrors.fetch_add(1);
}

struct ErrorCounter
{
    ErrorCounter()
    {
        s_StreamBufferErrors = 0;
        SetLogEntryObserver(CountStreamBufferErrors);
    }
    ~ErrorCounter() { SetLogEntryObserver(nullptr); }
    int Count() const { return s_StreamBufferErrors.load(); }
};

// Records of varying length: a length word, then bytes derived from the
// record's index. Both sides make the same requests in the same order.
uint32_t RecordLength(uint32_t index) { return 1 + (index * 37) % 120; }
uint8_t RecordByte(uint32_t index, uint32_t offset) { return static_cast<uint8_t>(index * 11 + offset * 13); }

void ProduceRecords(ThreadedStreamBuffer& stream, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i)
    {
        const uint32_t length = RecordLength(i);
        stream.WriteValueType(length);
        uint8_t* bytes = static_cast<uint8_t*>(stream.GetWritePointer(length));
        for (uint32_t j = 0; j < length; ++j)
            bytes[j] = RecordByte(i, j);
        stream.WriteSubmitData();
    }
}

// Answers the number of records that did not arrive intact.
int ConsumeRecords(ThreadedStreamBuffer& stream, uint32_t count)
{
    int wrong = 0;
    for (uint32_t i = 0; i < count; ++i)
    {
        const uint32_t length = stream.ReadValueType<uint32_t>();
        if (length != RecordLength(i))
            return wrong + int(count - i); // out of step: the rest is lost
        const uint8_t* bytes = static_cast<const uint8_t*>(stream.GetReadPointer(length));
        for (uint32_t j = 0; j < length; ++j)
        {
            if (bytes[j] != RecordByte(i, j))
            {
                ++wrong;
                break;
            }
        }
        stream.ReadReleaseData();
    }
    return wrong;
}

// Runs a writer thread producing `count` records while this thread consumes.
int PassRecordsBetweenThreads(ThreadedStreamBuffer& stream, uint32_t count)
{
    std::thread writer([&] { ProduceRecords(stream, count); });
    const int wrong = ConsumeRecords(stream, count);
    writer.join();
    return wrong;
}

// What the hooks saw; the hooks are plain functions, so they report here.
struct HookLog
{
    PlatformSemaphore readerAsleep; // the reader's first sleep
    PlatformSemaphore writerEvent;  // the writer's first sleep, and its end
    std::atomic<int> readerSleeps{0};
    std::atomic<int> writerSleeps{0};
    std::atomic<bool> writerDone{false};
    std::atomic<int> idleCalls{0};
    std::atomic<int> idleCallsAtSleep{-1};
    std::atomic<int> serviceCalls{0};
    int busyIdleCalls = 0;
    HookLog()
    {
        readerAsleep.Create();
        writerEvent.Create();
    }
};
HookLog* s_Log = nullptr;

void ReaderWaitHook(bool sleeping)
{
    if (sleeping && s_Log->readerSleeps.fetch_add(1) == 0)
    {
        s_Log->idleCallsAtSleep = s_Log->idleCalls.load();
        s_Log->readerAsleep.Signal();
    }
}
void WriterWaitHook(bool sleeping)
{
    if (sleeping && s_Log->writerSleeps.fetch_add(1) == 0)
        s_Log->writerEvent.Signal();
}
bool IdleHook()
{
    return s_Log->idleCalls.fetch_add(1) < s_Log->busyIdleCalls;
}
void ServiceHook(ThreadedStreamBuffer&)
{
    s_Log->serviceCalls.fetch_add(1);
}

struct HookedStream
{
    HookLog log;
    ThreadedStreamBuffer stream;
    explicit HookedStream(uint32_t size)
        : stream(ThreadedStreamBuffer::kModeThreaded, size, kMemThread)
    {
        s_Log = &log;
        stream.SetReaderWaitHook(ReaderWaitHook);
        stream.SetWriterWaitHook(WriterWaitHook);
    }
    ~HookedStream() { s_Log = nullptr; }
};

// The writer fills the whole buffer, then asks for 4 bytes more: it must sleep
// until the reader releases data. The reader starts only once the writer went
// to sleep (or, were the stream broken, finished without sleeping).
void ExpectWriterSleepsWhenOneBufferAhead(HookedStream& hooked)
{
    ThreadedStreamBuffer& stream = hooked.stream;
    hooked.log.writerSleeps = 0;
    hooked.log.writerDone = false;
    const uint32_t values = stream.GetBufferSize() / 4 + 1;
    std::thread writer([&] {
        for (uint32_t i = 0; i < values; ++i)
        {
            stream.WriteValueType(i * 3 + 1);
            stream.WriteSubmitData();
        }
        hooked.log.writerDone = true;
        hooked.log.writerEvent.Signal();
    });
    hooked.log.writerEvent.WaitForSignal();
    EXPECT_EQ(1, hooked.log.writerSleeps.load()) << "the writer sleeps one buffer ahead of the reader";
    EXPECT_FALSE(hooked.log.writerDone.load());
    for (uint32_t i = 0; i < values; ++i)
    {
        EXPECT_EQ(i * 3 + 1, stream.ReadValueType<uint32_t>());
        stream.ReadReleaseData();
    }
    writer.join();
    hooked.log.writerEvent.WaitForSignal(); // the writer's "done"
}
}

TEST(ThreadedStreamBuffer, FixedStreamReadsTheWholeOutsideBufferWithoutAWriter)
{
    uint32_t content[5] = {10, 20, 30, 40, 50};
    ThreadedStreamBuffer stream(content, sizeof(content));
    EXPECT_EQ(ThreadedStreamBuffer::kModeFixed, stream.GetMode());
    EXPECT_EQ(sizeof(content), stream.GetCurrentSize());
    EXPECT_EQ(static_cast<const void*>(content), stream.GetReadDataPointer());
    for (uint32_t expected : content)
        EXPECT_EQ(expected, stream.ReadValueType<uint32_t>());
}

TEST(ThreadedStreamBuffer, MisuseIsReportedAndAnsweredWithNull)
{
    uint32_t content[2] = {1, 2};
    ThreadedStreamBuffer fixed(content, sizeof(content));
    ThreadedStreamBuffer growable(ThreadedStreamBuffer::kModeGrowable, 0, kMemThread);
    ThreadedStreamBuffer threaded(ThreadedStreamBuffer::kModeThreaded, 64, kMemThread);
    struct Case
    {
        const char* what;
        bool (*misuse)(ThreadedStreamBuffer& fixed, ThreadedStreamBuffer& growable, ThreadedStreamBuffer& threaded);
    };
    const Case cases[] = {
        {"read past the end of a fixed stream",
         [](ThreadedStreamBuffer& f, ThreadedStreamBuffer&, ThreadedStreamBuffer&) { return f.GetReadPointer(12) == nullptr; }},
        {"write to a fixed stream",
         [](ThreadedStreamBuffer& f, ThreadedStreamBuffer&, ThreadedStreamBuffer&) { return f.GetWritePointer(4) == nullptr; }},
        {"read of unsubmitted growable data",
         [](ThreadedStreamBuffer&, ThreadedStreamBuffer& g, ThreadedStreamBuffer&) {
             g.WriteValueType<uint32_t>(7);
             return g.GetReadPointer(4) == nullptr;
         }},
        {"threaded write larger than the buffer",
         [](ThreadedStreamBuffer&, ThreadedStreamBuffer&, ThreadedStreamBuffer& t) { return t.GetWritePointer(65) == nullptr; }},
        {"threaded read larger than the buffer",
         [](ThreadedStreamBuffer&, ThreadedStreamBuffer&, ThreadedStreamBuffer& t) { return t.GetReadPointer(65) == nullptr; }},
        {"write whose size wraps the 32-bit offsets",
         [](ThreadedStreamBuffer&, ThreadedStreamBuffer& g, ThreadedStreamBuffer&) { return g.GetWritePointer(0xFFFFFFFFu) == nullptr; }},
    };
    for (const Case& c : cases)
    {
        ErrorCounter errors;
        EXPECT_TRUE(c.misuse(fixed, growable, threaded)) << c.what;
        EXPECT_EQ(1, errors.Count()) << c.what;
    }
}

TEST(ThreadedStreamBuffer, CreateRefusesBadModesSizesAndSecondCalls)
{
    struct Case
    {
        ThreadedStreamBuffer::Mode mode;
        uint32_t size;
        bool created;
    };
    const Case cases[] = {
        {ThreadedStreamBuffer::kModeThreaded, 0, false},
        {ThreadedStreamBuffer::kModeThreaded, (1u << 30) + 1, false},
        {ThreadedStreamBuffer::kModeFixed, 64, false},
        {ThreadedStreamBuffer::kModeThreaded, 64, true},
        {ThreadedStreamBuffer::kModeGrowable, 0, true},
    };
    for (const Case& c : cases)
    {
        ErrorCounter errors;
        ThreadedStreamBuffer stream(kMemThread);
        EXPECT_EQ(c.created, stream.Create(c.mode, c.size)) << c.mode << " " << c.size;
        EXPECT_EQ(c.created ? 0 : 1, errors.Count());
    }
    ErrorCounter errors;
    ThreadedStreamBuffer stream(ThreadedStreamBuffer::kModeThreaded, 64, kMemThread);
    EXPECT_FALSE(stream.Create(ThreadedStreamBuffer::kModeThreaded, 128));
    EXPECT_EQ(1, errors.Count());
    EXPECT_EQ(64u, stream.GetBufferSize());
    EXPECT_EQ(32u, stream.GetMaxChunkSize());
}

TEST(ThreadedStreamBuffer, GrowableStreamStartsAt4096AndDoubles)
{
    ThreadedStreamBuffer stream(kMemThread);
    ASSERT_TRUE(stream.Create(ThreadedStreamBuffer::kModeGrowable, 0));
    EXPECT_EQ(0u, stream.GetBufferSize());
    EXPECT_EQ(0x7fffffffu, stream.GetMaxChunkSize());
    struct Step
    {
        uint32_t write;
        uint32_t bufferAfter;
    };
    const Step steps[] = {{1, 4096}, {4095, 4096}, {1, 8192}, {8191, 16384}, {40000, 52288}};
    uint32_t written = 0;
    for (const Step& step : steps)
    {
        uint8_t* bytes = static_cast<uint8_t*>(stream.GetWritePointer(step.write));
        ASSERT_NE(nullptr, bytes);
        for (uint32_t i = 0; i < step.write; ++i)
            bytes[i] = RecordByte(written + i, 0);
        written += step.write;
        EXPECT_EQ(step.bufferAfter, stream.GetBufferSize()) << "after " << written << " bytes";
        EXPECT_EQ(written, stream.GetCurrentSize());
    }
    stream.WriteSubmitData();
    const uint8_t* bytes = static_cast<const uint8_t*>(stream.GetReadPointer(written));
    ASSERT_NE(nullptr, bytes);
    for (uint32_t i = 0; i < written; ++i)
        ASSERT_EQ(RecordByte(i, 0), bytes[i]) << i;

    stream.ResetWriting();
    EXPECT_EQ(0u, stream.GetCurrentSize());
}

TEST(ThreadedStreamBuffer, StreamingZeroBytesWritesOnlyTheSizeWord)
{
    ThreadedStreamBuffer stream(ThreadedStreamBuffer::kModeGrowable, 0, kMemThread);
    stream.WriteStreamingData(nullptr, 0, 16, 64);
    EXPECT_EQ(4u, stream.GetCurrentSize());
    EXPECT_EQ(0u, stream.ReadValueType<uint32_t>());
}

TEST(ThreadedStreamBuffer, StreamedDataRoundTripsInAlignedChunks)
{
    std::vector<uint8_t> data(1000);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = RecordByte(uint32_t(i), 1);
    ThreadedStreamBuffer stream(ThreadedStreamBuffer::kModeGrowable, 0, kMemThread);
    stream.WriteStreamingData(data.data(), 1000, 16, 100);
    stream.WriteStreamingData(data.data(), 1000, 16, 100);
    // Size word at 0; ten 100-byte chunks in 112-byte slots from offset 16.
    EXPECT_EQ(2 * (16 + 10 * 112u), stream.GetCurrentSize());

    std::vector<uint8_t> out(1000, 0);
    stream.ReadStreamingData(out.data(), 1000, 16, 100);
    EXPECT_EQ(data, out);
    // Skipping the data keeps the reader in step.
    stream.ReadStreamingData(nullptr, 1000, 16, 100);
    EXPECT_EQ(nullptr, stream.GetReadPointer(1)) << "everything has been read";
}

TEST(ThreadedStreamBuffer, RequestNotFittingBeforeTheEndStartsAtZeroOnBothSides)
{
    ThreadedStreamBuffer stream(ThreadedStreamBuffer::kModeThreaded, 64, kMemThread);
    const uint8_t* base = static_cast<const uint8_t*>(stream.GetReadDataPointer());
    for (uint32_t lap = 0; lap < 3; ++lap)
    {
        uint8_t* written = static_cast<uint8_t*>(stream.GetWritePointer(40));
        EXPECT_EQ(base, written) << "lap " << lap;
        written[0] = uint8_t(lap);
        written[39] = uint8_t(lap + 100);
        stream.WriteSubmitData();
        const uint8_t* read = static_cast<const uint8_t*>(stream.GetReadPointer(40));
        EXPECT_EQ(base, read) << "lap " << lap;
        EXPECT_EQ(lap, read[0]);
        EXPECT_EQ(lap + 100, read[39]);
        stream.ReadReleaseData();
    }
}

TEST(ThreadedStreamBuffer, ReaderSleepsUntilTheWriterSubmits)
{
    HookedStream hooked(256);
    std::atomic<uint32_t> value{0};
    std::thread reader([&] {
        value = hooked.stream.ReadValueType<uint32_t>();
        hooked.stream.ReadReleaseData();
    });
    hooked.log.readerAsleep.WaitForSignal();
    EXPECT_EQ(0u, value.load());
    hooked.stream.WriteValueType<uint32_t>(42);
    hooked.stream.WriteSubmitData();
    reader.join();
    EXPECT_EQ(42u, value.load());
    EXPECT_EQ(1, hooked.log.readerSleeps.load());
}

TEST(ThreadedStreamBuffer, ReaderSpinsThroughIdleWorkBeforeSleeping)
{
    HookedStream hooked(256);
    hooked.log.busyIdleCalls = 100;
    hooked.stream.SetReaderIdleHook(IdleHook);
    hooked.stream.SetReaderServiceHook(ServiceHook);
    std::thread reader([&] { hooked.stream.ReadValueType<uint32_t>(); });
    hooked.log.readerAsleep.WaitForSignal();
    hooked.stream.WriteValueType<uint32_t>(1);
    hooked.stream.WriteSubmitData();
    reader.join();
    // 100 rounds with work, then 10000 empty rounds before the one sleep.
    EXPECT_EQ(10100, hooked.log.idleCallsAtSleep.load());
    EXPECT_EQ(10100, hooked.log.idleCalls.load());
    // One service call per round and one on each side of the sleep.
    EXPECT_EQ(10102, hooked.log.serviceCalls.load());
}

TEST(ThreadedStreamBuffer, WriterSleepsWhenOneBufferAheadAndResumesOnRelease)
{
    HookedStream hooked(64);
    ExpectWriterSleepsWhenOneBufferAhead(hooked);
}

TEST(ThreadedStreamBuffer, WriterStreamsManyBuffersWhileTheReaderReads)
{
    ThreadedStreamBuffer stream(ThreadedStreamBuffer::kModeThreaded, 1024, kMemThread);
    EXPECT_EQ(0, PassRecordsBetweenThreads(stream, 4000)); // about 240 KiB, 240 laps
}

TEST(ThreadedStreamBuffer, StreamedDataLargerThanTheBufferPassesBetweenThreads)
{
    const uint32_t kSize = 64 * 1024 + 13;
    std::vector<uint8_t> data(kSize);
    for (uint32_t i = 0; i < kSize; ++i)
        data[i] = RecordByte(i, 5);
    ThreadedStreamBuffer stream(ThreadedStreamBuffer::kModeThreaded, 1024, kMemThread);
    std::thread writer([&] {
        stream.WriteStreamingData(data.data(), kSize, 16, 0);
        stream.WriteStreamingData(data.data(), kSize, 4, 300);
    });
    std::vector<uint8_t> first(kSize), second(kSize);
    stream.ReadStreamingData(first.data(), kSize, 16, 0);
    stream.ReadStreamingData(second.data(), kSize, 4, 300);
    writer.join();
    EXPECT_EQ(data, first);
    EXPECT_EQ(data, second);
}

// The byte counters are 32-bit totals; past 4 GiB of traffic they wrap. Start
// them just short of the wrap instead of pushing 4 GiB through.
TEST(ThreadedStreamBuffer, CountersKeepWorkingWhenTheyWrapPastFourGiB)
{
    {
        HookedStream hooked(256);
        hooked.stream.StartCountersAt(0xFFFFFFFFu - 100);
        ExpectWriterSleepsWhenOneBufferAhead(hooked);
        ExpectWriterSleepsWhenOneBufferAhead(hooked);
    }
    for (uint32_t start : {0xFFFFFFFFu - 3000, 0xFFFFFFFFu - 255, 0xFFFFFFFFu})
    {
        ThreadedStreamBuffer stream(ThreadedStreamBuffer::kModeThreaded, 1024, kMemThread);
        stream.StartCountersAt(start);
        EXPECT_EQ(0, PassRecordsBetweenThreads(stream, 300)) << start;
    }
}
