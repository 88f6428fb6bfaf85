#include "Runtime/Utilities/LzmaDecompression.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include <lzma/LzmaDec.h>
#include <cstring>
#include <new>

namespace
{
void* LzmaAllocFile(void*, size_t size)
{
    return size == 0 ? nullptr : NUVEX_MALLOC_NULL(kMemFile, size);
}

void LzmaFreeFile(void*, void* address)
{
    if (address != nullptr)
        NUVEX_FREE(kMemFile, address);
}

ISzAlloc s_LzmaFileAllocator = {&LzmaAllocFile, &LzmaFreeFile};

// The SDK's smallest dictionary; a header asking for less gets this much.
constexpr uint32_t kLzmaMinimumDictionary = 1u << 12;

class LzmaStreamState final : public CompressionStreamState
{
public:
    LzmaStreamState() { LzmaDec_Construct(&decoder); }

    // Frees the probabilities and the dictionary of the last header.
    void FreeBuffers()
    {
        if (headerRead)
            LzmaDec_Free(&decoder, &s_LzmaFileAllocator);
        headerRead = false;
        LzmaDec_Construct(&decoder);
    }

    CLzmaDec decoder;
    bool headerRead = false;
};
}

bool LzmaDecompressor::Decompress(const void* source, uint64_t* sourceSize, void* target, uint64_t* targetSize)
{
    if (sourceSize == nullptr || targetSize == nullptr || source == nullptr || *sourceSize < LZMA_PROPS_SIZE)
        return false;
    if (target == nullptr && *targetSize != 0)
        return false;

    const Byte* properties = static_cast<const Byte*>(source);
    SizeT streamSize = static_cast<SizeT>(*sourceSize - LZMA_PROPS_SIZE);
    SizeT written = static_cast<SizeT>(*targetSize);
    ELzmaStatus status = LZMA_STATUS_NOT_SPECIFIED;
    // The one-shot decoder uses the output as its dictionary; only the
    // probabilities are allocated.
    const SRes result = LzmaDecode(static_cast<Byte*>(target), &written, properties + LZMA_PROPS_SIZE, &streamSize,
                                   properties, LZMA_PROPS_SIZE, LZMA_FINISH_ANY, &status, &s_LzmaFileAllocator);
    if (result != SZ_OK)
        return false;
    *sourceSize = static_cast<uint64_t>(streamSize) + LZMA_PROPS_SIZE;
    *targetSize = static_cast<uint64_t>(written);
    return true;
}

bool LzmaDecompressor::ResetStreamState(CompressionStreamState*& state)
{
    if (state == nullptr)
    {
        state = NUVEX_NEW(LzmaStreamState, kMemFile)();
        return true;
    }
    LzmaStreamState* lzma = static_cast<LzmaStreamState*>(state);
    lzma->FreeBuffers();
    lzma->outputLimit = UINT64_MAX;
    return true;
}

void LzmaDecompressor::ReleaseStreamState(CompressionStreamState* state)
{
    if (state == nullptr)
        return;
    LzmaStreamState* lzma = static_cast<LzmaStreamState*>(state);
    lzma->FreeBuffers();
    NUVEX_DELETE(lzma, kMemFile);
}

bool LzmaDecompressor::DecompressStream(CompressionStreamState* state, const void* source, uint64_t* sourceSize,
                                        void* target, uint64_t* targetSize, bool finish)
{
    if (state == nullptr || sourceSize == nullptr || targetSize == nullptr)
        return false;
    if ((source == nullptr && *sourceSize != 0) || (target == nullptr && *targetSize != 0))
        return false;
    LzmaStreamState* lzma = static_cast<LzmaStreamState*>(state);
    const Byte* input = static_cast<const Byte*>(source);
    uint64_t consumed = 0;
    if (!lzma->headerRead)
    {
        if (*sourceSize < LZMA_PROPS_SIZE)
            return false;
        // The header's dictionary size is the encoder's window, often far
        // larger than the data; the decoder never needs more history than the
        // stream's own output, so a header cannot make it allocate more.
        Byte header[LZMA_PROPS_SIZE];
        memcpy(header, input, LZMA_PROPS_SIZE);
        uint32_t dictionary = static_cast<uint32_t>(header[1]) | static_cast<uint32_t>(header[2]) << 8
            | static_cast<uint32_t>(header[3]) << 16 | static_cast<uint32_t>(header[4]) << 24;
        const uint64_t limit = lzma->outputLimit < kLzmaMinimumDictionary ? kLzmaMinimumDictionary : lzma->outputLimit;
        if (dictionary > limit)
        {
            dictionary = static_cast<uint32_t>(limit);
            for (int b = 0; b < 4; ++b)
                header[1 + b] = static_cast<Byte>(dictionary >> (8 * b));
        }
        LzmaDec_Construct(&lzma->decoder);
        if (LzmaDec_Allocate(&lzma->decoder, header, LZMA_PROPS_SIZE, &s_LzmaFileAllocator) != SZ_OK)
            return false;
        LzmaDec_Init(&lzma->decoder);
        lzma->headerRead = true;
        consumed = LZMA_PROPS_SIZE;
    }

    Byte* output = static_cast<Byte*>(target);
    uint64_t produced = 0;
    const ELzmaFinishMode finishMode = finish ? LZMA_FINISH_END : LZMA_FINISH_ANY;
    while (produced < *targetSize)
    {
        SizeT outRoom = static_cast<SizeT>(*targetSize - produced);
        SizeT inAvailable = static_cast<SizeT>(*sourceSize - consumed);
        ELzmaStatus status = LZMA_STATUS_NOT_SPECIFIED;
        if (LzmaDec_DecodeToBuf(&lzma->decoder, output + produced, &outRoom, input + consumed, &inAvailable, finishMode,
                                &status) != SZ_OK)
            return false;
        consumed += inAvailable;
        produced += outRoom;
        if (status == LZMA_STATUS_FINISHED_WITH_MARK || status == LZMA_STATUS_NEEDS_MORE_INPUT)
            break;
        // A pass that neither consumes nor produces would repeat for ever (a
        // stream that ended early); what was decoded so far is the answer.
        if (inAvailable == 0 && outRoom == 0)
            break;
    }
    *sourceSize = consumed;
    *targetSize = produced;
    return true;
}
