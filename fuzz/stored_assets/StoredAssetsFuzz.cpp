// Fuzz target: stored classes (the script manager, text and script assets,
// the asset bundle manifest, the localization asset) read from arbitrary bytes, sequentially and
// through their stored type trees (the trees their own transfers build),
// little- or big-endian, with or without file references. Each read must
// end without crashing or allocating by stored counts the bytes cannot
// hold; a class whose data is corrupt keeps what it held.
//
// Input: a byte choosing the class (its low bits, modulo the class count)
// and the path (StoredAssetsFuzzFlags), then the object's bytes.
#include "Modules/AssetBundle/AssetBundleManifest.h"
#include "Modules/Localization/LocalizationAsset.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/BaseClasses/CoreTypeRegistration.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Scripting/Behaviours/CodeScript.h"
#include "Runtime/Scripting/CodeManager.h"
#include "Runtime/Scripting/TextAsset.h"
#include "Runtime/Serialize/GenerateTypeTree.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/SequentialReadTransfer.h"
#include "Runtime/Serialize/StandardConverters.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Serialize/TypeTreeReadTransfer.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"
#include <cstdint>
#include <cstdlib>

namespace
{
enum StoredAssetsFuzzFlags : uint8_t
{
    kStoredAssetsThroughTree = 0x10,
    kStoredAssetsSwap = 0x20,
    kStoredAssetsFromFile = 0x40
};

// The classes read, with the tree each one's transfer builds. A class joins
// with its type here (and its registration below).
struct StoredAssetsFuzzClass
{
    const NativeTypeRecord* type;
    TypeTree* tree;
};
StoredAssetsFuzzClass s_StoredAssetsClasses[] = {
    {TypeOf<CodeManager>(), nullptr},
    {TypeOf<TextAsset>(), nullptr},
    {TypeOf<CodeScript>(), nullptr},
    {TypeOf<AssetBundleManifest>(), nullptr},
    {TypeOf<LocalizationAsset>(), nullptr},
};
constexpr size_t kStoredAssetsClassCount = sizeof(s_StoredAssetsClasses) / sizeof(s_StoredAssetsClasses[0]);

// Reports of corrupt data are expected by the thousand: none reach the console.
bool StoredAssetsFuzzQuietLog(int, const char*, va_list)
{
    return false;
}

Object* StoredAssetsFuzzMake(const NativeTypeRecord* type)
{
    return ProduceObject(type, type, 0, kMemBaseObject, kCreateObjectDefault);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    SetLogConsoleCallback(&StoredAssetsFuzzQuietLog);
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
    CallInitializeClass();
    CallPostInitializeClass();
    GetMessageHandler().ResolveCallbacks();
    RegisterStandardConverters();

    for (StoredAssetsFuzzClass& stored : s_StoredAssetsClasses)
    {
        stored.tree = new TypeTree(kMemTypeTree);
        Object* object = StoredAssetsFuzzMake(stored.type);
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
    const StoredAssetsFuzzClass& stored = s_StoredAssetsClasses[(choice & 0x0F) % kStoredAssetsClassCount];
    dynamic_array<uint8_t> bytes(kMemTempAlloc);
    bytes.assign(data + 1, data + size);
    uint32_t options = (choice & kStoredAssetsFromFile) != 0 ? static_cast<uint32_t>(kTransferFromSerializedFile) : 0u;

    Object* object = StoredAssetsFuzzMake(stored.type);
    if (object == nullptr)
        abort();
    MemoryCacheReader source(bytes);
    if ((choice & kStoredAssetsThroughTree) != 0)
    {
        if ((choice & kStoredAssetsSwap) != 0)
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
    // What was read fits the bytes it came from.
    if (object->Is<TextAsset>() && !object->Is<CodeScript>() && static_cast<TextAsset*>(object)->GetScript().size() > bytes.size())
        abort();
    if (object->Is<CodeScript>())
    {
        const CodeScript* script = static_cast<CodeScript*>(object);
        if (script->GetScriptClassName().size() + script->GetNamespace().size() + script->GetAssemblyName().size() > bytes.size())
            abort();
    }
    if (object->Is<CodeManager>())
    {
        const CodeManager* manager = static_cast<CodeManager*>(object);
        if (manager->GetAssemblyCount() > bytes.size() || manager->GetScripts().size() > bytes.size())
            abort();
    }
    if (object->Is<AssetBundleManifest>())
    {
        const AssetBundleManifest* manifest = static_cast<AssetBundleManifest*>(object);
        size_t dependencies = 0;
        for (const AssetBundleInfoPair& info : manifest->m_AssetBundleInfos)
            dependencies += info.second.dependencies.size();
        // Each stored count is backed by the bytes left when it was read (at
        // least one byte an element), so each table, and the dependencies
        // together, stay within the input's size.
        if (manifest->m_AssetBundleNames.size() > bytes.size() || manifest->m_AssetBundlesWithVariant.size() > bytes.size()
            || manifest->m_AssetBundleInfos.size() > bytes.size() || dependencies > bytes.size())
            abort();
    }
    if (object->Is<LocalizationAsset>())
    {
        const LocalizationAsset* asset = static_cast<LocalizationAsset*>(object);
        size_t text = asset->m_LocaleCode.size();
        for (const auto& entry : asset->m_StringTable)
            text += entry.first.size() + entry.second.size();
        if (asset->m_StringTable.size() > bytes.size() || text > bytes.size())
            abort();
    }
    DestroyObjectImmediateInternal(object);
    return 0;
}
