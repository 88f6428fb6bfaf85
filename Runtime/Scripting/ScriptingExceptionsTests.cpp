#include "Runtime/Scripting/ScriptingExceptions.h"
#include <gtest/gtest.h>
#include <cstring>
#include <thread>
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Logging/LogStackTrace.h"
#include "Runtime/Scripting/CoreScriptingClasses.h"
#include "Runtime/Scripting/ManagedAttributeManager.h"
#include "Runtime/Scripting/ScriptApiTestClasses.h"
#include "Runtime/Scripting/ScriptMethodCall.h"

namespace ExceptionTest
{
// Its constructor raises.
class Fragile : public ScriptingObject
{
public:
    int32_t m_Built;
    void Construct()
    {
        ScriptingObject::Construct();
        m_Built = 1;
        ScriptingRaiseException(ScriptingCreateInvalidOperationException("not today"));
    }
};
}  // namespace ExceptionTest
NUVEX_SCRIPT_CLASS(ExceptionTest::Fragile, ScriptingObject, "Nuvex.ExceptionTests.dll", "ExceptionTest", "Fragile");
NUVEX_SCRIPT_FIELD(ExceptionTest::Fragile, m_Built);

namespace
{
namespace Core = ScriptApiTest::Core;

// "NuvexEngine.dll" forwards to the core module, as the script manager's
// facade does.
ScriptingClassPtr ScriptingExceptionsTestLookup(const char* assembly, const char* ns, const char* name)
{
    if (strcmp(assembly, "NuvexEngine.dll") == 0)
        assembly = "NuvexEngine.CoreModule.dll";
    return ScriptingImageClassFromName(ScriptingAssemblyOpen(assembly), ns, name);
}

ScriptingClassPtr ScriptingExceptionsNoClassLookup(const char*, const char*, const char*)
{
    return nullptr;
}

class ScriptingExceptionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetScriptingManagerClassLookup(&ScriptingExceptionsTestLookup);
        Core::StackTraces() = Core::StackTraceUtilityState();
        {
            ScriptApiTest::LogCapture quiet;  // the table's misses
            BuildCoreScriptingClasses();
        }
    }
    void TearDown() override
    {
        SetStackTraceProvider(nullptr);
        SetScriptingManagerClassLookup(nullptr);
        ReleaseCoreScriptingClasses();
        Core::StackTraces() = Core::StackTraceUtilityState();
    }

    static StackTraceRequest Request(int32_t mode, const char* file = "Game/Player.cs", int32_t line = 12)
    {
        StackTraceRequest request;
        request.message = "a message";
        request.mode = mode;
        request.file = file;
        request.line = line;
        return request;
    }
};
}  // namespace

TEST_F(ScriptingExceptionsTest, TheEntryCarriesTheScriptSidesMessageAndStackTraces)
{
    Core::StackTraces().currentStackTrace = "at Game.Player.Update()";
    ScriptApiTest::LogCapture log;
    LogScriptingException(ScriptingCreateArgumentException("bad %s", "value"), 42, nullptr, true);
    LogScriptingException(ScriptingCreateArgumentException("quiet"), 43, "Prefix: ", false);
    ASSERT_EQ(log.Entries().size(), 2u);
    const ScriptApiTest::LogCapture::Entry& entry = log.Entries()[0];
    EXPECT_EQ(entry.message, "System.ArgumentException: bad value");
    EXPECT_EQ(entry.stackTrace, "at Game.Player.Update()");
    EXPECT_EQ(entry.strippedStackTrace, "stripped:at Game.Player.Update()");
    EXPECT_EQ(entry.file, kScriptingExceptionFileText);
    EXPECT_EQ(entry.line, -1);
    EXPECT_EQ(entry.mode, 0x420100);
    EXPECT_EQ(entry.instanceID, 42);
    EXPECT_TRUE(entry.notifyCallbacks);
    EXPECT_EQ(log.Entries()[1].message, "Prefix: System.ArgumentException: quiet");
    EXPECT_FALSE(log.Entries()[1].notifyCallbacks);
    EXPECT_EQ(Core::StackTraces().extractStringCalls, 2);
}

TEST_F(ScriptingExceptionsTest, AFailedExtractionIsReportedOnceAndNotTriedAgain)
{
    Core::StackTraces().extractStringThrows = true;
    ScriptApiTest::LogCapture log;
    ScriptingExceptionInfo info;
    info.message = "stale";
    ExtractScriptingExceptionInfo(ScriptingCreateArgumentException("original"), info);
    EXPECT_EQ(Core::StackTraces().extractStringCalls, 1);
    EXPECT_TRUE(info.message.empty());
    EXPECT_TRUE(info.stackTrace.empty());
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message,
              "Couldn't extract exception string from exception (another exception of class 'ArgumentException' was thrown "
              "while processing the stack trace)");
    EXPECT_EQ(log.Entries()[0].mode, kLogModeError);

    log.Clear();
    LogScriptingException(ScriptingCreateArgumentException("original"), 5, nullptr, true);
    ASSERT_EQ(log.Entries().size(), 2u) << "the report of the failure, then the exception's own entry";
    EXPECT_EQ(log.Entries()[1].mode, kScriptingExceptionLogMode);
    EXPECT_EQ(log.Entries()[1].instanceID, 5);
    EXPECT_EQ(Core::StackTraces().extractStringCalls, 2) << "one try per exception";
}

TEST_F(ScriptingExceptionsTest, PostprocessingStripsThroughTheScriptSideAndFailsQuietly)
{
    EXPECT_EQ(PostprocessScriptingStackTrace("at A()"), "stripped:at A()");
    Core::StackTraces().postprocessThrows = true;
    ScriptApiTest::LogCapture log;
    EXPECT_EQ(PostprocessScriptingStackTrace("at A()"), "");
    EXPECT_TRUE(log.Entries().empty()) << "no log entry";
    EXPECT_EQ(log.ConsoleLines(), std::vector<std::string>{"Failed to postprocess stacktrace\n"});
}

TEST_F(ScriptingExceptionsTest, WithoutTheScriptSideTheExceptionStillReportsItself)
{
    ReleaseCoreScriptingClasses();
    EXPECT_EQ(PostprocessScriptingStackTrace("at A()"), "") << "no method, no stripped text";
    ScriptingExceptionInfo info;
    ExtractScriptingExceptionInfo(ScriptingCreateNullReferenceException("gone"), info);
    EXPECT_EQ(info.message, "System.NullReferenceException: gone");
    EXPECT_EQ(info.file, kScriptingExceptionFileText);
    EXPECT_EQ(info.line, -1);
    EXPECT_EQ(Core::StackTraces().extractStringCalls, 0);
}

TEST_F(ScriptingExceptionsTest, TheLogStackTraceFollowsTheModeBits)
{
    struct Case
    {
        const char* what;
        int32_t mode;
        const char* current;
        const char* stackTrace;
        const char* stripped;
    };
    const Case cases[] = {
        {"with the file and line", kLogModeError, "at A()", "at A()\n[Game/Player.cs line 12]", "stripped:at A()\n[Game/Player.cs line 12]"},
        {"bare with 0x4000", kLogModeError | 0x4000, "at A()", "at A()", "stripped:at A()"},
        {"none wanted with 0x40000", kLogModeError | kLogModeNoStackTrace, "at A()", "", ""},
        {"an empty script stack", kLogModeError, "", "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Core::StackTraces().currentStackTrace = c.current;
        StackTraceRequest request = Request(c.mode);
        ExtractLogStackTrace(request);
        EXPECT_EQ(request.stackTrace, c.stackTrace);
        EXPECT_EQ(request.strippedStackTrace, c.stripped);
    }
}

TEST_F(ScriptingExceptionsTest, TheLogStackTraceGivesUpWhenTheScriptSideCannotAnswer)
{
    Core::StackTraces().currentStackTrace = "at A()";
    ScriptApiTest::LogCapture log;
    Core::StackTraces().extractStackTraceThrows = true;
    StackTraceRequest raised = Request(kLogModeError);
    ExtractLogStackTrace(raised);
    EXPECT_EQ(raised.stackTrace, "");
    ASSERT_EQ(log.ConsoleLines().size(), 1u);
    EXPECT_EQ(log.ConsoleLines()[0], "Failed to extract the script stack trace for the log message: a message\n");
    EXPECT_TRUE(log.Entries().empty());
    Core::StackTraces().extractStackTraceThrows = false;

    SetScriptingManagerClassLookup(&ScriptingExceptionsNoClassLookup);
    StackTraceRequest missing = Request(kLogModeError);
    ExtractLogStackTrace(missing);
    EXPECT_EQ(missing.stackTrace, "") << "no StackTraceUtility in NuvexEngine.dll";
    SetScriptingManagerClassLookup(&ScriptingExceptionsTestLookup);

    StackTraceRequest detached = Request(kLogModeError);
    std::thread([&] { ExtractLogStackTrace(detached); }).join();
    EXPECT_EQ(detached.stackTrace, "") << "a thread not attached to the runtime gets none";
}

TEST_F(ScriptingExceptionsTest, TheLogSinkAsksForTheScriptStackTraceThroughTheCallback)
{
    Core::StackTraces().currentStackTrace = "at B()";
    SetStackTraceProvider(&ExtractLogStackTrace);
    ScriptApiTest::LogCapture log;
    DebugLogEntry entry;
    entry.message = "with a trace";
    entry.file = "b.cs";
    entry.line = 3;
    entry.mode = kLogModeError;
    ReportDebugMessage(entry);
    entry.mode = kLogModeError | kLogModeNoStackTrace;
    ReportDebugMessage(entry);
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].stackTrace, "at B()\n[b.cs line 3]");
    EXPECT_EQ(log.Entries()[0].strippedStackTrace, "stripped:at B()\n[b.cs line 3]");
    EXPECT_EQ(log.Entries()[1].stackTrace, "");
}

TEST_F(ScriptingExceptionsTest, LoggedConstructionKeepsTheObjectAndReportsTheException)
{
    ScriptApiTest::LogCapture log;
    auto* fragile = static_cast<ExceptionTest::Fragile*>(ScriptingObjectNewAndConstructLogged(ScriptingClassOf<ExceptionTest::Fragile>()));
    ASSERT_NE(fragile, nullptr);
    EXPECT_EQ(fragile->m_Built, 1);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message, "System.InvalidOperationException: not today");
    EXPECT_EQ(log.Entries()[0].instanceID, 0);

    fragile->m_Built = 0;
    ScriptingObjectConstructLogged(fragile);
    EXPECT_EQ(fragile->m_Built, 1);
    EXPECT_EQ(log.Entries().size(), 2u);
    ScriptingObjectConstructLogged(nullptr);
    EXPECT_EQ(log.Entries().size(), 2u) << "null is ignored";
}

TEST_F(ScriptingExceptionsTest, TheAttributeManagerAsksTheScriptSideAndLogsItsExceptions)
{
    EXPECT_EQ(GetManagedAttributeManager(), nullptr);
    CreateManagedAttributeManager();
    ManagedAttributeManager* attributes = GetManagedAttributeManager();
    ASSERT_NE(attributes, nullptr);
    const ScriptingClassPtr unique = ScriptingClassFromName("Bridge.Game.dll", "Game", "Unique");
    const ScriptingClassPtr plain = ScriptingClassFromName("Bridge.Game.dll", "Game", "Plain");
    const ScriptingClassPtr throws = ScriptingClassFromName("Bridge.Game.dll", "Game", "Throws");
    ASSERT_NE(unique, nullptr);

    ScriptApiTest::LogCapture log;
    EXPECT_EQ(attributes->GetParentTypeDisallowingMultipleInclusion(unique), unique);
    EXPECT_EQ(attributes->GetParentTypeDisallowingMultipleInclusion(plain), nullptr);
    ScriptingArrayPtr required = attributes->GetRequiredComponents(plain);
    ASSERT_EQ(ScriptingArrayLength(required), 1);
    EXPECT_EQ(ScriptingTypeObjectGetClass(ScriptingArrayGetObject(required, 0)), ScriptingClassOf<Core::Transform>());
    EXPECT_EQ(attributes->GetDefaultExecutionOrderFor(plain), 7);
    EXPECT_TRUE(log.Entries().empty());

    EXPECT_EQ(attributes->GetParentTypeDisallowingMultipleInclusion(throws), nullptr);
    EXPECT_EQ(attributes->GetRequiredComponents(throws), nullptr);
    EXPECT_EQ(attributes->GetDefaultExecutionOrderFor(throws), 0);
    ASSERT_EQ(log.Entries().size(), 3u);
    for (const ScriptApiTest::LogCapture::Entry& entry : log.Entries())
        EXPECT_EQ(entry.mode, kScriptingExceptionLogMode) << entry.message;
    EXPECT_EQ(log.Entries()[2].message, "System.ArgumentException: GetDefaultExecutionOrderFor failed");

    DestroyManagedAttributeManager();
    EXPECT_EQ(GetManagedAttributeManager(), nullptr);
}
