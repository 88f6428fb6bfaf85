#pragma once
// The serialized form of Transform: the Component part ("m_GameObject"),
// then "m_LocalRotation" (Quaternionf x, y, z, w), "m_LocalPosition" and
// "m_LocalScale" (Vector3f x, y, z), then, unless the options leave out game
// object and component links (0x4000), "m_Children" (a vector of
// PPtr<Transform>, meta flags 0x41, aligned after the array) and "m_Father"
// (PPtr<Transform>, meta flag 1). A reference that is not a Transform (or
// derived) reads as null.
//
// Writing takes the values from the block first; reading puts them into the
// block when there is one (without marking changes: PostLoadSetup does).
#include "Runtime/BaseClasses/ComponentTransfer.h"
#include "Runtime/BaseClasses/ObjectTransfer.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/DynamicArray.h"

namespace transform_transfer_detail
{
// One stored reference of the children list ("PPtr<Transform>").
struct TransformReferenceFields : SerializedPPtrFields
{
    TransformReferenceFields() { typeName = "PPtr<Transform>"; }
};

// The references of a list of transforms, through a vector of PPtr fields.
template<typename TransferFunction>
void TransferTransformList(TransferFunction& transfer, dynamic_array<Transform*>& list, const char* name,
                           int32_t metaFlags)
{
    if (transfer.IsRemapPPtrTransfer())
    {
        for (Transform*& entry : list)
        {
            const int32_t id = entry != nullptr ? entry->GetInstanceID() : 0;
            const int32_t remapped = transfer.RemapInstanceID(id, metaFlags);
            if (transfer.IsWritingPPtrBack())
            {
                Object* object = ResolveInstanceID(remapped, (transfer.GetFlags() & kTransferThreadedResolve) != 0);
                entry = object != nullptr && object->Is<Transform>() ? static_cast<Transform*>(object) : nullptr;
            }
        }
        return;
    }
    const bool fromFile = (transfer.GetFlags() & kTransferFromSerializedFile) != 0;
    dynamic_array<TransformReferenceFields> references(kMemTempAlloc);
    if (transfer.IsWriting())
    {
        references.resize_initialized(list.size());
        for (size_t i = 0; i < list.size(); ++i)
        {
            const int32_t id = list[i] != nullptr ? list[i]->GetInstanceID() : 0;
            if (fromFile)
            {
                LocalIdentifier local;
                InstanceIDToLocalFileIdentifier(id, local);
                references[i].m_FileID = local.fileID;
                references[i].m_PathID = local.pathID;
            }
            else
            {
                references[i].m_FileID = id;
            }
        }
    }
    transfer.Transfer(references, name, metaFlags);
    if (transfer.IsReading() && transfer.DidReadLastProperty())
    {
        list.resize_uninitialized(references.size());
        for (size_t i = 0; i < references.size(); ++i)
        {
            int32_t id = references[i].m_FileID;
            if (fromFile)
                LocalFileIdentifierToInstanceID(LocalIdentifier{references[i].m_FileID, references[i].m_PathID}, id);
            Object* object = ResolveInstanceID(id, (transfer.GetFlags() & kTransferThreadedResolve) != 0);
            list[i] = object != nullptr && object->Is<Transform>() ? static_cast<Transform*>(object) : nullptr;
        }
    }
}
} // namespace transform_transfer_detail

template<typename TransferFunction>
void Transform::Transfer(TransferFunction& transfer)
{
    Nuvex::Component::Transfer(transfer);
    if (transfer.IsWriting())
        FetchTRSFromHierarchy();
    transfer.Transfer(m_LocalRotation, "m_LocalRotation", kTransferFloatVectorMetaFlag);
    transfer.Transfer(m_LocalPosition, "m_LocalPosition", kTransferFloatVectorMetaFlag);
    transfer.Transfer(m_LocalScale, "m_LocalScale", kTransferFloatVectorMetaFlag);
    if ((transfer.GetFlags() & kTransferSkipGameObjectComponentLinks) == 0)
    {
        transform_transfer_detail::TransferTransformList(transfer, m_Children, "m_Children",
                                                         kHideInEditorMask | kStrongPPtrMask);
        transfer.Align();
        TransferObjectPointer(transfer, m_Father, "m_Father", "PPtr<Transform>", kHideInEditorMask, TypeOf<Transform>());
    }
    if (transfer.IsReading())
        ApplySerializedTRSToHierarchy();
}
