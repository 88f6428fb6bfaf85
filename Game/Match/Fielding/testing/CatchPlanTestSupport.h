#pragma once
// Test support (included by tests only) of the catch plan: scripted random
// draws that record their bounds, catch motion and condition rows put
// straight into their tables, batted balls built by the real trajectory
// builder over the analytic field, and a fixture with a fielder group whose
// controller has a match state and a base-running logic whose runner count
// the test sets.
#include <initializer_list>
#include <string>
#include <utility>
#include "Game/Data/AiConstTables.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Ball/BallFlight.h"
#include "Game/Match/Ball/BallFlightTuning.h"
#include "Game/Match/Ball/BallPhysics.h"
#include "Game/Match/Ball/TrajectoryBuilder.h"
#include "Game/Match/Ball/testing/AnalyticField.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Control/PitchTestSupport.h"
#include "Game/Match/Fielding/CatchMotionTables.h"
#include "Game/Match/Fielding/CatchPlan.h"
#include "Game/Match/Fielding/testing/FieldUnitTestSupport.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Simulation/testing/SimulationTestSupport.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace CatchPlanTesting
{
using NuvexEngine::Vector3;

// The draws are the simulation tests' scripted ones: "f" for a float draw,
// "i<min>,<max>" for an integer draw; unscripted floats answer 100 and
// unscripted integers their lower bound.
using SimulationTesting::Random;
using SimulationTesting::InstallRandom;

inline void ClearTables()
{
    Game::CatchMotionTable::get_Instance()->Clear();
    Game::CatchConditionTable1::get_Instance()->Clear();
    Game::CatchConditionTable2::get_Instance()->Clear();
    Game::CatchConditionTable3::get_Instance()->Clear();
    Game::CatchConditionTable4::get_Instance()->Clear();
    Game::CatchConditionTable5::get_Instance()->Clear();
    Game::CatchConditionTable6::get_Instance()->Clear();
    Game::CatchConditionTable7::get_Instance()->Clear();
    Game::CatchConditionTable8::get_Instance()->Clear();
    Game::CatchConditionTable9::get_Instance()->Clear();
    Game::CatchConditionTable10::get_Instance()->Clear();
}

inline Game::CatchMotionRow* AddMotion(int32_t id, int32_t allowsPlayEnd = 0, float windowStart = 0.0f, float windowEnd = 0.0f)
{
    Game::CatchMotionRow* row = ScriptNew<Game::CatchMotionRow>();
    row->m_Id = id;
    row->m_AllowsPlayEnd = allowsPlayEnd;
    row->m_WindowStart = windowStart;
    row->m_WindowEnd = windowEnd;
    Game::CatchMotionTable::get_Instance()->m_Rows->Set(id, row);
    return row;
}

// A condition row offering `motionId` under (kind, value) conditions.
inline Game::CatchConditionRow* AddCondition(ScriptingListOf<Game::CatchConditionRow*>* rows, int32_t motionId,
                                             std::initializer_list<std::pair<int32_t, int32_t>> conditions = {})
{
    Game::CatchConditionRow* row = ScriptNew<Game::CatchConditionRow>();
    row->m_Id = rows->m_Size + 1;
    row->m_MotionId = motionId;
    for (const auto& condition : conditions)
    {
        ScriptListAdd(row->m_ConditionKinds, condition.first);
        ScriptListAdd(row->m_ConditionValues, condition.second);
    }
    row->m_ConditionCount = static_cast<int32_t>(conditions.size());
    ScriptListAdd(rows, row);
    return row;
}

// A batted ball on the real builder: from `start`, heading `yaw` degrees
// (0 towards centre field), `pitch` degrees up, at `speed` m/s.
inline Game::TrajectoryBuilder* Batted(const Vector3& start, float yaw, float pitch, float speed)
{
    Game::TrajectoryBuilder* path = ScriptNew<Game::TrajectoryBuilder>();
    path->m_CachedPtr = &FieldUnitTesting::g_LiveMarker;
    path->Reset();
    path->set_Mass(Game::BallPhysics::BallMass);
    path->set_Yaw(yaw);
    path->set_Rotation(Game::BallFlight::YawRotation(yaw));
    path->set_PitchAngle(pitch);
    path->set_StartPosition(start);
    EXPECT_TRUE(path->Build(nullptr, true, false, speed * Game::BallPhysics::BallMass));
    return path;
}

// The base-running logic with the runner count the test sets (every mode
// answers it).
class Running : public Game::BaseRunningLogic
{
public:
    int32_t m_Count;
    int32_t CountRunners(int32_t) override { return m_Count; }
};

// A fielder group with a controller, its match state and running, the
// catch plan it made, the analytic field, scripted draws and empty catch
// tables.
class CatchPlanTest : public FieldUnitTesting::FieldUnitTest
{
protected:
    // Drag, restitutions, bounce angle, throw drag as the ball's tests
    // tune them.
    static constexpr float kTuning[7] = {0.99997f, 0.5f, 0.7f, 0.6f, 0.4f, 1.2f, 8.0f};

    void SetUp() override
    {
        FieldUnitTest::SetUp();
        InstallRandom();
        ClearTables();
        m_Field.Install();
        for (int32_t i = 0; i < Game::BallFlightTuning::kCount; ++i)
            Game::BallFlightTuning::get_Instance()->Set(i, kTuning[i]);
        Game::PlayConstTable::get_Instance()->Set(Game::TrajectoryBuilder::kApexTimeLimitIndex, 30.0f);
        // The ground the ball bounces and rolls on.
        m_Field.AddPlane(Vector3(0, 0, 0), Vector3(0, 1, 0), 10, m_Field.NewObject(true, 5, 2));
        m_Controller = ScriptNew<Game::MatchController>();
        m_Controller->m_State = ScriptNew<Game::MatchState>();
        m_Running = ScriptNew<Running>();
        m_Controller->m_Running = m_Running;
        m_Group = ScriptNew<FieldUnitTesting::Group>();
        m_Group->Bind(m_Controller);
        m_Plan = m_Group->get_CatchPlan();
    }
    void TearDown() override
    {
        m_Field.Uninstall();
        for (int32_t i = 0; i < Game::BallFlightTuning::kCount; ++i)
            Game::BallFlightTuning::get_Instance()->Set(i, 0.0f);
        ClearTables();
        PitchTesting::Randoms() = PitchTesting::RandomScript();
        FieldUnitTest::TearDown();
    }
    // A fielder of the group at a position, standing at `at`.
    FieldUnitTesting::Fielder Seat(int32_t position, const Vector3& at, bool hand = false)
    {
        FieldUnitTesting::Fielder f = FieldUnitTesting::MakeFielder(position, hand);
        f.actor->m_At = at;
        m_Group->SetFielder(position - 1, f.unit);
        return f;
    }
    // A wall across the field at depth z (a fence of surface kind 1).
    void AddWall(float z, float height)
    {
        m_Field.AddBox(Vector3(-200, 0, z), Vector3(200, height, z + 1), 13, m_Field.NewObject(true, 1, 7));
    }
    void SetOuts(int32_t outs) { m_Controller->m_State->set_Outs(outs); }
    // Occupies the bases of the slots given (1 to 3) with a mover each.
    void PutRunners(std::initializer_list<int32_t> slots)
    {
        for (int32_t slot : slots)
            m_Running->m_RunnerSlots[slot] = ScriptNew<Game::FieldMover>();
        m_Running->m_Count = static_cast<int32_t>(slots.size());
    }

    AnalyticFieldTesting::AnalyticField m_Field;
    Game::MatchController* m_Controller = nullptr;
    Running* m_Running = nullptr;
    FieldUnitTesting::Group* m_Group = nullptr;
    Game::CatchPlan* m_Plan = nullptr;
};
}  // namespace CatchPlanTesting
