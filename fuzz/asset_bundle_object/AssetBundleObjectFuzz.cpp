// Fuzz target: any bytes as the stored form of an AssetBundle (class 142),
// read sequentially and through the tree the class's own transfer builds.
// Reading must check every count before it allocates; afterwards every
// lookup runs over what was read: each container key, its short and file
// names, each asset's preload range (stored ranges may point anywhere: only
// entries inside the preload table may be read), each scene name.
#include <cstdint>
#include <cstdlib>
#include "Modules/AssetBundle/AssetBundle.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/BaseClasses/CoreTypeRegistration.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Serialize/GenerateTypeTree.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/ObjectVectorCopy.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Serialize/TypeTreeReadTransfer.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"
#include "Runtime/Utilities/PathNameUtility.h"

namespace
{
bool AssetBundleFuzzQuietLog(int, const char*, va_list)
{
    return false;
}

AssetBundle* AssetBundleFuzzMake()
{
    return static_cast<AssetBundle*>(
        ProduceObject(TypeOf<AssetBundle>(), TypeOf<AssetBundle>(), 0, kMemBaseObject, kCreateObjectDefault));
}

TypeTree* s_AssetBundleFuzzTree = nullptr;

void AssetBundleFuzzLookups(const AssetBundle& bundle)
{
    dynamic_array<int32_t> preload(kMemTempAlloc);
    size_t total = 0;
    for (auto it = bundle.m_Container.begin(); it != bundle.m_Container.end(); ++it)
    {
        const core::string fileName = GetLastPathNameComponent(it->first);
        const core::string shortName = DeletePathNameExtension(fileName);
        const char* queries[] = {it->first.c_str(), fileName.c_str(), shortName.c_str()};
        for (const char* query : queries)
        {
            const AssetBundle::Range range = bundle.FindContainerRange(query);
            for (auto found = range.first; found != range.second; ++found)
            {
                bundle.AppendPreloadEntries(found->second, preload);
                total += preload.size();
                preload.clear();
            }
        }
        if (!bundle.AppendPreloadRange(it->second.asset, preload))
            abort(); // every container asset is in the asset index
        if (preload.size() > bundle.m_PreloadTable.size())
            abort();
        preload.clear();
        bundle.GetAssetType(it->second.asset);
    }
    core::string name;
    for (const auto& scene : bundle.m_SceneHashes)
        if (!bundle.FindSceneFileName(scene.first, name))
            abort();
    (void)total;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    SetLogConsoleCallback(&AssetBundleFuzzQuietLog);
    ExecuteInitializations();
    RegisterCoreValueTypes();
    RegisterObjectModelClasses();
    RegisterAssetBundleClass();
    InitializeDerivedFromInfo();
    AssetBundle* model = AssetBundleFuzzMake();
    s_AssetBundleFuzzTree = new TypeTree();
    GenerateTypeTree(*model, *s_AssetBundleFuzzTree, 0);
    DestroyObjectImmediateInternal(model);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    dynamic_array<uint8_t> bytes(kMemTempAlloc);
    bytes.assign(data, data + size);

    AssetBundle* sequential = AssetBundleFuzzMake();
    ReadObjectFromVector(*sequential, bytes, 0);
    AssetBundleFuzzLookups(*sequential);
    DestroyObjectImmediateInternal(sequential);

    AssetBundle* throughTree = AssetBundleFuzzMake();
    MemoryCacheReader source(bytes);
    TypeTreeReadTransfer transfer;
    transfer.GetCachedReader().InitRead(source, 0, bytes.size());
    transfer.Setup(s_AssetBundleFuzzTree->Root(), 0, bytes.size(), 0, kMemBaseObject);
    ReadObjectThroughTypeTree(*throughTree, transfer);
    transfer.GetCachedReader().End();
    AssetBundleFuzzLookups(*throughTree);
    DestroyObjectImmediateInternal(throughTree);
    return 0;
}
