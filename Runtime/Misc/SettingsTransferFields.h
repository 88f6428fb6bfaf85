#pragma once
// Serialized forms shared by the settings managers: GUIDs, 128-bit hashes
// and object references kept as instance IDs in arrays
// (SettingsObjectReference, declared with the player settings).
//
// "GUID": four "unsigned int" fields "data[0]" to "data[3]".
// "Hash128": its own transfer (Hash128.h).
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

template<typename TransferFunction>
void TransferGUID(TransferFunction& transfer, GUID& guid, const char* name)
{
    GUIDTransferView view{guid};
    transfer.Transfer(view, name);
}

// An array element that is an object reference: the element is itself the
// reference, its fields are the reference's.
template<typename TransferFunction>
void SettingsObjectReference::Transfer(TransferFunction& transfer)
{
    TransferInstanceIDAsReferenceElement(transfer, instanceID, GetTypeString());
}
