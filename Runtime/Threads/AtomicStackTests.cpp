#include "Runtime/Threads/AtomicStack.h"
#include "Runtime/Threads/AtomicNode.h"
#include <gtest/gtest.h>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <thread>
#include <vector>

namespace
{
struct StackWithNodes
{
    AtomicStack* stack = CreateAtomicStack();
    AtomicNode a{}, b{}, c{}, x{};
    ~StackWithNodes() { DestroyAtomicStack(stack); }
};
}

TEST(AtomicNode, SetNextStoresAndAnswersPreviousNext)
{
    AtomicNode first{}, second{}, third{};
    EXPECT_EQ(nullptr, first.SetNext(&second));
    EXPECT_EQ(&second, first.SetNext(&third));
    EXPECT_EQ(&third, first.Next());
}

TEST(AtomicStack, CreatedStackFillsOneCacheLine)
{
    StackWithNodes s;
    ASSERT_NE(nullptr, s.stack);
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(s.stack) % 64);
}

TEST(AtomicStack, EmptyStackPopsNull)
{
    StackWithNodes s;
    EXPECT_TRUE(s.stack->IsEmpty());
    EXPECT_EQ(nullptr, s.stack->Pop());
    EXPECT_EQ(nullptr, s.stack->PopAll());
}

TEST(AtomicStack, PopsInReverseOrderOfPushes)
{
    StackWithNodes s;
    s.stack->Push(&s.a);
    s.stack->Push(&s.b);
    s.stack->Push(&s.c);
    EXPECT_FALSE(s.stack->IsEmpty());
    EXPECT_EQ(&s.c, s.stack->Pop());
    EXPECT_EQ(&s.b, s.stack->Pop());
    EXPECT_EQ(&s.a, s.stack->Pop());
    EXPECT_EQ(nullptr, s.stack->Pop());
    EXPECT_TRUE(s.stack->IsEmpty());
}

TEST(AtomicStack, PushAllPutsTheChainOnTopInChainOrder)
{
    StackWithNodes s;
    s.stack->Push(&s.x);
    s.a.SetNext(&s.b);
    s.b.SetNext(&s.c);
    s.stack->PushAll(&s.a, &s.c);
    EXPECT_EQ(&s.a, s.stack->Pop());
    EXPECT_EQ(&s.b, s.stack->Pop());
    EXPECT_EQ(&s.c, s.stack->Pop());
    EXPECT_EQ(&s.x, s.stack->Pop());
    EXPECT_EQ(nullptr, s.stack->Pop());
}

TEST(AtomicStack, PopAllTakesTheWholeListTopFirst)
{
    StackWithNodes s;
    s.stack->Push(&s.a);
    s.stack->Push(&s.b);
    s.stack->Push(&s.c);
    AtomicNode* list = s.stack->PopAll();
    ASSERT_EQ(&s.c, list);
    EXPECT_EQ(&s.b, s.c.Next());
    EXPECT_EQ(&s.a, s.b.Next());
    EXPECT_EQ(nullptr, s.a.Next());
    EXPECT_TRUE(s.stack->IsEmpty());
}

// Threads keep popping a node, owning it for a moment and pushing it back.
// Recycling the same few nodes at full speed is exactly the pattern in which a
// pop without a version check hands one node to two threads or loses nodes.
TEST(AtomicStack, ConcurrentPopAndPushNeverShareOrLoseANode)
{
    const int kThreads = 4;
    const int kRounds = 20000;
    const int kNodes = 8;
    struct OwnedNode
    {
        AtomicNode node{};
        std::atomic<int> owned{0};
        int uses = 0; // only touched by the owner: a shared node is a data race
    };
    static_assert(offsetof(OwnedNode, node) == 0, "nodes are reached through their first member");

    StackWithNodes s;
    std::vector<OwnedNode> nodes(kNodes);
    for (OwnedNode& n : nodes)
        s.stack->Push(&n.node);

    std::atomic<int> doubleOwned{0};
    std::atomic<int> pops{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
    {
        threads.emplace_back([&] {
            for (int round = 0; round < kRounds; ++round)
            {
                AtomicNode* popped = s.stack->Pop();
                if (popped == nullptr)
                    continue;
                OwnedNode* owner = reinterpret_cast<OwnedNode*>(popped);
                if (owner->owned.exchange(1) != 0)
                    doubleOwned.fetch_add(1);
                ++owner->uses;
                pops.fetch_add(1, std::memory_order_relaxed);
                owner->owned.store(0);
                s.stack->Push(popped);
            }
        });
    }
    for (std::thread& t : threads)
        t.join();

    EXPECT_EQ(0, doubleOwned.load());
    int left = 0;
    int uses = 0;
    // Bounded walk: a broken stack may have linked the nodes into a cycle.
    for (AtomicNode* n = s.stack->PopAll(); n != nullptr && left <= kNodes; n = n->Next())
    {
        ++left;
        uses += reinterpret_cast<OwnedNode*>(n)->uses;
    }
    EXPECT_EQ(kNodes, left) << "every node is back on the stack exactly once";
    EXPECT_EQ(pops.load(), uses);
}
