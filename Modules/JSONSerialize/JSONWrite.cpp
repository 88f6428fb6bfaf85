#include "Modules/JSONSerialize/JSONWrite.h"

#include <cstdio>
#include "Modules/JSONSerialize/JSONRapidJson.h"
#include "Runtime/Logging/LogAssert.h"

struct JSONWriteTransfer::Impl
{
    Impl()
        : document(&pool)
    {
        document.SetObject();
    }

    JSONPoolAllocator pool;
    JSONDocument document;
    // The nodes under construction at each depth below the root (slots from
    // the pool, reused by later values at the same depth); `depth` in use.
    dynamic_array<JSONValue*> slots{kMemTempAlloc};
    size_t depth = 0;
    core::string label;

    JSONValue& Current() { return depth == 0 ? static_cast<JSONValue&>(document) : *slots[depth - 1]; }
};

namespace
{
// Adds `value` to `parent` under `name` (copied): the last element of an
// array, a new last member of an object; anything else drops it.
void JSONWriteAppendToParent(JSONValue& parent, const char* name, JSONValue& value, JSONPoolAllocator& pool)
{
    if (parent.IsObject())
    {
        JSONValue key(name, static_cast<rapidjson::SizeType>(std::strlen(name)), pool);
        parent.AddMember(key, value, pool);
    }
    else if (parent.IsArray())
        parent.PushBack(value, pool);
    else
        ErrorString("Unexpected node type.");
}

template<class Writer>
void JSONWriteAccept(const JSONDocument& document, Writer& writer)
{
    document.Accept(writer);
}
} // namespace

JSONWriteTransfer::JSONWriteTransfer(uint32_t transferFlags, const core::string* label)
    : m_Impl(NUVEX_NEW(Impl, kMemTempAlloc)()), m_Flags(transferFlags), m_MetaFlags(kMemTempAlloc)
{
    m_MetaFlags.push_back(0);
    if (label != nullptr)
        m_Impl->label = *label;
}

JSONWriteTransfer::~JSONWriteTransfer()
{
    NUVEX_DELETE(m_Impl, kMemTempAlloc);
}

bool JSONWriteTransfer::BeginValue(int32_t metaFlags)
{
    if ((metaFlags & kJSONSkippableMetaFlag) != 0 && (m_Flags & kJSONSkipSkippableTransferFlag) != 0)
        return false;
    m_MetaFlags.push_back(metaFlags | CurrentMetaFlags());
    Impl& impl = *m_Impl;
    if (impl.depth == impl.slots.size())
        impl.slots.push_back(new (impl.pool.Malloc(sizeof(JSONValue))) JSONValue());
    impl.slots[impl.depth++]->SetObject();
    return true;
}

void JSONWriteTransfer::EndValue(const char* name)
{
    Impl& impl = *m_Impl;
    JSONValue value(std::move(*impl.slots[--impl.depth]));
    JSONWriteAppendToParent(m_Impl->Current(), name, value, m_Impl->pool);
    m_MetaFlags.pop_back();
}

void JSONWriteTransfer::SetIntValue(int64_t value)
{
    JSONValue& node = m_Impl->Current();
    if (value >= INT32_MIN && value <= INT32_MAX)
        node.SetInt(static_cast<int>(value));
    else
        node.SetInt64(value);
}

void JSONWriteTransfer::SetUIntValue(uint64_t value)
{
    JSONValue& node = m_Impl->Current();
    if (value <= UINT32_MAX)
        node.SetUint(static_cast<unsigned>(value));
    else
        node.SetUint64(value);
}

void JSONWriteTransfer::SetDoubleValue(double value)
{
    m_Impl->Current().SetDouble(value);
}

void JSONWriteTransfer::SetBoolValue(bool value)
{
    m_Impl->Current().SetBool(value);
}

void JSONWriteTransfer::SetStringValue(const char* text)
{
    m_Impl->Current().SetString(text, static_cast<rapidjson::SizeType>(std::strlen(text)), m_Impl->pool);
}

void JSONWriteTransfer::SetHex64Value(const void* eightBytes)
{
    static const char kDigits[] = "0123456789abcdef";
    const unsigned char* bytes = static_cast<const unsigned char*>(eightBytes);
    char text[17];
    for (int i = 0; i < 8; ++i)
    {
        text[i * 2] = kDigits[bytes[i] >> 4];
        text[i * 2 + 1] = kDigits[bytes[i] & 15];
    }
    text[16] = 0;
    SetStringValue(text);
}

void JSONWriteTransfer::SetArrayValue()
{
    m_Impl->Current().SetArray();
}

void JSONWriteTransfer::SetVersion(int32_t version)
{
    char text[16];
    std::snprintf(text, sizeof(text), "%d", version);
    JSONValue value(text, static_cast<rapidjson::SizeType>(std::strlen(text)), m_Impl->pool);
    JSONWriteAppendToParent(m_Impl->Current(), "serializedVersion", value, m_Impl->pool);
}

void JSONWriteTransfer::OutputToString(core::string& output, bool pretty) const
{
    JSONStringBuffer buffer;
    if (pretty)
    {
        rapidjson::PrettyWriter<JSONStringBuffer, rapidjson::UTF8<>, rapidjson::UTF8<>, JSONTempAllocator> writer(buffer);
        writer.SetIndent(' ', 4);
        JSONWriteAccept(m_Impl->document, writer);
    }
    else
    {
        rapidjson::Writer<JSONStringBuffer, rapidjson::UTF8<>, rapidjson::UTF8<>, JSONTempAllocator> writer(buffer);
        JSONWriteAccept(m_Impl->document, writer);
    }
    output.assign(buffer.GetString(), buffer.GetSize());
}
