#include "Runtime/Misc/BatchDeleteObjects.h"
#include <atomic>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/Misc/DestroyObject.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Threads/ThreadedStreamBuffer.h"

namespace
{
constexpr uint32_t kBatchDeleteStreamSize = 1048576;

// Every record starts with an 8-byte header (the count, then padding) and
// holds 8-byte pointers, so each record keeps the stream 8-byte aligned and
// the pointers land aligned.
struct BatchDeleteRecordHeader
{
    uint32_t count;
    uint32_t padding;
};
static_assert(sizeof(BatchDeleteRecordHeader) == 8, "records stay 8-byte aligned");
static_assert(sizeof(Object*) == 8, "record slots are 8 bytes");

struct BatchDeleteThread
{
    BatchDeleteThread() : stream(kMemGarbageCollector) {}
    Thread thread;
    ThreadedStreamBuffer stream;
};

BatchDeleteThread* s_BatchDeleteThread = nullptr;
std::atomic<BatchDeleteRecordObserver> s_BatchDeleteRecordObserver{nullptr};

void* BatchDeleteThreadLoop(void* userData)
{
    ThreadedStreamBuffer& stream = static_cast<BatchDeleteThread*>(userData)->stream;
    for (;;)
    {
        const BatchDeleteRecordHeader header = stream.ReadValueType<BatchDeleteRecordHeader>();
        if (header.count == 0)
        {
            stream.ReadReleaseData();
            return nullptr;
        }
        if (BatchDeleteRecordObserver observer = s_BatchDeleteRecordObserver.load(std::memory_order_acquire))
            observer(header.count);
        const void* slots = stream.GetReadPointer(header.count * sizeof(Object*));
        if (slots != nullptr)
        {
            for (uint32_t i = 0; i < header.count; ++i)
            {
                Object* object = nullptr;
                memcpy(&object, static_cast<const uint8_t*>(slots) + i * sizeof(Object*), sizeof(Object*));
                if (object != nullptr)
                    DeleteUnregisteredObject(object);
            }
        }
        stream.ReadReleaseData();
    }
}
} // namespace

bool CreateBatchDeleteThread()
{
    if (s_BatchDeleteThread != nullptr)
        return false;
    BatchDeleteThread* instance = NUVEX_NEW(BatchDeleteThread, kMemGarbageCollector);
    if (!instance->stream.Create(ThreadedStreamBuffer::kModeThreaded, kBatchDeleteStreamSize))
    {
        NUVEX_DELETE(instance, kMemGarbageCollector);
        return false;
    }
    instance->thread.SetName("BatchDeleteObjects");
    instance->thread.SetPriority(kThreadPriorityBelowNormal);
    ThreadRun(instance->thread, &BatchDeleteThreadLoop, instance);
    s_BatchDeleteThread = instance;
    return true;
}

void DestroyBatchDeleteThread()
{
    BatchDeleteThread* instance = s_BatchDeleteThread;
    if (instance == nullptr)
        return;
    instance->stream.WriteValueType(BatchDeleteRecordHeader{0, 0});
    instance->stream.WriteSubmitData();
    instance->thread.WaitForExit(true);
    s_BatchDeleteThread = nullptr;
    NUVEX_DELETE(instance, kMemGarbageCollector);
}

bool IsBatchDeleteThreadRunning()
{
    return s_BatchDeleteThread != nullptr;
}

void SubmitBatchDeleteRecord(Object* const* objects, uint32_t count)
{
    if (s_BatchDeleteThread == nullptr || count == 0)
        return;
    if (count > kMaxDeletionBatchSize)
        count = kMaxDeletionBatchSize;
    ThreadedStreamBuffer& stream = s_BatchDeleteThread->stream;
    stream.WriteValueType(BatchDeleteRecordHeader{count, 0});
    if (void* slots = stream.GetWritePointer(count * sizeof(Object*)))
        memcpy(slots, objects, count * sizeof(Object*));
    // Published only once every slot is written.
    stream.WriteSubmitData();
}

void SetBatchDeleteRecordObserver(BatchDeleteRecordObserver observer)
{
    s_BatchDeleteRecordObserver.store(observer, std::memory_order_release);
}
