#include "ScriptApi/Core/SceneManagement.h"
#include "ScriptApi/Core/AsyncOperation.h"
#include "ScriptApi/SharedInternals/BindingWrapper.h"

namespace NuvexEngine::SceneManagement
{
ScriptingStringPtr Scene::GetNameInternal(int32_t sceneHandle)
{
    static constinit BindingWrapper<ScriptingStringPtr(int32_t)> s_Native{"NuvexEngine.SceneManagement.Scene::GetNameInternal(System.Int32)"};
    return s_Native(sceneHandle);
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

AsyncOperation* SceneManager::LoadSceneAsyncNameIndexInternal(ScriptingStringPtr sceneName, int32_t sceneBuildIndex, bool isAdditive,
                                                              bool mustCompleteNextFrame)
{
    static constinit BindingWrapper<ScriptingObjectPtr(ScriptingStringPtr, int32_t, bool, bool)> s_Native{
        "NuvexEngine.SceneManagement.SceneManager::LoadSceneAsyncNameIndexInternal(System.String,System.Int32,System.Boolean,System.Boolean)"};
    return static_cast<AsyncOperation*>(s_Native(sceneName, sceneBuildIndex, isAdditive, mustCompleteNextFrame));
}

AsyncOperation* SceneManager::LoadScene(ScriptingStringPtr sceneName, LoadSceneMode mode)
{
    return LoadSceneAsyncNameIndexInternal(sceneName, -1, mode == LoadSceneMode::Additive, true);
}
}  // namespace NuvexEngine::SceneManagement

#define SCENES_CORE "NuvexEngine.CoreModule.dll"
NUVEX_SCRIPT_ENUM(NuvexEngine::SceneManagement::LoadSceneMode, SCENES_CORE, "NuvexEngine.SceneManagement", "LoadSceneMode");
NUVEX_SCRIPT_STRUCT(NuvexEngine::SceneManagement::Scene, SCENES_CORE, "NuvexEngine.SceneManagement", "Scene", kScriptingClassPublic);
NUVEX_SCRIPT_FIELD(NuvexEngine::SceneManagement::Scene, m_Handle, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(NuvexEngine::SceneManagement::Scene, GetNameInternal);
NUVEX_SCRIPT_METHOD(NuvexEngine::SceneManagement::Scene, get_name);
NUVEX_SCRIPT_CLASS(NuvexEngine::SceneManagement::SceneManager, ScriptingObject, SCENES_CORE, "NuvexEngine.SceneManagement", "SceneManager",
    kScriptingClassPublic);
NUVEX_SCRIPT_METHOD(NuvexEngine::SceneManagement::SceneManager, GetActiveScene);
NUVEX_SCRIPT_METHOD(NuvexEngine::SceneManagement::SceneManager, LoadSceneAsyncNameIndexInternal);
NUVEX_SCRIPT_METHOD(NuvexEngine::SceneManagement::SceneManager, LoadScene);
#undef SCENES_CORE
