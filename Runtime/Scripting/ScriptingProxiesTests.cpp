#include <gtest/gtest.h>
#include <cstring>
#include <set>
#include <string>
#include "Runtime/Scripting/ScriptApiTestClasses.h"
#include "Runtime/Scripting/ScriptingProxies.h"
#include "Runtime/Scripting/ScriptingProxyRegistry.h"

namespace
{
const ScriptingProxy* FindProxy(const char* name)
{
    int moduleCount = 0;
    const ScriptingProxyModule* modules = GetScriptingProxyModules(moduleCount);
    for (int m = 0; m < moduleCount; ++m)
        for (int i = 0; i < modules[m].count; ++i)
            if (strcmp(modules[m].proxies[i]->GetName(), name) == 0)
                return modules[m].proxies[i];
    return nullptr;
}

int CountEngineProxiesIn(const ScriptingProxyRegistry& registry)
{
    int count = 0;
    for (uint32_t i = 0; i < registry.GetCount(); ++i)
        if (FindProxy(registry.GetEntry(i).name) != nullptr)
            ++count;
    return count;
}
}  // namespace

TEST(ScriptingProxies, ModulesHoldTheirProxiesInTheirOwnAssemblies)
{
    struct Expected
    {
        const char* assembly;
        int count;
    };
    const Expected expected[] = {
        {"NuvexEngine.CoreModule.dll", 167}, {"NuvexEngine.UIModule.dll", 1}, {"NuvexEngine.ARModule.dll", 6},
        {"NuvexEngine.AIModule.dll", 3}, {"NuvexEngine.AccessibilityModule.dll", 1}, {"NuvexEngine.AssetBundleModule.dll", 2},
        {"NuvexEngine.AudioModule.dll", 7}, {"NuvexEngine.DirectorModule.dll", 1}, {"NuvexEngine.IMGUIModule.dll", 13},
        {"NuvexEngine.InputModule.dll", 1}, {"NuvexEngine.Physics2DModule.dll", 8}, {"NuvexEngine.TextRenderingModule.dll", 6},
        {"NuvexEngine.TilemapModule.dll", 5}, {"NuvexEngine.UIElementsModule.dll", 1}, {"NuvexEngine.NuvexAnalyticsModule.dll", 4},
        {"NuvexEngine.NuvexWebRequestModule.dll", 4}, {"NuvexEngine.XRModule.dll", 13},
    };
    int moduleCount = 0;
    const ScriptingProxyModule* modules = GetScriptingProxyModules(moduleCount);
    ASSERT_EQ(moduleCount, 17);
    std::set<std::string> names;
    int total = 0;
    for (int m = 0; m < moduleCount; ++m)
    {
        SCOPED_TRACE(modules[m].assembly);
        EXPECT_STREQ(modules[m].assembly, expected[m].assembly);
        EXPECT_EQ(modules[m].count, expected[m].count);
        for (int i = 0; i < modules[m].count; ++i)
        {
            EXPECT_STREQ(modules[m].proxies[i]->GetAssembly(), modules[m].assembly);
            names.insert(modules[m].proxies[i]->GetName());
        }
        total += modules[m].count;
    }
    EXPECT_EQ(total, 243);
    EXPECT_EQ(names.size(), 243u) << "every proxy has its own name";
}

TEST(ScriptingProxies, NamesAndLookupTriplesFollowTheirTypes)
{
    const ScriptingProxy* canvas = FindProxy("::Scripting::NuvexEngine::CanvasProxy");
    ASSERT_NE(canvas, nullptr);
    EXPECT_STREQ(canvas->GetAssembly(), "NuvexEngine.UIModule.dll");
    const ScriptingProxy* input = FindProxy("::Scripting::NuvexEngineInternal::Input::NativeInputSystemProxy");
    ASSERT_NE(input, nullptr);
    EXPECT_STREQ(input->GetNamespace(), "NuvexEngineInternal.Input");
    EXPECT_STREQ(input->GetClassName(), "NativeInputSystem");
    EXPECT_NE(FindProxy("::Scripting::Nuvex::Collections::LowLevel::Unsafe::NativeContainerAttributeProxy"), nullptr);
    EXPECT_NE(FindProxy("::Scripting::NuvexEngine::Experimental::Internal_SubsystemDescriptorsProxy"), nullptr);
    EXPECT_NE(FindProxy("::Scripting::NuvexEngine::XR::Tango::PoseDataProxy"), nullptr);
    EXPECT_EQ(FindProxy("::Scripting::NuvexEngine::ObjectProxy"), &GetObjectScriptingProxy());
}

TEST(ScriptingProxies, EveryProxyIsLinkedWhenTheProgramLoads)
{
    int moduleCount = 0;
    const ScriptingProxyModule* modules = GetScriptingProxyModules(moduleCount);
    for (int m = 0; m < moduleCount; ++m)
        for (int i = 0; i < modules[m].count; ++i)
        {
            const ScriptingProxy* proxy = modules[m].proxies[i];
            EXPECT_TRUE(IsInitCleanupNodeRegistered(&proxy->node)) << proxy->GetName();
            EXPECT_EQ(proxy->node.order, 0);
        }
}

// The whole life: engine start-up registers every proxy once, the scripting
// manager initialises and cleans them up, and a restart registers them again.
TEST(ScriptingProxies, StartUpRegistersEachProxyOnceAndTheRegistryDrivesTheirState)
{
    ScriptApiTest::LogCapture log;
    ExecuteInitializations();
    ScriptingProxyRegistry* registry = GetScriptingProxyRegistry();
    ASSERT_NE(registry, nullptr);
    EXPECT_EQ(CountEngineProxiesIn(*registry), 243);
    ExecuteInitializations();
    EXPECT_EQ(GetScriptingProxyRegistry(), registry);
    EXPECT_EQ(CountEngineProxiesIn(*registry), 243) << "a second start-up walk registers nothing again";

    registry->InitializeAll();
    ObjectScriptingProxy& object = GetObjectScriptingProxy();
    EXPECT_EQ(object.klass, ScriptingClassOf<ScriptApiTest::Core::Object>());
    EXPECT_EQ(object.cachedPtrOffset, kScriptingObjectHeaderSize);
    const ScriptingProxy* canvas = FindProxy("::Scripting::NuvexEngine::CanvasProxy");
    EXPECT_EQ(canvas->klass, ScriptingClassOf<ScriptApiTest::UI::Canvas>());
    EXPECT_TRUE(canvas->emptyArray.HasHandle());
    const ScriptingProxy* allocator = FindProxy("::Scripting::Nuvex::Collections::AllocatorProxy");
    EXPECT_EQ(allocator->klass, nullptr) << "absent from the test assemblies";
    EXPECT_FALSE(allocator->emptyArray.HasHandle());
    EXPECT_TRUE(log.Entries().empty()) << "proxies report nothing";

    registry->CleanupAll();
    int moduleCount = 0;
    const ScriptingProxyModule* modules = GetScriptingProxyModules(moduleCount);
    for (int m = 0; m < moduleCount; ++m)
        for (int i = 0; i < modules[m].count; ++i)
        {
            EXPECT_EQ(modules[m].proxies[i]->klass, nullptr);
            EXPECT_FALSE(modules[m].proxies[i]->emptyArray.HasHandle());
        }
    EXPECT_EQ(object.cachedPtrOffset, -1);
    EXPECT_EQ(object.cachedPtrField, nullptr);

    ExecuteCleanups();
    EXPECT_EQ(GetScriptingProxyRegistry(), nullptr) << "the shutdown walk destroys the registry";
    ExecuteInitializations();
    ASSERT_NE(GetScriptingProxyRegistry(), nullptr);
    EXPECT_EQ(CountEngineProxiesIn(*GetScriptingProxyRegistry()), 243) << "the next start-up registers every proxy again";
}
