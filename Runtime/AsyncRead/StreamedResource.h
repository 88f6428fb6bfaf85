#pragma once
// A serialized reference to a byte range of a file, through which audio and
// video clips stream their data: the file path, the offset of the range and
// its size in bytes.
#include <cstdint>
#include "Runtime/Utilities/CoreString.h"

struct StreamedResource
{
    core::string m_Source;
    uint64_t m_Offset = 0;
    uint64_t m_Size = 0;

    static const char* GetTypeString() { return "StreamedResource"; }

    // Serialized form, in this order: "m_Source" (string), "m_Offset"
    // (UInt64), "m_Size" (UInt64), each with meta flags 1 (hidden in the
    // editor). The sequential backends write the string as an int32 length,
    // the bytes and padding to 4, then the two 64-bit values with no further
    // padding. Nothing here refers to an object, so reference remapping
    // visits no field.
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer);

    // Equal when path, offset and size are all equal.
    bool operator==(const StreamedResource& other) const
    {
        return m_Offset == other.m_Offset && m_Size == other.m_Size && m_Source == other.m_Source;
    }
    bool operator!=(const StreamedResource& other) const { return !(*this == other); }
};

template<class TransferFunction>
void StreamedResource::Transfer(TransferFunction& transfer)
{
    constexpr int32_t kHiddenInEditor = 1;
    if (transfer.IsRemapPPtrTransfer())
        return;
    transfer.Transfer(m_Source, "m_Source", kHiddenInEditor);
    transfer.Transfer(m_Offset, "m_Offset", kHiddenInEditor);
    transfer.Transfer(m_Size, "m_Size", kHiddenInEditor);
}
