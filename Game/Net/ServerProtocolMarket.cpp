// ServerProtocol's player market family (7514-7555): the auction between
// users, its searches, bids, purchases, the user's own listings and bids,
// settlements, the wish list and the logs.
#include <algorithm>
#include <limits>
#include <set>
#include <vector>
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Hub/HubStores.h"
#include "Game/Data/Hub/ListingSearchFilter.h"
#include "Game/Data/Hub/MarketListing.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Net/MarketRecords.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/PacketWriter.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/UI/UserInfo.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
namespace
{
// The fewest bytes a listing block takes (without a top bidder).
constexpr int32_t kMarketListingBytes = 8 + 1 + 4 + 8 + 4 + 8 + 4 + 4 + 1 + 4 + 21 + 12 + 8;

ResultCode MarketReplyHead(PacketReader* reader, uint16_t requestOpcode)
{
    ServerProtocol::EndReply(1, requestOpcode, true);
    return ServerProtocol::ReadResultCode(reader);
}

ListingStore* MarketStore()
{
    return DataHub::get_Instance()->get_Listings();
}

// A listing block as the wire holds it.
struct MarketWireListing
{
    int64_t listingId = 0;
    int32_t kind = 0;
    int32_t owner = 0;
    int64_t valueB = 0;
    int32_t valueA = 0;
    int32_t leader = 0;
    int64_t amount = 0;
    MarketPlayerBlock player;
    int32_t secondsB = 0;
    int32_t secondsA = 0;
};

// The player id, growth and form id of a player block (its tail follows).
void MarketReadPlayerHead(PacketReader* reader, MarketPlayerBlock& block)
{
    block.playerId = reader->ReadInt32();
    block.points = reader->ReadInt32();
    block.level = reader->ReadByte();
    block.formId = reader->ReadInt32();
}

// The 21 trained values and the three gear items.
void MarketReadGrowthAndGear(PacketReader* reader, MarketPlayerBlock& block)
{
    for (int32_t& value : block.trained)
        value = reader->ReadByte();
    for (int32_t& item : block.gear)
        item = reader->ReadInt32();
}

MarketWireListing MarketReadListing(PacketReader* reader, bool withLeader)
{
    MarketWireListing wire;
    wire.listingId = reader->ReadInt64();
    wire.kind = reader->ReadByte();
    wire.owner = reader->ReadInt32();
    wire.valueB = reader->ReadInt64();
    wire.valueA = reader->ReadInt32();
    if (withLeader)
        wire.leader = reader->ReadInt32();
    wire.amount = reader->ReadInt64();
    MarketReadPlayerHead(reader, wire.player);
    ServerProtocol::ReadListingTail(reader, wire.player, wire.secondsB, wire.secondsA);
    return wire;
}

std::vector<MarketWireListing> MarketReadListings(PacketReader* reader, bool withLeader)
{
    const int32_t count = reader->ReadByte();
    std::vector<MarketWireListing> listings;
    listings.reserve(static_cast<size_t>(ServerProtocol::CapacityFor(reader, count, kMarketListingBytes)));
    for (int32_t i = 0; i < count; ++i)
        listings.push_back(MarketReadListing(reader, withLeader));
    return listings;
}

// The first timer runs a little longer than the server says; a second
// count at the top of the range stays there.
int32_t MarketFirstSeconds(int32_t secondsB)
{
    const int64_t seconds = static_cast<int64_t>(secondsB) + MarketListing::kFirstTimerGrace;
    return static_cast<int32_t>(std::min<int64_t>(seconds, std::numeric_limits<int32_t>::max()));
}

MarketListing* MarketBuildListing(const MarketWireListing& wire, bool marked, bool timersAtZero)
{
    MarketListing* listing = ScriptNew<MarketListing>();
    listing->m_ListingId = wire.listingId;
    listing->m_Kind = wire.kind;
    listing->m_OwnerTeamId = wire.owner;
    listing->m_ValueB = wire.valueB;
    listing->m_ValueA = wire.valueA;
    listing->m_LeaderTeamId = wire.leader;
    listing->m_Amount = wire.amount;
    listing->m_Marked = marked;
    listing->SetPlayer(wire.player);
    if (timersAtZero)
        listing->SetTimers(0, 0);
    else
        listing->SetTimers(MarketFirstSeconds(wire.secondsB), wire.secondsA);
    return listing;
}

// The search header, the ids the user bid on and the listings of 7517,
// 7519 and 7521.
struct MarketSearchWire
{
    int32_t pageCount = 0;
    int32_t page = 0;
    int32_t counter1 = 0;
    int32_t counter2 = 0;
    std::set<int64_t> bidIds;
    std::vector<MarketWireListing> listings;
};

MarketSearchWire MarketReadSearch(PacketReader* reader)
{
    MarketSearchWire wire;
    reader->ReadInt32();
    wire.pageCount = reader->ReadInt32();
    wire.page = reader->ReadInt32();
    wire.counter1 = reader->ReadByte();
    wire.counter2 = reader->ReadByte();
    const int32_t bids = reader->ReadByte();
    for (int32_t i = 0; i < bids; ++i)
    {
        wire.bidIds.insert(reader->ReadInt64());
        reader->ReadInt64();
    }
    wire.listings = MarketReadListings(reader, false);
    return wire;
}

// 7517 and 7521: the search page refilled. Only the plain listing (7521)
// marks it paged: the next page of a search's result must be asked with
// the search again (7516), since paging (7520) would turn it into the
// plain listing.
ResultCode MarketParseSearchPage(PacketReader* reader, uint16_t requestOpcode, bool paged)
{
    const ResultCode result = MarketReplyHead(reader, requestOpcode);
    if (!result.IsSuccess())
        return result;
    const MarketSearchWire wire = MarketReadSearch(reader);
    ListingStore* store = MarketStore();
    if (store == nullptr)
        return result;
    ListingPage* page = store->get_Page();
    page->Clear();
    page->m_PageCount = wire.pageCount;
    page->m_Page = wire.page;
    page->m_Option1 = wire.counter1;
    page->m_Option2 = wire.counter2;
    page->m_Loaded = paged;
    for (const MarketWireListing& listing : wire.listings)
        page->Add(MarketBuildListing(listing, wire.bidIds.count(listing.listingId) != 0, false));
    return result;
}

ResultCode MarketSendEmpty(uint16_t opcode) { return ServerProtocol::SendEmpty(opcode); }

ResultCode MarketSendInt64(uint16_t opcode, int64_t value)
{
    ResultCode result;
    PacketWriter* writer = ServerProtocol::BeginPacket(opcode, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteInt64(value);
    return ServerProtocol::SendPacket(writer, 1);
}

ResultCode MarketSendTwoInt64(uint16_t opcode, int64_t first, int64_t second)
{
    ResultCode result;
    PacketWriter* writer = ServerProtocol::BeginPacket(opcode, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteInt64(first);
    writer->WriteInt64(second);
    return ServerProtocol::SendPacket(writer, 1);
}

// 7516 and 7518: a uint16 count of ids, a byte count of kinds, the page.
ResultCode MarketSendSearch(uint16_t opcode, ScriptingListOf<int32_t>* ids, int32_t page, ScriptingListOf<uint8_t>* kinds)
{
    const int32_t idCount = ids != nullptr ? ScriptListCount(ids) : 0;
    const int32_t kindCount = kinds != nullptr ? ScriptListCount(kinds) : 0;
    if (!ServerProtocol::CountFits(idCount, ServerProtocol::kUInt16CountMax) || !ServerProtocol::CountFits(kindCount, ServerProtocol::kByteCountMax))
        return ResultCode::SendFailed();
    ResultCode result;
    PacketWriter* writer = ServerProtocol::BeginPacket(opcode, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteUInt16(static_cast<uint16_t>(idCount));
    for (int32_t i = 0; i < idCount; ++i)
        writer->WriteInt32(ScriptListGet(ids, i));
    writer->WriteByte(static_cast<uint8_t>(kindCount));
    for (int32_t i = 0; i < kindCount; ++i)
        writer->WriteByte(ScriptListGet(kinds, i));
    writer->WriteInt32(page);
    return ServerProtocol::SendPacket(writer, 1);
}

// The rest of a player block after its player id, dropped (7545, 7547).
void MarketSkipPlayerRest(PacketReader* reader)
{
    reader->ReadInt32();
    reader->ReadByte();
    reader->ReadInt32();
    MarketPlayerBlock dropped;
    MarketReadGrowthAndGear(reader, dropped);
}

struct MarketHistoryLine
{
    int32_t kind, value, state;
    int64_t amount;
    double time;
};

ResultCode MarketParseLog(PacketReader* reader, uint16_t requestOpcode, ScriptingListOf<MarketHistoryEntry*>*& entries)
{
    entries = ScriptListNew<MarketHistoryEntry*>(4);
    const ResultCode result = MarketReplyHead(reader, requestOpcode);
    if (!result.IsSuccess())
        return result;
    const int32_t count = reader->ReadByte();
    std::vector<MarketHistoryLine> lines;
    lines.reserve(static_cast<size_t>(ServerProtocol::CapacityFor(reader, count, 22)));
    for (int32_t i = 0; i < count; ++i)
    {
        MarketHistoryLine line;
        line.kind = reader->ReadByte();
        line.value = reader->ReadInt32();
        line.amount = reader->ReadInt64();
        line.state = reader->ReadByte();
        line.time = reader->ReadDouble();
        lines.push_back(line);
    }
    for (const MarketHistoryLine& line : lines)
    {
        MarketHistoryEntry* entry = ScriptNew<MarketHistoryEntry>();
        entry->m_Kind = line.kind;
        entry->m_Value = line.value;
        entry->m_Amount = line.amount;
        entry->m_State = line.state;
        entry->m_Time = line.time;
        ScriptListAdd(entries, entry);
    }
    return result;
}
}  // namespace

void ServerProtocol::ReadListingTail(PacketReader* reader, MarketPlayerBlock& block, int32_t& secondsB, int32_t& secondsA)
{
    MarketReadGrowthAndGear(reader, block);
    secondsB = reader->ReadInt32();
    secondsA = reader->ReadInt32();
}

ResultCode ServerProtocol::RequestMarketOpen() { return MarketSendEmpty(7514); }

ResultCode ServerProtocol::ParseMarketOpenReply(PacketReader* reader)
{
    const ResultCode result = MarketReplyHead(reader, 7514);
    if (!result.IsSuccess())
        return result;
    reader->ReadInt32();
    return result;
}

ResultCode ServerProtocol::RequestMarketSearch(ScriptingListOf<int32_t>* ids, int32_t page, ScriptingListOf<uint8_t>* kinds)
{
    return MarketSendSearch(7516, ids, page, kinds);
}

ResultCode ServerProtocol::RequestWishSearch(ScriptingListOf<int32_t>* ids, int32_t page, ScriptingListOf<uint8_t>* kinds)
{
    return MarketSendSearch(7518, ids, page, kinds);
}

ResultCode ServerProtocol::RequestMarketPage(int32_t page) { return SendInt(7520, page); }

ResultCode ServerProtocol::RequestListingPage(ListingSearchFilter* filter, int32_t page)
{
    ListingStore* store = MarketStore();
    if (store != nullptr && store->get_Page()->m_Loaded)
        return RequestMarketPage(page);
    return RequestMarketSearch(filter != nullptr ? filter->m_ResultIds : nullptr, page, filter != nullptr ? filter->m_Codes : nullptr);
}

ResultCode ServerProtocol::ParseMarketSearchReply(PacketReader* reader) { return MarketParseSearchPage(reader, 7516, false); }
ResultCode ServerProtocol::ParseMarketPageReply(PacketReader* reader) { return MarketParseSearchPage(reader, 7520, true); }

ResultCode ServerProtocol::ParseWishSearchReply(PacketReader* reader)
{
    const ResultCode result = MarketReplyHead(reader, 7518);
    if (!result.IsSuccess())
        return result;
    const MarketSearchWire wire = MarketReadSearch(reader);
    ListingStore* store = MarketStore();
    if (store == nullptr)
        return result;
    ListingWatch* watch = store->get_Watch();
    watch->ResetPage();
    watch->m_PageCount = wire.pageCount;
    watch->m_Page = wire.page;
    store->get_Page()->m_Option1 = wire.counter1;
    store->get_Page()->m_Option2 = wire.counter2;
    for (const MarketWireListing& listing : wire.listings)
        watch->AddListing(MarketBuildListing(listing, wire.bidIds.count(listing.listingId) != 0, false));
    return result;
}

ResultCode ServerProtocol::RequestMarketBoard(uint8_t kind)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(7522, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(kind);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::ParseMarketBoardReply(PacketReader* reader, MarketBoardReply*& reply)
{
    reply = ScriptNew<MarketBoardReply>();
    const ResultCode result = MarketReplyHead(reader, 7522);
    if (!result.IsSuccess())
        return result;
    const int32_t valueA = reader->ReadInt32();
    const int32_t valueB = reader->ReadInt32();
    const int32_t kind = reader->ReadByte();
    const int32_t count = reader->ReadByte();
    struct Line
    {
        int32_t kind, value;
        int64_t amount;
    };
    std::vector<Line> lines;
    lines.reserve(static_cast<size_t>(CapacityFor(reader, count, 13)));
    for (int32_t i = 0; i < count; ++i)
    {
        Line line;
        line.kind = reader->ReadByte();
        line.value = reader->ReadInt32();
        line.amount = reader->ReadInt64();
        lines.push_back(line);
    }
    reply->m_ValueA = valueA;
    reply->m_ValueB = valueB;
    reply->m_Kind = kind;
    for (const Line& line : lines)
    {
        MarketBoardLine* entry = ScriptNew<MarketBoardLine>();
        entry->m_Kind = line.kind;
        entry->m_Value = line.value;
        entry->m_Amount = line.amount;
        ScriptListAdd(reply->m_Lines, entry);
    }
    return result;
}

ResultCode ServerProtocol::RequestAddWish(int32_t id) { return SendInt(7524, id); }
ResultCode ServerProtocol::RequestRemoveWish(int32_t id) { return SendInt(7526, id); }

ResultCode ServerProtocol::ParseAddWishReply(PacketReader* reader)
{
    const ResultCode result = MarketReplyHead(reader, 7524);
    if (!result.IsSuccess())
        return result;
    const int32_t id = reader->ReadInt32();
    if (ListingStore* store = MarketStore())
        store->get_Watch()->AddWatched(id);
    return result;
}

ResultCode ServerProtocol::ParseRemoveWishReply(PacketReader* reader)
{
    const ResultCode result = MarketReplyHead(reader, 7526);
    if (!result.IsSuccess())
        return result;
    const int32_t id = reader->ReadInt32();
    if (ListingStore* store = MarketStore())
        store->get_Watch()->RemoveWatched(id);
    return result;
}

ResultCode ServerProtocol::RequestMarketQuote(int32_t playerId, int32_t instanceId)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(7528, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteInt32(playerId);
    writer->WriteInt32(instanceId);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::ParseMarketQuoteReply(PacketReader* reader, MarketQuoteReply*& reply)
{
    reply = nullptr;
    const ResultCode result = MarketReplyHead(reader, 7528);
    if (!result.IsSuccess())
        return result;
    const int32_t playerId = reader->ReadInt32();
    const int32_t instanceId = reader->ReadInt32();
    int64_t amounts[4];
    for (int64_t& amount : amounts)
        amount = reader->ReadInt64();
    reply = ScriptNew<MarketQuoteReply>();
    reply->m_PlayerId = playerId;
    reply->m_InstanceId = instanceId;
    reply->m_Amount1 = amounts[0];
    reply->m_Amount2 = amounts[1];
    reply->m_Amount3 = amounts[2];
    reply->m_Amount4 = amounts[3];
    return result;
}

ResultCode ServerProtocol::RequestListPlayer(int32_t player, int64_t price, uint8_t optionA, uint8_t optionB)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(7530, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteInt32(player);
    writer->WriteInt64(price);
    writer->WriteByte(optionA);
    writer->WriteByte(optionB);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::ParseListPlayerReply(PacketReader* reader, int32_t& playerId)
{
    playerId = 0;
    const ResultCode result = MarketReplyHead(reader, 7530);
    if (!result.IsSuccess())
        return result;
    reader->ReadInt64();
    const int32_t instanceId = reader->ReadInt32();
    reader->ReadInt64();
    const int64_t balance0 = reader->ReadInt64();
    if (PlayerStore* store = DataHub::get_Instance()->get_Players())
    {
        // The id is taken before the player leaves the reserve.
        if (PlayerRecord* player = store->FindInGroup(instanceId, PlayerStore::kReserveGroup))
            playerId = player->get_Id();
        store->RemoveFromGroup(instanceId, PlayerStore::kReserveGroup);
    }
    GetUserInfo()->SetCurrency(0, balance0);
    return result;
}

ResultCode ServerProtocol::RequestWithdrawListing(int64_t listingId) { return MarketSendInt64(7532, listingId); }

ResultCode ServerProtocol::ParseWithdrawListingReply(PacketReader* reader)
{
    const ResultCode result = MarketReplyHead(reader, 7532);
    if (!result.IsSuccess())
        return result;
    const int64_t listingId = reader->ReadInt64();
    reader->ReadInt32();
    if (ListingStore* store = MarketStore())
        store->get_Shortlist()->Remove(listingId);
    return result;
}

ResultCode ServerProtocol::RequestListingDetail(int64_t listingId) { return MarketSendInt64(7534, listingId); }

ResultCode ServerProtocol::ParseListingDetailReply(PacketReader* reader, ListingDetailReply*& reply)
{
    reply = ScriptNew<ListingDetailReply>();
    const ResultCode result = MarketReplyHead(reader, 7534);
    if (!result.IsSuccess())
        return result;
    int64_t amounts[4];
    for (int64_t& amount : amounts)
        amount = reader->ReadInt64();
    const int32_t state = reader->ReadByte();
    reader->ReadInt32();
    const int64_t amount5 = reader->ReadInt64();
    reader->ReadInt32();
    reader->ReadInt32();
    reader->ReadInt64();
    MarketPlayerBlock block;
    MarketReadPlayerHead(reader, block);
    MarketReadGrowthAndGear(reader, block);
    reader->ReadInt32();
    reader->ReadInt32();
    reader->ReadInt64();
    reply->m_Amount1 = amounts[0];
    reply->m_Amount2 = amounts[1];
    reply->m_Amount3 = amounts[2];
    reply->m_Amount4 = amounts[3];
    reply->m_State = state;
    reply->m_Amount5 = amount5;
    reply->m_Player = MarketListing::BuildPlayer(block);
    return result;
}

ResultCode ServerProtocol::RequestPlaceBid(int64_t listingId, int64_t amount) { return MarketSendTwoInt64(7536, listingId, amount); }

ResultCode ServerProtocol::ParsePlaceBidReply(PacketReader* reader, int32_t& playerId)
{
    playerId = 0;
    const ResultCode result = MarketReplyHead(reader, 7536);
    if (!result.IsSuccess())
        return result;
    reader->ReadInt64();
    reader->ReadInt64();
    const int32_t counter1 = reader->ReadByte();
    const int32_t counter2 = reader->ReadByte();
    const int32_t player = reader->ReadInt32();
    const int64_t balance0 = reader->ReadInt64();
    if (ListingStore* store = MarketStore())
    {
        store->get_Page()->m_Option1 = counter1;
        store->get_Page()->m_Option2 = counter2;
    }
    playerId = player;
    GetUserInfo()->SetCurrency(0, balance0);
    return result;
}

ResultCode ServerProtocol::RequestBuyListing(int64_t listingId, int64_t amount) { return MarketSendTwoInt64(7538, listingId, amount); }

ResultCode ServerProtocol::ParseBuyListingReply(PacketReader* reader, int32_t& playerId)
{
    playerId = 0;
    const ResultCode result = MarketReplyHead(reader, 7538);
    if (!result.IsSuccess())
        return result;
    reader->ReadInt64();
    const int32_t player = reader->ReadInt32();
    reader->ReadInt64();
    for (int32_t i = 0; i < 3; ++i)
        reader->ReadInt32();
    int64_t balances[3];
    for (int64_t& balance : balances)
        balance = reader->ReadInt64();
    playerId = player;
    UserInfo* user = GetUserInfo();
    for (int32_t kind = 0; kind < 3; ++kind)
        user->SetCurrency(kind, balances[kind]);
    return result;
}

ResultCode ServerProtocol::RequestMyListings() { return MarketSendEmpty(7540); }

ResultCode ServerProtocol::ParseMyListingsReply(PacketReader* reader)
{
    const ResultCode result = MarketReplyHead(reader, 7540);
    if (!result.IsSuccess())
        return result;
    const std::vector<MarketWireListing> listings = MarketReadListings(reader, true);
    ListingStore* store = MarketStore();
    if (store == nullptr)
        return result;
    ListingShortlist* own = store->get_Shortlist();
    own->Clear();
    for (const MarketWireListing& listing : listings)
    {
        // A listing with a top bidder and a bid has ended its countdowns.
        const bool ended = listing.leader >= 1 && listing.amount >= 1;
        if (!own->Add(MarketBuildListing(listing, false, ended)))
            break;
    }
    own->Sort();
    return result;
}

ResultCode ServerProtocol::RequestMyBids() { return MarketSendEmpty(7542); }

ResultCode ServerProtocol::ParseMyBidsReply(PacketReader* reader)
{
    const ResultCode result = MarketReplyHead(reader, 7542);
    if (!result.IsSuccess())
        return result;
    const int32_t counter1 = reader->ReadByte();
    const int32_t counter2 = reader->ReadByte();
    const std::vector<MarketWireListing> listings = MarketReadListings(reader, true);
    ListingStore* store = MarketStore();
    if (store == nullptr)
        return result;
    store->get_Page()->m_Option1 = counter1;
    store->get_Page()->m_Option2 = counter2;
    store->get_List()->ClearListings();
    for (const MarketWireListing& listing : listings)
        store->get_List()->Add(MarketBuildListing(listing, true, false));
    return result;
}

ResultCode ServerProtocol::RequestSettleListing(int64_t listingId) { return MarketSendInt64(7544, listingId); }

ResultCode ServerProtocol::ParseSettleListingReply(PacketReader* reader, ListingSettlementReply*& reply)
{
    reply = ScriptNew<ListingSettlementReply>();
    const ResultCode result = MarketReplyHead(reader, 7544);
    if (!result.IsSuccess())
        return result;
    int64_t amounts[4];
    for (int64_t& amount : amounts)
        amount = reader->ReadInt64();
    const int32_t playerId = reader->ReadInt32();
    MarketSkipPlayerRest(reader);
    reply->m_Amount1 = amounts[0];
    reply->m_Amount2 = amounts[1];
    reply->m_Amount3 = amounts[2];
    reply->m_Amount4 = amounts[3];
    reply->m_PlayerId = playerId;
    return result;
}

ResultCode ServerProtocol::RequestSettleBid(int64_t listingId) { return MarketSendInt64(7546, listingId); }

ResultCode ServerProtocol::ParseSettleBidReply(PacketReader* reader, BidSettlementReply*& reply)
{
    reply = ScriptNew<BidSettlementReply>();
    const ResultCode result = MarketReplyHead(reader, 7546);
    if (!result.IsSuccess())
        return result;
    const int64_t amount = reader->ReadInt64();
    const bool won = reader->ReadByte() == 1;
    const int64_t secondAmount = reader->ReadInt64();
    const int32_t playerId = reader->ReadInt32();
    MarketSkipPlayerRest(reader);
    reply->m_Amount = amount;
    reply->m_Won = won;
    reply->m_SecondAmount = secondAmount;
    reply->m_PlayerId = playerId;
    return result;
}

ResultCode ServerProtocol::RequestMarketLogA() { return MarketSendEmpty(7548); }
ResultCode ServerProtocol::RequestMarketLogB() { return MarketSendEmpty(7550); }

ResultCode ServerProtocol::ParseMarketLogAReply(PacketReader* reader, ScriptingListOf<MarketHistoryEntry*>*& entries)
{
    return MarketParseLog(reader, 7548, entries);
}

ResultCode ServerProtocol::ParseMarketLogBReply(PacketReader* reader, ScriptingListOf<MarketHistoryEntry*>*& entries)
{
    return MarketParseLog(reader, 7550, entries);
}

ResultCode ServerProtocol::ParseNotice7553(PacketReader* reader) { return ReadResultCode(reader); }
ResultCode ServerProtocol::ParseNotice7554(PacketReader* reader) { return ReadResultCode(reader); }
ResultCode ServerProtocol::ParseNotice7555(PacketReader* reader) { return ReadResultCode(reader); }
}  // namespace Game

NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestMarketOpen);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseMarketOpenReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestMarketSearch);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseMarketSearchReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestWishSearch);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseWishSearchReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestMarketPage);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseMarketPageReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestListingPage);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestMarketBoard);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseMarketBoardReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestAddWish);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseAddWishReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestRemoveWish);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseRemoveWishReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestMarketQuote);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseMarketQuoteReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestListPlayer);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseListPlayerReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestWithdrawListing);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseWithdrawListingReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestListingDetail);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseListingDetailReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestPlaceBid);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParsePlaceBidReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestBuyListing);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseBuyListingReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestMyListings);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseMyListingsReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestMyBids);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseMyBidsReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestSettleListing);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseSettleListingReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestSettleBid);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseSettleBidReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestMarketLogA);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseMarketLogAReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, RequestMarketLogB);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseMarketLogBReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseNotice7553);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseNotice7554);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseNotice7555);
