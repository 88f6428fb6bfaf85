#include <gtest/gtest.h>
#include "Runtime/Interfaces/ModuleInterfaces.h"
#include "Runtime/Misc/CreateGameObject.h"
#include "Runtime/Misc/LifecycleTestFixture.h"

using namespace lifecycletests;

namespace
{
struct PrimitiveLog
{
    std::vector<std::string> meshes;       // resource names asked for
    std::map<int32_t, int32_t> sharedMesh; // mesh filter ID -> mesh ID
    std::map<int32_t, int32_t> material;   // renderer ID -> material ID
    std::vector<float> capsuleHeights;
};
PrimitiveLog& Log()
{
    static PrimitiveLog s_Log;
    return s_Log;
}

class CreateTestFakePhysics : public IPhysics
{
public:
    void SetCapsuleColliderHeight(Nuvex::Component&, float height) override { Log().capsuleHeights.push_back(height); }
};

class CreateGameObject : public LifecycleTest
{
protected:
    void SetUp() override
    {
        LifecycleTest::SetUp();
        Log() = PrimitiveLog();
        PrimitiveServices services;
        services.getBuiltinMesh = [](const char* name) {
            Log().meshes.push_back(name);
            return std::string(name) == "Quad.fbx" ? 0 : 700 + static_cast<int32_t>(Log().meshes.size());
        };
        services.setSharedMesh = [](Nuvex::Component& filter, int32_t mesh) { Log().sharedMesh[filter.GetInstanceID()] = mesh; };
        services.getDefaultMaterial = []() { return 900; };
        services.setMaterial = [](Nuvex::Component& renderer, int32_t index, int32_t material) {
            EXPECT_EQ(index, 0);
            Log().material[renderer.GetInstanceID()] = material;
        };
        SetPrimitiveServices(services);
        SetPhysicsInterface(&m_Physics);
    }
    void TearDown() override
    {
        SetPrimitiveServices(PrimitiveServices());
        SetPhysicsInterface(nullptr);
        LifecycleTest::TearDown();
    }

    CreateTestFakePhysics m_Physics;
};
} // namespace

TEST_F(CreateGameObject, FactoryAddsTheNamedComponentsAndActivates)
{
    GameObject* go = CreateGameObjectWithComponents("Ship", "Rigidbody", "HingeJoint", nullptr);
    ASSERT_NE(go, nullptr);
    EXPECT_STREQ(go->GetName(), "Ship");
    EXPECT_EQ(ComponentNames(*go), (std::vector<std::string>{"Transform", "Rigidbody", "HingeJoint"}));
    EXPECT_TRUE(go->IsActiveInHierarchy());
    EXPECT_NE(go->GetInstanceID(), 0);
}

TEST_F(CreateGameObject, NamesThatCannotBeAddedLogTheirErrorAndTheRestStay)
{
    GameObject* go = CreateGameObjectWithComponents("Odd", "Transform", "Nope", "BoxCollider", "Rigidbody2D", nullptr);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(ComponentNames(*go), (std::vector<std::string>{"Transform", "BoxCollider"}));
    const objecttests::LoggedEntry* missing = m_Log.Find("Can't add component because class 'Nope' doesn't exist!");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->mode, kLogModeError);
    EXPECT_NE(m_Log.Find("Can't add component 'Rigidbody2D' to Odd because it conflicts with the existing 'BoxCollider' derived "
                         "component!"),
              nullptr);
}

TEST_F(CreateGameObject, ExtendedFactorySetsHideFlagsFirstAndActivatesOnlyOnRequest)
{
    GameObject* go = CreateGameObjectWithComponentsEx("Hidden", false, 4, "Rigidbody", nullptr);
    ASSERT_NE(go, nullptr);
    EXPECT_FALSE(go->IsSelfActive());
    EXPECT_EQ(go->GetHideFlags(), 4);
    EXPECT_EQ(go->GetComponentAtIndex(1).GetHideFlags(), 4) << "components take the game object's hide flags";
    GameObject* shown = CreateGameObjectWithComponentsEx("Shown", true, 0, nullptr);
    EXPECT_TRUE(shown->IsActiveInHierarchy());
    EXPECT_EQ(shown->GetComponentCount(), 0);
}

TEST_F(CreateGameObject, ScriptConstructorGivesOneTransformAndADefaultName)
{
    GameObject* unnamed = CreateGameObjectForScript(nullptr);
    EXPECT_STREQ(unnamed->GetName(), "New Game Object");
    EXPECT_EQ(ComponentNames(*unnamed), (std::vector<std::string>{"Transform"}));
    EXPECT_STREQ(CreateGameObjectForScript("Hero")->GetName(), "Hero");
}

TEST_F(CreateGameObject, PrimitivesGetTheirComponentsMeshAndMaterial)
{
    struct Case
    {
        int32_t type;
        const char* name;
        const char* collider;
        const char* mesh;
    };
    const Case cases[] = {
        {kPrimitiveSphere, "Sphere", "SphereCollider", "New-Sphere.fbx"},
        {kPrimitiveCapsule, "Capsule", "CapsuleCollider", "New-Capsule.fbx"},
        {kPrimitiveCylinder, "Cylinder", "CapsuleCollider", "New-Cylinder.fbx"},
        {kPrimitiveCube, "Cube", "BoxCollider", "Cube.fbx"},
        {kPrimitivePlane, "Plane", "MeshCollider", "New-Plane.fbx"},
        {kPrimitiveQuad, "Quad", "MeshCollider", "Quad.fbx"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Log() = PrimitiveLog();
        GameObject* go = CreatePrimitiveGameObject(c.type);
        ASSERT_NE(go, nullptr);
        EXPECT_STREQ(go->GetName(), c.name);
        EXPECT_EQ(ComponentNames(*go), (std::vector<std::string>{"Transform", "MeshFilter", c.collider, "MeshRenderer"}));
        EXPECT_EQ(Log().meshes, (std::vector<std::string>{c.mesh}));
        const int32_t filterID = go->GetComponentAtIndex(1).GetInstanceID();
        ASSERT_EQ(Log().sharedMesh.count(filterID), 1u);
        EXPECT_EQ(Log().sharedMesh[filterID], c.type == kPrimitiveQuad ? 0 : 701) << "a missing mesh leaves the filter empty";
        EXPECT_EQ(Log().material[go->GetComponentAtIndex(3).GetInstanceID()], 900);
        EXPECT_TRUE(go->IsActiveInHierarchy());
    }
}

TEST_F(CreateGameObject, CapsuleShapesGetHeightTwoBoxShapesRefitTheirCollider)
{
    CreatePrimitiveGameObject(kPrimitiveCylinder);
    CreatePrimitiveGameObject(kPrimitiveCapsule);
    EXPECT_EQ(Log().capsuleHeights, (std::vector<float>{2.0f, 2.0f}));

    GameObject* cube = CreatePrimitiveGameObject(kPrimitiveCube);
    auto& box = static_cast<TestBoxCollider&>(cube->GetComponentAtIndex(2));
    EXPECT_EQ(box.lastPostLoadMode, 0) << "set up again after the mesh was assigned";
    GameObject* sphere = CreatePrimitiveGameObject(kPrimitiveSphere);
    EXPECT_EQ(static_cast<TestSphereCollider&>(sphere->GetComponentAtIndex(2)).lastPostLoadMode, 4);
}

TEST_F(CreateGameObject, OutOfRangePrimitiveTypesCreateNothing)
{
    const size_t before = GetRegisteredObjectCount();
    EXPECT_EQ(CreatePrimitiveGameObject(6), nullptr);
    EXPECT_EQ(CreatePrimitiveGameObject(-1), nullptr);
    EXPECT_EQ(GetRegisteredObjectCount(), before);
}
