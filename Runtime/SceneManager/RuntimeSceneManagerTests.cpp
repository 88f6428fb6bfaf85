#include "Runtime/SceneManager/RuntimeSceneManager.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>
#include "Runtime/BaseClasses/AwakeFromLoadQueue.h"
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/GlobalCallbacks.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/Misc/AsyncOperation.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/Misc/LifecycleTestFixture.h"
#include "Runtime/PreloadManager/PreloadManager.h"
#include "Runtime/Scripting/CoreScriptingClasses.h"
#include "Runtime/Scripting/ScriptClass.h"
#include "Runtime/SceneManager/SceneOperations.h"
#include <thread>

namespace SceneTestScripts
{
// The script side of scene changes, as the engine's core module declares it.
class SceneManager : public ScriptingObject
{
public:
    static void Internal_SceneLoaded(int32_t handle, int32_t mode)
    {
        s_Calls.push_back("loaded " + std::to_string(handle) + " " + std::to_string(mode));
    }
    static void Internal_SceneUnloaded(int32_t handle) { s_Calls.push_back("unloaded " + std::to_string(handle)); }
    static void Internal_ActiveSceneChanged(int32_t previous, int32_t next)
    {
        s_Calls.push_back("active " + std::to_string(previous) + " " + std::to_string(next));
    }
    static inline std::vector<std::string> s_Calls;
};
} // namespace SceneTestScripts

NUVEX_SCRIPT_CLASS(SceneTestScripts::SceneManager, ScriptingObject, "NuvexEngine.CoreModule.dll",
                   "NuvexEngine.SceneManagement", "SceneManager");
NUVEX_SCRIPT_METHOD(SceneTestScripts::SceneManager, Internal_SceneLoaded);
NUVEX_SCRIPT_METHOD(SceneTestScripts::SceneManager, Internal_SceneUnloaded);
NUVEX_SCRIPT_METHOD(SceneTestScripts::SceneManager, Internal_ActiveSceneChanged);

namespace
{
using namespace lifecycletests;

// A level manager for slot 24, so that scenes get one by default.
class SceneTestRenderSettings : public LevelGameManager
{
public:
    SceneTestRenderSettings(MemLabelId label, ObjectCreationMode mode) : LevelGameManager(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<SceneTestRenderSettings>(); }
    void SetName(const char* name) override { m_TestName = name; }
    const char* GetName() const override { return m_TestName.c_str(); }
    void Reset() override { ++resets; }
    void PostLoadSetup(int32_t mode) override { postLoadModes.push_back(mode); }
    std::string m_TestName;
    int32_t resets = 0;
    std::vector<int32_t> postLoadModes;
};

// A load operation that only records its creation.
class SceneTestLoadOperation : public PreloadManagerOperation
{
public:
    SceneTestLoadOperation(MemLabelId label, NuvexScene& scene, int32_t kind)
        : PreloadManagerOperation(label), m_Scene(scene), m_Kind(kind)
    {
        m_Scene.AddRef();
    }
    ~SceneTestLoadOperation() override { m_Scene.Release(); }
    void RunOnPreloadThread() override {}
    NuvexScene& m_Scene;
    int32_t m_Kind;
};

struct SceneTestEvents
{
    static inline std::vector<std::string> s_Heard;
    static inline int32_t s_UnusedUnloads = 0;
    static void ActiveChanged(NuvexScene* previous, NuvexScene* next)
    {
        s_Heard.push_back("active " + std::to_string(previous != nullptr ? previous->GetHandle() : 0) + " " +
                          std::to_string(next != nullptr ? next->GetHandle() : 0));
    }
    static void Unloaded(int32_t handle) { s_Heard.push_back("unloaded " + std::to_string(handle)); }
    static void RootAdded(GameObject& go) { s_Heard.push_back(std::string("root ") + go.GetName()); }
    static void Merged(NuvexScene*, NuvexScene*) { s_Heard.push_back("merged"); }
    static PreloadManagerOperation* Factory(NuvexScene& scene, const char*, int32_t kind, bool)
    {
        return NewAsyncOperation<SceneTestLoadOperation>(kMemFile, scene, kind);
    }
    static void QueueUnusedUnload() { ++s_UnusedUnloads; }
};

class RuntimeSceneManagerTest : public LifecycleTest
{
protected:
    void RegisterTypes() override
    {
        RegisterNativeClass<SceneTestRenderSettings, LevelGameManager>({"RenderSettings", "", "Tests", 104});
        RegisterBuildSettingsClass();
    }
    void SetUp() override
    {
        LifecycleTest::SetUp();
        SceneTestEvents::s_Heard.clear();
        SceneTestEvents::s_UnusedUnloads = 0;
        CreateRuntimeSceneManager();
        m_Manager = GetRuntimeSceneManager();
        GlobalCallbacks& callbacks = GetGlobalCallbacks();
        callbacks.activeSceneChanged.Register(&SceneTestEvents::ActiveChanged);
        callbacks.sceneUnloaded.Register(&SceneTestEvents::Unloaded);
        callbacks.rootAddedToScene.Register(&SceneTestEvents::RootAdded);
        callbacks.scenesMerged.Register(&SceneTestEvents::Merged);
        SetLoadSceneOperationFactory(&SceneTestEvents::Factory);
        SetUnusedAssetUnloadQueue(&SceneTestEvents::QueueUnusedUnload);
    }
    void TearDown() override
    {
        GlobalCallbacks& callbacks = GetGlobalCallbacks();
        callbacks.activeSceneChanged.Unregister(&SceneTestEvents::ActiveChanged);
        callbacks.sceneUnloaded.Unregister(&SceneTestEvents::Unloaded);
        callbacks.rootAddedToScene.Unregister(&SceneTestEvents::RootAdded);
        callbacks.scenesMerged.Unregister(&SceneTestEvents::Merged);
        SetLoadSceneOperationFactory(nullptr);
        SetUnusedAssetUnloadQueue(nullptr);
        ReleaseRuntimeSceneManager();
        LifecycleTest::TearDown();
    }

    // A scene loaded the way a load operation's activation leaves it.
    NuvexScene* LoadedScene(const char* path, int32_t buildIndex, int32_t kind = 1)
    {
        SceneLoadInfo info;
        info.path = path;
        info.levelFile = "level";
        info.buildIndex = buildIndex;
        NuvexScene* scene = nullptr;
        PreloadManagerOperation* operation = m_Manager->CreateSceneAndLoad(info, kind, false, &scene);
        m_Manager->PushSceneBeingActivated(*scene);
        AwakeFromLoadQueue queue(kMemTempAlloc);
        m_Manager->RegisterLevelManagers(*scene, queue);
        m_Manager->SceneLoaded(*scene, kind);
        operation->Release();
        return scene;
    }
    GameObject* RootIn(NuvexScene& scene, const char* name)
    {
        GameObject* go = MakeGameObject(name);
        m_Manager->RemoveRootFromScene(TransformOf(*go));
        m_Manager->AddRootToScene(scene, TransformOf(*go));
        return go;
    }

    RuntimeSceneManager* m_Manager = nullptr;
};

TEST_F(RuntimeSceneManagerTest, InstallsItselfAndKeepsTheDontDestroyOnLoadScene)
{
    EXPECT_EQ(m_Manager, &GetSceneManager());
    NuvexScene* kept = m_Manager->GetDontDestroyOnLoadScene();
    EXPECT_STREQ("DontDestroyOnLoad", kept->GetPath().c_str());
    EXPECT_STREQ("DontDestroyOnLoad", kept->GetName().c_str());
    EXPECT_EQ(kSceneLoaded, kept->GetLoadState());
    EXPECT_EQ(-1, kept->GetBuildIndex());
    EXPECT_EQ(kept, m_Manager->GetSceneByHandle(kept->GetHandle()));
    EXPECT_EQ(0u, m_Manager->GetSceneCount());
    EXPECT_EQ(0, m_Manager->SetActiveScene(kept));
}

TEST_F(RuntimeSceneManagerTest, ScenesGetFreshHandlesNamesAndLookups)
{
    NuvexScene* a = LoadedScene("Assets/Scenes/Main.nuvex", 0);
    NuvexScene* b = LoadedScene("Assets/Other/Shop.nuvex", 3);
    EXPECT_LT(a->GetHandle(), 0);
    EXPECT_NE(a->GetHandle(), b->GetHandle());
    EXPECT_STREQ("Main", a->GetName().c_str());
    EXPECT_EQ(a, m_Manager->GetSceneByName("main"));
    EXPECT_EQ(nullptr, m_Manager->GetSceneByName("Mai"));
    EXPECT_EQ(nullptr, m_Manager->GetSceneByName("Scenes/Main"));
    EXPECT_EQ(b, m_Manager->GetSceneByPath("Assets/Other/Shop.nuvex"));
    EXPECT_EQ(nullptr, m_Manager->GetSceneByPath("assets/other/shop.nuvex"));
    EXPECT_EQ(b, m_Manager->GetSceneByBuildIndex(3));
    EXPECT_EQ(b, m_Manager->GetSceneByHandle(b->GetHandle()));
    EXPECT_EQ(nullptr, m_Manager->GetSceneByHandle(0));
    // The first loaded scene became active; an additive one does not take over.
    EXPECT_EQ(a, m_Manager->GetActiveScene());
}

TEST_F(RuntimeSceneManagerTest, LoadingTakesReferencesAndQueuesUnusedAssetUnloadForKinds0And3)
{
    const int32_t kinds[] = {0, 1, 2, 3, 4, 5};
    for (int32_t kind : kinds)
    {
        SceneTestEvents::s_UnusedUnloads = 0;
        SceneLoadInfo info;
        info.path = "Assets/A.nuvex";
        NuvexScene* scene = nullptr;
        PreloadManagerOperation* operation = m_Manager->CreateSceneAndLoad(info, kind, false, &scene);
        ASSERT_NE(nullptr, operation);
        EXPECT_EQ(kSceneLoading, scene->GetLoadState());
        // The scenes list, the loading list and the operation.
        EXPECT_EQ(3, scene->GetRefCount());
        EXPECT_EQ(kind == 0 || kind == 3 ? 1 : 0, SceneTestEvents::s_UnusedUnloads) << kind;
        EXPECT_EQ(kind, static_cast<SceneTestLoadOperation*>(operation)->m_Kind);
        operation->Release();
        EXPECT_EQ(2, scene->GetRefCount());
    }
    EXPECT_EQ(6u, m_Manager->GetLoadingSceneCount());
    m_Manager->AbortLoadingScenes();
    EXPECT_EQ(0u, m_Manager->GetLoadingSceneCount());
    EXPECT_EQ(0u, m_Manager->GetSceneCount());
}

TEST_F(RuntimeSceneManagerTest, SceneLoadInfoAndTheThreeLoadErrors)
{
    BuildSettings* settings = Make<BuildSettings>();
    settings->GetDataForEditing().scenes.push_back(core::string("Assets/Scenes/Main.nuvex"));
    settings->GetDataForEditing().scenes.push_back(core::string("Assets/Scenes/Shop.nuvex"));
    settings->RefreshLevelFileNames();
    SetManagerBySlot(kBuildSettingsSlot, settings);
    SceneLoadInfo info;
    ASSERT_TRUE(m_Manager->GetSceneLoadInfo("Shop", -1, info));
    EXPECT_EQ(1, info.buildIndex);
    EXPECT_STREQ("Assets/Scenes/Shop.nuvex", info.path.c_str());
    EXPECT_STREQ("level1", info.levelFile.c_str());
    EXPECT_STREQ("sharedassets1.assets", info.sharedAssetsFile.c_str());
    ASSERT_TRUE(m_Manager->GetSceneLoadInfo(nullptr, 0, info));
    EXPECT_STREQ("level0", info.levelFile.c_str());

    m_Log.Clear();
    EXPECT_EQ(nullptr, m_Manager->LoadSceneAsync("", 2, 0, false));
    EXPECT_EQ(nullptr, m_Manager->LoadSceneAsync("Nowhere", -1, 0, false));
    EXPECT_EQ(nullptr, m_Manager->LoadSceneAsync("", -1, 0, false));
    ASSERT_EQ(3u, m_Log.Entries().size());
    EXPECT_EQ(0u, m_Log.Entries()[0].message.find("Scene with build index: 2 couldn't be loaded because it has not "
                                                  "been added to the build settings.\nTo add a scene"));
    EXPECT_EQ(0u, m_Log.Entries()[1].message.find("Scene 'Nowhere' couldn't be loaded because it has not been added "
                                                  "to the build settings or the AssetBundle has not been loaded."));
    EXPECT_EQ("Cannot load scene: Invalid scene name (empty string) and invalid build index -1",
              m_Log.Entries()[2].message);
    EXPECT_EQ(0u, m_Manager->GetSceneCount());

    AsyncOperation* operation = m_Manager->LoadSceneAsync("Main", -1, true, false);
    ASSERT_NE(nullptr, operation);
    EXPECT_EQ(1, static_cast<SceneTestLoadOperation*>(operation)->m_Kind);
    operation->Release();
}

TEST_F(RuntimeSceneManagerTest, DefaultLevelManagersAreNamedAfterTheirClassAndInstalled)
{
    NuvexScene* scene = LoadedScene("Assets/A.nuvex", 0);
    auto* manager = static_cast<SceneTestRenderSettings*>(scene->GetLevelManager(1));
    ASSERT_NE(nullptr, manager);
    EXPECT_EQ("RenderSettings", manager->m_TestName);
    EXPECT_EQ(1, manager->resets);
    EXPECT_EQ(std::vector<int32_t>{0}, manager->postLoadModes);
    EXPECT_EQ(nullptr, scene->GetLevelManager(0));
    EXPECT_EQ(manager, GetManagerBySlot(kRenderSettingsSlot));
}

TEST_F(RuntimeSceneManagerTest, ASecondManagerOfOneSlotIsReportedAndIgnored)
{
    NuvexScene* scene = m_Manager->CreateEmptyScene();
    auto* first = Make<SceneTestRenderSettings>();
    auto* second = Make<SceneTestRenderSettings>();
    AwakeFromLoadQueue queue(kMemTempAlloc);
    queue.Add(*first);
    queue.Add(*second);
    m_Log.Clear();
    m_Manager->RegisterLevelManagers(*scene, queue);
    EXPECT_EQ(first, scene->GetLevelManager(1));
    ASSERT_EQ(1u, m_Log.Entries().size());
    EXPECT_EQ("Multiple managers are loaded of type: RenderSettings", m_Log.Entries()[0].message);
}

TEST_F(RuntimeSceneManagerTest, SetActiveSceneNeedsALoadedSceneAndReportsTheChange)
{
    NuvexScene* a = m_Manager->CreateEmptySceneAndActivate();
    NuvexScene* b = m_Manager->CreateEmptyScene();
    SceneTestEvents::s_Heard.clear();
    EXPECT_EQ(0, m_Manager->SetActiveScene(a));
    EXPECT_EQ(1, m_Manager->SetActiveScene(b));
    EXPECT_EQ(b, m_Manager->GetActiveScene());
    EXPECT_EQ(GetManagerBySlot(kRenderSettingsSlot), b->GetLevelManager(1));
    ASSERT_EQ(1u, SceneTestEvents::s_Heard.size());
    EXPECT_EQ("active " + std::to_string(a->GetHandle()) + " " + std::to_string(b->GetHandle()),
              SceneTestEvents::s_Heard[0]);
    a->SetLoadState(kSceneUnloading);
    EXPECT_EQ(0, m_Manager->SetActiveScene(a));
    EXPECT_EQ(b, m_Manager->GetActiveScene());
}

TEST_F(RuntimeSceneManagerTest, TheLastLoadedSceneCannotBeUnloadedAndLoadingScenesSilently)
{
    NuvexScene* only = LoadedScene("Assets/Only.nuvex", 4);
    m_Log.Clear();
    EXPECT_FALSE(m_Manager->UnloadSceneNow(only));
    ASSERT_EQ(1u, m_Log.Entries().size());
    EXPECT_EQ("Unloading the last loaded scene Assets/Only.nuvex(build index: 4), is not supported. Please use "
              "SceneManager.LoadScene()/EditorSceneManager.OpenScene() to switch to another scene.",
              m_Log.Entries()[0].message);
    SceneLoadInfo info;
    NuvexScene* loading = nullptr;
    m_Manager->CreateSceneAndLoad(info, 1, false, &loading)->Release();
    m_Log.Clear();
    EXPECT_FALSE(m_Manager->CanUnloadScene(loading));
    EXPECT_FALSE(m_Manager->CanUnloadScene(m_Manager->GetDontDestroyOnLoadScene()));
    EXPECT_TRUE(m_Log.Entries().empty());
}

TEST_F(RuntimeSceneManagerTest, UnloadingDestroysRootsAndManagersAndMovesTheActiveScene)
{
    NuvexScene* a = LoadedScene("Assets/A.nuvex", 0);
    NuvexScene* b = LoadedScene("Assets/B.nuvex", 1);
    GameObject* first = RootIn(*a, "first");
    GameObject* second = RootIn(*a, "second");
    const int32_t ids[] = {first->GetInstanceID(), second->GetInstanceID(), a->GetLevelManagerID(1)};
    const int32_t handle = a->GetHandle();
    EXPECT_EQ(2, a->GetRootCount());
    SceneTestEvents::s_Heard.clear();
    EXPECT_TRUE(m_Manager->UnloadSceneNow(a));
    for (int32_t id : ids)
        EXPECT_FALSE(IsAlive(id)) << id;
    EXPECT_EQ(b, m_Manager->GetActiveScene());
    EXPECT_EQ(1u, m_Manager->GetSceneCount());
    EXPECT_EQ(nullptr, m_Manager->GetSceneByHandle(handle));
    bool heardUnload = false;
    for (const std::string& heard : SceneTestEvents::s_Heard)
        heardUnload |= heard == "unloaded " + std::to_string(handle);
    EXPECT_TRUE(heardUnload);
}

TEST_F(RuntimeSceneManagerTest, DontDestroyOnLoadMovesRootsOnlyAndWarnsForChildren)
{
    NuvexScene* scene = LoadedScene("Assets/A.nuvex", 0);
    GameObject* root = RootIn(*scene, "root");
    GameObject* child = MakeChild("child", *root);
    m_Log.Clear();
    EXPECT_FALSE(m_Manager->DontDestroyOnLoad(child));
    ASSERT_EQ(1u, m_Log.Entries().size());
    EXPECT_EQ("DontDestroyOnLoad only work for root GameObjects or components on root GameObjects.",
              m_Log.Entries()[0].message);
    EXPECT_FALSE(m_Manager->DontDestroyOnLoad(nullptr));
    SceneTestEvents::s_Heard.clear();
    EXPECT_TRUE(m_Manager->DontDestroyOnLoad(&TransformOf(*root)));
    EXPECT_EQ(0, scene->GetRootCount());
    EXPECT_EQ(1, m_Manager->GetDontDestroyOnLoadScene()->GetRootCount());
    EXPECT_EQ(std::vector<std::string>{"root root"}, SceneTestEvents::s_Heard);
    dynamic_array<int32_t> kept(kMemTempAlloc);
    m_Manager->CollectDontDestroyOnLoadObjects(kept);
    EXPECT_NE(kept.end(), std::find(kept.begin(), kept.end(), root->GetInstanceID()));
}

TEST_F(RuntimeSceneManagerTest, MergeMovesRootsThenUnloadsTheSource)
{
    NuvexScene* a = LoadedScene("Assets/A.nuvex", 0);
    NuvexScene* b = LoadedScene("Assets/B.nuvex", 1);
    GameObject* go = RootIn(*b, "moved");
    SceneTestEvents::s_Heard.clear();
    EXPECT_TRUE(m_Manager->MergeScenes(b, a));
    EXPECT_TRUE(IsAlive(go->GetInstanceID()));
    EXPECT_EQ(1, a->GetRootCount());
    EXPECT_EQ(1u, m_Manager->GetSceneCount());
    EXPECT_NE(std::find(SceneTestEvents::s_Heard.begin(), SceneTestEvents::s_Heard.end(), "merged"),
              SceneTestEvents::s_Heard.end());
}

TEST_F(RuntimeSceneManagerTest, DropScenesAfterWorldUnloadKeepsOnlyLoadingScenes)
{
    NuvexScene* a = LoadedScene("Assets/A.nuvex", 0);
    const int32_t handle = a->GetHandle();
    SceneLoadInfo info;
    NuvexScene* loading = nullptr;
    m_Manager->CreateSceneAndLoad(info, 0, false, &loading)->Release();
    SceneTestEvents::s_Heard.clear();
    m_Manager->DropScenesAfterWorldUnload();
    EXPECT_EQ(1u, m_Manager->GetSceneCount());
    EXPECT_EQ(loading, m_Manager->GetSceneAt(0));
    EXPECT_EQ(nullptr, m_Manager->GetActiveScene());
    EXPECT_EQ(std::vector<std::string>{"unloaded " + std::to_string(handle)}, SceneTestEvents::s_Heard);
    m_Manager->AbortLoadingScenes();
}

TEST_F(RuntimeSceneManagerTest, AnUnloadOperationUnloadsOnTheMainThreadWhenThePreloadManagerReachesIt)
{
    GetPreloadManagerHooks().sleep = [](double) { std::this_thread::yield(); };
    NuvexScene* a = LoadedScene("Assets/A.nuvex", 0);
    LoadedScene("Assets/B.nuvex", 1);
    const int32_t handle = a->GetHandle();
    AsyncOperation* operation = m_Manager->UnloadSceneAsync(a);
    ASSERT_NE(nullptr, operation);
    EXPECT_EQ(kSceneUnloading, a->GetLoadState());
    EXPECT_EQ(nullptr, m_Manager->UnloadSceneAsync(a)) << "already unloading";
    GetPreloadManager().WaitUntilIdle();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(1.0f, operation->GetProgress());
    EXPECT_EQ(nullptr, m_Manager->GetSceneByHandle(handle));
    operation->Release();
    // A scene gone before the operation runs: only the progress changes.
    UnloadSceneOperation gone(kMemDefault, handle);
    gone.FinishOnMainThread();
    EXPECT_EQ(1.0f, gone.GetProgress());
    ReleasePreloadManager();
    GetPreloadManagerHooks() = PreloadManagerHooks();
}

TEST_F(RuntimeSceneManagerTest, ScriptCodeHearsLoadsUnloadsAndActiveSceneChanges)
{
    BuildCoreScriptingClasses();
    SceneTestScripts::SceneManager::s_Calls.clear();
    NuvexScene* a = LoadedScene("Assets/A.nuvex", 0, 1);
    NuvexScene* b = LoadedScene("Assets/B.nuvex", 1, 1);
    const std::string ha = std::to_string(a->GetHandle());
    const std::string hb = std::to_string(b->GetHandle());
    m_Manager->SetActiveScene(b);
    m_Manager->UnloadSceneNow(a);
    ReleaseCoreScriptingClasses();
    const std::vector<std::string> expected = {"active 0 " + ha, "loaded " + ha + " 1", "loaded " + hb + " 1",
                                               "active " + ha + " " + hb, "unloaded " + ha};
    EXPECT_EQ(expected, SceneTestScripts::SceneManager::s_Calls);
}

TEST_F(RuntimeSceneManagerTest, TheSceneBeingActivatedIsActiveUntilOneIsSet)
{
    SceneLoadInfo info;
    info.path = "Assets/First.nuvex";
    NuvexScene* scene = nullptr;
    PreloadManagerOperation* operation = m_Manager->CreateSceneAndLoad(info, 2, true, &scene);
    EXPECT_EQ(nullptr, m_Manager->GetActiveScene());
    m_Manager->PushSceneBeingActivated(*scene);
    EXPECT_EQ(scene, m_Manager->GetActiveScene());
    EXPECT_EQ(scene, GetActiveSceneForTransforms());
    m_Manager->SceneLoaded(*scene, 2);
    EXPECT_EQ(kSceneLoaded, scene->GetLoadState());
    EXPECT_EQ(scene, m_Manager->GetActiveScene());
    EXPECT_EQ(0u, m_Manager->GetLoadingSceneCount());
    operation->Release();
    EXPECT_EQ(1, scene->GetRefCount());
}
TEST_F(RuntimeSceneManagerTest, RootsWokenDuringAnActivationJoinTheSceneBeingActivated)
{
    NuvexScene* active = LoadedScene("Assets/A.nuvex", 0);
    ASSERT_EQ(active, m_Manager->GetActiveScene());
    SceneLoadInfo info;
    info.path = "Assets/B.nuvex";
    NuvexScene* additive = nullptr;
    PreloadManagerOperation* operation = m_Manager->CreateSceneAndLoad(info, 1, false, &additive);
    EXPECT_EQ(active, GetSceneBeingLoadedForTransforms()) << "nothing is being activated";
    m_Manager->PushSceneBeingActivated(*additive);
    EXPECT_EQ(additive, m_Manager->GetSceneBeingActivated());
    EXPECT_EQ(additive, GetSceneBeingLoadedForTransforms()) << "not the active scene";
    EXPECT_EQ(active, GetActiveSceneForTransforms());
    m_Manager->SceneLoaded(*additive, 1);
    EXPECT_EQ(nullptr, m_Manager->GetSceneBeingActivated());
    operation->Release();
}
} // namespace
