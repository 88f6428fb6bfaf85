#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Allocator/LowLevelAllocator.h"
#include "Runtime/Allocator/AllocationHeader.h"
#include "Runtime/Allocator/BaseAllocator.h"
#include "Runtime/Allocator/DebugAllocator.h"
#include "Runtime/Allocator/StackAllocator.h"
#include "Runtime/Allocator/TLSAllocator.h"
#include "Runtime/Testing/LogCapture.h"
#include "Runtime/Utilities/Argv.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <thread>
#include <vector>

namespace
{
constexpr size_t kImpossibleSize = static_cast<size_t>(1) << 50;
const char kOutOfMemoryHead[] = "Could not allocate memory: System out of memory!\n";

uintptr_t MemoryManagerAddress(const void* p) { return reinterpret_cast<uintptr_t>(p); }

// A manager of the test's own, so set-up and shutdown can be exercised
// without touching the process's manager. The test body runs on the main
// thread, whose first ThreadInitialize creates the allocators.
class MemoryManagerTest : public ::testing::Test
{
protected:
    void Initialize() { m_Manager.InitializeMainThread(); }
    const char* OwnerName(const void* p)
    {
        BaseAllocator* owner = m_Manager.GetAllocatorContainingPtr(p);
        return owner ? owner->GetName() : "(none)";
    }
    std::vector<std::string> AllocatorNames()
    {
        std::vector<std::string> names;
        for (int i = 0; i < m_Manager.GetAllocatorCount(); ++i)
            names.push_back(m_Manager.GetAllocatorAtIndex(i)->GetName());
        return names;
    }
    MemoryManager m_Manager;
};

// Sets the process's command line for one test. The command line keeps the
// texts it is given, so they live here until the test ends.
class CommandLine
{
public:
    explicit CommandLine(std::vector<const char*> args) : m_Args(std::move(args))
    {
        m_Args.insert(m_Args.begin(), "tests");
        ParseCommandLine(static_cast<int>(m_Args.size()), m_Args.data());
    }
    ~CommandLine() { ParseCommandLine(0, nullptr); }

private:
    std::vector<const char*> m_Args;
};
}

TEST_F(MemoryManagerTest, BeforeInitialisationEveryLabelUsesTheFallbackHeap)
{
    EXPECT_FALSE(m_Manager.IsInitialized());
    EXPECT_EQ(0, m_Manager.GetAllocatorCount());
    for (MemLabelId label : {kMemTempAlloc, kMemDefault, kMemNewDelete, kMemBaseObject})
    {
        void* p = m_Manager.Allocate(64, 16, label);
        EXPECT_STREQ("ALLOC_FALLBACK", OwnerName(p)) << GetMemLabelName(label);
        m_Manager.Deallocate(p, label);
    }
    EXPECT_EQ(0, m_Manager.GetFallbackAllocator()->GetNumberOfAllocations());
}

TEST_F(MemoryManagerTest, CountsTemporaryBlocksTakenBeforeInitialisation)
{
    void* temp = m_Manager.Allocate(64, 16, kMemTempAlloc);
    void* job = m_Manager.Allocate(64, 16, kMemTempJobAlloc);
    void* regular = m_Manager.Allocate(64, 16, kMemDefault);
    EXPECT_EQ(2, m_Manager.GetTempBlocksBeforeInitialization());
    m_Manager.Deallocate(temp, kMemTempAlloc);
    m_Manager.Deallocate(job, kMemTempJobAlloc);
    m_Manager.Deallocate(regular, kMemDefault);
    EXPECT_EQ(0, m_Manager.GetTempBlocksBeforeInitialization());
}

TEST_F(MemoryManagerTest, ListsTheAllocatorsInCreationOrder)
{
    Initialize();
    ASSERT_TRUE(m_Manager.IsInitialized());
    EXPECT_FALSE(m_Manager.IsSingleAllocatorMode());
    const std::vector<std::string> expected = {"ALLOC_DEFAULT", "ALLOC_TEMP_JOB", "ALLOC_TEMP_BACKGROUND_JOB", "IOS new_delete",
        "ALLOC_GAMEOBJECT", "ALLOC_GFX", "ALLOC_PROFILER", "ALLOC_TEMP_THREAD"};
    EXPECT_EQ(expected, AllocatorNames());
}

TEST_F(MemoryManagerTest, RoutesEachLabelToItsAllocator)
{
    Initialize();
    struct Route
    {
        MemLabelId label;
        const char* allocator;
    };
    const Route routes[] = {
        {kMemTempLabels, "ALLOC_DEFAULT"}, {kMemTempAlloc, "ALLOC_TEMP_THREAD"}, {kMemTempJobAlloc, "ALLOC_TEMP_JOB"},
        {kMemTempOverflow, "ALLOC_DEFAULT"}, {kMemTempBackgroundJobAlloc, "ALLOC_TEMP_BACKGROUND_JOB"},
        {kMemDefault, "ALLOC_DEFAULT"}, {kMemNewDelete, "IOS new_delete"}, {kMemBaseObject, "ALLOC_GAMEOBJECT"},
        {kMemDynamicGeometry, "ALLOC_GFX"}, {kMemVertexData, "ALLOC_GFX"}, {kMemImmediateGeometry, "ALLOC_GFX"},
        {kMemGeometry, "ALLOC_GFX"}, {kMemBatchedGeometry, "ALLOC_GFX"}, {kMemTexture, "ALLOC_GFX"},
        {kMemProfiler, "ALLOC_PROFILER"}, {kMemMemoryProfiler, "ALLOC_PROFILER"}, {kMemMemoryProfilerString, "ALLOC_PROFILER"},
        {kMemBootstrap, "ALLOC_FALLBACK"}, {kMemString, "ALLOC_DEFAULT"}, {kMemManager, "ALLOC_DEFAULT"},
        {kMemCachingManager, "ALLOC_DEFAULT"},
    };
    for (const Route& route : routes)
    {
        EXPECT_STREQ(route.allocator, m_Manager.GetAllocator(route.label)->GetName()) << GetMemLabelName(route.label);
        void* p = m_Manager.Allocate(100, 16, route.label);
        ASSERT_NE(nullptr, p) << GetMemLabelName(route.label);
        EXPECT_STREQ(route.allocator, OwnerName(p)) << GetMemLabelName(route.label);
        m_Manager.Deallocate(p, route.label);
    }
}

TEST_F(MemoryManagerTest, TempAllocCorrespondsToTempJobAllocAcrossThreads)
{
    Initialize();
    EXPECT_EQ(kMemTempJobAlloc, m_Manager.GetCorrespondingThreadLabel(kMemTempAlloc));
    for (MemLabelId label : {kMemDefault, kMemTempJobAlloc, kMemNewDelete, kMemBootstrap})
        EXPECT_EQ(label, m_Manager.GetCorrespondingThreadLabel(label)) << GetMemLabelName(label);
}

TEST_F(MemoryManagerTest, AlignsEveryBlockToAtLeastSixteenBytes)
{
    Initialize();
    struct Case
    {
        size_t requested;
        size_t expected;
    };
    const Case cases[] = {{0, 16}, {1, 16}, {4, 16}, {8, 16}, {16, 16}, {24, 32}, {64, 64}, {256, 256}, {4096, 4096}};
    for (MemLabelId label : {kMemTempAlloc, kMemTempJobAlloc, kMemDefault, kMemNewDelete, kMemBaseObject, kMemBootstrap})
    {
        for (const Case& c : cases)
        {
            void* p = m_Manager.Allocate(40, c.requested, label);
            ASSERT_NE(nullptr, p);
            EXPECT_EQ(0u, MemoryManagerAddress(p) % c.expected) << GetMemLabelName(label) << " align " << c.requested;
            m_Manager.Deallocate(p, label);
        }
    }
}

TEST_F(MemoryManagerTest, ZeroBytesGiveADistinctFreeableBlock)
{
    Initialize();
    for (MemLabelId label : {kMemDefault, kMemTempAlloc, kMemNewDelete})
    {
        void* a = m_Manager.Allocate(0, 16, label);
        void* b = m_Manager.Allocate(0, 16, label);
        ASSERT_NE(nullptr, a);
        ASSERT_NE(nullptr, b);
        EXPECT_NE(a, b);
        *static_cast<char*>(a) = 1;
        m_Manager.Deallocate(b, label);
        m_Manager.Deallocate(a, label);
    }
}

TEST_F(MemoryManagerTest, SizeNearTheTopOfTheAddressSpaceReportsOverflowOnce)
{
    Initialize();
    struct Case
    {
        int options;
        int32_t mode;
    };
    for (const Case& c : {Case{kAllocateOptionNone, 0x11}, Case{kAllocateOptionReturnNullIfOutOfMemory, 0x200}})
    {
        LogCapture log;
        EXPECT_EQ(nullptr, m_Manager.Allocate(static_cast<size_t>(-1) - 1000, 16, kMemDefault, c.options));
        ASSERT_EQ(1u, log.Size());
        EXPECT_EQ("Overflow in memory allocator.", log.Entries()[0].message);
        EXPECT_EQ(c.mode, log.Entries()[0].mode);
    }
}

TEST_F(MemoryManagerTest, OutOfMemoryReportsTheRequestAndAnOverviewOfEveryAllocator)
{
    Initialize();
    LogCapture log;
    testing::internal::CaptureStdout();
    void* p = m_Manager.Allocate(kImpossibleSize, 16, kMemDefault, kAllocateOptionNone, "", 77);
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_EQ(nullptr, p);
    ASSERT_EQ(1u, log.Size());
    const std::string report = log.Entries()[0].message;
    EXPECT_EQ(0x8011, log.Entries()[0].mode);
    const std::string head = std::string(kOutOfMemoryHead) + "Trying to allocate: 1125899906842624B with 16 alignment. MemoryLabel: Default\n"
        "Allocation happened at: Line:77 in \nMemory overview\n\n";
    ASSERT_EQ(head, report.substr(0, head.size()));
    size_t at = head.size();
    for (const std::string& name : AllocatorNames())
    {
        const std::string start = "[ " + name + " ] used: ";
        ASSERT_EQ(start, report.substr(at, start.size())) << report;
        const size_t end = report.find(" \n", at);
        ASSERT_NE(std::string::npos, end);
        const std::string line = report.substr(at, end - at);
        EXPECT_NE(std::string::npos, line.find("B | peak: ")) << line;
        EXPECT_NE(std::string::npos, line.find("B | reserved: ")) << line;
        at = end + 2;
    }
    EXPECT_EQ(report.size(), at);
    EXPECT_NE(std::string::npos, console.find(report)) << "the report also goes to the console";
}

TEST_F(MemoryManagerTest, OutOfMemoryWithAllowFailureAnswersNullSilently)
{
    Initialize();
    LogCapture log;
    for (MemLabelId label : {kMemDefault, kMemNewDelete, kMemTempAlloc, kMemBaseObject})
        EXPECT_EQ(nullptr, m_Manager.Allocate(kImpossibleSize, 16, label, kAllocateOptionReturnNullIfOutOfMemory)) << GetMemLabelName(label);
    EXPECT_EQ(0u, log.Size());
}

TEST_F(MemoryManagerTest, OutOfMemoryOverviewEndsAtTheLastWholeLineThatFits)
{
    Initialize();
    // A caller name long enough that only about one overview line still fits
    // in the report's 32768 bytes.
    const std::string probeHead = std::string(kOutOfMemoryHead) + "Trying to allocate: 1125899906842624B with 16 alignment. MemoryLabel: Default\n"
        "Allocation happened at: Line:1 in \nMemory overview\n\n";
    const std::string file(32768 - probeHead.size() - 100, 'f');
    LogCapture log;
    testing::internal::CaptureStdout();
    m_Manager.Allocate(kImpossibleSize, 16, kMemDefault, kAllocateOptionNone, file.c_str(), 1);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(1u, log.Size());
    const std::string report = log.Entries()[0].message;
    EXPECT_LT(report.size(), 32768u);
    const size_t overview = report.find("Memory overview\n\n");
    ASSERT_NE(std::string::npos, overview);
    const std::string lines = report.substr(overview + 17);
    int count = 0;
    for (size_t at = 0; (at = lines.find("[ ", at)) != std::string::npos; ++at)
        ++count;
    EXPECT_GE(count, 1);
    EXPECT_LT(count, m_Manager.GetAllocatorCount());
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(" \n", lines.substr(lines.size() - 2)) << "ends with a whole line";
}

TEST_F(MemoryManagerTest, OutOfMemoryReportThatCannotBeFormattedFallsBackToTheShortText)
{
    Initialize();
    const std::string file(40000, 'f');
    LogCapture log;
    testing::internal::CaptureStdout();
    m_Manager.Allocate(kImpossibleSize, 16, kMemDefault, kAllocateOptionNone, file.c_str(), 1);
    const std::string console = testing::internal::GetCapturedStdout();
    ASSERT_EQ(1u, log.Size());
    EXPECT_EQ(kOutOfMemoryHead, log.Entries()[0].message);
    EXPECT_EQ(0x8011, log.Entries()[0].mode);
    EXPECT_NE(std::string::npos, console.find(kOutOfMemoryHead));
}

TEST_F(MemoryManagerTest, RegularBlockFromBeforeInitialisationGoesBackToTheFallbackHeap)
{
    BaseAllocator* fallback = m_Manager.GetFallbackAllocator();
    void* early = m_Manager.Allocate(200, 16, kMemString);
    Initialize();
    EXPECT_EQ(1, fallback->GetNumberOfAllocations());
    m_Manager.Deallocate(early, kMemString);
    EXPECT_EQ(0, fallback->GetNumberOfAllocations());
}

TEST_F(MemoryManagerTest, ReallocatingABlockFromBeforeInitialisationMovesItToTheLabelsAllocator)
{
    char* early = static_cast<char*>(m_Manager.Allocate(32, 16, kMemDefault));
    strcpy(early, "from the fallback");
    Initialize();
    char* moved = static_cast<char*>(m_Manager.Reallocate(early, 4000, 16, kMemDefault));
    ASSERT_NE(nullptr, moved);
    EXPECT_STREQ("from the fallback", moved);
    EXPECT_STREQ("ALLOC_DEFAULT", OwnerName(moved));
    EXPECT_EQ(0, m_Manager.GetFallbackAllocator()->GetNumberOfAllocations());
    m_Manager.Deallocate(moved, kMemDefault);
}

TEST_F(MemoryManagerTest, ReallocateKeepsTheBytesForEveryKindOfLabel)
{
    Initialize();
    const int defaultBlocks = m_Manager.GetAllocatorAtIndex(0)->GetNumberOfAllocations();
    for (MemLabelId label : {kMemTempAlloc, kMemTempJobAlloc, kMemDefault, kMemNewDelete, kMemBootstrap})
    {
        char* p = static_cast<char*>(m_Manager.Reallocate(nullptr, 16, 16, label));
        strcpy(p, "kept");
        p = static_cast<char*>(m_Manager.Reallocate(p, 100000, 16, label));
        ASSERT_NE(nullptr, p) << GetMemLabelName(label);
        EXPECT_STREQ("kept", p) << GetMemLabelName(label);
        EXPECT_EQ(nullptr, m_Manager.Reallocate(p, 0, 16, label)) << "size 0 frees";
    }
    EXPECT_EQ(defaultBlocks, m_Manager.GetAllocatorAtIndex(0)->GetNumberOfAllocations());
}

TEST_F(MemoryManagerTest, CountsTheCallingThreadsAllocationsAndResizesButNotFrees)
{
    Initialize();
    const uint64_t before = MemoryManager::GetCurrentThreadAllocationCount();
    void* p = m_Manager.Allocate(32, 16, kMemDefault);
    EXPECT_EQ(before + 1, MemoryManager::GetCurrentThreadAllocationCount());
    p = m_Manager.Reallocate(p, 64, 16, kMemDefault);
    EXPECT_EQ(before + 2, MemoryManager::GetCurrentThreadAllocationCount()) << "a resize counts";
    m_Manager.Deallocate(p, kMemDefault);
    EXPECT_EQ(nullptr, m_Manager.Reallocate(m_Manager.Allocate(8, 16, kMemDefault), 0, 16, kMemDefault));
    EXPECT_EQ(before + 3, MemoryManager::GetCurrentThreadAllocationCount()) << "frees and size-0 reallocations do not";

    uint64_t otherThreadCount = 0;
    std::thread other([&] {
        const uint64_t start = MemoryManager::GetCurrentThreadAllocationCount();
        m_Manager.Deallocate(m_Manager.Allocate(16, 16, kMemDefault), kMemDefault);
        otherThreadCount = MemoryManager::GetCurrentThreadAllocationCount() - start;
    });
    other.join();
    EXPECT_EQ(1u, otherThreadCount) << "each thread counts its own";
}

TEST_F(MemoryManagerTest, FreeingAPointerNoAllocatorOwnsIsReportedAndLeftAlone)
{
    Initialize();
    alignas(16) static char staticBlock[64];
    void* system = malloc(64);
    memset(system, 0x22, 64);
    LogCapture log;
    m_Manager.Deallocate(staticBlock, kMemDefault);
    m_Manager.Deallocate(system, kMemNewDelete);
    m_Manager.DeallocateAnyLabel(system);
    EXPECT_EQ(3, log.CountContaining("is not owned by any allocator; it was left alone."));
    for (const LogCapture::Entry& entry : log.Entries())
        EXPECT_EQ(0x11, entry.mode);
    EXPECT_EQ(nullptr, m_Manager.Reallocate(system, 128, 16, kMemDefault));
    EXPECT_EQ(0x22, static_cast<unsigned char*>(system)[63]) << "the block is untouched";
    free(system);
}

TEST_F(MemoryManagerTest, TempAllocOnTheMainThreadComesFromItsStack)
{
    Initialize();
    StackAllocator* stack = static_cast<TLSAllocator*>(m_Manager.GetTempAllocator())->GetCurrentThreadAllocator();
    ASSERT_NE(nullptr, stack);
    EXPECT_EQ(MemoryManager::kMainThreadTempAllocatorSize, stack->GetCapacity());
    EXPECT_EQ(kMemTempJobAlloc, stack->GetOverflowLabel());
    void* p = m_Manager.Allocate(1000, 16, kMemTempAlloc);
    EXPECT_TRUE(stack->IsInBuffer(p));
    m_Manager.Deallocate(p, kMemTempAlloc);
    EXPECT_TRUE(stack->IsEmpty());
}

TEST_F(MemoryManagerTest, TempAllocOnAThreadWithoutAStackIsServedByTempOverflow)
{
    Initialize();
    BaseAllocator* overflow = m_Manager.GetAllocator(kMemTempOverflow);
    const int before = overflow->GetNumberOfAllocations();
    std::thread worker([&] {
        char* p = static_cast<char*>(m_Manager.Allocate(300, 16, kMemTempAlloc));
        ASSERT_NE(nullptr, p);
        EXPECT_TRUE(overflow->Contains(p));
        EXPECT_EQ(before + 1, overflow->GetNumberOfAllocations());
        p = static_cast<char*>(m_Manager.Reallocate(p, 600, 16, kMemTempAlloc));
        EXPECT_TRUE(overflow->Contains(p));
        m_Manager.Deallocate(p, kMemTempAlloc);
        EXPECT_EQ(before, overflow->GetNumberOfAllocations());
    });
    worker.join();
}

TEST_F(MemoryManagerTest, EachThreadThatInitialisesGetsItsOwnStack)
{
    Initialize();
    TLSAllocator* temp = static_cast<TLSAllocator*>(m_Manager.GetTempAllocator());
    std::thread worker([&] {
        m_Manager.ThreadInitialize(32768);
        StackAllocator* stack = temp->GetCurrentThreadAllocator();
        ASSERT_NE(nullptr, stack);
        EXPECT_EQ(32768u, stack->GetCapacity());
        EXPECT_EQ(kMemTempOverflow, stack->GetOverflowLabel());
        void* p = m_Manager.Allocate(100, 16, kMemTempAlloc);
        EXPECT_TRUE(stack->IsInBuffer(p));
        m_Manager.Deallocate(p, kMemTempAlloc);
        m_Manager.ThreadCleanup();
        EXPECT_EQ(nullptr, temp->GetCurrentThreadAllocator());
    });
    worker.join();
    EXPECT_TRUE(m_Manager.IsInitialized()) << "only the main thread's clean-up shuts the manager down";
}

TEST_F(MemoryManagerTest, AfterTheMainThreadsCleanUpTheFallbackHeapServesAgain)
{
    Initialize();
    void* kept = m_Manager.Allocate(64, 16, kMemBootstrap);
    m_Manager.ThreadCleanup();
    EXPECT_FALSE(m_Manager.IsInitialized());
    EXPECT_EQ(0, m_Manager.GetAllocatorCount());
    EXPECT_EQ(nullptr, m_Manager.GetTempAllocator());
    for (MemLabelId label : {kMemTempAlloc, kMemDefault, kMemNewDelete})
    {
        EXPECT_EQ(m_Manager.GetFallbackAllocator(), m_Manager.GetAllocator(label));
        void* p = m_Manager.Allocate(64, 16, label);
        EXPECT_STREQ("ALLOC_FALLBACK", OwnerName(p));
        m_Manager.Deallocate(p, label);
    }
    m_Manager.Deallocate(kept, kMemBootstrap);
    EXPECT_EQ(0, m_Manager.GetFallbackAllocator()->GetNumberOfAllocations());
    Initialize();
    EXPECT_TRUE(m_Manager.IsInitialized()) << "the manager can start again";
}

TEST_F(MemoryManagerTest, BlocksOfAllocatorsThatWereShutDownAreLeftAloneQuietly)
{
    Initialize();
    void* outliving = m_Manager.Allocate(64, 16, kMemDefault);
    void* system = malloc(16);
    m_Manager.ThreadCleanup();
    LogCapture log;
    m_Manager.Deallocate(outliving, kMemDefault);
    m_Manager.Deallocate(system, kMemDefault);
    EXPECT_EQ(0u, log.Size());
    free(system);
    // The allocator that made `outliving` is gone; hand the block back to the
    // system heap it came from, as the allocator would have.
    LowLevelAllocator::Free(AllocationHeader::GetRaw(outliving), 0);
}

TEST_F(MemoryManagerTest, FrameMaintenanceReachesEveryAllocator)
{
    Initialize();
    void* p = m_Manager.Allocate(64, 16, kMemTempJobAlloc);
    LogCapture log;
    for (int frame = 0; frame < 4; ++frame)
        m_Manager.FrameMaintenance(false);
    EXPECT_EQ(1, log.CountContaining("JobTempAlloc has allocations that are more than 4 frames old"));
    m_Manager.Deallocate(p, kMemTempJobAlloc);
}

TEST_F(MemoryManagerTest, DebugAllocatorOptionServesEveryLabelFromOneGuardedAllocator)
{
    struct Case
    {
        std::vector<const char*> args;
        DebugAllocator::ProtectionMode protection;
    };
    const Case cases[] = {
        {{"-debugallocator"}, DebugAllocator::kProtectionNoAccess},
        {{"-debugallocator", "0"}, DebugAllocator::kProtectionNone},
        {{"-debugallocator", "1"}, DebugAllocator::kProtectionReadOnly},
        {{"-DebugAllocator", "2"}, DebugAllocator::kProtectionNoAccess},
        {{"-debugallocator", "x"}, DebugAllocator::kProtectionNoAccess},
    };
    for (const Case& c : cases)
    {
        MemoryManager manager;
        {
            CommandLine commandLine(c.args);
            manager.InitializeMainThread();
        }
        ASSERT_TRUE(manager.IsInitialized());
        EXPECT_TRUE(manager.IsSingleAllocatorMode());
        ASSERT_EQ(2, manager.GetAllocatorCount());
        EXPECT_STREQ("ALLOC_DEBUG", manager.GetAllocatorAtIndex(0)->GetName());
        EXPECT_STREQ("ALLOC_TEMP_THREAD", manager.GetAllocatorAtIndex(1)->GetName());
        EXPECT_EQ(c.protection, static_cast<DebugAllocator*>(manager.GetAllocatorAtIndex(0))->GetProtectionMode());
        EXPECT_FALSE(manager.GetTempAllocator()->IsAvailable()) << "no temporary stacks in this mode";
        for (MemLabelId label : {kMemTempAlloc, kMemTempJobAlloc, kMemDefault, kMemNewDelete, kMemBaseObject, kMemTexture})
        {
            void* p = manager.Allocate(100, 16, label);
            BaseAllocator* owner = manager.GetAllocatorContainingPtr(p);
            ASSERT_NE(nullptr, owner);
            EXPECT_STREQ("ALLOC_DEBUG", owner->GetName()) << GetMemLabelName(label);
            p = manager.Reallocate(p, 200, 16, label);
            manager.Deallocate(p, label);
        }
        EXPECT_EQ(0, manager.GetAllocatorAtIndex(0)->GetNumberOfAllocations());
    }
}

TEST(MemoryManager, ProcessManagerRoutesOperatorNewThroughNewDelete)
{
    MemoryManager& manager = GetMemoryManager();
    ASSERT_TRUE(manager.IsInitialized()) << "the test entry point initialises the process's manager";
    // Through a volatile pointer so the compiler cannot drop the new/delete pair.
    int* volatile value = new int(5);
    EXPECT_STREQ("IOS new_delete", manager.GetAllocatorContainingPtr(value)->GetName());
    delete value;
    char* volatile array = new char[100];
    EXPECT_STREQ("IOS new_delete", manager.GetAllocatorContainingPtr(array)->GetName());
    delete[] array;
    void* zero = ::operator new(0);
    EXPECT_GE(manager.GetAllocatorContainingPtr(zero)->GetPtrSize(zero), 4u);
    ::operator delete(zero);
}

TEST(MemoryManager, ProcessManagerHonoursOverAlignedNew)
{
    struct alignas(256) Wide
    {
        char bytes[300];
    };
    Wide* volatile wide = new Wide();
    EXPECT_EQ(0u, MemoryManagerAddress(wide) % 256);
    delete wide;
    Wide* volatile many = new Wide[3];
    EXPECT_EQ(0u, MemoryManagerAddress(many) % 256);
    delete[] many;
}

TEST(MemoryManager, ThrowingNewThrowsBadAllocAfterTheReportAndNothrowNewAnswersNull)
{
    LogCapture log;
    testing::internal::CaptureStdout();
    EXPECT_THROW(static_cast<void>(::operator new(kImpossibleSize)), std::bad_alloc);
    EXPECT_THROW(static_cast<void>(::operator new[](kImpossibleSize)), std::bad_alloc);
    EXPECT_EQ(nullptr, ::operator new(kImpossibleSize, std::nothrow));
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(3u, log.Size());
    EXPECT_NE(std::string::npos, log.Entries()[0].message.find("MemoryLabel: NewDelete\nAllocation happened at: Line:0 in Overloaded New\n"));
    EXPECT_NE(std::string::npos, log.Entries()[1].message.find("in Overloaded New[]\n"));
    for (const LogCapture::Entry& entry : log.Entries())
        EXPECT_EQ(0x8011, entry.mode);
}

TEST(MemoryManager, LabelledFunctionsReachTheProcessManager)
{
    void* zeroed = CallocInternal(10, 12, 16, kMemString, kAllocateOptionNone, "", __LINE__);
    ASSERT_NE(nullptr, zeroed);
    for (int i = 0; i < 120; ++i)
        ASSERT_EQ(0, static_cast<unsigned char*>(zeroed)[i]);
    EXPECT_STREQ("ALLOC_DEFAULT", GetMemoryManager().GetAllocatorContainingPtr(zeroed)->GetName());
    zeroed = ReallocInternal(zeroed, 500, 16, kMemString, kAllocateOptionNone, "", __LINE__);
    FreeAllocInternal(zeroed, kMemString);

    LogCapture log;
    EXPECT_EQ(nullptr, CallocInternal(static_cast<size_t>(1) << 40, static_cast<size_t>(1) << 40, 16, kMemString, kAllocateOptionNone, "", __LINE__));
    EXPECT_EQ(1, log.Count("Overflow in memory allocator."));

    struct Counted
    {
        explicit Counted(int v) : value(v) {}
        int value;
    };
    Counted* object = NUVEX_NEW(Counted, kMemBaseObject)(7);
    EXPECT_EQ(7, object->value);
    EXPECT_STREQ("ALLOC_GAMEOBJECT", GetMemoryManager().GetAllocatorContainingPtr(object)->GetName());
    NUVEX_DELETE(object, kMemBaseObject);
}

TEST(MemoryManager, FreeingAStackAddressThroughTheProcessManagerIsReported)
{
    alignas(16) char local[32] = {};
    LogCapture log;
    FreeAllocInternal(local, kMemDefault);
    LabelledDelete(local, kMemNewDelete);
    EXPECT_EQ(2, log.CountContaining("it was left alone."));
}

TEST(MemoryManager, ManyThreadsChurnThroughTheProcessManager)
{
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
    {
        threads.emplace_back([t] {
            const MemLabelId labels[] = {kMemDefault, kMemNewDelete, kMemTempJobAlloc, kMemBaseObject, kMemTempAlloc};
            std::vector<std::pair<void*, MemLabelId>> live;
            for (int i = 0; i < 3000; ++i)
            {
                const MemLabelId label = labels[(i + t) % 5];
                void* p = MallocInternal(16 + (i % 200), 16, label, kAllocateOptionNone, "", __LINE__);
                ASSERT_NE(nullptr, p);
                memset(p, t, 16);
                live.push_back({p, label});
                if (live.size() > 32)
                {
                    FreeAllocInternal(live.front().first, live.front().second);
                    live.erase(live.begin());
                }
            }
            for (auto& block : live)
                FreeAllocInternal(block.first, block.second);
        });
    }
    for (std::thread& thread : threads)
        thread.join();
}
