#include "Modules/AssetBundle/AssetBundleBindings.h"
#include "Modules/AssetBundle/AssetBundle.h"
#include "Modules/AssetBundle/AssetBundleLoadFromStreamAsyncOperation.h"
#include "Runtime/ScriptBindings/BindingConventions.h"
#include "Runtime/Scripting/CoreScriptingClasses.h"

namespace
{
ScriptingClassPtr AssetBundleObjectClass()
{
    const CoreScriptingClasses* classes = GetCoreScriptingClassesIfExists();
    if (classes != nullptr && classes->object != nullptr)
        return classes->object;
    return ScriptingClassFromName("NuvexEngine.CoreModule.dll", "NuvexEngine", "Object");
}

void AssetBundleRaiseIfRefused(const core::string& error)
{
    if (!error.empty())
        ScriptingRaiseCorlibException("System", "InvalidOperationException", "%s", error.c_str());
}

template<typename F>
void AssetBundleAdd(const char* name, F function)
{
    AddInternalCall(name, reinterpret_cast<const void*>(function));
}
} // namespace

namespace AssetBundle_Bindings
{
ScriptingObjectPtr LoadFromMemory_Internal(ScriptingArrayPtr binary, uint32_t crc)
{
    dynamic_array<uint8_t> bytes;
    BindingValueArrayView(binary, bytes);
    if (bytes.empty())
        return nullptr;
    return BindingWrapperOf(LoadFromMemory(bytes.data(), bytes.size(), crc));
}

ScriptingObjectPtr LoadAsset_Internal(ScriptingObjectPtr self, ScriptingStringPtr name, ScriptingSystemTypeObjectPtr type)
{
    AssetBundle& bundle = BindingSelf<AssetBundle>(self);
    BindingRequireArgument(type, "type");
    core::string error;
    Object* asset = nullptr;
    {
        ManagedStringArgument nameText(name);
        asset = LoadAssetForScript(bundle, nameText.Utf8(), ScriptingTypeObjectGetClass(type), error);
    }
    AssetBundleRaiseIfRefused(error);
    return BindingWrapperOf(asset);
}

ScriptingArrayPtr LoadAssetWithSubAssets_Internal(ScriptingObjectPtr self, ScriptingStringPtr name,
                                                  ScriptingSystemTypeObjectPtr type)
{
    AssetBundle& bundle = BindingSelf<AssetBundle>(self);
    BindingRequireArgument(type, "type");
    core::string error;
    dynamic_array<Object*> assets;
    {
        ManagedStringArgument nameText(name);
        LoadAssetWithSubAssetsForScript(bundle, nameText.Utf8(), ScriptingTypeObjectGetClass(type), assets, error);
    }
    AssetBundleRaiseIfRefused(error);
    return BindingObjectArrayResult(AssetBundleObjectClass(), assets.data(), assets.size());
}
} // namespace AssetBundle_Bindings

void RegisterAssetBundleInternalCalls()
{
    AssetBundleAdd("NuvexEngine.AssetBundle::LoadFromMemory_Internal", &AssetBundle_Bindings::LoadFromMemory_Internal);
    AssetBundleAdd("NuvexEngine.AssetBundle::LoadAsset_Internal", &AssetBundle_Bindings::LoadAsset_Internal);
    AssetBundleAdd("NuvexEngine.AssetBundle::LoadAssetWithSubAssets_Internal",
                   &AssetBundle_Bindings::LoadAssetWithSubAssets_Internal);
}
