#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/SessionTables.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using DataTableTesting::Utf8;
using Game::GameLogKind;
using Game::SessionConstantTable;
using Game::SessionLevelTable;
using Game::SessionModeTable;
using Game::SessionSlotTable;
using Game::SessionTeamTable;
using Game::TeamRosterRows;
using Game::TeamRosterTable;
using GameLogTesting::Recorder;
using ScriptApiTestSupport::RaisedBy;

void SessionTablesUnloadAll()
{
    SessionConstantTable::get_Instance()->Unload();
    SessionModeTable::get_Instance()->Unload();
    TeamRosterTable::get_Instance()->Unload();
    SessionTeamTable::get_Instance()->Unload();
    SessionLevelTable::get_Instance()->Unload();
    SessionSlotTable::get_Instance()->Unload();
}

std::string SessionTablesLines(int32_t count)
{
    std::string text;
    for (int32_t i = 0; i < count; ++i)
        text += std::to_string(100 + i) + "\n";
    return text;
}

class SessionTablesTest : public ::testing::Test
{
protected:
    void SetUp() override { SessionTablesUnloadAll(); }
    void TearDown() override { SessionTablesUnloadAll(); }
    ScopedTableAssets m_Assets;
};

TEST_F(SessionTablesTest, ConstantsLoadOnlyWhenThereAreExactlyTwenty)
{
    for (int32_t count : {19, 21, 0})
    {
        m_Assets.Set("SessionConstantTable", SessionTablesLines(count));
        EXPECT_FALSE(SessionConstantTable::get_Instance()->Load()) << count << " lines";
        EXPECT_EQ(0, SessionConstantTable::get_Count()) << count << " lines leave the list empty";
        Recorder log;
        EXPECT_EQ(0, SessionConstantTable::Get(0)) << count << " lines";
        EXPECT_EQ(1, log.Count(GameLogKind::ErrorFormat));
    }

    m_Assets.Set("SessionConstantTable", SessionTablesLines(20));
    ASSERT_TRUE(SessionConstantTable::get_Instance()->Load());
    EXPECT_EQ(100, SessionConstantTable::Get(0));
    EXPECT_EQ(119, SessionConstantTable::Get(19));
    EXPECT_EQ("SessionConstantTable (20 values)", Utf8(SessionConstantTable::get_Instance()->Describe()));

    Recorder log;
    EXPECT_EQ(0, SessionConstantTable::Get(20));
    EXPECT_EQ(0, SessionConstantTable::Get(-1));
    ASSERT_EQ(2u, log.Entries().size());
    EXPECT_EQ(GameLogKind::ErrorFormat, log.Entries()[0].kind);
    EXPECT_EQ((std::vector<std::string>{"SessionConstantTable (20 values)", "20"}), log.Entries()[0].args) << "the table and the index";
    EXPECT_EQ((std::vector<std::string>{"SessionConstantTable (20 values)", "-1"}), log.Entries()[1].args);

    SessionConstantTable::get_Instance()->Unload();
    m_Assets.Remove("SessionConstantTable");
    EXPECT_FALSE(SessionConstantTable::get_Instance()->Load()) << "a missing asset";
}

TEST_F(SessionTablesTest, ModeKeysGoThroughMapKey)
{
    const struct
    {
        int32_t value;
        int32_t key;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {7, 3}, {-1, 3}, {100, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(c.key, SessionModeTable::MapKey(c.value)) << "value " << c.value;

    m_Assets.Set("SessionModeTable", "0\t10\t20\t30\t40\n1\t11\t21\t31\t41\n7\t17\t27\t37\t47\n");
    ASSERT_TRUE(SessionModeTable::get_Instance()->Load());
    Game::SessionModeRow* row = SessionModeTable::GetRow(3);
    ASSERT_NE(nullptr, row) << "the row of 7 is stored under 3";
    EXPECT_EQ(3, row->m_Key);
    EXPECT_EQ(17, row->m_ValueA);
    EXPECT_EQ(27, row->m_LevelId);
    EXPECT_EQ(37, row->m_ValueC);
    EXPECT_EQ(47, row->m_ValueD);

    Recorder log;
    EXPECT_EQ(nullptr, SessionModeTable::GetRow(2));
    EXPECT_EQ(1, log.Count(GameLogKind::ErrorFormat));

    // 4 and 9 both become key 3: the second is a repeated key.
    SessionModeTable::get_Instance()->Unload();
    m_Assets.Set("SessionModeTable", "4\t1\t1\t1\t1\n9\t2\t2\t2\t2\n");
    EXPECT_EQ("ArgumentException: An item with the same key has already been added. Key: 3",
              RaisedBy([] { SessionModeTable::get_Instance()->Load(); }));
    EXPECT_EQ(1, SessionModeTable::GetRow(3)->m_ValueA) << "the first row stays";
}

TEST_F(SessionTablesTest, RosterRowsKeepFileOrderAndARepeatedLowPositionOnlyWarns)
{
    m_Assets.Set("TeamRosterTable",
                 "5\t501\t0\t3\n"
                 "6\t601\t0\t2\n"
                 "5\t502\t1\t3\n"
                 "5\t503\t2\t10\n"
                 "5\t504\t3\t10\n");
    Recorder log;
    ASSERT_TRUE(TeamRosterTable::get_Instance()->Load());
    TeamRosterRows* rows = TeamRosterTable::GetRows(5);
    ASSERT_NE(nullptr, rows);
    ASSERT_EQ(4, rows->m_Size) << "both rows at position 3 stay";
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < rows->m_Size; ++i)
        ids.push_back(ScriptListGet(rows, i)->m_PlayerId);
    EXPECT_EQ((std::vector<int32_t>{501, 502, 503, 504}), ids);
    EXPECT_EQ(1, ScriptListGet(rows, 1)->m_BattingOrder);
    EXPECT_EQ(3, ScriptListGet(rows, 1)->m_Position);

    ASSERT_EQ(1, log.Count(GameLogKind::WarningFormat)) << "position 10 is past the checked ones";
    const std::vector<std::string>& args = log.Entries()[0].args;
    ASSERT_EQ(4u, args.size());
    EXPECT_EQ("501", args[2]);
    EXPECT_EQ("502", args[3]);
    EXPECT_EQ(1, TeamRosterTable::GetRows(6)->m_Size);

    EXPECT_EQ(nullptr, TeamRosterTable::GetRows(7));
    EXPECT_EQ(1, log.Count(GameLogKind::ErrorFormat)) << "a team without rows is logged";
    EXPECT_EQ("TeamRosterTable (2 teams)", Utf8(TeamRosterTable::get_Instance()->Describe()));
}

TEST_F(SessionTablesTest, SessionTeamsSkipNegativeIdsAndSortBySortKey)
{
    m_Assets.Set("SessionTeamTable",
                 "1\t10\t30\t1\n"
                 "-1\t11\t5\t1\n"
                 "2\t12\t10\t0\n"
                 "3\t13\t20\t2\n");
    ASSERT_TRUE(SessionTeamTable::get_Instance()->Load());
    EXPECT_EQ(3, SessionTeamTable::All()->get_Count());
    EXPECT_EQ(nullptr, SessionTeamTable::GetRow(-1)) << "id -1 is not stored";
    std::vector<int32_t> ids;
    ScriptingListOf<Game::SessionTeamRow*>* sorted = SessionTeamTable::Sorted();
    for (int32_t i = 0; i < sorted->m_Size; ++i)
        ids.push_back(ScriptListGet(sorted, i)->m_Id);
    EXPECT_EQ((std::vector<int32_t>{2, 3, 1}), ids);
    EXPECT_TRUE(SessionTeamTable::GetRow(1)->m_Flag);
    EXPECT_FALSE(SessionTeamTable::GetRow(2)->m_Flag);
    EXPECT_FALSE(SessionTeamTable::GetRow(3)->m_Flag) << "only 1 sets the flag";
    EXPECT_EQ(12, SessionTeamTable::GetRow(2)->m_ValueA);
}

TEST_F(SessionTablesTest, LevelRangeColumnsBecomeRangeCodesAndLevelsSortBySortKey)
{
    m_Assets.Set("SessionLevelTable",
                 "1\t0\t10\t50\n"
                 "2\t1\t11\t40\n"
                 "3\t4\t12\t30\n"
                 "4\t9\t13\t20\n"
                 "5\t5\t14\t10\n");
    ASSERT_TRUE(SessionLevelTable::get_Instance()->Load());
    const int32_t expected[] = {3, 0, 1, 2, 4};
    for (int32_t id = 1; id <= 5; ++id)
        EXPECT_EQ(expected[id - 1], SessionLevelTable::GetRow(id)->m_RangeCode) << "level " << id;
    std::vector<int32_t> ids;
    ScriptingListOf<Game::SessionLevelRow*>* sorted = SessionLevelTable::Sorted();
    for (int32_t i = 0; i < sorted->m_Size; ++i)
        ids.push_back(ScriptListGet(sorted, i)->m_Id);
    EXPECT_EQ((std::vector<int32_t>{5, 4, 3, 2, 1}), ids);
    EXPECT_EQ(14, SessionLevelTable::GetRow(5)->m_ValueB);
    EXPECT_EQ(5, SessionLevelTable::All()->get_Count());
    EXPECT_EQ(nullptr, SessionLevelTable::GetRow(6));
}

TEST_F(SessionTablesTest, SlotRowsHoldThreeValuesAndValueAIsZeroWithoutARow)
{
    m_Assets.Set("SessionSlotTable", "7\t3\t1\t2\t4\n8\t5\t0\t0\t0\n");
    ASSERT_TRUE(SessionSlotTable::get_Instance()->Load());
    Game::SessionSlotRow* row = SessionSlotTable::GetRow(7);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(1, (*row->m_Values)[0]);
    EXPECT_EQ(4, (*row->m_Values)[2]);
    EXPECT_EQ(3, SessionSlotTable::GetValueA(7));
    EXPECT_EQ(5, SessionSlotTable::GetValueA(8));
    Recorder log;
    EXPECT_EQ(0, SessionSlotTable::GetValueA(9));
    EXPECT_EQ(0u, log.Entries().size());
}

// Every table: a short row, a non-integer and (for the keyed ones) a
// repeated key raise out of Load.
TEST_F(SessionTablesTest, AShortRowANonIntegerOrARepeatedKeyRaisesOutOfLoad)
{
    const std::string kShort = "ArgumentOutOfRangeException: Index was out of range. Must be non-negative and less than the size of the collection. (index)";
    const std::string kFormat = "FormatException: Input string was not in a correct format.";
    const std::string kRepeat = "ArgumentException: An item with the same key has already been added. Key: 1";
    const struct
    {
        const char* asset;
        std::function<void()> load;
        std::string text;
        std::string raised;
    } cases[] = {
        {"SessionConstantTable", [] { SessionConstantTable::get_Instance()->Load(); }, "1\nx\n", kFormat},
        {"SessionModeTable", [] { SessionModeTable::get_Instance()->Load(); }, "1\t1\t1\t1\n", kShort},
        {"SessionModeTable", [] { SessionModeTable::get_Instance()->Load(); }, "1\t1\t1\t1\t1.5\n", kFormat},
        {"TeamRosterTable", [] { TeamRosterTable::get_Instance()->Load(); }, "1\t1\t1\n", kShort},
        {"TeamRosterTable", [] { TeamRosterTable::get_Instance()->Load(); }, "1\t1\t1\tx\n", kFormat},
        {"SessionTeamTable", [] { SessionTeamTable::get_Instance()->Load(); }, "1\t1\t1\n", kShort},
        {"SessionTeamTable", [] { SessionTeamTable::get_Instance()->Load(); }, "1\t1\t1\t1\n1\t2\t2\t2\n", kRepeat},
        {"SessionLevelTable", [] { SessionLevelTable::get_Instance()->Load(); }, "1\tone\t1\t1\n", kFormat},
        {"SessionLevelTable", [] { SessionLevelTable::get_Instance()->Load(); }, "1\t1\t1\t1\n1\t2\t2\t2\n", kRepeat},
        {"SessionSlotTable", [] { SessionSlotTable::get_Instance()->Load(); }, "1\t1\t1\t1\n", kShort},
        {"SessionSlotTable", [] { SessionSlotTable::get_Instance()->Load(); }, "1\t1\t1\t1\t1\n1\t2\t2\t2\t2\n", kRepeat},
    };
    for (const auto& c : cases)
    {
        SessionTablesUnloadAll();
        m_Assets.Set(c.asset, c.text);
        EXPECT_EQ(c.raised, RaisedBy(c.load)) << c.asset << ": " << c.text;
    }
}
}  // namespace
