#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/SessionSettingTable.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::Utf8;
using Game::SessionSettingRow;
using Game::SessionSettingTable;

// A kit of `entries` kit-slot entries; id column c (3 to 36) holds
// kit * 100 + c, entry e's ids kit * 1000 + 10 * e + i.
std::string SessionSettingLine(int32_t kit, int32_t entries, const std::string& count = "")
{
    std::string line = std::to_string(kit) + "\t" + std::to_string(kit + 1) + "\tKit" + std::to_string(kit);
    for (int32_t column = 3; column < 37; ++column)
        line += "\t" + std::to_string(kit * 100 + column);
    line += "\t" + (count.empty() ? std::to_string(entries) : count);
    for (int32_t e = 0; e < entries; ++e)
        for (int32_t i = 0; i < 5; ++i)
            line += "\t" + std::to_string(kit * 1000 + 10 * e + i);
    return line + "\n";
}

class SessionSettingTableTest : public ::testing::Test
{
protected:
    void SetUp() override { TearDown(); }
    void TearDown() override { SessionSettingTable::get_Instance()->Unload(); }
    DataTableTesting::ScopedTableAssets m_Assets;
};

TEST_F(SessionSettingTableTest, AKitReadsItsIdsInColumnOrderAndAMissingKitIsLogged)
{
    m_Assets.Set("SessionSettingTable", SessionSettingLine(7, 2) + SessionSettingLine(8, 0));
    ASSERT_TRUE(SessionSettingTable::get_Instance()->Load());
    SessionSettingRow* kit = SessionSettingTable::Get(7);
    ASSERT_NE(nullptr, kit);
    EXPECT_EQ(8, kit->m_KitValue);
    EXPECT_EQ("Kit7", Utf8(kit->m_TextureName));
    EXPECT_EQ(703, (*kit->m_Triples)[0]);
    EXPECT_EQ(714, (*kit->m_Triples)[11]);
    EXPECT_EQ(715, kit->m_Default9);
    EXPECT_EQ(716, (*kit->m_Ids100)[0]);
    EXPECT_EQ(723, (*kit->m_Ids300)[0]);
    EXPECT_EQ(736, (*kit->m_Ids400)[3]);
    ASSERT_EQ(2, kit->m_SlotEntries->Length());
    EXPECT_EQ(7014, (*(*kit->m_SlotEntries)[1]->m_Ids)[4]);
    EXPECT_EQ(0, SessionSettingTable::Get(8)->m_SlotEntries->Length());
    GameLogTesting::Recorder log;
    EXPECT_EQ(nullptr, SessionSettingTable::Get(9));
    ASSERT_EQ(1u, log.Entries().size());
    EXPECT_EQ((std::vector<std::string>{"SessionSettingTable (2 rows)", "9"}), log.Entries()[0].args);
}

TEST_F(SessionSettingTableTest, AnEntryCountTheRowCannotHoldIsAFormatErrorKeepingTheRowsBefore)
{
    for (const std::string& bad : {SessionSettingLine(8, 1, "2"), SessionSettingLine(8, 0, "-1"), SessionSettingLine(8, 0, "2147483647")})
    {
        SessionSettingTable::get_Instance()->Unload();
        m_Assets.Set("SessionSettingTable", SessionSettingLine(7, 1) + bad);
        EXPECT_NE(std::string::npos, ScriptApiTestSupport::RaisedBy([] { SessionSettingTable::get_Instance()->Load(); }).find("FormatException")) << bad;
        EXPECT_EQ(1, SessionSettingTable::get_Rows()->get_Count());
    }
}
}  // namespace
