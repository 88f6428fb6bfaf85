#include "ScriptApi/Core/Object.h"
#include <gtest/gtest.h>
#include <string>
#include "ScriptApi/Core/EngineObjectTestFixture.h"

using engineobjecttests::EngineObjectFixture;
using ScriptApiTestSupport::RaisedBy;
using ScriptApiTestSupport::Utf8;

NUVEX_SCRIPT_CLASS(engineobjecttests::EngineObjectLogRecorder, ScriptingObject, "ScriptApiCore.Tests.dll", "Tests", "EngineObjectLogRecorder");
NUVEX_SCRIPT_IMPLEMENTS(engineobjecttests::EngineObjectLogRecorder, NuvexEngine::ILogHandler);
NUVEX_SCRIPT_CLASS(engineobjecttests::EngineObjectFacadeMarker, ScriptingObject, "NuvexEngine.dll", "NuvexEngine", "EngineObjectFacadeMarker");

namespace
{
using IdentityScriptObject = NuvexEngine::Object;
class EngineObjectIdentity : public EngineObjectFixture
{
};
}  // namespace

TEST_F(EngineObjectIdentity, CompareEngineObjectsFollowsTheFourCases)
{
    IdentityScriptObject* live = Wrap(MakeGameObject("Live"));
    IdentityScriptObject* otherLive = Wrap(MakeGameObject("Other"));
    IdentityScriptObject* destroyed = DestroyedWrapper("Gone");
    IdentityScriptObject* alsoDestroyed = DestroyedWrapper("AlsoGone");
    struct Case
    {
        IdentityScriptObject* a;
        IdentityScriptObject* b;
        bool equal;
        const char* what;
    };
    const Case cases[] = {
        {nullptr, nullptr, true, "both null"},
        {live, nullptr, false, "live against null"},
        {destroyed, nullptr, true, "destroyed against null"},
        {nullptr, live, false, "null against live"},
        {nullptr, destroyed, true, "null against destroyed"},
        {live, live, true, "the same live object"},
        {live, otherLive, false, "two live objects"},
        {destroyed, destroyed, true, "a destroyed object equals itself"},
        {destroyed, alsoDestroyed, false, "two destroyed objects are two references"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(IdentityScriptObject::CompareEngineObjects(c.a, c.b), c.equal) << c.what;
        EXPECT_EQ(IdentityScriptObject::op_Equality(c.a, c.b), c.equal) << c.what;
        EXPECT_EQ(IdentityScriptObject::op_Inequality(c.a, c.b), !c.equal) << c.what;
    }
    EXPECT_TRUE(IdentityScriptObject::op_Implicit(live));
    EXPECT_FALSE(IdentityScriptObject::op_Implicit(destroyed));
    EXPECT_FALSE(IdentityScriptObject::op_Implicit(nullptr));
    EXPECT_TRUE(IdentityScriptObject::HasLiveNativeObject(live));
    EXPECT_FALSE(IdentityScriptObject::HasLiveNativeObject(destroyed));
    EXPECT_EQ(RaisedBy([] { IdentityScriptObject::HasLiveNativeObject(nullptr); }).rfind("NullReferenceException", 0), 0u);
}

TEST_F(EngineObjectIdentity, EqualsTellsEngineObjectsFromPlainScriptObjects)
{
    IdentityScriptObject* live = Wrap(MakeGameObject("Live"));
    IdentityScriptObject* destroyed = DestroyedWrapper("Gone");
    ScriptingObjectPtr text = reinterpret_cast<ScriptingObjectPtr>(ScriptingStringNew("Live"));
    EXPECT_FALSE(live->Equals(text));
    EXPECT_FALSE(destroyed->Equals(text)) << "a plain object is never equal, even to a destroyed one";
    EXPECT_FALSE(live->Equals(nullptr));
    EXPECT_TRUE(destroyed->Equals(nullptr));
    EXPECT_TRUE(live->Equals(live));
    EXPECT_EQ(live->GetHashCode(), live->GetHashCode());
    EXPECT_EQ(live->GetNativePointer(), live->m_CachedPtr);
}

TEST_F(EngineObjectIdentity, InstanceIDIsReadFromTheEngineObjectAtTheCachedOffset)
{
    GameObject* go = MakeGameObject("Id");
    IdentityScriptObject* wrapper = Wrap(go);
    IdentityScriptObject::s_OffsetOfInstanceIdInNativeObject.store(-1);
    IdentityScriptObject* destroyed = DestroyedWrapper("Gone");
    EXPECT_EQ(destroyed->GetInstanceID(), 0);
    EXPECT_EQ(IdentityScriptObject::s_OffsetOfInstanceIdInNativeObject.load(), -1) << "a destroyed object asks nothing";
    EXPECT_EQ(wrapper->GetInstanceID(), go->GetInstanceID());
    const int32_t offset = IdentityScriptObject::s_OffsetOfInstanceIdInNativeObject.load();
    EXPECT_NE(offset, -1);
    EXPECT_EQ(Wrap(&TransformOf(*go))->GetInstanceID(), TransformOf(*go).GetInstanceID());
    EXPECT_EQ(IdentityScriptObject::s_OffsetOfInstanceIdInNativeObject.load(), offset);
}

TEST_F(EngineObjectIdentity, NamesAndTextForms)
{
    GameObject* go = MakeGameObject("Ball");
    IdentityScriptObject* wrapper = Wrap(go);
    EXPECT_EQ(Utf8(wrapper->get_name()), "Ball");
    wrapper->set_name(ScriptingStringNew("Bat"));
    EXPECT_EQ(go->GetName(), std::string("Bat"));
    EXPECT_EQ(Utf8(wrapper->ToString()), "Bat (NuvexEngine.GameObject)");
    IdentityScriptObject* destroyed = DestroyedWrapper("Gone");
    EXPECT_EQ(Utf8(destroyed->ToString()), "null");
    EXPECT_EQ(RaisedBy([&] { destroyed->get_name(); }), "NullReferenceException: ");
}

TEST_F(EngineObjectIdentity, InstantiateChecksTheSourceAndNamesTheClone)
{
    EXPECT_EQ(RaisedBy([] { IdentityScriptObject::Instantiate(nullptr); }).rfind("ArgumentException: ", 0), 0u);
    EXPECT_EQ(RaisedBy([] { IdentityScriptObject::Instantiate(nullptr, NuvexEngine::Vector3(), NuvexEngine::Quaternion(0, 0, 0, 1)); }).rfind("ArgumentException: ", 0), 0u);
    GameObject* prefab = MakeGameObject("Prefab");
    IdentityScriptObject* source = Wrap(prefab);
    IdentityScriptObject* clone = IdentityScriptObject::Instantiate(source);
    ASSERT_TRUE(IdentityScriptObject::op_Implicit(clone));
    EXPECT_NE(clone, source);
    EXPECT_EQ(Utf8(clone->get_name()), "Prefab(Clone)");

    IdentityScriptObject* unparented = IdentityScriptObject::Instantiate(source, static_cast<NuvexEngine::Transform*>(nullptr), true);
    EXPECT_EQ(TransformOf(*static_cast<GameObject*>(unparented->m_CachedPtr)).GetParent(), nullptr) << "a null parent is the plain clone";
    GameObject* holder = MakeGameObject("Holder");
    IdentityScriptObject* child = IdentityScriptObject::Instantiate(source, ScriptTransformOf(holder), false);
    EXPECT_EQ(TransformOf(*static_cast<GameObject*>(child->m_CachedPtr)).GetParent(), &TransformOf(*holder));

    const NuvexEngine::Vector3 at(1, 2, 3);
    IdentityScriptObject* placed = IdentityScriptObject::Instantiate(source, at, NuvexEngine::Quaternion(0, 0, 0, 1));
    EXPECT_EQ(TransformOf(*static_cast<GameObject*>(placed->m_CachedPtr)).GetPosition().y, 2.0f);

    IdentityScriptObject* destroyed = DestroyedWrapper("Gone");
    EXPECT_EQ(RaisedBy([&] { IdentityScriptObject::Instantiate(destroyed); }), "NullReferenceException: ") << "a destroyed source is the engine's to refuse";
}

TEST_F(EngineObjectIdentity, DestroyKeepAndFind)
{
    GameObject* parent = MakeGameObject("Parent");
    GameObject* child = MakeGameObject("Child");
    Parent(*child, *parent);
    m_Log.Clear();
    IdentityScriptObject::DontDestroyOnLoad(Wrap(child));
    EXPECT_EQ(m_Log.Count("DontDestroyOnLoad only work for root GameObjects or components on root GameObjects."), 1);
    EXPECT_EQ(RaisedBy([&] { IdentityScriptObject::DontDestroyOnLoad(DestroyedWrapper("Gone")); }), "NullReferenceException: ");

    IdentityScriptObject* transform = Wrap(&TransformOf(*child));
    ScriptingSystemType* transformType = static_cast<ScriptingSystemType*>(ScriptingClassGetTypeObject(ScriptingClassOf<NuvexEngine::Transform>()));
    EXPECT_EQ(IdentityScriptObject::FindObjectsOfType(transformType)->Length(), 2);
    EXPECT_NE(IdentityScriptObject::FindObjectOfType(transformType), nullptr);
    EXPECT_EQ(IdentityScriptObject::FindObjectFromInstanceID(child->GetInstanceID()), Wrap(child));
    EXPECT_EQ(IdentityScriptObject::FindObjectFromInstanceID(0), nullptr);

    const int32_t childID = child->GetInstanceID();
    IdentityScriptObject::Destroy(nullptr);
    IdentityScriptObject::DestroyImmediate(Wrap(child));
    EXPECT_FALSE(IsAlive(childID));
    EXPECT_TRUE(IdentityScriptObject::op_Equality(transform, nullptr)) << "the component's wrapper is destroyed with its game object";
    EXPECT_EQ(transform->GetInstanceID(), 0);
    EXPECT_EQ(IdentityScriptObject::FindObjectsOfType(transformType)->Length(), 1);
    IdentityScriptObject::DestroyImmediate(Wrap(parent));
    EXPECT_EQ(IdentityScriptObject::FindObjectOfType(transformType), nullptr);
}
