#pragma once
// The type-tree build backend: running a class's Transfer with it describes
// the fields as a TypeTree instead of moving any data. Each field opens a
// node under the node open at the time (BeginTransfer) and closes it again
// (EndTransfer); closing adds the child's byte size to its parent's, so a
// composite's size is the sum of its children's, and anything holding an
// array or string is -1. Alignment padding is never counted. Meta flags pass
// down to every descendant (kAnyChildUsesAlignBytesFlag excepted, which
// climbs up instead); each node gets the next m_Index; a field whose address
// lies inside the described object (or the second region, the managed
// instance of a script component) gets its byte offset recorded.
//
// Use: construct over a fresh tree, BeginTransfer the root ("Base", the
// class name), run the class's Transfer, EndTransfer (GenerateTypeTree does
// all of it for an object). One thread, one tree.
#include <cstddef>
#include <cstdint>
#include "Runtime/Serialize/SerializeTraits.h"
#include "Runtime/Serialize/StreamingInfo.h"
#include "Runtime/Serialize/TransferFlags.h"
#include "Runtime/Serialize/TypeTree.h"

class TypeTreeBuildTransfer
{
public:
    // `object` and `objectSize` give the region whose field offsets are
    // recorded (null: none).
    TypeTreeBuildTransfer(TypeTree& tree, uint32_t flags, const void* object, size_t objectSize);
    // A second region (a script component's managed instance): offsets in
    // it are recorded with bit 31 set.
    void SetSecondRegion(const void* address, size_t size);

    bool IsReading() const { return false; }
    bool IsWriting() const { return false; }
    bool IsRemapPPtrTransfer() const { return false; }
    uint32_t GetFlags() const { return m_Flags; }
    bool IsVersionSmallerOrEqual(int32_t) const { return false; }
    bool DidReadLastProperty() const { return false; }
    int32_t RemapInstanceID(int32_t instanceID, int32_t) { return instanceID; }
    bool IsWritingPPtrBack() const { return false; }

    // Opens a node: the tree's root when none is open (which then takes
    // `metaFlags` as its own), else a new child of the open node with the
    // open node's meta flags added.
    void BeginTransfer(const char* name, const char* type, const void* address, int32_t metaFlags);
    // The width of a basic value just opened.
    void SetByteSize(int32_t size);
    // Closes the open node; its parent becomes the open node.
    void EndTransfer();
    // Opens an array node with its "size" child ("int", 4 bytes, the count's
    // address); the element follows as a child named "data".
    void BeginArrayTransfer(const char* name, const char* type, const void* countAddress, int32_t metaFlags);
    // The array's size is -1 whatever its element; then EndTransfer.
    void EndArrayTransfer();
    // The open node's version.
    void SetVersion(int32_t version);
    // Marks the open node's last child kAlignBytesFlag and the open node
    // kAnyChildUsesAlignBytesFlag; nothing while it has no child.
    void Align();

    // Typeless data: an array "TypelessData" of "UInt8" "data", aligned.
    void TransferTypelessHeader(uint32_t& count, const char* name, int32_t metaFlags = 0);
    void TransferTypelessBytes(uint32_t size, void* data);
    // "StreamingInfo": "offset", "size" ("unsigned int") and "path" (string).
    void TransferStreamingInfo(StreamingInfo& info, const char* name);

    // The node open now (empty before the root and after it closed).
    TypeTreeCursor GetActiveNode() const;
    bool IsTypelessDataPending() const { return m_TypelessDataPending; }

    template<typename T>
    void Transfer(T& value, const char* name, int32_t metaFlags = 0);
    // A string field: "string" with its "Array" of "char" (meta flag 1),
    // aligned after the array.
    void TransferString(const void* address, const char* name, int32_t metaFlags);

private:
    struct OpenNode
    {
        uint32_t position;
        int32_t lastChild; // -1 while it has none
    };

    uint32_t m_Flags;
    TypeTree& m_Tree;
    dynamic_array<OpenNode> m_Open;
    const uint8_t* m_Object;
    size_t m_ObjectSize;
    const uint8_t* m_SecondRegion;
    size_t m_SecondRegionSize;
    int32_t m_NextIndex;
    bool m_TypelessDataPending;
};

template<typename T>
void TypeTreeBuildTransfer::Transfer(T& value, const char* name, int32_t metaFlags)
{
    using namespace serialize_traits;
    if constexpr (kIsScalar<T>)
    {
        BeginTransfer(name, ScalarTypeName<T>(), &value, metaFlags);
        SetByteSize(static_cast<int32_t>(kScalarByteSize<T>));
        EndTransfer();
    }
    else if constexpr (kIsString<T>)
    {
        TransferString(&value, name, metaFlags);
    }
    else if constexpr (serialize_traits::IsDynamicArray<T>::value)
    {
        BeginTransfer(name, StoredArrayTypeName<T>::Get(), &value, metaFlags);
        BeginArrayTransfer(CommonString::kArray, CommonString::kArray, nullptr, kNoTransferFlags);
        // The element is described from a default one: the array may be empty.
        typename T::value_type element{};
        Transfer(element, CommonString::kData);
        EndArrayTransfer();
        EndTransfer();
    }
    else if constexpr (kFloatComponents<T> != 0)
    {
        BeginTransfer(name, FloatVectorTypeName<T>(), &value,
                      metaFlags | (kFloatVectorMarked<T> ? static_cast<int32_t>(kTransferFloatVectorMetaFlag) : 0));
        for (int i = 0; i < kFloatComponents<T>; ++i)
        {
            BeginTransfer(FloatComponentName(i), CommonString::kFloat, &FloatComponent(value, i), kNoTransferFlags);
            SetByteSize(4);
            EndTransfer();
        }
        EndTransfer();
    }
    else
    {
        BeginTransfer(name, value.GetTypeString(), &value, metaFlags);
        value.Transfer(*this);
        EndTransfer();
    }
}
