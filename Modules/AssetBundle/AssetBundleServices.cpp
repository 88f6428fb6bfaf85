#include "Modules/AssetBundle/AssetBundleServices.h"
#include "Modules/AssetBundle/BundleCachingService.h"
#include "Runtime/AsyncRead/AsyncReadManager.h"
#include <cstring>
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/Scripting/BuiltinScriptingClasses.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
AssetBundleServices s_AssetBundleServices;
}

void SetAssetBundleServices(const AssetBundleServices& services)
{
    s_AssetBundleServices = services;
}

const AssetBundleServices& GetAssetBundleServices()
{
    return s_AssetBundleServices;
}

Hash128 AssetBundleClassTypeHash(const NativeTypeRecord* type)
{
    if (s_AssetBundleServices.classTypeHash != nullptr)
        return s_AssetBundleServices.classTypeHash(type);
    const BuildSettings* settings = GetBuildSettingsPtr();
    return settings != nullptr ? settings->GetRuntimeClassHash(type) : Hash128();
}

Hash128 AssetBundleScriptTypeHash(const uint8_t scriptID[16])
{
    if (s_AssetBundleServices.scriptTypeHash != nullptr)
        return s_AssetBundleServices.scriptTypeHash(scriptID);
    const BuildSettings* settings = GetBuildSettingsPtr();
    if (settings == nullptr)
        return Hash128();
    Hash128 key;
    std::memcpy(static_cast<void*>(&key), scriptID, sizeof(key));
    return settings->GetScriptHash(key);
}

void AsyncUploadManagerCloseFile(const char* path)
{
    if (s_AssetBundleServices.closeUploadFile != nullptr)
    {
        s_AssetBundleServices.closeUploadFile(path);
        return;
    }
    if (AsyncReadManager* reader = GetAsyncReadManagerIfCreated())
        reader->ForceCloseFile(path);
}

void AssetBundleReleaseCachedFile(const char* path)
{
    if (s_AssetBundleServices.releaseCachedFile != nullptr)
        s_AssetBundleServices.releaseCachedFile(path);
    else if (IBundleCaching* caching = GetBundleCaching())
        caching->ReleaseFolder(path);
}

ScriptingClassPtr AssetBundleScriptClassOfType(const NativeTypeRecord* type)
{
    if (s_AssetBundleServices.scriptClassOfType != nullptr)
        return s_AssetBundleServices.scriptClassOfType(type);
    return GetScriptClassForNativeType(type);
}

ScriptingClassPtr AssetBundleWrapperClassOf(Object& object)
{
    if (s_AssetBundleServices.wrapperClassOf != nullptr)
        return s_AssetBundleServices.wrapperClassOf(object);
    ScriptingObjectPtr wrapper = object.GetOrCreateManagedWrapper();
    return wrapper != nullptr ? ScriptingObjectGetClass(wrapper) : nullptr;
}

bool AssetBundleIsSubclassOf(ScriptingClassPtr klass, ScriptingClassPtr parent)
{
    if (s_AssetBundleServices.isSubclassOf != nullptr)
        return s_AssetBundleServices.isSubclassOf(klass, parent);
    return klass != nullptr && parent != nullptr && ScriptingClassIsSubclassOf(klass, parent);
}
