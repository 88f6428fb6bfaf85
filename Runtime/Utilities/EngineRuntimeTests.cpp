#include "Runtime/Utilities/EngineRuntime.h"

#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"
#include <gtest/gtest.h>
#include <unistd.h>

// Start-up and shutdown change process-wide state (the allocators go away),
// so each scenario runs in a child process that reports through its exit code.
namespace
{
int s_Events[8];
int s_EventCount = 0;

void RecordInit(void*) { s_Events[s_EventCount++] = 1; }
void RecordCleanup(void*) { s_Events[s_EventCount++] = 2; }

[[noreturn]] void StartTwiceThenShutDown()
{
    InitCleanupNode node;
    RegisterInitCleanupCallbacks(&node, RecordInit, RecordCleanup, 0, nullptr);
    EngineRuntimeInitialize();
    EngineRuntimeInitialize();
    bool ok = IsEngineRuntimeInitialized() && GetMemoryManager().IsInitialized() && s_EventCount == 1;
    EngineRuntimeShutdown();
    ok = ok && !IsEngineRuntimeInitialized() && !GetMemoryManager().IsInitialized();
    ok = ok && s_EventCount == 2 && s_Events[0] == 1 && s_Events[1] == 2;
    // Memory keeps working on the fallback heap.
    void* block = MallocInternal(64, 16, kMemDefault, kAllocateOptionNone, "", __LINE__);
    ok = ok && block != nullptr;
    FreeAllocInternal(block, kMemDefault);
    UnregisterInitCleanupCallbacks(&node);
    _exit(ok ? 0 : 1);
}

[[noreturn]] void ShutdownWithoutStart()
{
    EngineRuntimeShutdown();
    _exit(IsEngineRuntimeInitialized() ? 1 : 0);
}
}

TEST(EngineRuntimeDeathTest, InitializesOnceAndShutsDownToTheFallbackHeap)
{
    EXPECT_EXIT(StartTwiceThenShutDown(), testing::ExitedWithCode(0), "");
}

TEST(EngineRuntimeDeathTest, ShutdownBeforeStartDoesNothing)
{
    EXPECT_EXIT(ShutdownWithoutStart(), testing::ExitedWithCode(0), "");
}
