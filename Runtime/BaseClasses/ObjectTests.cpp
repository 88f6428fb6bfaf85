#include "Runtime/BaseClasses/Object.h"
#include <algorithm>
#include <climits>
#include <map>
#include <thread>
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/ObjectModelForTests.h"
#include "Runtime/Scripting/ScriptClass.h"

using namespace objecttests;

OBJECTTEST_CLASS(ObjAsset, EditorExtension)
OBJECTTEST_CLASS(ObjTexture, ObjAsset)
OBJECTTEST_CLASS(ObjTexture2D, ObjTexture)
OBJECTTEST_CLASS(ObjMesh, ObjAsset)
OBJECTTEST_CLASS(ObjAbstract, EditorExtension)
OBJECTTEST_CLASS(ObjScriptingManager, GlobalGameManager)

// A script wrapper class: its first field is the native pointer.
class ObjectTestWrapper : public ScriptingObject
{
public:
    void* m_CachedPtr;
};
NUVEX_SCRIPT_CLASS(ObjectTestWrapper, ScriptingObject, "ObjectTests.dll", "ObjectTests", "Wrapper");
NUVEX_SCRIPT_FIELD(ObjectTestWrapper, m_CachedPtr);

namespace
{
// Counts what the object model asks of the persistent manager.
class RecordingPersistentManager : public IPersistentManager
{
public:
    void MakeObjectUnpersistent(int32_t instanceID, int32_t mode) override
    {
        unpersistCalls.push_back({instanceID, mode});
        if (Object* object = GetLoadedObjectByInstanceID(instanceID))
            object->SetIsPersistent(false);
    }
    Object* LoadObject(int32_t instanceID) override
    {
        loadCalls.push_back(instanceID);
        return loadable.count(instanceID) != 0 ? loadable[instanceID] : nullptr;
    }
    Object* LoadObjectThreaded(int32_t instanceID) override
    {
        threadedCalls.push_back(instanceID);
        return GetLoadedObjectByInstanceID(instanceID);
    }
    Object* FindObjectLoadedOnThread(int32_t instanceID) override
    {
        onThreadCalls.push_back(instanceID);
        return nullptr;
    }
    bool IsObjectAvailable(int32_t instanceID) override { return instanceID == 4242; }

    std::vector<std::pair<int32_t, int32_t>> unpersistCalls;
    std::vector<int32_t> loadCalls;
    std::vector<int32_t> threadedCalls;
    std::vector<int32_t> onThreadCalls;
    std::map<int32_t, Object*> loadable;
};

// Records the order of teardown steps of destroyed objects.
std::vector<std::string>* s_Trace = nullptr;
bool s_LockHeldDuringRelease = false;

class TracedObject : public EditorExtension
{
public:
    TracedObject(MemLabelId label, ObjectCreationMode mode) : EditorExtension(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<TracedObject>(); }
    void ReleaseOnMainThread() override
    {
        if (s_Trace != nullptr)
            s_Trace->push_back("release");
        // Another thread cannot take the object lock while destruction runs.
        bool otherThreadGotLock = true;
        std::thread probe([&] {
            otherThreadGotLock = ObjectLock.TryLock();
            if (otherThreadGotLock)
                ObjectLock.Unlock();
        });
        probe.join();
        s_LockHeldDuringRelease = !otherThreadGotLock;
    }
    void Reset() override
    {
        if (s_Trace != nullptr)
            s_Trace->push_back("reset");
    }
};

class ObjectTest : public ObjectModelTest
{
protected:
    void RegisterTypes() override
    {
        RegisterNativeClass<ObjAsset, EditorExtension>({"ObjAsset", "", "Tests", 11000, true});
        RegisterNativeClass<ObjTexture, ObjAsset>({"ObjTexture", "", "Tests", 11001});
        RegisterNativeClass<ObjTexture2D, ObjTexture>({"ObjTexture2D", "", "Tests", 11002});
        RegisterNativeClass<ObjMesh, ObjAsset>({"ObjMesh", "", "Tests", 11003});
        RegisterNativeClass<ObjAbstract, EditorExtension>({"ObjAbstract", "", "Tests", 11004, true});
        RegisterNativeClass<TracedObject, EditorExtension>({"TracedObject", "", "Tests", 11005});
        RegisterNativeClass<ObjScriptingManager, GlobalGameManager>({"ObjScriptingManager", "", "Tests", 11006});
    }
    void TearDown() override
    {
        s_Trace = nullptr;
        ObjectModelTest::TearDown();
    }
};

void TraceEvent(void* userData, Object*, int32_t kind)
{
    if (s_Trace != nullptr)
        s_Trace->push_back(std::string(static_cast<const char*>(userData)) + ":" + std::to_string(kind));
}

TEST_F(ObjectTest, RuntimeInstanceIDsStartAtMinus12AndStepByMinus2)
{
    EXPECT_EQ(Make<ObjMesh>()->GetInstanceID(), -12);
    EXPECT_EQ(Make<ObjMesh>()->GetInstanceID(), -14);
    // A scene handle drawn between two objects takes one value of the sequence.
    EXPECT_EQ(NextInstanceID(), -16);
    EXPECT_EQ(Make<ObjMesh>()->GetInstanceID(), -18);
}

TEST_F(ObjectTest, ProducedObjectsCarryLabelAndTypeIndex)
{
    Object* mesh = ProduceObject(TypeOf<ObjMesh>(), TypeOf<ObjMesh>(), 0, kMemGeometry, kCreateObjectDefault);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->GetMemoryLabel(), kMemGeometry);
    EXPECT_EQ(mesh->GetRuntimeTypeIndex(), TypeOf<ObjMesh>()->runtimeTypeIndex);
    EXPECT_EQ(mesh->GetFlagsWord() & (1u << 12), 0u) << "bit 12 stays clear";
    EXPECT_FALSE(mesh->IsPersistent());
    EXPECT_EQ(mesh->GetHideFlags(), 0);
    EXPECT_TRUE(mesh->Is<ObjAsset>());
    EXPECT_FALSE(mesh->Is<ObjTexture>());
    EXPECT_EQ(Object::GetInstanceIDMemberOffset(), 8u) << "the managed side reads the ID at this offset";
}

TEST_F(ObjectTest, FlagsWordOfAFreshObject)
{
    ObjMesh mesh(kMemGeometry, kCreateObjectDefault);
    EXPECT_EQ(mesh.GetInstanceID(), 0);
    EXPECT_EQ(mesh.GetFlagsWord(), (static_cast<uint32_t>(kMemGeometryId) & 0xFFFu) | 0xFFE00000u);
}

TEST_F(ObjectTest, HideFlagsKeepOnlySevenBits)
{
    ObjMesh* mesh = Make<ObjMesh>();
    mesh->SetHideFlags(0x80);
    EXPECT_EQ(mesh->GetHideFlags(), 0);
    mesh->SetHideFlags(0x7F);
    EXPECT_EQ(mesh->GetHideFlags(), 0x7F);
    EXPECT_EQ(mesh->GetMemoryLabel(), kMemBaseObject) << "the label bits are untouched";
    mesh->SetIsPersistent(true);
    EXPECT_TRUE(mesh->IsPersistent());
    EXPECT_EQ(mesh->GetHideFlags(), 0x7F);
}

TEST_F(ObjectTest, ObjectsAreFoundByInstanceID)
{
    ObjMesh* mesh = Make<ObjMesh>();
    const int32_t id = mesh->GetInstanceID();
    EXPECT_EQ(ResolvePPtr(&id), mesh);
    EXPECT_EQ(FindObjectByInstanceID(id), mesh);
    EXPECT_EQ(FindObjectByInstanceID(id, kFindObjectThreaded), mesh);
    EXPECT_EQ(ResolveInstanceID(id, false), mesh);
    EXPECT_TRUE(IsObjectAvailable(id));
    EXPECT_EQ(GetLoadedObjectByInstanceID(id), mesh);
}

TEST_F(ObjectTest, ResolvingAsksThePersistentManagerOnlyForPositiveIDs)
{
    RecordingPersistentManager manager;
    SetPersistentManager(&manager);
    const int32_t zero = 0;
    const int32_t missingRuntime = -9998;
    const int32_t persistent = 77;
    EXPECT_EQ(ResolvePPtr(nullptr), nullptr);
    EXPECT_EQ(ResolvePPtr(&zero), nullptr);
    EXPECT_EQ(ResolvePPtr(&missingRuntime), nullptr);
    EXPECT_TRUE(manager.loadCalls.empty()) << "runtime objects cannot be loaded";

    ObjMesh* loaded = Make<ObjMesh>();
    manager.loadable[persistent] = loaded;
    EXPECT_EQ(ResolvePPtr(&persistent), loaded);
    EXPECT_EQ(manager.loadCalls, std::vector<int32_t>{persistent});

    EXPECT_EQ(FindObjectByInstanceID(persistent, kFindObjectThreaded), nullptr);
    EXPECT_EQ(manager.onThreadCalls, std::vector<int32_t>{persistent}) << "the threaded find never starts a load";
    EXPECT_EQ(manager.loadCalls.size(), 1u);

    ResolveInstanceID(loaded->GetInstanceID(), true);
    EXPECT_EQ(manager.threadedCalls, std::vector<int32_t>{loaded->GetInstanceID()});

    EXPECT_TRUE(IsObjectAvailable(4242)) << "the persistent manager's own test";
    EXPECT_FALSE(IsObjectAvailable(4243));
    EXPECT_FALSE(IsObjectAvailable(0));
}

TEST_F(ObjectTest, FindByTypeIncludesDerivedTypesAndSortsByID)
{
    ObjTexture* texture = Make<ObjTexture>();
    ObjMesh* mesh = Make<ObjMesh>();
    ObjTexture2D* texture2D = Make<ObjTexture2D>();
    ObjTexture2D* texture2DLater = Make<ObjTexture2D>();

    ObjectPtrArray textures(kMemTempAlloc);
    FindObjectsOfTypeIncludingDerived(TypeOf<ObjTexture>(), textures, true);
    ASSERT_EQ(textures.size(), 3u);
    // Ascending IDs: the most recently created runtime objects come first.
    EXPECT_EQ(textures[0], texture2DLater);
    EXPECT_EQ(textures[1], texture2D);
    EXPECT_EQ(textures[2], texture);

    ObjectPtrArray assets(kMemTempAlloc);
    FindObjectsOfTypeIncludingDerived(TypeOf<ObjAsset>(), assets, false);
    EXPECT_EQ(assets.size(), 4u);

    InstanceIDArray ids(kMemTempAlloc);
    FindObjectIDsOfTypeIncludingDerived(TypeOf<ObjAsset>(), ids, true);
    ASSERT_EQ(ids.size(), 4u);
    EXPECT_EQ(ids[0], texture2DLater->GetInstanceID());
    EXPECT_EQ(ids[3], texture->GetInstanceID());
    EXPECT_NE(std::find(ids.begin(), ids.end(), mesh->GetInstanceID()), ids.end());

    ObjectPtrArray none(kMemTempAlloc);
    FindObjectsOfTypeIncludingDerived(TypeOf<ObjAbstract>(), none, true);
    FindObjectsOfTypeIncludingDerived(nullptr, none, true);
    EXPECT_TRUE(none.empty());
}

TEST_F(ObjectTest, DestroyedObjectsLeaveTheRegistry)
{
    ObjTexture* texture = Make<ObjTexture>();
    const int32_t id = texture->GetInstanceID();
    const size_t before = GetRegisteredObjectCount();
    DestroyObjectImmediateInternal(texture);
    EXPECT_EQ(GetRegisteredObjectCount(), before - 1);
    EXPECT_EQ(ResolvePPtr(&id), nullptr);
    ObjectPtrArray found(kMemTempAlloc);
    FindObjectsOfTypeIncludingDerived(TypeOf<ObjTexture>(), found);
    EXPECT_TRUE(found.empty());

    ObjMesh* mesh = Make<ObjMesh>();
    const int32_t meshID = mesh->GetInstanceID();
    DestroyObjectByInstanceID(meshID, false);
    EXPECT_EQ(GetLoadedObjectByInstanceID(meshID), nullptr);
    DestroyObjectByInstanceID(meshID, false); // a missing ID does nothing
    DestroyObjectImmediateInternal(nullptr);
}

TEST_F(ObjectTest, DestructionRunsUnderTheObjectLock)
{
    s_LockHeldDuringRelease = false;
    DestroyObjectImmediateInternal(Make<TracedObject>());
    EXPECT_TRUE(s_LockHeldDuringRelease);

    s_LockHeldDuringRelease = false;
    DestroyObjectLocked(Make<TracedObject>());
    EXPECT_TRUE(s_LockHeldDuringRelease);

    s_LockHeldDuringRelease = false;
    DestroyObjectByInstanceID(Make<TracedObject>()->GetInstanceID(), false);
    EXPECT_TRUE(s_LockHeldDuringRelease);
}

TEST_F(ObjectTest, PersistentObjectsAreMadeUnpersistentBeforeDestruction)
{
    RecordingPersistentManager manager;
    SetPersistentManager(&manager);
    ObjMesh* mesh = Make<ObjMesh>();
    const int32_t id = mesh->GetInstanceID();
    mesh->SetIsPersistent(true);
    DestroyObjectImmediateInternal(mesh);
    ASSERT_EQ(manager.unpersistCalls.size(), 1u);
    EXPECT_EQ(manager.unpersistCalls[0], std::make_pair(id, 1));

    ObjMesh* other = Make<ObjMesh>();
    DestroyObjectByInstanceID(other->GetInstanceID(), true);
    ASSERT_EQ(manager.unpersistCalls.size(), 2u);
    EXPECT_EQ(manager.unpersistCalls[1].second, 0);

    ObjMesh* plain = Make<ObjMesh>();
    DestroyObjectImmediateInternal(plain);
    EXPECT_EQ(manager.unpersistCalls.size(), 2u) << "a runtime object is not the persistent manager's";
}

TEST_F(ObjectTest, ProduceObjectRefusals)
{
    EXPECT_EQ(ProduceObject(TypeOf<ObjAbstract>(), TypeOf<ObjAbstract>(), 0, kMemBaseObject, kCreateObjectDefault), nullptr);
    EXPECT_EQ(ProduceObject(TypeOf<Object>(), TypeOf<Object>(), 0, kMemBaseObject, kCreateObjectDefault), nullptr);
    EXPECT_EQ(ProduceObject(TypeOf<Object>(), nullptr, 0, kMemBaseObject, kCreateObjectDefault), nullptr);

    // A class that does not derive from the requested one is reset and destroyed.
    std::vector<std::string> trace;
    s_Trace = &trace;
    const size_t before = GetRegisteredObjectCount();
    EXPECT_EQ(ProduceObject(TypeOf<ObjTexture>(), TypeOf<TracedObject>(), 0, kMemBaseObject, kCreateObjectDefault), nullptr);
    EXPECT_EQ(GetRegisteredObjectCount(), before);
    const std::vector<std::string> expected = {"reset", "release"};
    EXPECT_EQ(trace, expected);

    Object* derived = ProduceObject(TypeOf<ObjTexture>(), TypeOf<ObjTexture2D>(), 0, kMemBaseObject, kCreateObjectDefault);
    ASSERT_NE(derived, nullptr);
    EXPECT_TRUE(derived->Is<ObjTexture2D>());
}

TEST_F(ObjectTest, ProduceObjectWithAGivenIDRegistersByMode)
{
    Object* registered = ProduceObject(TypeOf<ObjMesh>(), TypeOf<ObjMesh>(), 500, kMemBaseObject, kCreateObjectDefault);
    ASSERT_NE(registered, nullptr);
    EXPECT_EQ(GetLoadedObjectByInstanceID(500), registered);

    // Built on a loading thread: carries its ID but stays unregistered.
    Object* loaded = ProduceObject(TypeOf<ObjMesh>(), TypeOf<ObjMesh>(), 502, kMemBaseObject, kCreateObjectFromNonMainThread);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetInstanceID(), 502);
    EXPECT_EQ(loaded->GetRuntimeTypeIndex(), TypeOf<ObjMesh>()->runtimeTypeIndex);
    EXPECT_EQ(GetLoadedObjectByInstanceID(502), nullptr);
    {
        ObjectLockScope lock;
        Object::RegisterLoadedObject(loaded);
    }
    EXPECT_EQ(GetLoadedObjectByInstanceID(502), loaded);

    Object* unlocked = nullptr;
    {
        ObjectLockScope lock;
        unlocked = ProduceObject(TypeOf<ObjMesh>(), TypeOf<ObjMesh>(), 0, kMemBaseObject, kCreateObjectDefaultNoLock);
    }
    ASSERT_NE(unlocked, nullptr);
    EXPECT_EQ(GetLoadedObjectByInstanceID(unlocked->GetInstanceID()), unlocked);
}

TEST_F(ObjectTest, RuntimeIDsNeverWrapIntoThePersistentRange)
{
    // The last valid runtime ID is INT32_MIN; the next would read as positive.
    SetInstanceIDCounterForTesting(static_cast<int64_t>(INT32_MIN) + 2);
    ObjMesh* last = Make<ObjMesh>();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->GetInstanceID(), INT32_MIN);

    const size_t before = GetRegisteredObjectCount();
    EXPECT_EQ(Make<ObjMesh>(), nullptr);
    EXPECT_EQ(Make<ObjMesh>(), nullptr);
    EXPECT_EQ(GetRegisteredObjectCount(), before);
    EXPECT_EQ(m_Log.Count("No instance IDs are left for objects created at run time; no further objects can be created."), 1)
        << "reported once, not per refusal";
    EXPECT_EQ(NextInstanceID(), 0) << "scene handles are refused too";

    ObjMesh unregistered(kMemBaseObject, kCreateObjectDefault);
    unregistered.AllocateInstanceID();
    EXPECT_EQ(unregistered.GetInstanceID(), 0);
}

TEST_F(ObjectTest, RegisteringAnIDTwiceHandsItToTheNewObject)
{
    Object* first = ProduceObject(TypeOf<ObjMesh>(), TypeOf<ObjMesh>(), 900, kMemBaseObject, kCreateObjectDefault);
    Object* second = ProduceObject(TypeOf<ObjTexture>(), TypeOf<ObjTexture>(), 900, kMemBaseObject, kCreateObjectFromNonMainThread);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(RegisterObjectWithInstanceID(second));

    const LoggedEntry* entry = m_Log.Find(
        "Instance ID 900 was already registered for an object of class ObjMesh; it now refers to the new object of class ObjTexture.");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->mode, kLogModeError);
    EXPECT_EQ(GetLoadedObjectByInstanceID(900), second);
    EXPECT_EQ(first->GetInstanceID(), 0) << "the displaced object leaves the registry";
    ObjectPtrArray meshes(kMemTempAlloc);
    FindObjectsOfTypeIncludingDerived(TypeOf<ObjMesh>(), meshes);
    EXPECT_TRUE(meshes.empty());

    // Destroying the displaced object does not touch the new owner of the ID.
    DestroyObjectImmediateInternal(first);
    EXPECT_EQ(GetLoadedObjectByInstanceID(900), second);

    // Registering the same object again is no conflict.
    m_Log.Clear();
    EXPECT_TRUE(RegisterObjectWithInstanceID(second));
    EXPECT_TRUE(m_Log.Entries().empty());
}

TEST_F(ObjectTest, FilterLoadedInstanceIDsClearsLoadedOnes)
{
    ObjMesh* mesh = Make<ObjMesh>();
    int32_t ids[] = {mesh->GetInstanceID(), 12345, -7};
    FilterLoadedInstanceIDs(ids, 3);
    EXPECT_EQ(ids[0], 0);
    EXPECT_EQ(ids[1], 12345);
    EXPECT_EQ(ids[2], -7);
}

TEST_F(ObjectTest, EventsCallTheNewestListenerFirst)
{
    std::vector<std::string> trace;
    s_Trace = &trace;
    ObjMesh* mesh = Make<ObjMesh>();
    char a[] = "a";
    char b[] = "b";
    mesh->AddEvent(&TraceEvent, a);
    mesh->AddEvent(&TraceEvent, b);
    EXPECT_TRUE(mesh->HasEvent(&TraceEvent, a));
    mesh->InvokeEvent(kObjectEventBecameVisible);
    const std::vector<std::string> expected = {"b:0", "a:0"};
    EXPECT_EQ(trace, expected);

    mesh->RemoveEvent(&TraceEvent, b);
    EXPECT_FALSE(mesh->HasEvent(&TraceEvent, b));
    trace.clear();
    mesh->InvokeEvent(kObjectEventAnimator);
    EXPECT_EQ(trace, std::vector<std::string>{"a:3"});
    mesh->RemoveEvent(&TraceEvent, a);
}

struct RemovalPlan
{
    Object* target;
    std::vector<std::string>* trace;
    const char* name;
    ObjectEventCallback removeCallback;
    void* removeUserData;
};

void RemovingListener(void* userData, Object* sender, int32_t kind)
{
    RemovalPlan* plan = static_cast<RemovalPlan*>(userData);
    plan->trace->push_back(std::string(plan->name) + ":" + std::to_string(kind));
    sender->RemoveEvent(plan->removeCallback, plan->removeUserData);
}

TEST_F(ObjectTest, ListenersRemovedDuringAnInvocation)
{
    std::vector<std::string> trace;
    s_Trace = &trace;
    ObjMesh* mesh = Make<ObjMesh>();
    char last[] = "last";
    RemovalPlan self{mesh, &trace, "self", nullptr, nullptr};
    RemovalPlan first{mesh, &trace, "first", nullptr, nullptr};
    // Order of calls: first (newest), self, last.
    mesh->AddEvent(&TraceEvent, last);
    mesh->AddEvent(&RemovingListener, &self);
    mesh->AddEvent(&RemovingListener, &first);
    self.removeCallback = &RemovingListener; // removes itself: still called this once
    self.removeUserData = &self;
    first.removeCallback = &TraceEvent; // removes "last" before it is reached
    first.removeUserData = last;

    mesh->InvokeEvent(kObjectEventBecameInvisible);
    const std::vector<std::string> expected = {"first:1", "self:1"};
    EXPECT_EQ(trace, expected);
    EXPECT_FALSE(mesh->HasEvent(&RemovingListener, &self));
    EXPECT_FALSE(mesh->HasEvent(&TraceEvent, last));
    EXPECT_TRUE(mesh->HasEvent(&RemovingListener, &first));
    mesh->RemoveEvent(&RemovingListener, &first);
}

TEST_F(ObjectTest, DestructionTellsListenersBeforeRelease)
{
    std::vector<std::string> trace;
    s_Trace = &trace;
    TracedObject* object = Make<TracedObject>();
    char listener[] = "listener";
    object->AddEvent(&TraceEvent, listener);
    DestroyObjectImmediateInternal(object);
    const std::vector<std::string> expected = {"listener:2", "release"};
    EXPECT_EQ(trace, expected);
}

TEST_F(ObjectTest, ManagedWrapperIsUnlinkedWhenTheObjectDies)
{
    SetManagerBySlot(kScriptingManagerSlot, Make<ObjScriptingManager>());

    ObjectTestWrapper* wrapper = ScriptNew<ObjectTestWrapper>();
    ObjMesh* mesh = Make<ObjMesh>();
    wrapper->m_CachedPtr = mesh;
    mesh->SetCachedScriptingObject(wrapper);
    const ManagedObjectHandle& record = mesh->GetManagedObjectHandle();
    EXPECT_EQ(record.kind, kManagedObjectHandleStrongCached) << "a strong handle that keeps the object";
    EXPECT_EQ(record.object, wrapper);
    const ScriptingGCHandle handle = record.handle;
    EXPECT_EQ(ScriptingGCHandleGetTarget(handle), wrapper);

    DestroyObjectImmediateInternal(mesh);
    EXPECT_EQ(wrapper->m_CachedPtr, nullptr) << "the wrapper no longer points at freed memory";
    EXPECT_EQ(ScriptingGCHandleGetTarget(handle), nullptr) << "the handle is freed";
}

TEST_F(ObjectTest, SettingNoWrapperWithoutAHandleChangesNothing)
{
    ObjMesh* mesh = Make<ObjMesh>();
    mesh->SetCachedScriptingObject(nullptr);
    EXPECT_FALSE(mesh->GetManagedObjectHandle().HasHandle());
    EXPECT_EQ(mesh->GetManagedObjectHandle().GetTarget(), nullptr);
}

TEST_F(ObjectTest, ExecutionRestrictionsAnswerThePreviousValue)
{
    EXPECT_EQ(GetExecutionRestrictions(), 0u);
    EXPECT_EQ(SetExecutionRestrictions(kForbidSendMessage), 0u);
    EXPECT_EQ(SetExecutionRestrictions(kForbidDestroyImmediate), static_cast<uint32_t>(kForbidSendMessage));
    EXPECT_EQ(GetExecutionRestrictions(), static_cast<uint32_t>(kForbidDestroyImmediate));
}
} // namespace
