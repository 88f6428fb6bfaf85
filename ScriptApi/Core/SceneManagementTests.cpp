#include "ScriptApi/Core/SceneManagement.h"
#include <gtest/gtest.h>
#include <map>
#include <string>
#include "Runtime/Scripting/ScriptCollections.h"
#include "ScriptApi/Core/AsyncOperation.h"
#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/Core/SceneTestNatives.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

using NuvexEngine::SceneManagement::LoadSceneMode;
using NuvexEngine::SceneManagement::Scene;
using NuvexEngine::SceneManagement::SceneManager;
using ScriptApiTestSupport::RaisedBy;
using ScriptApiTestSupport::Utf8;

namespace SceneManagementTest
{
std::string& SceneTrace()
{
    static std::string trace;
    return trace;
}

class SceneListener : public ScriptingObject
{
public:
    void OnLoaded(Scene scene, LoadSceneMode mode)
    {
        SceneTrace() += "loaded(" + std::to_string(scene.m_Handle) + "," + std::to_string(static_cast<int>(mode)) + ") ";
    }
    void OnUnloaded(Scene scene) { SceneTrace() += "unloaded(" + std::to_string(scene.m_Handle) + ") "; }
    void OnChanged(Scene previous, Scene next)
    {
        SceneTrace() += "changed(" + std::to_string(previous.m_Handle) + "," + std::to_string(next.m_Handle) + ") ";
    }
};
}  // namespace SceneManagementTest

NUVEX_SCRIPT_CLASS(SceneManagementTest::SceneListener, ScriptingObject, "SceneManagement.Tests.dll", "Tests", "SceneListener");
NUVEX_SCRIPT_METHOD(SceneManagementTest::SceneListener, OnLoaded);
NUVEX_SCRIPT_METHOD(SceneManagementTest::SceneListener, OnUnloaded);
NUVEX_SCRIPT_METHOD(SceneManagementTest::SceneListener, OnChanged);

namespace
{
using scenetestnatives::Hooks;
using SceneManagementTest::SceneTrace;

// Handle 5: a loaded scene "Stadium" with two roots; 6: valid but not loaded
// and without roots; anything else names no scene.
class SceneManagementFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        scenetestnatives::RegisterSceneTestNatives();
        SceneTrace().clear();
        m_Root0 = static_cast<NuvexEngine::GameObject*>(ScriptingObjectNew(ScriptingClassOf<NuvexEngine::GameObject>()));
        m_Root1 = static_cast<NuvexEngine::GameObject*>(ScriptingObjectNew(ScriptingClassOf<NuvexEngine::GameObject>()));
        Hooks().isValid = [](int32_t h) { return h == 5 || h == 6; };
        Hooks().name = [](int32_t h) { return h == 5 ? ScriptingStringNew("Stadium") : h == 6 ? ScriptingStringNew("Locker") : nullptr; };
        Hooks().isLoaded = [](int32_t h) { return h == 5; };
        Hooks().rootCount = [](int32_t h) { return h == 5 ? 2 : 0; };
        Hooks().roots = [this](int32_t h, ScriptingObjectPtr list) {
            SceneTrace() += "roots(" + std::to_string(h) + ") ";
            auto* typed = static_cast<ScriptingListOf<NuvexEngine::GameObject*>*>(list);
            ScriptListAdd(typed, m_Root0);
            ScriptListAdd(typed, m_Root1);
        };
        Hooks().load = [](ScriptingStringPtr name, int32_t index, bool additive, bool nextFrame) -> ScriptingObjectPtr {
            SceneTrace() += "load(" + Utf8(name) + "," + std::to_string(index) + "," + (additive ? "additive" : "single") + "," +
                            (nextFrame ? "next-frame" : "later") + ") ";
            return nullptr;  // as for a name the build does not know
        };
        SceneManager::sceneLoaded = nullptr;
        SceneManager::sceneUnloaded = nullptr;
        SceneManager::activeSceneChanged = nullptr;
    }
    void TearDown() override
    {
        SceneManager::sceneLoaded = nullptr;
        SceneManager::sceneUnloaded = nullptr;
        SceneManager::activeSceneChanged = nullptr;
    }

    NuvexEngine::GameObject* m_Root0 = nullptr;
    NuvexEngine::GameObject* m_Root1 = nullptr;
};

TEST_F(SceneManagementFixture, QueriesAskTheEngineWithTheHandleEveryTime)
{
    struct Case
    {
        int32_t handle;
        bool valid;
        const char* name;
        bool loaded;
        int32_t roots;
    };
    for (const Case& c : {Case{5, true, "Stadium", true, 2}, Case{6, true, "Locker", false, 0}, Case{0, false, "(null)", false, 0},
                          Case{77, false, "(null)", false, 0}})
    {
        const Scene scene{c.handle};
        EXPECT_EQ(scene.get_handle(), c.handle);
        EXPECT_EQ(scene.IsValid(), c.valid) << c.handle;
        EXPECT_EQ(Utf8(scene.get_name()), c.name) << c.handle;
        EXPECT_EQ(scene.get_isLoaded(), c.loaded) << c.handle;
        EXPECT_EQ(scene.get_rootCount(), c.roots) << c.handle;
        EXPECT_EQ(scene.GetHashCode(), c.handle);
    }
    Hooks().isValid = [](int32_t) { return false; };
    EXPECT_FALSE(Scene{5}.IsValid()) << "nothing is cached: an unloaded scene answers as no scene";
}

TEST_F(SceneManagementFixture, EqualityIsByHandleAndOnlyForBoxedScenes)
{
    const Scene a{5};
    EXPECT_TRUE(Scene::op_Equality(a, Scene{5}));
    EXPECT_TRUE(Scene::op_Inequality(a, Scene{6}));
    EXPECT_TRUE(a.Equals(ScriptingObjectBox(ScriptingClassOf<Scene>(), &a)));
    const Scene other{6};
    EXPECT_FALSE(a.Equals(ScriptingObjectBox(ScriptingClassOf<Scene>(), &other)));
    EXPECT_FALSE(a.Equals(nullptr));
    EXPECT_FALSE(a.Equals(ScriptBox(int32_t{5}))) << "a boxed integer of the same value is no scene";
}

TEST_F(SceneManagementFixture, LoadsPassNameIndexMinusOneAdditiveOnlyForModeOne)
{
    SceneManager::LoadScene(ScriptingStringNew("Title"));
    SceneManager::LoadScene(ScriptingStringNew("Field"), LoadSceneMode::Additive);
    EXPECT_EQ(SceneManager::LoadSceneAsync(ScriptingStringNew("Nowhere")), nullptr) << "the engine started no load";
    SceneManager::LoadSceneAsync(ScriptingStringNew("Match"), LoadSceneMode::Additive);
    SceneManager::LoadSceneAsync(ScriptingStringNew("Odd"), static_cast<LoadSceneMode>(2));
    EXPECT_EQ(SceneTrace(),
              "load(Title,-1,single,next-frame) load(Field,-1,additive,next-frame) load(Nowhere,-1,single,later) "
              "load(Match,-1,additive,later) load(Odd,-1,single,later) ");
}

TEST_F(SceneManagementFixture, ActiveSceneByNameAndUnloadGoThroughTheEngine)
{
    Hooks().activeScene = [] { return 5; };
    Hooks().sceneByName = [](ScriptingStringPtr name) { return Utf8(name) == "Stadium" ? 5 : 0; };
    int32_t activated = -1;
    Hooks().setActiveScene = [&](int32_t h) {
        if (h == 0)
            ScriptingRaiseArgumentException("SceneManager.SetActiveScene failed; invalid scene");
        activated = h;
        return true;
    };
    bool* seenSuccess = nullptr;
    Hooks().unload = [&](ScriptingStringPtr name, int32_t index, bool immediately, bool* outSuccess) -> ScriptingObjectPtr {
        SceneTrace() += "unload(" + Utf8(name) + "," + std::to_string(index) + "," + (immediately ? "now" : "async") + "," +
                        (*outSuccess ? "true" : "false") + ") ";
        seenSuccess = outSuccess;
        *outSuccess = true;
        return nullptr;
    };

    EXPECT_EQ(SceneManager::GetActiveScene().m_Handle, 5);
    EXPECT_EQ(SceneManager::GetSceneByName(ScriptingStringNew("Stadium")).m_Handle, 5);
    EXPECT_EQ(SceneManager::GetSceneByName(ScriptingStringNew("Bullpen")).m_Handle, 0);
    EXPECT_TRUE(SceneManager::SetActiveScene(Scene{5}));
    EXPECT_EQ(activated, 5);
    EXPECT_EQ(RaisedBy([] { SceneManager::SetActiveScene(SceneManager::GetSceneByName(ScriptingStringNew("Bullpen"))); }),
              "ArgumentException: SceneManager.SetActiveScene failed; invalid scene");
    SceneManager::UnloadSceneAsync(ScriptingStringNew("Stadium"));
    EXPECT_EQ(SceneTrace(), "unload(Stadium,-1,async,false) ") << "the success flag starts false and is dropped";
    EXPECT_NE(seenSuccess, nullptr);
}

TEST_F(SceneManagementFixture, RootGameObjectsRaiseCapacityThenClearThenCheckThenFill)
{
    auto* list = ScriptListNew<NuvexEngine::GameObject*>(0);
    ScriptListAdd(list, m_Root1);
    ASSERT_EQ(ScriptListCapacity(list), 4);

    Hooks().rootCount = [](int32_t) { return 9; };  // an invalid scene still reports a count here
    EXPECT_EQ(RaisedBy([&] { Scene{0}.GetRootGameObjects(list); }).rfind("ArgumentException: ", 0), 0u);
    EXPECT_EQ(ScriptListCapacity(list), 9) << "the capacity was raised before the check";
    EXPECT_EQ(ScriptListCount(list), 0) << "and the list cleared";
    EXPECT_EQ(SceneTrace(), "");

    Hooks().rootCount = [](int32_t h) { return h == 5 ? 2 : 0; };
    ScriptListAdd(list, m_Root1);
    Scene{5}.GetRootGameObjects(list);
    ASSERT_EQ(ScriptListCount(list), 2);
    EXPECT_EQ(ScriptListGet(list, 0), m_Root0);
    EXPECT_EQ(ScriptListGet(list, 1), m_Root1);

    const int32_t capacity = ScriptListCapacity(list);
    Scene{6}.GetRootGameObjects(list);
    EXPECT_EQ(ScriptListCount(list), 0) << "a loaded-or-playing scene without roots leaves the list empty";
    EXPECT_EQ(ScriptListCapacity(list), capacity);
    EXPECT_EQ(SceneTrace(), "roots(5) ") << "the engine is not asked for a scene without roots";

    EXPECT_EQ(RaisedBy([] { Scene{5}.GetRootGameObjects(static_cast<ScriptingListOf<NuvexEngine::GameObject*>*>(nullptr)); }),
              "NullReferenceException: ");
}

TEST_F(SceneManagementFixture, RootGameObjectsWithoutAListAnswerANewArray)
{
    ScriptingArrayOf<NuvexEngine::GameObject*>* roots = Scene{5}.GetRootGameObjects();
    ASSERT_EQ(roots->Length(), 2);
    EXPECT_EQ((*roots)[0], m_Root0);
    EXPECT_EQ((*roots)[1], m_Root1);
    EXPECT_EQ(Scene{6}.GetRootGameObjects()->Length(), 0);
    EXPECT_EQ(RaisedBy([] { Scene{0}.GetRootGameObjects(); }).rfind("ArgumentException: ", 0), 0u);
}

TEST_F(SceneManagementFixture, EventsReachTheirSubscribersAndNothingWithout)
{
    EXPECT_EQ(RaisedBy([] {
                  SceneManager::Internal_SceneLoaded(Scene{5}, LoadSceneMode::Additive);
                  SceneManager::Internal_SceneUnloaded(Scene{5});
                  SceneManager::Internal_ActiveSceneChanged(Scene{5}, Scene{6});
              }),
              "nothing raised");
    EXPECT_EQ(SceneTrace(), "");

    auto* listener = ScriptNew<SceneManagementTest::SceneListener>();
    auto make = [&]<class D>(D*, const char* method) {
        return static_cast<D*>(ScriptingDelegateCreate(ScriptingClassOf<D>(), listener,
                                                       ScriptingFindMethodByName(ScriptingObjectGetClass(listener), method)));
    };
    auto* loaded = make(static_cast<SceneManager::SceneLoadedHandler*>(nullptr), "OnLoaded");
    SceneManager::add_sceneLoaded(loaded);
    SceneManager::add_sceneUnloaded(make(static_cast<SceneManager::SceneUnloadedHandler*>(nullptr), "OnUnloaded"));
    SceneManager::add_activeSceneChanged(make(static_cast<SceneManager::ActiveSceneChangedHandler*>(nullptr), "OnChanged"));
    SceneManager::Internal_SceneLoaded(Scene{5}, LoadSceneMode::Additive);
    SceneManager::Internal_SceneUnloaded(Scene{6});
    SceneManager::Internal_ActiveSceneChanged(Scene{5}, Scene{6});
    EXPECT_EQ(SceneTrace(), "loaded(5,1) unloaded(6) changed(5,6) ");
    SceneManager::remove_sceneLoaded(loaded);
    EXPECT_EQ(SceneManager::sceneLoaded, nullptr);
}
}  // namespace
