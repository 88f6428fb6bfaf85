#pragma once
// The serialized form of CodeScript (version 5): the NamedObject part, then
// the five fields. Every backend reads and writes all five, so a script the
// engine wrote reads back whole. The properties hash is sixteen bytes
// ("bytes[0]" to "bytes[15]"), the two hash words as they lie in memory.
#include <cstring>
#include "Runtime/BaseClasses/NamedObjectTransfer.h"
#include "Runtime/Scripting/Behaviours/CodeScript.h"

template<typename TransferFunction>
void CodeScript::Transfer(TransferFunction& transfer)
{
    transfer.SetVersion(kSerializedVersion);
    NamedObject::Transfer(transfer);
    transfer.Transfer(m_ExecutionOrder, "m_ExecutionOrder");
    transfer.Transfer(m_PropertiesHash, "m_PropertiesHash");
    transfer.Transfer(m_ClassName, "m_ClassName");
    transfer.Transfer(m_Namespace, "m_Namespace");
    transfer.Transfer(m_AssemblyName, "m_AssemblyName");
}
