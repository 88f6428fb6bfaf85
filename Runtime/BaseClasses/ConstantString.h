#pragma once
// Shared immutable text for strings that are set rarely and read often
// (object names). One pointer: either into the built-in common-string buffer
// (no allocation; CommonString.h) or at the characters of a reference-counted
// heap block shared by every copy. Copies never copy characters.
//
// The count is atomic, so copies may be released on different threads; one
// ConstantString object belongs to one owner at a time.
#include "Runtime/Allocator/MemoryLabels.h"

class ConstantString
{
public:
    // The empty string (the buffer's final NUL).
    ConstantString() : m_Text(nullptr) { Reset(); }
    ConstantString(const char* text, MemLabelId label) : m_Text(nullptr) { Assign(text, label); }
    ConstantString(const ConstantString& other) : m_Text(nullptr) { AssignCopy(other); }
    ConstantString& operator=(const ConstantString& other)
    {
        if (this != &other)
            AssignCopy(other);
        return *this;
    }
    ~ConstantString() { Release(); }

    // Releases, then points at the empty string.
    void Reset();
    // Releases, then takes `text` (null reads as empty): a pointer into the
    // buffer or a word equal to one of the buffer's is shared; anything else
    // is copied into a new block allocated under `label`.
    void Assign(const char* text, MemLabelId label);
    // Releases, then shares the other string's text.
    void AssignCopy(const ConstantString& other);
    // Drops this string's share (the block is freed with its last share) and
    // leaves the pointer null.
    void Release();

    // The characters; never null except after Release.
    const char* c_str() const { return m_Text; }
    // True when the text lives in the common-string buffer.
    bool IsBuiltin() const;
    // The number of shares of a heap block (0 for built-in or released text).
    int32_t GetReferenceCount() const;

private:
    const char* m_Text;
};
