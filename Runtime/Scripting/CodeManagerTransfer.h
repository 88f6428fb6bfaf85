#pragma once
// The serialized form of CodeManager (version 3): the Object part (no
// fields), then
//   "m_Scripts"        set of PPtr<CodeScript>: int32 count, each reference
//                      (file ID, path ID) as "data";
//   "m_AssemblyNames"  vector of string: int32 count, per name an int32
//                      length, the bytes and padding to 4;
//   "m_AssemblyTypes"  vector of int (4 bytes each): int32 count, the words;
// then padding to 4. Remapping visits every m_Scripts reference and stores
// the answer back when the remapper writes.
#include "Runtime/BaseClasses/ObjectTransfer.h"
#include "Runtime/Scripting/CodeManager.h"

template<typename TransferFunction>
void CodeScriptReference::Transfer(TransferFunction& transfer)
{
    TransferInstanceIDAsReferenceElement(transfer, instanceID, GetTypeString());
}

namespace codemanager_transfer
{
// The three serialized fields, shared by the manager's own transfer and its
// checked read into temporaries.
template<typename TransferFunction>
void TransferFields(TransferFunction& transfer, dynamic_array<CodeScriptReference>& scripts,
                    dynamic_array<core::string>& assemblyNames, dynamic_array<int32_t>& assemblyTypes)
{
    transfer.SetVersion(CodeManager::kSerializedVersion);
    transfer.Transfer(scripts, "m_Scripts");
    transfer.Transfer(assemblyNames, "m_AssemblyNames");
    transfer.Transfer(assemblyTypes, "m_AssemblyTypes");
    transfer.Align();
}
} // namespace codemanager_transfer

template<typename TransferFunction>
void CodeManager::Transfer(TransferFunction& transfer)
{
    GlobalGameManager::Transfer(transfer);
    codemanager_transfer::TransferFields(transfer, m_Scripts, m_AssemblyNames, m_AssemblyTypes);
}
