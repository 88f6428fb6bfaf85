#include "Platform/PublisherSdk/Json/JsonTextBuilder.h"
#include <cstring>
#include "Platform/PublisherSdk/Json/JsonNode.h"

char16_t* JsonTextBuilder::Reserve(int32_t count)
{
    const int32_t capacity = m_Units != nullptr ? m_Units->Length() : 0;
    const int64_t needed = static_cast<int64_t>(m_Length) + count;
    if (needed > 0x7FFFFFC7)
        ScriptingRaiseCorlibException("System", "OutOfMemoryException", "Insufficient memory to continue the execution of the program.");
    if (needed > capacity)
    {
        int64_t grown = capacity < 16 ? 16 : static_cast<int64_t>(capacity) * 2;
        if (grown < needed)
            grown = needed;
        if (grown > 0x7FFFFFC7)
            grown = 0x7FFFFFC7;
        ScriptingArrayOf<char16_t>* units = ScriptNewArray<char16_t>(static_cast<int>(grown));
        if (m_Length > 0)
            std::memcpy(units->Begin(), m_Units->Begin(), sizeof(char16_t) * static_cast<size_t>(m_Length));
        m_Units = units;
    }
    char16_t* at = m_Units->Begin() + m_Length;
    m_Length += count;
    return at;
}

void JsonTextBuilder::Append(char16_t unit)
{
    *Reserve(1) = unit;
}

void JsonTextBuilder::Append(const char16_t* units, int32_t count)
{
    if (count <= 0)
        return;
    std::memcpy(Reserve(count), units, sizeof(char16_t) * static_cast<size_t>(count));
}

void JsonTextBuilder::AppendAscii(const char* text)
{
    const int32_t count = static_cast<int32_t>(std::strlen(text));
    char16_t* at = Reserve(count);
    for (int32_t i = 0; i < count; ++i)
        at[i] = static_cast<char16_t>(static_cast<unsigned char>(text[i]));
}

void JsonTextBuilder::Append(ScriptingStringPtr text)
{
    if (text != nullptr)
        Append(text->Chars(), text->Length());
}

void JsonTextBuilder::RemoveLast(int32_t count)
{
    m_Length = count >= m_Length ? 0 : m_Length - count;
}

ScriptingStringPtr JsonTextBuilder::ToString()
{
    return ScriptingStringNewUTF16(m_Units != nullptr ? m_Units->Begin() : u"", m_Length);
}

NUVEX_SCRIPT_CLASS(JsonTextBuilder, ScriptingObject, NUVEX_BRIDGE_ASSEMBLY, NUVEX_BRIDGE_NAMESPACE, "JsonTextBuilder", kScriptingClassSealed);
NUVEX_SCRIPT_FIELD(JsonTextBuilder, m_Units, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(JsonTextBuilder, m_Length, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(JsonTextBuilder, get_Length);
NUVEX_SCRIPT_METHOD_AS(JsonTextBuilder, "ToString", &JsonTextBuilder::ToString);
