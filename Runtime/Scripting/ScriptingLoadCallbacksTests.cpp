#include <gtest/gtest.h>
#include <string>
#include "Runtime/Scripting/ScriptApiTestClasses.h"
#include "Runtime/Scripting/ScriptingLoadCallbacks.h"

namespace
{
std::string s_Trace;
void BuildA() { s_Trace += "+A"; }
void ReleaseA() { s_Trace += "-A"; }
void BuildB() { s_Trace += "+B"; }
void ReleaseB() { s_Trace += "-B"; }
}  // namespace

TEST(ScriptingLoadCallbacks, RunInRegistrationOrderAndEachFunctionIsRegisteredOnce)
{
    const int loads = GetScriptingLoadCallbackCount();
    const int unloads = GetScriptingUnloadCallbackCount();
    RegisterScriptingLoadCallbacks(&BuildA, &ReleaseA);
    RegisterScriptingLoadCallbacks(&BuildB, &ReleaseB);
    RegisterScriptingLoadCallbacks(&BuildA, &ReleaseA);
    EXPECT_EQ(GetScriptingLoadCallbackCount(), loads + 2);
    EXPECT_EQ(GetScriptingUnloadCallbackCount(), unloads + 2);

    // Other registrants of this process (class tables) may run too; only ours
    // are traced, and their reports are kept off the console.
    ScriptApiTest::LogCapture log;
    s_Trace.clear();
    InvokeScriptingLoadCallbacks();
    EXPECT_EQ(s_Trace, "+A+B");
    s_Trace.clear();
    InvokeScriptingUnloadCallbacks();
    EXPECT_EQ(s_Trace, "-A-B");
}

TEST(ScriptingLoadCallbacks, NullFunctionsAreSkipped)
{
    const int loads = GetScriptingLoadCallbackCount();
    const int unloads = GetScriptingUnloadCallbackCount();
    RegisterScriptingLoadCallbacks(nullptr, nullptr);
    EXPECT_EQ(GetScriptingLoadCallbackCount(), loads);
    EXPECT_EQ(GetScriptingUnloadCallbackCount(), unloads);
}
