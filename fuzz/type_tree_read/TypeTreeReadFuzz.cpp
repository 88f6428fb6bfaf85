// Fuzz target: a test class read through a stored type tree over arbitrary
// object bytes. The tree is the class's own or one mutated from the input
// under the tree rules (TypeTreeReadFuzzRecord.h); the bytes may be read as
// big-endian, with renames of the read, with file references. The reader must
// end without crashing, without loops or allocations sized by stored counts
// the bytes cannot hold, and the same bytes are also walked by the skip rules
// and read sequentially.
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/SequentialReadTransfer.h"
#include "Runtime/Serialize/SerializedFieldRenames.h"
#include "Runtime/Serialize/StandardConverters.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/TypeTreeReadTransfer.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"
#include "fuzz/type_tree_read/TypeTreeReadFuzzRecord.h"
#include <cstdint>
#include <cstdlib>

namespace
{
TypeTree* s_TypeTreeFuzzTree = nullptr;
SerializedFieldRenameMap* s_TypeTreeFuzzRenames = nullptr;

// Reports of corrupt data are expected by the thousand: none reach the console.
bool TypeTreeFuzzQuietLog(int, const char*, va_list)
{
    return false;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    SetLogConsoleCallback(&TypeTreeFuzzQuietLog);
    ExecuteInitializations();
    RegisterStandardConverters();
    RegisterSerializedFieldRename("FuzzRecord", "m_OldName", "m_Name");
    RegisterSerializedFieldRename("FuzzPair", "one", "first");
    s_TypeTreeFuzzRenames = new SerializedFieldRenameMap(kMemTempAlloc);
    s_TypeTreeFuzzRenames->Add("FuzzRecord", "m_Count", "m_Big");
    s_TypeTreeFuzzRenames->Add("FuzzRecord", "m_Tags", "m_Weights");

    typetreefuzz::Record record;
    s_TypeTreeFuzzTree = new TypeTree(kMemTypeTree);
    TypeTreeBuildTransfer build(*s_TypeTreeFuzzTree, 0, &record, sizeof(record));
    build.BeginTransfer("Base", typetreefuzz::Record::GetTypeString(), &record, 0);
    record.Transfer(build);
    build.EndTransfer();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace typetreefuzz;
    if (size == 0)
        return 0;
    const uint8_t flags = data[0];
    size_t at = 1;
    TypeTree tree(*s_TypeTreeFuzzTree);
    if ((flags & kMutate) != 0 && at < size)
    {
        const size_t count = data[at++] % (kMaxMutations + 1);
        for (size_t m = 0; m < count && at + 4 <= size; ++m, at += 4)
            Mutate(tree, data + at);
    }
    dynamic_array<uint8_t> bytes(kMemTempAlloc);
    bytes.assign(data + at, data + size);
    uint32_t options = (flags & kFromFile) != 0 ? static_cast<uint32_t>(kTransferFromSerializedFile) : 0u;
    if ((flags & kSwap) != 0)
        options |= kTransferSwapEndianess;

    MemoryCacheReader source(bytes);
    {
        TypeTreeReadTransfer read;
        read.GetCachedReader().InitRead(source, 0, bytes.size());
        read.Setup(tree.Root(), 0, bytes.size(), options, kMemTempAlloc);
        if ((flags & kPerReadRenames) != 0)
            read.SetFieldRenames(s_TypeTreeFuzzRenames);
        Record record;
        if (read.BeginTransfer("Base", Record::GetTypeString(), nullptr, 0) != 0)
        {
            record.Transfer(read);
            read.EndTransfer();
        }
        read.GetCachedReader().End();
        // Everything read fits the bytes it came from.
        if (record.name.size() > bytes.size() || record.weights.size() > bytes.size() || record.image.size() > bytes.size())
            abort();
    }
    {
        TypeTreeReadTransfer skip;
        skip.GetCachedReader().InitRead(source, 0, bytes.size());
        skip.Setup(tree.Root(), 0, bytes.size(), options, kMemTempAlloc);
        if (skip.SkipStoredField(tree.Root(), 0) > bytes.size())
            abort();
        skip.GetCachedReader().End();
    }
    {
        SequentialReadTransfer sequential;
        sequential.GetCachedReader().InitRead(source, 0, bytes.size());
        sequential.SetFlags(options & ~kTransferSwapEndianess);
        Record record;
        record.Transfer(sequential);
        sequential.GetCachedReader().End();
        if (record.tags.size() > bytes.size() || record.pairs.size() > bytes.size())
            abort();
    }
    (void)TypeTreeEqual(tree, *s_TypeTreeFuzzTree);
    return 0;
}
