// The ball's flight, side by side in one run with Bullet stepping the same
// launches (a 0.0366 m sphere of 0.145 kg at 1 kHz against the same planes
// and boxes, until it rests):
// - FlyBall: TrajectoryBuilder.Build of a fly ball on the analytic field (it
//   lands, bounces and rolls into the outfield wall);
// - Throw: the build of a throw across the infield;
// - MatchBallWork: a match's ball work: 300 pitch paths built and sampled
//   on their way to the plate, 80 batted balls and 60 throws built, played
//   back on fixed steps and asked by time and distance. The peer steps the
//   same 140 launches to rest and the 300 pitches' flights.
// Targets: each build under 100 us; the match's ball work under 25 ms (half
// of the 50 ms of a nine-inning match resolved without rendering). Run in a
// release build; with --benchmark_repetitions=N the medians count.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Game/Data/AiConstTables.h"
#include "Game/Match/Ball/BallFlight.h"
#include "Game/Match/Ball/BallFlightTuning.h"
#include "Game/Match/Ball/BallPhysics.h"
#include "Game/Match/Ball/RollSegment.h"
#include "Game/Match/Ball/TrajectoryBuilder.h"
#include "Game/Match/Ball/testing/AnalyticField.h"
#include "Game/Presentation/PathSpline.h"
#include "Game/Presentation/SplineBasisTables.h"
#include "PeerRatioReporter.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Tools/DataBuilder/SplineBasisWriter.h"

namespace
{
using NuvexEngine::Vector3;

constexpr float kBallFlightBenchTuning[7] = {0.99997f, 0.5f, 0.7f, 0.6f, 0.4f, 1.2f, 8.0f};
constexpr float kBallFlightBenchWallZ = 73.5f;
constexpr float kBallFlightBenchWallHeight = 3.0f;
constexpr float kBallFlightBenchStep = 0.02f;

// One launch: start, heading, elevation, and either a reported speed
// (batted) or a speed in m/s (thrown).
struct BallFlightBenchLaunch
{
    Vector3 start;
    float yaw;
    float pitch;
    float speed;
    bool thrown;
};

const BallFlightBenchLaunch kBallFlightBenchFlyBall{Vector3(0, 1, 0), 0.0f, 20.0f, 300.0f, false};
const BallFlightBenchLaunch kBallFlightBenchThrow{Vector3(-20, 1.5f, 30), 110.0f, 4.0f, 32.0f, true};

// The same field for both: ground (kind 5) and the outfield wall (kind 4).
struct BallFlightBenchField
{
    AnalyticFieldTesting::AnalyticField field;
    BallFlightBenchField()
    {
        field.Install();
        field.recordCasts = false;
        field.AddPlane(Vector3(0, 0, 0), Vector3(0, 1, 0), 10, field.NewObject(true, 5, 2));
        field.AddBox(Vector3(-200, 0, kBallFlightBenchWallZ), Vector3(200, kBallFlightBenchWallHeight, kBallFlightBenchWallZ + 1), 13,
                     field.NewObject(true, 4, 7));
        for (int32_t i = 0; i < Game::BallFlightTuning::kCount; ++i)
            Game::BallFlightTuning::get_Instance()->Set(i, kBallFlightBenchTuning[i]);
        Game::PlayConstTable::get_Instance()->Set(Game::TrajectoryBuilder::kApexTimeLimitIndex, 2.5f);
    }
};

BallFlightBenchField& BallFlightBenchTheField()
{
    static BallFlightBenchField s_Field;
    return s_Field;
}

Game::TrajectoryBuilder* BallFlightBenchBuilder()
{
    static Game::TrajectoryBuilder* s_Builder = [] {
        Game::TrajectoryBuilder* builder = ScriptNew<Game::TrajectoryBuilder>();
        ScriptingGCHandleNew(builder, false);
        return builder;
    }();
    return s_Builder;
}

bool BallFlightBenchBuild(Game::TrajectoryBuilder* path, const BallFlightBenchLaunch& launch)
{
    path->Reset();
    path->set_Mass(Game::BallPhysics::BallMass);
    path->set_Yaw(launch.yaw);
    path->set_Rotation(Game::BallFlight::YawRotation(launch.yaw));
    path->set_PitchAngle(launch.pitch);
    path->set_StartPosition(launch.start);
    if (launch.thrown)
        return path->Build(nullptr, true, true, launch.speed * Game::BallPhysics::BallMass);
    return path->Build(nullptr, false, false, launch.speed);
}

// The initial velocity a launch gives the ball (m/s).
btVector3 BallFlightBenchVelocity(const BallFlightBenchLaunch& launch)
{
    const float speed = launch.thrown ? launch.speed : Game::BallPhysics::ToFlightSpeed(launch.speed) / Game::BallPhysics::BallMass;
    const float pitch = launch.pitch * 0.017453292f;
    const float yaw = launch.yaw * 0.017453292f;
    return btVector3(std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch)) * speed;
}

// Bullet's world: the ground plane and the wall box, and one ball.
class BallFlightBenchBullet
{
public:
    BallFlightBenchBullet()
        : m_Dispatcher(&m_Configuration), m_World(&m_Dispatcher, &m_Broadphase, &m_Solver, &m_Configuration), m_Ground(btVector3(0, 1, 0), 0),
          m_Wall(btVector3(200, kBallFlightBenchWallHeight * 0.5f, 0.5f)), m_Ball(0.0366f)
    {
        m_World.setGravity(btVector3(0, -9.81f, 0));
        AddStatic(&m_Ground, btVector3(0, 0, 0), 0.5f, 0.6f);
        AddStatic(&m_Wall, btVector3(0, kBallFlightBenchWallHeight * 0.5f, kBallFlightBenchWallZ + 0.5f), 0.3f, 0.6f);
        btVector3 inertia(0, 0, 0);
        m_Ball.calculateLocalInertia(0.145f, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(0.145f, nullptr, &m_Ball, inertia);
        info.m_restitution = 0.6f;
        info.m_friction = 0.5f;
        info.m_rollingFriction = 0.01f;
        // The air's drag of the flight model (about a quarter of the speed
        // a second), so that both balls come down in the same places.
        info.m_linearDamping = 0.26f;
        m_Body = std::make_unique<btRigidBody>(info);
        m_Body->setActivationState(DISABLE_DEACTIVATION);
        m_Body->setCcdMotionThreshold(0.0366f);
        m_Body->setCcdSweptSphereRadius(0.0366f);
        m_World.addRigidBody(m_Body.get());
    }
    ~BallFlightBenchBullet()
    {
        m_World.removeRigidBody(m_Body.get());
        for (auto& body : m_Statics)
            m_World.removeRigidBody(body.get());
    }

    // Steps at 1 kHz until the ball rests (or maxSeconds pass); the steps.
    int32_t Launch(const btVector3& start, const btVector3& velocity, float maxSeconds)
    {
        btTransform transform;
        transform.setIdentity();
        transform.setOrigin(start);
        m_Body->setWorldTransform(transform);
        m_Body->setLinearVelocity(velocity);
        m_Body->setAngularVelocity(btVector3(0, 0, 0));
        m_Body->clearForces();
        const int32_t limit = static_cast<int32_t>(maxSeconds * 1000.0f);
        int32_t steps = 0;
        while (steps < limit)
        {
            m_World.stepSimulation(0.001f, 0);
            ++steps;
            if (steps > 50 && m_Body->getLinearVelocity().length2() < 0.0025f)
                break;
        }
        return steps;
    }
    btVector3 Position() const { return m_Body->getWorldTransform().getOrigin(); }

private:
    void AddStatic(btCollisionShape* shape, const btVector3& at, float restitution, float friction)
    {
        btTransform transform;
        transform.setIdentity();
        transform.setOrigin(at);
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, shape);
        info.m_restitution = restitution;
        info.m_friction = friction;
        info.m_startWorldTransform = transform;
        m_Statics.push_back(std::make_unique<btRigidBody>(info));
        m_World.addRigidBody(m_Statics.back().get());
    }

    btDefaultCollisionConfiguration m_Configuration;
    btCollisionDispatcher m_Dispatcher;
    btDbvtBroadphase m_Broadphase;
    btSequentialImpulseConstraintSolver m_Solver;
    btDiscreteDynamicsWorld m_World;
    btStaticPlaneShape m_Ground;
    btBoxShape m_Wall;
    btSphereShape m_Ball;
    std::vector<std::unique_ptr<btRigidBody>> m_Statics;
    std::unique_ptr<btRigidBody> m_Body;
};

void BallFlightBenchBuildOne(benchmark::State& state, const BallFlightBenchLaunch& launch)
{
    BallFlightBenchTheField();
    Game::TrajectoryBuilder* path = BallFlightBenchBuilder();
    for (auto _ : state)
    {
        if (!BallFlightBenchBuild(path, launch))
        {
            state.SkipWithError("the launch did not build");
            break;
        }
        benchmark::DoNotOptimize(path->m_TotalTime);
    }
    int32_t arcs = 0;
    int32_t rolls = 0;
    for (int32_t i = 0; i < Game::BallPhysics::FlightSegmentCount; ++i)
        arcs += path->GetFlight(i)->m_HasFlight ? 1 : 0;
    for (int32_t i = 0; i < Game::BallPhysics::RollSegmentCount; ++i)
        rolls += path->GetRoll(i)->m_Valid ? 1 : 0;
    state.counters["arcs"] = arcs;
    state.counters["rolls"] = rolls;
    state.counters["wall"] = path->GetRoll(0)->m_Hit || path->m_HitTime > 0.0f ? 1 : 0;
    state.counters["seconds"] = path->m_TotalTime;
    state.counters["builds/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BallFlightBenchPeerOne(benchmark::State& state, const BallFlightBenchLaunch& launch)
{
    BallFlightBenchBullet world;
    const btVector3 start(launch.start.x, launch.start.y, launch.start.z);
    const btVector3 velocity = BallFlightBenchVelocity(launch);
    int32_t steps = 0;
    for (auto _ : state)
    {
        steps = world.Launch(start, velocity, 30.0f);
        benchmark::DoNotOptimize(steps);
    }
    state.counters["seconds"] = steps / 1000.0;
    state.counters["end z"] = world.Position().z();
    state.counters["builds/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BallFlightBenchNuvexFlyBall(benchmark::State& state)
{
    BallFlightBenchBuildOne(state, kBallFlightBenchFlyBall);
}
void BallFlightBenchPeerFlyBall(benchmark::State& state)
{
    BallFlightBenchPeerOne(state, kBallFlightBenchFlyBall);
}
void BallFlightBenchNuvexThrow(benchmark::State& state)
{
    BallFlightBenchBuildOne(state, kBallFlightBenchThrow);
}
void BallFlightBenchPeerThrow(benchmark::State& state)
{
    BallFlightBenchPeerOne(state, kBallFlightBenchThrow);
}

// The match's launches: 80 batted balls fanned over the field at varied
// speeds and elevations, 60 throws between the bases and the outfield.
std::vector<BallFlightBenchLaunch> BallFlightBenchMatchLaunches()
{
    std::vector<BallFlightBenchLaunch> launches;
    for (int32_t i = 0; i < 80; ++i)
        launches.push_back({Vector3(0, 1, 0.5f), -42.0f + 84.0f * static_cast<float>(i % 17) / 16.0f, -5.0f + 45.0f * static_cast<float>(i % 9) / 8.0f,
                            180.0f + 170.0f * static_cast<float>(i % 7) / 6.0f, false});
    for (int32_t i = 0; i < 60; ++i)
        launches.push_back({Vector3(-25.0f + 50.0f * static_cast<float>(i % 5) / 4.0f, 1.6f, 20.0f + 30.0f * static_cast<float>(i % 4) / 3.0f),
                            -150.0f + 300.0f * static_cast<float>(i % 11) / 10.0f, 2.0f + 8.0f * static_cast<float>(i % 3) / 2.0f,
                            24.0f + 12.0f * static_cast<float>(i % 6) / 5.0f, true});
    return launches;
}

// A recorded pitch: 8 points from the release to the plate.
ScriptingArrayOf<Vector3>* BallFlightBenchPitchPoints(int32_t kind)
{
    auto* points = ScriptNewArray<Vector3>(8);
    for (int32_t i = 0; i < 8; ++i)
    {
        const float t = static_cast<float>(i) / 7.0f;
        points->Begin()[i] = Vector3(0.05f * static_cast<float>(kind % 5 - 2) * t * t, 1.9f - 1.0f * t - 0.1f * static_cast<float>(kind % 3) * t * t,
                                     18.0f * t + 0.05f * t * t);
    }
    return points;
}

void BallFlightBenchNuvexMatch(benchmark::State& state)
{
    BallFlightBenchTheField();
    Game::TrajectoryBuilder* path = BallFlightBenchBuilder();
    auto* tables = ScriptNew<Game::SplineBasisTables>();
    ScriptingGCHandleNew(tables, false);
    tables->Init();
    const std::string basis = DataBuilder::SplineBasisBytes();
    tables->LoadBytes(reinterpret_cast<const uint8_t*>(basis.data()), static_cast<int32_t>(basis.size()));
    auto* spline = ScriptNew<Game::PathSpline>();
    ScriptingGCHandleNew(spline, false);
    std::vector<ScriptingArrayOf<Vector3>*> pitches;
    for (int32_t kind = 0; kind < 12; ++kind)
    {
        pitches.push_back(BallFlightBenchPitchPoints(kind));
        ScriptingGCHandleNew(pitches.back()->AsArray(), false);
    }
    const std::vector<BallFlightBenchLaunch> launches = BallFlightBenchMatchLaunches();
    double sink = 0.0;
    for (auto _ : state)
    {
        // 300 pitches, each followed over 27 frames of its 0.45 s.
        for (int32_t p = 0; p < 300; ++p)
        {
            spline->Build(8, pitches[p % 12], tables);
            spline->set_UseTransform(true);
            spline->set_Offset(Vector3(0.0f, 0.0f, 0.3f));
            for (int32_t frame = 0; frame <= 27; ++frame)
                sink += spline->GetPoint(static_cast<float>(frame) / 27.0f).z;
        }
        // 140 launches built, played back on fixed steps, asked by distance.
        for (const BallFlightBenchLaunch& launch : launches)
        {
            if (!BallFlightBenchBuild(path, launch))
                continue;
            for (float t = 0.0f; t <= path->m_TotalTime; t += kBallFlightBenchStep)
                sink += path->PositionAt(t).y;
            for (int32_t d = 1; d <= 8; ++d)
                sink += path->TimeAtPathDistance(static_cast<float>(d) * 8.0f);
            sink += path->WasFair() ? 1.0 : 0.0;
        }
    }
    benchmark::DoNotOptimize(sink);
}

void BallFlightBenchPeerMatch(benchmark::State& state)
{
    BallFlightBenchBullet world;
    const std::vector<BallFlightBenchLaunch> launches = BallFlightBenchMatchLaunches();
    double sink = 0.0;
    for (auto _ : state)
    {
        for (int32_t p = 0; p < 300; ++p)
            sink += world.Launch(btVector3(0, 1.9f, 18.0f), btVector3(0.1f * static_cast<float>(p % 5 - 2), -1.5f, -38.0f), 0.45f);
        for (const BallFlightBenchLaunch& launch : launches)
            sink += world.Launch(btVector3(launch.start.x, launch.start.y, launch.start.z), BallFlightBenchVelocity(launch), 30.0f);
    }
    benchmark::DoNotOptimize(sink);
}

BENCHMARK(BallFlightBenchNuvexFlyBall)->Name("Nuvex/FlyBall")->Unit(benchmark::kMicrosecond);
BENCHMARK(BallFlightBenchPeerFlyBall)->Name("Peer/FlyBall")->Unit(benchmark::kMicrosecond);
BENCHMARK(BallFlightBenchNuvexThrow)->Name("Nuvex/Throw")->Unit(benchmark::kMicrosecond);
BENCHMARK(BallFlightBenchPeerThrow)->Name("Peer/Throw")->Unit(benchmark::kMicrosecond);
BENCHMARK(BallFlightBenchNuvexMatch)->Name("Nuvex/MatchBallWork")->Unit(benchmark::kMillisecond);
BENCHMARK(BallFlightBenchPeerMatch)->Name("Peer/MatchBallWork")->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BenchSupport::PeerRatioOptions options;
    options.ratioLabel = "nuvex/bullet";
    options.nameWidth = 24;
    BenchSupport::PeerRatioReporter reporter(options);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nFlyBall, Throw: one path built on the analytic field / Bullet stepping the same launch at 1 kHz until it rests\n"
                "MatchBallWork: 300 pitch paths, 80 batted balls, 60 throws built and queried / Bullet stepping them\n"
                "(targets: each build under 100 us, the match's ball work under 25 ms)\n");
    // The ratios are far below 0.01: printed with the peer's multiple too.
    for (const char* work : {"FlyBall", "Throw", "MatchBallWork"})
    {
        const auto& times = reporter.Times();
        auto nuvex = times.find(std::string("Nuvex/") + work);
        auto peer = times.find(std::string("Peer/") + work);
        if (nuvex == times.end() || peer == times.end() || nuvex->second <= 0.0 || peer->second <= 0.0)
            continue;
        std::printf("%-24s nuvex/bullet = %.6f (Bullet takes %.0f times as long)\n", work, nuvex->second / peer->second,
                    peer->second / nuvex->second);
    }
    benchmark::Shutdown();
    return 0;
}
