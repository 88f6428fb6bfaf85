#pragma once
// The serialized form of CodeScript (version 5): the NamedObject part, then
// the five fields. Every backend reads and writes all five, so a script the
// engine wrote reads back whole. The properties hash is sixteen bytes
// ("bytes[0]" to "bytes[15]"), the two hash words as they lie in memory.
#include <cstring>
#include "Runtime/BaseClasses/NamedObjectTransfer.h"
#include "Runtime/Scripting/Behaviours/CodeScript.h"

struct CodeScriptHashBytes
{
    uint8_t bytes[16];

    static const char* GetTypeString() { return "Hash128"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        static const char* const kNames[16] = {"bytes[0]",  "bytes[1]",  "bytes[2]",  "bytes[3]", "bytes[4]",  "bytes[5]",
                                               "bytes[6]",  "bytes[7]",  "bytes[8]",  "bytes[9]", "bytes[10]", "bytes[11]",
                                               "bytes[12]", "bytes[13]", "bytes[14]", "bytes[15]"};
        for (int i = 0; i < 16; ++i)
            transfer.Transfer(bytes[i], kNames[i]);
    }
};

template<typename TransferFunction>
void CodeScript::Transfer(TransferFunction& transfer)
{
    transfer.SetVersion(kSerializedVersion);
    NamedObject::Transfer(transfer);
    transfer.Transfer(m_ExecutionOrder, "m_ExecutionOrder");
    CodeScriptHashBytes hash;
    static_assert(sizeof(hash.bytes) == sizeof(m_PropertiesHash), "Hash128 is sixteen bytes");
    memcpy(hash.bytes, &m_PropertiesHash, sizeof(hash.bytes));
    transfer.Transfer(hash, "m_PropertiesHash");
    if (transfer.IsReading())
        memcpy(&m_PropertiesHash, hash.bytes, sizeof(hash.bytes));
    transfer.Transfer(m_ClassName, "m_ClassName");
    transfer.Transfer(m_Namespace, "m_Namespace");
    transfer.Transfer(m_AssemblyName, "m_AssemblyName");
}
