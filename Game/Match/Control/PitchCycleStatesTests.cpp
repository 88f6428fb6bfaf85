#include <gtest/gtest.h>
#include <string>
#include "Game/Core/GameOptions.h"
#include "Game/Match/Control/PitchCycleStates.h"
#include "Game/Match/Control/PitchTestSupport.h"

namespace PitchCycleTest
{
using ControlTesting::Note;

class Steps : public Game::PitchCycleSteps
{
public:
    bool m_Substitutes;
    bool RunCpuSubstitutions(Game::MatchController*) override
    {
        Note("steps.cpuSubs");
        return m_Substitutes;
    }
    void LinkRecords(Game::MatchPlayer*, Game::MatchPlayer*) override { Note("steps.link"); }
    void RebindStatLines(Game::MatchController*) override { Note("steps.rebind"); }
    void ApplyModifiers(Game::MatchController*) override { Note("steps.modifiers"); }
    void PresentStealStart(Game::MatchController*) override { Note("steps.stealStart"); }
    void PresentStrikeout(Game::MatchController*) override { Note("steps.strikeout"); }
    void FollowBall(Game::MatchController*) override { Note("steps.follow"); }
    void SetBallInPlay(Game::MatchController*, bool inPlay) override { Note(std::string("steps.inPlay(") + (inPlay ? "1" : "0") + ")"); }
};

inline bool& OptionTwo()
{
    static bool on = false;
    return on;
}

// Game option 56 as the test sets it, option 2 as OptionTwo and the
// aiming option 3 when asked for.
class OptionStore : public Game::IGameOptionsStore
{
public:
    int32_t m_ContactOption = 0;
    bool m_AimOption = false;
    bool TryGetInt(int32_t option, int32_t& value) override
    {
        if (option == 56)
            value = m_ContactOption;
        else if (option == 2)
            value = OptionTwo() ? 1 : 0;
        else if (option == 3)
            value = m_AimOption ? 1 : 0;
        else
            return false;
        return true;
    }
};
inline bool InZone(NuvexEngine::Vector2 point)
{
    return point.x == 0.0f;
}
}  // namespace PitchCycleTest

NUVEX_SCRIPT_CLASS(PitchCycleTest::Steps, Game::PitchCycleSteps, NUVEX_GAME_ASSEMBLY, "PitchCycleTest", "Steps");

namespace
{
using ControlTesting::Log;
using Game::PitchCycleStates;

class PitchCycleFixture : public PitchTesting::PitchFixture
{
protected:
    PitchCycleTest::Steps* m_Steps = nullptr;
    Game::PlayTimer* m_Timer = nullptr;
    PitchCycleTest::OptionStore m_Options;
    bool m_Pending = false;

    void SetUp() override
    {
        PitchFixture::SetUp();
        m_Steps = ScriptNew<PitchCycleTest::Steps>();
        Game::PitchCycleSteps::set_Current(m_Steps);
        Game::SetGameOptionsStore(&m_Options);
        PitchCycleTest::OptionTwo() = false;
        Game::MatchGeometry::s_InZone = &PitchCycleTest::InZone;
        // A controller started by an earlier suite installs the zone clamp;
        // these cases read the cursor unclamped.
        Game::MatchGeometry::s_Clamp = nullptr;
        Game::PlayState::set_Controller(m_Controller);
        m_Timer = ScriptNew<Game::PlayTimer>();
        m_Timer->Start(true);
        m_State->m_PickoffBase = 5;
        m_State->m_PitchSpeed = 2.0f;
        Listen(Game::MatchActions::kCallEvent);
        Listen(Game::MatchActions::kOutEvent);
        Log().clear();
    }
    void TearDown() override
    {
        Game::PitchCycleSteps::set_Current(nullptr);
        Game::SetGameOptionsStore(nullptr);
        Game::MatchGeometry::s_InZone = nullptr;
        Game::PlayState::set_Controller(nullptr);
        PitchFixture::TearDown();
    }
    // The away team bats in the top half: make it user controlled or auto played.
    void BattingActs(bool user, bool autoPlay)
    {
        m_Away->m_IsUser = user;
        m_Away->m_AutoPlay = autoPlay;
    }
};

TEST_F(PitchCycleFixture, Enter16StopsTheTimerAfterACpuSubstitution)
{
    m_Steps->m_Substitutes = true;
    PitchCycleStates::Enter16(m_Timer);
    EXPECT_EQ(Log(), "steps.cpuSubs ");
    EXPECT_FALSE(m_Timer->m_Running);
    EXPECT_FALSE(m_State->m_SpareFlag2);
}

TEST_F(PitchCycleFixture, Enter16StartsTheAtBatInItsStepOrder)
{
    MatchTesting::FillMatchTuning(4.0f);
    m_Batter->m_Hand = 1;
    m_Batter->m_Rating = 70;
    m_Pitcher->m_Rating = 80;
    m_Home->get_Alignment()->m_RequestedId = 3;
    PitchCycleStates::Enter16(m_Timer);
    EXPECT_TRUE(m_State->m_SpareFlag2);
    EXPECT_EQ(m_State->m_PickoffsLeft, 4);
    EXPECT_EQ(Log(),
              "steps.cpuSubs defense.resetPlan steps.link "
              "fielders.reset running.reset ball.reset fielders.alignment(3) stage.reset "
              "steps.rebind animator.int(0,1) line(11,21) audio.stop audio.stopCue(30) audio.cue(29) director(4) "
              "fielders.alignment(0) steps.modifiers ");
    EXPECT_EQ(m_Home->get_Alignment()->m_RequestedId, 0);
    EXPECT_EQ(Game::MatchGeometry::s_PitcherRating, 80);
    EXPECT_EQ(Game::MatchGeometry::s_BatterRating, 70);
    EXPECT_TRUE(m_Timer->m_Running);
}

TEST_F(PitchCycleFixture, Enter17SetsUpThePitch)
{
    m_State->SetStrikes(2);
    m_State->SetBalls(3);
    m_State->m_SpareFlag2 = true;
    m_Home->m_AutoPlay = true;
    m_Defense->m_AtPosition[11] = NewPlayer(60, 11);
    m_Batter->m_PlayerAnimator = nullptr;
    PitchCycleStates::Enter17();
    EXPECT_EQ(Log(),
              "defense.resetPlan fielders.reset running.reset ball.reset "
              "fielders.alignment(0) stage.reset steps.rebind audio.clip(3) audio.stopCue(29) audio.cue(30) "
              "camera.batterView(0,1,17) decider.reset rundecider.reset ball.toHand fielders.hold fielders.catcherSet ");
    EXPECT_FALSE(m_State->m_SpareFlag2);
    EXPECT_EQ(m_State->m_PickoffBase, 2) << "the CPU pitcher's action";
    EXPECT_EQ(m_State->m_PitchAnchor, 0.4f);
    EXPECT_EQ(m_State->m_DecisionTimeLeft, 5.0f);
}

float PitchCycleTestScatter(float ability, float first, float second)
{
    return ability + first + second;
}

TEST_F(PitchCycleFixture, Enter20ScattersTheCursorAroundTheTarget)
{
    Game::MatchGeometry::s_Scatter = &PitchCycleTestScatter;
    // No zone clamp (a controller's set-up in an earlier test installs one).
    Game::MatchGeometry::s_Clamp = nullptr;
    Game::PitchCycleTuning::s_ScatterFirst = 0.25f;
    Game::PitchCycleTuning::s_ScatterSecond = 0.25f;
    m_State->PitchTarget = NuvexEngine::Vector2(1.0f, 1.0f);
    PitchCycleStates::Enter20();
    Game::MatchGeometry::s_Scatter = nullptr;
    Game::PitchCycleTuning::s_ScatterFirst = 0.0f;
    Game::PitchCycleTuning::s_ScatterSecond = 0.0f;
    // The batter's ability 5 is 0: a scatter of 0.5 times the circle point (0.5, -0.5).
    EXPECT_FLOAT_EQ(m_State->m_SwingCursor.x, 1.25f);
    EXPECT_FLOAT_EQ(m_State->m_SwingCursor.y, 0.75f);
}

TEST_F(PitchCycleFixture, Enter17TakesTheChosenPitchOfAUserPitcherUnderOption3)
{
    m_Options.m_AimOption = true;
    m_Home->m_IsUser = true;
    m_Home->m_AutoPlay = 0;
    PitchCycleStates::Enter17();
    EXPECT_EQ(m_State->m_PitchKind, 8);
    EXPECT_EQ(m_State->PitchTarget.x, 0.0f);
    EXPECT_EQ(m_State->m_PitchAimInput.y, 0.0f);
    EXPECT_EQ(m_State->m_PickoffBase, 5) << "no CPU pitcher action for a user pitcher";
}

TEST_F(PitchCycleFixture, Fixed17CountsTheDecisionTimeDown)
{
    m_State->m_DecisionTimeLeft = 1.0f;
    PitchCycleStates::Fixed17();
    EXPECT_FLOAT_EQ(m_State->m_DecisionTimeLeft, 0.98f);
}

TEST_F(PitchCycleFixture, Enter18And19)
{
    PitchCycleStates::Enter18();
    m_Away->m_IsUser = true;
    PitchCycleStates::Enter18();
    m_Fielders->m_ClockRunning = true;
    PitchCycleStates::Enter19();
    EXPECT_EQ(Log(), "camera.batterView(0,0,18) fielders.coverage(1) ");
    EXPECT_FALSE(m_Fielders->m_ClockRunning) << "the pitcher takes the ball: the clock stops";
    EXPECT_EQ(1, m_Fielders->m_BallHolderPosition);
}

TEST_F(PitchCycleFixture, Enter20WithAnOrderedWalkGoesTo23WithoutThePitch)
{
    m_State->m_SituationCode = 4;
    m_State->m_Steals->SetGo(1, true);
    PitchCycleStates::Enter20();
    EXPECT_EQ(Log(), "rndcircle ball.prepare ");
    EXPECT_TRUE(m_State->m_PlayFlagCE);
    EXPECT_FALSE(m_State->m_Steals->GetGo(1));
    EXPECT_EQ(m_Machine->m_Pending, 23);
}

TEST_F(PitchCycleFixture, Enter20ReleasesThePitchAndPlansTheCpuSwing)
{
    BattingActs(false, true);
    m_State->m_PitchIntent = 0;
    PitchCycleStates::Enter20();
    EXPECT_EQ(Log(), "rndcircle ball.prepare animator.bool(0,1) decider.planSwing(0) rundecider.resetChoice director(7) fielders.ready ");
    EXPECT_EQ(m_State->m_SwingTiming, 0.75f);
    EXPECT_TRUE(m_State->m_FullSwing);
    EXPECT_FALSE(m_State->m_BuntSwing);
    EXPECT_TRUE(m_Controller->m_PhaseTimer->m_Running);
}

// The alternative contact rule by game option 56, the batting control and option 2.
TEST_F(PitchCycleFixture, Enter20DecidesTheAlternativeContactRule)
{
    struct Case
    {
        int32_t option;
        bool user;
        bool optionTwo;
        float touchX;
        bool expected;
    };
    const Case cases[] = {
        {1, true, false, 0.2f, true},
        {1, true, true, 0.2f, true},
        {1, true, false, 0.21f, false},
        {1, false, false, 0.0f, false},
        {0, true, false, 0.2f, true},
        {0, true, true, 0.2f, false},
        {2, true, false, 0.0f, false},
    };
    for (const Case& c : cases)
    {
        m_Options.m_ContactOption = c.option;
        PitchCycleTest::OptionTwo() = c.optionTwo;
        BattingActs(c.user, false);
        m_State->m_SituationCode = 0;
        m_State->m_PitchAnchor = 0.4f;
        m_State->PitchTarget = NuvexEngine::Vector2(0.0f, 0.0f);
        m_State->m_TouchPoint = NuvexEngine::Vector2(c.touchX, 0.0f);
        m_State->m_AltContactRule = !c.expected;
        PitchCycleStates::Enter20();
        EXPECT_EQ(m_State->m_AltContactRule, c.expected) << c.option << c.user << c.optionTwo << c.touchX;
    }
}

TEST_F(PitchCycleFixture, Enter21MovesThePlatePointByTheBreak)
{
    struct Case
    {
        int32_t direction;
        int32_t level;
        float x;
        float y;
    };
    Game::MatchGeometry::s_PlateReference = NuvexEngine::Vector2(1.0f, 2.0f);
    const float h = 0.2f * 0.70710678f;
    const Case cases[] = {
        {0, 0, 1.0f, 2.0f},
        {2, 0, 1.0f + h, 2.0f - h},
        {3, 0, 1.2f, 2.0f},
        {3, 1, 1.4f, 2.0f},
    };
    for (const Case& c : cases)
    {
        PitchTesting::BreakDirection() = c.direction;
        PitchTesting::BreakLevel() = c.level;
        PitchCycleStates::Enter21();
        EXPECT_NEAR(m_State->m_BallPlatePoint.x, c.x, 1e-5f) << c.direction << "/" << c.level;
        EXPECT_EQ(m_State->m_BallPlatePoint.y == 2.0f, c.y == 2.0f) << c.direction;
        EXPECT_NEAR(m_State->m_BallPlatePoint.y, c.y, 1e-5f) << c.direction;
    }
    Game::MatchGeometry::s_PlateReference = NuvexEngine::Vector2(0.0f, 0.0f);
    PitchTesting::BreakDirection() = 0;
    PitchTesting::BreakLevel() = 0;
}

TEST_F(PitchCycleFixture, Enter21PutsTheBallAtThePlate)
{
    BattingActs(true, false);
    m_State->m_BuntSwing = true;
    m_State->m_BuntKind = 2;
    m_State->m_Steals->SetGo(2, true);
    m_Defense->m_HitByPitch = true;
    PitchCycleStates::Enter21();
    EXPECT_TRUE(m_State->m_HitByPitch);
    EXPECT_EQ(Log(), "steps.inPlay(0) ball.clearTrail ball.path(0) p1.pitches(1) running.prepare(1) running.bunt(1) audio.cue(35) director(32) ");
    EXPECT_TRUE(m_State->m_BuntStance);
}

TEST_F(PitchCycleFixture, Fixed21MovesTheBallAlongItsPathWithAMinimumElapsedTime)
{
    m_Ball->m_HasPath = true;
    m_Ball->m_Flight = 0.5f;
    m_Timer->m_Elapsed = 0.01f;
    PitchCycleStates::Fixed21(m_Timer);
    EXPECT_EQ(Log(), "ball.along(0.05,2) ");
    m_Ball->m_Depth = -1.5f;
    Log().clear();
    PitchCycleStates::Fixed21(m_Timer);
    EXPECT_EQ(Log(), "ball.moveOn ") << "past the plate: the pitch ends (nobody bats yet)";
}

// The end of the pitch: 23, or 23 then 24 when a throw follows, by its four rules.
TEST_F(PitchCycleFixture, Fixed21EndsThePitchByItsFourRules)
{
    struct Case
    {
        int32_t aim;
        bool catcher;
        int32_t balls;
        int32_t strikes;
        bool swung;
        bool throwing;
    };
    const Case cases[] = {
        {1, false, 0, 0, false, false},
        {2, false, 0, 0, false, true},
        {2, true, 0, 0, false, false},
        {2, false, 3, 0, false, false},
        {2, false, 0, 2, true, false},
        {2, false, 0, 2, false, true},
        {2, false, 0, 1, true, true},
    };
    BattingActs(false, false);
    m_State->m_BattedBallReady = true;
    MatchTesting::FillMatchTuning(3.0f);
    PitchTesting::Randoms().floats = {0.9f, 0.9f, 0.9f, 0.9f};
    for (const Case& c : cases)
    {
        m_Machine->m_Current = 21;
        m_Machine->m_Pending = 0;
        m_State->m_PitchAim = c.aim;
        m_Fielders->m_Catcher = c.catcher;
        PitchTesting::Randoms().floats = {0.25f, 1.0f, 1.0f, 1.0f};
        m_State->SetBalls(c.balls);
        m_State->SetStrikes(c.strikes);
        m_State->m_Swung = c.swung;
        Log().clear();
        PitchCycleStates::Fixed21(m_Timer);
        EXPECT_EQ(m_State->m_ThrowPending, c.throwing) << c.aim << c.catcher << c.balls << c.strikes << c.swung;
        if (c.throwing)
        {
            EXPECT_EQ(m_Machine->m_Current, 23);
            EXPECT_EQ(m_Machine->m_Pending, 24);
            EXPECT_NE(Log().find("fielders.order(13)"), std::string::npos);
        }
        else
        {
            EXPECT_EQ(m_Machine->m_Current, 21);
            EXPECT_EQ(m_Machine->m_Pending, 23);
        }
    }
}

TEST_F(PitchCycleFixture, Fixed21LeavesThePitchAloneAfterContactOrWhenNobodyBats)
{
    m_State->m_Contact = true;
    PitchCycleStates::Fixed21(m_Timer);
    m_State->m_Contact = false;
    m_Ball->m_Phase = 2;
    PitchCycleStates::Fixed21(m_Timer);
    EXPECT_EQ(Log(), "");
    EXPECT_EQ(m_Machine->m_Pending, 0);
}

TEST_F(PitchCycleFixture, Fixed21SwingMomentsOfAUserBunt)
{
    BattingActs(true, false);
    m_Ball->m_HasPath = true;
    m_Ball->m_Flight = 0.5f;
    m_Timer->m_Elapsed = 0.5f;
    Game::PitchCycleTuning::s_BuntTiming = 0.5f;
    PitchCycleStates::Fixed21(m_Timer);
    EXPECT_EQ(Log(), "ball.along(0.5,2) ") << "no bunt stance, no bunt";
    Log().clear();
    m_State->m_BuntStance = true;
    m_Ball->m_PathDistance = 0.1f;
    PitchCycleStates::Fixed21(m_Timer);
    EXPECT_EQ(Log(), "ball.along(0.5,2) ball.distanceAt(0.5) ") << "still 0.1 away";
    Log().clear();
    m_Ball->m_PathDistance = 0.05f;
    PitchCycleStates::Fixed21(m_Timer);
    EXPECT_NE(Log().find("ball.distanceAt(0.5) rnd"), std::string::npos) << Log();
    EXPECT_NE(Log().find("defense.contact "), std::string::npos) << "the bunt contact: " << Log();
    Game::PitchCycleTuning::s_BuntTiming = 0.0f;
}

TEST_F(PitchCycleFixture, Fixed21SwingMomentsOfTheCpuBatter)
{
    BattingActs(false, true);
    m_Ball->m_HasPath = true;
    m_Ball->m_Flight = 0.5f;
    m_Timer->m_Elapsed = 0.5f;
    m_Machine->m_Current = 21;
    Game::PitchCycleTuning::s_SwingTiming = 0.1f;
    m_State->m_FullSwing = true;
    m_State->m_SwingTiming = 0.3f;
    m_State->m_SwingCursor = NuvexEngine::Vector2(0.25f, 0.5f);
    m_Ball->m_PathDistance = 0.4f;
    PitchCycleStates::Fixed21(m_Timer);
    EXPECT_EQ(Log(), "ball.along(0.5,2) ball.distanceAt(0.3) ") << "not yet";
    EXPECT_TRUE(m_State->m_FullSwing);
    Log().clear();
    m_Ball->m_PathDistance = 0.3f;
    PitchCycleStates::Fixed21(m_Timer);
    EXPECT_FALSE(m_State->m_FullSwing);
    EXPECT_NE(Log().find("defense.contactAt(0.25,0.5)"), std::string::npos) << Log();
    EXPECT_EQ(m_State->m_SwingPoint.x, 0.25f);

    Log().clear();
    m_State->m_SituationCode = 4;
    m_State->m_BuntSwing = true;
    PitchCycleStates::Fixed21(m_Timer);
    EXPECT_EQ(Log(), "ball.along(0.5,2) ") << "no swing at an ordered walk";
    Game::PitchCycleTuning::s_SwingTiming = 0.0f;
}

TEST_F(PitchCycleFixture, Enter22CuesTheBattedBall)
{
    Game::PitchCycleTuning::s_HardHit = 40.0f;
    Game::PitchCycleTuning::s_MediumHit = 30.0f;
    Game::PitchCycleTuning::s_LongHit = 45.0f;
    m_State->m_ExitSpeed = 50.0f;
    m_State->m_SituationCode = 12;
    m_Controller->m_PhaseTimer->m_Elapsed = 1.25f;
    PitchCycleStates::Enter22();
    EXPECT_EQ(m_Controller->m_TimerMark, 1.25f);
    EXPECT_EQ(Log(), "audio.cue(22) director(21) line(20,21) audio.stop audio.cue(40) ");

    Log().clear();
    m_State->m_ExitSpeed = 35.0f;
    m_State->m_SituationCode = 10;
    PitchCycleStates::Enter22();
    EXPECT_EQ(Log(), "audio.cue(21) director(17) audio.stop audio.cue(40) ");

    Log().clear();
    m_State->m_BuntStance = true;
    m_State->m_Foul = true;
    m_State->m_SituationCode = 13;
    PitchCycleStates::Enter22();
    EXPECT_EQ(Log(), "director(16) audio.cue(23) ");
    Game::PitchCycleTuning::s_HardHit = 0.0f;
    Game::PitchCycleTuning::s_MediumHit = 0.0f;
    Game::PitchCycleTuning::s_LongHit = 0.0f;
}

TEST_F(PitchCycleFixture, Fixed22WaitsByTheSituation)
{
    struct Case
    {
        int32_t code;
        float exitSpeed;
        float elapsed;
        bool waits;
    };
    Game::PitchCycleTuning::s_LongHit = 45.0f;
    m_Controller->m_Announcer->m_Interval = 2.5f;
    const Case cases[] = {
        {12, 10.0f, 0.9f, true}, {12, 10.0f, 1.0f, false}, {12, 50.0f, 2.4f, true}, {12, 50.0f, 2.5f, false},
        {10, 10.0f, 0.69f, true}, {10, 10.0f, 0.7f, false},
    };
    for (const Case& c : cases)
    {
        m_Machine->m_Pending = 0;
        m_Timer->Start(true);
        m_Timer->m_Elapsed = c.elapsed;
        m_State->m_SituationCode = c.code;
        m_State->m_ExitSpeed = c.exitSpeed;
        PitchCycleStates::Fixed22(m_Timer, 0.7f);
        EXPECT_EQ(m_Machine->m_Pending == 0, c.waits) << c.code << " " << c.exitSpeed << " " << c.elapsed;
        EXPECT_EQ(m_Timer->m_Running, c.waits);
    }
    Game::PitchCycleTuning::s_LongHit = 0.0f;
}

TEST_F(PitchCycleFixture, Fixed22LaunchesAFairBallAndFollowsIt)
{
    m_State->m_SituationCode = 10;
    m_Timer->m_Elapsed = 1.0f;
    PitchCycleStates::Fixed22(m_Timer, 0.7f);
    EXPECT_EQ(Log(), "ball.launch fielders.state(2) running.start steps.inPlay(1) camera.view(53,0) camera.mode(0) ");
    EXPECT_EQ(m_Camera->m_Target, m_Ball);
    EXPECT_EQ(m_Machine->m_Pending, 26);

    Log().clear();
    m_Timer->Start(true);
    m_Timer->m_Elapsed = 1.0f;
    m_Fielders->m_CatchPlanKind = 2;
    m_State->m_LaunchB = -95.0f;
    PitchCycleStates::Fixed22(m_Timer, 0.7f);
    EXPECT_EQ(Log(), "ball.launch fielders.state(2) running.start steps.inPlay(1) line(66,21) ");
}

TEST_F(PitchCycleFixture, Fixed22PlainFoulCountsUpToTwoStrikes)
{
    struct Case
    {
        int32_t strikes;
        int32_t after;
        const char* log;
    };
    const Case cases[] = {
        {1, 2, "steps.inPlay(1) event:Call(2) director(29) audio.cue(6) event:Out(0) "},
        {2, 2, "steps.inPlay(1) event:Call(2) director(29) audio.cue(6) "},
    };
    for (const Case& c : cases)
    {
        Log().clear();
        m_Timer->Start(true);
        m_Timer->m_Elapsed = 1.0f;
        m_State->m_Foul = true;
        m_State->m_SituationCode = 13;
        m_State->SetStrikes(c.strikes);
        PitchCycleStates::Fixed22(m_Timer, 0.7f);
        EXPECT_EQ(m_State->m_Strikes, c.after);
        EXPECT_EQ(m_State->m_CallCode, 4);
        EXPECT_EQ(Log(), c.log);
        EXPECT_EQ(m_Machine->m_Pending, 28);
    }
    Log().clear();
    m_Timer->Start(true);
    m_Timer->m_Elapsed = 1.0f;
    m_State->m_SituationCode = 6;
    PitchCycleStates::Fixed22(m_Timer, 0.7f);
    EXPECT_EQ(Log(), "steps.inPlay(1) camera.view(53,0) camera.mode(0) director(15) ") << "a caught foul is not a plain foul";
    EXPECT_EQ(m_Machine->m_Pending, 26);
}

// 23 calls a strikeout above one strike and a walk above two balls; 24 above two and three.
TEST_F(PitchCycleFixture, TheCallsOf23And24HaveTheirOwnLimits)
{
    struct Case
    {
        bool second;
        bool swung;
        int32_t balls;
        int32_t strikes;
        bool hit;
        int32_t code;
    };
    const Case cases[] = {
        {false, true, 0, 2, false, 5}, {true, true, 0, 2, false, 1},
        {false, true, 0, 1, false, 1}, {true, true, 0, 3, false, 5},
        {false, false, 3, 0, false, 4}, {true, false, 3, 0, false, 2},
        {true, false, 4, 0, false, 4}, {false, false, 0, 0, true, 3},
    };
    BattingActs(true, false);
    for (const Case& c : cases)
    {
        m_State->m_Swung = c.swung;
        m_State->m_HitByPitch = c.hit;
        m_State->m_Balls = c.balls;
        m_State->m_Strikes = c.strikes;
        m_State->m_SituationCode = 0;
        m_State->m_BallPlatePoint = NuvexEngine::Vector2(1.0f, 0.0f);
        EXPECT_EQ(PitchCycleStates::CallPitch(c.second ? 2 : 1, c.second ? 3 : 2), c.code) << c.second << c.swung << c.balls << c.strikes;
    }
    m_State->m_Swung = false;
    m_State->m_HitByPitch = false;
    m_State->m_Strikes = 0;
    m_State->m_BallPlatePoint = NuvexEngine::Vector2(0.0f, 0.0f);
    EXPECT_EQ(PitchCycleStates::CallPitch(1, 2), 1) << "in the zone";
    BattingActs(false, false);
    m_State->m_SituationCode = 7;
    EXPECT_EQ(PitchCycleStates::CallPitch(1, 2), 7) << "nobody bats: unchanged";
}

TEST_F(PitchCycleFixture, Enter23StartsTheRunnerPlayOfAStealOrPresentsAStrikeout)
{
    BattingActs(true, false);
    m_State->m_Swung = true;
    m_State->SetStrikes(2);
    PitchCycleStates::Enter23(m_Pending);
    EXPECT_EQ(m_State->m_SituationCode, 5);
    EXPECT_NE(Log().find("ball.moveOn "), std::string::npos);
    EXPECT_EQ(Log().substr(Log().size() - std::string("steps.strikeout fielders.strikeout ").size()), "steps.strikeout fielders.strikeout ");
    EXPECT_FALSE(m_Pending);

    Log().clear();
    m_State->m_Outs = 0;
    m_State->SetStrikes(0);
    m_State->m_Steals->SetGo(1, true);
    m_Camera->m_ClipSet = ScriptNew<Game::CameraClipSet>();
    m_Camera->m_ClipSet->m_ShotFlagB = true;
    PitchCycleStates::Enter23(m_Pending);
    EXPECT_EQ(Log().rfind("ball.toGlove ", 0), 0u) << Log();
    EXPECT_TRUE(m_Pending);
    EXPECT_EQ(Log().substr(Log().find("fielders.runnerPlay")), "fielders.runnerPlay steps.stealStart ");
    EXPECT_EQ(m_Machine->m_Pending, 26);
}

TEST_F(PitchCycleFixture, Enter24FollowsTheThrowUnlessThreeOuts)
{
    BattingActs(true, false);
    m_Fielders->m_PlanCode = 7;
    PitchCycleStates::Enter24(m_Pending);
    EXPECT_TRUE(m_Pending);
    EXPECT_EQ(m_Machine->m_Pending, 26);
    EXPECT_EQ(Log().substr(Log().find("fielders.throwPlay")), "fielders.throwPlay steps.follow running.foul(0,7) ");

    Log().clear();
    m_Pending = false;
    m_Machine->m_Pending = 0;
    m_State->m_Outs = 3;
    m_State->m_Swung = true;
    m_State->SetStrikes(3);
    PitchCycleStates::Enter24(m_Pending);
    EXPECT_FALSE(m_Pending);
    EXPECT_EQ(m_Machine->m_Pending, 0);
    EXPECT_EQ(Log().substr(Log().find("steps.strikeout")), "steps.strikeout running.foul(0,7) ");
}

TEST_F(PitchCycleFixture, Enter25AnnouncesThePickoffAndRunsAStealOn)
{
    struct Case
    {
        int32_t base;
        bool userBats;
        int32_t line;
    };
    for (const Case& c : {Case{1, false, 42}, Case{2, true, 43}, Case{2, false, 44}, Case{3, false, 45}})
    {
        Log().clear();
        m_State->m_PickoffBase = c.base;
        m_Away->m_IsUser = c.userBats;
        PitchCycleStates::Enter25(m_Pending);
        EXPECT_EQ(Log(), "director(14) audio.cue(31) line(" + std::to_string(c.line) + ",21) ");
    }
    Log().clear();
    m_State->m_Steals->SetGo(2, true);
    PitchCycleStates::Enter25(m_Pending);
    EXPECT_TRUE(m_Pending);
    EXPECT_EQ(m_Machine->m_Pending, 26);
}

TEST_F(PitchCycleFixture, Fixed25EndsOnlyWhenSettledWithoutAStealOrder)
{
    m_Timer->m_Elapsed = 1.0f;
    PitchCycleStates::Fixed25(m_Timer, 0.5f);
    EXPECT_EQ(m_Machine->m_Pending, 0) << "not settled";
    m_Defense->m_Settled = true;
    m_State->m_Steals->SetGo(1, true);
    PitchCycleStates::Fixed25(m_Timer, 0.5f);
    EXPECT_EQ(m_Machine->m_Pending, 0) << "a steal order";
    m_State->m_Steals->Clear();
    PitchCycleStates::Fixed25(m_Timer, 1.0f);
    EXPECT_EQ(m_Machine->m_Pending, 0) << "its duration not yet passed";
    PitchCycleStates::Fixed25(m_Timer, 0.5f);
    EXPECT_EQ(m_Machine->m_Pending, 28);
    EXPECT_FALSE(m_Timer->m_Running);
}
}  // namespace
