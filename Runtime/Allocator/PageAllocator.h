#pragma once
// A page allocator hands out pages up to a fixed budget of 8192 pages, each a
// separate labelled block (alignment 64), and frees them all at once.
// PagedLinearBuffer writes linearly through such pages, taking a new page
// when the current one is full. Pages can be acquired from any thread;
// ReleaseAll runs while nobody acquires.
#include "Runtime/Allocator/MemoryLabels.h"
#include <atomic>
#include <cstddef>
#include <cstdint>

class PageAllocator
{
public:
    static constexpr uint32_t kMaxPages = 8192;
    // The budget as the out-of-memory report states it: kMaxPages pages of
    // PagedLinearBuffer's first page size.
    static constexpr int64_t kMaxBytes = 268435456;

    // `name` must outlive the allocator.
    PageAllocator(MemLabelId label, const char* name);
    // Frees every page.
    ~PageAllocator();
    PageAllocator(const PageAllocator&) = delete;
    PageAllocator& operator=(const PageAllocator&) = delete;

    // A page of `size` bytes, or null (with the error "<name> Page Allocator
    // out of memory. Maximum allowed memory: 256.0 MB" once the budget is
    // spent).
    void* AcquirePage(size_t size);
    // Frees every page and resets the budget.
    void ReleaseAll();

    uint32_t GetPageCount() const;
    MemLabelId GetLabel() const { return m_Label; }
    const char* GetName() const { return m_Name; }

private:
    MemLabelId m_Label;
    const char* m_Name;
    void* m_Pages[kMaxPages] = {};
    std::atomic<uint32_t> m_PageCount{0};
};

class PagedLinearBuffer
{
public:
    static constexpr uint32_t kFirstPageSize = 32768;

    explicit PagedLinearBuffer(PageAllocator& pages) : m_Pages(pages) {}

    // Makes a fresh page of `size` bytes current; false when none was given.
    bool AcquirePage(uint32_t size);
    // `size` bytes aligned to `align` (a power of two, at most 64) from the
    // current page; a request that does not fit takes a new page (the first
    // one kFirstPageSize bytes, later ones as large as the request needs).
    // Null when the page allocator refuses.
    void* Allocate(uint32_t size, uint32_t align = 16);

    uint32_t GetUsedBytes() const { return m_Used; }
    uint32_t GetPageCapacity() const { return m_PageCapacity; }

private:
    char* m_CurrentPage = nullptr;
    uint32_t m_Used = 0;
    uint32_t m_PageCapacity = 0;
    PageAllocator& m_Pages;
};
