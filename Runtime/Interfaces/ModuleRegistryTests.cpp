#include <gtest/gtest.h>
#include "Runtime/Interfaces/ModuleRegistry.h"
#include "Runtime/Misc/ComponentRequirements.h"
#include "Runtime/Misc/LifecycleTestFixture.h"
#include "Runtime/Transform/RectTransform.h"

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
} // namespace

TEST(ModuleRegistry, CoreModuleComesFirstWithEighteenPairs)
{
    InitializeModuleRegistry();
    const ModuleRegistry& registry = GetModuleRegistry();
    ASSERT_TRUE(registry.initialized);
    ASSERT_FALSE(registry.records.empty());
    EXPECT_EQ(registry.records[0].pairCount, 18u);
    EXPECT_EQ(registry.initializeModules.GetCount(), registry.records.size());
    EXPECT_EQ(registry.cleanupModules.GetCount(), registry.records.size());
    const size_t count = registry.records.size();
    InitializeModuleRegistry();
    EXPECT_EQ(GetModuleRegistry().records.size(), count) << "initialised once";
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
