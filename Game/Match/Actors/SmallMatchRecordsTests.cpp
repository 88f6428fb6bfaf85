// The preset hit, the pitch mark (the match state's pitch chart entry) and
// the team play mark: their defaults and their resets.
#include <gtest/gtest.h>
#include "Game/Match/Actors/PresetHit.h"
#include "Game/Match/Actors/TeamPlayMark.h"
#include "Game/Match/Model/MatchState.h"

namespace
{
using NuvexEngine::Vector3;

void SmallRecordsExpectNewPresetHit(Game::PresetHit* hit, const char* why)
{
    EXPECT_EQ(Vector3(0.0f, 0.0f, 1.0f), hit->m_HitVector) << why;
    EXPECT_EQ(0.0f, hit->m_HitValueA) << why;
    EXPECT_EQ(0.0f, hit->m_HitDirection) << why;
    EXPECT_EQ(0.0f, hit->m_HitValueB) << why;
    EXPECT_FALSE(hit->m_Active) << why;
    EXPECT_FALSE(hit->m_Suppressed) << why;
}

TEST(SmallMatchRecords, ANewPresetHitPointsForwardAndAResetOneEqualsIt)
{
    Game::PresetHit* hit = ScriptNew<Game::PresetHit>();
    SmallRecordsExpectNewPresetHit(hit, "new");
    hit->m_HitVector = Vector3(0.3f, 0.2f, -1.0f);
    hit->m_HitValueA = 120.0f;
    hit->m_HitDirection = -22.5f;
    hit->m_HitValueB = 0.4f;
    hit->m_Active = true;
    hit->m_Suppressed = true;
    hit->Reset();
    SmallRecordsExpectNewPresetHit(hit, "reset");
}

TEST(SmallMatchRecords, ATeamPlayMarkStartsAtCodeFourAtTheOriginAndResetsThere)
{
    Game::TeamPlayMark* mark = ScriptNew<Game::TeamPlayMark>();
    EXPECT_EQ(4, mark->m_Code);
    EXPECT_EQ(Vector3(0.0f, 0.0f, 0.0f), mark->m_Point);
    EXPECT_FALSE(mark->m_Flag);
    mark->m_Code = 1;
    mark->m_Point = Vector3(19.1f, 0.0f, 19.4f);
    mark->m_Flag = true;
    mark->Reset();
    EXPECT_EQ(4, mark->m_Code);
    EXPECT_EQ(Vector3(0.0f, 0.0f, 0.0f), mark->m_Point);
    EXPECT_FALSE(mark->m_Flag);
}

TEST(SmallMatchRecords, APitchMarkIsEmptyUntilTheStateFillsIt)
{
    Game::PitchChartEntry* mark = ScriptNew<Game::PitchChartEntry>();
    EXPECT_EQ(0, mark->get_Code());
    EXPECT_EQ(0.0f, mark->get_X());
    EXPECT_EQ(0.0f, mark->get_Y());
}
}  // namespace
