#include "ScriptApi/Core/SceneManagement.h"
#include <cstring>
#include "Runtime/Scripting/ScriptCollections.h"
#include "ScriptApi/Core/Application.h"
#include "ScriptApi/Core/AsyncOperation.h"
#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/SharedInternals/BindingWrapper.h"

namespace NuvexEngine::SceneManagement
{
SceneManager::SceneLoadedHandler* SceneManager::sceneLoaded;
SceneManager::SceneUnloadedHandler* SceneManager::sceneUnloaded;
SceneManager::ActiveSceneChangedHandler* SceneManager::activeSceneChanged;

namespace
{
// List<T>.Capacity = capacity, for a capacity not below the count: a new
// item array holding the items.
void SceneListRaiseCapacity(ScriptingListOf<GameObject*>* list, int32_t capacity)
{
    if (capacity <= ScriptListCapacity(list))
        return;
    ScriptingArrayOf<GameObject*>* grown = ScriptNewArray<GameObject*>(capacity);
    if (list->m_Size > 0)
        memcpy(static_cast<void*>(grown->Begin()), list->m_Items->Begin(), sizeof(GameObject*) * static_cast<size_t>(list->m_Size));
    list->m_Items = grown;
}

template<class D>
D* SceneExactDelegate(ScriptingDelegate* value)
{
    if (value != nullptr && ScriptingObjectGetClass(value) != ScriptingClassOf<D>())
        ScriptingRaiseCorlibException("System", "InvalidCastException", "Unable to cast object of type '%s' to type '%s'.",
                                      ScriptingClassGetName(ScriptingObjectGetClass(value)), ScriptingClassGetName(ScriptingClassOf<D>()));
    return static_cast<D*>(value);
}
}  // namespace

bool Scene::IsValidInternal(int32_t sceneHandle)
{
    static constinit BindingWrapper<bool(int32_t)> s_Native{"NuvexEngine.SceneManagement.Scene::IsValidInternal(System.Int32)"};
    return s_Native(sceneHandle);
}

ScriptingStringPtr Scene::GetNameInternal(int32_t sceneHandle)
{
    static constinit BindingWrapper<ScriptingStringPtr(int32_t)> s_Native{"NuvexEngine.SceneManagement.Scene::GetNameInternal(System.Int32)"};
    return s_Native(sceneHandle);
}

bool Scene::GetIsLoadedInternal(int32_t sceneHandle)
{
    static constinit BindingWrapper<bool(int32_t)> s_Native{"NuvexEngine.SceneManagement.Scene::GetIsLoadedInternal(System.Int32)"};
    return s_Native(sceneHandle);
}

int32_t Scene::GetRootCountInternal(int32_t sceneHandle)
{
    static constinit BindingWrapper<int32_t(int32_t)> s_Native{"NuvexEngine.SceneManagement.Scene::GetRootCountInternal(System.Int32)"};
    return s_Native(sceneHandle);
}

void Scene::GetRootGameObjectsInternal(int32_t handle, ScriptingObjectPtr resultRootList)
{
    static constinit BindingWrapper<void(int32_t, ScriptingObjectPtr)> s_Native{
        "NuvexEngine.SceneManagement.Scene::GetRootGameObjectsInternal(System.Int32,System.Object)"};
    s_Native(handle, resultRootList);
}

void Scene::GetRootGameObjects(ScriptingListOf<GameObject*>* rootGameObjects) const
{
    ScriptNotNull(rootGameObjects);
    SceneListRaiseCapacity(rootGameObjects, get_rootCount());
    ScriptListClear(rootGameObjects);
    if (!IsValid())
        ScriptingRaiseArgumentException("The scene is invalid.");
    if (!Application::get_isPlaying() && !get_isLoaded())
        ScriptingRaiseArgumentException("The scene is not loaded.");
    if (get_rootCount() == 0)
        return;
    GetRootGameObjectsInternal(m_Handle, rootGameObjects);
}

ScriptingArrayOf<GameObject*>* Scene::GetRootGameObjects() const
{
    ScriptingListOf<GameObject*>* list = ScriptListNew<GameObject*>(get_rootCount());
    GetRootGameObjects(list);
    ScriptingArrayOf<GameObject*>* roots = ScriptNewArray<GameObject*>(list->m_Size);
    if (list->m_Size > 0)
        memcpy(static_cast<void*>(roots->Begin()), list->m_Items->Begin(), sizeof(GameObject*) * static_cast<size_t>(list->m_Size));
    return roots;
}

bool Scene::Equals(ScriptingObjectPtr other) const
{
    if (other == nullptr || ScriptingObjectGetClass(other) != ScriptingClassOf<Scene>())
        return false;
    return static_cast<const Scene*>(ScriptingObjectUnbox(other))->m_Handle == m_Handle;
}

Scene SceneManager::GetActiveScene()
{
    // The engine's native answers the handle itself rather than filling a
    // scene passed by address.
    static constinit BindingWrapper<int32_t()> s_Native{
        "NuvexEngine.SceneManagement.SceneManager::GetActiveScene_Injected(NuvexEngine.SceneManagement.Scene&)"};
    Scene scene{};
    scene.m_Handle = s_Native();
    return scene;
}

bool SceneManager::SetActiveScene(Scene scene)
{
    static constinit BindingWrapper<bool(int32_t)> s_Native{
        "NuvexEngine.SceneManagement.SceneManager::SetActiveScene_Injected(NuvexEngine.SceneManagement.Scene&)"};
    return s_Native(scene.m_Handle);
}

Scene SceneManager::GetSceneByName(ScriptingStringPtr name)
{
    static constinit BindingWrapper<int32_t(ScriptingStringPtr)> s_Native{
        "NuvexEngine.SceneManagement.SceneManager::GetSceneByName_Injected(System.String,NuvexEngine.SceneManagement.Scene&)"};
    Scene scene{};
    scene.m_Handle = s_Native(name);
    return scene;
}

AsyncOperation* SceneManager::LoadSceneAsyncNameIndexInternal(ScriptingStringPtr sceneName, int32_t sceneBuildIndex, bool isAdditive,
                                                              bool mustCompleteNextFrame)
{
    static constinit BindingWrapper<ScriptingObjectPtr(ScriptingStringPtr, int32_t, bool, bool)> s_Native{
        "NuvexEngine.SceneManagement.SceneManager::LoadSceneAsyncNameIndexInternal(System.String,System.Int32,System.Boolean,System.Boolean)"};
    return static_cast<AsyncOperation*>(s_Native(sceneName, sceneBuildIndex, isAdditive, mustCompleteNextFrame));
}

AsyncOperation* SceneManager::UnloadSceneNameIndexInternal(ScriptingStringPtr sceneName, int32_t sceneBuildIndex, bool immediately,
                                                           bool& outSuccess)
{
    static constinit BindingWrapper<ScriptingObjectPtr(ScriptingStringPtr, int32_t, bool, bool*)> s_Native{
        "NuvexEngine.SceneManagement.SceneManager::UnloadSceneNameIndexInternal(System.String,System.Int32,System.Boolean,System.Boolean&)"};
    return static_cast<AsyncOperation*>(s_Native(sceneName, sceneBuildIndex, immediately, &outSuccess));
}

void SceneManager::LoadScene(ScriptingStringPtr sceneName, LoadSceneMode mode)
{
    LoadSceneAsyncNameIndexInternal(sceneName, -1, mode == LoadSceneMode::Additive, true);
}

AsyncOperation* SceneManager::LoadSceneAsync(ScriptingStringPtr sceneName, LoadSceneMode mode)
{
    return LoadSceneAsyncNameIndexInternal(sceneName, -1, mode == LoadSceneMode::Additive, false);
}

AsyncOperation* SceneManager::UnloadSceneAsync(ScriptingStringPtr sceneName)
{
    bool success = false;
    return UnloadSceneNameIndexInternal(sceneName, -1, false, success);
}

void SceneManager::Internal_SceneLoaded(Scene scene, LoadSceneMode mode)
{
    if (SceneLoadedHandler* handler = sceneLoaded)
        handler->Invoke(scene, mode);
}

void SceneManager::Internal_SceneUnloaded(Scene scene)
{
    if (SceneUnloadedHandler* handler = sceneUnloaded)
        handler->Invoke(scene);
}

void SceneManager::Internal_ActiveSceneChanged(Scene previousActiveScene, Scene newActiveScene)
{
    if (ActiveSceneChangedHandler* handler = activeSceneChanged)
        handler->Invoke(previousActiveScene, newActiveScene);
}

void SceneManager::add_sceneLoaded(SceneLoadedHandler* value)
{
    sceneLoaded = SceneExactDelegate<SceneLoadedHandler>(ScriptingDelegateCombine(sceneLoaded, value));
}
void SceneManager::remove_sceneLoaded(SceneLoadedHandler* value)
{
    sceneLoaded = SceneExactDelegate<SceneLoadedHandler>(ScriptingDelegateRemove(sceneLoaded, value));
}
void SceneManager::add_sceneUnloaded(SceneUnloadedHandler* value)
{
    sceneUnloaded = SceneExactDelegate<SceneUnloadedHandler>(ScriptingDelegateCombine(sceneUnloaded, value));
}
void SceneManager::remove_sceneUnloaded(SceneUnloadedHandler* value)
{
    sceneUnloaded = SceneExactDelegate<SceneUnloadedHandler>(ScriptingDelegateRemove(sceneUnloaded, value));
}
void SceneManager::add_activeSceneChanged(ActiveSceneChangedHandler* value)
{
    activeSceneChanged = SceneExactDelegate<ActiveSceneChangedHandler>(ScriptingDelegateCombine(activeSceneChanged, value));
}
void SceneManager::remove_activeSceneChanged(ActiveSceneChangedHandler* value)
{
    activeSceneChanged = SceneExactDelegate<ActiveSceneChangedHandler>(ScriptingDelegateRemove(activeSceneChanged, value));
}
}  // namespace NuvexEngine::SceneManagement

#define SCENES_CORE "NuvexEngine.CoreModule.dll"
#define SCENES_M NuvexEngine::SceneManagement::SceneManager
#define SCENES_S NuvexEngine::SceneManagement::Scene
NUVEX_SCRIPT_ENUM(NuvexEngine::SceneManagement::LoadSceneMode, SCENES_CORE, "NuvexEngine.SceneManagement", "LoadSceneMode");
NUVEX_SCRIPT_STRUCT(SCENES_S, SCENES_CORE, "NuvexEngine.SceneManagement", "Scene", kScriptingClassPublic);
NUVEX_SCRIPT_FIELD(SCENES_S, m_Handle, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(SCENES_S, get_handle);
NUVEX_SCRIPT_METHOD(SCENES_S, IsValid);
NUVEX_SCRIPT_METHOD(SCENES_S, get_name);
NUVEX_SCRIPT_METHOD(SCENES_S, get_isLoaded);
NUVEX_SCRIPT_METHOD(SCENES_S, get_rootCount);
NUVEX_SCRIPT_METHOD_AS(SCENES_S, "GetRootGameObjects", static_cast<ScriptingArrayOf<NuvexEngine::GameObject*>* (SCENES_S::*)() const>(&SCENES_S::GetRootGameObjects));
NUVEX_SCRIPT_METHOD_AS(SCENES_S, "GetRootGameObjects",
                       static_cast<void (SCENES_S::*)(ScriptingListOf<NuvexEngine::GameObject*>*) const>(&SCENES_S::GetRootGameObjects));
NUVEX_SCRIPT_METHOD(SCENES_S, GetHashCode);
NUVEX_SCRIPT_METHOD(SCENES_S, Equals);
NUVEX_SCRIPT_METHOD(SCENES_S, op_Equality);
NUVEX_SCRIPT_METHOD(SCENES_S, op_Inequality);
NUVEX_SCRIPT_METHOD(SCENES_S, IsValidInternal);
NUVEX_SCRIPT_METHOD(SCENES_S, GetNameInternal);
NUVEX_SCRIPT_METHOD(SCENES_S, GetIsLoadedInternal);
NUVEX_SCRIPT_METHOD(SCENES_S, GetRootCountInternal);
NUVEX_SCRIPT_METHOD(SCENES_S, GetRootGameObjectsInternal);
NUVEX_SCRIPT_CLASS(SCENES_M, ScriptingObject, SCENES_CORE, "NuvexEngine.SceneManagement", "SceneManager", kScriptingClassPublic);
NUVEX_SCRIPT_NESTED_CLASS(SCENES_M::SceneLoadedHandler, ScriptingDelegate, SCENES_M, "SceneLoadedHandler", kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(SCENES_M::SceneLoadedHandler, Invoke);
NUVEX_SCRIPT_NESTED_CLASS(SCENES_M::SceneUnloadedHandler, ScriptingDelegate, SCENES_M, "SceneUnloadedHandler", kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(SCENES_M::SceneUnloadedHandler, Invoke);
NUVEX_SCRIPT_NESTED_CLASS(SCENES_M::ActiveSceneChangedHandler, ScriptingDelegate, SCENES_M, "ActiveSceneChangedHandler", kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(SCENES_M::ActiveSceneChangedHandler, Invoke);
NUVEX_SCRIPT_STATIC_FIELD(SCENES_M, sceneLoaded, kScriptingFieldPrivate);
NUVEX_SCRIPT_STATIC_FIELD(SCENES_M, sceneUnloaded, kScriptingFieldPrivate);
NUVEX_SCRIPT_STATIC_FIELD(SCENES_M, activeSceneChanged, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(SCENES_M, GetActiveScene);
NUVEX_SCRIPT_METHOD(SCENES_M, SetActiveScene);
NUVEX_SCRIPT_METHOD(SCENES_M, GetSceneByName);
NUVEX_SCRIPT_METHOD_AS(SCENES_M, "LoadScene", static_cast<void (*)(ScriptingStringPtr)>(&SCENES_M::LoadScene));
NUVEX_SCRIPT_METHOD_AS(SCENES_M, "LoadScene", static_cast<void (*)(ScriptingStringPtr, NuvexEngine::SceneManagement::LoadSceneMode)>(&SCENES_M::LoadScene));
NUVEX_SCRIPT_METHOD_AS(SCENES_M, "LoadSceneAsync", static_cast<NuvexEngine::AsyncOperation* (*)(ScriptingStringPtr)>(&SCENES_M::LoadSceneAsync));
NUVEX_SCRIPT_METHOD_AS(SCENES_M, "LoadSceneAsync",
                       static_cast<NuvexEngine::AsyncOperation* (*)(ScriptingStringPtr, NuvexEngine::SceneManagement::LoadSceneMode)>(&SCENES_M::LoadSceneAsync));
NUVEX_SCRIPT_METHOD(SCENES_M, UnloadSceneAsync);
NUVEX_SCRIPT_METHOD(SCENES_M, LoadSceneAsyncNameIndexInternal);
NUVEX_SCRIPT_METHOD(SCENES_M, UnloadSceneNameIndexInternal);
NUVEX_SCRIPT_METHOD(SCENES_M, Internal_SceneLoaded);
NUVEX_SCRIPT_METHOD(SCENES_M, Internal_SceneUnloaded);
NUVEX_SCRIPT_METHOD(SCENES_M, Internal_ActiveSceneChanged);
NUVEX_SCRIPT_METHOD(SCENES_M, add_sceneLoaded);
NUVEX_SCRIPT_METHOD(SCENES_M, remove_sceneLoaded);
NUVEX_SCRIPT_METHOD(SCENES_M, add_sceneUnloaded);
NUVEX_SCRIPT_METHOD(SCENES_M, remove_sceneUnloaded);
NUVEX_SCRIPT_METHOD(SCENES_M, add_activeSceneChanged);
NUVEX_SCRIPT_METHOD(SCENES_M, remove_activeSceneChanged);
#undef SCENES_S
#undef SCENES_M
#undef SCENES_CORE
