#pragma once
// Set-up shared by the json_node target and its seed writer: the engine's
// core started as the test main starts it.
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Threads/Thread.h"

namespace JsonNodeFuzz
{
inline void Start()
{
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
}
}  // namespace JsonNodeFuzz
