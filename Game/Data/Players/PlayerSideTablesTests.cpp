#include <gtest/gtest.h>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Data/Players/PlayerSideTables.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
using Game::PlayerLookRow;
using Game::PlayerLookTable;
using Game::PlayerPartRow;
using Game::PlayerPartTable;
using Game::PlayerTextRow;
using Game::PlayerTextTable;

class PlayerSideTablesTest : public ::testing::Test
{
protected:
    void SetUp() override { Unload(); }
    void TearDown() override { Unload(); }
    static void Unload()
    {
        PlayerTextTable::get_Instance()->Unload();
        PlayerLookTable::get_Instance()->Unload();
        PlayerPartTable::get_Instance()->Unload();
    }
};

TEST_F(PlayerSideTablesTest, AddedRowsAreFoundByIdAndMissesLog)
{
    GameLogTesting::Recorder log;
    PlayerTextTable::get_Instance()->AddRow(PlayerTextRow::New(4, ScriptingStringNew("t")));
    PlayerLookTable::get_Instance()->AddRow(PlayerLookRow::New(4));
    PlayerPartTable::get_Instance()->AddRow(PlayerPartRow::New(4));
    EXPECT_EQ("t", ScriptingStringToUtf8(PlayerTextTable::GetRow(4)->m_Text));
    EXPECT_EQ(22, PlayerLookTable::GetRow(4)->m_Values->Length());
    EXPECT_EQ(4, PlayerPartTable::GetRow(4)->m_Id);
    EXPECT_EQ(0u, log.Entries().size());

    EXPECT_EQ(nullptr, PlayerTextTable::GetRow(5));
    EXPECT_EQ(nullptr, PlayerLookTable::GetRow(5));
    EXPECT_EQ(nullptr, PlayerPartTable::GetRow(5));
    EXPECT_EQ(3u, log.Entries().size());
    EXPECT_EQ(nullptr, PlayerPartTable::GetRow(0));
    EXPECT_EQ(3u, log.Entries().size()) << "part id 0 is no part: no log";
}

TEST_F(PlayerSideTablesTest, NoAssetYetAndUnloadEmpties)
{
    EXPECT_FALSE(PlayerTextTable::get_Instance()->Load());
    EXPECT_FALSE(PlayerLookTable::get_Instance()->Load());
    EXPECT_FALSE(PlayerPartTable::get_Instance()->Load());
    PlayerPartTable::get_Instance()->AddRow(PlayerPartRow::New(4));
    PlayerPartTable::get_Instance()->Unload();
    EXPECT_EQ(nullptr, PlayerPartTable::GetRow(4));
}
}  // namespace
