#include "Platform/PublisherSdk/Json/JsonNode.h"
#include "Platform/PublisherSdk/Json/JsonTextBuilder.h"
#include "Runtime/Scripting/ScriptCollections.h"

void JsonNode::Construct(Kind nodeKind)
{
    kind = nodeKind;
    if (nodeKind == Kind::Object)
    {
        names = ScriptListNew<ScriptingStringPtr>(0);
        values = ScriptListNew<JsonNode*>(0);
    }
    else if (nodeKind == Kind::Array)
        values = ScriptListNew<JsonNode*>(0);
}

void JsonNode::Construct(bool value)
{
    kind = Kind::Bool;
    boolean = value;
}

void JsonNode::Construct(float value)
{
    kind = Kind::Number;
    number = value;
}

void JsonNode::Construct(int32_t value)
{
    Construct(static_cast<int64_t>(value));
}

void JsonNode::Construct(int64_t value)
{
    kind = Kind::Number;
    integer = value;
    isInteger = true;
    number = static_cast<float>(value);
}

void JsonNode::ConstructFromTextMap(JsonTextMap* map)
{
    Construct(Kind::Object);
    if (map == nullptr)
        return;
    map->ForEach([this](ScriptingStringPtr key, ScriptingObject* value) {
        ScriptListAdd(names, key);
        ScriptListAdd(values, CreateString(ScriptCast<ScriptingString>(value)));
    });
}

void JsonNode::ConstructFromNodeMap(JsonTextMap* map)
{
    Construct(Kind::Object);
    if (map == nullptr)
        return;
    map->ForEach([this](ScriptingStringPtr key, ScriptingObject* value) {
        ScriptListAdd(names, key);
        ScriptListAdd(values, ScriptCast<JsonNode>(value));
    });
}

void JsonNode::Construct(ScriptingArrayOf<JsonNode*>* nodes)
{
    Construct(Kind::Array);
    const int32_t count = ScriptNotNull(nodes)->Length();
    for (int32_t i = 0; i < count; ++i)
        ScriptListAdd(values, nodes->Begin()[i]);
}

void JsonNode::Construct(JsonNodeFiller* filler)
{
    if (filler != nullptr)
        filler->Invoke(this);
}

void JsonNode::Construct(ScriptingStringPtr source, int32_t maxDepth, bool keepExcessAsRaw, bool strict)
{
    if (source == nullptr)
        return;
    ReadFrom(source->Chars(), source->Length(), maxDepth, keepExcessAsRaw, strict, 0);
}

JsonNode* JsonNode::CreateEmpty()
{
    return ScriptNew<JsonNode>();
}

JsonNode* JsonNode::CreateNull()
{
    return ScriptNew<JsonNode>();
}

JsonNode* JsonNode::Create(Kind nodeKind)
{
    JsonNode* node = ScriptNew<JsonNode>();
    node->Construct(nodeKind);
    return node;
}

JsonNode* JsonNode::CreateObject()
{
    return Create(Kind::Object);
}

JsonNode* JsonNode::CreateArray()
{
    return Create(Kind::Array);
}

JsonNode* JsonNode::Create(bool value)
{
    JsonNode* node = ScriptNew<JsonNode>();
    node->Construct(value);
    return node;
}

JsonNode* JsonNode::Create(float value)
{
    JsonNode* node = ScriptNew<JsonNode>();
    node->Construct(value);
    return node;
}

JsonNode* JsonNode::Create(int32_t value)
{
    JsonNode* node = ScriptNew<JsonNode>();
    node->Construct(value);
    return node;
}

JsonNode* JsonNode::Create(int64_t value)
{
    JsonNode* node = ScriptNew<JsonNode>();
    node->Construct(value);
    return node;
}

JsonNode* JsonNode::CreateString(ScriptingStringPtr value)
{
    JsonNode* node = ScriptNew<JsonNode>();
    node->kind = Kind::String;
    node->text = value;
    return node;
}

JsonNode* JsonNode::CreateRaw(ScriptingStringPtr value)
{
    JsonNode* node = ScriptNew<JsonNode>();
    node->kind = Kind::Raw;
    node->text = value;
    return node;
}

JsonNode* JsonNode::Create(JsonTextMap* textMap)
{
    JsonNode* node = ScriptNew<JsonNode>();
    node->ConstructFromTextMap(textMap);
    return node;
}

JsonNode* JsonNode::Create(JsonNodeFiller* filler)
{
    JsonNode* node = ScriptNew<JsonNode>();
    node->Construct(filler);
    return node;
}

JsonNode* JsonNode::Parse(ScriptingStringPtr source, int32_t maxDepth, bool keepExcessAsRaw, bool strict)
{
    JsonNode* node = ScriptNew<JsonNode>();
    node->Construct(source, maxDepth, keepExcessAsRaw, strict);
    return node;
}

int32_t JsonNode::Count() const
{
    return values != nullptr ? values->m_Size : -1;
}

void JsonNode::MakeRaw()
{
    if (kind == Kind::Raw)
        return;
    text = Print(false);
    kind = Kind::Raw;
}

JsonNode* JsonNode::Copy()
{
    return Parse(Print(false), -2, false, false);
}

NUVEX_SCRIPT_LIST(JsonNode*);

NUVEX_SCRIPT_CLASS(JsonNodeFiller, ScriptingDelegate, NUVEX_BRIDGE_ASSEMBLY, NUVEX_BRIDGE_NAMESPACE, "JsonNodeFiller", kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(JsonNodeFiller, Invoke);
NUVEX_SCRIPT_CLASS(JsonMissingHandler, ScriptingDelegate, NUVEX_BRIDGE_ASSEMBLY, NUVEX_BRIDGE_NAMESPACE, "JsonMissingHandler", kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(JsonMissingHandler, Invoke);
NUVEX_SCRIPT_CLASS(JsonFoundHandler, ScriptingDelegate, NUVEX_BRIDGE_ASSEMBLY, NUVEX_BRIDGE_NAMESPACE, "JsonFoundHandler", kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(JsonFoundHandler, Invoke);

NUVEX_SCRIPT_CLASS(JsonNode, ScriptingObject, NUVEX_BRIDGE_ASSEMBLY, NUVEX_BRIDGE_NAMESPACE, "JsonNode");
// The kind, nested in the node's class ("JsonNode/Kind").
NUVEX_SCRIPT_REGISTRAR([] {
    ScriptingClassRegistration r = ScriptingDetail::EnumRegistration<JsonNode::Kind>(nullptr, "", "Kind", 0u);
    r.declaringKey = ScriptingKeyOf<JsonNode>();
    return r;
}());
NUVEX_SCRIPT_FIELD(JsonNode, kind);
NUVEX_SCRIPT_FIELD(JsonNode, values);
NUVEX_SCRIPT_FIELD(JsonNode, names);
NUVEX_SCRIPT_FIELD(JsonNode, text);
NUVEX_SCRIPT_FIELD(JsonNode, number);
NUVEX_SCRIPT_FIELD(JsonNode, isInteger);
NUVEX_SCRIPT_FIELD(JsonNode, integer);
NUVEX_SCRIPT_FIELD(JsonNode, boolean);
NUVEX_SCRIPT_CONSTRUCTOR(JsonNode, static_cast<void (JsonNode::*)(JsonNode::Kind)>(&JsonNode::Construct));
NUVEX_SCRIPT_CONSTRUCTOR(JsonNode, static_cast<void (JsonNode::*)(bool)>(&JsonNode::Construct));
NUVEX_SCRIPT_CONSTRUCTOR(JsonNode, static_cast<void (JsonNode::*)(float)>(&JsonNode::Construct));
NUVEX_SCRIPT_CONSTRUCTOR(JsonNode, static_cast<void (JsonNode::*)(int32_t)>(&JsonNode::Construct));
NUVEX_SCRIPT_CONSTRUCTOR(JsonNode, static_cast<void (JsonNode::*)(int64_t)>(&JsonNode::Construct));
NUVEX_SCRIPT_CONSTRUCTOR(JsonNode, &JsonNode::ConstructFromTextMap);
NUVEX_SCRIPT_CONSTRUCTOR(JsonNode, static_cast<void (JsonNode::*)(ScriptingArrayOf<JsonNode*>*)>(&JsonNode::Construct));
NUVEX_SCRIPT_CONSTRUCTOR(JsonNode, static_cast<void (JsonNode::*)(JsonNodeFiller*)>(&JsonNode::Construct));
NUVEX_SCRIPT_CONSTRUCTOR(JsonNode, static_cast<void (JsonNode::*)(ScriptingStringPtr, int32_t, bool, bool)>(&JsonNode::Construct));
NUVEX_SCRIPT_METHOD(JsonNode, CreateEmpty);
NUVEX_SCRIPT_METHOD(JsonNode, CreateNull);
NUVEX_SCRIPT_METHOD_AS(JsonNode, "Create", static_cast<JsonNode* (*)(JsonNode::Kind)>(&JsonNode::Create));
NUVEX_SCRIPT_METHOD(JsonNode, CreateObject);
NUVEX_SCRIPT_METHOD(JsonNode, CreateArray);
NUVEX_SCRIPT_METHOD_AS(JsonNode, "Create", static_cast<JsonNode* (*)(bool)>(&JsonNode::Create));
NUVEX_SCRIPT_METHOD_AS(JsonNode, "Create", static_cast<JsonNode* (*)(float)>(&JsonNode::Create));
NUVEX_SCRIPT_METHOD_AS(JsonNode, "Create", static_cast<JsonNode* (*)(int32_t)>(&JsonNode::Create));
NUVEX_SCRIPT_METHOD_AS(JsonNode, "Create", static_cast<JsonNode* (*)(int64_t)>(&JsonNode::Create));
NUVEX_SCRIPT_METHOD(JsonNode, CreateString);
NUVEX_SCRIPT_METHOD(JsonNode, CreateRaw);
NUVEX_SCRIPT_METHOD_AS(JsonNode, "Create", static_cast<JsonNode* (*)(JsonTextMap*)>(&JsonNode::Create));
NUVEX_SCRIPT_METHOD_AS(JsonNode, "Create", static_cast<JsonNode* (*)(JsonNodeFiller*)>(&JsonNode::Create));
NUVEX_SCRIPT_METHOD(JsonNode, Parse);
NUVEX_SCRIPT_METHOD(JsonNode, IsNull);
NUVEX_SCRIPT_METHOD(JsonNode, IsString);
NUVEX_SCRIPT_METHOD(JsonNode, IsNumber);
NUVEX_SCRIPT_METHOD(JsonNode, IsBool);
NUVEX_SCRIPT_METHOD(JsonNode, IsArray);
NUVEX_SCRIPT_METHOD(JsonNode, IsObject);
NUVEX_SCRIPT_METHOD(JsonNode, IsContainer);
NUVEX_SCRIPT_METHOD(JsonNode, Count);
NUVEX_SCRIPT_METHOD(JsonNode, AsFloat);
NUVEX_SCRIPT_METHOD(JsonNode, op_Implicit);
NUVEX_SCRIPT_METHOD(JsonNode, Print);
NUVEX_SCRIPT_METHOD_AS(JsonNode, "ToString", static_cast<ScriptingStringPtr (JsonNode::*)()>(&JsonNode::ToString));
NUVEX_SCRIPT_METHOD_AS(JsonNode, "ToString", static_cast<ScriptingStringPtr (JsonNode::*)(bool)>(&JsonNode::ToString));
NUVEX_SCRIPT_METHOD(JsonNode, PrintSteps);
NUVEX_SCRIPT_METHOD(JsonNode, MakeRaw);
NUVEX_SCRIPT_METHOD(JsonNode, MakeRawSteps);
NUVEX_SCRIPT_METHOD(JsonNode, Copy);
