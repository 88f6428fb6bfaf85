#include "Runtime/BaseClasses/AwakeFromLoadQueue.h"
#include <string>
#include <vector>
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/ObjectModelForTests.h"

using namespace objecttests;

namespace
{
// Every post-load call of the test: the object's instance ID, its mode and
// the execution restrictions in force.
struct AwakeQueueCall
{
    int32_t instanceID;
    int32_t mode;
    uint32_t restrictions;
    Object* constructing;
};
std::vector<AwakeQueueCall> s_AwakeQueueCalls;

#define AWAKEQUEUE_CLASS(NAME, BASE)                                                                  \
    class NAME : public BASE                                                                         \
    {                                                                                                \
    public:                                                                                          \
        NAME(MemLabelId label, ObjectCreationMode mode) : BASE(label, mode) {}                       \
        const NativeTypeRecord* GetType() const override { return TypeOf<NAME>(); }                  \
        void PostLoadSetup(int32_t mode) override                                                    \
        {                                                                                            \
            s_AwakeQueueCalls.push_back({GetInstanceID(), mode, GetExecutionRestrictions(),          \
                                         GetConstructingScriptObject()});                            \
        }                                                                                            \
    };

AWAKEQUEUE_CLASS(AwakeQueueMaterial, EditorExtension)
AWAKEQUEUE_CLASS(AwakeQueueShader, EditorExtension)
AWAKEQUEUE_CLASS(AwakeQueueTexture, EditorExtension)
AWAKEQUEUE_CLASS(AwakeQueueTexture2D, AwakeQueueTexture)
AWAKEQUEUE_CLASS(AwakeQueueScript, Nuvex::Component)
AWAKEQUEUE_CLASS(AwakeQueueComponent, Nuvex::Component)
AWAKEQUEUE_CLASS(AwakeQueueCollider2D, Nuvex::Component)
AWAKEQUEUE_CLASS(AwakeQueueBoxCollider2D, AwakeQueueCollider2D)
AWAKEQUEUE_CLASS(AwakeQueueManager, GlobalGameManager)
AWAKEQUEUE_CLASS(AwakeQueueOther, EditorExtension)
#undef AWAKEQUEUE_CLASS

int32_t s_AwakeQueueOverrideTo3 = 0;
int32_t AwakeQueueOverride(const NativeTypeRecord* type)
{
    return type == TypeOf<AwakeQueueComponent>() ? s_AwakeQueueOverrideTo3 : kAwakeFromLoadQueueCount;
}
int32_t AwakeQueueSameOrder(int32_t)
{
    return 5;
}

class AwakeFromLoadQueueTest : public ObjectModelTest
{
protected:
    void RegisterTypes() override
    {
        RegisterNativeClass<AwakeQueueMaterial, EditorExtension>({"Material", "", "Tests", 21});
        RegisterNativeClass<AwakeQueueShader, EditorExtension>({"Shader", "", "Tests", 48});
        RegisterNativeClass<AwakeQueueTexture, EditorExtension>({"Texture", "", "Tests", 27});
        RegisterNativeClass<AwakeQueueTexture2D, AwakeQueueTexture>({"Texture2D", "", "Tests", 28});
        RegisterNativeClass<AwakeQueueScript, Nuvex::Component>({"CodeBehaviour", "", "Tests", 114});
        RegisterNativeClass<AwakeQueueComponent, Nuvex::Component>({"AwakeQueueComponent", "", "Tests", 16001});
        RegisterNativeClass<AwakeQueueCollider2D, Nuvex::Component>({"Collider2D", "", "Tests", 53});
        RegisterNativeClass<AwakeQueueBoxCollider2D, AwakeQueueCollider2D>({"BoxCollider2D", "", "Tests", 61});
        RegisterNativeClass<AwakeQueueManager, GlobalGameManager>({"AwakeQueueManager", "", "Tests", 16002});
        RegisterNativeClass<AwakeQueueOther, EditorExtension>({"AwakeQueueOther", "", "Tests", 16003});
    }
    void SetUp() override
    {
        ObjectModelTest::SetUp();
        s_AwakeQueueCalls.clear();
        s_AwakeQueueOverrideTo3 = kAwakeFromLoadQueueCount;
        SetAwakeFromLoadQueueHooks(AwakeFromLoadQueueHooks());
    }
    void TearDown() override
    {
        SetAwakeFromLoadQueueHooks(AwakeFromLoadQueueHooks());
        ObjectModelTest::TearDown();
    }
    std::vector<int32_t> CalledIDs() const
    {
        std::vector<int32_t> ids;
        for (const AwakeQueueCall& call : s_AwakeQueueCalls)
            ids.push_back(call.instanceID);
        return ids;
    }
};

TEST_F(AwakeFromLoadQueueTest, TypeGroupsChooseTheQueues)
{
    AwakeFromLoadQueue queue(kMemTempAlloc);
    struct Row
    {
        const NativeTypeRecord* type;
        int32_t expected;
    };
    const Row rows[] = {
        {TypeOf<AwakeQueueManager>(), 0}, {TypeOf<GameObject>(), 1},          {TypeOf<Transform>(), 2},
        {TypeOf<RectTransform>(), 2},     {TypeOf<AwakeQueueTexture2D>(), 3}, {TypeOf<AwakeQueueShader>(), 4},
        {TypeOf<AwakeQueueMaterial>(), 5}, {TypeOf<AwakeQueueOther>(), 7},    {TypeOf<AwakeQueueBoxCollider2D>(), 13},
        {TypeOf<AwakeQueueComponent>(), 14}, {TypeOf<AwakeQueueScript>(), 17},
    };
    for (const Row& row : rows)
        EXPECT_EQ(queue.GetQueueIndex(row.type), row.expected) << row.type->className;
}

TEST_F(AwakeFromLoadQueueTest, TheScriptingOverrideComesFirst)
{
    AwakeFromLoadQueueHooks hooks;
    hooks.getQueueOverride = &AwakeQueueOverride;
    SetAwakeFromLoadQueueHooks(hooks);
    s_AwakeQueueOverrideTo3 = 3;
    AwakeFromLoadQueue queue(kMemTempAlloc);
    EXPECT_EQ(queue.GetQueueIndex(TypeOf<AwakeQueueComponent>()), 3) << "even though it is a component";
    EXPECT_EQ(queue.GetQueueIndex(TypeOf<GameObject>()), 1) << "18 means no override";
}

TEST_F(AwakeFromLoadQueueTest, ABatchRunsGameObjectTransformTextureMaterialScript)
{
    AwakeQueueScript* script = Make<AwakeQueueScript>();
    AwakeQueueMaterial* material = Make<AwakeQueueMaterial>();
    AwakeQueueTexture2D* texture = Make<AwakeQueueTexture2D>();
    GameObject* go = Make<GameObject>();
    TestTransform* transform = MakeTransform();
    // The game object and transform classes are not instrumented: count
    // their order through the instrumented ones around them.
    AwakeFromLoadQueue queue(kMemTempAlloc);
    queue.Add(*script);
    queue.Add(*material);
    queue.Add(*transform);
    queue.Add(*texture);
    queue.Add(*go);
    EXPECT_EQ(queue.Size(), 5u);
    queue.PersistentManagerAwakeFromLoad();
    EXPECT_EQ(CalledIDs(), (std::vector<int32_t>{texture->GetInstanceID(), material->GetInstanceID(), script->GetInstanceID()}));
    for (const AwakeQueueCall& call : s_AwakeQueueCalls)
        EXPECT_EQ(call.mode, kAwakeFromLoadPersistentMode);
}

TEST_F(AwakeFromLoadQueueTest, PersistentAwakeSortsByInstanceIDAndAwakeSortsScriptsByOrder)
{
    // Run-time IDs are negative and fall; the queue sorts ascending.
    AwakeQueueOther* first = Make<AwakeQueueOther>();
    AwakeQueueOther* second = Make<AwakeQueueOther>();
    {
        AwakeFromLoadQueue queue(kMemTempAlloc);
        queue.Add(*first);
        queue.Add(*second);
        queue.PersistentManagerAwakeFromLoad(7, 3);
        EXPECT_EQ(CalledIDs(), (std::vector<int32_t>{second->GetInstanceID(), first->GetInstanceID()}));
    }
    s_AwakeQueueCalls.clear();
    {
        // Same execution order: the larger instance ID first, whatever the
        // order of adding; other queues keep the order of adding.
        AwakeFromLoadQueueHooks hooks;
        hooks.getExecutionOrder = &AwakeQueueSameOrder;
        SetAwakeFromLoadQueueHooks(hooks);
        AwakeQueueScript* a = Make<AwakeQueueScript>();
        AwakeQueueScript* b = Make<AwakeQueueScript>();
        AwakeFromLoadQueue queue(kMemTempAlloc);
        queue.Add(*b);
        queue.Add(*a);
        queue.Add(*second);
        queue.Add(*first);
        queue.AwakeFromLoad(8);
        EXPECT_EQ(CalledIDs(), (std::vector<int32_t>{second->GetInstanceID(), first->GetInstanceID(),
                                                     a->GetInstanceID(), b->GetInstanceID()}));
        EXPECT_GT(a->GetInstanceID(), b->GetInstanceID());
    }
}

TEST_F(AwakeFromLoadQueueTest, DestroyedObjectsAreSkippedAndTheConstructingObjectIsCleared)
{
    AwakeQueueOther* kept = Make<AwakeQueueOther>();
    AwakeQueueOther* destroyed = Make<AwakeQueueOther>();
    AwakeFromLoadQueue queue(kMemTempAlloc);
    queue.Add(*kept);
    queue.Add(*destroyed);
    DestroyObjectImmediateInternal(destroyed);
    SetConstructingScriptObject(kept);
    queue.AwakeFromLoad(8);
    EXPECT_EQ(GetConstructingScriptObject(), kept) << "restored afterwards";
    SetConstructingScriptObject(nullptr);
    ASSERT_EQ(s_AwakeQueueCalls.size(), 1u);
    EXPECT_EQ(s_AwakeQueueCalls[0].instanceID, kept->GetInstanceID());
    EXPECT_EQ(s_AwakeQueueCalls[0].constructing, nullptr);
}

GameObject* s_AwakeQueueWatchedGameObject = nullptr;
bool s_AwakeQueueWatchedActive = true;

class AwakeQueueGameObjectWatcher : public EditorExtension
{
public:
    AwakeQueueGameObjectWatcher(MemLabelId label, ObjectCreationMode mode) : EditorExtension(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<AwakeQueueGameObjectWatcher>(); }
    void PostLoadSetup(int32_t mode) override
    {
        s_AwakeQueueCalls.push_back({GetInstanceID(), mode, GetExecutionRestrictions(), nullptr});
        s_AwakeQueueWatchedActive = s_AwakeQueueWatchedGameObject->IsActiveInHierarchy();
    }
};

int32_t AwakeQueueWatcherToGameObjects(const NativeTypeRecord* type)
{
    return type == TypeOf<AwakeQueueGameObjectWatcher>() ? 1 : kAwakeFromLoadQueueCount;
}

class AwakeFromLoadQueueGameObjectTest : public AwakeFromLoadQueueTest
{
protected:
    void RegisterTypes() override
    {
        AwakeFromLoadQueueTest::RegisterTypes();
        RegisterNativeClass<AwakeQueueGameObjectWatcher, EditorExtension>({"AwakeQueueGameObjectWatcher", "", "Tests", 16004});
    }
};

TEST_F(AwakeFromLoadQueueGameObjectTest, GameObjectsRunWithMessagesForbiddenAndTheirActiveStateUnknown)
{
    GameObject* go = MakeGameObject("loaded");
    ASSERT_TRUE(go->IsActiveInHierarchy()) << "cached as active";
    go->SetIsPersistent(true); // a persistent game object is never active in the hierarchy once recomputed
    AwakeFromLoadQueueHooks hooks;
    hooks.getQueueOverride = &AwakeQueueWatcherToGameObjects;
    SetAwakeFromLoadQueueHooks(hooks);
    // Made later, so a smaller (run-time) ID: it runs before the game object.
    AwakeQueueGameObjectWatcher* watcher = Make<AwakeQueueGameObjectWatcher>();
    AwakeQueueManager* manager = Make<AwakeQueueManager>();
    s_AwakeQueueWatchedGameObject = go;
    SetExecutionRestrictions(kForbidDestroyImmediate);
    AwakeFromLoadQueue queue(kMemTempAlloc);
    queue.Add(*go);
    queue.Add(*watcher);
    queue.Add(*manager);
    queue.PersistentManagerAwakeFromLoad();
    EXPECT_EQ(GetExecutionRestrictions(), static_cast<uint32_t>(kForbidDestroyImmediate)) << "restored";
    ASSERT_EQ(s_AwakeQueueCalls.size(), 2u);
    EXPECT_EQ(s_AwakeQueueCalls[0].instanceID, manager->GetInstanceID()) << "managers first";
    EXPECT_EQ(s_AwakeQueueCalls[0].restrictions, static_cast<uint32_t>(kForbidDestroyImmediate));
    EXPECT_EQ(s_AwakeQueueCalls[1].instanceID, watcher->GetInstanceID());
    EXPECT_EQ(s_AwakeQueueCalls[1].restrictions, static_cast<uint32_t>(kForbidSendMessage));
    EXPECT_FALSE(s_AwakeQueueWatchedActive) << "mode 3 reset the cached state before any step ran";
    SetExecutionRestrictions(kNoRestriction);
    go->SetIsPersistent(false);
}
} // namespace
