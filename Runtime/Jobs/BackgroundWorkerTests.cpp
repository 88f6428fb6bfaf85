#include "Runtime/Jobs/BackgroundWorker.h"
#include "Runtime/Jobs/JobQueue.h"
#include "Runtime/Jobs/JobSystem.h"
#include "Runtime/Jobs/JobTestHelpers.h"
#include <gtest/gtest.h>
#include <pthread.h>
#include <atomic>
#include <string>
#include <vector>

namespace
{
class BackgroundWorkerTest : public ::testing::Test
{
protected:
    BackgroundWorker m_Worker{2};
};

// Callbacks record the order they ran in and the thread.
struct Recorder
{
    std::vector<int> ran;
    bool allOnMainThread = true;
    BackgroundWorker* worker = nullptr;

    struct Entry
    {
        Recorder* recorder;
        int value;
    };
    Entry entries[8];

    static void Record(void* data)
    {
        Entry* entry = static_cast<Entry*>(data);
        entry->recorder->ran.push_back(entry->value);
        entry->recorder->allOnMainThread &= pthread_equal(pthread_self(), s_MainThread) != 0;
    }
    static pthread_t s_MainThread;
};
pthread_t Recorder::s_MainThread;
}

TEST_F(BackgroundWorkerTest, JobsRunOnTheBackgroundWorkers)
{
    struct Where
    {
        PlatformSemaphore ran;
        std::string name;
    } where;
    where.ran.Create();
    JobCompletionFence fence = m_Worker.ScheduleJob([](void* data) {
        Where* w = static_cast<Where*>(data);
        w->name = jobtest::CurrentThreadName();
        w->ran.Signal();
    }, &where, JobCompletionFence());
    where.ran.WaitForSignal();
    SyncFence(fence);
    EXPECT_EQ("BackgroundWorke", where.name) << "the system keeps 15 characters of \"BackgroundWorker\"";
    EXPECT_STREQ("BackgroundWorker", m_Worker.GetQueue()->GetName());
}

TEST_F(BackgroundWorkerTest, CallbacksRunInQueueOrderOnTheMainThread)
{
    Recorder recorder;
    Recorder::s_MainThread = pthread_self();
    recorder.worker = &m_Worker;
    for (int i = 0; i < 5; ++i)
        recorder.entries[i] = {&recorder, i};
    // Queued from a background job, in order.
    JobCompletionFence fence = m_Worker.ScheduleJob([](void* data) {
        Recorder* r = static_cast<Recorder*>(data);
        for (int i = 0; i < 5; ++i)
            r->worker->QueueMainThreadCallback(&Recorder::Record, &r->entries[i]);
    }, &recorder, JobCompletionFence());
    SyncFence(fence);
    EXPECT_TRUE(recorder.ran.empty()) << "callbacks wait for the main thread's pass";
    m_Worker.ProcessMainThreadCallbacks();
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4}), recorder.ran);
    EXPECT_TRUE(recorder.allOnMainThread);
    m_Worker.ProcessMainThreadCallbacks();
    EXPECT_EQ(5u, recorder.ran.size()) << "each callback runs once";
}

TEST_F(BackgroundWorkerTest, CallbackQueuedByACallbackRunsInTheSamePass)
{
    Recorder recorder;
    Recorder::s_MainThread = pthread_self();
    recorder.worker = &m_Worker;
    recorder.entries[0] = {&recorder, 0};
    recorder.entries[1] = {&recorder, 1};
    m_Worker.QueueMainThreadCallback([](void* data) {
        Recorder::Entry* entry = static_cast<Recorder::Entry*>(data);
        Recorder::Record(entry);
        entry->recorder->worker->QueueMainThreadCallback(&Recorder::Record, &entry->recorder->entries[1]);
    }, &recorder.entries[0]);
    m_Worker.ProcessMainThreadCallbacks();
    EXPECT_EQ((std::vector<int>{0, 1}), recorder.ran);
}

TEST(BackgroundWorker, CallbacksStillQueuedAtDestructionAreDropped)
{
    int calls = 0;
    {
        BackgroundWorker worker(1);
        worker.QueueMainThreadCallback([](void* data) { ++*static_cast<int*>(data); }, &calls);
        worker.QueueMainThreadCallback([](void* data) { ++*static_cast<int*>(data); }, &calls);
    }
    EXPECT_EQ(0, calls);
}

TEST(BackgroundWorker, StopFinishesTheQueuedJobs)
{
    BackgroundWorker worker(2);
    std::atomic<int> counter{0};
    for (int i = 0; i < 20; ++i)
        worker.ScheduleJob([](void* data) { static_cast<std::atomic<int>*>(data)->fetch_add(1); }, &counter, JobCompletionFence());
    worker.Stop();
    EXPECT_EQ(20, counter.load());
}

TEST(BackgroundWorker, PlayerLoopCallbackProcessesTheProcessWideWorker)
{
    BackgroundWorkerCallbacksCallback(); // no worker: nothing happens
    CreateBackgroundWorker(1);
    ASSERT_NE(nullptr, GetBackgroundWorker());
    int calls = 0;
    GetBackgroundWorker()->QueueMainThreadCallback([](void* data) { ++*static_cast<int*>(data); }, &calls);
    BackgroundWorkerCallbacksCallback();
    EXPECT_EQ(1, calls);
    DestroyBackgroundWorker();
    EXPECT_EQ(nullptr, GetBackgroundWorker());
}
