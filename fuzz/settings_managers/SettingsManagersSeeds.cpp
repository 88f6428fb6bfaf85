// Writes the seed corpus of fuzz_settings_managers: each settings manager's
// bytes as its own sequential write leaves them, for every path of the
// target.
//   fuzz_settings_managers_seeds <folder>
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/BaseClasses/CoreTypeRegistration.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/Misc/GraphicsSettings.h"
#include "Runtime/Misc/PlayerSettings.h"
#include "Runtime/Misc/QualitySettings.h"
#include "Runtime/Serialize/ObjectVectorCopy.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"
#include <cstdio>
#include <fstream>
#include <string>

namespace
{
void SettingsManagersSeedWrite(const std::string& folder, const std::string& name, uint8_t choice, Object& object)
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
    RegisterPlayerSettingsClass();
    RegisterBuildSettingsClass();
    RegisterQualitySettingsClass();
    RegisterGraphicsSettingsClass();
    InitializeDerivedFromInfo();
    GetMessageHandler().Initialize(TypeOf<Object>());
    InitializeManagerSlotClasses();

    PlayerSettings* player = static_cast<PlayerSettings*>(
        ProduceObject(TypeOf<PlayerSettings>(), TypeOf<PlayerSettings>(), 0, kMemBaseObject, kCreateObjectDefault));
    player->Reset();
    PlayerSettingsData& p = player->GetDataForEditing();
    p.companyName = "Nuvex";
    p.productName = "Diamond";
    p.bundleVersion = "2.0.1";
    p.preloadedAssets.push_back(SettingsObjectReference{-20});
    p.m_ColorGamuts.push_back(1);
    p.targetPixelDensity = 326;

    BuildSettings* build = static_cast<BuildSettings*>(
        ProduceObject(TypeOf<BuildSettings>(), TypeOf<BuildSettings>(), 0, kMemBaseObject, kCreateObjectDefault));
    BuildSettingsData& b = build->GetDataForEditing();
    b.scenes.push_back(core::string("Assets/Scenes/Title.nuvex"));
    b.scenes.push_back(core::string("Assets/Scenes/Stadium.nuvex"));
    b.buildTags.push_back(core::string("release"));
    b.m_Version = "5.6.1f1";
    RuntimeClassHashEntry entry;
    entry.type = TypeOf<GameObject>();
    entry.hash.hash1 = 0x1122334455667788ull;
    b.runtimeClassHashes.push_back(entry);
    entry.type = nullptr;
    b.runtimeClassHashes.push_back(entry);
    ScriptHashEntry script;
    script.key.hash1 = 7;
    script.value.hash2 = 9;
    b.scriptHashes.push_back(script);
    b.m_GraphicsAPIs.push_back(16);
    b.m_GraphicsAPIs.push_back(11);

    QualitySettings* quality = static_cast<QualitySettings*>(
        ProduceObject(TypeOf<QualitySettings>(), TypeOf<QualitySettings>(), 0, kMemBaseObject, kCreateObjectDefault));
    quality->Reset();
    quality->GetLevelsForEditing()[2].antiAliasing = 4;
    GraphicsSettings* graphics = static_cast<GraphicsSettings*>(
        ProduceObject(TypeOf<GraphicsSettings>(), TypeOf<GraphicsSettings>(), 0, kMemBaseObject, kCreateObjectDefault));

    const std::string folder = argv[1];
    SettingsManagersSeedWrite(folder, "player-settings-sequential", 0x00, *player);
    SettingsManagersSeedWrite(folder, "player-settings-tree", 0x10, *player);
    SettingsManagersSeedWrite(folder, "player-settings-tree-big-endian-file", 0x70, *player);
    SettingsManagersSeedWrite(folder, "build-settings-sequential", 0x01, *build);
    SettingsManagersSeedWrite(folder, "build-settings-tree", 0x11, *build);
    SettingsManagersSeedWrite(folder, "build-settings-tree-big-endian-file", 0x71, *build);
    SettingsManagersSeedWrite(folder, "quality-settings-sequential", 0x02, *quality);
    SettingsManagersSeedWrite(folder, "quality-settings-tree", 0x12, *quality);
    SettingsManagersSeedWrite(folder, "quality-settings-tree-big-endian-file", 0x72, *quality);
    SettingsManagersSeedWrite(folder, "graphics-settings-sequential", 0x03, *graphics);
    SettingsManagersSeedWrite(folder, "graphics-settings-tree", 0x13, *graphics);
    b.m_Version = "4.7.2";
    SettingsManagersSeedWrite(folder, "build-settings-too-old", 0x01, *build);
    return 0;
}
