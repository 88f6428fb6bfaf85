#include "ScriptApi/Core/Transform.h"
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include "ScriptApi/Core/EngineObjectTestFixture.h"

using engineobjecttests::EngineObjectFixture;
using ScriptApiTestSupport::RaisedBy;

namespace
{
namespace TransformTestsApi = NuvexEngine;

class ScriptTransform : public EngineObjectFixture
{
protected:
    static void ExpectNear(const TransformTestsApi::Vector3& actual, const TransformTestsApi::Vector3& expected, const char* what)
    {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
        EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
    }
    // A root with the children named, in order.
    TransformTestsApi::Transform* MakeFamily(const char* rootName, std::initializer_list<const char*> children)
    {
        GameObject* root = MakeGameObject(rootName);
        for (const char* name : children)
            Parent(*MakeGameObject(name), *root);
        return ScriptTransformOf(root);
    }
    static std::string NameOf(TransformTestsApi::Object* object)
    {
        return object != nullptr ? ScriptApiTestSupport::Utf8(object->get_name()) : "null";
    }
};
}  // namespace

TEST_F(ScriptTransform, ValuesGoThroughTheEngineAndDerivedMembersFollow)
{
    TransformTestsApi::Transform* parent = ScriptTransformOf(MakeGameObject("Parent"));
    TransformTestsApi::Transform* child = ScriptTransformOf(MakeGameObject("Child"));
    child->set_parent(parent);
    EXPECT_EQ(child->get_parent(), parent);
    parent->set_position(TransformTestsApi::Vector3(10, 0, 0));
    parent->set_localScale(TransformTestsApi::Vector3(2, 2, 2));
    child->set_localPosition(TransformTestsApi::Vector3(1, 0, 0));
    ExpectNear(child->get_position(), TransformTestsApi::Vector3(12, 0, 0), "world position through the scaled parent");
    ExpectNear(child->get_lossyScale(), TransformTestsApi::Vector3(2, 2, 2), "lossy scale");
    ExpectNear(child->get_localScale(), TransformTestsApi::Vector3(1, 1, 1), "local scale");

    child->set_eulerAngles(TransformTestsApi::Vector3(0, 90, 0));
    ExpectNear(child->get_forward(), TransformTestsApi::Vector3(1, 0, 0), "forward turned onto +x");
    ExpectNear(child->get_right(), TransformTestsApi::Vector3(0, 0, -1), "right");
    ExpectNear(child->get_up(), TransformTestsApi::Vector3(0, 1, 0), "up");
    EXPECT_NEAR(child->get_eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_NEAR(child->get_localEulerAngles().y, 90.0f, 1e-3f);
    child->set_localEulerAngles(TransformTestsApi::Vector3(0, 0, 0));
    EXPECT_NEAR(child->get_localRotation().w, 1.0f, 1e-5f);

    const TransformTestsApi::Vector3 there = child->TransformPoint(TransformTestsApi::Vector3(1, 0, 0));
    ExpectNear(there, TransformTestsApi::Vector3(14, 0, 0), "point through parent scale");
    ExpectNear(child->InverseTransformPoint(there), TransformTestsApi::Vector3(1, 0, 0), "and back");
    ExpectNear(child->get_localToWorldMatrix().MultiplyPoint(TransformTestsApi::Vector3(1, 0, 0)), there, "matrix agrees");
    ExpectNear(child->get_worldToLocalMatrix().MultiplyPoint(there), TransformTestsApi::Vector3(1, 0, 0), "inverse matrix agrees");
    ExpectNear(child->TransformDirection(TransformTestsApi::Vector3(1, 0, 0)), TransformTestsApi::Vector3(1, 0, 0), "directions ignore scale");
}

TEST_F(ScriptTransform, TranslateAndRotateReadTheirSpaceDifferently)
{
    TransformTestsApi::Transform* t = ScriptTransformOf(MakeGameObject("Runner"));
    struct Case
    {
        int32_t space;
        TransformTestsApi::Vector3 moved;
        const char* what;
    };
    const Case cases[] = {
        {0, TransformTestsApi::Vector3(0, 0, 1), "World adds as given"},
        {1, TransformTestsApi::Vector3(1, 0, 0), "Self turns by the rotation"},
        {7, TransformTestsApi::Vector3(1, 0, 0), "any non-zero value is Self"},
    };
    for (const Case& c : cases)
    {
        t->set_position(TransformTestsApi::Vector3(0, 0, 0));
        t->set_rotation(TransformTestsApi::Quaternion::Euler(0, 90, 0));
        t->Translate(TransformTestsApi::Vector3(0, 0, 1), static_cast<TransformTestsApi::Space>(c.space));
        ExpectNear(t->get_position(), c.moved, c.what);
    }
    t->set_position(TransformTestsApi::Vector3(0, 0, 0));
    t->Translate(TransformTestsApi::Vector3(0, 0, 1));
    ExpectNear(t->get_position(), TransformTestsApi::Vector3(1, 0, 0), "the short form is Self");

    // Turned 90 degrees about x first: a turn about the local y is a turn
    // about the world -z... while a world turn stays about the world y.
    struct RotateCase
    {
        int32_t space;
        TransformTestsApi::Vector3 forward;
        const char* what;
    };
    const RotateCase rotations[] = {
        {1, TransformTestsApi::Vector3(1, 0, 0), "Self: about the local y"},
        {0, TransformTestsApi::Vector3(0, -1, 0), "World: about the world y"},
        {5, TransformTestsApi::Vector3(0, -1, 0), "any value but 1 is World"},
    };
    for (const RotateCase& c : rotations)
    {
        t->set_rotation(TransformTestsApi::Quaternion::Euler(90, 0, 0));
        t->Rotate(TransformTestsApi::Vector3(0, 90, 0), static_cast<TransformTestsApi::Space>(c.space));
        const TransformTestsApi::Vector3 f = t->get_forward();
        EXPECT_NEAR(std::fabs(f.x), std::fabs(c.forward.x), 1e-4f) << c.what;
        EXPECT_NEAR(f.y, c.forward.y, 1e-4f) << c.what;
    }
}

TEST_F(ScriptTransform, LookAtTurnsTowardsALiveTargetOnly)
{
    TransformTestsApi::Transform* t = ScriptTransformOf(MakeGameObject("Looker"));
    TransformTestsApi::Transform* target = ScriptTransformOf(MakeGameObject("Target"));
    target->set_position(TransformTestsApi::Vector3(5, 0, 0));
    t->LookAt(target);
    ExpectNear(t->get_forward(), TransformTestsApi::Vector3(1, 0, 0), "towards the target");
    t->LookAt(static_cast<TransformTestsApi::Transform*>(nullptr));
    t->LookAt(DestroyedTransform("Gone"));
    ExpectNear(t->get_forward(), TransformTestsApi::Vector3(1, 0, 0), "null and destroyed targets change nothing");
    t->LookAt(TransformTestsApi::Vector3(0, 0, -3));
    ExpectNear(t->get_forward(), TransformTestsApi::Vector3(0, 0, -1), "towards a point");
}

TEST_F(ScriptTransform, HierarchyChildrenAndSiblings)
{
    TransformTestsApi::Transform* root = MakeFamily("Root", {"A", "B", "C"});
    EXPECT_EQ(root->get_childCount(), 3);
    EXPECT_EQ(root->get_root(), root);
    EXPECT_EQ(root->GetSiblingIndex(), 0);
    TransformTestsApi::Transform* c = root->GetChild(2);
    EXPECT_EQ(NameOf(c), "C");
    EXPECT_EQ(c->get_root(), root);
    EXPECT_TRUE(c->IsChildOf(root));
    EXPECT_TRUE(c->IsChildOf(c));
    EXPECT_FALSE(root->IsChildOf(c));
    c->SetAsFirstSibling();
    EXPECT_EQ(c->GetSiblingIndex(), 0);
    c->SetAsLastSibling();
    EXPECT_EQ(c->GetSiblingIndex(), 2);
    c->SetSiblingIndex(1);
    EXPECT_EQ(NameOf(root->GetChild(1)), "C");

    EXPECT_EQ(RaisedBy([&] { root->GetChild(3); }), "NuvexException: Transform child out of bounds");
    EXPECT_EQ(RaisedBy([&] { root->GetChild(-1); }), "NuvexException: Transform child out of bounds");
    EXPECT_EQ(RaisedBy([&] { c->IsChildOf(nullptr); }), "ArgumentNullException: Value cannot be null. (parent)");

    TransformTestsApi::Transform* a = root->GetChild(0);
    a->SetParent(c, false);
    EXPECT_EQ(a->get_parent(), c);
    root->set_parentInternal(a);
    EXPECT_EQ(root->get_parent(), nullptr) << "a transform cannot go under its own descendant";
    a->SetParent(nullptr);
    EXPECT_EQ(a->get_parentInternal(), nullptr);
    EXPECT_EQ(RaisedBy([&] { DestroyedTransform("Gone")->get_position(); }), "NullReferenceException: ");
}

TEST_F(ScriptTransform, EnumeratorWalksTheChildrenAsTheyAreNow)
{
    TransformTestsApi::Transform* root = MakeFamily("Root", {"A", "B", "C"});
    auto* enumerator = static_cast<TransformTestsApi::TransformEnumerator*>(root->GetEnumerator());
    EXPECT_EQ(RaisedBy([&] { enumerator->get_Current(); }), "NuvexException: Transform child out of bounds") << "before the first step";
    std::string seen;
    while (enumerator->MoveNext())
        seen += NameOf(static_cast<TransformTestsApi::Object*>(enumerator->get_Current()));
    EXPECT_EQ(seen, "ABC");
    EXPECT_EQ(RaisedBy([&] { enumerator->get_Current(); }), "NuvexException: Transform child out of bounds") << "after the last step";
    enumerator->Reset();
    ASSERT_TRUE(enumerator->MoveNext());
    EXPECT_EQ(NameOf(static_cast<TransformTestsApi::Object*>(enumerator->get_Current())), "A");
    enumerator->m_Outer = nullptr;
    EXPECT_EQ(RaisedBy([&] { enumerator->MoveNext(); }).rfind("NullReferenceException", 0), 0u);
}

TEST_F(ScriptTransform, FindFollowsRelativePaths)
{
    TransformTestsApi::Transform* root = MakeFamily("Root", {"a", "a", "x"});
    GameObject* b = MakeGameObject("b");
    b->GetComponentAtIndex(0);
    TransformOf(*b).SetParent(static_cast<::Transform*>(root->GetChild(1)->m_CachedPtr));
    TransformTestsApi::Transform* second = root->GetChild(1);
    TransformTestsApi::Transform* found = root->Find(ScriptingStringNew("a/b"));
    EXPECT_EQ(NameOf(found), "b");
    EXPECT_EQ(found->get_parent(), second) << "the later sibling of the same name is tried";
    EXPECT_EQ(root->Find(ScriptingStringNew("")), root);
    EXPECT_EQ(found->Find(ScriptingStringNew("..")), second);
    EXPECT_EQ(root->Find(ScriptingStringNew("A")), nullptr) << "names match exactly";
    EXPECT_EQ(root->Find(ScriptingStringNew("a/c")), nullptr);
    EXPECT_EQ(RaisedBy([&] { root->Find(nullptr); }), "ArgumentNullException: Value cannot be null. (n)");

    std::string deep;
    for (int i = 0; i < 2001; ++i)
        deep += i == 0 ? "x" : "/x";
    EXPECT_EQ(root->Find(ScriptingStringNew(deep.c_str())), nullptr) << "beyond 2000 levels";
}

TEST_F(ScriptTransform, SettingTheParentOfARectTransformWarnsOnce)
{
    TransformTestsApi::Transform* holder = ScriptTransformOf(MakeGameObject("Holder"));
    TransformTestsApi::RectTransform* panel = MakeRectObject("Panel");
    auto& logged = engineobjecttests::ScriptLogEntries();
    panel->set_parent(holder);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].type, TransformTestsApi::LogType::Warning);
    EXPECT_EQ(logged[0].context, panel) << "the transform is the context";
    EXPECT_EQ(panel->get_parent(), holder);

    logged.clear();
    panel->SetParent(nullptr, false);
    panel->set_parentInternal(holder);
    TransformTestsApi::Transform* plain = ScriptTransformOf(MakeGameObject("Plain"));
    plain->set_parent(holder);
    EXPECT_TRUE(logged.empty()) << "SetParent, the internal parent and plain transforms log nothing";
}
