#pragma once
// Test stand-ins of the engine's scene natives (and Application.isPlaying), shared by every test of this
// library that reaches them: a binding wrapper keeps the first native it
// resolves for the rest of the process, so all tests must register these
// same functions and steer them through the hooks below.
#include <cstdint>
#include <functional>
#include "Runtime/Scripting/ScriptingApi.h"

namespace scenetestnatives
{
struct SceneNativeHooks
{
    std::function<bool(int32_t)> isValid;
    std::function<ScriptingStringPtr(int32_t)> name;
    std::function<bool(int32_t)> isLoaded;
    std::function<int32_t(int32_t)> rootCount;
    std::function<void(int32_t, ScriptingObjectPtr)> roots;
    std::function<int32_t()> activeScene;
    std::function<bool(int32_t)> setActiveScene;
    std::function<int32_t(ScriptingStringPtr)> sceneByName;
    std::function<ScriptingObjectPtr(ScriptingStringPtr, int32_t, bool, bool)> load;
    std::function<ScriptingObjectPtr(ScriptingStringPtr, int32_t, bool, bool*)> unload;
    // Application.isPlaying, which the scene's root query asks.
    std::function<bool()> isPlaying;
};

inline SceneNativeHooks& Hooks()
{
    static SceneNativeHooks s_Hooks;
    return s_Hooks;
}

inline bool SceneTestIsValid(int32_t handle) { return Hooks().isValid ? Hooks().isValid(handle) : false; }
inline ScriptingStringPtr SceneTestName(int32_t handle) { return Hooks().name ? Hooks().name(handle) : nullptr; }
inline bool SceneTestIsLoaded(int32_t handle) { return Hooks().isLoaded ? Hooks().isLoaded(handle) : false; }
inline int32_t SceneTestRootCount(int32_t handle) { return Hooks().rootCount ? Hooks().rootCount(handle) : 0; }
inline void SceneTestRoots(int32_t handle, ScriptingObjectPtr list)
{
    if (Hooks().roots)
        Hooks().roots(handle, list);
}
inline int32_t SceneTestActiveScene() { return Hooks().activeScene ? Hooks().activeScene() : 0; }
inline bool SceneTestSetActiveScene(int32_t handle) { return Hooks().setActiveScene ? Hooks().setActiveScene(handle) : false; }
inline int32_t SceneTestSceneByName(ScriptingStringPtr name) { return Hooks().sceneByName ? Hooks().sceneByName(name) : 0; }
inline ScriptingObjectPtr SceneTestLoad(ScriptingStringPtr name, int32_t buildIndex, bool additive, bool nextFrame)
{
    return Hooks().load ? Hooks().load(name, buildIndex, additive, nextFrame) : nullptr;
}
inline ScriptingObjectPtr SceneTestUnload(ScriptingStringPtr name, int32_t buildIndex, bool immediately, bool* outSuccess)
{
    return Hooks().unload ? Hooks().unload(name, buildIndex, immediately, outSuccess) : nullptr;
}

inline bool SceneTestIsPlaying() { return Hooks().isPlaying ? Hooks().isPlaying() : true; }

// Clears the hooks and registers the stand-ins.
inline void RegisterSceneTestNatives()
{
    Hooks() = SceneNativeHooks();
    const std::pair<const char*, const void*> natives[] = {
        {"NuvexEngine.SceneManagement.Scene::IsValidInternal", reinterpret_cast<const void*>(&SceneTestIsValid)},
        {"NuvexEngine.SceneManagement.Scene::GetNameInternal", reinterpret_cast<const void*>(&SceneTestName)},
        {"NuvexEngine.SceneManagement.Scene::GetIsLoadedInternal", reinterpret_cast<const void*>(&SceneTestIsLoaded)},
        {"NuvexEngine.SceneManagement.Scene::GetRootCountInternal", reinterpret_cast<const void*>(&SceneTestRootCount)},
        {"NuvexEngine.SceneManagement.Scene::GetRootGameObjectsInternal", reinterpret_cast<const void*>(&SceneTestRoots)},
        {"NuvexEngine.SceneManagement.SceneManager::GetActiveScene_Injected", reinterpret_cast<const void*>(&SceneTestActiveScene)},
        {"NuvexEngine.SceneManagement.SceneManager::SetActiveScene_Injected", reinterpret_cast<const void*>(&SceneTestSetActiveScene)},
        {"NuvexEngine.SceneManagement.SceneManager::GetSceneByName_Injected", reinterpret_cast<const void*>(&SceneTestSceneByName)},
        {"NuvexEngine.SceneManagement.SceneManager::LoadSceneAsyncNameIndexInternal", reinterpret_cast<const void*>(&SceneTestLoad)},
        {"NuvexEngine.SceneManagement.SceneManager::UnloadSceneNameIndexInternal", reinterpret_cast<const void*>(&SceneTestUnload)},
        {"NuvexEngine.Application::get_isPlaying", reinterpret_cast<const void*>(&SceneTestIsPlaying)},
    };
    for (const auto& native : natives)
        AddInternalCall(native.first, native.second);
}
}  // namespace scenetestnatives
