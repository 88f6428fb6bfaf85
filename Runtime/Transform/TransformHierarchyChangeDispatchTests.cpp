#include "Runtime/Transform/TransformHierarchyChangeDispatch.h"
#include "Runtime/Transform/TransformTestFixture.h"

using namespace transformtests;

namespace
{
// What the test systems were told: one string per call, "system:name,name".
std::vector<std::string>& Calls()
{
    static std::vector<std::string> s_Calls;
    return s_Calls;
}

template<int Id>
void Record(const TransformAccess* entries, uint32_t count)
{
    std::string call = std::to_string(Id) + ":";
    for (uint32_t i = 0; i < count; ++i)
        call += std::string(i == 0 ? "" : ",") + entries[i].hierarchy->transforms[entries[i].index]->GetName();
    Calls().push_back(call);
}

class TransformHierarchyChangeDispatchTest : public TransformTest
{
protected:
    void SetUp() override
    {
        TransformTest::SetUp();
        Calls().clear();
    }
    static void Interest(Transform* t, int32_t system)
    {
        const TransformAccess a = t->GetTransformAccess();
        HierarchyDispatch().SetSystemInterested(*a.hierarchy, a.index, system, true);
    }
    static void InterestInSubtree(Transform* t, int32_t system)
    {
        Interest(t, system);
        for (int32_t i = 0; i < t->GetChildrenCount(); ++i)
            InterestInSubtree(t->GetChild(i), system);
    }
};
} // namespace

TEST_F(TransformHierarchyChangeDispatchTest, RegistersUpTo31Systems)
{
    int registered = 0;
    while (HierarchyDispatch().RegisterSystem("system", kHierarchyEventDestroyed, &Record<0>) >= 0)
        ++registered;
    // The rect transform and the access-array registry hold three.
    EXPECT_EQ(registered, 28);
    EXPECT_EQ(m_Log.Count("TransformHierarchyChangeDispatch only supports up to 31 systems"), 1);
    int32_t handle = 10;
    HierarchyDispatch().UnregisterSystem(handle);
    EXPECT_EQ(handle, -1);
    EXPECT_EQ(HierarchyDispatch().RegisterSystem("again", kHierarchyEventChildrenChanged, &Record<1>), 10);
    EXPECT_STREQ(HierarchyDispatch().GetSystemName(10), "again");
}

TEST_F(TransformHierarchyChangeDispatchTest, AnEntryWithoutEventsIsRefused)
{
    EXPECT_EQ(HierarchyDispatch().RegisterSystem("nothing", 0, &Record<0>), -1);
    EXPECT_EQ(HierarchyDispatch().RegisterSystem("no callback", kHierarchyEventDestroyed, nullptr), -1);
}

TEST_F(TransformHierarchyChangeDispatchTest, AFailedHandleSetsNoBits)
{
    Transform* t = MakeTransform("t");
    const TransformAccess a = t->GetTransformAccess();
    const uint32_t before = a.hierarchy->hierarchySystemInterest[a.index];
    HierarchyDispatch().SetSystemInterested(*a.hierarchy, a.index, -1, true);
    HierarchyDispatch().SetSystemInterested(*a.hierarchy, a.index, 31, true);
    EXPECT_EQ(a.hierarchy->hierarchySystemInterest[a.index], before);
    EXPECT_FALSE(HierarchyDispatch().IsSystemInterested(*a.hierarchy, a.index, -1));
}

TEST_F(TransformHierarchyChangeDispatchTest, DispatchReachesInterestedSlotsOfMatchingSystems)
{
    const int32_t destroyed = HierarchyDispatch().RegisterSystem("destroyed", kHierarchyEventDestroyed, &Record<1>);
    const int32_t children = HierarchyDispatch().RegisterSystem("children", kHierarchyEventChildrenChanged, &Record<2>);
    Transform* root = MakeTransform("root");
    Transform* a = MakeTransform("a", root);
    Transform* a1 = MakeTransform("a1", a);
    Transform* b = MakeTransform("b", root);
    Interest(root, destroyed);
    Interest(a1, destroyed);
    Interest(b, destroyed);
    InterestInSubtree(root, children);
    const TransformAccess ra = root->GetTransformAccess();
    const TransformAccess a1a = a1->GetTransformAccess();

    HierarchyDispatch().DispatchSubtree(*ra.hierarchy, ra.index, kHierarchyEventDestroyed);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"1:root,a1,b"}));
    Calls().clear();
    HierarchyDispatch().DispatchSelfAndAncestors(*a1a.hierarchy, a1a.index, kHierarchyEventChildrenChanged);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"2:a1,a,root"}));
    Calls().clear();
    HierarchyDispatch().DispatchSelf(*a1a.hierarchy, a1a.index, kHierarchyEventDestroyed | kHierarchyEventChildrenChanged);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"1:a1", "2:a1"}));
    Calls().clear();
    const TransformAccess aa = a->GetTransformAccess();
    HierarchyDispatch().DispatchSelf(*aa.hierarchy, aa.index, kHierarchyEventDestroyed);
    EXPECT_TRUE(Calls().empty()) << "a did not ask for the destroyed system";
}

TEST_F(TransformHierarchyChangeDispatchTest, LongAncestorChainsAreDeliveredWhole)
{
    const int32_t s = HierarchyDispatch().RegisterSystem("children", kHierarchyEventChildrenChanged, &Record<3>);
    Transform* t = MakeTransform("n");
    Interest(t, s);
    for (int i = 0; i < 200; ++i)
    {
        t = MakeTransform("n", t);
        Interest(t, s);
    }
    const TransformAccess a = t->GetTransformAccess();
    Calls().clear();
    HierarchyDispatch().DispatchSelfAndAncestors(*a.hierarchy, a.index, kHierarchyEventChildrenChanged);
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(std::count(Calls()[0].begin(), Calls()[0].end(), ','), 200) << "201 entries, past the stack's 124";
}

TEST_F(TransformHierarchyChangeDispatchTest, ReparentingAnnouncesParentAndStorageChanges)
{
    const int32_t parentChanged = HierarchyDispatch().RegisterSystem("parent", kHierarchyEventParentChanged, &Record<4>);
    const int32_t storage = HierarchyDispatch().RegisterSystem("storage", kHierarchyEventStorageChanged, &Record<5>);
    const int32_t children = HierarchyDispatch().RegisterSystem("children", kHierarchyEventChildrenChanged, &Record<6>);
    Transform* p = MakeTransform("p");
    Transform* q = MakeTransform("q", p);
    Transform* t = MakeTransform("t", p);
    Transform* u = MakeTransform("u", t);
    Transform* other = MakeTransform("other");
    for (Transform* x : {p, q, t, u, other})
    {
        Interest(x, parentChanged);
        Interest(x, storage);
        Interest(x, children);
    }
    Calls().clear();
    ASSERT_TRUE(t->SetParent(q));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"4:t,u", "6:p", "6:q,p"})) << "within one block: event 4 only";

    Calls().clear();
    ASSERT_TRUE(t->SetParent(other));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"5:other", "4:t,u", "5:t,u", "6:q,p", "6:other"}))
        << "the receiving block grew (1 for its tree); into another block: 4 and 1; the interest moved with the slots";

    Calls().clear();
    ASSERT_TRUE(t->SetParent(nullptr));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"4:t,u", "5:t,u", "6:other"}));
}
