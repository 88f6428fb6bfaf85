#pragma once
// The serialized form of TextAsset: the NamedObject part, then "m_Script"
// (string of any bytes, meta flags 0x4000001; in the sequential backends an
// int32 length, the bytes, padding to 4), then padding to 4. It holds no
// object reference: remapping visits nothing beyond the NamedObject part.
#include "Runtime/BaseClasses/NamedObjectTransfer.h"
#include "Runtime/Scripting/TextAsset.h"

template<typename TransferFunction>
void TextAsset::Transfer(TransferFunction& transfer)
{
    NamedObject::Transfer(transfer);
    transfer.Transfer(m_Script, "m_Script", kScriptMetaFlags);
    transfer.Align();
}
