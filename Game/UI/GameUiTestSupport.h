#pragma once
// Test support of the game's UI spine (included by tests only): stand-ins
// for the engine natives the scene loader and the bootstrap reach through
// the script API (scene loads, the asynchronous operation's done flag, the
// time scale, unused-asset unloading, coroutines, game objects and their
// components, the persistent data path), and a fixture that starts every
// test with a fresh loader, an empty registry and an empty recorder.
// A binding wrapper keeps the first native it resolves, so every test of
// this executable installs these same functions.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/GameBootstrap.h"
#include "Game/UI/GameUi.h"
#include "Game/UI/SceneLoader.h"
#include "Game/UI/SceneRoots.h"
#include "ScriptApi/Core/AsyncOperation.h"
#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/Core/SceneTestNatives.h"

namespace GameUiTesting
{
struct EngineStandIns
{
    std::vector<std::string> events;      // "LoadScene <name>", "LoadSceneAsync <name>", "UnloadUnusedAssets", ...
    std::vector<float> timeScales;        // each Time.timeScale set
    std::vector<ScriptingGCHandle> held;  // operations and routines handed out, kept alive
    ScriptingGCHandle lastOperation = 0;
    std::string persistentDataPath = "/nowhere";

    static EngineStandIns& Get()
    {
        static EngineStandIns s_StandIns;
        return s_StandIns;
    }
    void Clear()
    {
        for (ScriptingGCHandle handle : held)
            ScriptingGCHandleFree(handle);
        held.clear();
        events.clear();
        timeScales.clear();
        lastOperation = 0;
    }
    ScriptingGCHandle Hold(ScriptingObjectPtr object)
    {
        held.push_back(ScriptingGCHandleNew(object, false));
        return held.back();
    }
    // The last asynchronous load handed out (null when none).
    NuvexEngine::AsyncOperation* LastOperation()
    {
        return lastOperation != 0 ? static_cast<NuvexEngine::AsyncOperation*>(ScriptingGCHandleGetTarget(lastOperation)) : nullptr;
    }
    // An operation's done flag is its native pointer: these operations
    // have no native object.
    static void SetDone(NuvexEngine::AsyncOperation* operation, bool done)
    {
        operation->m_Ptr = done ? reinterpret_cast<void*>(1) : nullptr;
    }
    // A script wrapper standing for a live engine object (its native
    // pointer is a marker nobody reads through).
    static void MakeAlive(NuvexEngine::Object* object) { object->m_CachedPtr = &Get(); }
    static void Destroy(NuvexEngine::Object* object) { object->m_CachedPtr = nullptr; }
    template<class T>
    static T* MakeLive()
    {
        T* object = static_cast<T*>(ScriptingObjectNew(ScriptingClassOf<T>()));
        MakeAlive(object);
        return object;
    }

    static ScriptingObjectPtr NativeLoad(ScriptingStringPtr name, int32_t, bool, bool mustCompleteNextFrame)
    {
        EngineStandIns& self = Get();
        const std::string scene = name != nullptr ? ScriptingStringToUtf8(name) : std::string("(null)");
        if (mustCompleteNextFrame)
        {
            self.events.push_back("LoadScene " + scene);
            return nullptr;
        }
        self.events.push_back("LoadSceneAsync " + scene);
        auto* operation = static_cast<NuvexEngine::AsyncOperation*>(ScriptingObjectNew(ScriptingClassOf<NuvexEngine::AsyncOperation>()));
        self.lastOperation = self.Hold(operation);
        return operation;
    }
    static bool NativeIsDone(ScriptingObjectPtr operation)
    {
        return static_cast<NuvexEngine::AsyncOperation*>(operation)->m_Ptr != nullptr;
    }
    static void NativeDestroyOperation(void*) {}
    static ScriptingObjectPtr NativeUnloadUnused()
    {
        Get().events.push_back("UnloadUnusedAssets");
        return nullptr;
    }
    static void NativeSetTimeScale(float value) { Get().timeScales.push_back(value); }
    static bool NativeIsCodeBehaviour(ScriptingObjectPtr) { return true; }
    // As the engine does: the routine runs to its first yield at once.
    static ScriptingObjectPtr NativeStartCoroutine(ScriptingObjectPtr self, ScriptingObjectPtr routine)
    {
        Get().events.push_back(std::string("StartCoroutine on ") + ScriptingClassGetName(ScriptingObjectGetClass(self)));
        Get().Hold(routine);
        dynamic_cast<ScriptingIEnumerator*>(routine)->MoveNext();
        return nullptr;
    }
    static void NativeCreateGameObject(ScriptingObjectPtr self, ScriptingStringPtr name)
    {
        Get().events.push_back("CreateGameObject " + (name != nullptr ? ScriptingStringToUtf8(name) : std::string()));
        MakeAlive(static_cast<NuvexEngine::Object*>(self));
    }
    static ScriptingObjectPtr NativeAddComponent(ScriptingObjectPtr, ScriptingObjectPtr type)
    {
        ScriptingClassPtr klass = ScriptingTypeObjectGetClass(static_cast<ScriptingSystemTypeObjectPtr>(type));
        Get().events.push_back(std::string("AddComponent ") + ScriptingClassGetName(klass));
        auto* component = static_cast<NuvexEngine::Object*>(ScriptingObjectNew(klass));
        MakeAlive(component);
        return component;
    }
    static void NativeDontDestroyOnLoad(ScriptingObjectPtr target)
    {
        Get().events.push_back(std::string("DontDestroyOnLoad ") + ScriptingClassGetName(ScriptingObjectGetClass(target)));
    }
    static ScriptingStringPtr NativePersistentDataPath() { return ScriptingStringNew(Get().persistentDataPath.c_str()); }

    static void Install()
    {
        scenetestnatives::RegisterSceneTestNatives();
        scenetestnatives::Hooks().load = [](ScriptingStringPtr name, int32_t index, bool additive, bool nextFrame) {
            return NativeLoad(name, index, additive, nextFrame);
        };
        const std::pair<const char*, const void*> natives[] = {
            {"NuvexEngine.AsyncOperation::get_isDone()", reinterpret_cast<const void*>(&NativeIsDone)},
            {"NuvexEngine.AsyncOperation::InternalDestroy(System.IntPtr)", reinterpret_cast<const void*>(&NativeDestroyOperation)},
            {"NuvexEngine.Resources::UnloadUnusedAssets()", reinterpret_cast<const void*>(&NativeUnloadUnused)},
            {"NuvexEngine.Time::set_timeScale(System.Single)", reinterpret_cast<const void*>(&NativeSetTimeScale)},
            {"NuvexEngine.CodeBehaviour::IsObjectCodeBehaviour(NuvexEngine.Object)", reinterpret_cast<const void*>(&NativeIsCodeBehaviour)},
            {"NuvexEngine.CodeBehaviour::StartCoroutineManaged2(System.Collections.IEnumerator)",
             reinterpret_cast<const void*>(&NativeStartCoroutine)},
            {"NuvexEngine.GameObject::Internal_CreateGameObject(NuvexEngine.GameObject,System.String)",
             reinterpret_cast<const void*>(&NativeCreateGameObject)},
            {"NuvexEngine.GameObject::Internal_AddComponentWithType(System.Type)", reinterpret_cast<const void*>(&NativeAddComponent)},
            {"NuvexEngine.Object::DontDestroyOnLoad(NuvexEngine.Object)", reinterpret_cast<const void*>(&NativeDontDestroyOnLoad)},
            {"NuvexEngine.Application::get_persistentDataPath()", reinterpret_cast<const void*>(&NativePersistentDataPath)},
        };
        for (const auto& native : natives)
            AddInternalCall(native.first, native.second);
    }
};

class GameUiFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EngineStandIns::Install();
        Reset();
    }
    void TearDown() override { Reset(); }

    static void Reset()
    {
        EngineStandIns::Get().Clear();
        Game::SetGameUi(nullptr);
        Game::DefaultGameUi().Calls().clear();
        Game::Singleton<Game::SceneLoader>::s_Instance = nullptr;
        Game::SceneLoader::s_SceneRoot = nullptr;
        Game::GameBootstrap::s_Shortcuts = nullptr;
        Game::GameBootstrap::s_PersistentRoot = nullptr;
        Game::GameBootstrap::s_LastSignature = nullptr;
    }

    static EngineStandIns& Engine() { return EngineStandIns::Get(); }
    static std::vector<std::string>& UiCalls() { return Game::DefaultGameUi().Calls(); }
    static Game::SceneLoader* Loader() { return Game::SceneLoader::get_Instance(); }
    // A live scene root registered with the loader (it runs the coroutines).
    template<class T = Game::SceneRoot>
    static T* RegisterRoot()
    {
        T* root = EngineStandIns::MakeLive<T>();
        Game::SceneLoader::RegisterSceneRoot(root);
        return root;
    }
};
}  // namespace GameUiTesting
