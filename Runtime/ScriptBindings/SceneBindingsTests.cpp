#include <gtest/gtest.h>
#include "Runtime/Interfaces/RegistrationLists.h"
#include "Runtime/Misc/LifecycleTestFixture.h"
#include "Runtime/Misc/AsyncOperation.h"
#include "Runtime/ScriptBindings/SceneBindings.h"
#include "Runtime/ScriptBindings/ScriptBindingRegistration.h"
#include "Runtime/ScriptBindings/ScriptBindingTestCalls.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Transform/SceneRootList.h"
#include "Runtime/Utilities/StringFormatting.h"

using namespace lifecycletests;

namespace LifecycleScripts
{
class GameObject;
class EngineObject;
} // namespace LifecycleScripts

namespace
{
// A scene: the transforms' root list (first, so a NuvexScene* is both)
// and what the scene manager keeps.
struct SceneRecord : transformtests::FakeScene
{
    int32_t handle = 0;
    std::string name;
    std::string path;
    int32_t buildIndex = -1;
    int32_t state = 2;
};

int s_OperationsDestroyed = 0;

class TestOperation : public AsyncOperation
{
public:
    explicit TestOperation(MemLabelId label) : AsyncOperation(label) {}
    ~TestOperation() override { ++s_OperationsDestroyed; }
    bool IsDone() const override { return false; }
    float GetProgress() const override { return 0.0f; }
};

class FakeScenes : public ISceneManager
{
public:
    static NuvexScene* AsScene(SceneRecord* s) { return reinterpret_cast<NuvexScene*>(static_cast<transformtests::FakeScene*>(s)); }
    static SceneRecord* Of(NuvexScene* s) { return static_cast<SceneRecord*>(reinterpret_cast<transformtests::FakeScene*>(s)); }

    NuvexScene* Find(const std::function<bool(SceneRecord&)>& match)
    {
        for (SceneRecord* s : scenes)
            if (match(*s))
                return AsScene(s);
        return nullptr;
    }
    NuvexScene* GetSceneByHandle(int32_t handle) override { return Find([&](SceneRecord& s) { return s.handle == handle; }); }
    NuvexScene* GetSceneByName(const char* name) override { return Find([&](SceneRecord& s) { return s.name == name; }); }
    NuvexScene* GetSceneByPath(const char* path) override
    {
        lookedUpPaths.push_back(path);
        return Find([&](SceneRecord& s) { return s.path == path; });
    }
    NuvexScene* GetSceneByBuildIndex(int32_t index) override { return Find([&](SceneRecord& s) { return s.buildIndex == index; }); }
    int32_t GetSceneHandle(NuvexScene* scene) override { return Of(scene)->handle; }
    const char* GetSceneName(NuvexScene* scene) override { return Of(scene)->name.c_str(); }
    int32_t GetLoadState(NuvexScene* scene) override { return Of(scene)->state; }
    NuvexScene* GetActiveScene() override { return active != nullptr ? AsScene(active) : nullptr; }
    NuvexScene* GetDontDestroyOnLoadScene() override { return AsScene(dontDestroy); }
    int32_t SetActiveScene(NuvexScene* scene) override
    {
        if (Of(scene) == active)
            return 0;
        active = Of(scene);
        return 1;
    }
    bool UnloadScene(NuvexScene* scene) override
    {
        unloaded.push_back(Of(scene)->name);
        return true;
    }
    AsyncOperation* LoadSceneAsync(const char* name, int32_t buildIndex, bool additive, bool mustCompleteNextFrame) override
    {
        loads.push_back(std::string(name) + " " + std::to_string(buildIndex) + (additive ? " additive" : " single") +
                        (mustCompleteNextFrame ? " next-frame" : ""));
        if (buildIndex < 0 && GetSceneByName(name) == nullptr)
        {
            ErrorString(FormatString("Scene '%s' couldn't be loaded because it has not been added to the build settings or "
                                     "the AssetBundle has not been loaded.\nTo add a scene to the build settings use the "
                                     "menu File->Build Settings...",
                                     name)
                            .c_str());
            return nullptr;
        }
        return NewAsyncOperation<TestOperation>(kMemDefault);
    }
    AsyncOperation* UnloadSceneAsync(NuvexScene* scene) override
    {
        unloaded.push_back(Of(scene)->name + " (async)");
        return NewAsyncOperation<TestOperation>(kMemDefault);
    }

    std::vector<SceneRecord*> scenes;
    SceneRecord* active = nullptr;
    SceneRecord* dontDestroy = nullptr;
    std::vector<std::string> lookedUpPaths;
    std::vector<std::string> unloaded;
    std::vector<std::string> loads;
};

class SceneBindings : public LifecycleTest
{
protected:
    void SetUp() override
    {
        LifecycleTest::SetUp();
        RegisterAllInternalCalls();
        m_Level1.handle = 7;
        m_Level1.name = "Level1";
        m_Level1.path = "Assets/Levels/Level1.nuvex";
        m_Level1.buildIndex = 0;
        m_Level2.handle = 9;
        m_Level2.name = "Level2";
        m_Level2.path = "Assets/Levels/Level2.nuvex";
        m_Level2.buildIndex = 1;
        m_Level2.state = 1;
        m_Kept.handle = 11;
        m_Kept.name = "DontDestroyOnLoad";
        m_Scenes.scenes = {&m_Level1, &m_Level2, &m_Kept};
        m_Scenes.active = &m_Level1;
        m_Scenes.dontDestroy = &m_Kept;
        SetSceneManager(&m_Scenes);
        transformtests::FakeSceneManager::s_Active = &m_Level1;
        ScriptBindingClasses classes;
        classes.asyncOperation = ScriptingClassOf<LifecycleScripts::EngineObject>();
        SetScriptBindingClasses(classes);
        m_Scripts.wrapperClass = ScriptingClassOf<LifecycleScripts::GameObject>();
        s_OperationsDestroyed = 0;
    }
    void TearDown() override
    {
        SetSceneManager(nullptr);
        SetScriptBindingClasses(ScriptBindingClasses());
        LifecycleTest::TearDown();
    }

    SceneRecord m_Level1;
    SceneRecord m_Level2;
    SceneRecord m_Kept;
    FakeScenes m_Scenes;
};
} // namespace

TEST_F(SceneBindings, SceneQueriesByHandle)
{
    EXPECT_FALSE(Scene_IsValidInternal(0));
    EXPECT_FALSE(Scene_IsValidInternal(8));
    EXPECT_TRUE(Scene_IsValidInternal(7));
    EXPECT_STREQ(Scene_GetNameInternal(9), "Level2");
    EXPECT_EQ(Scene_GetNameInternal(8), nullptr);
    EXPECT_TRUE(Scene_GetIsLoadedInternal(7));
    EXPECT_FALSE(Scene_GetIsLoadedInternal(9)) << "load state 1 is not loaded";
    EXPECT_FALSE(Scene_GetIsLoadedInternal(8));
    MakeGameObject("A");
    MakeGameObject("B");
    EXPECT_EQ(Scene_GetRootCountInternal(7), 2);
    EXPECT_EQ(Scene_GetRootCountInternal(8), 0);
    EXPECT_EQ(SceneManager_GetActiveScene_Injected(), 7);
    EXPECT_EQ(SceneManager_GetSceneByName_Injected("Level2"), 9);
    EXPECT_EQ(SceneManager_GetSceneByName_Injected("Nope"), 0);
}

TEST_F(SceneBindings, ScenePathsFromNames)
{
    struct Case
    {
        const char* name;
        const char* path;
    };
    const Case cases[] = {
        {"Arena", "Assets/Arena.nuvex"},
        {"Levels/Arena", "Assets/Levels/Arena.nuvex"},
        {"assets/Levels/Arena", "assets/Levels/Arena.nuvex"},
        {"Levels/Arena.NUVEX", "Assets/Levels/Arena.NUVEX"},
        {"", "Assets/.nuvex"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(ScenePathFromName(c.name).c_str(), c.path) << c.name;
}

TEST_F(SceneBindings, RootGameObjectsFillTheListGrowingItsStorage)
{
    GameObject* a = MakeGameObject("A");
    GameObject* b = MakeGameObject("B");
    GameObject* c = MakeGameObject("C");
    auto* list = ScriptNew<BindingTests::GameObjectList>();
    list->_items = ScriptNewArray<ScriptingObject*>(1);
    list->_version = 3;

    int32_t handle = 7;
    void* args[] = {&handle, list};
    ASSERT_EQ(BindingTests::Invoke("GetRootGameObjects", args), nullptr);
    ASSERT_EQ(list->_size, 3);
    EXPECT_EQ(list->_version, 4);
    ASSERT_GE(list->_items->Length(), 3) << "grown instead of written past its end";
    std::vector<Object*> natives;
    for (int i = 0; i < 3; ++i)
        natives.push_back(static_cast<Object*>(ScriptingObjectGetNativePtr((*list->_items)[i])));
    EXPECT_EQ(natives, (std::vector<Object*>{c, b, a})) << "in root-list order";

    // A list with room keeps its storage.
    ScriptingArrayOf<ScriptingObject*>* storage = list->_items;
    ASSERT_EQ(BindingTests::Invoke("GetRootGameObjects", args), nullptr);
    EXPECT_EQ(list->_items, storage);
    EXPECT_EQ(list->_version, 5);
}

TEST_F(SceneBindings, SetActiveSceneRaisesForScenesThatCannotBeActive)
{
    struct Case
    {
        int32_t handle;
        std::string message;
    };
    const Case cases[] = {
        {8, "SceneManager.SetActiveScene failed; invalid scene"},
        {11, "SceneManager.SetActiveScene failed; the internal DontDestroyOnLoad scene cannot be set active."},
        {9, "SceneManager.SetActiveScene failed; scene 'Level2' is not loaded and therefore cannot be set active"},
    };
    for (const Case& c : cases)
    {
        int32_t handle = c.handle;
        void* args[] = {&handle};
        ScriptingExceptionPtr exception = BindingTests::Invoke("SetActiveScene", args);
        EXPECT_EQ(BindingTests::ClassNameOf(exception), "ArgumentException") << c.handle;
        EXPECT_EQ(ScriptingExceptionGetMessage(exception), c.message);
    }
    m_Level2.state = 2;
    int32_t handle = 9;
    void* args[] = {&handle};
    ScriptingObjectPtr result = nullptr;
    EXPECT_EQ(BindingTests::Invoke("SetActiveScene", args, &result), nullptr);
    EXPECT_TRUE(*static_cast<bool*>(ScriptingObjectUnbox(result)));
    EXPECT_EQ(m_Scenes.active, &m_Level2);
}

TEST_F(SceneBindings, SynchronousUnloadIsRefusedDuringPhysicsCallbacksAsynchronousIsNot)
{
    ScriptingStringPtr name = ScriptingStringNew("Level1");
    int32_t index = -1;
    bool immediately = true;
    void* args[] = {name, &index, &immediately};
    SetExecutionRestrictions(kForbidDestroyImmediate);
    ScriptingExceptionPtr exception = BindingTests::Invoke("UnloadScene", args);
    EXPECT_EQ(BindingTests::ClassNameOf(exception), "InvalidOperationException");
    EXPECT_EQ(ScriptingExceptionGetMessage(exception),
              "Scene cannot be unloaded synchronous during physics callbacks, use UnloadSceneAsync(...)");

    immediately = false;
    ScriptingObjectPtr operation = nullptr;
    EXPECT_EQ(BindingTests::Invoke("UnloadScene", args, &operation), nullptr);
    ASSERT_NE(operation, nullptr);
    EXPECT_TRUE(BindingTests::Calls::s_UnloadSuccess);
    EXPECT_EQ(m_Scenes.unloaded, (std::vector<std::string>{"Level1 (async)"}));
    SetExecutionRestrictions(kNoRestriction);

    // The managed object's finaliser gives the operation up.
    AsyncOperation_InternalDestroy(static_cast<AsyncOperation*>(ScriptingObjectGetNativePtr(operation)));
    EXPECT_EQ(s_OperationsDestroyed, 1);
}

TEST_F(SceneBindings, UnloadFindsScenesByNamePathOrBuildIndex)
{
    struct Case
    {
        const char* name;
        int32_t index;
        std::string unloaded;
    };
    const Case cases[] = {
        {"Level2", -1, "Level2"},
        {"Levels/Level1", -1, "Level1"},
        {"ignored", 1, "Level2"},
    };
    for (const Case& c : cases)
    {
        m_Scenes.unloaded.clear();
        ScriptingStringPtr name = ScriptingStringNew(c.name);
        int32_t index = c.index;
        bool immediately = true;
        void* args[] = {name, &index, &immediately};
        BindingTests::Calls::s_UnloadSuccess = false;
        EXPECT_EQ(BindingTests::Invoke("UnloadScene", args), nullptr) << c.name;
        EXPECT_TRUE(BindingTests::Calls::s_UnloadSuccess);
        EXPECT_EQ(m_Scenes.unloaded, (std::vector<std::string>{c.unloaded}));
    }
    EXPECT_EQ(m_Scenes.lookedUpPaths, (std::vector<std::string>{"Assets/Levels/Level1.nuvex"}));

    ScriptingStringPtr name = ScriptingStringNew("Missing");
    int32_t index = -1;
    bool immediately = false;
    void* args[] = {name, &index, &immediately};
    ScriptingExceptionPtr exception = BindingTests::Invoke("UnloadScene", args);
    EXPECT_EQ(BindingTests::ClassNameOf(exception), "ArgumentException");
    EXPECT_EQ(ScriptingExceptionGetMessage(exception), "Scene to unload is invalid");
}

TEST_F(SceneBindings, RootGameObjectsOfAnUnknownSceneLeaveTheListEmpty)
{
    MakeGameObject("A");
    MakeGameObject("B");
    auto* list = ScriptNew<BindingTests::GameObjectList>();
    list->_items = ScriptNewArray<ScriptingObject*>(4);
    list->_version = 1;
    int32_t handle = 7;
    void* args[] = {&handle, list};
    ASSERT_EQ(BindingTests::Invoke("GetRootGameObjects", args), nullptr);
    ASSERT_EQ(list->_size, 2);

    for (int32_t unknown : {8, 0})
    {
        handle = unknown;
        const int32_t version = list->_version;
        ASSERT_EQ(BindingTests::Invoke("GetRootGameObjects", args), nullptr);
        EXPECT_EQ(list->_size, 0) << unknown;
        EXPECT_EQ(list->_version, version + 1);
        EXPECT_EQ((*list->_items)[0], nullptr) << "stale entries cleared";
    }
}

TEST_F(SceneBindings, SceneLoadsAreWrappedAndAFailedLoadIsNullAfterTheLoadersLog)
{
    ScriptingExceptionPtr exception = nullptr;
    ScriptingObjectPtr operation = SceneManager_LoadSceneAsyncNameIndexInternal("Level2", -1, true, true, &exception);
    ASSERT_NE(operation, nullptr);
    EXPECT_EQ(exception, nullptr);
    ScriptingObjectPtr byIndex = SceneManager_LoadSceneAsyncNameIndexInternal("", 1, false, false, &exception);
    ASSERT_NE(byIndex, nullptr);
    // What the managed objects' finalisers do.
    for (ScriptingObjectPtr wrapper : {operation, byIndex})
        AsyncOperation_InternalDestroy(static_cast<AsyncOperation*>(ScriptingObjectGetNativePtr(wrapper)));
    EXPECT_EQ(s_OperationsDestroyed, 2);

    m_Log.Clear();
    EXPECT_EQ(SceneManager_LoadSceneAsyncNameIndexInternal("Nowhere", -1, false, false, &exception), nullptr);
    EXPECT_EQ(exception, nullptr) << "a failed load is a log entry, not an exception";
    ASSERT_EQ(m_Log.Entries().size(), 1u);
    EXPECT_EQ(m_Log.Entries()[0].message.rfind("Scene 'Nowhere' couldn't be loaded", 0), 0u);
    EXPECT_EQ(m_Scenes.loads,
              (std::vector<std::string>{"Level2 -1 additive next-frame", " 1 single", "Nowhere -1 single"}));
}
