#include <gtest/gtest.h>
#include <functional>
#include <string>
#include "Platform/Host/ScriptRuntime/ScriptTestClasses.h"

using namespace TestGame;

namespace
{
std::string ClassNameOf(ScriptingObjectPtr object)
{
    return object ? ScriptingClassGetName(ScriptingObjectGetClass(object)) : "(null)";
}

ScriptingMethodPtr ActorMethod(const char* name, int count = -1)
{
    return ScriptingFindMethod(ScriptingClassOf<Actor>(), name, count);
}

// What script code raising through `body` leaves in the exception slot.
ScriptingExceptionPtr Raised(const std::function<void()>& body)
{
    try
    {
        body();
    }
    catch (const ScriptingManagedException& e)
    {
        return e.GetException();
    }
    return nullptr;
}
}  // namespace

TEST(ScriptInvoke, PassesArgumentsAndReturnsBoxedResults)
{
    Actor* actor = ScriptNew<Actor>();
    ScriptingExceptionPtr exception = nullptr;

    int32_t health = 40;
    void* setArgs[] = {&health};
    EXPECT_EQ(ScriptingInvokeMethod(ActorMethod("SetHealth"), actor, setArgs, &exception), nullptr) << "void gives null";
    EXPECT_EQ(exception, nullptr);
    EXPECT_EQ(actor->m_Health, 40);

    ScriptingObjectPtr result = ScriptingInvokeMethod(ActorMethod("GetHealth"), actor, nullptr, &exception);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(ScriptingObjectGetClass(result), ScriptingClassOf<int32_t>());
    EXPECT_EQ(*static_cast<int32_t*>(ScriptingObjectUnbox(result)), 40);

    int32_t amount = 10;
    float scale = 1.5f;
    void* damageArgs[] = {&amount, &scale};
    ScriptingInvokeMethod(ActorMethod("Damage", 2), actor, damageArgs, &exception);
    EXPECT_EQ(actor->m_Health, 25);

    int32_t a = 2, b = 3;
    void* addArgs[] = {&a, &b};
    result = ScriptingInvokeMethod(ActorMethod("Add"), nullptr, addArgs, &exception);
    EXPECT_EQ(*static_cast<int32_t*>(ScriptingObjectUnbox(result)), 5) << "static methods take no receiver";

    double value = 5.0;
    void* halfArgs[] = {&value};
    result = ScriptingInvokeMethod(ActorMethod("Half"), actor, halfArgs, &exception);
    EXPECT_EQ(*static_cast<double*>(ScriptingObjectUnbox(result)), 2.5);

    result = ScriptingInvokeMethod(ActorMethod("IsRunning"), actor, nullptr, &exception);
    EXPECT_EQ(ScriptingObjectGetClass(result), ScriptingClassOf<bool>());
}

TEST(ScriptInvoke, ReferencesStructsAndOutParameters)
{
    Actor* actor = ScriptNew<Actor>();
    Actor* other = ScriptNew<Actor>();
    void* targetArgs[] = {other};  // references are passed as themselves
    ScriptingInvokeMethod(ActorMethod("SetTarget"), actor, targetArgs, nullptr);
    EXPECT_EQ(actor->m_Target, other);
    EXPECT_EQ(ScriptingInvokeMethod(ActorMethod("GetTarget"), actor, nullptr, nullptr), other);

    Vector3 delta = {1, 2, 3};
    void* moveArgs[] = {&delta};  // value types by the address of the value
    ScriptingInvokeMethod(ActorMethod("Move"), actor, moveArgs, nullptr);
    ScriptingObjectPtr position = ScriptingInvokeMethod(ActorMethod("GetPosition"), actor, nullptr, nullptr);
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(ScriptingObjectGetClass(position), ScriptingClassOf<Vector3>());
    EXPECT_EQ(static_cast<Vector3*>(ScriptingObjectUnbox(position))->z, 3.0f);

    Vector3 out = {};
    void* readArgs[] = {&out};
    ScriptingInvokeMethod(ActorMethod("ReadPosition"), actor, readArgs, nullptr);
    EXPECT_EQ(out.y, 2.0f) << "by-reference parameters write through";

    ScriptingObjectPtr text = ScriptingInvokeMethod(ActorMethod("Describe"), actor, nullptr, nullptr);
    EXPECT_EQ(ScriptingStringToUtf8(static_cast<ScriptingStringPtr>(text)), "actor");

    auto* scores = ScriptNewArray<int32_t>(3);
    (*scores)[0] = 1, (*scores)[1] = 2, (*scores)[2] = 4;
    void* sumArgs[] = {scores->AsArray()};
    ScriptingObjectPtr sum = ScriptingInvokeMethod(ActorMethod("Sum"), actor, sumArgs, nullptr);
    EXPECT_EQ(*static_cast<int32_t*>(ScriptingObjectUnbox(sum)), 7);
}

TEST(ScriptInvoke, ValueTypeMethodsRunOnTheValueAddress)
{
    Vector3 v = {1, 2, 3};
    ScriptingClassPtr vector = ScriptingClassOf<Vector3>();
    ScriptingObjectPtr sum = ScriptingInvokeMethod(ScriptingFindMethodByName(vector, "Sum"), &v, nullptr, nullptr);
    EXPECT_EQ(*static_cast<float*>(ScriptingObjectUnbox(sum)), 6.0f);
    float factor = 2.0f;
    void* args[] = {&factor};
    ScriptingInvokeMethod(ScriptingFindMethodByName(vector, "Scale"), &v, args, nullptr);
    EXPECT_EQ(v.z, 6.0f) << "the method changed the value in place";
}

TEST(ScriptInvoke, VirtualAndInterfaceMethodsDispatchOnTheObject)
{
    ScriptingObjectPtr pitcher = ScriptNew<Pitcher>();
    ScriptingObjectPtr kind = ScriptingInvokeMethod(ActorMethod("Kind"), pitcher, nullptr, nullptr);
    EXPECT_EQ(*static_cast<int32_t*>(ScriptingObjectUnbox(kind)), 2);

    int32_t power = 21;
    void* args[] = {&power};
    ScriptingMethodPtr hit = ScriptingFindMethodByName(ScriptingClassOf<IHittable>(), "Hit");
    ScriptingObjectPtr result = ScriptingInvokeMethod(hit, pitcher, args, nullptr);
    EXPECT_EQ(*static_cast<int32_t*>(ScriptingObjectUnbox(result)), 42);

    ScriptingObjectPtr catcher = ScriptNew<Catcher>();
    void* hitWithArgs[] = {pitcher, &power};  // an interface parameter takes the object
    result = ScriptingInvokeMethod(ActorMethod("HitWith"), catcher, hitWithArgs, nullptr);
    EXPECT_EQ(*static_cast<int32_t*>(ScriptingObjectUnbox(result)), 42);
    EXPECT_EQ(ScriptingInvokeMethod(ActorMethod("AsHittable"), pitcher, nullptr, nullptr), pitcher) << "an interface result is the object";
    EXPECT_EQ(ScriptingInvokeMethod(ActorMethod("AsHittable"), catcher, nullptr, nullptr), nullptr);
    EXPECT_EQ(ScriptingTypeGetTypeCode(ScriptingMethodGetParamType(ActorMethod("HitWith"), 0)), kScriptingTypeClass);

    ScriptingExceptionPtr exception = nullptr;
    void* strangerArgs[] = {catcher, &power};
    ScriptingInvokeMethod(ActorMethod("HitWith"), catcher, strangerArgs, &exception);
    EXPECT_EQ(ClassNameOf(exception), "NullReferenceException") << "a non-implementer arrives as null";
    EXPECT_EQ(ScriptingInvokeMethod(hit, ScriptNew<Catcher>(), args, &exception), nullptr);
    EXPECT_EQ(ClassNameOf(exception), "InvalidCastException") << "the object does not implement the interface";
}

TEST(ScriptInvoke, CapturesExceptionsIntoTheOutParameter)
{
    Actor* actor = ScriptNew<Actor>();
    ScriptingExceptionPtr exception = nullptr;
    int32_t negative = -5;
    void* args[] = {&negative};
    EXPECT_EQ(ScriptingInvokeMethod(ActorMethod("SetHealth"), actor, args, &exception), nullptr);
    EXPECT_EQ(ClassNameOf(exception), "ArgumentException");
    EXPECT_EQ(ScriptingExceptionGetMessage(exception), "health must not be negative");

    ScriptingInvokeMethod(ActorMethod("Fail"), actor, nullptr, &exception);
    EXPECT_EQ(ClassNameOf(exception), "NullReferenceException");

    ScriptingInvokeMethod(ActorMethod("FailNative"), actor, nullptr, &exception);
    EXPECT_EQ(ClassNameOf(exception), "Exception") << "a C++ exception never crosses into the engine";
    EXPECT_EQ(ScriptingExceptionGetMessage(exception), "native failure");

    ScriptingInvokeMethod(ActorMethod("GetHealth"), actor, nullptr, &exception);
    EXPECT_EQ(exception, nullptr) << "cleared by the next call";
    EXPECT_EQ(ScriptingInvokeMethod(ActorMethod("Fail"), actor, nullptr, nullptr), nullptr) << "no slot: still caught";
}

TEST(ScriptInvoke, BadReceiversRaiseInsteadOfCrashing)
{
    ScriptingExceptionPtr exception = nullptr;
    EXPECT_EQ(ScriptingInvokeMethod(ActorMethod("GetHealth"), nullptr, nullptr, &exception), nullptr);
    EXPECT_EQ(ClassNameOf(exception), "NullReferenceException");
    EXPECT_EQ(ScriptingExceptionGetMessage(exception), "");

    ScriptingObjectPtr stranger = ScriptingObjectNew(ScriptingClassOf<Finalizable>());
    ScriptingInvokeMethod(ActorMethod("GetHealth"), stranger, nullptr, &exception);
    EXPECT_EQ(ClassNameOf(exception), "InvalidCastException");
    EXPECT_EQ(ScriptingInvokeMethod(nullptr, nullptr, nullptr, &exception), nullptr);
    EXPECT_EQ(exception, nullptr);
    ScriptingInvokeMethod(ActorMethod("SetHealth"), ScriptNew<Actor>(), nullptr, &exception);
    EXPECT_EQ(ClassNameOf(exception), "ArgumentException") << "arguments missing";
}

TEST(ScriptInvoke, ConstructorExceptionsComeBackFromNewAndConstruct)
{
    ScriptingExceptionPtr exception = nullptr;
    ScriptingObjectPtr object = ScriptingObjectNewAndConstruct(ScriptingClassOf<Actor>(), &exception);
    EXPECT_NE(object, nullptr);
    EXPECT_EQ(exception, nullptr);
    ScriptingObjectRunDefaultConstructor(nullptr, &exception);  // ignored
    EXPECT_EQ(exception, nullptr);
}

TEST(ScriptExceptions, CheckedHelpersRaiseTheirClasses)
{
    struct Row { const char* expected; std::function<void()> body; };
    const Row rows[] = {
        {"NullReferenceException", [] { ScriptNotNull<Actor>(nullptr); }},
        {"IndexOutOfRangeException", [] { (*ScriptNewArray<int32_t>(1))[1]; }},
        {"InvalidCastException", [] { ScriptCast<Pitcher>(ScriptNew<Catcher>()); }},
        {"ArgumentException", [] { ScriptingRaiseArgumentException("bad %d", 1); }},
        {"ArgumentNullException", [] { ScriptingRaiseArgumentNullException("parent"); }},
        {"InvalidOperationException", [] { ScriptingRaiseInvalidOperation("not now"); }},
        {"OverflowException", [] { ScriptCheckedAdd<int32_t>(INT32_MAX, 1); }},
        {"OverflowException", [] { ScriptCheckedCast<int8_t>(300); }},
        {"OverflowException", [] { ScriptDivide<int32_t>(INT32_MIN, -1); }},
        {"DivideByZeroException", [] { ScriptDivide<int32_t>(1, 0); }},
        {"MissingMethodException", [] { RuntimeRaiseException(RuntimeGetMissingMethod("X::Y()")); }},
        {"NuvexException", [] { ScriptingRaiseNuvexException("engine says %s", "no"); }},
        {"NotSupportedException", [] { ScriptingRaiseCorlibException("System", "NotSupportedException", "nope"); }},
        {"NullReferenceException", [] { ScriptingRaiseException(nullptr); }},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ClassNameOf(Raised(row.body)), row.expected);

    EXPECT_EQ(ScriptCast<Actor>(nullptr), nullptr) << "null casts to anything";
    EXPECT_NE(ScriptCast<Actor>(ScriptNew<Pitcher>()), nullptr);
    EXPECT_EQ(ScriptAs<Pitcher>(ScriptNew<Catcher>()), nullptr);
    EXPECT_EQ(ScriptCheckedAdd<int32_t>(2, 3), 5);
}

TEST(ScriptExceptions, CreatedExceptionsCarryTheirData)
{
    ScriptingExceptionPtr argumentNull = ScriptingCreateArgumentNullException("parent");
    EXPECT_EQ(ClassNameOf(argumentNull), "ArgumentNullException");
    ScriptingFieldPtr paramName = ScriptingClassGetField(ScriptingObjectGetClass(argumentNull), "_paramName");
    ASSERT_NE(paramName, nullptr);
    ScriptingStringPtr name = *reinterpret_cast<ScriptingStringPtr*>(reinterpret_cast<char*>(argumentNull) + ScriptingFieldGetOffset(paramName));
    EXPECT_EQ(ScriptingStringToUtf8(name), "parent");
    EXPECT_TRUE(ScriptingClassIsSubclassOf(ScriptingObjectGetClass(argumentNull),
        ScriptingClassFromName("mscorlib.dll", "System", "ArgumentException")));

    EXPECT_EQ(ScriptingExceptionGetMessage(ScriptingCreateIndexOutOfRangeException("GetKey")), "GetKey");
    EXPECT_EQ(ClassNameOf(ScriptingCreateInvalidOperationException("x")), "InvalidOperationException");
    EXPECT_EQ(ScriptingExceptionGetMessage(ScriptingCreateNullReferenceException("at %d", 3)), "at 3");
    EXPECT_EQ(ScriptingExceptionGetMessage(ScriptingCreateEmptyNullReferenceException()), "");
    ScriptingExceptionPtr engine = ScriptingCreateNuvexException("code %d", 7);
    EXPECT_EQ(ScriptingObjectGetClass(engine), ScriptingClassOf<TestEngine::NuvexException>());
    EXPECT_EQ(ScriptingExceptionGetMessage(engine), "code 7");
    EXPECT_EQ(ScriptingExceptionGetMessage(RuntimeGetMissingMethod("NuvexEngine.AnimationCurve::Evaluate(System.Single)")),
        "NuvexEngine.AnimationCurve::Evaluate(System.Single)");
}

TEST(ScriptExceptions, LongMessagesAreCutTo5119Bytes)
{
    std::string longText(6000, 'm');
    ScriptingExceptionPtr e = ScriptingCreateArgumentException("%s", longText.c_str());
    EXPECT_EQ(ScriptingExceptionGetMessage(e).size(), 5119u);
    std::string exact(5119, 'k');
    EXPECT_EQ(ScriptingExceptionGetMessage(ScriptingCreateArgumentException("%s", exact.c_str())), exact);
}

TEST(ScriptExceptions, RaisedExceptionSurvivesCollectionWhileInFlight)
{
    ScriptingExceptionPtr seen = nullptr;
    try
    {
        try
        {
            ScriptingRaiseInvalidOperation("in flight");
        }
        catch (const ScriptingManagedException&)
        {
            ScriptingCollectGarbage();
            throw;
        }
    }
    catch (const ScriptingManagedException& e)
    {
        seen = e.GetException();
    }
    EXPECT_EQ(ScriptingExceptionGetMessage(seen), "in flight");
}
