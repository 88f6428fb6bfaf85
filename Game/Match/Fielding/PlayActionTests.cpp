#include <gtest/gtest.h>
#include "Game/Match/Fielding/PlayAction.h"
#include "Game/Match/Actors/PlayerParts.h"

namespace
{
using Game::PlayAction;
using NuvexEngine::Vector3;

PlayAction* PlayActionOf(int32_t kind, float start, float release, float duration)
{
    PlayAction* action = ScriptNew<PlayAction>();
    action->m_Kind = kind;
    action->m_StartTime = start;
    action->m_ReleaseTime = release;
    action->m_Duration = duration;
    return action;
}

TEST(PlayActionTest, ANewActionIsEmptyAndResetKeepsOnlyTheRunDirection)
{
    PlayAction* action = ScriptNew<PlayAction>();
    EXPECT_EQ(0, action->m_Kind);
    EXPECT_EQ(nullptr, action->m_Holder);
    EXPECT_EQ(0.0f, action->get_Duration());
    EXPECT_FALSE(action->m_UseGivenTime);

    action = PlayActionOf(6, 1.0f, 1.4f, 2.0f);
    action->m_Holder = ScriptNew<Game::FielderMotion>();
    action->m_Receiver = action->m_Holder;
    action->m_Target = 3;
    action->m_SetPause = 0.3f;
    action->m_RelayArrivalTime = 4.0f;
    action->m_UseGivenTime = action->m_WideThrow = action->m_BounceThrow = action->m_QuickRelease = true;
    action->m_Toss = action->m_CatchOnTheRun = action->m_TimedToCover = action->m_OnTheMove = action->m_RunToBase = true;
    action->m_RunDirection = Vector3(0.6f, 0.0f, 0.8f);
    action->Reset();
    EXPECT_EQ(0, action->m_Kind);
    EXPECT_EQ(nullptr, action->m_Holder);
    EXPECT_EQ(nullptr, action->m_Receiver);
    EXPECT_EQ(0, action->m_Target);
    EXPECT_EQ(0.0f, action->m_StartTime + action->m_ReleaseTime + action->m_Duration + action->m_SetPause + action->m_RelayArrivalTime);
    EXPECT_FALSE(action->m_UseGivenTime || action->m_WideThrow || action->m_BounceThrow || action->m_QuickRelease || action->m_Toss ||
                 action->m_CatchOnTheRun || action->m_TimedToCover || action->m_OnTheMove || action->m_RunToBase);
    EXPECT_EQ(Vector3(0.6f, 0.0f, 0.8f), action->m_RunDirection) << "the running direction stays";
}

TEST(PlayActionTest, TheEndIsMeasuredFromTheStartOrFromTheGivenTime)
{
    PlayAction* action = PlayActionOf(6, 4.0f, 4.5f, 2.0f);
    EXPECT_FLOAT_EQ(6.0f, action->GetEndTime(7.0f)) << "from the start";
    action->m_UseGivenTime = true;
    EXPECT_FLOAT_EQ(9.0f, action->GetEndTime(7.0f)) << "from the given time, whatever the start";
}

TEST(PlayActionTest, MovingTheReleaseMovesTheEndWithIt)
{
    PlayAction* action = PlayActionOf(6, 1.0f, 1.5f, 3.0f);
    action->MoveReleaseTime(2.0f);
    EXPECT_FLOAT_EQ(2.0f, action->m_ReleaseTime);
    EXPECT_FLOAT_EQ(3.5f, action->m_Duration);
    EXPECT_FLOAT_EQ(4.5f, action->GetEndTime(0.0f));
    action->MoveReleaseTime(1.0f);
    EXPECT_FLOAT_EQ(2.5f, action->m_Duration) << "an earlier release brings the end forward";
}

// An action ending 1 s after t = 5: the tag's 0.45 s is added unless the
// runner is forced or the action is a base touch.
TEST(PlayActionTest, TheTimeLeftAddsTheTagUnlessForcedOrATouch)
{
    struct Case
    {
        int32_t kind;
        bool forced;
        float left;
    };
    const Case cases[] = {{6, false, 1.45f}, {6, true, 1.0f}, {7, false, 1.45f}, {10, false, 1.45f}, {11, false, 1.0f}, {11, true, 1.0f}};
    for (const Case& c : cases)
    {
        PlayAction* action = PlayActionOf(c.kind, 4.0f, 4.2f, 2.0f);
        action->m_RelayArrivalTime = 6.0f;
        EXPECT_FLOAT_EQ(c.left, action->TimeLeft(c.forced, 5.0f)) << "kind " << c.kind << " forced " << c.forced;
        EXPECT_FLOAT_EQ(c.left, action->RelayTimeLeft(c.forced, 5.0f)) << "relay, kind " << c.kind << " forced " << c.forced;
    }
}
}  // namespace
