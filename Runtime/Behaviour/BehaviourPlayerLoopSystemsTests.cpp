#include "Runtime/Behaviour/BehaviourPlayerLoopSystems.h"
#include "Runtime/Behaviour/BehaviourForTests.h"

using namespace behaviourtests;
using Names = std::vector<std::string>;

namespace
{
class BehaviourPlayerLoopSystemsTest : public BehaviourTest
{
protected:
    // The three systems in the order the player loop's phases run them.
    static Names Frame()
    {
        CallLog().clear();
        ScriptRunBehaviourFixedUpdate();
        ScriptRunBehaviourUpdate();
        ScriptRunBehaviourLateUpdate();
        return CallLog();
    }
};

TEST_F(BehaviourPlayerLoopSystemsTest, AFrameRunsFixedThenNormalThenLateInExecutionOrder)
{
    GameObject* holder = MakeGameObject("Holder");
    MakeBehaviour("A", holder, 0);
    MakeBehaviour("B", holder, -1);
    MakeBehaviour("LateOnly", holder, -2, true, kLateUpdatePhase);
    const Names expected{"B.FixedUpdate", "A.FixedUpdate", "B.Update",         "A.Update",
                         "LateOnly.LateUpdate", "B.LateUpdate", "A.LateUpdate"};
    EXPECT_EQ(Frame(), expected);
    EXPECT_EQ(Frame(), expected);
}

TEST_F(BehaviourPlayerLoopSystemsTest, FixedPassRunsOnlyWhilePlaying)
{
    GameObject* holder = MakeGameObject("Holder");
    MakeBehaviour("A", holder);
    EXPECT_TRUE(IsPlayingThisFrame());
    SetIsPlayingThisFrame(false);
    EXPECT_EQ(Frame(), (Names{"A.Update", "A.LateUpdate"}));
    SetIsPlayingThisFrame(true);
    EXPECT_EQ(Frame(), (Names{"A.FixedUpdate", "A.Update", "A.LateUpdate"}));
}

TEST_F(BehaviourPlayerLoopSystemsTest, ChangesInOnePhaseApplyToTheLaterPhasesOfTheFrame)
{
    GameObject* holder = MakeGameObject("Holder");
    TestBehaviour* a = MakeBehaviour("A", holder);
    TestBehaviour* b = MakeBehaviour("B", holder);
    TestBehaviour* c = MakeBehaviour("C", holder, 0, false);
    // Enabled in FixedUpdate: the Update pass integrates it the same frame.
    a->onFixedUpdate = [c] { c->SetEnabled(true); };
    // Disabled in Update: gone from the late pass too.
    a->onUpdate = [b] { b->SetEnabled(false); };
    EXPECT_EQ(Frame(), (Names{"A.FixedUpdate", "B.FixedUpdate", "A.Update", "C.Update", "A.LateUpdate",
                              "C.LateUpdate"}));
}

TEST_F(BehaviourPlayerLoopSystemsTest, SystemsDoNothingWithoutManagers)
{
    GameObject* holder = MakeGameObject("Holder");
    MakeBehaviour("A", holder);
    DestroyBehaviourManagers();
    EXPECT_TRUE(Frame().empty());
    CreateBehaviourManagers();
}
} // namespace
