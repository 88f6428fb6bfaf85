#include <gtest/gtest.h>
#include "Game/Data/ControllerOffsetTable.h"
#include "Game/Data/DataTableTestSupport.h"

namespace
{
using Game::ControllerOffsetTable;
using GameLogTesting::Recorder;

TEST(ControllerOffsetTable, FindsTheFirstRowOfAKeyAndLogsAMiss)
{
    ControllerOffsetTable::get_Instance()->Unload();
    DataTableTesting::ScopedTableAssets assets;
    assets.Set("ControllerOffsetTable", "Rig\t1\t2\t3\t4\t5\t6.5\nRig\t9\t9\t9\t9\t9\t9\nOther\t0\t0\t0\t0\t0\t0\n");
    ASSERT_TRUE(ControllerOffsetTable::get_Instance()->Load());
    Recorder log;
    Game::ControllerOffsetRow* row = ControllerOffsetTable::GetRow(ScriptingStringNew("Rig"));
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(3.0f, row->m_First.z);
    EXPECT_EQ(6.5f, row->m_Second.z);
    EXPECT_EQ(0u, log.Entries().size());
    EXPECT_EQ(nullptr, ControllerOffsetTable::GetRow(ScriptingStringNew("rig"))) << "keys are compared exactly";
    EXPECT_EQ(nullptr, ControllerOffsetTable::GetRow(nullptr));
    EXPECT_EQ(2u, log.Entries().size());
    ControllerOffsetTable::get_Instance()->Unload();
}
}  // namespace
