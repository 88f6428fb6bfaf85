#include "Runtime/BaseClasses/ConstantString.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/BaseClasses/CommonString.h"
#include <atomic>
#include <cstring>

namespace
{
// The header of a heap block; the characters follow it.
struct SharedTextHeader
{
    std::atomic<int32_t> referenceCount;
    int32_t label;
};
static_assert(sizeof(SharedTextHeader) == 8, "the characters follow the count and the label");

SharedTextHeader* HeaderOf(const char* text)
{
    return reinterpret_cast<SharedTextHeader*>(const_cast<char*>(text) - sizeof(SharedTextHeader));
}

bool IsHeapText(const char* text)
{
    return text != nullptr && !IsCommonStringPointer(text);
}

const char* EmptyText()
{
    return GetCommonStringBuffer() + kCommonStringEmptyOffset;
}
} // namespace

void ConstantString::Reset()
{
    Release();
    m_Text = EmptyText();
}

namespace
{
// True when the string already holds `text` as Assign would store it: the
// same pointer, or an equal copy under the same label (an object read again
// from the same data keeps its block), or the equal common word.
bool ConstantStringKeeps(const char* current, const char* text, MemLabelId label)
{
    if (current == nullptr)
        return false;
    if (current == text)
        return true;
    if (IsCommonStringPointer(text))
        return false;
    if (IsHeapText(current) && HeaderOf(current)->label != static_cast<int32_t>(label.identifier))
        return false;
    return std::strcmp(current, text) == 0;
}
} // namespace

void ConstantString::Assign(const char* text, MemLabelId label)
{
    if (text == nullptr)
        text = EmptyText();
    // Also keeps a string assigned its own characters, which releasing first
    // would free before they are read.
    if (ConstantStringKeeps(m_Text, text, label))
        return;
    Release();
    if (IsCommonStringPointer(text))
    {
        m_Text = text;
        return;
    }
    if (const char* word = CommonStringTable::Find(text))
    {
        m_Text = word;
        return;
    }
    const size_t length = std::strlen(text);
    void* memory = NUVEX_MALLOC_ALIGNED(label, sizeof(SharedTextHeader) + length + 1, 16);
    if (memory == nullptr)
    {
        m_Text = EmptyText();
        return;
    }
    SharedTextHeader* header = new (memory) SharedTextHeader{{1}, static_cast<int32_t>(label.identifier)};
    char* characters = reinterpret_cast<char*>(header + 1);
    std::memcpy(characters, text, length + 1);
    m_Text = characters;
}

void ConstantString::AssignCopy(const ConstantString& other)
{
    if (this == &other)
        return;
    Release();
    m_Text = other.m_Text;
    if (IsHeapText(m_Text))
        HeaderOf(m_Text)->referenceCount.fetch_add(1, std::memory_order_relaxed);
}

void ConstantString::Release()
{
    if (IsHeapText(m_Text))
    {
        SharedTextHeader* header = HeaderOf(m_Text);
        if (header->referenceCount.fetch_sub(1, std::memory_order_acq_rel) == 1)
        {
            const MemLabelId label(static_cast<MemLabelIdentifier>(header->label));
            header->~SharedTextHeader();
            NUVEX_FREE(label, header);
        }
    }
    m_Text = nullptr;
}

bool ConstantString::IsBuiltin() const
{
    return m_Text != nullptr && IsCommonStringPointer(m_Text);
}

int32_t ConstantString::GetReferenceCount() const
{
    return IsHeapText(m_Text) ? HeaderOf(m_Text)->referenceCount.load(std::memory_order_relaxed) : 0;
}
