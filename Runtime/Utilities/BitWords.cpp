#include "Runtime/Utilities/BitWords.h"
#include <cstring>

void FillWordsAllOnes(uint32_t* words, size_t wordCount)
{
    for (size_t i = 0; i < wordCount; ++i)
        words[i] = 0xFFFFFFFFu;
}

void ClearBitWords(uint32_t* words, size_t n)
{
    const size_t count = BitWordCount(n);
    if (count != 0)
        memset(words, 0, count * sizeof(uint32_t));
}

void CopyBitWords(const uint32_t* source, size_t n, uint32_t* destination)
{
    const size_t count = BitWordCount(n);
    if (count != 0)
        memcpy(destination, source, count * sizeof(uint32_t));
}

void ClearBitsSetIn(const uint32_t* source, size_t n, uint32_t* destination)
{
    const size_t count = BitWordCount(n);
    for (size_t i = 0; i < count; ++i)
        destination[i] &= ~source[i];
}
