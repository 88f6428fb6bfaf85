#pragma once
// Helpers of the JSON node tests: texts in and out as UTF-8, and a clock
// the tests move by hand.
#include <string>
#include "Platform/PublisherSdk/Json/JsonNode.h"
#include "Platform/PublisherSdk/Json/JsonStepClock.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace JsonNodeTesting
{
inline ScriptingStringPtr Text(const std::string& utf8)
{
    return ScriptingStringNewWithLength(utf8.data(), utf8.size());
}
inline std::string Utf8(ScriptingStringPtr text)
{
    return text != nullptr ? ScriptingStringToUtf8(text) : std::string("<absent>");
}
inline JsonNode* Parse(const std::string& utf8, int32_t maxDepth = -2, bool keepExcessAsRaw = false, bool strict = false)
{
    return JsonNode::Parse(Text(utf8), maxDepth, keepExcessAsRaw, strict);
}
inline std::string Compact(JsonNode* node)
{
    return Utf8(node->Print(false));
}
inline std::string Pretty(JsonNode* node)
{
    return Utf8(node->Print(true));
}
inline std::string NameAt(JsonNode* node, int32_t i)
{
    return Utf8(ScriptListGet(node->names, i));
}

// The step clock's time source: seconds set by the test.
inline double g_ManualSeconds = 0.0;
inline double ManualSeconds()
{
    return g_ManualSeconds;
}
struct ManualStepClock
{
    ManualStepClock()
    {
        g_ManualSeconds = 0.0;
        JsonStepClock::SetTimeSource(&ManualSeconds);
    }
    ~ManualStepClock() { JsonStepClock::SetTimeSource(nullptr); }
};
}  // namespace JsonNodeTesting
