#include "Runtime/SceneManager/PreloadData.h"
#include <gtest/gtest.h>
#include <map>
#include <vector>
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/NamedObjectTransfer.h"
#include "Runtime/BaseClasses/ObjectModelForTests.h"
#include "Runtime/Scripting/Behaviours/CodeScript.h"
#include "Runtime/Scripting/TextAsset.h"
#include "Runtime/Serialize/GenerateIDFunctor.h"
#include "Runtime/Serialize/GenerateTypeTree.h"
#include "Runtime/Serialize/ObjectVectorCopy.h"
#include "Runtime/Serialize/TransferEntries.h"
#include "Runtime/Serialize/TransferTestHelpers.h"

namespace
{
using namespace objecttests;

// PreloadData as stored without its last field, for the type-tree read.
class PreloadDataTestWithoutLayout : public NamedObject
{
public:
    PreloadDataTestWithoutLayout(MemLabelId label, ObjectCreationMode mode) : NamedObject(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<PreloadDataTestWithoutLayout>(); }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        NamedObject::Transfer(transfer);
        dynamic_array<int32_t> assets;
        transfer.Transfer(assets, "m_Assets");
        transfer.Align();
        dynamic_array<core::string> dependencies;
        transfer.Transfer(dependencies, "m_Dependencies");
        transfer.Align();
    }
    NUVEX_DECLARE_TRANSFER_ENTRIES
};

// Stored locations by instance ID, and the script types among them.
class PreloadOrderPersistentManager : public IPersistentManager
{
public:
    void LookUpSerializedLocations(const int32_t* ids, size_t count, SerializedObjectLocation* out) override
    {
        for (size_t i = 0; i < count; ++i)
        {
            auto it = locations.find(ids[i]);
            out[i] = it != locations.end() ? it->second : SerializedObjectLocation();
        }
    }
    void Add(int32_t id, int32_t file, int64_t local, const NativeTypeRecord* type)
    {
        locations[id] = SerializedObjectLocation{true, file, local, type};
    }
    std::map<int32_t, SerializedObjectLocation> locations;
};

struct PreloadDataVisitOrder : GenerateIDFunctor
{
    int32_t GenerateInstanceID(int32_t id, int32_t) override
    {
        visited.push_back(id);
        return id;
    }
    std::vector<int32_t> visited;
};
} // namespace

NUVEX_DEFINE_TRANSFER_ENTRIES(PreloadDataTestWithoutLayout)

namespace
{
class PreloadDataTest : public ObjectModelTest
{
protected:
    void RegisterTypes() override
    {
        RegisterTextAssetType();
        RegisterCodeScriptType();
        RegisterPreloadDataClass();
        RegisterNativeClass<PreloadDataTestWithoutLayout, NamedObject>({"PreloadDataTestWithoutLayout", "", "Tests", 15250});
    }
    static std::vector<int32_t> Ordered(std::vector<int32_t> ids, bool scriptsOnly)
    {
        dynamic_array<int32_t> list(kMemTempAlloc);
        list.assign(ids.data(), ids.data() + ids.size());
        OrderPreloadList(list, scriptsOnly);
        return std::vector<int32_t>(list.begin(), list.end());
    }

    PreloadOrderPersistentManager m_Files;
};

TEST_F(PreloadDataTest, IsRegisteredUnderPersistentTypeID150)
{
    const NativeTypeRecord* type = FindTypeByPersistentTypeID(150);
    ASSERT_NE(nullptr, type);
    EXPECT_EQ(TypeOf<PreloadData>(), type);
    EXPECT_STREQ("PreloadData", type->className);
    EXPECT_TRUE(type->IsDerivedFrom(TypeOf<NamedObject>()));
    PreloadData* data = Make<PreloadData>();
    EXPECT_TRUE(data->m_Assets.empty());
    EXPECT_FALSE(data->m_ExplicitDataLayout);
}

TEST_F(PreloadDataTest, AnEmptyObjectWritesNineBytesAfterItsNameAndReadsBackEqual)
{
    PreloadData* source = Make<PreloadData>();
    source->SetName("ab");
    const std::vector<uint8_t> bytes = transfertests::WriteObjectBytes(*source, 0);
    // Name: length 4 bytes, "ab", padding to 8; then two counts and one bool.
    ASSERT_EQ(8u + 4u + 4u + 1u, bytes.size());
    const std::vector<uint8_t> tail(bytes.begin() + 8, bytes.end());
    EXPECT_EQ((std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 0}), tail);
    PreloadData* copy = Make<PreloadData>();
    dynamic_array<uint8_t> data(kMemTempAlloc);
    data.assign(bytes.data(), bytes.data() + bytes.size());
    ReadObjectFromVector(*copy, data, 0);
    EXPECT_STREQ("ab", copy->GetName());
    EXPECT_TRUE(copy->m_Assets.empty());
    EXPECT_TRUE(copy->m_Dependencies.empty());
    EXPECT_FALSE(copy->m_ExplicitDataLayout);
}

TEST_F(PreloadDataTest, FilledObjectLayoutTreeAndRoundTrips)
{
    PreloadData* source = Make<PreloadData>();
    source->SetName("x");
    source->m_Assets.push_back(12);
    source->m_Assets.push_back(-4);
    source->m_Dependencies.emplace_back("bundle", kMemString);
    source->m_ExplicitDataLayout = true;
    const std::vector<uint8_t> bytes = transfertests::WriteObjectBytes(*source, 0);
    // Name 8, count 4, two references of 12, count 4, "bundle" 4 + 6 + 2, bool 1.
    EXPECT_EQ(8u + 4u + 24u + 4u + 12u + 1u, bytes.size());
    EXPECT_EQ(1, bytes.back());
    transfertests::ExpectTransferRoundTrip(*source, *Make<PreloadData>(), *Make<PreloadData>());

    TypeTree tree;
    GenerateTypeTree(*source, tree, 0);
    const TypeTreeCursor root = tree.Root();
    EXPECT_STREQ("Base", root.Name());
    EXPECT_STREQ("PreloadData", root.Type());
    struct Field
    {
        const char* name;
        const char* type;
        bool aligned;
    };
    const Field expected[] = {
        {"m_Name", "string", false},
        {"m_Assets", "vector", true},
        {"m_Dependencies", "vector", true},
        {"m_ExplicitDataLayout", "bool", false},
    };
    size_t i = 0;
    for (TypeTreeCursor child = root.Children(); child.IsValid(); child = child.Next(), ++i)
    {
        ASSERT_LT(i, sizeof(expected) / sizeof(expected[0]));
        EXPECT_STREQ(expected[i].name, child.Name());
        EXPECT_STREQ(expected[i].type, child.Type()) << expected[i].name;
        EXPECT_EQ(expected[i].aligned, (child.GetNode().m_MetaFlag & kAlignBytesFlag) != 0) << expected[i].name;
    }
    EXPECT_EQ(sizeof(expected) / sizeof(expected[0]), i);
    EXPECT_STREQ("PPtr<Object>", root.FindByPath("m_Assets.Array.data").Type());
    EXPECT_STREQ("int", root.FindByPath("m_Assets.Array.size").Type());
    EXPECT_STREQ("string", root.FindByPath("m_Dependencies.Array.data").Type());
    EXPECT_EQ(1, root.FindByPath("m_ExplicitDataLayout").GetNode().m_ByteSize);
}

TEST_F(PreloadDataTest, AStoredTreeWithoutTheLayoutFieldLeavesItFalse)
{
    PreloadDataTestWithoutLayout* old = Make<PreloadDataTestWithoutLayout>();
    TypeTree tree;
    GenerateTypeTree(*old, tree, 0);
    const std::vector<uint8_t> bytes = transfertests::WriteObjectBytes(*old, 0);
    PreloadData* copy = Make<PreloadData>();
    ASSERT_TRUE(transfertests::ReadObjectBytesThroughTree(*copy, tree, bytes, 0));
    EXPECT_FALSE(copy->m_ExplicitDataLayout);
}

TEST_F(PreloadDataTest, RemappingVisitsEveryAssetAndWritesBack)
{
    PreloadData* data = Make<PreloadData>();
    data->m_Assets.push_back(12);
    data->m_Assets.push_back(14);
    data->m_Dependencies.emplace_back("not a reference", kMemString);
    PreloadDataVisitOrder order;
    PPtrRemapTransfer remap(0, &order, false);
    data->VirtualTransfer(remap);
    EXPECT_EQ((std::vector<int32_t>{12, 14}), order.visited);
}

TEST_F(PreloadDataTest, OrderPutsScriptsFirstThenGroupsByFileAndLocalIdentifier)
{
    SetPersistentManager(&m_Files);
    const NativeTypeRecord* script = TypeOf<CodeScript>();
    const NativeTypeRecord* asset = TypeOf<TextAsset>();
    m_Files.Add(2, 1, 30, asset);
    m_Files.Add(4, 0, 7, asset);
    m_Files.Add(6, 1, 5, asset);
    m_Files.Add(8, 2, 1, script);
    m_Files.Add(10, 0, 2, asset);
    m_Files.Add(12, 0, 9, script);
    EXPECT_EQ((std::vector<int32_t>{12, 8, 10, 4, 6, 2}), Ordered({2, 4, 6, 8, 10, 12}, false));
    EXPECT_EQ((std::vector<int32_t>{12, 8}), Ordered({2, 4, 6, 8, 10, 12}, true));
    EXPECT_EQ((std::vector<int32_t>{}), Ordered({2, 4, 6, 10}, true));
    EXPECT_EQ((std::vector<int32_t>{}), Ordered({}, false));
}

TEST_F(PreloadDataTest, IDsWithoutAFileGoLastInTheirGivenOrder)
{
    SetPersistentManager(&m_Files);
    m_Files.Add(2, 1, 30, TypeOf<TextAsset>());
    m_Files.Add(4, 0, 7, TypeOf<CodeScript>());
    EXPECT_EQ((std::vector<int32_t>{4, 2, 99, -5, 41}), Ordered({99, 2, -5, 4, 41}, false));
    // Their type is unknown: never kept as scripts.
    EXPECT_EQ((std::vector<int32_t>{4}), Ordered({99, 2, -5, 4, 41}, true));
}
} // namespace
