#include "Runtime/DebuggerWait/DebuggerWait.h"
#include "Runtime/Utilities/BootConfig.h"
#include "Runtime/Utilities/PlatformShellForTests.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using shelltest::FakePlatformShell;
using shelltest::ScopedPlatformShell;

const char kNativeMessage[] = "You can attach a native debugger now if you want";
const char kManagedMessage[] = "You can attach a managed debugger now if you want";

// The environment the waits see in a test: the names asked for, and
// whether the one variable exists.
struct FakeEnvironment
{
    static inline bool s_HasVariable = false;
    static inline std::vector<std::string> s_Queries;

    static bool Has(const char* name)
    {
        s_Queries.emplace_back(name);
        return s_HasVariable && std::string(name) == kGiveChanceToAttachDebuggerVariable;
    }
};

class DebuggerWaitTest : public testing::Test
{
protected:
    void SetUp() override
    {
        FakeEnvironment::s_HasVariable = false;
        FakeEnvironment::s_Queries.clear();
    }

    FakePlatformShell m_Shell;
    ScopedPlatformShell m_Installed{m_Shell};
    BootConfigData m_Config;
    BootConfigParameter<bool> m_Native{m_Config, "wait-for-native-debugger", false};
    BootConfigParameter<bool> m_Managed{m_Config, "wait-for-managed-debugger", false};
    DebuggerWait m_Wait{m_Native, m_Managed, &FakeEnvironment::Has};
};

struct WaitCase
{
    const char* name;
    const char* bootConfig;
    std::vector<const char*> arguments;
    bool variableSet;
    std::vector<std::string> expectedMessages;
};

void PrintTo(const WaitCase& c, std::ostream* out)
{
    *out << c.name;
}

class DebuggerWaitOptions : public DebuggerWaitTest, public testing::WithParamInterface<WaitCase>
{
};

TEST_P(DebuggerWaitOptions, ShowTheRequestedMessages)
{
    const WaitCase& c = GetParam();
    m_Config.Init(c.arguments.data(), static_cast<int>(c.arguments.size()), c.bootConfig);
    FakeEnvironment::s_HasVariable = c.variableSet;

    m_Wait.WaitForNativeDebuggerIfRequested();
    m_Wait.WaitForManagedDebuggerIfRequested();

    EXPECT_EQ(m_Shell.debugMessages, c.expectedMessages);
}

INSTANTIATE_TEST_SUITE_P(
    DebuggerWait, DebuggerWaitOptions,
    testing::Values(
        WaitCase{"NothingRequested", "", {}, false, {}},
        WaitCase{"NativeKeyWithoutValue", "wait-for-native-debugger\n", {}, false, {kNativeMessage}},
        WaitCase{"NativeOption", "", {"-wait-for-native-debugger"}, false, {kNativeMessage}},
        WaitCase{"NativeYesInAnyCase", "wait-for-native-debugger=YES\n", {}, false, {kNativeMessage}},
        WaitCase{"NativeMaybeGivesTheDefault", "wait-for-native-debugger=maybe\n", {}, false, {}},
        WaitCase{"NativeOff", "wait-for-native-debugger=off\n", {}, false, {}},
        WaitCase{"ManagedOne", "wait-for-managed-debugger=1\n", {}, false, {kManagedMessage}},
        WaitCase{"ManagedMaybeGivesTheDefault", "wait-for-managed-debugger=maybe\n", {}, false, {}},
        WaitCase{"VariableAlone", "", {}, true, {kManagedMessage}},
        WaitCase{"VariableOverridesManagedOff", "wait-for-managed-debugger=0\n", {}, true, {kManagedMessage}},
        WaitCase{"BothInStartUpOrder", "wait-for-native-debugger=1\nwait-for-managed-debugger=true\n", {}, false,
                 {kNativeMessage, kManagedMessage}}),
    [](const testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.name); });

TEST_F(DebuggerWaitTest, EachWaitHappensOnce)
{
    m_Config.Init(nullptr, 0, "wait-for-native-debugger=1\nwait-for-managed-debugger=1\n");
    m_Wait.WaitForNativeDebuggerIfRequested();
    m_Wait.WaitForManagedDebuggerIfRequested();
    m_Wait.WaitForNativeDebuggerIfRequested();
    m_Wait.WaitForManagedDebuggerIfRequested();
    EXPECT_EQ(m_Shell.debugMessages, (std::vector<std::string>{kNativeMessage, kManagedMessage}));
}

TEST_F(DebuggerWaitTest, WaitNotRequestedYetCanStillHappenLater)
{
    m_Wait.WaitForNativeDebuggerIfRequested();
    m_Config.Init(nullptr, 0, "wait-for-native-debugger=1\n");
    m_Wait.WaitForNativeDebuggerIfRequested();
    EXPECT_EQ(m_Shell.debugMessages, (std::vector<std::string>{kNativeMessage}));
}

TEST_F(DebuggerWaitTest, ManagedWaitAsksForTheVariableByName)
{
    m_Wait.WaitForManagedDebuggerIfRequested();
    EXPECT_EQ(FakeEnvironment::s_Queries, (std::vector<std::string>{"NUVEX_GIVE_CHANCE_TO_ATTACH_DEBUGGER"}));
    FakeEnvironment::s_Queries.clear();
    m_Wait.WaitForNativeDebuggerIfRequested();
    EXPECT_TRUE(FakeEnvironment::s_Queries.empty()) << "the native wait ignores the variable";
}

TEST_F(DebuggerWaitTest, ProcessWaitsReadTheProcessBootConfig)
{
    if (getenv(kGiveChanceToAttachDebuggerVariable) != nullptr)
        GTEST_SKIP() << "the test's own environment asks for the managed wait";
    GetBootConfigData().Clear();
    WaitForNativeDebuggerIfRequested();
    WaitForManagedDebuggerIfRequested();
    EXPECT_TRUE(m_Shell.debugMessages.empty());

    const char* arguments[] = {"-wait-for-native-debugger"};
    GetBootConfigData().InitFromArguments(arguments, 1);
    WaitForNativeDebuggerIfRequested();
    WaitForNativeDebuggerIfRequested();
    EXPECT_EQ(m_Shell.debugMessages, (std::vector<std::string>{kNativeMessage}));
    GetBootConfigData().Clear();
}
}
