#include <gtest/gtest.h>
#include "Runtime/Misc/AddComponent.h"
#include "Runtime/Misc/LifecycleTestFixture.h"
#include "Runtime/Transform/RectTransform.h"

// Script classes the lifecycle tests use (the managed side of the engine
// classes they stand for and a few game scripts). Registered here once for
// the whole test executable.
namespace LifecycleScripts
{
class EngineObject : public ScriptingObject
{
public:
    void* m_CachedPtr;
};
class Component : public EngineObject
{
};
class Rigidbody : public Component
{
};
class Collider : public Component
{
};
class Rigidbody2D : public Component
{
};
class BoxCollider : public Collider
{
};
class Transform : public Component
{
};
class GameObject : public EngineObject
{
};
class Behaviour : public Component
{
};
class CodeBehaviour : public Behaviour
{
};
class Player : public CodeBehaviour
{
};
class Boss : public Player
{
};
class Helper : public CodeBehaviour
{
};
class NeedsCollider : public CodeBehaviour
{
};
class NeedsRigidbody : public CodeBehaviour
{
};
class NeedsHelper : public CodeBehaviour
{
};
class NeedsBothBodies : public CodeBehaviour
{
};
class Unlisted : public ScriptingObject
{
};
} // namespace LifecycleScripts

#define LIFECYCLE_ASSEMBLY "Nuvex.LifecycleTests.dll"
NUVEX_SCRIPT_CLASS(LifecycleScripts::EngineObject, ScriptingObject, LIFECYCLE_ASSEMBLY, "NuvexEngine", "Object");
NUVEX_SCRIPT_FIELD(LifecycleScripts::EngineObject, m_CachedPtr);
NUVEX_SCRIPT_CLASS(LifecycleScripts::Component, LifecycleScripts::EngineObject, LIFECYCLE_ASSEMBLY, "NuvexEngine", "Component");
NUVEX_SCRIPT_CLASS(LifecycleScripts::Rigidbody, LifecycleScripts::Component, LIFECYCLE_ASSEMBLY, "NuvexEngine", "Rigidbody");
NUVEX_SCRIPT_CLASS(LifecycleScripts::Rigidbody2D, LifecycleScripts::Component, LIFECYCLE_ASSEMBLY, "NuvexEngine", "Rigidbody2D");
NUVEX_SCRIPT_CLASS(LifecycleScripts::Collider, LifecycleScripts::Component, LIFECYCLE_ASSEMBLY, "NuvexEngine", "Collider");
NUVEX_SCRIPT_CLASS(LifecycleScripts::BoxCollider, LifecycleScripts::Collider, LIFECYCLE_ASSEMBLY, "NuvexEngine", "BoxCollider");
NUVEX_SCRIPT_CLASS(LifecycleScripts::Transform, LifecycleScripts::Component, LIFECYCLE_ASSEMBLY, "NuvexEngine", "Transform");
NUVEX_SCRIPT_CLASS(LifecycleScripts::GameObject, LifecycleScripts::EngineObject, LIFECYCLE_ASSEMBLY, "NuvexEngine", "GameObject");
NUVEX_SCRIPT_CLASS(LifecycleScripts::Behaviour, LifecycleScripts::Component, LIFECYCLE_ASSEMBLY, "NuvexEngine", "Behaviour");
NUVEX_SCRIPT_CLASS(LifecycleScripts::CodeBehaviour, LifecycleScripts::Behaviour, LIFECYCLE_ASSEMBLY, "NuvexEngine", "CodeBehaviour");
NUVEX_SCRIPT_CLASS(LifecycleScripts::Player, LifecycleScripts::CodeBehaviour, LIFECYCLE_ASSEMBLY, "Game", "Player");
NUVEX_SCRIPT_CLASS(LifecycleScripts::Boss, LifecycleScripts::Player, LIFECYCLE_ASSEMBLY, "Game", "Boss");
NUVEX_SCRIPT_CLASS(LifecycleScripts::Helper, LifecycleScripts::CodeBehaviour, LIFECYCLE_ASSEMBLY, "", "Helper");
NUVEX_SCRIPT_CLASS(LifecycleScripts::NeedsCollider, LifecycleScripts::CodeBehaviour, LIFECYCLE_ASSEMBLY, "Game", "NeedsCollider");
NUVEX_SCRIPT_CLASS(LifecycleScripts::NeedsRigidbody, LifecycleScripts::CodeBehaviour, LIFECYCLE_ASSEMBLY, "Game", "NeedsRigidbody");
NUVEX_SCRIPT_CLASS(LifecycleScripts::NeedsHelper, LifecycleScripts::CodeBehaviour, LIFECYCLE_ASSEMBLY, "Game", "NeedsHelper");
NUVEX_SCRIPT_CLASS(LifecycleScripts::NeedsBothBodies, LifecycleScripts::CodeBehaviour, LIFECYCLE_ASSEMBLY, "Game", "NeedsBothBodies");
NUVEX_SCRIPT_CLASS(LifecycleScripts::Unlisted, ScriptingObject, LIFECYCLE_ASSEMBLY, "Game", "Unlisted");

using namespace lifecycletests;
namespace LS = LifecycleScripts;

namespace
{
template<typename T>
ScriptingClassPtr Class()
{
    return ScriptingClassOf<T>();
}

class AddComponent : public LifecycleTest
{
protected:
    void SetUp() override
    {
        LifecycleTest::SetUp();
        m_Scripts.codeBehaviourClass = Class<LS::CodeBehaviour>();
        m_Scripts.wrapperClass = Class<LS::Component>();
        m_Scripts.nativeClasses[TypeOf<::Rigidbody>()] = Class<LS::Rigidbody>();
        m_Scripts.nativeClasses[TypeOf<::BoxCollider>()] = Class<LS::BoxCollider>();
        m_Scripts.required[Class<LS::NeedsCollider>()] = {Class<LS::Collider>()};
        m_Scripts.required[Class<LS::NeedsRigidbody>()] = {Class<LS::Rigidbody>()};
        m_Scripts.required[Class<LS::NeedsHelper>()] = {nullptr, Class<LS::Helper>()};
        m_Scripts.required[Class<LS::NeedsBothBodies>()] = {Class<LS::Rigidbody>(), Class<LS::Rigidbody2D>()};
        for (ScriptingClassPtr klass : {Class<LS::Player>(), Class<LS::Boss>(), Class<LS::Helper>(), Class<LS::NeedsCollider>(),
                                        Class<LS::NeedsRigidbody>(), Class<LS::NeedsHelper>(), Class<LS::NeedsBothBodies>()})
            m_Scripts.AddScript(klass, ScriptingClassGetName(klass));
        m_Thing = MakeGameObject("Thing");
    }

    Nuvex::Component* Add(const NativeTypeRecord* type, ScriptingClassPtr script = nullptr)
    {
        m_Error.clear();
        return AddComponentWithDependencies(*m_Thing, type, script, &m_Error);
    }
    std::string Error() const { return m_Error.c_str(); }

    GameObject* m_Thing = nullptr;
    core::string m_Error;
};
} // namespace

TEST_F(AddComponent, AddsMissingRequirementsFirstAndReturnsTheRequestedComponent)
{
    Nuvex::Component* joint = Add(TypeOf<::HingeJoint>());
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->GetType(), TypeOf<::HingeJoint>());
    EXPECT_EQ(ComponentNames(*m_Thing), (std::vector<std::string>{"Transform", "Rigidbody", "HingeJoint"}));
    EXPECT_EQ(Error(), "");
}

TEST_F(AddComponent, BareGameObjectGetsItsTransformInFrontFromARequirement)
{
    GameObject* bare = Make<GameObject>();
    bare->SetName("Bare");
    ASSERT_NE(AddComponentWithDependencies(*bare, TypeOf<::MeshFilter>(), nullptr, nullptr), nullptr);
    EXPECT_EQ(ComponentNames(*bare), (std::vector<std::string>{"Transform", "MeshFilter"}));
}

TEST_F(AddComponent, RequirementsAreSatisfiedByDerivedClasses)
{
    GameObject* ui = Make<GameObject>();
    ui->SetName("UI");
    ui->AddComponentAtEnd(MakeOfType(TypeOf<RectTransform>()));
    ASSERT_NE(AddComponentWithDependencies(*ui, TypeOf<::MeshFilter>(), nullptr, nullptr), nullptr);
    EXPECT_EQ(ComponentNames(*ui), (std::vector<std::string>{"RectTransform", "MeshFilter"}));
}

TEST_F(AddComponent, RequiredRectTransformReplacesThePlainTransform)
{
    ASSERT_NE(Add(TypeOf<::Canvas>()), nullptr);
    EXPECT_EQ(ComponentNames(*m_Thing), (std::vector<std::string>{"RectTransform", "Canvas"}));
}

TEST_F(AddComponent, MultipleInstanceClassesMayRepeatOthersMayNot)
{
    ASSERT_NE(Add(TypeOf<::BoxCollider>()), nullptr);
    EXPECT_NE(Add(TypeOf<::BoxCollider>()), nullptr) << "BoxCollider may appear more than once";
    ASSERT_NE(Add(TypeOf<::AudioSource>()), nullptr);
    EXPECT_NE(Add(TypeOf<::AudioSource>()), nullptr) << "AudioSource may appear more than once";
    ASSERT_NE(Add(TypeOf<::MeshRenderer>()), nullptr);
    EXPECT_EQ(Add(TypeOf<::MeshRenderer>()), nullptr);
    EXPECT_EQ(Error(), "Can't add component 'MeshRenderer' to Thing because such a component is already added to the game object!");
}

TEST_F(AddComponent, FinishedComponentIsResetAndSetUpLast)
{
    auto* body = static_cast<TestRigidbody*>(Add(TypeOf<::Rigidbody>()));
    ASSERT_NE(body, nullptr);
    EXPECT_GE(body->resets, 2) << "reset when produced and again once listed";
    EXPECT_EQ(body->lastPostLoadMode, 4);
    EXPECT_EQ(body->GetGameObjectPtr(), m_Thing);
}

// Every refusal, with the exact text it leaves in the error string.
TEST_F(AddComponent, RefusalsLeaveTheirMessage)
{
    struct Case
    {
        const char* what;
        std::function<void(GameObject&)> prepare;
        const NativeTypeRecord* type;
        ScriptingClassPtr script;
        std::string message;
    };
    const Case cases[] = {
        {"being destroyed", [](GameObject& go) { go.WillDestroyGameObject(); }, TypeOf<::Rigidbody>(), nullptr,
         "Can't add component to object that is being destroyed."},
        {"not a component", nullptr, TypeOf<GameObject>(), nullptr,
         "Can't add component because 'GameObject' is not derived from Component."},
        {"existing conflict", [](GameObject& go) { Attach(go, TypeOf<::BoxCollider>()); }, TypeOf<::Rigidbody2D>(), nullptr,
         "Can't add component 'Rigidbody2D' to Thing because it conflicts with the existing 'BoxCollider' derived component!"},
        {"2D collider next to a 3D body", [](GameObject& go) { Attach(go, TypeOf<::Rigidbody>()); }, TypeOf<::BoxCollider2D>(),
         nullptr, "Can't add component 'BoxCollider2D' to Thing because it conflicts with the existing 'Rigidbody' derived component!"},
        {"effectors never share", [](GameObject& go) { Attach(go, TypeOf<AreaEffector2D>()); }, TypeOf<PointEffector2D>(),
         nullptr, "Can't add component 'PointEffector2D' to Thing because it conflicts with the existing 'AreaEffector2D' derived component!"},
        {"pending conflict", nullptr, TypeOf<::CodeBehaviour>(), Class<LS::NeedsBothBodies>(),
         "Can't add component 'Rigidbody2D' to Thing because it conflicts with the 'Rigidbody' derived component!"},
        {"duplicate", [](GameObject& go) { Attach(go, TypeOf<::Rigidbody>()); }, TypeOf<::Rigidbody>(), nullptr,
         "Can't add component 'Rigidbody' to Thing because such a component is already added to the game object!"},
        {"generated prefab",
         [](GameObject& go) {
             go.SetHideFlags(8);
             go.SetIsPersistent(true);
         },
         TypeOf<::Rigidbody>(), nullptr,
         "Can't add component 'Rigidbody' to Thing because the game object is a generated prefab and can only be modified "
         "through an AssetPostprocessor."},
        {"abstract", nullptr, TypeOf<::Collider>(), nullptr,
         "Cannot add component of type 'Collider' because it is abstract. Add component of type that is derived from "
         "'Collider' instead."},
        {"abstract requirement", nullptr, TypeOf<::CodeBehaviour>(), Class<LS::NeedsCollider>(),
         "Adding component failed. Add required component of type 'BoxCollider' or 'CapsuleCollider' or 'MeshCollider' or "
         "'SphereCollider' to the game object 'Thing' first."},
        {"single script, same class", [this](GameObject& go) {
             static_cast<TestCodeBehaviour*>(Attach(go, TypeOf<::CodeBehaviour>()))->scriptClass = Class<LS::Player>();
             m_Scripts.disallowMultiple = {Class<LS::Player>()};
         },
         TypeOf<::CodeBehaviour>(), Class<LS::Player>(), "Can't add 'Player' to Thing because a 'Player' is already added to the game object!"},
        {"single script, derived class", [this](GameObject& go) {
             static_cast<TestCodeBehaviour*>(Attach(go, TypeOf<::CodeBehaviour>()))->scriptClass = Class<LS::Boss>();
             m_Scripts.disallowMultiple = {Class<LS::Player>()};
         },
         TypeOf<::CodeBehaviour>(), Class<LS::Player>(),
         "Can't add 'Player' to Thing because a 'Boss' is already added to the game object!\nA GameObject can only contain "
         "one 'Player' component."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        m_Scripts.disallowMultiple.clear();
        m_Thing = MakeGameObject("Thing");
        if (c.prepare)
            c.prepare(*m_Thing);
        const std::vector<std::string> before = ComponentNames(*m_Thing);
        EXPECT_EQ(Add(c.type, c.script), nullptr);
        EXPECT_EQ(Error(), c.message);
        EXPECT_EQ(ComponentNames(*m_Thing), before) << "a refused request creates nothing";
        // Without an error string the same decision is made silently.
        EXPECT_EQ(AddComponentWithDependencies(*m_Thing, c.type, c.script, nullptr), nullptr);
    }
    EXPECT_TRUE(m_Log.Entries().empty()) << "the rule checks log nothing themselves";
}

TEST_F(AddComponent, ScriptsThatCannotBeAddedSayWhy)
{
    struct Case
    {
        int32_t status;
        std::string message;
    };
    const Case cases[] = {
        {kScriptClassNameMismatch,
         "Can't add script behaviour Helper. The scripts file name does not match the name of the class defined in the script!"},
        {kScriptClassInterface, "Can't add script behaviour Helper. The script can't be an interface!"},
        {kScriptClassAbstract, "Can't add script behaviour Helper. The script class can't be abstract!"},
        {kScriptClassNotCompiled,
         "Script Helper has not finished compilation yet. Please wait until compilation of the script has finished and try again."},
        {kScriptClassGeneric, "Can't add script behaviour Helper. Generic CodeBehaviours are not supported!"},
        {7, "Can't add script behaviour Helper. The script needs to derive from CodeBehaviour!"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.status);
        m_Scripts.scripts[Class<LS::Helper>()]->status = c.status;
        EXPECT_EQ(Add(TypeOf<::CodeBehaviour>(), Class<LS::Helper>()), nullptr);
        EXPECT_EQ(Error(), c.message);
    }
}

TEST_F(AddComponent, ScriptRequirementsAddNativeComponentsAndOtherScriptsFirst)
{
    auto* script = static_cast<TestCodeBehaviour*>(Add(TypeOf<::CodeBehaviour>(), Class<LS::NeedsRigidbody>()));
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->scriptClass, Class<LS::NeedsRigidbody>());
    EXPECT_EQ(ComponentNames(*m_Thing), (std::vector<std::string>{"Transform", "Rigidbody", "CodeBehaviour"}));

    GameObject* other = MakeGameObject("Other");
    auto* needsHelper =
        static_cast<TestCodeBehaviour*>(AddComponentWithDependencies(*other, TypeOf<::CodeBehaviour>(), Class<LS::NeedsHelper>(), nullptr));
    ASSERT_NE(needsHelper, nullptr);
    ASSERT_EQ(other->GetComponentCount(), 3);
    EXPECT_EQ(static_cast<TestCodeBehaviour&>(other->GetComponentAtIndex(1)).scriptClass, Class<LS::Helper>());
    EXPECT_EQ(needsHelper->scriptClass, Class<LS::NeedsHelper>());

    // An existing component of the required managed class satisfies it.
    GameObject* third = MakeGameObject("Third");
    Attach(*third, TypeOf<::Rigidbody>());
    ASSERT_NE(AddComponentWithDependencies(*third, TypeOf<::CodeBehaviour>(), Class<LS::NeedsRigidbody>(), nullptr), nullptr);
    EXPECT_EQ(ComponentNames(*third), (std::vector<std::string>{"Transform", "Rigidbody", "CodeBehaviour"}));
}

TEST_F(AddComponent, ScriptThatDestroysItselfWhileBoundGivesNull)
{
    m_Scripts.onAssign = [](TestCodeBehaviour& behaviour) { DestroyObjectImmediateInternal(&behaviour); };
    EXPECT_EQ(AddComponentWithDependencies(*m_Thing, TypeOf<::CodeBehaviour>(), Class<LS::Helper>(), nullptr), nullptr);
}

TEST_F(AddComponent, UncheckedAddRefusesASecondTransformAndUnproducibleClasses)
{
    core::string error;
    EXPECT_EQ(AddComponentInternal(*m_Thing, TypeOf<Transform>(), nullptr, nullptr, &error), nullptr);
    EXPECT_STREQ(error.c_str(), "Can't add a Transform component because one is already added.");
    EXPECT_EQ(AddComponentInternal(*m_Thing, TypeOf<::Collider>(), nullptr, nullptr, &error), nullptr);
    EXPECT_STREQ(error.c_str(), "Failure to create component of type 'Collider' (0x00000038)");
}

TEST_F(AddComponent, ByNameIgnoresTheEnginePrefixAndFindsScripts)
{
    core::string error;
    ASSERT_NE(AddComponentByName(*m_Thing, "NuvexEngine.Rigidbody", &error), nullptr);
    ASSERT_NE(AddComponentByName(*m_Thing, "Helper", &error), nullptr);
    EXPECT_EQ(ComponentNames(*m_Thing), (std::vector<std::string>{"Transform", "Rigidbody", "CodeBehaviour"}));
    EXPECT_EQ(AddComponentByName(*m_Thing, "Nope", &error), nullptr);
    EXPECT_STREQ(error.c_str(), "Can't add component because class 'Nope' doesn't exist!");
    EXPECT_EQ(AddComponentByName(*m_Thing, "GameObject", &error), nullptr);
    EXPECT_STREQ(error.c_str(), "Can't add component because 'GameObject' is not derived from Component.");
}

TEST_F(AddComponent, ScriptAddComponentLogsItsRefusals)
{
    EXPECT_EQ(CodeAddComponentWithType(*m_Thing, nullptr), nullptr);
    const objecttests::LoggedEntry* invalid = m_Log.Find("AddComponent asking for invalid type");
    ASSERT_NE(invalid, nullptr);
    EXPECT_EQ(invalid->mode, kLogModeScriptingWarning);
    EXPECT_EQ(invalid->instanceID, m_Thing->GetInstanceID());

    EXPECT_EQ(CodeAddComponentWithType(*m_Thing, ScriptingClassGetTypeObject(Class<LS::CodeBehaviour>())), nullptr);
    const objecttests::LoggedEntry* base = m_Log.Find(
        "AddComponent with CodeBehaviour is not allowed. Create a class that derives from CodeBehaviour and add it instead.");
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->mode, kLogModeError);

    EXPECT_EQ(CodeAddComponentWithType(*m_Thing, ScriptingClassGetTypeObject(Class<LS::Unlisted>())), nullptr);
    const objecttests::LoggedEntry* unknown = m_Log.Find("AddComponent asking for \"Unlisted\" which is not a Nuvex engine type.");
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->mode, kLogModeScriptingWarning);

    Attach(*m_Thing, TypeOf<::BoxCollider>());
    m_Log.Clear();
    EXPECT_EQ(CodeAddComponentWithType(*m_Thing, ScriptingClassGetTypeObject(Class<LS::Rigidbody2D>())), nullptr);
    const objecttests::LoggedEntry* refused = m_Log.Find(
        "Can't add component 'Rigidbody2D' to Thing because it conflicts with the existing 'BoxCollider' derived component!");
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->mode, kLogModeLog);
    EXPECT_EQ(refused->instanceID, m_Thing->GetInstanceID());
}

TEST_F(AddComponent, ScriptAddComponentMakesTheScriptOfANewClassAndAnswersTheWrapper)
{
    m_Scripts.scripts.erase(Class<LS::Helper>());
    ScriptingObjectPtr wrapper = CodeAddComponentWithType(*m_Thing, ScriptingClassGetTypeObject(Class<LS::Helper>()));
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(m_Scripts.createdScripts, 1);
    EXPECT_EQ(ScriptingObjectGetNativePtr(wrapper), &m_Thing->GetComponentAtIndex(1));
}

class RemoveComponent : public AddComponent
{
};

TEST_F(RemoveComponent, RefusedWhileAnotherComponentDependsOnIt)
{
    Nuvex::Component* body = Add(TypeOf<::Rigidbody>());
    core::string error;
    EXPECT_TRUE(CanRemoveComponent(*body, &error));
    EXPECT_STREQ(error.c_str(), "");

    Add(TypeOf<::HingeJoint>());
    EXPECT_FALSE(CanRemoveComponent(*body, &error));
    EXPECT_STREQ(error.c_str(), "Can't remove Rigidbody because HingeJoint depends on it");
    Add(TypeOf<::HingeJoint>());
    EXPECT_FALSE(CanRemoveComponent(*body, &error));
    EXPECT_STREQ(error.c_str(), "Can't remove Rigidbody because HingeJoint, HingeJoint depends on it");
    EXPECT_FALSE(CanRemoveComponent(*body, nullptr)) << "the same decision without an error string";
}

TEST_F(RemoveComponent, ASecondComponentOfExactlyTheSameClassSatisfiesTheDependents)
{
    Nuvex::Component* first = Attach(*m_Thing, TypeOf<::AudioSource>());
    Attach(*m_Thing, TypeOf<::AudioSource>());
    Attach(*m_Thing, TypeOf<::AudioLowPassFilter>());
    EXPECT_TRUE(CanRemoveComponent(*first, nullptr));

    GameObject* mixed = MakeGameObject("Mixed");
    Nuvex::Component* source = Attach(*mixed, TypeOf<::AudioSource>());
    Attach(*mixed, TypeOf<::AudioListener>());
    Attach(*mixed, TypeOf<::AudioLowPassFilter>());
    core::string error;
    EXPECT_FALSE(CanRemoveComponent(*source, &error)) << "only the exact same class counts as a second of the kind";
    EXPECT_STREQ(error.c_str(), "Can't remove AudioSource because AudioLowPassFilter depends on it");
}

TEST_F(RemoveComponent, TransformsAreNeverRemovable)
{
    core::string error;
    EXPECT_FALSE(CanRemoveComponent(m_Thing->GetComponentAtIndex(0), &error));
    EXPECT_STREQ(error.c_str(),
                 "Can't destroy Transform component of 'Thing'. If you want to destroy the game object, please call 'Destroy' on "
                 "the game object instead. Destroying the transform component is not allowed.");
}

TEST_F(RemoveComponent, DetachedComponentIsNotRemovable)
{
    Nuvex::Component* loose = MakeOfType(TypeOf<::Rigidbody>());
    core::string error("(untouched)");
    EXPECT_FALSE(CanRemoveComponent(*loose, &error));
    EXPECT_STREQ(error.c_str(), "(untouched)");
}
