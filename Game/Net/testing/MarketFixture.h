#pragma once
// The fixture of the player pool, scout offer and player market tests:
// players 1 to 3 in the player table, three hub slots (slots 1 to 3), the
// data hub's stores made fresh, small market limits (integer constants 14
// and 15), a fixed local clock, the signed-in user's team 700, and a
// description of every store those replies write (to compare before and
// after). Each reply parser of the family is reachable by its opcode.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/ExpireTimer.h"
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Hub/HubStores.h"
#include "Game/Data/Hub/MarketListing.h"
#include "Game/Data/HubSlotTable.h"
#include "Game/Data/IntConstantTable.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerRecordTestTables.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Net/MarketRecords.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PendingRequestSet.h"
#include "Game/Net/SendItem.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/Net/testing/NetTestBytes.h"
#include "Game/Net/testing/SessionTestSupport.h"
#include "Game/UI/GameUi.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptGuid.h"

namespace MarketTesting
{
using Bytes = std::vector<uint8_t>;

constexpr int64_t kMarketTestNowTicks = 5000LL * 10000000LL;
inline int64_t MarketTestClock() { return kMarketTestNowTicks; }
constexpr int32_t kMarketTestTeam = 700;

// Seconds left on a timer against the fixture's clock.
inline int64_t SecondsLeft(Game::ExpireTimer* timer)
{
    return (timer->get_ExpireTime().ticks - kMarketTestNowTicks) / 10000000LL;
}

inline std::string DescribeListing(Game::MarketListing* l)
{
    std::string out = std::to_string(l->m_ListingId) + (l->m_Marked ? "*" : "") + ":" + std::to_string(l->m_Kind) + "," +
                      std::to_string(l->m_OwnerTeamId) + "," + std::to_string(l->m_LeaderTeamId) + "," + std::to_string(l->m_ValueA) + "," +
                      std::to_string(l->m_ValueB) + "," + std::to_string(l->m_Amount) + ",p" + (l->m_Player != nullptr ? std::to_string(l->m_Player->get_Id()) : "-") +
                      ",t" + std::to_string(SecondsLeft(l->m_FirstTimer)) + "/" + std::to_string(SecondsLeft(l->m_SecondTimer));
    return out;
}

inline std::string DescribeListings(ScriptingListOf<Game::MarketListing*>* list)
{
    std::string out = "[";
    for (int32_t i = 0; i < ScriptListCount(list); ++i)
        out += DescribeListing(ScriptListGet(list, i)) + " ";
    return out + "]";
}

// The parser of a reply opcode of the family, its out records dropped.
inline Game::ResultCode ParsePlayerMarketReply(uint16_t opcode, Game::PacketReader* reader)
{
    using Game::ServerProtocol;
    Game::PlayerRecord* player = nullptr;
    int32_t id = 0;
    switch (opcode)
    {
    case 7501: return ServerProtocol::ParsePlayerPoolReply(reader);
    case 7503: return ServerProtocol::ParseFeedPlayerPoolReply(reader);
    case 7505: return ServerProtocol::ParseBuyPoolPointsReply(reader);
    case 7507: return ServerProtocol::ParseDrawFromPoolReply(reader, player);
    case 7509: return ServerProtocol::ParseScoutOffersReply(reader);
    case 7511: return ServerProtocol::ParseRenewScoutOfferReply(reader);
    case 7513: return ServerProtocol::ParseTakeScoutOfferReply(reader, player);
    case 7515: return ServerProtocol::ParseMarketOpenReply(reader);
    case 7517: return ServerProtocol::ParseMarketSearchReply(reader);
    case 7519: return ServerProtocol::ParseWishSearchReply(reader);
    case 7521: return ServerProtocol::ParseMarketPageReply(reader);
    case 7523: { Game::MarketBoardReply* r = nullptr; return ServerProtocol::ParseMarketBoardReply(reader, r); }
    case 7525: return ServerProtocol::ParseAddWishReply(reader);
    case 7527: return ServerProtocol::ParseRemoveWishReply(reader);
    case 7529: { Game::MarketQuoteReply* r = nullptr; return ServerProtocol::ParseMarketQuoteReply(reader, r); }
    case 7531: return ServerProtocol::ParseListPlayerReply(reader, id);
    case 7533: return ServerProtocol::ParseWithdrawListingReply(reader);
    case 7535: { Game::ListingDetailReply* r = nullptr; return ServerProtocol::ParseListingDetailReply(reader, r); }
    case 7537: return ServerProtocol::ParsePlaceBidReply(reader, id);
    case 7539: return ServerProtocol::ParseBuyListingReply(reader, id);
    case 7541: return ServerProtocol::ParseMyListingsReply(reader);
    case 7543: return ServerProtocol::ParseMyBidsReply(reader);
    case 7545: { Game::ListingSettlementReply* r = nullptr; return ServerProtocol::ParseSettleListingReply(reader, r); }
    case 7547: { Game::BidSettlementReply* r = nullptr; return ServerProtocol::ParseSettleBidReply(reader, r); }
    case 7549: { ScriptingListOf<Game::MarketHistoryEntry*>* l = nullptr; return ServerProtocol::ParseMarketLogAReply(reader, l); }
    case 7551: { ScriptingListOf<Game::MarketHistoryEntry*>* l = nullptr; return ServerProtocol::ParseMarketLogBReply(reader, l); }
    case 7553: return ServerProtocol::ParseNotice7553(reader);
    case 7554: return ServerProtocol::ParseNotice7554(reader);
    default: return ServerProtocol::ParseNotice7555(reader);
    }
}

class MarketFixture : public NetTesting::SessionFixture
{
protected:
    static constexpr int32_t kWishLimit = 3;
    static constexpr int32_t kOwnListingLimit = 2;

    void SetUp() override
    {
        SessionFixture::SetUp();
        Game::Singleton<Game::NetSession>::s_Instance = m_Session;
        FreshSingletons();
        Game::PendingRequestSet::Clear1();
        Game::SetGameUi(&m_Ui);
        m_SavedClock = ScriptingSetLocalClock(&MarketTestClock);
        m_SavedWish = Game::IntConstantTable::Get(Game::ListingWatch::kCapacitySlot);
        m_SavedOwn = Game::IntConstantTable::Get(Game::ListingShortlist::kCapacitySlot);
        Game::IntConstantTable::Set(Game::ListingWatch::kCapacitySlot, kWishLimit);
        Game::IntConstantTable::Set(Game::ListingShortlist::kCapacitySlot, kOwnListingLimit);
        m_Tables.AddCompletePlayer({.id = 1, .position = 6});
        m_Tables.AddCompletePlayer({.id = 2, .position = 1});
        m_Tables.AddCompletePlayer({.id = 3, .position = 4});
        m_Tables.SetAsset("HubSlotTable", "70\t1\t25\t0\t1\n71\t2\t30\t0\t0\n72\t3\t35\t0\t1\n");
        m_Tables.Load();
        Game::HubSlotTable::get_Instance()->Unload();
        ASSERT_TRUE(Game::HubSlotTable::get_Instance()->Load());
        FreshStores();
    }
    void TearDown() override
    {
        Game::HubSlotTable::get_Instance()->Unload();
        Game::IntConstantTable::Set(Game::ListingWatch::kCapacitySlot, m_SavedWish);
        Game::IntConstantTable::Set(Game::ListingShortlist::kCapacitySlot, m_SavedOwn);
        ScriptingSetLocalClock(m_SavedClock);
        Game::SetGameUi(nullptr);
        FreshSingletons();
        Game::Singleton<Game::NetSession>::s_Instance = nullptr;
        SessionFixture::TearDown();
    }
    static void FreshSingletons()
    {
        Game::Singleton<Game::UserInfo>::s_Instance = nullptr;
        Game::Singleton<Game::DataHub>::s_Instance = nullptr;
    }
    // The hub's pool, offers, market and players made anew; reserve 21 and
    // 23, first-team 22.
    void FreshStores()
    {
        Game::DataHub* hub = Game::DataHub::get_Instance();
        hub->set_Players(ScriptNew<Game::PlayerStore>());
        hub->set_FlagList(ScriptNew<Game::FlagListStore>());
        hub->set_HubSlots(ScriptNew<Game::HubSlotStore>());
        hub->set_Listings(ScriptNew<Game::ListingStore>());
        Game::UserInfo::get_Instance()->set_MyTeamId(kMarketTestTeam);
        Store()->AddReserve(21, 1);
        Store()->AddMain(22, 2, 0, 6);
        Store()->AddReserve(23, 3);
    }
    std::vector<std::pair<uint16_t, Bytes>> TakeSent()
    {
        std::vector<std::pair<uint16_t, Bytes>> sent;
        while (Game::SendItem* item = m_Session->TakeHeld())
            sent.push_back({item->m_Opcode, NetTesting::ToVector(item->m_Payload)});
        return sent;
    }
    static Game::PacketReader* Reader(uint16_t opcode, const Bytes& bytes)
    {
        Game::PacketReader* reader = ScriptNew<Game::PacketReader>();
        reader->ConstructOverBytes(NetTesting::ToArray(bytes));
        reader->m_Opcode = opcode;
        reader->m_Slot = 1;
        return reader;
    }
    static Game::PlayerStore* Store() { return Game::DataHub::get_Instance()->get_Players(); }
    static Game::FlagListStore* Pool() { return Game::DataHub::get_Instance()->get_FlagList(); }
    static Game::HubSlotStore* Offers() { return Game::DataHub::get_Instance()->get_HubSlots(); }
    static Game::ListingStore* Market() { return Game::DataHub::get_Instance()->get_Listings(); }

    static std::string Roster()
    {
        std::string out;
        for (int32_t group = 0; group < Game::PlayerStore::kGroupCount; ++group)
        {
            ScriptingListOf<Game::PlayerRecord*>* players = Store()->GetPlayers(group);
            for (int32_t i = 0; i < ScriptListCount(players); ++i)
                out += std::to_string(ScriptListGet(players, i)->get_InstanceId()) + "@" + std::to_string(group) + " ";
        }
        return out;
    }
    static std::string PoolState()
    {
        Game::FlagListStore* p = Pool();
        return std::to_string(p->m_Value) + (p->m_HasValue ? " active" : " inactive") + (p->m_Flag ? " flag" : "") + " value " +
               std::to_string(p->m_Second) + " n" + std::to_string(p->m_Number) + " e" + std::to_string(ScriptListCount(p->m_Entries));
    }
    // "<slot>:<filled>/<taken> p<player id> v<value> a<amount>" per offer.
    static std::string OfferState()
    {
        std::string out;
        for (int32_t slot = 1; slot <= 3; ++slot)
        {
            Game::HubSlot* o = Offers()->Find(slot);
            out += std::to_string(slot) + ":" + (o->m_Open ? "F" : "-") + (o->m_Flag ? "T" : "-") + " p" +
                   (o->get_Player() != nullptr ? std::to_string(o->get_Player()->get_Id()) : "-") + " v" + std::to_string(o->m_Number) + " a" +
                   std::to_string(o->m_Amount) + "; ";
        }
        return out + "renew " + std::to_string(SecondsLeft(Offers()->m_Timer));
    }
    static std::string MarketState()
    {
        Game::ListingStore* m = Market();
        Game::ListingPage* p = m->get_Page();
        Game::ListingWatch* w = m->get_Watch();
        std::string wishes;
        for (int32_t i = 0; i < ScriptListCount(m->m_InterestIds); ++i)
            wishes += std::to_string(ScriptListGet(m->m_InterestIds, i)) + " ";
        return "page " + std::to_string(p->m_Page) + "/" + std::to_string(p->m_PageCount) + " c" + std::to_string(p->m_Option1) + "," +
               std::to_string(p->m_Option2) + (p->m_Loaded ? " paged " : " ") + DescribeListings(m->m_PageEntries) + " own " + DescribeListings(m->m_OwnListings) +
               " bids " + DescribeListings(m->get_List()->m_Listings) + " wish " + wishes + "page " + std::to_string(w->m_Page) + "/" + std::to_string(w->m_PageCount) +
               " " + DescribeListings(w->m_Listings);
    }
    static std::string Balances()
    {
        Game::UserInfo* user = Game::UserInfo::get_Instance();
        return std::to_string(user->GetCurrency(0)) + "," + std::to_string(user->GetCurrency(1)) + "," + std::to_string(user->GetCurrency(2));
    }
    // Everything the family's replies write.
    static std::string Everything()
    {
        return Roster() + "| " + PoolState() + " | " + OfferState() + " | " + MarketState() + " | " + Balances();
    }

    PlayerRecordTesting::PlayerRecordTables m_Tables;
    Game::RecordingGameUi m_Ui;
    ScriptingLocalClock m_SavedClock = nullptr;
    int32_t m_SavedWish = 0;
    int32_t m_SavedOwn = 0;
};
}  // namespace MarketTesting
