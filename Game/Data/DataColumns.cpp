#include "Game/Data/DataColumns.h"
#include <cstring>
#include <string>

namespace Game::DataColumns
{
ScriptingStringPtr Text(TableRow* row, int32_t index)
{
    int32_t length = 0;
    const char16_t* units = Units(row, index, length);
    return ScriptingStringNewUTF16(units, length);
}

bool TextEquals(const char16_t* units, int32_t length, const char* name)
{
    if (static_cast<size_t>(length) != std::strlen(name))
        return false;
    for (int32_t i = 0; i < length; ++i)
        if (units[i] != static_cast<char16_t>(static_cast<unsigned char>(name[i])))
            return false;
    return true;
}

bool TextEquals(ScriptingStringPtr text, const char* name)
{
    if (text == nullptr)
        return *name == '\0';
    return TextEquals(ScriptingStringChars(text), ScriptingStringLength(text), name);
}

// A decimal number as Enum.Parse accepts one: white space, an optional
// sign, digits; within the 32-bit range.
bool TryDecimal(const char16_t* units, int32_t length, int32_t& value)
{
    const char16_t* p = units;
    const char16_t* end = p + length;
    while (p < end && (*p == u' ' || (*p >= u'\t' && *p <= u'\r')))
        ++p;
    while (end > p && (end[-1] == u' ' || (end[-1] >= u'\t' && end[-1] <= u'\r')))
        --end;
    const char16_t* digits = p < end && (*p == u'+' || *p == u'-') ? p + 1 : p;
    if (digits == end)
        return false;
    for (const char16_t* d = digits; d < end; ++d)
        if (*d < u'0' || *d > u'9')
            return false;
    value = ScriptParseInt32(p, static_cast<int32_t>(end - p));
    return true;
}

void RaiseEnumNotFound(const char16_t* units, int32_t length)
{
    const std::string shown = ScriptingStringToUtf8(ScriptingStringNewUTF16(units, length));
    ScriptingRaiseArgumentException("Requested value '%s' was not found.", shown.c_str());
}
}  // namespace Game::DataColumns
