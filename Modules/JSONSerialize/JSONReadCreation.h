#pragma once
// Opening a JSON text for reading into script objects: parse in place (the
// text must stay writable and alive with the reader), check the parse and
// that the root is an object, and answer the error text otherwise.
#include <cstdint>
#include "Runtime/Utilities/CoreString.h"

class JSONReadTransfer;

// The message of a RapidJSON parse error code; "Unknown error." past 17.
const char* GetJSONParseErrorText(int code);

// A reader owned by the caller (NUVEX_DELETE under kMemTempAlloc), or null
// with `error` set to "JSON parse error: <text>" or "JSON must represent an
// object type.". Transfer flags: extraFlags | 0x4000.
JSONReadTransfer* CreateJSONReadTransfer(char* text, core::string& error, uint32_t extraFlags);
void DestroyJSONReadTransfer(JSONReadTransfer* reader);
