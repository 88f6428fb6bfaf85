#include <gtest/gtest.h>
#include <functional>
#include <string>
#include "Runtime/Scripting/ScriptApiTestClasses.h"
#include "Runtime/Scripting/ScriptMethodCall.h"
#include "Runtime/Scripting/ScriptingExceptions.h"

namespace CallTest
{
struct Point
{
    int32_t x;
    int32_t y;
    int32_t Sum() { return x + y; }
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
    static void TakeMore(double d, ScriptingArrayOf<int32_t>* a, uint64_t u, ScriptingStringPtr s, ScriptingStringPtr& out)
    {
        char buffer[256];
        snprintf(buffer, sizeof(buffer), "%g %d %llu %s", d, a != nullptr ? a->Length() : -1, static_cast<unsigned long long>(u),
                 ScriptingStringToUtf8(s).c_str());
        s_Last = buffer;
        out = ScriptingStringNew("written");
    }
    static ScriptingStringPtr Name() { return ScriptingStringNew("target"); }
};
std::string Target::s_Last;

class ChildTarget : public Target
{
};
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
NUVEX_SCRIPT_METHOD(CallTest::Target, TakeMore);
NUVEX_SCRIPT_METHOD(CallTest::Target, Name);
NUVEX_SCRIPT_METHOD(CallTest::Point, Sum);
NUVEX_SCRIPT_CLASS(CallTest::ChildTarget, CallTest::Target, CALL_ASSEMBLY, "CallTest", "ChildTarget");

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

TEST(ScriptMethodCall, TheOtherArgumentKindsReachTheMethodToo)
{
    auto* numbers = ScriptNewArray<int32_t>(5);
    ScriptingStringPtr written = nullptr;
    ScriptMethodCall call;
    call.InitWithMethod(Method("TakeMore"));
    call.AddDouble(2.25);
    call.AddArray(numbers->AsArray());
    call.AddUInt64(~0ull);
    call.AddManagedString(ScriptingStringNew("managed"));
    call.AddOutReference(&written);
    const int32_t expectedKinds[] = {3, 7, 11, 4, 12};
    ASSERT_EQ(call.argumentCount, 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(call.kinds[i], expectedKinds[i]) << "argument " << i;
    EXPECT_EQ(call.arguments[1], numbers->AsArray());
    EXPECT_EQ(call.arguments[4], &written) << "an out reference is the address of the caller's slot";

    ScriptingExceptionPtr exception = nullptr;
    InvokeScriptMethod(call, &exception);
    EXPECT_EQ(exception, nullptr);
    EXPECT_EQ(CallTest::Target::s_Last, "2.25 5 18446744073709551615 managed");
    EXPECT_EQ(ScriptingStringToUtf8(written), "written");
}

TEST(ScriptMethodCall, EachInitFormFindsItsMethodAndStartsClean)
{
    ScriptingObjectPtr child = ScriptingObjectNew(ScriptingClassOf<CallTest::ChildTarget>());
    struct Case
    {
        const char* what;
        std::function<void(ScriptMethodCall&)> init;
        ScriptingMethodPtr method;
        ScriptingObjectPtr target;
    };
    const Case cases[] = {
        {"method", [](ScriptMethodCall& c) { c.InitWithMethod(Method("Number")); }, Method("Number"), nullptr},
        {"object and method", [&](ScriptMethodCall& c) { c.InitWithObjectAndMethod(child, Method("Hit")); }, Method("Hit"), child},
        {"object and a name of its base class", [&](ScriptMethodCall& c) { c.InitWithObjectAndMethodName(child, "Hit"); }, Method("Hit"),
         child},
        {"no object, no method", [](ScriptMethodCall& c) { c.InitWithObjectAndMethodName(nullptr, "Hit"); }, nullptr, nullptr},
        {"class name", [](ScriptMethodCall& c) { c.InitWithClassName(CALL_ASSEMBLY, "CallTest", "Target", "Name"); }, Method("Name"),
         nullptr},
        {"unknown class name", [](ScriptMethodCall& c) { c.InitWithClassName(CALL_ASSEMBLY, "CallTest", "Nobody", "Name"); }, nullptr,
         nullptr},
        {"class and method name",
         [](ScriptMethodCall& c) { c.InitWithClassAndMethodName(ScriptingClassOf<CallTest::ChildTarget>(), "Answer"); },
         Method("Answer"), nullptr},
    };
    CallTest::Point point = {1, 2};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ScriptMethodCall call;
        call.InitWithMethod(Method("Take"));
        call.AddInt(5);
        call.targetValue = &point;
        call.instanceID = 9;
        call.logExceptions = false;
        c.init(call);
        EXPECT_EQ(call.method, c.method);
        EXPECT_EQ(call.target, c.target);
        EXPECT_EQ(call.targetValue, nullptr);
        EXPECT_EQ(call.argumentCount, 0);
        EXPECT_EQ(call.arguments[0], nullptr);
        EXPECT_EQ(call.instanceID, 0);
        EXPECT_TRUE(call.logExceptions);
    }
}

TEST(ScriptMethodCall, CopyFromPointsByValueArgumentsAtItsOwnSlots)
{
    ScriptingObjectPtr object = ScriptingObjectNew(ScriptingClassOf<CallTest::Target>());
    CallTest::Point point = {3, 4};
    ScriptMethodCall source;
    source.InitWithMethod(Method("Take"));
    source.AddBool(true);
    source.AddInt(-7);
    source.AddFloat(1.5f);
    source.AddString("copied");
    source.AddObject(object);
    source.AddStruct(&point);
    source.AddEnum(2);
    source.AddInt64(5);
    source.AddIntPtr(nullptr);

    ScriptMethodCall copy;
    copy.InitWithMethod(Method("Take"));
    copy.CopyFrom(source);
    ASSERT_EQ(copy.argumentCount, source.argumentCount);
    for (int i = 0; i < copy.argumentCount; ++i)
    {
        EXPECT_EQ(copy.kinds[i], source.kinds[i]);
        EXPECT_EQ(copy.values[i], source.values[i]);
    }
    EXPECT_EQ(copy.arguments[1], &copy.values[1]) << "a value argument points at the copy's own slot";
    EXPECT_EQ(copy.arguments[3], source.arguments[3]) << "references stay as they are";
    EXPECT_EQ(copy.arguments[5], &point);
    source.values[1] = 99;  // the copy no longer depends on the source
    ScriptingExceptionPtr exception = nullptr;
    InvokeScriptMethod(copy, &exception);
    EXPECT_EQ(CallTest::Target::s_Last.substr(0, 18), "1 -7 1.5 copied ob");

    copy.CopyFrom(copy);
    EXPECT_EQ(copy.arguments[1], &copy.values[1]) << "copying onto itself changes nothing";
    EXPECT_EQ(copy.argumentCount, 9);
}

TEST(ScriptMethodCall, ClampingLowersTheCountToTheParametersAndMatchingComparesThem)
{
    ScriptMethodCall call;
    call.InitWithMethod(Method("Answer"));
    EXPECT_FALSE(call.ArgumentCountMatches());
    call.AddBool(true);
    EXPECT_TRUE(call.ArgumentCountMatches());
    call.AddBool(false);
    call.AddInt(3);
    EXPECT_FALSE(call.ArgumentCountMatches());
    call.ClampArgumentCount();
    EXPECT_EQ(call.argumentCount, 1);
    call.ClampArgumentCount();
    EXPECT_EQ(call.argumentCount, 1) << "never raised";
    ScriptingExceptionPtr exception = nullptr;
    EXPECT_TRUE(InvokeScriptMethodBool(call, &exception));

    call.InitWithMethod(nullptr);
    call.AddInt(1);
    call.ClampArgumentCount();
    EXPECT_EQ(call.argumentCount, 1) << "no method, nothing to clamp to";
    EXPECT_FALSE(call.ArgumentCountMatches());
}

TEST(ScriptMethodCall, TypedInvokesReadTheResultOrGiveTheNeutralValue)
{
    ScriptApiTest::LogCapture log;
    ScriptingExceptionPtr exception = nullptr;
    ScriptMethodCall call;
    call.InitWithMethod(Method("Number"));
    EXPECT_EQ(InvokeScriptMethodInt(call, &exception), 256);
    call.InitWithMethod(Method("Fail"));
    EXPECT_EQ(InvokeScriptMethodInt(call, &exception), 0);
    EXPECT_NE(exception, nullptr);
    call.InitWithMethod(Method("Name"));
    EXPECT_EQ(ScriptingStringToUtf8(InvokeScriptMethodString(call, &exception)), "target");
    call.InitWithMethod(Method("Number"));
    EXPECT_EQ(InvokeScriptMethodString(call, &exception), nullptr) << "an int is no string";
    call.InitWithMethod(Method("Fail"));
    EXPECT_EQ(InvokeScriptMethodString(call, nullptr), nullptr) << "no exception slot: a local one";
    EXPECT_EQ(log.Entries().size(), 2u) << "both failures were logged";
}

TEST(ScriptMethodCall, AMethodOfAValueTypeRunsOnTheTargetValue)
{
    CallTest::Point point = {20, 22};
    ScriptMethodCall call;
    call.InitWithMethod(ScriptingFindMethodByName(ScriptingClassOf<CallTest::Point>(), "Sum"));
    call.targetValue = &point;
    ScriptingExceptionPtr exception = nullptr;
    EXPECT_EQ(InvokeScriptMethodInt(call, &exception), 42);
    EXPECT_EQ(exception, nullptr);
}

TEST(ScriptMethodCall, TheCheckedInvokeNamesANullMethodAndRefusesAMismatchSilently)
{
    ScriptApiTest::LogCapture log;
    ScriptingExceptionPtr exception = nullptr;
    ScriptMethodCall call;
    call.InitWithMethod(nullptr);
    EXPECT_EQ(InvokeScriptMethodChecked(call, &exception), nullptr);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message, "Failed to call function because it was null");
    EXPECT_EQ(log.Entries()[0].mode, kLogModeError);

    log.Clear();
    call.InitWithMethod(Method("Answer"));
    EXPECT_EQ(InvokeScriptMethodChecked(call, &exception), nullptr);
    EXPECT_TRUE(log.Entries().empty());

    call.AddBool(true);
    ScriptingObjectPtr result = InvokeScriptMethodChecked(call, nullptr);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(*static_cast<uint8_t*>(ScriptingObjectUnbox(result)), 1);
}

#undef CALL_ASSEMBLY
