#include <gtest/gtest.h>
#include <string>
#include "Game/Data/BattedBallPresetTable.h"
#include "Game/Data/DataTableTestSupport.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using Game::BattedBallPreset;
using Game::BattedBallPresetTable;

class BattedBallPresetTableTest : public ::testing::Test
{
protected:
    void SetUp() override { BattedBallPresetTable::get_Instance()->Unload(); }
    void TearDown() override { BattedBallPresetTable::get_Instance()->Unload(); }
    DataTableTesting::ScopedTableAssets m_Assets;
};

TEST_F(BattedBallPresetTableTest, RowsGoToTheirGroupAndOtherGroupsAreDropped)
{
    m_Assets.Set("BattedBallPresetTable", "0\t12.5\t-20\t150\n1\t30\t5\t120.5\n2\t1\t1\t1\n-1\t1\t1\t1\n0\t8\t0\t170\n");
    ASSERT_TRUE(BattedBallPresetTable::get_Instance()->Load());
    ScriptingListOf<BattedBallPreset*>* first = BattedBallPresetTable::GetGroup(0);
    ASSERT_EQ(2, first->m_Size);
    EXPECT_EQ(12.5f, ScriptListGet(first, 0)->m_LaunchAngle);
    EXPECT_EQ(-20.0f, ScriptListGet(first, 0)->m_Direction);
    EXPECT_EQ(150.0f, ScriptListGet(first, 0)->m_Speed);
    EXPECT_EQ(8.0f, ScriptListGet(first, 1)->m_LaunchAngle) << "file order";
    ASSERT_EQ(1, BattedBallPresetTable::GetGroup(1)->m_Size);
    EXPECT_EQ(120.5f, ScriptListGet(BattedBallPresetTable::GetGroup(1), 0)->m_Speed);
    EXPECT_EQ("BattedBallPresetTable (2 groups: 2, 1 rows)", DataTableTesting::Utf8(BattedBallPresetTable::get_Instance()->Describe()));

    BattedBallPreset* preset = ScriptNew<BattedBallPreset>();
    preset->Construct(1.0f, 2.0f, 3.0f);
    EXPECT_FALSE(BattedBallPresetTable::get_Instance()->Add(2, preset));
    EXPECT_FALSE(BattedBallPresetTable::get_Instance()->Add(-1, preset));
    EXPECT_TRUE(BattedBallPresetTable::get_Instance()->Add(1, preset));
    EXPECT_EQ(preset, ScriptListGet(BattedBallPresetTable::GetGroup(1), 1));

    BattedBallPresetTable::get_Instance()->Clear();
    EXPECT_EQ(0, BattedBallPresetTable::GetGroup(0)->m_Size);
    EXPECT_EQ(0, BattedBallPresetTable::GetGroup(1)->m_Size);

    m_Assets.Set("BattedBallPresetTable", "0\t12.5\t-20\t150\n1\t30\t5\n");
    EXPECT_NE(std::string::npos, ScriptApiTestSupport::RaisedBy([] { BattedBallPresetTable::get_Instance()->Load(); }).find("ArgumentOutOfRangeException"));
    EXPECT_EQ(1, BattedBallPresetTable::GetGroup(0)->m_Size);
}

TEST_F(BattedBallPresetTableTest, PickRandomDrawsFromTheGroupOrAnswersTheDefault)
{
    DataTableTesting::ScriptedRandom random;
    BattedBallPreset* empty = BattedBallPresetTable::PickRandom(1);
    EXPECT_EQ(0.0f, empty->m_LaunchAngle);
    EXPECT_EQ(0.0f, empty->m_Direction);
    EXPECT_EQ(200.0f, empty->m_Speed);
    EXPECT_EQ(0, random.Calls()) << "no draw for an empty group";
    EXPECT_NE(empty, BattedBallPresetTable::PickRandom(1)) << "a new preset each time";

    m_Assets.Set("BattedBallPresetTable", "1\t10\t0\t100\n1\t20\t0\t100\n1\t30\t0\t100\n");
    ASSERT_TRUE(BattedBallPresetTable::get_Instance()->Load());
    random.SetNext(2);
    EXPECT_EQ(30.0f, BattedBallPresetTable::PickRandom(1)->m_LaunchAngle);
    EXPECT_EQ(0, random.LastMin());
    EXPECT_EQ(3, random.LastMax());
    EXPECT_EQ(200.0f, BattedBallPresetTable::PickRandom(0)->m_Speed);
    EXPECT_EQ(200.0f, BattedBallPresetTable::PickRandom(5)->m_Speed) << "a group outside 0 and 1 answers as an empty one";
}
}  // namespace
