#pragma once
// The class library's text-to-number conversions as script code calls them
// (Int32.Parse, Int64.Parse, Byte.Parse, Single.Parse, Double.Parse,
// Boolean.Parse). Every conversion reads one fixed format, whatever the
// process's locale: the invariant culture's symbols, '.' as the decimal
// point and ',' as the group separator. Implemented by the runtime stand-in
// (Platform/Host/ScriptRuntime).
//
// - Integers (NumberStyles.Integer): optional white space, an optional '+'
//   or '-', decimal digits, optional white space. Anything else, the empty
//   text included, raises System.FormatException; a value outside the
//   type's range raises System.OverflowException.
// - Decimals (NumberStyles.Float | AllowThousands): optional white space and
//   sign, digits with ',' group separators before an optional '.' and
//   fraction, an optional exponent ('e' or 'E', optional sign, digits),
//   optional white space; or "NaN", "Infinity", "-Infinity" (any case).
//   Read at double precision; the single-precision form narrows it, and a
//   finite value beyond the type's range raises System.OverflowException.
// - Booleans: "True" or "False" in any letter case, white space around them
//   ignored; anything else raises System.FormatException.
// A null text raises System.ArgumentNullException ("s").
#include <cstdint>
#include "Runtime/Scripting/ScriptingForward.h"

int32_t ScriptParseInt32(ScriptingStringPtr text);
int64_t ScriptParseInt64(ScriptingStringPtr text);
uint8_t ScriptParseByte(ScriptingStringPtr text);
float ScriptParseSingle(ScriptingStringPtr text);
double ScriptParseDouble(ScriptingStringPtr text);
bool ScriptParseBoolean(ScriptingStringPtr text);

// The same over UTF-16 units, for callers that hold a slice of a longer text.
int32_t ScriptParseInt32(const char16_t* units, int32_t length);
int64_t ScriptParseInt64(const char16_t* units, int32_t length);
uint8_t ScriptParseByte(const char16_t* units, int32_t length);
float ScriptParseSingle(const char16_t* units, int32_t length);
double ScriptParseDouble(const char16_t* units, int32_t length);
bool ScriptParseBoolean(const char16_t* units, int32_t length);
