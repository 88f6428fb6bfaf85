#include "Runtime/GameCode/CloneObject.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/BaseClasses/NamedObjectTransfer.h"
#include "Runtime/Behaviour/Behaviour.h"
#include "Runtime/Behaviour/BehaviourManager.h"
#include "Runtime/Behaviour/BehaviourTransfer.h"
#include "Runtime/Serialize/TransferEntries.h"
#include "Runtime/Transform/RectTransformTransfer.h"
#include "Runtime/Transform/TransformTestFixture.h"

namespace
{
using transformtests::HeardMessages;
using transformtests::MessageRecorder;
using transformtests::Near;

#define CLONETEST_TRANSFER_ENTRIES()                                                        \
    using Object::VirtualTransfer;                                                          \
    void VirtualTransfer(SequentialWriteTransfer& t) override { Transfer(t); }              \
    void VirtualTransfer(SequentialReadTransfer& t) override { Transfer(t); }               \
    void VirtualTransfer(PPtrRemapTransfer& t) override { Transfer(t); }

// An asset with a value and a reference to another asset.
class TestMaterial : public NamedObject
{
public:
    TestMaterial(MemLabelId label, ObjectCreationMode mode) : NamedObject(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<TestMaterial>(); }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        NamedObject::Transfer(transfer);
        transfer.Transfer(m_Shininess, "m_Shininess");
        TransferObjectPointer(transfer, m_Texture, "m_Texture", "PPtr<NamedObject>", 0, TypeOf<NamedObject>());
    }
    CLONETEST_TRANSFER_ENTRIES()

    float m_Shininess = 0.0f;
    NamedObject* m_Texture = nullptr;
};

// A component with a value and a reference to any object.
class LinkComponent : public Nuvex::Component
{
public:
    LinkComponent(MemLabelId label, ObjectCreationMode mode) : Nuvex::Component(label, mode), m_Items(label) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<LinkComponent>(); }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Nuvex::Component::Transfer(transfer);
        transfer.Transfer(m_Value, "m_Value");
        TransferObjectPointer(transfer, m_Target, "m_Target", "PPtr<Object>", 0, TypeOf<Object>());
        transfer.Transfer(m_Items, "m_Items");
    }
    CLONETEST_TRANSFER_ENTRIES()

    int32_t m_Value = 0;
    Object* m_Target = nullptr;
    dynamic_array<int32_t> m_Items;
};

// A behaviour that notes, when awakened, what its data looks like then.
class AwakeRecorder : public Behaviour
{
public:
    AwakeRecorder(MemLabelId label, ObjectCreationMode mode) : Behaviour(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<AwakeRecorder>(); }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Behaviour::Transfer(transfer);
        transfer.Transfer(m_Value, "m_Value");
        TransferObjectPointer(transfer, m_Peer, "m_Peer", "PPtr<AwakeRecorder>", 0, TypeOf<AwakeRecorder>());
    }
    CLONETEST_TRANSFER_ENTRIES()

    struct Seen
    {
        int32_t self;
        int32_t value;
        int32_t peer;
        int32_t mode;
    };
    static std::vector<Seen>& Log()
    {
        static std::vector<Seen> s_Log;
        return s_Log;
    }

    void PostLoadSetup(int32_t mode) override
    {
        Behaviour::PostLoadSetup(mode);
        Log().push_back(Seen{GetInstanceID(), m_Value, m_Peer != nullptr ? m_Peer->GetInstanceID() : 0, mode});
        if (m_DestroyOnAwake && mode == 4)
        {
            // An immediate destroy from the awake message.
            GameObject& go = GetGameObject();
            go.RemoveComponentAtIndex(go.GetComponentIndex(this));
            DestroyObjectImmediateInternal(this);
        }
    }

    int32_t m_Value = 0;
    AwakeRecorder* m_Peer = nullptr;
    bool m_DestroyOnAwake = false; // not serialized: only the source sets it

protected:
    void AddToManager() override {}
    void RemoveFromManager() override {}
};

class CloneObjectTest : public transformtests::TransformTest
{
protected:
    void RegisterTypes() override
    {
        RegisterBehaviourClasses();
        RegisterNativeClass<TestMaterial, NamedObject>({"TestMaterial", "", "Tests", 21001});
        RegisterNativeClass<NamedObject, EditorExtension>({"NamedObject", "", "Core", 130, true});
        RegisterNativeClass<LinkComponent, Nuvex::Component>({"LinkComponent", "", "Tests", 21002});
        RegisterNativeClass<AwakeRecorder, Behaviour>({"AwakeRecorder", "", "Tests", 21003});
        AwakeRecorder::Log().clear();
    }

    template<typename T>
    static T* AddComponent(GameObject& go)
    {
        T* c = Make<T>();
        go.AddComponentAtEnd(c);
        return c;
    }
    static GameObject& GameObjectOf(Transform& t) { return t.GetGameObject(); }
    static std::string NameOf(Transform& t) { return t.GetGameObject().GetName(); }
};

TEST(TempRemapTable, FindsSourcesByBinarySearchAfterSorting)
{
    TempRemapTable table;
    for (int32_t source : {-20, -12, -40, -16})
        table.Add(source, source - 1000);
    table.Sort();
    ASSERT_EQ(table.Size(), 4u);
    EXPECT_EQ(table[0].source, -40) << "ascending by source ID";
    int32_t clone = 0;
    EXPECT_TRUE(table.Find(-16, clone));
    EXPECT_EQ(clone, -1016);
    EXPECT_FALSE(table.Find(-14, clone));

    RemapFunctorTempRemapTable functor(table);
    EXPECT_EQ(functor.GenerateInstanceID(-40, 0), -1040);
    EXPECT_EQ(functor.GenerateInstanceID(-14, 0), -14) << "IDs outside the table stay";
    EXPECT_EQ(functor.GenerateInstanceID(0, 0), 0);
}

TEST_F(CloneObjectTest, ClonesTheHierarchyWithItsTransforms)
{
    Transform* root = MakeTransform("Root");
    Transform* a = MakeTransform("A", root);
    Transform* a1 = MakeTransform("A1", a);
    Transform* b = MakeTransform("B", root);
    root->SetLocalPosition(Vector3f(1, 2, 3));
    a->SetLocalPosition(Vector3f(0, 5, 0));
    a1->SetLocalScale(Vector3f(2, 2, 2));
    b->SetLocalRotation(Quaternionf(0, 0.70710677f, 0, 0.70710677f));
    GameObjectOf(*a).SetLayer(7);
    GameObjectOf(*b).SetActive(false);

    Object* result = CloneObject(GameObjectOf(*root));
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(result->Is<GameObject>());
    GameObject& copy = *static_cast<GameObject*>(result);
    EXPECT_NE(&copy, &GameObjectOf(*root));
    EXPECT_STREQ(copy.GetName(), "Root(Clone)");

    Transform& r = TransformOf(copy);
    EXPECT_EQ(r.GetParent(), nullptr) << "a clone without a parent is a root";
    ExpectConsistentBlock(r);
    EXPECT_NE(r.GetTransformAccessNoSync().hierarchy, root->GetTransformAccessNoSync().hierarchy);
    ASSERT_EQ(r.GetChildrenCount(), 2);
    Transform& ca = *r.GetChild(0);
    Transform& cb = *r.GetChild(1);
    ASSERT_EQ(ca.GetChildrenCount(), 1);
    Transform& ca1 = *ca.GetChild(0);
    EXPECT_EQ(NameOf(ca), "A") << "only the returned clone is renamed";
    EXPECT_EQ(NameOf(cb), "B");
    EXPECT_EQ(NameOf(ca1), "A1");
    EXPECT_NE(&ca, a);
    EXPECT_NE(&ca1, a1);
    EXPECT_TRUE(Near(r.GetLocalPosition(), Vector3f(1, 2, 3)));
    EXPECT_TRUE(Near(ca.GetLocalPosition(), Vector3f(0, 5, 0)));
    EXPECT_TRUE(Near(ca1.GetLocalScale(), Vector3f(2, 2, 2)));
    EXPECT_TRUE(Near(ca1.GetPosition(), Vector3f(1, 7, 3)));
    EXPECT_NEAR(cb.GetLocalRotation().y, 0.70710677f, 1e-6f);
    EXPECT_EQ(GameObjectOf(ca).GetLayer(), 7u);
    EXPECT_TRUE(copy.IsActiveInHierarchy());
    EXPECT_FALSE(GameObjectOf(cb).IsSelfActive()) << "the active flag is copied";
    EXPECT_EQ(GameObjectOf(ca).GetComponentCount(), 1);

    // The source is untouched.
    EXPECT_EQ(root->GetChildrenCount(), 2);
    ExpectConsistentBlock(*root);
    EXPECT_STREQ(GameObjectOf(*root).GetName(), "Root");
}

TEST_F(CloneObjectTest, InternalReferencesPointIntoTheCloneAndExternalOnesStay)
{
    TestMaterial* material = Make<TestMaterial>();
    Transform* outsider = MakeTransform("Outsider");
    Transform* root = MakeTransform("Root");
    Transform* a = MakeTransform("A", root);
    Transform* b = MakeTransform("B", root);
    LinkComponent* la = AddComponent<LinkComponent>(GameObjectOf(*a));
    LinkComponent* lb = AddComponent<LinkComponent>(GameObjectOf(*b));
    LinkComponent* lr = AddComponent<LinkComponent>(GameObjectOf(*root));
    LinkComponent* lo = AddComponent<LinkComponent>(GameObjectOf(*root));
    la->m_Target = lb;                  // component of the other child
    lb->m_Target = &GameObjectOf(*a);   // the other child's game object
    lr->m_Target = material;            // an asset
    lo->m_Target = &GameObjectOf(*outsider); // another scene object
    la->m_Value = 41;
    la->m_Items.push_back(3);
    la->m_Items.push_back(-4);

    GameObject& copy = *static_cast<GameObject*>(CloneObject(GameObjectOf(*root)));
    Transform& r = TransformOf(copy);
    GameObject& ca = GameObjectOf(*r.GetChild(0));
    GameObject& cb = GameObjectOf(*r.GetChild(1));
    LinkComponent* cla = ca.QueryComponent<LinkComponent>();
    LinkComponent* clb = cb.QueryComponent<LinkComponent>();
    ASSERT_NE(cla, nullptr);
    ASSERT_NE(clb, nullptr);
    EXPECT_NE(cla, la);
    EXPECT_EQ(cla->m_Target, clb) << "a reference into the hierarchy names the copy";
    EXPECT_EQ(clb->m_Target, &ca);
    EXPECT_EQ(cla->m_Value, 41);
    ASSERT_EQ(cla->m_Items.size(), 2u);
    EXPECT_EQ(cla->m_Items[1], -4);
    EXPECT_EQ(&cla->GetGameObject(), &ca);

    ASSERT_EQ(copy.GetComponentCount(), 3);
    auto* clr = static_cast<LinkComponent*>(&copy.GetComponentAtIndex(1));
    auto* clo = static_cast<LinkComponent*>(&copy.GetComponentAtIndex(2));
    EXPECT_EQ(clr->m_Target, material) << "references outside the hierarchy stay";
    EXPECT_EQ(clo->m_Target, &GameObjectOf(*outsider));
    // The sources keep theirs.
    EXPECT_EQ(la->m_Target, lb);
    EXPECT_EQ(lb->m_Target, &GameObjectOf(*a));
}

TEST_F(CloneObjectTest, CloningAComponentCopiesItsGameObjectAndSubtree)
{
    Transform* root = MakeTransform("Root");
    Transform* child = MakeTransform("Child", root);
    Transform* grandChild = MakeTransform("GrandChild", child);
    child->SetLocalPosition(Vector3f(4, 0, 0));
    root->SetLocalPosition(Vector3f(10, 0, 0));
    LinkComponent* link = AddComponent<LinkComponent>(GameObjectOf(*child));
    link->m_Value = 9;
    (void)grandChild;

    Object* result = CloneObject(*link);
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(result->GetType(), TypeOf<LinkComponent>());
    LinkComponent& copy = *static_cast<LinkComponent*>(result);
    EXPECT_EQ(copy.m_Value, 9);
    GameObject& go = copy.GetGameObject();
    EXPECT_NE(&go, &GameObjectOf(*child));
    EXPECT_STREQ(go.GetName(), "Child(Clone)") << "a component's name is its game object's";
    Transform& t = TransformOf(go);
    EXPECT_EQ(t.GetParent(), nullptr);
    EXPECT_TRUE(Near(t.GetPosition(), Vector3f(4, 0, 0))) << "at the root, the local position is the position";
    ASSERT_EQ(t.GetChildrenCount(), 1);
    EXPECT_EQ(NameOf(*t.GetChild(0)), "GrandChild");
    ExpectConsistentBlock(t);
}

TEST_F(CloneObjectTest, CloningAnAssetCopiesOnlyTheAsset)
{
    TestMaterial* texture = Make<TestMaterial>();
    TestMaterial* material = Make<TestMaterial>();
    material->SetName("Mat");
    material->m_Shininess = 0.25f;
    material->m_Texture = texture;
    MakeTransform("Bystander");
    const size_t before = GetRegisteredObjectCount();

    Object* result = CloneObject(*material);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(GetRegisteredObjectCount(), before + 1);
    ASSERT_EQ(result->GetType(), TypeOf<TestMaterial>());
    TestMaterial& copy = *static_cast<TestMaterial*>(result);
    EXPECT_STREQ(copy.GetName(), "Mat(Clone)");
    EXPECT_STREQ(material->GetName(), "Mat");
    EXPECT_EQ(copy.m_Shininess, 0.25f);
    EXPECT_EQ(copy.m_Texture, texture);
}

TEST_F(CloneObjectTest, ClonesAwakenTogetherAfterDataAndReferences)
{
    Transform* root = MakeTransform("Root");
    Transform* child = MakeTransform("Child", root);
    AwakeRecorder* first = AddComponent<AwakeRecorder>(GameObjectOf(*root));
    AwakeRecorder* second = AddComponent<AwakeRecorder>(GameObjectOf(*child));
    AwakeRecorder* disabled = AddComponent<AwakeRecorder>(GameObjectOf(*child));
    first->m_Value = 1;
    second->m_Value = 2;
    first->m_Peer = second;
    second->m_Peer = first;
    disabled->SetEnabled(false);
    AwakeRecorder::Log().clear();

    GameObject& copy = *static_cast<GameObject*>(CloneObject(GameObjectOf(*root)));
    AwakeRecorder* cf = copy.QueryComponent<AwakeRecorder>();
    GameObject& cc = GameObjectOf(*TransformOf(copy).GetChild(0));
    AwakeRecorder* cs = static_cast<AwakeRecorder*>(&cc.GetComponentAtIndex(1));
    AwakeRecorder* cd = static_cast<AwakeRecorder*>(&cc.GetComponentAtIndex(2));

    const std::vector<AwakeRecorder::Seen>& log = AwakeRecorder::Log();
    ASSERT_EQ(log.size(), 3u) << "each clone is awakened once";
    for (const AwakeRecorder::Seen& seen : log)
    {
        EXPECT_EQ(seen.mode, 4);
        if (seen.self == cf->GetInstanceID())
        {
            EXPECT_EQ(seen.value, 1);
            EXPECT_EQ(seen.peer, cs->GetInstanceID()) << "references were remapped before any awakening";
        }
        else if (seen.self == cs->GetInstanceID())
        {
            EXPECT_EQ(seen.value, 2);
            EXPECT_EQ(seen.peer, cf->GetInstanceID());
        }
        else
        {
            EXPECT_EQ(seen.self, cd->GetInstanceID());
        }
    }
    EXPECT_TRUE(cf->IsAddedToManager());
    EXPECT_TRUE(cs->IsAddedToManager());
    EXPECT_FALSE(cd->GetEnabled()) << "the enabled flag is copied";
    EXPECT_FALSE(cd->IsAddedToManager());
}

TEST_F(CloneObjectTest, ACloneDestroyedWhileAwakeningGivesNull)
{
    Transform* root = MakeTransform("Root");
    AwakeRecorder* doomed = AddComponent<AwakeRecorder>(GameObjectOf(*root));
    AwakeRecorder::Log().clear();
    const size_t before = GetRegisteredObjectCount();

    TempRemapTable table;
    Object* clone = CloneObjectImpl(*doomed, nullptr, table);
    ASSERT_NE(clone, nullptr);
    // The clone's script destroys it from its awake message.
    static_cast<AwakeRecorder*>(clone)->m_DestroyOnAwake = true;
    EXPECT_EQ(AwakeAndActivateClonedObjects(clone, table), nullptr);
    EXPECT_EQ(GetRegisteredObjectCount(), before + 2) << "the copied game object and transform remain";

    // Without the destroy the result is the clone.
    TempRemapTable again;
    Object* kept = CloneObjectImpl(*doomed, nullptr, again);
    EXPECT_EQ(AwakeAndActivateClonedObjects(kept, again), kept);
}

TEST_F(CloneObjectTest, CloneWithParentKeepsLocalValuesOrTheWorldPose)
{
    Transform* holder = MakeTransform("Holder", nullptr, false, true);
    holder->SetLocalPosition(Vector3f(100, 0, 0));
    Transform* parent = MakeTransform("Parent");
    Transform* child = MakeTransform("Child", parent);
    parent->SetLocalPosition(Vector3f(0, 10, 0));
    child->SetLocalPosition(Vector3f(1, 0, 0));
    HeardMessages().clear();

    Object* local = CloneObjectWithParent(GameObjectOf(*child), *holder, false);
    ASSERT_NE(local, nullptr);
    Transform& lt = TransformOf(*static_cast<GameObject*>(local));
    EXPECT_EQ(lt.GetParent(), holder);
    ASSERT_EQ(holder->GetChildrenCount(), 1);
    EXPECT_EQ(holder->GetChild(0), &lt);
    EXPECT_TRUE(Near(lt.GetLocalPosition(), Vector3f(1, 0, 0)));
    EXPECT_TRUE(Near(lt.GetPosition(), Vector3f(101, 0, 0)));
    ExpectConsistentBlock(*holder);
    EXPECT_EQ(std::count(HeardMessages().begin(), HeardMessages().end(), "Holder:OnTransformChildrenChanged"), 1);

    Object* world = CloneObjectWithParent(GameObjectOf(*child), *holder, true);
    ASSERT_NE(world, nullptr);
    Transform& wt = TransformOf(*static_cast<GameObject*>(world));
    EXPECT_TRUE(Near(wt.GetPosition(), Vector3f(1, 10, 0))) << "the source's world position";
    ASSERT_EQ(holder->GetChildrenCount(), 2);
    EXPECT_EQ(holder->GetChild(1), &wt) << "appended after the existing children";
    ExpectConsistentBlock(*holder);
    EXPECT_STREQ(static_cast<GameObject*>(world)->GetName(), "Child(Clone)");
}

TEST_F(CloneObjectTest, CloneUnderAParentInsideTheSameTreeGrowsItsBlock)
{
    Transform* root = MakeTransform("Root");
    Transform* a = MakeTransform("A", root);
    MakeTransform("A1", a);
    Transform* b = MakeTransform("B", root);
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(CloneObjectWithParent(GameObjectOf(*a), *b, false), nullptr);
    EXPECT_EQ(b->GetChildrenCount(), 3);
    ExpectConsistentBlock(*root);
    EXPECT_EQ(root->GetTransformAccessNoSync().hierarchy->deepChildCounts[0], 10u);
    EXPECT_EQ(NameOf(*b->GetChild(2)->GetChild(0)), "A1");
}

TEST_F(CloneObjectTest, InstantiatePlacesTheCloneAtPositionAndRotation)
{
    Transform* root = MakeTransform("Root");
    Transform* child = MakeTransform("Child", root);
    root->SetLocalScale(Vector3f(3, 3, 3));
    child->SetLocalPosition(Vector3f(1, 1, 1));
    const Quaternionf rotation(0, 0, 0.38268343f, 0.9238795f);
    Object* result = InstantiateObject(GameObjectOf(*root), Vector3f(5, 6, 7), rotation);
    ASSERT_NE(result, nullptr);
    Transform& t = TransformOf(*static_cast<GameObject*>(result));
    EXPECT_TRUE(Near(t.GetPosition(), Vector3f(5, 6, 7)));
    EXPECT_NEAR(t.GetRotation().z, rotation.z, 1e-5f);
    EXPECT_NEAR(t.GetRotation().w, rotation.w, 1e-5f);
    EXPECT_TRUE(Near(t.GetLocalScale(), Vector3f(3, 3, 3)));
    EXPECT_STREQ(static_cast<GameObject*>(result)->GetName(), "Root(Clone)");
}

TEST_F(CloneObjectTest, RectTransformsCarryTheirLayoutValues)
{
    RectTransform* canvas = MakeRect("Canvas");
    RectTransform* panel = MakeRect("Panel", canvas);
    panel->SetAnchorMin(Vector2f(0.25f, 0.5f));
    panel->SetSizeDelta(Vector2f(30, 40));
    panel->SetPivot(Vector2f(0, 1));

    Object* result = CloneObjectWithParent(GameObjectOf(*panel), *canvas, false);
    ASSERT_NE(result, nullptr);
    Transform& t = TransformOf(*static_cast<GameObject*>(result));
    ASSERT_EQ(t.GetType(), TypeOf<RectTransform>());
    RectTransform& r = static_cast<RectTransform&>(t);
    EXPECT_EQ(r.GetAnchorMin().x, 0.25f);
    EXPECT_EQ(r.GetAnchorMin().y, 0.5f);
    EXPECT_EQ(r.GetSizeDelta().y, 40.0f);
    EXPECT_EQ(r.GetPivot().y, 1.0f);
    EXPECT_EQ(r.GetParent(), canvas);
    ExpectConsistentBlock(*canvas);
}
} // namespace
