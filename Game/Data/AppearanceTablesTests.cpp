#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Data/AppearanceTables.h"
#include "Game/Data/DataTableTestSupport.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::Utf8;
using Game::AppearanceItemTable;
using Game::AppearanceModelRow;
using Game::AppearanceModelTable;

// A model row of 39 columns: id, name, number, prefab, slot, two texts,
// names n0..n6, values number * 10 + i, parameters i + 0.5.
std::string AppearanceModelLine(int32_t id, int32_t number)
{
    std::string line = std::to_string(id) + "\tModel" + std::to_string(number) + "\t" + std::to_string(number) + "\tPrefab" +
                       std::to_string(number) + "\t3\tA\tB";
    for (int32_t i = 0; i < AppearanceModelRow::kNameCount; ++i)
        line += "\tn" + std::to_string(i);
    for (int32_t i = 0; i < AppearanceModelRow::kValueCount; ++i)
        line += "\t" + std::to_string(number * 10 + i);
    for (int32_t i = 0; i < AppearanceModelRow::kParameterCount; ++i)
        line += "\t" + std::to_string(i) + ".5";
    return line + "\n";
}

class AppearanceTablesTest : public ::testing::Test
{
protected:
    void SetUp() override { TearDown(); }
    void TearDown() override
    {
        AppearanceItemTable::get_Instance()->Unload();
        AppearanceModelTable::get_Instance()->Unload();
    }
    DataTableTesting::ScopedTableAssets m_Assets;
};

TEST_F(AppearanceTablesTest, ItemRowsLoadByIdAndAMissingIdIsLogged)
{
    m_Assets.Set("AppearanceItemTable", "7\tCap\t301\t2\t3\tcap_07\n9\tBand\t403\t0\t1\tband_09\n");
    ASSERT_TRUE(AppearanceItemTable::get_Instance()->Load());
    Game::AppearanceItemRow* cap = AppearanceItemTable::GetRow(7);
    ASSERT_NE(nullptr, cap);
    EXPECT_EQ("Cap", Utf8(cap->m_Name));
    EXPECT_EQ(301, cap->m_Kind);
    EXPECT_EQ(2, cap->m_KeyA);
    EXPECT_EQ(3, cap->m_KeyB);
    EXPECT_EQ("cap_07", Utf8(cap->m_AssetName));
    EXPECT_EQ(2, AppearanceItemTable::get_Rows()->get_Count());
    EXPECT_EQ("AppearanceItemTable (2 rows)", Utf8(AppearanceItemTable::get_Instance()->Describe()));
    GameLogTesting::Recorder log;
    EXPECT_EQ(nullptr, AppearanceItemTable::GetRow(8));
    ASSERT_EQ(1u, log.Entries().size());
    EXPECT_EQ((std::vector<std::string>{"AppearanceItemTable (2 rows)", "8"}), log.Entries()[0].args);

    AppearanceItemTable::get_Instance()->Clear();
    m_Assets.Set("AppearanceItemTable", "7\tCap\t301\t2\t3\tcap_07\n7\tCap\t301\t2\t3\tcap_07\n");
    EXPECT_NE(std::string::npos, ScriptApiTestSupport::RaisedBy([] { AppearanceItemTable::get_Instance()->Load(); }).find("ArgumentException"))
        << "ids are unique";
    EXPECT_EQ(1, AppearanceItemTable::get_Rows()->get_Count());
    AppearanceItemTable::get_Instance()->Clear();
    m_Assets.Set("AppearanceItemTable", "7\tCap\t301\t2\t3\n");
    EXPECT_NE(std::string::npos, ScriptApiTestSupport::RaisedBy([] { AppearanceItemTable::get_Instance()->Load(); }).find("ArgumentOutOfRangeException"));
    m_Assets.Remove("AppearanceItemTable");
    EXPECT_FALSE(AppearanceItemTable::get_Instance()->Load());
    EXPECT_EQ(0, AppearanceItemTable::get_Rows()->get_Count());
}

TEST_F(AppearanceTablesTest, ModelRowsOfOneIdStayTogetherInFileOrder)
{
    m_Assets.Set("AppearanceModelTable", AppearanceModelLine(5, 1) + AppearanceModelLine(7, 2) + AppearanceModelLine(5, 3) + AppearanceModelLine(5, 4));
    ASSERT_TRUE(AppearanceModelTable::get_Instance()->Load());
    ScriptingListOf<AppearanceModelRow*>* rows = nullptr;
    ASSERT_TRUE(AppearanceModelTable::TryGetRows(5, rows));
    ASSERT_EQ(3, rows->m_Size);
    EXPECT_EQ(1, ScriptListGet(rows, 0)->m_Number);
    EXPECT_EQ(3, ScriptListGet(rows, 1)->m_Number);
    EXPECT_EQ(4, ScriptListGet(rows, 2)->m_Number);
    AppearanceModelRow* row = ScriptListGet(rows, 2);
    EXPECT_EQ("Model4", Utf8(row->m_Name));
    EXPECT_EQ("Prefab4", Utf8(row->m_PrefabName));
    EXPECT_EQ(3, row->m_Slot);
    EXPECT_EQ("A", Utf8(row->m_TextA));
    EXPECT_EQ("B", Utf8(row->m_TextB));
    EXPECT_EQ("n0", Utf8((*row->m_Names)[0]));
    EXPECT_EQ("n6", Utf8((*row->m_Names)[6]));
    EXPECT_EQ(40, (*row->m_Values)[0]);
    EXPECT_EQ(46, (*row->m_Values)[6]);
    EXPECT_EQ(0.5f, (*row->m_Parameters)[0]);
    EXPECT_EQ(17.5f, (*row->m_Parameters)[17]) << "column 38, the last of 39";
    EXPECT_EQ("AppearanceModelTable (2 ids, 4 rows)", Utf8(AppearanceModelTable::get_Instance()->Describe()));

    GameLogTesting::Recorder log;
    EXPECT_FALSE(AppearanceModelTable::TryGetRows(9, rows));
    EXPECT_EQ(nullptr, rows);
    EXPECT_EQ(1u, log.Entries().size());
    EXPECT_EQ(2, AppearanceModelTable::get_Rows()->get_Count());

    AppearanceModelTable::get_Instance()->Clear();
    std::string cut = AppearanceModelLine(6, 1);
    cut = cut.substr(0, cut.rfind('\t')) + "\n";
    m_Assets.Set("AppearanceModelTable", AppearanceModelLine(5, 1) + cut);
    EXPECT_NE(std::string::npos, ScriptApiTestSupport::RaisedBy([] { AppearanceModelTable::get_Instance()->Load(); }).find("ArgumentOutOfRangeException"))
        << "38 columns are one short";
    EXPECT_EQ(1, AppearanceModelTable::get_Rows()->get_Count());
}
}  // namespace
