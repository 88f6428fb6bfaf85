#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/ConstantListTables.h"
#include "Game/Data/DataTableTestSupport.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using Game::GameLogKind;
using GameLogTesting::Recorder;

class ConstantListTablesTest : public ::testing::Test
{
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        Game::PairConstantTable::s_First = 0;
        Game::PairConstantTable::s_Second = 0;
        Game::TripleValueTable::get_Instance()->Unload();
        for (int32_t i = 0; i < Game::ConstantArrayTable::kSize; ++i)
            Game::ConstantArrayTable::get_Instance()->Set(i, 0);
        Game::OrderedQuadTable::get_Instance()->Unload();
        Game::IdTripleTable::get_Instance()->Unload();
        Game::DualListTable::get_Instance()->Unload();
    }

    ScopedTableAssets m_Assets;
};

std::string ConstantListRow(int columns, int start)
{
    std::string text;
    for (int i = 0; i < columns; ++i)
        text += (i > 0 ? "\t" : "") + std::to_string(start + i);
    return text;
}

TEST_F(ConstantListTablesTest, PairConstantsComeFromTheFirstRowOnlyAndUnloadKeepsThem)
{
    m_Assets.Set("PairConstantTable", "7\n9\t9\n");
    ASSERT_TRUE(Game::PairConstantTable::get_Instance()->Load());
    EXPECT_EQ(7, Game::PairConstantTable::get_First());
    EXPECT_EQ(0, Game::PairConstantTable::get_Second()) << "a one-column first row sets only the first value";
    m_Assets.Set("PairConstantTable", "3\t4\t5\n");
    ASSERT_TRUE(Game::PairConstantTable::get_Instance()->Load());
    Game::PairConstantTable::get_Instance()->Unload();
    EXPECT_EQ(3, Game::PairConstantTable::get_First());
    EXPECT_EQ(4, Game::PairConstantTable::get_Second());
    m_Assets.Remove("PairConstantTable");
    EXPECT_FALSE(Game::PairConstantTable::get_Instance()->Load());
    EXPECT_EQ(4, Game::PairConstantTable::get_Second());
}

TEST_F(ConstantListTablesTest, TripleValuesNeedExactlyThreeRowsAndGetPastTheEndLogsZero)
{
    Game::TripleValueTable* table = Game::TripleValueTable::get_Instance();
    m_Assets.Set("TripleValueTable", "5\textra\n7\n9\n");
    ASSERT_TRUE(table->Load());
    Recorder log;
    EXPECT_EQ(7, Game::TripleValueTable::Get(1));
    EXPECT_EQ(9, Game::TripleValueTable::Get(2));
    EXPECT_EQ(0u, log.Entries().size());
    EXPECT_EQ(0, Game::TripleValueTable::Get(3));
    ASSERT_EQ(1u, log.Entries().size());
    EXPECT_EQ((std::vector<std::string>{"TripleValueTable (3 values)", "3"}), log.Entries()[0].args);

    for (const char* text : {"5\n7\n", "5\n7\n9\n11\n", ""})
    {
        table->Unload();
        m_Assets.Set("TripleValueTable", text);
        EXPECT_FALSE(table->Load()) << text;
        EXPECT_EQ(0, table->m_Values->m_Size) << "emptied";
        EXPECT_EQ(0, Game::TripleValueTable::Get(1));
    }
    table->Unload();
    m_Assets.Set("TripleValueTable", "5\nseven\n9\n");
    EXPECT_EQ("FormatException: Input string was not in a correct format.", ScriptApiTestSupport::RaisedBy([&] { table->Load(); }));
    EXPECT_EQ(1, table->m_Values->m_Size) << "a bad row ends the load before the count is checked";
}

TEST_F(ConstantListTablesTest, ConstantArrayFillsTwentyOneSlotsFromTheFirstRowAndRefusesTheRest)
{
    m_Assets.Set("ConstantArrayTable", ConstantListRow(25, 100) + "\n" + ConstantListRow(25, 500) + "\n");
    Recorder log;
    ASSERT_TRUE(Game::ConstantArrayTable::get_Instance()->Load());
    for (int32_t i = 0; i < 21; ++i)
        EXPECT_EQ(100 + i, Game::ConstantArrayTable::Get(i)) << "the second row is never read";
    EXPECT_EQ(4, log.Count(GameLogKind::ErrorFormat)) << "columns 21 to 24 refused one by one";
    log.Clear();
    EXPECT_EQ(0, Game::ConstantArrayTable::Get(21));
    ASSERT_EQ(1u, log.Entries().size());
    EXPECT_EQ((std::vector<std::string>{"ConstantArrayTable (21 values)", "21"}), log.Entries()[0].args);

    Game::ConstantArrayTable* table = Game::ConstantArrayTable::get_Instance();
    EXPECT_TRUE(table->Set(20, -4));
    EXPECT_FALSE(table->Set(21, 1));
    EXPECT_FALSE(table->Set(-1, 1));
    EXPECT_EQ(-4, Game::ConstantArrayTable::Get(20));
    table->Unload();
    EXPECT_EQ(-4, Game::ConstantArrayTable::Get(20)) << "unload keeps the values";

    m_Assets.Set("ConstantArrayTable", "1\t2\tx\t4\n");
    EXPECT_EQ("FormatException: Input string was not in a correct format.", ScriptApiTestSupport::RaisedBy([&] { table->Load(); }));
    EXPECT_EQ(2, Game::ConstantArrayTable::Get(1)) << "the columns before the bad one were stored";
}

TEST_F(ConstantListTablesTest, OrderedQuadRowsAreSortedByTheFirstTwoColumns)
{
    m_Assets.Set("OrderedQuadTable", "2\t1\t10\t11\n1\t5\t20\t21\n1\t2\t30\t31\n");
    ASSERT_TRUE(Game::OrderedQuadTable::get_Instance()->Load());
    ScriptingListOf<Game::OrderedQuadRow*>* rows = Game::OrderedQuadTable::GetRows();
    ASSERT_EQ(3, rows->m_Size);
    std::vector<std::vector<int32_t>> got;
    for (int32_t i = 0; i < rows->m_Size; ++i)
    {
        Game::OrderedQuadRow* r = rows->m_Items->Begin()[i];
        got.push_back({r->m_Value0, r->m_Value1, r->m_Value2, r->m_Value3});
    }
    EXPECT_EQ((std::vector<std::vector<int32_t>>{{1, 2, 30, 31}, {1, 5, 20, 21}, {2, 1, 10, 11}}), got);
    EXPECT_EQ("OrderedQuadTable (3 rows)", DataTableTesting::Utf8(Game::OrderedQuadTable::get_Instance()->Describe()));
    Game::OrderedQuadTable::get_Instance()->Unload();
    EXPECT_EQ(0, Game::OrderedQuadTable::GetRows()->m_Size);

    m_Assets.Set("OrderedQuadTable", "1\t1\t1\t1\n1\t1\t1\n");
    EXPECT_NE("nothing raised", ScriptApiTestSupport::RaisedBy([] { Game::OrderedQuadTable::get_Instance()->Load(); }));
    EXPECT_EQ(1, Game::OrderedQuadTable::GetRows()->m_Size);
}

TEST_F(ConstantListTablesTest, IdTriplesAreKeyedAndARepeatedIdStopsTheLoad)
{
    Game::IdTripleTable* table = Game::IdTripleTable::get_Instance();
    m_Assets.Set("IdTripleTable", "4\t40\t1\t2\t3\n6\t60\t4\t5\t6\textra\n");
    ASSERT_TRUE(table->Load());
    Recorder log;
    ASSERT_NE(nullptr, Game::IdTripleTable::GetRow(6));
    Game::IdTripleRow* row = Game::IdTripleTable::GetRow(6);
    EXPECT_EQ((std::vector<int32_t>{4, 5, 6}), std::vector<int32_t>(row->m_Values->Begin(), row->m_Values->End()));
    EXPECT_EQ(40, Game::IdTripleTable::GetSecond(4));
    EXPECT_EQ(0, Game::IdTripleTable::GetSecond(5));
    EXPECT_EQ(1, log.Count(GameLogKind::ErrorFormat)) << "the missing id was logged";
    EXPECT_EQ(nullptr, Game::IdTripleTable::GetRow(0));
    EXPECT_EQ(1, log.Count(GameLogKind::ErrorFormat)) << "0 is silent";

    table->Unload();
    m_Assets.Set("IdTripleTable", "4\t40\t1\t2\t3\n4\t41\t1\t2\t3\n");
    EXPECT_EQ("ArgumentException: An item with the same key has already been added. Key: 4",
              ScriptApiTestSupport::RaisedBy([&] { table->Load(); }));
    EXPECT_EQ(40, Game::IdTripleTable::GetSecond(4));
    m_Assets.Set("IdTripleTable", "8\t80\t1\t2\n");
    EXPECT_NE("nothing raised", ScriptApiTestSupport::RaisedBy([&] { table->Load(); })) << "column 4 is read";
}

TEST_F(ConstantListTablesTest, DualListLoadsBothListsAlwaysAndFindsAllOrNull)
{
    Game::DualListTable* table = Game::DualListTable::get_Instance();
    m_Assets.Set("DualListTableA", "x\t3\t1\t2\t3\t4\t5\t6\t7\t8\t9\tfirst\n"
                                   "y\t5\t0\t0\t0\t0\t0\t0\t0\t0\t0\tother\n"
                                   "z\t3\t9\t8\t7\t6\t5\t4\t3\t2\t1\tsecond\n");
    EXPECT_FALSE(table->Load()) << "list B is missing";
    EXPECT_EQ(3, table->m_RowsA->m_Size) << "list A was still loaded";
    m_Assets.Remove("DualListTableA");
    m_Assets.Set("DualListTableB", "3\t1\t2\t3\n4\t5\t6\t7\n3\t8\t9\t10\n");
    table->Unload();
    EXPECT_FALSE(table->Load()) << "list A is missing";
    EXPECT_EQ(3, table->m_RowsB->m_Size) << "list B was still loaded";

    table->Unload();
    m_Assets.Set("DualListTableA", "x\t3\t1\t2\t3\t4\t5\t6\t7\t8\t9\tfirst\n"
                                   "y\t5\t0\t0\t0\t0\t0\t0\t0\t0\t0\tother\n"
                                   "z\t3\t9\t8\t7\t6\t5\t4\t3\t2\t1\tsecond\n");
    ASSERT_TRUE(table->Load());
    EXPECT_EQ("DualListTable (3, 3 rows)", DataTableTesting::Utf8(table->Describe()));
    ScriptingListOf<Game::DualListRowA*>* a = Game::DualListTable::FindAllA(3);
    ASSERT_NE(nullptr, a);
    ASSERT_EQ(2, a->m_Size);
    EXPECT_EQ("first", DataTableTesting::Utf8(a->m_Items->Begin()[0]->m_Text));
    EXPECT_EQ("second", DataTableTesting::Utf8(a->m_Items->Begin()[1]->m_Text));
    Game::DualListRowA* first = a->m_Items->Begin()[0];
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}), std::vector<int32_t>(first->m_Values->Begin(), first->m_Values->End()));
    ScriptingListOf<Game::DualListRowB*>* b = Game::DualListTable::FindAllB(3);
    ASSERT_NE(nullptr, b);
    ASSERT_EQ(2, b->m_Size);
    EXPECT_EQ(10, b->m_Items->Begin()[1]->m_Values->Begin()[2]);

    Recorder log;
    EXPECT_EQ(nullptr, Game::DualListTable::FindAllA(4)) << "null, not an empty list";
    EXPECT_EQ(nullptr, Game::DualListTable::FindAllB(5));
    EXPECT_EQ(2, log.Count(GameLogKind::ErrorFormat));

    table->Unload();
    m_Assets.Set("DualListTableA", "x\t3\t1\t2\t3\t4\t5\t6\t7\t8\t9\n");
    EXPECT_NE("nothing raised", ScriptApiTestSupport::RaisedBy([&] { table->Load(); })) << "column 11 is read";
}
}  // namespace
