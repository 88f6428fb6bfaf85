#pragma once
// The CRC-32 of a script string as the asset-bundle calls of the script API
// check it: the CRC of the text's UTF-8 bytes.
#include <cstdint>

class ScriptingString;

// 0 for a null string. When every UTF-16 unit is below 0x80 the units' low
// bytes are checked directly (they are the UTF-8 form); otherwise the text is
// converted to UTF-8 first. Needs the CRC-32 table (see CRC32.h).
uint32_t CRC32OfScriptString(ScriptingString* string);
