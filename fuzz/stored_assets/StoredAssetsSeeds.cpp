// Writes the seed corpus of fuzz_stored_assets: each stored class's bytes
// as its own sequential write leaves them, for every path of the target.
//   fuzz_stored_assets_seeds <folder>
#include "Modules/AssetBundle/AssetBundleManifest.h"
#include "Modules/Localization/LocalizationAsset.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/BaseClasses/CoreTypeRegistration.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/Scripting/Behaviours/CodeScript.h"
#include "Runtime/Scripting/CodeManager.h"
#include "Runtime/Scripting/TextAsset.h"
#include "Runtime/Serialize/ObjectVectorCopy.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"
#include <cstdio>
#include <fstream>
#include <string>

namespace
{
void StoredAssetsSeedWrite(const std::string& folder, const std::string& name, uint8_t choice, Object& object)
{
    dynamic_array<uint8_t> bytes(kMemTempAlloc);
    WriteObjectToVector(object, bytes, 0);
    std::ofstream out(folder + "/" + name, std::ios::binary);
    out.put(static_cast<char>(choice));
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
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
    RegisterCodeManagerType();
    RegisterTextAssetType();
    RegisterCodeScriptType();
    RegisterAssetBundleManifestClass();
    RegisterLocalizationModuleTypes();
    InitializeDerivedFromInfo();
    GetMessageHandler().Initialize(TypeOf<Object>());
    InitializeManagerSlotClasses();

    CodeManager* manager =
        static_cast<CodeManager*>(ProduceObject(TypeOf<CodeManager>(), TypeOf<CodeManager>(), 0, kMemBaseObject, kCreateObjectDefault));
    const char* const names[] = {"NuvexEngine.dll", "", "Assembly-CSharp.dll"};
    const int32_t types[] = {0, 2, 0};
    manager->SetAssemblies(names, types, 3);
    manager->InsertScript(-20);
    manager->InsertScript(-44);
    TextAsset* asset =
        static_cast<TextAsset*>(ProduceObject(TypeOf<TextAsset>(), TypeOf<TextAsset>(), 0, kMemBaseObject, kCreateObjectDefault));
    asset->SetName("serverlist");
    asset->SetScript(core::string("{\"servers\":[\"10.0.0.1:9000\"]}\n\0tail", 35, kMemString));
    CodeScript* script =
        static_cast<CodeScript*>(ProduceObject(TypeOf<CodeScript>(), TypeOf<CodeScript>(), 0, kMemBaseObject, kCreateObjectDefault));
    script->Init("Lobby", "Lobby", "Game.UI", "Assembly-CSharp.dll");
    script->SetExecutionOrder(-100);

    AssetBundleManifest* manifest = static_cast<AssetBundleManifest*>(
        ProduceObject(TypeOf<AssetBundleManifest>(), TypeOf<AssetBundleManifest>(), 0, kMemBaseObject, kCreateObjectDefault));
    manifest->SetName("AssetBundleManifest");
    manifest->m_AssetBundleNames.emplace_back(1, ConstantString("stadium", kMemString));
    manifest->m_AssetBundleNames.emplace_back(0, ConstantString("players.hd", kMemString));
    manifest->m_AssetBundlesWithVariant.push_back(0);
    manifest->m_AssetBundleInfos.resize_initialized(2);
    manifest->m_AssetBundleInfos[0].first = 1;
    manifest->m_AssetBundleInfos[0].second.hash.hash1 = 0x0123456789ABCDEFull;
    manifest->m_AssetBundleInfos[0].second.dependencies.push_back(0);
    manifest->m_AssetBundleInfos[1].first = 0;
    LocalizationAsset* localization = static_cast<LocalizationAsset*>(
        ProduceObject(TypeOf<LocalizationAsset>(), TypeOf<LocalizationAsset>(), 0, kMemBaseObject, kCreateObjectDefault));
    localization->SetName("ja");
    localization->m_LocaleCode = "ja-JP";
    localization->m_IsEditorAsset = 0;
    localization->m_StringTable.emplace("menu.play", "play");

    const std::string folder = argv[1];
    StoredAssetsSeedWrite(folder, "code-manager-sequential", 0x00, *manager);
    StoredAssetsSeedWrite(folder, "code-manager-tree", 0x10, *manager);
    StoredAssetsSeedWrite(folder, "code-manager-tree-big-endian-file", 0x70, *manager);
    StoredAssetsSeedWrite(folder, "text-asset-sequential", 0x01, *asset);
    StoredAssetsSeedWrite(folder, "text-asset-tree", 0x11, *asset);
    StoredAssetsSeedWrite(folder, "text-asset-tree-big-endian", 0x31, *asset);
    StoredAssetsSeedWrite(folder, "code-script-sequential", 0x02, *script);
    StoredAssetsSeedWrite(folder, "code-script-tree", 0x12, *script);
    StoredAssetsSeedWrite(folder, "code-script-tree-big-endian-file", 0x72, *script);
    StoredAssetsSeedWrite(folder, "manifest-sequential", 0x03, *manifest);
    StoredAssetsSeedWrite(folder, "manifest-tree", 0x13, *manifest);
    StoredAssetsSeedWrite(folder, "manifest-tree-big-endian", 0x33, *manifest);
    StoredAssetsSeedWrite(folder, "localization-sequential", 0x04, *localization);
    StoredAssetsSeedWrite(folder, "localization-tree", 0x14, *localization);
    StoredAssetsSeedWrite(folder, "localization-tree-big-endian", 0x34, *localization);
    return 0;
}
