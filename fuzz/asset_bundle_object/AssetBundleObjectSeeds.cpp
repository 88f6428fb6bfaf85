// Writes the seed corpus of fuzz_asset_bundle_object: bundles as the engine
// writes them (AssetBundle's own transfer): an empty one, one with a
// container, preload ranges (one of them outside the table), dependencies
// and scenes, and one cut short.
//   fuzz_asset_bundle_object_seeds <folder>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include "Modules/AssetBundle/AssetBundle.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/BaseClasses/CoreTypeRegistration.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/Serialize/ObjectVectorCopy.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

namespace
{
void AssetBundleSeedWrite(AssetBundle& bundle, const std::string& path, size_t cut)
{
    dynamic_array<uint8_t> bytes(kMemTempAlloc);
    WriteObjectToVector(bundle, bytes, 0);
    const size_t size = bytes.size() > cut ? bytes.size() - cut : 0;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(size));
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 1;
    }
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    ExecuteInitializations();
    RegisterCoreValueTypes();
    RegisterObjectModelClasses();
    RegisterAssetBundleClass();
    InitializeDerivedFromInfo();
    const std::string folder = argv[1];

    AssetBundle* empty =
        static_cast<AssetBundle*>(ProduceObject(TypeOf<AssetBundle>(), TypeOf<AssetBundle>(), 0, kMemBaseObject, kCreateObjectDefault));
    AssetBundleSeedWrite(*empty, folder + "/empty", 0);

    AssetBundle* full =
        static_cast<AssetBundle*>(ProduceObject(TypeOf<AssetBundle>(), TypeOf<AssetBundle>(), 0, kMemBaseObject, kCreateObjectDefault));
    full->SetName("heroes");
    for (int32_t id : {12, 14, 16})
        full->m_PreloadTable.push_back(id);
    full->m_Container.emplace("assets/prefabs/hero.prefab", AssetInfo{0, 2, 20});
    full->m_Container.emplace("assets/prefabs/hero.prefab", AssetInfo{2, 1, 22});
    full->m_Container.emplace("folder.old/readme", AssetInfo{1, 5, 24});
    full->m_Container.emplace("assets/bad.asset", AssetInfo{-3, 2147483647, 26});
    full->m_MainAsset = AssetInfo{0, 0, 20};
    full->m_AssetBundleName.Assign("heroes", kMemString);
    full->m_Dependencies.emplace_back("shared", kMemString);
    full->m_PathFlags = 7;
    full->m_SceneHashes.emplace("Assets/Scenes/Main.nuvex", "0123abcd");
    AssetBundleSeedWrite(*full, folder + "/full", 0);
    AssetBundleSeedWrite(*full, folder + "/cut-short", 9);

    full->m_IsStreamedSceneAssetBundle = 1;
    full->m_ExplicitDataLayout = 1;
    full->m_PathFlags = 0;
    AssetBundleSeedWrite(*full, folder + "/streamed-explicit", 0);
    return 0;
}
