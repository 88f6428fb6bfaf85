// Writes the json_node seed corpus into the folder named on the command
// line: the documents of the JSON node tests, printed by the node writers
// (compact and indented) or as written by hand where the point is the
// text itself (white space, escapes, stray and unclosed texts).
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include "Platform/PublisherSdk/Json/JsonNode.h"
#include "fuzz/json_node/JsonNodeFuzzSetup.h"

namespace
{
void JsonNodeSeedWrite(const std::string& folder, const std::string& name, const std::string& text)
{
    std::ofstream(folder + "/" + name, std::ios::binary) << text;
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 1;
    }
    JsonNodeFuzz::Start();
    const std::string folder = argv[1];
    const std::pair<const char*, std::string> handWritten[] = {
        {"keywords.txt", "  TRUE  "},
        {"markers.json", "[Infinity,-Infinity,NaN,1e39,99999999999999999999]"},
        {"numbers.json", "[12,12.0,1e5,1.5e3,-7,0.25]"},
        {"escapes.json", "{\"k\":\"x\\\"y,z\",\"a\\\\\":\"\\u00e9\"}"},
        {"unquoted.json", "{a:1,\"b\":2,c:3}"},
        {"stray.json", "{\"a\":1}xyz\"q\"\\x2"},
        {"unclosed.json", "[1,2"},
        {"nested.json", "{ \"a\" : { \"b\" : [1, 2], \"c:d\" : \"e,f\" } , \"g\" : 3 }"},
        {"deep.json", std::string(120, '[').append(120, ']')},
    };
    for (const auto& [name, text] : handWritten)
        JsonNodeSeedWrite(folder, name, text);

    JsonNode* document = JsonNode::Parse(ScriptingStringNew("{\"a\":1,\"b\":[1,2.5,\"s\"],\"c\":{},\"d\":true,\"e\":null,\"a\":-3}"));
    JsonNodeSeedWrite(folder, "document_compact.json", ScriptingStringToUtf8(document->Print(false)));
    JsonNodeSeedWrite(folder, "document_pretty.json", ScriptingStringToUtf8(document->Print(true)));
    JsonNode* configuration = JsonNode::CreateObject();
    JsonNode* project = JsonNode::CreateObject();
    project->AddMember(ScriptingStringNew("project_id"), ScriptingStringNew("sample-project"));
    configuration->AddMember(ScriptingStringNew("project_info"), project);
    JsonNode* clients = JsonNode::CreateArray();
    JsonNode* client = JsonNode::CreateObject();
    JsonNode* info = JsonNode::CreateObject();
    info->AddMember(ScriptingStringNew("mobilesdk_app_id"), ScriptingStringNew("1:1234:android:abcd"));
    client->AddMember(ScriptingStringNew("client_info"), info);
    clients->Append(client);
    configuration->AddMember(ScriptingStringNew("client"), clients);
    JsonNodeSeedWrite(folder, "configuration.json", ScriptingStringToUtf8(configuration->Print(true)));
    return 0;
}
