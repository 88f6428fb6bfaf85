#pragma once
// Conversions of a row's text columns into typed fields, as every table
// loader applies them. Each takes the row and the column's index: a missing
// column raises ArgumentOutOfRangeException ("index"), a column that does
// not convert FormatException, a value out of the field's range
// OverflowException (ScriptNumberParsing.h: one fixed format whatever the
// locale). Nothing here catches: the error leaves the loader.
#include <cstdint>
#include <span>
#include "Game/Core/GameScriptClass.h"
#include "Game/Data/TableRow.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptNumberParsing.h"

namespace Game
{
// A member of an enumeration as the tables name it.
template<class E>
struct EnumMember
{
    const char* name;
    E value;
};

namespace DataColumns
{
// The column's units; a missing column raises (TableRow::Column).
inline const char16_t* Units(TableRow* row, int32_t index, int32_t& length)
{
    ScriptNotNull(row);
    return row->Column(index, length);
}
// The column as a new string.
ScriptingStringPtr Text(TableRow* row, int32_t index);
inline int32_t Int32(TableRow* row, int32_t index)
{
    int32_t length = 0;
    const char16_t* units = Units(row, index, length);
    return ScriptParseInt32(units, length);
}
inline int64_t Int64(TableRow* row, int32_t index)
{
    int32_t length = 0;
    const char16_t* units = Units(row, index, length);
    return ScriptParseInt64(units, length);
}
inline uint8_t Byte(TableRow* row, int32_t index)
{
    int32_t length = 0;
    const char16_t* units = Units(row, index, length);
    return ScriptParseByte(units, length);
}
inline float Single(TableRow* row, int32_t index)
{
    int32_t length = 0;
    const char16_t* units = Units(row, index, length);
    return ScriptParseSingle(units, length);
}
inline double Double(TableRow* row, int32_t index)
{
    int32_t length = 0;
    const char16_t* units = Units(row, index, length);
    return ScriptParseDouble(units, length);
}
// "True"/"False" in any case.
inline bool Boolean(TableRow* row, int32_t index)
{
    int32_t length = 0;
    const char16_t* units = Units(row, index, length);
    return ScriptParseBoolean(units, length);
}
// An integer column read as a flag: true when greater than 0.
inline bool Flag(TableRow* row, int32_t index) { return Int32(row, index) > 0; }

// Helpers of Enum below.
bool TextEquals(const char16_t* units, int32_t length, const char* name);
// The same for a string (null reads as empty).
bool TextEquals(ScriptingStringPtr text, const char* name);
bool TryDecimal(const char16_t* units, int32_t length, int32_t& value);
[[noreturn]] void RaiseEnumNotFound(const char16_t* units, int32_t length);

// The member named exactly (case-sensitive) by the column, or the member
// value a decimal column gives. Anything else raises ArgumentException
// "Requested value '<text>' was not found.".
template<class E>
E Enum(TableRow* row, int32_t index, std::span<const EnumMember<E>> members)
{
    int32_t length = 0;
    const char16_t* units = Units(row, index, length);
    for (const EnumMember<E>& member : members)
        if (TextEquals(units, length, member.name))
            return member.value;
    int32_t number = 0;
    if (TryDecimal(units, length, number))
        return static_cast<E>(number);
    RaiseEnumNotFound(units, length);
}
}  // namespace DataColumns
}  // namespace Game
