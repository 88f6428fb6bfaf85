#include "Runtime/BaseClasses/Component.h"
#include "Runtime/BaseClasses/ComponentTransfer.h"
#include "Runtime/BaseClasses/ObjectModelForTests.h"
#include "Runtime/Serialize/TransferTestHelpers.h"

using namespace objecttests;

OBJECTTEST_CLASS(CompMeshFilter, Nuvex::Component)

namespace
{
class ComponentTest : public ObjectModelTest
{
protected:
    void RegisterTypes() override
    {
        RegisterNativeClass<CompMeshFilter, Nuvex::Component>({"MeshFilter", "", "Tests", 33});
    }
};

TEST_F(ComponentTest, NameComesFromTheGameObjectOrTheClass)
{
    CompMeshFilter* filter = Make<CompMeshFilter>();
    EXPECT_STREQ(filter->GetName(), "MeshFilter");
    filter->SetName("ignored while detached");
    EXPECT_STREQ(filter->GetName(), "MeshFilter");

    GameObject* go = MakeGameObject("Hero");
    go->AddComponentAtEnd(filter);
    EXPECT_STREQ(filter->GetName(), "Hero");
    filter->SetName("Renamed");
    EXPECT_STREQ(go->GetName(), "Renamed");
    EXPECT_EQ(filter->GetGameObjectInstanceID(), go->GetInstanceID());
}

TEST_F(ComponentTest, SetEnabledWithoutAnEnabledFlagOnlyWarns)
{
    CompMeshFilter* filter = Make<CompMeshFilter>();
    EXPECT_FALSE(filter->HasEnabledFlag());
    filter->SetEnabled(false);
    EXPECT_TRUE(filter->GetEnabled());
    const LoggedEntry* entry =
        m_Log.Find("Component of class 'MeshFilter' does not support SetEnabled calls. Do not call SetEnabled on this class.");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->mode, kLogModeScriptingWarning);
}

TEST_F(ComponentTest, CheckConsistencyReAddsAComponentItsGameObjectLost)
{
    GameObject* go = MakeGameObject("Hero");
    CompMeshFilter* listed = Make<CompMeshFilter>();
    go->AddComponentAtEnd(listed);
    listed->CheckConsistency();
    EXPECT_TRUE(m_Log.Entries().empty()) << "a listed component is fine";

    // Read from data: the component names the game object, which does not list it.
    CompMeshFilter* lost = Make<CompMeshFilter>();
    std::vector<uint8_t> bytes;
    PutInt32(bytes, go->GetInstanceID());
    PutInt64(bytes, 0);
    TestSequentialReader reader(bytes);
    lost->Transfer(reader);
    ASSERT_EQ(lost->GetGameObjectPtr(), go);
    EXPECT_EQ(go->GetComponentIndex(lost), -1);

    lost->CheckConsistency();
    const LoggedEntry* entry = m_Log.Find("CheckConsistency: GameObject does not reference component MeshFilter. Fixing.");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->instanceID, go->GetInstanceID());
    EXPECT_EQ(go->GetComponentIndex(lost), 2);

    CompMeshFilter* detached = Make<CompMeshFilter>();
    m_Log.Clear();
    detached->CheckConsistency();
    EXPECT_TRUE(m_Log.Entries().empty());
}

TEST_F(ComponentTest, SerializedGameObjectReferenceLayout)
{
    GameObject* go = MakeGameObject("Hero");
    CompMeshFilter* filter = Make<CompMeshFilter>();
    go->AddComponentAtEnd(filter);
    TestSequentialWriter writer;
    filter->Transfer(writer);
    std::vector<uint8_t> expected;
    PutInt32(expected, go->GetInstanceID());
    PutInt64(expected, 0);
    EXPECT_EQ(writer.Bytes(), expected);
    EXPECT_EQ(writer.FieldNames(), std::vector<std::string>{"m_GameObject"});
    EXPECT_EQ(writer.Fields()[0].metaFlags, 65);

    TestSequentialWriter withoutLinks(kTransferSkipGameObjectComponentLinks);
    filter->Transfer(withoutLinks);
    EXPECT_TRUE(withoutLinks.Bytes().empty());
}

TEST_F(ComponentTest, AReferenceToSomethingElseReadsAsDetached)
{
    GameObject* go = MakeGameObject("Hero");
    struct Case
    {
        int32_t id;
        const char* what;
    };
    const Case cases[] = {
        {go->GetComponentAtIndex(0).GetInstanceID(), "a transform"},
        {0, "no object"},
        {-999999, "an ID nothing has"},
    };
    for (const Case& c : cases)
    {
        CompMeshFilter* filter = Make<CompMeshFilter>();
        std::vector<uint8_t> bytes;
        PutInt32(bytes, c.id);
        PutInt64(bytes, 0);
        TestSequentialReader reader(bytes);
        filter->Transfer(reader);
        EXPECT_EQ(filter->GetGameObjectPtr(), nullptr) << c.what;
    }
}
TEST_F(ComponentTest, RoundTripsThroughEveryBackend)
{
    GameObject* go = MakeGameObject("Hero");
    CompMeshFilter* filter = Make<CompMeshFilter>();
    go->AddComponentAtEnd(filter);
    for (const uint32_t flags : {0u, static_cast<uint32_t>(kTransferSkipGameObjectComponentLinks)})
    {
        CompMeshFilter* sequential = Make<CompMeshFilter>();
        CompMeshFilter* viaTree = Make<CompMeshFilter>();
        transfertests::ExpectTransferRoundTrip(*filter, *sequential, *viaTree, flags);
        EXPECT_EQ(viaTree->GetGameObjectPtr(), flags == 0 ? go : nullptr);
    }
}
} // namespace
