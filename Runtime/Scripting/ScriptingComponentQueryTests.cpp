#include "Runtime/Scripting/ScriptingComponentQuery.h"
#include <gtest/gtest.h>
#include "Runtime/Misc/DestroyObject.h"
#include "Runtime/ScriptBindings/BindingTestFixture.h"

// The script classes of the binding tests, once for the test program.
namespace BindingTest
{
void NoteMessage(void* native, const char* method, ScriptingObjectPtr value)
{
    std::string note = std::string(native != nullptr ? static_cast<::Object*>(native)->GetName() : "?") + "." + method;
    if (value != nullptr)
        note += "(" + ScriptingStringToUtf8(reinterpret_cast<ScriptingStringPtr>(value)) + ")";
    Received().push_back(note);
    std::function<void()> action = OnHitAction();
    if (action)
        action();
}
} // namespace BindingTest

#define BINDING_TEST_CORE "NuvexEngine.CoreModule.dll"
#define BINDING_TEST_GAME "ScriptComponent.Tests.dll"
NUVEX_SCRIPT_CLASS(BindingTest::FacadeMarker, ScriptingObject, "NuvexEngine.dll", "NuvexEngine", "BindingFacadeMarker");
NUVEX_SCRIPT_INTERFACE(BindingTest::IPlaceable, BINDING_TEST_GAME, "Scripts", "IPlaceable");
NUVEX_SCRIPT_VIRTUAL_METHOD(BindingTest::IPlaceable, Place);
NUVEX_SCRIPT_CLASS(BindingTest::GameObject, ScriptComponentTest::Object, BINDING_TEST_CORE, "NuvexEngine", "GameObject");
NUVEX_SCRIPT_CLASS(BindingTest::Transform, ScriptComponentTest::Component, BINDING_TEST_CORE, "NuvexEngine", "Transform");
NUVEX_SCRIPT_IMPLEMENTS(BindingTest::Transform, BindingTest::IPlaceable);
NUVEX_SCRIPT_CLASS(BindingTest::Scoreboard, ScriptComponentTest::Component, BINDING_TEST_CORE, "NuvexEngine", "Scoreboard");
NUVEX_SCRIPT_CLASS(BindingTest::Fielder, ScriptComponentTest::CodeBehaviour, BINDING_TEST_GAME, "Scripts", "Fielder");
NUVEX_SCRIPT_IMPLEMENTS(BindingTest::Fielder, BindingTest::IPlaceable);
NUVEX_SCRIPT_METHOD(BindingTest::Fielder, OnHit);
NUVEX_SCRIPT_CLASS(BindingTest::Catcher, BindingTest::Fielder, BINDING_TEST_GAME, "Scripts", "Catcher");
NUVEX_SCRIPT_CLASS(BindingTest::Umpire, ScriptComponentTest::CodeBehaviour, BINDING_TEST_GAME, "Scripts", "Umpire");
NUVEX_SCRIPT_METHOD(BindingTest::Umpire, OnHit);
NUVEX_SCRIPT_METHOD(BindingTest::Umpire, OnTransformChildrenChanged);
#undef BINDING_TEST_CORE
#undef BINDING_TEST_GAME

using namespace bindingtests;
namespace BT = BindingTest;

namespace
{
class ComponentQuery : public BindingFixture
{
protected:
    // Pitcher (Fielder) -> Glove (Catcher, inactive) -> Ball (Fielder);
    // Pitcher -> Cap (Umpire).
    void SetUp() override
    {
        BindingFixture::SetUp();
        m_Pitcher = MakeGameObject("Pitcher");
        m_Glove = MakeGameObject("Glove");
        m_Ball = MakeGameObject("Ball");
        m_Cap = MakeGameObject("Cap");
        Parent(*m_Glove, *m_Pitcher);
        Parent(*m_Ball, *m_Glove);
        Parent(*m_Cap, *m_Pitcher);
        Load<BT::Fielder>(m_Pitcher);
        Load<BT::Catcher>(m_Glove);
        Load<BT::Fielder>(m_Ball);
        Load<BT::Umpire>(m_Cap);
        m_Glove->SetActive(false);
    }

    ScriptingObjectPtr Query(GameObject& from, ScriptingSystemTypeObjectPtr type, bool recursive, bool firstOnly,
                             bool includeInactive, int32_t direction, bool typed = true, ScriptingObjectPtr list = nullptr)
    {
        ScriptingComponentQueryRecord query;
        query.gameObject = &from;
        query.type = type;
        query.resultList = list;
        query.recursive = recursive;
        query.firstOnly = firstOnly;
        query.includeInactive = includeInactive;
        query.direction = direction;
        query.typedArray = typed;
        ScriptingExceptionPtr error = nullptr;
        ScriptingObjectPtr result = ScriptingComponentQuery(query, &error);
        m_Error = error;
        return result;
    }
    std::vector<std::string> All(GameObject& from, ScriptingSystemTypeObjectPtr type, bool recursive, bool includeInactive,
                                 int32_t direction)
    {
        return NamesIn(reinterpret_cast<ScriptingArrayPtr>(Query(from, type, recursive, false, includeInactive, direction)));
    }

    GameObject* m_Pitcher = nullptr;
    GameObject* m_Glove = nullptr;
    GameObject* m_Ball = nullptr;
    GameObject* m_Cap = nullptr;
    ScriptingExceptionPtr m_Error = nullptr;
};
} // namespace

TEST_F(ComponentQuery, ClassifiesEngineTypesInterfacesAndScriptClasses)
{
    EXPECT_EQ(ClassifyComponentQueryType(ScriptingClassOf<BT::Transform>()).kind, kComponentQueryEngineType);
    EXPECT_EQ(ClassifyComponentQueryType(ScriptingClassOf<BT::Transform>()).engineType, TypeOf<::Transform>());
    EXPECT_EQ(ClassifyComponentQueryType(ScriptingClassOf<BT::IPlaceable>()).kind, kComponentQueryInterface);
    EXPECT_EQ(ClassifyComponentQueryType(ScriptingClassOf<BT::Fielder>()).kind, kComponentQueryScriptClass);
}

TEST_F(ComponentQuery, EachMatchKindFindsItsComponents)
{
    // Self only, every component of the game object in list order.
    EXPECT_EQ(All(*m_Pitcher, TypeObjectOf<BT::Transform>(), false, true, 0), (std::vector<std::string>{"Pitcher"}));
    EXPECT_EQ(All(*m_Pitcher, TypeObjectOf<BT::IPlaceable>(), false, true, 0), (std::vector<std::string>{"Pitcher", "Pitcher"}))
        << "the transform's mapped class and the script both implement the interface";
    EXPECT_EQ(All(*m_Glove, TypeObjectOf<BT::Fielder>(), false, true, 0), (std::vector<std::string>{"Glove"}))
        << "a Catcher is a Fielder (class chain); the search of the object itself ignores activity";
    EXPECT_TRUE(All(*m_Cap, TypeObjectOf<BT::Fielder>(), false, true, 0).empty());
}

TEST_F(ComponentQuery, DownwardSkipsInactiveSubtreesUnlessIncluded)
{
    const std::vector<std::string> active = All(*m_Pitcher, TypeObjectOf<BT::Fielder>(), true, false, 0);
    EXPECT_EQ(active, (std::vector<std::string>{"Pitcher"})) << "the inactive Glove and its Ball are skipped";
    const std::vector<std::string> every = All(*m_Pitcher, TypeObjectOf<BT::Fielder>(), true, true, 0);
    EXPECT_EQ(every, (std::vector<std::string>{"Pitcher", "Glove", "Ball"}));
    EXPECT_EQ(NameOf(Query(*m_Glove, TypeObjectOf<BT::Catcher>(), true, true, false, 0)), "Glove")
        << "an inactive game object still searches itself";
}

TEST_F(ComponentQuery, UpwardSkipsInactiveAncestorsButGoesOnAboveThem)
{
    m_Glove->SetActive(true);
    m_Ball->SetActive(false);
    m_Glove->SetActive(false);
    // From the Ball: itself (inactive, skipped), the Glove (inactive,
    // skipped), the Pitcher.
    EXPECT_EQ(All(*m_Ball, TypeObjectOf<BT::Fielder>(), true, false, 1), (std::vector<std::string>{"Pitcher"}));
    EXPECT_EQ(All(*m_Ball, TypeObjectOf<BT::Fielder>(), true, true, 1), (std::vector<std::string>{"Ball", "Glove", "Pitcher"}));
    EXPECT_TRUE(All(*m_Ball, TypeObjectOf<BT::Fielder>(), true, true, 7).empty()) << "an unknown direction finds nothing";
}

TEST_F(ComponentQuery, FirstOnlyTypedAndComponentArraysAndTheNullType)
{
    EXPECT_EQ(NameOf(Query(*m_Pitcher, TypeObjectOf<BT::Fielder>(), true, true, true, 0)), "Pitcher");
    EXPECT_EQ(Query(*m_Cap, TypeObjectOf<BT::Fielder>(), false, true, true, 0), nullptr);

    ScriptingArrayPtr typed = reinterpret_cast<ScriptingArrayPtr>(Query(*m_Pitcher, TypeObjectOf<BT::Fielder>(), true, false, true, 0, true));
    EXPECT_EQ(ScriptingArrayGetElementClass(typed), ScriptingClassOf<BT::Fielder>());
    EXPECT_EQ(ScriptingArrayLength(typed), 3);
    ScriptingArrayPtr untyped = reinterpret_cast<ScriptingArrayPtr>(Query(*m_Cap, TypeObjectOf<BT::Fielder>(), true, false, true, 0, false));
    ASSERT_NE(untyped, nullptr) << "no match is an empty array, never null";
    EXPECT_EQ(ScriptingArrayLength(untyped), 0);
    EXPECT_EQ(ScriptingArrayGetElementClass(untyped), ScriptingClassOf<ScriptComponentTest::Component>());

    EXPECT_EQ(Query(*m_Pitcher, nullptr, false, true, true, 0), nullptr);
    EXPECT_EQ(ClassOf(m_Error), "ArgumentException");
    EXPECT_EQ(ScriptingExceptionGetMessage(m_Error), "Type cannot be null.");
}

TEST_F(ComponentQuery, ListRefillKeepsALongEnoughArrayAndGrowsAShortOne)
{
    ScriptingObjectPtr list = MakeList(8, 5);
    ScriptingArrayPtr storage = ListItems(list);
    ListVersion(list) = 41;
    EXPECT_EQ(Query(*m_Pitcher, TypeObjectOf<BT::Fielder>(), true, false, true, 0, true, list), nullptr);
    EXPECT_EQ(ListItems(list), storage) << "the backing array stays";
    EXPECT_EQ(NamesIn(storage), (std::vector<std::string>{"Pitcher", "Glove", "Ball", "null", "null", "null", "null", "null"}));
    EXPECT_EQ(ListSize(list), 3);
    EXPECT_EQ(ListVersion(list), 42);

    ScriptingObjectPtr shortList = MakeList(1, 1);
    Query(*m_Pitcher, TypeObjectOf<BT::Fielder>(), true, false, true, 0, true, shortList);
    EXPECT_EQ(ScriptingArrayLength(ListItems(shortList)), 3) << "replaced by an array of exactly the match count";
    EXPECT_EQ(NamesIn(ListItems(shortList)), (std::vector<std::string>{"Pitcher", "Glove", "Ball"}));
}

TEST_F(ComponentQuery, FastPathAndSearchByTypeName)
{
    EXPECT_EQ(NativeOf(ScriptingGetComponentFast(*m_Glove, TypeObjectOf<BT::Transform>())), &TransformOf(*m_Glove));
    EXPECT_EQ(NameOf(ScriptingGetComponentFast(*m_Glove, TypeObjectOf<BT::Fielder>())), "Glove") << "inactive objects count";

    EXPECT_EQ(NativeOf(Scripting::GetScriptingWrapperOfComponentOfGameObject(*m_Pitcher, "Transform")), &TransformOf(*m_Pitcher));
    EXPECT_EQ(NameOf(Scripting::GetScriptingWrapperOfComponentOfGameObject(*m_Glove, "Scripts.Catcher")), "Glove")
        << "the full class name of a script on the game object";
    EXPECT_EQ(Scripting::GetScriptingWrapperOfComponentOfGameObject(*m_Cap, "Scripts.Catcher"), nullptr);
    EXPECT_EQ(Scripting::GetScriptingWrapperOfComponentOfGameObject(*m_Cap, ""), nullptr);
}

TEST_F(ComponentQuery, MessagesReachActiveScriptsInListOrder)
{
    Load<BT::Umpire>(m_Pitcher);
    ScriptingObjectPtr text = reinterpret_cast<ScriptingObjectPtr>(ScriptingStringNew("fly"));
    EXPECT_TRUE(Scripting::SendScriptingMessage(*m_Pitcher, "OnHit", text));
    EXPECT_EQ(BT::Received(), (std::vector<std::string>{"Pitcher.OnHit(fly)", "Pitcher.OnHit"}))
        << "the value goes to a method with one parameter";

    BT::Received().clear();
    EXPECT_FALSE(Scripting::SendScriptingMessage(*m_Glove, "OnHit", text)) << "inactive: nothing is called";
    EXPECT_FALSE(Scripting::SendScriptingMessage(*m_Pitcher, "NoSuchMethod", nullptr));
    EXPECT_TRUE(BT::Received().empty());

    SetExecutionRestrictions(kForbidSendMessage);
    m_Log.Clear();
    EXPECT_TRUE(Scripting::SendScriptingMessage(*m_Pitcher, "OnHit", nullptr));
    SetExecutionRestrictions(kNoRestriction);
    EXPECT_EQ(m_Log.Count("SendMessage cannot be called during Awake, CheckConsistency, or OnValidate."), 1);
    EXPECT_EQ(BT::Received().size(), 2u) << "the warning does not stop the calls";
}

TEST_F(ComponentQuery, AReceiverThatDestroysTheGameObjectEndsTheWalk)
{
    Load<BT::Umpire>(m_Pitcher);
    GameObject* pitcher = m_Pitcher;
    BT::OnHitAction() = [pitcher] { DestroyObjectHighLevelChecked(pitcher, false); };
    EXPECT_TRUE(Scripting::SendScriptingMessage(*m_Pitcher, "OnHit", nullptr));
    EXPECT_EQ(BT::Received().size(), 1u);
}

TEST_F(ComponentQuery, DestroyWithoutDelayDisablesTheObjectsAndDirectChildrensBehaviours)
{
    m_Glove->SetActive(true);
    CodeBehaviour* own = static_cast<CodeBehaviour*>(&m_Pitcher->GetComponentAtIndex(1));
    CodeBehaviour* child = static_cast<CodeBehaviour*>(&m_Glove->GetComponentAtIndex(1));
    CodeBehaviour* grandchild = static_cast<CodeBehaviour*>(&m_Ball->GetComponentAtIndex(1));
    const int32_t id = m_Pitcher->GetInstanceID();
    Scripting::DestroyObjectFromScripting(id, 0.0f);
    EXPECT_FALSE(own->GetEnabled());
    EXPECT_FALSE(child->GetEnabled());
    EXPECT_TRUE(grandchild->GetEnabled()) << "one level of children only";
    EXPECT_TRUE(IsAlive(id)) << "the destruction itself is delayed";
    RunFrame();
    EXPECT_FALSE(IsAlive(id));

}
