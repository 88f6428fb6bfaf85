// Fuzz target: the stored script fields of three test classes (30 fields;
// arrays and lists of nested classes and structs; one field of every row)
// read through a stored type tree over arbitrary bytes: the class's own tree
// or one mutated from the input, little- or big-endian, with or without file
// references; into a fresh object, then again into the same one. Stored
// counts the bytes cannot hold must end the read before anything is sized by
// them.
#include <cstdint>
#include <cstdlib>
#include <vector>
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/BaseClasses/CoreTypeRegistration.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Scripting/Serialization/ScriptFieldTestClassRegistrations.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/StandardConverters.h"
#include "Runtime/Serialize/TransferFlags.h"
#include "Runtime/Serialize/TypeTreeReadTransfer.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"
#include "fuzz/script_fields_typetree/ScriptFieldsTypeTreeInput.h"
#include "fuzz/type_tree_read/TypeTreeReadFuzzRecord.h"

namespace
{
TypeTree* s_ScriptFieldsTreeFuzzTrees[scriptfieldstypetreefuzz::kClassCount];

bool ScriptFieldsTreeFuzzQuietLog(int, const char*, va_list)
{
    return false;
}

void ScriptFieldsTreeFuzzRead(const TypeTree& tree, const dynamic_array<uint8_t>& bytes, ScriptingObjectPtr object,
                              ScriptingClassPtr klass, uint32_t options)
{
    MemoryCacheReader source(bytes);
    TypeTreeReadTransfer read;
    read.GetCachedReader().InitRead(source, 0, bytes.size());
    read.Setup(tree.Root(), 0, bytes.size(), options, kMemTempAlloc);
    const char* className = ScriptingClassGetName(klass);
    if (read.BeginTransfer("Base", className, nullptr, 0) != 0)
    {
        TransferScriptObjectTypeTreeRead(read, object, klass, nullptr);
        read.EndTransfer();
    }
    read.GetCachedReader().End();
}

// Arrays hold no more elements than there were bytes (every stored element
// takes at least one), lists no more items than their item arrays.
template<class T>
void ScriptFieldsTreeFuzzCheckArray(ScriptingArrayOf<T>* array, size_t bytes)
{
    if (array != nullptr && static_cast<size_t>(array->Length()) > bytes)
        abort();
}
template<class T>
void ScriptFieldsTreeFuzzCheckList(ScriptingListOf<T>* list, size_t bytes)
{
    if (list == nullptr || list->m_Items == nullptr)
        return;
    ScriptFieldsTreeFuzzCheckArray(list->m_Items, bytes);
    if (list->m_Size < 0 || list->m_Size > list->m_Items->Length())
        abort();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    ExecuteInitializations();
    RegisterCoreValueTypes();
    RegisterObjectModelClasses();
    InitializeDerivedFromInfo();
    ScriptFieldTest::InstallScriptFieldTables();
    RegisterStandardConverters();
    SetLogConsoleCallback(&ScriptFieldsTreeFuzzQuietLog);
    for (int i = 0; i < scriptfieldstypetreefuzz::kClassCount; ++i)
    {
        ScriptingClassPtr klass = scriptfieldstypetreefuzz::ClassOf(static_cast<uint8_t>(i << scriptfieldstypetreefuzz::kClassShift));
        s_ScriptFieldsTreeFuzzTrees[i] = new TypeTree(kMemTypeTree);
        scriptfieldstypetreefuzz::BuildTree(*s_ScriptFieldsTreeFuzzTrees[i], ScriptingObjectNew(klass), klass);
    }
    ScriptFieldTest::ReleasePeers();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace scriptfieldstypetreefuzz;
    using namespace ScriptFieldTest;
    if (size == 0)
        return 0;
    const uint8_t flags = data[0];
    size_t at = 1;
    TypeTree tree(*s_ScriptFieldsTreeFuzzTrees[(flags >> kClassShift) % kClassCount]);
    if ((flags & kMutate) != 0 && at < size)
    {
        const size_t count = data[at++] % (typetreefuzz::kMaxMutations + 1);
        for (size_t m = 0; m < count && at + 4 <= size; ++m, at += 4)
            typetreefuzz::Mutate(tree, data + at);
    }
    dynamic_array<uint8_t> bytes(kMemTempAlloc);
    bytes.assign(data + at, data + size);
    uint32_t options = (flags & kFromFile) != 0 ? static_cast<uint32_t>(kTransferFromSerializedFile) : 0u;
    if ((flags & kSwap) != 0)
        options |= kTransferSwapEndianess;

    ScriptingClassPtr klass = ClassOf(flags);
    ScriptingObjectPtr object = ScriptingObjectNew(klass);
    ScriptFieldsTreeFuzzRead(tree, bytes, object, klass, options);
    ScriptFieldsTreeFuzzRead(tree, bytes, object, klass, options);
    const size_t limit = bytes.size();
    if (klass == ScriptingClassOf<Game::Bench>())
    {
        ScriptFieldsTreeFuzzCheckArray(static_cast<Game::Bench*>(object)->values, limit);
    }
    else if (klass == ScriptingClassOf<Game::Collections>())
    {
        Game::Collections* collections = static_cast<Game::Collections*>(object);
        ScriptFieldsTreeFuzzCheckArray(collections->ints, limit);
        ScriptFieldsTreeFuzzCheckArray(collections->items, limit);
        ScriptFieldsTreeFuzzCheckArray(collections->points, limit);
        ScriptFieldsTreeFuzzCheckList(collections->intList, limit);
        ScriptFieldsTreeFuzzCheckList(collections->itemList, limit);
    }
    else
    {
        Game::AllRows* rows = static_cast<Game::AllRows*>(object);
        ScriptFieldsTreeFuzzCheckArray(rows->texts, limit);
        ScriptFieldsTreeFuzzCheckArray(rows->items, limit);
        ScriptFieldsTreeFuzzCheckArray(rows->styles, limit);
        ScriptFieldsTreeFuzzCheckList(rows->intList, limit);
    }
    Calls().clear();
    ReleasePeers();
    return 0;
}
