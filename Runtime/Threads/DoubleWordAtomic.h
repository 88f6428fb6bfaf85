#pragma once
// A 128-bit word read and replaced as one unit, the building block of the
// tagged list heads: the pointer half and the counter half change together, so
// a compare-and-swap fails whenever either moved, which is what keeps a list
// pop free of the ABA problem.
//
// On x86-64 this needs cmpxchg16b (-mcx16). The legacy __sync builtins are
// used on purpose: with -mcx16 g++ expands them inline, whereas the __atomic
// and std::atomic forms of a 16-byte object go through libatomic, which may
// take a lock. Every call is a full barrier.
#include <cstdint>

#if defined(__x86_64__) && !defined(__GCC_HAVE_SYNC_COMPARE_AND_SWAP_16)
#error "The lock-free containers need a double-width compare-and-swap: build with -mcx16"
#endif

using DoubleWord = unsigned __int128;

inline DoubleWord MakeDoubleWord(uint64_t low, uint64_t high)
{
    return (static_cast<DoubleWord>(high) << 64) | low;
}

inline uint64_t LowHalf(DoubleWord word) { return static_cast<uint64_t>(word); }
inline uint64_t HighHalf(DoubleWord word) { return static_cast<uint64_t>(word >> 64); }

// When *word equals `expected`, replaces it by `desired`. Answers the value the
// word held before, which equals `expected` exactly when the swap happened.
// `word` must be 16-byte aligned.
inline DoubleWord CompareExchangeDoubleWord(DoubleWord* word, DoubleWord expected, DoubleWord desired)
{
    return __sync_val_compare_and_swap(word, expected, desired);
}

// Reads the whole word at once (a compare-and-swap that never changes it).
inline DoubleWord LoadDoubleWord(DoubleWord* word)
{
    return __sync_val_compare_and_swap(word, DoubleWord(0), DoubleWord(0));
}

// One half alone, read atomically but not together with the other half: for
// a quick look that writes nothing (an empty list, a tag). Whatever a decision
// needs both halves for must go through a compare-and-swap.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the low half is the first word");
typedef uint64_t __attribute__((may_alias)) DoubleWordHalf;
inline uint64_t LoadLowHalf(const DoubleWord* word)
{
    return __atomic_load_n(reinterpret_cast<const DoubleWordHalf*>(word), __ATOMIC_ACQUIRE);
}
inline uint64_t LoadHighHalf(const DoubleWord* word)
{
    return __atomic_load_n(reinterpret_cast<const DoubleWordHalf*>(word) + 1, __ATOMIC_ACQUIRE);
}

// Both halves, each read atomically, but not at one instant: a value that
// may never have been there. Only for the expected value of a following
// compare-and-swap, which fails on a torn value and hands back the real one;
// it saves a compare-and-swap that a consistent read would cost.
inline DoubleWord LoadDoubleWordTorn(const DoubleWord* word)
{
    const uint64_t low = LoadLowHalf(word);
    const uint64_t high = LoadHighHalf(word);
    return MakeDoubleWord(low, high);
}

// Replaces the whole word at once; answers the previous value. The first
// guess is a torn read: uncontended, that makes one compare-and-swap.
inline DoubleWord ExchangeDoubleWord(DoubleWord* word, DoubleWord desired)
{
    DoubleWord seen = LoadDoubleWordTorn(word);
    for (;;)
    {
        DoubleWord before = CompareExchangeDoubleWord(word, seen, desired);
        if (before == seen)
            return before;
        seen = before;
    }
}
