#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/AbilitySet.h"
#include "Game/Data/PlayerGrowth.h"
#include "Game/Data/PlayerProgress.h"
#include "Game/Data/Players/PlayerForm.h"
#include "Game/Net/testing/MarketFixture.h"
#include "Game/Net/testing/MarketReplies.h"

using Game::PendingRequestSet;
using Game::ServerProtocol;

namespace
{
using Bytes = std::vector<uint8_t>;
namespace W = NetTesting::LoginBytes;

class ServerProtocolPlayerPoolTest : public MarketTesting::MarketFixture
{
};

TEST_F(ServerProtocolPlayerPoolTest, PoolRepliesSetPointsFlagValueAndBalances)
{
    struct Case
    {
        const char* name;
        uint16_t opcode;
        Bytes body;
        const char* roster;
        const char* pool;
        const char* balances;
    };
    Bytes inactive = {0, 1, 7};
    W::I32(inactive, 50);
    const Case cases[] = {
        {"7501 active", 7501, NetTesting::PlayerMarketBody(7501), "21@0 23@0 22@1 ", "50 active flag value 7 n10 e0", "0,0,0"},
        {"7501 inactive keeps no points", 7501, inactive, "21@0 23@0 22@1 ", "0 inactive flag value 7 n10 e0", "0,0,0"},
        {"7503 the listed players leave, the unknown 99 is ignored", 7503, NetTesting::PlayerMarketBody(7503), "23@0 22@1 ", "30 active flag value 0 n10 e0",
         "100,200,0"},
        {"7505 bought points clear the flag", 7505, NetTesting::PlayerMarketBody(7505), "21@0 23@0 22@1 ", "80 active value 3 n10 e0", "101,201,0"},
    };
    for (const Case& c : cases)
    {
        FreshSingletons();
        FreshStores();
        ASSERT_TRUE(ServerProtocol::BeginRequest(1, static_cast<uint16_t>(c.opcode - 1), true)) << c.name;
        Game::PacketReader* reader = Reader(c.opcode, NetTesting::WithCode(0, c.body));
        EXPECT_TRUE(MarketTesting::ParsePlayerMarketReply(c.opcode, reader).IsSuccess()) << c.name;
        EXPECT_TRUE(reader->get_IsAtEnd()) << c.name;
        EXPECT_EQ(c.roster, Roster()) << c.name;
        EXPECT_EQ(c.pool, PoolState()) << c.name;
        EXPECT_EQ(c.balances, Balances()) << c.name;
        EXPECT_EQ(0, PendingRequestSet::GetCount(1)) << c.name;
        EXPECT_EQ(0, m_Ui.WaitCount()) << c.name << ": the reply hides what the request showed";
    }
}

TEST_F(ServerProtocolPlayerPoolTest, NewPlayersGoToTheReserveUnlessCode201AndWithoutARowNothingMoreIsRead)
{
    struct Case
    {
        const char* name;
        uint16_t opcode;
        uint16_t code;
        Bytes body;
        uint16_t detail;
        int32_t instanceId;      // of the out player, 0: none
        bool inStore;
        const char* pool;        // after the reply
        const char* offers;
        const char* balances;
    };
    Bytes drawUnknown;
    NetTesting::NewPlayerBytes(drawUnknown, 503, 999, 0, false);
    Bytes takeUnknown = {3};
    NetTesting::NewPlayerBytes(takeUnknown, 504, 999, 0, false);
    const char* untouchedOffers = "1:F- p- v10 a0; 2:-- p- v10 a0; 3:F- p- v10 a0; renew -5000";
    const Case cases[] = {
        {"7507 draw into the reserve, the pool reset", 7507, 0, NetTesting::PlayerMarketBody(7507), 0, 501, true, "0 inactive flag value 0 n10 e0", untouchedOffers,
         "0,0,0"},
        {"7507 code 201 stands alone", 7507, 201, NetTesting::PlayerMarketBody(7507), 0, 501, false, "0 inactive flag value 0 n10 e0", untouchedOffers, "0,0,0"},
        {"7507 no row: detail 1, pool kept", 7507, 0, drawUnknown, 1, 0, false, "40 active flag value 5 n10 e0", untouchedOffers, "0,0,0"},
        {"7513 take: offer 1 taken, the player in the reserve", 7513, 0, NetTesting::PlayerMarketBody(7513), 0, 502, true, "40 active flag value 5 n10 e0",
         "1:FT p- v10 a0; 2:-- p- v10 a0; 3:F- p- v10 a0; renew -5000", "103,203,0"},
        {"7513 no row: offer 3 taken, no gear and no balances read", 7513, 0, takeUnknown, 1, 0, false, "40 active flag value 5 n10 e0",
         "1:F- p- v10 a0; 2:-- p- v10 a0; 3:FT p- v10 a0; renew -5000", "0,0,0"},
    };
    for (const Case& c : cases)
    {
        FreshSingletons();
        FreshStores();
        Pool()->SetPoints(40, true);
        Pool()->set_Second(5);
        Game::PlayerRecord* player = reinterpret_cast<Game::PlayerRecord*>(1);
        Game::PacketReader* reader = Reader(c.opcode, NetTesting::WithCode(c.code, c.body));
        const Game::ResultCode result = c.opcode == 7507 ? ServerProtocol::ParseDrawFromPoolReply(reader, player)
                                                         : ServerProtocol::ParseTakeScoutOfferReply(reader, player);
        EXPECT_EQ(c.detail, result.m_Detail) << c.name;
        EXPECT_EQ(c.detail == 0, result.IsSuccess()) << c.name;
        EXPECT_TRUE(reader->get_IsAtEnd()) << c.name << ": read exactly to the end";
        if (c.instanceId == 0)
        {
            EXPECT_EQ(nullptr, player) << c.name;
        }
        else
        {
            ASSERT_NE(nullptr, player) << c.name;
            EXPECT_EQ(c.instanceId, player->get_InstanceId()) << c.name;
            EXPECT_EQ(c.inStore ? player : nullptr, Store()->FindPlayer(c.instanceId)) << c.name;
            ASSERT_TRUE(player->HasProgress()) << c.name;
            EXPECT_EQ(0, player->get_Progress()->get_State()->get_Points()) << c.name;
            EXPECT_EQ(0, player->get_Progress()->get_State()->get_Level()) << c.name;
            EXPECT_EQ(2, player->get_Form()->get_Grade()) << c.name << ": form id 0 leaves the form without a row";
        }
        EXPECT_EQ(c.pool, PoolState()) << c.name;
        EXPECT_EQ(c.offers, OfferState()) << c.name;
        EXPECT_EQ(c.balances, Balances()) << c.name;
    }
}

TEST_F(ServerProtocolPlayerPoolTest, ScoutOffersAreRefilledBySlotAndTheRenewalTimerAlwaysStarts)
{
    ASSERT_TRUE(ServerProtocol::ParseScoutOffersReply(Reader(7509, NetTesting::WithCode(0, NetTesting::PlayerMarketBody(7509)))).IsSuccess());
    EXPECT_EQ("1:F- p1 v12 a1000; 2:FT p2 v13 a2000; 3:-- p- v10 a0; renew 3600", OfferState()) << "slot 9 matches no offer; slot 3 was emptied";

    // Renewal fills one offer, not taken.
    ASSERT_TRUE(ServerProtocol::ParseRenewScoutOfferReply(Reader(7511, NetTesting::WithCode(0, NetTesting::PlayerMarketBody(7511)))).IsSuccess());
    EXPECT_EQ("1:F- p1 v12 a1000; 2:F- p3 v15 a4000; 3:-- p- v10 a0; renew 3600", OfferState());
    EXPECT_EQ("102,202,0", Balances());
    EXPECT_EQ("21@0 23@0 22@1 ", Roster()) << "offered players stay out of the store";

    // No entries: every offer unfilled, the timer started all the same.
    Bytes none;
    W::I32(none, 60), W::I8(none, 0), W::I8(none, 0);
    ASSERT_TRUE(ServerProtocol::ParseScoutOffersReply(Reader(7509, NetTesting::WithCode(0, none))).IsSuccess());
    EXPECT_EQ("1:-- p- v12 a1000; 2:-- p- v15 a4000; 3:-- p- v10 a0; renew 60", OfferState());
}

TEST_F(ServerProtocolPlayerPoolTest, FailedRepliesEndTheRequestAndApplyNothing)
{
    const std::string before = Everything();
    for (uint16_t opcode : {7501, 7503, 7505, 7507, 7509, 7511, 7513})
    {
        ASSERT_TRUE(ServerProtocol::BeginRequest(1, static_cast<uint16_t>(opcode - 1), true)) << opcode;
        const Game::ResultCode result = MarketTesting::ParsePlayerMarketReply(opcode, Reader(opcode, {0x10, 0x27}));
        EXPECT_FALSE(result.IsSuccess()) << opcode;
        EXPECT_EQ(10000, result.m_Code) << opcode;
        EXPECT_FALSE(PendingRequestSet::IsPending1(static_cast<uint16_t>(opcode - 1))) << opcode;
        EXPECT_EQ(before, Everything()) << opcode;
    }
    EXPECT_EQ(0, m_Ui.WaitCount());
}

TEST_F(ServerProtocolPlayerPoolTest, RequestsWriteTheirPayloadsAndRefuseAListTheirCountCannotHold)
{
    struct Case
    {
        const char* name;
        Game::ResultCode (*send)();
        uint16_t opcode;
        Bytes payload;
    };
    const Case cases[] = {
        {"7500", [] { return ServerProtocol::RequestPlayerPool(); }, 7500, {}},
        {"7502", [] {
             auto* players = ScriptListNew<Game::PlayerRecord*>(2);
             ScriptListAdd(players, Store()->FindPlayer(21));
             ScriptListAdd(players, Store()->FindPlayer(23));
             return ServerProtocol::RequestFeedPlayerPool(players, 4);
         }, 7502, {2, 21, 0, 0, 0, 23, 0, 0, 0, 4}},
        {"7502 empty", [] { return ServerProtocol::RequestFeedPlayerPool(nullptr, 1); }, 7502, {0, 1}},
        {"7504", [] { return ServerProtocol::RequestBuyPoolPoints(); }, 7504, {}},
        {"7506", [] { return ServerProtocol::RequestDrawFromPool(); }, 7506, {}},
        {"7508", [] { return ServerProtocol::RequestScoutOffers(); }, 7508, {}},
        {"7510", [] { return ServerProtocol::RequestRenewScoutOffer(2); }, 7510, {2}},
        {"7512", [] { return ServerProtocol::RequestTakeScoutOffer(3); }, 7512, {3}},
    };
    for (const Case& c : cases)
    {
        PendingRequestSet::Clear1();
        m_Ui.ResetWaitCount();
        ASSERT_TRUE(c.send().IsSuccess()) << c.name;
        EXPECT_EQ((std::vector<std::pair<uint16_t, Bytes>>{{c.opcode, c.payload}}), TakeSent()) << c.name;
        EXPECT_TRUE(PendingRequestSet::IsPending1(c.opcode)) << c.name;
        EXPECT_EQ(1, m_Ui.WaitCount()) << c.name;
        EXPECT_EQ(Game::ResultCode::AlreadyPending().m_Detail, c.send().m_Detail) << c.name << ": refused while pending";
        EXPECT_TRUE(TakeSent().empty()) << c.name;
    }

    // 256 players do not fit a byte count, a null player has no id: nothing
    // is marked or sent; 255 players go out.
    PendingRequestSet::Clear1();
    auto* many = ScriptListNew<Game::PlayerRecord*>(256);
    for (int32_t i = 0; i < 256; ++i)
        ScriptListAdd(many, Store()->FindPlayer(21));
    EXPECT_EQ(Game::ResultCode::SendFailed().m_Detail, ServerProtocol::RequestFeedPlayerPool(many, 0).m_Detail);
    auto* withNull = ScriptListNew<Game::PlayerRecord*>(1);
    ScriptListAdd(withNull, static_cast<Game::PlayerRecord*>(nullptr));
    EXPECT_EQ(Game::ResultCode::SendFailed().m_Detail, ServerProtocol::RequestFeedPlayerPool(withNull, 0).m_Detail);
    EXPECT_EQ(0, PendingRequestSet::GetCount(1));
    EXPECT_TRUE(TakeSent().empty());
    ScriptListRemoveAt(many, 0);
    ASSERT_TRUE(ServerProtocol::RequestFeedPlayerPool(many, 0).IsSuccess());
    EXPECT_EQ(1u + 255u * 4u + 1u, TakeSent().at(0).second.size());
}
}  // namespace
