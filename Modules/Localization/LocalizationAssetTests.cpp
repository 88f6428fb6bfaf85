#include "Modules/Localization/LocalizationAsset.h"
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>
#include "Runtime/BaseClasses/NamedObjectTransfer.h"
#include "Runtime/BaseClasses/ObjectModelForTests.h"
#include "Runtime/Serialize/TransferEntries.h"
#include "Runtime/Serialize/TransferTestHelpers.h"

namespace
{
// An asset stored by a writer without the editor flag.
class LocalizationTestWithoutFlag : public NamedObject
{
public:
    LocalizationTestWithoutFlag(MemLabelId label, ObjectCreationMode mode) : NamedObject(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<LocalizationTestWithoutFlag>(); }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        NamedObject::Transfer(transfer);
        transfer.Transfer(locale, "Locale ISO Code", LocalizationAsset::kLocaleCodeMetaFlags);
        TransferStringMap(transfer, table, "String Table");
    }
    NUVEX_DECLARE_TRANSFER_ENTRIES
    core::string locale;
    std::map<core::string, core::string> table;
};

// Little-endian bytes of the sequential layout, built field by field.
struct LocalizationTestBytes
{
    std::vector<uint8_t> bytes;
    void Int(int32_t value)
    {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
    }
    void Align()
    {
        while (bytes.size() % 4 != 0)
            bytes.push_back(0);
    }
    void String(const std::string& text)
    {
        Int(static_cast<int32_t>(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
        Align();
    }
    void Flag(uint8_t value)
    {
        bytes.push_back(value);
        Align();
    }
};

std::map<std::string, std::string> LocalizationTestTable(const LocalizationAsset& asset)
{
    std::map<std::string, std::string> table;
    for (const auto& entry : asset.m_StringTable)
        table.emplace(entry.first.c_str(), entry.second.c_str());
    return table;
}

class LocalizationAssetTest : public objecttests::ObjectModelTest
{
protected:
    void RegisterTypes() override
    {
        RegisterLocalizationModuleTypes();
        RegisterNativeClass<LocalizationTestWithoutFlag, NamedObject>({"LocalizationTestWithoutFlag", "", "Tests", 15260});
    }

    LocalizationAsset* FilledAsset()
    {
        LocalizationAsset* asset = Make<LocalizationAsset>();
        asset->SetName("fr");
        asset->m_LocaleCode = "fr-FR";
        asset->m_IsEditorAsset = 0;
        asset->m_StringTable.emplace("menu.play", "Jouer");
        asset->m_StringTable.emplace("menu.quit", "Quitter");
        return asset;
    }

    static void ReadSequential(LocalizationAsset& asset, const std::vector<uint8_t>& bytes)
    {
        dynamic_array<uint8_t> data(kMemTempAlloc);
        data.assign(bytes.data(), bytes.data() + bytes.size());
        ReadObjectFromVector(asset, data, 0);
    }
};
} // namespace

NUVEX_DEFINE_TRANSFER_ENTRIES(LocalizationTestWithoutFlag)

TEST_F(LocalizationAssetTest, ANewAssetIsAnEmptyEditorAssetOfTheLocalizationModule)
{
    LocalizationAsset* asset = Make<LocalizationAsset>();
    EXPECT_STREQ(asset->m_LocaleCode.c_str(), "");
    EXPECT_TRUE(asset->m_StringTable.empty());
    EXPECT_EQ(asset->m_IsEditorAsset, 1);
    EXPECT_STREQ(TypeOf<LocalizationAsset>()->className, "LocalizationAsset");
    EXPECT_STREQ(TypeOf<LocalizationAsset>()->module, "Localization");
    EXPECT_EQ(TypeOf<LocalizationAsset>()->persistentTypeID, 2083778819);
    EXPECT_EQ(TypeOf<LocalizationAsset>()->base, TypeOf<NamedObject>());
}

TEST_F(LocalizationAssetTest, AllFiveTransfersAgree)
{
    // Writing follows the hash map's own order, which a copy filled in
    // another order need not share: the byte-exact round trip takes one entry.
    LocalizationAsset* single = FilledAsset();
    single->m_StringTable.erase(core::string("menu.quit"));
    transfertests::ExpectTransferRoundTrip(*single, *Make<LocalizationAsset>(), *Make<LocalizationAsset>());

    LocalizationAsset* source = FilledAsset();
    const std::vector<uint8_t> written = transfertests::WriteObjectBytes(*source, 0);
    LocalizationAsset* sequential = Make<LocalizationAsset>();
    ReadSequential(*sequential, written);
    TypeTree storedTree;
    GenerateTypeTree(*source, storedTree, 0);
    LocalizationAsset* tree = Make<LocalizationAsset>();
    ASSERT_TRUE(transfertests::ReadObjectBytesThroughTree(*tree, storedTree, written, 0));
    for (const LocalizationAsset* copy : {sequential, tree})
    {
        EXPECT_STREQ(copy->m_LocaleCode.c_str(), "fr-FR");
        EXPECT_EQ(copy->m_IsEditorAsset, 0);
        EXPECT_EQ(LocalizationTestTable(*copy), (std::map<std::string, std::string>{{"menu.play", "Jouer"}, {"menu.quit", "Quitter"}}));
    }
}

TEST_F(LocalizationAssetTest, TheTypeTreeNamesTheFieldsWithTheirFlags)
{
    TypeTree tree;
    GenerateTypeTree(*FilledAsset(), tree, 0);
    const TypeTreeCursor root = tree.Root();
    EXPECT_STREQ(root.Type(), "LocalizationAsset");
    EXPECT_EQ(root.GetNode().m_Version, 1);
    struct Field
    {
        const char* name;
        const char* type;
        int32_t metaFlags; // of the field's own node
    };
    const Field expected[] = {
        {"m_Name", "string", 0},
        {"Locale ISO Code", "string", LocalizationAsset::kLocaleCodeMetaFlags},
        {"Editor Asset", "bool", kAlignBytesFlag},
        {"String Table", "map", 0},
    };
    size_t i = 0;
    for (TypeTreeCursor child = root.Children(); child.IsValid(); child = child.Next(), ++i)
    {
        ASSERT_LT(i, std::size(expected));
        EXPECT_STREQ(child.Name(), expected[i].name);
        EXPECT_STREQ(child.Type(), expected[i].type) << expected[i].name;
        EXPECT_EQ(child.GetNode().m_MetaFlag & (kAlignBytesFlag | LocalizationAsset::kLocaleCodeMetaFlags),
                  expected[i].metaFlags)
            << expected[i].name;
    }
    EXPECT_EQ(i, std::size(expected));
    EXPECT_STREQ(root.FindByPath("Locale ISO Code.Array.data").Type(), "char");
    EXPECT_NE(root.FindByPath("Locale ISO Code.Array").GetNode().m_MetaFlag & kAlignBytesFlag, 0);
    EXPECT_STREQ(root.FindByPath("String Table.Array.data").Type(), "pair");
    EXPECT_STREQ(root.FindByPath("String Table.Array.data.first").Type(), "string");
    EXPECT_STREQ(root.FindByPath("String Table.Array.data.second").Type(), "string");
}

TEST_F(LocalizationAssetTest, TheSequentialLayoutIsLocaleFlagThenTheTable)
{
    LocalizationAsset* asset = Make<LocalizationAsset>();
    asset->SetName("n");
    asset->m_LocaleCode = "de";
    asset->m_StringTable.emplace("k", "text");
    LocalizationTestBytes expected;
    expected.String("n");
    expected.String("de");
    expected.Flag(1);
    expected.Int(1);
    expected.String("k");
    expected.String("text");
    EXPECT_EQ(transfertests::WriteObjectBytes(*asset, 0), expected.bytes);

    asset->m_StringTable.clear();
    LocalizationTestBytes empty;
    empty.String("n");
    empty.String("de");
    empty.Flag(1);
    empty.Int(0);
    EXPECT_EQ(transfertests::WriteObjectBytes(*asset, 0), empty.bytes) << "an empty table is a zero after the flag";
}

TEST_F(LocalizationAssetTest, ReadingEmptiesTheTableAndARepeatedKeyKeepsItsFirstText)
{
    LocalizationTestBytes stored;
    stored.String("es");
    stored.String("es-ES");
    stored.Flag(0);
    stored.Int(3);
    stored.String("hello");
    stored.String("hola");
    stored.String("bye");
    stored.String("adios");
    stored.String("hello");
    stored.String("buenas");
    LocalizationAsset* asset = FilledAsset();
    ReadSequential(*asset, stored.bytes);
    EXPECT_STREQ(asset->m_LocaleCode.c_str(), "es-ES");
    EXPECT_EQ(asset->m_IsEditorAsset, 0);
    EXPECT_EQ(LocalizationTestTable(*asset), (std::map<std::string, std::string>{{"bye", "adios"}, {"hello", "hola"}}));
}

TEST_F(LocalizationAssetTest, AStoredAssetWithoutTheEditorFlagReadsItAsOne)
{
    LocalizationTestWithoutFlag* stored = Make<LocalizationTestWithoutFlag>();
    stored->SetName("it");
    stored->locale = "it-IT";
    stored->table.emplace("yes", "si");
    TypeTree tree;
    GenerateTypeTree(*stored, tree, 0);
    LocalizationAsset* asset = Make<LocalizationAsset>();
    ASSERT_TRUE(transfertests::ReadObjectBytesThroughTree(*asset, tree, transfertests::WriteObjectBytes(*stored, 0), 0));
    EXPECT_EQ(asset->m_IsEditorAsset, 1);
    EXPECT_STREQ(asset->m_LocaleCode.c_str(), "it-IT");
    EXPECT_EQ(LocalizationTestTable(*asset), (std::map<std::string, std::string>{{"yes", "si"}}));
}

TEST_F(LocalizationAssetTest, ACountLargerThanTheBytesLeftAllocatesNothing)
{
    LocalizationTestBytes stored;
    stored.String("x");
    stored.String("en");
    stored.Flag(1);
    stored.Int(0x7FFFFFF0);
    stored.String("k");
    LocalizationAsset* asset = FilledAsset();
    m_Log.Clear();
    ReadSequential(*asset, stored.bytes);
    EXPECT_TRUE(asset->m_StringTable.empty());

    std::vector<uint8_t> written = transfertests::WriteObjectBytes(*FilledAsset(), 0);
    TypeTree tree;
    GenerateTypeTree(*FilledAsset(), tree, 0);
    LocalizationAsset* throughTree = FilledAsset();
    // The table's count lies after the name, the locale code and the flag.
    const size_t countAt = 4 + 4 + 4 + 8 + 4;
    ASSERT_EQ(written[countAt], 2);
    written[countAt + 3] = 0x7F;
    EXPECT_FALSE(transfertests::ReadObjectBytesThroughTree(*throughTree, tree, written, 0));
    EXPECT_EQ(throughTree->m_StringTable.size(), 2u) << "a table that cannot be read keeps its entries";
}
