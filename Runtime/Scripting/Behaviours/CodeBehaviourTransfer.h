#pragma once
// The serialized form of CodeBehaviour: the Behaviour part, "m_Script"
// (PPtr<CodeScript>), "m_Name" (in the sequential stream an int32 byte
// count, the bytes, then alignment to 4), then the script instance's fields.
// Reading (both readers) binds the script read before its fields are read;
// the remapper rebinds when it writes a changed reference back.
#include "Runtime/Behaviour/BehaviourTransfer.h"
#include "Runtime/Scripting/Behaviours/CodeBehaviour.h"
#include "Runtime/Scripting/CodeManagerTransfer.h"

template<typename TransferFunction>
void CodeBehaviour::Transfer(TransferFunction& transfer)
{
    Behaviour::Transfer(transfer);
    CodeScriptReference script;
    script.instanceID = m_Script;
    if (transfer.IsRemapPPtrTransfer())
    {
        transfer.Transfer(script, "m_Script");
        if (transfer.IsWritingPPtrBack() && script.instanceID != m_Script)
            SetScript(script.instanceID, nullptr);
        if (GetInstance() != nullptr)
            TransferScriptFields(transfer);
        return;
    }
    transfer.Transfer(script, "m_Script");
    transfer.Transfer(m_Name, "m_Name");
    transfer.Align();
    if (transfer.IsReading())
        SetScript(script.instanceID, nullptr);
    if (GetInstance() != nullptr)
        TransferScriptFields(transfer);
}
