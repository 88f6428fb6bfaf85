// The catch plan of a batted ball, side by side in one run with its floor:
// - Nuvex/<ball>: CatchPlan.Build for a line drive, a fly ball and a ground
//   ball with the nine fielders at their usual places (windows, the nine
//   evaluations with their effort draws, the choice, the short hop, the
//   finish with its motion selection, the wall test);
// - Floor/<ball>: the trajectory position queries alone that a build of
//   that ball cannot do without: the two ends of each catch window and the
//   catch point or height of each of the nine fielders' choices (the
//   samples between them are interpolated, not queried).
// Target: well under 1 ms per batted ball. Run in a release build; with
// --benchmark_repetitions=N the medians count.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "Game/Data/AiConstTables.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Ball/BallFlight.h"
#include "Game/Match/Ball/BallFlightTuning.h"
#include "Game/Match/Ball/BallPhysics.h"
#include "Game/Match/Ball/RollSegment.h"
#include "Game/Match/Ball/TrajectoryBuilder.h"
#include "Game/Match/Ball/testing/AnalyticField.h"
#include "Game/Match/Fielding/CatchPlan.h"
#include "PeerRatioReporter.h"
#include "Runtime/ScriptBindings/RandomBindings.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace CatchPlanBenchSupport
{
// A fielder unit standing at a point, live without an engine object.
class Unit : public Game::FielderMotion
{
public:
    NuvexEngine::Vector3 m_At;
    bool IsObjectLive() override { return true; }
    NuvexEngine::Vector3 GetBodyPosition() override { return m_At; }
};
}  // namespace CatchPlanBenchSupport

NUVEX_SCRIPT_CLASS(CatchPlanBenchSupport::Unit, Game::FielderMotion, NUVEX_GAME_ASSEMBLY, "CatchPlanBenchSupport", "Unit");

namespace
{
using NuvexEngine::Vector3;

constexpr float kCatchPlanBenchTuning[7] = {0.99997f, 0.5f, 0.7f, 0.6f, 0.4f, 1.2f, 8.0f};

struct CatchPlanBenchBall
{
    const char* name;
    float yaw;
    float pitch;
    float speed;  // m/s
};

const CatchPlanBenchBall kCatchPlanBenchBalls[] = {
    {"LineDrive", 10.0f, 3.0f, 40.0f},
    {"FlyBall", -20.0f, 30.0f, 38.0f},
    {"GroundBall", 20.0f, -10.0f, 35.0f},
};

// The field, the group with its nine fielders, and the three balls.
struct CatchPlanBenchScene
{
    AnalyticFieldTesting::AnalyticField field;
    Game::FielderGroup* group = nullptr;
    Game::TrajectoryBuilder* balls[3] = {};

    CatchPlanBenchScene()
    {
        // The effort and motion draws come from the engine's generator.
        RegisterRandomInternalCalls();
        field.Install();
        field.recordCasts = false;
        field.AddPlane(Vector3(0, 0, 0), Vector3(0, 1, 0), 10, field.NewObject(true, 5, 2));
        field.AddBox(Vector3(-200, 0, 100), Vector3(200, 4, 101), 13, field.NewObject(true, 4, 7));
        for (int32_t i = 0; i < Game::BallFlightTuning::kCount; ++i)
            Game::BallFlightTuning::get_Instance()->Set(i, kCatchPlanBenchTuning[i]);
        Game::PlayConstTable::get_Instance()->Set(Game::TrajectoryBuilder::kApexTimeLimitIndex, 30.0f);

        group = ScriptNew<Game::FielderGroup>();
        ScriptingGCHandleNew(group, false);
        const Vector3 places[9] = {Vector3(0, 0, 18.4f), Vector3(0, 0, -1), Vector3(20, 0, 24), Vector3(10, 0, 36), Vector3(-20, 0, 24),
                                   Vector3(-10, 0, 36), Vector3(-45, 0, 75), Vector3(0, 0, 90), Vector3(45, 0, 75)};
        for (int32_t position = 1; position <= 9; ++position)
        {
            auto* unit = ScriptNew<CatchPlanBenchSupport::Unit>();
            unit->m_At = places[position - 1];
            unit->m_Player = ScriptNew<Game::MatchPlayer>();
            unit->m_Player->m_Position = position;
            group->SetFielder(position - 1, unit);
        }
        for (int32_t i = 0; i < 3; ++i)
        {
            const CatchPlanBenchBall& ball = kCatchPlanBenchBalls[i];
            Game::TrajectoryBuilder* path = ScriptNew<Game::TrajectoryBuilder>();
            ScriptingGCHandleNew(path, false);
            path->Reset();
            path->set_Mass(Game::BallPhysics::BallMass);
            path->set_Yaw(ball.yaw);
            path->set_Rotation(Game::BallFlight::YawRotation(ball.yaw));
            path->set_PitchAngle(ball.pitch);
            path->set_StartPosition(Vector3(0, 1, 0));
            path->Build(nullptr, true, false, ball.speed * Game::BallPhysics::BallMass);
            balls[i] = path;
        }
    }
};

CatchPlanBenchScene& CatchPlanBenchTheScene()
{
    static CatchPlanBenchScene s_Scene;
    return s_Scene;
}

void CatchPlanBenchBuild(benchmark::State& state, int32_t index)
{
    CatchPlanBenchScene& scene = CatchPlanBenchTheScene();
    Game::CatchPlan* plan = scene.group->get_CatchPlan();
    Game::TrajectoryBuilder* ball = scene.balls[index];
    int64_t made = 0;
    for (auto _ : state)
        made += plan->Build(ball) ? 1 : 0;
    benchmark::DoNotOptimize(made);
    state.counters["windows"] = static_cast<double>(plan->m_Windows->m_Size);
}

// The position queries one Build stands on.
int32_t CatchPlanBenchQueries(Game::TrajectoryBuilder* ball)
{
    Game::CatchPlan* plan = CatchPlanBenchTheScene().group->get_CatchPlan();
    plan->BuildCatchWindows(ball);
    return 2 * plan->m_Windows->m_Size + 9;
}

void CatchPlanBenchFloor(benchmark::State& state, int32_t index)
{
    Game::TrajectoryBuilder* ball = CatchPlanBenchTheScene().balls[index];
    const int32_t queries = CatchPlanBenchQueries(ball);
    const float step = ball->get_TotalTime() / static_cast<float>(queries);
    double sink = 0.0;
    for (auto _ : state)
    {
        for (int32_t q = 0; q < queries; ++q)
            sink += ball->PositionAt(static_cast<float>(q) * step).y;
    }
    benchmark::DoNotOptimize(sink);
    state.counters["queries"] = queries;
}

void CatchPlanBenchNuvexLine(benchmark::State& state) { CatchPlanBenchBuild(state, 0); }
void CatchPlanBenchNuvexFly(benchmark::State& state) { CatchPlanBenchBuild(state, 1); }
void CatchPlanBenchNuvexGround(benchmark::State& state) { CatchPlanBenchBuild(state, 2); }
void CatchPlanBenchFloorLine(benchmark::State& state) { CatchPlanBenchFloor(state, 0); }
void CatchPlanBenchFloorFly(benchmark::State& state) { CatchPlanBenchFloor(state, 1); }
void CatchPlanBenchFloorGround(benchmark::State& state) { CatchPlanBenchFloor(state, 2); }

BENCHMARK(CatchPlanBenchNuvexLine)->Name("Nuvex/LineDrive")->Unit(benchmark::kMicrosecond);
BENCHMARK(CatchPlanBenchFloorLine)->Name("Floor/LineDrive")->Unit(benchmark::kMicrosecond);
BENCHMARK(CatchPlanBenchNuvexFly)->Name("Nuvex/FlyBall")->Unit(benchmark::kMicrosecond);
BENCHMARK(CatchPlanBenchFloorFly)->Name("Floor/FlyBall")->Unit(benchmark::kMicrosecond);
BENCHMARK(CatchPlanBenchNuvexGround)->Name("Nuvex/GroundBall")->Unit(benchmark::kMicrosecond);
BENCHMARK(CatchPlanBenchFloorGround)->Name("Floor/GroundBall")->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BenchSupport::PeerRatioOptions options;
    options.peerPrefix = "Floor/";
    options.ratioLabel = "build/floor";
    options.nameWidth = 20;
    BenchSupport::PeerRatioReporter reporter(options);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nNuvex: CatchPlan.Build with nine fielders / Floor: the same number of trajectory position queries alone\n"
                "(target: well under 1 ms per batted ball)\n");
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
