// Entry point of every test executable. It starts the engine's core the way
// the player does before anything else runs: this thread becomes the main
// thread and the memory manager creates its allocators, so tests run on the
// same allocators as the engine (and AddressSanitizer sees each system heap
// block the engine hands out). The allocators stay up until the process
// ends, so static objects destroyed after the tests still free through them.
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Threads/Thread.h"
#include <gtest/gtest.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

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

namespace
{
// A test case that hangs would otherwise hold its whole shard until CTest
// kills it, and the shard's output would end at the case's "[ RUN ]" line.
// An alarm armed for each case (NUVEX_TEST_CASE_TIMEOUT seconds, 300 by
// default, 0 for none) names the case and ends the process with a failure
// instead. The alarm is process-wide and not inherited by forked death-test
// children, which run under their parent's alarm.
char g_TestMainRunningCase[512];

void TestMainOnCaseTimeout(int)
{
    static const char kPrefix[] = "\n[  TIMEOUT ] ";
    static const char kSuffix[] = " ran longer than NUVEX_TEST_CASE_TIMEOUT seconds\n";
    ssize_t ignored = write(STDERR_FILENO, kPrefix, sizeof(kPrefix) - 1);
    ignored = write(STDERR_FILENO, g_TestMainRunningCase, strnlen(g_TestMainRunningCase, sizeof(g_TestMainRunningCase)));
    ignored = write(STDERR_FILENO, kSuffix, sizeof(kSuffix) - 1);
    (void)ignored;
    _exit(124);
}

class TestMainCaseWatchdog : public testing::EmptyTestEventListener
{
public:
    explicit TestMainCaseWatchdog(unsigned seconds) : m_Seconds(seconds) {}

    void OnTestStart(const testing::TestInfo& info) override
    {
        snprintf(g_TestMainRunningCase, sizeof(g_TestMainRunningCase), "%s.%s", info.test_suite_name(), info.name());
        alarm(m_Seconds);
    }
    void OnTestEnd(const testing::TestInfo&) override { alarm(0); }

private:
    unsigned m_Seconds;
};

unsigned TestMainCaseTimeoutSeconds()
{
    const char* text = getenv("NUVEX_TEST_CASE_TIMEOUT");
    if (text == nullptr || *text == '\0')
        return 300;
    return static_cast<unsigned>(strtoul(text, nullptr, 10));
}
} // namespace

int main(int argc, char** argv)
{
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    testing::InitGoogleTest(&argc, argv);
    if (unsigned seconds = TestMainCaseTimeoutSeconds(); seconds != 0)
    {
        signal(SIGALRM, TestMainOnCaseTimeout);
        testing::UnitTest::GetInstance()->listeners().Append(new TestMainCaseWatchdog(seconds));
    }
    return RUN_ALL_TESTS();
}
