#include "Runtime/ScriptBindings/SceneBindings.h"
#include <cstring>
#include <strings.h>
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/Misc/ScriptComponentServices.h"
#include "Runtime/Misc/AsyncOperation.h"
#include "Runtime/ScriptBindings/BindingConventions.h"
#include "Runtime/ScriptBindings/ScriptBindingRegistration.h"
#include "Runtime/Scripting/ScriptingObject.h"
#include "Runtime/Transform/SceneRootList.h"
#include "Runtime/Transform/Transform.h"

namespace
{
ISceneManager s_NoScenes;
ISceneManager* s_SceneManager = &s_NoScenes;

constexpr int32_t kSceneLoaded = 2;

template<typename T>
T& FieldAt(ScriptingObjectPtr object, ScriptingFieldPtr field)
{
    return *reinterpret_cast<T*>(reinterpret_cast<char*>(object) + ScriptingFieldGetOffset(field));
}

} // namespace

bool ISceneManager::MoveToDontDestroyOnLoadScene(GameObject& gameObject)
{
    NuvexScene* kept = GetDontDestroyOnLoadScene();
    Transform* transform = gameObject.QueryComponent<Transform>();
    if (kept == nullptr || transform == nullptr || transform->GetParent() != nullptr)
        return false;
    RemoveFromSceneRootList(*transform);
    AddToSceneRootList(kept, *transform);
    return true;
}

ISceneManager& GetSceneManager()
{
    return *s_SceneManager;
}

void SetSceneManager(ISceneManager* manager)
{
    s_SceneManager = manager != nullptr ? manager : &s_NoScenes;
}

core::string ScenePathFromName(const char* name)
{
    core::string path;
    if (name == nullptr)
        name = "";
    if (strncasecmp(name, "Assets/", 7) != 0)
        path = "Assets/";
    path += name;
    const size_t length = path.size();
    if (length < 6 || strcasecmp(path.c_str() + length - 6, ".nuvex") != 0)
        path += ".nuvex";
    return path;
}

bool Scene_IsValidInternal(int32_t handle)
{
    return handle != 0 && GetSceneManager().GetSceneByHandle(handle) != nullptr;
}

const char* Scene_GetNameInternal(int32_t handle)
{
    NuvexScene* scene = GetSceneManager().GetSceneByHandle(handle);
    return scene != nullptr ? GetSceneManager().GetSceneName(scene) : nullptr;
}

bool Scene_GetIsLoadedInternal(int32_t handle)
{
    NuvexScene* scene = GetSceneManager().GetSceneByHandle(handle);
    return scene != nullptr && GetSceneManager().GetLoadState(scene) == kSceneLoaded;
}

int32_t Scene_GetRootCountInternal(int32_t handle)
{
    NuvexScene* scene = GetSceneManager().GetSceneByHandle(handle);
    return scene != nullptr ? SceneRootCount(scene) : 0;
}

void Scene_GetRootGameObjectsInternal(int32_t handle, ScriptingObjectPtr list)
{
    if (list == nullptr)
        ScriptingRaiseArgumentNullException("rootGameObjects");
    ScriptingClassPtr listClass = ScriptingObjectGetClass(list);
    ScriptingFieldPtr itemsField = ScriptingClassGetField(listClass, "_items");
    ScriptingFieldPtr sizeField = ScriptingClassGetField(listClass, "_size");
    ScriptingFieldPtr versionField = ScriptingClassGetField(listClass, "_version");
    if (itemsField == nullptr || sizeField == nullptr || versionField == nullptr)
        ScriptingRaiseArgumentException("The list given for the root game objects is not a List<GameObject>.");

    NuvexScene* scene = GetSceneManager().GetSceneByHandle(handle);
    const int32_t count = scene != nullptr ? SceneRootCount(scene) : 0;
    dynamic_array<Object*> roots(kMemTempAlloc);
    roots.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
    {
        Transform* root = GetSceneRoot(scene, i);
        GameObject* gameObject = root != nullptr ? root->GetGameObjectPtr() : nullptr;
        if (gameObject != nullptr)
            roots.push_back(gameObject);
    }
    BindingFillListWithObjects(list, roots.data(), roots.size());
}

int32_t SceneManager_GetActiveScene_Injected()
{
    NuvexScene* scene = GetSceneManager().GetActiveScene();
    return scene != nullptr ? GetSceneManager().GetSceneHandle(scene) : 0;
}

bool SceneManager_SetActiveScene_Injected(int32_t handle, ScriptingExceptionPtr* exception)
{
    ISceneManager& manager = GetSceneManager();
    NuvexScene* scene = manager.GetSceneByHandle(handle);
    if (scene == nullptr)
    {
        *exception = ScriptingCreateArgumentException("SceneManager.SetActiveScene failed; invalid scene");
        return false;
    }
    if (scene == manager.GetDontDestroyOnLoadScene())
    {
        *exception = ScriptingCreateArgumentException(
            "SceneManager.SetActiveScene failed; the internal DontDestroyOnLoad scene cannot be set active.");
        return false;
    }
    if (manager.GetLoadState(scene) != kSceneLoaded)
    {
        *exception = ScriptingCreateArgumentException(
            "SceneManager.SetActiveScene failed; scene '%s' is not loaded and therefore cannot be set active",
            manager.GetSceneName(scene));
        return false;
    }
    return manager.SetActiveScene(scene) != 0;
}

int32_t SceneManager_GetSceneByName_Injected(const char* name)
{
    NuvexScene* scene = GetSceneManager().GetSceneByName(name);
    return scene != nullptr ? GetSceneManager().GetSceneHandle(scene) : 0;
}

ScriptingObjectPtr SceneManager_LoadSceneAsyncNameIndexInternal(const char* name, int32_t buildIndex, bool additive,
                                                                bool mustCompleteNextFrame, ScriptingExceptionPtr* exception)
{
    (void)exception;
    return WrapAsyncOperation(GetSceneManager().LoadSceneAsync(name, buildIndex, additive, mustCompleteNextFrame));
}

ScriptingObjectPtr SceneManager_UnloadSceneNameIndexInternal(const char* name, int32_t buildIndex, bool immediately,
                                                             bool* outSuccess, ScriptingExceptionPtr* exception)
{
    *outSuccess = false;
    if (immediately && (GetExecutionRestrictions() & kForbidDestroyImmediate) != 0)
    {
        *exception = ScriptingCreateInvalidOperationException(
            "Scene cannot be unloaded synchronous during physics callbacks, use UnloadSceneAsync(...)");
        return nullptr;
    }
    ISceneManager& manager = GetSceneManager();
    NuvexScene* scene = nullptr;
    if (buildIndex == -1)
    {
        if (name != nullptr && strchr(name, '/') != nullptr)
            scene = manager.GetSceneByPath(ScenePathFromName(name).c_str());
        else
            scene = manager.GetSceneByName(name);
    }
    else
    {
        scene = manager.GetSceneByBuildIndex(buildIndex);
    }
    if (scene == nullptr)
    {
        *exception = ScriptingCreateArgumentException("Scene to unload is invalid");
        return nullptr;
    }
    if (immediately)
    {
        *outSuccess = manager.UnloadScene(scene);
        return nullptr;
    }
    AsyncOperation* operation = manager.UnloadSceneAsync(scene);
    if (operation == nullptr)
        return nullptr;
    *outSuccess = true;
    return WrapAsyncOperation(operation);
}
