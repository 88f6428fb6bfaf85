#include <gtest/gtest.h>
#include <string>
#include "Runtime/Scripting/ScriptingProxyRegistry.h"

namespace
{
std::string s_ProxyRegistryTrace;
ScriptingProxyRegistry* s_Registry = nullptr;

void Trace(void* userData)
{
    s_ProxyRegistryTrace += static_cast<const char*>(userData);
}

void TraceAndRegisterMore(void* userData)
{
    Trace(userData);
    s_Registry->Register("late", &Trace, &Trace, const_cast<char*>("L"));
}
}  // namespace

TEST(ScriptingProxyRegistry, WalksRunInRegistrationOrderSkippingNullFunctions)
{
    ScriptingProxyRegistry registry;
    registry.Register("a", &Trace, &Trace, const_cast<char*>("a"));
    registry.Register("b", nullptr, &Trace, const_cast<char*>("b"));
    registry.Register("c", &Trace, nullptr, const_cast<char*>("c"));
    registry.Register("a", &Trace, &Trace, const_cast<char*>("A"));
    EXPECT_EQ(registry.GetCount(), 4u) << "no duplicate test";
    EXPECT_STREQ(registry.GetEntry(1).name, "b");

    s_ProxyRegistryTrace.clear();
    registry.InitializeAll();
    EXPECT_EQ(s_ProxyRegistryTrace, "acA");
    s_ProxyRegistryTrace.clear();
    registry.CleanupAll();
    EXPECT_EQ(s_ProxyRegistryTrace, "abA");
}

TEST(ScriptingProxyRegistry, EntriesAppendedDuringTheWalkAreCalledToo)
{
    ScriptingProxyRegistry registry;
    s_Registry = &registry;
    registry.Register("grows", &TraceAndRegisterMore, nullptr, const_cast<char*>("G"));
    s_ProxyRegistryTrace.clear();
    registry.InitializeAll();
    EXPECT_EQ(s_ProxyRegistryTrace, "GL");
    EXPECT_EQ(registry.GetCount(), 2u);
    s_Registry = nullptr;
}

TEST(ScriptingProxyRegistry, GrowsPastItsReservedRoom)
{
    ScriptingProxyRegistry registry;
    for (int i = 0; i < 300; ++i)
        registry.Register("proxy", &Trace, &Trace, const_cast<char*>(""));
    EXPECT_EQ(registry.GetCount(), 300u);
}
