#pragma once
// The JSON read backend: parses a text once, then answers named transfers
// from the node tree. A transfer looks its name up in the current JSON object
// (case-sensitive; in an array node, the next element), then under the old
// names registered for (current type name, name) in the reader's own rename
// map and then the global one (not at the root, whose type name is null).
// A found node is converted to the requested type (see the conversions in
// JSONRead.cpp); a missing one leaves the value untouched. LastFound tells
// which happened.
//
// Parsing is iterative and the document is freed as one pool, so deeply
// nested outside text costs heap, never stack. It accepts NaN, Inf,
// Infinity and their negatives. The document and the
// reader's stacks live under the TempAlloc label. RapidJSON's types stay in
// the .cpp files.
#include <cstdint>
#include <type_traits>
#include "Modules/JSONSerialize/JSONForms.h"
#include "Modules/JSONSerialize/JSONTransferTraits.h"
#include "Runtime/Allocator/MemoryLabels.h"
#include "Runtime/Scripting/ScriptingForward.h"
#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Utilities/DynamicArray.h"

class CodeScriptCache;
class SerializedFieldRenameMap;
struct ScriptFieldCallbackTable;

class JSONReadTransfer
{
public:
    // Script objects (JSONScriptHandlers.cpp): fills the read backend's
    // handler table, and reads an object's serializable fields from the
    // current node.
    static void RegisterScriptHandlers(ScriptFieldCallbackTable& table);
    static void TransferScriptObject(JSONReadTransfer& reader, ScriptingObjectPtr object, ScriptingClassPtr klass,
                                     CodeScriptCache* cache);

    // With `inPlace` the text is parsed inside `text` (which must stay
    // writable and alive as long as the reader); otherwise it is only read.
    JSONReadTransfer(char* text, uint32_t transferFlags, MemLabelId label, bool inPlace);
    JSONReadTransfer(const char* text, uint32_t transferFlags, MemLabelId label);
    ~JSONReadTransfer();
    JSONReadTransfer(const JSONReadTransfer&) = delete;
    JSONReadTransfer& operator=(const JSONReadTransfer&) = delete;

    bool IsReading() const { return true; }
    bool IsWriting() const { return false; }
    uint32_t GetFlags() const { return m_Flags; }
    MemLabelId GetMemLabel() const { return m_Label; }
    void Align() {}

    // RapidJSON's parse error code (0 none, 1 to 17).
    int GetParseErrorCode() const;
    bool IsRootObject() const;

    bool LastFound() const { return m_LastFound; }
    // The version of the value being read: "serializedVersion" of the
    // current node as an integer, 1 without one.
    int32_t GetDataVersion();
    void SetVersion(int32_t version) { m_ExpectedVersion = version; }
    int32_t GetExpectedVersion() const { return m_ExpectedVersion; }

    // A rename map consulted before the global one (not owned; null: none).
    void SetFieldRenames(const SerializedFieldRenameMap* renames) { m_Renames = renames; }

    template<class T>
    void Transfer(T& value, const char* name, int32_t metaFlags = 0)
    {
        if (!BeginTransfer(name, metaFlags, TypeNameOf<std::remove_cv_t<T>>()))
            return;
        ReadContent(value);
        EndTransfer();
    }

    template<class T>
    void TransferArray(T& container, const char* name, int32_t metaFlags = 0)
    {
        if (!BeginTransfer(name, metaFlags, "vector"))
            return;
        ReadContainer(container);
        EndTransfer();
    }

    // The steps of a named transfer, for hand-written forms. BeginTransfer
    // looks `name` up; when found it makes the node current (type name
    // `typeName`, a new level) and returns true; EndTransfer restores the
    // previous node and sets LastFound.
    bool BeginTransfer(const char* name, int32_t metaFlags, const char* typeName);
    void EndTransfer();
    int32_t CurrentMetaFlags() const { return m_Levels[m_Levels.size() - 1].metaFlags; }
    const char* GetCurrentTypeName() const { return m_TypeName; }

    // Conversions of the current node.
    int32_t ReadSigned32() const;
    // `byteTarget`: an 8-bit target, for which meta flag 0x100 reads booleans.
    uint32_t ReadUnsigned32(bool byteTarget) const;
    bool ReadInt64(int64_t& value) const;
    bool ReadUInt64(uint64_t& value) const;
    float ReadFloat() const;
    double ReadDouble() const;
    bool ReadBool() const;
    void ReadString(core::string& value) const;

    // Containers: the current node's element count (>= 0), kJSONNullNode for
    // null, or kJSONOtherNode (after logging "Unexpected node type.").
    static constexpr int64_t kJSONNullNode = -1;
    static constexpr int64_t kJSONOtherNode = -2;
    int64_t BeginContainer() const;
    // Makes element i of the current array node current while it is read.
    void EnterElement(uint32_t index, const char* typeName);
    void LeaveElement();

private:
    struct Impl;
    struct Level
    {
        int32_t version;
        int32_t metaFlags;
    };

    template<class T>
    static const char* TypeNameOf()
    {
        if constexpr (std::is_enum_v<T>)
            return TypeNameOf<std::underlying_type_t<T>>();
        else if constexpr (std::is_same_v<T, bool>)
            return "bool";
        else if constexpr (std::is_same_v<T, float>)
            return "float";
        else if constexpr (std::is_same_v<T, double>)
            return "double";
        else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>)
            return sizeof(T) == 1 ? "SInt8" : sizeof(T) == 2 ? "SInt16" : sizeof(T) == 4 ? "int" : "SInt64";
        else if constexpr (std::is_integral_v<T>)
            return sizeof(T) == 1 ? "UInt8" : sizeof(T) == 2 ? "UInt16" : sizeof(T) == 4 ? "unsigned int" : "UInt64";
        else if constexpr (std::is_same_v<T, core::string>)
            return "string";
        else if constexpr (json_traits::IsDynamicArray<T>::value)
            return "vector";
        else if constexpr (json_traits::kHasJSONTypeName<T>)
            return JSONFormTypeName(static_cast<const T*>(nullptr));
        else if constexpr (requires { T::GetTypeString(); })
            return T::GetTypeString();
        else
            return "Generic Code";
    }

    template<class T>
    void ReadContent(T& value)
    {
        using V = std::remove_cv_t<T>;
        if constexpr (std::is_enum_v<V>)
        {
            auto raw = static_cast<std::underlying_type_t<V>>(value);
            ReadContent(raw);
            value = static_cast<V>(raw);
        }
        else if constexpr (std::is_same_v<V, bool>)
            value = ReadBool();
        else if constexpr (std::is_same_v<V, float>)
            value = ReadFloat();
        else if constexpr (std::is_same_v<V, double>)
            value = ReadDouble();
        else if constexpr (std::is_integral_v<V> && sizeof(V) == 8)
        {
            if constexpr (std::is_signed_v<V>)
            {
                int64_t v = value;
                if (ReadInt64(v))
                    value = v;
            }
            else
            {
                uint64_t v = value;
                if (ReadUInt64(v))
                    value = v;
            }
        }
        else if constexpr (std::is_integral_v<V> && std::is_signed_v<V>)
            value = static_cast<V>(ReadSigned32());
        else if constexpr (std::is_integral_v<V>)
            value = static_cast<V>(ReadUnsigned32(sizeof(V) == 1));
        else if constexpr (std::is_same_v<V, core::string>)
            ReadString(value);
        else if constexpr (json_traits::IsDynamicArray<V>::value)
            ReadContainer(value);
        else if constexpr (json_traits::kHasJSONForm<JSONReadTransfer, V>)
            TransferJSONForm(*this, value);
        else
            value.Transfer(*this);
    }

    template<class T>
    void ReadContainer(T& container)
    {
        using Element = typename T::value_type;
        const int64_t count = BeginContainer();
        if (count == kJSONOtherNode)
            return;
        if (count == kJSONNullNode)
        {
            container.clear();
            return;
        }
        // Existing elements stay (members missing from their JSON element
        // keep their values); new ones start from the element's default.
        container.resize_initialized(static_cast<size_t>(count), Element());
        for (uint32_t i = 0; i < static_cast<uint32_t>(count); ++i)
        {
            EnterElement(i, TypeNameOf<Element>());
            ReadContent(container[i]);
            LeaveElement();
        }
    }

    const void* FindChild(const void* node, const char* name);
    const void* LookupNode(const char* typeName, const void* parent, const char* name);

    Impl* m_Impl;
    uint32_t m_Flags;
    MemLabelId m_Label;
    const void* m_Current; // the current JSON node
    const char* m_TypeName;
    bool m_LastFound;
    int32_t m_ExpectedVersion;
    const SerializedFieldRenameMap* m_Renames;
    dynamic_array<Level> m_Levels;
    dynamic_array<uint32_t> m_ArrayCursors;
    // Saved (node, type name) of the transfers in progress.
    struct Saved
    {
        const void* node;
        const char* typeName;
    };
    dynamic_array<Saved> m_Saved;
};
