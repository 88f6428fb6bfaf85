#include <gtest/gtest.h>
#include <string>
#include "Game/Match/Actors/ActorTestSupport.h"
#include "Game/Match/Running/RunnerJudge.h"
#include "Game/Match/Running/RunnerPlayApplier.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Control/ControlTestSupport.h"
#include "Game/Match/Control/MatchParts.h"
#include "Game/Match/Model/MatchLogs.h"
#include "Game/Match/Simulation/PlayTimer.h"
#include "Game/Match/Stage/MatchStage.h"
#include "Game/Match/Stage/StageTables.h"
#include "Runtime/Scripting/ScriptingApi.h"

// Recording objects: each writes its hooks into the control tests' log.
namespace MatchControllerTest
{
using ControlTesting::Note;

class Team : public Game::MatchTeam
{
public:
    bool Setup(Game::TeamInfo* info) override
    {
        const bool done = MatchTeam::Setup(info);
        Note("team.init(" + std::to_string(info != nullptr ? info->m_Side : -1) + ")");
        return done;
    }
    void Tick() override { Note("team.update"); }
};
class Defense : public Game::DefenseGroup
{
public:
    void Setup(bool quick) override { Note(quick ? "defense.setup(quick)" : "defense.setup"); }
    void FixedHook() override { Note("defense.fixed"); }
    void Dispose() override { Note("defense.dispose"); }
    void Reposition(int32_t position, bool, bool, bool, bool) override { Note("defense.reposition(" + std::to_string(position) + ")"); }
};
class Running : public Game::BaseRunningLogic
{
public:
    void Setup(bool quick, Game::MatchController* controller) override
    {
        BaseRunningLogic::Setup(quick, controller);
        Note(quick ? "running.setup(quick)" : "running.setup");
    }
    void Update() override { Note("running.update"); }
    void Dispose() override { Note("running.dispose"); }
    void Decide(int32_t kind, bool) override { Note("running.decide(" + std::to_string(kind) + ")"); }
};
class Ball : public Game::MatchBall
{
public:
    void Setup() override { Note("ball.setup"); }
    void Update() override { Note("ball.update"); }
    void FixedStep(float step) override { Note("ball.fixed(" + std::to_string(static_cast<int>(step * 100.0f)) + ")"); }
};
class Fielders : public Game::FielderGroup
{
public:
    void Bind(Game::MatchController* controller) override
    {
        FielderGroup::Bind(controller);
        Note("fielders.bind");
    }
    void Update() override { Note("fielders.update"); }
};
class Director : public Game::MatchEventDirector
{
public:
    void Update() override { Note("director.update"); }
};
class Stage : public Game::StageEffects
{
public:
    void Setup(bool quick) override
    {
        StageEffects::Setup(quick);
        Note(quick ? "stage.setup(quick)" : "stage.setup");
    }
    void FixedUpdate() override { Note("stage.fixed"); }
};
class Actors : public Game::MatchActorLoader
{
public:
    void Setup(bool flag) override
    {
        MatchActorLoader::Setup(flag);
        Note("actors.setup");
    }
    void Dispose() override { Note("actors.dispose"); }
};
class Book : public Game::SubstitutionBook
{
public:
    void Clear() override { Note("book.clear"); }
};
class Audio : public Game::MatchAudio
{
public:
    bool Initialize() override
    {
        Note("audio.init");
        return true;
    }
    void Update() override { Note("audio.update"); }
    void ClearGroups() override { Note("audio.clear"); }
};
class Camera : public Game::MatchCameraDirector
{
public:
    bool Initialize() override
    {
        Note("camera.init");
        return true;
    }
    void Update() override { Note("camera.update"); }
    void FixedUpdate() override { Note("camera.fixed"); }
};
class Announcer : public Game::MatchAnnouncer
{
public:
    void Update() override { Note("announcer.update"); }
};
class Decisions : public Game::PitchingDecisions
{
public:
    void Init() override { Note("decisions.init"); }
    void Release() override { Note("decisions.release"); }
};
class Actions : public Game::MatchActions
{
public:
    void ClearListeners() override { Note("actions.clear"); }
};
class Log : public Game::PlayLog
{
public:
    void Clear() override { Note("log.clear"); }
};
class Hint : public Game::IdleHintTimer
{
public:
    void Start() override { Note("hint.start"); }
    void Update() override { Note("hint.update"); }
    void ClearHint() override { Note("hint.clear"); }
};
class Records : public Game::ModeSideRecords
{
public:
    void Dispose() override { Note("records.dispose"); }
};
class Machine : public Game::PlayStateMachine
{
public:
    void ChangeState(int32_t state, bool applyNow) override
    {
        Note("machine.change(" + std::to_string(state) + (applyNow ? ",now)" : ")"));
        PlayStateMachine::ChangeState(state, applyNow);
    }
    void Update() override { Note("machine.update"); }
    void FixedUpdate() override { Note("machine.fixed"); }
};

// The factory notes each object as it makes it and hands out the recording ones.
class Factory : public Game::MatchObjectFactory
{
public:
    Game::MatchState* NewMatchState() override { Note("State"); return MatchObjectFactory::NewMatchState(); }
    Game::PlayStateMachine* NewPlayStateMachine(Game::MatchController* c) override { Note("PlayStates"); return Game::MatchNew<Machine>(c); }
    Game::PlayDecider* NewCpuPlayDecider(Game::MatchController* c) override { Note("Decider"); return MatchObjectFactory::NewCpuPlayDecider(c); }
    Game::SubstitutionPlanner* NewSubstitutionPlanner(Game::MatchController* c) override { Note("SubChooser"); return MatchObjectFactory::NewSubstitutionPlanner(c); }
    Game::SubstitutionBook* NewSubstitutionBook() override { Note("Substitutions"); return ScriptNew<Book>(); }
    Game::MatchTeam* NewMatchTeam(Game::MatchController* c) override { Note("Team"); return Game::MatchNew<Team>(c); }
    Game::PlayModeSlot* NewPlayModeSlot(Game::MatchController* c) override { Note("ModeSlot"); return MatchObjectFactory::NewPlayModeSlot(c); }
    Game::PlayViewSlot* NewPlayViewSlot() override { Note("ViewSlot"); return MatchObjectFactory::NewPlayViewSlot(); }
    Game::PlayHelpers* NewPlayHelpers() override { Note("Helpers"); return MatchObjectFactory::NewPlayHelpers(); }
    Game::MatchAudio* NewMatchAudio() override { Note("Audio"); return ScriptNew<Audio>(); }
    Game::MatchCameraDirector* NewMatchCameraDirector(Game::MatchController* c) override { Note("CameraDirector"); return Game::MatchNew<Camera>(c); }
    Game::MatchActorLoader* NewMatchActorLoader() override { Note("Actors"); return ScriptNew<Actors>(); }
    Game::MatchEventDirector* NewMatchEventDirector(Game::MatchController* c) override { Note("Director"); return Game::MatchNew<Director>(c); }
    Game::SprayChart* NewSprayChart() override { Note("Spray"); return MatchObjectFactory::NewSprayChart(); }
    Game::MatchBall* NewMatchBall(Game::MatchController* c) override { Note("Ball"); return Game::MatchNew<Ball>(c); }
    Game::FielderGroup* NewFielderGroup() override { Note("Fielders"); return ScriptNew<Fielders>(); }
    Game::MatchAnnouncer* NewMatchAnnouncer() override { Note("Announcer"); return ScriptNew<Announcer>(); }
    Game::BaseRunningLogic* NewBaseRunningLogic() override { Note("Running"); return ScriptNew<Running>(); }
    Game::DefenseGroup* NewDefenseGroup(Game::MatchController* c) override { Note("Defense"); return Game::MatchNew<Defense>(c); }
    Game::PitchingDecisions* NewPitchingDecisions(Game::MatchController* c) override { Note("Decisions"); return Game::MatchNew<Decisions>(c); }
    Game::MatchActions* NewMatchActions(Game::MatchController* c) override { Note("Actions"); return Game::MatchNew<Actions>(c); }
    Game::PlayLog* NewPlayLog() override { Note("PlayLog"); return ScriptNew<Log>(); }
    Game::IdleHintTimer* NewIdleHintTimer() override { Note("IdleHint"); return ScriptNew<Hint>(); }
    Game::StageEffects* NewStageEffects(Game::MatchController* c) override { Note("Stage"); return Game::MatchNew<Stage>(c); }
    ScriptingObject* NewAuxiliary() override { Note("Auxiliary"); return MatchObjectFactory::NewAuxiliary(); }
    Game::StadiumPresenter* NewStadiumPresenter(Game::MatchActorLoader* a) override { Note("Stadium"); return MatchObjectFactory::NewStadiumPresenter(a); }
    void RecomputeZone() override { Note("zone"); }
    Game::ModeSideRecords* NewModeSideRecords(Game::MatchController* c) override { Note("ModeRecords"); return Game::MatchNew<Records>(c); }
};

}  // namespace MatchControllerTest

NUVEX_SCRIPT_CLASS(MatchControllerTest::Team, Game::MatchTeam, NUVEX_GAME_ASSEMBLY, "MatchControllerTest", "Team");
NUVEX_SCRIPT_CLASS(MatchControllerTest::Defense, Game::DefenseGroup, NUVEX_GAME_ASSEMBLY, "MatchControllerTest", "Defense");
NUVEX_SCRIPT_CLASS(MatchControllerTest::Running, Game::BaseRunningLogic, NUVEX_GAME_ASSEMBLY, "MatchControllerTest", "Running");
NUVEX_SCRIPT_CLASS(MatchControllerTest::Ball, Game::MatchBall, NUVEX_GAME_ASSEMBLY, "MatchControllerTest", "Ball");
NUVEX_SCRIPT_CLASS(MatchControllerTest::Fielders, Game::FielderGroup, NUVEX_GAME_ASSEMBLY, "MatchControllerTest", "Fielders");
NUVEX_SCRIPT_CLASS(MatchControllerTest::Director, Game::MatchEventDirector, NUVEX_GAME_ASSEMBLY, "MatchControllerTest", "Director");
NUVEX_SCRIPT_CLASS(MatchControllerTest::Stage, Game::StageEffects, NUVEX_GAME_ASSEMBLY, "MatchControllerTest", "Stage");
NUVEX_SCRIPT_CLASS(MatchControllerTest::Actors, Game::MatchActorLoader, NUVEX_GAME_ASSEMBLY, "MatchControllerTest", "Actors");
NUVEX_SCRIPT_CLASS(MatchControllerTest::Book, Game::SubstitutionBook, NUVEX_GAME_ASSEMBLY, "MatchControllerTest", "Book");
NUVEX_SCRIPT_CLASS(MatchControllerTest::Audio, Game::MatchAudio, NUVEX_GAME_ASSEMBLY, "MatchControllerTest", "Audio");
NUVEX_SCRIPT_CLASS(MatchControllerTest::Camera, Game::MatchCameraDirector, NUVEX_GAME_ASSEMBLY, "MatchControllerTest", "Camera");
NUVEX_SCRIPT_CLASS(MatchControllerTest::Announcer, Game::MatchAnnouncer, NUVEX_GAME_ASSEMBLY, "MatchControllerTest", "Announcer");
NUVEX_SCRIPT_CLASS(MatchControllerTest::Decisions, Game::PitchingDecisions, NUVEX_GAME_ASSEMBLY, "MatchControllerTest", "Decisions");
NUVEX_SCRIPT_CLASS(MatchControllerTest::Actions, Game::MatchActions, NUVEX_GAME_ASSEMBLY, "MatchControllerTest", "Actions");
NUVEX_SCRIPT_CLASS(MatchControllerTest::Log, Game::PlayLog, NUVEX_GAME_ASSEMBLY, "MatchControllerTest", "Log");
NUVEX_SCRIPT_CLASS(MatchControllerTest::Hint, Game::IdleHintTimer, NUVEX_GAME_ASSEMBLY, "MatchControllerTest", "Hint");
NUVEX_SCRIPT_CLASS(MatchControllerTest::Records, Game::ModeSideRecords, NUVEX_GAME_ASSEMBLY, "MatchControllerTest", "Records");
NUVEX_SCRIPT_CLASS(MatchControllerTest::Machine, Game::PlayStateMachine, NUVEX_GAME_ASSEMBLY, "MatchControllerTest", "Machine");
NUVEX_SCRIPT_CLASS(MatchControllerTest::Factory, Game::MatchObjectFactory, NUVEX_GAME_ASSEMBLY, "MatchControllerTest", "Factory");

namespace
{
using ControlTesting::Log;
using Game::MatchContext;
using Game::MatchController;

class MatchControllerFixture : public ::testing::Test
{
protected:
    MatchController* m_Controller = nullptr;
    Game::MatchRunGate* m_Gate = nullptr;

    void SetUp() override
    {
        ControlTesting::InstallClock();
        MatchTesting::FillMatchTuning(3.0f);
        Game::MatchObjectFactory::set_Current(ScriptNew<MatchControllerTest::Factory>());
        Log().clear();
    }
    void TearDown() override
    {
        MatchContext::EndMatch();
        Game::MatchObjectFactory::set_Current(nullptr);
        ControlTesting::RemoveOptions();
    }
    // Starts a match of the mode through the context, as the match scene does.
    void Start(int32_t mode, bool quick = false)
    {
        m_Gate = ScriptNew<Game::MatchRunGate>();
        ASSERT_TRUE(MatchContext::StartMatch(MatchTesting::MakeInfo(mode), m_Gate, quick));
        m_Controller = MatchContext::get_Controller();
        Log().clear();
    }
    // Installs a mode object of the kind without running its calls.
    void UseKind(int32_t kind) { m_Controller->m_ModeSlot->m_Mode = ControlTesting::MakeMode(kind); }
};

TEST_F(MatchControllerFixture, SetupBuildsInItsListedOrder)
{
    Game::MatchInfo* info = MatchTesting::MakeInfo(2);
    MatchContext::s_Info = info;
    MatchController* controller = ScriptNew<MatchController>();
    MatchContext::s_Controller = controller;
    MatchContext::s_RunGate = ScriptNew<Game::MatchRunGate>();
    Log().clear();
    ASSERT_TRUE(controller->Setup(info, false));
    EXPECT_EQ("State PlayStates Decider SubChooser Substitutions Team Team team.init(0) team.init(1) ModeSlot "
              "ViewSlot Helpers Audio audio.init CameraDirector camera.init Actors actors.setup Director Spray Ball ball.setup "
              "Fielders fielders.bind Announcer Running running.setup Defense defense.setup Decisions decisions.init "
              "Actions actions.clear PlayLog PlayLog IdleHint hint.start Stage stage.setup Auxiliary Stadium zone ModeRecords ",
        Log());
    EXPECT_EQ(0, controller->m_AwayTeam->m_Info->m_Side) << "side 0 is the away team";
    EXPECT_EQ(1, controller->m_HomeTeam->m_Info->m_Side);
    EXPECT_EQ(info->m_Modifiers, controller->m_Modifiers);
    EXPECT_NE(controller->m_Plays, controller->m_OnlinePlays);
    EXPECT_EQ(71, controller->m_Announcer->m_NextLine);
    EXPECT_EQ(0.0f, controller->m_Announcer->m_Elapsed);
    EXPECT_EQ(2, MatchContext::s_RunGate->m_PendingTasks) << "the actors and the stage hold the match";
}

TEST_F(MatchControllerFixture, SetupInstallsTheZoneAndStrikeoutReactionServices)
{
    Game::MatchGeometry::s_Recompute = nullptr;
    Game::MatchGeometry::s_InZone = nullptr;
    Game::MatchGeometry::s_ZoneIndex = nullptr;
    Game::MatchGeometry::s_Clamp = nullptr;
    Game::StrikeoutReaction::s_Classify = nullptr;
    Game::StrikeoutReaction::s_PickReaction = nullptr;
    Game::RunnerJudge::s_PitchFlightTime = nullptr;
    Start(1);
    EXPECT_NE(nullptr, Game::RunnerJudge::s_PitchFlightTime) << "the decider times the pitch of the steal race";
    EXPECT_EQ(0.0f, Game::RunnerJudge::s_PitchFlightTime(0, 0.5f)) << "a kind without a row";

    Game::MatchRandom::ResetZone();
    EXPECT_TRUE(Game::MatchGeometry::IsInZone(NuvexEngine::Vector2(0.0f, 0.72f)));
    EXPECT_FALSE(Game::MatchGeometry::IsInZone(NuvexEngine::Vector2(0.275f, 0.72f))) << "the edge is outside";
    EXPECT_EQ(0, Game::MatchGeometry::ZoneIndex(NuvexEngine::Vector2(-0.2f, 1.0f)));
    EXPECT_EQ(8, Game::MatchGeometry::ZoneIndex(NuvexEngine::Vector2(0.2f, 0.45f)));
    const NuvexEngine::Vector2 clamped = Game::MatchGeometry::ClampToZone(NuvexEngine::Vector2(-1.0f, 2.0f));
    EXPECT_FLOAT_EQ(-0.275f, clamped.x);
    EXPECT_FLOAT_EQ(1.02f, clamped.y);
    EXPECT_EQ(9, Game::StrikeoutReaction::ClassifySituation(3, 2, 0, true, 9));
    EXPECT_EQ(8, Game::StrikeoutReaction::ClassifySituation(2, 3, 1, true, 5));
    int32_t kind = -1;
    int32_t reaction = -1;
    EXPECT_FALSE(Game::StrikeoutReaction::PickReaction(7, 0, 0, true, kind, reaction)) << "situation 7 draws nothing";

    // The zone the controller recomputes is the ball tuning's.
    ActorTesting::FillTable<Game::BallTuning>({{3, 0.6f}, {4, 0.8f}, {5, 0.5f}});
    Game::MatchGeometry::RecomputeZone();
    EXPECT_FLOAT_EQ(-0.3f, Game::MatchRandom::StrikeZone.get_xMin());
    EXPECT_FLOAT_EQ(0.9f, Game::MatchRandom::ZoneCenter.y);
    Game::MatchRandom::ResetZone();
    Game::BallTuning::get_Instance()->Unload();
}

TEST_F(MatchControllerFixture, EndTakesTheZoneAndStrikeoutReactionServicesBack)
{
    Start(1);
    ASSERT_NE(nullptr, Game::MatchGeometry::s_Clamp);
    MatchContext::EndMatch();
    EXPECT_EQ(nullptr, Game::MatchGeometry::s_Recompute);
    EXPECT_EQ(nullptr, Game::MatchGeometry::s_InZone);
    EXPECT_EQ(nullptr, Game::MatchGeometry::s_ZoneIndex);
    EXPECT_EQ(nullptr, Game::MatchGeometry::s_Clamp) << "a later pitch cycle must not clamp to an ended match's zone";
    EXPECT_EQ(nullptr, Game::StrikeoutReaction::s_Classify);
    EXPECT_EQ(nullptr, Game::StrikeoutReaction::s_PickReaction);
    EXPECT_EQ(nullptr, Game::RunnerJudge::s_PitchFlightTime) << "the steal race's flight time";
}

TEST_F(MatchControllerFixture, SetupGivesTheBaseRunningItsRules)
{
    Start(1);
    Game::BaseRunningLogic* running = m_Controller->get_BaseRunning();
    ASSERT_NE(nullptr, running);
    ASSERT_NE(nullptr, running->m_Judge);
    ASSERT_NE(nullptr, running->m_PlayApplier);
    ASSERT_NE(nullptr, running->m_FieldingStart);
    ASSERT_NE(nullptr, running->m_Decider);
    EXPECT_EQ(m_Controller, running->m_Judge->get_Controller());
    EXPECT_EQ(m_Controller, running->m_PlayApplier->get_Controller());
    EXPECT_EQ(m_Controller, running->m_FieldingStart->get_Controller());
    EXPECT_EQ(m_Controller, running->m_Decider->get_Controller());
}

TEST_F(MatchControllerFixture, PickoffsLeftIsTheTuningValueTruncated)
{
    MatchTesting::FillMatchTuning(4.75f);
    Start(1);
    EXPECT_EQ(4, m_Controller->m_State->m_PickoffsLeft);
    EXPECT_EQ(2, Game::MatchStartSettings::s_RuleValue) << "the rules' third value goes to the start settings";
}

TEST_F(MatchControllerFixture, TheConstructorSetsItsValuesAndTheControllerStatics)
{
    MatchController* controller = ScriptNew<MatchController>();
    EXPECT_EQ(0.8f, controller->m_ActorDepth);
    EXPECT_EQ(1.0f, controller->m_UnnamedFloat);
    ASSERT_NE(nullptr, controller->m_PhaseTimer);
    EXPECT_FALSE(controller->m_PhaseTimer->m_Running);
    EXPECT_EQ(2, controller->m_SideCallbacks->Length());
    EXPECT_EQ(controller, Game::MatchMarkers::s_Controller);
    EXPECT_EQ(controller, Game::PopupLayerManager::s_Controller);
    EXPECT_EQ(controller, Game::DefenseGroup::s_Controller);
    EXPECT_EQ(controller, Game::MatchActorLoader::s_Controller);
}

TEST_F(MatchControllerFixture, AQuickSetupLeavesThePresentationNullAndEndStillCompletes)
{
    Start(3, true);
    EXPECT_EQ(nullptr, m_Controller->m_ViewSlot);
    EXPECT_EQ(nullptr, m_Controller->m_Helpers);
    EXPECT_EQ(nullptr, m_Controller->m_Audio);
    EXPECT_EQ(nullptr, m_Controller->m_CameraDirector);
    EXPECT_EQ(nullptr, m_Controller->m_Actors);
    EXPECT_EQ(nullptr, m_Controller->m_Director);
    EXPECT_EQ(nullptr, m_Controller->m_Spray);
    EXPECT_EQ(nullptr, m_Controller->m_Ball);
    EXPECT_EQ(nullptr, m_Controller->m_Fielders);
    EXPECT_EQ(nullptr, m_Controller->m_Announcer);
    EXPECT_EQ(nullptr, m_Controller->m_Stadium);
    EXPECT_NE(nullptr, m_Controller->m_Defense);
    EXPECT_NE(nullptr, m_Controller->m_ModeRecords) << "mode 3 keeps per-side records";
    EXPECT_EQ(0, m_Gate->m_PendingTasks) << "no start task in quick play";
    m_Controller->End();
    EXPECT_EQ("records.dispose log.clear log.clear decisions.release book.clear defense.dispose running.dispose ", Log());
}

TEST_F(MatchControllerFixture, EndReleasesInItsOrderAndDropsItsReferences)
{
    Start(2);
    Game::CameraClipSet* clips = ScriptNew<Game::CameraClipSet>();
    clips->m_Shots = ScriptNewArray<Game::ShotEntry*>(Game::CameraClipSet::kViewCount);
    Game::MatchCameraDirector* camera = m_Controller->m_CameraDirector;
    camera->m_ClipSet = clips;
    camera->m_CameraObject = ScriptNew<ScriptingObject>();
    camera->m_Target = ScriptNew<ScriptingObject>();
    m_Controller->End();
    EXPECT_EQ("records.dispose log.clear log.clear decisions.release audio.clear actors.dispose book.clear defense.dispose "
              "running.dispose ",
        Log());
    EXPECT_EQ(nullptr, clips->m_Shots);
    EXPECT_EQ(nullptr, camera->m_ClipSet);
    EXPECT_EQ(nullptr, camera->m_CameraObject);
    EXPECT_EQ(nullptr, camera->m_Target);
    EXPECT_EQ(nullptr, m_Controller->m_ModeRecords);
    EXPECT_EQ(nullptr, m_Controller->m_Plays);
    EXPECT_EQ(nullptr, m_Controller->m_OnlinePlays);
    EXPECT_EQ(nullptr, m_Controller->m_Decisions);
    EXPECT_EQ(nullptr, m_Controller->m_CameraDirector);
    EXPECT_EQ(nullptr, m_Controller->m_Audio);
    EXPECT_EQ(nullptr, m_Controller->m_Stadium);
    EXPECT_EQ(nullptr, m_Controller->m_Substitutions);
    EXPECT_EQ(nullptr, m_Controller->m_Actors);
    EXPECT_NE(nullptr, m_Controller->m_Defense) << "the rest go with the controller";
    EXPECT_NE(nullptr, m_Controller->m_State);
    Log().clear();
    m_Controller->End();
    EXPECT_EQ("defense.dispose running.dispose ", Log()) << "a second end finds only the kept objects";
}

TEST_F(MatchControllerFixture, UpdateAndFixedUpdateCallTheirFixedLists)
{
    Start(1);
    m_Controller->m_PhaseTimer->Start(true);
    m_Controller->Update();
    EXPECT_EQ("fielders.update running.update ball.update machine.update team.update team.update director.update "
              "announcer.update camera.update audio.update hint.update ",
        Log());
    EXPECT_EQ(0.25f, m_Controller->m_PhaseTimer->m_Elapsed);
    Log().clear();
    m_Controller->FixedUpdate();
    EXPECT_EQ("ball.fixed(2) defense.fixed stage.fixed machine.fixed camera.fixed ", Log());
}

TEST_F(MatchControllerFixture, APausedOfflineMatchIsNotSteppedAndAnOnlineOneIgnoresThePause)
{
    Start(1);
    m_Controller->m_PhaseTimer->Start(true);
    m_Controller->m_State->m_Paused = true;
    EXPECT_TRUE(m_Controller->IsPaused()) << "kind 12 is an offline kind";
    m_Controller->Update();
    m_Controller->FixedUpdate();
    EXPECT_EQ("", Log());
    EXPECT_EQ(0.0f, m_Controller->m_PhaseTimer->m_Elapsed);
    const int32_t online[] = {4, 5};
    for (int32_t kind : online)
    {
        UseKind(kind);
        EXPECT_FALSE(m_Controller->IsPaused()) << kind;
        Log().clear();
        m_Controller->FixedUpdate();
        EXPECT_EQ("ball.fixed(2) defense.fixed stage.fixed machine.fixed camera.fixed ", Log()) << kind;
    }
}

TEST_F(MatchControllerFixture, TheContextStepsOnlyWhileTheRunGateIsNotPaused)
{
    Start(1);
    MatchContext::Tick();
    MatchContext::FixedTick();
    EXPECT_EQ("", Log()) << "the actors' and the stage's start tasks hold the match";
    ASSERT_TRUE(MatchContext::StartLoadSequence()) << "the plain gate runs them at once";
    m_Gate->m_Paused = true;
    MatchContext::Tick();
    MatchContext::FixedTick();
    EXPECT_EQ("", Log());
    m_Gate->m_Paused = false;
    MatchContext::FixedTick();
    EXPECT_EQ("ball.fixed(2) defense.fixed stage.fixed machine.fixed camera.fixed ", Log());
}

TEST_F(MatchControllerFixture, HalfEndIsLeftThroughItsExitStateFirst)
{
    Start(1);
    m_Controller->m_PlayStates->m_Current = 31;
    m_Controller->ChangeState(31, true);
    EXPECT_EQ("machine.change(32,now) hint.clear machine.change(31,now) hint.clear ", Log());
    EXPECT_EQ(31, m_Controller->GetPlayState());
    Log().clear();
    m_Controller->ChangeState(32, true);
    EXPECT_EQ("machine.change(32,now) hint.clear ", Log()) << "32 from 31 is entered once";
    EXPECT_EQ(32, m_Controller->GetPlayState());
}

TEST_F(MatchControllerFixture, StateSevenBecomesEightInModesOneAndFour)
{
    const std::pair<int32_t, int32_t> cases[] = {{1, 8}, {4, 8}, {2, 7}, {3, 7}, {6, 7}};
    for (const auto& [mode, entered] : cases)
    {
        Start(mode);
        m_Controller->ChangeState(7, false);
        EXPECT_EQ(entered, m_Controller->GetPendingPlayState()) << "mode " << mode;
        MatchContext::EndMatch();
    }
}

TEST_F(MatchControllerFixture, TheBatterStatesRepositionOnlyWithABatterModelAndItsAnimator)
{
    Start(1);
    Game::MatchPlayer* batter = ScriptNew<Game::MatchPlayer>();
    batter->m_Position = 6;
    const int32_t states[] = {17, 20};
    for (int32_t state : states)
    {
        ControlTesting::SetCurrentBatter(m_Controller->m_AwayTeam, nullptr);
        Log().clear();
        m_Controller->ChangeState(state, false);
        EXPECT_EQ("machine.change(" + std::to_string(state) + ") hint.clear ", Log()) << "no batter";

        ControlTesting::SetCurrentBatter(m_Controller->m_AwayTeam, batter);
        batter->m_PlayerAnimator = ScriptNew<Game::PlayerAnimator>();
        Log().clear();
        m_Controller->ChangeState(state, false);
        EXPECT_EQ("machine.change(" + std::to_string(state) + ") hint.clear ", Log()) << "no engine animator";

        batter->m_PlayerAnimator->m_Animator = ScriptNew<ScriptingObject>();
        Log().clear();
        m_Controller->ChangeState(state, false);
        EXPECT_EQ("defense.reposition(6) running.decide(0) machine.change(" + std::to_string(state) + ") hint.clear ", Log());
    }
    m_Controller->m_State->SetHalf(1);
    Log().clear();
    m_Controller->ChangeState(17, false);
    EXPECT_EQ("machine.change(17) hint.clear ", Log()) << "the bottom half asks the home team, which has no batter";
}

TEST_F(MatchControllerFixture, BattingAndFieldingTeamsFollowTheHalf)
{
    Start(1);
    EXPECT_EQ(m_Controller->m_AwayTeam, m_Controller->GetBattingTeam());
    EXPECT_EQ(m_Controller->m_HomeTeam, m_Controller->GetFieldingTeam());
    m_Controller->m_State->SetHalf(1);
    EXPECT_EQ(m_Controller->m_HomeTeam, m_Controller->GetBattingTeam());
    EXPECT_EQ(m_Controller->m_AwayTeam, m_Controller->GetFieldingTeam());
}

TEST_F(MatchControllerFixture, KindQueriesTable)
{
    Start(1);
    EXPECT_EQ(12, m_Controller->GetModeKind()) << "no mode object";
    EXPECT_FALSE(m_Controller->IsOnlineKind());
    EXPECT_FALSE(m_Controller->IsFullControlKind());
    EXPECT_FALSE(m_Controller->IsBattingOnlyKind());
    EXPECT_FALSE(m_Controller->IsPitchingOnlyKind());
    EXPECT_EQ(0, m_Controller->GetControlSide());
    struct Case
    {
        int32_t kind;
        bool online, full, batting, pitching;
        int32_t side;
    };
    const Case cases[] = {{1, false, true, false, false, 0}, {2, false, false, true, false, 1}, {3, false, false, false, true, 2},
        {4, true, true, false, false, 0}, {5, true, false, true, false, 1}, {6, false, false, false, true, 2},
        {7, false, false, false, false, 0}, {9, false, true, false, false, 0}, {11, false, true, false, false, 0}};
    for (const Case& c : cases)
    {
        UseKind(c.kind);
        EXPECT_EQ(c.kind, m_Controller->GetModeKind());
        EXPECT_EQ(c.online, m_Controller->IsOnlineKind()) << c.kind;
        EXPECT_EQ(!c.online, m_Controller->IsOfflineKind()) << c.kind;
        EXPECT_EQ(c.full, m_Controller->IsFullControlKind()) << c.kind;
        EXPECT_EQ(c.batting, m_Controller->IsBattingOnlyKind()) << c.kind;
        EXPECT_EQ(c.pitching, m_Controller->IsPitchingOnlyKind()) << c.kind;
        EXPECT_EQ(c.side, m_Controller->GetControlSide()) << c.kind;
    }
}

bool MatchControllerAllOptions(int32_t)
{
    return true;
}

TEST_F(MatchControllerFixture, OptionFourAndFiveReadFalseInTheOnlineKinds)
{
    Start(1);
    EXPECT_FALSE(m_Controller->IsOptionThreeOn()) << "no options reader: every flag is off";
    ControlTesting::InstallOptions(&MatchControllerAllOptions);
    UseKind(1);
    EXPECT_TRUE(m_Controller->IsOptionTwoOn());
    EXPECT_TRUE(m_Controller->IsOptionThreeOn());
    EXPECT_TRUE(m_Controller->IsOptionFourOn());
    EXPECT_TRUE(m_Controller->IsOptionFiveOn());
    UseKind(4);
    EXPECT_TRUE(m_Controller->IsOptionThreeOn());
    EXPECT_FALSE(m_Controller->IsOptionFourOn());
    EXPECT_FALSE(m_Controller->IsOptionFiveOn());
    m_Controller->m_State->m_ExtraFlag = true;
    EXPECT_TRUE(m_Controller->IsExtraFlag());
    EXPECT_TRUE(m_Controller->IsRuleFlag1()) << "the rules' default";
    EXPECT_FALSE(m_Controller->IsRuleFlag2());
}

int g_MatchControllerCallbackCalls = 0;
Game::MatchPlayer* g_MatchControllerCallbackPlayer = nullptr;
}  // namespace

namespace MatchControllerTest
{
class CallbackTarget : public ScriptingObject
{
public:
    void OnPlayer(Game::MatchPlayer* player)
    {
        ++g_MatchControllerCallbackCalls;
        g_MatchControllerCallbackPlayer = player;
    }
};
}  // namespace MatchControllerTest

NUVEX_SCRIPT_CLASS(MatchControllerTest::CallbackTarget, ScriptingObject, NUVEX_GAME_ASSEMBLY, "MatchControllerTest", "CallbackTarget");
NUVEX_SCRIPT_METHOD(MatchControllerTest::CallbackTarget, OnPlayer);

namespace
{
TEST_F(MatchControllerFixture, SideCallbacksIgnoreIndexTwoAndEmptySlots)
{
    Start(1);
    Game::MatchPlayer* player = ScriptNew<Game::MatchPlayer>();
    g_MatchControllerCallbackCalls = 0;
    m_Controller->InvokeSideCallback(0, player);
    EXPECT_EQ(0, g_MatchControllerCallbackCalls) << "an empty slot calls nothing";

    ScriptingMethodPtr method = ScriptingFindMethod(ScriptingClassOf<MatchControllerTest::CallbackTarget>(), "OnPlayer", 1);
    ScriptingDelegate* callback = ScriptingDelegateCreate(ScriptingClassOf<Game::MatchControllerCallback>(),
        ScriptNew<MatchControllerTest::CallbackTarget>(), method);
    m_Controller->SetSideCallback(2, callback);
    EXPECT_EQ(nullptr, (*m_Controller->m_SideCallbacks)[0]);
    EXPECT_EQ(nullptr, (*m_Controller->m_SideCallbacks)[1]);
    m_Controller->SetSideCallback(1, callback);
    m_Controller->InvokeSideCallback(2, player);
    EXPECT_EQ(0, g_MatchControllerCallbackCalls);
    m_Controller->InvokeSideCallback(1, player);
    EXPECT_EQ(1, g_MatchControllerCallbackCalls);
    EXPECT_EQ(player, g_MatchControllerCallbackPlayer);

    EXPECT_THROW(m_Controller->SetSideCallback(3, callback), ScriptingManagedException) << "index fault";
    EXPECT_THROW(m_Controller->SetSideCallback(-1, callback), ScriptingManagedException);
    EXPECT_THROW(m_Controller->SetSideCallback(0, ScriptNew<ScriptingObject>()), ScriptingManagedException) << "array-type fault";
    EXPECT_EQ(nullptr, (*m_Controller->m_SideCallbacks)[0]);
}

TEST_F(MatchControllerFixture, SetPlayModeSetsTheKindThenSelectsTheView)
{
    Start(1);
    ControlTesting::RecordingViewFactory* views = ScriptNew<ControlTesting::RecordingViewFactory>();
    MatchContext::BeginPlay(views);
    EXPECT_EQ(1, m_Controller->GetModeKind()) << "the info's kind";
    EXPECT_TRUE(m_Controller->m_State->m_AutoPlayAllowed) << "kind 1 is offline";
    ASSERT_NE(nullptr, m_Controller->m_ViewSlot->m_View);
    EXPECT_EQ(1, m_Controller->m_ViewSlot->m_View->GetKind());
    Log().clear();
    m_Controller->SetPlayMode(2, false);
    EXPECT_EQ(1, m_Controller->GetModeKind()) << "not applied";
    EXPECT_EQ(2, m_Controller->m_ModeSlot->m_Kind);
    EXPECT_EQ("", Log()) << "without force a view of another kind stays";
}

TEST_F(MatchControllerFixture, UpdateWithAQuickControllerRaisesTheNullFault)
{
    Start(1, true);
    EXPECT_THROW(m_Controller->Update(), ScriptingManagedException);
    EXPECT_EQ(m_Controller, MatchController::get_Relay()->m_Controller) << "the context's relay holds the controller";
    EXPECT_EQ(Game::ServerMatchRecord::get_Matches(), MatchController::GetServerMatchList());
    EXPECT_NE(nullptr, MatchController::GetServerMatchList());
}
}  // namespace
