#pragma once
// System.Guid as script code uses it: a 16-byte value (the class library's
// layout: a 32-bit, two 16-bit and eight single-byte parts), compared by
// value, with one text form, "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" in
// lower-case hexadecimal (parts in their written order, most significant
// digit first). The empty GUID is all zero. Also DateTime.Now as the class
// library reads it, behind a clock tests replace. Implemented by the runtime
// stand-in (Platform/Host/ScriptRuntime).
#include <cstdint>
#include "Runtime/Scripting/ScriptingForward.h"

struct ScriptingGuid
{
    int32_t a;
    int16_t b;
    int16_t c;
    uint8_t d[8];

    bool IsEmpty() const;
    friend bool operator==(const ScriptingGuid& x, const ScriptingGuid& y);
    friend bool operator!=(const ScriptingGuid& x, const ScriptingGuid& y) { return !(x == y); }
    static bool op_Equality(ScriptingGuid x, ScriptingGuid y) { return x == y; }
    static bool op_Inequality(ScriptingGuid x, ScriptingGuid y) { return x != y; }
    // Guid.Empty.
    static ScriptingGuid get_Empty() { return ScriptingGuid{}; }

    // The text form; Parse reads it back (surrounding white space allowed,
    // hexadecimal digits of either case). Parse raises ArgumentNullException
    // ("input") for null and FormatException for any other text.
    ScriptingStringPtr ToString() const;
    static ScriptingGuid Parse(ScriptingStringPtr input);
    // The same two in UTF-8, for native callers; TryParseUtf8 answers false
    // for a text that is not the form.
    void ToUtf8(char (&text)[37]) const;
    static bool TryParseUtf8(const char* text, ScriptingGuid& result);
};
static_assert(sizeof(ScriptingGuid) == 16, "System.Guid is 16 bytes");

// DateTime.Now: the local time as 100-nanosecond ticks since 0001-01-01.
int64_t ScriptingLocalNowTicks();
// Replaces the clock DateTime.Now reads (null: the system's); answers the
// previous replacement. For tests.
using ScriptingLocalClock = int64_t (*)();
ScriptingLocalClock ScriptingSetLocalClock(ScriptingLocalClock clock);
