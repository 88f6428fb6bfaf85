#include <gtest/gtest.h>
#include "Game/Data/PitchTypeTable.h"

namespace
{
using Game::PitchTypeRow;
using Game::PitchTypeTable;

class PitchTypeTableTest : public ::testing::Test
{
protected:
    void SetUp() override { PitchTypeTable::get_Instance()->Clear(); }
    void TearDown() override { PitchTypeTable::get_Instance()->Clear(); }
    static ScriptingArrayOf<uint8_t>* Bytes(std::initializer_list<uint8_t> values)
    {
        ScriptingArrayOf<uint8_t>* bytes = ScriptNewArray<uint8_t>(static_cast<int32_t>(values.size()));
        int32_t i = 0;
        for (uint8_t v : values)
            (*bytes)[i++] = v;
        return bytes;
    }
};

TEST_F(PitchTypeTableTest, RowsKeepFiveThresholdsAndTheFirstRowOfAnIdAnswers)
{
    PitchTypeTable* table = PitchTypeTable::get_Instance();
    PitchTypeRow* slider = table->AddRow(3, 2, Bytes({10, 20, 30, 40, 50, 60, 70}));
    PitchTypeRow* sinker = table->AddRow(4, 7, Bytes({15}));
    PitchTypeRow* bare = table->AddRow(5, 1, nullptr);
    table->AddRow(3, 6, Bytes({1}));
    EXPECT_EQ(4, table->get_Count());

    EXPECT_EQ(slider, PitchTypeTable::GetRow(3)) << "the first of a repeated id";
    EXPECT_EQ(2, slider->m_BreakDirection);
    ASSERT_EQ(PitchTypeRow::kThresholdCount, slider->m_LevelThresholds->Length()) << "five kept";
    EXPECT_EQ(50, (*slider->m_LevelThresholds)[4]);
    ASSERT_EQ(5, sinker->m_LevelThresholds->Length());
    EXPECT_EQ(15, (*sinker->m_LevelThresholds)[0]);
    EXPECT_EQ(0, (*sinker->m_LevelThresholds)[1]) << "a short list ends at its first 0";
    EXPECT_EQ(0, (*bare->m_LevelThresholds)[0]);

    for (int32_t id : {0, -3, 6})
        EXPECT_EQ(nullptr, PitchTypeTable::GetRow(id)) << id;
    table->Clear();
    EXPECT_EQ(nullptr, PitchTypeTable::GetRow(3));
}
}  // namespace
