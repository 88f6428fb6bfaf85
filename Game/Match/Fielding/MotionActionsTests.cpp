#include <gtest/gtest.h>
#include "Game/Match/Fielding/MotionActions.h"
#include "Game/Match/Fielding/testing/FieldUnitTestSupport.h"

namespace
{
using FieldUnitTesting::Log;
using Game::CueAction;
using Game::SteerAction;
using Game::WatchWindowAction;
using NuvexEngine::Vector3;

class MotionActionsTest : public FieldUnitTesting::FieldUnitTest
{
};

TEST_F(MotionActionsTest, ACueFiresOnTheFirstStepAfterItsTimeWithItsParametersFirstInOrder)
{
    FieldUnitTesting::Fielder f = FieldUnitTesting::MakeFielder(6, false);
    CueAction* cue = ScriptNew<CueAction>();
    EXPECT_EQ(Game::MotionAction::kCue, cue->m_Kind);
    cue->Init(f.unit, 1.0f, ScriptingStringNew("Dive"));
    EXPECT_TRUE(cue->AddParameter(ScriptingStringNew("Row"), 3));
    EXPECT_FALSE(cue->AddParameter(ScriptingStringNew(""), 9)) << "an empty name is left out";
    EXPECT_FALSE(cue->AddParameter(ScriptingStringNew("Row"), 5)) << "a name already there is refused";
    EXPECT_TRUE(cue->AddParameter(ScriptingStringNew("Side"), 4));

    EXPECT_FALSE(cue->Step(0.5f, false));
    EXPECT_FALSE(cue->Step(1.0f, false)) << "never at exactly its time";
    EXPECT_EQ("", Log());
    EXPECT_TRUE(cue->Step(1.01f, true));
    EXPECT_EQ("int(Row,3) int(Side,4) trigger(Dive) ", Log());
    EXPECT_TRUE(cue->get_Started());
    EXPECT_FALSE(cue->m_Done) << "a fired cue stays started, not done";
    EXPECT_FALSE(cue->Step(2.0f, false)) << "fires once";
}

TEST_F(MotionActionsTest, SteeringReportsAtOnceThenEveryTenthOfASecondAndOnceOnArrival)
{
    FieldUnitTesting::Fielder f = FieldUnitTesting::MakeFielder(8, false);
    f.unit->m_Body = Vector3(0.0f, 0.0f, 10.0f);
    SteerAction* steer = ScriptNew<SteerAction>();
    steer->Init(f.unit, 1.0f, 9.0f, Vector3(2.0f, 0.0f, 10.0f));
    EXPECT_FALSE(steer->Step(1.0f)) << "starts after its start time";
    EXPECT_TRUE(steer->Step(1.05f)) << "the first aim reports at once";
    EXPECT_TRUE(steer->m_TurnRequest);
    // From the direction back to home plate (-z) to the target (+x) is +90
    // degrees: the animator gets minus that.
    EXPECT_EQ("float(SteerSpeed,1) trigger(SteerStart) float(SteerAngle,-90) float(SteerSpeed,1) ", Log());
    EXPECT_NEAR(90.0f, steer->m_TurnAngle, 1e-3f);

    steer->m_TurnRequest = false;
    Log().clear();
    EXPECT_FALSE(steer->Step(1.1f)) << "less than 0.1 s since the last report";
    EXPECT_EQ("float(SteerAngle,-90) float(SteerSpeed,1) ", Log());
    EXPECT_TRUE(steer->Step(1.16f));

    Log().clear();
    f.unit->m_Body = Vector3(1.6f, 0.0f, 10.0f);
    EXPECT_TRUE(steer->Step(1.2f)) << "within 0.5 m: arrived";
    EXPECT_TRUE(steer->m_Done);
    EXPECT_NE(std::string::npos, Log().find("bool(SteerArrived,1) float(SteerSpeed,0) ")) << Log();
    EXPECT_FALSE(steer->Step(1.5f)) << "done";
}

TEST_F(MotionActionsTest, AWatchWindowSwitchesComponentAOnAimedAtTheBallThenBothOff)
{
    Game::LookAtTarget* a = FieldUnitTesting::NewLive<Game::LookAtTarget>();
    Game::LookAtTarget* b = FieldUnitTesting::NewLive<Game::LookAtTarget>();
    WatchWindowAction* window = ScriptNew<WatchWindowAction>();
    window->Init(a, b, 1.0f, 2.0f, 0.5f);
    EXPECT_EQ(Game::MotionAction::kWatchWindow, window->m_Kind);
    window->Step(0.5f, Vector3(1.0f, 2.0f, 3.0f));
    window->Step(1.0f, Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_FALSE(window->get_Started());
    EXPECT_TRUE(FieldUnitTesting::Enabled().empty()) << "nothing before the window opens";
    window->Step(1.5f, Vector3(4.0f, 5.0f, 6.0f));
    EXPECT_TRUE(FieldUnitTesting::Enabled()[a]);
    EXPECT_EQ(Vector3(4.0f, 5.0f, 6.0f), a->lookPosition) << "aimed at the ball";
    window->Step(2.1f, Vector3(7.0f, 8.0f, 9.0f));
    EXPECT_TRUE(window->m_Done);
    EXPECT_FALSE(FieldUnitTesting::Enabled()[a]);
    EXPECT_FALSE(FieldUnitTesting::Enabled()[b]);
    EXPECT_EQ(Vector3(4.0f, 5.0f, 6.0f), a->lookPosition) << "not aimed after the window";

    WatchWindowAction* orphan = ScriptNew<WatchWindowAction>();
    orphan->Init(nullptr, nullptr, 0.0f, 1.0f, 0.0f);
    orphan->Step(0.5f, Vector3(0.0f, 0.0f, 0.0f));
    orphan->Finish();
    EXPECT_TRUE(orphan->m_Done) << "missing components: nothing switched, still done";
}
}  // namespace
