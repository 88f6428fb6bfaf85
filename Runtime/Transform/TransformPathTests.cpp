#include "Runtime/Transform/TransformPath.h"
#include "Runtime/Transform/TransformTestFixture.h"

using namespace transformtests;

namespace
{
class TransformPathTest : public TransformTest
{
};
} // namespace

TEST_F(TransformPathTest, RelativePathsWalkDownByName)
{
    Transform* root = MakeTransform("root");
    Transform* a = MakeTransform("a", root);
    Transform* b = MakeTransform("b", a);
    Transform* x = MakeTransform("x", root);
    struct Case
    {
        Transform* from;
        const char* path;
        Transform* expected;
    };
    const Case cases[] = {
        {root, "", root},
        {root, "a", a},
        {root, "a/b", b},
        {root, "b", nullptr},
        {root, "a/b/c", nullptr},
        {b, "..", a},
        {b, "../..", root},
        {a, "../x", x},
        {b, "../../x", x},
        {root, "..", nullptr},
        {root, "../a", nullptr},
        {root, "A", nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.from->FindRelativeTransformWithPath(c.path), c.expected) << c.from->GetName() << " + '" << c.path << "'";
}

TEST_F(TransformPathTest, TheFirstChildFromWhichTheRestResolvesWins)
{
    Transform* root = MakeTransform("root");
    MakeTransform("a", root);
    Transform* second = MakeTransform("a", root);
    Transform* b = MakeTransform("b", second);
    EXPECT_EQ(root->FindRelativeTransformWithPath("a/b"), b);
    EXPECT_EQ(root->FindRelativeTransformWithPath("a"), root->GetChild(0));
}

TEST_F(TransformPathTest, LeadingSlashStartsAtARootWithoutFather)
{
    Transform* holder = MakeTransform("holder");
    Transform* notRoot = MakeTransform("R", holder);
    MakeTransform("x", notRoot);
    EXPECT_EQ(holder->FindRelativeTransformWithPath("/R/x"), nullptr) << "an R with a father is no root";
    EXPECT_EQ(holder->FindRelativeTransformWithPath("/holder"), holder);

    Transform* r = MakeTransform("R");
    Transform* x = MakeTransform("x", r);
    EXPECT_EQ(holder->FindRelativeTransformWithPath("/R/x"), x);
    EXPECT_EQ(x->FindRelativeTransformWithPath("/R"), r);
}

TEST_F(TransformPathTest, ActiveOnlyFiltersTheFirstLevel)
{
    Transform* root = MakeTransform("root");
    Transform* hidden = MakeTransform("hidden", root);
    Transform* deep = MakeTransform("deep", hidden);
    Transform* inner = MakeTransform("inner", deep);
    hidden->GetGameObject().Deactivate(0);
    EXPECT_EQ(root->FindRelativeTransformWithPath("hidden", true), nullptr);
    EXPECT_EQ(root->FindRelativeTransformWithPath("hidden", false), hidden);
    EXPECT_EQ(hidden->FindRelativeTransformWithPath("deep/inner", false), inner);
    EXPECT_EQ(root->FindRelativeTransformWithPath("hidden/deep", false), deep) << "deeper levels are not filtered";
}

TEST_F(TransformPathTest, NestingBeyond2000FindsNothing)
{
    Transform* root = MakeTransform("root");
    Transform* t = root;
    for (int i = 0; i < 2001; ++i)
        t = MakeTransform("n", t);
    std::string path = "n";
    for (int i = 1; i < 2000; ++i)
        path += "/n";
    Transform* at2000 = root->FindRelativeTransformWithPath(path.c_str());
    ASSERT_NE(at2000, nullptr);
    EXPECT_EQ(at2000->GetDepth(), 2000);
    path += "/n";
    EXPECT_EQ(root->FindRelativeTransformWithPath(path.c_str()), nullptr) << "2001 nested steps";
}

TEST_F(TransformPathTest, PathsJoinNamesDownFromTheStop)
{
    Transform* root = MakeTransform("root");
    Transform* a = MakeTransform("a", root);
    Transform* b = MakeTransform("b", a);
    Transform* other = MakeTransform("other");
    EXPECT_STREQ(CalculateTransformPath(*b, root).c_str(), "a/b");
    EXPECT_STREQ(CalculateTransformPath(*b, nullptr).c_str(), "root/a/b");
    EXPECT_STREQ(CalculateTransformPath(*b, other).c_str(), "root/a/b") << "not an ancestor: up to the root";
    EXPECT_STREQ(CalculateTransformPath(*b, b).c_str(), "");
    EXPECT_EQ(root->FindRelativeTransformWithPath(CalculateTransformPath(*b, root).c_str()), b);
}
