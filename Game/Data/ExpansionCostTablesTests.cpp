#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/ExpansionCostTables.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using Game::GameLogKind;
using GameLogTesting::Recorder;

class ExpansionCostTablesTest : public ::testing::Test
{
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        Game::ExpansionCostTable::get_Instance()->Unload();
        Game::QuadValueTable::get_Instance()->Unload();
        Game::ValuePairTable::get_Instance()->Unload();
    }

    ScopedTableAssets m_Assets;
};

TEST_F(ExpansionCostTablesTest, CostsAreKeyedByTheSecondColumnWithA64BitPrice)
{
    m_Assets.Set("ExpansionCostTable", "10\t1\t0\t0\t5\t100\t0\t9000000000\n11\t2\t3\t4\t10\t200\t1\t300\n");
    ASSERT_TRUE(Game::ExpansionCostTable::get_Instance()->Load());
    Recorder log;
    Game::ExpansionCostRow* first = Game::ExpansionCostTable::Get(1);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(10, first->m_Id);
    EXPECT_EQ(5, first->m_Step);
    EXPECT_EQ(100, first->m_MaxSize);
    EXPECT_EQ(0, first->m_Currency);
    EXPECT_EQ(9000000000, first->m_Price);
    Game::ExpansionCostRow* second = Game::ExpansionCostTable::Get(2);
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(3, second->m_Value2);
    EXPECT_EQ(4, second->m_Value3);
    EXPECT_EQ(1, second->m_Currency);
    EXPECT_EQ(nullptr, Game::ExpansionCostTable::Get(10)) << "the first column is not the key";
    ASSERT_EQ(1u, log.Entries().size());
    EXPECT_EQ((std::vector<std::string>{"ExpansionCostTable", "10"}), log.Entries()[0].args);

    // The limit rule of the storage screens: one more purchase must fit.
    EXPECT_TRUE(first->CanExpand(95));
    EXPECT_FALSE(first->CanExpand(96));
}

TEST_F(ExpansionCostTablesTest, KindZeroOrBelowGivesNullWithoutTouchingTheMap)
{
    Game::ExpansionCostTable* table = Game::ExpansionCostTable::get_Instance();
    Recorder log;
    // With no map at all a lookup that reached it would raise.
    Game::DataTableMap* map = table->m_Map;
    table->m_Map = nullptr;
    EXPECT_EQ(nullptr, Game::ExpansionCostTable::Get(0));
    EXPECT_EQ(nullptr, Game::ExpansionCostTable::Get(-3));
    table->m_Map = map;
    EXPECT_EQ(0u, log.Entries().size());

    m_Assets.Set("ExpansionCostTable", "1\t1\t0\t0\t5\t100\t0\t10\n2\t1\t0\t0\t5\t100\t0\t10\n");
    EXPECT_EQ("ArgumentException: An item with the same key has already been added. Key: 1",
              ScriptApiTestSupport::RaisedBy([&] { table->Load(); }));
    table->Unload();
    m_Assets.Set("ExpansionCostTable", "1\t1\t0\t0\t5\t100\t0\n");
    EXPECT_NE("nothing raised", ScriptApiTestSupport::RaisedBy([&] { table->Load(); })) << "eight columns are read";
    m_Assets.Remove("ExpansionCostTable");
    EXPECT_FALSE(table->Load());
}

TEST_F(ExpansionCostTablesTest, QuadValuesAreFoundFirstInFileOrderSilently)
{
    m_Assets.Set("QuadValueTable", "3\t1\t2\t3\n3\t4\t5\t6\n7\t8\t9\t10\n");
    ASSERT_TRUE(Game::QuadValueTable::get_Instance()->Load());
    Recorder log;
    ASSERT_NE(nullptr, Game::QuadValueTable::Find(3));
    EXPECT_EQ(1, Game::QuadValueTable::Find(3)->m_Value1);
    EXPECT_EQ(10, Game::QuadValueTable::Find(7)->m_Value3);
    EXPECT_EQ(nullptr, Game::QuadValueTable::Find(4));
    EXPECT_EQ(0u, log.Entries().size());
    EXPECT_EQ("QuadValueTable", DataTableTesting::Utf8(Game::QuadValueTable::get_Instance()->Describe()));
}

TEST_F(ExpansionCostTablesTest, ValuePairsHoldFiveValuesAndTenPairs)
{
    std::string row = "12";
    for (int i = 1; i <= 25; ++i)
        row += "\t" + std::to_string(i * 10);
    m_Assets.Set("ValuePairTable", row + "\n");
    ASSERT_TRUE(Game::ValuePairTable::get_Instance()->Load());
    EXPECT_EQ("ValuePairTable (1 rows)", DataTableTesting::Utf8(Game::ValuePairTable::get_Instance()->Describe()));
    Game::ValuePairRow* r = Game::ValuePairTable::Get(12);
    ASSERT_NE(nullptr, r);
    EXPECT_EQ((std::vector<int32_t>{10, 20, 30, 40, 50}), std::vector<int32_t>(r->m_Values->Begin(), r->m_Values->End()));
    ASSERT_EQ(10, r->m_Pairs->Length());
    EXPECT_EQ(60, r->m_Pairs->Begin()[0].m_First);
    EXPECT_EQ(70, r->m_Pairs->Begin()[0].m_Second);
    EXPECT_EQ(240, r->m_Pairs->Begin()[9].m_First);
    EXPECT_EQ(250, r->m_Pairs->Begin()[9].m_Second);
    Recorder log;
    EXPECT_EQ(nullptr, Game::ValuePairTable::Get(13));
    EXPECT_EQ(1u, log.Entries().size());

    Game::ValuePairTable::get_Instance()->Unload();
    m_Assets.Set("ValuePairTable", row.substr(0, row.rfind('\t')) + "\n");
    EXPECT_NE("nothing raised", ScriptApiTestSupport::RaisedBy([] { Game::ValuePairTable::get_Instance()->Load(); })) << "26 columns are read";
}
}  // namespace
