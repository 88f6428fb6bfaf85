#include "Runtime/Behaviour/BehaviourManager.h"
#include "Runtime/Behaviour/BehaviourForTests.h"

using namespace behaviourtests;
using Names = std::vector<std::string>;

namespace
{
class BehaviourManagerTest : public BehaviourTest
{
protected:
    // Runs one Update pass and answers the behaviours it called.
    static Names Pass()
    {
        CallLog().clear();
        GetBehaviourManager()->Update();
        return CallsOf("Update");
    }
    // Behaviours of one order on one game object, added in the given order.
    std::vector<TestBehaviour*> MakeAll(const Names& names, int32_t executionOrder = 0)
    {
        std::vector<TestBehaviour*> made;
        for (const std::string& name : names)
            made.push_back(MakeBehaviour(name, m_GameObject, executionOrder, true, kUpdatePhase));
        return made;
    }
    void SetUp() override
    {
        BehaviourTest::SetUp();
        m_GameObject = MakeGameObject("Holder");
    }
    GameObject* m_GameObject = nullptr;
};

TEST_F(BehaviourManagerTest, ManagersExistWhileTheClassIsStarted)
{
    EXPECT_NE(GetBehaviourManager(), nullptr);
    EXPECT_NE(GetFixedBehaviourManager(), nullptr);
    EXPECT_NE(GetLateBehaviourManager(), nullptr);
    EXPECT_TRUE(Pass().empty()) << "a pass over no behaviours does nothing";
    EXPECT_EQ(GetBehaviourManager()->GetExecutionOrderCount(), 0u);
}

TEST_F(BehaviourManagerTest, LowerExecutionOrderRunsFirstWhateverTheAddingOrder)
{
    struct Case
    {
        std::vector<int32_t> orders; // added in this order, named by their order
        Names expected;
    };
    const Case cases[] = {
        {{5, -1}, {"-1", "5"}},
        {{-1, 5}, {"-1", "5"}},
        {{3, -7, 0, INT32_MIN, INT32_MAX}, {"-2147483648", "-7", "0", "3", "2147483647"}},
    };
    for (const Case& c : cases)
    {
        GameObject* holder = MakeGameObject("Orders");
        for (int32_t order : c.orders)
            MakeBehaviour(std::to_string(order), holder, order, true, kUpdatePhase);
        EXPECT_EQ(Pass(), c.expected);
        EXPECT_EQ(Pass(), c.expected) << "every pass";
        DestroyGameObject(holder);
    }
}

TEST_F(BehaviourManagerTest, SameOrderRunsInTheOrderOfJoining)
{
    MakeAll({"A", "B", "C"});
    EXPECT_EQ(Pass(), (Names{"A", "B", "C"}));
    EXPECT_EQ(Pass(), (Names{"A", "B", "C"}));
}

TEST_F(BehaviourManagerTest, AddedBehaviourWaitsInThePendingListUntilThePass)
{
    TestBehaviour* a = MakeBehaviour("A", m_GameObject, 4, true, kUpdatePhase);
    BehaviourManager& manager = *GetBehaviourManager();
    EXPECT_EQ(manager.GetPendingCount(4), 1u);
    EXPECT_EQ(manager.GetLiveCount(4), 0u);
    manager.IntegrateLists();
    EXPECT_EQ(manager.GetPendingCount(4), 0u);
    EXPECT_EQ(manager.GetLiveCount(4), 1u);

    a->SetEnabled(false);
    EXPECT_EQ(manager.GetLiveCount(4), 0u);
    EXPECT_EQ(manager.GetExecutionOrderCount(), 1u) << "an order's lists stay when they empty";
}

TEST_F(BehaviourManagerTest, ReEnablingALiveBehaviourMovesItToTheEndOfItsOrder)
{
    std::vector<TestBehaviour*> b = MakeAll({"A", "B", "C"});
    EXPECT_EQ(Pass(), (Names{"A", "B", "C"}));
    b[0]->SetEnabled(false);
    b[0]->SetEnabled(true);
    EXPECT_EQ(Pass(), (Names{"B", "C", "A"}));
}

TEST_F(BehaviourManagerTest, DisablingItselfAndALaterBehaviourInsideAHook)
{
    std::vector<TestBehaviour*> b = MakeAll({"A", "B", "C"});
    b[1]->onUpdate = [&] {
        b[1]->SetEnabled(false);
        b[2]->SetEnabled(false);
    };
    EXPECT_EQ(Pass(), (Names{"A", "B"}));
    EXPECT_FALSE(b[1]->IsInAnyList());
    EXPECT_FALSE(b[2]->IsInAnyList());
    EXPECT_EQ(GetBehaviourManager()->GetLiveCount(0), 1u);
    EXPECT_EQ(Pass(), (Names{"A"}));
}

TEST_F(BehaviourManagerTest, BehaviourEnabledInsideAHookIsFirstCalledInTheNextPass)
{
    std::vector<TestBehaviour*> b = MakeAll({"A", "B", "C"});
    TestBehaviour* d = MakeBehaviour("D", m_GameObject, 0, false, kUpdatePhase);
    b[1]->onUpdate = [&] { d->SetEnabled(true); };
    EXPECT_EQ(Pass(), (Names{"A", "B", "C"}));
    b[1]->onUpdate = nullptr;
    EXPECT_EQ(Pass(), (Names{"A", "B", "C", "D"}));
}

TEST_F(BehaviourManagerTest, DisabledAndReEnabledBeforeItsTurnIsSkippedAndMovesToTheEnd)
{
    std::vector<TestBehaviour*> b = MakeAll({"A", "B", "C", "D"});
    b[0]->onUpdate = [&] {
        b[1]->SetEnabled(false);
        b[1]->SetEnabled(true);
    };
    EXPECT_EQ(Pass(), (Names{"A", "C", "D"}));
    b[0]->onUpdate = nullptr;
    EXPECT_EQ(Pass(), (Names{"A", "C", "D", "B"}));
}

TEST_F(BehaviourManagerTest, BehaviourDestroyedInsideAHook)
{
    // Who destroys whom, and what the pass and the next pass call.
    struct Case
    {
        const char* what;
        int destroyer;
        int destroyed;
        bool bareDelete; // deleted without leaving its managers first
        Names thisPass;
        Names nextPass;
    };
    const Case cases[] = {
        {"itself", 1, 1, false, {"A", "B", "C"}, {"A", "C"}},
        {"a later one", 0, 2, false, {"A", "B"}, {"A", "B"}},
        {"an earlier one", 2, 0, false, {"A", "B", "C"}, {"B", "C"}},
        {"itself, bare", 1, 1, true, {"A", "B", "C"}, {"A", "C"}},
        {"a later one, bare", 0, 2, true, {"A", "B"}, {"A", "B"}},
    };
    for (const Case& c : cases)
    {
        GameObject* holder = MakeGameObject("Holder");
        std::vector<TestBehaviour*> b;
        for (const char* name : {"A", "B", "C"})
            b.push_back(MakeBehaviour(name, holder, 0, true, kUpdatePhase));
        TestBehaviour* victim = b[c.destroyed];
        const bool bare = c.bareDelete;
        b[c.destroyer]->onUpdate = [victim, bare] {
            if (bare)
            {
                victim->GetGameObject().RemoveComponentAtIndex(victim->GetGameObject().GetComponentIndex(victim));
                DestroyObjectImmediateInternal(victim);
            }
            else
            {
                DestroyBehaviour(victim);
            }
        };
        EXPECT_EQ(Pass(), c.thisPass) << c.what;
        if (c.destroyer != c.destroyed)
            b[c.destroyer]->onUpdate = nullptr;
        EXPECT_EQ(Pass(), c.nextPass) << c.what;
        DestroyGameObject(holder);
    }
}

TEST_F(BehaviourManagerTest, GameObjectDestroyedInsideAHookTakesItsBehavioursOut)
{
    TestBehaviour* a = MakeBehaviour("A", m_GameObject, 0, true, kUpdatePhase);
    GameObject* other = MakeGameObject("Other");
    MakeBehaviour("B", other, 0, true, kUpdatePhase);
    MakeBehaviour("C", other, 0, true, kUpdatePhase);
    MakeBehaviour("D", m_GameObject, 0, true, kUpdatePhase);
    a->onUpdate = [other] { DestroyGameObject(other); };
    EXPECT_EQ(Pass(), (Names{"A", "D"}));
    a->onUpdate = nullptr;
    EXPECT_EQ(Pass(), (Names{"A", "D"}));
}

TEST_F(BehaviourManagerTest, GameObjectDeactivatedInsideAHookLeavesAndRejoinsLater)
{
    TestBehaviour* a = MakeBehaviour("A", m_GameObject, 0, true, kUpdatePhase);
    GameObject* other = MakeGameObject("Other");
    TestBehaviour* b = MakeBehaviour("B", other, 0, true, kUpdatePhase);
    a->onUpdate = [other] { other->SetActive(false); };
    EXPECT_EQ(Pass(), (Names{"A"}));
    EXPECT_FALSE(b->IsActiveAndEnabled());
    a->onUpdate = [other] { other->SetActive(true); };
    EXPECT_EQ(Pass(), (Names{"A"})) << "activated during the pass: joins the next one";
    a->onUpdate = nullptr;
    EXPECT_EQ(Pass(), (Names{"A", "B"}));
}

TEST_F(BehaviourManagerTest, ExecutionOrdersCreatedInsideAHookJoinTheNextPass)
{
    TestBehaviour* a = MakeBehaviour("A", m_GameObject, 0, true, kUpdatePhase);
    // Enough new orders that the order table grows while the pass walks it.
    std::vector<TestBehaviour*> later;
    for (int32_t order : {-5, 10, 7, -3, 1, 2, 3, 4, 5, 6, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18})
        later.push_back(MakeBehaviour("o" + std::to_string(order), m_GameObject, order, false, kUpdatePhase));
    a->onUpdate = [&later] {
        for (TestBehaviour* behaviour : later)
            behaviour->SetEnabled(true);
    };
    EXPECT_EQ(Pass(), (Names{"A"}));
    a->onUpdate = nullptr;
    const Names next = Pass();
    ASSERT_EQ(next.size(), later.size() + 1);
    EXPECT_EQ(next.front(), "o-5");
    EXPECT_EQ(next[2], "A");
    EXPECT_EQ(next.back(), "o18");
}

// A manager of a further kind walks its lists the same way with its own hook.
class CountingManager : public BaseBehaviourManager
{
public:
    void Update() override
    {
        CommonUpdate([](Behaviour& behaviour) { CallLog().push_back(static_cast<TestBehaviour&>(behaviour).name + ".Counted"); });
    }
};

TEST_F(BehaviourManagerTest, FurtherManagerKindsShareTheListMechanics)
{
    TestBehaviour* a = MakeBehaviour("A", nullptr);
    TestBehaviour* b = MakeBehaviour("B", nullptr);
    CountingManager manager;
    manager.AddBehaviour(a->m_UpdateNode, -1);
    manager.AddBehaviour(b->m_UpdateNode, -2);
    CallLog().clear();
    manager.Update();
    EXPECT_EQ(CallsOf("Counted"), (Names{"B", "A"}));
    BaseBehaviourManager::RemoveBehaviour(b->m_UpdateNode);
    CallLog().clear();
    manager.Update();
    EXPECT_EQ(CallsOf("Counted"), (Names{"A"}));
}

TEST_F(BehaviourManagerTest, DestroyingTheManagersUnlinksTheirBehaviours)
{
    // Some nodes live, some pending when the managers go.
    TestBehaviour* live = MakeBehaviour("Live", m_GameObject);
    GetBehaviourManager()->IntegrateLists();
    GetFixedBehaviourManager()->IntegrateLists();
    GetLateBehaviourManager()->IntegrateLists();
    TestBehaviour* pending = MakeBehaviour("Pending", m_GameObject);
    ASSERT_TRUE(live->IsInAnyList());
    ASSERT_TRUE(pending->IsInAnyList());

    DestroyBehaviourManagers();
    EXPECT_EQ(GetBehaviourManager(), nullptr);
    EXPECT_FALSE(live->IsInAnyList());
    EXPECT_FALSE(pending->IsInAnyList());

    // Leaving after the managers are gone touches no freed list.
    live->SetEnabled(false);
    DestroyBehaviour(pending);
    ScriptRunBehaviourUpdate();
    ScriptRunBehaviourFixedUpdate();
    ScriptRunBehaviourLateUpdate();

    CreateBehaviourManagers();
    live->SetEnabled(true);
    EXPECT_EQ(Pass(), (Names{"Live"}));
}
} // namespace
