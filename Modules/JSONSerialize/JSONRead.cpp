#include "Modules/JSONSerialize/JSONRead.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include "Modules/JSONSerialize/JSONRapidJson.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Serialize/SerializedFieldRenames.h"
#include "Runtime/Utilities/StringParsing.h"
#include "Runtime/Utilities/StringUtilities.h"

struct JSONReadTransfer::Impl
{
    Impl()
        : document(&pool)
    {
    }
    JSONPoolAllocator pool;
    JSONDocument document;
};

namespace
{
// Iterative parsing keeps deep nesting off the call stack.
constexpr unsigned kJSONReadParseFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNanAndInfFlag;

const JSONValue& JSONReadNode(const void* node)
{
    return *static_cast<const JSONValue*>(node);
}

// A number truncated toward zero and saturated to [0, 4294967295] (NaN 0).
uint32_t JSONReadSaturate32(double value)
{
    if (!(value > 0.0))
        return 0;
    if (value >= 4294967295.0)
        return 4294967295u;
    return static_cast<uint32_t>(value);
}

core::string_ref JSONReadStringRef(const JSONValue& node)
{
    return core::string_ref(node.GetString(), node.GetStringLength());
}

bool JSONReadIsTrueText(const JSONValue& node)
{
    return StrICmp(node.GetString(), "true") == 0;
}

int JSONReadHexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

// 16 hexadecimal digits, two per byte, bytes in memory order; anything else 0.
template<class T>
T JSONReadHex64(const JSONValue& node)
{
    T value = 0;
    if (!node.IsString() || node.GetStringLength() < 16)
        return value;
    unsigned char bytes[8];
    const char* text = node.GetString();
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<unsigned char>(JSONReadHexDigit(text[i * 2]) * 16 + JSONReadHexDigit(text[i * 2 + 1]));
    std::memcpy(&value, bytes, 8);
    return value;
}
} // namespace

JSONReadTransfer::JSONReadTransfer(char* text, uint32_t transferFlags, MemLabelId label, bool inPlace)
    : m_Impl(NUVEX_NEW(Impl, kMemTempAlloc)()), m_Flags(transferFlags), m_Label(label), m_Current(nullptr),
      m_TypeName(nullptr), m_LastFound(false), m_ExpectedVersion(0), m_Renames(nullptr), m_Levels(kMemTempAlloc),
      m_ArrayCursors(kMemTempAlloc), m_Saved(kMemTempAlloc)
{
    if (inPlace)
        m_Impl->document.ParseInsitu<kJSONReadParseFlags>(text);
    else
        m_Impl->document.Parse<kJSONReadParseFlags>(text);
    m_Current = static_cast<const JSONValue*>(&m_Impl->document);
    m_Levels.push_back(Level{-1, 0});
    m_ArrayCursors.push_back(0);
}

JSONReadTransfer::JSONReadTransfer(const char* text, uint32_t transferFlags, MemLabelId label)
    : JSONReadTransfer(const_cast<char*>(text), transferFlags, label, false)
{
}

JSONReadTransfer::~JSONReadTransfer()
{
    NUVEX_DELETE(m_Impl, kMemTempAlloc);
}

int JSONReadTransfer::GetParseErrorCode() const
{
    return static_cast<int>(m_Impl->document.GetParseError());
}

bool JSONReadTransfer::IsRootObject() const
{
    return !m_Impl->document.HasParseError() && m_Impl->document.IsObject();
}

const void* JSONReadTransfer::FindChild(const void* nodePtr, const char* name)
{
    const JSONValue& node = JSONReadNode(nodePtr);
    if (node.IsObject())
    {
        const size_t length = std::strlen(name);
        for (auto it = node.MemberBegin(); it != node.MemberEnd(); ++it)
        {
            if (it->name.GetStringLength() == length && std::memcmp(it->name.GetString(), name, length) == 0)
                return &it->value;
        }
        return nullptr;
    }
    if (node.IsArray())
    {
        uint32_t& cursor = m_ArrayCursors[m_ArrayCursors.size() - 1];
        if (cursor >= node.Size())
            return nullptr;
        return &node[cursor++];
    }
    return nullptr;
}

const void* JSONReadTransfer::LookupNode(const char* typeName, const void* parent, const char* name)
{
    if (const void* found = FindChild(parent, name))
        return found;
    if (typeName == nullptr)
        return nullptr;
    const SerializedFieldRenameMap* maps[2] = {m_Renames, GetSerializedFieldRenames()};
    for (const SerializedFieldRenameMap* map : maps)
    {
        if (map == nullptr)
            continue;
        const SerializedFieldRenameMap::OldNames* oldNames = map->Find(typeName, name);
        if (oldNames == nullptr)
            continue;
        for (const char* oldName : oldNames->names)
        {
            if (const void* found = FindChild(parent, oldName))
                return found;
        }
    }
    return nullptr;
}

bool JSONReadTransfer::BeginTransfer(const char* name, int32_t metaFlags, const char* typeName)
{
    m_LastFound = false;
    if ((metaFlags & kJSONSkippableMetaFlag) != 0 && (m_Flags & kJSONSkipSkippableTransferFlag) != 0)
        return false;
    if (m_Current == nullptr || !JSONReadNode(m_Current).IsObject())
        return false;
    const void* found = LookupNode(m_TypeName, m_Current, name);
    if (found == nullptr)
        return false;
    m_Saved.push_back(Saved{m_Current, m_TypeName});
    m_Current = found;
    m_TypeName = typeName;
    m_Levels.push_back(Level{-1, metaFlags | CurrentMetaFlags()});
    m_ArrayCursors.push_back(0);
    return true;
}

void JSONReadTransfer::EndTransfer()
{
    m_Levels.pop_back();
    m_ArrayCursors.pop_back();
    const Saved saved = m_Saved[m_Saved.size() - 1];
    m_Saved.pop_back();
    m_Current = saved.node;
    m_TypeName = saved.typeName;
    m_LastFound = true;
}

void JSONReadTransfer::EnterElement(uint32_t index, const char* typeName)
{
    m_Saved.push_back(Saved{m_Current, m_TypeName});
    m_Current = &JSONReadNode(m_Current)[index];
    m_TypeName = typeName;
    m_Levels.push_back(Level{-1, CurrentMetaFlags()});
    m_ArrayCursors.push_back(0);
}

void JSONReadTransfer::LeaveElement()
{
    m_Levels.pop_back();
    m_ArrayCursors.pop_back();
    const Saved saved = m_Saved[m_Saved.size() - 1];
    m_Saved.pop_back();
    m_Current = saved.node;
    m_TypeName = saved.typeName;
}

int64_t JSONReadTransfer::BeginContainer() const
{
    const JSONValue& node = JSONReadNode(m_Current);
    if (node.IsNull())
        return kJSONNullNode;
    if (node.IsArray())
        return static_cast<int64_t>(node.Size());
    ErrorString("Unexpected node type.");
    return kJSONOtherNode;
}

int32_t JSONReadTransfer::GetDataVersion()
{
    Level& level = m_Levels[m_Levels.size() - 1];
    if (level.version != -1)
        return level.version;
    int32_t version = 1;
    if (m_Current != nullptr && JSONReadNode(m_Current).IsObject())
    {
        if (const void* node = FindChild(m_Current, "serializedVersion"))
        {
            const void* saved = m_Current;
            m_Current = node;
            version = ReadSigned32();
            m_Current = saved;
        }
    }
    level.version = version;
    return version;
}

int32_t JSONReadTransfer::ReadSigned32() const
{
    const JSONValue& node = JSONReadNode(m_Current);
    if (node.IsInt())
        return node.GetInt();
    if (node.IsNumber())
        return static_cast<int32_t>(JSONReadSaturate32(node.GetDouble()));
    if (node.IsString())
        return StringToInt(JSONReadStringRef(node));
    return 0;
}

uint32_t JSONReadTransfer::ReadUnsigned32(bool byteTarget) const
{
    const JSONValue& node = JSONReadNode(m_Current);
    const bool booleans = (CurrentMetaFlags() & kJSONBoolByteMetaFlag) != 0;
    if (byteTarget && booleans && node.IsBool())
        return node.GetBool() ? 1u : 0u;
    if (node.IsUint())
        return node.GetUint();
    if (node.IsNumber())
        return JSONReadSaturate32(node.GetDouble());
    if (node.IsString())
    {
        if (booleans)
        {
            if (JSONReadIsTrueText(node))
                return 1;
            if (StrICmp(node.GetString(), "false") == 0)
                return 0;
        }
        return static_cast<uint32_t>(StringToInt(JSONReadStringRef(node)));
    }
    return 0;
}

bool JSONReadTransfer::ReadInt64(int64_t& value) const
{
    const JSONValue& node = JSONReadNode(m_Current);
    if ((CurrentMetaFlags() & kJSONHex64MetaFlag) != 0)
        value = JSONReadHex64<int64_t>(node);
    else if (node.IsInt64())
        value = node.GetInt64();
    else if (node.IsNumber())
        value = JSONReadSaturate32(node.GetDouble());
    else if (node.IsString())
        value = StringToInt64(JSONReadStringRef(node));
    else
        return false;
    return true;
}

bool JSONReadTransfer::ReadUInt64(uint64_t& value) const
{
    const JSONValue& node = JSONReadNode(m_Current);
    if ((CurrentMetaFlags() & kJSONHex64MetaFlag) != 0)
        value = JSONReadHex64<uint64_t>(node);
    else if (node.IsUint64())
        value = node.GetUint64();
    else if (node.IsNumber())
        value = JSONReadSaturate32(node.GetDouble());
    else if (node.IsString())
        value = static_cast<uint64_t>(StringToInt64(JSONReadStringRef(node)));
    else
        return false;
    return true;
}

float JSONReadTransfer::ReadFloat() const
{
    const JSONValue& node = JSONReadNode(m_Current);
    if (node.IsNumber())
        return static_cast<float>(node.GetDouble());
    if (node.IsString())
        return SimpleStringToFloat(node.GetString());
    return 0.0f;
}

double JSONReadTransfer::ReadDouble() const
{
    const JSONValue& node = JSONReadNode(m_Current);
    if (node.IsNumber())
        return node.GetDouble();
    if (node.IsString())
        return static_cast<double>(SimpleStringToFloat(node.GetString()));
    return 0.0;
}

bool JSONReadTransfer::ReadBool() const
{
    const JSONValue& node = JSONReadNode(m_Current);
    if (node.IsBool())
        return node.GetBool();
    if (node.IsString())
        return JSONReadIsTrueText(node);
    if (node.IsNumber())
        return node.IsDouble() ? node.GetDouble() != 0.0 : !(node.IsInt64() ? node.GetInt64() == 0 : node.GetUint64() == 0);
    return false;
}

void JSONReadTransfer::ReadString(core::string& value) const
{
    const JSONValue& node = JSONReadNode(m_Current);
    char text[512];
    if (node.IsString())
    {
        value.assign(node.GetString());
        return;
    }
    if (node.IsBool())
        value.assign(node.GetBool() ? "true" : "false");
    else if (node.IsInt())
        value.assign(text, static_cast<size_t>(std::snprintf(text, sizeof(text), "%i", node.GetInt())));
    else if (node.IsUint())
        value.assign(text, static_cast<size_t>(std::snprintf(text, sizeof(text), "%u", node.GetUint())));
    else if (node.IsInt64())
        value.assign(text, static_cast<size_t>(std::snprintf(text, sizeof(text), "%lli", static_cast<long long>(node.GetInt64()))));
    else if (node.IsUint64())
        value.assign(text, static_cast<size_t>(std::snprintf(text, sizeof(text), "%llu", static_cast<unsigned long long>(node.GetUint64()))));
    else if (node.IsDouble())
    {
        // Six decimals with a point, as "%f" writes them in the C locale;
        // the C library would take the process locale's separator. The
        // largest double needs 316 characters, so the buffer always holds it.
        const std::to_chars_result written =
            std::to_chars(text, text + sizeof(text), node.GetDouble(), std::chars_format::fixed, 6);
        value.assign(text, written.ec == std::errc() ? static_cast<size_t>(written.ptr - text) : 0);
    }
    else
        value.assign("");
}
