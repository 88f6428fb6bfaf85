#include <gtest/gtest.h>
#include <vector>
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace MatchRunGateTest
{
// A loading step that notes its id when it runs.
class NotingStep : public Game::MatchLoadStep
{
public:
    std::vector<int>* m_Log;
    int m_Id;
    bool Run() override
    {
        m_Log->push_back(m_Id);
        return true;
    }
};
}  // namespace MatchRunGateTest

NUVEX_SCRIPT_CLASS(MatchRunGateTest::NotingStep, Game::MatchLoadStep, NUVEX_GAME_ASSEMBLY, "MatchRunGateTest", "NotingStep");

namespace
{
using Game::MatchRunGate;
using Game::MatchRunGateHosted;

class MatchRunGateFixture : public ::testing::Test
{
protected:
    std::vector<int> m_Ran;

    void TearDown() override { Game::MatchContext::s_RunGate = nullptr; }

    MatchRunGateTest::NotingStep* Step(int id)
    {
        auto* step = ScriptNew<MatchRunGateTest::NotingStep>();
        step->m_Log = &m_Ran;
        step->m_Id = id;
        return step;
    }

    // A started hosted gate with `count` steps (ids 1, 2, ...).
    MatchRunGateHosted* Hosted(int count)
    {
        MatchRunGateHosted* gate = ScriptNew<MatchRunGateHosted>();
        for (int id = 1; id <= count; ++id)
            gate->AddStep(Step(id));
        gate->Start();
        return gate;
    }
};

// n steps are done after n + 2 frames, one step per frame from the first.
TEST_F(MatchRunGateFixture, HostedGateIsDoneAfterTwoFramesMoreThanItsSteps)
{
    for (int count : {0, 1, 3, 6})
    {
        m_Ran.clear();
        MatchRunGateHosted* gate = Hosted(count);
        EXPECT_TRUE(m_Ran.empty()) << "starting runs no step";
        for (int frame = 1; frame <= count + 1; ++frame)
        {
            gate->StepFrame();
            EXPECT_EQ(static_cast<size_t>(frame < count ? frame : count), m_Ran.size()) << count << " steps, frame " << frame;
            EXPECT_FALSE(gate->get_IsDone()) << count << " steps, frame " << frame;
        }
        gate->StepFrame();
        EXPECT_TRUE(gate->get_IsDone()) << count;
        EXPECT_TRUE(gate->IsRunning()) << count;
        EXPECT_EQ(count, gate->get_Index());
        gate->StepFrame();
        EXPECT_TRUE(gate->get_IsDone()) << "the routine has ended";
    }
}

TEST_F(MatchRunGateFixture, ProgressCountsStepsRunOverStepsPlusOne)
{
    MatchRunGateHosted* gate = Hosted(3);
    EXPECT_FLOAT_EQ(0.25f, gate->Progress()) << "before the first step";
    const float expected[] = {0.5f, 0.75f, 1.0f, 1.0f, 1.0f};
    for (float value : expected)
    {
        gate->StepFrame();
        EXPECT_FLOAT_EQ(value, gate->Progress());
    }
    EXPECT_TRUE(gate->get_IsDone());

    MatchRunGateHosted* empty = Hosted(0);
    EXPECT_FLOAT_EQ(1.0f, empty->Progress()) << "an empty queue reads 1 at once";
    EXPECT_FALSE(empty->get_IsDone());
}

TEST_F(MatchRunGateFixture, NullStepsAreIgnoredAndTheIndexCountsOnlyRealSteps)
{
    MatchRunGateHosted* gate = ScriptNew<MatchRunGateHosted>();
    gate->AddStep(nullptr);
    gate->AddStep(Step(7));
    gate->AddStep(nullptr);
    EXPECT_EQ(1, gate->get_Count());
    gate->Start();
    for (int frame = 0; frame < 3; ++frame)
        gate->StepFrame();
    EXPECT_EQ((std::vector<int>{7}), m_Ran);
    EXPECT_EQ(1, gate->get_Index());
    EXPECT_TRUE(gate->get_IsDone());
}

TEST_F(MatchRunGateFixture, StopClearsTheStepsSoALaterStartRunsNothing)
{
    MatchRunGateHosted* gate = Hosted(3);
    gate->StepFrame();
    EXPECT_EQ((std::vector<int>{1}), m_Ran);
    gate->Stop();
    EXPECT_EQ(0, gate->get_Count());
    gate->StepFrame();
    EXPECT_EQ((std::vector<int>{1}), m_Ran) << "a stopped gate runs nothing";
    gate->Start();
    gate->StepFrame();
    gate->StepFrame();
    EXPECT_EQ((std::vector<int>{1}), m_Ran);
    EXPECT_TRUE(gate->get_IsDone());
    EXPECT_TRUE(gate->IsRunning()) << "the dropped steps no longer hold the match";
}

TEST_F(MatchRunGateFixture, RunAllRunsEveryStepInOrderAtOnce)
{
    MatchRunGateHosted* gate = ScriptNew<MatchRunGateHosted>();
    gate->AddStep(Step(1));
    gate->AddStep(Step(2));
    gate->AddStep(Step(3));
    EXPECT_TRUE(gate->RunAll());
    EXPECT_EQ((std::vector<int>{1, 2, 3}), m_Ran);
    EXPECT_EQ(3, gate->get_Index());
    EXPECT_TRUE(gate->get_IsDone());
    EXPECT_FLOAT_EQ(1.0f, gate->Progress());
}

TEST_F(MatchRunGateFixture, AddToCurrentAndEnqueueReachOnlyTheCurrentGate)
{
    Game::MatchContext::s_RunGate = nullptr;
    MatchRunGate::AddToCurrent(Step(1));
    MatchRunGate::Enqueue(4, nullptr);
    EXPECT_TRUE(m_Ran.empty()) << "without a current gate nothing is queued";

    MatchRunGate* gate = ScriptNew<MatchRunGate>();
    Game::MatchContext::s_RunGate = gate;
    MatchRunGate::AddToCurrent(Step(2));
    MatchRunGate::AddToCurrent(nullptr);
    ScriptingObject* object = ScriptNew<ScriptingObject>();
    MatchRunGate::Enqueue(9, object);
    ASSERT_EQ(2, gate->get_Count());
    auto* job = static_cast<Game::MatchLoadJob*>(ScriptListGet(gate->m_Steps, 1));
    EXPECT_EQ(9, job->m_Value);
    EXPECT_EQ(object, job->m_Object);
    gate->Start();
    EXPECT_EQ((std::vector<int>{2}), m_Ran);
    EXPECT_TRUE(job->m_Ran);
    EXPECT_TRUE(gate->get_IsDone());
}

TEST_F(MatchRunGateFixture, TheRunRoutineCannotBeReset)
{
    MatchRunGateHosted* gate = ScriptNew<MatchRunGateHosted>();
    ScriptingIEnumerator* routine = gate->RunRoutine();
    EXPECT_TRUE(routine->MoveNext());
    EXPECT_THROW(routine->Reset(), ScriptingManagedException);
}
}  // namespace
