#pragma once
// The reply parsers by reply opcode, as the reply_parsers target runs them
// (each family of requests appends its parsers). A parser takes a reader
// positioned at the start of the payload and writes to fresh stores.
// Replies end their request's mark and hide the wait indicator; the name
// check's reply ends the mark only; the server's notices touch neither.
#include <cstdint>
#include "Game/Data/Hub/ProfileModel.h"
#include "Game/Data/UpgradeBook.h"
#include "Game/Net/PacketReader.h"
#include "Game/Match/Actors/MatchPlayerCard.h"
#include "Game/Match/Model/MatchEntry.h"
#include "Game/Match/Model/MatchRecordBlocks.h"
#include "Game/Match/Model/MatchValueRows.h"
#include "Game/Match/Model/PlayLog.h"
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Hub/HubStores.h"
#include "Game/Net/RankedReplies.h"
#include "Game/Net/MarketRecords.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Net/RosterRecords.h"
#include "Game/Net/ServerProtocol.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace ReplyParsersFuzz
{
using Parser = void (*)(Game::PacketReader* reader);

// What a parser does with its request's mark and the wait indicator: a
// reply parser ends the mark and hides the indicator whatever the payload
// (or only the mark, or neither for a notice); a shared match record reader
// (opcode 0: picked by the remainder only) touches neither, runs on a fresh
// entry and cards, and no mark is set for it.
enum class Ends
{
    MarkAndIndicator,
    MarkOnly,
    Nothing,
    SharedReader
};

struct Entry
{
    uint16_t opcode;
    Parser parse;
    Ends ends = Ends::MarkAndIndicator;
};

// Two cards (instance ids 1 and 2) the stat-line readers look players up in.
inline ScriptingListOf<Game::MatchPlayerCard*>* FreshCards()
{
    auto* cards = ScriptListNew<Game::MatchPlayerCard*>(2);
    for (int32_t id = 1; id <= 2; ++id)
    {
        Game::MatchPlayerCard* card = ScriptNew<Game::MatchPlayerCard>();
        card->m_InstanceId = id;
        card->m_PlayerId = 100 + id;
        ScriptListAdd(cards, card);
    }
    return cards;
}

// The ranked parsers write to the data hub's match store: one is made for
// them when the hub has none (its slot arrays follow the constants table).
inline void RankedStores()
{
    Game::DataHub* hub = Game::DataHub::get_Instance();
    if (hub->get_MatchStore() == nullptr)
        hub->set_MatchStore(ScriptNew<Game::MatchStore>());
    if (hub->get_PairedSlots() == nullptr)
        hub->set_PairedSlots(ScriptNew<Game::PairedSlotStore>());
}

// The player pool, scout offer and market parsers write to the data hub's
// player store, pool, offers and listings: made for them when missing.
inline void MarketStores()
{
    Game::DataHub* hub = Game::DataHub::get_Instance();
    if (hub->get_Players() == nullptr)
        hub->set_Players(ScriptNew<Game::PlayerStore>());
    if (hub->get_FlagList() == nullptr)
        hub->set_FlagList(ScriptNew<Game::FlagListStore>());
    if (hub->get_HubSlots() == nullptr)
        hub->set_HubSlots(ScriptNew<Game::HubSlotStore>());
    if (hub->get_Listings() == nullptr)
        hub->set_Listings(ScriptNew<Game::ListingStore>());
}

inline const Entry kParsers[] = {
    {7002, [](Game::PacketReader* reader) {
         Game::LoginReply* reply = nullptr;
         Game::ServerProtocol::ParseLoginReply(reader, reply);
     }},
    {7609, [](Game::PacketReader* reader) {
         int32_t uid = 0;
         Game::ServerProtocol::ParseRemoveItemReply(reader, uid);
     }},
    // The login family.
    {7003, [](Game::PacketReader* reader) {
         uint8_t reason = 0;
         Game::ServerProtocol::ParseSessionNotice(reader, reason);
     }, Ends::Nothing},
    {7005, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseNameCheckReply(reader); }, Ends::MarkOnly},
    {7007, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseUserDataReply(reader); }},
    {7008, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseUserDataNotice(reader); }, Ends::Nothing},
    {7009, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseInventoryNotice(reader); }, Ends::Nothing},
    {8008, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseMissionProgressNotice(reader); }, Ends::Nothing},
    {7023, [](Game::PacketReader* reader) {
         Game::UpgradeSnapshot* snapshot = nullptr;
         Game::ServerProtocol::ParseUpgradeBookReply(reader, snapshot);
     }},
    {7026, [](Game::PacketReader* reader) {
         int32_t id = 0, first = 0, second = 0;
         int64_t value = 0;
         ScriptingStringPtr text = nullptr;
         Game::ServerProtocol::ParseServerNotice(reader, id, text, first, second, value);
     }, Ends::Nothing},
    {7027, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseTextNotice(reader); }, Ends::Nothing},
    {7029, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseBadgeListNotice(reader); }, Ends::Nothing},
    {7031, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseRenameReply(reader); }},
    {7033, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseSelectEmblemReply(reader); }},
    {7035, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseSelectIconReply(reader); }},
    {7011, [](Game::PacketReader* reader) {
         Game::ProfileModel* model = ScriptNew<Game::ProfileModel>();
         Game::ServerProtocol::ParseProfileRankedReply(reader, model->m_ShownId, model->m_ShownValue, model->m_MatchOptions, model->m_ModeStore);
     }},
    {7013, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseProfileSlotsReply(reader, ScriptNew<Game::ProfileModel>()->m_SlotValues); }},
    {7015, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseProfileSettingsReply(reader, ScriptNew<Game::ProfileModel>()->m_Settings); }},
    {7017, [](Game::PacketReader* reader) {
         Game::ProfileModel* model = ScriptNew<Game::ProfileModel>();
         Game::ServerProtocol::ParseProfileStatsReply(reader, model->m_Profile, model->m_StatSetA);
     }},
    {7019, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseProfileStatSetsReply(reader, ScriptNew<Game::ProfileModel>()->m_StatSets); }},
    {7021, [](Game::PacketReader* reader) {
         Game::ProfileModel* model = ScriptNew<Game::ProfileModel>();
         Game::ServerProtocol::ParseProfileStats2Reply(reader, model->m_Profile, model->m_StatSetB);
     }},
    {7025, [](Game::PacketReader* reader) {
         Game::ProfileModel* model = ScriptNew<Game::ProfileModel>();
         Game::ServerProtocol::ParseProfileInfoReply(reader, model->m_Profile, model->m_Extra, model->m_ModeStore);
     }},
    // The club roster family (74xx), into the data hub's stores.
    {7401, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseClubDataReply(reader); }},
    {7403, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseNamedSlotsReply(reader, ScriptNew<Game::NamedSlotStore>()); }, Ends::MarkOnly},
    {7410, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseSelectClubReply(reader); }},
    {7412, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseExpandReserveReply(reader); }},
    {7414, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseSwapOrderReply(reader); }},
    {7416, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseSwapWithReserveReply(reader); }},
    {7418, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseSwapWithSecondTeamReply(reader); }},
    {7420, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseSwapPositionReply(reader); }},
    {7422, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseSaveLineupReply(reader); }},
    {7424, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseExpandSecondTeamReply(reader); }},
    {7426, [](Game::PacketReader* reader) {
         Game::PlayerMoveReply* reply = nullptr;
         Game::ServerProtocol::ParseMoveToSecondTeamReply(reader, reply);
     }},
    {7428, [](Game::PacketReader* reader) {
         Game::PlayerMoveReply* reply = nullptr;
         Game::ServerProtocol::ParseMoveToReserveReply(reader, reply);
     }},
    {7430, [](Game::PacketReader* reader) { Game::ServerProtocol::Parse7429Reply(reader); }},
    {7432, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseSetTeamEffectReply(reader); }},
    {7434, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseSetSupportReply(reader); }},
    {7436, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseSetBoostSlot2Reply(reader); }},
    {7438, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseClearBoostSlot2Reply(reader); }},
    {7440, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseSetBoostSlot1Reply(reader); }},
    {7442, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseClearBoostSlot1Reply(reader); }},
    {7444, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseGrantPlayerPointsReply(reader); }},
    {7446, [](Game::PacketReader* reader) {
         Game::PlayerTrainReply* reply = nullptr;
         Game::ServerProtocol::ParseTrainPlayerReply(reader, reply);
     }},
    {7448, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseUpgradePlayerReply(reader); }},
    {7450, [](Game::PacketReader* reader) {
         int32_t value = 0;
         ScriptingListOf<int32_t>* players = nullptr;
         Game::ServerProtocol::ParseReleasePlayersReply(reader, value, players);
     }},
    {7452, [](Game::PacketReader* reader) {
         int32_t value = 0, balance = 0;
         ScriptingListOf<int32_t>* players = nullptr;
         Game::ServerProtocol::ParseExchangePlayersReply(reader, value, balance, players);
     }},
    {7454, [](Game::PacketReader* reader) {
         Game::GearChangeReply* reply = nullptr;
         Game::ServerProtocol::ParseEquipGearReply(reader, reply);
     }},
    {7456, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseSetPlayerLockReply(reader); }},
    {7458, [](Game::PacketReader* reader) {
         ScriptingListOf<Game::PlayerRecord*>* players = nullptr;
         Game::ServerProtocol::ParseUseFormItemReply(reader, players);
     }},
    // The match progress replies (no running match: read, nothing applied).
    {7826, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseLeagueLineupChangeReply(reader); }},
    {7829, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseLeagueInningCheckReply(reader); }},
    {7919, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseSeasonLineupChangeReply(reader); }},
    {7922, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseSeasonInningCheckReply(reader); }},
    // The shared match record readers and skip readers.
    {0, [](Game::PacketReader* r) { ScriptingListOf<Game::MatchPlayerCard*>* l = nullptr; Game::ServerProtocol::ReadPlayerCards(r, l); }, Ends::SharedReader},
    {0, [](Game::PacketReader* r) { ScriptingListOf<Game::MatchPlayerCard*>* l = nullptr; Game::ServerProtocol::ReadPlayerCardsShort(r, l); }, Ends::SharedReader},
    {0, [](Game::PacketReader* r) { ScriptingListOf<Game::MatchPlayerCard*>* l = nullptr; Game::ServerProtocol::ReadPlayerCardsBase(r, l); }, Ends::SharedReader},
    {0, [](Game::PacketReader* r) { ScriptingListOf<Game::MatchPlayerCard*>* l = nullptr; Game::ServerProtocol::ReadPlayerCardsWithGrowth(r, l); }, Ends::SharedReader},
    {0, [](Game::PacketReader* r) { ScriptingListOf<Game::MatchPlayerCard*>* l = nullptr; Game::ServerProtocol::ReadPlayerCardsBaseCopy(r, l); }, Ends::SharedReader},
    {0, [](Game::PacketReader* r) { ScriptingListOf<Game::MatchTriple*>* l = nullptr; Game::ServerProtocol::ReadRankedTriples(r, l); }, Ends::SharedReader},
    {0, [](Game::PacketReader* r) { ScriptingListOf<Game::MatchItemState*>* l = nullptr; Game::ServerProtocol::ReadItemStates(r, l); }, Ends::SharedReader},
    {0, [](Game::PacketReader* r) { Game::ServerProtocol::SkipTripleList(r); }, Ends::SharedReader},
    {0, [](Game::PacketReader* r) {
         auto* entry = ScriptNew<Game::MatchEntry>();
         ScriptingListOf<Game::MatchPlayerCard*>* cards = FreshCards();
         const bool pitching = r->ReadByte() & 1;
         Game::ServerProtocol::ReadStatLines(r, pitching, pitching ? 1 : 0, cards, entry);
     }, Ends::SharedReader},
    {0, [](Game::PacketReader* r) { int32_t v = 0; Game::ServerProtocol::ReadLeadValue(r, v); }, Ends::SharedReader},
    {0, [](Game::PacketReader* r) { Game::ServerProtocol::ReadPairings(r, ScriptListNew<Game::MatchPairing*>(0)); }, Ends::SharedReader},
    {0, [](Game::PacketReader* r) { Game::MatchValueRowHolder* h = nullptr; Game::ServerProtocol::ReadValueRows(r, h); }, Ends::SharedReader},
    {0, [](Game::PacketReader* r) { Game::PlayLog* l = nullptr; Game::ServerProtocol::ReadEntryTail(r, l); }, Ends::SharedReader},
    {0, [](Game::PacketReader* r) { Game::ServerProtocol::ReadLineScores(r, ScriptNew<Game::MatchEntry>()); }, Ends::SharedReader},
    {0, [](Game::PacketReader* r) { ScriptingListOf<Game::PlayerTally*>* l = nullptr; Game::ServerProtocol::ReadPlayerTallies(r, l); }, Ends::SharedReader},
    {0, [](Game::PacketReader* r) { Game::MatchEntryRunner pair{}; Game::ServerProtocol::ReadIntPair(r, pair); }, Ends::SharedReader},
    {0, [](Game::PacketReader* r) { Game::ServerProtocol::SkipByteTriples(r); }, Ends::SharedReader},
    {0, [](Game::PacketReader* r) { Game::ServerProtocol::SkipTeamBlock(r); }, Ends::SharedReader},
    {0, [](Game::PacketReader* r) { Game::ServerProtocol::SkipMatchTeams(r); }, Ends::SharedReader},
    {0, [](Game::PacketReader* r) { Game::ServerProtocol::SkipMatchRecord(r); }, Ends::SharedReader},
    // The ranked status family.
    {7701, [](Game::PacketReader* reader) {
         RankedStores();
         uint8_t mode = 0;
         bool more = false;
         bool notice = false;
         Game::ServerProtocol::ParseRankedStatusReply(reader, mode, more, notice);
     }},
    // The notices end no request: the adapter ends the one the harness
    // marked, as the lobby's handler hides the indicator.
    {7702, [](Game::PacketReader* reader) {
         RankedStores();
         Game::ServerProtocol::EndReply(1, 7701, true);
         Game::RankedRewardNotice* notice = nullptr;
         Game::ServerProtocol::ParseRankedRewardNotice(reader, notice);
     }},
    {7704, [](Game::PacketReader* reader) {
         RankedStores();
         uint8_t mode = 0;
         Game::ServerProtocol::ParseRankedHistoryReply(reader, mode);
     }},
    {7706, [](Game::PacketReader* reader) { Game::ServerProtocol::Parse7705Reply(reader); }},
    {7708, [](Game::PacketReader* reader) { Game::ServerProtocol::Parse7707Reply(reader); }},
    {7710, [](Game::PacketReader* reader) {
         RankedStores();
         uint8_t mode = 0;
         Game::ServerProtocol::ParseRankedRecordReply(reader, mode);
     }},
    {7741, [](Game::PacketReader* reader) {
         ScriptingListOf<Game::RankedStatPair*>* pairs = nullptr;
         Game::ServerProtocol::ParsePlayerRankedStatsReply(reader, pairs);
     }},
    {7745, [](Game::PacketReader* reader) {
         Game::ServerProtocol::EndReply(1, 7744, true);
         Game::ServerProtocol::ParseGradeChangeNotice(reader);
     }},
    {7750, [](Game::PacketReader* reader) {
         RankedStores();
         Game::ServerProtocol::ParseReportSlotMatchReply(reader);
     }},
    // The player pool and scout offers (7500-7512).
    {7501, [](Game::PacketReader* reader) { MarketStores(); Game::ServerProtocol::ParsePlayerPoolReply(reader); }},
    {7503, [](Game::PacketReader* reader) { MarketStores(); Game::ServerProtocol::ParseFeedPlayerPoolReply(reader); }},
    {7505, [](Game::PacketReader* reader) { MarketStores(); Game::ServerProtocol::ParseBuyPoolPointsReply(reader); }},
    {7507, [](Game::PacketReader* reader) {
         MarketStores();
         Game::PlayerRecord* player = nullptr;
         Game::ServerProtocol::ParseDrawFromPoolReply(reader, player);
     }},
    {7509, [](Game::PacketReader* reader) { MarketStores(); Game::ServerProtocol::ParseScoutOffersReply(reader); }},
    {7511, [](Game::PacketReader* reader) { MarketStores(); Game::ServerProtocol::ParseRenewScoutOfferReply(reader); }},
    {7513, [](Game::PacketReader* reader) {
         MarketStores();
         Game::PlayerRecord* player = nullptr;
         Game::ServerProtocol::ParseTakeScoutOfferReply(reader, player);
     }},
    // The player market (7514-7555).
    {7515, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseMarketOpenReply(reader); }},
    {7517, [](Game::PacketReader* reader) { MarketStores(); Game::ServerProtocol::ParseMarketSearchReply(reader); }},
    {7519, [](Game::PacketReader* reader) { MarketStores(); Game::ServerProtocol::ParseWishSearchReply(reader); }},
    {7521, [](Game::PacketReader* reader) { MarketStores(); Game::ServerProtocol::ParseMarketPageReply(reader); }},
    {7523, [](Game::PacketReader* reader) {
         Game::MarketBoardReply* reply = nullptr;
         Game::ServerProtocol::ParseMarketBoardReply(reader, reply);
     }},
    {7525, [](Game::PacketReader* reader) { MarketStores(); Game::ServerProtocol::ParseAddWishReply(reader); }},
    {7527, [](Game::PacketReader* reader) { MarketStores(); Game::ServerProtocol::ParseRemoveWishReply(reader); }},
    {7529, [](Game::PacketReader* reader) {
         Game::MarketQuoteReply* reply = nullptr;
         Game::ServerProtocol::ParseMarketQuoteReply(reader, reply);
     }},
    {7531, [](Game::PacketReader* reader) {
         MarketStores();
         int32_t playerId = 0;
         Game::ServerProtocol::ParseListPlayerReply(reader, playerId);
     }},
    {7533, [](Game::PacketReader* reader) { MarketStores(); Game::ServerProtocol::ParseWithdrawListingReply(reader); }},
    {7535, [](Game::PacketReader* reader) {
         Game::ListingDetailReply* reply = nullptr;
         Game::ServerProtocol::ParseListingDetailReply(reader, reply);
     }},
    {7537, [](Game::PacketReader* reader) {
         MarketStores();
         int32_t playerId = 0;
         Game::ServerProtocol::ParsePlaceBidReply(reader, playerId);
     }},
    {7539, [](Game::PacketReader* reader) {
         int32_t playerId = 0;
         Game::ServerProtocol::ParseBuyListingReply(reader, playerId);
     }},
    {7541, [](Game::PacketReader* reader) { MarketStores(); Game::ServerProtocol::ParseMyListingsReply(reader); }},
    {7543, [](Game::PacketReader* reader) { MarketStores(); Game::ServerProtocol::ParseMyBidsReply(reader); }},
    {7545, [](Game::PacketReader* reader) {
         Game::ListingSettlementReply* reply = nullptr;
         Game::ServerProtocol::ParseSettleListingReply(reader, reply);
     }},
    {7547, [](Game::PacketReader* reader) {
         Game::BidSettlementReply* reply = nullptr;
         Game::ServerProtocol::ParseSettleBidReply(reader, reply);
     }},
    {7549, [](Game::PacketReader* reader) {
         ScriptingListOf<Game::MarketHistoryEntry*>* entries = nullptr;
         Game::ServerProtocol::ParseMarketLogAReply(reader, entries);
     }},
    {7551, [](Game::PacketReader* reader) {
         ScriptingListOf<Game::MarketHistoryEntry*>* entries = nullptr;
         Game::ServerProtocol::ParseMarketLogBReply(reader, entries);
     }},
    // The market's notices read their code and end nothing.
    {7553, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseNotice7553(reader); }, Ends::Nothing},
    {7554, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseNotice7554(reader); }, Ends::Nothing},
    {7555, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseNotice7555(reader); }, Ends::Nothing},
};
}  // namespace ReplyParsersFuzz
