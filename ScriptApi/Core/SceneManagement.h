#pragma once
// NuvexEngine.SceneManagement: Scene, a handle of a scene the engine's scene
// manager gave out (0: none), and SceneManager, which loads scenes by name,
// singly or additively, at once or over frames, unloads them and makes one
// the active scene. The engine does the work and decides what fails; a Scene
// asks it anew on every query, so a handle of an unloaded scene answers as
// no scene. The engine raises the three scene events through the
// Internal_ entry points. Main thread only.
#include <cstdint>
#include "Runtime/Scripting/ScriptClass.h"
#include "Runtime/Scripting/ScriptDelegate.h"

namespace NuvexEngine
{
class AsyncOperation;
class GameObject;
}

namespace NuvexEngine::SceneManagement
{
// Only Additive (1) loads beside the loaded scenes; any other value replaces them.
enum class LoadSceneMode : int32_t
{
    Single = 0,
    Additive = 1
};

struct Scene
{
    int32_t m_Handle;

    int32_t get_handle() const { return m_Handle; }
    bool IsValid() const { return IsValidInternal(m_Handle); }
    // Null for a handle that names no scene.
    ScriptingStringPtr get_name() const { return GetNameInternal(m_Handle); }
    bool get_isLoaded() const { return GetIsLoadedInternal(m_Handle); }
    // 0 for a handle that names no scene.
    int32_t get_rootCount() const { return GetRootCountInternal(m_Handle); }
    // A new array of the root game objects in root order.
    ScriptingArrayOf<GameObject*>* GetRootGameObjects() const;
    // Raises the list's capacity to rootCount, clears it, checks the scene
    // (ArgumentException when it is invalid, or unloaded outside play
    // mode), then fills it in root order.
    void GetRootGameObjects(ScriptingListOf<GameObject*>* rootGameObjects) const;
    int32_t GetHashCode() const { return m_Handle; }
    // False for null or anything but a boxed Scene; else the handles.
    bool Equals(ScriptingObjectPtr other) const;
    static bool op_Equality(Scene a, Scene b) { return a.m_Handle == b.m_Handle; }
    static bool op_Inequality(Scene a, Scene b) { return a.m_Handle != b.m_Handle; }

    static bool IsValidInternal(int32_t sceneHandle);
    static ScriptingStringPtr GetNameInternal(int32_t sceneHandle);
    static bool GetIsLoadedInternal(int32_t sceneHandle);
    static int32_t GetRootCountInternal(int32_t sceneHandle);
    static void GetRootGameObjectsInternal(int32_t handle, ScriptingObjectPtr resultRootList);
};

class SceneManager : public ScriptingObject
{
public:
    // The event callback types (multicast delegates).
    class SceneLoadedHandler : public ScriptingDelegate
    {
    public:
        void Invoke(Scene scene, LoadSceneMode mode) { InvokeEntries(scene, mode); }
    };
    class SceneUnloadedHandler : public ScriptingDelegate
    {
    public:
        void Invoke(Scene scene) { InvokeEntries(scene); }
    };
    class ActiveSceneChangedHandler : public ScriptingDelegate
    {
    public:
        void Invoke(Scene previous, Scene next) { InvokeEntries(previous, next); }
    };

    static SceneLoadedHandler* sceneLoaded;
    static SceneUnloadedHandler* sceneUnloaded;
    static ActiveSceneChangedHandler* activeSceneChanged;

    static Scene GetActiveScene();
    // True when the scene became active; ArgumentException from the engine
    // for an invalid, persistent or not loaded scene.
    static bool SetActiveScene(Scene scene);
    // Handle 0 when no loaded scene has that name.
    static Scene GetSceneByName(ScriptingStringPtr name);
    // Build index -1 (looked up by name), additive exactly for mode 1.
    static void LoadScene(ScriptingStringPtr sceneName) { LoadScene(sceneName, LoadSceneMode::Single); }
    static void LoadScene(ScriptingStringPtr sceneName, LoadSceneMode mode);
    // Null when the engine started no load (an unknown name among them).
    static AsyncOperation* LoadSceneAsync(ScriptingStringPtr sceneName) { return LoadSceneAsync(sceneName, LoadSceneMode::Single); }
    static AsyncOperation* LoadSceneAsync(ScriptingStringPtr sceneName, LoadSceneMode mode);
    // ArgumentException from the engine when no loaded scene has that name.
    static AsyncOperation* UnloadSceneAsync(ScriptingStringPtr sceneName);

    static AsyncOperation* LoadSceneAsyncNameIndexInternal(ScriptingStringPtr sceneName, int32_t sceneBuildIndex, bool isAdditive,
                                                           bool mustCompleteNextFrame);
    static AsyncOperation* UnloadSceneNameIndexInternal(ScriptingStringPtr sceneName, int32_t sceneBuildIndex, bool immediately,
                                                        bool& outSuccess);

    // The engine's calls: each event with its arguments, nothing without subscribers.
    static void Internal_SceneLoaded(Scene scene, LoadSceneMode mode);
    static void Internal_SceneUnloaded(Scene scene);
    static void Internal_ActiveSceneChanged(Scene previousActiveScene, Scene newActiveScene);

    static void add_sceneLoaded(SceneLoadedHandler* value);
    static void remove_sceneLoaded(SceneLoadedHandler* value);
    static void add_sceneUnloaded(SceneUnloadedHandler* value);
    static void remove_sceneUnloaded(SceneUnloadedHandler* value);
    static void add_activeSceneChanged(ActiveSceneChangedHandler* value);
    static void remove_activeSceneChanged(ActiveSceneChangedHandler* value);
};
}  // namespace NuvexEngine::SceneManagement
