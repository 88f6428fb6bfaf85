#include <atomic>
#include "Runtime/Allocator/BaseAllocator.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/BaseClasses/AwakeFromLoadQueue.h"
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/AsyncRead/AsyncReadManager.h"
#include "Runtime/Serialize/PersistentManagerTestHelpers.h"
#include "Runtime/Threads/Thread.h"

using namespace persistenttests;

namespace
{
using PersistentManagerLoadingTest = PersistentManagerTest;

OBJECTTEST_CLASS(PersistentTestPlayerSettings, GlobalGameManager)

class PersistentManagerGlobalManagersTest : public PersistentManagerTest
{
protected:
    void RegisterTypes() override
    {
        PersistentManagerTest::RegisterTypes();
        RegisterNativeClass<PersistentTestPlayerSettings, GlobalGameManager>({"PlayerSettings", "", "Tests", 14000});
    }
};

TEST_F(PersistentManagerGlobalManagersTest, GlobalManagersLoadFromTheirFile)
{
    PersistentTestPlayerSettings* settings = Make<PersistentTestPlayerSettings>();
    SerializedFileDescription d;
    d.version = 17;
    WriterType type;
    type.classID = 14000;
    type.tree = &TreeOf(*settings);
    d.types = {type};
    WriterObject object;
    object.pathID = kPlayerSettingsSlot + 1; // slot n is stored at path ID n + 1
    object.bytes = StoreObjectBytes(*settings);
    d.objects = {object};
    DestroyObjectImmediateInternal(settings);
    const std::string path = WriteBytes("globalgamemanagers", WriteSerializedFile(d));
    const std::string assets = m_Folder.Path() + "/globalgamemanagers.assets";
    const core::string error = LoadGlobalManagers(path.c_str(), assets.c_str(), 1u << kPlayerSettingsSlot);
    Object* loaded = GetManagerBySlot(kPlayerSettingsSlot);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetType(), TypeOf<PersistentTestPlayerSettings>());
    EXPECT_TRUE(loaded->IsPersistent());
    EXPECT_EQ(std::string(error.c_str()), "PreloadData is missing. It should always be there.")
        << "the asset file does not exist";
}

TEST_F(PersistentManagerLoadingTest, LoadObjectReadsAndIntegratesOnDemand)
{
    const std::string a = WriteLinkFile("a.assets", {{1, 10}, {2, 20}});
    const int32_t id = m_Manager->GetInstanceIDFromPathAndFileID(a.c_str(), 2);
    Object* object = ResolvePPtr(&id);
    ASSERT_NE(object, nullptr);
    TestLink* link = static_cast<TestLink*>(object);
    EXPECT_EQ(link->m_Value, 20);
    EXPECT_TRUE(link->IsPersistent());
    EXPECT_EQ(link->m_ThreadedSetups, 1);
    EXPECT_EQ(link->m_PostLoadModes, (std::vector<int32_t>{kAwakeFromLoadPersistentMode}));
    EXPECT_EQ(GetLoadedObjectByInstanceID(id), object);
    EXPECT_EQ(m_Manager->GetActivationQueueCount(), 0u);
    EXPECT_TRUE(m_Manager->IsObjectAvailable(m_Manager->GetInstanceIDFromPathAndFileID(a.c_str(), 1)));
    const int32_t missing = m_Manager->GetInstanceIDFromPathAndFileID(a.c_str(), 77);
    EXPECT_FALSE(m_Manager->IsObjectAvailable(missing));
    EXPECT_EQ(ResolvePPtr(&missing), nullptr);
    EXPECT_TRUE(m_Log.Entries().empty()) << "an unlisted object loads as null without a message";
}

TEST_F(PersistentManagerLoadingTest, LoadObjectTakesACompletedEntryFromTheQueue)
{
    const std::string a = WriteLinkFile("a.assets", {{1, 10}, {2, 20}});
    const int32_t ids[] = {m_Manager->GetInstanceIDFromPathAndFileID(a.c_str(), 1),
                           m_Manager->GetInstanceIDFromPathAndFileID(a.c_str(), 2)};
    LoadProgress progress;
    m_Manager->LoadObjectsThreaded(ids, 2, progress, true);
    EXPECT_EQ(m_Manager->GetActivationQueueCount(), 2u);
    EXPECT_EQ(GetLoadedObjectByInstanceID(ids[0]), nullptr) << "not findable before integration";
    ASSERT_NE(m_Manager->FindObjectLoadedOnThread(ids[0]), nullptr);
    Object* first = m_Manager->LoadObject(ids[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(GetLoadedObjectByInstanceID(ids[0]), first);
    EXPECT_EQ(static_cast<TestLink*>(first)->m_PostLoadModes.size(), 1u);
    EXPECT_EQ(m_Manager->GetActivationQueueCount(), 1u) << "only the asked-for entry was taken";
    m_Manager->IntegrateAllThreadedObjects();
    EXPECT_EQ(Loaded(ids[1])->m_Value, 20);
}

TEST_F(PersistentManagerLoadingTest, DereferencingWhileReadingIsRefused)
{
    const std::string a = WriteLinkFile("a.assets", {{1, 10, 0, 2}, {2, 20}});
    const int32_t id = m_Manager->GetInstanceIDFromPathAndFileID(a.c_str(), 1);
    TestLink::s_DereferenceWhileReading = true;
    TestLink* link = static_cast<TestLink*>(ResolvePPtr(&id));
    TestLink::s_DereferenceWhileReading = false;
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->m_Dereferenced, nullptr);
    EXPECT_EQ(link->m_Value, 10) << "the object itself still loads";
    EXPECT_EQ(m_Log.Count("Recursive Serialization is not supported. You can't dereference a PPtr while loading. "
                          "(Constructors of script classes may not load objects either; see the stack trace for the "
                          "object being loaded.)"),
              1);
    EXPECT_EQ(m_Manager->GetLoadingFileIndex(), -1);
    EXPECT_NE(ResolvePPtr(&link->m_Reference), nullptr) << "the reference resolves once loading is over";
}

TEST_F(PersistentManagerLoadingTest, AWebOfReferencesIsReadAndIntegratedInOnePass)
{
    // 1 refers to 2 by ID, 2 to 3 by ID and to 1 by pointer; 3 is in another file.
    const std::string b = m_Folder.Path() + "/b.assets";
    WriteLinkFile("b.assets", {{5, 30}});
    const std::string a = WriteLinkFile("a.assets", {{1, 10, 0, 2}, {2, 20, 1, 5, 0, 1}}, {b});
    const int32_t id1 = m_Manager->GetInstanceIDFromPathAndFileID(a.c_str(), 1);
    m_Manager->SetProduceReferencedObjects(true);
    TestLink* first = static_cast<TestLink*>(ResolvePPtr(&id1));
    m_Manager->SetProduceReferencedObjects(false);
    ASSERT_NE(first, nullptr);
    TestLink* second = Loaded(first->m_Reference);
    ASSERT_NE(second, nullptr) << "produced during the first read and integrated with it";
    EXPECT_EQ(second->m_Value, 20);
    EXPECT_EQ(second->m_Pointer, first);
    TestLink* third = Loaded(second->m_Reference);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->m_Value, 30);
    EXPECT_EQ(m_Manager->GetActivationQueueCount(), 0u);
    // Integrated in one pass: post-load steps in instance-ID order, once each.
    EXPECT_EQ(TestLink::s_PostLoadOrder,
              (std::vector<int32_t>{first->GetInstanceID(), second->GetInstanceID(), third->GetInstanceID()}));
}

TEST_F(PersistentManagerLoadingTest, ClassesThatCannotBeProducedReportTheirClassID)
{
    SerializedFileDescription d = RecordFile(17);
    WriterType abstractType;
    abstractType.classID = 130; // NamedObject: abstract
    d.types.push_back(abstractType);
    WriterObject object;
    object.pathID = 200;
    object.typeIndex = static_cast<int32_t>(d.types.size()) - 1;
    object.bytes = std::vector<uint8_t>(8, 0);
    d.objects.push_back(object);
    const std::string path = WriteBytes("abstract.assets", WriteSerializedFile(d));
    const int32_t id = m_Manager->GetInstanceIDFromPathAndFileID(path.c_str(), 200);
    EXPECT_EQ(ResolvePPtr(&id), nullptr);
    EXPECT_EQ(m_Log.Count("Could not produce class with ID 130.\nThis could be caused by a class being stripped from "
                          "the build even though it is needed. Try disabling 'Strip Engine Code' in Player Settings."),
              1);
    EXPECT_FALSE(m_Manager->IsObjectAvailable(id));
}

TEST_F(PersistentManagerLoadingTest, ObjectsOfUnknownClassesHaveNoType)
{
    SerializedFileDescription d = RecordFile(17);
    WriterType unknown;
    unknown.classID = 77777;
    d.types.push_back(unknown);
    WriterObject object;
    object.pathID = 300;
    object.typeIndex = static_cast<int32_t>(d.types.size()) - 1;
    object.bytes = std::vector<uint8_t>(8, 0);
    d.objects.push_back(object);
    const std::string path = WriteBytes("unknown.assets", WriteSerializedFile(d));
    const int32_t id = m_Manager->GetInstanceIDFromPathAndFileID(path.c_str(), 300);
    EXPECT_EQ(ResolvePPtr(&id), nullptr);
    EXPECT_EQ(m_Log.Count("Could not produce class with NULL type."), 1);
}

TEST_F(PersistentManagerLoadingTest, WholeFilesLoadWithAndWithoutPreallocatedIDs)
{
    const std::string a = WriteLinkFile("a.assets", {{1, 10}, {2, 20}, {4, 40}});
    struct Row
    {
        int32_t options;
        bool persistent;
    };
    const Row rows[] = {{0, true}, {kLoadFilePreallocateIDs, false}};
    for (const Row& row : rows)
    {
        int32_t ids[3] = {};
        const int64_t identifiers[] = {1, 2, 4};
        float output = -1.0f;
        LoadProgress progress;
        progress.output = &output;
        progress.total = 3;
        int32_t reported = 0;
        progress.callbacks.push_back({[](Object&, void* user) { ++*static_cast<int32_t*>(user); }, &reported});
        EXPECT_FALSE(m_Manager->LoadFileCompletely(a.c_str(), identifiers, ids, 3, row.options, progress,
                                                   kPersistentLockNone));
        m_Manager->IntegrateAllThreadedObjects();
        EXPECT_EQ(reported, 3);
        EXPECT_FLOAT_EQ(output, 1.0f);
        for (int32_t i = 0; i < 3; ++i)
        {
            TestLink* link = Loaded(ids[i]);
            ASSERT_NE(link, nullptr);
            EXPECT_EQ(link->m_Value, static_cast<int32_t>(identifiers[i]) * 10);
            EXPECT_EQ(link->IsPersistent(), row.persistent) << "options " << row.options;
        }
        DestroyEverything();
    }
    EXPECT_TRUE(m_Manager->LoadFileCompletely((m_Folder.Path() + "/missing").c_str()) != 0);
    // Destroyed persistent objects were removed from their file: a fresh file.
    const std::string b = WriteLinkFile("b.assets", {{1, 10}, {2, 20}, {4, 40}});
    EXPECT_EQ(m_Manager->LoadFileCompletely(b.c_str()), 0);
    EXPECT_EQ(GetRegisteredObjectCount(), 3u);
}

// The blocks every allocator of the process's memory manager holds now.
int64_t PersistentLiveAllocations()
{
    MemoryManager& manager = GetMemoryManager();
    int64_t live = 0;
    for (int i = 0; i < manager.GetAllocatorCount(); ++i)
        live += manager.GetAllocatorAtIndex(i)->GetNumberOfAllocations();
    return live;
}

TEST_F(PersistentManagerLoadingTest, LoadingAndUnloadingOneFileAgainAndAgainKeepsNothing)
{
    // 200 links, each referring to the next (and the last to a missing one),
    // so loads map, resolve and produce references.
    std::vector<LinkRecord> links;
    for (int64_t i = 1; i <= 200; ++i)
        links.push_back({i, static_cast<int32_t>(i), 0, i + 1, 0, i + 1});
    const std::string path = WriteLinkFile("reloaded.assets", links);
    // The file reader's thread makes its own state when it first runs, which
    // on a busy machine can be after the first load: one read through it
    // first, so the baseline holds the thread's state and only the loads'.
    {
        uint8_t first = 0;
        AsyncReadCommand warmUp;
        warmUp.path = path.c_str();
        warmUp.buffer = &first;
        warmUp.size = 1;
        GetAsyncReadManager().Request(warmUp);
        GetAsyncReadManager().WaitDone(warmUp);
        ASSERT_EQ(warmUp.status.load(), kAsyncReadSucceeded);
    }
    for (const int32_t options : {0, kLoadFilePreallocateIDs, kLoadFileProduceReferencedObjects})
    {
        int64_t baseline = 0;
        for (int cycle = 1; cycle <= 10; ++cycle)
        {
            LoadProgress progress;
            ASSERT_FALSE(m_Manager->LoadFileCompletely(path.c_str(), nullptr, nullptr, -1, options, progress,
                                                       kPersistentLockNone));
            m_Manager->IntegrateAllThreadedObjects();
            ASSERT_EQ(GetRegisteredObjectCount(), links.size()) << "options " << options << ", load " << cycle;
            // Unloaded as a bundle unload does: the objects, then the file.
            DestroyEverything();
            m_Manager->UnloadStream(path.c_str(), true);
            EXPECT_EQ(m_Manager->GetActivationQueueCount(), 0u);
            // The first cycle enters the file in the file table for good.
            if (cycle == 1)
                baseline = PersistentLiveAllocations();
            else
                EXPECT_EQ(PersistentLiveAllocations(), baseline) << "options " << options << ", after load " << cycle;
        }
    }
}

struct PersistentBinding
{
    int32_t objectID;
    int32_t scriptID;
    Object* script;
};
std::vector<PersistentBinding> s_PersistentBindings;
std::vector<int32_t> s_PersistentCreations;

void PersistentRecordBinding(Object& object, int32_t scriptInstanceID, Object* script, ScriptingObjectPtr)
{
    s_PersistentBindings.push_back({object.GetInstanceID(), scriptInstanceID, script});
}

ScriptingObjectPtr PersistentRecordCreation(void* userData, int32_t instanceID, const NativeTypeRecord*, Object&)
{
    EXPECT_EQ(userData, &s_PersistentCreations);
    s_PersistentCreations.push_back(instanceID);
    return nullptr;
}

TEST_F(PersistentManagerLoadingTest, ProducedObjectsMeetTheirScriptsThroughTheBridge)
{
    // A behaviour (path ID 5) whose script is object 7 of the same file, a
    // link rather than a script asset.
    TestBehaviour* behaviour = Make<TestBehaviour>();
    behaviour->m_ScriptFileID = 0;
    behaviour->m_ScriptPathID = 7;
    TestLink* link = Make<TestLink>();
    SerializedFileDescription d;
    d.version = 17;
    WriterType behaviourType;
    behaviourType.classID = kTestBehaviourClassID;
    behaviourType.scriptTypeIndex = 0;
    behaviourType.tree = &TreeOf(*behaviour);
    WriterType linkType;
    linkType.classID = kTestLinkClassID;
    linkType.tree = &TreeOf(*link);
    d.types = {behaviourType, linkType};
    WriterObject stored;
    stored.pathID = 5;
    stored.bytes = StoreObjectBytes(*behaviour);
    d.objects.push_back(stored);
    stored.pathID = 7;
    stored.typeIndex = 1;
    stored.bytes = StoreObjectBytes(*link);
    d.objects.push_back(stored);
    d.scriptTypes = {{0, 7}};
    DestroyObjectImmediateInternal(behaviour);
    DestroyObjectImmediateInternal(link);
    const std::string path = WriteBytes("behaviour.assets", WriteSerializedFile(d));

    s_PersistentBindings.clear();
    s_PersistentCreations.clear();
    SetPersistentScriptBinder(&PersistentRecordBinding);
    m_Manager->SetScriptObjectCreationCallback(&PersistentRecordCreation, &s_PersistentCreations);
    const int32_t linkID = m_Manager->GetInstanceIDFromPathAndFileID(path.c_str(), 7);
    ASSERT_NE(ResolvePPtr(&linkID), nullptr);
    const int32_t behaviourID = m_Manager->GetInstanceIDFromPathAndFileID(path.c_str(), 5);
    Object* loaded = ResolvePPtr(&behaviourID);
    SetPersistentScriptBinder(nullptr);
    m_Manager->SetScriptObjectCreationCallback(nullptr, nullptr);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(s_PersistentCreations, (std::vector<int32_t>{linkID, behaviourID}));
    ASSERT_EQ(s_PersistentBindings.size(), 1u) << "only the object that names a script is bound";
    EXPECT_EQ(s_PersistentBindings[0].objectID, behaviourID);
    EXPECT_EQ(s_PersistentBindings[0].scriptID, linkID);
    EXPECT_EQ(s_PersistentBindings[0].script, nullptr) << "an object that is not a script asset counts as none";
}

TEST_F(PersistentManagerLoadingTest, ProgressStepsByWeightOverTotal)
{
    float output = -1.0f;
    LoadProgress empty;
    empty.output = &output;
    empty.Step();
    EXPECT_FLOAT_EQ(output, 1.0f);
    LoadProgress four;
    four.output = &output;
    four.total = 4;
    four.weight = 0.5f;
    const float expected[] = {0.125f, 0.25f, 0.375f, 0.5f, 0.5f};
    for (float e : expected)
    {
        four.Step();
        EXPECT_FLOAT_EQ(output, e);
    }
}

TEST_F(PersistentManagerLoadingTest, ReloadFromDiskRestoresStoredFields)
{
    const std::string a = WriteLinkFile("a.assets", {{1, 10}, {2, 20}});
    const int32_t id = m_Manager->GetInstanceIDFromPathAndFileID(a.c_str(), 1);
    TestLink* link = static_cast<TestLink*>(ResolvePPtr(&id));
    ASSERT_NE(link, nullptr);
    link->m_Value = 99;
    EXPECT_TRUE(m_Manager->ReloadFromDisk(*link));
    EXPECT_EQ(link->m_Value, 10);
    EXPECT_EQ(link->m_ThreadedSetups, 2);
    EXPECT_EQ(link->m_PostLoadModes.size(), 2u);

    TestLink* runtime = Make<TestLink>();
    runtime->m_Value = 5;
    EXPECT_FALSE(m_Manager->ReloadFromDisk(*runtime));
    const objecttests::LoggedEntry* notStored = m_Log.Find("Trying to reload asset from disk that is not stored on disk");
    ASSERT_NE(notStored, nullptr);
    EXPECT_EQ(notStored->instanceID, runtime->GetInstanceID());

    const int32_t id2 = m_Manager->GetInstanceIDFromPathAndFileID(a.c_str(), 2);
    TestLink* second = static_cast<TestLink*>(ResolvePPtr(&id2));
    ASSERT_NE(second, nullptr);
    // Removed from its file, but still mapped through a fresh identifier's ID.
    m_Manager->MakeObjectUnpersistent(id2, 1);
    const int32_t again = m_Manager->GetInstanceIDFromPathAndFileID(a.c_str(), 2);
    ASSERT_NE(again, 0);
    second->SetIsPersistent(true);
    {
        // Give the object the fresh ID's identity to ask about it.
        TestLink* probe = static_cast<TestLink*>(
            ProduceObject(TypeOf<TestLink>(), TypeOf<TestLink>(), again, kMemBaseObject, kCreateObjectDefault));
        ASSERT_NE(probe, nullptr);
        probe->m_Value = 7;
        EXPECT_FALSE(m_Manager->ReloadFromDisk(*probe));
        const objecttests::LoggedEntry* gone = m_Log.Find("Trying to reload asset but can't find object on disk");
        ASSERT_NE(gone, nullptr);
        EXPECT_EQ(gone->instanceID, again);
        EXPECT_EQ(probe->m_Value, 7) << "nothing changes";
    }
}

// The loading thread: reads a batch while the main thread integrates.
struct PersistentLoaderJob
{
    PersistentManager* manager;
    const int32_t* ids;
    size_t count;
    std::atomic<bool> done{false};
};

void* PersistentLoaderEntry(void* userData)
{
    PersistentLoaderJob* job = static_cast<PersistentLoaderJob*>(userData);
    LoadProgress progress;
    job->manager->LoadObjectsThreaded(job->ids, job->count, progress, true);
    job->done.store(true, std::memory_order_release);
    return nullptr;
}

TEST_F(PersistentManagerLoadingTest, ALoadingThreadReadsWhileTheMainThreadIntegrates)
{
    std::vector<LinkRecord> links;
    for (int32_t i = 1; i <= 200; ++i)
        links.push_back({i, i * 3, 0, i < 200 ? i + 1 : 0});
    const std::string a = WriteLinkFile("a.assets", links);
    std::vector<int32_t> ids;
    for (int32_t i = 1; i <= 200; ++i)
        ids.push_back(m_Manager->GetInstanceIDFromPathAndFileID(a.c_str(), i));

    PersistentLoaderJob job;
    job.manager = m_Manager;
    job.ids = ids.data();
    job.count = ids.size();
    Thread loader;
    ThreadRun(loader, &PersistentLoaderEntry, &job);
    size_t activated = 0;
    dynamic_array<int32_t> completed(kMemTempAlloc);
    while (!job.done.load(std::memory_order_acquire))
    {
        if (!m_Manager->TryLockIntegration())
            continue;
        completed.clear();
        m_Manager->CollectCompletedInstanceIDs(completed);
        if (completed.empty())
        {
            m_Manager->UnlockIntegration();
            continue;
        }
        m_Manager->ActivateObject(completed[0]); // releases the integration lock
        ++activated;
    }
    loader.WaitForExit();
    m_Manager->IntegrateAllThreadedObjects();
    for (int32_t i = 0; i < 200; ++i)
    {
        TestLink* link = Loaded(ids[i]);
        ASSERT_NE(link, nullptr) << i;
        EXPECT_EQ(link->m_Value, (i + 1) * 3);
        EXPECT_EQ(link->m_PostLoadModes.size(), 1u) << "integrated once, one way or the other";
    }
    EXPECT_EQ(m_Manager->GetActivationQueueCount(), 0u);
    EXPECT_LE(activated, 200u);
}

// Holds the main lock on another thread to show who holds what.
void* PersistentTryMainLock(void* userData)
{
    PersistentManager* manager = static_cast<PersistentManager*>(userData);
    if (manager->GetMainLock().TryLock())
    {
        manager->GetMainLock().Unlock();
        return reinterpret_cast<void*>(1);
    }
    return nullptr;
}

bool PersistentMainLockFreeForOthers(PersistentManager* manager)
{
    struct Probe
    {
        PersistentManager* manager;
        bool free = false;
    } probe{manager};
    Thread thread;
    ThreadRun(thread, [](void* user) -> void* {
        Probe* p = static_cast<Probe*>(user);
        p->free = PersistentTryMainLock(p->manager) != nullptr;
        return nullptr;
    }, &probe);
    thread.WaitForExit();
    return probe.free;
}

TEST_F(PersistentManagerLoadingTest, LockFlagsTakeOnlyTheMissingLocks)
{
    const std::string a = WriteLinkFile("a.assets", {{1, 10}, {2, 20}});
    EXPECT_TRUE(PersistentMainLockFreeForOthers(m_Manager));
    m_Manager->Lock(kPersistentIntegrationLockHeld); // the main lock only
    EXPECT_FALSE(PersistentMainLockFreeForOthers(m_Manager));
    LoadProgress progress;
    EXPECT_FALSE(m_Manager->LoadFileCompletely(a.c_str(), nullptr, nullptr, -1, 0, progress, kPersistentMainLockHeld));
    EXPECT_NE(m_Manager->GetSerializedFile(0, kPersistentMainLockHeld), nullptr);
    EXPECT_FALSE(PersistentMainLockFreeForOthers(m_Manager)) << "a held lock is not released by the callee";
    m_Manager->Unlock(kPersistentIntegrationLockHeld);
    EXPECT_TRUE(PersistentMainLockFreeForOthers(m_Manager)) << "and taken locks are all released";
    m_Manager->IntegrateAllThreadedObjects();
    EXPECT_EQ(GetRegisteredObjectCount(), 2u);
}

TEST_F(PersistentManagerLoadingTest, ActivationQueueIDsComeQueueByQueueAndFilteringDropsKnownOnes)
{
    const std::string a = WriteLinkFile("a.assets", {{1, 10}, {2, 20}, {3, 30}});
    int32_t ids[] = {m_Manager->GetInstanceIDFromPathAndFileID(a.c_str(), 3),
                     m_Manager->GetInstanceIDFromPathAndFileID(a.c_str(), 1),
                     m_Manager->GetInstanceIDFromPathAndFileID(a.c_str(), 2)};
    ASSERT_NE(ResolvePPtr(&ids[2]), nullptr);
    LoadProgress progress;
    m_Manager->LoadObjectsThreaded(ids, 2, progress, false);
    int32_t filter[] = {ids[0], ids[1], ids[2], 1000};
    m_Manager->FilterAlreadyLoaded(filter, 4, kPersistentLockNone);
    EXPECT_EQ(filter[0], 0);
    EXPECT_EQ(filter[1], 0);
    EXPECT_EQ(filter[2], 0) << "loaded";
    EXPECT_EQ(filter[3], 1000);
    dynamic_array<int32_t> queued(kMemTempAlloc);
    m_Manager->CopyActivationQueueIDs(queued, kPersistentLockNone);
    EXPECT_EQ(queued.size(), 2u);
    AwakeFromLoadQueue queue(kMemTempAlloc);
    const int32_t one[] = {ids[1]};
    m_Manager->ExtractAwakeQueue(one, 1, queue);
    EXPECT_EQ(queue.Size(), 1u);
    EXPECT_EQ(m_Manager->GetActivationQueueCount(), 1u);
    queue.RegisterObjectInstanceIDs();
    queue.PersistentManagerAwakeFromLoad();
    EXPECT_NE(GetLoadedObjectByInstanceID(ids[1]), nullptr);
    m_Manager->IntegrateAllThreadedObjects();
}
TEST_F(PersistentManagerLoadingTest, ObjectsReadForALoadingOperationAreHandedOutOnceAndIntegratedOneByOne)
{
    const std::string a = WriteLinkFile("a.assets", {{1, 10}, {2, 20}, {3, 30}});
    IPersistentManager& manager = *m_Manager;
    dynamic_array<int64_t> identifiers(kMemTempAlloc);
    dynamic_array<const NativeTypeRecord*> types(kMemTempAlloc);
    manager.ListObjectsInFile(a.c_str(), identifiers, types);
    ASSERT_EQ(identifiers.size(), 3u);
    EXPECT_EQ(types[0], TypeOf<TestLink>());
    EXPECT_EQ(m_Manager->GetRemapper().GetMappedCount(), 0u) << "listing maps no identifier";

    int32_t second = m_Manager->GetInstanceIDFromPathAndFileID(a.c_str(), 2);
    ASSERT_NE(ResolvePPtr(&second), nullptr);
    identifiers.clear();
    types.clear();
    manager.ListObjectsInFile(a.c_str(), identifiers, types);
    EXPECT_EQ((std::vector<int64_t>(identifiers.begin(), identifiers.end())), (std::vector<int64_t>{1, 3}))
        << "loaded objects are not listed";

    const int32_t ids[] = {m_Manager->GetInstanceIDFromPathAndFileID(a.c_str(), 3),
                           m_Manager->GetInstanceIDFromPathAndFileID(a.c_str(), 1)};
    LoadProgress progress;
    manager.LoadObjectsThreaded(ids, 2, progress, true);
    dynamic_array<int32_t> handed(kMemTempAlloc);
    manager.MoveIntegrationObjectsToQueue(handed);
    EXPECT_EQ((std::vector<int32_t>(handed.begin(), handed.end())), (std::vector<int32_t>{ids[0], ids[1]}))
        << "in wake order (by instance ID within a queue)";
    handed.clear();
    manager.MoveIntegrationObjectsToQueue(handed);
    EXPECT_TRUE(handed.empty()) << "each object is handed out once";
    EXPECT_EQ(Loaded(ids[0]), nullptr) << "handed out, not integrated";

    TestLink::s_PostLoadOrder.clear();
    for (int32_t id : {ids[1], ids[0]})
    {
        ASSERT_TRUE(manager.TryLockIntegration());
        manager.IntegrateLoadedObject(id);
        ASSERT_NE(Loaded(id), nullptr);
        EXPECT_EQ(Loaded(id)->m_PostLoadModes, std::vector<int32_t>{3});
    }
    EXPECT_TRUE(PersistentMainLockFreeForOthers(m_Manager));
    EXPECT_TRUE(manager.TryLockIntegration()) << "each integration released the lock";
    m_Manager->UnlockIntegration();
    EXPECT_EQ(m_Manager->GetActivationQueueCount(), 0u);
}

TEST_F(PersistentManagerLoadingTest, UnusedSerializedFilesAreClosedUnlessKeptOrStillHoldingObjects)
{
    const std::string used = WriteLinkFile("used.assets", {{1, 10}});
    const std::string unused = WriteLinkFile("unused.assets", {{1, 10}});
    const std::string kept = WriteLinkFile("kept.assets", {{1, 10}});
    int32_t usedID = m_Manager->GetInstanceIDFromPathAndFileID(used.c_str(), 1);
    int32_t unusedID = m_Manager->GetInstanceIDFromPathAndFileID(unused.c_str(), 1);
    ASSERT_NE(ResolvePPtr(&usedID), nullptr);
    Object* gone = ResolvePPtr(&unusedID);
    ASSERT_NE(gone, nullptr);
    DestroyObjectImmediateInternal(gone);
    ASSERT_TRUE(m_Manager->LoadExternalStream("bundle/kept", kept.c_str(), 0, 0, -1));
    EXPECT_TRUE(m_Manager->IsStreamKept("bundle/kept"));
    EXPECT_FALSE(m_Manager->IsStreamKept(used.c_str()));

    PersistentConsoleCapture::s_Lines.clear();
    static_cast<IPersistentManager&>(*m_Manager).UnloadUnusedSerializedFiles();
    EXPECT_TRUE(m_Manager->IsStreamLoaded(used.c_str()));
    EXPECT_FALSE(m_Manager->IsStreamLoaded(unused.c_str()));
    EXPECT_TRUE(m_Manager->IsStreamLoaded("bundle/kept"));
    ASSERT_FALSE(PersistentConsoleCapture::s_Lines.empty());
    EXPECT_EQ(PersistentConsoleCapture::s_Lines.back(),
              "Unloading 1 Unused Serialized files (Serialized files now loaded: 2)\n");
}

TEST_F(PersistentManagerLoadingTest, ObjectsOfAFileAreMadeUnderTheLabelSetForIt)
{
    const std::string a = WriteLinkFile("a.assets", {{1, 10}});
    m_Manager->SetSerializedFileObjectLabel(a.c_str(), kMemSceneLoad);
    int32_t id = m_Manager->GetInstanceIDFromPathAndFileID(a.c_str(), 1);
    Object* object = ResolvePPtr(&id);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetMemoryLabel().identifier, kMemSceneLoad.identifier);
}
} // namespace
