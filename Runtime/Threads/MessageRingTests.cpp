#include "Runtime/Threads/MessageRing.h"
#include "Runtime/Logging/LogAssert.h"
#include <gtest/gtest.h>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace
{
std::atomic<int> s_Errors{0};
void CountErrors(const DebugLogEntry& entry)
{
    if (entry.mode & kLogModeError)
        s_Errors.fetch_add(1);
}

// Fills a payload of `length` bytes whose content depends on `seed`.
std::vector<uint8_t> Payload(uint32_t length, uint32_t seed)
{
    std::vector<uint8_t> bytes(length);
    for (uint32_t i = 0; i < length; ++i)
        bytes[i] = static_cast<uint8_t>(seed * 31 + i * 7 + 1);
    return bytes;
}

bool Send(MessageRing& ring, const std::vector<uint8_t>& payload)
{
    void* slot = ring.Reserve(static_cast<uint32_t>(payload.size()));
    if (slot == nullptr)
        return false;
    ring.Commit(slot, payload.data(), static_cast<uint32_t>(payload.size()));
    return true;
}

// Reads one message and checks it against `expected` (and its zero padding).
void ExpectMessage(MessageRing& ring, const std::vector<uint8_t>& expected)
{
    uint8_t out[256];
    memset(out, 0xCD, sizeof(out));
    ASSERT_TRUE(ring.Read(out));
    if (!expected.empty())
    {
        EXPECT_EQ(0, memcmp(out, expected.data(), expected.size()));
    }
    for (size_t i = expected.size(); i < ((expected.size() + 3) & ~size_t(3)); ++i)
        EXPECT_EQ(0, out[i]) << "padding byte " << i;
}
}

TEST(MessageRing, RingWithoutBufferOrMessagesHasNothingToRead)
{
    MessageRing ring;
    uint8_t out[16];
    EXPECT_EQ(nullptr, ring.Reserve(4));
    EXPECT_FALSE(ring.Read(out));
    ASSERT_TRUE(ring.Create(64));
    EXPECT_FALSE(ring.Read(out));
}

TEST(MessageRing, CreateAcceptsOnlyPowersOfTwoOfAtLeastEightBytes)
{
    struct Case
    {
        uint32_t size;
        bool accepted;
    };
    const Case cases[] = {{0, false}, {4, false}, {12, false}, {100, false}, {8191, false}, {8, true}, {8192, true}};
    SetLogEntryObserver(CountErrors);
    for (const Case& c : cases)
    {
        s_Errors = 0;
        MessageRing ring;
        EXPECT_EQ(c.accepted, ring.Create(c.size)) << c.size;
        EXPECT_EQ(c.accepted ? 0 : 1, s_Errors.load()) << c.size;
    }
    SetLogEntryObserver(nullptr);
}

TEST(MessageRing, MessagesComeOutInOrderWithTheirPayloads)
{
    MessageRing ring;
    ASSERT_TRUE(ring.Create(256));
    const uint32_t lengths[] = {0, 1, 2, 3, 4, 5, 7, 8, 13};
    for (uint32_t length : lengths)
        ASSERT_TRUE(Send(ring, Payload(length, length)));
    for (uint32_t length : lengths)
        ExpectMessage(ring, Payload(length, length));
    uint8_t out[16];
    EXPECT_FALSE(ring.Read(out));
}

TEST(MessageRing, FullRingRefusesTheMessageThatWouldReachTheReaderUntilOneIsRead)
{
    MessageRing ring;
    ASSERT_TRUE(ring.Create(8192));
    const std::vector<uint8_t> message = Payload(60, 1); // 64 bytes in the ring
    int accepted = 0;
    while (Send(ring, message))
        ++accepted;
    // 127 messages end at 8128; a 128th would end on the reader's offset 0.
    EXPECT_EQ(127, accepted);
    ExpectMessage(ring, message);
    EXPECT_TRUE(Send(ring, message)) << "the space of the read message is reusable";
    EXPECT_FALSE(Send(ring, message));
    for (int i = 0; i < 127; ++i)
        ExpectMessage(ring, message);
    uint8_t out[64];
    EXPECT_FALSE(ring.Read(out));
}

// A message that ends exactly at the buffer end while the reader is at 0 would
// bring the write side onto the reader's offset, where a full ring reads as
// empty and the whole content is lost. It must be refused instead.
TEST(MessageRing, MessageEndingAtBufferEndWhileReaderAtZeroIsRefused)
{
    const std::vector<std::vector<uint32_t>> cases = {
        {60},             // one message the size of the ring
        {28, 28},         // the second ends at byte 64
        {12, 12, 12, 12}, // the fourth ends at byte 64
        {4, 20, 0, 24},   // 8 + 24 + 4 + 28 = 64
    };
    for (const std::vector<uint32_t>& lengths : cases)
    {
        MessageRing ring;
        ASSERT_TRUE(ring.Create(64));
        for (size_t i = 0; i + 1 < lengths.size(); ++i)
            ASSERT_TRUE(Send(ring, Payload(lengths[i], uint32_t(i))));
        EXPECT_FALSE(Send(ring, Payload(lengths.back(), 99))) << "last of " << lengths.size();
        for (size_t i = 0; i + 1 < lengths.size(); ++i)
            ExpectMessage(ring, Payload(lengths[i], uint32_t(i)));
        uint8_t out[64];
        EXPECT_FALSE(ring.Read(out));
    }
}

TEST(MessageRing, MessagesWrappingPastTheBufferEndKeepTheirPayloads)
{
    MessageRing ring;
    ASSERT_TRUE(ring.Create(64));
    // 24-byte messages start at 0, 24, 48 (wrapping), 8, ... covering every
    // split of a message across the end.
    for (uint32_t i = 0; i < 24; ++i)
    {
        const std::vector<uint8_t> message = Payload(17 + i % 4, i);
        ASSERT_TRUE(Send(ring, message));
        ASSERT_TRUE(Send(ring, Payload(3, i + 100)));
        ExpectMessage(ring, message);
        ExpectMessage(ring, Payload(3, i + 100));
    }
}

TEST(MessageRing, MessagesPublishInReservationOrderWhateverTheCommitOrder)
{
    MessageRing ring;
    ASSERT_TRUE(ring.Create(64));
    const std::vector<uint8_t> x = Payload(8, 1);
    const std::vector<uint8_t> y = Payload(12, 2);
    void* slotX = ring.Reserve(8);
    void* slotY = ring.Reserve(12);
    ASSERT_NE(nullptr, slotX);
    ASSERT_NE(nullptr, slotY);

    // Y's commit waits for X's.
    std::thread committerY([&] { ring.Commit(slotY, y.data(), 12); });
    uint8_t out[64];
    EXPECT_FALSE(ring.Read(out)) << "nothing is readable before X is committed";
    ring.Commit(slotX, x.data(), 8);
    committerY.join();
    ExpectMessage(ring, x);
    ExpectMessage(ring, y);
    EXPECT_FALSE(ring.Read(out));
}

TEST(MessageRing, ManyProducersDeliverEveryMessageInEachProducersOrder)
{
    const uint32_t kProducers = 4;
    const uint32_t kPerProducer = 2000;
    MessageRing ring;
    ASSERT_TRUE(ring.Create(512));

    // Payload: producer, sequence, then bytes derived from both; the length
    // varies with the sequence.
    auto build = [](uint32_t producer, uint32_t sequence) {
        std::vector<uint8_t> message = Payload(8 + sequence % 29, producer * 7919 + sequence);
        memcpy(message.data(), &producer, 4);
        memcpy(message.data() + 4, &sequence, 4);
        return message;
    };
    std::vector<std::thread> producers;
    for (uint32_t p = 0; p < kProducers; ++p)
    {
        producers.emplace_back([&, p] {
            for (uint32_t i = 0; i < kPerProducer; ++i)
            {
                const std::vector<uint8_t> message = build(p, i);
                while (!Send(ring, message))
                    std::this_thread::yield();
            }
        });
    }

    std::vector<uint32_t> nextExpected(kProducers, 0);
    int wrong = 0;
    uint32_t received = 0;
    uint8_t out[64];
    while (received < kProducers * kPerProducer)
    {
        if (!ring.Read(out))
        {
            std::this_thread::yield();
            continue;
        }
        uint32_t producer, sequence;
        memcpy(&producer, out, 4);
        memcpy(&sequence, out + 4, 4);
        if (producer >= kProducers || sequence != nextExpected[producer])
            ++wrong;
        else
        {
            const std::vector<uint8_t> expected = build(producer, sequence);
            if (memcmp(out, expected.data(), expected.size()) != 0)
                ++wrong;
            ++nextExpected[producer];
        }
        ++received;
    }
    for (std::thread& t : producers)
        t.join();
    EXPECT_EQ(0, wrong);
    EXPECT_FALSE(ring.Read(out));
}
