#include "Runtime/Threads/AtomicQueue.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Threads/AtomicNode.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <thread>
#include <vector>

namespace
{
const MemLabelId kLabel = kMemThread;

AtomicNode* NewNode(uintptr_t word0, uintptr_t word1 = 0, uintptr_t word2 = 0)
{
    AtomicNode* node = static_cast<AtomicNode*>(NUVEX_MALLOC_ALIGNED(kLabel, sizeof(AtomicNode), 16));
    node->m_Next = nullptr;
    node->m_Data[0] = reinterpret_cast<void*>(word0);
    node->m_Data[1] = reinterpret_cast<void*>(word1);
    node->m_Data[2] = reinterpret_cast<void*>(word2);
    return node;
}

uintptr_t Word(const AtomicNode* node, int i) { return reinterpret_cast<uintptr_t>(node->m_Data[i]); }

struct QueueHolder
{
    AtomicQueue* queue = CreateAtomicQueue(kLabel);
    ~QueueHolder() { DestroyAtomicQueue(queue, kLabel); }
};
}

TEST(AtomicQueue, CreatedQueueIsEmptyAndFillsOneCacheLine)
{
    QueueHolder q;
    ASSERT_NE(nullptr, q.queue);
    EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(q.queue) % 64);
    EXPECT_TRUE(q.queue->IsEmpty());
    EXPECT_EQ(nullptr, q.queue->Dequeue());
}

TEST(AtomicQueue, DequeuesPayloadsInOrderOnTheOldDummyThenEarlierNodes)
{
    QueueHolder q;
    AtomicNode* a = NewNode(1, 10, 100);
    AtomicNode* b = NewNode(2, 20, 200);
    AtomicNode* c = NewNode(3, 30, 300);
    q.queue->Enqueue(a);
    q.queue->Enqueue(b);
    q.queue->Enqueue(c);
    EXPECT_FALSE(q.queue->IsEmpty());

    AtomicNode* first = q.queue->Dequeue();
    AtomicNode* second = q.queue->Dequeue();
    AtomicNode* third = q.queue->Dequeue();
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    ASSERT_NE(nullptr, third);
    EXPECT_NE(a, first) << "the first node handed back is the queue's original dummy";
    EXPECT_NE(b, first);
    EXPECT_NE(c, first);
    EXPECT_EQ(a, second);
    EXPECT_EQ(b, third);
    const AtomicNode* got[] = {first, second, third};
    for (uintptr_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(i + 1, Word(got[i], 0));
        EXPECT_EQ((i + 1) * 10, Word(got[i], 1));
        EXPECT_EQ((i + 1) * 100, Word(got[i], 2));
    }
    EXPECT_TRUE(q.queue->IsEmpty());
    EXPECT_EQ(nullptr, q.queue->Dequeue());
    // c is now the dummy and goes with the queue.
    NUVEX_FREE(kLabel, first);
    NUVEX_FREE(kLabel, second);
    NUVEX_FREE(kLabel, third);
}

TEST(AtomicQueue, EnqueueAllKeepsChainOrderBehindEarlierNodes)
{
    QueueHolder q;
    q.queue->Enqueue(NewNode(1));
    AtomicNode* chain[3] = {NewNode(2), NewNode(3), NewNode(4)};
    chain[0]->SetNext(chain[1]);
    chain[1]->SetNext(chain[2]);
    chain[2]->SetNext(chain[0]); // a stale link must be cleared by the queue
    q.queue->EnqueueAll(chain[0], chain[2]);
    q.queue->Enqueue(NewNode(5));
    for (uintptr_t expected = 1; expected <= 5; ++expected)
    {
        AtomicNode* node = q.queue->Dequeue();
        ASSERT_NE(nullptr, node);
        EXPECT_EQ(expected, Word(node, 0));
        NUVEX_FREE(kLabel, node);
    }
    EXPECT_EQ(nullptr, q.queue->Dequeue());
}

TEST(AtomicQueue, ManyProducersOneConsumerKeepEachProducersOrder)
{
    const int kProducers = 4;
    const uintptr_t kPerProducer = 5000;
    QueueHolder q;
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p)
    {
        producers.emplace_back([&q, p] {
            for (uintptr_t i = 0; i < kPerProducer; ++i)
                q.queue->Enqueue(NewNode(p, i, p * 1000003u + i));
        });
    }

    std::vector<uintptr_t> nextExpected(kProducers, 0);
    uintptr_t received = 0;
    int outOfOrder = 0;
    int corrupted = 0;
    while (received < kProducers * kPerProducer)
    {
        AtomicNode* node = q.queue->Dequeue();
        if (node == nullptr)
        {
            std::this_thread::yield();
            continue;
        }
        const uintptr_t producer = Word(node, 0);
        const uintptr_t sequence = Word(node, 1);
        if (producer >= kProducers || Word(node, 2) != producer * 1000003u + sequence)
            ++corrupted;
        else if (nextExpected[producer]++ != sequence)
            ++outOfOrder;
        ++received;
        NUVEX_FREE(kLabel, node);
    }
    for (std::thread& t : producers)
        t.join();
    EXPECT_EQ(0, corrupted);
    EXPECT_EQ(0, outOfOrder);
    EXPECT_TRUE(q.queue->IsEmpty());
}
