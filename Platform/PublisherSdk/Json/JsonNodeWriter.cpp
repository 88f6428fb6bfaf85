// The writers: compact and indented text at once (Print), the same text in
// time-limited steps (PrintSteps), and the raw conversions built on them.
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "Platform/PublisherSdk/Json/JsonNode.h"
#include "Platform/PublisherSdk/Json/JsonNodeText.h"
#include "Platform/PublisherSdk/Json/JsonStepClock.h"
#include "Platform/PublisherSdk/Json/JsonTextBuilder.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptIterator.h"

int32_t JsonNodeText::FormatFloat(float value, char (&out)[32])
{
    if (std::isnan(value))
        return std::snprintf(out, sizeof(out), "%s", kNotANumber);
    if (std::isinf(value))
        return std::snprintf(out, sizeof(out), "%s", value > 0 ? kPositiveInfinity : kNegativeInfinity);
    if (value == 0.0f)
        return std::snprintf(out, sizeof(out), "0");  // no sign, as the platform's format
    // Seven significant digits, correctly rounded: "-d.dddddde+XX".
    char scientific[32];
    std::snprintf(scientific, sizeof(scientific), "%.6e", static_cast<double>(value));
    const char* p = scientific;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    char digits[8];
    int32_t digitCount = 0;
    for (; *p != 'e' && *p != 0; ++p)
        if (*p >= '0' && *p <= '9' && digitCount < 7)
            digits[digitCount++] = *p;
    const int32_t exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    while (digitCount > 1 && digits[digitCount - 1] == '0')
        --digitCount;

    int32_t n = 0;
    if (negative)
        out[n++] = '-';
    if (exponent > -5 && exponent < 7)
    {
        if (exponent >= 0)
        {
            for (int32_t i = 0; i <= exponent; ++i)
                out[n++] = i < digitCount ? digits[i] : '0';
            if (digitCount > exponent + 1)
            {
                out[n++] = '.';
                for (int32_t i = exponent + 1; i < digitCount; ++i)
                    out[n++] = digits[i];
            }
        }
        else
        {
            out[n++] = '0';
            out[n++] = '.';
            for (int32_t i = 0; i < -exponent - 1; ++i)
                out[n++] = '0';
            for (int32_t i = 0; i < digitCount; ++i)
                out[n++] = digits[i];
        }
        out[n] = 0;
        return n;
    }
    out[n++] = digits[0];
    if (digitCount > 1)
    {
        out[n++] = '.';
        for (int32_t i = 1; i < digitCount; ++i)
            out[n++] = digits[i];
    }
    n += std::snprintf(out + n, sizeof(out) - static_cast<size_t>(n), "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return n;
}

ScriptingStringPtr JsonNode::FormatFloat(float value)
{
    char formatted[32];
    const int32_t length = JsonNodeText::FormatFloat(value, formatted);
    return ScriptingStringNewWithLength(formatted, static_cast<size_t>(length));
}

namespace
{
void JsonWriterIndent(JsonTextBuilder* builder, int32_t units)
{
    for (int32_t i = 0; i < units; ++i)
        builder->AppendAscii(JsonNodeText::kIndent);
}

void JsonWriterScalar(JsonNode* node, JsonTextBuilder* builder)
{
    switch (node->kind)
    {
        case JsonNode::Kind::String:
            builder->Append(u'"');
            builder->Append(node->text);
            builder->Append(u'"');
            break;
        case JsonNode::Kind::Number:
            if (node->isInteger)
            {
                char digits[24];
                std::snprintf(digits, sizeof(digits), "%" PRId64, node->integer);
                builder->AppendAscii(digits);
            }
            else
            {
                char formatted[32];
                JsonNodeText::FormatFloat(node->number, formatted);
                builder->AppendAscii(formatted);
            }
            break;
        case JsonNode::Kind::Bool:
            builder->AppendAscii(node->boolean ? "true" : "false");
            break;
        case JsonNode::Kind::Raw:
            builder->Append(node->text);
            break;
        default:
            builder->AppendAscii("null");
            break;
    }
}

// The name of entry i: lists that a caller let drift apart give the empty
// name rather than a read past the end.
ScriptingStringPtr JsonWriterName(JsonNode* node, int32_t i)
{
    ScriptingListOf<ScriptingStringPtr>* names = node->names;
    return names != nullptr && i < names->m_Size ? names->m_Items->Begin()[i] : nullptr;
}

// Before entry i of a container: indent and, in an object, the name.
void JsonWriterEntryStart(JsonNode* node, int32_t i, int32_t inner, JsonTextBuilder* builder, bool pretty)
{
    if (pretty)
        JsonWriterIndent(builder, inner);
    if (node->kind == JsonNode::Kind::Object)
    {
        builder->Append(u'"');
        builder->Append(JsonWriterName(node, i));
        builder->AppendAscii("\":");
    }
}

void JsonWriterSeparator(JsonTextBuilder* builder, bool pretty)
{
    builder->Append(u',');
    if (pretty)
        builder->AppendAscii(JsonNodeText::kLineBreak);
}

int32_t JsonWriterSeparatorLength(bool pretty)
{
    return 1 + (pretty ? JsonNodeText::kLineBreakLength : 0);
}

void JsonWriterClose(JsonNode* node, int32_t depth, int32_t count, JsonTextBuilder* builder, bool pretty)
{
    if (count > 0 && pretty)
    {
        builder->AppendAscii(JsonNodeText::kLineBreak);
        JsonWriterIndent(builder, depth);
    }
    builder->Append(node->kind == JsonNode::Kind::Object ? u'}' : u']');
}

void JsonWriterOpen(JsonNode* node, int32_t count, JsonTextBuilder* builder, bool pretty)
{
    builder->Append(node->kind == JsonNode::Kind::Object ? u'{' : u'[');
    if (count > 0 && pretty)
        builder->AppendAscii(JsonNodeText::kLineBreak);
}
}  // namespace

ScriptingStringPtr JsonNode::Print(bool pretty)
{
    JsonTextBuilder* builder = ScriptNew<JsonTextBuilder>();
    WriteTo(0, builder, pretty);
    return builder->ToString();
}

void JsonNode::WriteTo(int32_t depth, JsonTextBuilder* builder, bool pretty)
{
    if (depth > maxPrintDepth)
        return;
    if (!IsContainer())
    {
        JsonWriterScalar(this, builder);
        return;
    }
    const int32_t inner = depth + 1;
    const int32_t count = values != nullptr ? values->m_Size : 0;
    JsonWriterOpen(this, count, builder, pretty);
    bool wrote = false;
    for (int32_t i = 0; i < count; ++i)
    {
        JsonNode* value = values->m_Items->Begin()[i];
        if (value == nullptr)
            continue;
        JsonWriterEntryStart(this, i, inner, builder, pretty);
        value->WriteTo(inner, builder, pretty);
        JsonWriterSeparator(builder, pretty);
        wrote = true;
    }
    if (wrote)
        builder->RemoveLast(JsonWriterSeparatorLength(pretty));
    JsonWriterClose(this, depth, count, builder, pretty);
}

ScriptingIEnumerator* JsonNode::WriteStepsTo(int32_t depth, JsonTextBuilder* builder, bool pretty)
{
    if (depth > maxPrintDepth)
        co_return;
    if (JsonStepClock::ElapsedSeconds() > static_cast<double>(stepBudgetSeconds))
    {
        JsonStepClock::Reset();
        co_yield nullptr;
        JsonStepClock::Start();
    }
    if (!IsContainer())
    {
        JsonWriterScalar(this, builder);
        co_return;
    }
    const int32_t inner = depth + 1;
    const int32_t count = values != nullptr ? values->m_Size : 0;
    JsonWriterOpen(this, count, builder, pretty);
    bool wrote = false;
    // The list is read afresh at each entry: a consumer may edit the tree
    // between steps.
    for (int32_t i = 0; values != nullptr && i < values->m_Size && i < count; ++i)
    {
        JsonNode* value = values->m_Items->Begin()[i];
        if (value == nullptr)
            continue;
        JsonWriterEntryStart(this, i, inner, builder, pretty);
        ScriptingIEnumerator* steps = value->WriteStepsTo(inner, builder, pretty);
        while (steps->MoveNext())
            co_yield steps->get_Current();
        JsonWriterSeparator(builder, pretty);
        wrote = true;
    }
    if (wrote)
        builder->RemoveLast(JsonWriterSeparatorLength(pretty));
    JsonWriterClose(this, depth, count, builder, pretty);
}

ScriptingIEnumerator* JsonNode::PrintSteps(bool pretty)
{
    JsonTextBuilder* builder = ScriptNew<JsonTextBuilder>();
    JsonStepClock::Reset();
    JsonStepClock::Start();
    ScriptingIEnumerator* steps = WriteStepsTo(0, builder, pretty);
    while (steps->MoveNext())
        co_yield nullptr;
    co_yield builder->ToString();
}

ScriptingIEnumerator* JsonNode::MakeRawSteps()
{
    if (kind == Kind::Raw)
        co_return;
    ScriptingIEnumerator* steps = PrintSteps(false);
    while (steps->MoveNext())
    {
        ScriptingObjectPtr item = steps->get_Current();
        if (item == nullptr)
            co_yield nullptr;
        else
            text = static_cast<ScriptingStringPtr>(item);
    }
    kind = Kind::Raw;
}
