#pragma once
// Test support for behaviours (included by tests only): a behaviour that
// records its hook calls and can run an action inside each hook, and a
// fixture that starts the object model with the Behaviour class registered.
#include <functional>
#include <string>
#include <vector>
#include "Runtime/BaseClasses/ObjectModelForTests.h"
#include "Runtime/Behaviour/Behaviour.h"
#include "Runtime/Behaviour/BehaviourManager.h"
#include "Runtime/Behaviour/BehaviourPlayerLoopSystems.h"

namespace behaviourtests
{
enum TestPhases : int
{
    kUpdatePhase = 1,
    kFixedUpdatePhase = 2,
    kLateUpdatePhase = 4,
    kAllPhases = 7
};

// Every hook call of the test, as "<name>.<hook>".
inline std::vector<std::string>& CallLog()
{
    static std::vector<std::string> log;
    return log;
}

// The calls of one hook, as names only.
inline std::vector<std::string> CallsOf(const std::string& hook)
{
    std::vector<std::string> names;
    const std::string suffix = "." + hook;
    for (const std::string& call : CallLog())
        if (call.size() > suffix.size() && call.compare(call.size() - suffix.size(), suffix.size(), suffix) == 0)
            names.push_back(call.substr(0, call.size() - suffix.size()));
    return names;
}

// A behaviour with one node per phase manager; it joins the managers its
// `phases` name, at `executionOrder`.
class TestBehaviour : public Behaviour
{
public:
    TestBehaviour(MemLabelId label, ObjectCreationMode mode)
        : Behaviour(label, mode), m_UpdateNode(this), m_FixedUpdateNode(this), m_LateUpdateNode(this)
    {
    }
    const NativeTypeRecord* GetType() const override { return TypeOf<TestBehaviour>(); }

    void Update() override { Call("Update", onUpdate); }
    void FixedUpdate() override { Call("FixedUpdate", onFixedUpdate); }
    void LateUpdate() override { Call("LateUpdate", onLateUpdate); }

    bool IsInAnyList() const
    {
        return m_UpdateNode.IsInList() || m_FixedUpdateNode.IsInList() || m_LateUpdateNode.IsInList();
    }

    std::string name;
    int32_t executionOrder = 0;
    int phases = kAllPhases;
    std::function<void()> onUpdate;
    std::function<void()> onFixedUpdate;
    std::function<void()> onLateUpdate;
    int addCalls = 0;
    int removeCalls = 0;

    BehaviourListNode m_UpdateNode;
    BehaviourListNode m_FixedUpdateNode;
    BehaviourListNode m_LateUpdateNode;

protected:
    void AddToManager() override
    {
        ++addCalls;
        if ((phases & kUpdatePhase) != 0 && GetBehaviourManager() != nullptr)
            GetBehaviourManager()->AddBehaviour(m_UpdateNode, executionOrder);
        if ((phases & kFixedUpdatePhase) != 0 && GetFixedBehaviourManager() != nullptr)
            GetFixedBehaviourManager()->AddBehaviour(m_FixedUpdateNode, executionOrder);
        if ((phases & kLateUpdatePhase) != 0 && GetLateBehaviourManager() != nullptr)
            GetLateBehaviourManager()->AddBehaviour(m_LateUpdateNode, executionOrder);
    }
    void RemoveFromManager() override
    {
        ++removeCalls;
        BaseBehaviourManager::RemoveBehaviour(m_UpdateNode);
        BaseBehaviourManager::RemoveBehaviour(m_FixedUpdateNode);
        BaseBehaviourManager::RemoveBehaviour(m_LateUpdateNode);
    }

private:
    void Call(const char* hook, const std::function<void()>& action)
    {
        CallLog().push_back(name + "." + hook);
        // The action may destroy this behaviour: copy it first.
        std::function<void()> run = action;
        if (run)
            run();
    }
};

class BehaviourTest : public objecttests::ObjectModelTest
{
protected:
    void SetUp() override
    {
        ObjectModelTest::SetUp();
        CallLog().clear();
        SetIsPlayingThisFrame(true);
    }
    void TearDown() override
    {
        ObjectModelTest::TearDown();
        CallLog().clear();
        SetIsPlayingThisFrame(true);
    }
    void RegisterTypes() override
    {
        RegisterBehaviourClasses();
        RegisterNativeClass<TestBehaviour, Behaviour>({"TestBehaviour", "", "Tests", 1001});
    }

    // A behaviour on `gameObject` (none: detached), set up before it is
    // added so that it joins with its order and phases.
    static TestBehaviour* MakeBehaviour(const std::string& name, GameObject* gameObject, int32_t executionOrder = 0,
                                        bool enabled = true, int phases = kAllPhases)
    {
        TestBehaviour* behaviour = Make<TestBehaviour>();
        behaviour->name = name;
        behaviour->executionOrder = executionOrder;
        behaviour->phases = phases;
        behaviour->SetEnabled(enabled);
        if (gameObject != nullptr)
            gameObject->AddComponentAtEnd(behaviour);
        return behaviour;
    }

    // Destruction as the engine does it: leave the managers, leave the game
    // object, delete.
    static void DestroyBehaviour(Behaviour* behaviour)
    {
        behaviour->Deactivate(0);
        if (GameObject* gameObject = behaviour->GetGameObjectPtr())
            gameObject->RemoveComponentAtIndex(gameObject->GetComponentIndex(behaviour));
        DestroyObjectImmediateInternal(behaviour);
    }
    // The same for a whole game object: deactivate (its behaviours leave the
    // managers), then delete its components and itself.
    static void DestroyGameObject(GameObject* gameObject)
    {
        gameObject->WillDestroyGameObject();
        gameObject->Deactivate(0);
        while (gameObject->GetComponentCount() > 0)
        {
            Nuvex::Component* component = &gameObject->GetComponentAtIndex(gameObject->GetComponentCount() - 1);
            gameObject->RemoveComponentAtIndex(gameObject->GetComponentCount() - 1);
            DestroyObjectImmediateInternal(component);
        }
        DestroyObjectImmediateInternal(gameObject);
    }

    static void RunUpdatePass() { GetBehaviourManager()->Update(); }
};
} // namespace behaviourtests
