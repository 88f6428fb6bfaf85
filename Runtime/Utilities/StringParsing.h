#pragma once
// Lenient number parsing: leading white space (characters 9 to 13 and 32) is
// skipped, one optional sign is read, then decimal digits up to the first
// non-digit or the end. Nothing to read gives 0; overflow wraps.
#include <cstdint>
#include "Runtime/Utilities/CoreString.h"

int32_t StringToInt(core::string_ref text);
int64_t StringToInt64(core::string_ref text);
// As StringToInt64, but a leading '-' gives 0.
uint64_t StringToUInt64(core::string_ref text);

// Optional sign, digits, optionally '.' and more digits (no exponent, no white
// space), accumulated in double precision. The number of characters consumed
// goes to `outLength` when given (0 when no digit was read).
float SimpleStringToFloat(const char* text, int* outLength = nullptr);
