// Fuzz target: the settings managers (player, build, quality and graphics
// settings)
// read from arbitrary bytes, sequentially and through the type trees their
// own transfers build, little- or big-endian. Each read must end without
// crashing or allocating by stored counts the bytes cannot hold; settings
// whose data is corrupt keep what they held. Data of an engine too old
// ends the process through the exit seam, which here only counts.
//
// Input: a byte choosing the class (bits 0 and 1) and the path
// (SettingsManagersFuzzFlags), then the object's bytes.
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/BaseClasses/CoreTypeRegistration.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/Misc/GraphicsSettings.h"
#include "Runtime/Misc/PlayerSettings.h"
#include "Runtime/Misc/QualitySettings.h"
#include "Runtime/Serialize/GenerateTypeTree.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/SequentialReadTransfer.h"
#include "Runtime/Serialize/StandardConverters.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Serialize/TypeTreeReadTransfer.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"
#include "Runtime/Utilities/ProcessExit.h"
#include <cstdint>
#include <cstdlib>

namespace
{
enum SettingsManagersFuzzFlags : uint8_t
{
    kSettingsManagersThroughTree = 0x10,
    kSettingsManagersSwap = 0x20,
    kSettingsManagersFromFile = 0x40
};

struct SettingsManagersFuzzClass
{
    const NativeTypeRecord* type;
    TypeTree* tree;
};
SettingsManagersFuzzClass s_SettingsManagersClasses[] = {
    {TypeOf<PlayerSettings>(), nullptr},
    {TypeOf<BuildSettings>(), nullptr},
    {TypeOf<QualitySettings>(), nullptr},
    {TypeOf<GraphicsSettings>(), nullptr},
};

bool SettingsManagersFuzzQuietLog(int, const char*, va_list)
{
    return false;
}

void SettingsManagersFuzzExit(int32_t)
{
}

Object* SettingsManagersFuzzMake(const NativeTypeRecord* type)
{
    return ProduceObject(type, type, 0, kMemBaseObject, kCreateObjectDefault);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    SetLogConsoleCallback(&SettingsManagersFuzzQuietLog);
    SetEngineExitFunction(&SettingsManagersFuzzExit);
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
    CallInitializeClass();
    CallPostInitializeClass();
    GetMessageHandler().ResolveCallbacks();
    RegisterStandardConverters();

    for (SettingsManagersFuzzClass& stored : s_SettingsManagersClasses)
    {
        stored.tree = new TypeTree(kMemTypeTree);
        Object* object = SettingsManagersFuzzMake(stored.type);
        GenerateTypeTree(*object, *stored.tree, 0);
        DestroyObjectImmediateInternal(object);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t choice = data[0];
    const SettingsManagersFuzzClass& stored = s_SettingsManagersClasses[choice & 3];
    dynamic_array<uint8_t> bytes(kMemTempAlloc);
    bytes.assign(data + 1, data + size);
    uint32_t options = (choice & kSettingsManagersFromFile) != 0 ? static_cast<uint32_t>(kTransferFromSerializedFile) : 0u;

    Object* object = SettingsManagersFuzzMake(stored.type);
    if (object == nullptr)
        abort();
    object->Reset();
    MemoryCacheReader source(bytes);
    if ((choice & kSettingsManagersThroughTree) != 0)
    {
        if ((choice & kSettingsManagersSwap) != 0)
            options |= kTransferSwapEndianess;
        TypeTreeReadTransfer read;
        read.GetCachedReader().InitRead(source, 0, bytes.size());
        read.Setup(stored.tree->Root(), 0, bytes.size(), options, object->GetMemoryLabel());
        ReadObjectThroughTypeTree(*object, read);
        read.GetCachedReader().End();
    }
    else
    {
        SequentialReadTransfer read;
        read.SetFlags(options);
        read.SetMemoryLabel(object->GetMemoryLabel());
        read.GetCachedReader().InitRead(source, 0, bytes.size());
        object->VirtualTransfer(read);
        read.GetCachedReader().End();
    }
    object->CheckConsistency();
    object->PostLoadSetup(0);

    // What was read fits the bytes it came from (the defaults aside).
    const size_t limit = bytes.size() + 64;
    if (object->Is<PlayerSettings>())
    {
        const PlayerSettingsData& d = static_cast<PlayerSettings*>(object)->GetData();
        if (d.preloadedAssets.size() > limit || d.m_ColorGamuts.size() > limit || d.companyName.size() > limit ||
            d.bundleVersion.size() > limit || d.m_StackTraceTypes.size() != 6)
            abort();
        if (d.m_ActiveColorSpace < 0 || d.m_ActiveColorSpace > 1 || d.targetPixelDensity < 30 || d.targetPixelDensity > 1000)
            abort();
    }
    else if (object->Is<QualitySettings>())
    {
        // Consistent: a level to read, the current one inside the list.
        const QualitySettings* settings = static_cast<QualitySettings*>(object);
        if (settings->GetLevelCount() < 1 || static_cast<size_t>(settings->GetLevelCount()) > limit ||
            settings->GetCurrentIndex() < 0 || settings->GetCurrentIndex() >= settings->GetLevelCount())
            abort();
        const QualitySetting& level = settings->GetCurrentLevel();
        if (level.name.size() > limit || level.antiAliasing < 0 || level.antiAliasing > 8 || !(level.lodBias >= 0.01f))
            abort();
    }
    else if (object->Is<BuildSettings>())
    {
        const BuildSettings* settings = static_cast<BuildSettings*>(object);
        const BuildSettingsData& d = settings->GetData();
        if (d.scenes.size() > limit || d.runtimeClassHashes.size() > limit || d.scriptHashes.size() > limit ||
            d.m_GraphicsAPIs.size() > limit || d.levelFileNames.size() != d.scenes.size())
            abort();
        for (int32_t i = 0; i < settings->GetSceneCount(); ++i)
            (void)settings->GetSceneIndex(settings->GetScenePathAt(i));
    }
    DestroyObjectImmediateInternal(object);
    return 0;
}
