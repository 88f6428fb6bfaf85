#include <gtest/gtest.h>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/FloatListTables.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::ScopedTableAssets;

class FloatListTablesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Game::DecisionTuningTable::get_Instance()->Unload();
        Game::DifferenceCurveTable::get_Instance()->Unload();
        Game::AimTuning::get_Instance()->Unload();
    }
    void TearDown() override { SetUp(); }
    ScopedTableAssets m_Assets;
};

TEST_F(FloatListTablesTest, GetReadsTheListAndZeroOutsideIt)
{
    EXPECT_EQ(0.0f, Game::DecisionTuningTable::Get(0)) << "an empty list answers 0";
    ScriptingListOf<float>* values = Game::DifferenceCurveTable::get_Instance()->m_Values;
    ScriptListAdd(values, 12.5f);
    ScriptListAdd(values, -3.0f);
    EXPECT_EQ(2, Game::DifferenceCurveTable::get_Instance()->get_Count());
    EXPECT_EQ(12.5f, Game::DifferenceCurveTable::Get(0));
    EXPECT_EQ(-3.0f, Game::DifferenceCurveTable::Get(1));
    EXPECT_EQ(0.0f, Game::DifferenceCurveTable::Get(2)) << "Get (count) is 0";
    EXPECT_EQ(0.0f, Game::DifferenceCurveTable::Get(-1));
    EXPECT_EQ(0.0f, Game::AimTuning::Get(1)) << "each table has its own list";
}

TEST_F(FloatListTablesTest, LoadAppendsEveryRowInFileOrderAndUnloadEmpties)
{
    Game::DecisionTuningTable* table = Game::DecisionTuningTable::get_Instance();
    m_Assets.Set("DecisionTuningTable", "-30\n30\t99\n0.25\n");
    ASSERT_TRUE(table->Load());
    EXPECT_EQ(3, table->get_Count()) << "any number of rows; only column 0 is read";
    EXPECT_EQ(-30.0f, Game::DecisionTuningTable::Get(0));
    EXPECT_EQ(30.0f, Game::DecisionTuningTable::Get(1));
    EXPECT_EQ(0.25f, Game::DecisionTuningTable::Get(2));
    EXPECT_EQ(0.0f, Game::DecisionTuningTable::Get(3));
    EXPECT_EQ("DecisionTuningTable (3 values)", DataTableTesting::Utf8(table->Describe()));
    table->Unload();
    EXPECT_EQ(0, table->get_Count());
}

TEST_F(FloatListTablesTest, ABadNumberEndsTheLoadKeepingTheRowsBeforeAndAMissingAssetFails)
{
    Game::DifferenceCurveTable* table = Game::DifferenceCurveTable::get_Instance();
    m_Assets.Set("DifferenceCurveTable", "1\n2\nthree\n4\n");
    EXPECT_NE("nothing raised", ScriptApiTestSupport::RaisedBy([&] { table->Load(); }));
    EXPECT_EQ(2, table->get_Count());
    EXPECT_EQ(2.0f, Game::DifferenceCurveTable::Get(1));
    m_Assets.Remove("DifferenceCurveTable");
    EXPECT_FALSE(table->Load());
}
}  // namespace
