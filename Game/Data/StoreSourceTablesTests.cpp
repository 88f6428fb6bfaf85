#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Data/LocalizedText.h"
#include "Game/Data/StoreSourceTables.h"

namespace
{
using Game::GameLogKind;
using GameLogTesting::Recorder;

// Until their owners install lookups, the store source tables have no rows:
// each miss logs the table and the key, except the stage list's.
TEST(StoreSourceTables, WithoutALookupEveryKeyIsMissing)
{
    Recorder log;
    EXPECT_EQ(nullptr, Game::SquadMainTable::GetRows(1));
    EXPECT_EQ(nullptr, Game::SquadSecondTable::GetRows(2));
    EXPECT_EQ(nullptr, Game::StageTable::GetRow(3));
    EXPECT_EQ(nullptr, Game::StageTable::GetSlotRows(4));
    EXPECT_EQ(nullptr, Game::RecordSetTable::GetRow(5));
    ASSERT_EQ(4, log.Count(GameLogKind::ErrorFormat));
    EXPECT_EQ((std::vector<std::string>{"SquadMainTable", "1"}), log.Entries()[0].args);
    EXPECT_EQ((std::vector<std::string>{"RecordSetTable", "5"}), log.Entries()[3].args);
    EXPECT_EQ(0, Game::LocalizedText::GetRowValue(6));
}

TEST(StoreSourceTables, AnInstalledLookupAnswersItsRows)
{
    Game::RecordSetTable::s_RowLookup = [](int32_t id) {
        Game::RecordSet* set = ScriptNew<Game::RecordSet>();
        set->m_Id = id;
        return id == 7 ? set : nullptr;
    };
    Game::LocalizedText::s_RowValueLookup = [](int32_t key) { return key * 2; };
    Recorder log;
    ASSERT_NE(nullptr, Game::RecordSetTable::GetRow(7));
    EXPECT_EQ(7, Game::RecordSetTable::GetRow(7)->m_Id);
    EXPECT_EQ(0u, log.Entries().size());
    EXPECT_EQ(nullptr, Game::RecordSetTable::GetRow(8));
    EXPECT_EQ(1, log.Count(GameLogKind::ErrorFormat));
    EXPECT_EQ(18, Game::LocalizedText::GetRowValue(9));
    Game::RecordSetTable::s_RowLookup = nullptr;
    Game::LocalizedText::s_RowValueLookup = nullptr;
}
}  // namespace
