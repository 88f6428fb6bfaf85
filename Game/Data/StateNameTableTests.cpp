#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/StateNameTable.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using DataTableTesting::Text;

std::vector<std::string> StateNameTestList(int32_t kind)
{
    std::vector<std::string> names;
    ScriptingListOf<ScriptingStringPtr>* list = Game::StateNameTable::get_Instance()->NamesOf(kind);
    for (int32_t i = 0; i < list->m_Size; ++i)
        names.push_back(DataTableTesting::Utf8(list->m_Items->Begin()[i]));
    return names;
}

class StateNameTableTest : public ::testing::Test
{
protected:
    void SetUp() override { Table()->Unload(); }
    void TearDown() override { Table()->Unload(); }
    static Game::StateNameTable* Table() { return Game::StateNameTable::get_Instance(); }

    ScopedTableAssets m_Assets;
};

TEST_F(StateNameTableTest, RowsFillTheirKindsListOnceEachInFileOrder)
{
    m_Assets.Set("StateNameTable",
                 "2\tRun\n1\tIdle\n2\tSlide\n2\tRun\n5\tHidden\n0\tNone\n-1\tNegative\n4\tThrow\n3\tCatch\n1\tRun\n4\tThrow\textra\n");
    ASSERT_TRUE(Table()->Load());
    EXPECT_EQ((std::vector<std::string>{"Idle", "Run"}), StateNameTestList(1));
    EXPECT_EQ((std::vector<std::string>{"Run", "Slide"}), StateNameTestList(2)) << "the repeated kind-2 row is kept once";
    EXPECT_EQ((std::vector<std::string>{"Catch"}), StateNameTestList(3));
    EXPECT_EQ((std::vector<std::string>{"Throw"}), StateNameTestList(4));
    EXPECT_EQ(nullptr, Table()->NamesOf(5));
    EXPECT_EQ("StateNameTable (6 names)", DataTableTesting::Utf8(Table()->Describe())) << "the sum of the four lists";
}

TEST_F(StateNameTableTest, ContainsComparesOrdinallyWithinOneKind)
{
    m_Assets.Set("StateNameTable", "1\tIdle\n2\tSlide\n3\tCatch\n4\tThrow\n5\tHidden\n");
    ASSERT_TRUE(Table()->Load());
    struct Case
    {
        int32_t kind;
        const char* name;
        bool expected;
    };
    const Case cases[] = {
        {1, "Idle", true},   {2, "Slide", true},  {3, "Catch", true},  {4, "Throw", true},
        {1, "idle", false},  {1, "Idle ", false}, {2, "Idle", false},  {5, "Hidden", false},
        {0, "Idle", false},  {-1, "Idle", false}, {1, "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, Game::StateNameTable::Contains(c.kind, Text(c.name))) << c.kind << " " << c.name;
    EXPECT_FALSE(Game::StateNameTable::Contains(1, nullptr));
}

TEST_F(StateNameTableTest, AOneColumnRowRaisesAndEndsTheLoad)
{
    for (const char* text : {"1\tIdle\n2\n3\tCatch\n", "1\tIdle\n7\n3\tCatch\n"})
    {
        Table()->Unload();
        m_Assets.Set("StateNameTable", text);
        EXPECT_EQ("ArgumentOutOfRangeException: Index was out of range. Must be non-negative and less than the size of the collection. (index)",
                  ScriptApiTestSupport::RaisedBy([] { Table()->Load(); }))
            << "whatever the kind: " << text;
        EXPECT_TRUE(Game::StateNameTable::Contains(1, Text("Idle"))) << "the rows before stay";
        EXPECT_FALSE(Game::StateNameTable::Contains(3, Text("Catch"))) << "the rows after are not read";
    }
    Table()->Unload();
    m_Assets.Set("StateNameTable", "one\tIdle\n");
    EXPECT_EQ("FormatException: Input string was not in a correct format.", ScriptApiTestSupport::RaisedBy([] { Table()->Load(); }));
}

TEST_F(StateNameTableTest, AMissingAssetFailsAndUnloadEmptiesEveryList)
{
    m_Assets.Set("StateNameTable", "1\tIdle\n2\tRun\n3\tCatch\n4\tThrow\n");
    ASSERT_TRUE(Table()->Load());
    m_Assets.Remove("StateNameTable");
    EXPECT_FALSE(Table()->Load());
    EXPECT_TRUE(Game::StateNameTable::Contains(4, Text("Throw"))) << "a failed open touches nothing";
    Table()->Unload();
    for (int32_t kind = 1; kind <= 4; ++kind)
        EXPECT_TRUE(StateNameTestList(kind).empty()) << kind;
    EXPECT_EQ("StateNameTable (0 names)", DataTableTesting::Utf8(Table()->Describe()));
    m_Assets.Set("StateNameTable", "");
    EXPECT_TRUE(Table()->Load()) << "an empty asset is an empty table";
}
}  // namespace
