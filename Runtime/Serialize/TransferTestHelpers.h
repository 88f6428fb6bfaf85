#pragma once
// Test support (included by tests only): the round trip every class with a
// transfer must pass, through all five backends.
#include <gtest/gtest.h>
#include <cstdint>
#include <vector>
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/Serialize/GenerateTypeTree.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/ObjectVectorCopy.h"
#include "Runtime/Serialize/PPtrRemapTransfer.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Serialize/TypeTreeReadTransfer.h"

namespace transfertests
{
inline std::vector<uint8_t> WriteObjectBytes(Object& object, uint32_t flags)
{
    dynamic_array<uint8_t> bytes(kMemTempAlloc);
    WriteObjectToVector(object, bytes, flags);
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// Reads `bytes` into `object` through `tree`; answers whether the read
// stayed inside the bytes.
inline bool ReadObjectBytesThroughTree(Object& object, const TypeTree& tree, const std::vector<uint8_t>& bytes,
                                       uint32_t flags)
{
    dynamic_array<uint8_t> data(kMemTempAlloc);
    data.assign(bytes.data(), bytes.data() + bytes.size());
    MemoryCacheReader source(data);
    TypeTreeReadTransfer transfer;
    transfer.GetCachedReader().InitRead(source, 0, data.size());
    transfer.Setup(tree.Root(), 0, data.size(), flags, object.GetMemoryLabel());
    ReadObjectThroughTypeTree(object, transfer);
    transfer.GetCachedReader().End();
    return !transfer.DidReadPastEnd();
}

// The position the type-tree reader's skip rules reach over `bytes` from
// the tree's root.
inline uint64_t SkipBytesThroughTree(const TypeTree& tree, const std::vector<uint8_t>& bytes, uint32_t flags, bool* pastEnd)
{
    dynamic_array<uint8_t> data(kMemTempAlloc);
    data.assign(bytes.data(), bytes.data() + bytes.size());
    MemoryCacheReader source(data);
    TypeTreeReadTransfer transfer;
    transfer.GetCachedReader().InitRead(source, 0, data.size());
    transfer.Setup(tree.Root(), 0, data.size(), flags, kMemTempAlloc);
    const uint64_t end = transfer.SkipStoredField(tree.Root(), 0);
    transfer.GetCachedReader().End();
    if (pastEnd != nullptr)
        *pastEnd = transfer.DidReadPastEnd();
    return end;
}

// Answers every reference with itself.
class IdentityRemap : public GenerateIDFunctor
{
public:
    int32_t GenerateInstanceID(int32_t instanceID, int32_t) override { return instanceID; }
};

// The round trip of one class: `source` written sequentially, read into
// `sequentialCopy` and written again gives the same bytes; the type tree
// built from `source`, walked with the skip rules over those bytes, ends
// exactly at their end; the bytes read through that tree into `treeCopy`
// and written again give the same bytes too; reference remapping visits the
// object without write-back and leaves its bytes as they were.
inline void ExpectTransferRoundTrip(Object& source, Object& sequentialCopy, Object& treeCopy, uint32_t flags = 0)
{
    const std::vector<uint8_t> written = WriteObjectBytes(source, flags);

    dynamic_array<uint8_t> data(kMemTempAlloc);
    data.assign(written.data(), written.data() + written.size());
    ReadObjectFromVector(sequentialCopy, data, flags);
    EXPECT_EQ(WriteObjectBytes(sequentialCopy, flags), written) << "sequential read, then write";

    TypeTree tree;
    GenerateTypeTree(source, tree, flags);
    EXPECT_GT(tree.GetNodeCount(), 0u);
    bool pastEnd = true;
    EXPECT_EQ(SkipBytesThroughTree(tree, written, flags, &pastEnd), written.size()) << "the tree covers every byte";
    EXPECT_FALSE(pastEnd);

    EXPECT_TRUE(ReadObjectBytesThroughTree(treeCopy, tree, written, flags));
    EXPECT_EQ(WriteObjectBytes(treeCopy, flags), written) << "type-tree read, then write";

    IdentityRemap identity;
    PPtrRemapTransfer remap(flags, &identity, true);
    source.VirtualTransfer(remap);
    EXPECT_EQ(WriteObjectBytes(source, flags), written) << "remapping every reference to itself changes nothing";
}
} // namespace transfertests
