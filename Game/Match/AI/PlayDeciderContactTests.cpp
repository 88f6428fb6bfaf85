#include <gtest/gtest.h>
#include "Game/Match/AI/testing/DecisionTestSupport.h"

NUVEX_SCRIPT_CLASS(DecisionTesting::Abilities, Game::PlayerAbilities, NUVEX_GAME_ASSEMBLY, "DecisionTesting", "Abilities");
NUVEX_SCRIPT_CLASS(DecisionTesting::Defense, Game::DefenseGroup, NUVEX_GAME_ASSEMBLY, "DecisionTesting", "Defense");
NUVEX_SCRIPT_CLASS(DecisionTesting::Team, Game::MatchTeam, NUVEX_GAME_ASSEMBLY, "DecisionTesting", "Team");

namespace
{
using ActorTesting::FillTable;

// Contact box 0.4 x 0.2 with a sweet spot 0.2 x 0.1 (shares 0.5 and 0.5).
class PlayDeciderContactTest : public DecisionTesting::DecisionFixture
{
protected:
    void SetUp() override
    {
        DecisionFixture::SetUp();
        m_Play = {{1, 0.2f}, {2, 0.1f}, {3, 0.4f}, {4, 0.2f}};
        FillTable<Game::PlayTuning>(m_Play);
    }
    void Play(int32_t index, float value)
    {
        m_Play[index] = value;
        FillTable<Game::PlayTuning>(m_Play);
    }
    std::map<int32_t, float> m_Play;
};

TEST_F(PlayDeciderContactTest, TheBoxEdgeIsInsideAndOnlyTheInnerBoxIsTheSweetSpot)
{
    // Outside the sweet spot the chance is PlayTuning 21 x 100 plus the
    // curve: 0 here, so no hit without the assist.
    struct Case
    {
        float bx, by;
        bool assist;
        bool hit;
        bool sweet;
    };
    const Case cases[] = {
        {0.2f, 0.0f, false, false, false},   // on the box edge, no chance
        {0.2f, 0.0f, true, true, false},     // on the edge with the assist
        {0.21f, 0.0f, true, false, false},   // just outside the box
        {0.0f, 0.11f, true, false, false},   // above the box
        {0.1f, 0.05f, false, true, true},    // sweet-spot corner
        {0.1f, 0.06f, true, true, false},    // just outside the sweet spot
    };
    for (const Case& c : cases)
    {
        m_State->m_AltContactRule = c.assist;
        m_State->m_SweetSpotHit = true;
        EXPECT_EQ(c.hit, m_Decider->TestContact(c.bx, c.by, 0.0f, 0.0f)) << c.bx << ", " << c.by << " assist " << c.assist;
        EXPECT_EQ(c.sweet, m_State->m_SweetSpotHit) << c.bx << ", " << c.by;
    }
}

TEST_F(PlayDeciderContactTest, OutsideTheSweetSpotTheChanceGrowsWithTheBattersFirstAbility)
{
    Play(21, 0.3f);
    FillTable<Game::BattingCurveTable>({{50, 40.0f}, {51, 0.0f}});
    m_BatterAbilities->m_Values[0] = 100.0f;  // top of the scale: +40
    PitchTesting::Randoms().floats = {70.0f, 71.0f};
    EXPECT_TRUE(m_Decider->TestContact(0.15f, 0.0f, 0.0f, 0.0f)) << "70 <= 30 + 40";
    EXPECT_FALSE(m_Decider->TestContact(0.15f, 0.0f, 0.0f, 0.0f)) << "71 > 70";
}

TEST_F(PlayDeciderContactTest, LaunchAngleBySignAndSweetSpot)
{
    Play(41, 10.0f);
    Play(44, 30.0f);
    Play(45, -20.0f);
    Play(48, 50.0f);
    Play(49, -40.0f);
    struct Case
    {
        bool sweet;
        float v;
        float angle;
    };
    const Case cases[] = {
        {true, 0.25f, 20.0f},    // lerp(10, 30, 0.25 / 0.5)
        {true, 0.0f, 10.0f},     // V = 0 takes the positive columns at t = 0
        {true, -0.5f, -20.0f},   // lerp(10, -20, 1)
        {false, 0.5f, 30.0f},    // lerp(10, 50, 0.5)
        {false, -0.25f, -2.5f},  // lerp(10, -40, 0.25)
        {false, 3.0f, 50.0f},    // clamped
    };
    for (const Case& c : cases)
    {
        m_State->m_SweetSpotHit = c.sweet;
        EXPECT_FLOAT_EQ(c.angle, m_Decider->GetLaunchAngle(20.0f, c.v)) << c.sweet << " " << c.v;
    }
}

TEST_F(PlayDeciderContactTest, SprayAngleAddsTimingAndOffsetAndTheOtherHandMirrors)
{
    Play(39, -8.0f);
    Play(40, 6.0f);
    Play(42, 20.0f);
    Play(43, -30.0f);
    Play(46, 40.0f);
    Play(47, -50.0f);
    struct Case
    {
        bool sweet;
        float o, w;
        float angle;
    };
    const Case cases[] = {
        {true, 0.0f, 0.0f, 0.0f},       // O = 0: no timing part; W = 0: positive columns at t = 0
        {true, 0.5f, 0.25f, 13.0f},     // 3 + lerp(0, 20, 0.5)
        {true, -1.0f, -0.5f, -38.0f},   // -8 + -30
        {false, 0.0f, 0.5f, 20.0f},     // lerp(0, 40, 0.5)
        {false, -0.5f, -1.0f, -54.0f},  // -4 - 50
    };
    for (const Case& c : cases)
    {
        m_State->m_SweetSpotHit = c.sweet;
        EXPECT_FLOAT_EQ(c.angle, m_Decider->GetSprayAngle(0, 20.0f, c.o, c.w)) << c.o << " " << c.w;
        EXPECT_FLOAT_EQ(-c.angle, m_Decider->GetSprayAngle(1, 20.0f, c.o, c.w)) << "mirrored";
    }
}

TEST_F(PlayDeciderContactTest, LocationFactorIsOneAimedInsideElseBallTuningTwelve)
{
    FillTable<Game::BallTuning>({{0, 100.0f}, {1, 20.0f}, {12, 0.6f}});
    m_State->PitchTarget = NuvexEngine::Vector2(0.0f, 0.72f);
    EXPECT_EQ(1.0f, m_Decider->GetLocationFactor());
    m_State->PitchTarget = NuvexEngine::Vector2(0.275f, 0.72f);
    EXPECT_EQ(1.0f, m_Decider->GetLocationFactor()) << "on the zone's edge counts as aimed inside";
    m_State->PitchTarget = NuvexEngine::Vector2(0.3f, 0.72f);
    EXPECT_EQ(0.6f, m_Decider->GetLocationFactor());
    FillTable<Game::BallTuning>({{0, 100.0f}, {1, 20.0f}}, 12);
    EXPECT_EQ(0.0f, m_Decider->GetLocationFactor()) << "a table shorter than 13";
}

TEST_F(PlayDeciderContactTest, ResistanceByThePrimarySlots)
{
    FillTable<Game::MatchTuning>({{23, 0.1f}, {24, 0.3f}});
    FillTable<Game::PitchingCurveTable>({{16, 0.2f}, {17, 0.0f}, {18, 0.4f}, {19, 0.0f}});
    const int32_t kinds[8] = {11, 12, 13, 14, 15, 16, 17, 18};
    for (int32_t slot = 0; slot < 8; ++slot)
        m_PitcherAbilities->m_Kinds[slot] = kinds[slot];
    for (int32_t slot = 0; slot < 8; ++slot)
    {
        const bool primary = slot == 0 || slot == 1 || slot == 5 || slot == 6;
        // Stuff 60 is halfway up the scale.
        EXPECT_FLOAT_EQ(primary ? 0.8f : 0.5f, m_Decider->GetPitchResistance(kinds[slot], 60.0f)) << slot;
    }
    EXPECT_FLOAT_EQ(0.5f, m_Decider->GetPitchResistance(99, 60.0f)) << "a kind outside the repertoire";
}

TEST_F(PlayDeciderContactTest, HitPowerIsTheProductOfItsParts)
{
    FillTable<Game::BallTuning>({{0, 100.0f}, {1, 20.0f}, {12, 0.5f}});
    FillTable<Game::MatchTuning>({{24, 0.2f}});
    Play(30, 1.0f);
    Play(31, 3.0f);
    Play(32, 2.0f);
    Play(33, 1.0f);
    Play(35, 1.0f);
    FillTable<Game::BattingCurveTable>({{54, 1.0f}, {55, 1.0f}, {56, 1.0f}, {57, 1.0f}, {60, 1.0f}, {61, 1.0f}});
    m_State->m_SweetSpotHit = true;
    m_State->PitchTarget = NuvexEngine::Vector2(1.0f, 0.72f);
    // resistance 0.8, location 0.5, quality 1, timing lerp(1, 3, 0.75) = 2.5, factor 2.
    EXPECT_FLOAT_EQ(0.8f * 0.5f * 1.0f * 2.5f * 2.0f, m_Decider->GetHitPower(99, 20.0f, 0.5f, 0.0f, 0.0f));
}

TEST_F(PlayDeciderContactTest, ContactQualityLerpsAcrossAndUpAndTheHandPicksTheSide)
{
    Play(33, 1.0f);
    Play(34, 2.0f);
    Play(35, 3.0f);
    Play(36, 4.0f);
    Play(37, 5.0f);
    Play(38, 6.0f);
    std::map<int32_t, float> curve;
    for (int32_t i = 54; i <= 67; ++i)
        curve[i] = 1.0f;
    curve[54] = 0.5f;
    curve[55] = 0.5f;
    FillTable<Game::BattingCurveTable>(curve);
    m_State->m_SweetSpotHit = true;
    // L1 = 0.5; near = 1 (W >= 0, hand 0); h = lerp(0.5, 1, 0.5) = 0.75; v = lerp(0.5, 3, 0.5) = 1.75.
    EXPECT_FLOAT_EQ(0.75f * 1.75f, m_Decider->GetContactQuality(20.0f, 20.0f, 0.25f, 0.25f));
    EXPECT_FLOAT_EQ(0.5f * 0.5f, m_Decider->GetContactQuality(20.0f, 20.0f, 0.0f, -0.25f)) << "a ball below clamps the vertical factor";
    m_Batter->m_Hand = 1;
    // The other side: near = 2; h = lerp(0.5, 2, 0.5) = 1.25.
    EXPECT_FLOAT_EQ(1.25f * 1.75f, m_Decider->GetContactQuality(20.0f, 20.0f, 0.25f, 0.25f));
    m_State->m_SweetSpotHit = false;
    m_Batter->m_Hand = 0;
    // h = lerp(1, 4, (0.75 - 0.5) / 0.5) = 2.5; v = lerp(3, 6, (0.75 - 0.5) / 0.5) = 4.5.
    EXPECT_FLOAT_EQ(2.5f * 4.5f, m_Decider->GetContactQuality(20.0f, 20.0f, 0.75f, 0.75f));
    // W < 0 with hand 0 is the other side: lerp(2, 5, 0.5) = 3.5.
    EXPECT_FLOAT_EQ(3.5f * 4.5f, m_Decider->GetContactQuality(20.0f, 20.0f, -0.75f, 0.75f));
}

TEST_F(PlayDeciderContactTest, AngleFactorBands)
{
    std::map<int32_t, float> play = m_Play;
    for (int32_t i = 50; i <= 61; ++i)
        play[i] = static_cast<float>(i);
    FillTable<Game::PlayTuning>(play);
    struct Case
    {
        float angle;
        float factor;
    };
    const Case cases[] = {{-60.0f, 50.0f}, {-50.0f, 51.0f}, {-45.0f, 51.0f}, {-11.0f, 54.0f}, {-10.0f, 1.0f}, {0.0f, 1.0f},
                          {30.0f, 1.0f},   {35.0f, 55.0f},  {50.0f, 56.0f},  {51.0f, 57.0f},  {90.0f, 60.0f}, {95.0f, 61.0f}};
    for (const Case& c : cases)
        EXPECT_EQ(c.factor, Game::PlayDecider::GetAngleFactor(c.angle)) << c.angle;
    EXPECT_FALSE(m_Decider->IsContactOverride());
}
}  // namespace
