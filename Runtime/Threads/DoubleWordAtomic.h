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

// Replaces the whole word at once; answers the previous value.
inline DoubleWord ExchangeDoubleWord(DoubleWord* word, DoubleWord desired)
{
    DoubleWord seen = LoadDoubleWord(word);
    for (;;)
    {
        DoubleWord before = CompareExchangeDoubleWord(word, seen, desired);
        if (before == seen)
            return before;
        seen = before;
    }
}
