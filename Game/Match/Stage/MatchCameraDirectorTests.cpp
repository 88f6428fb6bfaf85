#include <gtest/gtest.h>
#include <algorithm>
#include "Game/Core/AppState.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Game/Match/Stage/CameraClipSet.h"
#include "Game/Match/Stage/MatchCameraDirector.h"
#include "Game/Match/Stage/StageTables.h"
#include "Game/Match/Stage/testing/StageTestSupport.h"

namespace StageTesting
{
class DirectorBall : public Game::MatchBall
{
public:
    int32_t m_Phase;
    int32_t get_Phase() override { return m_Phase; }
};

class DirectorTeam : public Game::MatchTeam
{
public:
    Game::MatchPlayer* m_Batter;
    Game::MatchPlayer* GetCurrentBatter() override { return m_Batter; }
};

class DirectorDefense : public Game::DefenseGroup
{
public:
    Game::MatchPlayer* m_Catcher;
    Game::MatchPlayer* GetPlayerAtPosition(int32_t position) override { return position == 2 ? m_Catcher : nullptr; }
};
}  // namespace StageTesting

NUVEX_SCRIPT_CLASS(StageTesting::Links, Game::StageLinks, NUVEX_GAME_ASSEMBLY, "StageTesting", "Links");
NUVEX_SCRIPT_CLASS(StageTesting::DirectorBall, Game::MatchBall, NUVEX_GAME_ASSEMBLY, "StageTesting", "DirectorBall");
NUVEX_SCRIPT_CLASS(StageTesting::DirectorTeam, Game::MatchTeam, NUVEX_GAME_ASSEMBLY, "StageTesting", "DirectorTeam");
NUVEX_SCRIPT_CLASS(StageTesting::DirectorDefense, Game::DefenseGroup, NUVEX_GAME_ASSEMBLY, "StageTesting", "DirectorDefense");

namespace
{
using NuvexEngine::Vector3;
using StageTesting::Calls;

Game::CameraShotRow* DirectorRow(int32_t view, int32_t mode)
{
    auto* row = ScriptNew<Game::CameraShotRow>();
    row->m_ViewId = view;
    row->m_Mode = mode;
    row->m_Position = Vector3(1.0f, 5.0f, -10.0f);
    row->m_FieldOfView = 30.0f;
    row->m_FlagB = true;
    row->m_BindingKey = view;
    row->m_FollowOffset = Vector3(0.0f, 1.0f, 0.0f);
    row->m_FollowValue = 0.5f;
    Game::CameraShotTable::AddRow(row);
    return row;
}

class MatchCameraDirectorFixture : public ::testing::Test
{
protected:
    StageTesting::CameraRig m_Rig;
    StageTesting::OptionsStore m_Options;
    StageTesting::Links* m_Links = nullptr;
    Game::MatchController* m_Controller = nullptr;
    StageTesting::DirectorBall* m_Ball = nullptr;
    Game::MatchCameraDirector* m_Director = nullptr;
    ScriptingObject* m_Camera = nullptr;

    void SetUp() override
    {
        Calls().clear();
        StageTesting::InstallRandomAndClock();
        StageTesting::InstallPreferences();
        Game::SetMatchCameraRig(&m_Rig);
        Game::SetGameOptionsStore(&m_Options);
        Game::CameraShotTable::Clear();
        Game::CameraTuning::Clear();
        m_Links = ScriptNew<StageTesting::Links>();
        Game::StageLinks::set_Current(m_Links);
        m_Controller = ScriptNew<Game::MatchController>();
        m_Controller->m_State = ScriptNew<Game::MatchState>();
        m_Ball = ScriptNew<StageTesting::DirectorBall>();
        m_Ball->m_Object = ScriptNew<ScriptingObject>();
        m_Controller->m_Ball = m_Ball;
        m_Camera = m_Rig.MakeCamera();
        for (int32_t view : {1, 3, 4, 22, 23, 24, 25, 19, 20, 21, 53, 160, 162, 163, 164})
            DirectorRow(view, view == 3 ? 3 : (view == 4 ? 4 : 1));
        DirectorRow(30, 0);
        for (int32_t view = 97; view <= 107; ++view)
            DirectorRow(view, 1);
        m_Director = Game::MatchNew<Game::MatchCameraDirector>(m_Controller);
    }
    void TearDown() override
    {
        Game::SetMatchCameraRig(nullptr);
        Game::SetGameOptionsStore(nullptr);
        Game::StageLinks::set_Current(nullptr);
        Game::CameraShotTable::Clear();
        Game::CameraTuning::Clear();
    }
    void Init()
    {
        ASSERT_TRUE(m_Director->Initialize());
        Calls().clear();
    }
    std::string Log(const char* skipPrefix = "rnd")
    {
        std::string text;
        for (const std::string& call : Calls())
            if (call.rfind(skipPrefix, 0) != 0)
                text += call + "; ";
        return text;
    }
};

TEST_F(MatchCameraDirectorFixture, InitializeNeedsACameraObjectWithACameraAndReadsTheStoredCycles)
{
    EXPECT_EQ(5.0f, m_Director->m_FollowSpeed);
    EXPECT_EQ(0.15f, m_Director->m_PulsePeriod);
    EXPECT_EQ(20.0f, m_Director->m_PulseAmplitude);
    m_Rig.hasCamera = false;
    EXPECT_FALSE(m_Director->Initialize());
    EXPECT_EQ(nullptr, m_Director->m_ClipSet);
    m_Rig.objects.clear();
    m_Rig.hasCamera = true;
    EXPECT_FALSE(m_Director->Initialize()) << "no camera object";

    m_Rig.objects["MatchCamera"] = m_Camera;
    StageTesting::Preferences()["MatchCameraViewA"] = 101;
    StageTesting::Preferences()["MatchCameraViewC"] = 24;
    m_Director->m_ViewC = 25;
    ASSERT_TRUE(m_Director->Initialize());
    EXPECT_EQ(101, m_Director->m_ViewA);
    EXPECT_EQ(19, m_Director->m_ViewB);
    EXPECT_EQ(22, m_Director->m_ViewC) << "cycle C is not read back";
    ASSERT_NE(nullptr, m_Director->m_ClipSet);
    EXPECT_EQ(2, m_Director->m_ClipSet->m_Kind);
    EXPECT_EQ(11, m_Director->m_ClipSet->get_SelectableCount());
}

TEST_F(MatchCameraDirectorFixture, SetViewStepByStep)
{
    Init();
    auto* defense = ScriptNew<StageTesting::DirectorDefense>();
    defense->m_Catcher = ScriptNew<Game::MatchPlayer>();
    m_Controller->m_Defense = defense;
    m_Director->m_RunTime = 3.0f;
    m_Director->m_Destination = Vector3(1.0f, 2.0f, 3.0f);
    m_Director->m_SmoothLook = true;
    ScriptingObject* target = ScriptNew<ScriptingObject>();
    StageTesting::Randoms().floats = {4.0f, 5.5f};

    m_Director->SetView(22, false, target);
    EXPECT_EQ("stopMove; stopAux2; stopAnimation; bind 22 target (0,1,0) 0.5; catcher 1; ", Log());
    EXPECT_EQ(22, Game::AppState::get_CameraViewId());
    EXPECT_EQ(22, m_Director->m_ViewId);
    EXPECT_EQ(0.0f, m_Director->m_RunTime);
    EXPECT_EQ(1, m_Director->m_ShotMode);
    EXPECT_EQ(nullptr, m_Director->m_Target) << "mode 1 binds the target instead of following it";
    EXPECT_FALSE(m_Director->m_SmoothLook);
    EXPECT_TRUE(m_Director->m_Destination == Vector3::get_zero());
    EXPECT_EQ(4.0f, m_Director->m_FollowSpeed);
    EXPECT_TRUE(StageTesting::DrawLogged("rnd(3,6)")) << "the follow speed is drawn in [3, 6]";

    Calls().clear();
    m_Director->SetView(22, false, nullptr);
    m_Director->m_Locked = true;
    m_Director->SetView(23, false, nullptr);
    EXPECT_EQ("", Log()) << "the same view, or a locked camera: nothing, the tweens keep running";
    EXPECT_EQ(22, m_Director->m_ViewId);

    m_Director->m_Locked = false;
    m_Director->SetView(30, false, target);
    EXPECT_EQ(0, m_Director->m_ShotMode);
    EXPECT_EQ(target, m_Director->m_Target) << "other modes follow the target";
    m_Director->SetView(150, false, target);
    EXPECT_EQ(0, m_Director->m_ShotMode) << "a view without shot";
}

TEST_F(MatchCameraDirectorFixture, SetModeDrawsTheFollowSpeedAndFollowTargetClearsTheSmoothLook)
{
    Init();
    StageTesting::Randoms().floats = {6.0f};
    m_Director->m_ModeTime = 2.0f;
    m_Director->m_SmoothLook = true;
    ScriptingObject* target = ScriptNew<ScriptingObject>();
    m_Director->FollowTarget(target, true);
    EXPECT_EQ(target, m_Director->m_Target);
    EXPECT_TRUE(m_Director->m_FollowFlag);
    EXPECT_EQ(0.0f, m_Director->m_ModeTime);
    EXPECT_EQ(6.0f, m_Director->m_FollowSpeed);
    EXPECT_FALSE(m_Director->m_SmoothLook);
    m_Director->m_Focus = Vector3(1.0f, 2.0f, 3.0f);
    m_Director->SetSmoothLook(true);
    EXPECT_TRUE(m_Director->m_LookPoint == Vector3(1.0f, 2.0f, 3.0f));
}

TEST_F(MatchCameraDirectorFixture, FixedStepCountsTimeStopsWhenLockedAndTracksOnlyInModesOneToFour)
{
    Init();
    ScriptingObject* player = ScriptNew<ScriptingObject>();
    m_Rig.positions[player] = Vector3(0.0f, 0.0f, 0.0f);
    m_Rig.logPoses = true;
    for (int32_t mode : {0, 5, 7})
    {
        m_Director->m_ShotMode = mode;
        m_Director->m_Target = player;
        m_Director->FixedStep();
    }
    EXPECT_EQ("", Log()) << "no tracking outside modes 1 to 4";
    EXPECT_FLOAT_EQ(0.06f, m_Director->m_RunTime);

    m_Director->m_ShotMode = 2;
    m_Director->m_Locked = true;
    m_Director->m_PulseTimer = 0.3f;
    m_Director->FixedStep();
    EXPECT_EQ("", Log()) << "locked: no tracking, no pulse";
    EXPECT_FLOAT_EQ(0.08f, m_Director->m_RunTime) << "the time still counts";
    EXPECT_EQ(0.3f, m_Director->m_PulseTimer);

    m_Director->m_Locked = false;
    m_Director->FixedStep();
    EXPECT_EQ("lookAt (0,0.3,0); ", Log()) << "the focus moves at most 0.3 toward the player, no lower than 0.9";
}

TEST_F(MatchCameraDirectorFixture, ThePulseLastsTwoPeriodsAndEndsExactlyAtTheBase)
{
    Init();
    m_Rig.fov = 40.0f;
    m_Director->BeginFovPulse();
    EXPECT_FLOAT_EQ(0.3f, m_Director->m_PulseTimer);
    EXPECT_EQ(40.0f, m_Director->m_PulseBaseFov);
    float peak = 0.0f;
    int steps = 0;
    while (m_Director->m_PulseTimer > 0.0f && steps < 100)
    {
        m_Director->FixedStep();
        peak = std::max(peak, m_Rig.fov);
        ++steps;
    }
    EXPECT_NEAR(0.3f, steps * 0.02f, 0.021f) << "two periods at 0.02 s a step";
    EXPECT_EQ(40.0f, m_Rig.fov) << "exactly the base at the end";
    EXPECT_NEAR(41.5f, peak, 0.15f) << "amplitude × period / 2 above the base";
    m_Rig.fov = 12.0f;
    m_Director->FixedStep();
    EXPECT_EQ(12.0f, m_Rig.fov) << "no pulse once it has ended";
}

struct TrackCase
{
    const char* name;
    int32_t shotMode;
    bool follow;
    int32_t phase;
    int32_t situation;
    bool marker;
    Vector3 focus;   // expected focus after one step
    const char* log; // expected rig calls
};

TEST_F(MatchCameraDirectorFixture, TrackFollowsTheBallByModeFlagAndPhase)
{
    Init();
    m_Rig.positions[m_Ball->m_Object] = Vector3(10.0f, 20.0f, 30.0f);
    m_Rig.positions[m_Camera] = Vector3(0.0f, 2.0f, 0.0f);
    m_Links->m_FirstPoint = Vector3(5.0f, 0.2f, 60.0f);
    m_Links->m_CatchPoint = Vector3(-4.0f, 1.5f, 50.0f);
    m_Links->m_Marker = Vector3(3.0f, 0.0f, 4.0f);
    const float steep = 2.0f + std::sqrt(10.0f * 10.0f + 30.0f * 30.0f) * std::tan(20.0f / 57.29578f);
    const TrackCase cases[] = {
        {"mode 3: the ball itself", 3, false, 0, 0, false, Vector3(10.0f, 20.0f, 30.0f), "lookAt (10,20,30); "},
        {"follow flag: rises at most 0.5 toward 0.7 of the ball's height", 1, true, 2, 0, false, Vector3(10.0f, 0.5f, 30.0f),
         "lookAt (10,0.5,30); "},
        {"phase 2, situation 11: the trajectory's first point", 1, false, 2, 11, false, Vector3(5.0f, 0.9f, 60.0f), "aimEnd (5,0.9,60); "},
        {"phase 2, other situations: the catch point", 2, false, 2, 4, false, Vector3(-4.0f, 1.5f, 50.0f), "aimEnd (-4,1.5,50); "},
        {"phase 3 with a landing marker", 1, false, 3, 0, true, Vector3::MoveTowards(Vector3::get_zero(), Vector3(3.0f, 0.9f, 4.0f), 0.7f),
         ""},
    };
    for (const TrackCase& c : cases)
    {
        Calls().clear();
        m_Rig.logPoses = true;
        m_Director->m_Focus = Vector3::get_zero();
        m_Director->m_Target = m_Ball->m_Object;
        m_Director->m_ShotMode = c.shotMode;
        m_Director->m_FollowFlag = c.follow;
        m_Ball->m_Phase = c.phase;
        m_Controller->m_State->m_SituationCode = c.situation;
        m_Links->m_HasMarker = c.marker;
        m_Director->FixedStep();
        EXPECT_TRUE(m_Director->m_Focus == c.focus) << c.name << ": " << StageTesting::Vec(m_Director->m_Focus);
        if (std::string(c.log).size() > 0)
        {
            EXPECT_EQ(c.log, Log()) << c.name;
        }
    }
    (void)steep;

    // The steepest look-up bounds the follow focus's height.
    m_Director->m_Focus = Vector3(0.0f, 100.0f, 0.0f);
    m_Director->m_FollowFlag = true;
    m_Director->m_ShotMode = 1;
    m_Director->FixedStep();
    EXPECT_NEAR(std::min(99.5f, steep), m_Director->m_Focus.y, 1e-3f);
}

TEST_F(MatchCameraDirectorFixture, TrackBindsToATargetMovesTowardTheDestinationAndLooksSmoothly)
{
    Init();
    ScriptingObject* player = ScriptNew<ScriptingObject>();
    m_Rig.positions[player] = Vector3(0.0f, 0.0f, 0.1f);
    m_Director->m_Target = player;
    m_Director->m_ShotMode = 1;

    m_Rig.bound = true;
    m_Rig.boundPosition = Vector3(1.0f, 2.0f, 3.0f);
    m_Rig.boundOffset = Vector3(0.0f, 1.0f, 0.0f);
    m_Rig.logPoses = true;
    m_Director->FixedStep();
    EXPECT_TRUE(m_Director->m_Focus == Vector3(1.0f, 3.0f, 3.0f));
    EXPECT_EQ("", Log()) << "a bound target: focus only, no look-at";
    m_Rig.bound = false;

    m_Director->m_Focus = Vector3(0.0f, 1.0f, 0.0f);
    m_Director->m_FollowSpeed = 4.0f;
    m_Director->m_Destination = Vector3(0.0f, 0.0f, 100.0f);
    m_Rig.positions[m_Camera] = Vector3(0.0f, 0.0f, 0.0f);
    m_Director->m_LookPoint = Vector3(0.0f, 0.0f, 0.0f);
    m_Director->m_SmoothLook = true;
    Calls().clear();
    m_Director->FixedStep();
    EXPECT_NEAR(0.02f * 4.0f, m_Rig.positions[m_Camera].z, 1e-5f) << "fixed step × follow speed (+ distance × 0.0002, 0 here)";
    EXPECT_NEAR(0.1f, m_Director->m_Focus.z, 1e-5f);
    EXPECT_NEAR(0.9f, m_Director->m_Focus.y, 1e-5f) << "never below 0.9";
    EXPECT_NEAR(0.02f * 0.9f, m_Rig.lookedAt.y, 1e-4f) << "the look point chases the focus by step × distance";

    m_Director->m_ViewId = 52;
    m_Rig.positions[m_Camera] = Vector3(0.0f, 0.0f, 0.0f);
    m_Director->FixedStep();
    EXPECT_NEAR(0.02f * 7.0f + Vector3::Distance(Vector3::get_zero(), Vector3(0.0f, 0.0f, 0.1f)) * 0.0002f, m_Rig.positions[m_Camera].z, 1e-5f)
        << "view 52 adds 3 to the speed";
}

TEST_F(MatchCameraDirectorFixture, TheFlyBallShotComesFromCameraTuningEntriesZeroToEighteen)
{
    Init();
    for (int32_t i = 0; i <= 18; ++i)
        Game::CameraTuning::Set(i, static_cast<float>(i));
    Game::CameraTuning::Set(0, 0.0f);
    Game::CameraTuning::Set(1, 100.0f);
    m_Links->m_FirstPoint = Vector3(30.0f, 5.0f, 40.0f);  // |L| = 50 on the ground: e = 0.5
    m_Links->m_HangTime = 2.0f;
    m_Rig.fov = 33.0f;
    m_Director->SetView(53, false, m_Ball->m_Object);
    EXPECT_EQ("stopMove; stopAux2; stopAnimation; move (-2.5,4.5,6.5) 10 16; aux 5 7 10 0.5; fov 30 14.5 18 32; aim (0,1,3) (30,0,40) 13 22; bind 53 none (0,1,0) 0.5; ",
              Log());
    EXPECT_TRUE(m_Director->m_Focus == Vector3(30.0f, 0.0f, 40.0f));
    EXPECT_EQ(m_Ball->m_Object, m_Director->m_Target);

    // An expected catch (outside situations 11 and 12) takes the catch point and the mean of its timings.
    m_Links->m_ExpectsCatch = true;
    m_Links->m_CatchPoint = Vector3(-60.0f, 1.0f, 80.0f);
    m_Links->m_CatchFirst = 1.0f;
    m_Links->m_CatchSecond = 3.0f;
    m_Director->SetView(1);
    Calls().clear();
    m_Director->SetView(53);
    EXPECT_EQ("stopMove; stopAux2; stopAnimation; move (3,5,7) 10 16; aux 5 7 10 0.5; fov 30 15 18 32; aim (0,1,3) (-60,0,80) 13 22; bind 53 none (0,1,0) 0.5; ",
              Log());
}

TEST_F(MatchCameraDirectorFixture, TheFixedBallShotAimsAtTheCatchPointOnTheGround)
{
    Init();
    m_Links->m_FirstPoint = Vector3(5.0f, 3.0f, 70.0f);
    m_Director->SetView(160);
    EXPECT_EQ("stopMove; stopAux2; stopAnimation; aim (0,1,3) (5,0,70) 0 1; bind 160 none (0,1,0) 0.5; ", Log());
    m_Links->m_HasPlan = true;
    m_Links->m_CatchPoint = Vector3(-2.0f, 1.0f, 30.0f);
    m_Director->SetView(1);
    m_Director->SetView(160);
    EXPECT_TRUE(m_Director->m_Focus == Vector3(-2.0f, 0.0f, 30.0f));
}

TEST_F(MatchCameraDirectorFixture, SideShotZoomOutAndTrackBallGuards)
{
    Init();
    m_Rig.positions[m_Camera] = Vector3(7.0f, 8.0f, 9.0f);
    m_Director->SideShot(true, true);
    EXPECT_EQ(163, m_Director->m_ViewId);
    EXPECT_EQ("stopMove; stopAux2; stopAnimation; bind 163 none (0,1,0) 0.5; move (7,8,9) 0.25 0.75; ", Log());
    EXPECT_TRUE(m_Rig.positions[m_Camera] == Vector3(1.0f, 3.0f, 40.0f));
    m_Director->SideShot(false, false);
    EXPECT_EQ(162, m_Director->m_ViewId);

    Calls().clear();
    m_Rig.fov = 13.0f;
    m_Director->ZoomOutIfNarrow(0.4f);
    m_Rig.fov = 10.0f;
    m_Director->ZoomOutIfNarrow(0.4f);
    EXPECT_EQ("fov 10 13 0 0.4; ", Log());

    m_Director->SetView(4);
    m_Director->TrackBall(false);
    EXPECT_EQ(4, m_Director->m_ViewId) << "the batter view (mode 4) stays unless forced";
    m_Director->TrackBall(true);
    EXPECT_EQ(53, m_Director->m_ViewId);
    EXPECT_EQ(m_Ball->m_Object, m_Director->m_Target);
    m_Director->SetView(52);
    m_Director->TrackBall(true);
    EXPECT_EQ(52, m_Director->m_ViewId);

    // AimAtTarget: a ball in flight is aimed at half the span, 0.9 from a low camera.
    m_Ball->m_Phase = 2;
    m_Rig.positions[m_Ball->m_Object] = Vector3(1.0f, 30.0f, 2.0f);
    m_Director->m_Target = m_Ball->m_Object;
    m_Director->m_FollowFlag = false;
    m_Rig.positions[m_Camera] = Vector3(0.0f, 10.0f, 0.0f);
    m_Director->AimAtTarget();
    EXPECT_EQ(4.0f, m_Director->m_Focus.y);
    m_Rig.positions[m_Camera] = Vector3(0.0f, 1.0f, 0.0f);
    m_Director->AimAtTarget();
    EXPECT_EQ(0.9f, m_Director->m_Focus.y);

    m_Director->SetView(20);
    m_Rig.positions[m_Camera] = Vector3(3.0f, 0.0f, 0.0f);
    m_Director->SetDestinationFromShot();
    EXPECT_TRUE(m_Director->m_Destination == Vector3(3.0f, 5.0f, -10.0f));
}

TEST_F(MatchCameraDirectorFixture, TheViewCyclesWrapIntoTheirRangesAndAreStored)
{
    Init();
    m_Director->m_ViewA = 107;
    EXPECT_EQ(97, m_Director->NextViewA());
    EXPECT_EQ(97, m_Director->m_ViewId);
    EXPECT_EQ(0, m_Director->m_CycleIndex);
    EXPECT_EQ(97, StageTesting::Preferences()["MatchCameraViewA"]);
    m_Director->m_ViewA = 150;
    m_Director->ApplyViewA();
    EXPECT_EQ(107, m_Director->m_ViewA);

    m_Director->m_ViewB = 30;
    m_Director->ApplyViewB(false);
    EXPECT_EQ(19, m_Director->m_ViewB);
    EXPECT_EQ(20, m_Director->NextViewB());
    EXPECT_EQ(1, m_Director->m_CycleIndex);
    m_Director->m_ViewB = 21;
    EXPECT_EQ(19, m_Director->NextViewB());
    EXPECT_EQ(19, StageTesting::Preferences()["MatchCameraViewB"]);

    m_Director->m_ViewC = 25;
    EXPECT_EQ(22, m_Director->NextViewC());
    m_Director->ApplyViewC(false, 24);
    EXPECT_EQ(24, m_Director->m_ViewC);
    EXPECT_EQ(2, m_Director->m_CycleIndex);
    m_Director->ResetViewC();
    EXPECT_EQ(22, m_Director->m_ViewC);
    EXPECT_EQ(22, StageTesting::Preferences()["MatchCameraViewC"]);
}

TEST_F(MatchCameraDirectorFixture, AShortSelectableListSendsLaterViewsOfCycleAToTheLastShot)
{
    Game::CameraShotTable::Clear();
    for (int32_t view = 97; view <= 101; ++view)
        DirectorRow(view, 1);
    Init();
    m_Director->m_ViewA = 100;
    m_Director->ApplyViewA();
    EXPECT_EQ(100, m_Director->m_ViewA);
    m_Director->m_ViewA = 103;
    m_Director->ApplyViewA();
    EXPECT_EQ(107, m_Director->m_ViewA);
    EXPECT_EQ(1, m_Director->m_ShotMode) << "107 shows the last selectable shot";
}

TEST_F(MatchCameraDirectorFixture, SelectBatterViewFollowsGameOption56)
{
    Init();
    m_Options.ints[56] = 1;
    m_Director->SelectBatterView(true, false, 17);
    EXPECT_EQ(163, m_Director->m_ViewId) << "situation 17: the side shot";
    m_Director->SelectBatterView(false, false, 18);
    EXPECT_EQ(164, m_Director->m_ViewId);
    m_Options.ints[56] = 0;
    m_Director->m_ViewC = 23;
    m_Director->SelectBatterView(false, false, 18);
    EXPECT_EQ(23, m_Director->m_ViewId) << "cycle C";
    m_Options.ints[56] = 2;
    m_Director->SelectBatterView(false, false, 17);
    EXPECT_EQ(23, m_Director->m_ViewId) << "any other value: no change";
}

TEST_F(MatchCameraDirectorFixture, SetViewDirectAndRelease)
{
    Init();
    m_Rig.fov = 50.0f;
    m_Director->SetViewDirect(4);
    EXPECT_EQ(4, m_Director->m_ViewId);
    EXPECT_EQ(4, m_Director->m_ShotMode);
    EXPECT_TRUE(m_Director->IsShotFlagB());
    EXPECT_EQ(50.0f, m_Rig.fov) << "the pose is not applied";
    m_Director->SetViewDirect(150);
    EXPECT_EQ(0, m_Director->m_ShotMode);
    EXPECT_FALSE(m_Director->IsShotFlagB());

    Game::CameraClipSet* clips = m_Director->m_ClipSet;
    m_Director->m_Target = m_Camera;
    m_Director->Release();
    EXPECT_EQ(nullptr, m_Director->m_CameraObject);
    EXPECT_EQ(nullptr, m_Director->m_Target);
    EXPECT_EQ(nullptr, m_Director->m_ClipSet);
    EXPECT_EQ(nullptr, clips->m_Shots);
    EXPECT_FALSE(m_Director->IsShotFlagB()) << "false without a clip set";
}
}  // namespace

namespace
{
// FromToRotation of the direction the test uses (along +z): no turn.
void DirectorTestFromTo(NuvexEngine::Vector3*, NuvexEngine::Vector3*, NuvexEngine::Quaternion* result)
{
    *result = NuvexEngine::Quaternion(0.0f, 0.0f, 0.0f, 1.0f);
}


TEST_F(MatchCameraDirectorFixture, TheBatterShotKeepsTheShotOffsetFromTheBatterAndMovesAtMost015)
{
    AddInternalCall("NuvexEngine.Quaternion::FromToRotation_Injected(NuvexEngine.Vector3&,NuvexEngine.Vector3&,NuvexEngine.Quaternion&)",
                    reinterpret_cast<const void*>(&DirectorTestFromTo));
    Init();
    auto* board = ScriptNew<Game::Scoreboard>();
    board->Init(1, 9);
    m_Controller->m_State->m_Scoreboard = board;
    auto* away = Game::MatchNew<StageTesting::DirectorTeam>(m_Controller);
    away->m_Batter = ScriptNew<Game::MatchPlayer>();
    m_Controller->m_AwayTeam = away;
    m_Links->m_ActorPosition = Vector3(2.0f, 0.0f, 0.0f);
    m_Director->SetView(4);  // mode 4, shot position (1, 5, -10)
    ASSERT_EQ(4, m_Director->m_ShotMode);
    m_Director->m_Target = m_Ball->m_Object;
    m_Director->m_Focus = Vector3(2.0f, 5.0f, 10.0f);  // straight ahead of the batter at the shot's height
    m_Rig.positions[m_Ball->m_Object] = Vector3(2.0f, 5.0f, 10.0f);
    m_Rig.positions[m_Camera] = Vector3(3.0f, 5.0f, -9.0f);
    m_Director->FixedStep();
    const Vector3 camera = m_Rig.positions[m_Camera];
    EXPECT_TRUE(camera == Vector3(3.0f, 5.0f, -9.15f)) << "toward (batter x + 1, 5, batter z - 10) by 0.15: " << StageTesting::Vec(camera);
}
}  // namespace
