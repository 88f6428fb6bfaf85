#include "Runtime/Allocator/ThreadsafeLinearAllocator.h"
#include "Runtime/Allocator/MemoryManager.h"
#include <cstdlib>
#include <cstring>
#include <new>

namespace
{
// The 16 bytes below the caller's pointer: the size, then a tag of
//   bits 0-7   block index
//   bit  8     overflow (memory from the manager under TempOverflow)
//   bits 9-31  distance from the raw start to the caller's pointer
//   bits 32-59 magic: kLiveMagic while live, kFreedMagic once freed
//   bits 60-63 frame index at allocation
struct LinearHeader
{
    uint64_t size;
    uint64_t tag;
};
static_assert(sizeof(LinearHeader) == 16, "header layout");

constexpr uint64_t kLiveMagic = 0xD06F00D;
constexpr uint64_t kFreedMagic = 0xDCDCDCD;
constexpr uint64_t kOverflowBit = 1u << 8;
constexpr uint64_t kMaxDistance = (1u << 23) - 1;
constexpr size_t kMaxAlignment = 1u << 20;

inline LinearHeader* LinearHeaderOf(const void* ptr)
{
    return reinterpret_cast<LinearHeader*>(const_cast<char*>(static_cast<const char*>(ptr)) - sizeof(LinearHeader));
}
inline uint64_t MagicOf(uint64_t tag) { return (tag >> 32) & 0xFFFFFFF; }
inline uint64_t WithMagic(uint64_t tag, uint64_t magic) { return (tag & ~(0xFFFFFFFull << 32)) | (magic << 32); }
inline uint32_t FrameOf(uint64_t tag) { return static_cast<uint32_t>(tag >> 60) & 3; }
inline uint64_t DistanceOf(uint64_t tag) { return (tag >> 9) & kMaxDistance; }

const char* const kDebugHint =
    "To Debug, enable the define: TLA_DEBUG_STACK_LEAK in ThreadsafeLinearAllocator. This will output the callstacks of the leaked allocations";
constexpr int32_t kLeakWarningMode = 0x40200;
}

ThreadsafeLinearAllocator::ThreadsafeLinearAllocator(MemoryManager& manager, uint32_t blockSize, int maxBlocks, bool leakReports, const char* name)
    : BaseAllocator(name)
    , m_Manager(manager)
    , m_BlockSize(blockSize)
    , m_MaxBlocks(maxBlocks < 0 ? 0 : (maxBlocks > 256 ? 256 : maxBlocks))
    , m_LeakReports(leakReports)
{
    m_Blocks = static_cast<Block*>(malloc(sizeof(Block) * static_cast<size_t>(m_MaxBlocks > 0 ? m_MaxBlocks : 1)));
    if (m_Blocks == nullptr)
        m_MaxBlocks = 0;
    for (int i = 0; i < m_MaxBlocks; ++i)
        new (&m_Blocks[i]) Block{nullptr, {0}, {0}};
}

ThreadsafeLinearAllocator::~ThreadsafeLinearAllocator()
{
    Mutex::AutoLock lock(m_Mutex);
    const int count = m_BlockCount.load();
    for (int i = 0; i < count; ++i)
        free(m_Blocks[i].memory);
    for (int i = 0; i < m_MaxBlocks; ++i)
        m_Blocks[i].~Block();
    free(m_Blocks);
}

bool ThreadsafeLinearAllocator::MakeAnotherBlockCurrent(int current)
{
    const int count = m_BlockCount.load();
    for (int i = 0; i < count; ++i)
    {
        if (i != current && m_Blocks[i].liveAllocations.load() == 0)
        {
            m_Blocks[i].usedOffset.store(0);
            m_CurrentBlock.store(i);
            return true;
        }
    }
    if (count >= m_MaxBlocks)
        return false;
    char* memory = static_cast<char*>(malloc(m_BlockSize));
    if (memory == nullptr)
        return false;
    m_Blocks[count].memory = memory;
    m_Blocks[count].usedOffset.store(0);
    m_Blocks[count].liveAllocations.store(0);
    m_BlockCount.store(count + 1);
    m_CurrentBlock.store(count);
    return true;
}

void* ThreadsafeLinearAllocator::AllocateOverflow(size_t need)
{
    m_OverflowCount.fetch_add(1);
    // A failure here is reported once, by the manager's caller of this
    // allocator, so requests that allow failure stay silent.
    void* raw = m_Manager.Allocate(need, 16, kMemTempOverflow, kAllocateOptionReturnNullIfOutOfMemory);
    if (raw == nullptr)
        m_OverflowCount.fetch_sub(1);
    return raw;
}

void* ThreadsafeLinearAllocator::Allocate(size_t size, size_t align)
{
    if (align == 0)
        align = 1;
    if (align > kMaxAlignment || size > static_cast<size_t>(-1) - align - 15)
        return nullptr;
    const size_t need = size + align + 15;
    char* raw = nullptr;
    int blockIndex = -1;
    while (need < m_BlockSize)
    {
        const int current = m_CurrentBlock.load();
        if (current < 0)
        {
            // No current block: the first request, or every block was busy.
            // Blocks are made on demand up to the maximum.
            Mutex::AutoLock lock(m_Mutex);
            if (m_CurrentBlock.load() < 0 && !MakeAnotherBlockCurrent(-1))
                break;
            continue;
        }
        Block& block = m_Blocks[current];
        block.liveAllocations.fetch_add(1);
        // A block may only be carved while it is current: it is reset (offset
        // back to 0) only while it is not, so this check keeps a late thread
        // from carving a block that is being reset.
        if (m_CurrentBlock.load() == current)
        {
            const uint32_t end = block.usedOffset.fetch_add(static_cast<uint32_t>(need)) + static_cast<uint32_t>(need);
            if (end >= need && end <= m_BlockSize)
            {
                raw = block.memory + end - need;
                blockIndex = current;
                break;
            }
        }
        block.liveAllocations.fetch_sub(1);
        Mutex::AutoLock lock(m_Mutex);
        if (m_CurrentBlock.load() == current && !MakeAnotherBlockCurrent(current))
        {
            m_CurrentBlock.store(-1);
            break;
        }
    }

    uint64_t tag;
    if (raw != nullptr)
    {
        tag = static_cast<uint64_t>(blockIndex);
    }
    else
    {
        raw = static_cast<char*>(AllocateOverflow(need));
        if (raw == nullptr)
            return nullptr;
        tag = kOverflowBit;
    }
    char* user = reinterpret_cast<char*>((reinterpret_cast<uintptr_t>(raw) + align + 15) & ~static_cast<uintptr_t>(align - 1));
    const uint32_t frame = m_FrameIndex.load() & 3;
    tag |= static_cast<uint64_t>(user - raw) << 9;
    tag |= kLiveMagic << 32;
    tag |= static_cast<uint64_t>(frame) << 60;
    LinearHeader* header = LinearHeaderOf(user);
    header->size = size;
    header->tag = tag;
    m_FrameAllocations[frame].fetch_add(1);
    return user;
}

bool ThreadsafeLinearAllocator::TryDeallocate(void* ptr)
{
    Deallocate(ptr);
    return true;
}

void ThreadsafeLinearAllocator::Deallocate(void* ptr)
{
    if (ptr == nullptr)
        return;
    LinearHeader* header = LinearHeaderOf(ptr);
    const uint64_t tag = header->tag;
    if (MagicOf(tag) != kLiveMagic)
    {
        ReportMemoryMessage(kMemoryErrorLogMode, "Invalid memory pointer was detected in ThreadsafeLinearAllocator::Deallocate!");
        return;
    }
    header->tag = WithMagic(tag, kFreedMagic);
    m_FrameAllocations[FrameOf(tag)].fetch_sub(1);
    if ((tag & kOverflowBit) != 0)
    {
        m_Manager.Deallocate(static_cast<char*>(ptr) - DistanceOf(tag), kMemTempOverflow);
        m_OverflowCount.fetch_sub(1);
        return;
    }
    const int index = static_cast<int>(tag & 0xFF);
    if (index >= m_BlockCount.load())
        return;
    Block& block = m_Blocks[index];
    if (block.liveAllocations.fetch_sub(1) == 1 && m_CurrentBlock.load() < 0)
    {
        Mutex::AutoLock lock(m_Mutex);
        if (m_CurrentBlock.load() < 0 && block.liveAllocations.load() == 0)
        {
            block.usedOffset.store(0);
            m_CurrentBlock.store(index);
        }
    }
}

void* ThreadsafeLinearAllocator::Reallocate(void* ptr, size_t size, size_t align)
{
    if (ptr == nullptr)
        return Allocate(size, align);
    if (align == 0)
        align = 1;
    LinearHeader* header = LinearHeaderOf(ptr);
    if (MagicOf(header->tag) != kLiveMagic)
    {
        ReportMemoryMessage(kMemoryErrorLogMode, "Invalid memory pointer was detected in ThreadsafeLinearAllocator::Deallocate!");
        return nullptr;
    }
    if (header->size >= size && (reinterpret_cast<uintptr_t>(ptr) & (align - 1)) == 0)
        return ptr;
    void* fresh = Allocate(size, align);
    if (fresh == nullptr)
        return nullptr;
    const size_t oldSize = header->size;
    memcpy(fresh, ptr, oldSize < size ? oldSize : size);
    Deallocate(ptr);
    return fresh;
}

bool ThreadsafeLinearAllocator::Contains(const void* ptr)
{
    const char* p = static_cast<const char*>(ptr);
    const int count = m_BlockCount.load();
    for (int i = 0; i < count; ++i)
    {
        if (p >= m_Blocks[i].memory && p < m_Blocks[i].memory + m_BlockSize)
            return true;
    }
    if (m_OverflowCount.load() > 0)
    {
        BaseAllocator* overflow = m_Manager.GetAllocator(kMemTempOverflow);
        return overflow != nullptr && overflow != this && overflow->Contains(ptr);
    }
    return false;
}

size_t ThreadsafeLinearAllocator::GetPtrSize(const void* ptr)
{
    return LinearHeaderOf(ptr)->size;
}

void ThreadsafeLinearAllocator::FrameMaintenance(bool cleanup)
{
    const uint32_t next = (m_FrameIndex.load() + 1) & 3;
    if (m_FrameAllocations[next].exchange(0) > 0 && m_LeakReports)
    {
        ReportMemoryMessage(kLeakWarningMode, "Internal: JobTempAlloc has allocations that are more than 4 frames old - this is not allowed and likely a leak");
        ReportMemoryMessage(kLeakWarningMode, "%s", kDebugHint);
    }
    m_FrameIndex.store(next);

    if (!cleanup)
        return;
    const int count = m_BlockCount.load();
    for (int i = 0; i < count; ++i)
    {
        if (m_Blocks[i].liveAllocations.load() > 0)
        {
            ReportMemoryMessage(kLeakWarningMode, "Internal: There are remaining Allocations on the JobTempAlloc. This is a leak, and will impact performance");
            ReportMemoryMessage(kLeakWarningMode, "%s", kDebugHint);
            break;
        }
    }
}

size_t ThreadsafeLinearAllocator::GetAllocatedMemorySize() const
{
    size_t used = 0;
    const int count = m_BlockCount.load();
    for (int i = 0; i < count; ++i)
    {
        if (m_Blocks[i].liveAllocations.load() > 0)
        {
            const uint32_t offset = m_Blocks[i].usedOffset.load();
            used += offset < m_BlockSize ? offset : m_BlockSize;
        }
    }
    return used;
}

size_t ThreadsafeLinearAllocator::GetReservedMemorySize() const
{
    return static_cast<size_t>(m_BlockSize) * static_cast<size_t>(m_BlockCount.load());
}

int32_t ThreadsafeLinearAllocator::GetNumberOfAllocations() const
{
    int32_t count = 0;
    for (const std::atomic<int32_t>& frame : m_FrameAllocations)
        count += frame.load();
    return count;
}
