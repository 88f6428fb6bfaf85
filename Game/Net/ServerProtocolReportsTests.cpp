#include <gtest/gtest.h>
#include <vector>
#include "Game/Net/PendingRequestSet.h"
#include "Game/Net/SendItem.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/Net/testing/LoginReplies.h"
#include "Game/Net/testing/NetTestBytes.h"
#include "Game/Net/testing/SessionTestSupport.h"
#include "Game/UI/GameUi.h"
#include "Runtime/Scripting/ScriptCollections.h"

using Game::PendingRequestSet;
using Game::ResultCode;
using Game::ServerProtocol;

namespace
{
using Bytes = std::vector<uint8_t>;

class ServerProtocolReportsTest : public NetTesting::SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        Game::Singleton<Game::NetSession>::s_Instance = m_Session;
        PendingRequestSet::Clear1();
        Game::SetGameUi(&m_Ui);
    }
    void TearDown() override
    {
        Game::SetGameUi(nullptr);
        Game::Singleton<Game::NetSession>::s_Instance = nullptr;
        SessionFixture::TearDown();
    }
    std::vector<std::pair<uint16_t, Bytes>> TakeSent()
    {
        std::vector<std::pair<uint16_t, Bytes>> sent;
        while (Game::SendItem* item = m_Session->TakeHeld())
            sent.push_back({item->m_Opcode, NetTesting::ToVector(item->m_Payload)});
        return sent;
    }
    Game::RecordingGameUi m_Ui;
};

// The ids go in list order under a byte count; more than a byte counts are
// cut to the first 255 so that the count and the ids agree.
TEST_F(ServerProtocolReportsTest, TheClearedMissionReportWritesItsIdsUnderACountThatAgrees)
{
    struct Case
    {
        int32_t ids;
        int32_t written;
    };
    for (const Case& c : {Case{0, 0}, Case{3, 3}, Case{255, 255}, Case{256, 255}, Case{300, 255}})
    {
        ScriptingListOf<int32_t>* ids = ScriptListNew<int32_t>(0);
        for (int32_t i = 0; i < c.ids; ++i)
            ScriptListAdd(ids, 1000 + i);
        m_Ui.ResetWaitCount();
        EXPECT_EQ(ResultCode::Ok(), ServerProtocol::RequestReportClearedMissions(ids)) << c.ids;
        Bytes expected = {static_cast<uint8_t>(c.written)};
        for (int32_t i = 0; i < c.written; ++i)
            NetTesting::LoginBytes::I32(expected, 1000 + i);
        const auto sent = TakeSent();
        ASSERT_EQ(1u, sent.size()) << c.ids;
        EXPECT_EQ(9000, sent[0].first);
        EXPECT_EQ(expected, sent[0].second) << c.ids;
        EXPECT_FALSE(PendingRequestSet::IsPending1(9000)) << "nothing marked";
        EXPECT_EQ(0, m_Ui.WaitCount()) << "no indicator";
    }
}

TEST_F(ServerProtocolReportsTest, TheTextGoesAsUnicodeTextUnmarkedAndBothAnswerAsTheirPartsSay)
{
    EXPECT_EQ(ResultCode::Ok(), ServerProtocol::Request9001(ScriptingStringNew("hi")));
    EXPECT_EQ(ResultCode::Ok(), ServerProtocol::Request9001(nullptr));
    Bytes hi;
    NetTesting::LoginBytes::Text(hi, "hi");
    EXPECT_EQ((std::vector<std::pair<uint16_t, Bytes>>{{9001, hi}, {9001, {0, 0}}}), TakeSent());
    EXPECT_FALSE(PendingRequestSet::IsPending1(9001));
    EXPECT_EQ(0, m_Ui.WaitCount());

    // A session that refuses the hand-over: the report still answers Ok
    // (its caller never looks), the text SendFailed.
    m_Session->CloseAll();
    ScriptingListOf<int32_t>* ids = ScriptListNew<int32_t>(0);
    ScriptListAdd(ids, 5);
    EXPECT_EQ(ResultCode::Ok(), ServerProtocol::RequestReportClearedMissions(ids));
    EXPECT_EQ(ResultCode::SendFailed(), ServerProtocol::Request9001(ScriptingStringNew("x")));
    m_Session->Init();
}
}  // namespace
