#include <gtest/gtest.h>
#include "Game/Data/FloatListTables.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace
{
TEST(FloatListTables, GetReadsTheListAndZeroOutsideIt)
{
    EXPECT_EQ(0.0f, Game::DecisionTuningTable::Get(0)) << "empty until its text table lands";
    ScriptingListOf<float>* values = Game::DifferenceCurveTable::get_Instance()->m_Values;
    ScriptListAdd(values, 12.5f);
    ScriptListAdd(values, -3.0f);
    EXPECT_EQ(2, Game::DifferenceCurveTable::get_Instance()->get_Count());
    EXPECT_EQ(12.5f, Game::DifferenceCurveTable::Get(0));
    EXPECT_EQ(-3.0f, Game::DifferenceCurveTable::Get(1));
    EXPECT_EQ(0.0f, Game::DifferenceCurveTable::Get(2));
    EXPECT_EQ(0.0f, Game::DifferenceCurveTable::Get(-1));
    EXPECT_EQ(0.0f, Game::AimTuning::Get(1)) << "each table has its own list";
    ScriptListClear(values);
}
}  // namespace
