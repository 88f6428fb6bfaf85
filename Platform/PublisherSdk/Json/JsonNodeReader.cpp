// The reader: one JSON value's text into one node. Keywords, the non-finite
// markers, strings and containers are told apart by their first character
// and by whole-text comparison; everything else is a number. Nothing here
// raises for bad input: what the number conversions refuse reads as Null.
#include "Platform/PublisherSdk/Json/JsonNode.h"
#include "Platform/PublisherSdk/Json/JsonNodeText.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptNumberParsing.h"

namespace
{
bool JsonReaderEqualsIgnoringCase(const char16_t* chars, int32_t length, const char* word)
{
    int32_t i = 0;
    for (; word[i] != 0; ++i)
    {
        if (i >= length)
            return false;
        char16_t c = chars[i];
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c - u'A' + u'a');
        if (c != static_cast<char16_t>(word[i]))
            return false;
    }
    return i == length;
}

bool JsonReaderEquals(const char16_t* chars, int32_t length, const char* word)
{
    int32_t i = 0;
    for (; word[i] != 0; ++i)
        if (i >= length || chars[i] != static_cast<char16_t>(word[i]))
            return false;
    return i == length;
}

bool JsonReaderHasDot(const char16_t* chars, int32_t length)
{
    for (int32_t i = 0; i < length; ++i)
        if (chars[i] == u'.')
            return true;
    return false;
}
}  // namespace

void JsonNode::ReadFrom(const char16_t* chars, int32_t length, int32_t maxDepth, bool keepExcessAsRaw, bool strict, int32_t nesting)
{
    if (length <= 0)
        return;
    JsonNodeText::Trim(chars, length);
    if (length == 0)
        return;
    const char16_t first = chars[0];
    if (strict && first != u'[' && first != u'{')
        return;
    if (JsonReaderEqualsIgnoringCase(chars, length, "true"))
    {
        kind = Kind::Bool;
        boolean = true;
        return;
    }
    if (JsonReaderEqualsIgnoringCase(chars, length, "false"))
    {
        kind = Kind::Bool;
        boolean = false;
        return;
    }
    if (JsonReaderEqualsIgnoringCase(chars, length, "null"))
        return;
    if (JsonReaderEquals(chars, length, JsonNodeText::kPositiveInfinity))
    {
        kind = Kind::Number;
        number = std::numeric_limits<float>::infinity();
        return;
    }
    if (JsonReaderEquals(chars, length, JsonNodeText::kNegativeInfinity))
    {
        kind = Kind::Number;
        number = -std::numeric_limits<float>::infinity();
        return;
    }
    if (JsonReaderEquals(chars, length, JsonNodeText::kNotANumber))
    {
        kind = Kind::Number;
        number = std::numeric_limits<float>::quiet_NaN();
        return;
    }
    if (first == u'"')
    {
        if (length < 2)
            return;
        kind = Kind::String;
        text = ScriptingStringNewUTF16(chars + 1, length - 2);
        return;
    }
    if (first == u'[' || first == u'{')
    {
        // Deeper input would exhaust the stack: such a container reads as
        // Null, a value its parent keeps.
        if (nesting >= maxReadNesting)
            return;
        if (first == u'[')
        {
            kind = Kind::Array;
            values = ScriptListNew<JsonNode*>(0);
        }
        else
        {
            kind = Kind::Object;
            names = ScriptListNew<ScriptingStringPtr>(0);
            values = ScriptListNew<JsonNode*>(0);
        }
        ScanMembers(chars, length, maxDepth, keepExcessAsRaw, nesting);
        return;
    }
    // A number: the float conversion always, the integer one too unless the
    // text has a decimal point. A refused text (malformed, or beyond the
    // float or 64-bit range) leaves the node Null.
    try
    {
        const float value = ScriptParseSingle(chars, length);
        if (!JsonReaderHasDot(chars, length))
        {
            integer = ScriptParseInt64(chars, length);
            isInteger = true;
        }
        number = value;
        kind = Kind::Number;
    }
    catch (const ScriptingManagedException&)
    {
        isInteger = false;
        integer = 0;
    }
}

// The member scan of a container, over its trimmed text from the second
// character on. A member ends at a comma outside nested containers and
// quotes, or at any character once the closing bracket has taken the depth
// below 0 (so what follows a container is scanned as further, mostly empty,
// members). An unclosed container keeps the members ended so far.
void JsonNode::ScanMembers(const char16_t* chars, int32_t length, int32_t maxDepth, bool keepExcessAsRaw, int32_t nesting)
{
    const bool isObject = kind == Kind::Object;
    int32_t start = 1;
    int32_t depth = 0;
    bool inQuotes = false;
    bool afterColon = false;
    // The name of the current member; a member whose name is not quoted
    // takes the previous member's.
    ScriptingStringPtr memberName = nullptr;
    for (int32_t i = 1; i < length; ++i)
    {
        const char16_t c = chars[i];
        if (JsonNodeText::IsWhiteSpace(c))
            continue;
        if (c == u'\\')
        {
            ++i;
            continue;
        }
        if (c == u'"')
        {
            if (inQuotes)
            {
                inQuotes = false;
                if (depth == 0 && !afterColon && isObject)
                    memberName = ScriptingStringNewUTF16(chars + start + 1, i - start - 1);
                // Past its string, a closing mark counts as any character
                // (after the container's end it ends a member).
            }
            else
            {
                inQuotes = true;
                if (depth == 0 && isObject)
                    start = i;
                continue;
            }
        }
        if (inQuotes)
            continue;
        if (depth == 0 && isObject && c == u':')
        {
            afterColon = true;
            start = i + 1;
        }
        if (c == u'[' || c == u'{')
            ++depth;
        else if (c == u']' || c == u'}')
            --depth;
        if (!((c == u',' && depth == 0) || depth < 0))
            continue;

        afterColon = false;
        const char16_t* member = chars + start;
        int32_t memberLength = i - start;
        start = i + 1;
        if (memberLength <= 0)
            continue;
        JsonNodeText::Trim(member, memberLength);
        if (memberLength == 0)
            continue;
        JsonNode* value = nullptr;
        if (maxDepth == -1)
        {
            if (!keepExcessAsRaw)
                continue;
            value = CreateRaw(ScriptingStringNewUTF16(member, memberLength));
        }
        else
        {
            value = ScriptNew<JsonNode>();
            value->ReadFrom(member, memberLength, maxDepth < -1 ? -2 : maxDepth - 1, false, false, nesting + 1);
        }
        if (isObject)
            ScriptListAdd(names, memberName != nullptr ? memberName : ScriptingStringNew(""));
        ScriptListAdd(values, value);
    }
}
