#include "Runtime/Behaviour/BehaviourList.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace
{
// Nodes with no behaviour; tests tell them apart by address.
struct Nodes
{
    BehaviourListNode n[5];
};

std::vector<const BehaviourListNode*> Contents(BehaviourList& list)
{
    std::vector<const BehaviourListNode*> out;
    for (BehaviourListNode& node : list)
        out.push_back(&node);
    return out;
}

TEST(BehaviourList, PushBackAppendsAndMarksTheNodeAsListed)
{
    Nodes s;
    BehaviourList list;
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(s.n[0].IsInList());
    list.push_back(s.n[0]);
    list.push_back(s.n[1]);
    list.push_back(s.n[2]);
    EXPECT_EQ(Contents(list), (std::vector<const BehaviourListNode*>{&s.n[0], &s.n[1], &s.n[2]}));
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(&list.front(), &s.n[0]);
    EXPECT_TRUE(s.n[1].IsInList());

    s.n[1].RemoveFromList();
    EXPECT_FALSE(s.n[1].IsInList());
    EXPECT_EQ(s.n[1].next, nullptr) << "unlinking clears both links";
    EXPECT_EQ(Contents(list), (std::vector<const BehaviourListNode*>{&s.n[0], &s.n[2]}));
    s.n[1].RemoveFromList(); // a node in no list is left alone
}

TEST(BehaviourList, PushBackTakesANodeOutOfItsFormerList)
{
    Nodes s;
    BehaviourList a;
    BehaviourList b;
    a.push_back(s.n[0]);
    a.push_back(s.n[1]);
    b.push_back(s.n[2]);
    b.push_back(s.n[0]);
    EXPECT_EQ(Contents(a), (std::vector<const BehaviourListNode*>{&s.n[1]}));
    EXPECT_EQ(Contents(b), (std::vector<const BehaviourListNode*>{&s.n[2], &s.n[0]}));
    b.push_back(s.n[2]);
    EXPECT_EQ(Contents(b), (std::vector<const BehaviourListNode*>{&s.n[0], &s.n[2]})) << "re-adding moves to the end";
}

TEST(BehaviourList, SpliceBackMovesEveryNodeInOrder)
{
    Nodes s;
    BehaviourList live;
    BehaviourList pending;
    live.push_back(s.n[0]);
    pending.push_back(s.n[1]);
    pending.push_back(s.n[2]);
    live.splice_back(pending);
    EXPECT_TRUE(pending.empty());
    EXPECT_EQ(Contents(live), (std::vector<const BehaviourListNode*>{&s.n[0], &s.n[1], &s.n[2]}));

    BehaviourList empty;
    live.splice_back(empty);
    empty.splice_back(live);
    EXPECT_TRUE(live.empty());
    EXPECT_EQ(Contents(empty), (std::vector<const BehaviourListNode*>{&s.n[0], &s.n[1], &s.n[2]}));
}

TEST(BehaviourList, DestroyingAListOrANodeLeavesNoDanglingLink)
{
    Nodes s;
    {
        BehaviourList list;
        list.push_back(s.n[0]);
        list.push_back(s.n[1]);
    }
    EXPECT_FALSE(s.n[0].IsInList());
    EXPECT_FALSE(s.n[1].IsInList());

    BehaviourList list;
    list.push_back(s.n[0]);
    {
        auto temporary = std::make_unique<BehaviourListNode>();
        list.push_back(*temporary);
        list.push_back(s.n[1]);
    }
    EXPECT_EQ(Contents(list), (std::vector<const BehaviourListNode*>{&s.n[0], &s.n[1]}));
}

TEST(BehaviourList, SafeIteratorVisitsEveryNodeAndKeepsTheOrder)
{
    Nodes s;
    BehaviourList list;
    for (BehaviourListNode& node : s.n)
        list.push_back(node);
    std::vector<const BehaviourListNode*> visited;
    {
        BehaviourList::SafeIterator it(list);
        while (it.Next())
            visited.push_back(&it.Current());
    }
    const std::vector<const BehaviourListNode*> all{&s.n[0], &s.n[1], &s.n[2], &s.n[3], &s.n[4]};
    EXPECT_EQ(visited, all);
    EXPECT_EQ(Contents(list), all);
}

TEST(BehaviourList, SafeIteratorSurvivesRemovalsDuringTheWalk)
{
    Nodes s;
    BehaviourList list;
    for (BehaviourListNode& node : s.n)
        list.push_back(node);
    std::vector<const BehaviourListNode*> visited;
    {
        BehaviourList::SafeIterator it(list);
        while (it.Next())
        {
            visited.push_back(&it.Current());
            if (&it.Current() == &s.n[1])
            {
                it.Current().RemoveFromList(); // the current node
                s.n[3].RemoveFromList();       // a node not reached yet
            }
        }
    }
    EXPECT_EQ(visited, (std::vector<const BehaviourListNode*>{&s.n[0], &s.n[1], &s.n[2], &s.n[4]}));
    EXPECT_EQ(Contents(list), (std::vector<const BehaviourListNode*>{&s.n[0], &s.n[2], &s.n[4]}));
}

TEST(BehaviourList, SafeIteratorStoppedEarlyPutsTheRestBackInOrder)
{
    Nodes s;
    BehaviourList list;
    for (BehaviourListNode& node : s.n)
        list.push_back(node);
    {
        BehaviourList::SafeIterator it(list);
        ASSERT_TRUE(it.Next());
        ASSERT_TRUE(it.Next());
    }
    EXPECT_EQ(Contents(list), (std::vector<const BehaviourListNode*>{&s.n[0], &s.n[1], &s.n[2], &s.n[3], &s.n[4]}));
}
} // namespace
