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

void ConstantString::Assign(const char* text, MemLabelId label)
{
    Release();
    if (text == nullptr)
        text = EmptyText();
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
