#pragma once
// A self-relative pointer: the byte distance from the pointer itself to its
// pointee, 0 for null. A structure tree built with them can be stored,
// copied as one block and placed anywhere (see BlobWriter.h). Copying an
// OffsetPtr on its own would move it away from its pointee, so it cannot be
// copied.
#include <cstdint>

template<typename T>
class OffsetPtr
{
public:
    using element_type = T;

    OffsetPtr() = default;
    OffsetPtr(const OffsetPtr&) = delete;
    OffsetPtr& operator=(const OffsetPtr&) = delete;

    bool IsNull() const { return m_Offset == 0; }
    int64_t GetOffset() const { return m_Offset; }
    T* Get() const
    {
        if (m_Offset == 0)
            return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<intptr_t>(this) + static_cast<intptr_t>(m_Offset));
    }
    void Set(T* pointee)
    {
        m_Offset = pointee == nullptr ? 0 : static_cast<int64_t>(reinterpret_cast<intptr_t>(pointee) - reinterpret_cast<intptr_t>(this));
    }
    T& operator*() const { return *Get(); }
    T* operator->() const { return Get(); }
    T& operator[](size_t index) const { return Get()[index]; }

private:
    int64_t m_Offset = 0;
};
