#pragma once
// NuvexEngine.SceneManagement: Scene and SceneManager as far as the script
// API reads the active scene's name and loads a scene by name.
#include <cstdint>
#include "Runtime/Scripting/ScriptClass.h"

namespace NuvexEngine
{
class AsyncOperation;
}

namespace NuvexEngine::SceneManagement
{
enum class LoadSceneMode : int32_t
{
    Single = 0,
    Additive = 1
};

// A scene by the scene manager's handle (0: none).
struct Scene
{
    int32_t m_Handle;

    static ScriptingStringPtr GetNameInternal(int32_t sceneHandle);
    ScriptingStringPtr get_name() const { return GetNameInternal(m_Handle); }
};

class SceneManager : public ScriptingObject
{
public:
    static Scene GetActiveScene();
    // The engine's load by name with no build index; additive exactly when
    // the mode is Additive; completes on the next frame.
    static AsyncOperation* LoadSceneAsyncNameIndexInternal(ScriptingStringPtr sceneName, int32_t sceneBuildIndex, bool isAdditive,
                                                           bool mustCompleteNextFrame);
    static AsyncOperation* LoadScene(ScriptingStringPtr sceneName, LoadSceneMode mode);
};
}  // namespace NuvexEngine::SceneManagement
