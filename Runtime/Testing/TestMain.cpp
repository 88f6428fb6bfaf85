// Entry point of every test executable. It starts the engine's core the way
// the player does before anything else runs: this thread becomes the main
// thread and the memory manager creates its allocators, so tests run on the
// same allocators as the engine (and AddressSanitizer sees each system heap
// block the engine hands out). The allocators stay up until the process
// ends, so static objects destroyed after the tests still free through them.
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Threads/Thread.h"
#include <gtest/gtest.h>

// Engine code answers a failed allocation with null, and tests ask for
// impossible sizes on purpose: let the sanitizers' heaps answer null too
// instead of stopping the process.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}
extern "C" __attribute__((visibility("default"), used)) const char* __tsan_default_options()
{
    return "allocator_may_return_null=1";
}

int main(int argc, char** argv)
{
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
