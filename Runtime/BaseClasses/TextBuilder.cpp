#include "Runtime/BaseClasses/TextBuilder.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Utilities/StringFormatting.h"
#include <cstring>

ChunkedTextBuilder::ChunkedTextBuilder(MemLabelId label, size_t chunkSize)
    : m_Label(label), m_ChunkSize(chunkSize != 0 ? chunkSize : 1), m_Chunks(label)
{
}

ChunkedTextBuilder::~ChunkedTextBuilder()
{
    for (Chunk& chunk : m_Chunks)
        NUVEX_FREE(m_Label, chunk.data);
}

char* ChunkedTextBuilder::NextChunk(char*& end, bool wantMore)
{
    if (!wantMore)
    {
        if (!m_Chunks.empty())
        {
            Chunk& last = m_Chunks.back();
            last.used = static_cast<size_t>(end - last.data);
        }
        return end;
    }
    if (m_Chunks.empty() || m_Chunks.back().used == m_ChunkSize)
    {
        char* data = static_cast<char*>(NUVEX_MALLOC_ALIGNED(m_Label, m_ChunkSize, 16));
        if (data == nullptr)
        {
            end = nullptr;
            return nullptr;
        }
        m_Chunks.push_back(Chunk{data, 0});
    }
    Chunk& last = m_Chunks.back();
    end = last.data + m_ChunkSize;
    return last.data + last.used;
}

size_t ChunkedTextBuilder::GetLength() const
{
    size_t length = 0;
    for (const Chunk& chunk : m_Chunks)
        length += chunk.used;
    return length;
}

core::string ChunkedTextBuilder::ToString() const
{
    core::string text(m_Label);
    text.reserve(GetLength());
    for (const Chunk& chunk : m_Chunks)
        text.append(chunk.data, chunk.used);
    return text;
}

void TextBuilderAppend(ChunkedTextBuilder& builder, const char* text, size_t length)
{
    if (length == 0)
        return;
    while (length > 0)
    {
        char* end = nullptr;
        char* position = builder.NextChunk(end, true);
        if (position == nullptr)
            return;
        const size_t room = static_cast<size_t>(end - position);
        const size_t count = length < room ? length : room;
        std::memcpy(position, text, count);
        position += count;
        text += count;
        length -= count;
        // Reported after each chunk, so that a full chunk makes the next
        // request start a new one.
        builder.NextChunk(position, false);
    }
}

void TextBuilderAppendInt(ChunkedTextBuilder& builder, int32_t value)
{
    const core::string text = IntToString(value);
    TextBuilderAppend(builder, text.data(), text.size());
}

void TextBuilderAppendUInt(ChunkedTextBuilder& builder, uint32_t value)
{
    const core::string text = UnsignedIntToString(value);
    TextBuilderAppend(builder, text.data(), text.size());
}

void AppendCharRange(core::string& text, const char* first, const char* last)
{
    for (; first != last; ++first)
        text.push_back(*first);
}
