#include "Runtime/BaseClasses/GameObject.h"
#include <functional>
#include "Runtime/BaseClasses/GameObjectTransfer.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/BaseClasses/ObjectModelForTests.h"
#include "Runtime/Serialize/TransferTestHelpers.h"

using namespace objecttests;

namespace
{
std::vector<std::string>* s_Events = nullptr;

void Note(const std::string& text)
{
    if (s_Events != nullptr)
        s_Events->push_back(text);
}
} // namespace

// A component that reports what its game object tells it.
class GoProbe : public Nuvex::Component
{
public:
    GoProbe(MemLabelId label, ObjectCreationMode mode) : Nuvex::Component(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<GoProbe>(); }

    void PostLoadSetup(int32_t mode) override { Note(m_Label + ":setup" + std::to_string(mode)); }
    void Deactivate(int32_t operation) override
    {
        Note(m_Label + ":deactivate" + std::to_string(operation));
        if (onDeactivate)
            onDeactivate(*this);
    }
    uint32_t GetSupportedMessages() override { return m_Supported; }
    void SupportedMessagesDidChange(uint32_t mask) override { Note(m_Label + ":mask" + std::to_string(mask)); }
    void WillDestroyComponent() override { Note(m_Label + ":willdestroy"); }
    void OnLayersChanged() { Note(m_Label + ":layers"); }
    void OnDidRemove(Nuvex::Component* removed)
    {
        Note(m_Label + ":removed:" + static_cast<GoProbe*>(removed)->m_Label);
    }

    std::string m_Label = "probe";
    uint32_t m_Supported = 0;
    std::function<void(GoProbe&)> onDeactivate;
};

class GoProbeDerived : public GoProbe
{
public:
    GoProbeDerived(MemLabelId label, ObjectCreationMode mode) : GoProbe(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<GoProbeDerived>(); }
};

namespace
{
class GameObjectTest : public ObjectModelTest
{
protected:
    void RegisterTypes() override
    {
        RegisterNativeClass<GoProbe, Nuvex::Component>({"GoProbe", "", "Tests", 12000});
        RegisterNativeClass<GoProbeDerived, GoProbe>({"GoProbeDerived", "", "Tests", 12001});
    }
    void RegisterHandlers() override
    {
        RegisterMessageCallback<GoProbe, &GoProbe::OnLayersChanged>(kOnLayersChanged);
        RegisterMessageCallback<GoProbe, Nuvex::Component*, &GoProbe::OnDidRemove>(kOnDidRemoveComponent,
                                                                                   TypeOf<Nuvex::Component>());
    }
    void SetUp() override
    {
        ObjectModelTest::SetUp();
        s_Events = &m_Events;
    }
    void TearDown() override
    {
        s_Events = nullptr;
        ObjectModelTest::TearDown();
    }

    GoProbe* AddProbe(GameObject& go, const std::string& label)
    {
        GoProbe* probe = Make<GoProbe>();
        probe->m_Label = label;
        go.AddComponentAtEnd(probe);
        return probe;
    }

    std::vector<std::string> m_Events;
};

TEST_F(GameObjectTest, ComponentListKeepsOrderAndFindsByType)
{
    GameObject* go = MakeGameObject("Hero");
    GoProbe* probe = AddProbe(*go, "a");
    GoProbeDerived* derived = Make<GoProbeDerived>();
    go->AddComponentAtEnd(derived);

    ASSERT_EQ(go->GetComponentCount(), 3);
    EXPECT_EQ(go->FindComponentOfType(TypeOf<Transform>()), &go->GetComponentAtIndex(0));
    EXPECT_EQ(go->FindComponentOfType(TypeOf<GoProbe>()), probe) << "the first of the class or a derived one";
    EXPECT_EQ(go->FindComponentOfType(TypeOf<GoProbeDerived>()), derived);
    EXPECT_EQ(go->FindComponentOfExactType(TypeOf<GoProbe>()), probe);
    EXPECT_EQ(go->FindComponentOfType(TypeOf<Nuvex::Component>()), &go->GetComponentAtIndex(0));
    EXPECT_EQ(go->QueryComponent<GoProbeDerived>(), derived);
    EXPECT_EQ(go->GetComponentPairAtIndex(2).typeIndex, TypeOf<GoProbeDerived>()->runtimeTypeIndex);
    EXPECT_EQ(go->GetComponentIndex(derived), 2);
    EXPECT_EQ(go->GetComponentIndex(nullptr), -1);
    class NotAComponentClass;
    EXPECT_EQ(go->FindComponentOfType(TypeOf<NotAComponentClass>()), nullptr);

    GoProbe* front = Make<GoProbe>();
    go->AddComponentAtFront(front);
    EXPECT_EQ(go->GetComponentIndex(front), 0);
    EXPECT_EQ(front->GetGameObjectPtr(), go);
}

TEST_F(GameObjectTest, FinishAddComponentSetsUpTheNewComponent)
{
    GameObject* active = MakeGameObject("Active");
    active->SetHideFlags(5);
    AddProbe(*active, "on");
    GameObject* inactive = MakeGameObject("Inactive", false);
    AddProbe(*inactive, "off");
    EXPECT_EQ(m_Events, (std::vector<std::string>{"on:setup8", "off:setup0"}));
    EXPECT_EQ(active->GetComponentAtIndex(1).GetHideFlags(), 5);
    EXPECT_EQ(active->GetComponentAtIndex(0).GetHideFlags(), 5) << "hide flags reach every component";
}

TEST_F(GameObjectTest, RemovingAComponentTellsTheOthers)
{
    GameObject* go = MakeGameObject("Hero");
    GoProbe* a = AddProbe(*go, "a");
    AddProbe(*go, "b");
    AddProbe(*go, "c");
    m_Events.clear();
    go->RemoveComponentAtIndex(go->GetComponentIndex(a));
    EXPECT_EQ(a->GetGameObjectPtr(), nullptr);
    EXPECT_EQ(go->GetComponentCount(), 3);
    EXPECT_EQ(m_Events, (std::vector<std::string>{"b:removed:a", "c:removed:a"}));
    DestroyObjectImmediateInternal(a);
}

// parent -> child -> grandchild, each with one probe.
struct Family
{
    GameObject* parent;
    GameObject* child;
    GameObject* grandchild;
};

TEST_F(GameObjectTest, DeactivationReachesTheDeepestComponentsFirst)
{
    Family f{MakeGameObject("parent"), MakeGameObject("child"), MakeGameObject("grandchild")};
    TransformOf(*f.child)->SetParent(TransformOf(*f.parent));
    TransformOf(*f.grandchild)->SetParent(TransformOf(*f.child));
    AddProbe(*f.parent, "p");
    AddProbe(*f.child, "c");
    AddProbe(*f.grandchild, "g");
    m_Events.clear();

    f.parent->Deactivate(3);
    EXPECT_EQ(m_Events, (std::vector<std::string>{"g:deactivate3", "c:deactivate3", "p:deactivate3"}));
    EXPECT_FALSE(f.grandchild->IsActiveInHierarchy());
    EXPECT_TRUE(f.grandchild->IsSelfActive());
    EXPECT_FALSE(f.parent->IsInActiveList());
    EXPECT_FALSE(f.grandchild->IsInActiveList());

    m_Events.clear();
    f.parent->SetActive(true);
    // Activation only queues; the queue then sets components up in its order.
    EXPECT_EQ(m_Events, (std::vector<std::string>{"g:setup8", "c:setup8", "p:setup8"}));
    EXPECT_TRUE(f.grandchild->IsActiveInHierarchy());
    EXPECT_TRUE(f.grandchild->IsInActiveList());
}

TEST_F(GameObjectTest, ActivatingAChildOfAnInactiveParentOnlySetsItsFlag)
{
    GameObject* parent = MakeGameObject("parent", false);
    GameObject* child = MakeGameObject("child", false);
    TransformOf(*child)->SetParent(TransformOf(*parent));
    AddProbe(*child, "c");
    m_Events.clear();

    child->SetActive(true);
    EXPECT_TRUE(child->IsSelfActive());
    EXPECT_FALSE(child->IsActiveInHierarchy());
    EXPECT_FALSE(child->IsInActiveList());
    EXPECT_FALSE(child->IsSelfAndParentsActive());
    EXPECT_TRUE(m_Events.empty());

    parent->SetActive(true);
    EXPECT_TRUE(child->IsActiveInHierarchy());
    EXPECT_TRUE(child->IsSelfAndParentsActive());
}

TEST_F(GameObjectTest, PersistentGameObjectsAreNeverActive)
{
    GameObject* go = MakeGameObject("prefab", false);
    go->SetIsPersistent(true);
    go->SetActive(true);
    EXPECT_TRUE(go->IsSelfActive());
    EXPECT_FALSE(go->IsActiveInHierarchy());
    EXPECT_TRUE(go->IsSelfAndParentsActive());
}

TEST_F(GameObjectTest, ActiveListsHoldTaggedBeforeUntaggedOldestFirst)
{
    GameObject* first = MakeGameObject("first");
    GameObject* tagged = MakeGameObject("tagged", false);
    tagged->SetTag(5);
    tagged->Activate();
    GameObject* second = MakeGameObject("second");
    MakeGameObject("inactive", false);

    dynamic_array<GameObject*> taggedList(kMemTempAlloc);
    GetActiveGameObjects(kTaggedActiveGameObjects, taggedList);
    ASSERT_EQ(taggedList.size(), 1u);
    EXPECT_EQ(taggedList[0], tagged);

    dynamic_array<GameObject*> untagged(kMemTempAlloc);
    GetActiveGameObjects(kUntaggedActiveGameObjects, untagged);
    ASSERT_EQ(untagged.size(), 2u);
    EXPECT_EQ(untagged[0], first);
    EXPECT_EQ(untagged[1], second);

    first->SetActive(false);
    untagged.clear();
    GetActiveGameObjects(kUntaggedActiveGameObjects, untagged);
    ASSERT_EQ(untagged.size(), 1u);
    EXPECT_EQ(untagged[0], second);
}

TEST_F(GameObjectTest, ANestedPassOnTheSameGameObjectIsRefused)
{
    GameObject* go = MakeGameObject("Hero");
    GoProbe* probe = AddProbe(*go, "p");
    probe->onDeactivate = [](GoProbe& self) {
        self.GetGameObject().ActivateAwakeRecursively(0);
        self.GetGameObject().Deactivate(0);
    };
    m_Log.Clear();
    m_Events.clear();
    go->SetActive(false);
    const LoggedEntry* entry = m_Log.Find("GameObject is already being activated or deactivated.");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->mode, kLogModeError);
    EXPECT_EQ(entry->instanceID, go->GetInstanceID());
    EXPECT_EQ(m_Events, (std::vector<std::string>{"p:deactivate0"})) << "the nested pass did nothing";
    EXPECT_EQ(go->GetActivationState(), 0);
    EXPECT_FALSE(go->IsActiveInHierarchy());
}

TEST_F(GameObjectTest, AGameObjectBeingDestroyedCannotBeActivated)
{
    GameObject* go = MakeGameObject("Doomed");
    GoProbe* probe = AddProbe(*go, "p");
    probe->m_Supported = 4;
    go->UpdateSupportedMessages();
    EXPECT_EQ(go->GetSupportedMessages(), 4u);
    m_Events.clear();

    go->WillDestroyGameObject();
    EXPECT_EQ(m_Events, (std::vector<std::string>{"p:willdestroy"}));
    go->SetActive(false);
    m_Log.Clear();
    go->SetActive(true);
    EXPECT_EQ(m_Log.Count("GameObjects can not be made active when they are being destroyed."), 1);
    EXPECT_FALSE(go->IsSelfActive());
    go->UpdateSupportedMessages();
    EXPECT_EQ(go->GetSupportedMessages(), 0u) << "nobody is told about a dying game object";
}

TEST_F(GameObjectTest, SetLayerChecksTheRangeAndAlwaysTellsComponents)
{
    GameObject* go = MakeGameObject("Hero");
    AddProbe(*go, "p");
    m_Events.clear();
    go->SetLayer(32);
    EXPECT_EQ(m_Log.Count("A game object can only be in one layer. The layer needs to be in the range [0...31]"), 1);
    EXPECT_EQ(go->GetLayer(), 0u);
    EXPECT_TRUE(m_Events.empty());
    go->SetLayer(5);
    go->SetLayer(5);
    EXPECT_EQ(go->GetLayer(), 5u);
    EXPECT_EQ(m_Events, (std::vector<std::string>{"p:layers", "p:layers"}));
}

TEST_F(GameObjectTest, SupportedMessagesCombineTheComponentsInterest)
{
    GameObject* go = MakeGameObject("Hero");
    GoProbe* a = Make<GoProbe>();
    a->m_Label = "a";
    a->m_Supported = 1;
    go->AddComponentAtEnd(a);
    GoProbe* b = Make<GoProbe>();
    b->m_Label = "b";
    b->m_Supported = 4;
    m_Events.clear();
    go->AddComponentAtEnd(b);
    EXPECT_EQ(go->GetSupportedMessages(), 5u);
    EXPECT_EQ(m_Events, (std::vector<std::string>{"a:mask5", "b:mask5", "b:setup8"}));

    m_Events.clear();
    go->UpdateSupportedMessages();
    EXPECT_TRUE(m_Events.empty()) << "an unchanged mask tells nobody";
}

TEST_F(GameObjectTest, ReparentingUnderAnInactiveParentDeactivates)
{
    GameObject* parent = MakeGameObject("parent", false);
    GameObject* child = MakeGameObject("child");
    AddProbe(*child, "c");
    m_Events.clear();
    TransformOf(*child)->SetParent(TransformOf(*parent));
    child->UpdateActivationAfterReparent();
    EXPECT_EQ(m_Events, (std::vector<std::string>{"c:deactivate0"}));
    EXPECT_FALSE(child->IsInActiveList());
}

TEST_F(GameObjectTest, CopyStateFromSharesTheName)
{
    GameObject* source = MakeGameObject("A name that is not a common word");
    source->SetLayer(7);
    source->SetTag(3);
    GameObject* copy = Make<GameObject>();
    copy->CopyStateFrom(*source);
    EXPECT_EQ(copy->GetName(), source->GetName()) << "the characters are shared, not copied";
    EXPECT_EQ(copy->GetLayer(), 7u);
    EXPECT_EQ(copy->GetTag(), 3);
    EXPECT_TRUE(copy->IsSelfActive());
}

TEST_F(GameObjectTest, ResetKeepsNameAndActiveFlag)
{
    GameObject* go = MakeGameObject("Keeper");
    go->SetLayer(4);
    go->SetTag(2);
    go->Reset();
    EXPECT_EQ(go->GetLayer(), 0u);
    EXPECT_EQ(go->GetTag(), 0);
    EXPECT_STREQ(go->GetName(), "Keeper");
    EXPECT_TRUE(go->IsSelfActive());
}

TEST_F(GameObjectTest, CullSceneMaskComesFromTheHierarchy)
{
    GameObject* go = MakeGameObject("Hero");
    EXPECT_EQ(go->GetCullSceneMask(), -1);
    TransformHierarchyHooks hooks = MakeTestTransformHooks();
    hooks.getCullSceneMask = [](Nuvex::Component* t) { return t != nullptr ? 0x10 : 0; };
    SetTransformHierarchyHooks(hooks);
    EXPECT_EQ(go->GetCullSceneMask(), 0x10);
}

TEST_F(GameObjectTest, ReplaceTransformComponentSwapsIndexZero)
{
    GameObject* go = MakeGameObject("Panel");
    AddProbe(*go, "p");
    TestTransform* old = TransformOf(*go);
    const int32_t oldID = old->GetInstanceID();
    static int replaceCalls = 0;
    static int didReplaceCalls = 0;
    replaceCalls = didReplaceCalls = 0;
    TransformHierarchyHooks hooks = MakeTestTransformHooks();
    hooks.replace = [](Nuvex::Component&, Nuvex::Component&) { ++replaceCalls; };
    hooks.didReplace = [](Nuvex::Component&) { ++didReplaceCalls; };
    SetTransformHierarchyHooks(hooks);

    TestRectTransform* rect = MakeRectTransform();
    EXPECT_TRUE(go->ReplaceTransformComponent(rect));
    EXPECT_EQ(&go->GetComponentAtIndex(0), rect);
    EXPECT_EQ(go->GetComponentPairAtIndex(0).typeIndex, TypeOf<RectTransform>()->runtimeTypeIndex);
    EXPECT_EQ(rect->GetGameObjectPtr(), go);
    EXPECT_EQ(GetLoadedObjectByInstanceID(oldID), nullptr) << "the old transform is destroyed";
    EXPECT_EQ(replaceCalls, 1);
    EXPECT_EQ(didReplaceCalls, 1);

    GameObject* bare = Make<GameObject>();
    TestRectTransform* unused = MakeRectTransform();
    EXPECT_FALSE(bare->ReplaceTransformComponent(unused));
}

// Load-time repair.

class GameObjectConsistencyTest : public GameObjectTest
{
protected:
    // A game object read from data that lists `components` by instance ID.
    GameObject* LoadGameObject(const std::vector<Object*>& components, bool persistent = false)
    {
        std::vector<uint8_t> bytes;
        PutInt32(bytes, static_cast<int32_t>(components.size()));
        for (Object* c : components)
        {
            PutInt32(bytes, c != nullptr ? c->GetInstanceID() : 0);
            PutInt64(bytes, 0);
        }
        PutInt32(bytes, 0);       // m_Layer
        PutString(bytes, "Loaded"); // m_Name
        PutUInt16(bytes, 0);      // m_Tag
        bytes.push_back(1);       // m_IsActive
        GameObject* go = Make<GameObject>();
        go->SetIsPersistent(persistent);
        TestSequentialReader reader(bytes);
        go->Transfer(reader);
        EXPECT_FALSE(reader.ReadPastEnd());
        return go;
    }
};

TEST_F(GameObjectConsistencyTest, DuplicateEntriesAreRemoved)
{
    TestTransform* transform = MakeTransform();
    GoProbe* probe = Make<GoProbe>();
    GameObject* go = LoadGameObject({transform, probe, probe, transform});
    go->CheckConsistency();
    EXPECT_EQ(go->GetComponentCount(), 2);
    EXPECT_EQ(m_Log.Count("Object GameObject (named 'Loaded') has multiple entries of the same GoProbe component. Removing it!"), 1);
    EXPECT_EQ(m_Log.Count("Object GameObject (named 'Loaded') has multiple entries of the same Transform component. Removing it!"), 1);
    EXPECT_EQ(m_Log.Find("Object GameObject (named 'Loaded') has multiple entries of the same GoProbe component. Removing it!")
                  ->instanceID,
              go->GetInstanceID());
}

TEST_F(GameObjectConsistencyTest, MissingComponentsAreDropped)
{
    TestTransform* transform = MakeTransform();
    Object* unregistered =
        ProduceObject(TypeOf<GoProbe>(), TypeOf<GoProbe>(), 4711, kMemBaseObject, kCreateObjectFromNonMainThread);
    GameObject* go = Make<GameObject>();
    go->AppendComponentPair(transform);
    go->AppendComponentPair(nullptr);
    go->AppendComponentPair(static_cast<Nuvex::Component*>(unregistered));
    go->CheckConsistency();
    EXPECT_EQ(go->GetComponentCount(), 1);
    EXPECT_EQ(m_Log.Count("Component could not be loaded when loading game object. Cleaning up!"), 2);
    DeleteUnregisteredObject(unregistered);
}

TEST_F(GameObjectConsistencyTest, BackReferencesAreRepairedOrTheComponentDropped)
{
    GameObject* owner = MakeGameObject("Owner");
    GoProbe* foreign = AddProbe(*owner, "foreign");
    GoProbe* detached = Make<GoProbe>();
    GameObject* go = LoadGameObject({MakeTransform(), detached, foreign});
    go->CheckConsistency();

    EXPECT_EQ(m_Log.Count("Component (GoProbe) has a broken GameObject reference. Fixing!"), 1);
    EXPECT_EQ(m_Log.Count("Failed to load component (GoProbe)! Removing it!"), 1);
    EXPECT_EQ(detached->GetGameObjectPtr(), go);
    EXPECT_EQ(go->GetComponentIndex(foreign), -1);
    EXPECT_EQ(foreign->GetGameObjectPtr(), owner) << "it still belongs to its own game object";
    EXPECT_EQ(foreign->GetHideFlags(), 61);
}

TEST_F(GameObjectConsistencyTest, AMissingTransformIsAddedAtTheFront)
{
    GoProbe* probe = Make<GoProbe>();
    GameObject* go = LoadGameObject({probe});
    // The component's own reference to the game object is intact.
    go->CheckConsistency();
    EXPECT_EQ(m_Log.Count("Transform component could not be found on game object. Adding one!"), 1);
    ASSERT_EQ(go->GetComponentCount(), 2);
    EXPECT_TRUE(go->GetComponentAtIndex(0).Is<Transform>());
    EXPECT_EQ(&go->GetComponentAtIndex(1), probe);
}

TEST_F(GameObjectConsistencyTest, AMisplacedTransformMovesToTheFront)
{
    GoProbe* probe = Make<GoProbe>();
    TestTransform* transform = MakeTransform();
    GameObject* go = LoadGameObject({probe, transform});
    m_Log.Clear();
    go->CheckConsistency();
    EXPECT_EQ(&go->GetComponentAtIndex(0), transform);
    EXPECT_EQ(&go->GetComponentAtIndex(1), probe);
    // Both were detached when read: only their back references were repaired.
    EXPECT_EQ(m_Log.Count("Component (GoProbe) has a broken GameObject reference. Fixing!"), 1);
    EXPECT_EQ(m_Log.Count("Component (Transform) has a broken GameObject reference. Fixing!"), 1);
    EXPECT_EQ(m_Log.Entries().size(), 2u);
}

TEST_F(GameObjectConsistencyTest, ATransformAndARectTransformMergeIntoTheRectTransform)
{
    TestTransform* plain = MakeTransform();
    TestRectTransform* rect = MakeRectTransform();
    GameObject* childGo = MakeGameObject("child");
    TransformOf(*childGo)->SetParent(plain);
    const int32_t plainID = plain->GetInstanceID();

    GameObject* go = LoadGameObject({plain, rect});
    go->CheckConsistency();
    EXPECT_EQ(m_Log.Count("GameObject has multiple Transform components! Merged into single one."), 1);
    ASSERT_EQ(go->GetComponentCount(), 1);
    EXPECT_EQ(&go->GetComponentAtIndex(0), rect);
    EXPECT_EQ(GetLoadedObjectByInstanceID(plainID), nullptr) << "the plain transform is destroyed";
    EXPECT_EQ(rect->m_PoseCopies, 1) << "the rect transform takes the plain one's pose";
    EXPECT_EQ(TransformOf(*childGo)->m_Parent, rect) << "children move over";
}

TEST_F(GameObjectConsistencyTest, TwoPlainTransformsMergeWithoutPoseCopy)
{
    TestTransform* first = MakeTransform();
    TestTransform* second = MakeTransform();
    GameObject* go = LoadGameObject({first, second});
    go->CheckConsistency();
    ASSERT_EQ(go->GetComponentCount(), 1);
    EXPECT_EQ(&go->GetComponentAtIndex(0), first);
    EXPECT_EQ(first->m_PoseCopies, 0);
    EXPECT_EQ(m_Log.Count("GameObject has multiple Transform components! Merged into single one."), 1);
}

TEST_F(GameObjectConsistencyTest, APrefabWithTwoTransformsIsLeftAlone)
{
    TestTransform* first = MakeTransform();
    TestRectTransform* second = MakeRectTransform();
    GameObject* go = LoadGameObject({first, second}, true);
    go->CheckConsistency();
    EXPECT_EQ(m_Log.Count("Prefab has multiple Transform components! Removing them automatically would not be safe."), 1);
    EXPECT_EQ(m_Log.Count("GameObject has multiple Transform components! Merged into single one."), 0);
    ASSERT_EQ(go->GetComponentCount(), 2);
    EXPECT_EQ(&go->GetComponentAtIndex(0), first);
    EXPECT_EQ(&go->GetComponentAtIndex(1), second);
}

TEST_F(GameObjectConsistencyTest, PostLoadSetupAfterLoadingJoinsTheActiveList)
{
    TestTransform* transform = MakeTransform();
    GameObject* go = LoadGameObject({transform});
    go->CheckConsistency();
    EXPECT_FALSE(go->IsInActiveList());
    go->PostLoadSetup(kDidLoadFromDisk);
    EXPECT_TRUE(go->IsActiveInHierarchy());
    EXPECT_TRUE(go->IsInActiveList());
}

// Serialized form.

class GameObjectTransferTest : public GameObjectTest
{
};

TEST_F(GameObjectTransferTest, SequentialLayout)
{
    GameObject* go = MakeGameObject("Hero");
    GoProbe* probe = AddProbe(*go, "p");
    go->SetLayer(3);
    go->SetTag(2);
    TestSequentialWriter writer;
    go->Transfer(writer);

    std::vector<uint8_t> expected;
    PutInt32(expected, 2);
    PutInt32(expected, go->GetComponentAtIndex(0).GetInstanceID());
    PutInt64(expected, 0);
    PutInt32(expected, probe->GetInstanceID());
    PutInt64(expected, 0);
    PadTo4(expected);
    PutInt32(expected, 3);
    PutString(expected, "Hero");
    PutUInt16(expected, 2);
    expected.push_back(1);
    EXPECT_EQ(writer.Bytes(), expected);
    EXPECT_EQ(writer.Version(), 6);
    EXPECT_EQ(writer.FieldNames(), (std::vector<std::string>{"m_Component", "m_Layer", "m_Name", "m_Tag", "m_IsActive"}));
    EXPECT_EQ(writer.Fields()[0].metaFlags, 65);
    EXPECT_EQ(writer.FieldNames(2), (std::vector<std::string>{"component", "component"}));
    EXPECT_EQ(writer.FieldNames(3), (std::vector<std::string>{"m_FileID", "m_PathID", "m_FileID", "m_PathID"}));
}

TEST_F(GameObjectTransferTest, LinksAreLeftOutWhenAsked)
{
    GameObject* go = MakeGameObject("Hero");
    TestSequentialWriter writer(kTransferSkipGameObjectComponentLinks);
    go->Transfer(writer);
    EXPECT_EQ(writer.FieldNames(), (std::vector<std::string>{"m_Layer", "m_Name", "m_Tag", "m_IsActive"}));
}

class MappingPersistentManager : public IPersistentManager
{
public:
    void InstanceIDToLocalIdentifier(int32_t instanceID, LocalIdentifier& out) override
    {
        out.fileID = instanceID != 0 ? 1 : 0;
        out.pathID = instanceID != 0 ? 1000 + (-instanceID) : 0;
    }
    void LocalIdentifierToInstanceID(const LocalIdentifier& local, int32_t& out) override
    {
        out = local.pathID != 0 ? -static_cast<int32_t>(local.pathID - 1000) : 0;
    }
};

TEST_F(GameObjectTransferTest, FileDataStoresLocalIdentifiers)
{
    MappingPersistentManager manager;
    SetPersistentManager(&manager);
    GameObject* go = MakeGameObject("Hero");
    const int32_t transformID = go->GetComponentAtIndex(0).GetInstanceID();
    TestSequentialWriter writer(kTransferFromSerializedFile);
    go->Transfer(writer);
    std::vector<uint8_t> head;
    PutInt32(head, 1);
    PutInt32(head, 1);
    PutInt64(head, 1000 - transformID);
    EXPECT_TRUE(std::equal(head.begin(), head.end(), writer.Bytes().begin()));

    GameObject* copy = Make<GameObject>();
    TestSequentialReader reader(writer.Bytes(), kTransferFromSerializedFile);
    copy->Transfer(reader);
    ASSERT_EQ(copy->GetComponentCount(), 1);
    EXPECT_EQ(copy->GetComponentAtIndex(0).GetInstanceID(), transformID);
}

TEST_F(GameObjectTransferTest, ReadingRestoresFieldsAndTypeIndices)
{
    GameObject* go = MakeGameObject("Runner");
    GoProbe* probe = AddProbe(*go, "p");
    go->SetLayer(9);
    go->SetTag(4);
    TestSequentialWriter writer;
    go->Transfer(writer);

    GameObject* copy = Make<GameObject>();
    TestSequentialReader reader(writer.Bytes());
    copy->Transfer(reader);
    EXPECT_FALSE(reader.ReadPastEnd());
    EXPECT_EQ(reader.Position(), writer.Bytes().size());
    ASSERT_EQ(copy->GetComponentCount(), 2);
    EXPECT_EQ(&copy->GetComponentAtIndex(1), probe);
    EXPECT_EQ(copy->GetComponentPairAtIndex(1).typeIndex, TypeOf<GoProbe>()->runtimeTypeIndex);
    EXPECT_EQ(copy->GetLayer(), 9u);
    EXPECT_EQ(copy->GetTag(), 4);
    EXPECT_STREQ(copy->GetName(), "Runner");
    EXPECT_TRUE(copy->IsSelfActive());
    // Reading fills the list only; the repair and set-up steps follow.
    EXPECT_EQ(probe->GetGameObjectPtr(), go);
}

TEST_F(GameObjectTransferTest, OldDataReadsComponentPairsAndForcesPrefabsActive)
{
    GoProbe* probe = Make<GoProbe>();
    std::vector<uint8_t> bytes;
    PutInt32(bytes, 2);
    PutInt32(bytes, 114); // a class ID, ignored
    PutInt32(bytes, probe->GetInstanceID());
    PutInt64(bytes, 0);
    PutInt32(bytes, 4);
    PutInt32(bytes, 0); // a null reference is dropped
    PutInt64(bytes, 0);
    PutInt32(bytes, 0);
    PutString(bytes, "Old");
    PutUInt16(bytes, 0);
    bytes.push_back(0); // stored inactive

    GameObject* prefab = Make<GameObject>();
    prefab->SetIsPersistent(true);
    TestSequentialReader reader(bytes, 0, 3);
    prefab->Transfer(reader);
    ASSERT_EQ(prefab->GetComponentCount(), 1);
    EXPECT_EQ(&prefab->GetComponentAtIndex(0), probe);
    EXPECT_EQ(prefab->GetComponentPairAtIndex(0).typeIndex, TypeOf<GoProbe>()->runtimeTypeIndex);
    EXPECT_TRUE(prefab->IsSelfActive()) << "version 3 prefabs read as active";

    GameObject* scene = Make<GameObject>();
    TestSequentialReader sceneReader(bytes, 0, 3);
    scene->Transfer(sceneReader);
    EXPECT_FALSE(scene->IsSelfActive()) << "only persistent game objects are forced";

    GameObject* version4 = Make<GameObject>();
    version4->SetIsPersistent(true);
    TestSequentialReader reader4(bytes, 0, 4);
    version4->Transfer(reader4);
    EXPECT_FALSE(version4->IsSelfActive());
    EXPECT_EQ(version4->GetComponentCount(), 1);
}
TEST_F(GameObjectTransferTest, RoundTripsThroughEveryBackend)
{
    MappingPersistentManager manager;
    SetPersistentManager(&manager);
    GameObject* go = MakeGameObject("Pitcher");
    AddProbe(*go, "p");
    go->SetLayer(5);
    go->SetTag(3);
    const uint32_t flagSets[] = {0u, kTransferSkipGameObjectComponentLinks, kTransferFromSerializedFile};
    for (const uint32_t flags : flagSets)
    {
        GameObject* sequential = Make<GameObject>();
        GameObject* viaTree = Make<GameObject>();
        transfertests::ExpectTransferRoundTrip(*go, *sequential, *viaTree, flags);
        EXPECT_STREQ(viaTree->GetName(), "Pitcher") << flags;
        EXPECT_EQ(viaTree->GetLayer(), 5u) << flags;
        EXPECT_EQ(viaTree->GetTag(), 3) << flags;
        EXPECT_EQ(viaTree->GetComponentCount(), flags == kTransferSkipGameObjectComponentLinks ? 0 : 2) << flags;
    }
}

TEST_F(GameObjectTransferTest, TheTypeTreeDescribesEveryFieldInOrder)
{
    GameObject* go = MakeGameObject("Catcher");
    TypeTree tree;
    GenerateTypeTree(*go, tree, 0);
    const TypeTreeCursor root = tree.Root();
    EXPECT_STREQ(root.Name(), "Base");
    EXPECT_STREQ(root.Type(), "GameObject");
    EXPECT_EQ(root.GetNode().m_Version, 6);
    EXPECT_EQ(root.GetNode().m_ByteSize, -1);
    EXPECT_NE(root.GetNode().m_MetaFlag & kAnyChildUsesAlignBytesFlag, 0u);

    std::vector<std::string> names;
    for (TypeTreeCursor c = root.Children(); c.IsValid(); c = c.Next())
        names.push_back(c.Name());
    EXPECT_EQ(names, (std::vector<std::string>{"m_Component", "m_Layer", "m_Name", "m_Tag", "m_IsActive"}));

    const TypeTreeCursor components = root.FindByPath("m_Component");
    EXPECT_STREQ(components.Type(), "vector");
    EXPECT_EQ(components.GetNode().m_MetaFlag & (kAlignBytesFlag | 0x41), static_cast<uint32_t>(kAlignBytesFlag | 0x41))
        << "the vector is aligned after";
    const TypeTreeCursor fileID = root.FindByPath("m_Component.Array.data.component.m_FileID");
    ASSERT_TRUE(fileID.IsValid());
    EXPECT_STREQ(fileID.Type(), "int");
    EXPECT_EQ(fileID.GetNode().m_MetaFlag, 0x800041u) << "the reference's own flags and the vector's";
    EXPECT_STREQ(root.FindByPath("m_Component.Array.data.component").Type(), "PPtr<Component>");
    EXPECT_EQ(root.FindByPath("m_Component.Array.data.component").GetNode().m_ByteSize, 12);
    EXPECT_EQ(root.FindByPath("m_Component.Array.data.component.m_PathID").GetNode().m_ByteSize, 8);

    EXPECT_EQ(root.FindByPath("m_Layer").GetNode().m_ByteSize, 4);
    EXPECT_STREQ(root.FindByPath("m_Layer").Type(), "unsigned int");
    EXPECT_EQ(root.FindByPath("m_Name").GetNode().m_ByteSize, -1);
    EXPECT_NE(root.FindByPath("m_Name.Array").GetNode().m_MetaFlag & kAlignBytesFlag, 0u);
    EXPECT_STREQ(root.FindByPath("m_Tag").Type(), "UInt16");
    EXPECT_STREQ(root.FindByPath("m_IsActive").Type(), "bool");
    EXPECT_EQ(root.FindByPath("m_IsActive").GetNode().m_ByteSize, 1);
    // The offsets of the fields that lie in the object itself.
    EXPECT_EQ(tree.GetByteOffset(root), 0);
    EXPECT_GT(tree.GetByteOffset(root.FindByPath("m_Layer")), 0);
    EXPECT_EQ(tree.GetByteOffset(root.FindByPath("m_Name")), -1) << "the name is read through a temporary";
}
} // namespace
