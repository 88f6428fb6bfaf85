#pragma once
// A text held as UTF-16 code units, for text rendering and the
// immediate-mode interface. The holder either owns a converted or copied
// block of units (allocated under its memory label, 16-byte aligned) or
// refers to the characters of a script string without copying them; such
// units stay valid only while that string lives.
//
// Not synchronised.
#include <cstdint>
#include "Runtime/Allocator/MemoryLabels.h"

class ScriptingString;
int ScriptingStringLength(ScriptingString* string);
const char16_t* ScriptingStringChars(ScriptingString* string);

class UTF16String
{
public:
    explicit UTF16String(MemLabelId label = kMemUTF16String) : m_Units(nullptr), m_Length(0), m_Owns(false), m_Label(label) {}
    // Converts zero-terminated UTF-8 text. A non-empty text of n bytes gets
    // an owned block of n units; malformed text leaves the length 0 (the
    // block stays owned). Null or empty text holds nothing.
    UTF16String(const char* utf8, MemLabelId label);
    // An owned copy of `other`'s units under `label` (nothing for an empty one).
    UTF16String(const UTF16String& other, MemLabelId label);
    UTF16String(const UTF16String& other) : UTF16String(other, other.m_Label) {}
    ~UTF16String() { FreeOwnedUnits(); }

    // Frees owned units, then copies `other`'s units under this holder's label.
    UTF16String& operator=(const UTF16String& other)
    {
        Assign(other);
        return *this;
    }
    void Assign(const UTF16String& other);
    // Frees owned units, then refers to the string's characters (nothing for
    // null or an empty string). Script code must keep the string alive.
    inline void AssignScriptString(ScriptingString* string);

    const char16_t* GetUnits() const { return m_Units; }
    uint32_t GetLength() const { return m_Length; }
    bool OwnsUnits() const { return m_Owns; }
    MemLabelId GetMemoryLabel() const { return m_Label; }

private:
    void FreeOwnedUnits();
    void CopyUnits(const char16_t* units, uint32_t length);
    void ReferTo(const char16_t* units, uint32_t length);

    char16_t* m_Units;
    uint32_t m_Length;
    bool m_Owns;
    MemLabelId m_Label;
};

// Inline so that only callers holding script strings (and linking the script
// runtime) reach the runtime's string functions.
inline void UTF16String::AssignScriptString(ScriptingString* string)
{
    const int length = string != nullptr ? ScriptingStringLength(string) : 0;
    ReferTo(length > 0 ? ScriptingStringChars(string) : nullptr, length > 0 ? static_cast<uint32_t>(length) : 0);
}
