#pragma once
// The engine string. Every heap block it takes is allocated under its memory
// label; texts of up to 15 characters live inline and allocate nothing; a
// string can refer to outside text (for example a literal name) without
// copying it until it is changed.
//
// Only `char` strings are instantiated (in CoreString.cpp); the header keeps
// the template small so it stays cheap to include.
#include <cstddef>
#include <string_view>
#include "Runtime/Allocator/MemoryLabels.h"

namespace core
{
// A non-owning view of text: pointer and length.
using string_ref = std::string_view;

// The storage of the engine string, fields in order: data pointer (null while
// the text is inline), a 16-byte inline area (the inline text, or the 64-bit
// heap capacity while data is set: 0 means the string refers to outside text
// it does not own), the character count and the memory label.
template<typename T>
class StringStorageDefault
{
public:
    typedef size_t size_type;
    static constexpr size_type kInlineBufferSize = 16 / sizeof(T);
    static constexpr size_type kInlineCapacity = kInlineBufferSize - 1;

protected:
    T* m_Data;
    union
    {
        T m_InlineText[kInlineBufferSize];
        size_type m_Capacity;
    };
    size_type m_Size;
    MemLabelId m_Label;
};

template<typename T, typename Storage = StringStorageDefault<T> >
class basic_string : private Storage
{
public:
    typedef T value_type;
    typedef size_t size_type;
    typedef T* iterator;
    typedef const T* const_iterator;
    typedef std::basic_string_view<T> view_type;
    static constexpr size_type npos = static_cast<size_type>(-1);

    // Empty strings under the label String or the given label.
    basic_string() : basic_string(kMemString) {}
    explicit basic_string(MemLabelId label);
    // A copy of a zero-terminated text (null counts as empty).
    basic_string(const T* text, MemLabelId label = kMemString);
    basic_string(const T* text, size_type length, MemLabelId label = kMemString);
    explicit basic_string(view_type text, MemLabelId label = kMemString);
    // Copies keep the source's label (or take the one given); a source that
    // refers to outside text is shared, not copied.
    basic_string(const basic_string& other);
    basic_string(const basic_string& other, MemLabelId label);
    basic_string(basic_string&& other) noexcept;
    ~basic_string();

    // A source that refers to outside text makes this string refer to the
    // same text; any other source is copied. The target keeps its label.
    basic_string& operator=(const basic_string& other);
    basic_string& operator=(basic_string&& other) noexcept;
    basic_string& operator=(const T* text) { return assign(text); }
    basic_string& operator=(view_type text) { return assign(text.data(), text.size()); }

    // Replaces the text. Text lying inside this string's own text is moved in
    // place; otherwise storage of exactly `length` characters is used (a heap
    // block that is big enough is kept).
    basic_string& assign(const T* text, size_type length);
    basic_string& assign(const T* text);
    basic_string& assign(const basic_string& other) { return *this = other; }
    // Makes the string refer to `length` characters at `text` without copying.
    // The text must outlive the reference and be zero-terminated at `length`;
    // it is never written to or freed.
    basic_string& assign_external(const T* text, size_type length);
    basic_string& assign_external(const T* text);

    // Appends text; the text may lie inside this string. Capacity doubles when
    // it runs out (or grows to exactly the new length when doubling is short).
    basic_string& append(const T* text, size_type length);
    basic_string& append(const T* text);
    basic_string& append(const basic_string& other) { return append(other.data(), other.size()); }
    basic_string& append(size_type count, T c);
    basic_string& operator+=(const basic_string& other) { return append(other.data(), other.size()); }
    basic_string& operator+=(const T* text) { return append(text); }
    basic_string& operator+=(view_type text) { return append(text.data(), text.size()); }
    basic_string& operator+=(T c) { return append(1, c); }
    void push_back(T c) { append(1, c); }

    // Ensures room for `n` characters; allocates exactly `n` when it grows.
    void reserve(size_type n);
    // Grows (filling with `c`) or shortens the text.
    void resize(size_type n, T c = T());
    // Empties the text but keeps owned storage.
    void clear();
    // Frees owned heap text and returns to the empty inline state.
    void deallocate();
    basic_string& erase(size_type position, size_type length = npos);
    basic_string& insert(size_type position, const T* text, size_type length);

    // Up to `length` characters from `position` (both clipped to the text),
    // under this string's label.
    basic_string substr(size_type position, size_type length = npos) const;

    // First position of `needle` at or after `start`, or npos. An empty needle
    // answers `start`.
    size_type find(const T* needle, size_type start, size_type needleLength) const;
    size_type find(const T* needle, size_type start = 0) const;
    size_type find(const basic_string& needle, size_type start = 0) const { return find(needle.data(), start, needle.size()); }
    size_type find(T c, size_type start = 0) const;
    // Last position of `c` at or before `start`, or npos.
    size_type rfind(T c, size_type start = npos) const;
    // Character-set searches; `set` is a zero-terminated list of characters.
    // The first position at or after `position` whose character is not in
    // the set, or npos (an empty set answers `position` inside the text).
    size_type find_first_not_of(const T* set, size_type position = 0) const;
    // The last position at or before min(position, size - 1) whose character
    // is not in the set, or npos (always for an empty string).
    size_type find_last_not_of(const T* set, size_type position = npos) const;
    // The last position at or before min(position, size - 1) whose character
    // is in the set, or npos (always for an empty string or set).
    size_type find_last_of(const T* set, size_type position = npos) const;

    // Byte-wise comparison: negative, 0 or positive.
    int compare(view_type other) const;

    const T* c_str() const { return data(); }
    const T* data() const { return this->m_Data != nullptr ? this->m_Data : this->m_InlineText; }
    // Writable text; outside text is first copied into own storage.
    T* data() { return mutable_data(); }
    size_type size() const { return this->m_Size; }
    size_type length() const { return this->m_Size; }
    bool empty() const { return this->m_Size == 0; }
    // 15 while inline, the heap capacity, or the size for outside text.
    size_type capacity() const;
    // False while the string refers to outside text.
    bool owns_data() const { return this->m_Data == nullptr || this->m_Capacity != 0; }
    MemLabelId get_memory_label() const { return this->m_Label; }

    const T& operator[](size_type i) const { return data()[i]; }
    T& operator[](size_type i) { return mutable_data()[i]; }
    const T& front() const { return data()[0]; }
    const T& back() const { return data()[this->m_Size - 1]; }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + this->m_Size; }
    iterator begin() { return mutable_data(); }
    iterator end() { return mutable_data() + this->m_Size; }

    operator view_type() const { return view_type(data(), this->m_Size); }

    void swap(basic_string& other) noexcept;

private:
    bool is_external() const { return this->m_Data != nullptr && this->m_Capacity == 0; }
    bool is_heap() const { return this->m_Data != nullptr && this->m_Capacity != 0; }
    void init_empty(MemLabelId label);
    T* mutable_data();
    // Makes the storage owned with room for at least `n` characters, keeping
    // the current text.
    void grow_exact(size_type n);
    void set_size(size_type n);
    bool points_into_text(const T* p) const;
};

typedef basic_string<char, StringStorageDefault<char> > string;

extern template class basic_string<char, StringStorageDefault<char> >;

// A new string (label String, exact size) holding `a` followed by `b`.
string operator+(const string& a, const char* b);
string operator+(const string& a, const string& b);

inline bool operator==(const string& a, const string& b) { return a.compare(b) == 0; }
inline bool operator==(const string& a, const char* b) { return a.compare(b != nullptr ? string_ref(b) : string_ref()) == 0; }
inline bool operator==(const string& a, string_ref b) { return a.compare(b) == 0; }
inline bool operator<(const string& a, const string& b) { return a.compare(b) < 0; }
} // namespace core
