// The typed generic members of Object, Component and GameObject over the
// engine's natives.
#include <gtest/gtest.h>
#include "Runtime/Scripting/ScriptCollections.h"
#include "ScriptApi/Core/Behaviour.h"
#include "ScriptApi/Core/EngineObjectTestFixture.h"
#include "ScriptApi/Core/Events/BaseInvokableCall.h"
#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/Core/Resources.h"
#include "ScriptApi/Core/Transform.h"

using engineobjecttests::EngineObjectFixture;
using ScriptApiTestSupport::RaisedBy;
using ScriptApiTestSupport::Utf8;

namespace GenericMembersScripts
{
class Slugger : public NuvexEngine::CodeBehaviour
{
};
class Closer : public NuvexEngine::CodeBehaviour
{
};
}  // namespace GenericMembersScripts

NUVEX_SCRIPT_CLASS(GenericMembersScripts::Slugger, NuvexEngine::CodeBehaviour, "ScriptApiCore.Tests.dll", "GenericMembersTests", "Slugger");
NUVEX_SCRIPT_CLASS(GenericMembersScripts::Closer, NuvexEngine::CodeBehaviour, "ScriptApiCore.Tests.dll", "GenericMembersTests", "Closer");
NUVEX_SCRIPT_LIST(GenericMembersScripts::Slugger*);

namespace
{
using GenericMembersScripts::Closer;
using GenericMembersScripts::Slugger;
using GenericGameObject = NuvexEngine::GameObject;

class GenericMembers : public EngineObjectFixture
{
protected:
    static GenericGameObject* NewGameObject(const char* name) { return static_cast<GenericGameObject*>(Wrap(MakeGameObject(name))); }
    static ::GameObject& NativeOf(NuvexEngine::Object* object) { return *static_cast<::GameObject*>(object->m_CachedPtr); }
};

TEST_F(GenericMembers, TheFastPathWritesOnePointerWidthBeforeTheAddressItIsGiven)
{
    GenericGameObject* go = NewGameObject("Cleanup");
    Slugger* slugger = go->AddComponent<Slugger>();
    ScriptingObjectPtr sentinel = Wrap(MakeGameObject("Sentinel"));
    ScriptingObjectPtr slots[2] = {sentinel, sentinel};
    go->GetComponentFastPath(NuvexEngine::Component::TypeObjectOf<Slugger>(), &slots[1]);
    EXPECT_EQ(slots[0], slugger);
    EXPECT_EQ(slots[1], sentinel) << "the address itself is not written";
    go->GetComponentFastPath(NuvexEngine::Component::TypeObjectOf<Closer>(), &slots[1]);
    EXPECT_EQ(slots[0], nullptr) << "null when there is none";

    EXPECT_EQ(go->GetComponent<Slugger>(), slugger);
    EXPECT_EQ(slugger->GetComponent<Slugger>(), slugger);
    EXPECT_EQ(go->GetComponent<Closer>(), nullptr);
    EXPECT_EQ(slugger->GetComponent<Closer>(), nullptr);
    EXPECT_TRUE(engineobjecttests::ScriptLogEntries().empty()) << "a missing component logs nothing";
    GenericGameObject* destroyed = static_cast<GenericGameObject*>(DestroyedWrapper("Gone"));
    EXPECT_EQ(RaisedBy([&] { destroyed->GetComponent<Slugger>(); }), "NullReferenceException: ") << "a destroyed owner";
}

TEST_F(GenericMembers, ComponentQueriesPassTheFlagTable)
{
    GenericGameObject* parent = NewGameObject("Dugout");
    GenericGameObject* child = NewGameObject("Bench");
    Parent(NativeOf(child), NativeOf(parent));
    Slugger* inParent = parent->AddComponent<Slugger>();
    Slugger* inChild = child->AddComponent<Slugger>();
    child->SetActive(false);

    EXPECT_EQ(parent->GetComponentsInChildren<Slugger>()->Length(), 1) << "inactive children left out by default";
    ScriptingArrayOf<Slugger*>* all = parent->GetComponentsInChildren<Slugger>(true);
    ASSERT_EQ(all->Length(), 2);
    EXPECT_EQ((*all)[0], inParent);
    EXPECT_EQ((*all)[1], inChild);
    EXPECT_EQ(ScriptingArrayGetElementClass(all->AsArray()), ScriptingClassOf<Slugger>()) << "the array is typed as T";
    EXPECT_EQ(inParent->GetComponentsInChildren<Slugger>(true)->Length(), 2);
    EXPECT_EQ(inParent->GetComponentsInChildren<Slugger>()->Length(), 1);

    auto* list = ScriptListNew<Slugger*>(0);
    parent->GetComponentsInChildren<Slugger>(true, list);
    EXPECT_EQ(ScriptListCount(list), 2);
    inParent->GetComponentsInChildren<Slugger>(list);
    EXPECT_EQ(ScriptListCount(list), 1) << "the list is refilled, not appended to";
    inChild->GetComponentsInParent<Slugger>(true, list);
    ASSERT_EQ(ScriptListCount(list), 2);
    inParent->GetComponents<Slugger>(list);
    ASSERT_EQ(ScriptListCount(list), 1);
    EXPECT_EQ(ScriptListGet(list, 0), inParent);
    child->GetComponents<Slugger>(list);
    EXPECT_EQ(ScriptListCount(list), 1) << "an inactive object's own components are included";
}

TEST_F(GenericMembers, InstantiateOfTChecksTheReferenceAndTheClone)
{
    EXPECT_EQ(RaisedBy([] { NuvexEngine::Object::Instantiate<GenericGameObject>(static_cast<GenericGameObject*>(nullptr)); }),
              "ArgumentException: The Object you want to instantiate is null.");
    EXPECT_EQ(RaisedBy([] { NuvexEngine::Object::RaiseCloneDestroyed(); }).rfind("NuvexException: Instantiate failed", 0), 0u);
    GenericGameObject* prefab = NewGameObject("Ball");
    GenericGameObject* clone = NuvexEngine::Object::Instantiate(prefab);
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone, prefab);
    EXPECT_EQ(Utf8(clone->get_name()), "Ball(Clone)");
    GenericGameObject* holder = NewGameObject("Holder");
    GenericGameObject* child = NuvexEngine::Object::Instantiate(prefab, holder->get_transform());
    EXPECT_EQ(TransformOf(NativeOf(child)).GetParent(), &TransformOf(NativeOf(holder)));
}

TEST_F(GenericMembers, FindObjectsOfTypeCastsEachElement)
{
    GenericGameObject* go = NewGameObject("Mound");
    Slugger* slugger = go->AddComponent<Slugger>();
    EXPECT_EQ(NuvexEngine::Object::FindObjectOfType<Slugger>(), slugger);
    ScriptingArrayOf<Slugger*>* all = NuvexEngine::Object::FindObjectsOfType<Slugger>();
    ASSERT_EQ(all->Length(), 1);
    EXPECT_EQ((*all)[0], slugger);
    EXPECT_EQ(NuvexEngine::Object::FindObjectOfType<Closer>(), nullptr);
    EXPECT_EQ(NuvexEngine::Object::FindObjectsOfType<Closer>()->Length(), 0);
}

TEST_F(GenericMembers, SmallTypedRoutines)
{
    EXPECT_EQ(NuvexEngine::ListLengthOrZero<Slugger*>(nullptr), 0);
    auto* list = ScriptListNew<Slugger*>(8);
    EXPECT_EQ(NuvexEngine::ListLengthOrZero(list), 0);
    ScriptListAdd(list, static_cast<Slugger*>(nullptr));
    EXPECT_EQ(NuvexEngine::ListLengthOrZero(list), 1);

    using NuvexEngine::Events::BaseInvokableCall;
    GenericGameObject* go = NewGameObject("Plate");
    EXPECT_EQ(RaisedBy([&] { BaseInvokableCall::CheckArgumentType<GenericGameObject>(nullptr); }), "nothing raised");
    EXPECT_EQ(RaisedBy([&] { BaseInvokableCall::CheckArgumentType<NuvexEngine::Object>(go); }), "nothing raised");
    EXPECT_EQ(RaisedBy([&] { BaseInvokableCall::CheckArgumentType<NuvexEngine::Transform>(go); }).rfind("ArgumentException: Passed argument of type", 0), 0u);
}
}  // namespace
