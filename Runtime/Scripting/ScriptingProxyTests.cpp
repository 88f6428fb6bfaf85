#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include "Runtime/Scripting/ScriptApiTestClasses.h"
#include "Runtime/Scripting/ScriptingProxy.h"

namespace
{
// Constant initialisation is part of the contract: proxies may be linked
// from any static initialiser.
constinit ScriptingClassProxy s_ConstantProxy{"NuvexEngine.UIModule.dll", "NuvexEngine", "Canvas"};

struct NameCase
{
    const char* ns;
    const char* className;
    const char* expected;
};

const NameCase kNameCases[] = {
    {"NuvexEngine", "Canvas", "::Scripting::NuvexEngine::CanvasProxy"},
    {"Nuvex.Collections.LowLevel.Unsafe", "NativeContainerAttribute",
     "::Scripting::Nuvex::Collections::LowLevel::Unsafe::NativeContainerAttributeProxy"},
    {"NuvexEngineInternal.Input", "NativeInputSystem", "::Scripting::NuvexEngineInternal::Input::NativeInputSystemProxy"},
    {"NuvexEngine.Experimental", "Internal_SubsystemDescriptors",
     "::Scripting::NuvexEngine::Experimental::Internal_SubsystemDescriptorsProxy"},
    {"", "Global", "::Scripting::GlobalProxy"},
};
}  // namespace

TEST(ScriptingProxy, NameJoinsNamespaceSegmentsAndClassName)
{
    for (const NameCase& c : kNameCases)
    {
        ScriptingClassProxy proxy("NuvexEngine.CoreModule.dll", c.ns, c.className);
        EXPECT_STREQ(proxy.GetName(), c.expected);
    }
    EXPECT_STREQ(s_ConstantProxy.GetName(), "::Scripting::NuvexEngine::CanvasProxy");
}

TEST(ScriptingProxy, OverlongNameIsCutShortAtRuntime)
{
    const std::string longName(400, 'X');
    ScriptingClassProxy proxy("NuvexEngine.CoreModule.dll", "NuvexEngine", longName.c_str());
    EXPECT_EQ(strlen(proxy.GetName()), static_cast<size_t>(ScriptingProxy::kMaxNameLength - 1));
}

TEST(ScriptingProxy, InitializeWithPresentClassKeepsAnEmptyArrayOfIt)
{
    ScriptingClassProxy proxy("NuvexEngine.UIModule.dll", "NuvexEngine", "Canvas");
    proxy.Initialize();
    ASSERT_EQ(proxy.klass, ScriptingClassOf<ScriptApiTest::UI::Canvas>());
    EXPECT_TRUE(proxy.emptyArray.HasHandle());
    EXPECT_EQ(proxy.emptyArray.kind, kManagedObjectHandleStrongCached);
    ScriptingArrayPtr array = reinterpret_cast<ScriptingArrayPtr>(proxy.emptyArray.GetTarget());
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(ScriptingArrayLength(array), 0);
    EXPECT_EQ(ScriptingArrayGetElementClass(array), proxy.klass);

    ScriptingCollectGarbage();
    EXPECT_EQ(ScriptingGCHandleGetTarget(proxy.emptyArray.handle), reinterpret_cast<ScriptingObjectPtr>(array))
        << "the strong handle keeps the array";

    proxy.Cleanup();
    EXPECT_EQ(proxy.klass, nullptr);
    EXPECT_FALSE(proxy.emptyArray.HasHandle());
    EXPECT_EQ(proxy.emptyArray.object, nullptr);
}

TEST(ScriptingProxy, AbsentClassLeavesTheProxyEmptyAndSilent)
{
    ScriptApiTest::LogCapture log;
    const char* const lookups[][3] = {
        {"NuvexEngine.UIModule.dll", "NuvexEngine", "NoSuchClass"},
        {"NuvexEngine.NotLoadedModule.dll", "NuvexEngine", "Canvas"},
    };
    for (const auto& lookup : lookups)
    {
        ScriptingClassProxy proxy(lookup[0], lookup[1], lookup[2]);
        proxy.Initialize();
        EXPECT_EQ(proxy.klass, nullptr);
        EXPECT_EQ(static_cast<int32_t>(proxy.emptyArray.handle), -1);
        proxy.Cleanup();
        EXPECT_EQ(static_cast<int32_t>(proxy.emptyArray.handle), -1) << "cleanup of a proxy without class keeps -1";
    }
    EXPECT_TRUE(log.Entries().empty()) << "proxies never report a missing type";
}

TEST(ScriptingProxy, ObjectProxyResolvesTheCachedPointerField)
{
    ObjectScriptingProxy proxy("NuvexEngine.CoreModule.dll", "NuvexEngine", "Object");
    EXPECT_EQ(proxy.cachedPtrOffset, -1);
    proxy.Initialize();
    ASSERT_NE(proxy.cachedPtrField, nullptr);
    EXPECT_STREQ(ScriptingFieldGetName(proxy.cachedPtrField), "m_CachedPtr");
    EXPECT_EQ(proxy.cachedPtrOffset, kScriptingObjectHeaderSize) << "the wrapper's first field";
    proxy.Cleanup();
    EXPECT_EQ(proxy.cachedPtrField, nullptr);
    EXPECT_EQ(proxy.cachedPtrOffset, -1);
    EXPECT_EQ(proxy.klass, nullptr);
}

TEST(ScriptingProxy, ObjectProxyWithoutTheFieldKeepsOffsetMinusOne)
{
    // A class without m_CachedPtr (Canvas here) and an absent class.
    ObjectScriptingProxy withoutField("NuvexEngine.UIModule.dll", "NuvexEngine", "Canvas");
    withoutField.Initialize();
    EXPECT_NE(withoutField.klass, nullptr);
    EXPECT_EQ(withoutField.cachedPtrField, nullptr);
    EXPECT_EQ(withoutField.cachedPtrOffset, -1);
    withoutField.Cleanup();

    ObjectScriptingProxy absent("NuvexEngine.NotLoadedModule.dll", "NuvexEngine", "Object");
    absent.Initialize();
    EXPECT_EQ(absent.cachedPtrField, nullptr);
    EXPECT_EQ(absent.cachedPtrOffset, -1);
}

TEST(ScriptingProxy, LinkPutsTheNodeInTheStartUpListAtOrderZero)
{
    ScriptingClassProxy proxy("NuvexEngine.UIModule.dll", "NuvexEngine", "Canvas");
    proxy.Link();
    EXPECT_TRUE(IsInitCleanupNodeRegistered(&proxy.node));
    EXPECT_EQ(proxy.node.order, 0);
    EXPECT_NE(proxy.node.init, nullptr);
    EXPECT_EQ(proxy.node.cleanup, nullptr);
    EXPECT_EQ(proxy.klass, nullptr);
    EXPECT_FALSE(proxy.emptyArray.HasHandle());
    proxy.Unlink();
    EXPECT_FALSE(IsInitCleanupNodeRegistered(&proxy.node));
}
