#include <gtest/gtest.h>
#include <string>
#include "Runtime/Scripting/ScriptApiTestClasses.h"
#include "Runtime/Scripting/ScriptMethodCall.h"

namespace CallTest
{
struct Point
{
    int32_t x;
    int32_t y;
};

class Target : public ScriptingObject
{
public:
    int32_t m_Hits;
    static std::string s_Last;

    static void Take(bool b, int32_t i, float f, ScriptingStringPtr s, ScriptingObject* o, const Point& p, int32_t e, int64_t l, void* ptr)
    {
        char buffer[256];
        snprintf(buffer, sizeof(buffer), "%d %d %g %s %s %d,%d %d %lld %p", b ? 1 : 0, i, f, ScriptingStringToUtf8(s).c_str(),
                 o != nullptr ? "object" : "null", p.x, p.y, e, static_cast<long long>(l), ptr);
        s_Last = buffer;
    }
    static bool Answer(bool value) { return value; }
    static int32_t Number() { return 256; }
    static void Fail() { ScriptingRaiseException(ScriptingCreateInvalidOperationException("broken")); }
    void Hit() { ++m_Hits; }
};
std::string Target::s_Last;
}  // namespace CallTest

#define CALL_ASSEMBLY "Nuvex.CallTests.dll"
NUVEX_SCRIPT_STRUCT(CallTest::Point, CALL_ASSEMBLY, "CallTest", "Point");
NUVEX_SCRIPT_CLASS(CallTest::Target, ScriptingObject, CALL_ASSEMBLY, "CallTest", "Target");
NUVEX_SCRIPT_FIELD(CallTest::Target, m_Hits);
NUVEX_SCRIPT_METHOD(CallTest::Target, Take);
NUVEX_SCRIPT_METHOD(CallTest::Target, Answer);
NUVEX_SCRIPT_METHOD(CallTest::Target, Number);
NUVEX_SCRIPT_METHOD(CallTest::Target, Fail);
NUVEX_SCRIPT_METHOD(CallTest::Target, Hit);

namespace
{
ScriptingMethodPtr Method(const char* name)
{
    return ScriptingFindMethodByName(ScriptingClassOf<CallTest::Target>(), name);
}
}  // namespace

TEST(ScriptMethodCall, InitSetsDefaults)
{
    ScriptMethodCall call;
    call.InitWithMethod(Method("Fail"));
    EXPECT_EQ(call.method, Method("Fail"));
    EXPECT_EQ(call.target, nullptr);
    EXPECT_EQ(call.argumentCount, 0);
    EXPECT_TRUE(call.logExceptions);
    EXPECT_EQ(call.instanceID, 0);
}

TEST(ScriptMethodCall, ArgumentsKeepTheirKindsAndReachTheMethodInOrder)
{
    CallTest::Point point = {3, -4};
    ScriptingObjectPtr object = ScriptingObjectNew(ScriptingClassOf<CallTest::Target>());
    void* native = reinterpret_cast<void*>(0xBEEF);
    ScriptMethodCall call;
    call.InitWithMethod(Method("Take"));
    call.AddBool(true);
    call.AddInt(-7);
    call.AddFloat(1.5f);
    call.AddString("text");
    call.AddObject(object);
    call.AddStruct(&point);
    call.AddEnum(2);
    call.AddInt64(1LL << 40);
    call.AddIntPtr(native);
    const int32_t expectedKinds[] = {0, 1, 2, 4, 5, 6, 8, 9, 10};
    ASSERT_EQ(call.argumentCount, 9);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(call.kinds[i], expectedKinds[i]) << "argument " << i;
    EXPECT_EQ(call.arguments[1], &call.values[1]) << "values are passed by the address of their slot";
    EXPECT_EQ(call.arguments[4], object) << "references are passed as themselves";
    EXPECT_EQ(call.arguments[5], &point);

    ScriptingExceptionPtr exception = nullptr;
    EXPECT_EQ(InvokeScriptMethod(call, &exception), nullptr);
    EXPECT_EQ(exception, nullptr);
    char expected[128];
    snprintf(expected, sizeof(expected), "1 -7 1.5 text object 3,-4 2 1099511627776 %p", native);
    EXPECT_EQ(CallTest::Target::s_Last, expected);
}

TEST(ScriptMethodCall, ThirteenthArgumentIsRefusedWithAnAssert)
{
    ScriptApiTest::LogCapture log;
    ScriptMethodCall call;
    call.InitWithMethod(nullptr);
    for (int i = 0; i < 13; ++i)
        call.AddInt(i);
    EXPECT_EQ(call.argumentCount, 12);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message, "A script method call takes at most 12 arguments.");
}

TEST(ScriptMethodCall, InstanceCallRunsOnTheTarget)
{
    auto* target = static_cast<CallTest::Target*>(ScriptingObjectNew(ScriptingClassOf<CallTest::Target>()));
    ScriptMethodCall call;
    call.InitWithObjectAndMethod(target, Method("Hit"));
    ScriptingExceptionPtr exception = nullptr;
    InvokeScriptMethod(call, &exception);
    InvokeScriptMethod(call, &exception);
    EXPECT_EQ(target->m_Hits, 2);
}

TEST(ScriptMethodCall, MissingMethodOrMismatchedArgumentsCallNothing)
{
    ScriptApiTest::LogCapture log;
    ScriptingExceptionPtr exception = reinterpret_cast<ScriptingExceptionPtr>(0x1);
    ScriptMethodCall call;
    call.InitWithMethod(nullptr);
    EXPECT_EQ(InvokeScriptMethod(call, &exception), nullptr);
    EXPECT_EQ(exception, nullptr) << "the out slot is cleared first";

    CallTest::Target::s_Last.clear();
    call.InitWithMethod(Method("Take"));
    call.AddBool(true);
    EXPECT_EQ(InvokeScriptMethod(call, &exception), nullptr);
    EXPECT_TRUE(CallTest::Target::s_Last.empty()) << "one argument for nine parameters is not called";
    EXPECT_TRUE(log.Entries().empty());
}

TEST(ScriptMethodCall, ExceptionIsLoggedOnceWithTheInstanceIDUnlessLoggingIsOff)
{
    ScriptApiTest::LogCapture log;
    ScriptMethodCall call;
    call.InitWithMethod(Method("Fail"));
    call.instanceID = 42;
    ScriptingExceptionPtr exception = nullptr;
    EXPECT_EQ(InvokeScriptMethod(call, &exception), nullptr);
    ASSERT_NE(exception, nullptr);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message, "System.InvalidOperationException: broken");
    EXPECT_EQ(log.Entries()[0].mode, 0x420100);
    EXPECT_EQ(log.Entries()[0].instanceID, 42);

    log.Clear();
    call.logExceptions = false;
    EXPECT_EQ(InvokeScriptMethod(call, &exception), nullptr);
    EXPECT_NE(exception, nullptr);
    EXPECT_TRUE(log.Entries().empty());
}

TEST(ScriptMethodCall, BoolInvokeIsTrueOnlyForABoxedTrueWithoutException)
{
    struct Case
    {
        const char* method;
        int arguments;
        bool argument;
        bool expected;
    };
    const Case cases[] = {
        {"Answer", 1, true, true},
        {"Answer", 1, false, false},
        {"Number", 0, false, false},  // 256 boxed: an int, not a bool
        {"Fail", 0, false, false},
        {"Hit", 0, false, false},     // instance method without target: NullReferenceException
    };
    ScriptApiTest::LogCapture log;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.method);
        ScriptMethodCall call;
        call.InitWithMethod(Method(c.method));
        call.logExceptions = false;
        if (c.arguments == 1)
            call.AddBool(c.argument);
        ScriptingExceptionPtr exception = nullptr;
        EXPECT_EQ(InvokeScriptMethodBool(call, &exception), c.expected);
    }
}

TEST(ScriptMethodCall, LogScriptingExceptionPutsThePrefixFirst)
{
    ScriptApiTest::LogCapture log;
    LogScriptingException(ScriptingCreateArgumentException("bad value"), 7, "While loading: ");
    LogScriptingException(nullptr, 7, nullptr);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message, "While loading: System.ArgumentException: bad value");
    EXPECT_EQ(log.Entries()[0].instanceID, 7);
}
