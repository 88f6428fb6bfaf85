#pragma once
// How objects describe their serialized form. A class declares
//
//     template<typename TransferFunction> void Transfer(TransferFunction& transfer);
//
// and visits its fields in serialized order. A transfer function (one per
// backend: sequential write and read, reference remapping, type-tree build
// and read) provides:
//
//   bool IsReading() const, IsWriting() const, IsRemapPPtrTransfer() const
//   uint32_t GetFlags() const                 the transfer options (below)
//   void SetVersion(int32_t)                  the class's serialized version
//   bool IsVersionSmallerOrEqual(int32_t)     reading data of an older version
//   void Transfer(T& value, const char* name, int32_t metaFlags = 0)
//        arithmetic types and bool, core::string (int32 length, the bytes,
//        alignment to 4 in the sequential backends), dynamic_array<T>
//        ("vector": int32 count, then the elements as "data"), and class
//        types with their own Transfer and GetTypeString
//   void Align()                              to the next 4-byte boundary
//   bool DidReadLastProperty() const          the field just read was present
//   int32_t RemapInstanceID(int32_t id, int32_t metaFlags)  remapping only
//   bool IsWritingPPtrBack() const            remapping only
//
// The templates' bodies live in <Class>Transfer.h headers, included where a
// backend instantiates them.
#include <cstdint>
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/Serialize/TransferFlags.h"

// The two fields of a serialized object reference.
// Its type name is "PPtr<" + the target class's name + ">".
struct SerializedPPtrFields
{
    const char* typeName = "PPtr<Object>";
    int32_t m_FileID = 0;
    int64_t m_PathID = 0;

    const char* GetTypeString() const { return typeName; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_FileID, "m_FileID", kTransferPPtrFieldMetaFlags);
        transfer.Transfer(m_PathID, "m_PathID", kTransferPPtrFieldMetaFlags);
    }
};

// An object reference held as an instance ID.
template<typename TransferFunction>
void TransferInstanceIDReference(TransferFunction& transfer, int32_t& instanceID, const char* name, const char* typeName,
                                 int32_t metaFlags)
{
    if (transfer.IsRemapPPtrTransfer())
    {
        const int32_t remapped = transfer.RemapInstanceID(instanceID, metaFlags);
        if (transfer.IsWritingPPtrBack())
            instanceID = remapped;
        return;
    }
    const bool fromFile = (transfer.GetFlags() & kTransferFromSerializedFile) != 0;
    SerializedPPtrFields fields{typeName};
    if (transfer.IsWriting())
    {
        if (fromFile)
        {
            LocalIdentifier local;
            InstanceIDToLocalFileIdentifier(instanceID, local);
            fields.m_FileID = local.fileID;
            fields.m_PathID = local.pathID;
        }
        else
        {
            fields.m_FileID = instanceID;
        }
    }
    transfer.Transfer(fields, name, metaFlags);
    if (transfer.IsReading() && transfer.DidReadLastProperty())
    {
        if (fromFile)
            LocalFileIdentifierToInstanceID(LocalIdentifier{fields.m_FileID, fields.m_PathID}, instanceID);
        else
            instanceID = fields.m_FileID;
    }
}

// An object reference held as a pointer: after reading (or remapping with
// write-back) the ID is resolved, and the object is kept only when its class
// derives from `requiredBase`; anything else leaves the pointer null.
template<typename TransferFunction, typename T>
void TransferObjectPointer(TransferFunction& transfer, T*& object, const char* name, const char* typeName,
                           int32_t metaFlags, const NativeTypeRecord* requiredBase)
{
    int32_t instanceID = object != nullptr ? object->GetInstanceID() : 0;
    TransferInstanceIDReference(transfer, instanceID, name, typeName, metaFlags);
    const bool resolve = transfer.IsReading() || (transfer.IsRemapPPtrTransfer() && transfer.IsWritingPPtrBack());
    if (!resolve)
        return;
    Object* resolved = ResolveInstanceID(instanceID, (transfer.GetFlags() & kTransferThreadedResolve) != 0);
    object = resolved != nullptr && resolved->IsDerivedFrom(requiredBase) ? static_cast<T*>(resolved) : nullptr;
}

// An array element that is itself an object reference (held as an instance
// ID): its fields are the reference's, "m_FileID" and "m_PathID" under
// `typeString`. Remapping visits it and stores the answer back when the
// remapper writes.
template<typename TransferFunction>
void TransferInstanceIDAsReferenceElement(TransferFunction& transfer, int32_t& instanceID, const char* typeString)
{
    if (transfer.IsRemapPPtrTransfer())
    {
        const int32_t remapped = transfer.RemapInstanceID(instanceID, kNoTransferFlags);
        if (transfer.IsWritingPPtrBack())
            instanceID = remapped;
        return;
    }
    const bool fromFile = (transfer.GetFlags() & kTransferFromSerializedFile) != 0;
    SerializedPPtrFields fields{typeString};
    if (transfer.IsWriting())
    {
        if (fromFile)
        {
            LocalIdentifier local;
            InstanceIDToLocalFileIdentifier(instanceID, local);
            fields.m_FileID = local.fileID;
            fields.m_PathID = local.pathID;
        }
        else
            fields.m_FileID = instanceID;
    }
    fields.Transfer(transfer);
    if (transfer.IsReading())
    {
        if (fromFile)
            LocalFileIdentifierToInstanceID(LocalIdentifier{fields.m_FileID, fields.m_PathID}, instanceID);
        else
            instanceID = fields.m_FileID;
    }
}
