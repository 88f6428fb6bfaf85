#include "Runtime/Allocator/BaseAllocator.h"
#include "Runtime/Logging/LogAssert.h"
#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace
{
std::atomic<uint32_t> s_NextAllocatorIdentifier{1};
}

BaseAllocator::BaseAllocator(const char* name)
    : m_Name(name)
    , m_AllocatorIdentifier(s_NextAllocatorIdentifier.fetch_add(1))
{
}

BaseAllocator::~BaseAllocator() = default;

bool BaseAllocator::TryDeallocate(void* ptr)
{
    if (!Contains(ptr))
        return false;
    Deallocate(ptr);
    return true;
}

void ReportMemoryMessage(int32_t mode, const char* format, ...)
{
    char message[512];
    va_list arguments;
    va_start(arguments, format);
    vsnprintf(message, sizeof(message), format, arguments);
    va_end(arguments);
    DebugStringToFile(message, mode);
}

void ReportPointerNotOwned(const char* allocatorName, const void* ptr)
{
    ReportMemoryMessage(kMemoryErrorLogMode,
        "Memory block %p is not owned by %s; it was left alone.", ptr, allocatorName ? allocatorName : "any allocator");
}
