#include <gtest/gtest.h>
#include "Runtime/Interfaces/ModuleInterfaces.h"
#include "Runtime/Misc/AddComponent.h"
#include "Runtime/Misc/DestroyObject.h"
#include "Runtime/Misc/LifecycleTestFixture.h"
#include "Runtime/Transform/RectTransform.h"

using namespace lifecycletests;

namespace
{
const char* const kMultipleTimes =
    "Destroying object multiple times. Don't use DestroyImmediate on the same object in OnDisable or OnDestroy.";
const char* const kBeingActivated = "Cannot destroy GameObject while it is being activated or deactivated.";

// "<name>:<class>" of every object as it leaves the registry.
std::vector<std::string>& Deleted()
{
    static std::vector<std::string> s_Deleted;
    return s_Deleted;
}
void NoteDeletion(void*, Object* sender, int32_t kind)
{
    if (kind == kObjectEventWillDestroy)
        Deleted().push_back(std::string(sender->GetName()) + ":" + sender->GetType()->className);
}
void WatchDeletion(Object& object)
{
    object.AddEvent(&NoteDeletion, nullptr);
}

std::vector<uint32_t>& Batches()
{
    static std::vector<uint32_t> s_Batches;
    return s_Batches;
}
void NoteBatch(uint32_t count)
{
    Batches().push_back(count);
}

class DestroyObject : public LifecycleTest
{
protected:
    void SetUp() override
    {
        LifecycleTest::SetUp();
        Deleted().clear();
        Batches().clear();
        SetDeletionBatchObserver(&NoteBatch);
        m_Thing = MakeGameObject("Thing");
    }

    // The error entry with exactly this text, or null.
    const objecttests::LoggedEntry* Logged(const std::string& text) const { return m_Log.Find(text); }

    GameObject* m_Thing = nullptr;
};

class FakeAssetBundles : public IAssetBundle
{
public:
    const char* GetArchiveProtocol() const override { return "archive:/"; }
    bool ResolveScenePath(const char*, core::string&, core::string&, core::string&) override { return false; }
    void CollectDependencies(const std::vector<ConstantString>&, dynamic_array<int32_t>&, bool) override {}
    void CollectRetainedObjects(dynamic_array<int32_t>&) override {}
    bool IsAssetBundleType(const NativeTypeRecord* type) const override { return type == bundleType; }
    bool CollectPreloadForName(Object*, const char*, dynamic_array<int32_t>&) override { return false; }
    const NativeTypeRecord* bundleType = nullptr;
};
} // namespace

TEST_F(DestroyObject, ComponentIsDeactivatedToldAndRemovedBeforeDeletion)
{
    Nuvex::Component* marker = Attach(*m_Thing, TypeOf<Marker>());
    const int32_t id = marker->GetInstanceID();
    DestroyObjectHighLevelChecked(marker, false);
    EXPECT_FALSE(IsAlive(id));
    EXPECT_EQ(Events(), (std::vector<std::string>{"Thing.Marker.Deactivate", "Thing.Marker.WillDestroy"}));
    EXPECT_EQ(ComponentNames(*m_Thing), (std::vector<std::string>{"Transform"}));
}

TEST_F(DestroyObject, ComponentOthersDependOnIsRefusedUnlessTheCheckIsSkipped)
{
    Nuvex::Component* body = AddComponentWithDependencies(*m_Thing, TypeOf<::Rigidbody>(), nullptr, nullptr);
    AddComponentWithDependencies(*m_Thing, TypeOf<::HingeJoint>(), nullptr, nullptr);
    const int32_t id = body->GetInstanceID();
    DestroyObjectHighLevelChecked(body, false);
    EXPECT_TRUE(IsAlive(id));
    const objecttests::LoggedEntry* refused = Logged("Can't remove Rigidbody because HingeJoint depends on it");
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->mode, kLogModeError);
    EXPECT_EQ(refused->instanceID, id);

    DestroyObjectHighLevelChecked(body, true);
    EXPECT_FALSE(IsAlive(id));
}

TEST_F(DestroyObject, TransformsAreRefusedEvenWhenTheCheckIsSkipped)
{
    Nuvex::Component& transform = m_Thing->GetComponentAtIndex(0);
    DestroyObjectHighLevelChecked(&transform, false);
    EXPECT_NE(Logged("Can't destroy Transform component of 'Thing'. If you want to destroy the game object, please call "
                     "'Destroy' on the game object instead. Destroying the transform component is not allowed."),
              nullptr);
    DestroyObjectHighLevelChecked(&transform, true);
    EXPECT_NE(Logged("Can't destroy Transform component of 'Thing'. If you want to destroy the game object, please call "
                     "'Destroy' on the game object instead. Destroying the Transform component is not allowed."),
              nullptr);

    GameObject* ui = Make<GameObject>();
    ui->SetName("Panel");
    ui->AddComponentAtEnd(MakeOfType(TypeOf<RectTransform>()));
    DestroyObjectHighLevelChecked(&ui->GetComponentAtIndex(0), false);
    EXPECT_NE(Logged("Can't destroy RectTransform component of 'Panel'. If you want to destroy the game object, please call "
                     "'Destroy' on the game object instead. Destroying the RectTransform component is not allowed."),
              nullptr);
    EXPECT_EQ(m_Thing->GetComponentCount(), 1);
    EXPECT_EQ(ui->GetComponentCount(), 1);
}

TEST_F(DestroyObject, ImmediateDestructionIsRefusedDuringPhysicsCallbacksButDeferredWorks)
{
    Nuvex::Component* marker = Attach(*m_Thing, TypeOf<Marker>());
    const int32_t thingID = m_Thing->GetInstanceID();
    SetExecutionRestrictions(kForbidDestroyImmediate);
    DestroyObjectHighLevelChecked(marker, false);
    DestroyObjectHighLevelChecked(m_Thing, false);
    EXPECT_NE(Logged("Destroying components immediately is not permitted during physics trigger/contact, animation event "
                     "callbacks or OnValidate. You must use Destroy instead."),
              nullptr);
    EXPECT_NE(Logged("Destroying GameObjects immediately is not permitted during physics trigger/contact, animation event "
                     "callbacks or OnValidate. You must use Destroy instead."),
              nullptr);
    Scripting::DestroyObjectFromScripting(thingID, 0.0f);
    SetExecutionRestrictions(kNoRestriction);
    EXPECT_TRUE(IsAlive(thingID));

    m_Clock.NextFrame(0.02);
    m_DelayedCalls->Update(kRunDynamicFrameRate);
    EXPECT_FALSE(IsAlive(thingID));
}

TEST_F(DestroyObject, GameObjectDestroyedFromOnDisableDuringDeactivationIsRefused)
{
    auto* marker = static_cast<TestMarker*>(Attach(*m_Thing, TypeOf<Marker>()));
    marker->onDeactivate = [this]() { DestroyObjectHighLevelChecked(m_Thing, false); };
    m_Thing->Deactivate(0);
    const objecttests::LoggedEntry* refused = Logged(kBeingActivated);
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->instanceID, m_Thing->GetInstanceID());
    EXPECT_EQ(m_Thing->GetComponentCount(), 2);
}

TEST_F(DestroyObject, DestroyingAgainFromOnDestroyIsReportedOnce)
{
    auto* marker = static_cast<TestMarker*>(Attach(*m_Thing, TypeOf<Marker>()));
    const int32_t id = m_Thing->GetInstanceID();
    marker->onWillDestroy = [this]() { DestroyObjectHighLevelChecked(m_Thing, false); };
    DestroyObjectHighLevelChecked(m_Thing, false);
    EXPECT_FALSE(IsAlive(id));
    EXPECT_EQ(m_Log.Count(kMultipleTimes), 1);
    EXPECT_EQ(Logged(kMultipleTimes)->instanceID, 0) << "no context object";
}

TEST_F(DestroyObject, ScriptComponentAlreadyBeingDestroyedIsReported)
{
    auto* script = static_cast<TestCodeBehaviour*>(Attach(*m_Thing, TypeOf<::CodeBehaviour>()));
    script->destroying = true;
    DestroyObjectHighLevelChecked(script, false);
    EXPECT_EQ(m_Log.Count(kMultipleTimes), 1);
    EXPECT_EQ(m_Thing->GetComponentCount(), 2);
}

TEST_F(DestroyObject, ComponentWithoutGameObjectIsDeletedAfterItsLastCall)
{
    auto* loose = static_cast<TestMarker*>(MakeOfType(TypeOf<Marker>()));
    const int32_t id = loose->GetInstanceID();
    SetExecutionRestrictions(kForbidDestroyImmediate);
    DestroyObjectHighLevelChecked(loose, false);
    EXPECT_FALSE(IsAlive(id)) << "no further checks apply";
    EXPECT_EQ(Events(), (std::vector<std::string>{"Marker.Marker.WillDestroy"}));
}

TEST_F(DestroyObject, HierarchyIsDeletedChildrenFirstComponentsBeforeTheirGameObject)
{
    GameObject* child = MakeChild("Child", *m_Thing);
    GameObject* grandchild = MakeChild("Grandchild", *child);
    GameObject* sibling = MakeChild("Sibling", *m_Thing);
    Attach(*child, TypeOf<Marker>());
    for (GameObject* go : {m_Thing, child, grandchild, sibling})
        for (int32_t i = -1; i < go->GetComponentCount(); ++i)
            WatchDeletion(i < 0 ? static_cast<Object&>(*go) : go->GetComponentAtIndex(i));
    Events().clear();

    DestroyObjectHighLevelChecked(m_Thing, false);
    EXPECT_EQ(Deleted(), (std::vector<std::string>{"Grandchild:Transform", "Grandchild:GameObject", "Child:Transform",
                                                   "Child:Marker", "Child:GameObject", "Sibling:Transform", "Sibling:GameObject",
                                                   "Thing:Transform", "Thing:GameObject"}));
    EXPECT_EQ(Events(), (std::vector<std::string>{"Child.Marker.Deactivate", "Child.Marker.WillDestroy"}));
    EXPECT_EQ(Batches(), (std::vector<uint32_t>{9}));
    EXPECT_EQ(SceneRootCount(reinterpret_cast<NuvexScene*>(&m_Scene)), 0);
}

TEST_F(DestroyObject, ChildIsDetachedFromItsLivingParent)
{
    GameObject* child = MakeChild("Child", *m_Thing);
    DestroyObjectHighLevelChecked(child, false);
    EXPECT_EQ(TransformOf(*m_Thing).GetChildrenCount(), 0);
    EXPECT_EQ(m_Thing->GetComponentCount(), 1);
}

TEST_F(DestroyObject, LargeHierarchiesAreDeletedInBatchesOf256)
{
    // 150 game objects with their transforms: 300 objects.
    GameObject* parent = m_Thing;
    for (int i = 1; i < 150; ++i)
        parent = MakeChild("Link", i % 2 == 0 ? *parent : *m_Thing);
    const size_t before = GetRegisteredObjectCount();
    DestroyObjectHighLevelChecked(m_Thing, false);
    EXPECT_EQ(Batches(), (std::vector<uint32_t>{256, 44}));
    EXPECT_EQ(GetRegisteredObjectCount(), before - 300);
}

TEST_F(DestroyObject, DescendantBeingActivatedSurvivesAsARootOfItsOwn)
{
    GameObject* child = MakeChild("Child", *m_Thing);
    GameObject* grandchild = MakeChild("Grandchild", *child);
    TransformOf(*m_Thing).SetLocalPosition(Vector3f(1.0f, 2.0f, 3.0f));
    TransformOf(*child).SetLocalPosition(Vector3f(10.0f, 0.0f, 0.0f));
    auto* marker = static_cast<TestMarker*>(Attach(*child, TypeOf<Marker>()));
    const int32_t thingID = m_Thing->GetInstanceID();
    marker->onDeactivate = [this]() { DestroyObjectHighLevelChecked(m_Thing, false); };

    child->Deactivate(0);
    marker->onDeactivate = nullptr;

    EXPECT_FALSE(IsAlive(thingID));
    EXPECT_EQ(m_Log.Count(kBeingActivated), 2) << "refused in the marking pass and again when left out";
    Transform& childTransform = TransformOf(*child);
    EXPECT_EQ(childTransform.GetParent(), nullptr) << "no parent that was deleted";
    ASSERT_EQ(childTransform.GetChildrenCount(), 1);
    EXPECT_EQ(childTransform.GetChild(0), &TransformOf(*grandchild));
    EXPECT_TRUE(transformtests::Near(childTransform.GetPosition(), Vector3f(11.0f, 2.0f, 3.0f))) << "world pose kept";
    EXPECT_TRUE(transformtests::Near(TransformOf(*grandchild).GetPosition(), Vector3f(11.0f, 2.0f, 3.0f)));
    EXPECT_EQ(SceneRootCount(reinterpret_cast<NuvexScene*>(&m_Scene)), 1);

    // The survivor can still be destroyed normally.
    const int32_t grandchildID = grandchild->GetInstanceID();
    DestroyObjectHighLevelChecked(child, false);
    EXPECT_FALSE(IsAlive(grandchildID));
}

TEST_F(DestroyObject, AssetBundlesAreRefusedOtherAssetsDeleted)
{
    FakeAssetBundles bundles;
    bundles.bundleType = TypeOf<CodeScript>();
    SetAssetBundleInterface(&bundles);
    Object* bundle = m_Scripts.AddScript(nullptr, "Bundle");
    DestroyObjectHighLevelChecked(bundle, false);
    EXPECT_NE(Logged("Destroying AssetBundle directly is not permitted.\nUse AssetBundle.UnloadBundle to destroy an AssetBundle."),
              nullptr);
    EXPECT_TRUE(IsAlive(bundle->GetInstanceID()));

    bundles.bundleType = nullptr;
    const int32_t id = bundle->GetInstanceID();
    DestroyObjectHighLevelChecked(bundle, false);
    EXPECT_FALSE(IsAlive(id));
    SetAssetBundleInterface(nullptr);
}

TEST_F(DestroyObject, ImmediateDestroyFromScriptsLeavesAssetsAloneUnlessAllowed)
{
    Object* asset = m_Scripts.AddScript(nullptr, "Stored");
    asset->SetIsPersistent(true);
    const int32_t id = asset->GetInstanceID();
    Scripting::DestroyObjectFromScriptingImmediate(asset, false);
    EXPECT_TRUE(IsAlive(id));
    EXPECT_NE(Logged("Destroying assets is not permitted to avoid data loss.\nPass true for allowDestroyingAssets to "
                     "DestroyImmediate if you really want to remove an asset."),
              nullptr);
    Scripting::DestroyObjectFromScriptingImmediate(asset, true);
    EXPECT_FALSE(IsAlive(id));
}

TEST_F(DestroyObject, ObjectsHiddenFromScriptDestructionAreRefused)
{
    m_Thing->SetHideFlags(64);
    const int32_t id = m_Thing->GetInstanceID();
    EXPECT_FALSE(CheckDestroyAllowedFromScript(m_Thing));
    Scripting::DestroyObjectFromScriptingImmediate(m_Thing, false);
    Scripting::DestroyObjectFromScripting(id, 0.0f);
    m_Clock.NextFrame(1.0);
    m_DelayedCalls->Update(kRunDynamicFrameRate);
    EXPECT_TRUE(IsAlive(id));
    EXPECT_EQ(m_Log.Count("Destroying object \"Thing\" is not allowed at this time."), 3);
    EXPECT_TRUE(CheckDestroyAllowedFromScript(nullptr));
}

TEST_F(DestroyObject, DeferredDestroyDisablesBehavioursAtOnceAndDestroysLater)
{
    GameObject* child = MakeChild("Child", *m_Thing);
    GameObject* grandchild = MakeChild("Grandchild", *child);
    Nuvex::Component* own = Attach(*m_Thing, TypeOf<::Camera>());
    Nuvex::Component* childs = Attach(*child, TypeOf<::Camera>());
    Nuvex::Component* deep = Attach(*grandchild, TypeOf<::Camera>());
    const int32_t id = m_Thing->GetInstanceID();

    Scripting::DestroyObjectFromScripting(id, 0.0f);
    EXPECT_FALSE(own->GetEnabled());
    EXPECT_FALSE(childs->GetEnabled());
    EXPECT_TRUE(deep->GetEnabled()) << "only direct children are disabled at once";
    EXPECT_TRUE(IsAlive(id));
    m_DelayedCalls->Update(kRunStartupFrame);
    EXPECT_TRUE(IsAlive(id)) << "the start-up pass does not run it";
    m_DelayedCalls->Update(kRunDynamicFrameRate);
    EXPECT_FALSE(IsAlive(id));
}

TEST_F(DestroyObject, DeferredDestroyWithADelayWaitsForTheClock)
{
    Nuvex::Component* camera = Attach(*m_Thing, TypeOf<::Camera>());
    const int32_t id = camera->GetInstanceID();
    Scripting::DestroyObjectFromScripting(id, 1.5f);
    EXPECT_TRUE(camera->GetEnabled()) << "a positive delay disables nothing";
    m_Clock.NextFrame(1.0);
    m_DelayedCalls->Update(kRunDynamicFrameRate);
    EXPECT_TRUE(IsAlive(id));
    m_Clock.NextFrame(1.5);
    m_DelayedCalls->Update(kRunFixedFrameRate);
    EXPECT_FALSE(IsAlive(id));
}

TEST_F(DestroyObject, DeletingByInstanceIDSkipsMissingObjects)
{
    std::vector<int32_t> ids;
    for (int i = 0; i < 300; ++i)
        ids.push_back(i % 3 == 0 ? 12345678 : m_Scripts.AddScript(nullptr, "Loose")->GetInstanceID());
    DeleteObjectsByInstanceID(ids.data(), ids.size());
    EXPECT_EQ(Batches(), (std::vector<uint32_t>{256, 44}));
    for (int32_t id : ids)
        EXPECT_FALSE(IsAlive(id));
}
