// A whole fielded play, side by side in one run with its floor:
// - Nuvex/DoublePlay: a ground ball held by the shortstop with a runner on
//   first and the batter-runner, both slow, stepped at 60 frames a second
//   for 5 s of play clock through the fielder group's frame step: the
//   decision, the throw to second with its release and arrival, the
//   relay's decision and throw to first, the arrival there and the wait;
//   the ball's path built by the real trajectory builder at each release
//   (its playback on the ball object, presentation, is left out).
// - Floor/DoublePlay: the same 300 frames stepping the nine fielders' units
//   alone, each with a run and a turn laid out (what the group's frame
//   step cannot do without).
// Target: under 1 ms per play. Run in a release build; with
// --benchmark_repetitions=N the medians count.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>

#include "Game/Data/AiConstTables.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Ball/BallFlightTuning.h"
#include "Game/Match/Ball/MatchBall.h"
#include "Game/Match/Ball/TrajectoryBuilder.h"
#include "Game/Match/Ball/testing/AnalyticField.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Fielding/DelayedCallScheduler.h"
#include "Game/Match/Fielding/FieldingCoverage.h"
#include "Game/Match/Fielding/ThrowFlight.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Model/Scoreboard.h"
#include "PeerRatioReporter.h"
#include "Runtime/ScriptBindings/MathBindings.h"
#include "Runtime/ScriptBindings/RandomBindings.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace FieldingPlayBenchSupport
{
// A fielder unit standing at a point, live without an engine object.
class Unit : public Game::FielderMotion
{
public:
    NuvexEngine::Vector3 m_At;
    NuvexEngine::Quaternion m_Rotation;
    bool IsObjectLive() override { return true; }
    NuvexEngine::Transform* GetBodyTransform() override { return nullptr; }
    NuvexEngine::Vector3 GetBodyPosition() override { return m_At; }
    void SetBodyPosition(const NuvexEngine::Vector3& point) override { m_At = point; }
    NuvexEngine::Quaternion GetBodyRotation() override { return m_Rotation; }
    void SetRotation(const NuvexEngine::Quaternion& rotation) override { m_Rotation = rotation; }
};

// The runners heading for first and second, slow, put out when the ball is
// played at their base; the out-making events counted.
class Group : public Game::FielderGroup
{
public:
    Game::FieldMover* m_RunnerAt[6];
    int32_t m_Events;
    Game::FieldMover* FindRunnerMover(int32_t base, bool) override { return base >= 0 && base <= 5 ? m_RunnerAt[base] : nullptr; }
    float GetRunnerTimeRatio(int32_t base) override { return base >= 0 && base <= 5 && m_RunnerAt[base] != nullptr ? 10.0f : -1.0f; }
    void AdvanceRunnerMover(int32_t) override {}
    void ReportFieldingEvent(int32_t, Game::MatchPlayer*, int32_t base) override
    {
        ++m_Events;
        if (base >= 0 && base <= 5)
            m_RunnerAt[base] = nullptr;
    }
};

// The covers of the bases: first baseman, second baseman, third baseman,
// catcher, and the second baseman as the cut-off man.
class Coverage : public Game::FieldingCoverage
{
public:
    Game::FielderMotion* m_Covers[6];
    Game::FielderMotion* GetBaseFielder(int32_t base, bool backup) override { return !backup && base >= 1 && base <= 5 ? m_Covers[base] : nullptr; }
};

class Running : public Game::BaseRunningLogic
{
public:
    int32_t CountRunners(int32_t) override { return 2; }
};
}  // namespace FieldingPlayBenchSupport

NUVEX_SCRIPT_CLASS(FieldingPlayBenchSupport::Unit, Game::FielderMotion, NUVEX_GAME_ASSEMBLY, "FieldingPlayBenchSupport", "Unit");
NUVEX_SCRIPT_CLASS(FieldingPlayBenchSupport::Group, Game::FielderGroup, NUVEX_GAME_ASSEMBLY, "FieldingPlayBenchSupport", "Group");
NUVEX_SCRIPT_CLASS(FieldingPlayBenchSupport::Coverage, Game::FieldingCoverage, NUVEX_GAME_ASSEMBLY, "FieldingPlayBenchSupport", "Coverage");
NUVEX_SCRIPT_CLASS(FieldingPlayBenchSupport::Running, Game::BaseRunningLogic, NUVEX_GAME_ASSEMBLY, "FieldingPlayBenchSupport", "Running");

namespace
{
using NuvexEngine::Vector3;

constexpr float kFieldingPlayBenchTuning[7] = {0.99997f, 0.5f, 0.7f, 0.6f, 0.4f, 1.2f, 8.0f};
constexpr float kFieldingPlayBenchFrame = 1.0f / 60.0f;
constexpr int32_t kFieldingPlayBenchFrames = 300;

float FieldingPlayBenchDeltaTime()
{
    return kFieldingPlayBenchFrame;
}

const Vector3 kFieldingPlayBenchPlaces[9] = {Vector3(0, 0, 18.4f), Vector3(0, 0, -1), Vector3(19.1f, 0, 19.4f), Vector3(0, 0, 38.5f), Vector3(-20, 0, 24),
                                             Vector3(-10, 0, 32),  Vector3(-45, 0, 75), Vector3(0, 0, 90),        Vector3(45, 0, 75)};

struct FieldingPlayBenchScene
{
    AnalyticFieldTesting::AnalyticField field;
    FieldingPlayBenchSupport::Group* group = nullptr;
    Game::MatchBall* ball = nullptr;
    FieldingPlayBenchSupport::Unit* units[9] = {};

    FieldingPlayBenchScene()
    {
        RegisterRandomInternalCalls();
        RegisterMathInternalCalls();
        AddInternalCall("NuvexEngine.Time::get_deltaTime", reinterpret_cast<const void*>(&FieldingPlayBenchDeltaTime));
        field.Install();
        field.recordCasts = false;
        field.AddPlane(Vector3(0, 0, 0), Vector3(0, 1, 0), 10, field.NewObject(true, 5, 2));
        for (int32_t i = 0; i < Game::BallFlightTuning::kCount; ++i)
            Game::BallFlightTuning::get_Instance()->Set(i, kFieldingPlayBenchTuning[i]);
        Game::PlayConstTable::get_Instance()->Set(Game::TrajectoryBuilder::kApexTimeLimitIndex, 30.0f);

        Game::MatchController* controller = ScriptNew<Game::MatchController>();
        ScriptingGCHandleNew(controller, false);
        controller->m_State = ScriptNew<Game::MatchState>();
        controller->m_State->m_Scoreboard = ScriptNew<Game::Scoreboard>();
        controller->m_Running = ScriptNew<FieldingPlayBenchSupport::Running>();
        ball = ScriptNew<Game::MatchBall>();
        ball->m_Controller = controller;
        ball->m_Trajectory = ScriptNew<Game::TrajectoryBuilder>();
        controller->m_Ball = ball;
        group = ScriptNew<FieldingPlayBenchSupport::Group>();
        group->Bind(controller);
        auto* coverage = ScriptNew<FieldingPlayBenchSupport::Coverage>();
        coverage->m_Owner = group;
        group->m_Coverage = coverage;
        for (int32_t position = 1; position <= 9; ++position)
        {
            auto* unit = ScriptNew<FieldingPlayBenchSupport::Unit>();
            unit->m_Rotation = NuvexEngine::Quaternion::get_identity();
            unit->m_Player = ScriptNew<Game::MatchPlayer>();
            unit->m_Player->m_Position = position;
            units[position - 1] = unit;
            group->SetFielder(position - 1, unit);
        }
        coverage->m_Covers[1] = units[2];
        coverage->m_Covers[2] = units[3];
        coverage->m_Covers[3] = units[4];
        coverage->m_Covers[4] = units[1];
        coverage->m_Covers[5] = units[3];
        Game::DelayedCallScheduler::Init(group);
    }

    // Every fielder back at his place with an empty timeline, the play's
    // parts reset, the two runners on their way, the shortstop holding.
    void Reset()
    {
        group->Clear();
        for (int32_t i = 0; i < 9; ++i)
        {
            units[i]->m_At = kFieldingPlayBenchPlaces[i];
            units[i]->m_Rotation = NuvexEngine::Quaternion::get_identity();
        }
        group->m_RunnerAt[1] = ScriptNew<Game::FieldMover>();
        group->m_RunnerAt[1]->m_Player = ScriptNew<Game::MatchPlayer>();
        group->m_RunnerAt[1]->m_Forced = true;
        group->m_RunnerAt[2] = ScriptNew<Game::FieldMover>();
        group->m_RunnerAt[2]->m_Player = ScriptNew<Game::MatchPlayer>();
        group->m_RunnerAt[2]->m_Forced = true;
        group->m_PlayClock = 0.0f;
        group->m_BallHolderPosition = 6;
        units[5]->m_Task = 2;
        group->m_ClockRunning = true;
    }
};

FieldingPlayBenchScene& FieldingPlayBenchTheScene()
{
    static FieldingPlayBenchScene s_Scene;
    return s_Scene;
}

void FieldingPlayBenchPlay(benchmark::State& state)
{
    FieldingPlayBenchScene& scene = FieldingPlayBenchTheScene();
    int64_t events = 0;
    for (auto _ : state)
    {
        scene.Reset();
        scene.group->m_Events = 0;
        scene.group->DecideNextAction(0, 0);
        for (int32_t frame = 0; frame < kFieldingPlayBenchFrames; ++frame)
            scene.group->Update();
        events += scene.group->m_Events;
    }
    benchmark::DoNotOptimize(events);
    state.counters["events/play"] = state.iterations() > 0 ? static_cast<double>(events) / static_cast<double>(state.iterations()) : 0.0;
}

void FieldingPlayBenchUnits(benchmark::State& state)
{
    FieldingPlayBenchScene& scene = FieldingPlayBenchTheScene();
    Game::TrajectoryBuilder* body = scene.ball->m_Trajectory;
    for (auto _ : state)
    {
        scene.Reset();
        for (FieldingPlayBenchSupport::Unit* unit : scene.units)
        {
            const Vector3 from = unit->m_At;
            const Vector3 to = from + Vector3(3.0f, 0.0f, 3.0f);
            unit->AddRun(false, 0.0f, 1.5f, from, to);
            unit->AddTurn(true, false, false, 0.0f, 0.2f, from, to);
        }
        float clock = 0.0f;
        for (int32_t frame = 0; frame < kFieldingPlayBenchFrames; ++frame)
        {
            clock += kFieldingPlayBenchFrame;
            for (FieldingPlayBenchSupport::Unit* unit : scene.units)
                unit->UpdateActions(body, clock);
        }
        benchmark::DoNotOptimize(scene.units[0]->m_At);
    }
}

BENCHMARK(FieldingPlayBenchPlay)->Name("Nuvex/DoublePlay")->Unit(benchmark::kMicrosecond);
BENCHMARK(FieldingPlayBenchUnits)->Name("Floor/DoublePlay")->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BenchSupport::PeerRatioOptions options;
    options.peerPrefix = "Floor/";
    options.ratioLabel = "play/units";
    options.nameWidth = 20;
    BenchSupport::PeerRatioReporter reporter(options);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nNuvex: a fielded double play stepped at 60 frames a second for 5 s / Floor: the nine units stepped alone over the same frames\n"
                "(target: under 1 ms per play)\n");
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
