#include <gtest/gtest.h>
#include <vector>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Net/NetConnection.h"
#include "Game/Net/PacketCipher.h"
#include "Game/Net/testing/FrameTestSupport.h"
#include "Game/Net/testing/NetTestBytes.h"
#include "Runtime/Scripting/ScriptCryptography.h"

using Game::NetConnection;
using Game::PayloadMode;
using NetTesting::EncodeFrame;
using NetTesting::MakeItem;
using NetTesting::ToArray;
using NetTesting::ToVector;

namespace
{
constexpr int32_t kFramePlain = 14;
constexpr int32_t kFrameAes = 13;
constexpr int32_t kFrameXor = 25;

NetConnection* FrameOpened(int32_t slot = 1)
{
    NetConnection* connection = ScriptNew<NetConnection>();
    connection->Open(slot);
    return connection;
}

// Two ends of one connection: what one sends the other receives with the
// same key.
NetConnection* FramePeerOf(NetConnection* connection)
{
    NetConnection* peer = ScriptNew<NetConnection>();
    peer->Open(connection->get_Slot());
    peer->m_Cipher = connection->m_Cipher;
    return peer;
}

ScriptingArrayOf<uint8_t>* FrameParse(NetConnection* connection, const std::vector<uint8_t>& bytes, uint16_t& opcode, uint16_t& length,
                                      int32_t available = -1)
{
    return connection->ParseFrame(ToArray(bytes), available < 0 ? static_cast<int32_t>(bytes.size()) : available, opcode, length);
}

uint16_t FrameSum(const std::vector<uint8_t>& bytes, size_t from)
{
    uint32_t sum = 0;
    for (size_t i = from; i < bytes.size(); ++i)
        sum += bytes[i];
    return static_cast<uint16_t>(sum);
}
}  // namespace

TEST(NetConnectionFrame, APlainFrameHasTheHeaderLayout)
{
    NetConnection* connection = FrameOpened();
    const std::vector<uint8_t> frame = EncodeFrame(connection, MakeItem(kFramePlain, 7001, {1, 2, 3}));
    EXPECT_EQ(frame, (std::vector<uint8_t>{0x0B, 0x00, 0x0E, 0x01, 0x06, 0x00, 0x59, 0x1B, 0x01, 0x02, 0x03}));
    const std::vector<uint8_t> empty = EncodeFrame(connection, MakeItem(kFramePlain, 5, {}));
    EXPECT_EQ(empty, (std::vector<uint8_t>{0x08, 0x00, 0x0E, 0x02, 0x00, 0x00, 0x05, 0x00})) << "a frame without payload is sent";
}

TEST(NetConnectionFrame, SequencesRunFromOneTo200ThenWrapNeverZero)
{
    NetConnection* connection = FrameOpened();
    for (int32_t expected = 1; expected <= 200; ++expected)
        ASSERT_EQ(connection->NextSendSequence(), expected);
    EXPECT_EQ(connection->NextSendSequence(), 1);
    for (int32_t i = 0; i < 200; ++i)
        connection->NextReceiveSequence();
    EXPECT_EQ(connection->get_ReceiveSequence(), 200);
    EXPECT_EQ(connection->NextReceiveSequence(), 1);
    connection->m_SendSequence = 250;
    EXPECT_EQ(connection->NextSendSequence(), 1) << "above the limit also wraps";
    connection->Open(2);
    EXPECT_EQ(connection->get_SendSequence(), 0);
    EXPECT_EQ(connection->get_ReceiveSequence(), 0);
}

TEST(NetConnectionFrame, EveryModeRoundTripsWithTheChecksumOverTheWireBytes)
{
    for (int32_t mode : {kFramePlain, kFrameXor, kFrameAes, 99})
    {
        NetConnection* sender = FrameOpened();
        NetConnection* receiver = FramePeerOf(sender);
        for (int round = 0; round < 3; ++round)
        {
            std::vector<uint8_t> payload;
            for (int i = 0; i < 20 + round * 7; ++i)
                payload.push_back(static_cast<uint8_t>(i * 37 + round));
            const std::vector<uint8_t> frame = EncodeFrame(sender, MakeItem(mode, 7100 + round, payload));
            EXPECT_EQ(frame[0] | (frame[1] << 8), static_cast<int>(frame.size())) << mode;
            EXPECT_EQ(frame[4] | (frame[5] << 8), FrameSum(frame, 8)) << "checksum over the bytes as sent, mode " << mode;
            if (mode == kFrameXor)
                EXPECT_EQ(frame[8], static_cast<uint8_t>(payload[0] ^ frame[3])) << "XOR with the frame's sequence";
            if (mode == kFrameAes)
                EXPECT_EQ(frame.size(), 8u + (payload.size() / 16 + 1) * 16);
            uint16_t opcode = 0;
            uint16_t length = 0;
            ScriptingArrayOf<uint8_t>* restored = FrameParse(receiver, frame, opcode, length);
            ASSERT_NE(restored, nullptr) << mode;
            EXPECT_EQ(ToVector(restored), payload) << mode;
            EXPECT_EQ(opcode, 7100 + round);
            EXPECT_EQ(length, frame.size());
        }
    }
}

TEST(NetConnectionFrame, XorUsesTheLowByteOfTheSequence)
{
    NetConnection* connection = FrameOpened();
    connection->m_SendSequence = 199;
    const std::vector<uint8_t> frame = EncodeFrame(connection, MakeItem(kFrameXor, 1, {0x00, 0xFF, 0x10}));
    EXPECT_EQ(frame[3], 200);
    EXPECT_EQ(std::vector<uint8_t>(frame.begin() + 8, frame.end()), (std::vector<uint8_t>{0xC8, 0x37, 0xD8}));
}

TEST(NetConnectionFrame, IncompleteFramesMoveNoCounter)
{
    NetConnection* sender = FrameOpened();
    NetConnection* receiver = FramePeerOf(sender);
    const std::vector<uint8_t> frame = EncodeFrame(sender, MakeItem(kFramePlain, 7001, {1, 2, 3}));
    for (int32_t available : {0, 1, 7, 8, 10})
    {
        uint16_t opcode = 77;
        uint16_t length = 0;
        EXPECT_EQ(FrameParse(receiver, frame, opcode, length, available), nullptr) << available;
        EXPECT_EQ(opcode, 0) << available;
        EXPECT_EQ(receiver->get_ReceiveSequence(), 0) << "split after " << available << " bytes";
        if (available >= 8)
            EXPECT_EQ(length, 11);
    }
    uint16_t opcode = 0;
    uint16_t length = 0;
    EXPECT_NE(FrameParse(receiver, frame, opcode, length), nullptr) << "parsed once, when complete";
    EXPECT_EQ(receiver->get_ReceiveSequence(), 1);
}

TEST(NetConnectionFrame, RejectedFramesUseUpOneSequenceNumberAndAreReported)
{
    struct Case
    {
        const char* what;
        std::vector<uint8_t> frame;
        int reports;
        uint16_t length;
    };
    const std::vector<uint8_t> good = {0x0B, 0x00, 0x0E, 0x01, 0x06, 0x00, 0x59, 0x1B, 0x01, 0x02, 0x03};
    std::vector<uint8_t> wrongSequence = good;
    wrongSequence[3] = 2;
    std::vector<uint8_t> badSum = good;
    badSum[4] = 0x07;
    std::vector<uint8_t> aesNotBlock = good;
    aesNotBlock[2] = kFrameAes;
    const Case cases[] = {
        {"wrong sequence", wrongSequence, 1, 11},
        {"no payload", {0x08, 0x00, 0x0E, 0x01, 0x00, 0x00, 0x05, 0x00}, 0, 8},
        {"length field 0", {0x00, 0x00, 0x0E, 0x01, 0x00, 0x00, 0x05, 0x00, 0xAA}, 0, 8},
        {"length field 5", {0x05, 0x00, 0x0E, 0x01, 0x00, 0x00, 0x05, 0x00}, 0, 8},
        {"bad checksum", badSum, 1, 11},
        {"AES payload not a block multiple", aesNotBlock, 1, 11},
    };
    for (const Case& c : cases)
    {
        NetConnection* receiver = FrameOpened();
        GameLogTesting::Recorder log;
        uint16_t opcode = 0;
        uint16_t length = 0;
        EXPECT_EQ(FrameParse(receiver, c.frame, opcode, length), nullptr) << c.what;
        EXPECT_EQ(receiver->get_ReceiveSequence(), 1) << c.what;
        EXPECT_EQ(static_cast<int>(log.Entries().size()), c.reports) << c.what;
        EXPECT_EQ(length, c.length) << c.what;
        // The next frame is compared with the following number.
        std::vector<uint8_t> next = good;
        next[3] = 2;
        EXPECT_NE(FrameParse(receiver, next, opcode, length), nullptr) << c.what;
    }
    GameLogTesting::Recorder log;
    NetConnection* receiver = FrameOpened();
    uint16_t opcode = 0;
    uint16_t length = 0;
    FrameParse(receiver, wrongSequence, opcode, length);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].args, (std::vector<std::string>{"2", "1"})) << "received, then expected";
}

TEST(NetConnectionFrame, AesPayloadsNeedTheConnectionsKey)
{
    NetConnection* sender = FrameOpened();
    NetConnection* stranger = FrameOpened();
    const std::vector<uint8_t> frame = EncodeFrame(sender, MakeItem(kFrameAes, 3, {9, 8, 7, 6}));
    uint16_t opcode = 0;
    uint16_t length = 0;
    GameLogTesting::Recorder log;
    ScriptingArrayOf<uint8_t>* restored = FrameParse(stranger, frame, opcode, length);
    EXPECT_TRUE(restored == nullptr || ToVector(restored) != (std::vector<uint8_t>{9, 8, 7, 6})) << "another key does not restore it";
    NetConnection* closed = FrameOpened();
    closed->Close();
    EXPECT_EQ(closed->Key(), nullptr);
    EXPECT_EQ(NetTesting::Raised([&] { EncodeFrame(closed, MakeItem(kFrameAes, 3, {1})); }), "InvalidOperationException");
    EXPECT_EQ(closed->get_SendSequence(), 0);
}

TEST(NetConnectionFrame, APayloadTooLongForAFrameIsNeverFramed)
{
    NetConnection* connection = FrameOpened();
    const std::vector<uint8_t> longest(NetConnection::kMaxPayloadLength, 0x01);
    EXPECT_EQ(EncodeFrame(connection, MakeItem(kFramePlain, 1, longest)).size(), 65535u);
    EXPECT_EQ(NetTesting::Raised([&] { EncodeFrame(connection, MakeItem(kFramePlain, 1, std::vector<uint8_t>(longest.size() + 1))); }),
              "InvalidOperationException");
    EXPECT_EQ(NetTesting::Raised([&] { EncodeFrame(connection, MakeItem(kFrameAes, 1, std::vector<uint8_t>(65520))); }),
              "InvalidOperationException")
        << "65520 bytes pad to 65536";
    EXPECT_EQ(connection->get_SendSequence(), 1);
}
