#include "Runtime/Scripting/ScriptingRuntimeStartup.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Platform/Host/ScriptRuntime/ScriptRuntimeForTests.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Logging/LogStackTrace.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Utilities/Argv.h"

namespace
{
// What the internal-call hook saw while a start ran: each name, and whether
// the runtime was running then and already resolved the name.
struct StartupHookCall
{
    std::string name;
    bool runtimeRunning;
    bool alreadyResolved;
};
bool s_StartupRecording = false;
std::vector<StartupHookCall>& StartupHookCalls()
{
    static std::vector<StartupHookCall> s_Calls;
    return s_Calls;
}
void StartupRecordingHook(const char* name, const void*)
{
    if (s_StartupRecording)
        StartupHookCalls().push_back({name, ScriptingRuntimeIsInitialized(), RuntimeResolveInternalCall(name) != nullptr});
}
void StartupTestProvider(StackTraceRequest& request)
{
    request.stackTrace = "provided";
}
std::string s_StartupLastStackTrace;
void StartupTestObserver(const DebugLogEntry& entry)
{
    s_StartupLastStackTrace = entry.stackTrace;
}
bool StartupTestSilence(int, const char*, va_list)
{
    return false;
}

class ScriptingRuntimeStartupTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { AddInternalCallHook(&StartupRecordingHook); }

    void SetUp() override
    {
        // Each test starts from a stopped runtime, as the shell finds it.
        ShutdownScriptingRuntime();
        StartupHookCalls().clear();
    }
    void TearDown() override
    {
        s_StartupRecording = false;
        ParseCommandLine(0, nullptr);
        // Leave the runtime running for the rest of the process.
        const char* argv[] = {"tests"};
        StartScriptingRuntime("", "", 1, argv);
    }
};
}  // namespace

TEST_F(ScriptingRuntimeStartupTest, EveryBindingIsRegisteredHooksFirstBeforeTheRuntimeStarts)
{
    ASSERT_FALSE(ScriptingRuntimeIsInitialized());
    s_StartupRecording = true;
    const char* argv[] = {"/app/Nuvex"};
    EXPECT_TRUE(StartScriptingRuntime("/app/Data/Managed", "/app/Data/Managed", 1, argv));
    s_StartupRecording = false;

    ASSERT_FALSE(StartupHookCalls().empty());
    bool sawScene = false;
    for (const StartupHookCall& call : StartupHookCalls())
    {
        EXPECT_FALSE(call.runtimeRunning) << call.name << " was registered after the runtime started";
        EXPECT_NE(RuntimeResolveInternalCall(call.name.c_str()), nullptr) << call.name << " reached the runtime";
        sawScene = sawScene || call.name == "NuvexEngine.SceneManagement.Scene::GetNameInternal";
    }
    EXPECT_TRUE(sawScene) << "the registration list of every module ran";
    EXPECT_TRUE(ScriptingRuntimeIsInitialized());
}

TEST_F(ScriptingRuntimeStartupTest, TheHooksSeeANameBeforeTheRuntimeKnowsIt)
{
    s_StartupRecording = true;
    AddInternalCall("StartupTests.Probe::Fresh", reinterpret_cast<const void*>(&StartupRecordingHook));
    s_StartupRecording = false;
    ASSERT_EQ(StartupHookCalls().size(), 1u);
    EXPECT_FALSE(StartupHookCalls()[0].alreadyResolved);
    EXPECT_NE(RuntimeResolveInternalCall("StartupTests.Probe::Fresh"), nullptr);
}

TEST_F(ScriptingRuntimeStartupTest, TheRuntimeGetsTheArgumentsFoldersDomainAndConfiguration)
{
    const char* argv[] = {"/app/Nuvex"};
    StartScriptingRuntime("/app/Data/Managed", "/app/Data/Config", 1, argv);
    const ScriptRuntimeStartRecord record = GetScriptRuntimeStartRecord();
    EXPECT_EQ(record.commandLine, std::vector<std::string>{"/app/Nuvex"});
    EXPECT_EQ(record.dataFolder, "/app/Data/Managed");
    EXPECT_EQ(record.configFolder, "/app/Data/Config");
    EXPECT_EQ(record.rootDomainName, kScriptingRootDomainName);
    EXPECT_EQ(record.configName, "unused_application_configuration");
    EXPECT_TRUE(record.initialized);
    EXPECT_STREQ(ScriptingDomainGetName(ScriptingGetRootDomain()), kScriptingRootDomainName);
    EXPECT_STREQ(GetScriptingDebuggerAgentOptions(), "") << "script debugging is off in the player";
}

TEST_F(ScriptingRuntimeStartupTest, TheProfilerStateKeepsTheDeepProfilingOption)
{
    struct Case
    {
        std::vector<const char*> commandLine;
        bool deep;
    };
    const Case cases[] = {
        {{"player"}, false},
        {{"player", "-deepprofiling"}, true},
        {{"player", "-DeepProfiling"}, true},
        {{"player", "deepprofiling"}, false},
    };
    for (const Case& c : cases)
    {
        ShutdownScriptingRuntime();
        EXPECT_EQ(GetScriptingProfilerState(), nullptr);
        ParseCommandLine(static_cast<int>(c.commandLine.size()), c.commandLine.data());
        StartScriptingRuntime("", "", static_cast<int>(c.commandLine.size()), c.commandLine.data());
        EXPECT_NE(GetScriptingProfilerState(), nullptr);
        EXPECT_EQ(IsScriptingDeepProfilingEnabled(), c.deep) << c.commandLine.back();
    }
}

TEST_F(ScriptingRuntimeStartupTest, ShutdownStopsTheRuntimeAndRemovesTheLogsStackTraceCallback)
{
    const char* argv[] = {"player"};
    StartScriptingRuntime("", "", 1, argv);
    SetStackTraceProvider(&StartupTestProvider);
    SetLogEntryObserver(&StartupTestObserver);
    SetLogConsoleCallback(&StartupTestSilence);
    ErrorString("before shutdown");
    EXPECT_EQ(s_StartupLastStackTrace, "provided");

    ShutdownScriptingRuntime();
    ErrorString("after shutdown");
    EXPECT_EQ(s_StartupLastStackTrace, "") << "the callback was removed";
    SetLogEntryObserver(nullptr);
    SetLogConsoleCallback(nullptr);
    EXPECT_FALSE(ScriptingRuntimeIsInitialized());
    EXPECT_EQ(ScriptingGetRootDomain(), nullptr);
    EXPECT_EQ(GetScriptingProfilerState(), nullptr);
}
