#include "Modules/AssetBundle/AssetBundleManifest.h"
#include "Modules/AssetBundle/AssetBundleTestHelpers.h"
#include "Runtime/BaseClasses/NamedObjectTransfer.h"
#include "Runtime/Serialize/TransferEntries.h"
#include "Runtime/Serialize/TransferTestHelpers.h"
#include "Runtime/Testing/LogCapture.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using namespace assetbundletests;

// A manifest stored by a writer that left out the variant table.
class ManifestTestWithoutVariants : public NamedObject
{
public:
    ManifestTestWithoutVariants(MemLabelId label, ObjectCreationMode mode) : NamedObject(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<ManifestTestWithoutVariants>(); }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        NamedObject::Transfer(transfer);
        transfer.Transfer(infos, "AssetBundleInfos");
    }
    NUVEX_DECLARE_TRANSFER_ENTRIES
    serialize_traits::StoredMapArray<AssetBundleInfoPair> infos;
};

// Little-endian bytes of the sequential layout, built field by field.
struct ManifestTestBytes
{
    std::vector<uint8_t> bytes;
    void Int(int32_t value)
    {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
    }
    void String(const std::string& text)
    {
        Int(static_cast<int32_t>(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
        while (bytes.size() % 4 != 0)
            bytes.push_back(0);
    }
};

AssetBundleInfoPair ManifestTestInfo(int32_t index, uint8_t firstHashByte, std::vector<int32_t> dependencies)
{
    AssetBundleInfoPair pair;
    pair.first = index;
    uint8_t bytes[16];
    for (int i = 0; i < 16; ++i)
        bytes[i] = static_cast<uint8_t>(firstHashByte + i);
    memcpy(static_cast<void*>(&pair.second.hash), bytes, sizeof(bytes));
    for (int32_t dependency : dependencies)
        pair.second.dependencies.push_back(dependency);
    return pair;
}

std::vector<int32_t> ManifestTestInts(const dynamic_array<int32_t>& values)
{
    return std::vector<int32_t>(values.begin(), values.end());
}

class AssetBundleManifestTest : public AssetBundleTest
{
protected:
    void RegisterTypes() override
    {
        AssetBundleTest::RegisterTypes();
        RegisterAssetBundleManifestClass();
        RegisterNativeClass<ManifestTestWithoutVariants, NamedObject>({"ManifestTestWithoutVariants", "", "Tests", 15250});
    }

    // Tables deliberately out of index order, with a repeated index.
    AssetBundleManifest* FilledManifest()
    {
        AssetBundleManifest* manifest = Make<AssetBundleManifest>();
        manifest->SetName("m");
        manifest->m_AssetBundleNames.emplace_back(5, ConstantString("ab", kMemString));
        manifest->m_AssetBundleNames.emplace_back(2, ConstantString("shared", kMemString));
        manifest->m_AssetBundleNames.emplace_back(5, ConstantString("again", kMemString));
        manifest->m_AssetBundlesWithVariant.push_back(7);
        manifest->m_AssetBundlesWithVariant.push_back(3);
        manifest->m_AssetBundleInfos.push_back(ManifestTestInfo(5, 0, {3, 7}));
        manifest->m_AssetBundleInfos.push_back(ManifestTestInfo(2, 100, {}));
        return manifest;
    }

    void ExpectFilled(const AssetBundleManifest& manifest)
    {
        ASSERT_EQ(manifest.m_AssetBundleNames.size(), 3u);
        EXPECT_EQ(manifest.m_AssetBundleNames[0].first, 5);
        EXPECT_STREQ(manifest.m_AssetBundleNames[0].second.c_str(), "ab");
        EXPECT_EQ(manifest.m_AssetBundleNames[1].first, 2);
        EXPECT_STREQ(manifest.m_AssetBundleNames[1].second.c_str(), "shared");
        EXPECT_EQ(manifest.m_AssetBundleNames[2].first, 5);
        EXPECT_STREQ(manifest.m_AssetBundleNames[2].second.c_str(), "again");
        EXPECT_EQ(ManifestTestInts(manifest.m_AssetBundlesWithVariant), (std::vector<int32_t>{7, 3}));
        ASSERT_EQ(manifest.m_AssetBundleInfos.size(), 2u);
        EXPECT_EQ(manifest.m_AssetBundleInfos[0].first, 5);
        EXPECT_EQ(manifest.m_AssetBundleInfos[0].second.hash, ManifestTestInfo(5, 0, {}).second.hash);
        EXPECT_EQ(ManifestTestInts(manifest.m_AssetBundleInfos[0].second.dependencies), (std::vector<int32_t>{3, 7}));
        EXPECT_EQ(manifest.m_AssetBundleInfos[1].first, 2);
        EXPECT_EQ(manifest.m_AssetBundleInfos[1].second.hash, ManifestTestInfo(2, 100, {}).second.hash);
        EXPECT_TRUE(manifest.m_AssetBundleInfos[1].second.dependencies.empty());
    }
};
} // namespace

NUVEX_DEFINE_TRANSFER_ENTRIES(ManifestTestWithoutVariants)

TEST_F(AssetBundleManifestTest, ANewManifestIsEmptyWithItsHideFlagsAndRegisteredType)
{
    AssetBundleManifest* manifest = Make<AssetBundleManifest>();
    EXPECT_EQ(manifest->GetHideFlags(), 61);
    EXPECT_TRUE(manifest->m_AssetBundleNames.empty());
    EXPECT_TRUE(manifest->m_AssetBundlesWithVariant.empty());
    EXPECT_TRUE(manifest->m_AssetBundleInfos.empty());
    EXPECT_STREQ(TypeOf<AssetBundleManifest>()->className, "AssetBundleManifest");
    EXPECT_STREQ(TypeOf<AssetBundleManifest>()->module, "AssetBundle");
    EXPECT_EQ(TypeOf<AssetBundleManifest>()->persistentTypeID, 290);
    EXPECT_EQ(TypeOf<AssetBundleManifest>()->base, TypeOf<NamedObject>());
}

TEST_F(AssetBundleManifestTest, AllFiveTransfersAgreeAndKeepTheStoredOrder)
{
    AssetBundleManifest* source = FilledManifest();
    AssetBundleManifest* sequential = Make<AssetBundleManifest>();
    AssetBundleManifest* tree = Make<AssetBundleManifest>();
    transfertests::ExpectTransferRoundTrip(*source, *sequential, *tree);
    ExpectFilled(*sequential);
    ExpectFilled(*tree);
}

TEST_F(AssetBundleManifestTest, TheSequentialLayoutIsNameNamesVariantsThenInfos)
{
    ManifestTestBytes expected;
    expected.String("m");
    expected.Int(3);
    expected.Int(5);
    expected.String("ab");
    expected.Int(2);
    expected.String("shared");
    expected.Int(5);
    expected.String("again");
    expected.Int(2);
    expected.Int(7);
    expected.Int(3);
    expected.Int(2);
    expected.Int(5);
    for (int i = 0; i < 16; ++i)
        expected.bytes.push_back(static_cast<uint8_t>(i));
    expected.Int(2);
    expected.Int(3);
    expected.Int(7);
    expected.Int(2);
    for (int i = 0; i < 16; ++i)
        expected.bytes.push_back(static_cast<uint8_t>(100 + i));
    expected.Int(0);
    EXPECT_EQ(transfertests::WriteObjectBytes(*FilledManifest(), 0), expected.bytes);

    AssetBundleManifest* empty = Make<AssetBundleManifest>();
    empty->SetName("e");
    ManifestTestBytes emptyBytes;
    emptyBytes.String("e");
    emptyBytes.Int(0);
    emptyBytes.Int(0);
    emptyBytes.Int(0);
    EXPECT_EQ(transfertests::WriteObjectBytes(*empty, 0), emptyBytes.bytes);
}

TEST_F(AssetBundleManifestTest, TheTypeTreeNamesEveryFieldAndTheHashBytes)
{
    TypeTree tree;
    GenerateTypeTree(*FilledManifest(), tree, 0);
    const TypeTreeCursor root = tree.Root();
    EXPECT_STREQ(root.Type(), "AssetBundleManifest");
    EXPECT_EQ(root.GetNode().m_Version, 1);
    struct Field
    {
        const char* path;
        const char* type;
    };
    const Field expected[] = {
        {"m_Name", "string"},
        {"AssetBundleNames", "map"},
        {"AssetBundleNames.Array", "Array"},
        {"AssetBundleNames.Array.data", "pair"},
        {"AssetBundleNames.Array.data.first", "int"},
        {"AssetBundleNames.Array.data.second", "string"},
        {"AssetBundlesWithVariant", "set"},
        {"AssetBundlesWithVariant.Array.data", "int"},
        {"AssetBundleInfos", "map"},
        {"AssetBundleInfos.Array.data", "pair"},
        {"AssetBundleInfos.Array.data.first", "int"},
        {"AssetBundleInfos.Array.data.second", "AssetBundleInfo"},
        {"AssetBundleInfos.Array.data.second.AssetBundleHash", "Hash128"},
        {"AssetBundleInfos.Array.data.second.AssetBundleHash.bytes[0]", "UInt8"},
        {"AssetBundleInfos.Array.data.second.AssetBundleHash.bytes[15]", "UInt8"},
        {"AssetBundleInfos.Array.data.second.AssetBundleDependencies", "set"},
        {"AssetBundleInfos.Array.data.second.AssetBundleDependencies.Array.data", "int"},
    };
    for (const Field& field : expected)
    {
        const TypeTreeCursor node = root.FindByPath(field.path);
        ASSERT_TRUE(node.IsValid()) << field.path;
        EXPECT_STREQ(node.Type(), field.type) << field.path;
    }
    int hashBytes = 0;
    for (TypeTreeCursor b = root.FindByPath("AssetBundleInfos.Array.data.second.AssetBundleHash").Children(); b.IsValid();
         b = b.Next())
        EXPECT_EQ(b.Name(), std::string("bytes[") + std::to_string(hashBytes++) + "]");
    EXPECT_EQ(hashBytes, 16);
    std::vector<std::string> fields;
    for (TypeTreeCursor child = root.Children(); child.IsValid(); child = child.Next())
        fields.push_back(child.Name());
    EXPECT_EQ(fields, (std::vector<std::string>{"m_Name", "AssetBundleNames", "AssetBundlesWithVariant", "AssetBundleInfos"}));
}

TEST_F(AssetBundleManifestTest, ATableMissingFromTheStoredTreeIsLeftAsItWas)
{
    ManifestTestWithoutVariants* stored = Make<ManifestTestWithoutVariants>();
    stored->SetName("old");
    stored->infos.push_back(ManifestTestInfo(9, 1, {4}));
    TypeTree tree;
    GenerateTypeTree(*stored, tree, 0);

    AssetBundleManifest* fresh = Make<AssetBundleManifest>();
    ASSERT_TRUE(transfertests::ReadObjectBytesThroughTree(*fresh, tree, transfertests::WriteObjectBytes(*stored, 0), 0));
    EXPECT_STREQ(fresh->GetName(), "old");
    EXPECT_TRUE(fresh->m_AssetBundlesWithVariant.empty());
    EXPECT_TRUE(fresh->m_AssetBundleNames.empty());
    ASSERT_EQ(fresh->m_AssetBundleInfos.size(), 1u);
    EXPECT_EQ(fresh->m_AssetBundleInfos[0].first, 9);

    AssetBundleManifest* filled = FilledManifest();
    ASSERT_TRUE(transfertests::ReadObjectBytesThroughTree(*filled, tree, transfertests::WriteObjectBytes(*stored, 0), 0));
    EXPECT_EQ(ManifestTestInts(filled->m_AssetBundlesWithVariant), (std::vector<int32_t>{7, 3}));
    EXPECT_EQ(filled->m_AssetBundleNames.size(), 3u);
    ASSERT_EQ(filled->m_AssetBundleInfos.size(), 1u) << "a stored table replaces the old one, entries past its count go";
    EXPECT_EQ(ManifestTestInts(filled->m_AssetBundleInfos[0].second.dependencies), (std::vector<int32_t>{4}));
}

TEST_F(AssetBundleManifestTest, ACountLargerThanTheBytesLeftAllocatesNothing)
{
    // The name, then a name table claiming two billion entries.
    ManifestTestBytes sequentialBytes;
    sequentialBytes.String("x");
    sequentialBytes.Int(0x7FFFFFF0);
    sequentialBytes.Int(1);
    dynamic_array<uint8_t> data(kMemTempAlloc);
    data.assign(sequentialBytes.bytes.data(), sequentialBytes.bytes.data() + sequentialBytes.bytes.size());
    AssetBundleManifest* manifest = Make<AssetBundleManifest>();
    {
        LogCapture log;
        ReadObjectFromVector(*manifest, data, 0);
    }
    EXPECT_TRUE(manifest->m_AssetBundleNames.empty());
    EXPECT_TRUE(manifest->m_AssetBundleInfos.empty());

    // The same through the stored tree, in the dependency table of an info.
    std::vector<uint8_t> written = transfertests::WriteObjectBytes(*FilledManifest(), 0);
    TypeTree tree;
    GenerateTypeTree(*FilledManifest(), tree, 0);
    const size_t dependencyCountAt = written.size() - (4 + 16 + 4) - (4 + 4 + 4);
    ASSERT_EQ(written[dependencyCountAt], 2);
    written[dependencyCountAt + 3] = 0x7F;
    AssetBundleManifest* throughTree = Make<AssetBundleManifest>();
    EXPECT_FALSE(transfertests::ReadObjectBytesThroughTree(*throughTree, tree, written, 0));
}
