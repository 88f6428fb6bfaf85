#include <gtest/gtest.h>
#include "Runtime/Misc/LifecycleTestFixture.h"
#include "Runtime/ScriptBindings/ResourcesBindings.h"

using namespace lifecycletests;

namespace LifecycleScripts
{
class Component;
class GameObject;
class BoxCollider;
class Rigidbody;
class Collider;
class EngineObject;
} // namespace LifecycleScripts
namespace LS = LifecycleScripts;

namespace
{
class FakeTable : public IResourceTable
{
public:
    int32_t GetEntryCount() override { return static_cast<int32_t>(entries.size()); }
    const char* GetEntryPath(int32_t i) override { return entries[i].first.c_str(); }
    int32_t GetEntryInstanceID(int32_t i) override { return entries[i].second; }
    void LoadDependencies(int32_t id) override { loaded.push_back(id); }

    std::vector<std::pair<std::string, int32_t>> entries; // key order
    std::vector<int32_t> loaded;
};

class ResourcesBindings : public LifecycleTest
{
protected:
    void SetUp() override
    {
        LifecycleTest::SetUp();
        SetResourceTable(&m_Table);
        m_Scripts.wrapperClass = ScriptingClassOf<LS::EngineObject>();
        m_Scripts.wrapperClasses[TypeOf<GameObject>()] = ScriptingClassOf<LS::GameObject>();
        m_Scripts.wrapperClasses[TypeOf<::BoxCollider>()] = ScriptingClassOf<LS::BoxCollider>();
        m_Prefab = MakeGameObject("Crate");
        m_Box = Attach(*m_Prefab, TypeOf<::BoxCollider>());
        m_Asset = m_Scripts.AddScript(nullptr, "Tune");
        m_Table.entries = {{"audio/tune", m_Asset->GetInstanceID()},
                           {"props/crate", m_Prefab->GetInstanceID()},
                           {"props/crate", 424242},
                           {"propsextra/barrel", m_Asset->GetInstanceID()}};
    }
    void TearDown() override
    {
        SetResourceTable(nullptr);
        LifecycleTest::TearDown();
    }

    static ScriptingSystemTypeObjectPtr TypeObject(ScriptingClassPtr klass) { return ScriptingClassGetTypeObject(klass); }

    FakeTable m_Table;
    GameObject* m_Prefab = nullptr;
    Nuvex::Component* m_Box = nullptr;
    Object* m_Asset = nullptr;
};
} // namespace

TEST_F(ResourcesBindings, LoadFindsTheObjectOrAComponentOfTheRequestedClass)
{
    ScriptingExceptionPtr exception = nullptr;
    ScriptingObjectPtr prefab = Resources_Bindings::Load("Props\\Crate", TypeObject(ScriptingClassOf<LS::GameObject>()), &exception);
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(ScriptingObjectGetNativePtr(prefab), m_Prefab);
    EXPECT_EQ(m_Table.loaded, (std::vector<int32_t>{m_Prefab->GetInstanceID()})) << "dependencies loaded before use";

    ScriptingObjectPtr box = Resources_Bindings::Load("props/crate", TypeObject(ScriptingClassOf<LS::Collider>()), &exception);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ScriptingObjectGetNativePtr(box), m_Box);
    EXPECT_EQ(Resources_Bindings::Load("props/crate", TypeObject(ScriptingClassOf<LS::Rigidbody>()), &exception), nullptr);
    EXPECT_EQ(Resources_Bindings::Load("props", TypeObject(ScriptingClassOf<LS::GameObject>()), &exception), nullptr)
        << "Load takes exact paths only";
    EXPECT_EQ(exception, nullptr);
}

TEST_F(ResourcesBindings, ComponentSearchExceptionIsHandedBack)
{
    m_Scripts.throwFromComponentSearch = true;
    ScriptingExceptionPtr exception = nullptr;
    EXPECT_EQ(Resources_Bindings::Load("props/crate", TypeObject(ScriptingClassOf<LS::Collider>()), &exception), nullptr);
    ASSERT_NE(exception, nullptr);
    EXPECT_EQ(ScriptingExceptionGetMessage(exception), "GetComponent requires that the requested component derives from Component");
}

TEST_F(ResourcesBindings, LoadAllListsMatchesUnderThePathInTableOrder)
{
    ScriptingExceptionPtr exception = nullptr;
    dynamic_array<int32_t, alignof(int32_t)> ids(kMemTempAlloc);
    Resources_Bindings::LoadAll("", TypeObject(ScriptingClassOf<LS::EngineObject>()), ids, &exception);
    EXPECT_EQ(std::vector<int32_t>(ids.begin(), ids.end()),
              (std::vector<int32_t>{m_Asset->GetInstanceID(), m_Prefab->GetInstanceID(), m_Asset->GetInstanceID()}))
        << "the unloaded entry is skipped";

    ids.clear();
    Resources_Bindings::LoadAll("Props/", TypeObject(ScriptingClassOf<LS::Collider>()), ids, &exception);
    EXPECT_EQ(std::vector<int32_t>(ids.begin(), ids.end()), (std::vector<int32_t>{m_Box->GetInstanceID()}))
        << "a game object adds its component's ID";
}
