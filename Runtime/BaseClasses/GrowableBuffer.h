#pragma once
// A byte buffer with 64-byte aligned storage that grows by at least a fixed
// step: the storage of rendering command buffers. Not synchronised.
#include <cstddef>
#include "Runtime/Allocator/MemoryLabels.h"

class GrowableBuffer
{
public:
    static constexpr size_t kAlignment = 64;

    GrowableBuffer(MemLabelId label, size_t initialCapacity, size_t growthStep);
    // Takes the source's capacity under the source's label and its used bytes.
    GrowableBuffer(const GrowableBuffer& other);
    GrowableBuffer& operator=(const GrowableBuffer&) = delete;
    ~GrowableBuffer();

    // Makes room to write from `currentEnd` to `wantedEnd` (byte offsets):
    // the capacity grows by the larger of the growth step and the shortfall.
    void Grow(size_t currentEnd, size_t wantedEnd);

    char* GetData() { return m_Data; }
    const char* GetData() const { return m_Data; }
    size_t GetCapacity() const { return m_Capacity; }
    size_t GetSize() const { return m_Size; }
    // The number of bytes in use (at most the capacity).
    void SetSize(size_t size) { m_Size = size < m_Capacity ? size : m_Capacity; }
    MemLabelId GetMemoryLabel() const { return m_Label; }

private:
    MemLabelId m_Label;
    char* m_Data;
    size_t m_Capacity;
    size_t m_Size;
    size_t m_GrowthStep;
};
