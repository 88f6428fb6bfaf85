#include <gtest/gtest.h>
#include "Game/Data/BlankRecord.h"

namespace
{
TEST(BlankRecordTest, ANewRecordHasZerosAndCodeMinusOne)
{
    Game::BlankRecord* record = ScriptNew<Game::BlankRecord>();
    for (int64_t value : {record->m_A, record->m_B, record->m_C, record->m_D, record->m_E})
        EXPECT_EQ(0, value);
    EXPECT_EQ(-1, record->m_Code) << "-1 stands for no code";
    EXPECT_EQ(0, record->m_Value);
}
}  // namespace
