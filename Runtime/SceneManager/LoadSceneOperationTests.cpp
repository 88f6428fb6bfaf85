#include "Runtime/SceneManager/LoadSceneOperation.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <string>
#include <thread>
#include <vector>
#include "Runtime/AsyncRead/AsyncReadManager.h"
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/GlobalCallbacks.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/File/FileSystemForTests.h"
#include "Runtime/Interfaces/ModuleInterfaces.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/Misc/LifecycleTestFixture.h"
#include "Runtime/PreloadManager/PreloadManager.h"
#include "Runtime/SceneManager/PreloadData.h"
#include "Runtime/SceneManager/RuntimeSceneManager.h"
#include "Runtime/Serialize/ClassIDRedirection.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Serialize/TransferEntries.h"
#include "Runtime/Utilities/PlatformShellForTests.h"
#include "Tools/SerializedFileWriter/SerializedFileWriter.h"

namespace sceneloadtests
{
// What the test's objects saw, in order.
inline std::vector<std::string>& Heard()
{
    static std::vector<std::string> s_Heard;
    return s_Heard;
}

// A stored object with a value that notes its post-load set-up and whether
// it was findable by instance ID then.
template<typename Base>
class Noting : public Base
{
public:
    Noting(MemLabelId label, ObjectCreationMode mode) : Base(label, mode) {}
    void PostLoadSetup(int32_t mode) override
    {
        Base::PostLoadSetup(mode);
        const bool registered = GetLoadedObjectByInstanceID(this->GetInstanceID()) == this;
        Heard().push_back(std::string(this->GetType()->className) + " " + std::to_string(m_Value) + " mode " +
                          std::to_string(mode) + (registered ? "" : " unregistered"));
    }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_Value, "m_Value");
    }
    int32_t m_Value = 0;
};

// Registered as "Texture": integrated one by one while the read goes on.
class SceneLoadTestAsset : public Noting<EditorExtension>
{
public:
    SceneLoadTestAsset(MemLabelId label, ObjectCreationMode mode) : Noting<EditorExtension>(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<SceneLoadTestAsset>(); }
    NUVEX_DECLARE_TRANSFER_ENTRIES
};
// A scene object: woken at activation.
class SceneLoadTestThing : public Noting<EditorExtension>
{
public:
    SceneLoadTestThing(MemLabelId label, ObjectCreationMode mode) : Noting<EditorExtension>(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<SceneLoadTestThing>(); }
    NUVEX_DECLARE_TRANSFER_ENTRIES
};
// A global game manager stored in a level file: never loaded by scenes.
class SceneLoadTestGlobal : public Noting<GlobalGameManager>
{
public:
    SceneLoadTestGlobal(MemLabelId label, ObjectCreationMode mode) : Noting<GlobalGameManager>(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<SceneLoadTestGlobal>(); }
    NUVEX_DECLARE_TRANSFER_ENTRIES
};
// The level manager of slot 24.
class SceneLoadTestRenderSettings : public Noting<LevelGameManager>
{
public:
    SceneLoadTestRenderSettings(MemLabelId label, ObjectCreationMode mode) : Noting<LevelGameManager>(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<SceneLoadTestRenderSettings>(); }
    NUVEX_DECLARE_TRANSFER_ENTRIES
};
// Hears "OnLevelWasLoaded".
class SceneLoadTestListener : public Nuvex::Component
{
public:
    SceneLoadTestListener(MemLabelId label, ObjectCreationMode mode) : Nuvex::Component(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<SceneLoadTestListener>(); }
    void OnLevelWasLoaded(int level)
    {
        Heard().push_back(std::string(GetName()) + " level " + std::to_string(level));
    }
};
} // namespace sceneloadtests

NUVEX_DEFINE_TRANSFER_ENTRIES(sceneloadtests::SceneLoadTestAsset)
NUVEX_DEFINE_TRANSFER_ENTRIES(sceneloadtests::SceneLoadTestThing)
NUVEX_DEFINE_TRANSFER_ENTRIES(sceneloadtests::SceneLoadTestGlobal)
NUVEX_DEFINE_TRANSFER_ENTRIES(sceneloadtests::SceneLoadTestRenderSettings)

namespace
{
using namespace lifecycletests;
using namespace sceneloadtests;
using namespace serializedfiletools;

constexpr int32_t kSceneLoadTestAssetID = 15401;
constexpr int32_t kSceneLoadTestThingID = 15402;
constexpr int32_t kSceneLoadTestGlobalID = 15403;
constexpr int32_t kSceneLoadTestRenderSettingsID = 104;

struct SceneLoadTestObject
{
    int64_t pathID;
    int32_t classID;
    int32_t value;
};

// The stand-in for engine clean-up's scene object unloading: every game
// object neither persistent nor protected is destroyed, then the emptied
// scenes are dropped.
void SceneLoadTestUnloadSceneObjects()
{
    ObjectPtrArray gameObjects(kMemTempAlloc);
    FindObjectsOfTypeIncludingDerived(TypeOf<GameObject>(), gameObjects, false);
    for (Object* object : gameObjects)
    {
        const bool isProtected = (object->GetHideFlags() & kSceneLoadProtectHideFlag) != 0;
        Heard().push_back(std::string("unload sees ") + object->GetName() + (isProtected ? " protected" : ""));
        if (!object->IsPersistent() && !isProtected)
            DestroyObjectHighLevelChecked(object, false);
    }
    GetRuntimeSceneManager()->DropScenesAfterWorldUnload();
}

void SceneLoadTestBeforeAwake(int32_t, AwakeFromLoadQueue& queue, int32_t kind)
{
    Heard().push_back("before awake " + std::to_string(queue.Size()) + " kind " + std::to_string(kind));
}
void SceneLoadTestAfterAwake(int32_t, AwakeFromLoadQueue&, int32_t kind)
{
    Heard().push_back("after awake kind " + std::to_string(kind));
}

struct SceneLoadTestTimings
{
    static inline std::vector<SceneLoadTimingRecord> s_Records;
    static inline std::vector<std::string> s_Names;
    static void Record(const SceneLoadTimingRecord* record, const core::string* name)
    {
        s_Records.push_back(*record);
        s_Names.push_back(name->c_str());
    }
};

void SceneLoadTestAppendInt32(std::vector<uint8_t>& out, int32_t value)
{
    uint8_t bytes[4];
    std::memcpy(bytes, &value, 4);
    out.insert(out.end(), bytes, bytes + 4);
}

class LoadSceneOperationTest : public LifecycleTest
{
protected:
    void RegisterTypes() override
    {
        RegisterPreloadDataClass();
        RegisterBuildSettingsClass();
        RegisterNativeClass<SceneLoadTestAsset, EditorExtension>({"Texture", "", "Tests", kSceneLoadTestAssetID});
        RegisterNativeClass<SceneLoadTestThing, EditorExtension>({"SceneLoadThing", "", "Tests", kSceneLoadTestThingID});
        RegisterNativeClass<SceneLoadTestGlobal, GlobalGameManager>({"SceneLoadGlobal", "", "Tests", kSceneLoadTestGlobalID});
        RegisterNativeClass<SceneLoadTestRenderSettings, LevelGameManager>(
            {"RenderSettings", "", "Tests", kSceneLoadTestRenderSettingsID});
        RegisterNativeClass<SceneLoadTestListener, Nuvex::Component>({"SceneLoadListener", "", "Tests", 15404});
    }
    void RegisterHandlers() override
    {
        RegisterMessageCallback<SceneLoadTestListener, int, &SceneLoadTestListener::OnLevelWasLoaded>(
            kOnLevelWasLoaded, TypeOf<int>());
    }
    void SetUp() override
    {
        LifecycleTest::SetUp();
        ASSERT_TRUE(m_Folder.IsValid());
        BuildClassIDRedirectionMap();
        CreateAsyncReadManager();
        InitPersistentManager();
        m_Persistent = GetPersistentManagerIfCreated();
        CreateRuntimeSceneManager();
        m_Scenes = GetRuntimeSceneManager();
        SetUnusedAssetUnloadQueue([] {});
        Heard().clear();
        SceneLoadTestTimings::s_Records.clear();
        SceneLoadTestTimings::s_Names.clear();
        GetSceneLoadHooks().unloadSceneObjects = &SceneLoadTestUnloadSceneObjects;
        GetPreloadManagerHooks().sleep = [](double) { std::this_thread::yield(); };
        GetGlobalCallbacks().beforeSceneAwake.Register(&SceneLoadTestBeforeAwake);
        GetGlobalCallbacks().afterSceneAwake.Register(&SceneLoadTestAfterAwake);
        GetSceneLoadTimings().Register(&SceneLoadTestTimings::Record);

        BuildSettings* settings = Make<BuildSettings>();
        for (const char* path : {"Assets/Scenes/Title.nuvex", "Assets/Scenes/Field.nuvex", "Assets/Scenes/Gone.nuvex"})
            settings->GetDataForEditing().scenes.push_back(core::string(path));
        settings->RefreshLevelFileNames();
        SetManagerBySlot(kBuildSettingsSlot, settings);
    }
    void TearDown() override
    {
        ReleasePreloadManager();
        GetPreloadManagerHooks() = PreloadManagerHooks();
        GetSceneLoadHooks() = SceneLoadHooks();
        GetGlobalCallbacks().beforeSceneAwake.Unregister(&SceneLoadTestBeforeAwake);
        GetGlobalCallbacks().afterSceneAwake.Unregister(&SceneLoadTestAfterAwake);
        GetSceneLoadTimings().Unregister(&SceneLoadTestTimings::Record);
        SetUnusedAssetUnloadQueue(nullptr);
        ReleaseRuntimeSceneManager();
        ObjectPtrArray objects(kMemTempAlloc);
        FindObjectsOfTypeIncludingDerived(TypeOf<Object>(), objects);
        for (Object* object : objects)
            DestroyObjectImmediateInternal(object);
        CleanupPersistentManager();
        ReleaseAsyncReadManager();
        ClearClassIDRedirectionMap();
        LifecycleTest::TearDown();
    }

    // A file of the test's stored classes (no type trees) under `name`,
    // reached by the engine under the same name.
    std::string WriteObjects(const std::string& name, const std::vector<SceneLoadTestObject>& objects,
                             const std::vector<std::string>& externals = {},
                             const std::vector<uint8_t>* preloadData = nullptr)
    {
        SerializedFileDescription d;
        d.version = 17;
        // Files without type trees are read only by the engine that wrote them.
        d.engineVersion = GetEngineVersionString();
        d.typeTrees = false;
        const int32_t classes[] = {kSceneLoadTestAssetID, kSceneLoadTestThingID, kSceneLoadTestGlobalID,
                                   kSceneLoadTestRenderSettingsID, PreloadData::kClassID};
        for (int32_t classID : classes)
        {
            WriterType type;
            type.classID = classID;
            d.types.push_back(type);
        }
        if (preloadData != nullptr)
        {
            WriterObject object;
            object.pathID = 1;
            object.typeIndex = 4;
            object.bytes = *preloadData;
            d.objects.push_back(object);
        }
        for (const SceneLoadTestObject& record : objects)
        {
            WriterObject object;
            object.pathID = record.pathID;
            for (int32_t i = 0; i < 4; ++i)
                if (classes[i] == record.classID)
                    object.typeIndex = i;
            const NativeTypeRecord* type = FindTypeByPersistentTypeID(record.classID);
            Object* made = ProduceObject(type, type, 0, kMemBaseObject, kCreateObjectDefault);
            SetStoredValue(*made, record.value);
            object.bytes = StoreObjectBytes(*made);
            DestroyObjectImmediateInternal(made);
            d.objects.push_back(object);
        }
        for (const std::string& path : externals)
        {
            WriterExternal external;
            external.path = path;
            d.externals.push_back(external);
        }
        const std::vector<uint8_t> bytes = WriteSerializedFile(d);
        const std::string path = m_Folder.WriteFile(name, std::string(bytes.begin(), bytes.end()));
        m_Persistent->SetPathRemap(name.c_str(), path.c_str());
        return path;
    }
    static void SetStoredValue(Object& object, int32_t value)
    {
        if (object.Is<SceneLoadTestAsset>())
            static_cast<SceneLoadTestAsset&>(object).m_Value = value;
        else if (object.Is<SceneLoadTestThing>())
            static_cast<SceneLoadTestThing&>(object).m_Value = value;
        else if (object.Is<SceneLoadTestGlobal>())
            static_cast<SceneLoadTestGlobal&>(object).m_Value = value;
        else if (object.Is<SceneLoadTestRenderSettings>())
            static_cast<SceneLoadTestRenderSettings&>(object).m_Value = value;
    }
    // A PreloadData (explicit layout) listing objects of the shared-assets
    // file's first external.
    static std::vector<uint8_t> PreloadBytes(const std::vector<int64_t>& pathIDs)
    {
        std::vector<uint8_t> bytes;
        SceneLoadTestAppendInt32(bytes, 0); // empty name
        SceneLoadTestAppendInt32(bytes, static_cast<int32_t>(pathIDs.size()));
        for (int64_t pathID : pathIDs)
        {
            SceneLoadTestAppendInt32(bytes, 1);
            SceneLoadTestAppendInt32(bytes, static_cast<int32_t>(pathID));
            SceneLoadTestAppendInt32(bytes, static_cast<int32_t>(pathID >> 32));
        }
        SceneLoadTestAppendInt32(bytes, 0); // no dependencies
        bytes.push_back(1);                 // explicit data layout
        return bytes;
    }

    // Scene 0 (and, with `second`, scene 1 the same): a preloaded asset in
    // "common.assets", an asset and a scene object in the shared-assets file,
    // and in the level file a global manager, render settings, a scene
    // object and an asset.
    void WriteScene(int32_t buildIndex)
    {
        const std::string n = std::to_string(buildIndex);
        const std::string common = WriteObjects("common" + n + ".assets", {{5, kSceneLoadTestAssetID, 50}});
        const std::vector<uint8_t> preload = PreloadBytes({5});
        WriteObjects("sharedassets" + n + ".assets", {{2, kSceneLoadTestAssetID, 20}, {3, kSceneLoadTestThingID, 21}},
                     {common}, &preload);
        WriteObjects("level" + n, {{1, kSceneLoadTestGlobalID, 1},
                                    {2, kSceneLoadTestRenderSettingsID, 7},
                                    {3, kSceneLoadTestThingID, 30},
                                    {4, kSceneLoadTestAssetID, 40}});
    }

    NuvexScene* LoadNow(int32_t buildIndex, int32_t kind)
    {
        SceneLoadInfo info;
        if (!m_Scenes->GetSceneLoadInfo(nullptr, buildIndex, info))
            return nullptr;
        return m_Scenes->LoadSceneNow(info, kind);
    }
    template<typename T>
    static size_t CountOf()
    {
        ObjectPtrArray objects(kMemTempAlloc);
        FindObjectsOfTypeIncludingDerived(TypeOf<T>(), objects, false);
        return objects.size();
    }
    // Drives the preload manager the way frames do until `done` holds
    // (bounded: a hang fails the test instead).
    template<typename Condition>
    bool StepUntil(Condition done)
    {
        for (int i = 0; i < 200000; ++i)
        {
            if (done())
                return true;
            GetPreloadManager().UpdatePreloading();
            std::this_thread::yield();
        }
        return done();
    }

    ScopedFileSystem m_FileSystem;
    shelltest::ScopedTemporaryFolder m_Folder;
    PersistentManager* m_Persistent = nullptr;
    RuntimeSceneManager* m_Scenes = nullptr;
};

TEST_F(LoadSceneOperationTest, ASceneLoadsSynchronouslyByBuildIndexAssetsFirstThenItsObjectsWake)
{
    WriteScene(0);
    NuvexScene* scene = LoadNow(0, 2);
    ASSERT_NE(nullptr, scene);
    EXPECT_EQ(kSceneLoaded, scene->GetLoadState());
    EXPECT_EQ(scene, m_Scenes->GetActiveScene());
    EXPECT_EQ(0u, m_Scenes->GetLoadingSceneCount());
    EXPECT_TRUE(m_Log.Entries().empty()) << m_Log.Entries()[0].message;

    // Assets are integrated one by one (registered first, mode 3): the
    // preload list, the shared-assets file, then the level file's assets.
    // The scene's own objects wake together at activation, between the
    // awake callbacks; the level file's global manager is never loaded.
    const std::vector<std::string> expected = {
        "Texture 50 mode 3",          "Texture 20 mode 3", "SceneLoadThing 21 mode 3", "Texture 40 mode 3",
        "before awake 2 kind 2",      "RenderSettings 7 mode 3", "SceneLoadThing 30 mode 3",
        "after awake kind 2"};
    EXPECT_EQ(expected, Heard());
    EXPECT_EQ(0u, CountOf<SceneLoadTestGlobal>());

    auto* settings = static_cast<SceneLoadTestRenderSettings*>(scene->GetLevelManager(1));
    ASSERT_NE(nullptr, settings);
    EXPECT_EQ(7, settings->m_Value) << "the level file's manager, not a default one";
    EXPECT_EQ(settings, GetManagerBySlot(24));

    ObjectPtrArray things(kMemTempAlloc);
    FindObjectsOfTypeIncludingDerived(TypeOf<SceneLoadTestThing>(), things, false);
    ASSERT_EQ(2u, things.size());
    for (Object* thing : things)
    {
        const bool levelObject = static_cast<SceneLoadTestThing*>(thing)->m_Value == 30;
        EXPECT_EQ(!levelObject, thing->IsPersistent()) << "the level's objects are not persistent";
    }
    EXPECT_FALSE(m_Persistent->IsStreamLoaded("level0")) << "the level file is closed after the read";
    EXPECT_FALSE(m_Persistent->IsStreamLoaded("sharedassets0.assets"));

    ASSERT_EQ(1u, SceneLoadTestTimings::s_Records.size());
    EXPECT_EQ(0, SceneLoadTestTimings::s_Records[0].buildIndex);
    EXPECT_EQ("Title", SceneLoadTestTimings::s_Names[0]);
    EXPECT_GE(SceneLoadTestTimings::s_Records[0].totalMs, SceneLoadTestTimings::s_Records[0].preloadThreadMs);
}

TEST_F(LoadSceneOperationTest, AnAdditiveLoadRunsOnThePreloadThreadAndWaitsAtNinetyPercentForActivation)
{
    WriteScene(0);
    WriteScene(1);
    ASSERT_NE(nullptr, LoadNow(0, 2));
    Heard().clear();
    GameObject* listener = MakeGameObject("Listener");
    Attach(*listener, TypeOf<SceneLoadTestListener>());

    PreloadManagerOperation* operation = m_Scenes->LoadSceneAsync(nullptr, 1, 1, false);
    ASSERT_NE(nullptr, operation);
    NuvexScene* scene = m_Scenes->GetSceneByBuildIndex(1);
    ASSERT_NE(nullptr, scene);
    EXPECT_EQ(kSceneLoading, scene->GetLoadState());
    operation->SetActivationAllowed(false);

    float last = 0.0f;
    bool monotonic = true;
    ASSERT_TRUE(StepUntil([&] {
        const float progress = operation->GetProgress();
        monotonic = monotonic && progress >= last;
        last = progress;
        return operation->GetState() == kPreloadOperationPerformed && progress == 0.9f;
    }));
    EXPECT_TRUE(monotonic);
    for (int i = 0; i < 5; ++i)
        GetPreloadManager().UpdatePreloading();
    EXPECT_FALSE(operation->IsDone()) << "activation is not allowed";
    EXPECT_EQ(0.9f, operation->GetProgress());
    EXPECT_EQ(kSceneLoading, scene->GetLoadState());

    operation->SetActivationAllowed(true);
    GetPreloadManager().UpdatePreloading();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(1.0f, operation->GetProgress());
    EXPECT_EQ(kSceneLoaded, scene->GetLoadState());
    EXPECT_NE(scene, m_Scenes->GetActiveScene()) << "an additive load keeps the active scene";
    EXPECT_NE(nullptr, m_Scenes->GetSceneByBuildIndex(0)) << "and the world";
    EXPECT_NE(scene->GetLevelManager(1), GetManagerBySlot(24)) << "an additive scene's managers are not installed";
    for (const std::string& heard : Heard())
        EXPECT_EQ(std::string::npos, heard.find("level")) << "no OnLevelWasLoaded for additive loads";
    operation->Release();
}

TEST_F(LoadSceneOperationTest, ASingleLoadKeepsWhatDontDestroyOnLoadRootsReachAndSendsOnLevelWasLoaded)
{
    WriteScene(0);
    WriteScene(1);
    ASSERT_NE(nullptr, LoadNow(0, 2));
    NuvexScene* first = m_Scenes->GetSceneByBuildIndex(0);
    const int32_t firstHandle = first->GetHandle();
    GameObject* keeper = MakeGameObject("Keeper");
    Nuvex::Component* keeperListener = Attach(*keeper, TypeOf<SceneLoadTestListener>());
    GameObject* old = MakeGameObject("Old");
    Attach(*old, TypeOf<SceneLoadTestListener>());
    const int32_t oldID = old->GetInstanceID();
    ASSERT_TRUE(m_Scenes->DontDestroyOnLoad(keeper));
    Heard().clear();

    NuvexScene* second = LoadNow(1, 0);
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(nullptr, GetLoadedObjectByInstanceID(oldID)) << "the old world's objects are destroyed";
    EXPECT_EQ(keeper, GetLoadedObjectByInstanceID(keeper->GetInstanceID()));
    EXPECT_EQ(0, keeper->GetHideFlags() & kSceneLoadProtectHideFlag) << "the protection is lifted afterwards";
    EXPECT_EQ(0, keeperListener->GetHideFlags() & kSceneLoadProtectHideFlag);
    EXPECT_EQ(nullptr, m_Scenes->GetSceneByHandle(firstHandle)) << "the replaced scene is dropped";
    EXPECT_EQ(second, m_Scenes->GetActiveScene());

    const std::vector<std::string>& heard = Heard();
    auto has = [&](const std::string& line) { return std::find(heard.begin(), heard.end(), line) != heard.end(); };
    EXPECT_TRUE(has("unload sees Keeper protected"));
    EXPECT_TRUE(has("unload sees Old"));
    EXPECT_TRUE(has("Keeper level 1")) << "OnLevelWasLoaded with the build index";
    EXPECT_FALSE(has("Old level 1"));
}

TEST_F(LoadSceneOperationTest, TheFirstSceneGetsNoOnLevelWasLoaded)
{
    WriteScene(0);
    GameObject* early = MakeGameObject("Early");
    Attach(*early, TypeOf<SceneLoadTestListener>());
    ASSERT_TRUE(m_Scenes->DontDestroyOnLoad(early));
    ASSERT_NE(nullptr, LoadNow(0, 2));
    for (const std::string& heard : Heard())
        EXPECT_EQ(std::string::npos, heard.find("Early level")) << heard;
}

TEST_F(LoadSceneOperationTest, ALevelFileThatFailsToOpenLogsItsLoadErrorAndTheSceneGetsDefaultManagers)
{
    // No shared-assets file either: the preload list is empty. The bytes
    // read as a format version far above the supported ones.
    const std::string broken = m_Folder.WriteFile("level2", std::string(64, 'x'));
    m_Persistent->SetPathRemap("level2", broken.c_str());
    NuvexScene* scene = LoadNow(2, 1);
    ASSERT_NE(nullptr, scene);
    EXPECT_EQ(kSceneLoaded, scene->GetLoadState());
    bool logged = false;
    for (const auto& entry : m_Log.Entries())
        logged |= entry.message == "Failed to load 'level2' because its serialized file version is higher than what "
                                   "this version of Nuvex supports.";
    EXPECT_TRUE(logged) << (m_Log.Entries().empty() ? std::string("nothing logged") : m_Log.Entries()[0].message);
    auto* settings = static_cast<SceneLoadTestRenderSettings*>(scene->GetLevelManager(1));
    ASSERT_NE(nullptr, settings);
    EXPECT_EQ(0, settings->m_Value) << "a default manager";
}
TEST_F(LoadSceneOperationTest, KindsThreeAndFourReadAndIntegrateButWakeNothing)
{
    WriteObjects("level1", {{4, kSceneLoadTestAssetID, 40}});
    for (int32_t kind : {3, 4})
    {
        Heard().clear();
        NuvexScene* scene = LoadNow(1, kind);
        ASSERT_NE(nullptr, scene) << kind;
        EXPECT_EQ(kSceneLoaded, scene->GetLoadState()) << kind;
        EXPECT_EQ(std::vector<std::string>{"Texture 40 mode 3"}, Heard()) << "no awake callbacks for kind " << kind;
        EXPECT_EQ(nullptr, scene->GetLevelManager(1)) << "no level managers for kind " << kind;
        ObjectPtrArray assets(kMemTempAlloc);
        FindObjectsOfTypeIncludingDerived(TypeOf<SceneLoadTestAsset>(), assets, false);
        for (Object* asset : assets)
            DestroyObjectImmediateInternal(asset);
    }
}
TEST_F(LoadSceneOperationTest, ASharedAssetsFileWithoutPreloadDataLoadsWithAnEmptyPreloadList)
{
    // Identifier 1 holds an ordinary asset: it is no preload list, and is
    // read with the rest of the file.
    WriteObjects("sharedassets1.assets", {{1, kSceneLoadTestAssetID, 11}, {2, kSceneLoadTestAssetID, 12}});
    WriteObjects("level1", {{3, kSceneLoadTestThingID, 13}});
    NuvexScene* scene = LoadNow(1, 1);
    ASSERT_NE(nullptr, scene);
    // Identifier 1 was read (looking for the preload list) before the
    // whole-file read, which hands over only what it reads itself: the
    // first asset reaches the integration queue after the read. The level
    // file has no render settings: a default one is made (and set up at
    // once) before the scene's objects wake.
    const std::vector<std::string> expected = {"Texture 12 mode 3",       "Texture 11 mode 3",
                                               "RenderSettings 0 mode 0", "before awake 1 kind 1",
                                               "SceneLoadThing 13 mode 3", "after awake kind 1"};
    EXPECT_EQ(expected, Heard());
    EXPECT_TRUE(m_Log.Entries().empty());
}
} // namespace
