#include "Runtime/Utilities/LzmaDecompression.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include <lzma/LzmaDec.h>

namespace
{
// The decoder's probability tables come from the temporary allocator and
// live for one call.
void* LzmaAlloc(void*, size_t size)
{
    return size == 0 ? nullptr : NUVEX_MALLOC_NULL(kMemTempAlloc, size);
}

void LzmaFree(void*, void* address)
{
    if (address != nullptr)
        NUVEX_FREE(kMemTempAlloc, address);
}

ISzAlloc s_LzmaAllocator = {&LzmaAlloc, &LzmaFree};
}

bool LzmaDecompressor::DecompressMemory(const void* src, size_t srcSize, void* dst, size_t* dstSize)
{
    if (dstSize == nullptr || src == nullptr || srcSize < LZMA_PROPS_SIZE)
        return false;
    if (dst == nullptr && *dstSize != 0)
        return false;

    const Byte* properties = static_cast<const Byte*>(src);
    SizeT streamSize = srcSize - LZMA_PROPS_SIZE;
    SizeT written = *dstSize;
    ELzmaStatus status = LZMA_STATUS_NOT_SPECIFIED;
    const SRes result = LzmaDecode(static_cast<Byte*>(dst), &written, properties + LZMA_PROPS_SIZE, &streamSize,
                                   properties, LZMA_PROPS_SIZE, LZMA_FINISH_END, &status, &s_LzmaAllocator);
    if (result != SZ_OK)
        return false;
    // Without an end mark the stream must fill the block exactly; with one it
    // may end earlier.
    const bool complete = status == LZMA_STATUS_FINISHED_WITH_MARK
        || (status == LZMA_STATUS_MAYBE_FINISHED_WITHOUT_MARK && written == *dstSize);
    if (!complete)
        return false;
    *dstSize = written;
    return true;
}
