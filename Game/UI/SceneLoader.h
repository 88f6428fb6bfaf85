#pragma once
// SceneLoader: the game's one way to change engine scenes. A change names a
// SceneId and an int parameter (the sub-page or mode the scene opens with),
// optionally three extra ints. The loader keeps the back history (scene
// states of a HistoryStateMachine<SceneId>, capacity 8; the match scene is
// never recorded), loads the scene at once or through a coroutine on the
// registered scene root that yields the engine's asynchronous load, drops
// every change and back request while such a load runs, and tells one
// listener after each change. Each scene's root component registers with
// RegisterSceneRoot when it starts. Main thread only.
#include "Game/Core/HistoryStateMachine.h"
#include "Game/Core/Singleton.h"
#include "Runtime/Scripting/ScriptDelegate.h"
#include "Runtime/Scripting/ScriptIterator.h"

namespace NuvexEngine
{
class AsyncOperation;
class CodeBehaviour;
class Object;
}

namespace Game
{
// The game's scenes; each value's name is the engine scene it loads
// (SceneIdName). 0 stands for no scene.
enum class SceneId : int32_t
{
    None = 0,
    Download = 1,  // the download error scene (GameBootstrap.GoToScene1)
    Title = 2,     // the title flow; the error popup returns here
    Lobby = 5,
    Club = 6,
    League = 7,
    Store = 8,
    Events = 9,
    Ranking = 10,
    Match = 11,
};

// The engine scene name of a scene id; null for an id without one.
const char* SceneIdName(SceneId scene);

// The state of one scene: the parameter it had when it was left and the
// extras of the change that entered it. Its hooks do nothing.
class SceneState : public ScriptingObject, public IHistoryState<SceneId>
{
public:
    int32_t sceneId;
    int32_t savedParam;
    int32_t extra1;
    int32_t extra2;
    int32_t extra3;
    bool clearsHistory;
    bool keptInHistory;
    bool flag;  // stored, read by nothing

    void Construct() { ScriptingObject::Construct(); }
    void Construct(int32_t scene, bool clears, bool kept, bool unused);
    void OnEnter() override {}
    void OnUpdate() override {}
    void OnExit() override {}
    bool get_ClearsHistory() override { return clearsHistory; }
    bool get_IsKeptInHistory() override { return keptInHistory; }
};

class SceneLoader : public Singleton<SceneLoader>
{
public:
    // Called with (scene, parameter) after each change.
    class SceneChangeListener : public ScriptingDelegate
    {
    public:
        void Invoke(SceneId scene, int32_t parameter) { InvokeEntries(scene, parameter); }
    };

    static constexpr int32_t kHistoryCapacity = 8;

    HistoryStateMachine<SceneId>* machine;
    SceneId currentScene;
    NuvexEngine::AsyncOperation* loadOperation;
    int32_t parameter;
    SceneChangeListener* changeListener;

    // The registered scene root (any engine object).
    static inline NuvexEngine::Object* s_SceneRoot = nullptr;

    void Construct();

    // Changes with parameter 0 and extras -1. `immediate`: a forced change
    // (the current scene reloads) and a synchronous load; otherwise the
    // scene loads asynchronously from a coroutine on the scene root (or at
    // once when there is no script-component root to run it).
    static void Load(SceneId scene, bool immediate);
    static void LoadWithParam(SceneId scene, int32_t parameter, bool immediate);
    static void LoadWithExtras(SceneId scene, int32_t parameter, int32_t extra1, int32_t extra2, int32_t extra3, bool immediate);
    // Back to the last recorded scene with the parameter it had.
    static void Back(bool immediate);
    static SceneId get_CurrentScene();
    static int32_t get_SceneParam();
    // Replaces the parameter and tells the listener.
    static void SetParam(int32_t value);
    static void SetChangeListener(SceneChangeListener* listener);
    // Stores the root, force-hides the wait indicator and sets the time
    // scale back to 1 (ending a stop left by an error report or a pause).
    static void RegisterSceneRoot(NuvexEngine::Object* root);
    static NuvexEngine::Object* get_SceneRoot();
    // SceneManager.LoadScene by the scene's name.
    static void LoadSceneNow(SceneId scene);

    // The change: see Load. Changing to the match scene first frees unused
    // assets and stops the music, even when the change is then dropped. A
    // request while an asynchronous load runs, a non-forced request for the
    // current scene and a scene without a state are dropped (no listener
    // call).
    void ChangeScene(NuvexEngine::CodeBehaviour* runner, SceneId scene, int32_t param, bool immediate, int32_t extra1, int32_t extra2,
                     int32_t extra3);
    void GoBack(NuvexEngine::CodeBehaviour* runner, bool immediate);
    // Extra 1 of the current state, extras 2 and 3 through the out-parameters.
    // A current state that is no SceneState raises InvalidCastException, a
    // missing one NullReferenceException.
    int32_t GetExtras(int32_t& extra2, int32_t& extra3);
    int32_t HistoryCount();
    // Current scene 0, operation dropped, machine cleared and dropped.
    void Release();
    void AddScene(SceneId scene, bool clears, bool kept, bool flag);
    void RegisterScenes();

    // The asynchronous load (SceneLoadRoutine): starts it, keeps the
    // operation and yields it; the engine resumes the routine when done.
    ScriptingIEnumerator* SceneLoadRoutine(SceneId scene);

private:
    void LoadCurrent(NuvexEngine::CodeBehaviour* runner, bool immediate);
    bool IsLoading();
    void Notify();
    static NuvexEngine::CodeBehaviour* Runner();
};
}  // namespace Game
