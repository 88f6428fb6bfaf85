#include "Runtime/Threads/TaggedHead.h"
#include "Runtime/Threads/AtomicNode.h"
#include <gtest/gtest.h>
#include <atomic>
#include <thread>
#include <vector>

namespace
{
int ListLength(AtomicNode* list)
{
    int length = 0;
    for (; list != nullptr; list = list->Next())
        ++length;
    return length;
}
}

TEST(TaggedHead, ClearedHeadHoldsNoListAndTagZero)
{
    TaggedHead head;
    AtomicNode node{};
    head.Store(&node, 9);
    head.Clear();
    EXPECT_EQ(nullptr, head.LoadList());
    EXPECT_EQ(0u, head.LoadTag());
}

TEST(TaggedHead, LoadGivesWhatStoreSet)
{
    TaggedHead head;
    AtomicNode node{};
    head.Store(&node, 0xFFFFFFFF00000001ull);
    AtomicNode* list = nullptr;
    uint64_t tag = 0;
    head.Load(&list, &tag);
    EXPECT_EQ(&node, list);
    EXPECT_EQ(0xFFFFFFFF00000001ull, tag);
    EXPECT_EQ(&node, head.LoadList());
    EXPECT_EQ(0xFFFFFFFF00000001ull, head.LoadTag());
}

TEST(TaggedHead, PushIfTagLinksChainsInFrontWhileTheTagMatches)
{
    TaggedHead head;
    AtomicNode a{}, b{}, c{};
    head.Store(nullptr, 4);
    EXPECT_TRUE(head.PushIfTag(&a, &a, 4));
    b.SetNext(&c);
    EXPECT_TRUE(head.PushIfTag(&b, &c, 4));
    EXPECT_EQ(4u, head.LoadTag()) << "pushing leaves the tag alone";
    AtomicNode* list = head.LoadList();
    ASSERT_EQ(&b, list);
    EXPECT_EQ(&c, b.Next());
    EXPECT_EQ(&a, c.Next());
    EXPECT_EQ(nullptr, a.Next());
}

TEST(TaggedHead, PushIfTagWithStaleTagAnswersFalseAndLeavesTheList)
{
    TaggedHead head;
    AtomicNode a{}, b{};
    head.Store(&a, 6);
    EXPECT_FALSE(head.PushIfTag(&b, &b, 4));
    EXPECT_EQ(&a, head.LoadList());
    EXPECT_EQ(6u, head.LoadTag());
}

TEST(TaggedHead, ExchangeListForTagTakesTheListAndSetsTheTag)
{
    TaggedHead head;
    AtomicNode a{};
    head.Store(&a, 3);
    EXPECT_EQ(&a, head.ExchangeListForTag(5));
    EXPECT_EQ(nullptr, head.LoadList());
    EXPECT_EQ(5u, head.LoadTag());
    EXPECT_EQ(nullptr, head.ExchangeListForTag(7));
    EXPECT_EQ(7u, head.LoadTag());
}

TEST(TaggedHead, TakeIfUnchangedTakesOnlyTheExactWord)
{
    AtomicNode a{}, b{};
    struct Case
    {
        AtomicNode* list;
        uint64_t tag;
        bool taken;
    };
    const Case cases[] = {
        {&a, 10, true},
        {&b, 10, false}, // another list
        {&a, 11, false}, // another tag
        {nullptr, 10, false},
    };
    for (const Case& c : cases)
    {
        TaggedHead head;
        head.Store(&a, 10);
        AtomicNode* result = head.TakeIfUnchanged(c.list, c.tag);
        AtomicNode* list = nullptr;
        uint64_t tag = 0;
        head.Load(&list, &tag);
        if (c.taken)
        {
            EXPECT_EQ(&a, result);
            EXPECT_EQ(nullptr, list);
            EXPECT_EQ(11u, tag);
        }
        else
        {
            EXPECT_EQ(nullptr, result);
            EXPECT_EQ(&a, list);
            EXPECT_EQ(10u, tag);
        }
    }
}

// Pushers attach nodes while the tag is 0; one exchange takes the list and
// moves the tag on. Every push that answered true must be in the taken list,
// and none may land after it.
TEST(TaggedHead, NoPushAttachesAfterTheListWasTaken)
{
    const int kThreads = 4;
    const int kNodesPerThread = 2000;
    TaggedHead head;
    std::vector<std::vector<AtomicNode>> nodes(kThreads, std::vector<AtomicNode>(kNodesPerThread));
    std::atomic<int> pushed{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
    {
        threads.emplace_back([&, t] {
            for (AtomicNode& node : nodes[t])
            {
                if (!head.PushIfTag(&node, &node, 0))
                    return;
                pushed.fetch_add(1);
            }
        });
    }
    while (pushed.load() < 200)
        std::this_thread::yield();
    AtomicNode* taken = head.ExchangeListForTag(2);
    for (std::thread& t : threads)
        t.join();

    EXPECT_EQ(pushed.load(), ListLength(taken));
    EXPECT_EQ(nullptr, head.LoadList());
    EXPECT_EQ(2u, head.LoadTag());
}
