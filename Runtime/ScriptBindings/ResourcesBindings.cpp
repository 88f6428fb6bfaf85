#include "Runtime/ScriptBindings/ResourcesBindings.h"
#include <cctype>
#include <string>
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/Misc/ScriptComponentServices.h"
#include "Runtime/Utilities/DynamicArray.h"

namespace
{
IResourceTable s_NoResources;
IResourceTable* s_Table = &s_NoResources;

// "\\" becomes "/"; the table keys are lowercase.
std::string NormalisedLowercase(const char* path)
{
    std::string out = path != nullptr ? path : "";
    for (char& c : out)
        c = c == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string WithoutTrailingSlash(std::string path)
{
    while (!path.empty() && path.back() == '/')
        path.pop_back();
    return path;
}

enum class Match
{
    None,
    Found,
    Exception
};

// The object itself when its wrapper is of the class, else a component of
// that class on a game object.
Match MatchObject(Object& object, ScriptingClassPtr klass, ScriptingObjectPtr& found, ScriptingExceptionPtr* exception)
{
    IScriptComponentServices& services = GetScriptComponentServices();
    ScriptingObjectPtr wrapper = services.GetOrCreateManagedWrapper(object);
    if (wrapper != nullptr && klass != nullptr && ScriptingClassIsSubclassOf(ScriptingObjectGetClass(wrapper), klass))
    {
        found = wrapper;
        return Match::Found;
    }
    if (!object.Is<GameObject>())
        return Match::None;
    ScriptingExceptionPtr searchException = nullptr;
    ScriptingObjectPtr component = services.GetComponentForScripting(object, klass, &searchException);
    if (searchException != nullptr)
    {
        *exception = searchException;
        return Match::Exception;
    }
    if (component == nullptr)
        return Match::None;
    found = component;
    return Match::Found;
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
    ScriptingClassPtr klass = systemType != nullptr ? ScriptingTypeObjectGetClass(systemType) : nullptr;
    const std::string key = NormalisedLowercase(path);
    IResourceTable& table = GetResourceTable();
    const int32_t count = table.GetEntryCount();
    for (int32_t i = 0; i < count; ++i)
    {
        if (key != table.GetEntryPath(i))
            continue;
        const int32_t instanceID = table.GetEntryInstanceID(i);
        Object* object = FindObjectByInstanceID(instanceID);
        if (object == nullptr)
            continue;
        table.LoadDependencies(instanceID);
        ScriptingObjectPtr found = nullptr;
        switch (MatchObject(*object, klass, found, exception))
        {
            case Match::Found:
                return found;
            case Match::Exception:
                return nullptr;
            case Match::None:
                break;
        }
    }
    return nullptr;
}

void LoadAll(const char* path, ScriptingSystemTypeObjectPtr systemType, dynamic_array<int32_t, alignof(int32_t)>& out,
             ScriptingExceptionPtr* exception)
{
    ScriptingClassPtr klass = systemType != nullptr ? ScriptingTypeObjectGetClass(systemType) : nullptr;
    const std::string prefix = WithoutTrailingSlash(NormalisedLowercase(path));
    IResourceTable& table = GetResourceTable();
    const int32_t count = table.GetEntryCount();
    for (int32_t i = 0; i < count; ++i)
    {
        const std::string entryPath = WithoutTrailingSlash(table.GetEntryPath(i));
        if (entryPath.compare(0, prefix.size(), prefix) != 0)
            continue;
        const int32_t instanceID = table.GetEntryInstanceID(i);
        Object* object = FindObjectByInstanceID(instanceID);
        if (object == nullptr)
            continue;
        table.LoadDependencies(instanceID);
        ScriptingObjectPtr found = nullptr;
        const Match match = MatchObject(*object, klass, found, exception);
        if (match == Match::Exception)
            return;
        if (match == Match::None)
            continue;
        Object* native = static_cast<Object*>(ScriptingObjectGetNativePtr(found));
        out.push_back(native != nullptr ? native->GetInstanceID() : instanceID);
    }
}
} // namespace Resources_Bindings
