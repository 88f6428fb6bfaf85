#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include <cstdint>
#include <cstring>
#include <string>

namespace core
{
namespace
{
// Heap text: n characters plus the terminator, 16-byte aligned.
template<typename T>
T* AllocateText(size_t n, MemLabelId label)
{
    return static_cast<T*>(MallocInternal((n + 1) * sizeof(T), 16, label, kAllocateOptionNone, __FILE__, __LINE__));
}

template<typename T>
T* ReallocateText(T* text, size_t n, MemLabelId label)
{
    return static_cast<T*>(ReallocInternal(text, (n + 1) * sizeof(T), 16, label, kAllocateOptionNone, __FILE__, __LINE__));
}

template<typename T>
size_t MeasureText(const T* text)
{
    return text != nullptr ? std::char_traits<T>::length(text) : 0;
}

template<typename T>
void CopyChars(T* dest, const T* src, size_t n)
{
    if (n != 0)
        memcpy(dest, src, n * sizeof(T));
}

template<typename T>
void MoveChars(T* dest, const T* src, size_t n)
{
    if (n != 0)
        memmove(dest, src, n * sizeof(T));
}
} // namespace

template<typename T, typename S>
void basic_string<T, S>::init_empty(MemLabelId label)
{
    this->m_Data = nullptr;
    this->m_InlineText[0] = T();
    this->m_Size = 0;
    this->m_Label = label;
}

template<typename T, typename S>
basic_string<T, S>::basic_string(MemLabelId label)
{
    init_empty(label);
}

template<typename T, typename S>
basic_string<T, S>::basic_string(const T* text, MemLabelId label)
{
    init_empty(label);
    assign(text, MeasureText(text));
}

template<typename T, typename S>
basic_string<T, S>::basic_string(const T* text, size_type length, MemLabelId label)
{
    init_empty(label);
    assign(text, length);
}

template<typename T, typename S>
basic_string<T, S>::basic_string(view_type text, MemLabelId label)
{
    init_empty(label);
    assign(text.data(), text.size());
}

template<typename T, typename S>
basic_string<T, S>::basic_string(const basic_string& other)
{
    init_empty(other.m_Label);
    *this = other;
}

template<typename T, typename S>
basic_string<T, S>::basic_string(const basic_string& other, MemLabelId label)
{
    init_empty(label);
    *this = other;
}

template<typename T, typename S>
basic_string<T, S>::basic_string(basic_string&& other) noexcept
{
    init_empty(other.m_Label);
    swap(other);
}

template<typename T, typename S>
basic_string<T, S>::~basic_string()
{
    deallocate();
}

template<typename T, typename S>
basic_string<T, S>& basic_string<T, S>::operator=(const basic_string& other)
{
    if (this == &other)
        return *this;
    if (other.is_external())
        return assign_external(other.m_Data, other.m_Size);
    return assign(other.data(), other.size());
}

template<typename T, typename S>
basic_string<T, S>& basic_string<T, S>::operator=(basic_string&& other) noexcept
{
    if (this == &other)
        return *this;
    // Heap text can only change hands between strings of the same label.
    if (other.is_heap() && other.m_Label == this->m_Label)
    {
        deallocate();
        swap(other);
        return *this;
    }
    return *this = static_cast<const basic_string&>(other);
}

template<typename T, typename S>
bool basic_string<T, S>::points_into_text(const T* p) const
{
    uintptr_t begin = reinterpret_cast<uintptr_t>(data());
    uintptr_t at = reinterpret_cast<uintptr_t>(p);
    return at >= begin && at <= begin + this->m_Size * sizeof(T);
}

template<typename T, typename S>
basic_string<T, S>& basic_string<T, S>::assign(const T* text, size_type length)
{
    if (text == nullptr)
        length = 0;

    if (length != 0 && owns_data() && points_into_text(text))
    {
        // A part of the own text: move it to the front, never past the end.
        size_type offset = static_cast<size_type>(text - data());
        if (length > this->m_Size - offset)
            length = this->m_Size - offset;
        T* own = mutable_data();
        MoveChars(own, text, length);
        set_size(length);
        return *this;
    }

    if (is_external())
        init_empty(this->m_Label); // the outside text is not ours to free

    if (this->m_Data == nullptr)
    {
        if (length <= S::kInlineCapacity)
        {
            CopyChars(this->m_InlineText, text, length);
            set_size(length);
            return *this;
        }
        T* block = AllocateText<T>(length, this->m_Label);
        CopyChars(block, text, length);
        this->m_Data = block;
        this->m_Capacity = length;
        set_size(length);
        return *this;
    }

    if (this->m_Capacity < length)
    {
        // Copy before freeing: `text` may still point into the old block.
        T* block = AllocateText<T>(length, this->m_Label);
        CopyChars(block, text, length);
        FreeAllocInternal(this->m_Data, this->m_Label);
        this->m_Data = block;
        this->m_Capacity = length;
        set_size(length);
        return *this;
    }
    MoveChars(this->m_Data, text, length);
    set_size(length);
    return *this;
}

template<typename T, typename S>
basic_string<T, S>& basic_string<T, S>::assign(const T* text)
{
    return assign(text, MeasureText(text));
}

template<typename T, typename S>
basic_string<T, S>& basic_string<T, S>::assign_external(const T* text, size_type length)
{
    if (text == nullptr)
    {
        deallocate();
        return *this;
    }
    if (is_heap())
        FreeAllocInternal(this->m_Data, this->m_Label);
    this->m_Data = const_cast<T*>(text);
    this->m_Capacity = 0;
    this->m_Size = length;
    return *this;
}

template<typename T, typename S>
basic_string<T, S>& basic_string<T, S>::assign_external(const T* text)
{
    return assign_external(text, MeasureText(text));
}

template<typename T, typename S>
typename basic_string<T, S>::size_type basic_string<T, S>::capacity() const
{
    if (this->m_Data == nullptr)
        return S::kInlineCapacity;
    return this->m_Capacity != 0 ? this->m_Capacity : this->m_Size;
}

template<typename T, typename S>
void basic_string<T, S>::set_size(size_type n)
{
    this->m_Size = n;
    (this->m_Data != nullptr ? this->m_Data : this->m_InlineText)[n] = T();
}

template<typename T, typename S>
void basic_string<T, S>::grow_exact(size_type n)
{
    if (n < this->m_Size)
        n = this->m_Size;

    if (is_external())
    {
        const T* outside = this->m_Data;
        size_type size = this->m_Size;
        if (n <= S::kInlineCapacity)
        {
            this->m_Data = nullptr;
            CopyChars(this->m_InlineText, outside, size);
        }
        else
        {
            T* block = AllocateText<T>(n, this->m_Label);
            CopyChars(block, outside, size);
            this->m_Data = block;
            this->m_Capacity = n;
        }
        set_size(size);
        return;
    }

    if (n <= capacity())
        return;

    if (this->m_Data == nullptr)
    {
        T* block = AllocateText<T>(n, this->m_Label);
        CopyChars(block, this->m_InlineText, this->m_Size + 1);
        this->m_Data = block;
    }
    else
    {
        this->m_Data = ReallocateText<T>(this->m_Data, n, this->m_Label);
    }
    this->m_Capacity = n;
}

template<typename T, typename S>
T* basic_string<T, S>::mutable_data()
{
    if (is_external())
        grow_exact(this->m_Size);
    return this->m_Data != nullptr ? this->m_Data : this->m_InlineText;
}

template<typename T, typename S>
basic_string<T, S>& basic_string<T, S>::append(const T* text, size_type length)
{
    if (text == nullptr || length == 0)
        return *this;

    // Text inside this string moves when the storage grows: keep its offset.
    bool inside = points_into_text(text);
    size_type offset = inside ? static_cast<size_type>(text - data()) : 0;

    size_type oldSize = this->m_Size;
    size_type newSize = oldSize + length;
    size_type cap = capacity();
    if (newSize > cap || is_external())
        grow_exact(newSize > cap ? (cap * 2 >= newSize ? cap * 2 : newSize) : cap);

    T* own = mutable_data();
    if (inside)
        text = own + offset;
    MoveChars(own + oldSize, text, length);
    set_size(newSize);
    return *this;
}

template<typename T, typename S>
basic_string<T, S>& basic_string<T, S>::append(const T* text)
{
    return append(text, MeasureText(text));
}

template<typename T, typename S>
basic_string<T, S>& basic_string<T, S>::append(size_type count, T c)
{
    if (count == 0)
        return *this;
    size_type oldSize = this->m_Size;
    size_type newSize = oldSize + count;
    size_type cap = capacity();
    if (newSize > cap || is_external())
        grow_exact(newSize > cap ? (cap * 2 >= newSize ? cap * 2 : newSize) : cap);
    T* own = mutable_data();
    for (size_type i = 0; i < count; ++i)
        own[oldSize + i] = c;
    set_size(newSize);
    return *this;
}

template<typename T, typename S>
void basic_string<T, S>::reserve(size_type n)
{
    if (n <= capacity())
        return;
    grow_exact(n);
}

template<typename T, typename S>
void basic_string<T, S>::resize(size_type n, T c)
{
    if (n > this->m_Size)
    {
        append(n - this->m_Size, c);
        return;
    }
    if (n == this->m_Size)
        return;
    mutable_data();
    set_size(n);
}

template<typename T, typename S>
void basic_string<T, S>::clear()
{
    if (is_external())
        init_empty(this->m_Label);
    else
        set_size(0);
}

template<typename T, typename S>
void basic_string<T, S>::deallocate()
{
    if (is_heap())
        FreeAllocInternal(this->m_Data, this->m_Label);
    init_empty(this->m_Label);
}

template<typename T, typename S>
basic_string<T, S>& basic_string<T, S>::erase(size_type position, size_type length)
{
    if (position >= this->m_Size)
        return *this;
    if (length > this->m_Size - position)
        length = this->m_Size - position;
    if (length == 0)
        return *this;
    T* own = mutable_data();
    MoveChars(own + position, own + position + length, this->m_Size - position - length);
    set_size(this->m_Size - length);
    return *this;
}

template<typename T, typename S>
basic_string<T, S>& basic_string<T, S>::insert(size_type position, const T* text, size_type length)
{
    if (text == nullptr || length == 0)
        return *this;
    if (position >= this->m_Size)
        return append(text, length);
    // Make room by appending, then rotate the new text into place. Text from
    // inside this string is copied out first because the shift moves it.
    basic_string copy(text, length, this->m_Label);
    size_type oldSize = this->m_Size;
    append(copy.data(), length);
    T* own = mutable_data();
    MoveChars(own + position + length, own + position, oldSize - position);
    CopyChars(own + position, copy.data(), length);
    return *this;
}

template<typename T, typename S>
basic_string<T, S> basic_string<T, S>::substr(size_type position, size_type length) const
{
    if (position > this->m_Size)
        position = this->m_Size;
    if (length > this->m_Size - position)
        length = this->m_Size - position;
    return basic_string(data() + position, length, this->m_Label);
}

template<typename T, typename S>
typename basic_string<T, S>::size_type basic_string<T, S>::find(const T* needle, size_type start, size_type needleLength) const
{
    if (needleLength == 0)
        return start;
    if (needle == nullptr || start >= this->m_Size || needleLength > this->m_Size - start)
        return npos;
    const T* text = data();
    size_type last = this->m_Size - needleLength;
    for (size_type i = start; i <= last; ++i)
    {
        if (text[i] == needle[0] && memcmp(text + i, needle, needleLength * sizeof(T)) == 0)
            return i;
    }
    return npos;
}

template<typename T, typename S>
typename basic_string<T, S>::size_type basic_string<T, S>::find(const T* needle, size_type start) const
{
    return find(needle, start, MeasureText(needle));
}

template<typename T, typename S>
typename basic_string<T, S>::size_type basic_string<T, S>::find(T c, size_type start) const
{
    const T* text = data();
    for (size_type i = start; i < this->m_Size; ++i)
    {
        if (text[i] == c)
            return i;
    }
    return npos;
}

template<typename T, typename S>
typename basic_string<T, S>::size_type basic_string<T, S>::rfind(T c, size_type start) const
{
    if (this->m_Size == 0)
        return npos;
    const T* text = data();
    size_type i = start < this->m_Size ? start : this->m_Size - 1;
    for (;;)
    {
        if (text[i] == c)
            return i;
        if (i == 0)
            return npos;
        --i;
    }
}

template<typename T, typename S>
typename basic_string<T, S>::size_type basic_string<T, S>::find_first_not_of(const T* set, size_type position) const
{
    const size_t setLength = MeasureText(set);
    const T* text = data();
    for (size_type i = position; i < this->m_Size; ++i)
    {
        if (std::char_traits<T>::find(set, setLength, text[i]) == nullptr)
            return i;
    }
    return npos;
}

template<typename T, typename S>
typename basic_string<T, S>::size_type basic_string<T, S>::find_last_not_of(const T* set, size_type position) const
{
    if (this->m_Size == 0)
        return npos;
    const size_t setLength = MeasureText(set);
    const T* text = data();
    for (size_type i = position < this->m_Size ? position + 1 : this->m_Size; i-- > 0;)
    {
        if (std::char_traits<T>::find(set, setLength, text[i]) == nullptr)
            return i;
    }
    return npos;
}

template<typename T, typename S>
typename basic_string<T, S>::size_type basic_string<T, S>::find_last_of(const T* set, size_type position) const
{
    const size_t setLength = MeasureText(set);
    if (this->m_Size == 0 || setLength == 0)
        return npos;
    const T* text = data();
    for (size_type i = position < this->m_Size ? position + 1 : this->m_Size; i-- > 0;)
    {
        if (std::char_traits<T>::find(set, setLength, text[i]) != nullptr)
            return i;
    }
    return npos;
}

template<typename T, typename S>
int basic_string<T, S>::compare(view_type other) const
{
    return view_type(data(), this->m_Size).compare(other);
}

template<typename T, typename S>
void basic_string<T, S>::swap(basic_string& other) noexcept
{
    if (this == &other)
        return;
    S& a = *this;
    S& b = other;
    S tmp;
    memcpy(static_cast<void*>(&tmp), static_cast<const void*>(&a), sizeof(S));
    memcpy(static_cast<void*>(&a), static_cast<const void*>(&b), sizeof(S));
    memcpy(static_cast<void*>(&b), static_cast<const void*>(&tmp), sizeof(S));
}

template class basic_string<char, StringStorageDefault<char> >;

string operator+(const string& a, const char* b)
{
    size_t bLength = MeasureText(b);
    string result(kMemString);
    result.reserve(a.size() + bLength);
    result.append(a.data(), a.size());
    result.append(b, bLength);
    return result;
}

string operator+(const string& a, const string& b)
{
    string result(kMemString);
    result.reserve(a.size() + b.size());
    result.append(a.data(), a.size());
    result.append(b.data(), b.size());
    return result;
}
} // namespace core
