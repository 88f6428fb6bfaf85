#pragma once
// Stand-ins for the engine natives NetSession.Init reaches (finding,
// creating and keeping the runner's scene object), for the session's tests
// and its fuzz target. A binding wrapper keeps the first native it
// resolves, so every user in one executable installs these same functions.
#include <string>
#include <vector>
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/GameObject.h"

namespace NetTesting
{
struct SessionEngineStandIns
{
    std::vector<std::string> events;
    std::vector<ScriptingGCHandle> runners;  // created components, kept alive
    std::vector<ScriptingObjectPtr> owners;  // the game object of each, by index

    static SessionEngineStandIns& Get()
    {
        static SessionEngineStandIns s_StandIns;
        return s_StandIns;
    }
    void Clear()
    {
        for (ScriptingGCHandle handle : runners)
            ScriptingGCHandleFree(handle);
        runners.clear();
        owners.clear();
        events.clear();
    }
    static void MakeAlive(NuvexEngine::Object* object) { object->m_CachedPtr = &Get(); }

    static ScriptingArrayPtr NativeFindObjectsOfType(ScriptingObjectPtr type)
    {
        ScriptingClassPtr klass = ScriptingTypeObjectGetClass(static_cast<ScriptingSystemTypeObjectPtr>(type));
        std::vector<NuvexEngine::Object*> found;
        for (ScriptingGCHandle handle : Get().runners)
        {
            auto* object = static_cast<NuvexEngine::Object*>(ScriptingGCHandleGetTarget(handle));
            if (object != nullptr && ScriptingObjectGetClass(object) == klass && NuvexEngine::Object::IsNativeObjectAlive(object))
                found.push_back(object);
        }
        auto* array = ScriptNewArray<NuvexEngine::Object*>(static_cast<int>(found.size()));
        for (size_t i = 0; i < found.size(); ++i)
            (*array)[static_cast<int>(i)] = found[i];
        return reinterpret_cast<ScriptingArrayPtr>(array);
    }
    static void NativeCreateGameObject(ScriptingObjectPtr self, ScriptingStringPtr name)
    {
        Get().events.push_back("CreateGameObject " + (name != nullptr ? ScriptingStringToUtf8(name) : std::string()));
        MakeAlive(static_cast<NuvexEngine::Object*>(self));
    }
    static ScriptingObjectPtr NativeAddComponent(ScriptingObjectPtr self, ScriptingObjectPtr type)
    {
        ScriptingClassPtr klass = ScriptingTypeObjectGetClass(static_cast<ScriptingSystemTypeObjectPtr>(type));
        Get().events.push_back(std::string("AddComponent ") + ScriptingClassGetName(klass));
        auto* component = static_cast<NuvexEngine::Object*>(ScriptingObjectNew(klass));
        MakeAlive(component);
        Get().runners.push_back(ScriptingGCHandleNew(component, false));
        Get().owners.push_back(self);
        return component;
    }
    // The first added component of the type on the object.
    static void NativeGetComponentFastPath(ScriptingObjectPtr self, ScriptingObjectPtr type, void* slotEnd)
    {
        ScriptingObjectPtr* slot = static_cast<ScriptingObjectPtr*>(slotEnd) - 1;
        *slot = nullptr;
        ScriptingClassPtr klass = ScriptingTypeObjectGetClass(static_cast<ScriptingSystemTypeObjectPtr>(type));
        for (size_t i = 0; i < Get().runners.size() && *slot == nullptr; ++i)
        {
            ScriptingObjectPtr component = ScriptingGCHandleGetTarget(Get().runners[i]);
            if (Get().owners[i] == self && component != nullptr && ScriptingObjectGetClass(component) == klass)
                *slot = component;
        }
    }
    static void NativeDontDestroyOnLoad(ScriptingObjectPtr target)
    {
        Get().events.push_back(std::string("DontDestroyOnLoad ") + ScriptingClassGetName(ScriptingObjectGetClass(target)));
    }
    // A delayed call by name is only recorded: tests run it themselves.
    static void NativeInvokeDelayed(ScriptingObjectPtr self, ScriptingStringPtr methodName, float time, float repeatRate)
    {
        Get().events.push_back("InvokeDelayed " + ScriptingStringToUtf8(methodName) + " " + std::to_string(time) + " " +
                               std::to_string(repeatRate) + " on " + ScriptingClassGetName(ScriptingObjectGetClass(self)));
    }
    static void Install()
    {
        static bool s_Installed = false;
        if (s_Installed)
            return;
        s_Installed = true;
        AddInternalCall("NuvexEngine.Object::FindObjectsOfType(System.Type)", reinterpret_cast<const void*>(&NativeFindObjectsOfType));
        AddInternalCall("NuvexEngine.GameObject::Internal_CreateGameObject(NuvexEngine.GameObject,System.String)",
                        reinterpret_cast<const void*>(&NativeCreateGameObject));
        AddInternalCall("NuvexEngine.GameObject::Internal_AddComponentWithType(System.Type)", reinterpret_cast<const void*>(&NativeAddComponent));
        AddInternalCall("NuvexEngine.Object::DontDestroyOnLoad(NuvexEngine.Object)", reinterpret_cast<const void*>(&NativeDontDestroyOnLoad));
        AddInternalCall("NuvexEngine.GameObject::GetComponentFastPath(System.Type,System.IntPtr)", reinterpret_cast<const void*>(&NativeGetComponentFastPath));
        AddInternalCall("NuvexEngine.CodeBehaviour::InvokeDelayed(NuvexEngine.CodeBehaviour,System.String,System.Single,System.Single)",
                        reinterpret_cast<const void*>(&NativeInvokeDelayed));
    }
};

}  // namespace NetTesting
