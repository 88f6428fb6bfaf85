#pragma once
// Test support (included by tests only): the throw planner's fixture. A
// fielder group whose runner heading for each base and his time to it the
// test sets, a coverage whose cover fielder per base (5 the cut-off man)
// the test sets, a planner whose catch under way and pick-up the test
// sets, and a controller with base-running logic and a match state.
#include <cfloat>
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Fielding/FieldingParts.h"
#include "Game/Match/Fielding/ThrowPlanner.h"
#include "Game/Match/Fielding/testing/ThrowTestSupport.h"
#include "Game/Match/Model/MatchState.h"

namespace ThrowPlannerTesting
{
class Group : public FieldUnitTesting::Group
{
public:
    Game::FieldMover* m_RunnerAt[6];
    float m_RunnerTime[6];
    Game::FieldMover* FindRunnerMover(int32_t base, bool) override { return base >= 0 && base <= 5 ? m_RunnerAt[base] : nullptr; }
    float GetRunnerTimeRatio(int32_t base) override
    {
        return base >= 0 && base <= 5 && m_RunnerAt[base] != nullptr ? m_RunnerTime[base] : -1.0f;
    }
};

class Coverage : public Game::FieldingCoverage
{
public:
    Game::FielderMotion* m_Covers[6];
    Game::FielderMotion* GetBaseFielder(int32_t base, bool backup) override { return !backup && base >= 1 && base <= 5 ? m_Covers[base] : nullptr; }
};

class Planner : public Game::ThrowPlanner
{
public:
    Game::ThrowPlannerCatch m_Catch;
    bool m_HasPickup;
    NuvexEngine::Vector3 m_PickupPoint;
    float m_PickupTime;
    void ReadCatch(Game::ThrowPlannerCatch& out) override { out = m_Catch; }
    bool ReadPickup(NuvexEngine::Vector3& point, float& time) override
    {
        point = m_PickupPoint;
        time = m_PickupTime;
        return m_HasPickup;
    }
};

class ThrowPlannerTest : public ThrowTesting::ThrowTest
{
protected:
    void SetUp() override
    {
        ThrowTest::SetUp();
        m_Runners = ScriptNew<Group>();
        m_Group = m_Runners;
        m_Controller = ScriptNew<Game::MatchController>();
        m_Controller->m_Running = ScriptNew<Game::BaseRunningLogic>();
        m_Controller->m_State = ScriptNew<Game::MatchState>();
        m_Group->Bind(m_Controller);
        m_Coverage = ScriptNew<Coverage>();
        m_Coverage->m_Owner = m_Group;
        m_Group->m_Coverage = m_Coverage;
        m_Planner = ScriptNew<Planner>();
        m_Planner->m_Owner = m_Group;
        m_Group->m_ThrowPlanner = m_Planner;
        m_Group->m_PlayClock = 10.0f;
    }
    // A fielder at a position, standing at `at`, covering `base` (0 none).
    FieldUnitTesting::Fielder Cover(int32_t position, const NuvexEngine::Vector3& at, int32_t base)
    {
        FieldUnitTesting::Fielder f = Seat(position, at);
        if (base != 0)
            m_Coverage->m_Covers[base] = f.unit;
        return f;
    }
    // A runner heading for `base`, `time` seconds from it.
    Game::FieldMover* Runner(int32_t base, float time, bool forced = false)
    {
        Game::FieldMover* runner = ScriptNew<Game::FieldMover>();
        runner->m_Player = ScriptNew<Game::MatchPlayer>();
        runner->m_Forced = forced;
        m_Runners->m_RunnerAt[base] = runner;
        m_Runners->m_RunnerTime[base] = time;
        return runner;
    }
    Game::PlayAction* Slot(int32_t slot) { return m_Planner->GetSlot(slot); }
    float Clock() { return m_Group->m_PlayClock; }

    Group* m_Runners = nullptr;
    Game::MatchController* m_Controller = nullptr;
    Coverage* m_Coverage = nullptr;
    Planner* m_Planner = nullptr;
};
}  // namespace ThrowPlannerTesting
