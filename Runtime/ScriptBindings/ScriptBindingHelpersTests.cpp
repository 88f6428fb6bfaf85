#include <gtest/gtest.h>
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/Misc/LifecycleTestFixture.h"
#include "Runtime/ScriptBindings/ScriptBindingHelpers.h"

using namespace lifecycletests;

namespace LifecycleScripts
{
class Player;
class Helper;
class Component;
} // namespace LifecycleScripts
namespace LS = LifecycleScripts;

namespace
{
ScriptMessageId kOnTestPing("OnTestPing", kMessageOptionNone);

std::vector<std::string>& Pinged()
{
    static std::vector<std::string> s_Pinged;
    return s_Pinged;
}

class PingReceiver : public Nuvex::Component
{
public:
    PingReceiver(MemLabelId label, ObjectCreationMode mode) : Nuvex::Component(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<PingReceiver>(); }
    void OnPing()
    {
        Pinged().push_back(GetName());
        if (onPing)
            onPing();
    }
    std::function<void()> onPing;
};

class ScriptBindingHelpers : public LifecycleTest
{
protected:
    void SetUp() override
    {
        Pinged().clear();
        LifecycleTest::SetUp();
    }
    void RegisterTypes() override { RegisterNativeClass<PingReceiver, Nuvex::Component>({"PingReceiver", "", "Tests", 20020}); }
    void RegisterHandlers() override { RegisterMessageCallback<PingReceiver, &PingReceiver::OnPing>(kOnTestPing); }

    static std::vector<std::string> Owners(const ComponentPtrArray& components)
    {
        std::vector<std::string> names;
        for (Nuvex::Component* c : components)
            names.push_back(std::string(c->GetName()) + ":" + c->GetType()->className);
        return names;
    }
};
} // namespace

TEST_F(ScriptBindingHelpers, ObjectNamesForToString)
{
    GameObject* player = MakeGameObject("Player");
    Nuvex::Component* renderer = Attach(*player, TypeOf<::MeshRenderer>());
    EXPECT_STREQ(ObjectToString(renderer).c_str(), "Player (NuvexEngine.MeshRenderer)");
    EXPECT_STREQ(ObjectToString(player).c_str(), "Player (NuvexEngine.GameObject)");
    EXPECT_STREQ(ObjectToString(nullptr).c_str(), "null");

    auto* script = static_cast<TestCodeBehaviour*>(Attach(*player, TypeOf<::CodeBehaviour>()));
    script->scriptClass = ScriptingClassOf<LS::Player>();
    EXPECT_STREQ(ObjectToString(script).c_str(), "Player (Game.Player)");
    script->scriptClass = ScriptingClassOf<LS::Helper>();
    EXPECT_STREQ(ObjectToString(script).c_str(), "Player (Helper)") << "no namespace, no dot";
}

TEST_F(ScriptBindingHelpers, HierarchyPathsFromTheRootDown)
{
    GameObject* root = MakeGameObject("Root");
    GameObject* child = MakeChild("Child", *root);
    Nuvex::Component* marker = Attach(*child, TypeOf<Marker>());
    EXPECT_STREQ(GetHierarchyPath(root).c_str(), "Root");
    EXPECT_STREQ(GetHierarchyPath(child).c_str(), "Root/Child");
    EXPECT_STREQ(GetHierarchyPath(marker).c_str(), "Root/Child");
    EXPECT_STREQ(GetSceneHierarchyPathText(marker).c_str(), "Scene hierarchy path \"Root/Child\"");

    GameObject* bare = Make<GameObject>();
    Object* script = m_Scripts.AddScript(nullptr, "Asset");
    EXPECT_STREQ(GetHierarchyPath(bare).c_str(), "");
    EXPECT_STREQ(GetHierarchyPath(script).c_str(), "");
    EXPECT_STREQ(GetSceneHierarchyPathText(script).c_str(), "");
    EXPECT_EQ(GetTransformOf(marker), &TransformOf(*child));
    EXPECT_EQ(GetTransformOf(child), &TransformOf(*child));
    EXPECT_EQ(GetTransformOf(script), nullptr);
}

TEST_F(ScriptBindingHelpers, ComponentSearchesOverTheHierarchy)
{
    GameObject* root = MakeGameObject("Root");
    GameObject* hidden = MakeChild("Hidden", *root);
    GameObject* inner = MakeChild("Inner", *hidden);
    GameObject* shown = MakeChild("Shown", *root);
    Attach(*root, TypeOf<::BoxCollider>());
    Attach(*hidden, TypeOf<::SphereCollider>());
    Attach(*inner, TypeOf<::BoxCollider>());
    Attach(*shown, TypeOf<::BoxCollider>());
    Attach(*shown, TypeOf<::MeshCollider>());
    hidden->Deactivate(0);

    EXPECT_EQ(FindComponentInParents(*inner, TypeOf<::Collider>()), &inner->GetComponentAtIndex(1));
    EXPECT_EQ(FindComponentInParents(*inner, TypeOf<::SphereCollider>()), &hidden->GetComponentAtIndex(1));
    EXPECT_EQ(FindComponentInParents(*shown, TypeOf<::SphereCollider>()), nullptr);

    ComponentPtrArray active(kMemTempAlloc);
    CollectComponentsInChildren(*root, false, TypeOf<::Collider>(), active);
    EXPECT_EQ(Owners(active), (std::vector<std::string>{"Root:BoxCollider", "Shown:BoxCollider", "Shown:MeshCollider"}));
    ComponentPtrArray all(kMemTempAlloc);
    CollectComponentsInChildren(*root, true, TypeOf<::Collider>(), all);
    EXPECT_EQ(Owners(all), (std::vector<std::string>{"Root:BoxCollider", "Hidden:SphereCollider", "Inner:BoxCollider",
                                                    "Shown:BoxCollider", "Shown:MeshCollider"}));
    ComponentPtrArray hierarchy(kMemTempAlloc);
    CollectComponentsInHierarchy(*root, TypeOf<::BoxCollider>(), hierarchy);
    EXPECT_EQ(Owners(hierarchy), (std::vector<std::string>{"Root:BoxCollider", "Inner:BoxCollider", "Shown:BoxCollider"}));
}

TEST_F(ScriptBindingHelpers, ScriptComponentSearchMatchesTheScriptClassOrDerived)
{
    GameObject* go = MakeGameObject("Go");
    Attach(*go, TypeOf<::CodeBehaviour>()); // no managed instance: skipped
    auto* helper = static_cast<TestCodeBehaviour*>(Attach(*go, TypeOf<::CodeBehaviour>()));
    helper->scriptClass = ScriptingClassOf<LS::Helper>();
    Object* playerScript = m_Scripts.AddScript(ScriptingClassOf<LS::Player>(), "Player");
    Object* helperScript = m_Scripts.AddScript(ScriptingClassOf<LS::Helper>(), "Helper");
    EXPECT_EQ(FindComponentWithScript(*go, TypeOf<::CodeBehaviour>(), helperScript), helper);
    EXPECT_EQ(FindComponentWithScript(*go, TypeOf<::CodeBehaviour>(), playerScript), nullptr);
    EXPECT_EQ(FindComponentWithScript(*go, TypeOf<::CodeBehaviour>(), nullptr), nullptr);
    EXPECT_EQ(FindComponentWithScript(*go, TypeOf<Transform>(), nullptr), &go->GetComponentAtIndex(0));
}

TEST_F(ScriptBindingHelpers, BroadcastReachesActiveGameObjectsOnly)
{
    GameObject* a = MakeGameObject("A");
    GameObject* sleeping = MakeGameObject("Sleeping", false);
    GameObject* b = MakeGameObject("B");
    Attach(*a, TypeOf<PingReceiver>());
    Attach(*sleeping, TypeOf<PingReceiver>());
    auto* receiver = static_cast<PingReceiver*>(Attach(*b, TypeOf<PingReceiver>()));
    // A receiver that destroys a game object later in the list: it is skipped.
    GameObject* victim = MakeGameObject("Victim");
    Attach(*victim, TypeOf<PingReceiver>());
    receiver->onPing = [victim]() { DestroyObjectHighLevelChecked(victim, false); };
    MessageData data;
    BroadcastMessageToActiveGameObjects(kOnTestPing, data);
    EXPECT_EQ(std::count(Pinged().begin(), Pinged().end(), "Sleeping"), 0);
    EXPECT_EQ(std::count(Pinged().begin(), Pinged().end(), "A"), 1);
    EXPECT_EQ(std::count(Pinged().begin(), Pinged().end(), "B"), 1);
    // The walk's order is the ID set's: Victim hears the message only if its
    // turn comes before B's, which destroys it.
    const auto victimAt = std::find(Pinged().begin(), Pinged().end(), "Victim");
    const auto bAt = std::find(Pinged().begin(), Pinged().end(), "B");
    EXPECT_LE(std::count(Pinged().begin(), Pinged().end(), "Victim"), 1);
    if (victimAt != Pinged().end())
    {
        EXPECT_LT(victimAt, bAt) << "Victim was pinged after B destroyed it";
    }
}

TEST_F(ScriptBindingHelpers, MainCameraIsTheFirstEnabledCameraTaggedMainCamera)
{
    EXPECT_EQ(FindMainCamera(), nullptr);
    GameObject* untagged = MakeGameObject("Untagged");
    Attach(*untagged, TypeOf<::Camera>());
    GameObject* disabled = MakeGameObject("Disabled");
    Attach(*disabled, TypeOf<::Camera>())->SetEnabled(false);
    disabled->SetTag(5);
    GameObject* other = MakeGameObject("OtherTag");
    Attach(*other, TypeOf<::Camera>());
    other->SetTag(6);
    GameObject* main = MakeGameObject("Main");
    Nuvex::Component* camera = Attach(*main, TypeOf<::Camera>());
    main->SetTag(5);
    GameObject* second = MakeGameObject("Second");
    Attach(*second, TypeOf<::Camera>());
    second->SetTag(5);
    EXPECT_EQ(FindMainCamera(), camera);
}
