#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/PlayerStatTable.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using Game::PlayerStatTable;

std::string PlayerStatLine(int32_t id, int32_t columns = 22)
{
    std::string line = std::to_string(id);
    for (int32_t i = 0; i < columns; ++i)
        line += "\t" + std::to_string(i) + ".25";
    return line + "\n";
}

class PlayerStatTableTest : public ::testing::Test
{
protected:
    void SetUp() override { TearDown(); }
    void TearDown() override { PlayerStatTable::get_Instance()->Unload(); }
    DataTableTesting::ScopedTableAssets m_Assets;
};

TEST_F(PlayerStatTableTest, RowsHoldTheirTwentyTwoFiguresAndAMissIsLogged)
{
    m_Assets.Set("PlayerStatTable", PlayerStatLine(5) + PlayerStatLine(6));
    ASSERT_TRUE(PlayerStatTable::get_Instance()->Load());
    Game::PlayerStatRow* row = PlayerStatTable::GetRow(6);
    ASSERT_NE(nullptr, row);
    ASSERT_EQ(22, row->m_Values->Length());
    EXPECT_EQ(0.25f, (*row->m_Values)[0]);
    EXPECT_EQ(21.25f, (*row->m_Values)[21]);
    GameLogTesting::Recorder log;
    EXPECT_EQ(nullptr, PlayerStatTable::GetRow(7));
    ASSERT_EQ(1u, log.Entries().size());
    EXPECT_EQ((std::vector<std::string>{"PlayerStatTable (2 rows)", "7"}), log.Entries()[0].args);

    PlayerStatTable::get_Instance()->Unload();
    m_Assets.Set("PlayerStatTable", PlayerStatLine(5) + PlayerStatLine(6, 21));
    EXPECT_NE(std::string::npos, ScriptApiTestSupport::RaisedBy([] { PlayerStatTable::get_Instance()->Load(); }).find("ArgumentOutOfRangeException"));
    EXPECT_EQ(1, PlayerStatTable::get_Rows()->get_Count()) << "the rows before stay";
}
}  // namespace
