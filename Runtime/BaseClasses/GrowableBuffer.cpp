#include "Runtime/BaseClasses/GrowableBuffer.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include <cstring>

GrowableBuffer::GrowableBuffer(MemLabelId label, size_t initialCapacity, size_t growthStep)
    : m_Label(label), m_Data(nullptr), m_Capacity(0), m_Size(0), m_GrowthStep(growthStep)
{
    if (initialCapacity == 0)
        return;
    m_Data = static_cast<char*>(NUVEX_MALLOC_ALIGNED(label, initialCapacity, kAlignment));
    m_Capacity = m_Data != nullptr ? initialCapacity : 0;
}

GrowableBuffer::GrowableBuffer(const GrowableBuffer& other)
    : GrowableBuffer(other.m_Label, other.m_Capacity, other.m_GrowthStep)
{
    m_Size = other.m_Size < m_Capacity ? other.m_Size : m_Capacity;
    if (m_Size != 0)
        std::memcpy(m_Data, other.m_Data, m_Size);
}

GrowableBuffer::~GrowableBuffer()
{
    if (m_Data != nullptr)
        NUVEX_FREE(m_Label, m_Data);
}

void GrowableBuffer::Grow(size_t currentEnd, size_t wantedEnd)
{
    const size_t shortfall = wantedEnd > currentEnd ? wantedEnd - currentEnd : 0;
    const size_t capacity = m_Capacity + (m_GrowthStep > shortfall ? m_GrowthStep : shortfall);
    // A fresh aligned block: reallocation would not keep the 64-byte alignment.
    char* data = static_cast<char*>(NUVEX_MALLOC_ALIGNED(m_Label, capacity, kAlignment));
    if (data == nullptr)
        return;
    if (m_Size != 0)
        std::memcpy(data, m_Data, m_Size);
    if (m_Data != nullptr)
        NUVEX_FREE(m_Label, m_Data);
    m_Data = data;
    m_Capacity = capacity;
}
