#include "Game/Core/BundleVersionList.h"
#include <fstream>
#include <sstream>
#include "Game/Core/AssetLoaderTestSupport.h"
#include "Modules/JSONSerialize/JsonUtility.h"

namespace
{
using AssetLoaderTesting::AssetLoaderFixture;
using Game::BundleVersionEntry;
using Game::BundleVersionList;

class BundleVersionListTest : public AssetLoaderFixture
{
protected:
    static BundleVersionEntry* Entry(const char* name, int32_t id, const char* hash, int32_t size = 1,
                                     ScriptingArrayOf<ScriptingStringPtr>* dependencies = nullptr)
    {
        BundleVersionEntry* entry = ScriptNew<BundleVersionEntry>();
        entry->Construct(Text("g"), Text(name), 1, id, Text(hash), 7, size, 9, 4, dependencies, false);
        return entry;
    }
    static BundleVersionList* ListOf(std::initializer_list<BundleVersionEntry*> entries)
    {
        BundleVersionList* list = ScriptNew<BundleVersionList>();
        for (BundleVersionEntry* e : entries)
            ScriptListAdd(list->m_Entries, e);
        return list;
    }
    static std::string SampleDocument()
    {
        std::ifstream file(std::string(NUVEX_DATA_DIR) + "/Bundles/BundleVersions.json", std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

TEST_F(BundleVersionListTest, EntryMembersAreInDeclarationOrderUnderTheirJsonNames)
{
    auto* names = ScriptNewArray<ScriptingStringPtr>(2);
    names->Begin()[0] = Text("sprites_common");
    names->Begin()[1] = Text("fonts");
    BundleVersionEntry* entry = ScriptNew<BundleVersionEntry>();
    entry->Construct(Text("ui"), Text("prefabs_ui"), 3, 101, Text("00ff"), 5000000000LL, 42, -6, 2, names, true);
    EXPECT_EQ("{\"group\":\"ui\",\"name\":\"prefabs_ui\",\"version\":3,\"id\":101,\"hash\":\"00ff\",\"crc\":5000000000,"
              "\"size\":42,\"timestamp\":-6,\"priority\":2,\"dependencies\":[\"sprites_common\",\"fonts\"],\"preload\":true}",
              Utf8(ToJsonInternal(entry, false)));
    names->Begin()[0] = Text("changed");
    EXPECT_EQ("sprites_common", Utf8(ScriptListGet(entry->dependencies, 0))) << "the list is a copy of the array";
    EXPECT_EQ(2, entry->get_Priority());

    BundleVersionEntry* bare = Entry("x", 1, "");
    ASSERT_NE(nullptr, bare->dependencies) << "a null array gives an empty list";
    EXPECT_FALSE(bare->HasDependencies());
    EXPECT_TRUE(entry->HasDependencies());
    EXPECT_NE(nullptr, ScriptNew<BundleVersionEntry>()->dependencies) << "so does the reader's constructor";
}

TEST_F(BundleVersionListTest, SizeTestHashAndFileName)
{
    EXPECT_FALSE(Entry("a", 1, "", 0)->HasSize());
    EXPECT_FALSE(Entry("a", 1, "", -1)->HasSize());
    EXPECT_TRUE(Entry("a", 1, "", 1)->HasSize());

    const NuvexEngine::Hash128 hash = Entry("a", 1, "00112233445566778899aabbccddeeff")->get_Hash();
    EXPECT_EQ(0x33221100u, hash.m_u32_0) << "the engine's text form, bytes in order";
    EXPECT_EQ(0xffeeddccu, hash.m_u32_3);

    EXPECT_EQ("core", Utf8(Entry("core", 1, "")->get_FileName()));
    BundleVersionEntry* unnamed = ScriptNew<BundleVersionEntry>();
    EXPECT_EQ("", Utf8(unnamed->get_FileName())) << "no name: the empty file name";
}

TEST_F(BundleVersionListTest, LookupsAreLinearAndAnswerTheFirstMatch)
{
    BundleVersionEntry* first = Entry("ui", 5, "0000000000000000000000000000000a");
    BundleVersionEntry* second = Entry("ui", 5, "0000000000000000000000000000000a");
    BundleVersionEntry* third = Entry("match", 6, "0000000000000000000000000000000b");
    BundleVersionList* list = ListOf({first, second, third});
    EXPECT_EQ(3, list->get_Count());
    EXPECT_EQ(first, list->GetAt(0));
    EXPECT_EQ(third, list->GetAt(2));
    EXPECT_EQ(nullptr, list->GetAt(3));
    EXPECT_EQ(nullptr, list->GetAt(-1));
    EXPECT_EQ(first, list->FindByName(Text("ui")));
    EXPECT_EQ(third, list->FindByName(Text("match")));
    EXPECT_EQ(nullptr, list->FindByName(Text("UI"))) << "names compare exactly";
    EXPECT_EQ(nullptr, list->FindByName(nullptr));
    EXPECT_EQ(first, list->FindById(5));
    EXPECT_EQ(nullptr, list->FindById(7));
    EXPECT_EQ(third, list->FindByHash(third->get_Hash()));
    EXPECT_EQ(first, list->FindByHash(second->get_Hash()));
    EXPECT_EQ(nullptr, list->FindByHash(NuvexEngine::Hash128{1, 2, 3, 4}));

    BundleVersionList* empty = ScriptNew<BundleVersionList>();
    EXPECT_EQ(0, empty->get_Count());
    EXPECT_EQ("", Utf8(empty->m_Text));
    EXPECT_EQ(nullptr, empty->GetAt(0));
    EXPECT_EQ(nullptr, empty->FindById(0));
}

TEST_F(BundleVersionListTest, ParsingReplacesTheEntries)
{
    BundleVersionList* list = ListOf({Entry("old", 1, "")});
    ASSERT_TRUE(list->ParseDocument(Text(SampleDocument().c_str())));
    ASSERT_EQ(3, list->get_Count());
    BundleVersionEntry* ui = list->GetAt(0);
    EXPECT_EQ("prefabs_ui", Utf8(ui->name));
    EXPECT_EQ(101, ui->id);
    EXPECT_EQ(2864434397LL, ui->crc);
    EXPECT_TRUE(ui->HasDependencies());
    EXPECT_TRUE(ui->preload);
    EXPECT_EQ(list->GetAt(1), list->FindByHash(NuvexEngine::Hash128::Parse(Text("00112233445566778899aabbccddeeff"))));
    BundleVersionEntry* stadium = list->FindById(201);
    ASSERT_NE(nullptr, stadium);
    ASSERT_NE(nullptr, stadium->dependencies) << "a missing array reads as an empty list";
    EXPECT_FALSE(stadium->HasDependencies());
    EXPECT_FALSE(stadium->HasSize());
    EXPECT_EQ(nullptr, list->FindByName(Text("old")));

    ASSERT_TRUE(list->ParseDocument(Text(" [ {\"name\": \"a\", \"dependencies\": null}, null ]\n")));
    ASSERT_EQ(2, list->get_Count()) << "the reader makes an entry of a null element";
    EXPECT_NE(nullptr, list->GetAt(0)->dependencies);
    EXPECT_NE(nullptr, list->GetAt(1)->dependencies);
    ASSERT_TRUE(list->ParseDocument(Text("[]")));
    EXPECT_EQ(0, list->get_Count());
}

TEST_F(BundleVersionListTest, AnUnreadableDocumentRaisesAndKeepsThePreviousEntries)
{
    BundleVersionList* list = ListOf({Entry("kept", 1, "")});
    for (const char* text : {"", "   ", "{}", "{\"items\": []}", "[", "[{\"name\": }]", "[] []", "[], \"items\": [1]",
                             "[{\"name\": \"a\"}] {", "not json", "[\"]\"", "\"[]\""})
    {
        EXPECT_NE("", Raised([&] { list->ParseDocument(Text(text)); })) << text;
        ASSERT_EQ(1, list->get_Count()) << text;
        EXPECT_EQ("kept", Utf8(list->GetAt(0)->name));
    }
}

TEST_F(BundleVersionListTest, SafeFileNamesStayInTheirFolder)
{
    for (const char* name : {"", "core", "prefabs_ui", "a.b", ".hidden", "x."})
        EXPECT_TRUE(BundleVersionEntry::IsSafeFileName(Text(name))) << name;
    for (const char* name : {"..", "../core", "a/b", "/etc/passwd", "a\\b", "\\\\server\\share", "a..b", "x/.."})
        EXPECT_FALSE(BundleVersionEntry::IsSafeFileName(Text(name))) << name;
    EXPECT_FALSE(BundleVersionEntry::IsSafeFileName(ScriptingStringNewWithLength("a\0b", 3)));
    EXPECT_FALSE(BundleVersionEntry::IsSafeFileName(nullptr));
}
}  // namespace
