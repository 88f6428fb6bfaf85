// Fuzz target: any bytes as UTF-8 text through the bridge's JSON node
// reader (default, strict, and each kind of depth limit), each tree printed
// compact and indented, copied and turned into a text map. The reader must
// keep an object's names and values in step, and raise nothing.
#include <cstdint>
#include <cstdlib>
#include "Platform/PublisherSdk/Json/JsonNode.h"
#include "fuzz/json_node/JsonNodeFuzzSetup.h"

namespace
{
void JsonNodeFuzzCheck(JsonNode* node, int32_t depth)
{
    if (node == nullptr || depth > JsonNode::maxReadNesting + 1)
        return;
    if (node->kind == JsonNode::Kind::Object && (node->names == nullptr || node->values == nullptr || node->names->m_Size != node->values->m_Size))
        abort();  // the reader keeps the two lists in step
    if (node->kind == JsonNode::Kind::Array && node->values == nullptr)
        abort();
    for (int32_t i = 0; i < node->Count(); ++i)
    {
        JsonNode* entry = node->At(i);
        if (entry == nullptr)
            abort();  // the reader never stores an absent entry
        JsonNodeFuzzCheck(entry, depth + 1);
    }
}

void JsonNodeFuzzUse(JsonNode* node)
{
    JsonNodeFuzzCheck(node, 0);
    ScriptingStringPtr compact = node->Print(false);
    node->Print(true);
    JsonNode* copy = node->Copy();
    JsonNodeFuzzCheck(copy, 0);
    if (compact == nullptr)
        abort();
    JsonTextMap* map = node->ToTextMap();
    if (map != nullptr && node->kind != JsonNode::Kind::Object)
        abort();  // only objects give maps
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    JsonNodeFuzz::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The reader scans a document once per nesting level: keep inputs small.
    if (size > (1u << 16))
        return 0;
    ScriptingStringPtr text = ScriptingStringNewWithLength(reinterpret_cast<const char*>(data), size);
    JsonNodeFuzzUse(JsonNode::Parse(text));
    JsonNodeFuzzUse(JsonNode::Parse(text, -2, false, true));
    JsonNodeFuzzUse(JsonNode::Parse(text, -1, true));
    JsonNodeFuzzUse(JsonNode::Parse(text, -1, false));
    JsonNodeFuzzUse(JsonNode::Parse(text, 0));
    JsonNodeFuzzUse(JsonNode::Parse(text, 2, true, true));
    return 0;
}
