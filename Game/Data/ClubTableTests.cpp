#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/ClubTable.h"
#include "Game/Data/DataTableTestSupport.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using DataTableTesting::Utf8;
using Game::ClubRow;
using Game::ClubTable;
using GameLogTesting::Recorder;
using ScriptApiTestSupport::RaisedBy;

// id, name 900000 + id, second name 910000 + id, colours 1-3, group.
std::string ClubTestLine(int id, int group)
{
    return std::to_string(id) + "\t" + std::to_string(900000 + id) + "\t" + std::to_string(910000 + id) + "\t1\t2\t3\t" +
           std::to_string(group) + "\n";
}

class ClubTableTest : public ::testing::Test
{
protected:
    void SetUp() override { ClubTable::get_Instance()->Unload(); }
    void TearDown() override { ClubTable::get_Instance()->Unload(); }
    ScopedTableAssets m_Assets;
};

TEST_F(ClubTableTest, SevenColumnsGoToTheRowByIdAndInFileOrder)
{
    m_Assets.Set("ClubTable", ClubTestLine(23, 1) + ClubTestLine(4, 2) + "9\t1\t2\t3\t4\t5\t6\textra\n");
    ASSERT_TRUE(ClubTable::get_Instance()->Load());
    ClubRow* row = ClubTable::GetRow(4);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(4, row->m_Id);
    EXPECT_EQ(900004, row->m_NameTextId);
    EXPECT_EQ(910004, row->m_AltNameTextId);
    EXPECT_EQ(1, row->m_ColorId1);
    EXPECT_EQ(2, row->m_ColorId2);
    EXPECT_EQ(3, row->m_ColorId3);
    EXPECT_EQ(2, row->m_GroupId);
    EXPECT_EQ(6, ClubTable::GetRow(9)->m_GroupId) << "further columns are ignored";
    ASSERT_EQ(3, ClubTable::get_RowList()->m_Size);
    EXPECT_EQ(23, ClubTable::get_RowList()->m_Items->Begin()[0]->m_Id);
    EXPECT_EQ(row, ClubTable::get_RowList()->m_Items->Begin()[1]) << "one row object in both containers";
    EXPECT_EQ(3, ClubTable::get_RowMap()->get_Count());
    EXPECT_EQ(0, ClubTable::get_IdList()->m_Size) << "no operation fills the id list";
    EXPECT_EQ("ClubTable (3 rows, 0 ids)", Utf8(ClubTable::get_Instance()->Describe()));
}

TEST_F(ClubTableTest, ZeroOrBelowIsSilentAndOtherMissesLogOnce)
{
    m_Assets.Set("ClubTable", ClubTestLine(1, 1));
    ASSERT_TRUE(ClubTable::get_Instance()->Load());
    Recorder log;
    EXPECT_EQ(nullptr, ClubTable::GetRow(0));
    EXPECT_EQ(nullptr, ClubTable::GetRow(-4));
    EXPECT_EQ(0u, log.Entries().size());
    EXPECT_EQ(nullptr, ClubTable::GetRow(2));
    ASSERT_EQ(1u, log.Entries().size());
    EXPECT_EQ((std::vector<std::string>{"ClubTable (1 rows, 0 ids)", "2"}), log.Entries()[0].args);
}

TEST_F(ClubTableTest, UnloadEmptiesTheMapTheListAndTheIdList)
{
    m_Assets.Set("ClubTable", ClubTestLine(1, 1) + ClubTestLine(2, 1));
    ASSERT_TRUE(ClubTable::get_Instance()->Load());
    ScriptListAdd(ClubTable::get_IdList(), 77);
    ClubTable::get_Instance()->Unload();
    EXPECT_EQ(0, ClubTable::get_RowMap()->get_Count());
    EXPECT_EQ(0, ClubTable::get_RowList()->m_Size);
    EXPECT_EQ(0, ClubTable::get_IdList()->m_Size);
    EXPECT_EQ(nullptr, ClubTable::GetRow(1));
}

TEST_F(ClubTableTest, PickRandomIdDrawsOverTheIdsInFileOrderAndAnEmptyTableAnswersZero)
{
    DataTableTesting::ScriptedRandom draws;
    EXPECT_EQ(0, ClubTable::PickRandomId());
    EXPECT_EQ(0, draws.Calls()) << "an empty table draws nothing";
    m_Assets.Set("ClubTable", ClubTestLine(30, 1) + ClubTestLine(10, 1) + ClubTestLine(20, 2));
    ASSERT_TRUE(ClubTable::get_Instance()->Load());
    const int32_t expected[] = {30, 10, 20};
    for (int32_t index = 0; index < 3; ++index)
    {
        draws.SetNext(index);
        EXPECT_EQ(expected[index], ClubTable::PickRandomId()) << "index " << index;
        EXPECT_EQ(0, draws.LastMin());
        EXPECT_EQ(3, draws.LastMax()) << "the upper bound is exclusive: the id count";
    }
}

TEST_F(ClubTableTest, AddRowKeysTheMapThenAppendsAndARepeatedIdStopsTheLoad)
{
    ClubRow* row = ScriptNew<ClubRow>();
    row->m_Id = 5;
    ClubTable::get_Instance()->AddRow(row);
    EXPECT_EQ(row, ClubTable::GetRow(5));
    EXPECT_EQ(1, ClubTable::get_RowList()->m_Size);
    EXPECT_NE(std::string::npos, RaisedBy([row] { ClubTable::get_Instance()->AddRow(row); }).find("same key"));
    EXPECT_EQ(1, ClubTable::get_RowList()->m_Size) << "the map refused it first";

    ClubTable::get_Instance()->Unload();
    m_Assets.Set("ClubTable", ClubTestLine(1, 1) + ClubTestLine(2, 1) + ClubTestLine(1, 2));
    EXPECT_NE(std::string::npos, RaisedBy([] { ClubTable::get_Instance()->Load(); }).find("same key"));
    EXPECT_EQ(2, ClubTable::get_RowList()->m_Size);
    EXPECT_EQ(1, ClubTable::GetRow(1)->m_GroupId);

    ClubTable::get_Instance()->Unload();
    m_Assets.Set("ClubTable", ClubTestLine(1, 1) + "2\t1\t2\t3\t4\t5\n");
    EXPECT_NE(std::string::npos, RaisedBy([] { ClubTable::get_Instance()->Load(); }).find("ArgumentOutOfRangeException"));
    EXPECT_EQ(1, ClubTable::get_RowMap()->get_Count());
}
}  // namespace
