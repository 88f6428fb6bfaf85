#pragma once
// The serialized form of Behaviour: the Nuvex::Component fields, then
// "m_Enabled" (UInt8, one byte), then alignment to 4 bytes. Reference
// remapping visits only the component part: the flag holds no reference.
#include "Runtime/BaseClasses/ComponentTransfer.h"
#include "Runtime/Behaviour/Behaviour.h"

// The meta flags recorded with "m_Enabled" (bit 0: hidden in the field list).
inline constexpr int32_t kBehaviourEnabledMetaFlags = 0x101;

template<typename TransferFunction>
void Behaviour::Transfer(TransferFunction& transfer)
{
    Nuvex::Component::Transfer(transfer);
    if (transfer.IsRemapPPtrTransfer())
        return;
    transfer.Transfer(m_Enabled, "m_Enabled", kBehaviourEnabledMetaFlags);
    transfer.Align();
}
