#pragma once
// NuvexSynchronizationContext: the main thread's synchronization context,
// a queue of work requests the player loop drains once per frame. The queue
// is guarded by the monitor lock on the queue object; a frame runs exactly
// the requests queued before it began.
#include <cstdint>
#include "Runtime/Scripting/ScriptThreading.h"

namespace NuvexEngine
{
// A callback, its state and an event to signal after the call (or null).
struct WorkRequest
{
    ScriptingSendOrPostCallback* m_DelegateCallback;
    ScriptingObject* m_DelegateState;
    ScriptingManualResetEvent* m_WaitHandle;

    void Invoke();
};

// First in, first out, growing as needed.
class WorkRequestQueue : public ScriptingObject
{
public:
    ScriptingArrayOf<WorkRequest>* m_Items;
    int32_t m_Head;
    int32_t m_Count;

    void Construct(int32_t capacity);
    using ScriptingObject::Construct;
    int32_t get_Count() const { return m_Count; }
    void Enqueue(const WorkRequest& request);
    // System.InvalidOperationException when empty.
    WorkRequest Dequeue();
};

class NuvexSynchronizationContext : public ScriptingSynchronizationContext
{
public:
    static constexpr int32_t kInitialQueueCapacity = 20;

    WorkRequestQueue* m_AsyncWorkQueue;
    int32_t m_MainThreadID;

    // An empty queue; the creating thread's managed id.
    void Construct();
    // Runs the requests queued when it began, oldest first, under the
    // queue's lock; a callback's exception releases the lock and leaves the
    // rest queued.
    void Exec();

    // Installs a new context on the calling thread unless it has one.
    static void InitializeSynchronizationContext();
    // Runs the current context's queue when it is exactly this class.
    static void ExecuteTasks();
};
}  // namespace NuvexEngine
