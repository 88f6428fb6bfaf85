#include <gtest/gtest.h>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Data/FriendTuning.h"
#include "Runtime/Scripting/ScriptCollections.h"

using Game::FriendTuning;

namespace
{
class FriendTuningTest : public ::testing::Test
{
protected:
    void SetUp() override { FriendTuning::s_Instance = nullptr; }
    void TearDown() override { FriendTuning::s_Instance = nullptr; }
};

TEST_F(FriendTuningTest, AnIndexInsideTheValuesAnswersItsValueAndAnyOtherZeroWithALogLine)
{
    auto* values = ScriptListNew<int32_t>(0);
    for (int32_t i = 0; i < 15; ++i)
        ScriptListAdd(values, 10 * i + 1);
    FriendTuning::get_Instance()->SetValues(values);
    struct Case
    {
        int32_t index;
        int32_t value;
        int logLines;
    };
    for (const Case& c : {Case{0, 1, 0}, Case{4, 41, 0}, Case{8, 81, 0}, Case{14, 141, 0}, Case{15, 0, 1}, Case{-1, 0, 1}, Case{1000, 0, 1}})
    {
        GameLogTesting::Recorder log;
        EXPECT_EQ(c.value, FriendTuning::Get(c.index)) << c.index;
        EXPECT_EQ(c.logLines, log.Count(Game::GameLogKind::WarningFormat)) << c.index;
    }
    FriendTuning::get_Instance()->Clear();
    EXPECT_EQ(0, FriendTuning::Get(0)) << "an empty table answers 0";
    FriendTuning::get_Instance()->SetValues(nullptr);
    EXPECT_EQ(0, FriendTuning::get_Instance()->m_Values->m_Size);
}
}  // namespace
