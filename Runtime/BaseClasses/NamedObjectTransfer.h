#pragma once
// The serialized form of NamedObject: the Object part (no fields), then
// "m_Name" (string, meta flags 1): in the sequential backends an int32 byte
// length, the bytes and alignment to 4. A name read back is kept under the
// label String; data without the field leaves the name as it is. The name
// holds no object reference, so remapping visits nothing.
#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/BaseClasses/ObjectTransfer.h"
#include "Runtime/Utilities/CoreString.h"

template<typename TransferFunction>
void NamedObject::Transfer(TransferFunction& transfer)
{
    if (transfer.IsRemapPPtrTransfer())
        return;
    core::string name(kMemString);
    if (transfer.IsWriting())
        name.assign_external(m_Name.c_str());
    transfer.Transfer(name, "m_Name", kHideInEditorMask);
    if (transfer.IsReading() && transfer.DidReadLastProperty())
        m_Name.Assign(name.c_str(), kMemString);
}
