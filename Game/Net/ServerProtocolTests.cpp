#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PendingRequestSet.h"
#include "Game/Net/SdkUser.h"
#include "Game/Net/PacketWriter.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/Net/testing/NetTestBytes.h"
#include "Game/Net/testing/SessionTestSupport.h"
#include "Game/Missions/MissionTracker.h"
#include "Game/UI/GameUi.h"
#include "Game/UI/UserInfo.h"

using Game::PendingRequestSet;
using Game::ResultCode;
using Game::ServerProtocol;
using NetTesting::Raised;

namespace
{
// A session with its slot table (no connection: sends go to the held
// queue) installed as the protocol's session, a fresh pending set and the
// recording UI seam.
class ServerProtocolTest : public NetTesting::SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        Game::Singleton<Game::NetSession>::s_Instance = m_Session;
        PendingRequestSet::Clear1();
        PendingRequestSet::Clear2();
        PendingRequestSet::Clear3();
        PendingRequestSet::Clear4();
        Game::SetGameUi(&m_Ui);
    }
    void TearDown() override
    {
        Game::SetGameUi(nullptr);
        Game::Singleton<Game::NetSession>::s_Instance = nullptr;
        Game::SdkUser::get_Instance()->set_AccountKey(nullptr);
        SessionFixture::TearDown();
    }
    static Game::PacketReader* Reply(uint16_t opcode, int32_t slot, const std::vector<uint8_t>& bytes)
    {
        Game::PacketReader* reader = ScriptNew<Game::PacketReader>();
        reader->ConstructOverBytes(NetTesting::ToArray(bytes));
        reader->m_Opcode = opcode;
        reader->m_Slot = slot;
        return reader;
    }
    // The held queue's items as (opcode, mode, slot, payload).
    struct Sent
    {
        uint16_t opcode;
        int32_t mode;
        int32_t slot;
        std::vector<uint8_t> payload;
    };
    std::vector<Sent> TakeSent()
    {
        std::vector<Sent> sent;
        while (Game::SendItem* item = m_Session->TakeHeld())
            sent.push_back({item->m_Opcode, item->m_Mode, item->m_Slot,
                            std::vector<uint8_t>(item->m_Payload->Begin(), item->m_Payload->Begin() + item->m_Payload->Length())});
        return sent;
    }

    Game::RecordingGameUi m_Ui;
};
}  // namespace

TEST_F(ServerProtocolTest, ResultCodeKeepsTheSixteenBitPatternAndNamesTheOpcodeForSlotsOneToFour)
{
    const ResultCode failed = ServerProtocol::ReadResultCode(Reply(7002, 1, {0xFF, 0xFF}));
    EXPECT_EQ(65535, failed.m_Code);
    EXPECT_FALSE(failed.IsSuccess());
    EXPECT_EQ("Game server reply 7002", ScriptingStringToUtf8(failed.m_Message));
    const ResultCode ok = ServerProtocol::ReadResultCode(Reply(12002, 4, {0x92, 0x01}));
    EXPECT_EQ(402, ok.m_Code);
    EXPECT_TRUE(ok.IsSuccess());
    EXPECT_EQ("Group server reply 12002", ScriptingStringToUtf8(ok.m_Message));
    for (int32_t slot : {0, -1, 5})
        EXPECT_EQ(nullptr, ServerProtocol::ReadResultCode(Reply(7002, slot, {0, 0})).m_Message) << slot;
    EXPECT_EQ("EndOfStreamException", Raised([&] { ServerProtocol::ReadResultCode(Reply(7002, 1, {0x01})); }));
}

TEST_F(ServerProtocolTest, ARequestMarksShowsWritesAndHandsOverOnceWhilePending)
{
    EXPECT_EQ(ResultCode::Ok(), ServerProtocol::RequestLogin(ScriptingStringNew("k\u00e9y")));
    EXPECT_TRUE(PendingRequestSet::IsPending1(7001));
    EXPECT_EQ(1, m_Ui.WaitCount());
    const std::vector<Sent> sent = TakeSent();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(7001, sent[0].opcode);
    EXPECT_EQ(ServerProtocol::kModePlain, sent[0].mode);
    EXPECT_EQ(1, sent[0].slot);
    EXPECT_EQ((std::vector<uint8_t>{3, 0, 'k', '?', 'y'}), sent[0].payload);  // non-ASCII goes as "?"

    // Already pending: nothing sent, no indicator change, the mark kept once.
    EXPECT_EQ(ResultCode::AlreadyPending(), ServerProtocol::RequestLogin(ScriptingStringNew("key")));
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_EQ(1, m_Ui.WaitCount());
    EXPECT_EQ(1, PendingRequestSet::GetCount(1));
}

TEST_F(ServerProtocolTest, ASendFailureLeavesTheMarkAndTheIndicator)
{
    m_Session->CloseAll();  // no slot table: the session refuses the send
    EXPECT_EQ(ResultCode::SendFailed(), ServerProtocol::RequestLogin(ScriptingStringNew("key")));
    EXPECT_TRUE(PendingRequestSet::IsPending1(7001));
    EXPECT_EQ(1, m_Ui.WaitCount());
    m_Session->Init();
}

TEST_F(ServerProtocolTest, AReplyEndsTheMarkBeforeItsCodeSoAFailedRequestGoesAgainAtOnce)
{
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::RequestLogin(ScriptingStringNew("key")));
    Game::LoginReply* reply = ScriptNew<Game::LoginReply>();
    const ResultCode failed = ServerProtocol::ParseLoginReply(Reply(7002, 1, {0x11, 0x27, 1, 1}), reply);
    EXPECT_EQ(10001, failed.m_Code);
    EXPECT_EQ(nullptr, reply);  // absent on failure; nothing more read
    EXPECT_FALSE(PendingRequestSet::IsPending1(7001));
    EXPECT_EQ(0, m_Ui.WaitCount());
    EXPECT_EQ(ResultCode::Ok(), ServerProtocol::RequestLogin(ScriptingStringNew("key")));

    const ResultCode ok = ServerProtocol::ParseLoginReply(Reply(7002, 1, {0x92, 0x01, 1, 0}), reply);
    EXPECT_EQ(402, ok.m_Code);
    ASSERT_NE(nullptr, reply);
    EXPECT_TRUE(reply->m_ContinueLoading);
    EXPECT_FALSE(reply->m_ReportFlag);

    // A reply cut short still ended the mark and hid the indicator.
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::RequestLogin(ScriptingStringNew("key")));
    EXPECT_EQ("EndOfStreamException", Raised([&] { ServerProtocol::ParseLoginReply(Reply(7002, 1, {0, 0, 1}), reply); }));
    EXPECT_FALSE(PendingRequestSet::IsPending1(7001));
    EXPECT_EQ(0, m_Ui.WaitCount());
}

TEST_F(ServerProtocolTest, TheVariantsNoticeAndSlots)
{
    // Fire-and-forget notice: opcode only, plain, any number of times, no mark, no indicator.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ResultCode::Ok(), ServerProtocol::SendNotice(7036));
    const std::vector<Sent> sent = TakeSent();
    ASSERT_EQ(3u, sent.size());
    EXPECT_EQ(7036, sent[2].opcode);
    EXPECT_TRUE(sent[2].payload.empty());
    EXPECT_EQ(0, m_Ui.WaitCount());
    EXPECT_EQ(0, PendingRequestSet::GetCount(1));
    // 7037 likewise, and the leave-match request 7038 (empty, unmarked, no indicator).
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(ResultCode::Ok(), ServerProtocol::SendNotice(7037));
        EXPECT_EQ(ResultCode::Ok(), ServerProtocol::RequestLeaveMatch());
    }
    const std::vector<Sent> more = TakeSent();
    ASSERT_EQ(4u, more.size());
    EXPECT_EQ(7037, more[2].opcode);
    EXPECT_EQ(7038, more[3].opcode);
    EXPECT_TRUE(more[3].payload.empty());
    EXPECT_EQ(0, m_Ui.WaitCount());
    EXPECT_EQ(0, PendingRequestSet::GetCount(1));

    // No indicator, mark kept; slot 2 and slot 4 sets; slot 4 never refuses.
    EXPECT_TRUE(ServerProtocol::BeginRequest(1, 7004, false));
    EXPECT_FALSE(ServerProtocol::BeginRequest(1, 7004, false));
    EXPECT_EQ(0, m_Ui.WaitCount());
    EXPECT_TRUE(ServerProtocol::BeginRequest(2, 10001, true));
    EXPECT_FALSE(ServerProtocol::BeginRequest(2, 10001, true));
    EXPECT_TRUE(ServerProtocol::BeginRequest(4, 12001, true));
    EXPECT_TRUE(ServerProtocol::BeginRequest(4, 12001, true));
    EXPECT_EQ(3, m_Ui.WaitCount());
    ServerProtocol::EndReply(2, 10001, true);
    EXPECT_FALSE(PendingRequestSet::IsPending2(10001));
    EXPECT_EQ(2, PendingRequestSet::GetCount(4));
    EXPECT_EQ(2, m_Ui.WaitCount());

    // Mode 13 for 7833 and 7926 only.
    EXPECT_EQ(ServerProtocol::kModeAes, ServerProtocol::ModeFor(7833));
    EXPECT_EQ(ServerProtocol::kModeAes, ServerProtocol::ModeFor(7926));
    EXPECT_EQ(ServerProtocol::kModePlain, ServerProtocol::ModeFor(7834));
    EXPECT_EQ(ServerProtocol::kModeAes, ServerProtocol::CreatePacket(7833)->get_Mode());

    m_Session->CloseAll();
    EXPECT_EQ(ResultCode::SendFailed(), ServerProtocol::SendNotice(7036));
    m_Session->Init();
}

TEST_F(ServerProtocolTest, CountsFromAPayloadSizeOnlyWhatItsBytesCanHold)
{
    Game::PacketReader* reader = Reply(7011, 1, {0xFF, 0xFF, 0x10, 0x00, 1, 2, 3, 4, 5, 6});
    EXPECT_EQ("EndOfStreamException", Raised([&] { ServerProtocol::ReadCount16(reader); }));
    reader = Reply(7011, 1, {0x10, 0x00, 1, 2, 3, 4, 5, 6});
    const int32_t count = ServerProtocol::ReadCount16(reader);
    EXPECT_EQ(16, count);
    EXPECT_EQ(3, ServerProtocol::CapacityFor(reader, count, 2));  // six bytes left
    EXPECT_EQ(0, ServerProtocol::CapacityFor(reader, -4, 2));
    EXPECT_EQ(2, ServerProtocol::CapacityFor(reader, 2, 1));
    EXPECT_TRUE(ServerProtocol::CountFits(255, 255));
    EXPECT_FALSE(ServerProtocol::CountFits(256, 255));
    EXPECT_FALSE(ServerProtocol::CountFits(32768, 32767));
}

TEST_F(ServerProtocolTest, TheAccountKeyComesFromTheSdkUserAndNeverReachesTheLog)
{
    EXPECT_EQ("", ScriptingStringToUtf8(ServerProtocol::GetAccountKey(1)));
    Game::SdkUser::get_Instance()->set_AccountKey(ScriptingStringNew("secret-key-123"));
    GameLogTesting::Recorder log;
    EXPECT_EQ("secret-key-123", ScriptingStringToUtf8(ServerProtocol::GetAccountKey(12)));
    ASSERT_EQ(ResultCode::Ok(), ServerProtocol::RequestLogin(ServerProtocol::GetAccountKey(1)));
    for (const GameLogTesting::Entry& entry : log.Entries())
    {
        EXPECT_EQ(std::string::npos, entry.text.find("secret")) << entry.text;
        for (const std::string& arg : entry.args)
            EXPECT_EQ(std::string::npos, arg.find("secret")) << arg;
    }
    EXPECT_EQ(m_Session, ServerProtocol::GetNetSession());
    EXPECT_EQ(Game::UserInfo::get_Instance(), ServerProtocol::GetUserInfo());
    EXPECT_EQ(Game::MissionTracker::get_Instance(), ServerProtocol::GetMissionTracker());
}
