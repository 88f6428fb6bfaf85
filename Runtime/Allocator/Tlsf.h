#pragma once
// Two-level segregated fit (TLSF) allocator over one pool of memory the
// caller provides: constant-time allocation and free with low fragmentation
// (the published algorithm of Masmano, Ripoll, Crespo and Real).
//
// Free blocks sit in size classes: a first level per power of two and 32
// second-level subdivisions of each, found through two bitmaps. Every block
// has a 16-byte header (previous physical block, size and two flag bits);
// payloads are 16-byte aligned and their sizes multiples of 16. Not
// thread-safe: the owner locks around every call.
#include <cstddef>

struct TlsfControl;
typedef TlsfControl* TlsfHandle;

// Largest request a pool serves (pools hold at most 4 GiB).
inline constexpr size_t kTlsfMaxAllocationSize = static_cast<size_t>(1) << 31;

// Bytes of `bytes` that go to the control structure and the pool's first
// and last headers.
size_t TlsfOverhead();
// Builds the control structure at the start of `memory` (16-byte aligned)
// and one free block over the rest. Null when the memory is too small,
// misaligned or larger than 4 GiB.
TlsfHandle TlsfCreateWithPool(void* memory, size_t bytes);
// The memory stays the caller's; nothing is freed.
void TlsfDestroy(TlsfHandle tlsf);

// Null when no free block is large enough.
void* TlsfMalloc(TlsfHandle tlsf, size_t size);
// `align` is a power of two.
void* TlsfMemalign(TlsfHandle tlsf, size_t align, size_t size);
// Grows or shrinks in place when it can, else moves the block; a null
// answer leaves the old block as it was. Size 0 frees and answers null.
void* TlsfRealloc(TlsfHandle tlsf, void* ptr, size_t size);
void* TlsfReallocAligned(TlsfHandle tlsf, void* ptr, size_t align, size_t size);
void TlsfFree(TlsfHandle tlsf, void* ptr);
// Usable bytes of a block (at least the requested size).
size_t TlsfBlockSize(const void* ptr);

// Checks bitmaps and free lists against each other; answers the number of
// inconsistencies found (0 for a sound structure).
int TlsfCheck(TlsfHandle tlsf);
typedef void (*TlsfWalker)(void* ptr, size_t size, bool used, void* user);
// Visits every block of the pool in address order and checks the physical
// links; answers the number of inconsistencies. The walker may be null.
int TlsfWalkPool(TlsfHandle tlsf, TlsfWalker walker, void* user);
