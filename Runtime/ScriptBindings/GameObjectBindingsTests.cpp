#include "Runtime/ScriptBindings/GameObjectBindings.h"
#include <gtest/gtest.h>
#include <functional>
#include <vector>
#include "Runtime/ScriptBindings/BindingTestFixture.h"
#include "Runtime/ScriptBindings/ObjectBindings.h"
#include "Runtime/ScriptBindings/TransformBindings.h"

using namespace bindingtests;
namespace BT = BindingTest;

namespace
{
class GameObjectBindings : public BindingFixture
{
};
} // namespace

TEST_F(GameObjectBindings, CreateBindsTheObjectUnderConstruction)
{
    ScriptingObjectPtr self = ScriptingObjectNew(ScriptingClassOf<BT::GameObject>());
    GameObject_Bindings::Internal_CreateGameObject(self, nullptr);
    GameObject* created = static_cast<GameObject*>(NativeOf(self));
    ASSERT_NE(created, nullptr);
    EXPECT_STREQ(created->GetName(), "New Game Object");
    EXPECT_EQ(Wrap(created), self) << "no second wrapper";
    EXPECT_NE(created->QueryComponent<Transform>(), nullptr);
    EXPECT_EQ(GameObject_Bindings::CreatePrimitive(6), nullptr);
    EXPECT_EQ(GameObject_Bindings::CreatePrimitive(-1), nullptr) << "unsigned above 5";
}

TEST_F(GameObjectBindings, FindTakesNamesAndPathsOfActiveObjects)
{
    GameObject* stand = MakeGameObject("Stand");
    GameObject* seat = MakeGameObject("Seat");
    Parent(*seat, *stand);
    struct Case
    {
        const char* path;
        GameObject* expected;
    };
    for (const Case& c : {Case{"Seat", seat}, Case{"Stand/Seat", seat}, Case{"/Stand/Seat", seat}, Case{"/Seat", nullptr},
                          Case{"/Stand", stand}, Case{"/", nullptr}, Case{"", nullptr}, Case{"Nobody", nullptr}})
        EXPECT_EQ(NativeOf(GameObject_Bindings::Find(ScriptingStringNew(c.path))), c.expected) << c.path;
    stand->SetActive(false);
    EXPECT_EQ(GameObject_Bindings::Find(ScriptingStringNew("Seat")), nullptr) << "only active objects";
}

TEST_F(GameObjectBindings, TransformGameObjectAndTheDetachedComponent)
{
    GameObject* go = MakeGameObject("Pitcher");
    CodeBehaviour* script = Load<BT::Fielder>(go);
    EXPECT_EQ(NativeOf(GameObject_Bindings::get_transform(Wrap(go))), &TransformOf(*go));
    EXPECT_EQ(NativeOf(Component_Bindings::get_transform(Wrap(script))), &TransformOf(*go));
    EXPECT_EQ(NativeOf(Component_Bindings::get_gameObject(Wrap(script))), go);

    CodeBehaviour* detached = Load<BT::Fielder>(nullptr);
    ScriptingExceptionPtr raised = Raised([&] { Component_Bindings::get_transform(Wrap(detached)); });
    EXPECT_EQ(ScriptingExceptionGetMessage(raised), "The component is not attached to any game object!");
}

TEST_F(GameObjectBindings, QueriesUseTheirSwitches)
{
    GameObject* parent = MakeGameObject("Parent");
    GameObject* child = MakeGameObject("Child");
    Parent(*child, *parent);
    Load<BT::Fielder>(parent);
    Load<BT::Catcher>(child);
    child->SetActive(false);

    EXPECT_EQ(NameOf(GameObject_Bindings::GetComponent(Wrap(child), TypeObjectOf<BT::Catcher>())), "Child")
        << "GetComponent finds components of an inactive game object";
    EXPECT_EQ(GameObject_Bindings::GetComponentInChildren(Wrap(parent), TypeObjectOf<BT::Catcher>(), 0), nullptr);
    EXPECT_EQ(NameOf(GameObject_Bindings::GetComponentInChildren(Wrap(parent), TypeObjectOf<BT::Catcher>(), 1)), "Child");
    EXPECT_EQ(NameOf(GameObject_Bindings::GetComponentInParent(Wrap(child), TypeObjectOf<BT::Fielder>())), "Parent")
        << "never the inactive object's own";

    ScriptingObjectPtr list = MakeList(4, 0);
    EXPECT_EQ(GameObject_Bindings::GetComponentsInternal(Wrap(parent), TypeObjectOf<BT::Fielder>(), 1, 1, 1, 0, list), nullptr);
    EXPECT_EQ(ListSize(list), 2);
    ScriptingArrayPtr array = reinterpret_cast<ScriptingArrayPtr>(
        GameObject_Bindings::GetComponentsInternal(Wrap(parent), TypeObjectOf<BT::Fielder>(), 0, 1, 1, 0, nullptr));
    EXPECT_EQ(ScriptingArrayGetElementClass(array), ScriptingClassOf<ScriptComponentTest::Component>());
    Component_Bindings::GetComponentsForListInternal(Wrap(&TransformOf(*child)), TypeObjectOf<BT::Fielder>(), list);
    EXPECT_EQ(ListSize(list), 1);

    ScriptingExceptionPtr raised = Raised([&] { GameObject_Bindings::GetComponent(Wrap(parent), nullptr); });
    EXPECT_EQ(ScriptingExceptionGetMessage(raised), "Type cannot be null.");
    EXPECT_EQ(NativeOf(GameObject_Bindings::GetComponentByName(Wrap(parent), ScriptingStringNew("Transform"))), &TransformOf(*parent));
}

TEST_F(GameObjectBindings, FastPathWritesNullBeforeItRaises)
{
    GameObject* go = MakeGameObject("Runner");
    ScriptingObjectPtr slot[2] = {nullptr, reinterpret_cast<ScriptingObjectPtr>(ScriptingStringNew("guard"))};
    GameObject_Bindings::GetComponentFastPath(Wrap(go), TypeObjectOf<BT::Transform>(), &slot[1]);
    EXPECT_EQ(NativeOf(slot[0]), &TransformOf(*go)) << "the slot ends at the address given";

    slot[0] = Wrap(go);
    ScriptingExceptionPtr raised = Raised([&] { GameObject_Bindings::GetComponentFastPath(DestroyedWrapper("Gone"), TypeObjectOf<BT::Transform>(), &slot[1]); });
    EXPECT_EQ(ClassOf(raised), "NullReferenceException");
    EXPECT_EQ(slot[0], nullptr) << "null is written before the exception";
    EXPECT_EQ(ClassOf(Raised([&] { GameObject_Bindings::GetComponentFastPath(nullptr, TypeObjectOf<BT::Transform>(), &slot[1]); })),
              "NullReferenceException");
}

TEST_F(GameObjectBindings, FastPathRefusesANullResultAddress)
{
    // Script code can pass IntPtr.Zero: refused, never written through,
    // whatever the receiver.
    GameObject* go = MakeGameObject("Runner");
    GameObject* child = MakeGameObject("Child");
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"a game object", [&] { GameObject_Bindings::GetComponentFastPath(Wrap(go), TypeObjectOf<BT::Transform>(), nullptr); }},
        {"a destroyed game object",
         [&] { GameObject_Bindings::GetComponentFastPath(DestroyedWrapper("Gone"), TypeObjectOf<BT::Transform>(), nullptr); }},
        {"a component",
         [&] { Component_Bindings::GetComponentFastPath(Wrap(&TransformOf(*child)), TypeObjectOf<BT::Transform>(), nullptr); }},
    };
    for (const auto& [what, call] : calls)
    {
        ScriptingExceptionPtr raised = Raised(call);
        EXPECT_EQ(ClassOf(raised), "ArgumentException") << what;
        EXPECT_EQ(ScriptingExceptionGetMessage(raised), kScriptingResultAddressMessage) << what;
        EXPECT_EQ(ParamNameOf(raised), "resultSlotEnd") << what;
    }
}

TEST_F(GameObjectBindings, AddComponentLogsItsFourRefusals)
{
    GameObject* go = MakeGameObject("Target");
    struct Case
    {
        ScriptingSystemTypeObjectPtr type;
        const char* message;
    };
    const Case cases[] = {
        {nullptr, "AddComponent asking for invalid type"},
        {TypeObjectOf<ScriptComponentTest::CodeBehaviour>(),
         "AddComponent with CodeBehaviour is not allowed. Create a class that derives from CodeBehaviour and add it instead."},
        {TypeObjectOf<BT::Scoreboard>(), "AddComponent asking for \"Scoreboard\" which is not a Nuvex engine type."},
    };
    for (const Case& c : cases)
    {
        m_Log.Clear();
        EXPECT_EQ(GameObject_Bindings::Internal_AddComponentWithType(Wrap(go), c.type), nullptr) << c.message;
        EXPECT_EQ(m_Log.Count(c.message), 1) << c.message;
    }
    ScriptingObjectPtr added = GameObject_Bindings::Internal_AddComponentWithType(Wrap(go), TypeObjectOf<BT::Umpire>());
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(ScriptingObjectGetClass(added), ScriptingClassOf<BT::Umpire>());
}

TEST_F(GameObjectBindings, LayersActivityEnabledAndMessages)
{
    GameObject* parent = MakeGameObject("Parent");
    GameObject* go = MakeGameObject("Runner");
    Parent(*go, *parent);
    GameObject_Bindings::set_layer(Wrap(go), 8);
    for (int32_t bad : {32, -1})
    {
        m_Log.Clear();
        GameObject_Bindings::set_layer(Wrap(go), bad);
        EXPECT_EQ(GameObject_Bindings::get_layer(Wrap(go)), 8) << bad;
        EXPECT_EQ(m_Log.Count("A game object can only be in one layer. The layer needs to be in the range [0...31]"), 1) << bad;
    }

    parent->SetActive(false);
    EXPECT_TRUE(GameObject_Bindings::get_activeSelf(Wrap(go)));
    EXPECT_FALSE(GameObject_Bindings::get_activeInHierarchy(Wrap(go)));
    EXPECT_EQ(GameObject_Bindings::get_active(Wrap(go)), GameObject_Bindings::get_activeInHierarchy(Wrap(go)));
    parent->SetActive(true);

    CodeBehaviour* umpire = Load<BT::Umpire>(go);
    EXPECT_TRUE(Behaviour_Bindings::get_isActiveAndEnabled(Wrap(umpire)));
    Behaviour_Bindings::set_enabled(Wrap(umpire), 0);
    EXPECT_FALSE(Behaviour_Bindings::get_enabled(Wrap(umpire)));
    EXPECT_FALSE(Behaviour_Bindings::get_isActiveAndEnabled(Wrap(umpire)));
    Behaviour_Bindings::set_enabled(Wrap(umpire), 3);
    EXPECT_TRUE(Behaviour_Bindings::get_enabled(Wrap(umpire)));

    GameObject_Bindings::SendMessage(Wrap(go), ScriptingStringNew("OnHit"), nullptr, 1);
    EXPECT_EQ(BT::Received(), (std::vector<std::string>{"Runner.OnHit"}));
    GameObject_Bindings::SendMessage(Wrap(go), ScriptingStringNew("NoReceiver"), nullptr, 1);
    EXPECT_EQ(BT::Received().size(), 1u) << "a missing receiver reports nothing, whatever the options";
}
