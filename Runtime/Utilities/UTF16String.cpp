#include "Runtime/Utilities/UTF16String.h"
#include <cstring>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Utilities/UTF8.h"

UTF16String::UTF16String(const char* utf8, MemLabelId label) : m_Units(nullptr), m_Length(0), m_Owns(false), m_Label(label)
{
    const size_t bytes = utf8 != nullptr ? strlen(utf8) : 0;
    if (bytes == 0)
        return;
    // No UTF-8 sequence yields more units than it has bytes.
    m_Units = static_cast<char16_t*>(MallocInternal(bytes * sizeof(char16_t), 16, m_Label, kAllocateOptionNone, __FILE__, __LINE__));
    m_Owns = true;
    size_t count = 0;
    ConvertUTF8toUTF16(utf8, bytes, m_Units, count);
    m_Length = static_cast<uint32_t>(count);
}

UTF16String::UTF16String(const UTF16String& other, MemLabelId label) : m_Units(nullptr), m_Length(0), m_Owns(false), m_Label(label)
{
    CopyUnits(other.m_Units, other.m_Length);
}

void UTF16String::Assign(const UTF16String& other)
{
    if (this == &other)
        return;
    FreeOwnedUnits();
    CopyUnits(other.m_Units, other.m_Length);
}

void UTF16String::FreeOwnedUnits()
{
    if (m_Owns)
        FreeAllocInternal(m_Units, m_Label);
    m_Units = nullptr;
    m_Length = 0;
    m_Owns = false;
}

void UTF16String::CopyUnits(const char16_t* units, uint32_t length)
{
    if (length == 0)
        return;
    m_Units = static_cast<char16_t*>(MallocInternal(length * sizeof(char16_t), 16, m_Label, kAllocateOptionNone, __FILE__, __LINE__));
    memcpy(m_Units, units, length * sizeof(char16_t));
    m_Length = length;
    m_Owns = true;
}

void UTF16String::ReferTo(const char16_t* units, uint32_t length)
{
    FreeOwnedUnits();
    if (length == 0)
        return;
    m_Units = const_cast<char16_t*>(units);
    m_Length = length;
}
