#pragma once
// Text assembled in fixed-size chunks (shader source generation, texture
// format names, a JSON writer), and helpers that append to it. Not
// synchronised.
#include <cstddef>
#include <cstdint>
#include "Runtime/Allocator/MemoryLabels.h"
#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Utilities/DynamicArray.h"

class ChunkedTextBuilder
{
public:
    ChunkedTextBuilder(MemLabelId label, size_t chunkSize);
    ~ChunkedTextBuilder();
    ChunkedTextBuilder(const ChunkedTextBuilder&) = delete;
    ChunkedTextBuilder& operator=(const ChunkedTextBuilder&) = delete;

    // With `wantMore`: answers the current write position and sets `end` to
    // the end of the current chunk, starting a new chunk when the current one
    // is full. Without: records `end` as the current chunk's used end.
    char* NextChunk(char*& end, bool wantMore);

    size_t GetLength() const;
    // All chunks' text in order.
    core::string ToString() const;

private:
    struct Chunk
    {
        char* data;
        size_t used;
    };
    MemLabelId m_Label;
    size_t m_ChunkSize;
    dynamic_array<Chunk> m_Chunks;
};

// Appends `length` bytes, chunk by chunk; 0 does nothing.
void TextBuilderAppend(ChunkedTextBuilder& builder, const char* text, size_t length);
// "%i" and "%u".
void TextBuilderAppendInt(ChunkedTextBuilder& builder, int32_t value);
void TextBuilderAppendUInt(ChunkedTextBuilder& builder, uint32_t value);

// Appends the characters of [first, last) one at a time.
void AppendCharRange(core::string& text, const char* first, const char* last);
