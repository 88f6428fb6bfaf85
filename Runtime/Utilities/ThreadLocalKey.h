#pragma once
// A per-thread pointer-sized value behind a platform thread-local key. The key
// is created with the holder (usually a module's static object) and deleted
// with it; engine start-up deletes and re-creates it (a start-up node of order
// -1000000, before every other init function), so each start of the engine
// begins with a null value on every thread.
#include <pthread.h>
#include "Runtime/Utilities/InitCleanupCallbacks.h"

inline constexpr int32_t kThreadLocalKeyInitOrder = -1000000;

class ThreadLocalKey
{
public:
    ThreadLocalKey();
    ~ThreadLocalKey();
    ThreadLocalKey(const ThreadLocalKey&) = delete;
    ThreadLocalKey& operator=(const ThreadLocalKey&) = delete;

    // The calling thread's value; null until the thread sets one.
    void* GetValue() const;
    void SetValue(void* value);

    // True when the platform gave a key; without one GetValue answers null
    // and SetValue does nothing.
    bool IsValid() const { return m_Valid; }

private:
    static void Recreate(void* self);

    pthread_key_t m_Key{};
    bool m_Valid = false;
    InitCleanupNode m_Node;
};
