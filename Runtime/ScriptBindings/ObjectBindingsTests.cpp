#include "Runtime/ScriptBindings/ObjectBindings.h"
#include <gtest/gtest.h>
#include "Runtime/ScriptBindings/BindingTestFixture.h"
#include <cmath>
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/ScriptBindings/SceneBindings.h"
#include "Runtime/ScriptBindings/TransformBindings.h"
#include "Runtime/Transform/SceneRootList.h"

using namespace bindingtests;
namespace BT = BindingTest;

namespace
{
class ObjectBindings : public BindingFixture
{
protected:
    static std::string Text(ScriptingStringPtr text) { return text != nullptr ? ScriptingStringToUtf8(text) : "<null>"; }
    static ScriptingObjectPtr T(GameObject* go) { return Wrap(&TransformOf(*go)); }
};
} // namespace

TEST_F(ObjectBindings, DestroyFormsAndTheInstanceIDOffset)
{
    GameObject* later = MakeGameObject("Later");
    const int32_t laterID = later->GetInstanceID();
    Object_Bindings::Destroy(Wrap(later), 2.5f);
    EXPECT_TRUE(IsAlive(laterID));
    for (int i = 0; i < 100; ++i)
        RunFrame();
    EXPECT_TRUE(IsAlive(laterID)) << "alive after 2 seconds";
    EXPECT_TRUE(static_cast<GameObject*>(GetLoadedObjectByInstanceID(laterID))->IsSelfActive());
    for (int i = 0; i < 30; ++i)
        RunFrame();
    EXPECT_FALSE(IsAlive(laterID)) << "gone once the game time passed 2.5 seconds";

    for (int32_t flag : {0, 1})
    {
        GameObject* now = MakeGameObject("Now");
        const int32_t id = now->GetInstanceID();
        Object_Bindings::DestroyImmediate(Wrap(now), flag);
        EXPECT_FALSE(IsAlive(id)) << flag;
    }
    Object_Bindings::Destroy(nullptr, 0.0f);
    Object_Bindings::DestroyImmediate(DestroyedWrapper("Gone"), 1);

    GameObject* go = MakeGameObject("Id");
    EXPECT_EQ(*reinterpret_cast<int32_t*>(reinterpret_cast<char*>(go) + Object_Bindings::GetOffsetOfInstanceIDInCPlusPlusObject()),
              go->GetInstanceID());
    EXPECT_EQ(NativeOf(Object_Bindings::FindObjectFromInstanceID(go->GetInstanceID())), go);
    EXPECT_EQ(Object_Bindings::FindObjectFromInstanceID(0), nullptr);
}

TEST_F(ObjectBindings, NamesTextFormsAndMissingObjects)
{
    GameObject* go = MakeGameObject("Ball");
    CodeBehaviour* script = Load<BT::Fielder>(go);
    EXPECT_EQ(Text(Object_Bindings::ToString(Wrap(go))), "Ball (NuvexEngine.GameObject)");
    EXPECT_EQ(Text(Object_Bindings::ToString(Wrap(script))), "Ball (Scripts.Fielder)");
    EXPECT_EQ(Text(Object_Bindings::ToString(DestroyedWrapper("Gone"))), "null");
    Object_Bindings::SetName(Wrap(go), ScriptingStringNew("Baseball"));
    EXPECT_EQ(Text(Object_Bindings::GetName(Wrap(go))), "Baseball");
    for (ScriptingObjectPtr missing : {static_cast<ScriptingObjectPtr>(nullptr), DestroyedWrapper("Gone")})
    {
        EXPECT_EQ(ClassOf(Raised([&] { Object_Bindings::GetName(missing); })), "NullReferenceException");
        EXPECT_EQ(ClassOf(Raised([&] { Object_Bindings::Internal_CloneSingle(missing); })), "NullReferenceException");
        EXPECT_EQ(ClassOf(Raised([&] { Object_Bindings::DontDestroyOnLoad(missing); })), "NullReferenceException");
    }
}

TEST_F(ObjectBindings, ClonesAreNamedAndPlaced)
{
    GameObject* ball = MakeGameObject("Ball");
    TransformOf(*ball).SetPosition(Vector3f(1, 0, 0));
    ScriptingObjectPtr clone = Object_Bindings::Internal_CloneSingle(Wrap(ball));
    EXPECT_EQ(NameOf(clone), "Ball(Clone)");
    EXPECT_EQ(NameOf(Object_Bindings::Internal_CloneSingle(clone)), "Ball(Clone)(Clone)");

    GameObject* hand = MakeGameObject("Hand");
    TransformOf(*hand).SetPosition(Vector3f(10, 0, 0));
    for (int32_t keep : {1, 0})
    {
        GameObject* copy = static_cast<GameObject*>(NativeOf(Object_Bindings::Internal_CloneSingleWithParent(Wrap(ball), T(hand), keep)));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(TransformOf(*copy).GetParent(), &TransformOf(*hand));
        EXPECT_NEAR(TransformOf(*copy).GetPosition().x, keep ? 1.0f : 11.0f, 1e-4f) << keep;
    }
    EXPECT_EQ(ClassOf(Raised([&] { Object_Bindings::Internal_CloneSingleWithParent(Wrap(ball), nullptr, 1); })),
              "NullReferenceException");

    const Vector3f position(0, 5, 0);
    const Quaternionf rotation = Quaternionf::identity;
    GameObject* placed = static_cast<GameObject*>(NativeOf(Object_Bindings::Internal_InstantiateSingle_Injected(Wrap(ball), &position, &rotation)));
    ASSERT_NE(placed, nullptr);
    EXPECT_NEAR(TransformOf(*placed).GetPosition().y, 5.0f, 1e-5f);
}

TEST_F(ObjectBindings, DontDestroyOnLoadWarnsForChildren)
{
    GameObject* root = MakeGameObject("Root");
    GameObject* child = MakeGameObject("Child");
    Parent(*child, *root);
    Object_Bindings::DontDestroyOnLoad(T(child));
    EXPECT_EQ(m_Log.Count("DontDestroyOnLoad only work for root GameObjects or components on root GameObjects."), 1);
    m_Log.Clear();
    Object_Bindings::DontDestroyOnLoad(Wrap(root));
    EXPECT_EQ(m_Log.Count("DontDestroyOnLoad only work for root GameObjects or components on root GameObjects."), 0);
}

TEST_F(ObjectBindings, FindObjectsOfTypeKeepsActiveSceneObjects)
{
    GameObject* on = MakeGameObject("On");
    GameObject* off = MakeGameObject("Off");
    Load<BT::Umpire>(on);
    Load<BT::Umpire>(off);
    off->SetActive(false);
    ScriptingArrayPtr found = Object_Bindings::FindObjectsOfType(TypeObjectOf<BT::Umpire>());
    EXPECT_EQ(NamesIn(found), (std::vector<std::string>{"On"}));
}

TEST_F(ObjectBindings, ParentsSiblingsAndChildren)
{
    GameObject* team = MakeGameObject("Team");
    GameObject* a = MakeGameObject("A");
    GameObject* b = MakeGameObject("B");
    GameObject* c = MakeGameObject("C");
    GameObject* d = MakeGameObject("D");
    for (GameObject* member : {a, b, c, d})
        Parent(*member, *team);
    Transform_Bindings::SetAsLastSibling(T(a));
    EXPECT_EQ(Transform_Bindings::GetSiblingIndex(T(a)), 3);
    Transform_Bindings::SetSiblingIndex(T(a), 0);
    Transform_Bindings::SetSiblingIndex(T(a), -1);
    EXPECT_EQ(Transform_Bindings::GetSiblingIndex(T(a)), 3) << "negative is last, not first";
    Transform_Bindings::SetAsFirstSibling(T(a));
    EXPECT_EQ(Transform_Bindings::GetSiblingIndex(T(a)), 0);
    EXPECT_EQ(Transform_Bindings::GetSiblingIndex(T(team)), 0) << "a root";
    EXPECT_EQ(Transform_Bindings::get_childCount(T(team)), 4);

    for (int32_t bad : {-1, 4})
        EXPECT_EQ(ScriptingExceptionGetMessage(Raised([&] { Transform_Bindings::GetChild(T(team), bad); })), "Transform child out of bounds");
    EXPECT_EQ(NativeOf(Transform_Bindings::GetRoot(T(b))), &TransformOf(*team));
    EXPECT_EQ(NativeOf(Transform_Bindings::GetParent(T(b))), &TransformOf(*team));
    EXPECT_TRUE(Transform_Bindings::IsChildOf(T(b), T(b)));
    EXPECT_FALSE(Transform_Bindings::IsChildOf(T(team), T(b)));

    TransformOf(*team).SetPosition(Vector3f(10, 0, 0));
    TransformOf(*b).SetPosition(Vector3f(1, 0, 0));
    Transform_Bindings::SetParent(T(b), nullptr, 0);
    EXPECT_NEAR(TransformOf(*b).GetPosition().x, -9.0f, 1e-4f) << "local values kept";
    Transform_Bindings::SetParent(T(b), T(team), 1);
    EXPECT_NEAR(TransformOf(*b).GetPosition().x, -9.0f, 1e-4f) << "world pose kept";
    Transform_Bindings::SetParent(T(team), T(b), 1);
    EXPECT_EQ(TransformOf(*team).GetParent(), nullptr) << "a parent inside the subtree is refused";
}

TEST_F(ObjectBindings, RelativePathSearch)
{
    GameObject* root = MakeGameObject("Root");
    GameObject* firstA = MakeGameObject("A");
    GameObject* secondA = MakeGameObject("A");
    GameObject* b = MakeGameObject("B");
    Parent(*firstA, *root);
    Parent(*secondA, *root);
    Parent(*b, *secondA);
    auto find = [&](GameObject* from, const char* path, int32_t activeOnly) {
        return NativeOf(Transform_Bindings::FindRelativeTransformWithPath(T(from), ScriptingStringNew(path), activeOnly));
    };
    EXPECT_EQ(find(root, "A/B", 0), &TransformOf(*b)) << "the next child of the same name is tried";
    EXPECT_EQ(find(root, "", 0), &TransformOf(*root));
    EXPECT_EQ(find(b, "..", 0), &TransformOf(*secondA));
    EXPECT_EQ(find(b, "../..", 0), &TransformOf(*root));
    EXPECT_EQ(find(root, "..", 0), nullptr);
    EXPECT_EQ(find(root, "../A", 0), nullptr);
    EXPECT_EQ(find(root, "a/B", 0), nullptr) << "case matters";

    b->SetActive(false);
    EXPECT_EQ(find(root, "A/B", 1), &TransformOf(*b)) << "the active filter applies to the first segment only";
    secondA->SetActive(false);
    EXPECT_EQ(find(root, "A/B", 1), nullptr) << "an inactive first segment is skipped";
}

namespace
{
// A scene manager whose scene kept across loads is a test scene.
class ObjectBindingsKeptScene : public ISceneManager
{
public:
    NuvexScene* GetDontDestroyOnLoadScene() override { return transformtests::FakeSceneManager::AsScene(&kept); }
    transformtests::FakeScene kept;
};
} // namespace

TEST_F(ObjectBindings, DontDestroyOnLoadMovesARootIntoTheKeptScene)
{
    ObjectBindingsKeptScene scenes;
    SetSceneManager(&scenes);
    GameObject* root = MakeGameObject("Manager");
    CodeBehaviour* script = Load<BT::Umpire>(root);
    Object_Bindings::DontDestroyOnLoad(Wrap(script));
    SetSceneManager(nullptr);
    NuvexScene* kept = transformtests::FakeSceneManager::AsScene(&scenes.kept);
    ASSERT_EQ(SceneRootCount(kept), 1) << "a component's game object moves";
    EXPECT_EQ(GetSceneRoot(kept, 0), &TransformOf(*root));
    EXPECT_EQ(TransformOf(*root).GetOwningScene(), kept);
}

TEST_F(ObjectBindings, CloningUnderAParentTellsTheParentsScripts)
{
    GameObject* hand = MakeGameObject("Hand");
    Load<BT::Umpire>(hand);
    GameObject* ball = MakeGameObject("Ball");
    BT::Received().clear();
    Object_Bindings::Internal_CloneSingleWithParent(Wrap(ball), T(hand), 0);
    EXPECT_EQ(BT::Received(), (std::vector<std::string>{"Hand.OnTransformChildrenChanged"}));
}

TEST_F(ObjectBindings, LookAtAndItsFallbacks)
{
    GameObject* go = MakeGameObject("Camera");
    auto forward = [&] { return RotateVectorByQuat(TransformOf(*go).GetRotation(), Vector3f::zAxis); };
    const Vector3f up(0, 1, 0);
    struct Case
    {
        Vector3f target;
        Vector3f expectedForward;
        const char* what;
    };
    const Case cases[] = {
        {Vector3f(0, 0, -5), Vector3f(0, 0, -1), "an ordinary look rotation"},
        {Vector3f(0, 5, 0), Vector3f(0, 1, 0), "parallel to up: turned from +z onto the direction"},
        {Vector3f(0, 0.000001f, 0), Vector3f(0, 1, 0), "too close: unchanged"},
    };
    for (const Case& c : cases)
    {
        Transform_Bindings::Internal_LookAt_Injected(T(go), &c.target, &up);
        const Vector3f f = forward();
        EXPECT_NEAR(f.x, c.expectedForward.x, 1e-4f) << c.what;
        EXPECT_NEAR(f.y, c.expectedForward.y, 1e-4f) << c.what;
        EXPECT_NEAR(f.z, c.expectedForward.z, 1e-4f) << c.what;
    }
}

TEST_F(ObjectBindings, ValueBindingsReadAndWriteTheTransform)
{
    GameObject* parent = MakeGameObject("Parent");
    GameObject* go = MakeGameObject("Child");
    Parent(*go, *parent);
    const Vector3f parentPosition(10, 0, 0);
    const Vector3f scale(2, 2, 2);
    Transform_Bindings::set_position_Injected(T(parent), &parentPosition);
    Transform_Bindings::set_localScale_Injected(T(parent), &scale);
    const Vector3f local(1, 0, 0);
    Transform_Bindings::set_localPosition_Injected(T(go), &local);
    const Quaternionf turned = EulerToQuaternion(Vector3f(0, 1.5707963f, 0), kOrderZXY);
    Transform_Bindings::set_localRotation_Injected(T(go), &turned);

    Vector3f out;
    Transform_Bindings::get_position_Injected(T(go), &out);
    EXPECT_NEAR(out.x, 12.0f, 1e-4f);
    Transform_Bindings::get_localPosition_Injected(T(go), &out);
    EXPECT_NEAR(out.x, 1.0f, 1e-5f);
    Transform_Bindings::get_lossyScale_Injected(T(go), &out);
    EXPECT_NEAR(out.y, 2.0f, 1e-4f);
    Transform_Bindings::get_localScale_Injected(T(go), &out);
    EXPECT_NEAR(out.y, 1.0f, 1e-5f);
    Quaternionf rotation;
    Transform_Bindings::get_rotation_Injected(T(go), &rotation);
    Quaternionf localRotation;
    Transform_Bindings::get_localRotation_Injected(T(go), &localRotation);
    EXPECT_NEAR(std::abs(Dot(rotation, localRotation)), 1.0f, 1e-4f) << "the parent is not turned";
    Transform_Bindings::set_rotation_Injected(T(go), &turned);

    const Vector3f point(1, 0, 0);
    Transform_Bindings::TransformPoint_Injected(T(go), &point, &out);
    Vector3f back;
    Transform_Bindings::InverseTransformPoint_Injected(T(go), &out, &back);
    EXPECT_NEAR(back.x, 1.0f, 1e-4f);
    Transform_Bindings::TransformDirection_Injected(T(go), &point, &out);
    EXPECT_NEAR(Magnitude(out), 1.0f, 1e-4f) << "directions ignore scale";

    Matrix4x4f toWorld;
    Matrix4x4f toLocal;
    Transform_Bindings::get_localToWorldMatrix_Injected(T(go), &toWorld);
    Transform_Bindings::get_worldToLocalMatrix_Injected(T(go), &toLocal);
    const Vector3f there = toWorld.MultiplyPoint3(point);
    const Vector3f here = toLocal.MultiplyPoint3(there);
    EXPECT_NEAR(here.x, 1.0f, 1e-4f);

    Object_Bindings::set_hideFlags(Wrap(go), 2);
    EXPECT_EQ(go->GetHideFlags(), 2);
}

TEST_F(ObjectBindings, SetParentRefusesWhileTheParentIsBeingDeactivated)
{
    GameObject* dugout = MakeGameObject("Dugout");
    Load<ScriptComponentTest::Recorder>(dugout);
    GameObject* player = MakeGameObject("Player");
    ScriptingObjectPtr playerTransform = T(player);
    ScriptingObjectPtr dugoutTransform = T(dugout);
    ScriptComponentTest::Actions()["Dugout.OnDisable"] = [&] { Transform_Bindings::SetParent(playerTransform, dugoutTransform, 1); };
    m_Log.Clear();
    dugout->SetActive(false);
    EXPECT_EQ(m_Log.Count("Cannot change GameObject hierarchy while activating or deactivating the parent."), 1);
    EXPECT_EQ(TransformOf(*player).GetParent(), nullptr);
}
