#include "Game/UI/SceneLoader.h"
#include "Game/UI/GameUi.h"
#include "Game/UI/TitleStart.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "ScriptApi/Core/AsyncOperation.h"
#include "ScriptApi/Core/Behaviour.h"
#include "ScriptApi/Core/Object.h"
#include "ScriptApi/Core/Resources.h"
#include "ScriptApi/Core/SceneManagement.h"
#include "ScriptApi/Core/Time.h"

namespace Game
{
const char* SceneIdName(SceneId scene)
{
    switch (scene)
    {
        case SceneId::Download: return "Download";
        case SceneId::Title: return "Title";
        case SceneId::Lobby: return "Lobby";
        case SceneId::Club: return "Club";
        case SceneId::League: return "League";
        case SceneId::Store: return "Store";
        case SceneId::Events: return "Events";
        case SceneId::Ranking: return "Ranking";
        case SceneId::Match: return "Match";
        default: return nullptr;
    }
}

void SceneState::Construct(int32_t scene, bool clears, bool kept, bool unused)
{
    ScriptingObject::Construct();
    sceneId = scene;
    clearsHistory = clears;
    keptInHistory = kept;
    flag = unused;
}

void SceneLoader::Construct()
{
    Singleton<SceneLoader>::Construct();
    machine = ScriptNew<HistoryStateMachine<SceneId>>();
    machine->Construct(nullptr, kHistoryCapacity);
    currentScene = SceneId::None;
    loadOperation = nullptr;
    parameter = 0;
    RegisterScenes();
}

void SceneLoader::RegisterScenes()
{
    ScriptNotNull(machine)->Initialize();
    // The match scene is the one scene never recorded: back from the scene
    // after a match returns to the scene before it.
    const SceneId scenes[] = {SceneId::Title, SceneId::Lobby, SceneId::Match, SceneId::League, SceneId::Club,
                              SceneId::Store, SceneId::Events, SceneId::Ranking, SceneId::Download};
    for (SceneId scene : scenes)
        AddScene(scene, false, scene != SceneId::Match, false);
}

void SceneLoader::AddScene(SceneId scene, bool clears, bool kept, bool flag)
{
    SceneState* state = ScriptNew<SceneState>();
    state->Construct(static_cast<int32_t>(scene), clears, kept, flag);
    ScriptNotNull(machine)->AddState(scene, state);
}

NuvexEngine::CodeBehaviour* SceneLoader::Runner()
{
    // Only a live script component can run the load coroutine.
    auto* runner = ScriptAs<NuvexEngine::CodeBehaviour>(s_SceneRoot);
    return NuvexEngine::Object::IsNativeObjectAlive(runner) ? runner : nullptr;
}

void SceneLoader::Load(SceneId scene, bool immediate)
{
    get_Instance()->ChangeScene(Runner(), scene, 0, immediate, -1, -1, -1);
}

void SceneLoader::LoadWithParam(SceneId scene, int32_t param, bool immediate)
{
    get_Instance()->ChangeScene(Runner(), scene, param, immediate, -1, -1, -1);
}

void SceneLoader::LoadWithExtras(SceneId scene, int32_t param, int32_t extra1, int32_t extra2, int32_t extra3, bool immediate)
{
    get_Instance()->ChangeScene(Runner(), scene, param, immediate, extra1, extra2, extra3);
}

void SceneLoader::Back(bool immediate)
{
    get_Instance()->GoBack(Runner(), immediate);
}

SceneId SceneLoader::get_CurrentScene()
{
    return ScriptNotNull(get_Instance()->machine)->get_CurrentKey();
}

int32_t SceneLoader::get_SceneParam()
{
    return get_Instance()->parameter;
}

void SceneLoader::SetParam(int32_t value)
{
    SceneLoader* self = get_Instance();
    self->parameter = value;
    self->Notify();
}

void SceneLoader::SetChangeListener(SceneChangeListener* listener)
{
    get_Instance()->changeListener = listener;
}

void SceneLoader::RegisterSceneRoot(NuvexEngine::Object* root)
{
    s_SceneRoot = root;
    GameUi().ForceHideWaitIndicator();
    NuvexEngine::Time::set_timeScale(1.0f);
}

NuvexEngine::Object* SceneLoader::get_SceneRoot()
{
    return s_SceneRoot;
}

void SceneLoader::LoadSceneNow(SceneId scene)
{
    NuvexEngine::SceneManagement::SceneManager::LoadScene(ScriptingStringNew(SceneIdName(scene)));
}

bool SceneLoader::IsLoading()
{
    return loadOperation != nullptr && !loadOperation->get_isDone();
}

void SceneLoader::Notify()
{
    if (ScriptNotNull(machine)->get_CurrentKey() == SceneId::Title)
        TitleStart::Run();
    if (changeListener != nullptr)
        changeListener->Invoke(ScriptNotNull(machine)->get_CurrentKey(), parameter);
}

void SceneLoader::LoadCurrent(NuvexEngine::CodeBehaviour* runner, bool immediate)
{
    // Without a root to run the coroutine the load is synchronous: starting
    // it anyway would fail after the history had already moved on, leaving
    // the loader naming a scene that never loaded.
    if (immediate || runner == nullptr)
        LoadSceneNow(currentScene);
    else
        runner->StartCoroutine(SceneLoadRoutine(currentScene));
}

void SceneLoader::ChangeScene(NuvexEngine::CodeBehaviour* runner, SceneId scene, int32_t param, bool immediate, int32_t extra1,
                              int32_t extra2, int32_t extra3)
{
    if (scene == SceneId::Match)
    {
        NuvexEngine::Resources::UnloadUnusedAssets();
        GameUi().StopMusic();
    }
    if (IsLoading())
        return;
    // A scene without a state is refused before the machine moves: the
    // machine would leave the current scene for a key it cannot enter.
    if (ScriptNotNull(machine)->GetState(scene) == nullptr)
        return;
    if (!machine->ChangeState(scene, immediate))
        return;
    if (auto* left = ScriptAs<SceneState>(machine->machine->previousState))
        left->savedParam = parameter;
    currentScene = machine->get_CurrentKey();
    parameter = param;
    if (currentScene != SceneId::None)
    {
        if (auto* entered = ScriptAs<SceneState>(machine->machine->currentState))
        {
            entered->extra1 = extra1;
            entered->extra2 = extra2;
            entered->extra3 = extra3;
        }
        LoadCurrent(runner, immediate);
    }
    // UserInfo's per-scene step on its entry set joins here once UserInfo exists.
    Notify();
}

void SceneLoader::GoBack(NuvexEngine::CodeBehaviour* runner, bool immediate)
{
    GameUi().ResumeMusicIfSilent();
    if (IsLoading())
        return;
    if (!ScriptNotNull(machine)->Back())
        return;
    auto* state = ScriptAs<SceneState>(machine->machine->currentState);
    parameter = state != nullptr ? state->savedParam : 0;
    currentScene = machine->get_CurrentKey();
    if (currentScene != SceneId::None)
        LoadCurrent(runner, immediate);
    Notify();
}

int32_t SceneLoader::GetExtras(int32_t& extra2, int32_t& extra3)
{
    ScriptingObject* current = ScriptNotNull(ScriptNotNull(machine)->machine)->currentState;
    SceneState* state = ScriptCast<SceneState>(ScriptNotNull(current));
    extra2 = state->extra2;
    extra3 = state->extra3;
    return state->extra1;
}

int32_t SceneLoader::HistoryCount()
{
    return ScriptNotNull(machine)->get_HistoryCount();
}

void SceneLoader::Release()
{
    currentScene = SceneId::None;
    loadOperation = nullptr;
    ScriptNotNull(machine)->Clear();
    machine = nullptr;
}

ScriptingIEnumerator* SceneLoader::SceneLoadRoutine(SceneId scene)
{
    NuvexEngine::AsyncOperation* operation = NuvexEngine::SceneManagement::SceneManager::LoadSceneAsync(ScriptingStringNew(SceneIdName(scene)));
    loadOperation = operation;
    co_yield operation;
}
}  // namespace Game

NUVEX_SCRIPT_ENUM(Game::SceneId, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SceneId");
NUVEX_GAME_ENUM_STATE_MACHINE(Game::SceneId);
NUVEX_GAME_HISTORY_STATE_MACHINE(Game::SceneId);
NUVEX_GAME_SINGLETON(Game::SceneLoader);

NUVEX_SCRIPT_CLASS(Game::SceneState, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SceneState");
NUVEX_SCRIPT_IMPLEMENTS(Game::SceneState, Game::IHistoryState<Game::SceneId>);
NUVEX_SCRIPT_FIELD(Game::SceneState, sceneId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SceneState, savedParam, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SceneState, extra1, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SceneState, extra2, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SceneState, extra3, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SceneState, clearsHistory, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SceneState, keptInHistory, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SceneState, flag, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::SceneState, OnEnter);
NUVEX_SCRIPT_METHOD(Game::SceneState, OnUpdate);
NUVEX_SCRIPT_METHOD(Game::SceneState, OnExit);
NUVEX_SCRIPT_METHOD(Game::SceneState, get_ClearsHistory);
NUVEX_SCRIPT_METHOD(Game::SceneState, get_IsKeptInHistory);

NUVEX_SCRIPT_CLASS(Game::SceneLoader, Game::Singleton<Game::SceneLoader>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SceneLoader");
NUVEX_SCRIPT_NESTED_CLASS(Game::SceneLoader::SceneChangeListener, ScriptingDelegate, Game::SceneLoader, "SceneChangeListener",
                          kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(Game::SceneLoader::SceneChangeListener, Invoke);
NUVEX_SCRIPT_FIELD(Game::SceneLoader, machine, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SceneLoader, currentScene, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SceneLoader, loadOperation, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SceneLoader, parameter, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::SceneLoader, changeListener, kScriptingFieldPrivate);
NUVEX_SCRIPT_STATIC_FIELD(Game::SceneLoader, s_SceneRoot, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::SceneLoader, Load);
NUVEX_SCRIPT_METHOD(Game::SceneLoader, LoadWithParam);
NUVEX_SCRIPT_METHOD(Game::SceneLoader, LoadWithExtras);
NUVEX_SCRIPT_METHOD(Game::SceneLoader, Back);
NUVEX_SCRIPT_METHOD(Game::SceneLoader, get_CurrentScene);
NUVEX_SCRIPT_METHOD(Game::SceneLoader, get_SceneParam);
NUVEX_SCRIPT_METHOD(Game::SceneLoader, SetParam);
NUVEX_SCRIPT_METHOD(Game::SceneLoader, SetChangeListener);
NUVEX_SCRIPT_METHOD(Game::SceneLoader, RegisterSceneRoot);
NUVEX_SCRIPT_METHOD(Game::SceneLoader, get_SceneRoot);
NUVEX_SCRIPT_METHOD(Game::SceneLoader, LoadSceneNow);
NUVEX_SCRIPT_METHOD(Game::SceneLoader, ChangeScene);
NUVEX_SCRIPT_METHOD(Game::SceneLoader, GoBack);
NUVEX_SCRIPT_METHOD(Game::SceneLoader, GetExtras);
NUVEX_SCRIPT_METHOD(Game::SceneLoader, HistoryCount);
NUVEX_SCRIPT_METHOD(Game::SceneLoader, Release);
NUVEX_SCRIPT_METHOD(Game::SceneLoader, AddScene);
NUVEX_SCRIPT_METHOD(Game::SceneLoader, RegisterScenes);
NUVEX_SCRIPT_METHOD(Game::SceneLoader, SceneLoadRoutine);
