#include "Runtime/Allocator/PageAllocator.h"
#include "Runtime/Allocator/BaseAllocator.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Testing/LogCapture.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <cstring>

namespace
{
int32_t LiveAllocations(MemLabelId label)
{
    return GetMemoryManager().GetAllocator(label)->GetNumberOfAllocations();
}
}

TEST(PageAllocator, PagesAreAlignedLabelledBlocks)
{
    PageAllocator pages(kMemTempJobAlloc, "ScriptableRenderContext");
    void* a = pages.AcquirePage(1000);
    void* b = pages.AcquirePage(32768);
    ASSERT_NE(nullptr, a);
    ASSERT_NE(nullptr, b);
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(a) % 64);
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(b) % 64);
    memset(b, 0xAB, 32768);
    EXPECT_EQ(2u, pages.GetPageCount());
    pages.ReleaseAll();
    EXPECT_EQ(0u, pages.GetPageCount());
}

TEST(PageAllocator, BudgetOf8192PagesIsEnforcedAndReleaseFreesThemAll)
{
    const MemLabelId label = kMemDynamicGeometry;
    const int32_t before = LiveAllocations(label);
    PageAllocator pages(label, "RenderNodeQueue");
    for (uint32_t i = 0; i < PageAllocator::kMaxPages; ++i)
        ASSERT_NE(nullptr, pages.AcquirePage(64)) << "page " << i;
    EXPECT_EQ(before + 8192, LiveAllocations(label));

    LogCapture log;
    EXPECT_EQ(nullptr, pages.AcquirePage(64));
    EXPECT_EQ(1, log.Count("RenderNodeQueue Page Allocator out of memory. Maximum allowed memory: 256.0 MB"));
    EXPECT_EQ(PageAllocator::kMaxPages, pages.GetPageCount());
    EXPECT_EQ(nullptr, pages.AcquirePage(64)) << "the budget stays spent";

    pages.ReleaseAll();
    EXPECT_EQ(before, LiveAllocations(label)) << "exactly the 8192 pages were freed";
    EXPECT_NE(nullptr, pages.AcquirePage(64)) << "the budget is back";
}

TEST(PagedLinearBuffer, WritesLinearlyAndTakesNewPagesWhenFull)
{
    PageAllocator pages(kMemDynamicGeometry, "RenderNodeQueue");
    PagedLinearBuffer buffer(pages);
    char* a = static_cast<char*>(buffer.Allocate(100, 16));
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(PagedLinearBuffer::kFirstPageSize, buffer.GetPageCapacity());
    char* b = static_cast<char*>(buffer.Allocate(8, 64));
    EXPECT_EQ(a + 128, b) << "same page, aligned";
    EXPECT_EQ(1u, pages.GetPageCount());
    char* c = static_cast<char*>(buffer.Allocate(PagedLinearBuffer::kFirstPageSize, 16));
    ASSERT_NE(nullptr, c);
    EXPECT_EQ(2u, pages.GetPageCount());
    memset(c, 1, PagedLinearBuffer::kFirstPageSize);
    EXPECT_EQ(nullptr, buffer.Allocate(8, 3)) << "alignment must be a power of two";
}
