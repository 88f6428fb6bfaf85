#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Allocator/DebugAllocator.h"
#include "Runtime/Allocator/DynamicHeapAllocator.h"
#include "Runtime/Allocator/IphoneNewLabelAllocator.h"
#include "Runtime/Allocator/LowLevelAllocator.h"
#include "Runtime/Allocator/NuvexDefaultAllocator.h"
#include "Runtime/Allocator/StackAllocator.h"
#include "Runtime/Allocator/TLSAllocator.h"
#include "Runtime/Allocator/ThreadsafeLinearAllocator.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Threads/CurrentThread.h"
#include "Runtime/Utilities/Argv.h"
#include <cstdio>
#include <cstring>
#include <new>
#include <utility>

namespace
{
typedef DynamicHeapAllocator<LowLevelAllocator> FallbackAllocator;
typedef NuvexDefaultAllocator<LowLevelAllocator> DefaultAllocator;

constexpr size_t kFallbackPoolSize = 1048576;
constexpr size_t kOutOfMemoryBufferSize = 32768;
constexpr size_t kOutOfMemoryStackBufferSize = 512;
// Slack the overflow check keeps above every request.
constexpr size_t kOverflowSlack = 65537;
// Per thread, so that counting never makes threads share a cache line.
thread_local uint64_t t_MemoryManagerAllocationCount = 0;

inline bool IsValidLabel(MemLabelIdentifier id) { return id >= 0 && id < kMemLabelCount; }
inline bool IsTempLabelId(MemLabelIdentifier id) { return id >= kMemTempLabelsId && id <= kMemTempBackgroundJobAllocId; }

inline size_t NormalizeAlignment(size_t align)
{
    if (align == 0)
        align = 1;
    // Alignments are powers of two; round anything else up to one.
    if ((align & (align - 1)) != 0)
    {
        size_t power = 1;
        while (power < align && power != 0)
            power <<= 1;
        align = power == 0 ? (static_cast<size_t>(1) << 63) : power;
    }
    return ((align - 1) | 15) + 1;
}

// Reports and answers true when size + alignment slack + a safety margin
// does not fit in 64 bits.
bool SizeOverflows(size_t size, size_t align, int options)
{
    const size_t slack = (align - 1) | 15;
    if (size <= static_cast<size_t>(-1) - slack - kOverflowSlack)
        return false;
    const bool allowFailure = (options & kAllocateOptionReturnNullIfOutOfMemory) != 0;
    ReportMemoryMessage(allowFailure ? kMemoryOverflowWarningLogMode : kMemoryErrorLogMode, "Overflow in memory allocator.");
    return true;
}
}

MemoryManager::MemoryManager()
{
    static_assert(sizeof(FallbackAllocator) <= kFallbackStorageSize, "fallback allocator storage too small");
    m_FallbackAllocator = new (m_FallbackStorage) FallbackAllocator(kFallbackPoolSize, 0, true, nullptr, "ALLOC_FALLBACK");
    RouteAllLabels(m_FallbackAllocator);
}

MemoryManager::~MemoryManager()
{
    if (IsInitialized())
        ShutdownAllocators();
    m_FallbackAllocator->~BaseAllocator();
    m_FallbackAllocator = nullptr;
}

void MemoryManager::RouteAllLabels(BaseAllocator* allocator)
{
    for (int i = 0; i < kMemLabelCount; ++i)
    {
        m_Labels[i].allocator = allocator;
        m_Labels[i].threadLabel = static_cast<MemLabelIdentifier>(i);
    }
}

void MemoryManager::AddAllocator(BaseAllocator* allocator)
{
    if (m_NumAllocators < kMaxAllocators)
        m_Allocators[m_NumAllocators++] = allocator;
}

template<class T, class... Args>
T* MemoryManager::CreateAllocator(Args&&... args)
{
    const size_t start = (m_ArenaUsed + alignof(T) - 1) & ~(alignof(T) - 1);
    if (start + sizeof(T) > kArenaSize)
        return nullptr;
    m_ArenaUsed = start + sizeof(T);
    return new (m_Arena + start) T(std::forward<Args>(args)...);
}

BaseAllocator* MemoryManager::AllocatorFor(MemLabelIdentifier label) const
{
    if (m_SingleAllocatorMode)
        return m_Allocators[0];
    return m_Labels[IsValidLabel(label) ? label : kMemDefaultId].allocator;
}

BaseAllocator* MemoryManager::GetAllocator(MemLabelId label) const
{
    return m_Labels[IsValidLabel(label.identifier) ? label.identifier : kMemDefaultId].allocator;
}

MemLabelId MemoryManager::GetCorrespondingThreadLabel(MemLabelId label) const
{
    if (!IsValidLabel(label.identifier))
        return label;
    return MemLabelId(m_Labels[label.identifier].threadLabel);
}

BaseAllocator* MemoryManager::GetAllocatorAtIndex(int index) const
{
    return index >= 0 && index < m_NumAllocators ? m_Allocators[index] : nullptr;
}

BaseAllocator* MemoryManager::GetTempAllocator() const
{
    return m_TempAllocator;
}

void MemoryManager::InitializeAllocators()
{
    static_assert(sizeof(DefaultAllocator) * 4 + sizeof(ThreadsafeLinearAllocator) * 2 + sizeof(IphoneNewLabelAllocator)
                          + sizeof(TLSAllocator) + 8 * 64 <= kArenaSize,
        "allocator arena too small for the normal set of allocators");
    static_assert(sizeof(DebugAllocator) + sizeof(TLSAllocator) + 2 * 64 <= kArenaSize, "allocator arena too small for the debug allocator");

    if (HasCommandLineArgument("debugallocator"))
    {
        const std::string value = GetFirstCommandLineArgumentValue("debugallocator");
        DebugAllocator::ProtectionMode protection = DebugAllocator::kProtectionNoAccess;
        if (!value.empty() && value[0] == '0')
            protection = DebugAllocator::kProtectionNone;
        else if (!value.empty() && value[0] == '1')
            protection = DebugAllocator::kProtectionReadOnly;
        BaseAllocator* debug = CreateAllocator<DebugAllocator>("ALLOC_DEBUG", protection);
        AddAllocator(debug);
        RouteAllLabels(debug);
        m_SingleAllocatorMode = true;
    }
    else
    {
        BaseAllocator* defaultAllocator = CreateAllocator<DefaultAllocator>("ALLOC_DEFAULT");
        AddAllocator(defaultAllocator);
        RouteAllLabels(defaultAllocator);
        BaseAllocator* tempJob = CreateAllocator<ThreadsafeLinearAllocator>(*this, 262144u, 64, true, "ALLOC_TEMP_JOB");
        AddAllocator(tempJob);
        BaseAllocator* tempBackgroundJob = CreateAllocator<ThreadsafeLinearAllocator>(*this, 1048576u, 64, false, "ALLOC_TEMP_BACKGROUND_JOB");
        AddAllocator(tempBackgroundJob);
        BaseAllocator* newDelete = CreateAllocator<IphoneNewLabelAllocator>("IOS new_delete");
        AddAllocator(newDelete);
        BaseAllocator* gameObject = CreateAllocator<DefaultAllocator>("ALLOC_GAMEOBJECT");
        AddAllocator(gameObject);
        BaseAllocator* gfx = CreateAllocator<DefaultAllocator>("ALLOC_GFX");
        AddAllocator(gfx);
        BaseAllocator* profiler = CreateAllocator<DefaultAllocator>("ALLOC_PROFILER");
        AddAllocator(profiler);

        m_Labels[kMemTempJobAllocId].allocator = tempJob;
        m_Labels[kMemTempBackgroundJobAllocId].allocator = tempBackgroundJob;
        m_Labels[kMemNewDeleteId].allocator = newDelete;
        m_Labels[kMemBaseObjectId].allocator = gameObject;
        for (MemLabelIdentifier id : {kMemDynamicGeometryId, kMemVertexDataId, kMemImmediateGeometryId, kMemGeometryId, kMemBatchedGeometryId, kMemTextureId})
            m_Labels[id].allocator = gfx;
        for (MemLabelIdentifier id : {kMemProfilerId, kMemMemoryProfilerId, kMemMemoryProfilerStringId})
            m_Labels[id].allocator = profiler;
        m_Labels[kMemBootstrapId].allocator = m_FallbackAllocator;
    }

    m_TempAllocator = CreateAllocator<TLSAllocator>(*this, "ALLOC_TEMP_THREAD");
    m_Labels[kMemTempAllocId].allocator = m_TempAllocator;
    m_Labels[kMemTempAllocId].threadLabel = kMemTempJobAllocId;
    AddAllocator(m_TempAllocator);
    m_TempAllocatorCreated = true;
    m_IsInitialized.store(true, std::memory_order_release);
}

void MemoryManager::ShutdownAllocators()
{
    m_TempAllocator = nullptr;
    m_IsInitialized.store(false, std::memory_order_release);
    // Allocators go in reverse order of creation; the routing stays in place
    // until they are all gone, so the stacks' own records can still be freed.
    for (int i = m_NumAllocators - 1; i >= 0; --i)
    {
        m_Allocators[i]->~BaseAllocator();
        m_Allocators[i] = nullptr;
    }
    m_NumAllocators = 0;
    m_ArenaUsed = 0;
    m_SingleAllocatorMode = false;
    m_TempAllocatorCreated = false;
    RouteAllLabels(m_FallbackAllocator);
}

void MemoryManager::ThreadInitialize(size_t tempSize)
{
    const bool mainThread = CurrentThreadIsMainThread();
    if (mainThread && !IsInitialized())
        InitializeAllocators();
    if (m_SingleAllocatorMode || m_TempAllocator == nullptr || !IsInitialized())
        return;
    if (m_TempAllocator->IsAvailable())
        return; // this thread has its stack already
    void* memory = Allocate(sizeof(StackAllocator), 16, kMemManager);
    if (memory == nullptr)
        return;
    StackAllocator* stack = new (memory) StackAllocator(*this, tempSize, mainThread ? kMemTempJobAlloc : kMemTempOverflow, "ALLOC_TEMP_THREAD");
    m_TempAllocator->ThreadInitialize(stack);
}

void MemoryManager::InitializeMainThread()
{
    ThreadInitialize(kMainThreadTempAllocatorSize);
}

void MemoryManager::ThreadCleanup()
{
    for (int i = 0; i < m_NumAllocators; ++i)
        m_Allocators[i]->ThreadCleanup();
    if (CurrentThreadIsMainThread() && IsInitialized())
        ShutdownAllocators();
}

void MemoryManager::FrameMaintenance(bool cleanup)
{
    for (int i = 0; i < m_NumAllocators; ++i)
        m_Allocators[i]->FrameMaintenance(cleanup);
}

uint64_t MemoryManager::GetCurrentThreadAllocationCount()
{
    return t_MemoryManagerAllocationCount;
}

void* MemoryManager::Allocate(size_t size, size_t align, MemLabelId label, int options, const char* file, int line)
{
    ++t_MemoryManagerAllocationCount;
    if (size == 0)
        size = 1;
    align = NormalizeAlignment(align);
    if (SizeOverflows(size, align, options))
        return nullptr;

    MemLabelIdentifier id = label.identifier;
    if (!IsInitialized())
    {
        void* ptr = m_FallbackAllocator->Allocate(size, align);
        if (ptr != nullptr && IsTempLabelId(id))
            m_TempBlocksBeforeInitialization.fetch_add(1);
        return ptr;
    }

    if (id == kMemTempAllocId)
    {
        if (void* ptr = m_TempAllocator->Allocate(size, align))
            return ptr;
        id = kMemTempOverflowId;
    }
    void* ptr = AllocatorFor(id)->Allocate(size, align);
    if (ptr == nullptr && (options & kAllocateOptionReturnNullIfOutOfMemory) == 0)
        OutOfMemoryError(size, align, MemLabelId(id), line, file);
    return ptr;
}

void MemoryManager::Deallocate(void* ptr, MemLabelId label)
{
    if (ptr == nullptr)
        return;
    MemLabelIdentifier id = label.identifier;
    if (!IsInitialized())
    {
        if (IsTempLabelId(id))
            m_TempBlocksBeforeInitialization.fetch_sub(1);
        DeallocateAnyLabel(ptr);
        return;
    }
    if (id == kMemTempAllocId)
    {
        if (m_TempAllocator->TryDeallocate(ptr))
            return;
        id = kMemTempOverflowId;
    }
    BaseAllocator* allocator = AllocatorFor(id);
    if (IsTempLabelId(id))
    {
        // Temporary labels skip the ownership test; their allocators check
        // their own blocks.
        allocator->Deallocate(ptr);
        return;
    }
    if (!allocator->TryDeallocate(ptr))
        DeallocateAnyLabel(ptr);
}

void MemoryManager::DeallocateAnyLabel(void* ptr)
{
    if (ptr == nullptr)
        return;
    if (BaseAllocator* owner = GetAllocatorContainingPtr(ptr))
    {
        owner->Deallocate(ptr);
        return;
    }
    // Handing a block nobody owns to the system heap would corrupt it. Once
    // the allocators are gone (shutdown), blocks they handed out can still be
    // freed by objects that outlive them; those are left alone quietly.
    if (IsInitialized())
        ReportPointerNotOwned(nullptr, ptr);
}

BaseAllocator* MemoryManager::GetAllocatorContainingPtr(const void* ptr)
{
    for (int i = 0; i < m_NumAllocators; ++i)
    {
        BaseAllocator* allocator = m_Allocators[i];
        if (allocator->IsAvailable() && allocator->Contains(ptr))
            return allocator;
    }
    if (m_FallbackAllocator->Contains(ptr))
        return m_FallbackAllocator;
    if (m_TempAllocator != nullptr && m_TempAllocator->Contains(ptr))
        return m_TempAllocator;
    return nullptr;
}

void* MemoryManager::Reallocate(void* ptr, size_t size, size_t align, MemLabelId label, int options, const char* file, int line)
{
    if (ptr == nullptr)
        return Allocate(size, align, label, options, file, line);
    if (size == 0)
    {
        Deallocate(ptr, label);
        return nullptr;
    }
    ++t_MemoryManagerAllocationCount;
    align = NormalizeAlignment(align);
    if (SizeOverflows(size, align, options))
        return nullptr;
    const bool allowFailure = (options & kAllocateOptionReturnNullIfOutOfMemory) != 0;
    if (!IsInitialized())
        return m_FallbackAllocator->Reallocate(ptr, size, align);

    MemLabelIdentifier id = label.identifier;
    if (IsTempLabelId(id))
    {
        BaseAllocator* allocator = id == kMemTempAllocId ? m_TempAllocator : AllocatorFor(id);
        void* moved = allocator->Reallocate(ptr, size, align);
        if (moved == nullptr && id != kMemTempOverflowId)
        {
            id = kMemTempOverflowId;
            moved = AllocatorFor(id)->Reallocate(ptr, size, align);
        }
        if (moved == nullptr && !allowFailure)
            OutOfMemoryError(size, align, MemLabelId(id), line, file);
        return moved;
    }

    BaseAllocator* allocator = AllocatorFor(id);
    if (allocator->Contains(ptr))
    {
        void* moved = allocator->Reallocate(ptr, size, align);
        if (moved == nullptr && !allowFailure)
            OutOfMemoryError(size, align, label, line, file);
        return moved;
    }
    // The block came from another allocator (say, the fallback heap before
    // initialisation): move it over to the label's allocator.
    BaseAllocator* owner = GetAllocatorContainingPtr(ptr);
    if (owner == nullptr)
    {
        ReportPointerNotOwned(nullptr, ptr);
        return nullptr;
    }
    const size_t oldSize = owner->GetPtrSize(ptr);
    void* fresh = Allocate(size, align, label, options, file, line);
    if (fresh == nullptr)
        return nullptr;
    memcpy(fresh, ptr, oldSize < size ? oldSize : size);
    owner->Deallocate(ptr);
    return fresh;
}

void MemoryManager::OutOfMemoryError(size_t size, size_t align, MemLabelId label, int line, const char* file)
{
    static const char kShortMessage[] = "Could not allocate memory: System out of memory!\n";
    char stackBuffer[kOutOfMemoryStackBufferSize];
    char* heapBuffer = static_cast<char*>(Allocate(kOutOfMemoryBufferSize, 16, kMemTempAlloc, kAllocateOptionReturnNullIfOutOfMemory));
    char* buffer = heapBuffer ? heapBuffer : stackBuffer;
    const size_t capacity = heapBuffer ? kOutOfMemoryBufferSize : kOutOfMemoryStackBufferSize;

    const int written = snprintf(buffer, capacity,
        "Could not allocate memory: System out of memory!\nTrying to allocate: %zuB with %zu alignment. MemoryLabel: %s\nAllocation happened at: Line:%d in %s\n",
        size, align, GetMemLabelName(label), line, file ? file : "");
    if (written < 0 || static_cast<size_t>(written) >= capacity)
    {
        LogConsolePrintf("%s", kShortMessage);
        DebugStringToFile(kShortMessage, kOutOfMemoryLogMode);
    }
    else
    {
        size_t used = static_cast<size_t>(written);
        static const char kOverviewTitle[] = "Memory overview\n\n";
        if (heapBuffer != nullptr && capacity - used > 16 && capacity - used > sizeof(kOverviewTitle) - 1)
        {
            memcpy(buffer + used, kOverviewTitle, sizeof(kOverviewTitle));
            used += sizeof(kOverviewTitle) - 1;
            for (int i = 0; i < m_NumAllocators; ++i)
            {
                BaseAllocator* allocator = m_Allocators[i];
                char line[256];
                const int length = snprintf(line, sizeof(line), "[ %s ] used: %zuB | peak: %zuB | reserved: %zuB \n",
                    allocator->GetName(), allocator->GetAllocatedMemorySize(), allocator->GetPeakAllocatedMemorySize(),
                    allocator->GetReservedMemorySize());
                if (length < 0 || static_cast<size_t>(length) >= sizeof(line))
                    continue; // a line over 255 characters is left out
                if (used + static_cast<size_t>(length) >= capacity)
                    break;
                memcpy(buffer + used, line, static_cast<size_t>(length) + 1);
                used += static_cast<size_t>(length);
            }
        }
        LogConsolePrintf("%s", buffer);
        DebugStringToFile(buffer, kOutOfMemoryLogMode);
    }
    if (heapBuffer != nullptr)
        Deallocate(heapBuffer, kMemTempAlloc);
}

MemoryManager& GetMemoryManager()
{
    // Static storage that is never destroyed: blocks may still be freed from
    // destructors that run after every other static object is gone.
    alignas(MemoryManager) static unsigned char s_Storage[sizeof(MemoryManager)];
    static MemoryManager* s_Manager = new (s_Storage) MemoryManager();
    return *s_Manager;
}

void AllocatorFrameMaintenanceCallback()
{
    GetMemoryManager().FrameMaintenance(false);
}

// ---------------------------------------------------------------------------
// The labelled allocation functions of MemoryMacros.h.

void* MallocInternal(size_t size, size_t align, MemLabelId label, int options, const char* file, int line)
{
    return GetMemoryManager().Allocate(size, align, label, options, file, line);
}

void* CallocInternal(size_t count, size_t size, size_t align, MemLabelId label, int options, const char* file, int line)
{
    if (size != 0 && count > static_cast<size_t>(-1) / size)
    {
        const bool allowFailure = (options & kAllocateOptionReturnNullIfOutOfMemory) != 0;
        ReportMemoryMessage(allowFailure ? kMemoryOverflowWarningLogMode : kMemoryErrorLogMode, "Overflow in memory allocator.");
        return nullptr;
    }
    void* ptr = GetMemoryManager().Allocate(count * size, align, label, options, file, line);
    if (ptr != nullptr)
        memset(ptr, 0, count * size);
    return ptr;
}

void* ReallocInternal(void* ptr, size_t size, size_t align, MemLabelId label, int options, const char* file, int line)
{
    return GetMemoryManager().Reallocate(ptr, size, align, label, options, file, line);
}

void FreeAllocInternal(void* ptr, MemLabelId label)
{
    GetMemoryManager().Deallocate(ptr, label);
}

void* LabelledNew(size_t size, MemLabelId label, size_t align, const char* file, int line)
{
    return GetMemoryManager().Allocate(size, align, label, kAllocateOptionNone, file, line);
}

void LabelledDelete(void* ptr, MemLabelId label) noexcept
{
    GetMemoryManager().Deallocate(ptr, label);
}

// ---------------------------------------------------------------------------
// The program's global operator new and delete: every form goes through the
// memory manager under NewDelete. The throwing forms throw std::bad_alloc
// after the out-of-memory report rather than answer null; engine code uses
// the labelled functions or the nothrow forms, which answer null.

namespace
{
inline void* NewOrThrow(size_t size, size_t align, const char* caller)
{
    void* ptr = GetMemoryManager().Allocate(size == 0 ? 4 : size, align, kMemNewDelete, kAllocateOptionNone, caller, 0);
    if (ptr == nullptr)
        throw std::bad_alloc();
    return ptr;
}

inline void* NewNoThrow(size_t size, size_t align, const char* caller) noexcept
{
    return GetMemoryManager().Allocate(size, align, kMemNewDelete, kAllocateOptionNone, caller, 0);
}

inline void DeleteBlock(void* ptr) noexcept
{
    GetMemoryManager().Deallocate(ptr, kMemNewDelete);
}
}

void* operator new(size_t size) { return NewOrThrow(size, 16, "Overloaded New"); }
void* operator new[](size_t size) { return NewOrThrow(size, 16, "Overloaded New[]"); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return NewNoThrow(size, 16, "Overloaded New"); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return NewNoThrow(size, 16, "Overloaded New[]"); }
void* operator new(size_t size, std::align_val_t align) { return NewOrThrow(size, static_cast<size_t>(align), "Overloaded New"); }
void* operator new[](size_t size, std::align_val_t align) { return NewOrThrow(size, static_cast<size_t>(align), "Overloaded New[]"); }
void* operator new(size_t size, std::align_val_t align, const std::nothrow_t&) noexcept { return NewNoThrow(size, static_cast<size_t>(align), "Overloaded New"); }
void* operator new[](size_t size, std::align_val_t align, const std::nothrow_t&) noexcept { return NewNoThrow(size, static_cast<size_t>(align), "Overloaded New[]"); }

void operator delete(void* ptr) noexcept { DeleteBlock(ptr); }
void operator delete[](void* ptr) noexcept { DeleteBlock(ptr); }
void operator delete(void* ptr, size_t) noexcept { DeleteBlock(ptr); }
void operator delete[](void* ptr, size_t) noexcept { DeleteBlock(ptr); }
void operator delete(void* ptr, const std::nothrow_t&) noexcept { DeleteBlock(ptr); }
void operator delete[](void* ptr, const std::nothrow_t&) noexcept { DeleteBlock(ptr); }
void operator delete(void* ptr, std::align_val_t) noexcept { DeleteBlock(ptr); }
void operator delete[](void* ptr, std::align_val_t) noexcept { DeleteBlock(ptr); }
void operator delete(void* ptr, size_t, std::align_val_t) noexcept { DeleteBlock(ptr); }
void operator delete[](void* ptr, size_t, std::align_val_t) noexcept { DeleteBlock(ptr); }
void operator delete(void* ptr, std::align_val_t, const std::nothrow_t&) noexcept { DeleteBlock(ptr); }
void operator delete[](void* ptr, std::align_val_t, const std::nothrow_t&) noexcept { DeleteBlock(ptr); }
