#include <gtest/gtest.h>
#include "Runtime/BaseClasses/GlobalCallbacks.h"
#include "Runtime/Misc/LifecycleTestFixture.h"
#include "Runtime/ScriptBindings/ApplicationBindings.h"
#include "Runtime/ScriptBindings/ScriptBindingRegistration.h"

namespace LogTests
{
class Application : public ScriptingObject
{
public:
    static void CallLogCallback(ScriptingStringPtr message, ScriptingStringPtr stackTrace, int32_t type, bool flag)
    {
        s_Heard.push_back(ScriptingStringToUtf8(message) + "|" + ScriptingStringToUtf8(stackTrace) + "|" +
                          std::to_string(type) + "|" + (flag ? "1" : "0"));
        if (s_Throw)
            ScriptingRaiseException(ScriptingCreateInvalidOperationException("callback broke"));
    }
    static inline std::vector<std::string> s_Heard;
    static inline bool s_Throw = false;
};
} // namespace LogTests

NUVEX_SCRIPT_CLASS(LogTests::Application, ScriptingObject, "Nuvex.LogTests.dll", "LogTests", "Application");
NUVEX_SCRIPT_METHOD(LogTests::Application, CallLogCallback);

using namespace lifecycletests;

namespace
{
class ApplicationBindings : public LifecycleTest
{
protected:
    void SetUp() override
    {
        LifecycleTest::SetUp();
        LogTests::Application::s_Heard.clear();
        LogTests::Application::s_Throw = false;
        ScriptBindingClasses classes;
        classes.callLogCallback = ScriptingFindMethodByName(ScriptingClassOf<LogTests::Application>(), "CallLogCallback");
        SetScriptBindingClasses(classes);
    }
    void TearDown() override
    {
        Application_Bindings::SetLogCallbackDefined(false);
        SetScriptBindingClasses(ScriptBindingClasses());
        LifecycleTest::TearDown();
    }
};
} // namespace

TEST_F(ApplicationBindings, LogCallbackIsRegisteredOnceAndRemoved)
{
    LogMessageCallbacks& callbacks = GetGlobalCallbacks().logMessage;
    const uint32_t before = callbacks.GetCount();
    Application_Bindings::SetLogCallbackDefined(true);
    Application_Bindings::SetLogCallbackDefined(true);
    EXPECT_EQ(callbacks.GetCount(), before + 1);
    EXPECT_TRUE(callbacks.IsRegistered(&ForwardLogMessageToScripts));
    Application_Bindings::SetLogCallbackDefined(false);
    EXPECT_FALSE(callbacks.IsRegistered(&ForwardLogMessageToScripts));
}

TEST_F(ApplicationBindings, MessagesReachScriptsOnlyWhileTheScriptingManagerExists)
{
    DebugLogEntry entry;
    entry.message = "hello";
    entry.stackTrace = "at Main()";
    ForwardLogMessageToScripts(entry, LogType(3), true);
    EXPECT_TRUE(LogTests::Application::s_Heard.empty()) << "no scripting manager yet";

    SetManagerBySlot(kScriptingManagerSlot, m_Scripts.AddScript(nullptr, "ScriptingManager"));
    ForwardLogMessageToScripts(entry, LogType(3), true);
    EXPECT_EQ(LogTests::Application::s_Heard, (std::vector<std::string>{"hello|at Main()|3|1"}));
}

TEST_F(ApplicationBindings, ExceptionOfTheCallbackIsLoggedWithoutLoopingBack)
{
    SetManagerBySlot(kScriptingManagerSlot, m_Scripts.AddScript(nullptr, "ScriptingManager"));
    Application_Bindings::SetLogCallbackDefined(true);
    LogTests::Application::s_Throw = true;
    DebugStringToFile("boom", kLogModeLog);
    EXPECT_EQ(LogTests::Application::s_Heard.size(), 1u) << "the logged exception is not forwarded again";
    bool loggedException = false;
    for (const objecttests::LoggedEntry& e : m_Log.Entries())
        loggedException |= e.message.find("callback broke") != std::string::npos;
    EXPECT_TRUE(loggedException);
}
