// Script iterators: the enumerator object over a coroutine frame kept on
// the collector's heap.
#include "Runtime/Scripting/ScriptIterator.h"
#include "Platform/Host/ScriptRuntime/ScriptRuntimeInternal.h"
#include "Runtime/Scripting/ScriptClass.h"

void* ScriptingAllocateIteratorFrame(size_t size)
{
    ScriptRuntime::EnsureGCInitialized();
    return ScriptRuntime::AllocateObjectMemory(size, true, false);
}

ScriptingIEnumerator* ScriptIteratorPromise::get_return_object()
{
    iterator = ScriptNew<ScriptIterator>();
    iterator->m_Frame = std::coroutine_handle<ScriptIteratorPromise>::from_promise(*this).address();
    return iterator;
}

bool ScriptIterator::MoveNext()
{
    if (m_Finished || m_Frame == nullptr)
        return false;
    auto body = std::coroutine_handle<ScriptIteratorPromise>::from_address(m_Frame);
    body.resume();
    ScriptIteratorPromise& promise = body.promise();
    if (promise.exception)
    {
        m_Finished = true;
        std::exception_ptr thrown = promise.exception;
        promise.exception = nullptr;
        std::rethrow_exception(thrown);
    }
    if (body.done())
    {
        m_Finished = true;
        return false;
    }
    return true;
}

void ScriptIterator::Reset()
{
    ScriptingRaiseException(ScriptRuntime::NewCorlibException("System", "NotSupportedException", "Specified method is not supported."));
}

NUVEX_SCRIPT_CLASS(ScriptIterator, ScriptingObject, "mscorlib.dll", "System.Runtime.CompilerServices", "ScriptIterator",
                   kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(ScriptIterator, ScriptingIEnumerator);
NUVEX_SCRIPT_VIRTUAL_METHOD(ScriptIterator, MoveNext);
NUVEX_SCRIPT_VIRTUAL_METHOD(ScriptIterator, get_Current);
NUVEX_SCRIPT_VIRTUAL_METHOD(ScriptIterator, Reset);
