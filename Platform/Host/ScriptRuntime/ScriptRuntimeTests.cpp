#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Platform/Host/ScriptRuntime/ScriptTestClasses.h"

namespace
{
int NativeA() { return 1; }
int NativeB() { return 2; }

std::vector<std::string> s_HookCalls;
void FirstHook(const char* name, const void*) { s_HookCalls.push_back(std::string("first:") + name); }
void SecondHook(const char* name, const void*) { s_HookCalls.push_back(std::string("second:") + name); }

// What a binding wrapper does on its first call: resolve, or raise
// MissingMethodException with the whole binding name.
const void* ResolveOrRaise(const char* bindingName)
{
    const void* function = RuntimeResolveInternalCall(bindingName);
    if (function == nullptr)
        RuntimeRaiseException(RuntimeGetMissingMethod(bindingName));
    return function;
}
}  // namespace

TEST(ScriptRuntime, StartsOnceAndShutsDown)
{
    ScriptingRuntimeShutdown();  // whatever an earlier test started
    const char* const argv[] = {"player"};
    ScriptingRuntimeSetCommandLine(1, argv);
    ScriptingRuntimeSetDirectories("Data/Managed", "Data/Managed");
    EXPECT_TRUE(ScriptingRuntimeSetDebuggerOptions(""));
    EXPECT_FALSE(ScriptingRuntimeSetDebuggerOptions("--debugger-agent=transport=dt_socket")) << "no debugger in this runtime";
    ScriptingDomainPtr domain = ScriptingRuntimeInitialize("Nuvex Root Domain");
    ASSERT_NE(domain, nullptr);
    EXPECT_TRUE(ScriptingRuntimeIsInitialized());
    EXPECT_EQ(ScriptingGetRootDomain(), domain);
    EXPECT_STREQ(ScriptingDomainGetName(domain), "Nuvex Root Domain");
    ScriptingDomainSetConfig(domain, "unused_application_configuration");
    EXPECT_EQ(ScriptingRuntimeInitialize("Other"), domain) << "a second start keeps the root domain";

    ScriptingRuntimeShutdown();
    EXPECT_FALSE(ScriptingRuntimeIsInitialized());
    EXPECT_EQ(ScriptingGetRootDomain(), nullptr);
    ScriptingWaitForPendingFinalizers();  // without a finalizer thread: runs here
    EXPECT_NE(ScriptingRuntimeInitialize("Again"), nullptr);
    ScriptingRuntimeShutdown();
}

TEST(ScriptRuntime, InternalCallsResolveByFullNameThenByNameBeforeParenthesis)
{
    AddInternalCall("NuvexEngine.Behaviour::get_enabled", reinterpret_cast<const void*>(&NativeA));
    EXPECT_EQ(RuntimeResolveInternalCall("NuvexEngine.Behaviour::get_enabled()"), reinterpret_cast<const void*>(&NativeA));
    EXPECT_EQ(RuntimeResolveInternalCall("NuvexEngine.Behaviour::get_enabled"), reinterpret_cast<const void*>(&NativeA));

    AddInternalCall("NuvexEngine.AnimationCurve::Evaluate(System.Single)", reinterpret_cast<const void*>(&NativeB));
    EXPECT_EQ(RuntimeResolveInternalCall("NuvexEngine.AnimationCurve::Evaluate(System.Single)"), reinterpret_cast<const void*>(&NativeB))
        << "a name registered with its parameter list matches whole";
    EXPECT_EQ(RuntimeResolveInternalCall("NuvexEngine.AnimationCurve::Evaluate"), nullptr);
    EXPECT_EQ(RuntimeResolveInternalCall("NuvexEngine.Nothing::Here()"), nullptr);
    EXPECT_EQ(RuntimeResolveInternalCall(nullptr), nullptr);

    AddInternalCall("NuvexEngine.Behaviour::get_enabled", reinterpret_cast<const void*>(&NativeB));
    EXPECT_EQ(RuntimeResolveInternalCall("NuvexEngine.Behaviour::get_enabled()"), reinterpret_cast<const void*>(&NativeB)) << "the last registration wins";
}

TEST(ScriptRuntime, MissingInternalCallRaisesMissingMethodWithTheFullName)
{
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        ScriptingExceptionPtr raised = nullptr;
        try
        {
            ResolveOrRaise("NuvexEngine.Missing::Evaluate(System.Single)");
        }
        catch (const ScriptingManagedException& e)
        {
            raised = e.GetException();
        }
        ASSERT_NE(raised, nullptr) << "every call raises again";
        EXPECT_STREQ(ScriptingClassGetName(ScriptingObjectGetClass(raised)), "MissingMethodException");
        EXPECT_STREQ(ScriptingClassGetNamespace(ScriptingObjectGetClass(raised)), "System");
        EXPECT_EQ(ScriptingExceptionGetMessage(raised), "NuvexEngine.Missing::Evaluate(System.Single)");
    }
}

TEST(ScriptRuntime, HooksSeeEveryLaterRegistrationInOrder)
{
    s_HookCalls.clear();
    AddInternalCallHook(FirstHook);
    AddInternalCallHook(SecondHook);
    AddInternalCall("NuvexEngine.GameObject::SetActive", reinterpret_cast<const void*>(&NativeA));
    ASSERT_EQ(s_HookCalls.size(), 2u);
    EXPECT_EQ(s_HookCalls[0], "first:NuvexEngine.GameObject::SetActive");
    EXPECT_EQ(s_HookCalls[1], "second:NuvexEngine.GameObject::SetActive");
    EXPECT_EQ(RuntimeResolveInternalCall("NuvexEngine.GameObject::SetActive(System.Boolean)"), reinterpret_cast<const void*>(&NativeA));
}
