#include <gtest/gtest.h>
#include <string>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/KeyedTextTables.h"
#include "Game/Data/TextTables.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using DataTableTesting::Utf8;
using Game::KeyedPairTable;
using Game::SixColumnTable;
using Game::TextIdTable;
using Game::WordListTable;
using ScriptApiTestSupport::RaisedBy;

constexpr const char* kKeyedTextShortRow =
    "ArgumentOutOfRangeException: Index was out of range. Must be non-negative and less than the size of the collection. (index)";

class KeyedTextTablesTest : public ::testing::Test
{
protected:
    void SetUp() override { UnloadAll(); }
    void TearDown() override { UnloadAll(); }
    static void UnloadAll()
    {
        KeyedPairTable::get_Instance()->Unload();
        TextIdTable::get_Instance()->Unload();
        SixColumnTable::get_Instance()->Unload();
        WordListTable::get_Instance()->Unload();
        Game::GameTextTable::get_Instance()->Unload();
    }
    ScopedTableAssets m_Assets;
};

TEST_F(KeyedTextTablesTest, KeyedPairTableKeysByColumnOneAndKeepsTheFirstRowOfAKey)
{
    m_Assets.Set("KeyedPairTable",
                 "1\t2003\t0\t0\t0\t0\t70\n"
                 "2\t2004\t0\t0\t0\t0\t71\textra\n"
                 "3\t2003\t0\t0\t0\t0\t72\n");
    ASSERT_TRUE(KeyedPairTable::get_Instance()->Load());
    EXPECT_EQ(2, KeyedPairTable::get_Count());
    Game::KeyedPairRow* row = KeyedPairTable::Get(2003);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(1, row->m_First) << "the first row of key 2003 wins";
    EXPECT_EQ(70, row->m_Seventh);
    EXPECT_EQ(71, KeyedPairTable::Get(2004)->m_Seventh);
    EXPECT_EQ(nullptr, KeyedPairTable::Get(2101));
    EXPECT_EQ("KeyedPairTable (2 rows)", Utf8(KeyedPairTable::get_Instance()->Describe()));
}

TEST_F(KeyedTextTablesTest, TextIdTableAnswersTheLocalizedTextOfTheRowsTextId)
{
    m_Assets.Set("GameText", "500\tWelcome\n");
    m_Assets.Set("GameText2", "");
    ASSERT_TRUE(Game::GameTextTable::get_Instance()->Load());
    m_Assets.Set("TextIdTable", "1\t500\n2\t501\n");
    ASSERT_TRUE(TextIdTable::get_Instance()->Load());
    EXPECT_EQ("Welcome", Utf8(TextIdTable::GetText(1)));
    EXPECT_EQ("501", Utf8(TextIdTable::GetText(2))) << "a text id without a text shows its digits";
    EXPECT_EQ(nullptr, TextIdTable::GetText(3)) << "a missing key has no text at all";
}

TEST_F(KeyedTextTablesTest, SixColumnTableKeysByColumnOneWithItsTextColumn)
{
    m_Assets.Set("SixColumnTable", "9\t4\t700\t3\tbanner_a\t-2\n8\t5\t701\t0\t\t1\n");
    ASSERT_TRUE(SixColumnTable::get_Instance()->Load());
    Game::SixColumnRow* row = SixColumnTable::Get(4);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(9, row->m_First);
    EXPECT_EQ(700, row->m_TextId);
    EXPECT_EQ(3, row->m_Fourth);
    EXPECT_EQ("banner_a", Utf8(row->m_Text));
    EXPECT_EQ(-2, row->m_Sixth);
    EXPECT_EQ("", Utf8(SixColumnTable::Get(5)->m_Text));
    EXPECT_EQ(nullptr, SixColumnTable::Get(9)) << "keyed by column 1, not 0";
}

TEST_F(KeyedTextTablesTest, ARepeatedKeyStopsTextIdAndSixColumnLoadsKeepingEarlierRows)
{
    m_Assets.Set("TextIdTable", "1\t500\n1\t501\n2\t502\n");
    EXPECT_EQ("ArgumentException: An item with the same key has already been added. Key: 1",
              RaisedBy([] { TextIdTable::get_Instance()->Load(); }));
    EXPECT_EQ(500, TextIdTable::GetRow(1)->m_TextId);
    EXPECT_EQ(nullptr, TextIdTable::GetRow(2));

    m_Assets.Set("SixColumnTable", "0\t4\t1\t1\ta\t1\n0\t4\t2\t2\tb\t2\n");
    EXPECT_EQ("ArgumentException: An item with the same key has already been added. Key: 4",
              RaisedBy([] { SixColumnTable::get_Instance()->Load(); }));
    EXPECT_EQ(1, SixColumnTable::Get(4)->m_TextId);
}

TEST_F(KeyedTextTablesTest, ShortRowsAndBadNumbersEndEveryLoadKeepingEarlierRows)
{
    const struct
    {
        const char* asset;
        const char* text;
        const char* error;
    } cases[] = {
        {"KeyedPairTable", "1\t1\t0\t0\t0\t0\t1\n1\t2\t0\t0\t0\t0\n", kKeyedTextShortRow},
        {"TextIdTable", "1\t1\n2\n", kKeyedTextShortRow},
        {"SixColumnTable", "1\t1\t1\t1\ta\t1\n1\t2\t1\t1\ta\n", kKeyedTextShortRow},
        {"WordListTable", "1\tfoo\n2\n", kKeyedTextShortRow},
        {"KeyedPairTable", "1\t1\t0\t0\t0\t0\t1\n1\tx\t0\t0\t0\t0\t1\n", "FormatException: Input string was not in a correct format."},
        {"WordListTable", "1\tfoo\nx\tbar\n", "FormatException: Input string was not in a correct format."},
    };
    for (const auto& c : cases)
    {
        UnloadAll();
        m_Assets.Set(c.asset, c.text);
        EXPECT_EQ(c.error, RaisedBy([] {
                      KeyedPairTable::get_Instance()->Load();
                      TextIdTable::get_Instance()->Load();
                      SixColumnTable::get_Instance()->Load();
                      WordListTable::get_Instance()->Load();
                  }))
            << c.asset << ": " << c.text;
        m_Assets.Remove(c.asset);
    }
    // Each case's first row stayed (the last case's table is the word list).
    EXPECT_EQ(1, WordListTable::get_Count());
    EXPECT_FALSE(KeyedPairTable::get_Instance()->Load()) << "a missing asset";
}

TEST_F(KeyedTextTablesTest, ContainsAnyWordIsASubstringTestOverTheRowsInOrder)
{
    EXPECT_FALSE(WordListTable::ContainsAnyWord(ScriptingStringNew("anything"))) << "an empty list";
    m_Assets.Set("WordListTable", "1\tbad\n2\tworse\n");
    ASSERT_TRUE(WordListTable::get_Instance()->Load());
    const struct
    {
        const char* text;
        bool found;
    } cases[] = {
        {"a badge", true},  // in the middle of a word
        {"bad", true},     {"worse things", true}, {"Bad", false}, {"ba d", false}, {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.found, WordListTable::ContainsAnyWord(ScriptingStringNew(c.text))) << c.text;
    EXPECT_FALSE(WordListTable::ContainsAnyWord(nullptr));
    EXPECT_EQ("WordListTable (2 words)", Utf8(WordListTable::get_Instance()->Describe()));
    WordListTable::get_Instance()->Unload();
    EXPECT_FALSE(WordListTable::ContainsAnyWord(ScriptingStringNew("bad")));
}
}  // namespace
