#include "Runtime/AsyncRead/AsyncReadManager.h"
#include "Runtime/File/FileSystemForTests.h"
#include "Runtime/Testing/LogCapture.h"
#include "Runtime/Utilities/PlatformShellForTests.h"
#include <gtest/gtest.h>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct AsyncReadManagerTestAccess
{
    // The first step of the shutdown alone, so that a test can queue commands
    // the reader thread will never take.
    static void RaiseQuitFlag(AsyncReadManager& manager) { manager.m_Thread.SignalQuit(); }
    static bool IsWaiting(AsyncReadManager& manager, AsyncReadCommand& command)
    {
        Mutex::AutoLock lock(manager.m_QueueLock);
        return command.waiting;
    }
};

namespace
{
using shelltest::ScopedTemporaryFolder;

const char kAsyncReadAlphabet[] = "abcdefghijklmnopqrstuvwxyz";
constexpr uint64_t kAlphabetSize = sizeof(kAsyncReadAlphabet) - 1;

std::string MissingMessage(const std::string& path)
{
    return "Could not open file " + path + " for read";
}

// A command with its own destination buffer.
struct Read
{
    AsyncReadCommand command;
    std::vector<char> bytes;

    Read(const std::string& path, uint64_t offset, uint64_t size)
    {
        command.path = path.c_str();
        command.offset = offset;
        command.size = size;
        bytes.assign(size + 1, '\0');
        command.buffer = bytes.data();
    }
    std::string Text() const { return std::string(bytes.data(), command.size); }
};

// Holds the reader thread inside its current batch: the log sink calls the
// observer on the reporting thread, so the "could not open" report of a
// chosen path stops the reader right there until Release.
class ReaderHold
{
public:
    explicit ReaderHold(const std::string& path) : m_Message(MissingMessage(path))
    {
        Current() = this;
        SetLogEntryObserver(&Observe);
    }
    ~ReaderHold()
    {
        Release();
        SetLogEntryObserver(nullptr);
        Current() = nullptr;
    }
    void WaitUntilHeld()
    {
        std::unique_lock<std::mutex> lock(m_Mutex);
        m_Changed.wait(lock, [this] { return m_Held; });
    }
    void Release()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Released = true;
        m_Changed.notify_all();
    }

private:
    static ReaderHold*& Current()
    {
        static ReaderHold* s_Current = nullptr;
        return s_Current;
    }
    static void Observe(const DebugLogEntry& entry)
    {
        ReaderHold* hold = Current();
        if (hold == nullptr || hold->m_Message != entry.message)
            return;
        std::unique_lock<std::mutex> lock(hold->m_Mutex);
        hold->m_Held = true;
        hold->m_Changed.notify_all();
        hold->m_Changed.wait(lock, [hold] { return hold->m_Released; });
    }

    std::string m_Message;
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    bool m_Held = false;
    bool m_Released = false;
};

class AsyncReadManagerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Folder.IsValid());
        CreateAsyncReadManager();
    }
    void TearDown() override { ReleaseAsyncReadManager(); }

    std::string WriteAlphabet(const std::string& name) { return m_Folder.WriteFile(name, kAsyncReadAlphabet); }
    static void Remove(const std::string& path) { ASSERT_EQ(std::remove(path.c_str()), 0) << path; }

    static void RequestAndWait(Read& read)
    {
        GetAsyncReadManager().Request(read.command);
        GetAsyncReadManager().WaitDone(read.command);
    }

    // Files are reached through the registry, as in the player.
    ScopedFileSystem m_FileSystem;
    ScopedTemporaryFolder m_Folder;
};

TEST_F(AsyncReadManagerTest, CommandsOnOneFileCompleteInOrderThroughOneOpenFile)
{
    const std::string path = WriteAlphabet("alphabet.bin");
    Read reads[] = {{path, 0, 4}, {path, 4, 4}, {path, 20, 6}};
    for (Read& read : reads)
    {
        GetAsyncReadManager().Request(read.command);
    }
    GetAsyncReadManager().WaitDone(reads[2].command);

    // Commands run strictly in order, so waiting on the last is enough.
    EXPECT_EQ(reads[0].command.status.load(), kAsyncReadSucceeded);
    EXPECT_EQ(reads[1].command.status.load(), kAsyncReadSucceeded);
    EXPECT_EQ(reads[2].command.status.load(), kAsyncReadSucceeded);
    EXPECT_EQ(reads[0].Text(), "abcd");
    EXPECT_EQ(reads[1].Text(), "efgh");
    EXPECT_EQ(reads[2].Text(), "uvwxyz");

    // The file stayed open: it still reads after it is gone from the disk.
    Remove(path);
    Read again(path, 8, 2);
    RequestAndWait(again);
    EXPECT_EQ(again.command.status.load(), kAsyncReadSucceeded);
    EXPECT_EQ(again.Text(), "ij");
}

TEST_F(AsyncReadManagerTest, EleventhFileClosesTheLeastRecentlyUsedOne)
{
    std::vector<std::string> paths;
    for (int i = 0; i < OpenFileCache::kSlotCount + 1; ++i)
        paths.push_back(WriteAlphabet("file" + std::to_string(i) + ".bin"));
    for (const std::string& path : paths)
    {
        Read read(path, 0, 1);
        RequestAndWait(read);
        ASSERT_EQ(read.command.status.load(), kAsyncReadSucceeded) << path;
    }
    for (const std::string& path : paths)
        Remove(path);

    for (int i = 1; i < OpenFileCache::kSlotCount + 1; ++i)
    {
        Read read(paths[i], 1, 1);
        RequestAndWait(read);
        EXPECT_EQ(read.command.status.load(), kAsyncReadSucceeded) << "file " << i << " is still open";
    }

    LogCapture log;
    Read first(paths[0], 0, 1);
    RequestAndWait(first);
    EXPECT_EQ(first.command.status.load(), kAsyncReadFailed) << "the first file was closed and must be reopened";
    EXPECT_EQ(log.Count(MissingMessage(paths[0])), 1);

    m_Folder.WriteFile("file0.bin", "reopened");
    Read reopened(paths[0], 0, 8);
    RequestAndWait(reopened);
    EXPECT_EQ(reopened.command.status.load(), kAsyncReadSucceeded);
    EXPECT_EQ(reopened.Text(), "reopened");
}

TEST_F(AsyncReadManagerTest, MissingFileFailsWithItsMessageAndIsTriedAgainLater)
{
    const std::string path = m_Folder.Child("late.bin");
    LogCapture log;
    Read missing(path, 0, 4);
    RequestAndWait(missing);
    EXPECT_EQ(missing.command.status.load(), kAsyncReadFailed);
    ASSERT_EQ(log.Size(), 1u);
    EXPECT_EQ(log.Entries()[0].message, MissingMessage(path));
    EXPECT_EQ(log.Entries()[0].mode, kLogModeError);

    WriteAlphabet("late.bin");
    Read found(path, 0, 4);
    RequestAndWait(found);
    EXPECT_EQ(found.command.status.load(), kAsyncReadSucceeded);
    EXPECT_EQ(found.Text(), "abcd");
}

struct RangeCase
{
    const char* what;
    uint64_t offset;
    uint64_t size;
    int32_t status;
};
const RangeCase kRangeCases[] = {
    {"inside the file", 2, 3, kAsyncReadSucceeded},
    {"up to the last byte", 20, 6, kAsyncReadSucceeded},
    {"nothing to read", 26, 0, kAsyncReadSucceeded},
    {"past the end", 20, 7, kAsyncReadFailed},
    {"starting past the end", 30, 1, kAsyncReadFailed},
    {"offset beyond any file", UINT64_MAX - 1, 1, kAsyncReadFailed},
};

TEST_F(AsyncReadManagerTest, OnlyReadsOfExactlyTheRequestedSizeSucceed)
{
    const std::string path = WriteAlphabet("alphabet.bin");
    LogCapture log;
    for (const RangeCase& c : kRangeCases)
    {
        Read async(path, c.offset, c.size);
        RequestAndWait(async);
        EXPECT_EQ(async.command.status.load(), c.status) << "async: " << c.what;

        Read sync(path, c.offset, c.size);
        GetAsyncReadManager().SyncRead(sync.command);
        EXPECT_EQ(sync.command.status.load(), c.status) << "sync: " << c.what;
        if (c.status == kAsyncReadSucceeded)
        {
            const std::string expected(kAsyncReadAlphabet + c.offset, c.size);
            EXPECT_EQ(async.Text(), expected) << c.what;
            EXPECT_EQ(sync.Text(), expected) << c.what;
        }
    }
    EXPECT_EQ(log.Size(), 0u) << "a short read is the caller's to report";
}

TEST_F(AsyncReadManagerTest, SkippedCommandFailsWithoutTouchingTheFile)
{
    LogCapture log;
    Read skipped(m_Folder.Child("missing.bin"), 0, 4);
    skipped.command.skip = 1;
    RequestAndWait(skipped);
    EXPECT_EQ(skipped.command.status.load(), kAsyncReadFailed);
    EXPECT_EQ(log.Size(), 0u) << "the file was not even opened";
}

TEST_F(AsyncReadManagerTest, SkipSetWhileQueuedCancelsTheCommand)
{
    const std::string path = WriteAlphabet("alphabet.bin");
    const std::string blocker = m_Folder.Child("blocker.bin");
    ReaderHold hold(blocker);
    Read first(blocker, 0, 1);
    GetAsyncReadManager().Request(first.command);
    hold.WaitUntilHeld();

    Read cancelled(path, 0, 4);
    GetAsyncReadManager().Request(cancelled.command);
    cancelled.command.skip = 1;
    hold.Release();
    GetAsyncReadManager().WaitDone(cancelled.command);
    EXPECT_EQ(cancelled.command.status.load(), kAsyncReadFailed);
    EXPECT_EQ(cancelled.Text(), std::string(4, '\0')) << "the buffer is untouched";
}

TEST_F(AsyncReadManagerTest, WaitDoneReturnsAtOnceForACommandNotInProgress)
{
    Read fresh(m_Folder.Child("never-requested.bin"), 0, 1);
    GetAsyncReadManager().WaitDone(fresh.command);
    EXPECT_EQ(fresh.command.status.load(), kAsyncReadSucceeded);

    fresh.command.status = kAsyncReadFailed;
    GetAsyncReadManager().WaitDone(fresh.command);
    EXPECT_EQ(fresh.command.status.load(), kAsyncReadFailed);

    const std::string path = WriteAlphabet("alphabet.bin");
    Read done(path, 0, 2);
    RequestAndWait(done);
    GetAsyncReadManager().WaitDone(done.command);
    EXPECT_EQ(done.command.status.load(), kAsyncReadSucceeded);
}

TEST_F(AsyncReadManagerTest, SyncReadIgnoresSkipAndReportsMissingFiles)
{
    const std::string path = WriteAlphabet("alphabet.bin");
    Read skipped(path, 1, 3);
    skipped.command.skip = 1;
    GetAsyncReadManager().SyncRead(skipped.command);
    EXPECT_EQ(skipped.command.status.load(), kAsyncReadSucceeded);
    EXPECT_EQ(skipped.Text(), "bcd");

    LogCapture log;
    const std::string missingPath = m_Folder.Child("missing.bin");
    Read missing(missingPath, 0, 1);
    GetAsyncReadManager().SyncRead(missing.command);
    EXPECT_EQ(missing.command.status.load(), kAsyncReadFailed);
    EXPECT_EQ(log.Count(MissingMessage(missingPath)), 1);
}

TEST_F(AsyncReadManagerTest, SyncReadDoesNotWaitBehindTheReaderThread)
{
    const std::string path = WriteAlphabet("alphabet.bin");
    const std::string blocker = m_Folder.Child("blocker.bin");
    ReaderHold hold(blocker);
    Read blocked(blocker, 0, 1);
    GetAsyncReadManager().Request(blocked.command);
    hold.WaitUntilHeld();

    // The reader thread is stopped inside a read, holding its cache's lock.
    Read sync(path, 3, 3);
    GetAsyncReadManager().SyncRead(sync.command);
    EXPECT_EQ(sync.command.status.load(), kAsyncReadSucceeded);
    EXPECT_EQ(sync.Text(), "def");
    EXPECT_EQ(blocked.command.status.load(), kAsyncReadInProgress);

    hold.Release();
    GetAsyncReadManager().WaitDone(blocked.command);
    EXPECT_EQ(blocked.command.status.load(), kAsyncReadFailed);
}

TEST_F(AsyncReadManagerTest, ForceCloseFileClosesThePathInBothCaches)
{
    const std::string path = WriteAlphabet("alphabet.bin");
    Read async(path, 0, 1);
    RequestAndWait(async);
    Read sync(path, 0, 1);
    GetAsyncReadManager().SyncRead(sync.command);
    ASSERT_EQ(async.command.status.load(), kAsyncReadSucceeded);
    ASSERT_EQ(sync.command.status.load(), kAsyncReadSucceeded);
    Remove(path);

    GetAsyncReadManager().ForceCloseFile(m_Folder.Child("other.bin")); // not open: nothing happens
    Read stillOpen(path, 1, 1);
    RequestAndWait(stillOpen);
    EXPECT_EQ(stillOpen.command.status.load(), kAsyncReadSucceeded);

    GetAsyncReadManager().ForceCloseFile(path);
    LogCapture log;
    Read asyncAfter(path, 0, 1);
    RequestAndWait(asyncAfter);
    Read syncAfter(path, 0, 1);
    GetAsyncReadManager().SyncRead(syncAfter.command);
    EXPECT_EQ(asyncAfter.command.status.load(), kAsyncReadFailed);
    EXPECT_EQ(syncAfter.command.status.load(), kAsyncReadFailed);
    EXPECT_EQ(log.Count(MissingMessage(path)), 2);
}

TEST_F(AsyncReadManagerTest, EveryWaiterWakesWhileManyThreadsRequest)
{
    const std::string path = WriteAlphabet("alphabet.bin");
    constexpr int kThreads = 4;
    constexpr int kReadsPerThread = 100;
    std::vector<int> failures(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
    {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kReadsPerThread; ++i)
            {
                const uint64_t offset = static_cast<uint64_t>((t * kReadsPerThread + i) % kAlphabetSize);
                Read read(path, offset, 1);
                RequestAndWait(read);
                if (read.command.status.load() != kAsyncReadSucceeded || read.bytes[0] != kAsyncReadAlphabet[offset])
                    ++failures[t];
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(failures[t], 0) << "thread " << t;
}

// Commands queued after the reader thread took its last batch are never run;
// they must still end, with a failure, so their waiters wake.
TEST_F(AsyncReadManagerTest, ShutdownFailsCommandsTheReaderNeverTookAndWakesTheirWaiters)
{
    const std::string path = WriteAlphabet("alphabet.bin");
    const std::string blocker = m_Folder.Child("blocker.bin");
    ReaderHold hold(blocker);
    Read last(blocker, 0, 1);
    GetAsyncReadManager().Request(last.command);
    hold.WaitUntilHeld();

    Read late[] = {{path, 0, 4}, {path, 4, 4}};
    for (Read& read : late)
        GetAsyncReadManager().Request(read.command);
    AsyncReadManager& manager = GetAsyncReadManager();
    std::thread waiter([&] { manager.WaitDone(late[0].command); });
    while (!AsyncReadManagerTestAccess::IsWaiting(manager, late[0].command))
        std::this_thread::yield();

    AsyncReadManagerTestAccess::RaiseQuitFlag(manager);
    hold.Release();
    ReleaseAsyncReadManager();
    waiter.join();

    EXPECT_EQ(last.command.status.load(), kAsyncReadFailed) << "the batch in hand is finished";
    for (Read& read : late)
    {
        EXPECT_EQ(read.command.status.load(), kAsyncReadFailed);
        EXPECT_EQ(read.Text(), std::string(4, '\0')) << "never read";
    }
    CreateAsyncReadManager(); // for TearDown
}
}
