#include "ScriptApi/Core/GameObject.h"
#include <gtest/gtest.h>
#include <unistd.h>
#include <cstdio>
#include <string>
#include <vector>
#include "ScriptApi/Core/Behaviour.h"
#include "ScriptApi/Core/EngineObjectTestFixture.h"
#include "ScriptApi/Core/Transform.h"

using engineobjecttests::EngineObjectFixture;
using ScriptApiTestSupport::RaisedBy;
using ScriptApiTestSupport::Utf8;

namespace GameObjectTestScripts
{
// A game script: added by type, found by type and by name.
class Pitcher : public NuvexEngine::CodeBehaviour
{
};
class Catcher : public NuvexEngine::CodeBehaviour
{
public:
    int32_t m_Received;
    void Signal(int32_t value) { m_Received = value; }
};
}  // namespace GameObjectTestScripts

NUVEX_SCRIPT_CLASS(GameObjectTestScripts::Pitcher, NuvexEngine::CodeBehaviour, "ScriptApiCore.Tests.dll", "GameObjectTests", "Pitcher");
NUVEX_SCRIPT_CLASS(GameObjectTestScripts::Catcher, NuvexEngine::CodeBehaviour, "ScriptApiCore.Tests.dll", "GameObjectTests", "Catcher");
NUVEX_SCRIPT_FIELD(GameObjectTestScripts::Catcher, m_Received);
NUVEX_SCRIPT_METHOD(GameObjectTestScripts::Catcher, Signal);
NUVEX_SCRIPT_LIST(GameObjectTestScripts::Pitcher*);

namespace
{
namespace GameObjectApi = NuvexEngine;
using GameObjectTestScripts::Catcher;
using GameObjectTestScripts::Pitcher;

class ScriptGameObject : public EngineObjectFixture
{
protected:
    static GameObjectApi::GameObject* NewGameObject(const char* name)
    {
        auto* go = static_cast<GameObjectApi::GameObject*>(ScriptingObjectNew(ScriptingClassOf<GameObjectApi::GameObject>()));
        go->Construct(name != nullptr ? ScriptingStringNew(name) : nullptr);
        return go;
    }
    static ::GameObject& NativeOf(GameObjectApi::Object* object) { return *static_cast<::GameObject*>(object->m_CachedPtr); }
    template<class T>
    static ScriptingSystemType* TypeOf() { return GameObjectApi::Component::TypeObjectOf<T>(); }
    static std::string NameOf(GameObjectApi::Object* object) { return object != nullptr ? Utf8(object->get_name()) : "null"; }
};
}  // namespace

TEST_F(ScriptGameObject, ConstructorsNameTheEngineObjectAndGiveItATransform)
{
    GameObjectApi::GameObject* unnamed = ScriptNew<GameObjectApi::GameObject>();
    ASSERT_TRUE(GameObjectApi::Object::op_Implicit(unnamed));
    EXPECT_EQ(NameOf(unnamed), "New Game Object");
    GameObjectApi::GameObject* named = NewGameObject("Pitcher's Mound");
    EXPECT_EQ(NameOf(named), "Pitcher's Mound");
    EXPECT_EQ(NativeOf(named).GetComponentCount(), 1);
    EXPECT_EQ(Wrap(&NativeOf(named).GetComponentAtIndex(0)), named->get_transform()) << "bound to this script object, with its transform";
    EXPECT_EQ(BindingWrapperOf(&NativeOf(named)), named) << "the engine object's wrapper is the constructed object";
    EXPECT_EQ(named->get_gameObject(), named) << "a game object's gameObject is itself";
}

TEST_F(ScriptGameObject, TheTypeListConstructorAddsInOrderAndSkipsWhatCannotBeAdded)
{
    auto* types = ScriptNewArray<ScriptingSystemType*>(3);
    (*types)[0] = TypeOf<Catcher>();
    (*types)[1] = TypeOf<GameObjectApi::Transform>();  // a second transform: refused and logged
    (*types)[2] = TypeOf<Pitcher>();
    auto* go = static_cast<GameObjectApi::GameObject*>(ScriptingObjectNew(ScriptingClassOf<GameObjectApi::GameObject>()));
    go->Construct(ScriptingStringNew("Battery"), types);
    ::GameObject& native = NativeOf(go);
    ASSERT_EQ(native.GetComponentCount(), 3) << "the transform, then the two scripts";
    EXPECT_EQ(ScriptingObjectGetClass(Wrap(&native.GetComponentAtIndex(1))), ScriptingClassOf<Catcher>());
    EXPECT_EQ(ScriptingObjectGetClass(Wrap(&native.GetComponentAtIndex(2))), ScriptingClassOf<Pitcher>());
    EXPECT_FALSE(m_Log.Entries().empty()) << "the refused type was logged";

    auto* orphan = static_cast<GameObjectApi::GameObject*>(ScriptingObjectNew(ScriptingClassOf<GameObjectApi::GameObject>()));
    EXPECT_EQ(RaisedBy([&] { orphan->Construct(ScriptingStringNew("Orphan"), nullptr); }), "NullReferenceException: ");
    EXPECT_TRUE(GameObjectApi::Object::op_Implicit(orphan)) << "the game object exists before the null list raises";
    EXPECT_EQ(NameOf(orphan), "Orphan");
}

TEST_F(ScriptGameObject, ComponentsAreFoundByTypeByNameAndGenerically)
{
    GameObjectApi::GameObject* go = NewGameObject("Bullpen");
    Pitcher* pitcher = go->AddComponent<Pitcher>();
    ASSERT_NE(pitcher, nullptr);
    EXPECT_EQ(go->AddComponent<GameObjectApi::Transform>(), nullptr) << "a component that cannot be added gives null";
    EXPECT_EQ(go->GetComponent(TypeOf<Pitcher>()), pitcher);
    EXPECT_EQ(go->GetComponent<Pitcher>(), pitcher);
    EXPECT_EQ(go->GetComponent<Catcher>(), nullptr) << "a missing component is null, without a log entry";
    EXPECT_EQ(go->GetComponent(ScriptingStringNew("GameObjectTests.Pitcher")), pitcher) << "a script by its full class name";
    EXPECT_EQ(go->GetComponentByName(ScriptingStringNew("GameObjectTests.Pitcher")), go->GetComponent(ScriptingStringNew("GameObjectTests.Pitcher")));
    EXPECT_EQ(go->GetComponent(ScriptingStringNew("Transform")), go->get_transform());
    EXPECT_EQ(pitcher->get_gameObject(), go);
    EXPECT_EQ(pitcher->get_transform(), go->get_transform());
    EXPECT_EQ(pitcher->GetComponent<GameObjectApi::Transform>(), go->get_transform());
    EXPECT_EQ(pitcher->GetComponent(TypeOf<Pitcher>()), pitcher);

    Pitcher* second = static_cast<Pitcher*>(go->AddComponent(TypeOf<Pitcher>()));
    ScriptingArrayOf<Pitcher*>* all = go->GetComponents<Pitcher>();
    ASSERT_EQ(all->Length(), 2);
    EXPECT_EQ((*all)[0], pitcher);
    EXPECT_EQ((*all)[1], second);
    EXPECT_EQ(pitcher->GetComponents<Pitcher>()->Length(), 2);
    EXPECT_EQ(RaisedBy([&] { go->GetComponent<Catcher>(); }), "nothing raised");
    EXPECT_EQ(RaisedBy([&] { GameObjectApi::Component::CastComponentArray<Catcher>(reinterpret_cast<ScriptingObjectPtr>(all)); }).rfind("InvalidCastException", 0), 0u);
}

TEST_F(ScriptGameObject, ComponentListsAndHierarchyQueries)
{
    GameObjectApi::GameObject* parent = NewGameObject("Dugout");
    GameObjectApi::GameObject* child = NewGameObject("Bench");
    Parent(NativeOf(child), NativeOf(parent));
    Pitcher* inParent = parent->AddComponent<Pitcher>();
    Pitcher* inChild = child->AddComponent<Pitcher>();
    Catcher* catcher = child->AddComponent<Catcher>();

    EXPECT_EQ(parent->GetComponentInChildren(TypeOf<Pitcher>(), false), inParent) << "the object itself first";
    EXPECT_EQ(child->GetComponentInParent(TypeOf<Pitcher>()), inChild);
    EXPECT_EQ(inParent->GetComponentInParent(TypeOf<Catcher>()), nullptr);
    EXPECT_EQ(inChild->GetComponentInParent<GameObjectApi::Transform>(), child->get_transform());
    child->SetActive(false);
    EXPECT_EQ(inParent->GetComponentInChildren(TypeOf<Catcher>(), false), nullptr) << "inactive children are skipped";
    EXPECT_EQ(inParent->GetComponentInChildren(TypeOf<Catcher>(), true), catcher) << "the forwarder passes the flag it was given";
    EXPECT_EQ(parent->GetComponentInChildren<Catcher>(true), catcher);

    auto* list = static_cast<ScriptingListOf<GameObjectApi::Component*>*>(ScriptingObjectNew(ScriptingClassOf<ScriptingListOf<GameObjectApi::Component*>>()));
    inChild->GetComponents(TypeOf<GameObjectApi::Component>(), list);
    ASSERT_EQ(list->m_Size, 3) << "the transform and the scripts of the component's own game object";
    EXPECT_EQ((*list->m_Items)[1], inChild);

    ScriptingArrayPtr everything = parent->GetComponentsInternal(TypeOf<Pitcher>(), true, true, true, false, nullptr);
    EXPECT_EQ(ScriptingArrayLength(everything), 2) << "recursive, inactive included";
    auto* pitchers = static_cast<ScriptingListOf<Pitcher*>*>(ScriptingObjectNew(ScriptingClassOf<ScriptingListOf<Pitcher*>>()));
    parent->GetComponents<Pitcher>(pitchers);
    EXPECT_EQ(pitchers->m_Size, 1) << "the game object alone";
}

TEST_F(ScriptGameObject, LayersActivationFindAndPrimitives)
{
    GameObjectApi::GameObject* parent = NewGameObject("Stands");
    GameObjectApi::GameObject* child = NewGameObject("Fan");
    Parent(NativeOf(child), NativeOf(parent));
    child->set_layer(5);
    EXPECT_EQ(child->get_layer(), 5);

    parent->SetActive(false);
    for (GameObjectApi::GameObject* go : {parent, child})
        EXPECT_EQ(go->get_active(), go->get_activeInHierarchy()) << NameOf(go);
    EXPECT_TRUE(child->get_activeSelf()) << "its own flag stays set under an inactive parent";
    EXPECT_FALSE(child->get_activeInHierarchy());
    EXPECT_EQ(GameObjectApi::GameObject::Find(ScriptingStringNew("Fan")), nullptr) << "inactive objects are not found";
    parent->SetActive(true);
    EXPECT_EQ(GameObjectApi::GameObject::Find(ScriptingStringNew("Stands/Fan")), child);
    EXPECT_EQ(GameObjectApi::GameObject::Find(ScriptingStringNew("Nobody")), nullptr);

    GameObjectApi::GameObject* cube = GameObjectApi::GameObject::CreatePrimitive(GameObjectApi::PrimitiveType::Cube);
    if (cube != nullptr)
    {
        EXPECT_TRUE(GameObjectApi::Object::op_Implicit(cube));
    }
    EXPECT_EQ(GameObjectApi::GameObject::CreatePrimitive(static_cast<GameObjectApi::PrimitiveType>(9)), nullptr);
}

TEST_F(ScriptGameObject, SendMessageReachesScriptsWhateverTheOptions)
{
    GameObjectApi::GameObject* go = NewGameObject("Signals");
    Catcher* catcher = go->AddComponent<Catcher>();
    const int32_t seven = 7;
    ScriptingObjectPtr value = ScriptingObjectBox(ScriptingClassFromType(ScriptingTypeOf<int32_t>::Resolve()), &seven);
    go->SendMessage(ScriptingStringNew("Signal"), value, GameObjectApi::SendMessageOptions::RequireReceiver);
    EXPECT_EQ(catcher->m_Received, 7);
    const int32_t eight = 8;
    go->SendMessage(ScriptingStringNew("Signal"), ScriptingObjectBox(ScriptingClassFromType(ScriptingTypeOf<int32_t>::Resolve()), &eight),
                    GameObjectApi::SendMessageOptions::DontRequireReceiver);
    EXPECT_EQ(catcher->m_Received, 8);
    m_Log.Clear();
    go->SendMessage(ScriptingStringNew("NobodyListens"), nullptr);
    EXPECT_TRUE(m_Log.Entries().empty()) << "an unreceived message is dropped without a log";
}

TEST_F(ScriptGameObject, DestroyedAndDetachedReceiversRaiseNullReference)
{
    GameObjectApi::GameObject* go = NewGameObject("Gone");
    Pitcher* pitcher = go->AddComponent<Pitcher>();
    GameObjectApi::GameObject* live = NewGameObject("Live");
    GameObjectApi::Object::DestroyImmediate(go);
    EXPECT_TRUE(GameObjectApi::Object::op_Equality(go, nullptr)) << "a destroyed game object equals null";
    EXPECT_FALSE(GameObjectApi::Object::op_Implicit(go));
    EXPECT_FALSE(GameObjectApi::Object::op_Equality(live, NewGameObject("Live"))) << "two live game objects compare by identity";
    EXPECT_TRUE(GameObjectApi::Object::op_Equality(live, live));
    EXPECT_EQ(RaisedBy([&] { go->get_layer(); }), "NullReferenceException: ");
    EXPECT_EQ(RaisedBy([&] { go->GetComponent<Pitcher>(); }), "NullReferenceException: ");
    EXPECT_EQ(RaisedBy([&] { pitcher->GetComponentInParent(TypeOf<Pitcher>()); }), "NullReferenceException: ");

    // A component that has no game object: the forwarders raise because
    // gameObject gave null.
    ::Transform* loose = Make<::Transform>();
    auto* component = static_cast<GameObjectApi::Component*>(Wrap(loose));
    EXPECT_EQ(component->get_gameObject(), nullptr);
    EXPECT_EQ(RaisedBy([&] { component->GetComponent(TypeOf<Pitcher>()); }), "NullReferenceException: ");
    EXPECT_EQ(RaisedBy([&] { component->GetComponentInChildren(TypeOf<Pitcher>(), true); }), "NullReferenceException: ");
    EXPECT_EQ(RaisedBy([&] { component->GetComponentInParent(TypeOf<Pitcher>()); }), "NullReferenceException: ");
}

// ---------------------------------------------------------------------------
// Binding names, checked in a process of their own: natives registered under
// the full names (with their parameter lists) win over the engine's, and the
// wrappers keep what they found for the rest of the process.
// ---------------------------------------------------------------------------

namespace
{
const char* const kGameObjectBindingNames[] = {
    "NuvexEngine.Component::get_transform()",
    "NuvexEngine.Component::get_gameObject()",
    "NuvexEngine.Component::GetComponentFastPath(System.Type,System.IntPtr)",
    "NuvexEngine.Component::GetComponentsForListInternal(System.Type,System.Object)",
    "NuvexEngine.GameObject::CreatePrimitive(NuvexEngine.PrimitiveType)",
    "NuvexEngine.GameObject::GetComponent(System.Type)",
    "NuvexEngine.GameObject::GetComponentFastPath(System.Type,System.IntPtr)",
    "NuvexEngine.GameObject::GetComponentByName(System.String)",
    "NuvexEngine.GameObject::GetComponentInChildren(System.Type,System.Boolean)",
    "NuvexEngine.GameObject::GetComponentInParent(System.Type)",
    "NuvexEngine.GameObject::GetComponentsInternal(System.Type,System.Boolean,System.Boolean,System.Boolean,System.Boolean,System.Object)",
    "NuvexEngine.GameObject::Internal_AddComponentWithType(System.Type)",
    "NuvexEngine.GameObject::get_transform()",
    "NuvexEngine.GameObject::get_layer()",
    "NuvexEngine.GameObject::set_layer(System.Int32)",
    "NuvexEngine.GameObject::get_active()",
    "NuvexEngine.GameObject::SetActive(System.Boolean)",
    "NuvexEngine.GameObject::get_activeSelf()",
    "NuvexEngine.GameObject::get_activeInHierarchy()",
    "NuvexEngine.GameObject::SendMessage(System.String,System.Object,NuvexEngine.SendMessageOptions)",
    "NuvexEngine.GameObject::Internal_CreateGameObject(NuvexEngine.GameObject,System.String)",
    "NuvexEngine.GameObject::Find(System.String)",
    "NuvexEngine.Behaviour::get_enabled()",
    "NuvexEngine.Behaviour::set_enabled(System.Boolean)",
    "NuvexEngine.Behaviour::get_isActiveAndEnabled()",
};
constexpr int kGameObjectBindingCount = sizeof(kGameObjectBindingNames) / sizeof(kGameObjectBindingNames[0]);

std::vector<int>& GameObjectBindingHits()
{
    static std::vector<int> s_Hits;
    return s_Hits;
}

template<int N, class R, class... A>
R GameObjectBindingRecorder(A...)
{
    GameObjectBindingHits().push_back(N);
    return R{};
}
template<int N, class... A>
void GameObjectBindingRecorderVoid(A...)
{
    GameObjectBindingHits().push_back(N);
}

using GbPtr = ScriptingObjectPtr;
template<int N, class R, class... A>
void GameObjectBindingRegister()
{
    if constexpr (std::is_void_v<R>)
        AddInternalCall(kGameObjectBindingNames[N], reinterpret_cast<const void*>(&GameObjectBindingRecorderVoid<N, A...>));
    else
        AddInternalCall(kGameObjectBindingNames[N], reinterpret_cast<const void*>(&GameObjectBindingRecorder<N, R, A...>));
}

// Registers a recorder under every full name, calls every wrapper once, and
// exits 0 when each reached the recorder of its own name.
[[noreturn]] void GameObjectBindingNamesCheck()
{
    GameObjectBindingRegister<0, GbPtr, GbPtr>();
    GameObjectBindingRegister<1, GbPtr, GbPtr>();
    GameObjectBindingRegister<2, void, GbPtr, GbPtr, void*>();
    GameObjectBindingRegister<3, void, GbPtr, GbPtr, GbPtr>();
    GameObjectBindingRegister<4, GbPtr, int32_t>();
    GameObjectBindingRegister<5, GbPtr, GbPtr, GbPtr>();
    GameObjectBindingRegister<6, void, GbPtr, GbPtr, void*>();
    GameObjectBindingRegister<7, GbPtr, GbPtr, GbPtr>();
    GameObjectBindingRegister<8, GbPtr, GbPtr, GbPtr, int32_t>();
    GameObjectBindingRegister<9, GbPtr, GbPtr, GbPtr>();
    GameObjectBindingRegister<10, GbPtr, GbPtr, GbPtr, int32_t, int32_t, int32_t, int32_t, GbPtr>();
    GameObjectBindingRegister<11, GbPtr, GbPtr, GbPtr>();
    GameObjectBindingRegister<12, GbPtr, GbPtr>();
    GameObjectBindingRegister<13, int32_t, GbPtr>();
    GameObjectBindingRegister<14, void, GbPtr, int32_t>();
    GameObjectBindingRegister<15, bool, GbPtr>();
    GameObjectBindingRegister<16, void, GbPtr, int32_t>();
    GameObjectBindingRegister<17, bool, GbPtr>();
    GameObjectBindingRegister<18, bool, GbPtr>();
    GameObjectBindingRegister<19, void, GbPtr, ScriptingStringPtr, GbPtr, int32_t>();
    GameObjectBindingRegister<20, void, GbPtr, ScriptingStringPtr>();
    GameObjectBindingRegister<21, GbPtr, ScriptingStringPtr>();
    GameObjectBindingRegister<22, bool, GbPtr>();
    GameObjectBindingRegister<23, void, GbPtr, int32_t>();
    GameObjectBindingRegister<24, bool, GbPtr>();

    // Receivers the recorders never look at.
    auto* go = static_cast<GameObjectApi::GameObject*>(ScriptingObjectNew(ScriptingClassOf<GameObjectApi::GameObject>()));
    auto* behaviour = static_cast<GameObjectApi::Behaviour*>(ScriptingObjectNew(ScriptingClassOf<GameObjectApi::Behaviour>()));
    ScriptingSystemType* type = GameObjectApi::Component::TypeObjectOf<GameObjectApi::Transform>();
    ScriptingObjectPtr slot[1] = {nullptr};
    behaviour->get_transform();
    behaviour->get_gameObject();
    behaviour->GetComponentFastPath(type, &slot[1]);
    behaviour->GetComponentsForListInternal(type, nullptr);
    GameObjectApi::GameObject::CreatePrimitive(GameObjectApi::PrimitiveType::Cube);
    go->GetComponent(type);
    go->GetComponentFastPath(type, &slot[1]);
    go->GetComponentByName(ScriptingStringNew("Transform"));
    go->GetComponentInChildren(type, true);
    go->GetComponentInParent(type);
    go->GetComponentsInternal(type, true, true, true, true, nullptr);
    go->Internal_AddComponentWithType(type);
    go->get_transform();
    go->get_layer();
    go->set_layer(3);
    go->get_active();
    go->SetActive(true);
    go->get_activeSelf();
    go->get_activeInHierarchy();
    go->SendMessage(ScriptingStringNew("M"), nullptr);
    GameObjectApi::GameObject::Internal_CreateGameObject(go, nullptr);
    GameObjectApi::GameObject::Find(ScriptingStringNew("X"));
    behaviour->get_enabled();
    behaviour->set_enabled(true);
    behaviour->get_isActiveAndEnabled();

    const std::vector<int>& hits = GameObjectBindingHits();
    bool ok = static_cast<int>(hits.size()) == kGameObjectBindingCount;
    for (int i = 0; ok && i < kGameObjectBindingCount; ++i)
        ok = hits[i] == i;
    if (!ok)
        std::fprintf(stderr, "wrapper %d did not reach its own name\n", static_cast<int>(hits.size()));
    std::fflush(stderr);
    _exit(ok ? 0 : 1);  // no leak report: the process ends here on purpose
}
}  // namespace

TEST_F(ScriptGameObject, EveryWrapperResolvesItsExactBindingName)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(GameObjectBindingNamesCheck(), ::testing::ExitedWithCode(0), "");
}
