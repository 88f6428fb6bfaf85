#include "Runtime/Allocator/Tlsf.h"
#include <cstdint>
#include <cstring>

namespace
{
constexpr unsigned kAlignLog2 = 4;
constexpr size_t kAlignSize = static_cast<size_t>(1) << kAlignLog2;
constexpr unsigned kSlIndexCountLog2 = 5;
constexpr unsigned kSlIndexCount = 1u << kSlIndexCountLog2;
// Sizes below 2^kFlIndexShift share first level 0, split linearly in steps
// of kAlignSize; above it every power of two is one first level.
constexpr unsigned kFlIndexShift = kSlIndexCountLog2 + kAlignLog2;
constexpr unsigned kFlIndexMax = 32;
constexpr unsigned kFlIndexCount = kFlIndexMax - kFlIndexShift + 1;
constexpr size_t kSmallBlockSize = static_cast<size_t>(1) << kFlIndexShift;
constexpr size_t kTlsfMaxBlockSize = (static_cast<size_t>(1) << kFlIndexMax) - kAlignSize;

constexpr size_t kFreeBit = 1;
constexpr size_t kPrevFreeBit = 2;
constexpr size_t kFlagMask = kFreeBit | kPrevFreeBit;

// The two link fields live in the payload of free blocks only.
struct BlockHeader
{
    BlockHeader* prevPhys; // valid while the previous block is free
    size_t size;           // payload bytes | flags
    BlockHeader* nextFree;
    BlockHeader* prevFree;
};
constexpr size_t kTlsfHeaderSize = 2 * sizeof(void*);
constexpr size_t kMinBlockSize = 2 * sizeof(void*);
static_assert(kTlsfHeaderSize == kAlignSize, "payloads stay aligned only with a header of one alignment unit");
}

struct TlsfControl
{
    uint32_t flBitmap;
    uint32_t slBitmap[kFlIndexCount];
    BlockHeader* blocks[kFlIndexCount][kSlIndexCount];
    BlockHeader* firstBlock;
    char* poolEnd;
};

namespace
{
inline int HighestBit(uint64_t x) { return 63 - __builtin_clzll(x); }
inline int LowestBit(uint32_t x) { return __builtin_ctz(x); }

inline size_t SizeOf(const BlockHeader* b) { return b->size & ~kFlagMask; }
inline void SetSize(BlockHeader* b, size_t size) { b->size = size | (b->size & kFlagMask); }
inline bool IsFree(const BlockHeader* b) { return (b->size & kFreeBit) != 0; }
inline bool IsPrevFree(const BlockHeader* b) { return (b->size & kPrevFreeBit) != 0; }
inline bool IsLast(const BlockHeader* b) { return SizeOf(b) == 0; }
inline void SetFree(BlockHeader* b) { b->size |= kFreeBit; }
inline void SetUsed(BlockHeader* b) { b->size &= ~kFreeBit; }
inline void SetPrevFree(BlockHeader* b) { b->size |= kPrevFreeBit; }
inline void SetPrevUsed(BlockHeader* b) { b->size &= ~kPrevFreeBit; }

inline void* Payload(const BlockHeader* b) { return reinterpret_cast<char*>(const_cast<BlockHeader*>(b)) + kTlsfHeaderSize; }
inline BlockHeader* FromPayload(const void* p) { return reinterpret_cast<BlockHeader*>(const_cast<char*>(static_cast<const char*>(p)) - kTlsfHeaderSize); }
inline BlockHeader* OffsetToBlock(const void* p, size_t offset) { return reinterpret_cast<BlockHeader*>(const_cast<char*>(static_cast<const char*>(p)) + offset); }
inline BlockHeader* NextPhys(const BlockHeader* b) { return OffsetToBlock(Payload(b), SizeOf(b)); }

inline BlockHeader* LinkNext(BlockHeader* b)
{
    BlockHeader* next = NextPhys(b);
    next->prevPhys = b;
    return next;
}

inline void MarkAsFree(BlockHeader* b)
{
    BlockHeader* next = LinkNext(b);
    SetPrevFree(next);
    SetFree(b);
}

inline void MarkAsUsed(BlockHeader* b)
{
    SetPrevUsed(NextPhys(b));
    SetUsed(b);
}

inline size_t AlignUp(size_t x, size_t align) { return (x + (align - 1)) & ~(align - 1); }
inline char* AlignPtr(const void* p, size_t align)
{
    return reinterpret_cast<char*>((reinterpret_cast<uintptr_t>(p) + (align - 1)) & ~static_cast<uintptr_t>(align - 1));
}

// 0 for requests too large to serve.
inline size_t AdjustRequestSize(size_t size)
{
    if (size > kTlsfMaxAllocationSize)
        return 0;
    const size_t aligned = AlignUp(size, kAlignSize);
    return aligned < kMinBlockSize ? kMinBlockSize : aligned;
}

inline void MappingInsert(size_t size, unsigned& fl, unsigned& sl)
{
    if (size < kSmallBlockSize)
    {
        fl = 0;
        sl = static_cast<unsigned>(size / (kSmallBlockSize / kSlIndexCount));
    }
    else
    {
        const int high = HighestBit(size);
        sl = static_cast<unsigned>(size >> (high - kSlIndexCountLog2)) ^ kSlIndexCount;
        fl = static_cast<unsigned>(high - (kFlIndexShift - 1));
    }
}

// Rounds the size up to the next class so that any block of the class found
// is large enough.
inline void MappingSearch(size_t size, unsigned& fl, unsigned& sl)
{
    if (size >= kSmallBlockSize)
        size += (static_cast<size_t>(1) << (HighestBit(size) - kSlIndexCountLog2)) - 1;
    MappingInsert(size, fl, sl);
}

BlockHeader* SearchSuitableBlock(TlsfControl* control, unsigned& fl, unsigned& sl)
{
    uint32_t slMap = control->slBitmap[fl] & (~0u << sl);
    if (slMap == 0)
    {
        const uint32_t flMap = fl + 1 < 32 ? control->flBitmap & (~0u << (fl + 1)) : 0;
        if (flMap == 0)
            return nullptr;
        fl = static_cast<unsigned>(LowestBit(flMap));
        slMap = control->slBitmap[fl];
    }
    sl = static_cast<unsigned>(LowestBit(slMap));
    return control->blocks[fl][sl];
}

void RemoveFreeBlock(TlsfControl* control, BlockHeader* b, unsigned fl, unsigned sl)
{
    BlockHeader* prev = b->prevFree;
    BlockHeader* next = b->nextFree;
    if (next != nullptr)
        next->prevFree = prev;
    if (prev != nullptr)
        prev->nextFree = next;
    if (control->blocks[fl][sl] == b)
    {
        control->blocks[fl][sl] = next;
        if (next == nullptr)
        {
            control->slBitmap[fl] &= ~(1u << sl);
            if (control->slBitmap[fl] == 0)
                control->flBitmap &= ~(1u << fl);
        }
    }
}

void InsertFreeBlock(TlsfControl* control, BlockHeader* b, unsigned fl, unsigned sl)
{
    BlockHeader* current = control->blocks[fl][sl];
    b->nextFree = current;
    b->prevFree = nullptr;
    if (current != nullptr)
        current->prevFree = b;
    control->blocks[fl][sl] = b;
    control->flBitmap |= 1u << fl;
    control->slBitmap[fl] |= 1u << sl;
}

void BlockRemove(TlsfControl* control, BlockHeader* b)
{
    unsigned fl, sl;
    MappingInsert(SizeOf(b), fl, sl);
    RemoveFreeBlock(control, b, fl, sl);
}

void BlockInsert(TlsfControl* control, BlockHeader* b)
{
    unsigned fl, sl;
    MappingInsert(SizeOf(b), fl, sl);
    InsertFreeBlock(control, b, fl, sl);
}

inline bool CanSplit(const BlockHeader* b, size_t size) { return SizeOf(b) >= size + kTlsfHeaderSize + kMinBlockSize; }

// Cuts `b` after `size` payload bytes; the remainder becomes a free block
// (not yet in a list). Answers the remainder.
BlockHeader* Split(BlockHeader* b, size_t size)
{
    BlockHeader* remaining = OffsetToBlock(Payload(b), size);
    const size_t remainingSize = SizeOf(b) - (size + kTlsfHeaderSize);
    remaining->size = remainingSize;
    SetSize(b, size);
    MarkAsFree(remaining);
    return remaining;
}

// `prev` takes over `b` (both physically adjacent, `prev` first).
BlockHeader* Absorb(BlockHeader* prev, BlockHeader* b)
{
    SetSize(prev, SizeOf(prev) + SizeOf(b) + kTlsfHeaderSize);
    LinkNext(prev);
    return prev;
}

BlockHeader* MergePrev(TlsfControl* control, BlockHeader* b)
{
    if (IsPrevFree(b))
    {
        BlockHeader* prev = b->prevPhys;
        BlockRemove(control, prev);
        b = Absorb(prev, b);
    }
    return b;
}

BlockHeader* MergeNext(TlsfControl* control, BlockHeader* b)
{
    BlockHeader* next = NextPhys(b);
    if (IsFree(next))
    {
        BlockRemove(control, next);
        b = Absorb(b, next);
    }
    return b;
}

// `b` is free and out of the lists: give back what lies beyond `size`.
void TrimFree(TlsfControl* control, BlockHeader* b, size_t size)
{
    if (CanSplit(b, size))
    {
        BlockHeader* remaining = Split(b, size);
        LinkNext(b);
        SetPrevFree(remaining);
        BlockInsert(control, remaining);
    }
}

// `b` is in use: give back what lies beyond `size`.
void TrimUsed(TlsfControl* control, BlockHeader* b, size_t size)
{
    if (CanSplit(b, size))
    {
        BlockHeader* remaining = Split(b, size);
        SetPrevUsed(remaining);
        remaining = MergeNext(control, remaining);
        BlockInsert(control, remaining);
    }
}

// `b` is free and out of the lists: keep its first `size` payload bytes as a
// free block and answer the block that follows them.
BlockHeader* TrimFreeLeading(TlsfControl* control, BlockHeader* b, size_t size)
{
    BlockHeader* remaining = b;
    if (CanSplit(b, size))
    {
        remaining = Split(b, size);
        SetPrevFree(remaining);
        LinkNext(b);
        BlockInsert(control, b);
    }
    return remaining;
}

BlockHeader* LocateFree(TlsfControl* control, size_t size)
{
    unsigned fl = 0, sl = 0;
    MappingSearch(size, fl, sl);
    if (fl >= kFlIndexCount)
        return nullptr;
    BlockHeader* b = SearchSuitableBlock(control, fl, sl);
    if (b != nullptr)
        RemoveFreeBlock(control, b, fl, sl);
    return b;
}

void* PrepareUsed(TlsfControl* control, BlockHeader* b, size_t size)
{
    if (b == nullptr)
        return nullptr;
    TrimFree(control, b, size);
    MarkAsUsed(b);
    return Payload(b);
}

// Resizes in place when the block (plus a free successor) can hold `size`.
bool ResizeInPlace(TlsfControl* control, BlockHeader* b, size_t adjusted)
{
    const size_t current = SizeOf(b);
    if (adjusted > current)
    {
        BlockHeader* next = NextPhys(b);
        if (!IsFree(next) || adjusted > current + SizeOf(next) + kTlsfHeaderSize)
            return false;
        MergeNext(control, b);
        MarkAsUsed(b);
    }
    TrimUsed(control, b, adjusted);
    return true;
}
}

size_t TlsfOverhead()
{
    return AlignUp(sizeof(TlsfControl), kAlignSize) + 2 * kTlsfHeaderSize;
}

TlsfHandle TlsfCreateWithPool(void* memory, size_t bytes)
{
    if (memory == nullptr || (reinterpret_cast<uintptr_t>(memory) & (kAlignSize - 1)) != 0)
        return nullptr;
    const size_t controlSize = AlignUp(sizeof(TlsfControl), kAlignSize);
    if (bytes < controlSize + 2 * kTlsfHeaderSize + kMinBlockSize)
        return nullptr;
    const size_t poolBytes = (bytes - controlSize) & ~(kAlignSize - 1);
    const size_t blockSize = poolBytes - 2 * kTlsfHeaderSize;
    if (blockSize > kTlsfMaxBlockSize)
        return nullptr;

    TlsfControl* control = static_cast<TlsfControl*>(memory);
    memset(control, 0, sizeof(TlsfControl));
    char* pool = static_cast<char*>(memory) + controlSize;
    control->poolEnd = pool + poolBytes;

    // One free block over the pool, then a zero-sized used block that stops
    // merges and walks at the end.
    BlockHeader* b = reinterpret_cast<BlockHeader*>(pool);
    b->prevPhys = nullptr;
    b->size = blockSize;
    SetFree(b);
    BlockInsert(control, b);
    BlockHeader* last = LinkNext(b);
    last->size = 0;
    SetPrevFree(last);
    control->firstBlock = b;
    return control;
}

void TlsfDestroy(TlsfHandle)
{
}

void* TlsfMalloc(TlsfHandle control, size_t size)
{
    const size_t adjusted = AdjustRequestSize(size);
    if (adjusted == 0)
        return nullptr;
    return PrepareUsed(control, LocateFree(control, adjusted), adjusted);
}

void* TlsfMemalign(TlsfHandle control, size_t align, size_t size)
{
    if (align <= kAlignSize)
        return TlsfMalloc(control, size);
    const size_t adjusted = AdjustRequestSize(size);
    if (adjusted == 0 || align > kTlsfMaxAllocationSize)
        return nullptr;
    // Room for the worst misalignment plus a free block in front of the
    // aligned one, so the leading gap can always be given back.
    constexpr size_t gapMinimum = kTlsfHeaderSize + kMinBlockSize;
    const size_t withGap = AdjustRequestSize(adjusted + align + gapMinimum);
    if (withGap == 0)
        return nullptr;
    BlockHeader* b = LocateFree(control, withGap);
    if (b == nullptr)
        return nullptr;

    char* payload = static_cast<char*>(Payload(b));
    char* aligned = AlignPtr(payload, align);
    size_t gap = static_cast<size_t>(aligned - payload);
    if (gap != 0 && gap < gapMinimum)
    {
        const size_t remain = gapMinimum - gap;
        const size_t offset = remain > align ? remain : align;
        aligned = AlignPtr(aligned + offset, align);
        gap = static_cast<size_t>(aligned - payload);
    }
    if (gap != 0)
        b = TrimFreeLeading(control, b, gap - kTlsfHeaderSize);
    return PrepareUsed(control, b, adjusted);
}

void TlsfFree(TlsfHandle control, void* ptr)
{
    if (ptr == nullptr)
        return;
    BlockHeader* b = FromPayload(ptr);
    if (IsFree(b))
        return;
    MarkAsFree(b);
    b = MergePrev(control, b);
    b = MergeNext(control, b);
    BlockInsert(control, b);
}

void* TlsfReallocAligned(TlsfHandle control, void* ptr, size_t align, size_t size)
{
    if (ptr == nullptr)
        return TlsfMemalign(control, align, size);
    if (size == 0)
    {
        TlsfFree(control, ptr);
        return nullptr;
    }
    const size_t adjusted = AdjustRequestSize(size);
    if (adjusted == 0)
        return nullptr;
    BlockHeader* b = FromPayload(ptr);
    const bool alignedEnough = (reinterpret_cast<uintptr_t>(ptr) & (align - 1)) == 0;
    if (alignedEnough && ResizeInPlace(control, b, adjusted))
        return ptr;

    const size_t current = SizeOf(b);
    void* moved = TlsfMemalign(control, align, size);
    if (moved == nullptr)
        return nullptr;
    memcpy(moved, ptr, current < size ? current : size);
    TlsfFree(control, ptr);
    return moved;
}

void* TlsfRealloc(TlsfHandle control, void* ptr, size_t size)
{
    return TlsfReallocAligned(control, ptr, kAlignSize, size);
}

size_t TlsfBlockSize(const void* ptr)
{
    return ptr ? SizeOf(FromPayload(ptr)) : 0;
}

int TlsfCheck(TlsfHandle control)
{
    int errors = 0;
    for (unsigned i = 0; i < kFlIndexCount; ++i)
    {
        for (unsigned j = 0; j < kSlIndexCount; ++j)
        {
            const bool flSet = (control->flBitmap & (1u << i)) != 0;
            const uint32_t slList = control->slBitmap[i];
            const bool slSet = (slList & (1u << j)) != 0;
            const BlockHeader* b = control->blocks[i][j];
            if (!flSet && slList != 0)
                ++errors;
            if (slSet != (b != nullptr))
                ++errors;
            for (; b != nullptr; b = b->nextFree)
            {
                if (!IsFree(b) || IsPrevFree(b) || SizeOf(b) < kMinBlockSize)
                    ++errors;
                const BlockHeader* next = NextPhys(b);
                if (IsFree(next) || !IsPrevFree(next))
                    ++errors;
                unsigned fl, sl;
                MappingInsert(SizeOf(b), fl, sl);
                if (fl != i || sl != j)
                    ++errors;
                if (b->nextFree != nullptr && b->nextFree->prevFree != b)
                    ++errors;
            }
        }
    }
    return errors;
}

int TlsfWalkPool(TlsfHandle control, TlsfWalker walker, void* user)
{
    int errors = 0;
    const BlockHeader* prev = nullptr;
    const BlockHeader* b = control->firstBlock;
    while (reinterpret_cast<const char*>(b) + kTlsfHeaderSize <= control->poolEnd && !IsLast(b))
    {
        if (prev != nullptr)
        {
            if (IsPrevFree(b) != IsFree(prev))
                ++errors;
            if (IsFree(prev) && (IsFree(b) || b->prevPhys != prev))
                ++errors;
        }
        if (walker != nullptr)
            walker(Payload(b), SizeOf(b), !IsFree(b), user);
        prev = b;
        b = NextPhys(b);
    }
    // The walk must end on the closing block, flush with the pool's end.
    if (reinterpret_cast<const char*>(b) + kTlsfHeaderSize != control->poolEnd || !IsLast(b))
        ++errors;
    return errors;
}
