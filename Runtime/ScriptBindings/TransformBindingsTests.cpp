#include <gtest/gtest.h>
#include "Runtime/Interfaces/RegistrationLists.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Misc/LifecycleTestFixture.h"
#include "Runtime/ScriptBindings/TransformBindings.h"

using namespace lifecycletests;

namespace LifecycleScripts
{
class EngineObject;
class Transform;
class GameObject;
} // namespace LifecycleScripts

namespace TransformBindingTests
{
// Calls the registered internal calls the way script code does, so that
// the tests see the exceptions they raise as invocation results.
class Calls : public ScriptingObject
{
public:
    static void LookAt(ScriptingObject* self);
    static ScriptingObject* GetChild(ScriptingObject* self, int32_t index);
    static void SetParent(ScriptingObject* self, ScriptingObject* parent, int32_t worldPositionStays);
    static bool IsChildOf(ScriptingObject* self, ScriptingObject* parent);

    static inline Vector3f s_Target;
    static inline Vector3f s_Up;
};

template<typename F>
F ResolveTransformCall(const char* name)
{
    return reinterpret_cast<F>(RuntimeResolveInternalCall(name));
}

void Calls::LookAt(ScriptingObject* self)
{
    ResolveTransformCall<void (*)(ScriptingObject*, const Vector3f*, const Vector3f*)>(
        "NuvexEngine.Transform::Internal_LookAt_Injected")(self, &s_Target, &s_Up);
}
ScriptingObject* Calls::GetChild(ScriptingObject* self, int32_t index)
{
    return ResolveTransformCall<ScriptingObject* (*)(ScriptingObject*, int32_t)>("NuvexEngine.Transform::GetChild")(self, index);
}
void Calls::SetParent(ScriptingObject* self, ScriptingObject* parent, int32_t worldPositionStays)
{
    ResolveTransformCall<void (*)(ScriptingObject*, ScriptingObject*, int32_t)>("NuvexEngine.Transform::SetParent")(
        self, parent, worldPositionStays);
}
bool Calls::IsChildOf(ScriptingObject* self, ScriptingObject* parent)
{
    return ResolveTransformCall<bool (*)(ScriptingObject*, ScriptingObject*)>("NuvexEngine.Transform::IsChildOf")(self, parent);
}
} // namespace TransformBindingTests

NUVEX_SCRIPT_CLASS(TransformBindingTests::Calls, ScriptingObject, "Nuvex.BindingTests.dll", "BindingTests", "TransformCalls");
NUVEX_SCRIPT_METHOD(TransformBindingTests::Calls, LookAt);
NUVEX_SCRIPT_METHOD(TransformBindingTests::Calls, GetChild);
NUVEX_SCRIPT_METHOD(TransformBindingTests::Calls, SetParent);
NUVEX_SCRIPT_METHOD(TransformBindingTests::Calls, IsChildOf);

namespace
{
class TransformBindings : public LifecycleTest
{
protected:
    void SetUp() override
    {
        LifecycleTest::SetUp();
        RegisterAllInternalCalls();
        m_Scripts.wrapperClass = ScriptingClassOf<LifecycleScripts::EngineObject>();
        m_Scripts.wrapperClasses[TypeOf<Transform>()] = ScriptingClassOf<LifecycleScripts::Transform>();
        m_Scripts.wrapperClasses[TypeOf<GameObject>()] = ScriptingClassOf<LifecycleScripts::GameObject>();
    }

    static Transform& TransformOf(GameObject& go) { return static_cast<Transform&>(go.GetComponentAtIndex(0)); }
    ScriptingObjectPtr Wrapper(Object& object) { return m_Scripts.GetOrCreateManagedWrapper(object); }

    // Runs a Calls method; answers the class name of the exception it
    // raised ("" for none) and stores its message and parameter name.
    std::string Run(const char* method, void** args, ScriptingObjectPtr* result = nullptr)
    {
        ScriptingExceptionPtr exception = nullptr;
        ScriptingObjectPtr value = ScriptingInvokeMethod(
            ScriptingFindMethodByName(ScriptingClassOf<TransformBindingTests::Calls>(), method), nullptr, args, &exception);
        if (result != nullptr)
            *result = value;
        m_Message = ScriptingExceptionGetMessage(exception);
        return exception != nullptr ? ScriptingClassGetName(ScriptingObjectGetClass(exception)) : "";
    }

    std::string m_Message;
};
} // namespace

TEST_F(TransformBindings, AllFourAreRegisteredByTheirScriptNames)
{
    for (const char* name : {"NuvexEngine.Transform::Internal_LookAt_Injected", "NuvexEngine.Transform::GetChild",
                             "NuvexEngine.Transform::SetParent", "NuvexEngine.Transform::IsChildOf"})
        EXPECT_NE(RuntimeResolveInternalCall(name), nullptr) << name;
}

TEST_F(TransformBindings, GetChildAnswersTheChildsWrapperOrRaisesOutOfBounds)
{
    GameObject* parent = MakeGameObject("Bench");
    GameObject* child = MakeGameObject("Player");
    TransformOf(*child).SetParent(&TransformOf(*parent));
    ScriptingObjectPtr self = Wrapper(TransformOf(*parent));

    int32_t index = 0;
    void* args[] = {self, &index};
    ScriptingObjectPtr result = nullptr;
    EXPECT_EQ(Run("GetChild", args, &result), "");
    EXPECT_EQ(ScriptingObjectGetNativePtr(result), &TransformOf(*child));
    EXPECT_EQ(result, Wrapper(TransformOf(*child))) << "the child's own wrapper";

    for (int32_t bad : {-1, 1})
    {
        index = bad;
        EXPECT_NE(Run("GetChild", args), "") << bad;
        EXPECT_EQ(m_Message, "Transform child out of bounds") << bad;
    }
}

TEST_F(TransformBindings, ADeadOrMissingTransformRaisesNullReference)
{
    GameObject* go = MakeGameObject("Ghost");
    ScriptingObjectPtr dead = Wrapper(TransformOf(*go));
    ScriptingObjectSetNativePtr(dead, nullptr);
    ScriptingObjectPtr notATransform = Wrapper(*go);
    int32_t index = 0;
    int32_t stays = 1;
    for (ScriptingObjectPtr self : {static_cast<ScriptingObjectPtr>(nullptr), dead, notATransform})
    {
        void* lookAtArgs[] = {self};
        EXPECT_EQ(Run("LookAt", lookAtArgs), "NullReferenceException");
        void* childArgs[] = {self, &index};
        EXPECT_EQ(Run("GetChild", childArgs), "NullReferenceException");
        void* parentArgs[] = {self, nullptr, &stays};
        EXPECT_EQ(Run("SetParent", parentArgs), "NullReferenceException");
        void* isChildArgs[] = {self, Wrapper(TransformOf(*MakeGameObject("Other")))};
        EXPECT_EQ(Run("IsChildOf", isChildArgs), "NullReferenceException");
    }
}

TEST_F(TransformBindings, IsChildOfRaisesArgumentNullNamingParent)
{
    GameObject* root = MakeGameObject("Stadium");
    GameObject* leaf = MakeGameObject("Seat");
    TransformOf(*leaf).SetParent(&TransformOf(*root));
    ScriptingObjectPtr self = Wrapper(TransformOf(*leaf));

    ScriptingObjectPtr result = nullptr;
    void* args[] = {self, Wrapper(TransformOf(*root))};
    EXPECT_EQ(Run("IsChildOf", args, &result), "");
    EXPECT_TRUE(*static_cast<bool*>(ScriptingObjectUnbox(result)));
    args[1] = self;
    EXPECT_EQ(Run("IsChildOf", args, &result), "");
    EXPECT_TRUE(*static_cast<bool*>(ScriptingObjectUnbox(result))) << "a transform is a child of itself";

    ScriptingObjectPtr deadParent = Wrapper(TransformOf(*MakeGameObject("Gone")));
    ScriptingObjectSetNativePtr(deadParent, nullptr);
    for (ScriptingObjectPtr parent : {static_cast<ScriptingObjectPtr>(nullptr), deadParent, Wrapper(*root)})
    {
        args[1] = parent;
        ScriptingExceptionPtr exception = nullptr;
        ScriptingInvokeMethod(ScriptingFindMethodByName(ScriptingClassOf<TransformBindingTests::Calls>(), "IsChildOf"), nullptr,
                              args, &exception);
        ASSERT_NE(exception, nullptr);
        EXPECT_STREQ(ScriptingClassGetName(ScriptingObjectGetClass(exception)), "ArgumentNullException");
        ScriptingFieldPtr paramName = ScriptingClassGetField(ScriptingObjectGetClass(exception), "_paramName");
        ASSERT_NE(paramName, nullptr);
        ScriptingStringPtr name =
            *reinterpret_cast<ScriptingStringPtr*>(reinterpret_cast<char*>(exception) + ScriptingFieldGetOffset(paramName));
        EXPECT_EQ(ScriptingStringToUtf8(name), "parent");
    }
}

TEST_F(TransformBindings, SetParentTakesAnyNonZeroFlagAsKeepingTheWorldPose)
{
    GameObject* stand = MakeGameObject("Stand");
    TransformOf(*stand).SetPosition(Vector3f(10, 0, 0));
    GameObject* fan = MakeGameObject("Fan");
    TransformOf(*fan).SetPosition(Vector3f(1, 2, 3));
    ScriptingObjectPtr self = Wrapper(TransformOf(*fan));

    int32_t stays = 2;
    void* args[] = {self, Wrapper(TransformOf(*stand)), &stays};
    EXPECT_EQ(Run("SetParent", args), "");
    EXPECT_EQ(TransformOf(*fan).GetParent(), &TransformOf(*stand));
    EXPECT_NEAR(TransformOf(*fan).GetPosition().x, 1.0f, 1e-5f) << "world position kept";

    stays = 0;
    args[1] = nullptr;
    EXPECT_EQ(Run("SetParent", args), "");
    EXPECT_EQ(TransformOf(*fan).GetParent(), nullptr) << "null parent: a root";
    EXPECT_NEAR(TransformOf(*fan).GetPosition().x, -9.0f, 1e-5f) << "local position kept";
}

TEST_F(TransformBindings, LookAtCopiesItsVectorsAndTurnsTheTransform)
{
    GameObject* go = MakeGameObject("Camera");
    TransformBindingTests::Calls::s_Target = Vector3f(0, 0, -5);
    TransformBindingTests::Calls::s_Up = Vector3f(0, 1, 0);
    void* args[] = {Wrapper(TransformOf(*go))};
    EXPECT_EQ(Run("LookAt", args), "");
    const Vector3f forward = RotateVectorByQuat(TransformOf(*go).GetRotation(), Vector3f::zAxis);
    EXPECT_NEAR(forward.z, -1.0f, 1e-5f);
    EXPECT_NEAR(forward.x, 0.0f, 1e-5f);
}
