#include "Runtime/Transform/SceneRootList.h"
#include "Runtime/Transform/TransformTestFixture.h"

using namespace transformtests;

namespace
{
class SceneRootListTest : public TransformTest
{
};
} // namespace

TEST_F(SceneRootListTest, ListsLinkAtTheHeadAndUnlinkAnywhere)
{
    FakeScene scene;
    NuvexScene* s = FakeSceneManager::AsScene(&scene);
    Transform* a = Make<Transform>();
    Transform* b = Make<Transform>();
    Transform* c = Make<Transform>();
    for (Transform* t : {a, b, c})
        AddToSceneRootList(s, *t);
    EXPECT_EQ(SceneRootCount(s), 3);
    EXPECT_EQ(GetSceneRoot(s, 0), c);
    EXPECT_EQ(GetSceneRoot(s, 2), a);
    EXPECT_EQ(GetSceneRoot(s, 3), nullptr);
    AddToSceneRootList(s, *b);
    EXPECT_EQ(SceneRootCount(s), 3) << "a listed transform is not linked twice";

    RemoveFromSceneRootList(*b);
    EXPECT_EQ(SceneRootCount(s), 2);
    EXPECT_EQ(GetSceneRoot(s, 0), c);
    EXPECT_EQ(GetSceneRoot(s, 1), a);
    EXPECT_EQ(b->GetOwningScene(), nullptr);
    EXPECT_FALSE(b->GetSceneRootListLink().IsInList());
    RemoveFromSceneRootList(*b);
    RemoveFromSceneRootList(*c);
    RemoveFromSceneRootList(*a);
    EXPECT_EQ(SceneRootCount(s), 0);
}

TEST_F(SceneRootListTest, WithoutSceneServicesNothingIsListed)
{
    SetTransformSceneServices(TransformSceneServices());
    Transform* t = MakeTransform("t");
    EXPECT_EQ(t->GetOwningScene(), nullptr);
    EXPECT_FALSE(t->GetSceneRootListLink().IsInList());
    EXPECT_EQ(SceneRootCount(nullptr), 0);
}
