#pragma once
// The type-tree read backend: reads an object's stored bytes through the
// type tree stored with them, so that data written by another version of a
// class, or in big-endian byte order, still loads. For each field a transfer
// function asks for by (name, type), BeginTransfer finds the stored field
// among the stored children of the current field, computes where its bytes
// lie and answers
//    0   the field is not stored: it keeps its value;
//    1   read it (its stored type is the requested one);
//    2   the same, and its bytes are one block of fixed size (array
//        elements may be stepped through without lookups);
//   -1   stored as another type: convert with the function handed out
//        (null when the conversion table has none; the field keeps its value).
// A field not found under its name is looked for again from the first
// stored child, also under the old names registered for it
// (SerializedFieldRenames.h). Under kTransferSwapEndianess every value,
// count and conversion input is byte-swapped.
//
// Stored counts are checked against the object's bytes: an array or string
// whose count the remaining bytes cannot hold, or a skip that would run past
// the end, ends the read (nothing is allocated for it, nothing further is
// read, DidReadPastEnd tells). So does a count beyond what is left of the
// object's size once the counts already read are taken off: every stored
// element takes a byte, so the counts of one object's arrays add up to no
// more than its size, even when a stored tree makes elements overlap.
// Positions never wrap.
//
// Use: InitRead the cached reader over the object's bytes, Setup with the
// stored root, BeginTransfer the root ("Base", the class name), run the
// class's Transfer, EndTransfer. One thread, one object at a time.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include "Runtime/Allocator/MemoryLabels.h"
#include "Runtime/Serialize/CachedBlockReader.h"
#include "Runtime/Serialize/SerializeTraits.h"
#include "Runtime/Serialize/StreamingInfo.h"
#include "Runtime/Serialize/SwapEndianBytes.h"
#include "Runtime/Serialize/TransferFlags.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Serialize/TypeTreeConversions.h"

class SerializedFieldRenameMap;

class TypeTreeReadTransfer
{
public:
    TypeTreeReadTransfer();
    ~TypeTreeReadTransfer();
    TypeTreeReadTransfer(const TypeTreeReadTransfer&) = delete;
    TypeTreeReadTransfer& operator=(const TypeTreeReadTransfer&) = delete;

    CachedBlockReader& GetCachedReader() { return m_Cache; }
    // The stored root (the old base type), the object's bytes [start, start
    // + size) in the reader's data, the transfer options and the label of
    // what is read. Clears the stacks and the per-read renames.
    void Setup(const TypeTreeCursor& storedRoot, uint64_t start, uint64_t size, uint32_t flags, MemLabelId label);
    // Renames of this read only, looked up before the global ones; the map
    // must outlive the read.
    void SetFieldRenames(const SerializedFieldRenameMap* renames) { m_Renames = renames; }
    MemLabelId GetMemoryLabel() const { return m_Label; }

    bool IsReading() const { return true; }
    bool IsWriting() const { return false; }
    bool IsRemapPPtrTransfer() const { return false; }
    uint32_t GetFlags() const { return m_Flags; }
    bool DidReadLastProperty() const { return m_DidReadLastProperty; }
    // A stored count or size ran past the object's data (the read ended), or
    // a value was read from beyond it.
    bool DidReadPastEnd() const { return m_Failed || m_Cache.IsOutOfBounds(); }
    int32_t RemapInstanceID(int32_t instanceID, int32_t) { return instanceID; }
    bool IsWritingPPtrBack() const { return false; }
    // Positions come from the stored tree: nothing to do.
    void Align() {}

    // Versions of the active field: the expected one (SetVersion) and the
    // stored one.
    void SetVersion(int32_t version);
    bool IsCurrentVersion() const;
    bool IsOldVersion(int32_t version) const;
    bool IsVersionSmallerOrEqual(int32_t version) const;
    // Replaces the requested type name of the active field.
    void SetRequestedType(const char* type);

    // `flags` bit 0: accept the stored field whatever its type name.
    int BeginTransfer(const char* name, const char* type, ConversionFunction* conversion, int32_t flags);
    void EndTransfer();
    // 1 with the stored count (the array's field stays active until
    // EndArrayTransfer), 0 when the array is not stored or its count does
    // not fit the remaining bytes.
    int BeginArrayTransfer(const char* name, const char* type, int32_t& count);
    void EndArrayTransfer();
    // The element the next lookup of the current array's element finds
    // (they are found in order from 0; reading one again needs this).
    void SetArrayElementIndex(int32_t index);
    void TransferTypelessHeader(uint32_t& count, const char* name, int32_t metaFlags = 0);
    void TransferTypelessBytes(uint32_t size, void* data);
    void TransferStreamingInfo(StreamingInfo& info, const char* name);

    // The position after a stored field's data that starts at `position`, by
    // the rules the search skips fields with: the fixed size unless a
    // descendant is aligned, else an array's count of elements, else the
    // children in turn; then alignment when the field carries it. `node`
    // belongs to the stored tree; past the object's data the read fails.
    uint64_t SkipStoredField(const TypeTreeCursor& node, uint64_t position);

    // The active field: its stored node and the position of its data.
    TypeTreeCursor GetActiveNode() const;
    uint64_t GetActivePosition() const;
    // The stored value of the active field as T, swapped when the data is
    // big-endian (what a conversion function reads).
    template<typename T>
    T ReadActiveValue()
    {
        T value;
        m_Cache.ReadAt(&value, GetActivePosition(), sizeof(T));
        if ((m_Flags & kTransferSwapEndianess) != 0)
            SwapEndianBytes(value);
        return value;
    }

    template<typename T>
    void Transfer(T& value, const char* name, int32_t metaFlags = 0)
    {
        (void)metaFlags;
        TransferField(value, name, 0);
    }

    // The data of the active field, found by BeginTransfer with `result` 1
    // or 2, read into `value` by the rules of Transfer (members by name,
    // arrays from their "Array"); for callers that look a field up with
    // flags of their own. False when there was nothing to read as that type
    // (an array or string without its "Array", or a count that ended the
    // read). The caller ends the field with EndTransfer.
    template<typename T>
    bool ReadActiveField(T& value, int result)
    {
        return ReadFieldData(value, result);
    }

private:
    static constexpr uint32_t kNoNode = 0xFFFFFFFFu;

    struct FieldEntry
    {
        uint32_t node;
        const char* requestedType;
        uint64_t position;
        int32_t expectedVersion;
        uint32_t hint; // the next child to examine, kNoNode past the last
        uint64_t hintPosition;
    };
    struct ArrayState
    {
        int32_t counter;
        int32_t count;
        int32_t cachedIndex;
        uint64_t cachedPosition;
    };

    uint32_t FirstChild(uint32_t node) const;
    uint32_t NextSibling(uint32_t node) const;
    const char* NodeName(uint32_t node) const { return m_Tree->GetString(m_Nodes[node].m_NameOffset); }
    const char* NodeType(uint32_t node) const { return m_Tree->GetString(m_Nodes[node].m_TypeOffset); }
    // The smallest data an element of the node takes, at least 1.
    uint64_t MinimumElementSize(uint32_t node) const;
    // The position after the node's data from `position`; sets the failed
    // state (and answers the end) when the data cannot hold it.
    uint64_t Skip(uint32_t node, uint64_t position);
    void Fail();
    int32_t ReadCountAt(uint64_t position);
    void PushEntry(uint32_t node, const char* type, uint64_t position);
    void AdvanceHintPast(const FieldEntry& done);
    void PrepareElement(uint64_t position);

    template<typename T>
    const char* TypeNameOf(T& value)
    {
        using namespace serialize_traits;
        if constexpr (kIsScalar<T>)
            return ScalarTypeName<T>();
        else if constexpr (kIsString<T>)
            return CommonString::kString;
        else if constexpr (serialize_traits::IsDynamicArray<T>::value)
            return StoredArrayTypeName<T>::Get();
        else if constexpr (kFloatComponents<T> != 0)
            return FloatVectorTypeName<T>();
        else
            return value.GetTypeString();
    }

    template<typename T>
    void TransferField(T& value, const char* name, int32_t lookupFlags)
    {
        ConversionFunction conversion = nullptr;
        const int result = BeginTransfer(name, TypeNameOf(value), &conversion, lookupFlags);
        if (result == 0)
            return;
        bool read = true;
        if (result > 0)
            read = ReadFieldData(value, result);
        else if (conversion != nullptr)
            read = conversion(&value, *this);
        else
            read = false;
        EndTransfer();
        // A field of another type without a conversion keeps its value.
        m_DidReadLastProperty = read;
    }

    template<typename T>
    void ReadScalar(T& value)
    {
        if constexpr (std::is_same_v<T, bool>)
        {
            uint8_t byte = 0;
            m_Cache.ReadAt(&byte, GetActivePosition(), 1);
            value = byte != 0;
        }
        else
        {
            m_Cache.ReadAt(&value, GetActivePosition(), sizeof(T));
            if constexpr (sizeof(T) > 1)
                if ((m_Flags & kTransferSwapEndianess) != 0)
                    SwapEndianBytes(value);
        }
    }

    // The data of the active field (found with `result` 1 or 2).
    template<typename T>
    bool ReadFieldData(T& value, int result)
    {
        using namespace serialize_traits;
        if constexpr (kIsScalar<T>)
        {
            ReadScalar(value);
            return true;
        }
        else if constexpr (kIsString<T>)
            return ReadString(value);
        else if constexpr (serialize_traits::IsDynamicArray<T>::value)
            return ReadArray(value);
        else if constexpr (kFloatComponents<T> != 0)
        {
            if (result == 2 && m_Nodes[m_Entries.back().node].m_ByteSize == static_cast<int32_t>(sizeof(T)))
            {
                m_Cache.ReadAt(&value, GetActivePosition(), sizeof(T));
                if ((m_Flags & kTransferSwapEndianess) != 0)
                {
                    // Component by component through its bytes (the
                    // vectors are their floats without padding).
                    char* bytes = reinterpret_cast<char*>(&value);
                    for (int i = 0; i < kFloatComponents<T>; ++i)
                    {
                        float component;
                        std::memcpy(&component, bytes + i * sizeof(float), sizeof(float));
                        SwapEndianBytes(component);
                        std::memcpy(bytes + i * sizeof(float), &component, sizeof(float));
                    }
                }
            }
            else
            {
                for (int i = 0; i < kFloatComponents<T>; ++i)
                    TransferField(FloatComponent(value, i), FloatComponentName(i), 0);
            }
            return true;
        }
        else
        {
            value.Transfer(*this);
            return true;
        }
    }

    bool ReadString(core::string& value);

    template<typename T, size_t A>
    bool ReadArray(dynamic_array<T, A>& value)
    {
        using namespace serialize_traits;
        int32_t count = 0;
        if (BeginArrayTransfer(CommonString::kArray, CommonString::kArray, count) == 0)
            return false;
        // Elements start as zeros (plain values) or default ones: a class's
        // transfer may look at its fields before reading them.
        if constexpr (kIsScalar<T> || kFloatComponents<T> != 0)
        {
            value.resize_uninitialized(static_cast<size_t>(count));
            if (count != 0)
                std::memset(static_cast<void*>(value.data()), 0, sizeof(T) * static_cast<size_t>(count));
        }
        else
            value.resize_initialized(static_cast<size_t>(count));
        if (count != 0)
        {
            // Plain values are looked up by type, so that elements stored as
            // another type are converted one by one; other elements are
            // taken whatever their stored type and read field by field.
            constexpr int32_t kElementLookup = kIsScalar<T> ? 0 : 1;
            ConversionFunction conversion = nullptr;
            const int result = BeginTransfer(CommonString::kData, TypeNameOf(value[0]), &conversion, kElementLookup);
            if (result < 0)
            {
                EndTransfer();
                if (conversion != nullptr)
                {
                    SetArrayElementIndex(0);
                    for (int32_t i = 0; i < count && !m_Failed; ++i)
                        TransferField(value[static_cast<size_t>(i)], CommonString::kData, kElementLookup);
                }
            }
            else if (result != 0)
            {
                const int32_t elementSize = m_Nodes[m_Entries.back().node].m_ByteSize;
                SetArrayElementIndex(0);
                if (result == 2)
                {
                    const uint64_t first = GetActivePosition();
                    const bool swap = (m_Flags & kTransferSwapEndianess) != 0;
                    if constexpr (kIsScalar<T> && !std::is_same_v<T, bool>)
                    {
                        if (!swap && elementSize == static_cast<int32_t>(sizeof(T)))
                        {
                            // Elements stored exactly as they lie in memory.
                            m_Cache.ReadLargeAt(value.data(), first, static_cast<uint64_t>(count) * sizeof(T));
                            EndTransfer();
                            EndArrayTransfer();
                            return true;
                        }
                    }
                    for (int32_t i = 0; i < count; ++i)
                    {
                        PrepareElement(first + static_cast<uint64_t>(i) * static_cast<uint32_t>(elementSize));
                        SetArrayElementIndex(i + 1);
                        ReadFieldData(value[static_cast<size_t>(i)], 2);
                    }
                    EndTransfer();
                }
                else
                {
                    EndTransfer();
                    for (int32_t i = 0; i < count; ++i)
                        TransferField(value[static_cast<size_t>(i)], CommonString::kData, kElementLookup);
                }
            }
        }
        EndArrayTransfer();
        return true;
    }

    CachedBlockReader m_Cache;
    const TypeTree* m_Tree;
    const TypeTreeNode* m_Nodes;
    uint32_t m_NodeCount;
    uint32_t m_Root;
    uint64_t m_Start;
    uint64_t m_End;
    uint32_t m_Flags;
    MemLabelId m_Label;
    dynamic_array<FieldEntry> m_Entries;
    dynamic_array<ArrayState> m_Arrays;
    const SerializedFieldRenameMap* m_Renames;
    // Elements the arrays of this read may still hold (see above).
    uint64_t m_ElementBudget;
    bool m_DidReadLastProperty;
    bool m_Failed;
};
