#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "Game/Data/AbilitySet.h"
#include "Game/Data/PlayerGrowth.h"
#include "Game/Data/PlayerProgress.h"
#include "Game/Data/Players/PlayerForm.h"
#include "Game/Net/testing/MarketFixture.h"
#include "Game/Net/testing/MarketReplies.h"
#include "Game/Net/testing/ReplySeeds.h"
#include "Game/Data/Hub/ListingSearchFilter.h"

using Game::PendingRequestSet;
using Game::ServerProtocol;

namespace
{
using Bytes = std::vector<uint8_t>;
namespace W = NetTesting::LoginBytes;
using MarketTesting::DescribeListings;

class ServerProtocolMarketTest : public MarketTesting::MarketFixture
{
protected:
    static Game::ResultCode Parse(uint16_t opcode, const Bytes& body, uint16_t code = 0)
    {
        return MarketTesting::ParsePlayerMarketReply(opcode, Reader(opcode, NetTesting::WithCode(code, body)));
    }
};

TEST_F(ServerProtocolMarketTest, SearchRepliesRefillTheirPageWithBidFlagsPlayersAndTimers)
{
    const std::string listings = "[9001*:1,800,0,60,50,0,p1,t105/300 9002:1,800,0,60,50,0,p-,t45/70 ]";
    const std::string staleOnly = "1/1 [1:-1,0,0,0,0,0,p-,t0/0 ]";
    struct Case
    {
        const char* name;
        uint16_t opcode;
        std::string page;
        std::string wish;
    };
    const Case cases[] = {
        {"7517 search; the wish page untouched", 7517, "page 2/4 c3,5 " + listings, staleOnly},
        {"7521 paging marks the page", 7521, "page 2/4 c3,5 paged " + listings, staleOnly},
        {"7519 the wish search's page; the counters still to the search page", 7519, "page 1/1 c3,5 []", "2/4 " + listings},
    };
    for (const Case& c : cases)
    {
        FreshSingletons();
        FreshStores();
        // A stale listing on each page goes.
        Game::MarketListing* stale = ScriptNew<Game::MarketListing>();
        stale->m_ListingId = 1;
        Market()->get_Page()->Add(stale);
        Market()->get_Watch()->AddListing(stale);
        Market()->get_Page()->m_Loaded = c.opcode == 7517;
        if (c.opcode == 7519)
            Market()->get_Page()->Clear();
        Game::PacketReader* reader = Reader(c.opcode, NetTesting::WithCode(0, NetTesting::PlayerMarketBody(c.opcode)));
        ASSERT_TRUE(MarketTesting::ParsePlayerMarketReply(c.opcode, reader).IsSuccess()) << c.name;
        EXPECT_TRUE(reader->get_IsAtEnd()) << c.name;
        const std::string state = MarketState();
        EXPECT_EQ(0u, state.find(c.page)) << c.name << ": " << state;
        EXPECT_NE(std::string::npos, state.find("wish page " + c.wish)) << c.name << ": " << state;
    }
    // The listed player is built from the block: growth, trained table, form.
    Game::PlayerRecord* player = ScriptListGet(Market()->get_Watch()->m_Listings, 0)->m_Player;
    ASSERT_NE(nullptr, player);
    EXPECT_EQ(nullptr, Store()->FindPlayer(player->get_InstanceId())) << "a listing's player is not the user's";
    EXPECT_EQ(12, player->get_Progress()->get_State()->get_Points());
    EXPECT_EQ(3, player->get_Progress()->get_State()->get_Level());
    EXPECT_EQ(6, player->GetGroup(3)->Get(2));
    EXPECT_EQ(2, player->get_Form()->get_Grade());
}

TEST_F(ServerProtocolMarketTest, OwnListingsAreBoundedSortedAndEndedOnceBidOn)
{
    NetTesting::MarketListingDesc open;
    open.listingId = 9102;
    open.owner = MarketTesting::kMarketTestTeam;
    NetTesting::MarketListingDesc bidded = open;
    bidded.listingId = 9101;
    bidded.leader = 5;
    bidded.amount = 1000;
    NetTesting::MarketListingDesc bidderOnly = open;
    bidderOnly.listingId = 9103;
    bidderOnly.leader = 5;
    ASSERT_TRUE(Parse(7541, NetTesting::MarketBidderListingsBytes({open, bidded, bidderOnly})).IsSuccess());
    EXPECT_EQ("[9101:1,700,5,60,50,1000,p1,t0/0 9102:1,700,0,60,50,0,p1,t105/300 ]", DescribeListings(Market()->m_OwnListings))
        << "at most two (the constant); the ended listing with a bid first";
    EXPECT_EQ(3, ScriptListGet(Market()->m_OwnListings, 0)->GetState());
    EXPECT_EQ(1, ScriptListGet(Market()->m_OwnListings, 1)->GetState());

    // A top bidder without a bid keeps the countdowns.
    ASSERT_TRUE(Parse(7541, NetTesting::MarketBidderListingsBytes({bidderOnly})).IsSuccess());
    EXPECT_EQ("[9103:1,700,5,60,50,0,p1,t105/300 ]", DescribeListings(Market()->m_OwnListings));

    // Withdrawing removes the listing of that id only.
    Bytes withdraw;
    W::I64(withdraw, 9999), W::I32(withdraw, 0);
    ASSERT_TRUE(Parse(7533, withdraw).IsSuccess());
    EXPECT_EQ(1, ScriptListCount(Market()->m_OwnListings));
    withdraw.clear();
    W::I64(withdraw, 9103), W::I32(withdraw, 0);
    ASSERT_TRUE(Parse(7533, withdraw).IsSuccess());
    EXPECT_EQ(0, ScriptListCount(Market()->m_OwnListings));
}

TEST_F(ServerProtocolMarketTest, MyBidsAreAllMarkedAndCarryTheSearchCounters)
{
    ASSERT_TRUE(Parse(7543, NetTesting::PlayerMarketBody(7543)).IsSuccess());
    EXPECT_EQ("[9201*:1,800,700,60,50,500,p1,t105/300 ]", DescribeListings(Market()->get_List()->m_Listings));
    EXPECT_EQ(8, Market()->get_Page()->m_Option1);
    EXPECT_EQ(9, Market()->get_Page()->m_Option2);
    EXPECT_EQ(1, ScriptListGet(Market()->get_List()->m_Listings, 0)->GetState()) << "its first countdown runs";
}

TEST_F(ServerProtocolMarketTest, TheWishListKeepsItsBoundAndIgnoresRemovalsFromAnEmptyList)
{
    Bytes id77;
    W::I32(id77, 77);
    ASSERT_TRUE(Parse(7527, id77).IsSuccess());
    EXPECT_EQ(0, ScriptListCount(Market()->m_InterestIds)) << "an empty list stays empty";
    for (int32_t id : {1, 2, 77})
    {
        Bytes body;
        W::I32(body, id);
        ASSERT_TRUE(Parse(7525, body).IsSuccess());
    }
    Bytes id88;
    W::I32(id88, 88);
    ASSERT_TRUE(Parse(7525, id88).IsSuccess());
    EXPECT_EQ("wish 1 2 77 page", MarketState().substr(MarketState().find("wish "), 16)) << "a full list (the constant, 3) takes no more";
    ASSERT_TRUE(Parse(7527, id77).IsSuccess());
    EXPECT_EQ(-1, ScriptListIndexOf(Market()->m_InterestIds, 77));
    EXPECT_EQ(2, ScriptListCount(Market()->m_InterestIds));
}

TEST_F(ServerProtocolMarketTest, TheLoginsIdListRefillsTheWishListWithinItsBound)
{
    Market()->get_Watch()->AddWatched(55);
    NetTesting::LoginUserData data;
    data.ids = {7, 8, 9, 10};
    ASSERT_TRUE(ServerProtocol::ParseUserDataNotice(Reader(7008, NetTesting::UserDataBytes(data))).IsSuccess());
    EXPECT_EQ(0u, MarketState().find("page 1/1 c0,0 [] own [] bids [] wish 7 8 9 page")) << "the old id gone, three (the constant) kept: " << MarketState();
}

TEST_F(ServerProtocolMarketTest, PlayerIdOutsAreZeroFirstAndTheListedPlayerLeavesOnlyTheReserve)
{
    struct Case
    {
        const char* name;
        uint16_t opcode;
        Bytes body;
        int32_t playerId;
        const char* roster;
        const char* balances;
        const char* counters;
    };
    Bytes notReserve;
    W::I64(notReserve, 0), W::I32(notReserve, 22), W::I64(notReserve, 0), W::I64(notReserve, 9);
    const Case cases[] = {
        {"7531 reserve player 23 listed", 7531, NetTesting::PlayerMarketBody(7531), 3, "21@0 22@1 ", "104,0,0", "c0,0"},
        {"7531 a first-team player is not in the reserve", 7531, notReserve, 0, "21@0 23@0 22@1 ", "9,0,0", "c0,0"},
        {"7537 bid", 7537, NetTesting::PlayerMarketBody(7537), 1, "21@0 23@0 22@1 ", "105,0,0", "c6,7"},
        {"7539 bought", 7539, NetTesting::PlayerMarketBody(7539), 2, "21@0 23@0 22@1 ", "106,206,306", "c0,0"},
    };
    for (const Case& c : cases)
    {
        FreshSingletons();
        FreshStores();
        int32_t playerId = -5;
        Game::PacketReader* reader = Reader(c.opcode, NetTesting::WithCode(0, c.body));
        Game::ResultCode result;
        if (c.opcode == 7531)
            result = ServerProtocol::ParseListPlayerReply(reader, playerId);
        else if (c.opcode == 7537)
            result = ServerProtocol::ParsePlaceBidReply(reader, playerId);
        else
            result = ServerProtocol::ParseBuyListingReply(reader, playerId);
        ASSERT_TRUE(result.IsSuccess()) << c.name;
        EXPECT_TRUE(reader->get_IsAtEnd()) << c.name;
        EXPECT_EQ(c.playerId, playerId) << c.name;
        EXPECT_EQ(c.roster, Roster()) << c.name;
        EXPECT_EQ(c.balances, Balances()) << c.name;
        EXPECT_NE(std::string::npos, MarketState().find(c.counters)) << c.name;
        // A failure leaves the out id at 0.
        playerId = -5;
        Game::PacketReader* failed = Reader(c.opcode, {0x10, 0x27});
        if (c.opcode == 7531)
            ServerProtocol::ParseListPlayerReply(failed, playerId);
        else if (c.opcode == 7537)
            ServerProtocol::ParsePlaceBidReply(failed, playerId);
        else
            ServerProtocol::ParseBuyListingReply(failed, playerId);
        EXPECT_EQ(0, playerId) << c.name;
    }
}

TEST_F(ServerProtocolMarketTest, RecordRepliesHandBackTheirFieldsInWireOrder)
{
    Game::MarketBoardReply* board = nullptr;
    ASSERT_TRUE(ServerProtocol::ParseMarketBoardReply(Reader(7523, NetTesting::WithCode(0, NetTesting::PlayerMarketBody(7523))), board).IsSuccess());
    ASSERT_NE(nullptr, board);
    EXPECT_EQ((std::vector<int64_t>{10, 20, 2, 2}), (std::vector<int64_t>{board->m_ValueA, board->m_ValueB, board->m_Kind, ScriptListCount(board->m_Lines)}));
    Game::MarketBoardLine* line = ScriptListGet(board->m_Lines, 1);
    EXPECT_EQ((std::vector<int64_t>{2, 22, 222}), (std::vector<int64_t>{line->m_Kind, line->m_Value, line->m_Amount}));

    Game::MarketQuoteReply* quote = nullptr;
    ASSERT_TRUE(ServerProtocol::ParseMarketQuoteReply(Reader(7529, NetTesting::WithCode(0, NetTesting::PlayerMarketBody(7529))), quote).IsSuccess());
    ASSERT_NE(nullptr, quote);
    EXPECT_EQ((std::vector<int64_t>{1, 21, 1, 2, 3, 4}),
              (std::vector<int64_t>{quote->m_PlayerId, quote->m_InstanceId, quote->m_Amount1, quote->m_Amount2, quote->m_Amount3, quote->m_Amount4}));

    Game::ListingDetailReply* detail = nullptr;
    Game::PacketReader* reader = Reader(7535, NetTesting::WithCode(0, NetTesting::PlayerMarketBody(7535)));
    ASSERT_TRUE(ServerProtocol::ParseListingDetailReply(reader, detail).IsSuccess());
    EXPECT_TRUE(reader->get_IsAtEnd());
    EXPECT_EQ((std::vector<int64_t>{1, 2, 3, 4, 2, 5}),
              (std::vector<int64_t>{detail->m_Amount1, detail->m_Amount2, detail->m_Amount3, detail->m_Amount4, detail->m_State, detail->m_Amount5}));
    ASSERT_NE(nullptr, detail->m_Player);
    EXPECT_EQ(4, detail->m_Player->GetGroup(3)->Get(0));
    EXPECT_EQ(12, detail->m_Player->get_Progress()->get_State()->get_Points());

    Game::ListingSettlementReply* settled = nullptr;
    ASSERT_TRUE(ServerProtocol::ParseSettleListingReply(Reader(7545, NetTesting::WithCode(0, NetTesting::PlayerMarketBody(7545))), settled).IsSuccess());
    EXPECT_EQ((std::vector<int64_t>{1, 2, 3, 4, 2}),
              (std::vector<int64_t>{settled->m_Amount1, settled->m_Amount2, settled->m_Amount3, settled->m_Amount4, settled->m_PlayerId}));
    Game::BidSettlementReply* bid = nullptr;
    ASSERT_TRUE(ServerProtocol::ParseSettleBidReply(Reader(7547, NetTesting::WithCode(0, NetTesting::PlayerMarketBody(7547))), bid).IsSuccess());
    EXPECT_EQ((std::vector<int64_t>{7, 1, 8, 3}), (std::vector<int64_t>{bid->m_Amount, bid->m_Won, bid->m_SecondAmount, bid->m_PlayerId}));
    Bytes lost;
    W::I64(lost, 7), W::I8(lost, 2), W::I64(lost, 8), W::I32(lost, 3);
    NetTesting::PlayerRestBytes(lost);
    ASSERT_TRUE(ServerProtocol::ParseSettleBidReply(Reader(7547, NetTesting::WithCode(0, lost)), bid).IsSuccess());
    EXPECT_FALSE(bid->m_Won) << "only the byte 1 is a win";

    for (uint16_t opcode : {7549, 7551})
    {
        ScriptingListOf<Game::MarketHistoryEntry*>* entries = nullptr;
        Game::PacketReader* log = Reader(opcode, NetTesting::WithCode(0, NetTesting::PlayerMarketBody(opcode)));
        ASSERT_TRUE((opcode == 7549 ? ServerProtocol::ParseMarketLogAReply(log, entries) : ServerProtocol::ParseMarketLogBReply(log, entries)).IsSuccess());
        ASSERT_EQ(2, ScriptListCount(entries)) << opcode;
        Game::MarketHistoryEntry* first = ScriptListGet(entries, 0);
        EXPECT_EQ((std::vector<int64_t>{1, 10, 100, 2}), (std::vector<int64_t>{first->m_Kind, first->m_Value, first->m_Amount, first->m_State})) << opcode;
        EXPECT_EQ(43008.0, first->m_Time) << opcode;
    }
}

TEST_F(ServerProtocolMarketTest, ADetailWhosePlayerHasNoRowKeepsANullPlayerAndReadsToTheEnd)
{
    Bytes body;
    for (int64_t amount : {1, 2, 3, 4})
        W::I64(body, amount);
    W::I8(body, 1), W::I32(body, 0), W::I64(body, 5), W::I32(body, 0), W::I32(body, 0), W::I64(body, 0);
    NetTesting::MarketListingDesc unknown;
    unknown.playerId = 999;
    NetTesting::MarketPlayerBlockBytes(body, unknown, false);
    W::I32(body, 0), W::I32(body, 0), W::I64(body, 0);
    Game::ListingDetailReply* detail = nullptr;
    Game::PacketReader* reader = Reader(7535, NetTesting::WithCode(0, body));
    ASSERT_TRUE(ServerProtocol::ParseListingDetailReply(reader, detail).IsSuccess());
    EXPECT_TRUE(reader->get_IsAtEnd());
    ASSERT_NE(nullptr, detail);
    EXPECT_EQ(nullptr, detail->m_Player);
    EXPECT_EQ(1, detail->m_State);
}

TEST_F(ServerProtocolMarketTest, RecordsAreMadeBeforeTheCodeExceptTheQuoteAndFailuresApplyNothing)
{
    Game::MarketBoardReply* board = nullptr;
    Game::ListingDetailReply* detail = nullptr;
    Game::ListingSettlementReply* settled = nullptr;
    Game::BidSettlementReply* bid = nullptr;
    ScriptingListOf<Game::MarketHistoryEntry*>* log = nullptr;
    Game::MarketQuoteReply* quote = reinterpret_cast<Game::MarketQuoteReply*>(1);
    const Bytes failed = {0x10, 0x27};
    ServerProtocol::ParseMarketBoardReply(Reader(7523, failed), board);
    ServerProtocol::ParseListingDetailReply(Reader(7535, failed), detail);
    ServerProtocol::ParseSettleListingReply(Reader(7545, failed), settled);
    ServerProtocol::ParseSettleBidReply(Reader(7547, failed), bid);
    ServerProtocol::ParseMarketLogAReply(Reader(7549, failed), log);
    ServerProtocol::ParseMarketQuoteReply(Reader(7529, failed), quote);
    ASSERT_NE(nullptr, board);
    EXPECT_EQ(0, ScriptListCount(board->m_Lines));
    ASSERT_NE(nullptr, detail);
    EXPECT_EQ(-1, detail->m_State);
    EXPECT_NE(nullptr, settled);
    EXPECT_NE(nullptr, bid);
    ASSERT_NE(nullptr, log);
    EXPECT_EQ(0, ScriptListCount(log));
    EXPECT_EQ(nullptr, quote);

    const std::string before = Everything();
    m_Ui.ResetWaitCount();
    for (uint16_t opcode : NetTesting::PlayerMarketReplyOpcodes())
    {
        if (opcode >= 7553)
            continue;
        ASSERT_TRUE(ServerProtocol::BeginRequest(1, static_cast<uint16_t>(opcode - 1), true)) << opcode;
        EXPECT_FALSE(MarketTesting::ParsePlayerMarketReply(opcode, Reader(opcode, {0xFF, 0xFF})).IsSuccess()) << opcode;
        EXPECT_FALSE(PendingRequestSet::IsPending1(static_cast<uint16_t>(opcode - 1))) << opcode;
        EXPECT_EQ(before, Everything()) << opcode;
    }
    EXPECT_EQ(0, m_Ui.WaitCount());
}

TEST_F(ServerProtocolMarketTest, NoticesReadTheCodeOnlyAndLeaveMarksAndTheIndicator)
{
    for (uint16_t opcode : {7553, 7554, 7555})
    {
        PendingRequestSet::Clear1();
        ASSERT_TRUE(ServerProtocol::BeginRequest(1, static_cast<uint16_t>(opcode - 1), true));
        Game::PacketReader* reader = Reader(opcode, {0x2A, 0x00, 9});
        const Game::ResultCode result = MarketTesting::ParsePlayerMarketReply(opcode, reader);
        EXPECT_EQ(42, result.m_Code) << opcode;
        EXPECT_EQ(2, reader->get_Position()) << opcode << ": nothing after the code";
        EXPECT_TRUE(PendingRequestSet::IsPending1(static_cast<uint16_t>(opcode - 1))) << opcode;
        EXPECT_EQ(1, m_Ui.WaitCount()) << opcode;
        m_Ui.ResetWaitCount();
    }
}

// Every reply of both families cut at every length raises the reader's
// error and leaves every store as it was.
TEST_F(ServerProtocolMarketTest, EveryTruncationOfEveryReplyRaisesAndChangesNothing)
{
    const std::string before = Everything();
    for (const NetTesting::ReplySeed& seed : NetTesting::PlayerMarketReplySeeds())
    {
        for (size_t cut = 0; cut < seed.payload.size(); ++cut)
        {
            const Bytes part(seed.payload.begin(), seed.payload.begin() + static_cast<std::ptrdiff_t>(cut));
            const std::string raised = NetTesting::Raised([&] { MarketTesting::ParsePlayerMarketReply(seed.opcode, Reader(seed.opcode, part)); });
            EXPECT_EQ("EndOfStreamException", raised) << seed.name << " cut at " << cut;
            EXPECT_EQ(before, Everything()) << seed.name << " cut at " << cut;
        }
        // Whole, it reads to its end.
        Game::PacketReader* reader = Reader(seed.opcode, seed.payload);
        MarketTesting::ParsePlayerMarketReply(seed.opcode, reader);
        if (seed.payload.size() > 2 || seed.opcode >= 7553)
        {
            EXPECT_TRUE(reader->get_IsAtEnd()) << seed.name;
        }
        FreshSingletons();
        FreshStores();
    }
}

TEST_F(ServerProtocolMarketTest, RequestsWriteTheirPayloadsAndSearchesRefuseListsTheirCountsCannotHold)
{
    auto ids = [](int32_t count) {
        auto* list = ScriptListNew<int32_t>(count);
        for (int32_t i = 0; i < count; ++i)
            ScriptListAdd(list, 5 + i);
        return list;
    };
    auto kinds = [](int32_t count) {
        auto* list = ScriptListNew<uint8_t>(count);
        for (int32_t i = 0; i < count; ++i)
            ScriptListAdd(list, static_cast<uint8_t>(1 + i));
        return list;
    };
    struct Case
    {
        const char* name;
        std::function<Game::ResultCode()> send;
        uint16_t opcode;
        Bytes payload;
    };
    Bytes search = {2, 0, 5, 0, 0, 0, 6, 0, 0, 0, 2, 1, 2, 3, 0, 0, 0};
    Bytes listPlayer;
    W::I32(listPlayer, 21), W::I64(listPlayer, 1000), W::I8(listPlayer, 1), W::I8(listPlayer, 2);
    Bytes id64;
    W::I64(id64, 0x1122334455667788LL);
    Bytes twoId64 = id64;
    W::I64(twoId64, 500);
    const Case cases[] = {
        {"7514", [] { return ServerProtocol::RequestMarketOpen(); }, 7514, {}},
        {"7516", [&] { return ServerProtocol::RequestMarketSearch(ids(2), 3, kinds(2)); }, 7516, search},
        {"7516 empty lists", [] { return ServerProtocol::RequestMarketSearch(nullptr, 1, nullptr); }, 7516, {0, 0, 0, 1, 0, 0, 0}},
        {"7518", [&] { return ServerProtocol::RequestWishSearch(ids(2), 3, kinds(2)); }, 7518, search},
        {"7520", [] { return ServerProtocol::RequestMarketPage(4); }, 7520, {4, 0, 0, 0}},
        {"7522", [] { return ServerProtocol::RequestMarketBoard(2); }, 7522, {2}},
        {"7524", [] { return ServerProtocol::RequestAddWish(77); }, 7524, {77, 0, 0, 0}},
        {"7526", [] { return ServerProtocol::RequestRemoveWish(77); }, 7526, {77, 0, 0, 0}},
        {"7528", [] { return ServerProtocol::RequestMarketQuote(1, 21); }, 7528, {1, 0, 0, 0, 21, 0, 0, 0}},
        {"7530", [] { return ServerProtocol::RequestListPlayer(21, 1000, 1, 2); }, 7530, listPlayer},
        {"7532", [] { return ServerProtocol::RequestWithdrawListing(0x1122334455667788LL); }, 7532, id64},
        {"7534", [] { return ServerProtocol::RequestListingDetail(0x1122334455667788LL); }, 7534, id64},
        {"7536", [] { return ServerProtocol::RequestPlaceBid(0x1122334455667788LL, 500); }, 7536, twoId64},
        {"7538", [] { return ServerProtocol::RequestBuyListing(0x1122334455667788LL, 500); }, 7538, twoId64},
        {"7540", [] { return ServerProtocol::RequestMyListings(); }, 7540, {}},
        {"7542", [] { return ServerProtocol::RequestMyBids(); }, 7542, {}},
        {"7544", [] { return ServerProtocol::RequestSettleListing(0x1122334455667788LL); }, 7544, id64},
        {"7546", [] { return ServerProtocol::RequestSettleBid(0x1122334455667788LL); }, 7546, id64},
        {"7548", [] { return ServerProtocol::RequestMarketLogA(); }, 7548, {}},
        {"7550", [] { return ServerProtocol::RequestMarketLogB(); }, 7550, {}},
    };
    for (const Case& c : cases)
    {
        PendingRequestSet::Clear1();
        m_Ui.ResetWaitCount();
        ASSERT_TRUE(c.send().IsSuccess()) << c.name;
        EXPECT_EQ((std::vector<std::pair<uint16_t, Bytes>>{{c.opcode, c.payload}}), TakeSent()) << c.name;
        EXPECT_TRUE(PendingRequestSet::IsPending1(c.opcode)) << c.name;
        EXPECT_EQ(1, m_Ui.WaitCount()) << c.name;
    }

    // 300 ids go under a 16-bit count; more than 65535 ids or 255 kinds
    // are refused before anything is marked or sent.
    PendingRequestSet::Clear1();
    ASSERT_TRUE(ServerProtocol::RequestMarketSearch(ids(300), 1, kinds(1)).IsSuccess());
    const Bytes sent = TakeSent().at(0).second;
    ASSERT_EQ(2u + 300u * 4u + 1u + 1u + 4u, sent.size());
    EXPECT_EQ(300, sent[0] | (sent[1] << 8));
    EXPECT_EQ(5 + 299, sent[2 + 299 * 4] | (sent[3 + 299 * 4] << 8));
    PendingRequestSet::Clear1();
    EXPECT_EQ(Game::ResultCode::SendFailed().m_Detail, ServerProtocol::RequestMarketSearch(ids(65536), 1, kinds(1)).m_Detail);
    EXPECT_EQ(Game::ResultCode::SendFailed().m_Detail, ServerProtocol::RequestWishSearch(ids(1), 1, kinds(256)).m_Detail);
    EXPECT_EQ(0, PendingRequestSet::GetCount(1));
    EXPECT_TRUE(TakeSent().empty());
}
TEST_F(ServerProtocolMarketTest, TheListingPageRequestPagesOnceTheSearchPageWasPagedAndSearchesOtherwise)
{
    Game::ListingSearchFilter* filter = ScriptNew<Game::ListingSearchFilter>();
    ScriptListAdd(filter->m_ResultIds, 41);
    ScriptListAdd(filter->m_Codes, static_cast<uint8_t>(3));
    ASSERT_TRUE(ServerProtocol::RequestListingPage(filter, 2).IsSuccess());
    EXPECT_EQ((std::vector<std::pair<uint16_t, Bytes>>{{7516, {1, 0, 41, 0, 0, 0, 1, 3, 2, 0, 0, 0}}}), TakeSent());
    PendingRequestSet::Clear1();
    Market()->get_Page()->m_Loaded = true;
    ASSERT_TRUE(ServerProtocol::RequestListingPage(filter, 3).IsSuccess());
    EXPECT_EQ((std::vector<std::pair<uint16_t, Bytes>>{{7520, {3, 0, 0, 0}}}), TakeSent());
    // A search's result page is searched again for its next page; the plain
    // listing's is paged.
    for (const auto& [reply, request] : {std::pair<uint16_t, uint16_t>{7517, 7516}, {7521, 7520}, {7517, 7516}})
    {
        PendingRequestSet::Clear1();
        ASSERT_TRUE(MarketTesting::ParsePlayerMarketReply(reply, Reader(reply, NetTesting::WithCode(0, NetTesting::PlayerMarketBody(reply)))).IsSuccess());
        ASSERT_TRUE(ServerProtocol::RequestListingPage(filter, 3).IsSuccess());
        const auto sent = TakeSent();
        ASSERT_EQ(1u, sent.size());
        EXPECT_EQ(request, sent[0].first) << "after " << reply;
    }
}
}  // namespace
