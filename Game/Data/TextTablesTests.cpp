#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/TextTables.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::Text;
using DataTableTesting::Utf8;
using Game::ExtraTextTable;
using Game::GameLogKind;
using Game::GameTextTable;
using Game::TextEntry;
using Game::TextEntryTable;
using GameLogTesting::Recorder;
using ScriptApiTestSupport::RaisedBy;

class TextTablesTest : public ::testing::Test
{
protected:
    void SetUp() override { UnloadAll(); }
    void TearDown() override { UnloadAll(); }
    static void UnloadAll()
    {
        GameTextTable::get_Instance()->Unload();
        ExtraTextTable::get_Instance()->Unload();
        Game::BaseTextTable::get_Instance()->Clear();
    }
    DataTableTesting::ScopedTableAssets m_Assets;
};

TEST_F(TextTablesTest, ColumnOneFillsSlotZeroAfterBothReplacementsAndAnEmptyColumnLeavesItUnset)
{
    m_Assets.Set("Texts", "10\tOne\\nTwo\\nThree\n"
                          "11\t\n"
                          "12\tName\\tValue\textra\tcolumns\n"
                          "13\tPlain\n"
                          "14\tback\\\\n\n");
    TextEntryTable* table = TextEntryTable::New(Text("Texts"), false);
    Recorder log;
    ASSERT_TRUE(table->Load(Text("label"), Text("Texts")));
    EXPECT_EQ(5, table->m_Map->get_Count());
    EXPECT_EQ("One\nTwo\nThree", Utf8(table->GetText(10, 0))) << "the line-break marker twice gives two line feeds";
    EXPECT_EQ(nullptr, table->GetText(11, 0)) << "an empty column leaves slot 0 unset";
    ASSERT_NE(nullptr, table->Get(11));
    EXPECT_EQ(11, table->Get(11)->get_Id());
    EXPECT_EQ("Name\tValue", Utf8(table->GetText(12, 0))) << "further columns are ignored";
    EXPECT_EQ("back\\\n", Utf8(table->GetText(14, 0)));
    for (int32_t slot = 1; slot < 5; ++slot)
        EXPECT_EQ(nullptr, table->GetText(10, slot)) << "only slot 0 is filled from a file: " << slot;
    EXPECT_EQ("IndexOutOfRangeException: Index was outside the bounds of the array.", RaisedBy([table] { table->GetText(10, 5); }));
    EXPECT_EQ("IndexOutOfRangeException: Index was outside the bounds of the array.", RaisedBy([table] { table->GetText(10, -1); }));
    EXPECT_EQ("", Utf8(table->GetText(99, 0))) << "an unknown id gives the empty text";
    EXPECT_EQ("", Utf8(table->GetText(99, 7))) << "whatever the slot";
    EXPECT_EQ(nullptr, table->Get(99));
    EXPECT_EQ(0u, log.Entries().size()) << "misses are not logged";
    EXPECT_EQ("Texts (5 texts)", Utf8(table->Describe()));

    ScriptingStringPtr plain = table->GetText(13, 0);
    EXPECT_EQ(plain, TextEntryTable::ReplaceMarkers(plain)) << "a text without markers is kept as it is";
}

TEST_F(TextTablesTest, SetTextIgnoresAMissingEntryAndAnEmptyText)
{
    TextEntry* entry = ScriptNew<TextEntry>();
    EXPECT_EQ(0, entry->get_Id());
    for (int32_t slot = 0; slot < 5; ++slot)
        EXPECT_EQ(nullptr, entry->GetText(slot));
    TextEntryTable::SetText(1, entry, 2, Text(""));
    TextEntryTable::SetText(1, entry, 2, nullptr);
    EXPECT_EQ(nullptr, entry->GetText(2));
    TextEntryTable::SetText(1, nullptr, 2, Text("x"));
    TextEntryTable::SetText(1, entry, 3, Text("a\\nb"));
    EXPECT_EQ("a\nb", Utf8(entry->GetText(3)));
    EXPECT_EQ("IndexOutOfRangeException: Index was outside the bounds of the array.", RaisedBy([entry] { TextEntryTable::SetText(1, entry, 5, Text("x")); }));
}

TEST_F(TextTablesTest, MissesAreLoggedOnceWithTheDescriptionIdAndSlotWhenAsked)
{
    m_Assets.Set("Texts", "1\ta\n");
    TextEntryTable* table = TextEntryTable::New(Text("Logged"), true);
    ASSERT_TRUE(table->Load(Text("label"), Text("Texts")));
    Recorder log;
    EXPECT_EQ("", Utf8(table->GetText(2, 3)));
    ASSERT_EQ(1u, log.Entries().size());
    EXPECT_EQ(GameLogKind::ErrorFormat, log.Entries()[0].kind);
    EXPECT_EQ((std::vector<std::string>{"Logged (1 texts)", "2", "3"}), log.Entries()[0].args);
    EXPECT_EQ("a", Utf8(table->GetText(1, 0)));
    EXPECT_EQ(1u, log.Entries().size()) << "a hit is not logged";
}

TEST_F(TextTablesTest, ABadRowStopsTheLoadAndKeepsTheRowsBeforeIt)
{
    struct Case
    {
        const char* text;
        std::string raised;
        int32_t kept;
        int logged;
    };
    const Case cases[] = {
        {"1\ta\n2\tb\n1\tc\n3\td\n", "ArgumentException: An item with the same key has already been added. Key: 1", 2, 1},
        {"1\ta\n2\n3\td\n", "ArgumentOutOfRangeException: Index was out of range. Must be non-negative and less than the size of the collection. (index)", 1, 0},
        {"1\ta\nx\tb\n", "FormatException: Input string was not in a correct format.", 1, 0},
    };
    for (const Case& c : cases)
    {
        m_Assets.Set("Texts", c.text);
        TextEntryTable* table = TextEntryTable::New(Text("Texts"), false);
        Recorder log;
        EXPECT_EQ(c.raised, RaisedBy([table] { table->Load(Text("label"), Text("Texts")); })) << c.text;
        EXPECT_EQ(c.kept, table->m_Map->get_Count()) << c.text;
        EXPECT_EQ("a", Utf8(table->GetText(1, 0)));
        EXPECT_EQ(c.logged, log.Count(GameLogKind::ErrorFormat)) << c.text;
        if (c.logged == 1)
        {
            EXPECT_EQ((std::vector<std::string>{"1"}), log.Entries()[0].args) << "the repeated id";
        }
    }
}

TEST_F(TextTablesTest, AMissingAssetFailsAndKeepsWhatTheTableHeld)
{
    m_Assets.Set("Texts", "1\ta\n");
    TextEntryTable* table = TextEntryTable::New(Text("Texts"), false);
    ASSERT_TRUE(table->Load(Text("label"), Text("Texts")));
    Recorder log;
    EXPECT_FALSE(table->Load(Text("label"), Text("Other")));
    EXPECT_EQ(1, log.Count(GameLogKind::ErrorFormat)) << "the reader's entry";
    EXPECT_EQ("a", Utf8(table->GetText(1, 0)));
    EXPECT_FALSE(table->LoadPath(Text("Texts/Missing")));
    table->Clear();
    EXPECT_EQ(0, table->m_Map->get_Count());
}

TEST_F(TextTablesTest, TheGameTableReadsItsSecondAssetOnlyAfterTheFirstIntoOneMap)
{
    m_Assets.Set("GameText", "1\tfirst\n2\tsecond\n");
    m_Assets.Set("GameText2", "3\tthird\n");
    GameTextTable* table = GameTextTable::get_Instance();
    ASSERT_TRUE(table->Load());
    EXPECT_EQ("first", Utf8(GameTextTable::GetText(1, 0)));
    EXPECT_EQ("third", Utf8(GameTextTable::GetText(3, 0)));
    EXPECT_EQ("GameText (3 texts)", Utf8(table->Describe())) << "named after its first asset";

    table->Unload();
    EXPECT_EQ("", Utf8(GameTextTable::GetText(1, 0)));
    EXPECT_EQ("", Utf8(GameTextTable::GetText(3, 0))) << "unload clears both assets' texts";
    ASSERT_TRUE(table->Load()) << "and a load reads both again";
    EXPECT_EQ("third", Utf8(GameTextTable::GetText(3, 0)));

    table->Unload();
    m_Assets.Remove("GameText2");
    EXPECT_FALSE(table->Load()) << "the second load's result";
    EXPECT_EQ("first", Utf8(GameTextTable::GetText(1, 0)));

    table->Unload();
    m_Assets.Set("GameText2", "3\tthird\n");
    m_Assets.Remove("GameText");
    const int before = m_Assets.Requests();
    EXPECT_FALSE(table->Load());
    EXPECT_EQ(before + 1, m_Assets.Requests()) << "a missing first asset skips the second";
    EXPECT_EQ("", Utf8(GameTextTable::GetText(3, 0)));
}

TEST_F(TextTablesTest, AnIdInBothGameAssetsStopsTheLoadAtTheSecondAssetsRow)
{
    m_Assets.Set("GameText", "10\ta\n11\tb\n");
    m_Assets.Set("GameText2", "12\tc\n10\tagain\n13\td\n");
    Recorder log;
    EXPECT_EQ("ArgumentException: An item with the same key has already been added. Key: 10",
              RaisedBy([] { GameTextTable::get_Instance()->Load(); }));
    EXPECT_EQ(1, log.Count(GameLogKind::ErrorFormat));
    EXPECT_EQ("a", Utf8(GameTextTable::GetText(10, 0)));
    EXPECT_EQ("c", Utf8(GameTextTable::GetText(12, 0)));
    EXPECT_EQ("", Utf8(GameTextTable::GetText(13, 0)));
}

TEST_F(TextTablesTest, TheExtraTableAndTheBaseTableEachReadTheirOwnText)
{
    m_Assets.Set("ExtraText", "5\textra\n6\t\n");
    ASSERT_TRUE(ExtraTextTable::get_Instance()->Load());
    EXPECT_EQ("extra", Utf8(ExtraTextTable::GetText(5, 0)));
    ASSERT_NE(nullptr, ExtraTextTable::Get(6));
    EXPECT_EQ(nullptr, ExtraTextTable::GetText(6, 0));
    EXPECT_EQ(nullptr, ExtraTextTable::Get(7));
    EXPECT_EQ("ExtraText (2 texts)", Utf8(ExtraTextTable::get_Instance()->Describe()));
    ExtraTextTable::get_Instance()->Unload();
    EXPECT_EQ(nullptr, ExtraTextTable::Get(5));

    Game::BaseTextTable* base = Game::BaseTextTable::get_Instance();
    EXPECT_FALSE(base->Load()) << "no resource yet";
    m_Assets.Set("Texts/BaseText", "7\tbase\n");
    ASSERT_TRUE(base->Load());
    EXPECT_EQ("base", Utf8(Game::BaseTextTable::GetText(7, 0)));
    ASSERT_TRUE(base->Load()) << "a reload empties the table first instead of failing on its own ids";
    EXPECT_EQ("base", Utf8(Game::BaseTextTable::GetText(7, 0)));
    m_Assets.Remove("Texts/BaseText");
    EXPECT_FALSE(base->Load());
    EXPECT_EQ("", Utf8(Game::BaseTextTable::GetText(7, 0))) << "cleared before the failed read";
}
}  // namespace
