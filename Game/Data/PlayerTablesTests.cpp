#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/AbilitySet.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/PlayerTables.h"
#include "Game/Data/PlayerTablesTestRows.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::Utf8;
using Game::GameLogKind;
using Game::PlayerExtraTable;
using Game::PlayerRow;
using Game::PlayerSlotTable;
using Game::PlayerTable;
using GameLogTesting::Recorder;
using PlayerTablesTesting::PlayerRowText;
using PlayerTablesTesting::SlotRowText;
using ScriptApiTestSupport::RaisedBy;

class PlayerTablesTest : public ::testing::Test
{
protected:
    void SetUp() override { PlayerTablesTesting::UnloadAll(); }
    void TearDown() override { PlayerTablesTesting::UnloadAll(); }
    DataTableTesting::ScopedTableAssets m_Assets;
};

std::vector<int32_t> PlayerTablesIds(ScriptingListOf<PlayerRow*>* rows)
{
    std::vector<int32_t> ids;
    for (int32_t i = 0; rows != nullptr && i < rows->m_Size; ++i)
        ids.push_back(ScriptListGet(rows, i)->m_Id);
    return ids;
}

TEST_F(PlayerTablesTest, APlayerRowTakesItsTwentyFourColumnsInOrder)
{
    m_Assets.Set("PlayerTable", PlayerRowText(7, 70, 321));
    ASSERT_TRUE(PlayerTable::get_Instance()->Load());
    PlayerRow* row = PlayerTable::GetRow(7);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(7, row->m_Id);
    EXPECT_EQ(701, row->m_Column1);
    EXPECT_EQ(702, row->m_GroupCode);
    EXPECT_EQ(321, row->m_TemplateId);
    EXPECT_EQ(70, row->m_PersonId);
    EXPECT_EQ(705, row->m_BackNumber);
    EXPECT_EQ(706, row->m_RowCode);
    EXPECT_EQ(707, row->m_PoolCode);
    EXPECT_EQ("Name7", Utf8(row->m_Name));
    EXPECT_EQ(709, row->m_OutfitNumber);
    EXPECT_EQ(710, row->m_Position);
    EXPECT_EQ(711, row->m_StyleCode);
    EXPECT_EQ(712, row->m_StyleCode2);
    EXPECT_EQ(713, row->m_LookCode);
    EXPECT_EQ(714, row->m_LookVariant);
    EXPECT_EQ(715, (*row->m_PartIds)[0]);
    EXPECT_EQ(717, (*row->m_PartIds)[2]);
    EXPECT_EQ("T18", Utf8((*row->m_Texts)[0]));
    EXPECT_EQ("T21", Utf8((*row->m_Texts)[3]));
    EXPECT_EQ(722, row->m_Column22);
    EXPECT_EQ(723, row->m_Column23);
    EXPECT_EQ("PlayerTable (1 rows)", Utf8(PlayerTable::get_Instance()->Describe()));

    PlayerRow* blank = ScriptNew<PlayerRow>();
    EXPECT_EQ(3, blank->m_PartIds->Length()) << "an unfilled row holds a zeroed array of three";
    EXPECT_EQ(nullptr, blank->m_Name);
}

TEST_F(PlayerTablesTest, RowsOfOnePersonComeInFileOrderAndMissesLogAndAnswerNull)
{
    m_Assets.Set("PlayerTable", PlayerRowText(3, 50) + PlayerRowText(1, 60) + PlayerRowText(2, 50) + PlayerRowText(9, 50) + "\n" + PlayerRowText(4, 50));
    ASSERT_TRUE(PlayerTable::get_Instance()->Load());
    EXPECT_EQ(4, PlayerTable::get_Count()) << "the empty line ends the table";
    EXPECT_EQ((std::vector<int32_t>{3, 2, 9}), PlayerTablesIds(PlayerTable::GetRowsOfPerson(50)));
    EXPECT_EQ((std::vector<int32_t>{1}), PlayerTablesIds(PlayerTable::GetRowsOfPerson(60)));
    EXPECT_EQ(PlayerTable::get_Instance()->m_Rows, PlayerTable::get_Rows());

    Recorder log;
    EXPECT_EQ(nullptr, PlayerTable::GetRow(0));
    EXPECT_EQ(nullptr, PlayerTable::GetRow(4));
    EXPECT_EQ(nullptr, PlayerTable::GetRowsOfPerson(61));
    EXPECT_EQ(3, log.Count(GameLogKind::ErrorFormat)) << "every miss logs, id 0 included";

    PlayerTable::get_Instance()->Unload();
    EXPECT_EQ(0, PlayerTable::get_Count());
    EXPECT_EQ(nullptr, PlayerTable::GetRow(3));
    EXPECT_EQ(nullptr, PlayerTable::GetRowsOfPerson(50));

    m_Assets.Set("PlayerTable", PlayerRowText(0, 0));
    ASSERT_TRUE(PlayerTable::get_Instance()->Load());
    ASSERT_NE(nullptr, PlayerTable::GetRow(0)) << "id 0 is a key like any other";
    EXPECT_EQ((std::vector<int32_t>{0}), PlayerTablesIds(PlayerTable::GetRowsOfPerson(0)));
}

TEST_F(PlayerTablesTest, FindRowsOfPersonAnswersTheSameListsWithoutALogEntry)
{
    m_Assets.Set("PlayerTable", PlayerRowText(3, 50) + PlayerRowText(1, 60) + PlayerRowText(2, 50));
    ASSERT_TRUE(PlayerTable::get_Instance()->Load());
    Recorder log;
    EXPECT_EQ(PlayerTable::GetRowsOfPerson(50), PlayerTable::FindRowsOfPerson(50));
    EXPECT_EQ((std::vector<int32_t>{3, 2}), PlayerTablesIds(PlayerTable::FindRowsOfPerson(50)));
    EXPECT_EQ(nullptr, PlayerTable::FindRowsOfPerson(61));
    EXPECT_EQ(0u, log.Entries().size()) << "a person without rows is no error here";
}

TEST_F(PlayerTablesTest, AShortRowABadColumnOrARepeatedIdEndsTheLoadKeepingEarlierRows)
{
    std::string shortRow = PlayerRowText(2, 50);
    shortRow = shortRow.substr(0, shortRow.rfind('\t')) + "\n";
    m_Assets.Set("PlayerTable", PlayerRowText(1, 50) + shortRow + PlayerRowText(3, 50));
    EXPECT_EQ("ArgumentOutOfRangeException: Index was out of range. Must be non-negative and less than the size of the collection. (index)",
              RaisedBy([] { PlayerTable::get_Instance()->Load(); }));
    EXPECT_EQ(1, PlayerTable::get_Count());
    EXPECT_EQ((std::vector<int32_t>{1}), PlayerTablesIds(PlayerTable::GetRowsOfPerson(50))) << "the short row is in neither map";

    PlayerTable::get_Instance()->Unload();
    m_Assets.Set("PlayerTable", PlayerRowText(1, 50) + PlayerRowText(1, 51));
    EXPECT_EQ("ArgumentException: An item with the same key has already been added. Key: 1", RaisedBy([] { PlayerTable::get_Instance()->Load(); }));
    EXPECT_EQ(1, PlayerTable::get_Count());
    EXPECT_EQ(nullptr, PlayerTable::GetRowsOfPerson(51)) << "the repeated row reached no person list";

    PlayerTable::get_Instance()->Unload();
    m_Assets.Set("PlayerTable", "x" + PlayerRowText(1, 50));
    EXPECT_EQ("FormatException: Input string was not in a correct format.", RaisedBy([] { PlayerTable::get_Instance()->Load(); }));

    m_Assets.Remove("PlayerTable");
    EXPECT_FALSE(PlayerTable::get_Instance()->Load());
}

TEST_F(PlayerTablesTest, TheExtraTableKeepsEveryValueAfterTheId)
{
    m_Assets.Set("PlayerExtraTable", "5\t10\t-20\t30\n6\n");
    ASSERT_TRUE(PlayerExtraTable::get_Instance()->Load());
    EXPECT_EQ(2, PlayerExtraTable::get_Count());
    Game::PlayerExtraRow* row = PlayerExtraTable::GetRow(5);
    ASSERT_NE(nullptr, row);
    ASSERT_EQ(3, row->m_Values->Length());
    EXPECT_EQ(-20, (*row->m_Values)[1]);
    EXPECT_EQ(0, PlayerExtraTable::GetRow(6)->m_Values->Length());
    Recorder log;
    EXPECT_EQ(nullptr, PlayerExtraTable::GetRow(7));
    EXPECT_EQ(1, log.Count(GameLogKind::ErrorFormat));
    EXPECT_EQ("PlayerExtraTable (2 rows)", Utf8(PlayerExtraTable::get_Instance()->Describe()));
}

TEST_F(PlayerTablesTest, TheSlotTableReadsEightSlotsOfIdAndTwoValues)
{
    m_Assets.Set("PlayerSlotTable", SlotRowText(9, 100));
    ASSERT_TRUE(PlayerSlotTable::get_Instance()->Load());
    Game::PlayerSlotRow* row = PlayerSlotTable::GetRow(9);
    ASSERT_NE(nullptr, row);
    ASSERT_EQ(8, row->m_Slots->Length());
    for (int32_t i = 0; i < 8; ++i)
    {
        EXPECT_EQ(100 + i, (*row->m_Slots)[i]->get_Id());
        EXPECT_EQ(10 * i + 1, (*row->m_Slots)[i]->get_Value0());
        EXPECT_EQ(10 * i + 2, (*row->m_Slots)[i]->get_Value1());
    }

    PlayerSlotTable::get_Instance()->Unload();
    std::string shortRow = SlotRowText(10, 1);
    shortRow = shortRow.substr(0, shortRow.rfind('\t')) + "\n";
    m_Assets.Set("PlayerSlotTable", SlotRowText(9, 100) + shortRow);
    EXPECT_NE("nothing raised", RaisedBy([] { PlayerSlotTable::get_Instance()->Load(); })) << "24 columns fail the load";
    EXPECT_EQ(1, PlayerSlotTable::get_Count());
}
}  // namespace

namespace
{
TEST_F(PlayerTablesTest, ARepeatedSlotRowIdEndsTheSlotTableLoadKeepingTheFirst)
{
    m_Assets.Set("PlayerSlotTable", SlotRowText(9, 100) + SlotRowText(9, 200));
    EXPECT_EQ("ArgumentException: An item with the same key has already been added. Key: 9",
              RaisedBy([] { PlayerSlotTable::get_Instance()->Load(); }));
    EXPECT_EQ(1, PlayerSlotTable::get_Count());
    EXPECT_EQ(100, (*PlayerSlotTable::GetRow(9)->m_Slots)[0]->get_Id()) << "the first row stays";
}
}  // namespace
