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
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptNumberParsing.h"

namespace Game
{
using TableRow = ScriptingListOf<ScriptingStringPtr>;

// A member of an enumeration as the tables name it.
template<class E>
struct EnumMember
{
    const char* name;
    E value;
};

namespace DataColumns
{
inline ScriptingStringPtr Text(TableRow* row, int32_t index) { return ScriptListGet(row, index); }
inline int32_t Int32(TableRow* row, int32_t index) { return ScriptParseInt32(ScriptListGet(row, index)); }
inline int64_t Int64(TableRow* row, int32_t index) { return ScriptParseInt64(ScriptListGet(row, index)); }
inline uint8_t Byte(TableRow* row, int32_t index) { return ScriptParseByte(ScriptListGet(row, index)); }
inline float Single(TableRow* row, int32_t index) { return ScriptParseSingle(ScriptListGet(row, index)); }
inline double Double(TableRow* row, int32_t index) { return ScriptParseDouble(ScriptListGet(row, index)); }
// "True"/"False" in any case.
inline bool Boolean(TableRow* row, int32_t index) { return ScriptParseBoolean(ScriptListGet(row, index)); }
// An integer column read as a flag: true when greater than 0.
inline bool Flag(TableRow* row, int32_t index) { return Int32(row, index) > 0; }

// Helpers of Enum below.
bool TextEquals(ScriptingStringPtr text, const char* name);
bool TryDecimal(ScriptingStringPtr text, int32_t& value);
[[noreturn]] void RaiseEnumNotFound(ScriptingStringPtr text);

// The member named exactly (case-sensitive) by the column, or the member
// value a decimal column gives. Anything else raises ArgumentException
// "Requested value '<text>' was not found.".
template<class E>
E Enum(TableRow* row, int32_t index, std::span<const EnumMember<E>> members)
{
    ScriptingStringPtr text = ScriptListGet(row, index);
    for (const EnumMember<E>& member : members)
        if (TextEquals(text, member.name))
            return member.value;
    int32_t number = 0;
    if (TryDecimal(text, number))
        return static_cast<E>(number);
    RaiseEnumNotFound(text);
}
}  // namespace DataColumns
}  // namespace Game
