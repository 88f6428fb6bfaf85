#include <gtest/gtest.h>
#include <string>
#include "Game/Data/ControllerOffsetTable.h"
#include "Game/Data/DataTableTestSupport.h"

namespace
{
using Game::ControllerOffsetTable;
using GameLogTesting::Recorder;

// One record of the line format: the name, then six floats.
std::string ControllerOffsetRecord(const std::string& name, const std::string& values)
{
    return name + "\n" + values;
}

class ControllerOffsetTableTest : public ::testing::Test
{
protected:
    void SetUp() override { ControllerOffsetTable::get_Instance()->Unload(); }
    void TearDown() override { ControllerOffsetTable::get_Instance()->Unload(); }
    static int32_t Count() { return ControllerOffsetTable::get_Instance()->m_Rows->get_Count(); }
    DataTableTesting::ScopedTableAssets m_Assets;
};

TEST_F(ControllerOffsetTableTest, RecordsOfSevenLinesLoadByNameAndAMissIsLogged)
{
    m_Assets.Set("ControllerOffsetTable", "7\n2\n" + ControllerOffsetRecord("Rig", "1\n2\n3\n4\n5\n6.5\n") +
                                              ControllerOffsetRecord("Other", "0\n0\n0\n-1\n0\n0\n"));
    ASSERT_TRUE(ControllerOffsetTable::get_Instance()->Load());
    EXPECT_EQ(2, Count());
    Recorder log;
    Game::ControllerOffsetRow* row = ControllerOffsetTable::GetRow(ScriptingStringNew("Rig"));
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(1.0f, row->m_First.x);
    EXPECT_EQ(3.0f, row->m_First.z);
    EXPECT_EQ(4.0f, row->m_Second.x);
    EXPECT_EQ(6.5f, row->m_Second.z);
    EXPECT_EQ(-1.0f, ControllerOffsetTable::GetRow(ScriptingStringNew("Other"))->m_Second.x);
    EXPECT_EQ(0u, log.Entries().size());
    EXPECT_EQ(nullptr, ControllerOffsetTable::GetRow(ScriptingStringNew("rig"))) << "names are compared exactly";
    EXPECT_EQ(nullptr, ControllerOffsetTable::GetRow(nullptr));
    EXPECT_EQ(2u, log.Entries().size());
    EXPECT_EQ("ControllerOffsetTable (2 rows)", DataTableTesting::Utf8(ControllerOffsetTable::get_Instance()->Describe()));
}

TEST_F(ControllerOffsetTableTest, ACountOfZeroLoadsAnEmptyTable)
{
    m_Assets.Set("ControllerOffsetTable", "1\n0\n");
    EXPECT_TRUE(ControllerOffsetTable::get_Instance()->Load());
    EXPECT_EQ(0, Count());
}

TEST_F(ControllerOffsetTableTest, BadFilesFailTheLoadKeepingTheRecordsBefore)
{
    const std::string rig = ControllerOffsetRecord("Rig", "1\n2\n3\n4\n5\n6\n");
    const struct
    {
        std::string text;
        int32_t kept;
        const char* what;
    } cases[] = {
        {"", 0, "an empty file"},
        {"1\n", 0, "no count line"},
        {"1\n2\n" + rig, 1, "a file that ends before the second record"},
        {"1\n2\n" + rig + "Arm\n1\n2\n3\n", 1, "a record cut short"},
        {"1\n2\n" + rig + "\n" + ControllerOffsetRecord("Arm", "1\n2\n3\n4\n5\n6\n"), 1, "an empty line before the second record"},
        {"1\n2147483647\n" + rig, 1, "a count far beyond the file: only the lines it holds are read"},
        {"1\n-1\n", 0, "a negative count"},
        {"x\n1\n" + rig, 0, "a first line that is not an integer"},
        {"1\n1\n" + ControllerOffsetRecord("Rig", "1\n2\nthree\n4\n5\n6\n"), 0, "a value that is not a float"},
        {"1\n2\n" + rig + rig, 1, "a repeated name"},
    };
    for (const auto& c : cases)
    {
        ControllerOffsetTable::get_Instance()->Unload();
        m_Assets.Set("ControllerOffsetTable", c.text);
        Recorder log;
        EXPECT_FALSE(ControllerOffsetTable::get_Instance()->Load()) << c.what;
        EXPECT_EQ(c.kept, Count()) << c.what;
        EXPECT_EQ(1, log.Count(Game::GameLogKind::ErrorFormat)) << c.what;
    }
}

TEST_F(ControllerOffsetTableTest, AMissingAssetFailsTheLoadAndKeepsTheTable)
{
    ControllerOffsetTable::get_Instance()->AddRow(
        Game::ControllerOffsetRow::New(ScriptingStringNew("Rig"), NuvexEngine::Vector3(1.0f, 2.0f, 3.0f), NuvexEngine::Vector3(4.0f, 5.0f, 6.0f)));
    EXPECT_FALSE(ControllerOffsetTable::get_Instance()->Load());
    EXPECT_EQ(1, Count());
}
}  // namespace
