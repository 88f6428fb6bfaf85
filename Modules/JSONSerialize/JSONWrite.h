#pragma once
// The JSON write backend: named transfers build a JSON document in memory,
// which OutputToString then writes as text, compact or indented by four
// spaces. Every value transfer creates a node, fills it (a scalar becomes
// its JSON value, a compound an object of its members, a container an array
// of its elements, each transferred as "data") and appends it under its
// name to the node around it. Names are copied; duplicates are kept.
//
// Meta flags accumulate down the nesting (a value's flags OR its parent's):
// 0x100 writes an 8-bit unsigned value as true/false, 0x1000000 a 64-bit
// value as 16 hexadecimal digits in memory order, 0x80000 skips the value
// when the transfer flags include 0x2.
//
// The document and everything in it live under the TempAlloc label and are
// freed with the writer. The RapidJSON types stay in JSONWrite.cpp.
#include <cstdint>
#include <type_traits>
#include "Modules/JSONSerialize/JSONForms.h"
#include "Modules/JSONSerialize/JSONTransferTraits.h"
#include "Runtime/Scripting/ScriptingForward.h"
#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Utilities/DynamicArray.h"

class CodeScriptCache;
struct ScriptFieldCallbackTable;

class JSONWriteTransfer
{
public:
    // Script objects (JSONScriptHandlers.cpp): fills the write backend's
    // handler table, and writes an object's serializable fields as members
    // of the current node (the list of the class from `cache`, else built
    // for the call).
    static void RegisterScriptHandlers(ScriptFieldCallbackTable& table);
    static void TransferScriptObject(JSONWriteTransfer& writer, ScriptingObjectPtr object, ScriptingClassPtr klass,
                                     CodeScriptCache* cache);

    explicit JSONWriteTransfer(uint32_t transferFlags, const core::string* label = nullptr);
    ~JSONWriteTransfer();
    JSONWriteTransfer(const JSONWriteTransfer&) = delete;
    JSONWriteTransfer& operator=(const JSONWriteTransfer&) = delete;

    bool IsReading() const { return false; }
    bool IsWriting() const { return true; }
    uint32_t GetFlags() const { return m_Flags; }
    void Align() {}

    template<class T>
    void Transfer(T& value, const char* name, int32_t metaFlags = 0)
    {
        if (!BeginValue(metaFlags))
            return;
        WriteContent(value);
        EndValue(name);
    }

    template<class T>
    void TransferArray(T& container, const char* name, int32_t metaFlags = 0)
    {
        if (!BeginValue(metaFlags))
            return;
        WriteContainer(container);
        EndValue(name);
    }

    // Adds "serializedVersion": "<version>" (a string) to the current node.
    void SetVersion(int32_t version);

    // Replaces `output` with the document's text.
    void OutputToString(core::string& output, bool pretty) const;

    // The building steps the transfers above (and hand-written forms) use.
    // BeginValue pushes the meta flags and starts an empty object node as
    // the current node; false when the value is skipped (nothing pushed).
    bool BeginValue(int32_t metaFlags);
    // Appends the finished current node to its parent under `name` and makes
    // the parent current again.
    void EndValue(const char* name);
    // The meta flags in effect for the value being written.
    int32_t CurrentMetaFlags() const { return m_MetaFlags[m_MetaFlags.size() - 1]; }

    // The current node becomes the given scalar.
    void SetIntValue(int64_t value);
    void SetUIntValue(uint64_t value);
    void SetDoubleValue(double value);
    void SetBoolValue(bool value);
    void SetStringValue(const char* text);
    void SetHex64Value(const void* eightBytes);
    // The current node becomes an empty array.
    void SetArrayValue();

private:
    struct Impl;

    template<class T>
    void WriteContent(T& value)
    {
        using V = std::remove_cv_t<T>;
        if constexpr (std::is_enum_v<V>)
        {
            auto raw = static_cast<std::underlying_type_t<V>>(value);
            WriteContent(raw);
        }
        else if constexpr (std::is_same_v<V, bool>)
            SetBoolValue(value);
        else if constexpr (std::is_floating_point_v<V>)
            SetDoubleValue(static_cast<double>(value));
        else if constexpr (std::is_integral_v<V> && sizeof(V) == 8)
        {
            if ((CurrentMetaFlags() & kJSONHex64MetaFlag) != 0)
                SetHex64Value(&value);
            else if constexpr (std::is_signed_v<V>)
                SetIntValue(value);
            else
                SetUIntValue(value);
        }
        else if constexpr (std::is_integral_v<V> && std::is_signed_v<V>)
            SetIntValue(value);
        else if constexpr (std::is_integral_v<V> && sizeof(V) == 1)
        {
            if ((CurrentMetaFlags() & kJSONBoolByteMetaFlag) != 0)
                SetBoolValue(value != 0);
            else
                SetUIntValue(value);
        }
        else if constexpr (std::is_integral_v<V>)
            SetUIntValue(value);
        else if constexpr (std::is_same_v<V, core::string>)
            SetStringValue(value.c_str());
        else if constexpr (json_traits::IsDynamicArray<V>::value)
            WriteContainer(value);
        else if constexpr (json_traits::kHasJSONForm<JSONWriteTransfer, V>)
            TransferJSONForm(*this, value);
        else
            value.Transfer(*this);
    }

    template<class T>
    void WriteContainer(T& container)
    {
        SetArrayValue();
        for (auto& element : container)
            Transfer(element, "data");
    }

    Impl* m_Impl;
    uint32_t m_Flags;
    dynamic_array<int32_t> m_MetaFlags;
};
