#include "Runtime/GarbageCollector/GarbageCollectSharedAssets.h"
#include <gtest/gtest.h>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>
#include "Runtime/BaseClasses/GlobalCallbacks.h"
#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/BaseClasses/NamedObjectTransfer.h"
#include "Runtime/Behaviour/Behaviour.h"
#include "Runtime/Behaviour/BehaviourTransfer.h"
#include "Runtime/GameCode/ScriptObjectServices.h"
#include "Runtime/Misc/DestroyObject.h"
#include "Runtime/GarbageCollector/UnloadUnusedAssetsOperation.h"
#include "Runtime/BaseClasses/PersistentManagerInterface.h"
#include "Runtime/Serialize/TransferEntries.h"
#include "Runtime/Transform/TransformTestFixture.h"

namespace
{
#define GCTEST_TRANSFER_ENTRIES()                                                           \
    using Object::VirtualTransfer;                                                          \
    void VirtualTransfer(SequentialWriteTransfer& t) override { Transfer(t); }              \
    void VirtualTransfer(SequentialReadTransfer& t) override { Transfer(t); }               \
    void VirtualTransfer(PPtrRemapTransfer& t) override { Transfer(t); }

// An asset that holds no references (registered with the attribute).
class TestTexture : public NamedObject
{
public:
    TestTexture(MemLabelId label, ObjectCreationMode mode) : NamedObject(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<TestTexture>(); }
};

// An asset with one reference.
class CollectorTestMaterial : public NamedObject
{
public:
    CollectorTestMaterial(MemLabelId label, ObjectCreationMode mode) : NamedObject(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<CollectorTestMaterial>(); }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        NamedObject::Transfer(transfer);
        TransferObjectPointer(transfer, m_Texture, "m_Texture", "PPtr<Object>", 0, TypeOf<Object>());
    }
    GCTEST_TRANSFER_ENTRIES()
    Object* m_Texture = nullptr;
};

// A component with a list of references.
class TestRenderer : public Nuvex::Component
{
public:
    TestRenderer(MemLabelId label, ObjectCreationMode mode) : Nuvex::Component(label, mode), m_Materials(label) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<TestRenderer>(); }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Nuvex::Component::Transfer(transfer);
        for (Object*& material : m_Materials)
            TransferObjectPointer(transfer, material, "m_Material", "PPtr<Object>", 0, TypeOf<Object>());
    }
    GCTEST_TRANSFER_ENTRIES()
    dynamic_array<Object*> m_Materials;
};

// The script component class as the collector sees it.
class TestScript : public Behaviour
{
public:
    TestScript(MemLabelId label, ObjectCreationMode mode) : Behaviour(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<CodeBehaviour>(); }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Behaviour::Transfer(transfer);
        TransferObjectPointer(transfer, m_Field, "m_Field", "PPtr<Object>", 0, TypeOf<Object>());
    }
    GCTEST_TRANSFER_ENTRIES()
    Object* m_Field = nullptr;
    int32_t m_ScriptID = 0;
    ScriptingObjectPtr m_Managed = nullptr;

protected:
    void AddToManager() override {}
    void RemoveFromManager() override {}
};

// A fake script runtime: a managed object is a pointer whose target "wraps"
// a native object; a managed object refers to the objects listed for it.
struct FakeManagedWorld
{
    static inline std::vector<int32_t> s_Notified;
    // Managed object -> native instance IDs reachable from it.
    static inline std::vector<std::pair<ScriptingObjectPtr, int32_t>> s_Reachable;
    static inline std::vector<int32_t> s_FromStatics;
    static inline ScriptingLivenessReportFunction s_Report = nullptr;
    static inline void* s_UserData = nullptr;
    static inline int s_Scans = 0;

    static ScriptingObjectPtr Wrapper(int32_t instanceID)
    {
        return reinterpret_cast<ScriptingObjectPtr>(static_cast<intptr_t>(instanceID) * 16);
    }
    static void ReportID(int32_t id)
    {
        ScriptingObjectPtr wrapper = Wrapper(id);
        s_Report(&wrapper, 1, s_UserData);
    }

    static void Install()
    {
        s_Notified.clear();
        s_Reachable.clear();
        s_FromStatics.clear();
        s_Scans = 0;
        ScriptObjectServices services;
        services.getScriptInstanceID = [](Object& o) { return static_cast<TestScript&>(o).m_ScriptID; };
        services.getManagedInstance = [](Object& o) { return static_cast<TestScript&>(o).m_Managed; };
        services.notifyBeforeUnload = [](Object& o) { s_Notified.push_back(o.GetInstanceID()); };
        services.beginLivenessScan = [](int32_t, ScriptingLivenessReportFunction report, void* userData) -> void* {
            s_Report = report;
            s_UserData = userData;
            ++s_Scans;
            return &s_Scans;
        };
        services.scanFromRoot = [](void*, ScriptingObjectPtr root) {
            for (const auto& [from, id] : s_Reachable)
                if (from == root)
                    ReportID(id);
        };
        services.scanFromStatics = [](void*) {
            for (int32_t id : s_FromStatics)
                ReportID(id);
        };
        services.endLivenessScan = [](void*) { s_Report = nullptr; };
        services.getNativeInstanceIDOfWrapper = [](ScriptingObjectPtr w) {
            return static_cast<int32_t>(reinterpret_cast<intptr_t>(w) / 16);
        };
        SetScriptObjectServices(services);
    }
};

// The text with every number (digits with a point and six decimals, as %f
// prints) replaced by "#"; anything else that looks numeric is kept.
std::string WithoutNumbers(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size();)
    {
        size_t j = i;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])))
            ++j;
        if (j > i && j + 7 <= text.size() && text[j] == '.')
        {
            size_t k = j + 1;
            while (k < j + 7 && std::isdigit(static_cast<unsigned char>(text[k])))
                ++k;
            if (k == j + 7 && (k == text.size() || !std::isdigit(static_cast<unsigned char>(text[k]))))
            {
                out += '#';
                i = k;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

std::vector<std::string>& ConsoleLines()
{
    static std::vector<std::string> s_Lines;
    return s_Lines;
}

bool CaptureConsole(int, const char* format, va_list args)
{
    char text[1024];
    std::vsnprintf(text, sizeof text, format, args);
    ConsoleLines().push_back(text);
    return false;
}

class GarbageCollectSharedAssetsTest : public transformtests::TransformTest
{
protected:
    void RegisterTypes() override
    {
        static const NativeTypeAttribute kNoReferences[] = {{kNoObjectReferencesAttributeKey, nullptr}};
        RegisterBehaviourClasses();
        RegisterNativeClass<NamedObject, EditorExtension>({"NamedObject", "", "Core", 130, true});
        RegisterNativeClass<TestTexture, NamedObject>(
            {"TestTexture", "", "Tests", 22001, false, false, nullptr, nullptr, nullptr, kNoReferences, 1});
        RegisterNativeClass<CollectorTestMaterial, NamedObject>({"CollectorTestMaterial", "", "Tests", 22002});
        RegisterNativeClass<TestRenderer, Nuvex::Component>({"TestRenderer", "", "Tests", 22003});
        RegisterNativeClass<TestScript, Behaviour>({"CodeBehaviour", "", "Core", 114},
                                                   &TypeContainer<CodeBehaviour>::rtti);
    }
    void SetUp() override
    {
        transformtests::TransformTest::SetUp();
        FakeManagedWorld::Install();
        ConsoleLines().clear();
        SetLogConsoleCallback(&CaptureConsole);
    }
    void TearDown() override
    {
        CallbackArrayBase& roots = GetGlobalCallbacks().collectUnloadRoots;
        while (roots.GetCount() > 0)
            roots.RemoveAt(0);
        SetScriptObjectServices(ScriptObjectServices());
        SetAssetBundleCollectorInterface(nullptr);
        SetPreloadOperationQueue(nullptr);
        transformtests::TransformTest::TearDown();
        // The stand-in filled the script component's record; later tests
        // must see the class unregistered again.
        TypeContainer<CodeBehaviour>::rtti = NativeTypeRecord{};
    }

    // An asset as loaded from a file.
    template<typename T>
    static T* MakeAsset(const char* name)
    {
        T* asset = Make<T>();
        asset->SetName(name);
        asset->SetIsPersistent(true);
        return asset;
    }
    static TestScript* MakeScript()
    {
        return static_cast<TestScript*>(
            ProduceObject(TypeOf<CodeBehaviour>(), TypeOf<CodeBehaviour>(), 0, kMemBaseObject, kCreateObjectDefault));
    }
    static TestRenderer* AddRenderer(GameObject& go, Object* material)
    {
        TestRenderer* renderer = Make<TestRenderer>();
        renderer->m_Materials.push_back(material);
        go.AddComponentAtEnd(renderer);
        return renderer;
    }
    static bool Alive(int32_t id) { return GetLoadedObjectByInstanceID(id) != nullptr; }
    static void Collect(bool scanManaged = true) { CollectAndUnloadUnusedObjects(scanManaged, false); }
};

TEST_F(GarbageCollectSharedAssetsTest, DeletesWhatNothingReachesAndFollowsReferencesFromTheScene)
{
    TestTexture* usedTexture = MakeAsset<TestTexture>("Used");
    CollectorTestMaterial* usedMaterial = MakeAsset<CollectorTestMaterial>("UsedMat");
    usedMaterial->m_Texture = usedTexture;
    TestTexture* orphanTexture = MakeAsset<TestTexture>("Orphan");
    CollectorTestMaterial* orphanMaterial = MakeAsset<CollectorTestMaterial>("OrphanMat");
    orphanMaterial->m_Texture = orphanTexture;

    GameObject& scene = TransformOf(*MakeGameObject("Scene")).GetGameObject();
    AddRenderer(scene, usedMaterial);
    GameObject& doomed = *MakeGameObject("Doomed");
    TestRenderer* gone = AddRenderer(doomed, orphanMaterial);
    // The renderer that used the orphan material is destroyed.
    doomed.RemoveComponentAtIndex(doomed.GetComponentIndex(gone));
    DestroyObjectImmediateInternal(gone);

    const int32_t ids[] = {usedTexture->GetInstanceID(), usedMaterial->GetInstanceID(), orphanTexture->GetInstanceID(),
                           orphanMaterial->GetInstanceID()};
    Collect();
    EXPECT_TRUE(Alive(ids[0])) << "reached through the scene's renderer and its material";
    EXPECT_TRUE(Alive(ids[1]));
    EXPECT_FALSE(Alive(ids[2])) << "only a deleted material referred to it";
    EXPECT_FALSE(Alive(ids[3]));
    EXPECT_EQ(GetRegisteredObjectCount(), 7u) << "two game objects, two transforms, a renderer, two assets";
}

TEST_F(GarbageCollectSharedAssetsTest, RootsSurviveWithWhatTheyReference)
{
    // Hide flag 32 (don't unload).
    CollectorTestMaterial* pinned = MakeAsset<CollectorTestMaterial>("Pinned");
    pinned->SetHideFlags(32);
    pinned->m_Texture = MakeAsset<TestTexture>("PinnedTex");
    // A manager.
    CollectorTestMaterial* manager = MakeAsset<CollectorTestMaterial>("Manager");
    manager->m_Texture = MakeAsset<TestTexture>("ManagerTex");
    SetManagerBySlot(kTimeManagerSlot, manager);
    // A run-time component without a game object is a root.
    TestRenderer* detached = Make<TestRenderer>();
    CollectorTestMaterial* detachedMaterial = MakeAsset<CollectorTestMaterial>("DetachedMat");
    detached->m_Materials.push_back(detachedMaterial);
    // A root added through the global callback list.
    static CollectorTestMaterial* s_Marked;
    s_Marked = MakeAsset<CollectorTestMaterial>("Marked");
    s_Marked->m_Texture = MakeAsset<TestTexture>("MarkedTex");
    GetGlobalCallbacks().collectUnloadRoots.Register(
        [](GenericSlowGarbageCollector& marker) { marker.MarkInstanceID(s_Marked->GetInstanceID()); });
    // Run-time game objects and transforms, referenced by nothing.
    GameObject* loose = MakeGameObject("Loose");

    TestTexture* unused = MakeAsset<TestTexture>("Unused");
    const int32_t unusedID = unused->GetInstanceID();
    const size_t before = GetRegisteredObjectCount();
    Collect();
    EXPECT_FALSE(Alive(unusedID));
    EXPECT_EQ(GetRegisteredObjectCount(), before - 1) << "everything else is reachable";
    EXPECT_TRUE(Alive(pinned->m_Texture->GetInstanceID()));
    EXPECT_TRUE(Alive(manager->m_Texture->GetInstanceID()));
    EXPECT_TRUE(Alive(detachedMaterial->GetInstanceID()));
    EXPECT_TRUE(Alive(s_Marked->m_Texture->GetInstanceID()));
    EXPECT_TRUE(Alive(loose->GetInstanceID()));
}

TEST_F(GarbageCollectSharedAssetsTest, NonPersistentObjectsAreRootsWhenAsked)
{
    CollectorTestMaterial* made = Make<CollectorTestMaterial>(); // made at run time, not persistent
    made->m_Texture = MakeAsset<TestTexture>("Tex");
    const int32_t texture = made->m_Texture->GetInstanceID();
    CollectAndUnloadUnusedObjects(true, true);
    EXPECT_TRUE(Alive(made->GetInstanceID()));
    EXPECT_TRUE(Alive(texture));
    CollectAndUnloadUnusedObjects(true, false);
    EXPECT_FALSE(Alive(texture));
}

TEST_F(GarbageCollectSharedAssetsTest, APersistentGameObjectKeepsItsComponentsAndTheirReferences)
{
    // A prefab asset: game object, transform and renderer from a file.
    GameObject* prefab = MakeGameObject("Prefab", false);
    CollectorTestMaterial* prefabMaterial = MakeAsset<CollectorTestMaterial>("PrefabMat");
    TestRenderer* prefabRenderer = AddRenderer(*prefab, prefabMaterial);
    prefab->SetIsPersistent(true);
    TransformOf(*prefab).SetIsPersistent(true);
    prefabRenderer->SetIsPersistent(true);
    // An unreferenced prefab goes whole.
    GameObject* unused = MakeGameObject("Unused", false);
    AddRenderer(*unused, nullptr)->SetIsPersistent(true);
    unused->SetIsPersistent(true);
    TransformOf(*unused).SetIsPersistent(true);
    const int32_t unusedID = unused->GetInstanceID();
    // A scene component refers to the prefab.
    GameObject* spawner = MakeGameObject("Spawner");
    AddRenderer(*spawner, prefab);

    const size_t before = GetRegisteredObjectCount();
    Collect();
    EXPECT_TRUE(Alive(prefab->GetInstanceID()));
    EXPECT_TRUE(Alive(prefabRenderer->GetInstanceID()));
    EXPECT_TRUE(Alive(prefabMaterial->GetInstanceID()));
    EXPECT_FALSE(Alive(unusedID));
    EXPECT_EQ(GetRegisteredObjectCount(), before - 3);
}

TEST_F(GarbageCollectSharedAssetsTest, ScriptObjectsAndManagedReferences)
{
    TestTexture* fieldTexture = MakeAsset<TestTexture>("FieldTex");
    TestTexture* managedTexture = MakeAsset<TestTexture>("ManagedTex");
    TestTexture* staticTexture = MakeAsset<TestTexture>("StaticTex");
    CollectorTestMaterial* scriptAsset = MakeAsset<CollectorTestMaterial>("Script");
    GameObject* go = MakeGameObject("Player");
    TestScript* attached = MakeScript();
    go->AddComponentAtEnd(attached);
    attached->m_ScriptID = scriptAsset->GetInstanceID();
    attached->m_Field = fieldTexture;
    attached->m_Managed = FakeManagedWorld::Wrapper(attached->GetInstanceID());
    FakeManagedWorld::s_Reachable.push_back({attached->m_Managed, managedTexture->GetInstanceID()});
    FakeManagedWorld::s_FromStatics.push_back(staticTexture->GetInstanceID());
    // A script object on no game object, referenced by nothing.
    TestScript* stray = MakeScript();
    const int32_t strayID = stray->GetInstanceID();

    const int32_t scriptID = scriptAsset->GetInstanceID();
    const int32_t managedID = managedTexture->GetInstanceID();
    const int32_t staticID = staticTexture->GetInstanceID();
    const int32_t fieldID = fieldTexture->GetInstanceID();

    Collect(true);
    EXPECT_EQ(FakeManagedWorld::s_Scans, 1);
    EXPECT_TRUE(Alive(scriptID)) << "the script of a live script component";
    EXPECT_TRUE(Alive(managedID)) << "reachable from the managed instance";
    EXPECT_TRUE(Alive(staticID)) << "reachable from managed static fields";
    EXPECT_FALSE(Alive(fieldID)) << "with the managed scan the fields are the managed side's business";
    EXPECT_FALSE(Alive(strayID));
    EXPECT_EQ(FakeManagedWorld::s_Notified, std::vector<int32_t>{strayID}) << "notified before deletion";

    // Without the scan a script component is walked like any component.
    TestTexture* again = MakeAsset<TestTexture>("Again");
    const int32_t againID = again->GetInstanceID();
    attached->m_Field = again;
    Collect(false);
    EXPECT_EQ(FakeManagedWorld::s_Scans, 1);
    EXPECT_TRUE(Alive(againID));
    EXPECT_FALSE(Alive(managedID));
}

TEST_F(GarbageCollectSharedAssetsTest, LoadedAssetBundlesAndWhatTheyKeepSurvive)
{
    static CollectorTestMaterial* s_Bundle;
    static TestTexture* s_Kept;
    s_Bundle = MakeAsset<CollectorTestMaterial>("Bundle");
    s_Kept = MakeAsset<TestTexture>("Kept");
    static AssetBundleCollectorInterface bundles;
    bundles.isAssetBundleType = [](const NativeTypeRecord* type) { return type == TypeOf<CollectorTestMaterial>(); };
    bundles.collectLoadedBundleObjects = [](InstanceIDArray& out) {
        out.push_back(s_Bundle->GetInstanceID());
        out.push_back(s_Kept->GetInstanceID());
    };
    SetAssetBundleCollectorInterface(&bundles);
    Collect();
    EXPECT_TRUE(Alive(s_Bundle->GetInstanceID()));
    EXPECT_TRUE(Alive(s_Kept->GetInstanceID()));
}

TEST_F(GarbageCollectSharedAssetsTest, PrintsHowManyObjectsWentAndThePhaseTimes)
{
    MakeGameObject("Scene");
    MakeAsset<TestTexture>("A");
    MakeAsset<TestTexture>("B");
    Collect();
    ASSERT_EQ(ConsoleLines().size(), 2u);
    EXPECT_EQ(ConsoleLines()[0], "\nUnloading 2 unused Assets to reduce memory usage. Loaded Objects now: 2.\n");
    EXPECT_EQ(WithoutNumbers(ConsoleLines()[1]),
              "Total: # ms (FindLiveObjects: # ms CreateObjectMapping: # ms MarkObjects: # ms  DeleteObjects: # ms)\n\n");

    ConsoleLines().clear();
    Collect();
    ASSERT_EQ(ConsoleLines().size(), 2u);
    EXPECT_EQ(ConsoleLines()[0], "\nUnloading 0 unused Assets to reduce memory usage. Loaded Objects now: 2.\n");
}

TEST_F(GarbageCollectSharedAssetsTest, ReportsObjectsLoadedWhileMarking)
{
    GetGlobalCallbacks().collectUnloadRoots.Register([](GenericSlowGarbageCollector&) {
        // A root callback that loads an object.
        MakeAsset<TestTexture>("Loaded");
    });
    Collect();
    EXPECT_EQ(m_Log.Count("UnloadUnusedAssets incorrect caused some assets to load. This can easily cause deadlocks or "
                          "crashes."),
              1);
    const objecttests::LoggedEntry* entry = m_Log.Find(
        "UnloadUnusedAssets incorrect caused some assets to load. This can easily cause deadlocks or crashes.");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->mode & 1, 1) << "an error";
    EXPECT_EQ(GetRegisteredObjectCount(), 1u) << "the object loaded meanwhile was no candidate and survives";
}

TEST_F(GarbageCollectSharedAssetsTest, DeletesInBatchesAndSkipsMissingIDs)
{
    std::vector<int32_t> ids;
    for (int i = 0; i < 600; ++i)
        ids.push_back(MakeAsset<TestTexture>("T")->GetInstanceID());
    ids.insert(ids.begin() + 300, -999999);
    ids.push_back(ids[0]); // already gone by then
    DeleteObjectsByInstanceID(ids.data(), ids.size());
    EXPECT_EQ(GetRegisteredObjectCount(), 0u);
}

TEST_F(GarbageCollectSharedAssetsTest, TheOperationRunsOneCollectionWhenIntegrated)
{
    MakeAsset<TestTexture>("A");
    static std::vector<PreloadManagerOperation*> s_Queued;
    s_Queued.clear();
    SetPreloadOperationQueue([](PreloadManagerOperation& operation) {
        operation.AddRef();
        s_Queued.push_back(&operation);
    });
    UnloadUnusedAssetsOperation* operation = CreateUnloadUnusedAssetsOperation(true, false);
    ASSERT_EQ(s_Queued.size(), 1u);
    EXPECT_EQ(operation->GetRefCount(), 2);
    EXPECT_EQ(GetRegisteredObjectCount(), 1u) << "nothing runs before the queue gets to it";
    EXPECT_FALSE(operation->IsDone());
    EXPECT_FALSE(operation->CanContinueWithoutIntegration()) << "the preload thread waits for the collection";
    s_Queued[0]->RunOnPreloadThread();
    s_Queued[0]->FinishOnMainThread();
    s_Queued[0]->Release();
    EXPECT_EQ(operation->GetProgress(), 1.0f);
    EXPECT_EQ(GetRegisteredObjectCount(), 0u);
    operation->Release();

    // Without a preload queue it runs at once.
    SetPreloadOperationQueue(nullptr);
    MakeAsset<TestTexture>("B");
    UnloadUnusedAssetsOperation* now = CreateUnloadUnusedAssetsOperation(true, false);
    EXPECT_TRUE(now->IsDone());
    EXPECT_EQ(now->GetProgress(), 1.0f);
    EXPECT_EQ(GetRegisteredObjectCount(), 0u);
    now->Release();
}
// The persistent manager's side of the operation's preload-thread step.
class UnusedFilesRecordingManager : public IPersistentManager
{
public:
    void UnloadUnusedSerializedFiles() override { ++closings; }
    int32_t closings = 0;
};

TEST_F(GarbageCollectSharedAssetsTest, ThePreloadThreadStepClosesUnusedSerializedFilesBeforeTheCollection)
{
    UnusedFilesRecordingManager files;
    SetPersistentManager(&files);
    SetPreloadOperationQueue(nullptr);
    MakeAsset<TestTexture>("A");
    UnloadUnusedAssetsOperation* operation = CreateUnloadUnusedAssetsOperation(true, false);
    EXPECT_EQ(files.closings, 1);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(GetRegisteredObjectCount(), 0u);
    operation->Release();
    SetPersistentManager(nullptr);
}
} // namespace
