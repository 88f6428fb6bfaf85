#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/BaseClasses/NamedObjectTransfer.h"
#include "Runtime/BaseClasses/ObjectModelForTests.h"
#include "Runtime/Serialize/TransferTestHelpers.h"

using namespace objecttests;

class NamedMesh : public NamedObject
{
public:
    NamedMesh(MemLabelId label, ObjectCreationMode mode) : NamedObject(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<NamedMesh>(); }
};

namespace
{
class NamedObjectTest : public ObjectModelTest
{
protected:
    void RegisterTypes() override { RegisterNativeClass<NamedMesh, NamedObject>({"NamedMesh", "", "Tests", 15000}); }
};

TEST_F(NamedObjectTest, StartsWithAnEmptyName)
{
    NamedMesh* mesh = Make<NamedMesh>();
    EXPECT_STREQ(mesh->GetName(), "");
    EXPECT_EQ(ProduceObject(TypeOf<NamedObject>(), TypeOf<NamedObject>(), 0, kMemBaseObject, kCreateObjectDefault), nullptr)
        << "abstract";
}

TEST_F(NamedObjectTest, SettingAnEqualNameKeepsTheString)
{
    NamedMesh* mesh = Make<NamedMesh>();
    mesh->SetName("Bat handle");
    const char* text = mesh->GetName();
    mesh->SetName("Bat handle");
    EXPECT_EQ(mesh->GetName(), text) << "no reallocation";
    mesh->SetName("Glove");
    EXPECT_STREQ(mesh->GetName(), "Glove");
    mesh->SetName("Transform");
    EXPECT_STREQ(mesh->GetName(), "Transform");
}

TEST_F(NamedObjectTest, SequentialFormIsLengthBytesAndPadding)
{
    struct Case
    {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"Bats", {4, 0, 0, 0, 'B', 'a', 't', 's'}},
        {"Balls", {5, 0, 0, 0, 'B', 'a', 'l', 'l', 's', 0, 0, 0}},
        {"", {0, 0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        NamedMesh* mesh = Make<NamedMesh>();
        mesh->SetName(c.name);
        TestSequentialWriter writer;
        mesh->Transfer(writer);
        EXPECT_EQ(writer.Bytes(), c.bytes) << c.name;
        ASSERT_EQ(writer.Fields().size(), 1u);
        EXPECT_EQ(writer.Fields()[0].name, "m_Name");
        EXPECT_EQ(writer.Fields()[0].metaFlags, 1);

        NamedMesh* copy = Make<NamedMesh>();
        TestSequentialReader reader(writer.Bytes());
        copy->Transfer(reader);
        EXPECT_STREQ(copy->GetName(), c.name);
    }
}

TEST_F(NamedObjectTest, ReadingDataWithoutANameKeepsTheName)
{
    NamedMesh* mesh = Make<NamedMesh>();
    mesh->SetName("Keep me");
    TestSequentialReader reader({}, 0, 0, {"m_Name"});
    mesh->Transfer(reader);
    EXPECT_STREQ(mesh->GetName(), "Keep me");
}
TEST_F(NamedObjectTest, RoundTripsThroughEveryBackend)
{
    for (const char* name : {"Glove", "", "Batting helmet"})
    {
        NamedMesh* mesh = Make<NamedMesh>();
        mesh->SetName(name);
        NamedMesh* sequential = Make<NamedMesh>();
        NamedMesh* viaTree = Make<NamedMesh>();
        transfertests::ExpectTransferRoundTrip(*mesh, *sequential, *viaTree);
        EXPECT_STREQ(sequential->GetName(), name);
        EXPECT_STREQ(viaTree->GetName(), name);
    }
}
} // namespace
