#pragma once
// The class library's text encodings and Base64 as script code uses them:
// Encoding.Unicode (UTF-16 little-endian, no byte-order mark), Encoding.ASCII
// and Convert's Base64 texts. Implemented by the runtime stand-in
// (Platform/Host/ScriptRuntime).
#include <cstddef>
#include <cstdint>
#include "Runtime/Scripting/ScriptingForward.h"
#include "Runtime/Scripting/ScriptClass.h"

// UTF-16 little-endian: two bytes per code unit. An odd trailing byte has
// no partner and decodes as U+FFFD. Unpaired surrogates pass through as
// they stand.
ScriptingStringPtr ScriptUnicodeGetString(const uint8_t* bytes, size_t count);
// ArgumentNullException ("s") for null.
ScriptingArrayOf<uint8_t>* ScriptUnicodeGetBytes(ScriptingStringPtr text);

// ASCII: one byte per code unit; a unit above 0x7F encodes as '?', a byte
// above 0x7F decodes as '?'.
ScriptingStringPtr ScriptAsciiGetString(const uint8_t* bytes, size_t count);
// ArgumentNullException ("s") for null.
ScriptingArrayOf<uint8_t>* ScriptAsciiGetBytes(ScriptingStringPtr text);

// Convert.ToBase64String and FromBase64String. FromBase64String raises
// ArgumentNullException ("s") for null and FormatException for a text
// that is not Base64 (white space between the characters is allowed).
ScriptingStringPtr ScriptToBase64String(const uint8_t* bytes, size_t count);
ScriptingArrayOf<uint8_t>* ScriptFromBase64String(ScriptingStringPtr text);
