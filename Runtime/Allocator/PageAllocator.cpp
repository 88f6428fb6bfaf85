#include "Runtime/Allocator/PageAllocator.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Utilities/StringFormatting.h"

PageAllocator::PageAllocator(MemLabelId label, const char* name)
    : m_Label(label)
    , m_Name(name ? name : "")
{
}

PageAllocator::~PageAllocator()
{
    ReleaseAll();
}

void* PageAllocator::AcquirePage(size_t size)
{
    const uint32_t index = m_PageCount.fetch_add(1, std::memory_order_acq_rel);
    if (index >= kMaxPages)
    {
        m_PageCount.store(kMaxPages, std::memory_order_release);
        const core::string budget = FormatBytes(kMaxBytes);
        const core::string message = FormatString("%s Page Allocator out of memory. Maximum allowed memory: %s", m_Name, budget.c_str());
        ErrorString(message.c_str());
        return nullptr;
    }
    void* page = MallocInternal(size, 64, m_Label, kAllocateOptionNone, "", __LINE__);
    __atomic_store_n(&m_Pages[index], page, __ATOMIC_RELEASE);
    return page;
}

void PageAllocator::ReleaseAll()
{
    uint32_t count = m_PageCount.load(std::memory_order_acquire);
    if (count > kMaxPages)
        count = kMaxPages;
    for (uint32_t i = 0; i < count; ++i)
    {
        NUVEX_FREE(m_Label, m_Pages[i]);
        m_Pages[i] = nullptr;
    }
    m_PageCount.store(0, std::memory_order_release);
}

uint32_t PageAllocator::GetPageCount() const
{
    const uint32_t count = m_PageCount.load(std::memory_order_acquire);
    return count < kMaxPages ? count : kMaxPages;
}

bool PagedLinearBuffer::AcquirePage(uint32_t size)
{
    char* page = static_cast<char*>(m_Pages.AcquirePage(size));
    if (page == nullptr)
        return false;
    m_CurrentPage = page;
    m_Used = 0;
    m_PageCapacity = size;
    return true;
}

void* PagedLinearBuffer::Allocate(uint32_t size, uint32_t align)
{
    if (align == 0 || (align & (align - 1)) != 0 || align > 64)
        return nullptr;
    // Pages are 64-byte aligned, so aligning the offset aligns the address.
    uint64_t start = (static_cast<uint64_t>(m_Used) + align - 1) & ~static_cast<uint64_t>(align - 1);
    if (m_CurrentPage == nullptr || start + size > m_PageCapacity)
    {
        const uint32_t pageSize = size > kFirstPageSize ? size : kFirstPageSize;
        if (!AcquirePage(pageSize))
            return nullptr;
        start = 0;
    }
    m_Used = static_cast<uint32_t>(start + size);
    return m_CurrentPage + start;
}
