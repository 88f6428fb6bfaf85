#pragma once
// Test helpers of the pitch cycle: recording fakes of the ball, defence,
// running, fielders, audio, stage, camera, teams, CPU decider and relay
// that write every call into the control tests' log and answer what the
// test scripted; scripted random draws that log their bounds; and a fixture
// that builds a match with all of them in place.
#include <deque>
#include <string>
#include "Game/Data/AiConstTables.h"
#include "Game/Data/TuningTables.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Control/ControlTestSupport.h"
#include "Game/Match/Control/MatchActions.h"
#include "Game/Match/Control/MatchEventChannel.h"
#include "Game/Match/Control/MatchParts.h"
#include "Game/Match/Control/MatchSceneRoot.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Game/Match/Simulation/PlayTimer.h"
#include "Game/Match/Stage/MatchStage.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace PitchTesting
{
using ControlTesting::Note;

inline std::string Num(float value)
{
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

// Scripted random draws: every draw logs "rnd(<min>,<max>)" and answers
// the next scripted value (or min when none is left).
struct RandomScript
{
    std::deque<float> floats;
    std::deque<int32_t> ints;
    // Set, they answer every draw instead (the random natives resolve once
    // per test executable, so other suites script their draws through these).
    float (*floatHook)(float min, float max) = nullptr;
    int32_t (*intHook)(int32_t min, int32_t max) = nullptr;
};
inline RandomScript& Randoms()
{
    static RandomScript script;
    return script;
}
inline float PitchTestRandomFloat(float min, float max)
{
    if (Randoms().floatHook != nullptr)
        return Randoms().floatHook(min, max);
    Note("rnd(" + Num(min) + "," + Num(max) + ")");
    if (Randoms().floats.empty())
        return min;
    const float value = Randoms().floats.front();
    Randoms().floats.pop_front();
    return value;
}
inline int32_t PitchTestRandomInt(int32_t min, int32_t max)
{
    if (Randoms().intHook != nullptr)
        return Randoms().intHook(min, max);
    Note("rndi(" + std::to_string(min) + "," + std::to_string(max) + ")");
    if (Randoms().ints.empty())
        return min;
    const int32_t value = Randoms().ints.front();
    Randoms().ints.pop_front();
    return value;
}
inline void PitchTestUnitCircle(NuvexEngine::Vector2* point)
{
    Note("rndcircle");
    *point = NuvexEngine::Vector2(0.5f, -0.5f);
}
inline void InstallRandom()
{
    Randoms() = RandomScript();
    AddInternalCall("NuvexEngine.Random::GetRandomUnitCircle(NuvexEngine.Vector2&)", reinterpret_cast<const void*>(&PitchTestUnitCircle));
    AddInternalCall("NuvexEngine.Random::Range(System.Single,System.Single)", reinterpret_cast<const void*>(&PitchTestRandomFloat));
    AddInternalCall("NuvexEngine.Random::RandomRangeInt(System.Int32,System.Int32)", reinterpret_cast<const void*>(&PitchTestRandomInt));
}

inline float& TimeScaleSet()
{
    static float value = 0.0f;
    return value;
}
inline void PitchTestNoteTimeScale(float value)
{
    TimeScaleSet() = value;
    Note("timescale(" + Num(value) + ")");
}
// The time scale reaches the one test clock of the executable (its natives
// are bound once per process); the pitch tests note every write.
inline void InstallTimeScale()
{
    ControlTesting::Clock().onSetScale = &PitchTestNoteTimeScale;
}

// Scripted path depths of the ball and swing decisions of the CPU planner.
inline std::deque<float>& Depths()
{
    static std::deque<float> depths;
    return depths;
}
inline std::deque<bool>& Swings()
{
    static std::deque<bool> swings;
    return swings;
}

// The break every pitch has in the tests.
inline int32_t& BreakDirection()
{
    static int32_t direction = 0;
    return direction;
}
inline int32_t& BreakLevel()
{
    static int32_t level = 0;
    return level;
}

class Abilities : public Game::PlayerAbilities
{
public:
    void GetBreak(int32_t, int32_t& direction, int32_t& level) override
    {
        direction = BreakDirection();
        level = BreakLevel();
    }
    int32_t GetSlotKind(int32_t slot) override { return 10 + slot; }
    int32_t FirstPitchKind() override { return 7; }
    int32_t PickPitchType() override { return 8; }
    float GetValue(int32_t index) override { return index == 19 ? 0.5f : 0.0f; }
};

class Player : public Game::MatchPlayer
{
public:
    void AddPitches(int32_t n) override { Note("p" + std::to_string(m_PlayerId) + ".pitches(" + std::to_string(n) + ")"); }
};

class Team : public Game::MatchTeam
{
public:
    void PauseAnimations() override { Note("team" + std::to_string(m_Side) + ".pause"); }
    void ResumeAnimations() override { Note("team" + std::to_string(m_Side) + ".resume"); }
    int32_t m_Side;
};

class Ball : public Game::MatchBall
{
public:
    int32_t m_Phase;
    float m_Flight;
    bool m_Lands;
    bool m_OutOfPlay;
    float m_Distance;
    int32_t get_Phase() override { return m_Phase; }
    float GetFlightValue() override { return m_Flight; }
    NuvexEngine::Vector2 GetPlatePosition() override { return m_Plate; }
    void Park() override { Note("ball.park"); }
    bool QueryLanding(bool& outOfPlay) override
    {
        outOfPlay = m_OutOfPlay;
        return m_Lands;
    }
    float DistanceFromOrigin() override { return m_Distance; }
    bool m_HasPath;
    float m_Depth;
    float m_PathDistance;
    void Reset() override { Note("ball.reset"); }
    void ClearTrail() override { Note("ball.clearTrail"); }
    void AttachToHand(Game::MatchPlayer*) override { Note("ball.toHand"); }
    void AttachToGlove() override { Note("ball.toGlove"); }
    void Hide() override { Note("ball.hide"); }
    void PreparePitch() override { Note("ball.prepare"); }
    void BuildPitchPath(bool autoPlay) override { Note(std::string("ball.path(") + (autoPlay ? "1" : "0") + ")"); }
    bool HasPitchPath() override { return m_HasPath; }
    float GetPathDepth() override { return m_Depth; }
    void MoveAlongPath(float elapsed, float speed) override { Note("ball.along(" + Num(elapsed) + "," + Num(speed) + ")"); }
    void MoveOn() override { Note("ball.moveOn"); }
    void Launch(bool, NuvexEngine::Vector3, float, float, float, float, float) override { Note("ball.launch"); }
    float PathDepthAt(float time) override
    {
        Note("ball.depthAt(" + Num(time) + ")");
        if (Depths().empty())
            return 0.0f;
        const float depth = Depths().front();
        Depths().pop_front();
        return depth;
    }
    NuvexEngine::Vector2 m_Plate;
    float PathDistanceAt(float moment) override
    {
        Note("ball.distanceAt(" + Num(moment) + ")");
        return m_PathDistance;
    }
};

class Animator : public Game::PlayerAnimator
{
public:
    void SetBool(int32_t parameter, bool value) override { Note("animator.bool(" + std::to_string(parameter) + "," + (value ? "1" : "0") + ")"); }
    void SetInteger(int32_t parameter, int32_t value) override { Note("animator.int(" + std::to_string(parameter) + "," + std::to_string(value) + ")"); }
};

class Mover : public Game::FieldMover
{
public:
    void SetAction(int32_t action) override { Note("mover" + std::to_string(m_Player != nullptr ? m_Player->m_PlayerId : 0) + ".action(" + std::to_string(action) + ")"); }
};

class Decider2 : public Game::RunDecider
{
public:
    void AwardBases(bool hitBatter) override { Note(std::string("decider.award(") + (hitBatter ? "1" : "0") + ")"); }
    void Reset() override { Note("rundecider.reset"); }
    void ResetChoice() override { Note("rundecider.resetChoice"); }
    void AdvanceRunners() override { Note("decider.advance"); }
};

class Arrivals : public Game::RunnerList
{
public:
    void Add(Game::FieldMover*) override { Note("arrivals.add"); }
};

class Director : public Game::MatchEventDirector
{
public:
    void Trigger(int32_t id, int32_t, int32_t) override { Note("director(" + std::to_string(id) + ")"); }
};

class Announcer : public Game::MatchAnnouncer
{
public:
    float Play(int32_t line, int32_t value) override
    {
        Note("line(" + std::to_string(line) + "," + std::to_string(value) + ")");
        return 0.0f;
    }
};

// The defence's contact resolution applies what the test scripted.
class Defense : public Game::DefenseGroup
{
public:
    bool m_Settled;
    bool m_Contact;
    bool m_Foul;
    bool m_HitByPitch;
    Game::MatchPlayer* m_AtPosition[14];

    Game::MatchPlayer* GetPlayerAtPosition(int32_t position) override { return position >= 0 && position < 14 ? m_AtPosition[position] : nullptr; }
    void PlaceRunner(int32_t position, int32_t playerId) override { Note("defense.place(" + std::to_string(position) + "," + std::to_string(playerId) + ")"); }
    void Resolve()
    {
        Game::MatchState* state = m_Controller->m_State;
        state->m_Swung = true;
        state->m_Contact = m_Contact;
        state->m_Foul = m_Foul;
        state->m_HitByPitch = m_HitByPitch;
    }
    void ResolveContact() override
    {
        Note("defense.contact");
        Resolve();
    }
    void ResolveContactAt(float x, float y) override
    {
        Note("defense.contactAt(" + Num(x) + "," + Num(y) + ")");
        Resolve();
    }
    void AfterContact() override { Note("defense.after"); }
    bool IsPlaySettled() override { return m_Settled; }
    void ResetPitchPlan() override { Note("defense.resetPlan"); }
    bool HitByPitchTest() override { return m_HitByPitch; }
};

class Running : public Game::BaseRunningLogic
{
public:
    void Decide(int32_t kind, bool flag) override { Note("running.decide(" + std::to_string(kind) + "," + (flag ? "1" : "0") + ")"); }
    void EvaluateBattedBall(int32_t mode, int32_t& kind, int32_t& detail) override
    {
        Note("running.evaluate(" + std::to_string(mode) + ")");
        kind = 3;
        detail = 30 + mode;
    }
    void SetBuntStance(bool on) override { Note(std::string("running.bunt(") + (on ? "1" : "0") + ")"); }
    void OrderRunner(int32_t runner, bool advance) override { Note("running.order(" + std::to_string(runner) + "," + (advance ? "1" : "0") + ")"); }
    void ClearRunners() override { Note("running.clear"); }
    void RemoveRunner(int32_t position) override { Note("running.remove(" + std::to_string(position) + ")"); }
    Game::FieldMover* m_Movers[14];
    int32_t m_Counts[4];
    Game::FieldMover* GetRunner(int32_t position) override { return position >= 0 && position < 14 ? m_Movers[position] : nullptr; }
    int32_t CountRunners(int32_t kind) override { return m_Counts[kind]; }
    void Reset(bool) override { Note("running.reset"); }
    void PrepareBatter(int32_t kind) override { Note("running.prepare(" + std::to_string(kind) + ")"); }
    void StartPlay() override { Note("running.start"); }
    void TellFoul(bool foul, int32_t plan) override { Note("running.foul(" + std::string(foul ? "1" : "0") + "," + std::to_string(plan) + ")"); }
};

class Fielders : public Game::FielderGroup
{
public:
    void Pickoff(int32_t base) override { Note("fielders.pickoff(" + std::to_string(base) + ")"); }
    void ThrowToTarget(int32_t target) override { Note("fielders.throw(" + std::to_string(target) + ")"); }
    void ApplyAlignment(int32_t id, bool) override { Note("fielders.alignment(" + std::to_string(id) + ")"); }
    Game::FieldMover* m_Found;
    Game::FieldMover* FindRunnerMover(int32_t, bool) override { return m_Found; }
    void OnDecision(bool out) override { Note(std::string("fielders.decision(") + (out ? "1" : "0") + ")"); }
    void ResetForPitch() override { Note("fielders.reset"); }
    void SetupBaseCoverage(int32_t kind) override { Note("fielders.coverage(" + std::to_string(kind) + ")"); }
    void HoldRunnerOnFirst() override { Note("fielders.hold"); }
    void CatcherSetTrigger() override { Note("fielders.catcherSet"); }
    void ReadyMotion() override { Note("fielders.ready"); }
    void SetOrder(int32_t order) override { Note("fielders.order(" + std::to_string(order) + ")"); }
    void StartRunnerPlay() override { Note("fielders.runnerPlay"); }
    void StartThrowPlay() override { Note("fielders.throwPlay"); }
    void SetState(int32_t state) override { Note("fielders.state(" + std::to_string(state) + ")"); }
    void RecordStrikeout() override { Note("fielders.strikeout"); }
    bool m_Catcher;
    bool HasFielder(int32_t position) override { return position == 2 && m_Catcher; }
    float GetCatchValue(int32_t) override { return 0.5f; }
};

class Audio : public Game::MatchAudio
{
public:
    void PlayCue(int32_t cue) override { Note("audio.cue(" + std::to_string(cue) + ")"); }
    void PauseAll() override { Note("audio.pause"); }
    void StopClips(float) override { Note("audio.stop"); }
    void PlayClip(int32_t clip) override { Note("audio.clip(" + std::to_string(clip) + ")"); }
    void StopCue(int32_t cue) override { Note("audio.stopCue(" + std::to_string(cue) + ")"); }
    void ResumeAll() override { Note("audio.resume"); }
};

class Stage : public Game::StageEffects
{
public:
    void Pause() override { Note("stage.pause"); }
    void Resume() override { Note("stage.resume"); }
    void Reset() override { Note("stage.reset"); }
    bool m_Board;
    bool HasCallBoard() override { return m_Board; }
    void PlayCallAnimation(int32_t code) override { Note("stage.call(" + std::to_string(code) + ")"); }
    void RunnerReaction(bool out, int32_t base) override { Note("stage.runner(" + std::string(out ? "1" : "0") + "," + std::to_string(base) + ")"); }
};

class Camera : public Game::MatchCameraDirector
{
public:
    using Game::MatchCameraDirector::SetView;
    void SetView(int32_t view, bool mirror, ScriptingObject*) override { Note("camera.view(" + std::to_string(view) + "," + (mirror ? "1" : "0") + ")"); }
    void SetMode(bool follow) override { Note(std::string("camera.mode(") + (follow ? "1" : "0") + ")"); }
    void SelectBatterView(bool mirror, bool animate, int32_t situation) override
    {
        Note("camera.batterView(" + std::string(mirror ? "1" : "0") + "," + (animate ? "1" : "0") + "," + std::to_string(situation) + ")");
    }
};

class Decider : public Game::PlayDecider
{
public:
    void PreparePitch(bool autoPlay) override
    {
        Note(std::string("decider.prepare(") + (autoPlay ? "1" : "0") + ")");
        m_Controller->m_State->m_PitchSpeed = 2.0f;
    }
    void Reset() override { Note("decider.reset"); }
    float PlanSwing(int32_t intent) override
    {
        Note("decider.planSwing(" + std::to_string(intent) + ")");
        return 0.75f;
    }
    int32_t ChoosePitcherAction() override { return 2; }
    float GetAnchor() override { return 0.4f; }
    bool m_Bunt;
    bool ChooseBunt() override { return m_Bunt; }
    int32_t GetBuntKind() override { return 6; }
    bool DecideSwing() override
    {
        if (Swings().empty())
            return true;
        const bool swing = Swings().front();
        Swings().pop_front();
        return swing;
    }
};

class Relay : public Game::MatchNetRelay
{
public:
    void SendStep(int32_t step) override
    {
        Note("relay.step(" + std::to_string(step) + ")");
        MatchNetRelay::SendStep(step);
    }
    void SendPitch() override { Note("relay.10039"); }
    void SendRunnerJumps() override { Note("relay.10038"); }
    void SendStartPitch(int32_t value) override { Note("relay." + std::to_string(kStartPitch) + "(" + std::to_string(value) + ")"); }
    void SendBattingStance() override { Note("relay." + std::to_string(kBattingStance)); }
    void SendBattedBall() override { Note("relay." + std::to_string(kBattedBall)); }
    void SendAlignment(int32_t id) override { Note("relay." + std::to_string(kAlignment) + "(" + std::to_string(id) + ")"); }
    void SendSubstitutionStart(bool menu, bool paused, bool side) override
    {
        Note("relay." + std::to_string(kPause) + "(" + (menu ? "1" : "0") + "," + (paused ? "1" : "0") + "," + (side ? "1" : "0") + ")");
    }
    void SendSubstitutionList(bool side, ScriptingListOf<ScriptingObject*>*) override { Note("relay." + std::to_string(kSubstitutionList) + "(" + (side ? "1" : "0") + ")"); }
    void SendArrival(Game::MatchPlayer* player) override { Note("relay.10051(" + std::to_string(player->m_PlayerId) + ")"); }
    void SendForceOut(int32_t position, int32_t, bool out, int32_t) override { Note("relay." + std::to_string(kForceOut) + "(" + std::to_string(position) + "," + (out ? "1" : "0") + ")"); }
    void SendTagOut(int32_t position, int32_t, bool out, int32_t) override { Note("relay." + std::to_string(kTagOut) + "(" + std::to_string(position) + "," + (out ? "1" : "0") + ")"); }
};

class Steps : public Game::MatchSceneSteps
{
public:
    float GetLastTimeScale() override { return 1.5f; }
};

// Listens to one event and logs "event:<name>(<argument count>)".
class EventListener : public ScriptingObject
{
public:
    ScriptingStringPtr m_Name;
    void OnEvent(ScriptingArrayOf<ScriptingObject*>* arguments);
    static inline ScriptingArrayOf<ScriptingObject*>* s_Last = nullptr;
};

// A match with every recording fake in place; the mode kind is installed
// by the test (Install), the fielding side is the home team in the top half.
class PitchFixture : public ControlTesting::ControlFixture
{
protected:
    Ball* m_Ball = nullptr;
    Defense* m_Defense = nullptr;
    Team* m_Away = nullptr;
    Team* m_Home = nullptr;
    Player* m_Pitcher = nullptr;
    Player* m_Batter = nullptr;
    Camera* m_Camera = nullptr;
    Running* m_Running = nullptr;
    Fielders* m_Fielders = nullptr;
    Stage* m_Stage = nullptr;
    Game::MatchActions* m_Actions = nullptr;
    Game::MatchState* m_State = nullptr;

    static Player* NewPlayer(int32_t id, int32_t position)
    {
        Player* player = ScriptNew<Player>();
        player->m_PlayerId = id;
        player->m_Position = position;
        player->m_Abilities = ScriptNew<Abilities>();
        player->m_PlayerAnimator = ScriptNew<Animator>();
        Mover* mover = ScriptNew<Mover>();
        mover->m_Player = player;
        player->m_Mover = mover;
        return player;
    }

    void SetUp() override
    {
        ControlFixture::SetUp();
        ControlTesting::InstallClock();
        InstallRandom();
        InstallTimeScale();
        Game::MatchController* c = m_Controller;
        m_State = c->m_State;
        m_State->m_Steals = ScriptNew<Game::StealOrders>();
        m_Ball = Game::MatchNew<Ball>(c);
        m_Ball->m_Plate = NuvexEngine::Vector2(0.5f, 1.5f);
        Depths().clear();
        Swings().clear();
        c->m_Ball = m_Ball;
        m_Defense = Game::MatchNew<Defense>(c);
        c->m_Defense = m_Defense;
        m_Running = ScriptNew<Running>();
        m_Running->m_Controller = c;
        m_Running->m_Decider = ScriptNew<Decider2>();
        m_Running->m_Arrivals = ScriptNew<Arrivals>();
        c->m_Running = m_Running;
        m_Fielders = ScriptNew<Fielders>();
        c->m_Fielders = m_Fielders;
        c->m_Audio = ScriptNew<Audio>();
        m_Stage = Game::MatchNew<Stage>(c);
        c->m_Stage = m_Stage;
        c->m_Director = Game::MatchNew<Director>(c);
        c->m_Announcer = ScriptNew<Announcer>();
        m_Camera = Game::MatchNew<Camera>(c);
        c->m_CameraDirector = m_Camera;
        c->m_Decider = Game::MatchNew<Decider>(c);
        c->m_IdleHint = ScriptNew<Game::IdleHintTimer>();
        c->m_PhaseTimer = ScriptNew<Game::PlayTimer>();
        m_Away = Game::MatchNew<Team>(c);
        m_Away->m_Side = 0;
        m_Home = Game::MatchNew<Team>(c);
        m_Home->m_Side = 1;
        c->m_AwayTeam = m_Away;
        c->m_HomeTeam = m_Home;
        m_Pitcher = NewPlayer(1, 1);
        ControlTesting::SetPitcher(m_Home, m_Pitcher);
        m_Batter = NewPlayer(50, 10);
        ControlTesting::SetCurrentBatter(m_Away, m_Batter);
        ControlTesting::SetPitcher(m_Away, NewPlayer(2, 1));
        ControlTesting::SetCurrentBatter(m_Home, NewPlayer(51, 10));
        m_Actions = Game::MatchNew<Game::MatchActions>(c);
        c->m_Actions = m_Actions;
        Relay* relay = ScriptNew<Relay>();
        relay->m_Controller = c;
        Game::MatchContext::s_Relay = relay;
        Game::MatchContext::s_RunGate = nullptr;
        Game::MatchSceneSteps::set_Current(ScriptNew<Steps>());
        Install(1, 1);
        m_Machine->m_Current = 17;
        ControlTesting::Log().clear();
    }
    void TearDown() override
    {
        Game::MatchContext::s_Relay = nullptr;
        Game::MatchContext::s_RunGate = nullptr;
        Game::MatchSceneSteps::set_Current(nullptr);
        ControlTesting::Clock().onSetScale = nullptr;
        ControlFixture::TearDown();
    }
    // Listens to an event of the match actions.
    void Listen(const char* name)
    {
        EventListener* listener = ScriptNew<EventListener>();
        listener->m_Name = ScriptingStringNew(name);
        ScriptingMethodPtr method = ScriptingFindMethodByName(ScriptingClassOf<EventListener>(), "OnEvent");
        auto* handler = static_cast<Game::MatchEventHandler*>(ScriptingDelegateCreate(ScriptingClassOf<Game::MatchEventHandler>(), listener, method));
        m_Actions->AddListener(listener->m_Name, handler);
    }
    void SetKind(int32_t kind)
    {
        m_Controller->m_ModeSlot->m_Kind = kind;
        m_Controller->m_ModeSlot->m_RequestedKind = kind;
        static_cast<ControlTesting::RecordingMode*>(m_Controller->m_ModeSlot->m_Mode)->m_Kind = kind;
    }
};
}  // namespace PitchTesting
