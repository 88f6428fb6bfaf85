#include <gtest/gtest.h>
#include <limits>
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Fielding/BallCarryExecution.h"
#include "Game/Match/Fielding/BaseStepExecution.h"
#include "Game/Match/Fielding/testing/ThrowTestSupport.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace BaseStepTesting
{
// A group whose runner heading for each base 0-4 the test sets.
class Group : public FieldUnitTesting::Group
{
public:
    Game::FieldMover* m_RunnerAt[5];
    Game::FieldMover* FindRunnerMover(int32_t base, bool) override { return base >= 0 && base <= 4 ? m_RunnerAt[base] : nullptr; }
};
}  // namespace BaseStepTesting

NUVEX_SCRIPT_CLASS(BaseStepTesting::Group, FieldUnitTesting::Group, NUVEX_GAME_ASSEMBLY, "BaseStepTesting", "Group");

namespace
{
using FieldUnitTesting::Fielder;
using NuvexEngine::Vector3;

constexpr float kBaseStepNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kBaseStepInf = std::numeric_limits<float>::infinity();

class BaseStepExecutionTest : public ThrowTesting::ThrowTest
{
protected:
    void SetUp() override
    {
        ThrowTest::SetUp();
        m_Runners = ScriptNew<BaseStepTesting::Group>();
        m_Group = m_Runners;
        m_Controller = ScriptNew<Game::MatchController>();
        m_Running = ScriptNew<Game::BaseRunningLogic>();
        m_Controller->m_Running = m_Running;
        m_Group->Bind(m_Controller);
        m_Step = m_Group->get_BaseStep();
        m_Carry = m_Group->get_BallCarry();
        m_Holder = Seat(6, Vector3(-5, 0, 30));
    }
    // A runner with a player, heading for `base`, on the logic's slot
    // `position` (10-13).
    Game::FieldMover* Runner(int32_t base, int32_t position)
    {
        Game::FieldMover* runner = ScriptNew<Game::FieldMover>();
        runner->m_Player = ScriptNew<Game::MatchPlayer>();
        runner->m_Player->m_Position = position;
        m_Runners->m_RunnerAt[base] = runner;
        m_Running->m_RunnerSlots[position - 10] = runner;
        return runner;
    }
    Game::PlayAction* Touch(int32_t base)
    {
        Game::PlayAction* action = ScriptNew<Game::PlayAction>();
        action->m_Kind = 11;
        action->m_Holder = m_Holder.unit;
        action->m_Target = base;
        action->m_StartTime = 2.0f;
        action->m_ReleaseTime = 2.0f;
        action->m_Duration = 0.45f;
        return action;
    }
    BaseStepTesting::Group* m_Runners = nullptr;
    Game::MatchController* m_Controller = nullptr;
    Game::BaseRunningLogic* m_Running = nullptr;
    Game::BaseStepExecution* m_Step = nullptr;
    Game::BallCarryExecution* m_Carry = nullptr;
    Fielder m_Holder;
};

TEST_F(BaseStepExecutionTest, TheGroupOwnsTheStepAndTheCarryBothReset)
{
    ASSERT_NE(nullptr, m_Step);
    ASSERT_NE(nullptr, m_Carry);
    EXPECT_EQ(m_Group, m_Step->m_Owner);
    EXPECT_EQ(m_Group, m_Carry->m_Owner);
    EXPECT_FALSE(m_Step->get_Active());
    EXPECT_EQ(-1.0f, m_Step->get_EndTime());
    EXPECT_EQ(nullptr, m_Step->get_Runner());
    EXPECT_FALSE(m_Carry->get_Active());
    EXPECT_EQ(-1.0f, m_Carry->get_EndTime());
    EXPECT_EQ(0, m_Carry->get_Base());
}

TEST_F(BaseStepExecutionTest, AStepStartsAgainstTheRunnerHeadingForTheBase)
{
    Game::FieldMover* runner = Runner(2, 11);
    ASSERT_TRUE(m_Step->Start(Touch(2), 1.0f));
    EXPECT_TRUE(m_Step->get_Active());
    EXPECT_FALSE(m_Step->get_Done());
    EXPECT_EQ(m_Holder.unit, m_Step->get_Unit());
    EXPECT_EQ(runner->m_Player, m_Step->get_Runner());
    EXPECT_EQ(2, m_Step->get_Base());
    EXPECT_FLOAT_EQ(2.0f, m_Step->m_Data->m_StartTime) << "the action's release";
    EXPECT_FLOAT_EQ(2.45f, m_Step->get_EndTime());
    EXPECT_EQ(Vector3(-5, 0, 30), m_Step->m_Data->m_StartPoint);
    EXPECT_EQ(Game::MatchRandom::GetBasePosition(2), m_Step->m_Data->m_TargetPoint);
    EXPECT_TRUE(m_Step->IsSameRunner());
    EXPECT_FALSE(m_Step->IsRunnerChanged());
}

TEST_F(BaseStepExecutionTest, NoStepAgainstAForcedMissingOrPlayerlessRunnerOrWithoutAHolder)
{
    EXPECT_FALSE(m_Step->Start(Touch(2), 1.0f)) << "nobody heads for second";
    EXPECT_FALSE(m_Step->get_Active());
    Game::FieldMover* runner = Runner(2, 11);
    runner->m_Forced = true;
    m_Step->set_Done(true);
    EXPECT_FALSE(m_Step->Start(Touch(2), 1.0f)) << "a forced runner";
    EXPECT_FALSE(m_Step->get_Active());
    EXPECT_FALSE(m_Step->get_Done()) << "both flags cleared";
    runner->m_Forced = false;
    runner->m_Player = nullptr;
    EXPECT_FALSE(m_Step->Start(Touch(2), 1.0f)) << "a runner without a player";
    runner->m_Player = ScriptNew<Game::MatchPlayer>();
    Game::PlayAction* action = Touch(2);
    action->m_Holder = nullptr;
    EXPECT_FALSE(m_Step->Start(action, 1.0f)) << "no holder";
    EXPECT_FALSE(m_Step->Start(nullptr, 1.0f));
    EXPECT_TRUE(m_Step->Start(Touch(2), 1.0f));
}

TEST_F(BaseStepExecutionTest, TheGroupAbandonsAStepWhoseRunnerChanged)
{
    Runner(3, 12);
    ASSERT_TRUE(m_Step->Start(Touch(3), 1.0f));
    EXPECT_FALSE(m_Step->IsRunnerChanged());
    Runner(3, 13);
    EXPECT_TRUE(m_Step->IsRunnerChanged()) << "another runner heads for third";
    m_Runners->m_RunnerAt[3] = nullptr;
    EXPECT_FALSE(m_Step->IsSameRunner()) << "nobody heads there";
    EXPECT_TRUE(m_Step->IsRunnerChanged());
}

TEST_F(BaseStepExecutionTest, APeersStepTakesTheLogicsRunnerAtTheRunnerPosition)
{
    Game::FieldMover* runner = Runner(1, 10);
    m_Step->StartFor(m_Holder.unit, 1, 10, 3.0f, 3.45f);
    ASSERT_TRUE(m_Step->get_Active());
    EXPECT_EQ(runner->m_Player, m_Step->get_Runner());
    EXPECT_EQ(1, m_Step->get_Base());
    EXPECT_FLOAT_EQ(3.0f, m_Step->m_Data->m_StartTime);
    EXPECT_FLOAT_EQ(3.45f, m_Step->get_EndTime());
    EXPECT_EQ(Game::MatchRandom::GetBasePosition(1), m_Step->m_Data->m_TargetPoint);
    EXPECT_EQ(Vector3(-5, 0, 30), m_Step->m_Data->m_StartPoint);
}

TEST_F(BaseStepExecutionTest, APeersStepWithValuesTheFieldDoesNotHaveIsRefused)
{
    Runner(1, 10);
    Runner(2, 11);
    const struct
    {
        const char* what;
        bool unit;
        int32_t base;
        int32_t position;
        float start;
        float end;
    } cases[] = {
        {"no unit", false, 1, 10, 3, 3.45f},      {"base -1", true, -1, 10, 3, 3.45f},       {"base 5", true, 5, 10, 3, 3.45f},
        {"runner 9", true, 1, 9, 3, 3.45f},       {"runner 14", true, 1, 14, 3, 3.45f},      {"no runner at 13", true, 3, 13, 3, 3.45f},
        {"start", true, 1, 10, kBaseStepNaN, 3}, {"end", true, 1, 10, 3, kBaseStepInf},
    };
    for (const auto& c : cases)
    {
        m_Step->StartFor(m_Holder.unit, 2, 11, 1.0f, 1.45f);
        ASSERT_TRUE(m_Step->get_Active());
        m_Step->StartFor(c.unit ? m_Holder.unit : nullptr, c.base, c.position, c.start, c.end);
        EXPECT_FALSE(m_Step->get_Active()) << c.what;
        EXPECT_EQ(nullptr, m_Step->get_Unit()) << "reset: " << c.what;
        EXPECT_EQ(nullptr, m_Step->get_Runner()) << c.what;
        EXPECT_EQ(-1.0f, m_Step->get_EndTime()) << c.what;
    }
}

TEST_F(BaseStepExecutionTest, ACarryRunsTheHolderToTheTargetBaseByTheActionsEnd)
{
    Game::PlayAction* action = Touch(3);
    action->m_Kind = 10;
    action->m_Receiver = m_Holder.unit;
    action->m_ReleaseTime = 2.5f;
    action->m_Duration = 4.0f;
    action->m_RunToBase = true;
    m_Carry->Start(action, 1.0f);
    ASSERT_TRUE(m_Carry->get_Active());
    EXPECT_EQ(m_Holder.unit, m_Carry->get_Unit());
    EXPECT_FLOAT_EQ(2.5f, m_Carry->m_Data->m_StartTime);
    EXPECT_FLOAT_EQ(6.0f, m_Carry->get_EndTime());
    EXPECT_EQ(3, m_Carry->get_Base());
    EXPECT_EQ(Game::MatchRandom::GetBasePosition(3), m_Carry->m_Data->m_TargetPoint);
    EXPECT_EQ(Vector3(-5, 0, 30), m_Carry->m_Data->m_StartPoint);
    EXPECT_EQ(1, m_Carry->m_Data->m_RunToBase);
    action->m_Holder = nullptr;
    m_Carry->Start(action, 1.0f);
    EXPECT_FALSE(m_Carry->get_Active()) << "no holder";
    EXPECT_EQ(nullptr, m_Carry->get_Unit());
    m_Carry->set_Active(true);
    m_Carry->set_Done(true);
    m_Carry->Deactivate();
    EXPECT_FALSE(m_Carry->get_Active());
    EXPECT_FALSE(m_Carry->get_Done());
}

TEST_F(BaseStepExecutionTest, APeersCarryIsFilledButLeftForTheCallerToActivate)
{
    m_Carry->StartAt(6, 2, 1, 1.5f, 4.0f, -5, 0, 30, 0, 0, 38.5f);
    EXPECT_FALSE(m_Carry->get_Active()) << "the caller activates";
    EXPECT_EQ(m_Holder.unit, m_Carry->get_Unit());
    EXPECT_EQ(2, m_Carry->get_Base());
    EXPECT_FLOAT_EQ(1.5f, m_Carry->m_Data->m_StartTime);
    EXPECT_FLOAT_EQ(4.0f, m_Carry->get_EndTime());
    EXPECT_EQ(Vector3(-5, 0, 30), m_Carry->m_Data->m_StartPoint);
    EXPECT_EQ(Vector3(0, 0, 38.5f), m_Carry->m_Data->m_TargetPoint);
    EXPECT_EQ(1, m_Carry->m_Data->m_RunToBase);
}

TEST_F(BaseStepExecutionTest, APeersCarryWithValuesTheFieldDoesNotHaveIsRefused)
{
    const struct
    {
        const char* what;
        int32_t position;
        int32_t base;
        float start, end, sx, sz, tx, tz;
    } cases[] = {
        {"no fielder at 7", 7, 2, 1.5f, 4, -5, 30, 0, 38.5f},
        {"position 0", 0, 2, 1.5f, 4, -5, 30, 0, 38.5f},
        {"base 5", 6, 5, 1.5f, 4, -5, 30, 0, 38.5f},
        {"base -2", 6, -2, 1.5f, 4, -5, 30, 0, 38.5f},
        {"start", 6, 2, kBaseStepNaN, 4, -5, 30, 0, 38.5f},
        {"end", 6, 2, 1.5f, kBaseStepInf, -5, 30, 0, 38.5f},
        {"start point", 6, 2, 1.5f, 4, kBaseStepNaN, 30, 0, 38.5f},
        {"target point", 6, 2, 1.5f, 4, -5, 30, 0, -kBaseStepInf},
    };
    for (const auto& c : cases)
    {
        m_Carry->StartAt(6, 2, 1, 1.0f, 2.0f, -5, 0, 30, 0, 0, 38.5f);
        ASSERT_EQ(m_Holder.unit, m_Carry->get_Unit());
        m_Carry->StartAt(c.position, c.base, 0, c.start, c.end, c.sx, 0, c.sz, c.tx, 0, c.tz);
        EXPECT_FALSE(m_Carry->get_Active()) << c.what;
        EXPECT_EQ(nullptr, m_Carry->get_Unit()) << "reset: " << c.what;
        EXPECT_EQ(0, m_Carry->get_Base()) << c.what;
        EXPECT_EQ(-1.0f, m_Carry->get_EndTime()) << c.what;
    }
}
}  // namespace
