#include "Runtime/Transform/Transform.h"
#include <cmath>
#include <limits>
#include "Runtime/Transform/TransformAccessArrayRegistry.h"
#include "Runtime/Transform/TransformPath.h"
#include "Runtime/Transform/TransformTestFixture.h"
#include "Runtime/Transform/TransformTransfer.h"
#include "Runtime/Serialize/TransferTestHelpers.h"

using namespace transformtests;

// A component that re-parents a transform from inside its game object's
// deactivation pass.
class Reparenter : public Nuvex::Component
{
public:
    Reparenter(MemLabelId label, ObjectCreationMode mode) : Nuvex::Component(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<Reparenter>(); }
    void Deactivate(int32_t) override { s_Result = s_Moving->SetParent(s_Target); }

    static inline Transform* s_Moving = nullptr;
    static inline Transform* s_Target = nullptr;
    static inline bool s_Result = true;
};

namespace
{
class TransformComponentTest : public TransformTest
{
protected:
    void RegisterTypes() override { RegisterNativeClass<Reparenter, Nuvex::Component>({"Reparenter", "", "Tests", 20003}); }

    static std::vector<std::string> Names(const Transform& t)
    {
        std::vector<std::string> names;
        for (int32_t i = 0; i < t.GetChildrenCount(); ++i)
            names.push_back(t.GetChild(i)->GetName());
        return names;
    }
    static std::vector<std::string>& Heard() { return HeardMessages(); }
    static bool InSceneRoots(FakeScene& scene, const Transform* t)
    {
        for (int32_t i = 0; i < SceneRootCount(FakeSceneManager::AsScene(&scene)); ++i)
            if (GetSceneRoot(FakeSceneManager::AsScene(&scene), i) == t)
                return true;
        return false;
    }
};
} // namespace

// Re-parenting ----------------------------------------------------------------------

TEST_F(TransformComponentTest, ReparentingKeepsTheWorldPoseOrTheLocalValues)
{
    Transform* parent = MakeTransform("parent");
    parent->SetLocalPosition(Vector3f(10, 0, 0));
    parent->SetLocalRotation(Quaternionf(0, 0.70710678f, 0, 0.70710678f));
    parent->SetLocalScale(Vector3f(2, 2, 2));
    Transform* t = MakeTransform("t");
    t->SetLocalPosition(Vector3f(1, 2, 3));

    ASSERT_TRUE(t->SetParent(parent, kWorldPositionStays));
    EXPECT_TRUE(Near(t->GetPosition(), Vector3f(1, 2, 3)));
    EXPECT_TRUE(Near(t->GetLocalScale(), Vector3f(0.5f, 0.5f, 0.5f)));
    EXPECT_TRUE(CompareApproximately(t->GetRotation(), Quaternionf::identity, 1e-5f));

    Transform* u = MakeTransform("u");
    u->SetLocalPosition(Vector3f(1, 2, 3));
    ASSERT_TRUE(u->SetParent(parent, kLocalPositionStays));
    EXPECT_EQ(u->GetLocalPosition(), Vector3f(1, 2, 3));
    EXPECT_EQ(u->GetLocalScale(), Vector3f(1, 1, 1));
    ExpectConsistentBlock(*parent);
}

TEST_F(TransformComponentTest, LeavingAScaledParentGivesARootWithItsOwnBlock)
{
    Transform* parent = MakeTransform("parent");
    parent->SetLocalScale(Vector3f(2, 2, 2));
    Transform* t = MakeTransform("t", parent);
    MakeTransform("t1", t);
    MakeTransform("t2", t);
    ASSERT_FALSE(InSceneRoots(m_Scene, t));

    ASSERT_TRUE(t->SetParent(nullptr, kWorldPositionStays));
    EXPECT_EQ(t->GetParent(), nullptr);
    EXPECT_TRUE(Near(t->GetLocalScale(), Vector3f(2, 2, 2))) << "the local scale doubles";
    const TransformHierarchy& h = *t->GetTransformAccess().hierarchy;
    EXPECT_NE(&h, parent->GetTransformAccess().hierarchy);
    EXPECT_EQ(h.capacity, 3u) << "exactly the subtree's size";
    EXPECT_TRUE(InSceneRoots(m_Scene, t)) << "a new root joins the scene of its old tree";
    ExpectConsistentBlock(*t);
    ExpectConsistentBlock(*parent);
}

TEST_F(TransformComponentTest, ReparentingSendsItsMessagesInOrder)
{
    Transform* oldParent = MakeTransform("old", nullptr, false, true);
    Transform* newParent = MakeTransform("new", nullptr, false, true);
    Transform* t = MakeTransform("t", oldParent, false, true);
    MakeTransform("kid", t, false, true);
    Heard().clear();
    ASSERT_TRUE(t->SetParent(newParent));
    EXPECT_EQ(Heard(), (std::vector<std::string>{"t:OnBeforeTransformParentChanged", "kid:OnBeforeTransformParentChanged",
                                                 "t:OnTransformParentChanged", "kid:OnTransformParentChanged",
                                                 "old:OnTransformChildrenChanged", "new:OnTransformChildrenChanged"}));
    EXPECT_EQ(Names(*oldParent), std::vector<std::string>{});
    EXPECT_EQ(Names(*newParent), std::vector<std::string>{"t"});
}

TEST_F(TransformComponentTest, ReparentingToTheSameFatherIsDoneWithoutMessages)
{
    Transform* parent = MakeTransform("parent", nullptr, false, true);
    Transform* t = MakeTransform("t", parent, false, true);
    Heard().clear();
    EXPECT_TRUE(t->SetParent(parent));
    EXPECT_TRUE(Heard().empty());
    Transform* root = MakeTransform("root", nullptr, false, true);
    Heard().clear();
    EXPECT_TRUE(root->SetParent(nullptr));
    EXPECT_TRUE(Heard().empty());
}

TEST_F(TransformComponentTest, RefusedReparentingChangesNothing)
{
    Transform* t = MakeTransform("t", nullptr, false, true);
    Transform* child = MakeTransform("child", t, false, true);
    Transform* grandchild = MakeTransform("grandchild", child, false, true);
    Heard().clear();
    EXPECT_FALSE(t->SetParent(grandchild)) << "into its own subtree";
    EXPECT_FALSE(t->SetParent(t));
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(t->GetParent(), nullptr);
    EXPECT_TRUE(m_Log.Entries().empty()) << "refused silently";

    Transform* other = MakeTransform("other");
    other->GetGameObject().WillDestroyGameObject();
    EXPECT_FALSE(child->SetParent(other)) << "the new parent is being destroyed";
    EXPECT_EQ(child->GetParent(), t);
    EXPECT_TRUE(m_Log.Entries().empty());
    ExpectConsistentBlock(*t);
}

TEST_F(TransformComponentTest, ReparentingDuringAnActivationPassIsReported)
{
    GameObject* go = MakeGameObject("busy");
    Transform* busy = &TransformOf(*go);
    Transform* t = MakeTransform("t", busy);
    Reparenter::s_Moving = t;
    Reparenter::s_Target = MakeTransform("elsewhere");
    go->AddComponentAtEnd(Make<Reparenter>());
    go->Deactivate(0);
    EXPECT_FALSE(Reparenter::s_Result);
    EXPECT_EQ(t->GetParent(), busy);
    const objecttests::LoggedEntry* entry =
        m_Log.Find("Cannot change GameObject hierarchy while activating or deactivating the parent.");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->mode, kLogModeError);
    EXPECT_EQ(entry->instanceID, t->GetInstanceID());
    ExpectConsistentBlock(*busy);
}

// Sibling order ---------------------------------------------------------------------

TEST_F(TransformComponentTest, SiblingIndexMovesTheSubtreeInTheBlock)
{
    Transform* parent = MakeTransform("parent", nullptr, false, true);
    Transform* a = MakeTransform("a", parent);
    MakeTransform("a1", a);
    MakeTransform("b", parent);
    Transform* c = MakeTransform("c", parent);
    MakeTransform("c1", c);

    c->SetSiblingIndex(0);
    EXPECT_EQ(Names(*parent), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(c->GetSiblingIndex(), 0);
    ExpectConsistentBlock(*parent);

    Heard().clear();
    c->SetSiblingIndex(-1);
    EXPECT_EQ(Names(*parent), (std::vector<std::string>{"a", "b", "c"})) << "a negative index means last";
    EXPECT_EQ(Heard(), std::vector<std::string>{"parent:OnTransformChildrenChanged"});
    ExpectConsistentBlock(*parent);

    a->SetSiblingIndex(1);
    EXPECT_EQ(Names(*parent), (std::vector<std::string>{"b", "a", "c"}));
    ExpectConsistentBlock(*parent);
    a->SetAsLastSibling();
    EXPECT_EQ(Names(*parent), (std::vector<std::string>{"b", "c", "a"}));
    a->SetAsFirstSibling();
    EXPECT_EQ(Names(*parent), (std::vector<std::string>{"a", "b", "c"}));
    ExpectConsistentBlock(*parent);

    Heard().clear();
    a->SetSiblingIndex(0);
    EXPECT_TRUE(Heard().empty()) << "already there: nothing sent";
    parent->SetSiblingIndex(3);
    EXPECT_TRUE(Heard().empty()) << "a root has no siblings";
}

TEST_F(TransformComponentTest, SiblingOrderChangesAreMarked)
{
    const int32_t s = Dispatch().RegisterSystem("siblings", KindBit(kTransformChangeSiblingOrder));
    Transform* parent = MakeTransform("parent");
    Transform* a = MakeTransform("a", parent);
    MakeTransform("b", parent);
    const TransformAccess access = a->GetTransformAccess();
    Dispatch().SetSystemInterested(*access.hierarchy, access.index, s, true);
    a->SetSiblingIndex(1);
    dynamic_array<TransformAccess> changed(kMemTempAlloc);
    ASSERT_EQ(Dispatch().GetChangedTransforms(s, changed), 1u);
    EXPECT_EQ(changed[0], a->GetTransformAccess());
    a->SetSiblingIndex(0, false);
    EXPECT_EQ(Dispatch().GetChangedTransforms(s, changed), 0u) << "without notify nothing is marked";
    EXPECT_EQ(Names(*parent), (std::vector<std::string>{"a", "b"}));
}

// Capacity ------------------------------------------------------------------------------

TEST_F(TransformComponentTest, AFullBlockDoublesWhatItNeedsAndTellsAccessHolders)
{
    // A tree of 3 in a block of 3.
    Transform* root = MakeTransform("root");
    Transform* x = MakeTransform("x");
    Transform* y = MakeTransform("y");
    ASSERT_TRUE(x->SetParent(root));
    ASSERT_TRUE(y->SetParent(root));
    TransformHierarchy* before = root->GetTransformAccess().hierarchy;
    ASSERT_EQ(before->capacity, 4u) << "the first join doubled the 2 it needed; the second fitted";
    ASSERT_TRUE(root->ReallocateHierarchy(3));
    ASSERT_EQ(root->GetTransformAccess().hierarchy->capacity, 3u);

    // An array holding the tree's accesses.
    TransformAccess elements[3];
    TransformAccessArrayStorage array{elements, 3, false};
    Transform* tree[3] = {root, x, y};
    for (uint32_t i = 0; i < 3; ++i)
        RegisterTransformAccessArrayElement(array, i, *tree[i]);
    array.dirty = false;

    // A subtree of 2 joins.
    Transform* s = MakeTransform("s");
    MakeTransform("s1", s);
    ASSERT_TRUE(s->SetParent(x));
    TransformHierarchy& after = *root->GetTransformAccess().hierarchy;
    EXPECT_EQ(after.capacity, 10u) << "2 × (3 + 2)";
    ExpectConsistentBlock(*root);
    EXPECT_TRUE(array.dirty) << "holders of accesses learn of the move";
    for (uint32_t i = 0; i < 3; ++i)
        EXPECT_EQ(elements[i], tree[i]->GetTransformAccess());
    EXPECT_EQ(Names(*x), std::vector<std::string>{"s"});
    UnregisterTransformAccessArray(array);
}

TEST_F(TransformComponentTest, FreedSlotsAreReusedBeforeTheBlockGrows)
{
    Transform* root = MakeTransform("root");
    for (int i = 0; i < 4; ++i)
        MakeTransform("child", root);
    TransformHierarchy& h = *root->GetTransformAccess().hierarchy;
    const uint32_t capacity = h.capacity;
    Transform* leaving = root->GetChild(1);
    const uint32_t freedSlot = leaving->GetTransformAccess().index;
    ASSERT_TRUE(leaving->SetParent(nullptr));
    Transform* newcomer = MakeTransform("newcomer");
    ASSERT_TRUE(newcomer->SetParent(root));
    EXPECT_EQ(root->GetTransformAccess().hierarchy, &h);
    EXPECT_EQ(h.capacity, capacity);
    EXPECT_EQ(newcomer->GetTransformAccess().index, freedSlot);
    ExpectConsistentBlock(*root);
}

// Detaching for destruction -------------------------------------------------------------

TEST_F(TransformComponentTest, RemovingFromTheParentFreesTheRunAndTellsEveryone)
{
    Transform* root = MakeTransform("root", nullptr, false, true);
    Transform* t = MakeTransform("t", root);
    Transform* t1 = MakeTransform("t1", t);
    Transform* stays = MakeTransform("stays", root);
    TransformAccess elements[2];
    TransformAccessArrayStorage array{elements, 2, false};
    RegisterTransformAccessArrayElement(array, 0, *t1);
    RegisterTransformAccessArrayElement(array, 1, *stays);
    array.dirty = false;
    Heard().clear();

    t->RemoveFromParent(1);
    EXPECT_EQ(Names(*root), std::vector<std::string>{"stays"});
    EXPECT_EQ(Heard(), std::vector<std::string>{"root:OnTransformChildrenChanged"});
    EXPECT_EQ(elements[0], TransformAccess{}) << "the destroyed transform's element is cleared";
    EXPECT_EQ(elements[1], stays->GetTransformAccess());
    EXPECT_TRUE(array.dirty);
    EXPECT_EQ(GetTransformAccessArrayEntryCount(t1->GetInstanceID()), 0u);
    const TransformHierarchy& h = *root->GetTransformAccess().hierarchy;
    EXPECT_EQ(h.deepChildCounts[0], 2u);
    ExpectConsistentBlock(*root);
    UnregisterTransformAccessArray(array);
    DestroyObjectImmediateInternal(&t1->GetGameObject());
    DestroyObjectImmediateInternal(t1);
    DestroyObjectImmediateInternal(&t->GetGameObject());
    DestroyObjectImmediateInternal(t);
    ExpectConsistentBlock(*root);
}

// Scenes ---------------------------------------------------------------------------------

TEST_F(TransformComponentTest, RootsJoinTheSceneBeingLoadedElseTheActiveOne)
{
    Transform* active = MakeTransform("active");
    EXPECT_TRUE(InSceneRoots(m_Scene, active));
    EXPECT_EQ(active->GetOwningScene(), FakeSceneManager::AsScene(&m_Scene));

    FakeScene loading;
    FakeSceneManager::s_Loading = &loading;
    Transform* loaded = MakeTransform("loaded");
    Transform* child = MakeTransform("child", loaded);
    EXPECT_TRUE(InSceneRoots(loading, loaded));
    EXPECT_FALSE(InSceneRoots(loading, child)) << "only roots are listed";
    EXPECT_EQ(child->GetOwningScene(), FakeSceneManager::AsScene(&loading));
    ASSERT_FALSE(loading.announcedRoots.empty());
    EXPECT_EQ(loading.announcedRoots.front(), loaded) << "the scene manager hears of each new root";
    FakeSceneManager::s_Loading = nullptr;

    GameObject* go = Make<GameObject>();
    Transform* persistent = Make<Transform>();
    persistent->SetIsPersistent(true);
    go->AddComponentAtEnd(persistent);
    EXPECT_FALSE(InSceneRoots(m_Scene, persistent)) << "persistent objects stay out of scenes";

    const int32_t before = SceneRootCount(FakeSceneManager::AsScene(&m_Scene));
    DestroyObjectImmediateInternal(active);
    EXPECT_EQ(SceneRootCount(FakeSceneManager::AsScene(&m_Scene)), before - 1) << "a destroyed root leaves the list";
    DestroyObjectImmediateInternal(&child->GetGameObject());
    DestroyObjectImmediateInternal(child);
    DestroyObjectImmediateInternal(&loaded->GetGameObject());
    DestroyObjectImmediateInternal(loaded);
    EXPECT_EQ(SceneRootCount(FakeSceneManager::AsScene(&loading)), 0);
}

TEST_F(TransformComponentTest, CullingMaskComesFromTheTreesScene)
{
    m_Scene.cullingMask = 0x30;
    GameObject* go = MakeGameObject("go");
    Transform* child = MakeTransform("child", &TransformOf(*go));
    EXPECT_EQ(child->GetGameObject().GetCullSceneMask(), 0x30);
    FakeSceneManager::s_Active = nullptr;
    GameObject* loose = Make<GameObject>();
    loose->AddComponentAtEnd(Make<Transform>());
    EXPECT_EQ(loose->GetCullSceneMask(), -1);
}

// Loading ----------------------------------------------------------------------------------

TEST_F(TransformComponentTest, LoadedTreeGetsOneBlockWithItsSerializedValues)
{
    // Three transforms read from data: root { a, b }, with values.
    Transform* root = Make<Transform>();
    Transform* a = Make<Transform>();
    Transform* b = Make<Transform>();
    auto read = [](Transform* t, Vector3f position, std::vector<Transform*> children, Transform* father) {
        std::vector<uint8_t> bytes;
        for (float f : {0.0f, 0.0f, 0.0f, 1.0f})
            PutFloat(bytes, f);
        for (float f : {position.x, position.y, position.z, 2.0f, 2.0f, 2.0f})
            PutFloat(bytes, f);
        objecttests::PutInt32(bytes, int32_t(children.size()));
        for (Transform* c : children)
        {
            objecttests::PutInt32(bytes, c->GetInstanceID());
            objecttests::PutInt64(bytes, 0);
        }
        objecttests::PutInt32(bytes, father != nullptr ? father->GetInstanceID() : 0);
        objecttests::PutInt64(bytes, 0);
        // The component part comes first: a game object reference of 0.
        std::vector<uint8_t> full;
        objecttests::PutInt32(full, 0);
        objecttests::PutInt64(full, 0);
        full.insert(full.end(), bytes.begin(), bytes.end());
        TestReader fullReader(full);
        t->Transfer(fullReader);
        EXPECT_FALSE(fullReader.ReadPastEnd());
    };
    read(root, Vector3f(1, 0, 0), {a, b}, nullptr);
    read(a, Vector3f(0, 1, 0), {}, root);
    read(b, Vector3f(0, 0, 1), {}, root);
    for (Transform* t : {root, a, b})
        t->CheckConsistency();
    EXPECT_FALSE(a->HasHierarchy());
    for (Transform* t : {b, a, root})
        t->PostLoadSetup(0);
    ExpectConsistentBlock(*root);
    EXPECT_EQ(a->GetTransformAccess().hierarchy, root->GetTransformAccess().hierarchy);
    EXPECT_TRUE(Near(a->GetPosition(), Vector3f(1, 2, 0)));
    EXPECT_TRUE(Near(b->GetPosition(), Vector3f(1, 0, 2)));
    EXPECT_EQ(root->GetTransformAccess().hierarchy->capacity, 3u);
}

TEST_F(TransformComponentTest, ConsistencyRepairsLoadedValues)
{
    Transform* t = Make<Transform>();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case
    {
        Quaternionf rotation;
        Vector3f position;
        Vector3f scale;
        Quaternionf expectedRotation;
        Vector3f expectedPosition;
        Vector3f expectedScale;
    };
    const Case cases[] = {
        {Quaternionf(0, 0, 0, 0), Vector3f(1, 2, 3), Vector3f(1, 1, 1), Quaternionf::identity, Vector3f(1, 2, 3), Vector3f(1, 1, 1)},
        {Quaternionf::identity, Vector3f(nan, 2, inf), Vector3f(1, -inf, 1), Quaternionf::identity, Vector3f(0, 2, 0), Vector3f(1, 0, 1)},
        {Quaternionf(0, 0, 0, 2), Vector3f(0, 0, 0), Vector3f(1, 1, 1), Quaternionf::identity, Vector3f(0, 0, 0), Vector3f(1, 1, 1)},
        {Quaternionf(nan, 0, 3, 4), Vector3f(0, 0, 0), Vector3f(1, 1, 1), Quaternionf(0, 0, 0.6f, 0.8f), Vector3f(0, 0, 0), Vector3f(1, 1, 1)},
    };
    for (const Case& c : cases)
    {
        t->SetSerializedLocalValues(c.position, c.rotation, c.scale);
        t->CheckConsistency();
        EXPECT_TRUE(CompareApproximately(t->GetSerializedLocalRotation(), c.expectedRotation, 1e-6f));
        EXPECT_EQ(t->GetSerializedLocalPosition(), c.expectedPosition);
        EXPECT_EQ(t->GetSerializedLocalScale(), c.expectedScale);
    }
    EXPECT_TRUE(m_Log.Entries().empty()) << "value repairs are silent";
}

TEST_F(TransformComponentTest, ConsistencyRepairsChildLists)
{
    Transform* parent = Make<Transform>();
    Transform* child = Make<Transform>();
    Transform* foreign = Make<Transform>();
    Transform* other = Make<Transform>();
    Transform* orphanFather = Make<Transform>();
    Transform* orphan = Make<Transform>();
    std::vector<uint8_t> bytes;
    for (float f : {0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f})
        PutFloat(bytes, f);
    // The component part, then values, then children: child twice, a missing
    // object, foreign (whose father is `other`); no father.
    std::vector<uint8_t> data;
    objecttests::PutInt32(data, 0);
    objecttests::PutInt64(data, 0);
    data.insert(data.end(), bytes.begin(), bytes.end());
    objecttests::PutInt32(data, 4);
    for (int32_t id : {child->GetInstanceID(), child->GetInstanceID(), 424242, foreign->GetInstanceID()})
    {
        objecttests::PutInt32(data, id);
        objecttests::PutInt64(data, 0);
    }
    objecttests::PutInt32(data, 0);
    objecttests::PutInt64(data, 0);
    TestReader reader(data);
    parent->Transfer(reader);
    ASSERT_EQ(parent->GetChildrenCount(), 4);
    EXPECT_EQ(parent->GetChild(2), nullptr) << "a reference that does not resolve reads as null";

    auto setFather = [&](Transform* t, Transform* father) {
        std::vector<uint8_t> d;
        objecttests::PutInt32(d, 0);
        objecttests::PutInt64(d, 0);
        d.insert(d.end(), bytes.begin(), bytes.end());
        objecttests::PutInt32(d, 0);
        objecttests::PutInt32(d, father->GetInstanceID());
        objecttests::PutInt64(d, 0);
        TestReader r(d);
        t->Transfer(r);
    };
    setFather(child, parent);
    setFather(foreign, other);
    setFather(orphan, orphanFather);

    parent->CheckConsistency();
    EXPECT_EQ(parent->GetChildrenCount(), 1);
    EXPECT_EQ(parent->GetChild(0), child);
    EXPECT_EQ(m_Log.Count("CheckConsistency: Transform child is linked multiple times to parent; removed extraneous links from parent"), 1);
    EXPECT_EQ(m_Log.Find("CheckConsistency: Transform child is linked multiple times to parent; removed extraneous links from parent")->instanceID,
              child->GetInstanceID());
    EXPECT_EQ(m_Log.Count("CheckConsistency: Transform child can't be loaded"), 1);
    EXPECT_EQ(m_Log.Find("CheckConsistency: Transform child can't be loaded")->instanceID, parent->GetInstanceID());
    EXPECT_EQ(m_Log.Count("CheckConsistency: Transform child has another parent"), 1);
    EXPECT_EQ(m_Log.Find("CheckConsistency: Transform child has another parent")->instanceID, foreign->GetInstanceID());

    orphan->CheckConsistency();
    EXPECT_EQ(orphanFather->GetChildrenCount(), 1) << "a father that does not list its child gets it";
    EXPECT_EQ(orphanFather->GetChild(0), orphan);
}

// Serialized form ---------------------------------------------------------------------

TEST_F(TransformComponentTest, SerializedFormLaysOutValuesChildrenAndFather)
{
    Transform* parent = MakeTransform("parent");
    Transform* t = MakeTransform("t", parent);
    Transform* c1 = MakeTransform("c1", t);
    Transform* c2 = MakeTransform("c2", t);
    t->SetLocalPosition(Vector3f(1, 2, 3));
    t->SetLocalRotation(Quaternionf(0, 0, 1, 0));
    t->SetLocalScale(Vector3f(4, 5, 6));

    TestWriter writer;
    t->Transfer(writer);
    EXPECT_EQ(writer.FieldNames(0), (std::vector<std::string>{"m_GameObject", "m_LocalRotation", "m_LocalPosition",
                                                              "m_LocalScale", "m_Children", "m_Father"}));
    EXPECT_EQ(writer.FieldNames(1), (std::vector<std::string>{"m_FileID", "m_PathID", "x", "y", "z", "w", "x", "y", "z",
                                                              "x", "y", "z", "data", "data", "m_FileID", "m_PathID"}));
    EXPECT_EQ(writer.MetaFlagsOf("m_Children"), 0x41);
    EXPECT_EQ(writer.MetaFlagsOf("m_Father"), 1);
    EXPECT_EQ(writer.MetaFlagsOf("m_LocalPosition"), 0x200000);

    std::vector<uint8_t> expected;
    objecttests::PutInt32(expected, t->GetGameObject().GetInstanceID());
    objecttests::PutInt64(expected, 0);
    for (float f : {0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f})
        PutFloat(expected, f);
    objecttests::PutInt32(expected, 2);
    for (Transform* c : {c1, c2})
    {
        objecttests::PutInt32(expected, c->GetInstanceID());
        objecttests::PutInt64(expected, 0);
    }
    objecttests::PutInt32(expected, parent->GetInstanceID());
    objecttests::PutInt64(expected, 0);
    EXPECT_EQ(writer.Bytes(), expected);

    TestWriter withoutLinks(kTransferSkipGameObjectComponentLinks);
    t->Transfer(withoutLinks);
    EXPECT_EQ(withoutLinks.FieldNames(0), (std::vector<std::string>{"m_LocalRotation", "m_LocalPosition", "m_LocalScale"}));
    EXPECT_EQ(withoutLinks.Bytes().size(), 40u) << "ten floats";
}

TEST_F(TransformComponentTest, ReadingPutsTheValuesIntoTheBlockWithoutMarks)
{
    const int32_t s = Dispatch().RegisterSystem("moves", KindBit(kTransformChangeTranslation));
    Transform* t = MakeTransform("t");
    const TransformAccess a = t->GetTransformAccess();
    Dispatch().SetSystemInterested(*a.hierarchy, a.index, s, true);
    std::vector<uint8_t> data;
    for (float f : {0.0f, 1.0f, 0.0f, 0.0f, 7.0f, 8.0f, 9.0f, 1.0f, 1.0f, 2.0f})
        PutFloat(data, f);
    TestReader reader(data, kTransferSkipGameObjectComponentLinks);
    t->Transfer(reader);
    EXPECT_EQ(t->GetLocalPosition(), Vector3f(7, 8, 9));
    EXPECT_EQ(t->GetLocalRotation(), Quaternionf(0, 1, 0, 0));
    EXPECT_EQ(t->GetTransformType(), 2u) << "the type flags follow the read scale";
    dynamic_array<TransformAccess> changed(kMemTempAlloc);
    EXPECT_EQ(Dispatch().GetChangedTransforms(s, changed), 0u);
    t->PostLoadSetup(0);
    EXPECT_EQ(Dispatch().GetChangedTransforms(s, changed), 1u) << "the post-load step marks";
}

TEST_F(TransformComponentTest, ReferencesToOtherClassesReadAsNull)
{
    Transform* t = MakeTransform("t");
    GameObject* notATransform = Make<GameObject>();
    std::vector<uint8_t> data;
    for (float f : {0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f})
        PutFloat(data, f);
    std::vector<uint8_t> full;
    objecttests::PutInt32(full, t->GetGameObject().GetInstanceID());
    objecttests::PutInt64(full, 0);
    full.insert(full.end(), data.begin(), data.end());
    objecttests::PutInt32(full, 1);
    objecttests::PutInt32(full, notATransform->GetInstanceID());
    objecttests::PutInt64(full, 0);
    objecttests::PutInt32(full, notATransform->GetInstanceID());
    objecttests::PutInt64(full, 0);
    Transform* loaded = Make<Transform>();
    TestReader reader(full);
    loaded->Transfer(reader);
    ASSERT_EQ(loaded->GetChildrenCount(), 1);
    EXPECT_EQ(loaded->GetChild(0), nullptr);
    EXPECT_EQ(loaded->GetParent(), nullptr);
}

TEST_F(TransformComponentTest, RoundTripsThroughEveryBackend)
{
    Transform* parent = MakeTransform("parent");
    Transform* t = MakeTransform("t", parent);
    MakeTransform("c1", t);
    t->SetLocalPosition(Vector3f(1, 2, 3));
    t->SetLocalRotation(Quaternionf(0, 0.6f, 0, 0.8f));
    t->SetLocalScale(Vector3f(4, 5, 6));
    // The values alone into fresh transforms; the links into nothing that
    // another transform's children could be taken by.
    transfertests::ExpectTransferRoundTrip(*t, *Make<Transform>(), *Make<Transform>(), kTransferSkipGameObjectComponentLinks);

    Transform* lone = MakeTransform("lone");
    lone->SetLocalPosition(Vector3f(-1, 0, 2));
    Transform* viaTree = Make<Transform>();
    transfertests::ExpectTransferRoundTrip(*lone, *Make<Transform>(), *viaTree);
    EXPECT_EQ(viaTree->GetLocalPosition(), Vector3f(-1, 0, 2));
    EXPECT_EQ(viaTree->GetGameObjectPtr(), lone->GetGameObjectPtr());
}

TEST_F(TransformComponentTest, TheTypeTreeMarksTheFloatVectorsAndTheStrongChildren)
{
    Transform* t = MakeTransform("t");
    TypeTree tree;
    GenerateTypeTree(*t, tree, 0);
    const TypeTreeCursor root = tree.Root();
    EXPECT_STREQ(root.Type(), "Transform");
    const TypeTreeCursor rotation = root.FindByPath("m_LocalRotation");
    EXPECT_STREQ(rotation.Type(), "Quaternionf");
    EXPECT_EQ(rotation.GetNode().m_ByteSize, 16);
    EXPECT_NE(rotation.GetNode().m_MetaFlag & kTransferFloatVectorMetaFlag, 0u);
    EXPECT_STREQ(root.FindByPath("m_LocalRotation.w").Type(), "float");
    EXPECT_EQ(root.FindByPath("m_LocalScale").GetNode().m_ByteSize, 12);
    const TypeTreeCursor children = root.FindByPath("m_Children");
    EXPECT_EQ(children.GetNode().m_MetaFlag & 0x41u, 0x41u);
    EXPECT_NE(children.GetNode().m_MetaFlag & kAlignBytesFlag, 0u);
    EXPECT_STREQ(root.FindByPath("m_Children.Array.data").Type(), "PPtr<Transform>");
    EXPECT_STREQ(root.FindByPath("m_Father").Type(), "PPtr<Transform>");
    EXPECT_EQ(root.FindByPath("m_Father").GetNode().m_MetaFlag & kStrongPPtrMask, 0u) << "the father is no strong reference";
}

// Game objects ------------------------------------------------------------------------------

TEST_F(TransformComponentTest, ActivationFollowsTheTree)
{
    GameObject* parent = MakeGameObject("parent");
    GameObject* child = MakeGameObject("child");
    ASSERT_TRUE(TransformOf(*child).SetParent(&TransformOf(*parent)));
    EXPECT_TRUE(child->IsActiveInHierarchy());
    parent->Deactivate(0);
    EXPECT_FALSE(child->IsActiveInHierarchy());
    GameObject* moved = MakeGameObject("moved");
    ASSERT_TRUE(TransformOf(*moved).SetParent(&TransformOf(*parent)));
    EXPECT_FALSE(moved->IsActiveInHierarchy()) << "moving under an inactive parent deactivates";
    ASSERT_TRUE(TransformOf(*moved).SetParent(nullptr));
    EXPECT_TRUE(moved->IsActiveInHierarchy());
}

TEST_F(TransformComponentTest, TwoTransformsOnOneGameObjectMergeIntoOne)
{
    GameObject* go = MakeGameObject("go");
    Transform* kept = &TransformOf(*go);
    Transform* kid = MakeTransform("kid", kept);
    // A second transform, as loading might produce, with a child of its own.
    Transform* second = Make<Transform>();
    Transform* secondKid = MakeTransform("secondKid");
    ASSERT_TRUE(secondKid->SetParent(second));
    go->AppendComponentPair(second);
    go->CheckConsistency();
    ASSERT_EQ(go->GetComponentCount(), 1);
    EXPECT_EQ(&TransformOf(*go), kept);
    EXPECT_EQ(Names(*kept), (std::vector<std::string>{"kid", "secondKid"}));
    EXPECT_EQ(secondKid->GetParent(), kept);
    EXPECT_EQ(m_Log.Count("GameObject has multiple Transform components! Merged into single one."), 1);
    ExpectConsistentBlock(*kept);
    EXPECT_EQ(kid->GetTransformAccess().hierarchy, kept->GetTransformAccess().hierarchy);
}

TEST_F(TransformComponentTest, BookkeepingAnswers)
{
    Transform* root = MakeTransform("root");
    Transform* a = MakeTransform("a", root);
    Transform* b = MakeTransform("b", a);
    EXPECT_EQ(&b->GetRoot(), root);
    EXPECT_EQ(b->GetDepth(), 2);
    EXPECT_TRUE(b->IsChildOf(*root));
    EXPECT_TRUE(b->IsChildOf(*b));
    EXPECT_FALSE(root->IsChildOf(*b));
    EXPECT_EQ(root->FindChildEntry(a), 0);
    EXPECT_EQ(root->FindChildEntry(b), 1) << "not a child: the end";
    EXPECT_EQ(root->GetChild(1), nullptr);
    EXPECT_EQ(root->GetChild(-1), nullptr);
    EXPECT_EQ(root->GetSiblingIndex(), 0);
    EXPECT_EQ(root->GetLastDescendantIndex(), static_cast<int32_t>(b->GetTransformAccess().index));
}

TEST_F(TransformComponentTest, SubtreeMessagesFollowTheChildLists)
{
    Transform* root = MakeTransform("root", nullptr, false, true);
    Transform* a = MakeTransform("a", root, false, true);
    MakeTransform("a1", a, false, true);
    MakeTransform("b", root, false, true);
    Heard().clear();
    MessageData data;
    root->SendMessageToSubtree(kOnTransformParentChanged, data);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"root:OnTransformParentChanged", "a:OnTransformParentChanged",
                                                 "a1:OnTransformParentChanged", "b:OnTransformParentChanged"}));
}
