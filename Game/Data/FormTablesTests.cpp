#include <gtest/gtest.h>
#include <string>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/FormTables.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using DataTableTesting::Utf8;
using Game::FormGroupTable;
using Game::FormLimitTable;
using ScriptApiTestSupport::RaisedBy;

class FormTablesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FormLimitTable::get_Instance()->Unload();
        FormGroupTable::get_Instance()->Unload();
    }
    void TearDown() override { SetUp(); }
    ScopedTableAssets m_Assets;
};

TEST_F(FormTablesTest, FormLimitTableKeepsOnlyTheFirstFieldOfTheFirstRow)
{
    m_Assets.Set("FormLimitTable", "3\t7\n5\n");
    ASSERT_TRUE(FormLimitTable::get_Instance()->Load());
    EXPECT_EQ(3, FormLimitTable::Get(0));
    EXPECT_EQ(0, FormLimitTable::Get(1)) << "the second field was dropped";
    EXPECT_EQ(0, FormLimitTable::Get(50));
    EXPECT_EQ("IndexOutOfRangeException: Index was outside the bounds of the array.", RaisedBy([] { FormLimitTable::Get(-1); }));
    EXPECT_EQ("FormLimitTable (1 values)", Utf8(FormLimitTable::get_Instance()->Describe()));
    FormLimitTable::get_Instance()->Unload();
    EXPECT_EQ(0, FormLimitTable::Get(0));
}

TEST_F(FormTablesTest, FormLimitTableWithAnEmptyOrMissingAssetKeepsZero)
{
    m_Assets.Set("FormLimitTable", "");
    EXPECT_TRUE(FormLimitTable::get_Instance()->Load());
    EXPECT_EQ(0, FormLimitTable::Get(0));
    m_Assets.Remove("FormLimitTable");
    EXPECT_FALSE(FormLimitTable::get_Instance()->Load());
    m_Assets.Set("FormLimitTable", "x\n");
    EXPECT_EQ("FormatException: Input string was not in a correct format.", RaisedBy([] { FormLimitTable::get_Instance()->Load(); }));
    EXPECT_EQ(0, FormLimitTable::Get(0));
}

TEST_F(FormTablesTest, FormGroupsCollectTheirEntriesAndFindTheFirstOfAKey)
{
    m_Assets.Set("FormGroupTable", "1\t3\t10\n1\t1\t11\n2\t4\t10\n1\t0\t10\n");
    ASSERT_TRUE(FormGroupTable::get_Instance()->Load());
    Game::FormGroup* group = FormGroupTable::Get(1);
    ASSERT_NE(nullptr, group);
    EXPECT_EQ(3, group->m_Entries->m_Size);
    ASSERT_NE(nullptr, group->Find(10));
    EXPECT_EQ(3, group->Find(10)->m_Grade) << "the first entry of key 10";
    EXPECT_EQ(1, group->Find(11)->m_Grade);
    EXPECT_EQ(nullptr, group->Find(12));
    EXPECT_EQ(4, FormGroupTable::Get(2)->Find(10)->m_Grade);
    EXPECT_EQ(nullptr, FormGroupTable::Get(3));
    EXPECT_EQ("FormGroupTable (2 groups)", Utf8(FormGroupTable::get_Instance()->Describe()));
}

TEST_F(FormTablesTest, AShortFormGroupRowEndsTheLoadKeepingEarlierRows)
{
    m_Assets.Set("FormGroupTable", "1\t3\t10\n2\t1\n");
    EXPECT_EQ("ArgumentOutOfRangeException: Index was out of range. Must be non-negative and less than the size of the collection. (index)",
              RaisedBy([] { FormGroupTable::get_Instance()->Load(); }));
    EXPECT_NE(nullptr, FormGroupTable::Get(1));
    EXPECT_EQ(nullptr, FormGroupTable::Get(2));
}
}  // namespace
