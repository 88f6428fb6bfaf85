#include "Runtime/ScriptBindings/ResourcesBindings.h"
#include <string>
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/BaseClasses/TagManager.h"
#include "Runtime/Misc/BuiltinResourceManager.h"
#include "Runtime/Misc/ScriptComponentServices.h"
#include "Runtime/Misc/AsyncOperation.h"
#include "Runtime/ScriptBindings/BindingConventions.h"
#include "Runtime/Scripting/CoreScriptingClasses.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/TextAsset.h"
#include "Runtime/Utilities/DynamicArray.h"
#include "Runtime/Utilities/PathNameUtility.h"

namespace
{
IResourceTable s_NoResources;
IResourceTable* s_Table = &s_NoResources;

// "\\" becomes "/" and ASCII capitals lower case, as the table's keys are
// stored; other bytes (UTF-8 sequences) stay as they are.
std::string ResourcesNormalisedPath(const char* path)
{
    std::string out = path != nullptr ? path : "";
    for (char& c : out)
    {
        if (c == '\\')
            c = '/';
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

enum class ResourcesMatch
{
    None,
    Found,
    Exception
};

// The object itself when its wrapper is of the class, else a component of
// that class on a game object.
ResourcesMatch ResourcesMatchObject(Object& object, ScriptingClassPtr klass, ScriptingObjectPtr& found,
                                    ScriptingExceptionPtr* exception)
{
    IScriptComponentServices& services = GetScriptComponentServices();
    ScriptingObjectPtr wrapper = services.GetOrCreateManagedWrapper(object);
    if (wrapper != nullptr && klass != nullptr && ScriptingClassIsSubclassOf(ScriptingObjectGetClass(wrapper), klass))
    {
        found = wrapper;
        return ResourcesMatch::Found;
    }
    if (!object.Is<GameObject>())
        return ResourcesMatch::None;
    ScriptingExceptionPtr searchException = nullptr;
    ScriptingObjectPtr component = services.GetComponentForScripting(object, klass, &searchException);
    if (searchException != nullptr)
    {
        *exception = searchException;
        return ResourcesMatch::Exception;
    }
    if (component == nullptr)
        return ResourcesMatch::None;
    found = component;
    return ResourcesMatch::Found;
}

// The entry's object with what it depends on loaded first; null when the
// instance ID no longer resolves.
Object* ResourcesResolveEntry(IResourceTable& table, int32_t index)
{
    const int32_t instanceID = table.GetEntryInstanceID(index);
    if (FindObjectByInstanceID(instanceID) == nullptr)
        return nullptr;
    table.LoadDependencies(instanceID);
    return FindObjectByInstanceID(instanceID);
}

ScriptingClassPtr ResourcesObjectClass()
{
    const CoreScriptingClasses* classes = GetCoreScriptingClassesIfExists();
    if (classes != nullptr && classes->object != nullptr)
        return classes->object;
    return ScriptingClassFromName("NuvexEngine.CoreModule.dll", "NuvexEngine", "Object");
}

void ResourcesRaiseIfSet(ScriptingExceptionPtr exception)
{
    if (exception != nullptr)
        ScriptingRaiseException(exception);
}

// A script string argument, keeping null apart from empty.
struct ResourcesStringArgument
{
    explicit ResourcesStringArgument(ScriptingStringPtr string)
        : isNull(string == nullptr), text(ScriptingStringToUtf8(string))
    {
    }
    const char* Get() const { return isNull ? nullptr : text.c_str(); }
    bool isNull;
    std::string text;
};

// Glue: conversions, then the exceptions the natives handed back.
ScriptingObjectPtr Resources_Load(ScriptingStringPtr path, ScriptingSystemTypeObjectPtr systemType)
{
    ScriptingExceptionPtr exception = nullptr;
    ScriptingObjectPtr result = Resources_Bindings::Load(ScriptingStringToUtf8(path).c_str(), systemType, &exception);
    ResourcesRaiseIfSet(exception);
    return result;
}
ScriptingArrayPtr Resources_LoadAll(ScriptingStringPtr path, ScriptingSystemTypeObjectPtr systemType)
{
    ScriptingExceptionPtr exception = nullptr;
    dynamic_array<Object*, alignof(Object*)> objects(kMemTempAlloc);
    {
        const ResourcesStringArgument pathText(path);
        Resources_Bindings::LoadAll(pathText.Get(), systemType, objects, &exception);
    }
    if (exception != nullptr)
    {
        objects.clear();
        ScriptingRaiseException(exception);
    }
    // The general object class, whatever class was asked for.
    return BindingObjectArrayResult(ResourcesObjectClass(), objects.data(), objects.size());
}
ScriptingObjectPtr Resources_GetBuiltinResource(ScriptingSystemTypeObjectPtr type, ScriptingStringPtr path)
{
    ScriptingExceptionPtr exception = nullptr;
    ScriptingObjectPtr result =
        Resources_Bindings::GetBuiltinResource(type, ScriptingStringToUtf8(path).c_str(), &exception);
    ResourcesRaiseIfSet(exception);
    return result;
}
ScriptingObjectPtr Resources_UnloadUnusedAssets()
{
    return Resources_Bindings::UnloadUnusedAssets();
}

ScriptingStringPtr TextAsset_GetText(ScriptingObjectPtr self)
{
    const TextAsset& asset = BindingSelf<TextAsset>(self);
    const core::string& bytes = asset.GetScript();
    return ScriptingStringNewWithLength(bytes.data(), bytes.size());
}
ScriptingArrayPtr TextAsset_GetBytes(ScriptingObjectPtr self)
{
    return BindingSelf<TextAsset>(self).GetBytesArray();
}

void ScriptableObject_CreateScriptableObject(ScriptingObjectPtr self)
{
    CreateScriptableObject(self);
}
ScriptingObjectPtr ScriptableObject_CreateInstanceFromType(ScriptingSystemTypeObjectPtr type)
{
    BindingRequireArgument(type, "type");
    return Scripting::CreateScriptableObjectWithType(type, true);
}

int32_t LayerMask_NameToLayer(ScriptingStringPtr layerName)
{
    const TagManager* tags = GetTagManager();
    if (tags == nullptr)
        return -1;
    const std::string name = ScriptingStringToUtf8(layerName);
    return tags->NameToLayer(core::string(name.data(), name.size()));
}
int32_t SortingLayer_GetLayerValueFromID(int32_t id)
{
    const TagManager* tags = GetTagManager();
    if (id == 0 || tags == nullptr)
        return 0;
    return tags->GetSortingLayerValueFromUniqueID(static_cast<uint32_t>(id));
}

template<typename F>
void ResourcesAdd(const char* name, F function)
{
    AddInternalCall(name, reinterpret_cast<const void*>(function));
}
} // namespace

IResourceTable& GetResourceTable()
{
    return *s_Table;
}

void SetResourceTable(IResourceTable* table)
{
    s_Table = table != nullptr ? table : &s_NoResources;
}

namespace Resources_Bindings
{
ScriptingObjectPtr Load(const char* path, ScriptingSystemTypeObjectPtr systemType, ScriptingExceptionPtr* exception)
{
    if (systemType == nullptr)
    {
        *exception = ScriptingCreateArgumentNullException("systemTypeInstance");
        return nullptr;
    }
    ScriptingClassPtr klass = ScriptingTypeObjectGetClass(systemType);
    const std::string key = ResourcesNormalisedPath(path);
    IResourceTable& table = GetResourceTable();
    const int32_t count = table.GetEntryCount();
    for (int32_t i = 0; i < count; ++i)
    {
        if (key != table.GetEntryPath(i))
            continue;
        Object* object = ResourcesResolveEntry(table, i);
        if (object == nullptr)
            continue;
        ScriptingObjectPtr found = nullptr;
        switch (ResourcesMatchObject(*object, klass, found, exception))
        {
            case ResourcesMatch::Found:
                return found;
            case ResourcesMatch::Exception:
                return nullptr;
            case ResourcesMatch::None:
                break;
        }
    }
    return nullptr;
}

void LoadAll(const char* path, ScriptingSystemTypeObjectPtr systemType, dynamic_array<Object*, alignof(Object*)>& out,
             ScriptingExceptionPtr* exception)
{
    if (path == nullptr)
    {
        *exception = ScriptingCreateArgumentNullException("path");
        return;
    }
    if (systemType == nullptr)
    {
        *exception = ScriptingCreateArgumentNullException("systemTypeInstance");
        return;
    }
    ScriptingClassPtr klass = ScriptingTypeObjectGetClass(systemType);
    const std::string folder = ResourcesNormalisedPath(path);
    IResourceTable& table = GetResourceTable();
    const int32_t count = table.GetEntryCount();
    for (int32_t i = 0; i < count; ++i)
    {
        if (!IsPathUnderFolder(table.GetEntryPath(i), folder))
            continue;
        Object* object = ResourcesResolveEntry(table, i);
        if (object == nullptr)
            continue;
        ScriptingObjectPtr found = nullptr;
        const ResourcesMatch match = ResourcesMatchObject(*object, klass, found, exception);
        if (match == ResourcesMatch::Exception)
            return;
        if (match == ResourcesMatch::None)
            continue;
        Object* native = BindingNativeOf(found);
        out.push_back(native != nullptr ? native : object);
    }
}

ScriptingObjectPtr GetBuiltinResource(ScriptingSystemTypeObjectPtr type, const char* path, ScriptingExceptionPtr* exception)
{
    if (type == nullptr)
    {
        *exception = ScriptingCreateArgumentNullException("type");
        return nullptr;
    }
    return GetBuiltinResourceFromScript(ScriptingTypeObjectGetClass(type), path, exception);
}

ScriptingObjectPtr UnloadUnusedAssets()
{
    return WrapAsyncOperation(GetResourceTable().UnloadUnusedAssets());
}
} // namespace Resources_Bindings

void RegisterResourcesInternalCalls()
{
    ResourcesAdd("NuvexEngine.Resources::Load", &Resources_Load);
    ResourcesAdd("NuvexEngine.Resources::LoadAll", &Resources_LoadAll);
    ResourcesAdd("NuvexEngine.Resources::GetBuiltinResource", &Resources_GetBuiltinResource);
    ResourcesAdd("NuvexEngine.Resources::UnloadUnusedAssets", &Resources_UnloadUnusedAssets);
    ResourcesAdd("NuvexEngine.TextAsset::get_text", &TextAsset_GetText);
    ResourcesAdd("NuvexEngine.TextAsset::get_bytes", &TextAsset_GetBytes);
    ResourcesAdd("NuvexEngine.ScriptableObject::CreateScriptableObject", &ScriptableObject_CreateScriptableObject);
    ResourcesAdd("NuvexEngine.ScriptableObject::CreateScriptableObjectInstanceFromType",
                 &ScriptableObject_CreateInstanceFromType);
    ResourcesAdd("NuvexEngine.LayerMask::NameToLayer", &LayerMask_NameToLayer);
    ResourcesAdd("NuvexEngine.SortingLayer::GetLayerValueFromID", &SortingLayer_GetLayerValueFromID);
}
