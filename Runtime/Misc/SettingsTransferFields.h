#pragma once
// Serialized forms shared by the settings managers: GUIDs, 128-bit hashes
// and object references kept as instance IDs in arrays
// (SettingsObjectReference, declared with the player settings).
//
// "GUID": four "unsigned int" fields "data[0]" to "data[3]".
// "Hash128": sixteen "UInt8" fields "bytes[0]" to "bytes[15]", the hash's
// bytes as they lie in memory.
// An array element that is itself a reference ("PPtr<...>"): "m_FileID"
// (int32) and "m_PathID" (int64), mapped to and from the instance ID as
// every reference is (ObjectTransfer.h).
#include <cstdint>
#include <cstring>
#include "Runtime/BaseClasses/ObjectTransfer.h"
#include "Runtime/Utilities/GUID.h"
#include "Runtime/Utilities/Hash128.h"
#include "Runtime/Misc/PlayerSettings.h"

// Transfer through a view: `transfer.Transfer(view, "name")` with a local
// view over the value.
struct GUIDTransferView
{
    GUID& guid;

    static const char* GetTypeString() { return "GUID"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        static const char* const kNames[4] = {"data[0]", "data[1]", "data[2]", "data[3]"};
        for (int i = 0; i < 4; ++i)
            transfer.Transfer(guid.data[i], kNames[i]);
    }
};

struct Hash128TransferView
{
    Hash128& hash;

    static const char* GetTypeString() { return "Hash128"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        static const char* const kNames[16] = {"bytes[0]",  "bytes[1]",  "bytes[2]",  "bytes[3]",
                                               "bytes[4]",  "bytes[5]",  "bytes[6]",  "bytes[7]",
                                               "bytes[8]",  "bytes[9]",  "bytes[10]", "bytes[11]",
                                               "bytes[12]", "bytes[13]", "bytes[14]", "bytes[15]"};
        static_assert(sizeof(Hash128) == 16, "the hash is its sixteen bytes");
        uint8_t bytes[16];
        std::memcpy(bytes, &hash, 16);
        for (int i = 0; i < 16; ++i)
            transfer.Transfer(bytes[i], kNames[i]);
        if (transfer.IsReading())
            std::memcpy(&hash, bytes, 16);
    }
};

template<typename TransferFunction>
void TransferGUID(TransferFunction& transfer, GUID& guid, const char* name)
{
    GUIDTransferView view{guid};
    transfer.Transfer(view, name);
}

template<typename TransferFunction>
void TransferHash128(TransferFunction& transfer, Hash128& hash, const char* name)
{
    Hash128TransferView view{hash};
    transfer.Transfer(view, name);
}

// An array element that is an object reference: the element is itself the
// reference, its fields are the reference's.
template<typename TransferFunction>
void SettingsObjectReference::Transfer(TransferFunction& transfer)
{
    if (transfer.IsRemapPPtrTransfer())
    {
        const int32_t remapped = transfer.RemapInstanceID(instanceID, kNoTransferFlags);
        if (transfer.IsWritingPPtrBack())
            instanceID = remapped;
        return;
    }
    const bool fromFile = (transfer.GetFlags() & kTransferFromSerializedFile) != 0;
    SerializedPPtrFields fields{GetTypeString()};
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
