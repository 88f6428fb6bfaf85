#include "Platform/PublisherSdk/Json/JsonEngineValues.h"
#include <cstring>
#include <string>
#include <unordered_set>
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "ScriptApi/Core/AnimationCurve.h"
#include "ScriptApi/Core/Debug.h"
#include "ScriptApi/Core/RectOffset.h"

using namespace NuvexEngine;

namespace
{
// Member names of the value forms; x and y are shared by vectors,
// quaternions and rectangles, "value" by key frames and layer masks.
constexpr const char* kJsonValueMatrixNames[16] = {"m00", "m01", "m02", "m03", "m10", "m11", "m12", "m13",
                                                   "m20", "m21", "m22", "m23", "m30", "m31", "m32", "m33"};

ScriptingStringPtr JsonValueName(const char* name)
{
    return ScriptingStringNew(name);
}

void JsonValueAddFloat(JsonNode* node, const char* name, float value)
{
    if (value != 0.0f)
        node->AddMember(JsonValueName(name), value);
}

void JsonValueAddInt(JsonNode* node, const char* name, int32_t value)
{
    if (value != 0)
        node->AddMember(JsonValueName(name), value);
}

// The member's number, 0 when missing.
float JsonValueNumber(JsonNode* node, const char* name)
{
    JsonNode* member = node != nullptr ? node->Member(JsonValueName(name)) : nullptr;
    return member != nullptr ? member->number : 0.0f;
}

// Visits the members of an object (or raw) node in order: visit(name, value).
template<class Visit>
void JsonValueScan(JsonNode* node, Visit visit)
{
    if (node == nullptr || !node->IsObject() || node->names == nullptr || node->values == nullptr)
        return;
    const int32_t count = node->names->m_Size < node->values->m_Size ? node->names->m_Size : node->values->m_Size;
    for (int32_t i = 0; i < count; ++i)
    {
        ScriptingStringPtr name = node->names->m_Items->Begin()[i];
        JsonNode* value = node->values->m_Items->Begin()[i];
        if (name != nullptr && value != nullptr)
            visit(ScriptingStringToUtf8(name), value);
    }
}

const char* JsonValueWrapModeName(WrapMode mode)
{
    switch (mode)
    {
        case WrapMode::Default: return "Default";
        case WrapMode::Once: return "Once";
        case WrapMode::Loop: return "Loop";
        case WrapMode::PingPong: return "PingPong";
        case WrapMode::ClampForever: return "ClampForever";
    }
    return nullptr;
}

ScriptingStringPtr JsonValueWrapModeText(WrapMode mode)
{
    if (const char* name = JsonValueWrapModeName(mode))
        return ScriptingStringNew(name);
    // A value without a name reads as its number, as the platform prints it.
    return ScriptingStringNew(std::to_string(static_cast<int32_t>(mode)).c_str());
}
}  // namespace

JsonNode* JsonEngineValues::WriteVector2(Vector2 v)
{
    JsonNode* node = JsonNode::CreateObject();
    JsonValueAddFloat(node, "x", v.x);
    JsonValueAddFloat(node, "y", v.y);
    return node;
}

JsonNode* JsonEngineValues::WriteVector3(Vector3 v)
{
    JsonNode* node = JsonNode::CreateObject();
    JsonValueAddFloat(node, "x", v.x);
    JsonValueAddFloat(node, "y", v.y);
    JsonValueAddFloat(node, "z", v.z);
    return node;
}

JsonNode* JsonEngineValues::WriteVector4(Vector4 v)
{
    JsonNode* node = JsonNode::CreateObject();
    JsonValueAddFloat(node, "x", v.x);
    JsonValueAddFloat(node, "y", v.y);
    JsonValueAddFloat(node, "z", v.z);
    JsonValueAddFloat(node, "w", v.w);
    return node;
}

JsonNode* JsonEngineValues::WriteQuaternion(Quaternion q)
{
    JsonNode* node = JsonNode::CreateObject();
    JsonValueAddFloat(node, "w", q.w);
    JsonValueAddFloat(node, "x", q.x);
    JsonValueAddFloat(node, "y", q.y);
    JsonValueAddFloat(node, "z", q.z);
    return node;
}

JsonNode* JsonEngineValues::WriteColor(Color c)
{
    JsonNode* node = JsonNode::CreateObject();
    JsonValueAddFloat(node, "r", c.r);
    JsonValueAddFloat(node, "g", c.g);
    JsonValueAddFloat(node, "b", c.b);
    JsonValueAddFloat(node, "a", c.a);
    return node;
}

JsonNode* JsonEngineValues::WriteRect(Rect r)
{
    JsonNode* node = JsonNode::CreateObject();
    JsonValueAddFloat(node, "x", r.get_x());
    JsonValueAddFloat(node, "y", r.get_y());
    JsonValueAddFloat(node, "height", r.get_height());
    JsonValueAddFloat(node, "width", r.get_width());
    return node;
}

JsonNode* JsonEngineValues::WriteRectOffset(RectOffset* o)
{
    ScriptNotNull(o);
    JsonNode* node = JsonNode::CreateObject();
    JsonValueAddInt(node, "bottom", o->get_bottom());
    JsonValueAddInt(node, "left", o->get_left());
    JsonValueAddInt(node, "right", o->get_right());
    JsonValueAddInt(node, "top", o->get_top());
    return node;
}

JsonNode* JsonEngineValues::WriteLayerMask(LayerMask m)
{
    JsonNode* node = JsonNode::CreateObject();
    node->AddMember(JsonValueName("value"), m.get_value());
    return node;
}

JsonNode* JsonEngineValues::WriteMatrix4x4(Matrix4x4 m)
{
    JsonNode* node = JsonNode::CreateObject();
    for (int32_t row = 0; row < 4; ++row)
        for (int32_t column = 0; column < 4; ++column)
            JsonValueAddFloat(node, kJsonValueMatrixNames[row * 4 + column], m(row, column));
    return node;
}

JsonNode* JsonEngineValues::WriteKeyframe(Keyframe k)
{
    JsonNode* node = JsonNode::CreateObject();
    JsonValueAddFloat(node, "inTangent", k.get_inSlope());
    JsonValueAddFloat(node, "outTangent", k.get_outSlope());
    JsonValueAddInt(node, "tangentMode", k.get_tangentMode());
    JsonValueAddFloat(node, "time", k.get_time());
    JsonValueAddFloat(node, "value", k.get_value());
    return node;
}

JsonNode* JsonEngineValues::WriteAnimationCurve(AnimationCurve* c)
{
    ScriptNotNull(c);
    JsonNode* node = JsonNode::CreateObject();
    node->AddMember(JsonValueName("preWrapMode"), JsonNode::CreateString(JsonValueWrapModeText(c->get_preWrapMode())));
    node->AddMember(JsonValueName("postWrapMode"), JsonNode::CreateString(JsonValueWrapModeText(c->get_postWrapMode())));
    ScriptingArrayOf<Keyframe>* keys = c->get_keys();
    if (keys != nullptr && keys->Length() > 0)
    {
        JsonNode* array = JsonNode::CreateArray();
        for (int32_t i = 0; i < keys->Length(); ++i)
            array->Append(WriteKeyframe(keys->Begin()[i]));
        node->AddMember(JsonValueName("keys"), array);
    }
    return node;
}

Vector2 JsonEngineValues::ReadVector2(JsonNode* node)
{
    return Vector2(JsonValueNumber(node, "x"), JsonValueNumber(node, "y"));
}

Vector3 JsonEngineValues::ReadVector3(JsonNode* node)
{
    Vector3 v;
    v.x = JsonValueNumber(node, "x");
    v.y = JsonValueNumber(node, "y");
    v.z = JsonValueNumber(node, "z");
    return v;
}

Vector4 JsonEngineValues::ReadVector4(JsonNode* node)
{
    Vector4 v;
    v.x = JsonValueNumber(node, "x");
    v.y = JsonValueNumber(node, "y");
    v.z = JsonValueNumber(node, "z");
    v.w = JsonValueNumber(node, "w");
    return v;
}

Quaternion JsonEngineValues::ReadQuaternion(JsonNode* node)
{
    Quaternion q;
    q.x = JsonValueNumber(node, "x");
    q.y = JsonValueNumber(node, "y");
    q.z = JsonValueNumber(node, "z");
    q.w = JsonValueNumber(node, "w");
    return q;
}

Matrix4x4 JsonEngineValues::ReadMatrix4x4(JsonNode* node)
{
    Matrix4x4 m;
    for (int32_t row = 0; row < 4; ++row)
        for (int32_t column = 0; column < 4; ++column)
            m[row + column * 4] = JsonValueNumber(node, kJsonValueMatrixNames[row * 4 + column]);
    return m;
}

Color JsonEngineValues::ReadColor(JsonNode* node)
{
    Color c;
    c.r = c.g = c.b = c.a = 0.0f;
    JsonValueScan(node, [&c](const std::string& name, JsonNode* value) {
        if (name == "r")
            c.r = value->number;
        else if (name == "g")
            c.g = value->number;
        else if (name == "b")
            c.b = value->number;
        else if (name == "a")
            c.a = value->number;
    });
    return c;
}

Rect JsonEngineValues::ReadRect(JsonNode* node)
{
    Rect r;
    r.m_XMin = r.m_YMin = r.m_Width = r.m_Height = 0.0f;
    JsonValueScan(node, [&r](const std::string& name, JsonNode* value) {
        if (name == "x")
            r.m_XMin = value->number;
        else if (name == "y")
            r.m_YMin = value->number;
        else if (name == "width")
            r.m_Width = value->number;
        else if (name == "height")
            r.m_Height = value->number;
    });
    return r;
}

RectOffset* JsonEngineValues::ReadRectOffset(JsonNode* node)
{
    RectOffset* offset = ScriptNew<RectOffset>();
    JsonValueScan(node, [offset](const std::string& name, JsonNode* value) {
        const int32_t side = JsonNode::ToInt32(value->number);
        if (name == "left")
            offset->set_left(side);
        else if (name == "right")
            offset->set_right(side);
        else if (name == "top")
            offset->set_top(side);
        else if (name == "bottom")
            offset->set_bottom(side);
    });
    return offset;
}

LayerMask JsonEngineValues::ReadLayerMask(JsonNode* node)
{
    LayerMask mask;
    mask.m_Mask = JsonNode::ToInt32(JsonValueNumber(node, "value"));
    return mask;
}

Keyframe JsonEngineValues::ReadKeyframe(JsonNode* node)
{
    Keyframe key;
    key.Construct(JsonValueNumber(node, "time"), JsonValueNumber(node, "value"));
    if (node == nullptr)
        return key;
    if (JsonNode* in = node->Member(JsonValueName("inTangent")))
        key.set_inSlope(in->number);
    if (JsonNode* out = node->Member(JsonValueName("outTangent")))
        key.set_outSlope(out->number);
    if (JsonNode* mode = node->Member(JsonValueName("tangentMode")))
        key.set_tangentMode(JsonNode::ToInt32(mode->number));
    return key;
}

AnimationCurve* JsonEngineValues::ReadAnimationCurve(JsonNode* node)
{
    AnimationCurve* curve = ScriptNew<AnimationCurve>();
    if (node == nullptr)
        return curve;
    JsonNode* keys = node->Member(JsonValueName("keys"));
    if (keys != nullptr && keys->IsArray())
    {
        for (int32_t i = 0; i < keys->Count(); ++i)
            if (JsonNode* entry = keys->At(i))
                curve->AddKey(ReadKeyframe(entry));
    }
    if (JsonNode* pre = node->Member(JsonValueName("preWrapMode")))
        curve->set_preWrapMode(static_cast<WrapMode>(JsonNode::ToInt32(pre->number)));
    if (JsonNode* post = node->Member(JsonValueName("postWrapMode")))
        curve->set_postWrapMode(static_cast<WrapMode>(JsonNode::ToInt32(post->number)));
    return curve;
}

// --- The generic writer ---------------------------------------------------

namespace
{
// The objects WriteObject has handled, for the life of the process: the
// managed list keeps them alive (so an address is never reused while it
// is in the index), the index finds them by identity.
ScriptingListOf<ScriptingObject*>* g_JsonWrittenObjects = nullptr;
std::unordered_set<const void*>& JsonWrittenIndex()
{
    static std::unordered_set<const void*>* s_Index = new std::unordered_set<const void*>();
    return *s_Index;
}

// The value of `boxed` when it is exactly the engine's type T.
template<class T>
T* JsonValueExact(ScriptingObjectPtr boxed)
{
    return ScriptUnboxExact<T>(boxed);
}

// The value writers by the declared type's short name. A value that is not
// the engine's type of that name (another type of the same short name)
// has no writer here.
JsonNode* JsonValueWriteByTypeName(const char* shortName, ScriptingObjectPtr value, bool& found)
{
    found = true;
    if (std::strcmp(shortName, "Vector2") == 0)
        if (auto* v = JsonValueExact<Vector2>(value))
            return JsonEngineValues::WriteVector2(*v);
    if (std::strcmp(shortName, "Vector3") == 0)
        if (auto* v = JsonValueExact<Vector3>(value))
            return JsonEngineValues::WriteVector3(*v);
    if (std::strcmp(shortName, "Vector4") == 0)
        if (auto* v = JsonValueExact<Vector4>(value))
            return JsonEngineValues::WriteVector4(*v);
    if (std::strcmp(shortName, "Matrix4x4") == 0)
        if (auto* v = JsonValueExact<Matrix4x4>(value))
            return JsonEngineValues::WriteMatrix4x4(*v);
    if (std::strcmp(shortName, "Quaternion") == 0)
        if (auto* v = JsonValueExact<Quaternion>(value))
            return JsonEngineValues::WriteQuaternion(*v);
    if (std::strcmp(shortName, "Color") == 0)
        if (auto* v = JsonValueExact<Color>(value))
            return JsonEngineValues::WriteColor(*v);
    if (std::strcmp(shortName, "LayerMask") == 0)
        if (auto* v = JsonValueExact<LayerMask>(value))
            return JsonEngineValues::WriteLayerMask(*v);
    if (std::strcmp(shortName, "Rect") == 0)
        if (auto* v = JsonValueExact<Rect>(value))
            return JsonEngineValues::WriteRect(*v);
    if (std::strcmp(shortName, "Keyframe") == 0)
        if (auto* v = JsonValueExact<Keyframe>(value))
            return JsonEngineValues::WriteKeyframe(*v);
    if (std::strcmp(shortName, "RectOffset") == 0)
        if (auto* v = ScriptAs<RectOffset>(value))
            return JsonEngineValues::WriteRectOffset(v);
    if (std::strcmp(shortName, "AnimationCurve") == 0)
        if (auto* v = ScriptAs<AnimationCurve>(value))
            return JsonEngineValues::WriteAnimationCurve(v);
    found = false;
    return nullptr;
}

// Present and not reporting itself equal to absent (a destroyed engine
// object compares equal to null).
bool JsonValueIsPresent(ScriptingObjectPtr value)
{
    if (value == nullptr)
        return false;
    ScriptingClassPtr klass = ScriptingObjectGetClass(value);
    if (ScriptingClassIsValueType(klass))
        return true;
    ScriptingMethodPtr equals = ScriptingFindMethod(klass, "Equals", 1);
    if (equals == nullptr || !ScriptingMethodIsInstance(equals))
        return true;
    void* args[] = {nullptr};
    ScriptingExceptionPtr exception = nullptr;
    ScriptingObjectPtr result = ScriptingInvokeMethod(equals, value, args, &exception);
    if (exception != nullptr || result == nullptr)
        return true;
    return !*static_cast<bool*>(ScriptingObjectUnbox(result));
}

std::string JsonValueTypeName(ScriptingTypePtr type)
{
    char* name = type != nullptr ? ScriptingTypeGetName(type) : nullptr;
    std::string text = name != nullptr ? name : "";
    if (name != nullptr)
        ScriptingFree(name);
    return text;
}

void JsonValueWarn(const std::string& text)
{
    Debug::LogWarning(ScriptingStringNew(text.c_str()));
}

// One member: its node, or nothing (with the warning) when it has no form.
void JsonValueWriteMember(JsonNode* result, ScriptingObjectPtr object, const char* memberName, ScriptingTypePtr declared,
                          ScriptingObjectPtr value)
{
    JsonNode* node = nullptr;
    if (JsonValueIsPresent(value))
    {
        ScriptingClassPtr declaredClass = ScriptingClassFromType(declared);
        bool hasWriter = false;
        if (declaredClass != nullptr)
            node = JsonValueWriteByTypeName(ScriptingClassGetName(declaredClass), value, hasWriter);
        if (!hasWriter || node == nullptr)
        {
            if (ScriptingTypeGetTypeCode(declared) == kScriptingTypeString)
                node = JsonNode::CreateString(ScriptObjectToString(value));
            else
                node = JsonNode::Parse(ScriptObjectToString(value));
        }
    }
    if (node != nullptr && node->kind != JsonNode::Kind::Null)
    {
        result->AddMember(ScriptingStringNew(memberName), node);
        return;
    }
    JsonValueWarn(std::string("JSON writer: member ") + memberName + " of " + JsonValueTypeName(ScriptingClassGetType(ScriptingObjectGetClass(object))) +
                  " is left out: no JSON form for its type " + JsonValueTypeName(declared));
}
}  // namespace

JsonNode* JsonEngineValues::WriteObject(ScriptingObjectPtr object)
{
    ScriptNotNull(object);
    if (JsonWrittenIndex().count(object) != 0)
    {
        JsonValueWarn("JSON writer: the object was written before and is not written again");
        return JsonNode::CreateNull();
    }
    if (g_JsonWrittenObjects == nullptr)
        g_JsonWrittenObjects = ScriptListNew<ScriptingObject*>(0);
    ScriptListAdd(g_JsonWrittenObjects, object);
    JsonWrittenIndex().insert(object);

    JsonNode* result = JsonNode::CreateObject();
    ScriptingClassPtr klass = ScriptingObjectGetClass(object);
    const bool isValue = ScriptingClassIsValueType(klass);
    // Fields: the class's own (static ones included), then the instance
    // fields its bases declare.
    for (ScriptingClassPtr level = klass; level != nullptr; level = ScriptingClassGetParent(level))
    {
        const int32_t count = ScriptingClassGetFieldCount(level);
        for (int32_t i = 0; i < count; ++i)
        {
            ScriptingFieldPtr field = ScriptingClassGetFieldAt(level, i);
            const uint16_t flags = ScriptingFieldGetFlags(field);
            const bool isStatic = (flags & kScriptingFieldStatic) != 0;
            if ((flags & kScriptingFieldAccessMask) != kScriptingFieldPublic || (isStatic && level != klass))
                continue;
            ScriptingTypePtr type = ScriptingFieldGetType(field);
            ScriptingClassPtr typeClass = ScriptingClassFromType(type);
            void* address = isStatic ? ScriptingFieldGetStaticAddress(field)
                                     : static_cast<void*>(reinterpret_cast<char*>(object) + ScriptingFieldGetOffset(field));
            if (address == nullptr || typeClass == nullptr)
                continue;
            ScriptingObjectPtr value = ScriptingClassIsValueType(typeClass) ? ScriptingObjectBox(typeClass, address)
                                                                             : *static_cast<ScriptingObjectPtr*>(address);
            JsonValueWriteMember(result, object, ScriptingFieldGetName(field), type, value);
        }
    }
    // Readable properties without index arguments: the getters, the most
    // derived declaration of each name.
    std::unordered_set<std::string> seen;
    for (ScriptingClassPtr level = klass; level != nullptr; level = ScriptingClassGetParent(level))
    {
        const int32_t count = ScriptingClassGetMethodCount(level);
        for (int32_t i = 0; i < count; ++i)
        {
            ScriptingMethodPtr method = ScriptingClassGetMethodAt(level, i);
            const char* name = ScriptingMethodGetName(method);
            if (std::strncmp(name, "get_", 4) != 0 || name[4] == 0 || ScriptingMethodGetParamCount(method) != 0)
                continue;
            const bool isInstance = ScriptingMethodIsInstance(method);
            if ((!isInstance && level != klass) || !seen.insert(name).second)
                continue;
            ScriptingExceptionPtr exception = nullptr;
            void* self = !isInstance ? nullptr : isValue ? ScriptingObjectUnbox(object) : static_cast<void*>(object);
            ScriptingObjectPtr value = ScriptingInvokeMethod(method, self, nullptr, &exception);
            // A getter that raises has no value to write.
            if (exception != nullptr)
                value = nullptr;
            JsonValueWriteMember(result, object, name + 4, ScriptingMethodGetReturnType(method), value);
        }
    }
    return result;
}

NUVEX_SCRIPT_CLASS(JsonEngineValues, ScriptingObject, NUVEX_BRIDGE_ASSEMBLY, NUVEX_BRIDGE_NAMESPACE, "JsonEngineValues",
                   kScriptingClassAbstract | kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(JsonEngineValues, WriteVector2);
NUVEX_SCRIPT_METHOD(JsonEngineValues, WriteVector3);
NUVEX_SCRIPT_METHOD(JsonEngineValues, WriteVector4);
NUVEX_SCRIPT_METHOD(JsonEngineValues, WriteQuaternion);
NUVEX_SCRIPT_METHOD(JsonEngineValues, WriteColor);
NUVEX_SCRIPT_METHOD(JsonEngineValues, WriteRect);
NUVEX_SCRIPT_METHOD(JsonEngineValues, WriteRectOffset);
NUVEX_SCRIPT_METHOD(JsonEngineValues, WriteLayerMask);
NUVEX_SCRIPT_METHOD(JsonEngineValues, WriteMatrix4x4);
NUVEX_SCRIPT_METHOD(JsonEngineValues, WriteKeyframe);
NUVEX_SCRIPT_METHOD(JsonEngineValues, WriteAnimationCurve);
NUVEX_SCRIPT_METHOD(JsonEngineValues, ReadVector2);
NUVEX_SCRIPT_METHOD(JsonEngineValues, ReadVector3);
NUVEX_SCRIPT_METHOD(JsonEngineValues, ReadVector4);
NUVEX_SCRIPT_METHOD(JsonEngineValues, ReadQuaternion);
NUVEX_SCRIPT_METHOD(JsonEngineValues, ReadMatrix4x4);
NUVEX_SCRIPT_METHOD(JsonEngineValues, ReadColor);
NUVEX_SCRIPT_METHOD(JsonEngineValues, ReadRect);
NUVEX_SCRIPT_METHOD(JsonEngineValues, ReadRectOffset);
NUVEX_SCRIPT_METHOD(JsonEngineValues, ReadLayerMask);
NUVEX_SCRIPT_METHOD(JsonEngineValues, ReadKeyframe);
NUVEX_SCRIPT_METHOD(JsonEngineValues, ReadAnimationCurve);
NUVEX_SCRIPT_METHOD(JsonEngineValues, WriteObject);
