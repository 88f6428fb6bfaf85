#include <gtest/gtest.h>
#include "Game/Data/StadiumTable.h"
#include "Game/Data/TuningTables.h"
#include "Game/Match/Actors/ActorTestSupport.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Control/PitchTestSupport.h"
#include "Game/Match/Model/MatchInfo.h"

namespace
{
using Game::MatchRandom;

void MatchRandomExpectPoint(NuvexEngine::Vector3 expected, NuvexEngine::Vector3 actual, const std::string& what)
{
    EXPECT_FLOAT_EQ(expected.x, actual.x) << what;
    EXPECT_FLOAT_EQ(expected.y, actual.y) << what;
    EXPECT_FLOAT_EQ(expected.z, actual.z) << what;
}

void MatchRandomSetBallTuning(float highest, float lowest, float zoneWidth, float zoneHeight, float zoneBottom)
{
    ActorTesting::FillTable<Game::BallTuning>({{0, highest}, {1, lowest}, {3, zoneWidth}, {4, zoneHeight}, {5, zoneBottom}});
}

class MatchRandomTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PitchTesting::InstallRandom();
        ControlTesting::Log().clear();
        MatchRandom::ResetZone();
    }
    void TearDown() override
    {
        MatchRandom::ResetZone();
        Game::BallTuning::get_Instance()->Unload();
        Game::StadiumTable::get_Instance()->Unload();
        Game::MatchContext::s_Info = nullptr;
    }
};

TEST_F(MatchRandomTest, ZoneCellsCountRowsFromTheTopAndPutLinePointsInTheLowerRow)
{
    const struct
    {
        float x, y;
        int32_t cell;
    } cases[] = {
        {0.0f, 0.72f, 4}, {-0.2f, 1.0f, 0}, {0.2f, 0.45f, 8}, {0.0f, 0.82f, 4}, {0.2f, 0.9f, 2}, {-0.2f, 0.5f, 6},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.cell, MatchRandom::GetZoneCell(c.x, c.y)) << c.x << ", " << c.y;
}

TEST_F(MatchRandomTest, ZoneEdgesAreOutsideAndClampKeepsPointsOnTheZone)
{
    EXPECT_TRUE(MatchRandom::IsInZone(0.0f, 0.72f));
    EXPECT_FALSE(MatchRandom::IsInZone(0.275f, 0.72f));
    EXPECT_FALSE(MatchRandom::IsInZone(0.0f, 0.42f));
    EXPECT_FALSE(MatchRandom::IsInZone(0.0f, 1.02f));
    const NuvexEngine::Vector2 clamped = MatchRandom::ClampToZone(-1.0f, 2.0f);
    EXPECT_FLOAT_EQ(-0.275f, clamped.x);
    EXPECT_FLOAT_EQ(1.02f, clamped.y);
}

TEST_F(MatchRandomTest, ReloadZoneTakesWidthHeightAndBottomFromTheBallTuning)
{
    MatchRandomSetBallTuning(100.0f, 0.0f, 0.6f, 0.8f, 0.5f);
    MatchRandom::ReloadZone();
    EXPECT_FLOAT_EQ(-0.3f, MatchRandom::StrikeZone.get_xMin());
    EXPECT_FLOAT_EQ(0.5f, MatchRandom::StrikeZone.get_yMin());
    EXPECT_FLOAT_EQ(0.6f, MatchRandom::StrikeZone.get_width());
    EXPECT_FLOAT_EQ(0.8f, MatchRandom::StrikeZone.get_height());
    MatchRandomExpectPoint(NuvexEngine::Vector3(0.0f, 0.9f, 0.0f), MatchRandom::ZoneCenter, "centre");
}

TEST_F(MatchRandomTest, RandomZonePointDrawsInsideTheZoneInsetByATenth)
{
    PitchTesting::Randoms().floats = {0.1f, 0.9f};
    const NuvexEngine::Vector2 point = MatchRandom::RandomPointInZone();
    EXPECT_FLOAT_EQ(0.1f, point.x);
    EXPECT_FLOAT_EQ(0.9f, point.y);
    EXPECT_EQ("rnd(-0.175,0.175) rnd(0.52,0.92) ", ControlTesting::Log());
}

TEST_F(MatchRandomTest, BasePointsApproachPointsAndOtherCodes)
{
    MatchRandomExpectPoint(NuvexEngine::Vector3(19.1f, 0.0f, 19.4f), MatchRandom::GetBasePosition(1), "first");
    MatchRandomExpectPoint(NuvexEngine::Vector3(0.0f, 0.0f, 38.5f), MatchRandom::GetBasePosition(2), "second");
    MatchRandomExpectPoint(NuvexEngine::Vector3(-19.1f, 0.0f, 19.4f), MatchRandom::GetBasePosition(3), "third");
    MatchRandomExpectPoint(NuvexEngine::Vector3(0.0f, 0.0f, 0.0f), MatchRandom::GetBasePosition(4), "home");
    MatchRandomExpectPoint(NuvexEngine::Vector3(0.0f, 0.0f, 0.0f), MatchRandom::GetBasePoint(4), "home as base 4");
    MatchRandomExpectPoint(NuvexEngine::Vector3(0.0f, 0.0f, 0.0f), MatchRandom::GetBasePoint(7), "no base");
    MatchRandomExpectPoint(NuvexEngine::Vector3(16.0f, 0.0f, 20.0f), MatchRandom::GetBaseApproachPoint(1), "approach first");
    MatchRandomExpectPoint(NuvexEngine::Vector3(0.0f, 0.0f, 2.0f), MatchRandom::GetBaseApproachPoint(4), "approach home");
    MatchRandomExpectPoint(NuvexEngine::Vector3(0.0f, 0.0f, 0.0f), MatchRandom::GetBaseApproachPoint(9), "approach none");
}

TEST_F(MatchRandomTest, DugoutSideFlipsInAMirroredStadium)
{
    MatchRandomExpectPoint(NuvexEngine::Vector3(22.0f, 0.3f, -3.0f), MatchRandom::GetDugoutPoint(true), "no match: home");
    MatchRandomExpectPoint(NuvexEngine::Vector3(-22.0f, 0.3f, -3.0f), MatchRandom::GetDugoutPoint(false), "no match: visitors");

    Game::MatchInfo* info = ScriptNew<Game::MatchInfo>();
    info->m_Rules = ScriptNew<Game::MatchRules>();
    info->m_Rules->m_StadiumId = 7;
    Game::MatchContext::s_Info = info;
    EXPECT_TRUE(MatchRandom::IsStandardStadium()) << "no stadium row";

    Game::StadiumRow* row = ScriptNew<Game::StadiumRow>();
    row->m_Id = 7;
    row->m_Info->m_Mirrored = 1;
    Game::StadiumTable::get_Instance()->m_Map->Add(7, row);
    EXPECT_FALSE(MatchRandom::IsStandardStadium());
    MatchRandomExpectPoint(NuvexEngine::Vector3(-22.0f, 0.3f, -3.0f), MatchRandom::GetDugoutPoint(true), "mirrored: home");
    MatchRandomExpectPoint(NuvexEngine::Vector3(22.0f, 0.3f, -3.0f), MatchRandom::GetDugoutPoint(false), "mirrored: visitors");
}

TEST_F(MatchRandomTest, MoveCodesAndFielderSlots)
{
    const int32_t clear[] = {0, 2, 3, 4, 12, 1, 2, 3, 1, 9};
    const int32_t set[] = {0, 2, 5, 6, 7, 2, 3, 4, 1, 9};
    for (int32_t code = 0; code <= 9; ++code)
    {
        EXPECT_EQ(clear[code], MatchRandom::MapMoveCode(code, false)) << code;
        EXPECT_EQ(set[code], MatchRandom::MapMoveCode(code, true)) << code;
    }
    EXPECT_EQ(-3, MatchRandom::MapMoveCode(-3, true));
    EXPECT_EQ(0, MatchRandom::ToFielderSlot(1));
    EXPECT_EQ(9, MatchRandom::ToFielderSlot(9));
    EXPECT_EQ(1, MatchRandom::ToFielderSlot(12));
    EXPECT_EQ(0, MatchRandom::ToFielderSlot(13));
    EXPECT_TRUE(MatchRandom::IsInfieldPosition(6));
    EXPECT_FALSE(MatchRandom::IsInfieldPosition(7));
}

TEST_F(MatchRandomTest, InverseLerpClampsUnlessAskedAndGivesTheRawValue)
{
    float raw = 0.0f;
    EXPECT_FLOAT_EQ(1.0f, MatchRandom::InverseLerp(2.0f, 4.0f, 5.0f, false, raw));
    EXPECT_FLOAT_EQ(1.5f, raw);
    EXPECT_FLOAT_EQ(1.5f, MatchRandom::InverseLerp(2.0f, 4.0f, 5.0f, true));
    EXPECT_FLOAT_EQ(0.0f, MatchRandom::InverseLerp(2.0f, 4.0f, 1.0f, false));
}

TEST_F(MatchRandomTest, AbilityLerpGivesExactEndsAtAndBeyondTheScale)
{
    MatchRandomSetBallTuning(100.0f, 20.0f, 0.55f, 0.6f, 0.42f);
    const float from = 1.5f;
    const float to = 3.25f;
    for (float ability : {-5.0f, 20.0f})
        EXPECT_EQ(from, MatchRandom::LerpByAbility(from, to, ability)) << ability;
    for (float ability : {100.0f, 140.0f})
        EXPECT_EQ(to, MatchRandom::LerpByAbility(from, to, ability)) << ability;
    EXPECT_FLOAT_EQ(2.375f, MatchRandom::LerpByAbility(from, to, 60.0f));
    float raw = 0.0f;
    EXPECT_FLOAT_EQ(1.0f, MatchRandom::AbilityFactor(140.0f, raw));
    EXPECT_FLOAT_EQ(1.5f, raw);
}

TEST_F(MatchRandomTest, ChanceNeverHoldsForZeroAndHoldsForADrawAtMostThePercent)
{
    EXPECT_FALSE(MatchRandom::Chance(0.0f));
    EXPECT_EQ("", ControlTesting::Log()) << "no draw for 0";
    PitchTesting::Randoms().floats = {100.0f, 50.0f, 50.5f};
    EXPECT_TRUE(MatchRandom::Chance(100.0f));
    EXPECT_TRUE(MatchRandom::Chance(50.0f));
    EXPECT_FALSE(MatchRandom::Chance(50.0f));
    EXPECT_EQ("rnd(0,100) rnd(0,100) rnd(0,100) ", ControlTesting::Log());
}
}  // namespace
