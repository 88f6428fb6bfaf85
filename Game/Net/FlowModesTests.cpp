#include <gtest/gtest.h>
#include "Game/Net/FlowModes.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
TEST(FlowModes, TheFactoryMakesModesFourToSixWithTheirOwnerAndReleaseDropsIt)
{
    ScriptingObject* owner = ScriptNew<Game::NetValuePair>();
    for (int32_t id = 1; id <= 11; ++id)
    {
        Game::FlowMode* mode = Game::FlowModeFactory::Create(owner, id);
        if (id < 4 || id > 6)
        {
            EXPECT_EQ(nullptr, mode) << id;
            continue;
        }
        ASSERT_NE(nullptr, mode) << id;
        EXPECT_EQ(id, mode->ModeId());
        EXPECT_EQ(owner, mode->get_Owner());
        mode->Release();
        EXPECT_EQ(nullptr, mode->get_Owner());
        EXPECT_EQ(id, mode->ModeId()) << "the id stays after release";
    }
}

TEST(FlowModes, ThePlainPairStartsAtOneAndFive)
{
    Game::NetValuePair* pair = ScriptNew<Game::NetValuePair>();
    EXPECT_EQ(1, pair->m_First);
    EXPECT_EQ(5, pair->m_Second);
}
}  // namespace
