#include <gtest/gtest.h>
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>
#include "Platform/Host/iOS/HostMachTime.h"
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/GlobalCallbacks.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/BaseClasses/PlayerLoopCallbacks.h"
#include "Runtime/GarbageCollector/UnloadUnusedAssetsOperation.h"
#include "Runtime/Interfaces/ModuleCallbackRegistry.h"
#include "Runtime/Interfaces/ModuleInterfaces.h"
#include "Runtime/Jobs/JobSystem.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Misc/BuiltinResourceManager.h"
#include "Runtime/Misc/EngineInitialization.h"
#include "Runtime/PreloadManager/PreloadManager.h"
#include "Runtime/SceneManager/RuntimeSceneManager.h"
#include "Runtime/ScriptBindings/SceneBindings.h"
#include "Runtime/Threads/CurrentThread.h"
#include "Runtime/Threads/ProcessorCount.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/DynamicArray.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"
#include "Runtime/Utilities/PlatformTicks.h"

namespace
{
// Every hook call and raised list, in order.
std::vector<std::string> s_EngineTestCalls;
std::vector<std::string> s_EngineTestConsole;
std::vector<std::string> s_EngineTestDestroyed;
uint64_t s_EngineTestNow = 0;

void EngineTestNote(const char* what)
{
    s_EngineTestCalls.push_back(what);
}

bool EngineTestConsole(int level, const char* format, va_list args)
{
    (void)level;
    char text[512];
    vsnprintf(text, sizeof(text), format, args);
    s_EngineTestConsole.push_back(text);
    return false;
}

int EngineTestConsoleCount(const std::string& prefix)
{
    int count = 0;
    for (const std::string& line : s_EngineTestConsole)
        count += line.rfind(prefix, 0) == 0 ? 1 : 0;
    return count;
}

// A global manager that notes its destruction by tag (slot 0 stands for the
// player settings).
class EngineTestManager : public GlobalGameManager
{
public:
    EngineTestManager(MemLabelId label, ObjectCreationMode mode) : GlobalGameManager(label, mode) {}
    ~EngineTestManager() override { s_EngineTestDestroyed.push_back(m_Tag); }
    const NativeTypeRecord* GetType() const override { return TypeOf<EngineTestManager>(); }
    std::string m_Tag;
};

void EngineTestRegisterClasses()
{
    EngineTestNote("registerExtraClasses");
    RegisterNativeClass<EngineTestManager, GlobalGameManager>(
        {"EngineTestManager", "", "Tests", 20101, false, false, [] { EngineTestNote("classInitialize"); },
         [] { EngineTestNote("classGraphicsInitialize"); }, [] { EngineTestNote("classCleanup"); }});
}

#define ENGINE_TEST_HOOK(name) hooks.name = [] { EngineTestNote(#name); }

class EngineInitializationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s_EngineTestCalls.clear();
        s_EngineTestConsole.clear();
        s_EngineTestDestroyed.clear();
        SetLogConsoleCallback(&EngineTestConsole);
        ExecuteInitializations();
        EngineInitializationHooks& hooks = GetEngineInitializationHooks();
        ENGINE_TEST_HOOK(startBatchDeleteThread);
        ENGINE_TEST_HOOK(stopBatchDeleteThread);
        ENGINE_TEST_HOOK(createPerClassScriptTable);
        ENGINE_TEST_HOOK(destroyPerClassScriptTable);
        ENGINE_TEST_HOOK(createManagedAttributeManager);
        ENGINE_TEST_HOOK(destroyManagedAttributeManager);
        ENGINE_TEST_HOOK(recordTypeIDAliases);
        ENGINE_TEST_HOOK(clearTypeIDAliases);
        ENGINE_TEST_HOOK(createRenderBufferManager);
        ENGINE_TEST_HOOK(destroyRenderBufferManager);
        ENGINE_TEST_HOOK(releaseAllRenderBuffers);
        hooks.garbageCollectRenderBuffers = [](int32_t frames) {
            EngineTestNote(frames == 0 ? "garbageCollectRenderBuffers(0)" : "garbageCollectRenderBuffers(?)");
        };
        ENGINE_TEST_HOOK(createScreenManager);
        ENGINE_TEST_HOOK(destroyScreenManager);
        hooks.getEngineVersion = [] { return "1.2.3n4"; };
        ENGINE_TEST_HOOK(initializeBuiltinResources);
        ENGINE_TEST_HOOK(destroyBuiltinResources);
        ENGINE_TEST_HOOK(ensurePluginInterfaceRegistry);
        ENGINE_TEST_HOOK(createFrameTimingManager);
        ENGINE_TEST_HOOK(destroyFrameTimingManager);
        ENGINE_TEST_HOOK(invalidateGfxState);
        ENGINE_TEST_HOOK(releaseSharedTextureData);
        hooks.setGlobalMaximumShaderLOD = [](int32_t lod) {
            EngineTestNote(lod == 2147483647 ? "setGlobalMaximumShaderLOD(max)" : "setGlobalMaximumShaderLOD(?)");
        };
        ENGINE_TEST_HOOK(createGlobalShaderProperties);
        ENGINE_TEST_HOOK(destroyGlobalShaderProperties);
        ENGINE_TEST_HOOK(loadErrorShader);
        ENGINE_TEST_HOOK(clearErrorShader);
        ENGINE_TEST_HOOK(resetShaderGlobalsList);
        ENGINE_TEST_HOOK(resetMaterialRenderingStates);
        ENGINE_TEST_HOOK(createStaticVertexFormats);
        ENGINE_TEST_HOOK(clearStaticVertexFormats);
        ENGINE_TEST_HOOK(warmupPreloadedShaders);
        ENGINE_TEST_HOOK(selectTierSettings);
        ENGINE_TEST_HOOK(releaseFontCaches);
        ENGINE_TEST_HOOK(dropUnloadedScenes);
        ENGINE_TEST_HOOK(clearLogStringOnce);
        ENGINE_TEST_HOOK(refreshPerSceneData);
        ENGINE_TEST_HOOK(physicsPostLoadSetup);
        ENGINE_TEST_HOOK(applyQualitySettings);
        hooks.registerExtraClasses = &EngineTestRegisterClasses;

        GlobalCallbacks& callbacks = GetGlobalCallbacks();
        callbacks.graphicsInitialized.Register(&NoteGraphicsInitialized);
        callbacks.beforeCleanupAllObjects.Register(&NoteBeforeCleanup);
        callbacks.beforeDestroyGameManagers.Register(&NoteBeforeManagers);
        callbacks.afterCleanupAllObjects.Register(&NoteAfterCleanup);
        callbacks.sceneObjectsUnloaded.Register(&NoteSceneObjectsUnloaded);
        callbacks.afterSceneLoaded.Register(&NoteAfterSceneLoaded);
    }

    void TearDown() override
    {
        if (m_EngineRunning)
            CleanupEngine();
        GlobalCallbacks& callbacks = GetGlobalCallbacks();
        callbacks.graphicsInitialized.Unregister(&NoteGraphicsInitialized);
        callbacks.beforeCleanupAllObjects.Unregister(&NoteBeforeCleanup);
        callbacks.beforeDestroyGameManagers.Unregister(&NoteBeforeManagers);
        callbacks.afterCleanupAllObjects.Unregister(&NoteAfterCleanup);
        callbacks.sceneObjectsUnloaded.Unregister(&NoteSceneObjectsUnloaded);
        callbacks.afterSceneLoaded.Unregister(&NoteAfterSceneLoaded);
        ExecuteCleanups();
        GetEngineInitializationHooks() = EngineInitializationHooks();
        SetLogConsoleCallback(nullptr);
        SetHostAbsoluteTimeFunction(nullptr);
    }

    void Start()
    {
        ASSERT_TRUE(InitializeEngineNoGraphics());
        m_EngineRunning = true;
        s_EngineTestCalls.clear();
    }
    void Stop()
    {
        CleanupEngine();
        m_EngineRunning = false;
    }

    static void NoteGraphicsInitialized() { EngineTestNote("graphicsInitialized"); }
    static void NoteBeforeCleanup() { EngineTestNote("beforeCleanupAllObjects"); }
    static void NoteBeforeManagers()
    {
        // The ordinary objects are gone, the managers are not.
        InstanceIDArray gameObjects(kMemTempAlloc);
        FindObjectIDsOfTypeIncludingDerived(TypeOf<GameObject>(), gameObjects, false);
        InstanceIDArray managers(kMemTempAlloc);
        FindObjectIDsOfTypeIncludingDerived(TypeOf<GameManager>(), managers, false);
        EngineTestNote(gameObjects.empty() && !managers.empty() ? "beforeDestroyGameManagers" : "beforeDestroyGameManagers(too early)");
    }
    static void NoteAfterCleanup()
    {
        EngineTestNote(GetRegisteredObjectCount() == 0 ? "afterCleanupAllObjects" : "afterCleanupAllObjects(objects left)");
    }
    static void NoteSceneObjectsUnloaded() { EngineTestNote("sceneObjectsUnloaded"); }
    static void NoteAfterSceneLoaded() { EngineTestNote("afterSceneLoaded"); }

    template<typename T>
    static T* Make()
    {
        return static_cast<T*>(ProduceObject(TypeOf<T>(), TypeOf<T>(), 0, kMemBaseObject, kCreateObjectDefault));
    }
    static GameObject* MakeGameObject(const char* name)
    {
        GameObject* go = Make<GameObject>();
        go->SetName(name);
        go->AddComponentAtEnd(static_cast<Nuvex::Component*>(
            ProduceObject(TypeOf<Transform>(), TypeOf<Transform>(), 0, kMemBaseObject, kCreateObjectDefault)));
        go->Activate();
        return go;
    }
    static Transform& TransformOf(GameObject& go) { return static_cast<Transform&>(go.GetComponentAtIndex(0)); }
    static GameObject* MakeChild(const char* name, GameObject& parent)
    {
        GameObject* child = MakeGameObject(name);
        TransformOf(*child).SetParent(&TransformOf(parent), kLocalPositionStays);
        return child;
    }
    static EngineTestManager* MakeManager(int32_t slot, const char* tag)
    {
        EngineTestManager* manager = Make<EngineTestManager>();
        manager->m_Tag = tag;
        SetManagerBySlot(slot, manager);
        return manager;
    }
    static bool IsAlive(int32_t instanceID) { return GetLoadedObjectByInstanceID(instanceID) != nullptr; }

    bool m_EngineRunning = false;
};

#undef ENGINE_TEST_HOOK
} // namespace

TEST_F(EngineInitializationTest, WithoutGraphicsEveryStepRunsInOrder)
{
    ASSERT_TRUE(InitializeEngineNoGraphics());
    m_EngineRunning = true;
    EXPECT_EQ(s_EngineTestCalls,
              (std::vector<std::string>{"startBatchDeleteThread", "registerExtraClasses", "createPerClassScriptTable",
                                        "createManagedAttributeManager", "recordTypeIDAliases", "createRenderBufferManager",
                                        "createScreenManager", "classInitialize"}));
    EXPECT_TRUE(CurrentThreadIsMainThread());
    // The job system: processors - 1 workers, 1 to 128.
    const int expectedWorkers = std::max(1, std::min(128, GetProcessorCount() - 1));
    EXPECT_EQ(GetJobQueueThreadCount(), expectedWorkers);

    // Registered and numbered: the modules' classes and the player's managers.
    const NativeTypeRecord* timeManager = FindTypeByName("TimeManager");
    ASSERT_NE(timeManager, nullptr);
    ASSERT_NE(FindTypeByName("InputManager"), nullptr);
    EXPECT_TRUE(timeManager->IsDerivedFrom(TypeOf<GlobalGameManager>())) << "numbered";
    EXPECT_TRUE(TypeOf<EngineTestManager>()->IsDerivedFrom(TypeOf<GameManager>()));
    EXPECT_EQ(GetManagerSlotTable().classes[kTimeManagerSlot], timeManager) << "manager slot classes by name";
    EXPECT_EQ(GetManagerSlotTable().classes[kInputManagerSlot], FindTypeByName("InputManager"));

    // The module registry with the input, JSON and asset-bundle modules.
    ModuleCallbackRegistry& registry = GetModuleCallbackRegistry();
    EXPECT_TRUE(registry.modulesRegistered);
    EXPECT_EQ(registry.typePairTables.size(), 61u) << "core, 57 linked modules, input, JSON, asset bundles";

    // The player loop's callbacks.
    EXPECT_NE(GetPlayerLoopCallbackTable().systemCallbacks[kPlayerLoopEarlyUpdateUpdatePreloading], nullptr);
    PlayerLoopCoreHooks& loopHooks = GetPlayerLoopCoreHooks();
    EXPECT_NE(loopHooks.updatePreloading, nullptr);
    EXPECT_NE(loopHooks.processInput, nullptr);
    EXPECT_NE(loopHooks.drainSendMessageQueue, nullptr);
    EXPECT_EQ(GetPreloadOperationQueue(), &EnqueuePreloadOperation);

    Stop();
    EXPECT_EQ(GetJobQueue(), nullptr);
    EXPECT_EQ(loopHooks.updatePreloading, nullptr);
    EXPECT_EQ(loopHooks.processInput, nullptr);
    EXPECT_EQ(loopHooks.drainSendMessageQueue, nullptr);
    EXPECT_EQ(GetPreloadOperationQueue(), nullptr);
}

TEST_F(EngineInitializationTest, CleanupRunsItsStepsInOrder)
{
    Start();
    Stop();
    EXPECT_EQ(s_EngineTestCalls,
              (std::vector<std::string>{"beforeCleanupAllObjects", "releaseFontCaches", "releaseAllRenderBuffers",
                                        "resetShaderGlobalsList", "beforeDestroyGameManagers(too early)",
                                        "resetMaterialRenderingStates", "afterCleanupAllObjects", "clearTypeIDAliases",
                                        "destroyManagedAttributeManager", "destroyPerClassScriptTable", "classCleanup",
                                        "releaseSharedTextureData", "destroyRenderBufferManager", "stopBatchDeleteThread",
                                        "destroyScreenManager"}))
        << "no graphics stage to clean up; no managers to destroy";
}

TEST_F(EngineInitializationTest, GraphicsInitialiseOnceUntilCleanedUp)
{
    GetEngineInitializationHooks().hasGraphicsSettings = [] { return true; };
    Start();
    EXPECT_FALSE(IsEngineGraphicsInitialized());
    ASSERT_TRUE(InitializeEngineGraphics());
    EXPECT_TRUE(IsEngineGraphicsInitialized());
    const std::vector<std::string> firstCall = s_EngineTestCalls;
    EXPECT_EQ(firstCall,
              (std::vector<std::string>{"ensurePluginInterfaceRegistry", "createFrameTimingManager", "setGlobalMaximumShaderLOD(max)",
                                        "createGlobalShaderProperties", "classGraphicsInitialize",
                                        "initializeBuiltinResources", "createStaticVertexFormats", "loadErrorShader",
                                        "selectTierSettings", "graphicsInitialized"}));
    EXPECT_EQ(s_EngineTestConsole, (std::vector<std::string>{"Initialize engine version: 1.2.3n4\n"}));

    ASSERT_TRUE(InitializeEngineGraphics());
    EXPECT_EQ(s_EngineTestCalls, firstCall) << "a second call does nothing";
    EXPECT_EQ(EngineTestConsoleCount("Initialize engine version"), 1);

    s_EngineTestCalls.clear();
    GetGlobalCallbacks().beforeFirstSceneLoad.Invoke();
    EXPECT_EQ(s_EngineTestCalls, std::vector<std::string>{"warmupPreloadedShaders"}) << "registered once";

    // Cleaned up, it runs again, except the shader LOD limit (once per process).
    s_EngineTestCalls.clear();
    Stop();
    for (const char* step : {"clearErrorShader", "clearStaticVertexFormats", "destroyBuiltinResources",
                             "destroyGlobalShaderProperties", "destroyFrameTimingManager"})
        EXPECT_NE(std::find(s_EngineTestCalls.begin(), s_EngineTestCalls.end(), step), s_EngineTestCalls.end()) << step;
    EXPECT_FALSE(IsEngineGraphicsInitialized());
    ExecuteCleanups();
    ExecuteInitializations();
    Start();
    ASSERT_TRUE(InitializeEngineGraphics());
    EXPECT_EQ(EngineTestConsoleCount("Initialize engine version"), 2);
    EXPECT_EQ(std::count(s_EngineTestCalls.begin(), s_EngineTestCalls.end(), "initializeBuiltinResources"), 1);
    EXPECT_EQ(std::count(s_EngineTestCalls.begin(), s_EngineTestCalls.end(), "setGlobalMaximumShaderLOD(max)"), 0);
    s_EngineTestCalls.clear();
    GetGlobalCallbacks().beforeFirstSceneLoad.Invoke();
    EXPECT_EQ(s_EngineTestCalls, std::vector<std::string>{"warmupPreloadedShaders"}) << "not registered twice";
}

TEST_F(EngineInitializationTest, CleanupDestroysObjectsThenManagersThenThePlayerSettingsLast)
{
    Start();
    MakeManager(kPlayerSettingsSlot, "PlayerSettings");
    MakeManager(kInputManagerSlot, "Slot1");
    MakeManager(kTimeManagerSlot, "Slot7");
    MakeManager(kQualitySettingsSlot, "Slot11");
    GameObject* root = MakeGameObject("Root");
    MakeChild("Child", *root);
    GameObject* kept = MakeGameObject("Kept");
    kept->SetHideFlags(4);
    MakeChild("UnderKept", *kept);
    Stop();
    EXPECT_EQ(s_EngineTestDestroyed, (std::vector<std::string>{"Slot11", "Slot7", "Slot1", "PlayerSettings"}))
        << "slots 26 down to 1, then the player settings with the last pass";
    EXPECT_NE(std::find(s_EngineTestCalls.begin(), s_EngineTestCalls.end(), "beforeDestroyGameManagers"), s_EngineTestCalls.end());
    EXPECT_NE(std::find(s_EngineTestCalls.begin(), s_EngineTestCalls.end(), "afterCleanupAllObjects"), s_EngineTestCalls.end());
    EXPECT_EQ(GetRegisteredObjectCount(), 0u);
    for (int32_t slot = 0; slot < kManagerSlotCount; ++slot)
        EXPECT_EQ(GetManagerBySlot(slot), nullptr) << slot;
}

TEST_F(EngineInitializationTest, UnloadSceneObjectsSparesPersistentAndKeptObjects)
{
    Start();
    s_EngineTestNow = 1000;
    SetHostAbsoluteTimeFunction([] { return s_EngineTestNow; });
    const PlatformTimebase savedTimebase = SetPlatformTimebaseForTests({125, 3});
    // The scene manager's step takes 36 ticks: 1500 ns at 125/3.
    GetEngineInitializationHooks().dropUnloadedScenes = [] {
        EngineTestNote("dropUnloadedScenes");
        s_EngineTestNow += 36;
    };

    GameObject* root = MakeGameObject("Root");
    const int32_t rootID = root->GetInstanceID();
    const int32_t childID = MakeChild("Child", *root)->GetInstanceID();
    GameObject* kept = MakeGameObject("Kept");
    kept->SetHideFlags(4);
    const int32_t keptID = kept->GetInstanceID();
    const int32_t underKeptID = MakeChild("UnderKept", *kept)->GetInstanceID();
    GameObject* persistent = MakeGameObject("Persistent");
    persistent->SetIsPersistent(true);
    const int32_t persistentID = persistent->GetInstanceID();

    InstanceIDArray collected(kMemTempAlloc);
    CollectSceneGameObjects(collected);
    std::vector<int32_t> ids(collected.begin(), collected.end());
    std::sort(ids.begin(), ids.end());
    std::vector<int32_t> expected = {rootID, childID, underKeptID};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ids, expected) << "neither persistent nor kept";

    UnloadSceneObjects();
    EXPECT_FALSE(IsAlive(rootID));
    EXPECT_FALSE(IsAlive(childID));
    EXPECT_TRUE(IsAlive(keptID)) << "a kept root survives";
    EXPECT_FALSE(IsAlive(underKeptID)) << "its unmarked child goes in the second pass";
    EXPECT_TRUE(IsAlive(persistentID));
    EXPECT_EQ(s_EngineTestCalls, (std::vector<std::string>{"dropUnloadedScenes", "sceneObjectsUnloaded"}));
    EXPECT_EQ(s_EngineTestConsole, (std::vector<std::string>{"UnloadTime: 0.001500 ms\n"}));

    persistent->SetIsPersistent(false);
    SetPlatformTimebaseForTests(savedTimebase);
}

TEST_F(EngineInitializationTest, PostLoadSceneUpdateRunsItsSevenSteps)
{
    Start();
    PostLoadSceneUpdate();
    EXPECT_EQ(s_EngineTestCalls,
              (std::vector<std::string>{"afterSceneLoaded", "garbageCollectRenderBuffers(0)", "invalidateGfxState",
                                        "clearLogStringOnce", "refreshPerSceneData", "applyQualitySettings"}))
        << "no physics manager: no physics set-up";

    MakeManager(kPhysicsManagerSlot, "Physics");
    s_EngineTestCalls.clear();
    PostLoadSceneUpdate();
    EXPECT_EQ(s_EngineTestCalls,
              (std::vector<std::string>{"afterSceneLoaded", "garbageCollectRenderBuffers(0)", "invalidateGfxState",
                                        "clearLogStringOnce", "refreshPerSceneData", "physicsPostLoadSetup",
                                        "applyQualitySettings"}));
    EXPECT_EQ(BeforeSceneLoadObjectHook(nullptr), nullptr);
    GameObject* object = MakeGameObject("Same");
    EXPECT_EQ(AfterSceneLoadObjectHook(object), object);
}

TEST_F(EngineInitializationTest, UnusedAssetsQueueOnThePreloadManager)
{
    Start();
    UnloadUnusedAssetsOperation* operation = CreateUnloadUnusedAssetsOperation(true, false);
    ASSERT_NE(GetPreloadManagerPtr(), nullptr);
    EXPECT_EQ(operation->GetRefCount(), 2) << "the creator's and the queue's";
    GetPreloadManagerHooks().sleep = [](double) {};
    GetPreloadManager().WaitUntilIdle();
    EXPECT_TRUE(operation->IsDone());
    operation->Release();
    ReleasePreloadManager();
    GetPreloadManagerHooks() = PreloadManagerHooks();
}

// Without hooks of their own, start-up registers both settings managers,
// the asset-bundle module and the scene manager,
// prints the engine's version and fills the built-in index once; graphics
// clean-up empties it again.
TEST_F(EngineInitializationTest, SettingsServicesAreWiredWithoutHooks)
{
    GetEngineInitializationHooks() = EngineInitializationHooks();
    ASSERT_TRUE(InitializeEngineNoGraphics());
    m_EngineRunning = true;
    EXPECT_NE(FindTypeByName("PlayerSettings"), nullptr);
    EXPECT_NE(FindTypeByName("BuildSettings"), nullptr);
    EXPECT_NE(FindTypeByName("AssetBundle"), nullptr);
    EXPECT_NE(GetAssetBundleInterface(), nullptr) << "the asset-bundle module is initialised";
    EXPECT_NE(FindTypeByName("PreloadData"), nullptr);
    ASSERT_NE(GetRuntimeSceneManager(), nullptr);
    EXPECT_EQ(&GetSceneManager(), static_cast<ISceneManager*>(GetRuntimeSceneManager())) << "the bindings' scene manager";
    ASSERT_TRUE(InitializeEngineGraphics());
    EXPECT_EQ(EngineTestConsoleCount(std::string("Initialize engine version: ") + GetEngineVersionText() + "\n"), 1);
    const size_t filled = GetBuiltinResourceManager().GetEntries().size();
    EXPECT_GT(filled, 0u);
    ASSERT_TRUE(InitializeEngineGraphics());
    EXPECT_EQ(GetBuiltinResourceManager().GetEntries().size(), filled);

    Stop();
    EXPECT_TRUE(GetBuiltinResourceManager().GetEntries().empty());
    EXPECT_EQ(GetAssetBundleInterface(), nullptr);
    EXPECT_EQ(GetRuntimeSceneManager(), nullptr);
}
