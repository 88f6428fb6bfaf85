#include "Modules/JSONSerialize/JSONReadCreation.h"

#include "Modules/JSONSerialize/JSONRead.h"
#include "Runtime/Allocator/MemoryMacros.h"

namespace
{
// The texts of RapidJSON's parse error codes as the engine reports them.
const char* const kJSONParseErrorTexts[] = {
    "No error.",
    "The document is empty.",
    "The document root must not follow by other values.",
    "Invalid value.",
    "Missing a name for object member.",
    "Missing a colon after a name of object member.",
    "Missing a comma or '}' after an object member.",
    "Missing a comma or ']' after an array element.",
    "Incorrect hex digit after \\u escape in string.",
    "The surrogate pair in string is invalid.",
    "Invalid escape character in string.",
    "Missing a closing quotation mark in string.",
    "Invalid encoding in string.",
    "Number too big to be stored in double.",
    "Miss fraction part in number.",
    "Miss exponent in number.",
    "Terminate parsing due to Handler error.",
    "Unspecific syntax error.",
};
} // namespace

const char* GetJSONParseErrorText(int code)
{
    if (code < 0 || code >= static_cast<int>(sizeof(kJSONParseErrorTexts) / sizeof(kJSONParseErrorTexts[0])))
        return "Unknown error.";
    return kJSONParseErrorTexts[code];
}

JSONReadTransfer* CreateJSONReadTransfer(char* text, core::string& error, uint32_t extraFlags)
{
    JSONReadTransfer* reader = NUVEX_NEW(JSONReadTransfer, kMemTempAlloc)(text, extraFlags | kJSONUtilityTransferFlags, kMemDefault, true);
    const int code = reader->GetParseErrorCode();
    if (code != 0)
    {
        DestroyJSONReadTransfer(reader);
        error = "JSON parse error: ";
        error += GetJSONParseErrorText(code);
        return nullptr;
    }
    if (!reader->IsRootObject())
    {
        DestroyJSONReadTransfer(reader);
        error = "JSON must represent an object type.";
        return nullptr;
    }
    return reader;
}

void DestroyJSONReadTransfer(JSONReadTransfer* reader)
{
    NUVEX_DELETE(reader, kMemTempAlloc);
}
