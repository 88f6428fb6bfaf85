#pragma once
// The serialized form of Nuvex::Component: the Object part (no fields), then
// "m_GameObject" (PPtr<GameObject>, meta flags 65) unless the options leave
// out game object links. A reference that does not resolve to a game object
// leaves the component detached.
#include "Runtime/BaseClasses/Component.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ObjectTransfer.h"

template<typename TransferFunction>
void Nuvex::Component::Transfer(TransferFunction& transfer)
{
    if ((transfer.GetFlags() & kTransferSkipGameObjectComponentLinks) != 0)
        return;
    TransferObjectPointer(transfer, m_GameObject, "m_GameObject", "PPtr<GameObject>", kHideInEditorMask | kStrongPPtrMask,
                          TypeOf<GameObject>());
}
