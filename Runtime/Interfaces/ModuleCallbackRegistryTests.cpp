#include <gtest/gtest.h>
#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>
#include "Runtime/Interfaces/ModuleCallbackRegistry.h"
#include "Runtime/Interfaces/RegistrationLists.h"
#include "Runtime/Misc/ComponentRequirements.h"
#include "Runtime/Misc/LifecycleTestFixture.h"
#include "Runtime/Transform/RectTransform.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

using namespace lifecycletests;

namespace
{
std::vector<std::string> Names(NativeTypeRecordSet set)
{
    std::vector<std::string> names;
    for (const NativeTypeRecord* type : set)
        names.push_back(type->className);
    std::sort(names.begin(), names.end());
    return names;
}

class ComponentRules : public LifecycleTest
{
};

std::vector<std::string> s_ModuleTestEvents;

// Each test starts from a registry that does not exist yet.
class ModuleCallbackRegistryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ExecuteCleanups();
        s_ModuleTestEvents.clear();
    }
    void TearDown() override { ExecuteCleanups(); }
};

void ModuleTestInitialize()
{
    s_ModuleTestEvents.push_back("initialize");
}
void ModuleTestCleanup()
{
    s_ModuleTestEvents.push_back("cleanup");
}
void ModuleTestAfterRegistration(ModuleCallbackRegistry& registry)
{
    s_ModuleTestEvents.push_back(
        "after " + std::to_string(registry.typePairTables.size()) + (registry.modulesRegistered ? " marked" : ""));
}
void ModuleTestNodeInit(void*)
{
    s_ModuleTestEvents.push_back("node");
}
} // namespace

TEST_F(ModuleCallbackRegistryTest, IsCreatedOnceOnFirstRequestEvenFromTwoThreads)
{
    std::atomic<bool> go{false};
    ModuleCallbackRegistry* seen[2] = {};
    std::thread threads[2];
    for (int t = 0; t < 2; ++t)
    {
        threads[t] = std::thread([&, t] {
            while (!go.load())
                std::this_thread::yield();
            seen[t] = &GetModuleCallbackRegistry();
        });
    }
    go.store(true);
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[0], &GetModuleCallbackRegistry()) << "and kept";
    EXPECT_FALSE(seen[0]->modulesRegistered);
    EXPECT_TRUE(seen[0]->typePairTables.empty());
}

TEST_F(ModuleCallbackRegistryTest, EveryModuleRegistersOnceCoreFirst)
{
    ModuleCallbackRegistry& registry = GetModuleCallbackRegistry();
    registry.afterRegistrationCallbacks.Register(&ModuleTestAfterRegistration);
    RegisterModulesOnce(registry);
    RegisterModulesOnce(registry);
    EXPECT_TRUE(registry.modulesRegistered);
    // The core module and the 57 others; the first routine does nothing.
    ASSERT_EQ(registry.typePairTables.size(), 58u);
    EXPECT_EQ(registry.initializeCallbacks.GetCount(), 58u);
    EXPECT_EQ(registry.reservedCallbacks.GetCount(), 58u);
    EXPECT_EQ(registry.cleanupCallbacks.GetCount(), 58u);
    EXPECT_EQ(registry.typePairTables[0]->count, 0u) << "the core module hands over no pairs";
    EXPECT_EQ(GetCoreModuleTypePairTable().count, 18u) << "its own table is walked apart";
    std::vector<const ModuleTypePairTable*> distinct;
    uint64_t pairs = 0;
    for (const ModuleTypePairTable* table : registry.typePairTables)
    {
        pairs += table->count;
        if (table->count != 0)
            distinct.push_back(table);
    }
    std::sort(distinct.begin(), distinct.end());
    EXPECT_EQ(std::unique(distinct.begin(), distinct.end()), distinct.end()) << "no table twice";
    // Physics, Physics2D, Audio, ParticleSystem, ParticlesLegacy, Cloth,
    // Animation, TerrainPhysics, Grid, Tilemap, SpriteMask, SpriteShape,
    // TextRendering, UI, Video.
    EXPECT_EQ(pairs, 15u + 32u + 9u + 2u + 4u + 2u + 6u + 1u + 2u + 5u + 1u + 1u + 2u + 1u + 1u);
    EXPECT_EQ(registry.typePairTables[16]->count, 9u) << "the audio module, 16th of the list";
    EXPECT_EQ(s_ModuleTestEvents, (std::vector<std::string>{"after 58"})) << "once, after the modules, before the mark";
    EXPECT_EQ(registry.afterRegistrationCallbacks.GetCount(), 1u) << "no module registers there";
}

TEST_F(ModuleCallbackRegistryTest, RegistrationRunsTheStartUpNodesRegisteredMeanwhile)
{
    ExecuteInitializations();
    StaticInitCleanup node(&ModuleTestNodeInit, nullptr, 0);
    EXPECT_FALSE(node.IsInitialized());
    RegisterModulesOnce(GetModuleCallbackRegistry());
    EXPECT_TRUE(node.IsInitialized());
    EXPECT_EQ(s_ModuleTestEvents, (std::vector<std::string>{"node"}));
}

TEST_F(ModuleCallbackRegistryTest, EngineStartUpAndShutdownRunTheModuleLists)
{
    ModuleCallbackRegistry& registry = GetModuleCallbackRegistry();
    RegisterModulesOnce(registry);
    RegisterModuleCallbacks(GetCoreModuleTypePairTable(), &ModuleTestInitialize, &ModuleTestCleanup);
    InitializeEngineModules();
    EXPECT_EQ(s_ModuleTestEvents, (std::vector<std::string>{"initialize"}));
    CleanupEngineModules();
    EXPECT_EQ(s_ModuleTestEvents, (std::vector<std::string>{"initialize", "cleanup"}));
    EXPECT_EQ(registry.typePairTables.size(), 59u) << "shutdown registers nothing again";
}

TEST_F(ModuleCallbackRegistryTest, ShutdownDestroysTheRegistryAndALaterRequestStartsAfresh)
{
    RegisterModulesOnce(GetModuleCallbackRegistry());
    ExecuteCleanups();
    ModuleCallbackRegistry& fresh = GetModuleCallbackRegistry();
    EXPECT_FALSE(fresh.modulesRegistered);
    EXPECT_TRUE(fresh.typePairTables.empty());
    EXPECT_EQ(fresh.initializeCallbacks.GetCount(), 0u);
}

TEST(RegistrationLists, ModuleRoutinesRunInTheFixedOrderCoreLast)
{
    const char* const expected[kLinkedEngineModuleCount] = {
        "ParticleSystem", "Physics", "Vehicles", "Cloth", "Animation", "UI", "TerrainPhysics", "", "", "", "", "",
        "AI", "", "AssetBundle", "Audio", "", "CloudWebServices", "CrashReporting", "Director", "", "", "Grid", "",
        "", "", "", "", "Localization", "ParticlesLegacy", "PerformanceReporting", "Physics2D", "", "", "", "",
        "SpriteMask", "SpriteShape", "Streaming", "Substance", "", "Terrain", "TextRendering", "Tilemap", "", "",
        "Umbra", "NuvexAnalytics", "NuvexConnect", "", "", "", "", "", "Video", "Wind", "", "Core"};
    for (int i = 0; i < kLinkedEngineModuleCount; ++i)
        EXPECT_STREQ(GetLinkedEngineModuleName(i), expected[i]) << "routine " << i + 1;
    EXPECT_EQ(GetLinkedEngineModuleName(kLinkedEngineModuleCount), nullptr);
}

TEST(RegistrationLists, EveryLinkedModuleTypeIsRegisteredOnceWithItsModuleName)
{
    objecttests::LogCapture log;
    ExecuteInitializations();
    RegisterAllNativeClasses();
    InitializeDerivedFromInfo();
    struct Case
    {
        const char* className;
        const char* module;
    };
    for (const Case c : {Case{"RectTransform", "UI"}, Case{"Transform", "Core"}, Case{"Behaviour", "Core"},
                         Case{"DelayedCallManager", "Core"}, Case{"GameObject", "Core"}, Case{"int", "undefined"}})
    {
        const NativeTypeRecord* type = FindTypeByName(c.className);
        ASSERT_NE(type, nullptr) << c.className;
        EXPECT_STREQ(type->module, c.module) << c.className;
    }
    for (const objecttests::LoggedEntry& entry : log.Entries())
        EXPECT_EQ(entry.message.find("conflicts with that of another class"), std::string::npos)
            << "no class registered twice: " << entry.message;
    // The empty routines add nothing: every class comes from the Core or UI
    // routine (value types carry no module).
    for (uint32_t i = 0; i < GetRuntimeTypeCount(); ++i)
    {
        const std::string module = GetTypeByRuntimeTypeIndex(i)->module;
        EXPECT_TRUE(module == "Core" || module == "UI" || module == "undefined")
            << GetTypeByRuntimeTypeIndex(i)->className << " of " << module;
    }
    ExecuteCleanups();
}

TEST_F(ComponentRules, RequirementsHoldForDerivedClassesAndSkipUnregisteredOnes)
{
    EXPECT_EQ(Names(FindRequiredComponentTypes(TypeOf<::HingeJoint>())), (std::vector<std::string>{"Rigidbody"}));
    EXPECT_EQ(Names(FindRequiredComponentTypes(TypeOf<::BoxCollider>())), (std::vector<std::string>{"Transform"}))
        << "declared for Collider and for BoxCollider, entered once";
    EXPECT_EQ(Names(FindRequiredComponentTypes(TypeOf<::MeshRenderer>())), (std::vector<std::string>{"Transform"}));
    EXPECT_EQ(Names(FindRequiredComponentTypes(TypeOf<::Canvas>())), (std::vector<std::string>{"RectTransform"}));
    EXPECT_EQ(Names(FindRequiredComponentTypes(TypeOf<::Rigidbody2D>())), (std::vector<std::string>{"Transform"}));
    EXPECT_TRUE(FindRequiredComponentTypes(TypeOf<Marker>()).empty());
    EXPECT_TRUE(FindRequiredComponentTypes(TypeOf<::TrailRenderer>()).empty()) << "not registered in this build";
}

TEST_F(ComponentRules, RequirementSetsAreSortedAndDuplicateFree)
{
    for (const NativeTypeRecord* type : {TypeOf<::HingeJoint>(), TypeOf<::BoxCollider>(), TypeOf<::Rigidbody2D>()})
    {
        const NativeTypeRecordSet set = FindConflictingComponentTypes(type);
        for (size_t i = 1; i < set.size(); ++i)
            EXPECT_LT(set.data[i - 1], set.data[i]);
    }
}

TEST_F(ComponentRules, ConflictsAndMultipleInstances)
{
    EXPECT_EQ(Names(FindConflictingComponentTypes(TypeOf<::BoxCollider>())),
              (std::vector<std::string>{"Collider2D", "Rigidbody2D"}))
        << "declared for Collider; Joint2D is not registered here";
    EXPECT_EQ(Names(FindConflictingComponentTypes(TypeOf<AreaEffector2D>())),
              (std::vector<std::string>{"Collider", "Effector2D", "Rigidbody"}));
    EXPECT_TRUE(IsMultipleInstancesAllowed(TypeOf<::BoxCollider>()));
    EXPECT_TRUE(IsMultipleInstancesAllowed(TypeOf<::CodeBehaviour>()));
    EXPECT_TRUE(IsMultipleInstancesAllowed(TypeOf<::AudioSource>()));
    EXPECT_FALSE(IsMultipleInstancesAllowed(TypeOf<::Collider>())) << "membership is not inherited";
    EXPECT_FALSE(IsMultipleInstancesAllowed(TypeOf<::Rigidbody>()));
}

TEST_F(ComponentRules, NativeClassListsRegisterTheCoreClasses)
{
    for (const char* name : {"GameObject", "Component", "Transform", "RectTransform", "Behaviour", "DelayedCallManager", "int"})
        EXPECT_NE(FindTypeByName(name), nullptr) << name;
}
