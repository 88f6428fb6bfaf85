#pragma once
// The native sides of the script scene API (Scene and SceneManager), over the
// runtime scene manager. Scenes are named by the scene manager's int32
// handles. Functions with an `exception` slot store a managed exception there
// instead of raising it; the internal-call glue raises it once the native
// call has returned. Main thread only.
#include <cstdint>
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Utilities/CoreString.h"

class NuvexScene;
class Transform;
class GameObject;
class AsyncOperation;

// What the bindings ask of the runtime scene manager, which installs itself
// at start-up. The stand-in knows no scenes.
class ISceneManager
{
public:
    virtual ~ISceneManager() = default;
    // Lookups; null when there is no such scene.
    virtual NuvexScene* GetSceneByHandle(int32_t handle) { (void)handle; return nullptr; }
    virtual NuvexScene* GetSceneByName(const char* name) { (void)name; return nullptr; }
    virtual NuvexScene* GetSceneByPath(const char* path) { (void)path; return nullptr; }
    virtual NuvexScene* GetSceneByBuildIndex(int32_t buildIndex) { (void)buildIndex; return nullptr; }
    virtual int32_t GetSceneHandle(NuvexScene* scene) { (void)scene; return 0; }
    virtual const char* GetSceneName(NuvexScene* scene) { (void)scene; return ""; }
    // 2 = loaded, 3 = unloading.
    virtual int32_t GetLoadState(NuvexScene* scene) { (void)scene; return 0; }
    // The active scene, else the scene being loaded, else null.
    virtual NuvexScene* GetActiveScene() { return nullptr; }
    // The internal scene of objects kept across loads.
    virtual NuvexScene* GetDontDestroyOnLoadScene() { return nullptr; }
    // Moves a root game object out of its scene's root list into the scene
    // kept across loads; false when there is no such scene or the game
    // object has no root transform.
    virtual bool MoveToDontDestroyOnLoadScene(GameObject& gameObject);
    // 1 when the scene became the active scene, else 0.
    virtual int32_t SetActiveScene(NuvexScene* scene) { (void)scene; return 0; }
    // A new load operation (one reference for the caller), or null.
    virtual AsyncOperation* LoadSceneAsync(const char* name, int32_t buildIndex, bool additive, bool mustCompleteNextFrame)
    {
        (void)name, (void)buildIndex, (void)additive, (void)mustCompleteNextFrame;
        return nullptr;
    }
    // False when the scene may not be unloaded (the last loaded scene).
    virtual bool UnloadScene(NuvexScene* scene) { (void)scene; return false; }
    // A new unload operation (one reference for the caller), or null.
    virtual AsyncOperation* UnloadSceneAsync(NuvexScene* scene) { (void)scene; return nullptr; }
};

ISceneManager& GetSceneManager();
// Installs the scene manager (null restores the stand-in). The caller keeps
// it alive.
void SetSceneManager(ISceneManager* manager);

// The build settings' scene path of a scene name: "Assets/" in front unless
// it already lies under that folder, ".nuvex" appended unless it already
// ends so (both compared without regard to ASCII case).
core::string ScenePathFromName(const char* name);

// Scene.
bool Scene_IsValidInternal(int32_t handle);
// Null for a handle the scene manager does not know.
const char* Scene_GetNameInternal(int32_t handle);
bool Scene_GetIsLoadedInternal(int32_t handle);
int32_t Scene_GetRootCountInternal(int32_t handle);
// Writes the managed wrapper of each root's game object into the list
// (System.Collections.Generic.List: fields "_items", "_size", "_version")
// from index 0 in root order, skipping roots without a game object, growing
// its storage when it is too small (never trusting the caller's capacity),
// sets its size and increments its version. An unknown handle leaves the
// list empty.
void Scene_GetRootGameObjectsInternal(int32_t handle, ScriptingObjectPtr list);

// SceneManager.
int32_t SceneManager_GetActiveScene_Injected();
bool SceneManager_SetActiveScene_Injected(int32_t handle, ScriptingExceptionPtr* exception);
int32_t SceneManager_GetSceneByName_Injected(const char* name);
ScriptingObjectPtr SceneManager_LoadSceneAsyncNameIndexInternal(const char* name, int32_t buildIndex, bool additive,
                                                                bool mustCompleteNextFrame, ScriptingExceptionPtr* exception);
ScriptingObjectPtr SceneManager_UnloadSceneNameIndexInternal(const char* name, int32_t buildIndex, bool immediately,
                                                             bool* outSuccess, ScriptingExceptionPtr* exception);
