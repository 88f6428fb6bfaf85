#include <gtest/gtest.h>
#include <string>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/DefenseSituationTable.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using Game::DefenseSituationRow;
using Game::DefenseSituationTable;

// A row of 32 columns: id, code, values first + 0 ... first + 28, enabled.
std::string DefenseSituationLine(int32_t id, int32_t code, int32_t first, const char* enabled)
{
    std::string line = std::to_string(id) + "\t" + std::to_string(code);
    for (int32_t i = 0; i < DefenseSituationRow::kValueCount; ++i)
        line += "\t" + std::to_string(first + i);
    return line + "\t" + enabled + "\n";
}

class DefenseSituationTableTest : public ::testing::Test
{
protected:
    void SetUp() override { DefenseSituationTable::get_Instance()->Unload(); }
    void TearDown() override { DefenseSituationTable::get_Instance()->Unload(); }
    DataTableTesting::ScopedTableAssets m_Assets;
};

TEST_F(DefenseSituationTableTest, ColumnsLoadInOrderAndLookupsAnswerTheFirstRow)
{
    m_Assets.Set("DefenseSituationTable", DefenseSituationLine(4, 20, -3, "0") + DefenseSituationLine(2, 30, 100, "2") +
                                              DefenseSituationLine(4, 40, 7, "1"));
    ASSERT_TRUE(DefenseSituationTable::get_Instance()->Load());
    ScriptingListOf<DefenseSituationRow*>* rows = DefenseSituationTable::GetRows();
    ASSERT_EQ(3, rows->m_Size);
    DefenseSituationRow* first = ScriptListGet(rows, 0);
    EXPECT_EQ(4, first->m_Id);
    EXPECT_EQ(20, first->m_Code);
    EXPECT_EQ(-3, (*first->m_Values)[0]);
    EXPECT_EQ(25, (*first->m_Values)[28]);
    EXPECT_FALSE(first->m_Enabled);
    EXPECT_TRUE(ScriptListGet(rows, 1)->m_Enabled) << "2 reads as enabled";
    EXPECT_TRUE(ScriptListGet(rows, 2)->m_Enabled);

    DefenseSituationRow* found = nullptr;
    EXPECT_TRUE(DefenseSituationTable::get_Instance()->TryGetRow(4, found));
    EXPECT_EQ(first, found) << "the first of two rows of id 4";
    EXPECT_FALSE(DefenseSituationTable::get_Instance()->TryGetRow(9, found));
    EXPECT_EQ(nullptr, found);
    EXPECT_EQ(ScriptListGet(rows, 2), DefenseSituationTable::FindByCode(40));
    EXPECT_EQ(nullptr, DefenseSituationTable::FindByCode(50));

    GameLogTesting::Recorder log;
    EXPECT_EQ(ScriptListGet(rows, 1), DefenseSituationTable::Get(2));
    EXPECT_EQ(0u, log.Entries().size());
    EXPECT_EQ(nullptr, DefenseSituationTable::Get(9));
    ASSERT_EQ(1u, log.Entries().size());
    EXPECT_EQ(Game::GameLogKind::ErrorFormat, log.Entries()[0].kind);
    EXPECT_EQ((std::vector<std::string>{"DefenseSituationTable (3 rows)", "9"}), log.Entries()[0].args);
    EXPECT_EQ("DefenseSituationTable (3 rows)", DataTableTesting::Utf8(DefenseSituationTable::get_Instance()->CountText()));

    DefenseSituationTable::get_Instance()->Clear();
    EXPECT_EQ(0, DefenseSituationTable::GetRows()->m_Size);
}

TEST_F(DefenseSituationTableTest, DefaultsAndBadRows)
{
    DefenseSituationRow* row = ScriptNew<DefenseSituationRow>();
    EXPECT_EQ(-1, row->m_Id);
    EXPECT_EQ(29, row->m_Values->Length());
    EXPECT_EQ(0, row->m_Code);
    EXPECT_FALSE(row->m_Enabled);

    std::string shortRow = DefenseSituationLine(1, 1, 0, "1");
    shortRow = shortRow.substr(0, shortRow.rfind('\t')) + "\n";
    m_Assets.Set("DefenseSituationTable", DefenseSituationLine(1, 1, 0, "1") + shortRow);
    EXPECT_NE(std::string::npos, ScriptApiTestSupport::RaisedBy([] { DefenseSituationTable::get_Instance()->Load(); }).find("ArgumentOutOfRangeException"));
    EXPECT_EQ(1, DefenseSituationTable::GetRows()->m_Size) << "the rows read before stay";

    DefenseSituationTable::get_Instance()->Clear();
    m_Assets.Set("DefenseSituationTable", DefenseSituationLine(1, 1, 0, "1") + DefenseSituationLine(2, 1, 0, "x"));
    EXPECT_EQ("FormatException: Input string was not in a correct format.",
              ScriptApiTestSupport::RaisedBy([] { DefenseSituationTable::get_Instance()->Load(); }));
    EXPECT_EQ(1, DefenseSituationTable::GetRows()->m_Size);

    m_Assets.Remove("DefenseSituationTable");
    EXPECT_FALSE(DefenseSituationTable::get_Instance()->Load());
}
}  // namespace
