#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include "Game/Core/GameOptions.h"
#include "Game/Data/FloatListTables.h"
#include "Game/Match/AI/testing/DecisionTestSupport.h"
#include "Game/Match/Actors/PresetHit.h"
#include "Game/Match/Ball/BallFlight.h"
#include "Game/Match/Ball/MatchBall.h"
#include "Game/Match/Ball/TrajectoryBuilder.h"
#include "Game/Match/Control/MatchParts.h"
#include "Game/Match/Control/PlayStateMachine.h"
#include "Game/Match/Fielding/CatchPlan.h"
#include "Game/Match/Stage/testing/StageTestSupport.h"
#include "Game/UI/GameUtil.h"
#include "ScriptApi/Core/PlayerPrefs.h"

// The contact resolution of the defence group over the computer decisions'
// fixture (a batter and a pitcher with abilities set by the test, the
// decider as the batting model): a ball whose pitch point and built path
// the test gives, recording runners, fielders and play states, and scripted
// draws that log their bounds ("rnd(min,max)").
namespace ContactTesting
{
using ControlTesting::Log;
using ControlTesting::Note;
using NuvexEngine::Vector3;

class Ball : public Game::MatchBall
{
public:
    Vector3 m_Point;
    // The first landing point of the path every launch leaves (its other
    // flights empty), and whether that flight carries the first mark.
    Vector3 m_Landing;
    bool m_MarkAtFirst;
    Vector3 PitchPointAt(float progress) override
    {
        Note("pitchAt(" + PitchTesting::Num(progress) + ")");
        return m_Point;
    }
    void Launch(bool curveOn, Vector3 point, float pitchDeg, float yawDeg, float speed, float curveYaw, float curveParam) override
    {
        Note("launch(" + std::string(curveOn ? "1" : "0") + "," + PitchTesting::Num(point.z) + "," + PitchTesting::Num(pitchDeg) + "," +
             PitchTesting::Num(yawDeg) + "," + PitchTesting::Num(speed) + "," + PitchTesting::Num(curveYaw) + "," + PitchTesting::Num(curveParam) + ")");
        for (int32_t i = 0; i < 4; ++i)
        {
            Game::BallFlight* flight = m_Trajectory->GetFlight(i);
            flight->m_HasFlight = i == 0;
            flight->m_FirstMark = i == 0 && m_MarkAtFirst;
            flight->m_SecondMark = false;
            flight->m_LandingPoint = i == 0 ? m_Landing : Vector3(0, 0, 0);
        }
    }
    void Start() override { Note("start"); }
};

// The defence group with the fixture's players by position; its foul
// judgement answers what the test set (-1: the group's own judgement).
class Defense : public DecisionTesting::Defense
{
public:
    int32_t m_FoulAnswer;
    bool IsFoulAt(int32_t index) override
    {
        Note("foul(" + std::to_string(index) + ")");
        return m_FoulAnswer < 0 ? DefenseGroup::IsFoulAt(index) : m_FoulAnswer == 1;
    }
};

class Fielders : public PitchTesting::Fielders
{
public:
    void OnBallInPlay() override { Note("fielders.inplay"); }
};

class States : public Game::PlayStateMachine
{
public:
    void ChangeState(int32_t state, bool) override { Note("state(" + std::to_string(state) + ")"); }
};
}  // namespace ContactTesting

NUVEX_SCRIPT_CLASS(ContactTesting::Ball, Game::MatchBall, NUVEX_GAME_ASSEMBLY, "ContactTesting", "Ball");
NUVEX_SCRIPT_CLASS(ContactTesting::Defense, DecisionTesting::Defense, NUVEX_GAME_ASSEMBLY, "ContactTesting", "Defense");
NUVEX_SCRIPT_CLASS(ContactTesting::Fielders, PitchTesting::Fielders, NUVEX_GAME_ASSEMBLY, "ContactTesting", "Fielders");
NUVEX_SCRIPT_CLASS(ContactTesting::States, Game::PlayStateMachine, NUVEX_GAME_ASSEMBLY, "ContactTesting", "States");

namespace ContactTesting
{
using ActorTesting::FillTable;

// The ability scale runs from 20 to 100: at 100 every L(k) is DT[k], at 20
// DT[k+1]. The default zone spans x -0.275 to 0.275 and y 0.42 to 1.02
// (default aim y 0.72). Pitch speed 0.5 and swing delay 0.2: the
// automatic contact time 0.17 / 0.5 + 0.2 = 0.54, the aimed one
// 0.055 / 0.5 + 0.2 = 0.31.
class DefenseGroupContactTest : public DecisionTesting::DecisionFixture
{
protected:
    void SetUp() override
    {
        DecisionFixture::SetUp();
        Log().clear();
        Game::GameUtil* util = Game::GameUtil::get_Instance();
        m_SavedFactors[0] = util->FactorA;
        m_SavedFactors[1] = util->FactorB;
        util->FactorA = 0.055f;
        util->FactorB = 0.17f;
        m_Ball = ScriptNew<Ball>();
        m_Ball->m_Trajectory = ScriptNew<Game::TrajectoryBuilder>();
        m_Ball->m_Landing = Vector3(0, 0, 40);
        m_Controller->m_Ball = m_Ball;
        m_Group = ScriptNew<Defense>();
        m_Group->Construct(m_Controller);
        m_Group->ClearPlayers();
        m_Group->m_Players[10] = m_Batter;
        m_Group->m_Players[1] = m_Pitcher;
        m_Group->m_FoulAnswer = 0;
        m_Controller->m_Defense = m_Group;
        m_Controller->m_Decider = m_Decider;
        m_Controller->m_Running = ScriptNew<PitchTesting::Running>();
        m_Controller->m_Fielders = ScriptNew<Fielders>();
        m_Controller->m_PlayStates = ScriptNew<States>();
        m_Controller->m_IdleHint = ScriptNew<Game::IdleHintTimer>();
        m_Controller->m_PresetHit = ScriptNew<Game::PresetHit>();
        m_State->m_PitchSpeed = 0.5f;
        m_State->m_SwingDelay = 0.2f;
        m_State->m_PitchAim = 0;
        m_State->PitchTarget = NuvexEngine::Vector2(0.0f, 0.72f);
        m_BatterAbilities->m_Values[1] = 100.0f;
        // The contact box 0.4 x 0.2, its sweet spot 0.2 x 0.1.
        m_Play = {{1, 0.2f}, {2, 0.1f}, {3, 0.4f}, {4, 0.2f}};
        FillTable<Game::PlayTuning>(m_Play);
        FillTable<Game::BattingCurveTable>({});
        FillTable<Game::DecisionTuningTable>({}, 4);
    }
    void TearDown() override
    {
        Game::GameUtil* util = Game::GameUtil::get_Instance();
        util->FactorA = m_SavedFactors[0];
        util->FactorB = m_SavedFactors[1];
        Game::DecisionTuningTable::get_Instance()->Unload();
        Game::DifferenceCurveTable::get_Instance()->Unload();
        DecisionFixture::TearDown();
    }
    void Play(int32_t index, float value)
    {
        m_Play[index] = value;
        FillTable<Game::PlayTuning>(m_Play);
    }
    void Draws(std::initializer_list<float> values) { PitchTesting::Randoms().floats = values; }

    Ball* m_Ball = nullptr;
    Defense* m_Group = nullptr;
    std::map<int32_t, float> m_Play;
    float m_SavedFactors[2] = {};
};

TEST_F(DefenseGroupContactTest, TheTimingClassHasItsLowerEdgesInside)
{
    const std::pair<float, int32_t> cases[] = {{-1.0f, 0}, {0.0499f, 0}, {0.05f, 1}, {0.3999f, 1}, {0.4f, 2}, {0.5999f, 2},
                                               {0.6f, 3},  {0.9499f, 3}, {0.95f, 4}, {1.7f, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(c.second, Game::DefenseGroup::ClassifySwingTiming(c.first)) << c.first;
}

TEST_F(DefenseGroupContactTest, ABusyBallIsLeftAlone)
{
    m_Ball->m_State = 2;
    m_Group->ResolveContact();
    m_Group->ResolveContactAt(0.0f, 0.7f);
    EXPECT_EQ("", Log());
    EXPECT_FALSE(m_State->m_Swung);
}

TEST_F(DefenseGroupContactTest, AHitBatterEndsTheResolutionWithCodeThreeAndNoBattedBall)
{
    m_State->m_PitchAim = 1;
    m_State->m_Contact = true;
    m_Group->ResolveContact();
    EXPECT_EQ("", Log()) << "no pitch point, no path";
    EXPECT_TRUE(m_State->m_HitByPitch);
    EXPECT_TRUE(m_State->m_Swung) << "the contact is resolved";
    EXPECT_FALSE(m_State->m_Contact);
    EXPECT_EQ(3, m_State->m_SituationCode);

    // The aimed swing takes a fixed pitch's outcome instead.
    Game::PresetHit* preset = m_Controller->m_PresetHit;
    preset->m_Enabled = true;
    preset->m_PitchSet = true;
    preset->m_PitchHitByPitch = false;
    m_Ball->m_Point = Vector3(3.0f, 3.0f, 0.0f);
    m_Group->ResolveContactAt(0.0f, 0.7f);
    EXPECT_FALSE(m_State->m_HitByPitch) << "the fixed value overrides aim 1";
    EXPECT_EQ("pitchAt(0.31) ", Log());

    Log().clear();
    m_State->m_PitchAim = 0;
    preset->m_PitchHitByPitch = true;
    m_Group->ResolveContactAt(0.0f, 0.7f);
    EXPECT_TRUE(m_State->m_HitByPitch);
    EXPECT_EQ("", Log());
}

TEST_F(DefenseGroupContactTest, TheAutomaticSwingLetsAPitchOutsideTheZoneGo)
{
    struct Case
    {
        float x, y;
        bool swung;
    };
    const Case cases[] = {{-0.275f, 0.42f, true}, {0.27f, 1.01f, true}, {0.275f, 0.7f, false}, {0.0f, 1.02f, false},
                          {-0.28f, 0.7f, false},  {0.0f, 0.41f, false}};
    for (const Case& c : cases)
    {
        Log().clear();
        m_State->m_Contact = false;
        m_Ball->m_Point = Vector3(c.x, c.y, 0.1f);
        m_Group->ResolveContact();
        EXPECT_EQ(c.swung, m_State->m_Contact) << c.x << ", " << c.y;
        EXPECT_EQ(0u, Log().find("pitchAt(0.54) ")) << Log();
    }
}

TEST_F(DefenseGroupContactTest, TheAutomaticSwingDrawsItsNormalRangesAndTheWeakBall)
{
    // FT 12 to 18 and the curve entries at the top of the scale.
    for (const auto& [index, value] : std::map<int32_t, float>{{12, 40.0f}, {13, 30.0f}, {14, -30.0f}, {15, 50.0f}, {16, 20.0f}, {17, -5.0f}, {18, 10.0f}})
        Play(index, value);
    FillTable<Game::BattingCurveTable>({{16, -8.0f}, {18, 4.0f}, {20, -4.0f}, {22, 2.0f}, {24, 1.0f}, {26, -1.0f}, {28, 5.0f}});
    m_Ball->m_Point = Vector3(0.1f, 0.9f, 0.3f);

    // Speed, the weak-ball chance (16 > 15), side, spray, launch (high pitch).
    Draws({35.0f, 16.0f, 60.0f, 12.0f, 33.0f});
    m_Group->ResolveContact();
    EXPECT_EQ("pitchAt(0.54) rnd(32,40) rnd(0,100) rnd(0,100) rnd(-4,-30) rnd(21,52) launch(0,0.3,33,12,35,0,0) foul(-1) start ", Log());
    EXPECT_TRUE(m_State->m_Contact);
    EXPECT_TRUE(m_State->m_BattedBallReady);
    EXPECT_TRUE(m_State->m_BallHit);
    EXPECT_FALSE(m_State->m_LaunchFlag) << "not aimed";
    EXPECT_EQ(35.0f, m_State->m_LaunchC);
    EXPECT_EQ(35.0f, m_State->m_ExitSpeed);
    EXPECT_EQ(0.0f, m_State->m_LaunchD);
    EXPECT_EQ(0.0f, m_State->m_LaunchE);
    EXPECT_EQ(10, m_State->m_SituationCode);
    EXPECT_FLOAT_EQ(40.0f, m_State->m_HitDistance);

    // The low pitch's launch range, the first spray side.
    Log().clear();
    m_Ball->m_State = 0;
    m_Ball->m_Point = Vector3(0.1f, 0.6f, 0.3f);
    Draws({35.0f, 16.0f, 50.0f, 12.0f, 3.0f});
    m_Group->ResolveContact();
    EXPECT_NE(std::string::npos, Log().find("rnd(4,30) rnd(-6,21)")) << Log();

    // The weak ball: no spray or launch draw.
    Log().clear();
    Draws({35.0f, 15.0f});
    m_Group->ResolveContact();
    EXPECT_EQ("pitchAt(0.54) rnd(32,40) rnd(0,100) launch(0,0.3,-10,-60,35,0,0) foul(-1) start ", Log());
}

TEST_F(DefenseGroupContactTest, TheAimCoveringThePitchUsesItsOwnRanges)
{
    for (const auto& [index, value] : std::map<int32_t, float>{{6, 45.0f}, {7, 25.0f}, {8, -25.0f}, {9, 40.0f}, {10, 15.0f}, {11, 0.0f}})
        Play(index, value);
    FillTable<Game::BattingCurveTable>({{4, -5.0f}, {6, 3.0f}, {8, -3.0f}, {10, 2.0f}, {12, 1.0f}, {14, -2.0f}});
    m_State->m_AltContactRule = true;
    m_Ball->m_Point = Vector3(0.0f, 0.8f, 0.0f);
    Draws({44.0f, 60.0f, -20.0f, 20.0f});
    m_Group->ResolveContact();
    EXPECT_EQ("pitchAt(0.54) rnd(40,45) rnd(0,100) rnd(-3,-25) rnd(16,42) launch(0,0,20,-20,44,0,0) foul(-1) start ", Log());
    Log().clear();
    m_Ball->m_Point = Vector3(0.0f, 0.5f, 0.0f);
    Draws({44.0f, 50.0f, 5.0f, 5.0f});
    m_Group->ResolveContact();
    EXPECT_NE(std::string::npos, Log().find("rnd(3,25) rnd(-2,16)")) << Log();
}

TEST_F(DefenseGroupContactTest, AnEnabledOverrideWithholdsOrReplacesTheAutomaticHit)
{
    m_Ball->m_Point = Vector3(0.0f, 0.8f, 0.0f);
    Game::PresetHit* preset = m_Controller->m_PresetHit;
    preset->m_Enabled = true;
    preset->m_NoHit = true;
    m_Group->ResolveContact();
    EXPECT_FALSE(m_State->m_Contact);
    EXPECT_EQ(std::string::npos, Log().find("launch")) << Log();

    Log().clear();
    preset->m_NoHit = false;
    preset->m_Active = true;
    preset->m_HitVector = Vector3(0.1f, 0.7f, 0.25f);
    preset->m_HitValueA = 28.0f;
    preset->m_HitDirection = -12.0f;
    preset->m_HitValueB = 150.0f;
    m_Group->ResolveContact();
    EXPECT_NE(std::string::npos, Log().find("launch(0,0.25,28,-12,150,0,0)")) << Log();
    EXPECT_EQ(0.1f, m_State->m_BatContactPoint.x);

    // Disabled, the record is not read.
    Log().clear();
    preset->m_Enabled = false;
    m_Group->ResolveContact();
    EXPECT_EQ(std::string::npos, Log().find("launch(0,0.25,28")) << Log();
}

TEST_F(DefenseGroupContactTest, TheAimedSwingClassifiesItsTimingAndMissesOutsideTheBox)
{
    // Window 0.5 to 1.5 in depth.
    FillTable<Game::BallTuning>({{0, 100.0f}, {1, 20.0f}, {8, 0.5f}, {9, 1.5f}});
    m_Ball->m_Point = Vector3(0.0f, 0.7f, 0.55f);
    m_Group->ResolveContactAt(0.3f, 0.7f);
    EXPECT_EQ(1, m_State->m_SwingTimingClass) << "J = 0.05 exactly";
    EXPECT_TRUE(m_State->m_SwingMissed);
    EXPECT_FALSE(m_State->m_Contact);
    EXPECT_EQ("pitchAt(0.31) ", Log());

    m_Ball->m_Point = Vector3(0.0f, 0.7f, 1.45f);
    m_Group->ResolveContactAt(0.3f, 0.7f);
    EXPECT_EQ(4, m_State->m_SwingTimingClass) << "J = 0.95";
}

TEST_F(DefenseGroupContactTest, EarlyAndLateSwingsMeetOnlyInTheOuterBandsAndAlwaysMisHit)
{
    // Window 0.5 to 1.5 in depth; early (the ball not there yet) band 0 to
    // 0.5 (BT 7 to 6), late band 1.5 to 2 (BT 11 to 10). The mis-hit's
    // launch when the draw is at most FT 23 x 100 = 40.
    FillTable<Game::BallTuning>({{0, 100.0f}, {1, 20.0f}, {6, 0.5f}, {7, 0.0f}, {8, 0.5f}, {9, 1.5f}, {10, 2.0f}, {11, 1.5f}});
    Play(23, 0.4f);
    Play(24, 60.0f);
    Play(25, 70.0f);
    struct Case
    {
        float depth;
        bool met;
    };
    // J = depth - 0.5, O = 2J - 1.
    const Case cases[] = {{1.8f, true}, {2.1f, false}, {0.2f, true}, {-0.1f, false}, {1.0f, true}};
    for (const Case& c : cases)
    {
        Log().clear();
        m_State->m_Contact = false;
        m_Ball->m_Point = Vector3(0.0f, 0.7f, c.depth);
        Draws({10.0f, 65.0f});
        m_Group->ResolveContactAt(0.0f, 0.7f);
        EXPECT_EQ(c.met, m_State->m_Contact) << c.depth;
        const bool outside = c.depth > 1.5f || c.depth < 0.5f;
        if (c.met)
            EXPECT_EQ(outside, Log().find("rnd(60,70)") != std::string::npos) << c.depth << ": " << Log();
    }
}

TEST_F(DefenseGroupContactTest, TheComputersAimMovesFromTheDefaultAimByTheContactTime)
{
    FillTable<Game::BallTuning>({{0, 100.0f}, {1, 20.0f}, {8, 0.5f}, {9, 1.5f}});
    m_Away->m_AutoPlay = 1;
    m_Away->m_Controller = m_Controller;
    m_State->m_AutoPlayAllowed = true;
    // t = 0.31: from (0, 0.72) towards (0.1, 0.82) by 0.31.
    m_State->m_SwingCursor = NuvexEngine::Vector2(0.1f, 0.82f);
    m_State->m_SwingTiming = 1.0f;
    m_Ball->m_Point = Vector3(0.031f, 0.751f, 2.5f);
    m_Group->ResolveContactAt(-5.0f, -5.0f);
    EXPECT_NEAR(0.031f, m_State->m_SwingPoint.x, 1e-5f);
    EXPECT_NEAR(0.751f, m_State->m_SwingPoint.y, 1e-5f);
    EXPECT_FALSE(m_State->m_SwingMissed) << "the given point is not used";
    EXPECT_TRUE(m_State->m_Contact) << "the timing comes from the planned depth, not from the pitch's";
    EXPECT_EQ(4, m_State->m_SwingTimingClass) << "the class stays the pitch's";
}

TEST_F(DefenseGroupContactTest, TheAimedSpeedTakesTheAimHitThePowerBonusAndTheAngleBand)
{
    // A swing right on the ball in the middle of the window: W = V = O = 0.
    FillTable<Game::BallTuning>({{0, 100.0f}, {1, 20.0f}, {8, 0.5f}, {9, 1.5f}});
    Play(30, 2.0f);
    Play(31, 2.0f);
    Play(32, 10.0f);
    FillTable<Game::BattingCurveTable>({{54, 1.0f}, {55, 1.0f}, {2, 0.5f}, {3, 0.5f}});
    m_BatterAbilities->m_Values[3] = 60.0f;
    m_BatterAbilities->m_Values[4] = 60.0f;
    m_Ball->m_Point = Vector3(0.0f, 0.7f, 1.0f);
    auto speed = [&]() {
        m_Ball->m_State = 0;
        m_Group->ResolveContactAt(0.0f, 0.7f);
        return m_State->m_LaunchC;
    };
    const float base = speed();
    EXPECT_FLOAT_EQ(20.0f, base) << "quality 1 x timing 2 x 10";

    // The pitch's slot group picks the bonus percentage: kind 0 lies in
    // slot 0 of the pitcher's repertoire (the first group, entry 2).
    FillTable<Game::DecisionTuningTable>({{0, -100.0f}, {1, 100.0f}, {2, 50.0f}, {3, 10.0f}}, 4);
    std::map<int32_t, float> curve;
    for (int32_t i = 0; i <= 200; ++i)
        curve[i] = 20.0f;
    FillTable<Game::DifferenceCurveTable>(curve, 201);
    EXPECT_FLOAT_EQ(base * 1.1f, speed()) << "1 + 50 x 0.01 x 0.2";
    m_PitcherAbilities->m_Kinds[0] = 7;
    m_PitcherAbilities->m_Kinds[1] = 7;
    EXPECT_FLOAT_EQ(base * 1.02f, speed()) << "slot 2, the other group: entry 3";

    m_State->m_AltContactRule = true;
    Play(5, 1.0f);
    EXPECT_FLOAT_EQ(base * 1.02f * 1.5f, speed()) << "FT 5 + L(2)";
}

TEST_F(DefenseGroupContactTest, AnAimedFixedHitSkipsTheSwingAndABackwardBallMirrorsItsSpray)
{
    Game::PresetHit* preset = m_Controller->m_PresetHit;
    preset->m_Enabled = true;
    preset->m_Active = true;
    preset->m_HitVector = Vector3(0.0f, 0.8f, 0.4f);
    preset->m_HitValueB = 90.0f;
    preset->m_HitValueA = 120.0f;
    m_State->m_OverrideHitUsed = true;
    const std::pair<float, float> cases[] = {{30.0f, -30.0f}, {100.0f, -80.0f}, {-100.0f, 80.0f}, {-30.0f, 30.0f}};
    for (const auto& c : cases)
    {
        m_Ball->m_State = 0;
        preset->m_HitDirection = c.first;
        m_Ball->m_Point = Vector3(5.0f, 5.0f, 9.0f);
        m_Group->ResolveContactAt(-5.0f, -5.0f);
        EXPECT_TRUE(m_State->m_Contact) << "no contact test for a fixed hit";
        EXPECT_FLOAT_EQ(c.second, m_State->m_LaunchB) << c.first;
        EXPECT_TRUE(m_State->m_LaunchFlag) << "aimed";
    }
    EXPECT_FALSE(m_State->m_OverrideHitUsed);
    EXPECT_EQ(0.4f, m_State->m_BatContactPoint.z);
}

TEST_F(DefenseGroupContactTest, TheFinishJudgesTheBuiltPathAndSetsTheSituation)
{
    m_Ball->m_Point = Vector3(0.0f, 0.8f, 0.0f);
    struct Case
    {
        int32_t foulAnswer;
        Vector3 landing;
        bool markAtFirst;
        bool tactic;
        int32_t strikes;
        bool foul;
        int32_t code;
    };
    const Case cases[] = {
        {0, Vector3(3, 0, 4), false, false, 0, false, 10},  {1, Vector3(3, 0, 4), false, false, 0, true, 13},
        {1, Vector3(3, 0, 4), false, true, 2, true, 7},     {1, Vector3(3, 0, 4), false, true, 1, true, 13},
        {0, Vector3(3, 0, 4), true, false, 0, false, 12},
        // The group's own judgement: a first landing behind home plate is
        // foul, however small the spray.
        {-1, Vector3(0.5f, 0, -1), false, false, 0, true, 13},
    };
    for (const Case& c : cases)
    {
        m_Ball->m_State = 0;
        m_Group->m_FoulAnswer = c.foulAnswer;
        m_Ball->m_Landing = c.landing;
        m_Ball->m_MarkAtFirst = c.markAtFirst;
        m_State->m_TacticFlag = c.tactic;
        m_State->m_Strikes = c.strikes;
        m_Group->ResolveContact();
        EXPECT_EQ(c.foul, m_State->m_Foul) << c.code;
        EXPECT_EQ(c.code, m_State->m_SituationCode) << c.foulAnswer << " tactic " << c.tactic << " strikes " << c.strikes;
        EXPECT_FLOAT_EQ(c.landing.get_magnitude(), m_State->m_HitDistance);
    }
}

TEST_F(DefenseGroupContactTest, AfterContactLaunchesOnlyABallInPlayAndFlagsACatchOnTheFly)
{
    m_Group->AfterContact();
    EXPECT_EQ("", Log());

    m_State->m_Contact = true;
    m_State->m_SituationCode = 10;
    m_State->m_LaunchFlag = true;
    m_State->m_BatContactPoint = Vector3(0, 0.7f, 0.2f);
    m_State->m_LaunchA = 25.0f;
    m_State->m_LaunchB = 5.0f;
    m_State->m_LaunchC = 120.0f;
    m_Group->AfterContact();
    EXPECT_EQ("launch(1,0.2,25,5,120,0,0) fielders.inplay start ", Log());
    EXPECT_EQ(10, m_State->m_SituationCode) << "no catch plan";

    Game::CatchPlan* plan = ScriptNew<Game::CatchPlan>();
    plan->m_Choice = ScriptNew<Game::CatchChoice>();
    m_Controller->m_Fielders->m_CatchPlan = plan;
    struct Case
    {
        bool active;
        bool onTheFly;
        int32_t code;
    };
    const Case cases[] = {{true, true, 6}, {true, false, 10}, {false, true, 10}};
    for (const Case& c : cases)
    {
        m_State->m_SituationCode = 10;
        plan->m_Active = c.active;
        plan->m_Choice->m_OnTheFly = c.onTheFly;
        m_Group->AfterContact();
        EXPECT_EQ(c.code, m_State->m_SituationCode) << c.active << c.onTheFly;
    }
}

TEST_F(DefenseGroupContactTest, TheBattedBallHandlerSavesAFairBallAndTellsTheRunners)
{
    // The stage tests' preference stores: a binding keeps the first native
    // it resolves for the whole executable, so every test shares them.
    StageTesting::InstallPreferences();
    StageTesting::InstallFloatPreferences();
    m_Controller->m_ModeSlot = ScriptNew<Game::PlayModeSlot>();
    auto* mode = ScriptNew<ControlTesting::RecordingMode>();
    mode->m_Kind = 3;
    m_Controller->m_ModeSlot->m_Mode = mode;
    m_Controller->m_Fielders->m_PlanCode = 7;
    m_Batter->m_PlayerId = 4711;

    m_Group->PlayBattedBall(m_Batter);
    EXPECT_EQ("", Log()) << "no ball in play";
    m_State->m_Contact = true;
    m_State->m_HitByPitch = true;
    m_Group->PlayBattedBall(m_Batter);
    EXPECT_EQ("", Log()) << "a hit batter";

    m_State->m_HitByPitch = false;
    m_State->m_BatContactPoint = Vector3(0.1f, 0.7f, 0.2f);
    m_State->m_LaunchA = 25.0f;
    m_State->m_LaunchB = -5.0f;
    m_State->m_LaunchC = 120.0f;
    m_Ball->m_Landing = Vector3(0, 0, 60);
    m_Group->PlayBattedBall(m_Batter);
    EXPECT_EQ("launch(0,0.2,25,-5,120,0,0) running.foul(0,7) state(22) ", Log());
    EXPECT_FLOAT_EQ(60.0f, m_State->m_HitDistance);
    ScriptingStringPtr prefix = Game::MatchController::PlayModeName(3);
    EXPECT_EQ("Mode3", ScriptingStringToUtf8(prefix));
    EXPECT_EQ(4711, Game::GameOptions::LoadBattedBallBatter(prefix));
    Vector3 point;
    float launch = 0, spray = 0, speed = 0;
    ASSERT_TRUE(Game::GameOptions::LoadBattedBall(prefix, point, launch, spray, speed));
    EXPECT_EQ(0.1f, point.x);
    EXPECT_EQ(0.2f, point.z);
    EXPECT_EQ(25.0f, launch);
    EXPECT_EQ(-5.0f, spray);
    EXPECT_EQ(120.0f, speed);
    EXPECT_FALSE(Game::GameOptions::LoadBattedBall(Game::MatchController::PlayModeName(12), point, launch, spray, speed));

    // A foul saves nothing and ends the fixed pitch.
    Log().clear();
    m_Controller->m_PresetHit->m_Enabled = true;
    m_State->m_Foul = true;
    m_State->m_LaunchA = 99.0f;
    m_Group->PlayBattedBall(m_Batter);
    EXPECT_EQ("launch(0,0.2,99,-5,120,0,0) running.foul(1,7) state(22) ", Log());
    EXPECT_FALSE(m_Controller->m_PresetHit->m_Enabled);
    ASSERT_TRUE(Game::GameOptions::LoadBattedBall(prefix, point, launch, spray, speed));
    EXPECT_EQ(25.0f, launch);
}
}  // namespace ContactTesting
