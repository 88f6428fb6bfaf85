#pragma once
// Iterator methods of script code: a script method declared to return
// `ScriptingIEnumerator*` whose body uses co_yield is an iterator. Calling it
// runs nothing yet; it answers a fresh enumerator object (class
// System.Runtime.CompilerServices.ScriptIterator) whose MoveNext runs the
// body up to the next co_yield (or its end), and whose Current is the last
// value yielded.
//
//   ScriptingIEnumerator* Pitcher::WindUp()
//   {
//       co_yield nullptr;                       // wait a frame
//       co_yield ScriptNew<WaitForSeconds>(…);  // any object
//       Throw();
//   }
//
// The body's frame holds managed references in its locals, so it is taken
// from the collector's heap (scanned, like any managed object) and never
// from the plain heap; the enumerator object keeps it alive and it is
// reclaimed with it. Nothing in the frame is destroyed explicitly: as with
// every script class, locals need no destructors. A script exception
// thrown by the body leaves through MoveNext, and the enumerator is
// finished afterwards.
#include <coroutine>
#include <cstddef>
#include <exception>
#include "Runtime/Scripting/ScriptingObject.h"

// Memory for an iterator's frame on the collector's heap (scanned); null
// when the heap is exhausted.
void* ScriptingAllocateIteratorFrame(size_t size);

class ScriptIterator : public ScriptingObject, public ScriptingIEnumerator
{
public:
    // Resumes the body; false once it has run to its end.
    bool MoveNext() override;
    ScriptingObjectPtr get_Current() override { return m_Current; }
    // Raises NotSupportedException, as compiled iterators do.
    void Reset() override;

    void* m_Frame;                  // the body's coroutine frame (collector memory)
    ScriptingObjectPtr m_Current;   // the last value yielded
    bool m_Finished;
};

struct ScriptIteratorPromise
{
    ScriptIterator* iterator;
    std::exception_ptr exception;

    static void* operator new(size_t size)
    {
        void* memory = ScriptingAllocateIteratorFrame(size);
        if (memory == nullptr)
            throw std::bad_alloc();
        return memory;
    }
    // The collector reclaims the frame with its enumerator.
    static void operator delete(void*) noexcept {}

    ScriptingIEnumerator* get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(ScriptingObjectPtr value) noexcept
    {
        iterator->m_Current = value;
        return {};
    }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }
};

template<typename... Args>
struct std::coroutine_traits<ScriptingIEnumerator*, Args...>
{
    using promise_type = ScriptIteratorPromise;
};
