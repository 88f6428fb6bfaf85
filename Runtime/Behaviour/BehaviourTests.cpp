#include "Runtime/Behaviour/Behaviour.h"
#include "Runtime/Behaviour/BehaviourForTests.h"
#include "Runtime/Behaviour/BehaviourTransfer.h"
#include "Runtime/Serialize/TransferTestHelpers.h"

using namespace behaviourtests;
using namespace objecttests;

namespace
{
using BehaviourClassTest = BehaviourTest;

TEST_F(BehaviourClassTest, IsAnAbstractCoreComponentClass)
{
    const NativeTypeRecord* type = FindTypeByName("Behaviour");
    ASSERT_EQ(type, TypeOf<Behaviour>());
    EXPECT_EQ(type->persistentTypeID, 8);
    EXPECT_STREQ(type->module, "Core");
    EXPECT_TRUE(type->isAbstract);
    EXPECT_EQ(type->base, TypeOf<Nuvex::Component>());
    EXPECT_EQ(ProduceObject(type, type, 0, kMemBaseObject, kCreateObjectDefault), nullptr);
    EXPECT_TRUE(TypeOf<TestBehaviour>()->IsDerivedFrom(type));
}

TEST_F(BehaviourClassTest, OnlyEnabledBehavioursOfActiveGameObjectsJoinTheManagers)
{
    struct Case
    {
        bool gameObjectActive;
        bool enabled;
        bool joins;
    };
    const Case cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const Case& c : cases)
    {
        GameObject* holder = MakeGameObject("Holder", c.gameObjectActive);
        TestBehaviour* b = MakeBehaviour("B", holder, 0, c.enabled);
        EXPECT_EQ(b->IsActiveAndEnabled(), c.joins) << c.gameObjectActive << c.enabled;
        EXPECT_EQ(b->IsInAnyList(), c.joins) << c.gameObjectActive << c.enabled;
        CallLog().clear();
        ScriptRunBehaviourFixedUpdate();
        ScriptRunBehaviourUpdate();
        ScriptRunBehaviourLateUpdate();
        const size_t expectedCalls = c.joins ? 3 : 0;
        EXPECT_EQ(CallLog().size(), expectedCalls) << c.gameObjectActive << c.enabled;
        DestroyGameObject(holder);
    }
}

TEST_F(BehaviourClassTest, ActivatingAndDeactivatingTheGameObjectMovesItsBehaviours)
{
    GameObject* holder = MakeGameObject("Holder", false);
    TestBehaviour* b = MakeBehaviour("B", holder);
    EXPECT_TRUE(b->GetEnabled());
    EXPECT_FALSE(b->IsActiveAndEnabled()) << "enabled on an inactive game object";
    EXPECT_EQ(b->addCalls, 0);

    holder->SetActive(true);
    EXPECT_TRUE(b->IsActiveAndEnabled());
    EXPECT_EQ(b->addCalls, 1);

    holder->SetActive(false);
    EXPECT_FALSE(b->IsActiveAndEnabled());
    EXPECT_FALSE(b->IsInAnyList());
    EXPECT_EQ(b->removeCalls, 1);
    EXPECT_TRUE(b->GetEnabled()) << "deactivation leaves the enabled flag alone";
}

TEST_F(BehaviourClassTest, ActiveInTheHierarchyCountsTheParents)
{
    GameObject* parent = MakeGameObject("Parent", false);
    GameObject* child = MakeGameObject("Child", false);
    TransformOf(*child)->SetParent(TransformOf(*parent));
    child->SetActive(true);
    TestBehaviour* b = MakeBehaviour("B", child);
    EXPECT_FALSE(b->IsActiveAndEnabled()) << "the parent is inactive";
    parent->SetActive(true);
    EXPECT_TRUE(b->IsActiveAndEnabled());
    parent->SetActive(false);
    EXPECT_FALSE(b->IsActiveAndEnabled());
}

TEST_F(BehaviourClassTest, SetEnabledCallsTheSubclassOnlyOnAChange)
{
    GameObject* active = MakeGameObject("Active");
    TestBehaviour* b = MakeBehaviour("B", active);
    ASSERT_EQ(b->addCalls, 1);
    b->SetEnabled(true);
    EXPECT_EQ(b->addCalls, 1) << "enabling an enabled behaviour calls nothing";
    EXPECT_EQ(b->removeCalls, 0);
    b->SetEnabled(false);
    EXPECT_EQ(b->removeCalls, 1);
    EXPECT_FALSE(b->GetEnabled());

    GameObject* inactive = MakeGameObject("Inactive", false);
    TestBehaviour* c = MakeBehaviour("C", inactive);
    c->SetEnabled(false);
    EXPECT_EQ(c->removeCalls, 0) << "it was never added";
    EXPECT_FALSE(c->GetEnabled());
    c->SetEnabled(true);
    EXPECT_EQ(c->addCalls, 0);
    EXPECT_TRUE(c->GetEnabled());
}

TEST_F(BehaviourClassTest, WithoutAGameObjectDisablingStillLeavesTheManagers)
{
    TestBehaviour* b = MakeBehaviour("B", nullptr);
    b->UpdateEnabledState(true);
    ASSERT_TRUE(b->IsAddedToManager());
    ASSERT_TRUE(b->IsInAnyList());
    b->SetEnabled(false);
    EXPECT_FALSE(b->GetEnabled());
    EXPECT_FALSE(b->IsAddedToManager());
    EXPECT_FALSE(b->IsInAnyList());
    b->SetEnabled(true);
    EXPECT_FALSE(b->IsAddedToManager()) << "no game object counts as inactive";
}

TEST_F(BehaviourClassTest, DeactivateLeavesOnlyWhenAdded)
{
    GameObject* holder = MakeGameObject("Holder");
    TestBehaviour* b = MakeBehaviour("B", holder);
    b->Deactivate(0);
    EXPECT_FALSE(b->IsAddedToManager());
    EXPECT_EQ(b->removeCalls, 1);
    b->Deactivate(0);
    EXPECT_EQ(b->removeCalls, 1);
    b->PostLoadSetup(kDefaultPostLoadSetup);
    EXPECT_TRUE(b->IsAddedToManager()) << "set-up brings membership back";
}

TEST_F(BehaviourClassTest, SerializedFormIsTheComponentThenTheEnabledByte)
{
    GameObject* holder = MakeGameObject("Holder");
    TestBehaviour* b = MakeBehaviour("B", holder, 0, false);
    TestSequentialWriter writer;
    b->Transfer(writer);
    EXPECT_EQ(writer.FieldNames(), (std::vector<std::string>{"m_GameObject", "m_Enabled"}));
    EXPECT_EQ(writer.Fields().back().metaFlags, 0x101);
    std::vector<uint8_t> expected;
    PutInt32(expected, holder->GetInstanceID());
    PutInt64(expected, 0);
    expected.push_back(0); // disabled
    PadTo4(expected);
    EXPECT_EQ(writer.Bytes(), expected);

    b->SetEnabled(true);
    TestSequentialWriter enabledWriter;
    b->Transfer(enabledWriter);
    ASSERT_EQ(enabledWriter.Bytes().size(), 16u);
    EXPECT_EQ(enabledWriter.Bytes()[12], 1);
}

TEST_F(BehaviourClassTest, RoundTripsThroughEveryBackend)
{
    GameObject* holder = MakeGameObject("Holder");
    for (const bool enabled : {false, true})
    {
        TestBehaviour* b = MakeBehaviour("B", holder, 0, enabled);
        TestBehaviour* sequential = MakeBehaviour("S", nullptr, 0, !enabled);
        TestBehaviour* viaTree = MakeBehaviour("T", nullptr, 0, !enabled);
        transfertests::ExpectTransferRoundTrip(*b, *sequential, *viaTree);
        EXPECT_EQ(viaTree->GetEnabled(), enabled);
        EXPECT_EQ(viaTree->GetGameObjectPtr(), holder);
        EXPECT_FALSE(viaTree->IsAddedToManager()) << "the post-load step joins";
    }
}

TEST_F(BehaviourClassTest, ReadBehaviourJoinsAtSetUp)
{
    GameObject* holder = MakeGameObject("Holder");
    struct Case
    {
        uint8_t enabledByte;
        bool joins;
    };
    for (const Case& c : {Case{1, true}, Case{0, false}})
    {
        std::vector<uint8_t> bytes;
        PutInt32(bytes, holder->GetInstanceID());
        PutInt64(bytes, 0);
        bytes.push_back(c.enabledByte);
        PadTo4(bytes);
        TestBehaviour* b = Make<TestBehaviour>();
        TestSequentialReader reader(bytes);
        b->Transfer(reader);
        EXPECT_EQ(reader.Position(), bytes.size());
        EXPECT_EQ(b->GetGameObjectPtr(), holder);
        EXPECT_EQ(b->GetEnabled(), c.enabledByte != 0);
        EXPECT_FALSE(b->IsAddedToManager()) << "reading alone adds nothing";
        holder->AppendComponentPair(b);
        b->PostLoadSetup(kDidLoadFromDisk);
        EXPECT_EQ(b->IsAddedToManager(), c.joins);
    }
}

// Reference remapping: records which fields it is shown.
class RecordingRemapTransfer
{
public:
    bool IsReading() const { return false; }
    bool IsWriting() const { return false; }
    bool IsRemapPPtrTransfer() const { return true; }
    uint32_t GetFlags() const { return 0; }
    bool DidReadLastProperty() const { return false; }
    bool IsWritingPPtrBack() const { return false; }
    int32_t RemapInstanceID(int32_t id, int32_t)
    {
        remapped.push_back(id);
        return id;
    }
    template<typename T>
    void Transfer(T&, const char* name, int32_t = 0)
    {
        fields.push_back(name);
    }
    void Align() {}

    std::vector<int32_t> remapped;
    std::vector<std::string> fields;
};

TEST_F(BehaviourClassTest, ReferenceRemappingVisitsOnlyTheComponentPart)
{
    GameObject* holder = MakeGameObject("Holder");
    TestBehaviour* b = MakeBehaviour("B", holder);
    RecordingRemapTransfer remap;
    b->Transfer(remap);
    EXPECT_EQ(remap.remapped, (std::vector<int32_t>{holder->GetInstanceID()}));
    EXPECT_TRUE(remap.fields.empty());
}
} // namespace
