#pragma once
// NuvexEngine.Hash128: a 128-bit hash as four unsigned 32-bit words. As
// bytes (the engine's form) word0 comes first, least significant byte first,
// then word1 to word3. Ordered word by word as unsigned numbers; the text
// form (32 lower-case hexadecimal digits in byte order) and its parsing are
// the engine's.
#include <cstdint>
#include "Runtime/Scripting/ScriptClass.h"

namespace NuvexEngine
{
struct Hash128
{
    uint32_t m_u32_0;
    uint32_t m_u32_1;
    uint32_t m_u32_2;
    uint32_t m_u32_3;

    void Construct(uint32_t u32_0, uint32_t u32_1, uint32_t u32_2, uint32_t u32_3)
    {
        m_u32_0 = u32_0;
        m_u32_1 = u32_1;
        m_u32_2 = u32_2;
        m_u32_3 = u32_3;
    }

    // The engine's parse of the text (never fails: malformed digits are 0).
    static Hash128 Parse(ScriptingStringPtr hashString);
    ScriptingStringPtr ToString() const;

    // -1, 0 or 1: word0 first, as unsigned numbers.
    int32_t CompareTo(const Hash128& rhs) const;
    // 1 for null or anything but a boxed Hash128.
    int32_t CompareTo(ScriptingObjectPtr obj) const;
    bool Equals(ScriptingObjectPtr obj) const;
    bool Equals(const Hash128& obj) const { return *this == obj; }
    int32_t GetHashCode() const { return static_cast<int32_t>(m_u32_0 ^ m_u32_1 ^ m_u32_2 ^ m_u32_3); }

    friend bool operator==(const Hash128& a, const Hash128& b)
    {
        return a.m_u32_0 == b.m_u32_0 && a.m_u32_1 == b.m_u32_1 && a.m_u32_2 == b.m_u32_2 && a.m_u32_3 == b.m_u32_3;
    }
    friend bool operator<(const Hash128& a, const Hash128& b) { return a.CompareTo(b) < 0; }
    friend bool operator>(const Hash128& a, const Hash128& b) { return a.CompareTo(b) > 0; }
    static bool op_Equality(const Hash128& a, const Hash128& b) { return a == b; }
    static bool op_Inequality(const Hash128& a, const Hash128& b) { return !(a == b); }
    static bool op_LessThan(const Hash128& a, const Hash128& b) { return a < b; }
    static bool op_GreaterThan(const Hash128& a, const Hash128& b) { return a > b; }
};
}  // namespace NuvexEngine
