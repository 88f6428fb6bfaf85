// Access and editing: entries, members, typed lookups, clearing, taking
// over, merging and text maps. Names compare exactly (ordinal); lookups take
// the first member of a name. Nodes handed in are stored themselves.
#include <cmath>
#include <cstdio>
#include <limits>
#include "Platform/PublisherSdk/Json/JsonNode.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace
{
bool JsonEditingNamesEqual(ScriptingStringPtr a, ScriptingStringPtr b)
{
    if (a == b)
        return true;
    if (a == nullptr || b == nullptr || a->Length() != b->Length())
        return false;
    return std::char_traits<char16_t>::compare(a->Chars(), b->Chars(), static_cast<size_t>(a->Length())) == 0;
}

ScriptingListOf<JsonNode*>* JsonEditingValues(JsonNode* node)
{
    if (node->values == nullptr)
        node->values = ScriptListNew<JsonNode*>(0);
    return node->values;
}

ScriptingListOf<ScriptingStringPtr>* JsonEditingNames(JsonNode* node)
{
    if (node->names == nullptr)
        node->names = ScriptListNew<ScriptingStringPtr>(0);
    return node->names;
}

template<class I>
I JsonEditingFromFloat(float value)
{
    if (std::isnan(value))
        return 0;
    const double truncated = std::trunc(static_cast<double>(value));
    if (truncated <= static_cast<double>(std::numeric_limits<I>::min()))
        return std::numeric_limits<I>::min();
    if (truncated >= static_cast<double>(std::numeric_limits<I>::max()))
        return std::numeric_limits<I>::max();
    return static_cast<I>(truncated);
}
}  // namespace

int32_t JsonNode::ToInt32(float value)
{
    return JsonEditingFromFloat<int32_t>(value);
}

int64_t JsonNode::ToInt64(float value)
{
    return JsonEditingFromFloat<int64_t>(value);
}

uint32_t JsonNode::ToUInt32(float value)
{
    return JsonEditingFromFloat<uint32_t>(value);
}

// --- Arrays and entries ---------------------------------------------------

void JsonNode::Append(JsonNode* node)
{
    if (node == nullptr)
        return;
    if (kind != Kind::Array)
        kind = Kind::Array;
    ScriptListAdd(JsonEditingValues(this), node);
}

void JsonNode::Append(bool value)
{
    Append(Create(value));
}

void JsonNode::Append(float value)
{
    Append(Create(value));
}

void JsonNode::Append(int32_t value)
{
    Append(Create(value));
}

void JsonNode::Append(ScriptingStringPtr value)
{
    Append(CreateString(value));
}

void JsonNode::Append(JsonNodeFiller* filler)
{
    Append(Create(filler));
}

JsonNode* JsonNode::At(int32_t index)
{
    if (index < 0 || index >= Count())
        return nullptr;
    return values->m_Items->Begin()[index];
}

void JsonNode::SetAt(int32_t index, JsonNode* node)
{
    if (index < 0 || index >= Count())
        return;
    ScriptListSet(values, index, node);
}

// --- Objects and members --------------------------------------------------

void JsonNode::ConvertToObject()
{
    if (kind == Kind::Array)
    {
        // Each existing entry is named by its index.
        const int32_t count = Count();
        names = ScriptListNew<ScriptingStringPtr>(count);
        for (int32_t i = 0; i < count; ++i)
        {
            char digits[16];
            std::snprintf(digits, sizeof(digits), "%d", i);
            ScriptListAdd(names, ScriptingStringNew(digits));
        }
    }
    else
    {
        JsonEditingNames(this);
        JsonEditingValues(this);
    }
    kind = Kind::Object;
}

void JsonNode::AddMember(ScriptingStringPtr name, JsonNode* node)
{
    if (node == nullptr)
        return;
    if (kind != Kind::Object)
        ConvertToObject();
    ScriptListAdd(JsonEditingNames(this), name);
    ScriptListAdd(JsonEditingValues(this), node);
}

void JsonNode::AddMember(ScriptingStringPtr name, bool value)
{
    AddMember(name, Create(value));
}

void JsonNode::AddMember(ScriptingStringPtr name, float value)
{
    AddMember(name, Create(value));
}

void JsonNode::AddMember(ScriptingStringPtr name, int32_t value)
{
    AddMember(name, Create(value));
}

void JsonNode::AddMember(ScriptingStringPtr name, int64_t value)
{
    AddMember(name, Create(value));
}

void JsonNode::AddMember(ScriptingStringPtr name, JsonNodeFiller* filler)
{
    AddMember(name, Create(filler));
}

void JsonNode::AddMember(ScriptingStringPtr name, ScriptingStringPtr value)
{
    AddMember(name, CreateString(value));
}

void JsonNode::SetMember(ScriptingStringPtr name, JsonNode* node)
{
    if (HasMember(name))
        RemoveMember(name);
    AddMember(name, node);
}

void JsonNode::SetMember(ScriptingStringPtr name, ScriptingStringPtr value)
{
    SetMember(name, CreateString(value));
}

void JsonNode::SetMember(ScriptingStringPtr name, bool value)
{
    SetMember(name, Create(value));
}

void JsonNode::SetMember(ScriptingStringPtr name, float value)
{
    SetMember(name, Create(value));
}

void JsonNode::SetMember(ScriptingStringPtr name, int32_t value)
{
    SetMember(name, Create(value));
}

// The index of the first member of the name among the entries both lists
// hold, whatever the kind; -1 when none.
int32_t JsonNode::IndexOfName(ScriptingStringPtr name)
{
    if (names == nullptr || values == nullptr)
        return -1;
    const int32_t count = names->m_Size < values->m_Size ? names->m_Size : values->m_Size;
    for (int32_t i = 0; i < count; ++i)
        if (JsonEditingNamesEqual(names->m_Items->Begin()[i], name))
            return i;
    return -1;
}

void JsonNode::RemoveMember(ScriptingStringPtr name)
{
    const int32_t index = IndexOfName(name);
    if (index < 0)
        return;
    ScriptListRemoveAt(values, index);
    ScriptListRemoveAt(names, index);
}

bool JsonNode::HasMember(ScriptingStringPtr name)
{
    return IsObject() && IndexOfName(name) >= 0;
}

bool JsonNode::HasMembers(ScriptingArrayOf<ScriptingStringPtr>* memberNames)
{
    if (!IsObject())
        return false;
    const int32_t count = ScriptNotNull(memberNames)->Length();
    for (int32_t i = 0; i < count; ++i)
        if (IndexOfName(memberNames->Begin()[i]) < 0)
            return false;
    return true;
}

JsonNode* JsonNode::FindForLookup(ScriptingStringPtr name, bool rawToo)
{
    if (kind != Kind::Object && !(rawToo && kind == Kind::Raw))
        return nullptr;
    const int32_t index = IndexOfName(name);
    return index >= 0 ? values->m_Items->Begin()[index] : nullptr;
}

JsonNode* JsonNode::Member(ScriptingStringPtr name)
{
    return FindForLookup(name, true);
}

void JsonNode::VisitMember(ScriptingStringPtr name, JsonFoundHandler* onFound, JsonMissingHandler* onMissing)
{
    if (onFound != nullptr && IsObject())
    {
        const int32_t index = IndexOfName(name);
        if (index >= 0)
        {
            onFound->Invoke(values->m_Items->Begin()[index]);
            return;
        }
    }
    if (onMissing != nullptr)
        onMissing->Invoke(name);
}

// --- Typed lookups --------------------------------------------------------

namespace
{
// The lookup every TryGet shares: the member (present or not) by the kinds
// searched; a missing one calls the handler.
template<class Read>
bool JsonEditingTryGet(JsonNode* node, ScriptingStringPtr name, bool rawToo, JsonMissingHandler* onMissing, Read read)
{
    bool searched = node->kind == JsonNode::Kind::Object || (rawToo && node->kind == JsonNode::Kind::Raw);
    if (searched && node->names != nullptr && node->values != nullptr)
    {
        const int32_t count = node->names->m_Size < node->values->m_Size ? node->names->m_Size : node->values->m_Size;
        for (int32_t i = 0; i < count; ++i)
        {
            if (!JsonEditingNamesEqual(node->names->m_Items->Begin()[i], name))
                continue;
            JsonNode* member = node->values->m_Items->Begin()[i];
            if (member == nullptr)
                break;  // an absent value is no member to read
            read(member);
            return true;
        }
    }
    if (onMissing != nullptr)
        onMissing->Invoke(name);
    return false;
}
}  // namespace

bool JsonNode::TryGet(bool& out, ScriptingStringPtr name, bool fallback)
{
    out = fallback;
    return TryGet(out, name, static_cast<JsonMissingHandler*>(nullptr));
}

bool JsonNode::TryGet(bool& out, ScriptingStringPtr name, JsonMissingHandler* onMissing)
{
    return JsonEditingTryGet(this, name, false, onMissing, [&out](JsonNode* m) { out = m->boolean; });
}

bool JsonNode::TryGet(float& out, ScriptingStringPtr name, float fallback)
{
    out = fallback;
    return TryGet(out, name, static_cast<JsonMissingHandler*>(nullptr));
}

bool JsonNode::TryGet(float& out, ScriptingStringPtr name, JsonMissingHandler* onMissing)
{
    return JsonEditingTryGet(this, name, false, onMissing, [&out](JsonNode* m) { out = m->number; });
}

bool JsonNode::TryGet(int32_t& out, ScriptingStringPtr name, int32_t fallback)
{
    out = fallback;
    return TryGet(out, name, static_cast<JsonMissingHandler*>(nullptr));
}

bool JsonNode::TryGet(int32_t& out, ScriptingStringPtr name, JsonMissingHandler* onMissing)
{
    return JsonEditingTryGet(this, name, true, onMissing, [&out](JsonNode* m) { out = ToInt32(m->number); });
}

bool JsonNode::TryGet(int64_t& out, ScriptingStringPtr name, int64_t fallback)
{
    out = fallback;
    return TryGet(out, name, static_cast<JsonMissingHandler*>(nullptr));
}

bool JsonNode::TryGet(int64_t& out, ScriptingStringPtr name, JsonMissingHandler* onMissing)
{
    return JsonEditingTryGet(this, name, true, onMissing, [&out](JsonNode* m) { out = ToInt64(m->number); });
}

bool JsonNode::TryGet(uint32_t& out, ScriptingStringPtr name, uint32_t fallback)
{
    out = fallback;
    return TryGet(out, name, static_cast<JsonMissingHandler*>(nullptr));
}

bool JsonNode::TryGet(uint32_t& out, ScriptingStringPtr name, JsonMissingHandler* onMissing)
{
    return JsonEditingTryGet(this, name, true, onMissing, [&out](JsonNode* m) { out = ToUInt32(m->number); });
}

bool JsonNode::TryGet(ScriptingStringPtr& out, ScriptingStringPtr name, ScriptingStringPtr fallback)
{
    out = fallback;
    return TryGet(out, name, static_cast<JsonMissingHandler*>(nullptr));
}

bool JsonNode::TryGet(ScriptingStringPtr& out, ScriptingStringPtr name, JsonMissingHandler* onMissing)
{
    return JsonEditingTryGet(this, name, true, onMissing, [&out](JsonNode* m) { out = m->text; });
}

// --- Whole nodes ----------------------------------------------------------

void JsonNode::Clear()
{
    kind = Kind::Null;
    if (values != nullptr)
        ScriptListClear(values);
    if (names != nullptr)
        ScriptListClear(names);
    text = ScriptingStringNew("");
    number = 0.0f;
    boolean = false;
}

void JsonNode::TakeOver(JsonNode* other)
{
    ScriptNotNull(other);
    // Read the counts first: taking over oneself appends each entry once.
    const int32_t valueCount = other->values != nullptr ? other->values->m_Size : 0;
    const int32_t nameCount = other->names != nullptr ? other->names->m_Size : 0;
    ScriptingListOf<JsonNode*>* ownValues = JsonEditingValues(this);
    for (int32_t i = 0; i < valueCount; ++i)
        ScriptListAdd(ownValues, other->values->m_Items->Begin()[i]);
    ScriptingListOf<ScriptingStringPtr>* ownNames = JsonEditingNames(this);
    for (int32_t i = 0; i < nameCount; ++i)
        ScriptListAdd(ownNames, other->names->m_Items->Begin()[i]);
    text = other->text;
    number = other->number;
    isInteger = other->isInteger;
    integer = other->integer;
    boolean = other->boolean;
    kind = other->kind;
}

namespace
{
void JsonEditingMerge(JsonNode* left, JsonNode* right, int32_t depth)
{
    using Kind = JsonNode::Kind;
    if (right == nullptr || depth > JsonNode::maxReadNesting)
        return;
    if (left->kind == Kind::Null)
    {
        left->TakeOver(right);
        return;
    }
    if (left->kind == Kind::Object && right->kind == Kind::Object)
    {
        // Over a snapshot of right's entries: merging a tree into itself
        // must not walk the members it adds.
        const int32_t count = right->Count() < (right->names != nullptr ? right->names->m_Size : 0) ? right->Count()
                                                                                                      : (right->names != nullptr ? right->names->m_Size : 0);
        for (int32_t i = 0; i < count; ++i)
        {
            JsonNode* value = right->values->m_Items->Begin()[i];
            ScriptingStringPtr name = right->names->m_Items->Begin()[i];
            if (value == nullptr)
                continue;
            if (value->kind == Kind::Object || value->kind == Kind::Array)
            {
                JsonNode* existing = left->HasMember(name) ? left->Member(name) : nullptr;
                if (left->HasMember(name) && existing != nullptr)
                    JsonEditingMerge(existing, value, depth + 1);
                else
                    left->AddMember(name, value);
            }
            else if (left->HasMember(name))
                left->SetMember(name, value);
            else
                left->AddMember(name, value);
        }
        return;
    }
    if (left->kind == Kind::Array && right->kind == Kind::Array)
    {
        const int32_t count = right->Count();
        if (count > left->Count())
            return;
        for (int32_t i = 0; i < count; ++i)
        {
            JsonNode* mine = left->At(i);
            JsonNode* theirs = right->At(i);
            if (mine == nullptr || theirs == nullptr || mine->kind != theirs->kind)
                continue;
            if (theirs->kind == Kind::Object || theirs->kind == Kind::Array)
                JsonEditingMerge(mine, theirs, depth + 1);
            else
                left->SetAt(i, theirs);
        }
    }
}
}  // namespace

void JsonNode::Merge(JsonNode* other)
{
    JsonEditingMerge(this, other, 0);
}

JsonTextMap* JsonNode::ToTextMap()
{
    if (kind != Kind::Object)
        return nullptr;
    auto* map = ScriptNew<JsonTextMap>();
    const int32_t count = names != nullptr && values != nullptr ? (names->m_Size < values->m_Size ? names->m_Size : values->m_Size) : 0;
    for (int32_t i = 0; i < count; ++i)
    {
        JsonNode* value = values->m_Items->Begin()[i];
        ScriptingStringPtr name = names->m_Items->Begin()[i];
        if (value == nullptr || name == nullptr)
            continue;
        ScriptingStringPtr mapped = nullptr;
        switch (value->kind)
        {
            case Kind::String:
                mapped = value->text;
                break;
            case Kind::Number:
                mapped = FormatFloat(value->number);
                break;
            case Kind::Bool:
                mapped = ScriptingStringNew(value->boolean ? "True" : "False");
                break;
            default:
                continue;
        }
        // A repeated kept name is the class library's duplicate-key error:
        // no map, and nothing thrown at the caller.
        if (map->ContainsKey(name))
            return nullptr;
        map->Add(name, mapped);
    }
    return map;
}

NUVEX_SCRIPT_METHOD_AS(JsonNode, "Append", static_cast<void (JsonNode::*)(JsonNode*)>(&JsonNode::Append));
NUVEX_SCRIPT_METHOD_AS(JsonNode, "Append", static_cast<void (JsonNode::*)(bool)>(&JsonNode::Append));
NUVEX_SCRIPT_METHOD_AS(JsonNode, "Append", static_cast<void (JsonNode::*)(float)>(&JsonNode::Append));
NUVEX_SCRIPT_METHOD_AS(JsonNode, "Append", static_cast<void (JsonNode::*)(int32_t)>(&JsonNode::Append));
NUVEX_SCRIPT_METHOD_AS(JsonNode, "Append", static_cast<void (JsonNode::*)(ScriptingStringPtr)>(&JsonNode::Append));
NUVEX_SCRIPT_METHOD_AS(JsonNode, "Append", static_cast<void (JsonNode::*)(JsonNodeFiller*)>(&JsonNode::Append));
NUVEX_SCRIPT_METHOD_AS(JsonNode, "At", static_cast<JsonNode* (JsonNode::*)(int32_t)>(&JsonNode::At));
NUVEX_SCRIPT_METHOD_AS(JsonNode, "get_Item", static_cast<JsonNode* (JsonNode::*)(int32_t)>(&JsonNode::get_Item));
NUVEX_SCRIPT_METHOD_AS(JsonNode, "SetAt", static_cast<void (JsonNode::*)(int32_t, JsonNode*)>(&JsonNode::SetAt));
NUVEX_SCRIPT_METHOD_AS(JsonNode, "set_Item", static_cast<void (JsonNode::*)(int32_t, JsonNode*)>(&JsonNode::set_Item));
NUVEX_SCRIPT_METHOD_AS(JsonNode, "AddMember", static_cast<void (JsonNode::*)(ScriptingStringPtr, JsonNode*)>(&JsonNode::AddMember));
NUVEX_SCRIPT_METHOD_AS(JsonNode, "AddMember", static_cast<void (JsonNode::*)(ScriptingStringPtr, bool)>(&JsonNode::AddMember));
NUVEX_SCRIPT_METHOD_AS(JsonNode, "AddMember", static_cast<void (JsonNode::*)(ScriptingStringPtr, float)>(&JsonNode::AddMember));
NUVEX_SCRIPT_METHOD_AS(JsonNode, "AddMember", static_cast<void (JsonNode::*)(ScriptingStringPtr, int32_t)>(&JsonNode::AddMember));
NUVEX_SCRIPT_METHOD_AS(JsonNode, "AddMember", static_cast<void (JsonNode::*)(ScriptingStringPtr, int64_t)>(&JsonNode::AddMember));
NUVEX_SCRIPT_METHOD_AS(JsonNode, "AddMember", static_cast<void (JsonNode::*)(ScriptingStringPtr, JsonNodeFiller*)>(&JsonNode::AddMember));
NUVEX_SCRIPT_METHOD_AS(JsonNode, "AddMember", static_cast<void (JsonNode::*)(ScriptingStringPtr, ScriptingStringPtr)>(&JsonNode::AddMember));
NUVEX_SCRIPT_METHOD_AS(JsonNode, "SetMember", static_cast<void (JsonNode::*)(ScriptingStringPtr, JsonNode*)>(&JsonNode::SetMember));
NUVEX_SCRIPT_METHOD_AS(JsonNode, "SetMember", static_cast<void (JsonNode::*)(ScriptingStringPtr, ScriptingStringPtr)>(&JsonNode::SetMember));
NUVEX_SCRIPT_METHOD_AS(JsonNode, "SetMember", static_cast<void (JsonNode::*)(ScriptingStringPtr, bool)>(&JsonNode::SetMember));
NUVEX_SCRIPT_METHOD_AS(JsonNode, "SetMember", static_cast<void (JsonNode::*)(ScriptingStringPtr, float)>(&JsonNode::SetMember));
NUVEX_SCRIPT_METHOD_AS(JsonNode, "SetMember", static_cast<void (JsonNode::*)(ScriptingStringPtr, int32_t)>(&JsonNode::SetMember));
NUVEX_SCRIPT_METHOD_AS(JsonNode, "set_Item", static_cast<void (JsonNode::*)(ScriptingStringPtr, JsonNode*)>(&JsonNode::set_Item));
NUVEX_SCRIPT_METHOD_AS(JsonNode, "get_Item", static_cast<JsonNode* (JsonNode::*)(ScriptingStringPtr)>(&JsonNode::get_Item));
NUVEX_SCRIPT_METHOD_AS(JsonNode, "TryGet", static_cast<bool (JsonNode::*)(bool&, ScriptingStringPtr, bool)>(&JsonNode::TryGet));
NUVEX_SCRIPT_METHOD_AS(JsonNode, "TryGet", static_cast<bool (JsonNode::*)(bool&, ScriptingStringPtr, JsonMissingHandler*)>(&JsonNode::TryGet));
NUVEX_SCRIPT_METHOD_AS(JsonNode, "TryGet", static_cast<bool (JsonNode::*)(float&, ScriptingStringPtr, float)>(&JsonNode::TryGet));
NUVEX_SCRIPT_METHOD_AS(JsonNode, "TryGet", static_cast<bool (JsonNode::*)(float&, ScriptingStringPtr, JsonMissingHandler*)>(&JsonNode::TryGet));
NUVEX_SCRIPT_METHOD_AS(JsonNode, "TryGet", static_cast<bool (JsonNode::*)(int32_t&, ScriptingStringPtr, int32_t)>(&JsonNode::TryGet));
NUVEX_SCRIPT_METHOD_AS(JsonNode, "TryGet", static_cast<bool (JsonNode::*)(int32_t&, ScriptingStringPtr, JsonMissingHandler*)>(&JsonNode::TryGet));
NUVEX_SCRIPT_METHOD_AS(JsonNode, "TryGet", static_cast<bool (JsonNode::*)(int64_t&, ScriptingStringPtr, int64_t)>(&JsonNode::TryGet));
NUVEX_SCRIPT_METHOD_AS(JsonNode, "TryGet", static_cast<bool (JsonNode::*)(int64_t&, ScriptingStringPtr, JsonMissingHandler*)>(&JsonNode::TryGet));
NUVEX_SCRIPT_METHOD_AS(JsonNode, "TryGet", static_cast<bool (JsonNode::*)(uint32_t&, ScriptingStringPtr, uint32_t)>(&JsonNode::TryGet));
NUVEX_SCRIPT_METHOD_AS(JsonNode, "TryGet", static_cast<bool (JsonNode::*)(uint32_t&, ScriptingStringPtr, JsonMissingHandler*)>(&JsonNode::TryGet));
NUVEX_SCRIPT_METHOD_AS(JsonNode, "TryGet", static_cast<bool (JsonNode::*)(ScriptingStringPtr&, ScriptingStringPtr, ScriptingStringPtr)>(&JsonNode::TryGet));
NUVEX_SCRIPT_METHOD_AS(JsonNode, "TryGet", static_cast<bool (JsonNode::*)(ScriptingStringPtr&, ScriptingStringPtr, JsonMissingHandler*)>(&JsonNode::TryGet));
NUVEX_SCRIPT_METHOD(JsonNode, RemoveMember);
NUVEX_SCRIPT_METHOD(JsonNode, HasMember);
NUVEX_SCRIPT_METHOD(JsonNode, HasMembers);
NUVEX_SCRIPT_METHOD(JsonNode, Member);
NUVEX_SCRIPT_METHOD(JsonNode, VisitMember);
NUVEX_SCRIPT_METHOD(JsonNode, Clear);
NUVEX_SCRIPT_METHOD(JsonNode, TakeOver);
NUVEX_SCRIPT_METHOD(JsonNode, Merge);
NUVEX_SCRIPT_METHOD(JsonNode, ToTextMap);
