#pragma once
// Bit sets kept as arrays of 32-bit words: bit i lives in word i / 32 at
// position i % 32. `n` is always a number of bits, except for
// FillWordsAllOnes, which takes words.
#include <cstddef>
#include <cstdint>

// (n + 31) / 32.
inline constexpr size_t BitWordCount(size_t n)
{
    return (n + 31) / 32;
}

// Sets `wordCount` words to all ones.
void FillWordsAllOnes(uint32_t* words, size_t wordCount);
// Zeroes the words of an n-bit set.
void ClearBitWords(uint32_t* words, size_t n);
// Copies the words of an n-bit set.
void CopyBitWords(const uint32_t* source, size_t n, uint32_t* destination);
// Clears in `destination`, word by word, every bit that is set in `source`.
void ClearBitsSetIn(const uint32_t* source, size_t n, uint32_t* destination);
