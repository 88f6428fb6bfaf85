#pragma once
// The engine's growable array. Its storage is allocated under the array's
// memory label with the array's alignment. It can also wrap a caller's buffer
// without copying: the top bit of the capacity word marks storage that is not
// owned; such storage (and the elements in it) is never freed or destroyed by
// the array, and is copied into an owned block the first time it needs more
// room.
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>
#include "Runtime/Allocator/MemoryLabels.h"

namespace dynamic_array_detail
{
// Raw storage under a label; the bodies live in DynamicArray.cpp so that this
// header stays free of the allocator's declarations.
void* Allocate(size_t bytes, size_t align, MemLabelId label);
void* Reallocate(void* data, size_t bytes, size_t align, MemLabelId label);
void Free(void* data, MemLabelId label);
// The capacity after growing from `capacity` to hold at least `required`:
// double (1 from 0), or exactly `required` when doubling is short.
size_t GrownCapacity(size_t capacity, size_t required);
} // namespace dynamic_array_detail

template<typename T, size_t Align = alignof(T)>
class dynamic_array
{
public:
    typedef T value_type;
    typedef T* iterator;
    typedef const T* const_iterator;
    typedef size_t size_type;

    static constexpr size_t kExternalBit = static_cast<size_t>(1) << 63;
    static constexpr size_t kAlignment = Align < alignof(T) ? alignof(T) : Align;

    dynamic_array() : dynamic_array(kMemDynamicArray) {}
    explicit dynamic_array(MemLabelId label) : m_Data(nullptr), m_Label(label), m_Size(0), m_Capacity(0) {}
    dynamic_array(size_t count, const T& value, MemLabelId label = kMemDynamicArray) : dynamic_array(label) { resize_initialized(count, value); }
    // Copies keep the source's label; the copy always owns its storage.
    dynamic_array(const dynamic_array& other) : dynamic_array(other.m_Label) { assign(other.begin(), other.end()); }
    dynamic_array(dynamic_array&& other) noexcept : dynamic_array(other.m_Label) { swap(other); }
    ~dynamic_array() { release_storage(); }

    // The target keeps its label.
    dynamic_array& operator=(const dynamic_array& other)
    {
        if (this != &other)
            assign(other.begin(), other.end());
        return *this;
    }
    dynamic_array& operator=(dynamic_array&& other) noexcept
    {
        if (this == &other)
            return *this;
        if (other.m_Label == m_Label || !other.owns_data())
        {
            clear_dealloc();
            swap(other);
            return *this;
        }
        return *this = static_cast<const dynamic_array&>(other);
    }

    // Wraps `size` elements of a caller's buffer with room for `capacity`
    // (at least `size`). Owned storage is freed first.
    void assign_external(T* data, size_t size, size_t capacity)
    {
        clear_dealloc();
        m_Data = data;
        m_Size = size;
        m_Capacity = (capacity < size ? size : capacity) | kExternalBit;
    }
    void assign_external(T* begin, T* end) { assign_external(begin, static_cast<size_t>(end - begin), static_cast<size_t>(end - begin)); }

    // Replaces the elements with copies of [first, last).
    void assign(const T* first, const T* last)
    {
        clear();
        size_t count = static_cast<size_t>(last - first);
        reserve(count);
        for (size_t i = 0; i < count; ++i)
            new (m_Data + i) T(first[i]);
        m_Size = count;
    }

    // Ensures room for `n` elements. Owned storage is reallocated to exactly
    // `n`; outside storage is copied into a new owned block of `n`.
    void reserve(size_t n)
    {
        if (n <= capacity())
            return;
        reallocate(n);
    }

    void push_back(const T& value)
    {
        if (m_Size == capacity())
        {
            // `value` may live in this array: copy it before the storage moves.
            T copy(value);
            reallocate(dynamic_array_detail::GrownCapacity(capacity(), m_Size + 1));
            new (m_Data + m_Size) T(std::move(copy));
        }
        else
        {
            new (m_Data + m_Size) T(value);
        }
        ++m_Size;
    }
    void push_back(T&& value)
    {
        if (m_Size == capacity())
        {
            T moved(std::move(value));
            reallocate(dynamic_array_detail::GrownCapacity(capacity(), m_Size + 1));
            new (m_Data + m_Size) T(std::move(moved));
        }
        else
        {
            new (m_Data + m_Size) T(std::move(value));
        }
        ++m_Size;
    }
    template<typename... Args>
    T& emplace_back(Args&&... args)
    {
        if (m_Size == capacity())
        {
            T made(std::forward<Args>(args)...);
            reallocate(dynamic_array_detail::GrownCapacity(capacity(), m_Size + 1));
            new (m_Data + m_Size) T(std::move(made));
        }
        else
        {
            new (m_Data + m_Size) T(std::forward<Args>(args)...);
        }
        return m_Data[m_Size++];
    }
    void pop_back()
    {
        --m_Size;
        destroy_range(m_Data + m_Size, m_Data + m_Size + 1);
    }

    // Inserts a copy of `value` before `position`; answers the new element.
    iterator insert(iterator position, const T& value)
    {
        size_t index = static_cast<size_t>(position - m_Data);
        push_back(value);
        for (size_t i = m_Size - 1; i > index; --i)
            std::swap(m_Data[i], m_Data[i - 1]);
        return m_Data + index;
    }
    // Removes [first, last); answers the element after the removed ones.
    iterator erase(iterator first, iterator last)
    {
        size_t index = static_cast<size_t>(first - m_Data);
        size_t count = static_cast<size_t>(last - first);
        if (count == 0)
            return first;
        for (size_t i = index; i + count < m_Size; ++i)
            m_Data[i] = std::move(m_Data[i + count]);
        destroy_range(m_Data + m_Size - count, m_Data + m_Size);
        m_Size -= count;
        return m_Data + index;
    }
    iterator erase(iterator position) { return erase(position, position + 1); }

    // Grows with copies of `value` or shrinks to `n` elements.
    void resize_initialized(size_t n, const T& value = T())
    {
        if (n > m_Size)
        {
            if (n > capacity())
            {
                T copy(value);
                reallocate(n);
                construct_fill(n, copy);
            }
            else
            {
                construct_fill(n, value);
            }
        }
        else
        {
            destroy_range(m_Data + n, m_Data + m_Size);
        }
        m_Size = n;
    }
    // Grows or shrinks without initialising new elements (plain data only).
    void resize_uninitialized(size_t n)
    {
        static_assert(std::is_trivially_copyable<T>::value && std::is_trivially_destructible<T>::value,
                      "resize_uninitialized needs plain data");
        reserve(n);
        m_Size = n;
    }

    // Gives back the room beyond the elements: owned storage is reallocated
    // to exactly the size (freed when empty); outside storage is left alone.
    void shrink_to_fit()
    {
        if (!owns_data() || capacity() == m_Size)
            return;
        if (m_Size == 0)
            clear_dealloc();
        else
            reallocate(m_Size);
    }

    // Removes the elements and keeps the storage.
    void clear()
    {
        destroy_range(m_Data, m_Data + m_Size);
        m_Size = 0;
    }
    // Removes the elements, frees owned storage and forgets outside storage.
    void clear_dealloc()
    {
        release_storage();
        m_Data = nullptr;
        m_Size = 0;
        m_Capacity = 0;
    }

    void swap(dynamic_array& other) noexcept
    {
        std::swap(m_Data, other.m_Data);
        std::swap(m_Label, other.m_Label);
        std::swap(m_Size, other.m_Size);
        std::swap(m_Capacity, other.m_Capacity);
    }

    size_t size() const { return m_Size; }
    size_t capacity() const { return m_Capacity & ~kExternalBit; }
    bool empty() const { return m_Size == 0; }
    bool owns_data() const { return (m_Capacity & kExternalBit) == 0; }
    MemLabelId get_memory_label() const { return m_Label; }

    T* data() { return m_Data; }
    const T* data() const { return m_Data; }
    T& operator[](size_t i) { return m_Data[i]; }
    const T& operator[](size_t i) const { return m_Data[i]; }
    T& front() { return m_Data[0]; }
    const T& front() const { return m_Data[0]; }
    T& back() { return m_Data[m_Size - 1]; }
    const T& back() const { return m_Data[m_Size - 1]; }
    iterator begin() { return m_Data; }
    iterator end() { return m_Data + m_Size; }
    const_iterator begin() const { return m_Data; }
    const_iterator end() const { return m_Data + m_Size; }

private:
    // Elements in outside storage are the caller's: their destructors never
    // run here.
    void destroy_range(T* first, T* last)
    {
        if constexpr (!std::is_trivially_destructible<T>::value)
        {
            if (!owns_data())
                return;
            for (; first != last; ++first)
                first->~T();
        }
        else
        {
            (void)first;
            (void)last;
        }
    }

    void construct_fill(size_t n, const T& value)
    {
        for (size_t i = m_Size; i < n; ++i)
            new (m_Data + i) T(value);
    }

    // Owned storage only: the elements are the array's to destroy.
    void release_storage()
    {
        if (!owns_data())
            return;
        destroy_range(m_Data, m_Data + m_Size);
        if (m_Data != nullptr)
            dynamic_array_detail::Free(m_Data, m_Label);
    }

    // Moves the elements into owned storage of exactly `n` elements.
    void reallocate(size_t n)
    {
        if (owns_data() && std::is_trivially_copyable<T>::value)
        {
            m_Data = static_cast<T*>(dynamic_array_detail::Reallocate(m_Data, n * sizeof(T), kAlignment, m_Label));
            m_Capacity = n;
            return;
        }
        T* block = static_cast<T*>(dynamic_array_detail::Allocate(n * sizeof(T), kAlignment, m_Label));
        if (owns_data())
        {
            for (size_t i = 0; i < m_Size; ++i)
            {
                new (block + i) T(std::move(m_Data[i]));
                m_Data[i].~T();
            }
            if (m_Data != nullptr)
                dynamic_array_detail::Free(m_Data, m_Label);
        }
        else
        {
            // The outside storage stays the caller's: copy, never destroy.
            for (size_t i = 0; i < m_Size; ++i)
                new (block + i) T(m_Data[i]);
        }
        m_Data = block;
        m_Capacity = n;
    }

    T* m_Data;
    MemLabelId m_Label;
    size_t m_Size;
    size_t m_Capacity; // top bit: outside storage, not owned
};
