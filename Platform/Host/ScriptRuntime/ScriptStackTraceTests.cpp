#include <gtest/gtest.h>
#include <string>
#include "Runtime/Scripting/ScriptClass.h"
#include "Runtime/Scripting/ScriptStackTrace.h"

namespace StackTraceTest
{
// The lines the calls below stand on.
int s_OuterCallLine;
int s_InnerCaptureLine;
int s_ThrowLine;
int s_ThrowerCallLine;
volatile int s_StackTraceSink;

// Script methods that call each other; out of line and not tail calls, so
// that each keeps a frame of its own.
class Tracer : public ScriptingObject
{
public:
    [[gnu::noinline]] static ScriptingStackTrace* Inner(int32_t skip)
    {
        auto* trace = static_cast<ScriptingStackTrace*>(ScriptingObjectNew(ScriptingClassOf<ScriptingStackTrace>()));
        s_InnerCaptureLine = __LINE__ + 1;
        trace->Construct(skip, true);
        s_StackTraceSink = 1;
        return trace;
    }
    [[gnu::noinline]] static ScriptingStackTrace* Outer(int32_t skip, ScriptingStringPtr)
    {
        s_OuterCallLine = __LINE__ + 1;
        ScriptingStackTrace* trace = Inner(skip);
        s_StackTraceSink = 2;
        return trace;
    }
    [[gnu::noinline]] static void Thrower()
    {
        s_ThrowLine = __LINE__ + 1;
        ScriptingRaiseInvalidOperation("thrown");
        s_StackTraceSink = 3;
    }
    [[gnu::noinline]] void CallThrower()
    {
        s_ThrowerCallLine = __LINE__ + 1;
        Thrower();
        s_StackTraceSink = 4;
    }
};
}  // namespace StackTraceTest

NUVEX_SCRIPT_CLASS(StackTraceTest::Tracer, ScriptingObject, "Assembly-CSharp.dll", "StackTraceTest", "Tracer");
NUVEX_SCRIPT_METHOD(StackTraceTest::Tracer, Inner);
NUVEX_SCRIPT_METHOD(StackTraceTest::Tracer, Outer);
NUVEX_SCRIPT_METHOD(StackTraceTest::Tracer, Thrower);
NUVEX_SCRIPT_METHOD(StackTraceTest::Tracer, CallThrower);

namespace
{
using StackTraceTest::Tracer;

// "<namespace>.<class>.<method>(<parameter count>) <file name>:<line>" of a frame.
std::string StackTraceDescribe(ScriptingStackFrame* frame)
{
    ScriptingMethodPtr method = frame->GetMethod()->m_Method;
    ScriptingClassPtr klass = ScriptingMethodGetClass(method);
    std::string file = frame->GetFileName() != nullptr ? ScriptingStringToUtf8(frame->GetFileName()) : "(none)";
    const size_t slash = file.rfind('/');
    if (slash != std::string::npos)
        file = file.substr(slash + 1);
    return std::string(ScriptingClassGetNamespace(klass)) + "." + ScriptingClassGetName(klass) + "." + ScriptingMethodGetName(method) + "(" +
           std::to_string(ScriptingMethodGetParamCount(method)) + ") " + file + ":" + std::to_string(frame->GetFileLineNumber());
}

std::string StackTraceLine(const char* method, int params, int line)
{
    return std::string("StackTraceTest.Tracer.") + method + "(" + std::to_string(params) + ") ScriptStackTraceTests.cpp:" + std::to_string(line);
}
}  // namespace

TEST(ScriptStackTrace, TheCurrentStackHasTheScriptMethodsOnlyInnermostFirst)
{
    ScriptingStackTrace* trace = Tracer::Outer(0, nullptr);
    ASSERT_EQ(trace->get_FrameCount(), 2) << "the test's own frames and the runtime's are no script methods";
    EXPECT_EQ(StackTraceDescribe(trace->GetFrame(0)), StackTraceLine("Inner", 1, StackTraceTest::s_InnerCaptureLine));
    EXPECT_EQ(StackTraceDescribe(trace->GetFrame(1)), StackTraceLine("Outer", 2, StackTraceTest::s_OuterCallLine));
    EXPECT_EQ(trace->GetFrame(2), nullptr);
    EXPECT_EQ(trace->GetFrame(-1), nullptr);

    ScriptingStackTrace* skipped = Tracer::Outer(1, nullptr);
    ASSERT_EQ(skipped->get_FrameCount(), 1);
    EXPECT_EQ(StackTraceDescribe(skipped->GetFrame(0)), StackTraceLine("Outer", 2, StackTraceTest::s_OuterCallLine));
    EXPECT_EQ(Tracer::Outer(5, nullptr)->get_FrameCount(), 0);
}

TEST(ScriptStackTrace, AnExceptionKeepsTheStackItWasRaisedFrom)
{
    ScriptingExceptionPtr raised = nullptr;
    try
    {
        ScriptNew<Tracer>()->CallThrower();
    }
    catch (const ScriptingManagedException& e)
    {
        raised = e.GetException();
    }
    ASSERT_NE(raised, nullptr);
    auto* trace = static_cast<ScriptingStackTrace*>(ScriptingObjectNew(ScriptingClassOf<ScriptingStackTrace>()));
    trace->Construct(static_cast<ScriptingExceptionObject*>(raised), true);
    ASSERT_EQ(trace->get_FrameCount(), 2);
    EXPECT_EQ(StackTraceDescribe(trace->GetFrame(0)), StackTraceLine("Thrower", 0, StackTraceTest::s_ThrowLine));
    EXPECT_EQ(StackTraceDescribe(trace->GetFrame(1)), StackTraceLine("CallThrower", 0, StackTraceTest::s_ThrowerCallLine));

    auto* withoutFiles = static_cast<ScriptingStackTrace*>(ScriptingObjectNew(ScriptingClassOf<ScriptingStackTrace>()));
    withoutFiles->Construct(static_cast<ScriptingExceptionObject*>(raised), false);
    ASSERT_EQ(withoutFiles->get_FrameCount(), 2);
    EXPECT_EQ(withoutFiles->GetFrame(0)->GetFileName(), nullptr);
    EXPECT_EQ(withoutFiles->GetFrame(0)->GetFileLineNumber(), 0);
}

TEST(ScriptStackTrace, ANeverRaisedExceptionHasNoFramesAndNullIsRefused)
{
    ScriptingExceptionPtr fresh = ScriptingCreateInvalidOperationException("never raised");
    auto* trace = static_cast<ScriptingStackTrace*>(ScriptingObjectNew(ScriptingClassOf<ScriptingStackTrace>()));
    trace->Construct(static_cast<ScriptingExceptionObject*>(fresh), true);
    EXPECT_EQ(trace->get_FrameCount(), 0);
    std::string raised;
    try
    {
        trace->Construct(static_cast<ScriptingExceptionObject*>(nullptr), true);
    }
    catch (const ScriptingManagedException& e)
    {
        raised = ScriptingClassGetName(ScriptingObjectGetClass(e.GetException()));
    }
    EXPECT_EQ(raised, "ArgumentNullException");
}

TEST(ScriptStackTrace, TheClassesAreTheClassLibrarys)
{
    EXPECT_EQ(ScriptingClassFromName("mscorlib.dll", "System.Diagnostics", "StackTrace"), ScriptingClassOf<ScriptingStackTrace>());
    EXPECT_EQ(ScriptingClassFromName("mscorlib.dll", "System.Diagnostics", "StackFrame"), ScriptingClassOf<ScriptingStackFrame>());
}
