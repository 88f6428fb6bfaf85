#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>
#include "Game/Data/UpgradeBook.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PendingRequestSet.h"
#include "Game/Net/ResponseHandlers.h"
#include "Game/Net/SendItem.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/Net/UpgradeReplies.h"
#include "Game/Net/testing/NetTestBytes.h"
#include "Game/Net/testing/SessionTestSupport.h"
#include "Game/Net/testing/UpgradeReplies.h"
#include "Game/UI/GameUi.h"
#include "Game/UI/UserInfo.h"

using Game::PendingRequestSet;
using Game::ResultCode;
using Game::ServerProtocol;

namespace
{
using Bytes = std::vector<uint8_t>;

class ServerProtocolUpgradesTest : public NetTesting::SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        Game::Singleton<Game::NetSession>::s_Instance = m_Session;
        Game::Singleton<Game::UserInfo>::s_Instance = nullptr;
        PendingRequestSet::Clear1();
        Game::SetGameUi(&m_Ui);
        s_Refreshed = 0;
        Game::ResponseHandlers::s_RefreshUpgradeScreen = nullptr;
    }
    void TearDown() override
    {
        Game::ResponseHandlers::s_RefreshUpgradeScreen = nullptr;
        Game::SetGameUi(nullptr);
        Game::Singleton<Game::UserInfo>::s_Instance = nullptr;
        Game::Singleton<Game::NetSession>::s_Instance = nullptr;
        SessionFixture::TearDown();
    }
    static Game::PacketReader* Reader(uint16_t opcode, const Bytes& bytes)
    {
        Game::PacketReader* reader = ScriptNew<Game::PacketReader>();
        reader->ConstructOverBytes(NetTesting::ToArray(bytes));
        reader->m_Opcode = opcode;
        reader->m_Slot = 1;
        return reader;
    }
    std::vector<std::pair<uint16_t, Bytes>> TakeSent()
    {
        std::vector<std::pair<uint16_t, Bytes>> sent;
        while (Game::SendItem* item = m_Session->TakeHeld())
            sent.push_back({item->m_Opcode, NetTesting::ToVector(item->m_Payload)});
        return sent;
    }
    static Game::UpgradeBook* Book() { return Game::UserInfo::get_Instance()->get_UpgradeBook(); }
    // "<kind 1>,<kind 3>,<kind 4> <id>:<level> ..."
    static std::string BookText()
    {
        std::string out = std::to_string(Book()->GetKindValue(1)) + "," + std::to_string(Book()->GetKindValue(3)) + "," +
                          std::to_string(Book()->GetKindValue(4));
        for (int32_t i = 0; i < Book()->m_Entries->m_Size; ++i)
            out += " " + std::to_string(ScriptListGet(Book()->m_Entries, i)->m_Id) + ":" + std::to_string(ScriptListGet(Book()->m_Entries, i)->m_Level);
        return out;
    }
    static void Refreshed() { ++s_Refreshed; }

    static inline int s_Refreshed = 0;
    Game::RecordingGameUi m_Ui;
};

TEST_F(ServerProtocolUpgradesTest, TheLevelReplyHandsOutItsRecordReadWhole)
{
    const Bytes reply = NetTesting::WithCode(0, NetTesting::UpgradeLevelBytes(31, 4, {5, 6, 7, 8}));
    PendingRequestSet::Begin1(8300);
    Game::UpgradeLevelReply* record = nullptr;
    ASSERT_TRUE(ServerProtocol::ParseUpgradeLevelReply(Reader(8301, reply), record).IsSuccess());
    EXPECT_FALSE(PendingRequestSet::IsPending1(8300));
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(31, record->m_EntryId);
    EXPECT_EQ(4, record->m_Level);
    EXPECT_EQ((std::vector<int32_t>{5, 6, 7, 8}), std::vector<int32_t>(record->m_Values->Begin(), record->m_Values->Begin() + record->m_Values->Length()));

    record = ScriptNew<Game::UpgradeLevelReply>();
    EXPECT_FALSE(ServerProtocol::ParseUpgradeLevelReply(Reader(8301, {0x10, 0x27}), record).IsSuccess());
    EXPECT_EQ(nullptr, record) << "no record on a failure";
    for (size_t cut = 2; cut < reply.size(); ++cut)
    {
        record = nullptr;
        EXPECT_EQ("EndOfStreamException", NetTesting::Raised([&] {
                      ServerProtocol::ParseUpgradeLevelReply(Reader(8301, Bytes(reply.begin(), reply.begin() + static_cast<std::ptrdiff_t>(cut))), record);
                  })) << cut;
        EXPECT_EQ(nullptr, record) << cut;
    }
}

TEST_F(ServerProtocolUpgradesTest, ThePurchaseRecordIsMadeBeforeTheCodeAndZeroOnAFailure)
{
    Game::UpgradePurchaseReply* record = nullptr;
    ASSERT_TRUE(ServerProtocol::ParseUpgradePurchaseReply(Reader(8303, NetTesting::WithCode(0, NetTesting::UpgradePurchaseBytes(9, 1500, 3, 2))), record).IsSuccess());
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(9, record->m_AmountKind);
    EXPECT_EQ(1500, record->m_Amount);
    EXPECT_EQ(3, record->m_Value3);
    EXPECT_EQ(2, record->m_Kind);
    record = nullptr;
    EXPECT_FALSE(ServerProtocol::ParseUpgradePurchaseReply(Reader(8303, {0x10, 0x27}), record).IsSuccess());
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(0, record->m_AmountKind + record->m_Amount + record->m_Value3 + record->m_Kind);
}

TEST_F(ServerProtocolUpgradesTest, ALevelUpRaisesTheBookEntrySetsKindsOneThreeFourAndRedrawsTheScreen)
{
    Game::ResponseHandlers::s_RefreshUpgradeScreen = &Refreshed;
    Game::ResponseHandlers* handlers = Game::ResponseHandlers::get_Instance();
    handlers->Dispatch(8301, Reader(8301, NetTesting::WithCode(0, NetTesting::UpgradeLevelBytes(31, 4, {5, 6, 7, 8}))));
    EXPECT_EQ("5,6,7 31:4", BookText());
    handlers->Dispatch(8301, Reader(8301, NetTesting::WithCode(0, NetTesting::UpgradeLevelBytes(31, 5, {1, 2, 3}))));
    EXPECT_EQ("1,2,3 31:5", BookText()) << "the same entry raised";
    EXPECT_EQ(2, s_Refreshed);

    // Fewer than three values: the index error, the book as it was.
    for (const std::vector<int32_t>& values : {std::vector<int32_t>{}, std::vector<int32_t>{9, 9}})
    {
        EXPECT_EQ("IndexOutOfRangeException", NetTesting::Raised([&] {
                      handlers->Dispatch(8301, Reader(8301, NetTesting::WithCode(0, NetTesting::UpgradeLevelBytes(40, 1, values))));
                  })) << values.size();
        EXPECT_EQ("1,2,3 31:5", BookText()) << values.size();
    }
    // A failure pops up and changes nothing.
    m_Ui.Calls().clear();
    handlers->Dispatch(8301, Reader(8301, {0x10, 0x27}));
    EXPECT_EQ("1,2,3 31:5", BookText());
    EXPECT_EQ(0u, m_Ui.Calls().back().rfind("MessagePopup 0 ", 0));
    EXPECT_EQ(2, s_Refreshed);
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(ServerProtocolUpgradesTest, APurchaseStoresItsAmountRefreshesTheTopBarAndReloadsTheBook)
{
    Game::ResponseHandlers* handlers = Game::ResponseHandlers::get_Instance();
    PendingRequestSet::Begin1(8302);
    handlers->Dispatch(8303, Reader(8303, NetTesting::WithCode(0, NetTesting::UpgradePurchaseBytes(1, 1500, 3, 2))));
    EXPECT_EQ(1500, Game::UserInfo::get_Instance()->GetCurrency(1));
    EXPECT_NE(std::find(m_Ui.Calls().begin(), m_Ui.Calls().end(), "RefreshTopBar"), m_Ui.Calls().end());
    Bytes user0;
    NetTesting::LoginBytes::I32(user0, 0);
    EXPECT_EQ((std::vector<std::pair<uint16_t, Bytes>>{{7022, user0}}), TakeSent());

    m_Ui.Calls().clear();
    handlers->Dispatch(8303, Reader(8303, {0x10, 0x27}));
    EXPECT_EQ(1500, Game::UserInfo::get_Instance()->GetCurrency(1));
    EXPECT_EQ(0u, m_Ui.Calls().back().rfind("MessagePopup 0 ", 0));
    EXPECT_TRUE(TakeSent().empty()) << "no reload after a failure";
}
}  // namespace
