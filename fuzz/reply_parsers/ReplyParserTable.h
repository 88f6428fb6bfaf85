#pragma once
// The reply parsers by reply opcode, as the reply_parsers target runs them
// (each family of requests appends its parsers). A parser takes a reader
// positioned at the start of the payload and writes to fresh stores.
// Replies end their request's mark and hide the wait indicator; the name
// check's reply ends the mark only; the server's notices touch neither.
#include <cstdint>
#include "Game/Data/BoardMissionTables.h"
#include "Game/Data/CategoryCatalog.h"
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Hub/HubStores.h"
#include "Game/Data/Hub/Mode5Hub.h"
#include "Game/Data/Hub/NamedSlots.h"
#include "Game/Data/Hub/ProfileModel.h"
#include "Game/Data/LeagueModeState.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/Tournament/TournamentEntry.h"
#include "Game/Data/Tournament/TournamentInfo.h"
#include "Game/Data/Tournament/TournamentMatchCard.h"
#include "Game/Data/Tournament/TournamentModel.h"
#include "Game/Data/Tournament/TournamentPairing.h"
#include "Game/Data/UpgradeBook.h"
#include "Game/Match/Actors/MatchPlayerCard.h"
#include "Game/Match/Actors/MatchSessionState.h"
#include "Game/Match/Session/SessionRecords.h"
#include "Game/Match/Session/TeamRecords.h"
#include "Game/Match/Model/MatchEntry.h"
#include "Game/Match/Model/MatchRecordBlocks.h"
#include "Game/Match/Model/MatchValueRows.h"
#include "Game/Match/Model/PlayLog.h"
#include "Game/Missions/MissionBook.h"
#include "Game/Missions/MissionReplies.h"
#include "Game/Missions/MissionTracker.h"
#include "Game/Net/ClaimRecords.h"
#include "Game/Net/ClubProfileRecords.h"
#include "Game/Net/MarketRecords.h"
#include "Game/Net/NetSession.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/RankedReplies.h"
#include "Game/Net/RosterRecords.h"
#include "Game/Net/Season/LeagueFinishReply.h"
#include "Game/Net/Season/SeasonFinishReply.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/UI/GameUi.h"
#include "Game/Net/UpgradeReplies.h"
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

// The season parsers write to the data hub's season holder and the user's
// player store: a fresh holder (its season state set up) and an empty
// store for every run.
inline void SeasonStores()
{
    Game::DataHub* hub = Game::DataHub::get_Instance();
    Game::SeasonHolder* holder = ScriptNew<Game::SeasonHolder>();
    holder->Init();
    hub->set_Seasons(holder);
    if (hub->get_Players() == nullptr)
        hub->set_Players(ScriptNew<Game::PlayerStore>());
}

inline void LeagueStores()
{
    Game::Singleton<Game::LeagueModeState>::s_Instance = nullptr;
}

// The mission tracker's book as a fresh fixture: missions 1 (two reward
// lines), 2 (one) and 3 (no reward set), so that a claim reply reads
// reward lines for the ids it names.
inline void MissionBookFixture()
{
    Game::MissionBook* book = ScriptNew<Game::MissionBook>();
    book->Init();
    Game::MissionTracker::get_Instance()->set_TrackStore(book);
    const int32_t lines[] = {2, 1, -1};
    for (int32_t id = 1; id <= 3; ++id)
    {
        Game::MissionBook::AddEntry(id, 0, 1, 1, 0);
        if (lines[id - 1] < 0)
            continue;
        Game::MissionRewardSet* set = ScriptNew<Game::MissionRewardSet>();
        for (int32_t i = 0; i < lines[id - 1]; ++i)
        {
            Game::MissionRewardItem* item = ScriptNew<Game::MissionRewardItem>();
            item->m_ItemId = 900 + i;
            item->m_Amount = 1;
            ScriptListAdd(set->m_Items, item);
        }
        book->FindById(id)->m_Rewards = set;
    }
}

// The tournament parsers write to the live tournament model: a fresh one
// for each run.
inline Game::TournamentModel* FreshTournament()
{
    Game::Singleton<Game::TournamentHub>::s_Instance = nullptr;
    return Game::TournamentHub::Live();
}

// A reply of the tournament's own server ends its mark in slot 4's set; the
// adapter ends the slot-1 mark the harness set, as the slot's handler
// would have nothing else pending.
inline void EndHarnessMark(Game::PacketReader* reader)
{
    Game::ServerProtocol::EndReply(1, static_cast<uint16_t>(reader->get_Opcode() - 1), false);
}

// Runs a slot-4 reply parser and ends the harness's mark after it, also
// when the payload ends short.
inline void OnSlot4(Game::PacketReader* reader, void (*parse)(Game::PacketReader*))
{
    try
    {
        parse(reader);
    }
    catch (...)
    {
        EndHarnessMark(reader);
        throw;
    }
    EndHarnessMark(reader);
}

// The match session's parsers write to a fresh session of four team slots.
inline Game::MatchSessionState* FreshMatchSession()
{
    Game::MatchSessionState* session = ScriptNew<Game::MatchSessionState>();
    Game::Singleton<Game::MatchSessionState>::s_Instance = session;
    session->Init();
    session->m_SlotCount = 4;
    session->m_Records->m_Slots = ScriptNewArray<int32_t>(4);
    return session;
}

// The mode-5 replies select entry 7: the hub gets one when it has none.
inline void Mode5Entries()
{
    Game::Mode5Hub* hub = Game::Mode5Hub::get_Instance();
    if (hub->m_Entries->m_Items->m_Size == 0)
        hub->m_Entries->Add(7);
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
    // The reward box family (73xx): the claim fills the inventory, the
    // user's collections and balances.
    {7301, [](Game::PacketReader* reader) {
         Game::ClaimListPage* page = nullptr;
         Game::ServerProtocol::Parse7301(reader, page);
     }},
    {7303, [](Game::PacketReader* reader) {
         Game::ClaimResult* claim = nullptr;
         Game::ServerProtocol::Parse7303(reader, claim);
     }},
    {7305, [](Game::PacketReader* reader) {
         Game::DiscardResult* discard = nullptr;
         Game::ServerProtocol::Parse7305(reader, discard);
     }},
    // The catalog and item family (76xx); 7610 answers no request: the
    // adapter ends the one the harness marked, as the handler hides the
    // indicator.
    {7601, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseCatalogCategoryReply(reader); }},
    {7603, [](Game::PacketReader* reader) {
         Game::CatalogEntry* entry = nullptr;
         Game::ServerProtocol::ParseCatalogEntryReply(reader, entry);
     }},
    {7605, [](Game::PacketReader* reader) {
         Game::ItemListRecord* reply = nullptr;
         Game::ServerProtocol::ParseClaimCatalogEntryReply(reader, reply);
     }},
    {7607, [](Game::PacketReader* reader) {
         Game::ItemUseReply* reply = nullptr;
         Game::ServerProtocol::ParseUseItemReply(reader, reply);
     }},
    {7610, [](Game::PacketReader* reader) {
         if (Game::DataHub::get_Instance()->get_Players() == nullptr)
             Game::DataHub::get_Instance()->set_Players(ScriptNew<Game::PlayerStore>());
         Game::ServerProtocol::EndReply(1, 7609, false);
         Game::PlayerGrantNotice* notice = nullptr;
         Game::ServerProtocol::ParsePlayerGrantNotice(reader, notice);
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
    // The season family.
    {7901, [](Game::PacketReader* reader) { SeasonStores(); Game::ServerProtocol::ParseSeasonSummaryReply(reader); }},
    {7903, [](Game::PacketReader* reader) { SeasonStores(); Game::ServerProtocol::ParseSeasonInfoReply(reader); }},
    {7905, [](Game::PacketReader* reader) { SeasonStores(); Game::ServerProtocol::ParseSeasonTeamsReply(reader); }},
    {7907, [](Game::PacketReader* reader) { SeasonStores(); Game::ServerProtocol::ParseSeasonStatsReply(reader); }},
    {7909, [](Game::PacketReader* reader) { SeasonStores(); Game::ServerProtocol::ParseSeasonResultsReply(reader); }},
    {7911, [](Game::PacketReader* reader) { SeasonStores(); Game::ServerProtocol::ParseSeasonCreateReply(reader); }},
    {7913, [](Game::PacketReader* reader) { SeasonStores(); Game::ServerProtocol::ParseSeasonAbandonReply(reader); }},
    {7927, [](Game::PacketReader* reader) { SeasonStores(); Game::ServerProtocol::ParseSeasonDayResultsReply(reader); }},
    {7930, [](Game::PacketReader* reader) {
         SeasonStores();
         int32_t phase = 0;
         Game::ServerProtocol::ParseSeasonAdvancePhaseReply(reader, phase);
     }},
    {7932, [](Game::PacketReader* reader) { SeasonStores(); Game::ServerProtocol::ParseSeasonPostseasonReply(reader); }},
    {7934, [](Game::PacketReader* reader) { SeasonStores(); Game::ServerProtocol::ParseSeasonRoundReportReply(reader); }},
    {7938, [](Game::PacketReader* reader) { SeasonStores(); Game::ServerProtocol::ParseSeasonPostseasonDayEndReply(reader); }},
    {7940, [](Game::PacketReader* reader) { SeasonStores(); Game::ServerProtocol::ParseSeasonCloseReply(reader); }},
    {7942, [](Game::PacketReader* reader) {
         SeasonStores();
         Game::SeasonFinishReply* reply = nullptr;
         Game::ServerProtocol::ParseSeasonFinishReply(reader, reply);
     }},
    {7915, [](Game::PacketReader* reader) { SeasonStores(); Game::ServerProtocol::ParseSeasonGameStartReply(reader); }},
    {7936, [](Game::PacketReader* reader) { SeasonStores(); Game::ServerProtocol::ParseSeasonPostseasonGameStartReply(reader); }},
    {7917, [](Game::PacketReader* reader) { SeasonStores(); Game::ServerProtocol::ParseSeasonGameResumeReply(reader); }},
    // The league family: a fresh league state (its season set up) each run.
    {7802, [](Game::PacketReader* reader) { LeagueStores(); Game::ServerProtocol::ParseLeagueInfoReply(reader); }},
    {7804, [](Game::PacketReader* reader) { LeagueStores(); Game::ServerProtocol::ParseLeagueTeamsReply(reader); }},
    {7806, [](Game::PacketReader* reader) { LeagueStores(); Game::ServerProtocol::ParseLeagueStatsReply(reader); }},
    {7808, [](Game::PacketReader* reader) { LeagueStores(); Game::ServerProtocol::ParseLeagueCreateReply(reader); }},
    {7810, [](Game::PacketReader* reader) { LeagueStores(); Game::ServerProtocol::ParseLeagueAbandonReply(reader); }},
    {7834, [](Game::PacketReader* reader) { LeagueStores(); Game::ServerProtocol::ParseLeagueDayResultsReply(reader); }},
    {7837, [](Game::PacketReader* reader) {
         LeagueStores();
         int32_t phase = 0;
         Game::ServerProtocol::ParseLeagueAdvancePhaseReply(reader, phase);
     }},
    {7861, [](Game::PacketReader* reader) { LeagueStores(); Game::ServerProtocol::ParseLeaguePostseasonReply(reader); }},
    {7863, [](Game::PacketReader* reader) { LeagueStores(); Game::ServerProtocol::ParseLeagueRoundReportReply(reader); }},
    {7822, [](Game::PacketReader* reader) { LeagueStores(); Game::ServerProtocol::ParseLeagueGameStartReply(reader); }},
    {7865, [](Game::PacketReader* reader) { LeagueStores(); Game::ServerProtocol::ParseLeaguePostseasonGameStartReply(reader); }},
    {7824, [](Game::PacketReader* reader) { LeagueStores(); Game::ServerProtocol::ParseLeagueGameResumeReply(reader); }},
    {7867, [](Game::PacketReader* reader) { LeagueStores(); Game::ServerProtocol::ParseLeaguePostseasonDayEndReply(reader); }},
    {7869, [](Game::PacketReader* reader) { LeagueStores(); Game::ServerProtocol::ParseLeagueCloseReply(reader); }},
    {7871, [](Game::PacketReader* reader) {
         LeagueStores();
         Game::LeagueFinishReply* reply = nullptr;
         Game::ServerProtocol::ParseLeagueFinishReply(reader, reply);
     }},
    {7812, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseLeagueEmptyReply(7811, reader); }},
    // The mission and achievement family (80xx), on the book fixture.
    {8001, [](Game::PacketReader* reader) {
         MissionBookFixture();
         Game::ServerProtocol::ParseMissionBoardReply(reader);
     }},
    {8003, [](Game::PacketReader* reader) {
         MissionBookFixture();
         ScriptingListOf<Game::MissionRewardSet*>* rewards = nullptr;
         Game::ServerProtocol::ParseClaimMissionsReply(reader, rewards);
     }},
    {8005, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseMissionBoardRefreshReply(reader); }},
    {8009, [](Game::PacketReader* reader) {
         int32_t group = 0, key = 0;
         bool done = false;
         Game::ServerProtocol::ParseTrackedMissionNotice(reader, group, key, done);
     }, Ends::Nothing},
    {8011, [](Game::PacketReader* reader) {
         Game::TrackedMissionRewardReply* reply = nullptr;
         Game::ServerProtocol::ParseTrackedMissionRewardReply(reader, reply);
     }},
    {8013, [](Game::PacketReader* reader) {
         ScriptingListOf<Game::MissionStateRecord*>* states = nullptr;
         Game::ServerProtocol::ParseAchievementsReply(reader, states);
     }},
    {8015, [](Game::PacketReader* reader) {
         Game::MissionClaimReply* reply = nullptr;
         Game::ServerProtocol::ParseClaimAchievementsReply(reader, reply);
     }},
    // The ranked search and match set-up family.
    {7712, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseCancelRankedSearchReply(reader); }},
    {7714, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseStartLiveSearchReply(reader); }},
    {7716, [](Game::PacketReader* reader) {
         int32_t value = 0;
         Game::ServerProtocol::ParsePollLiveSearchReply(reader, value);
     }},
    // The match server's address goes to a session whose slots are closed
    // for good: nothing is connected.
    {7718, [](Game::PacketReader* reader) {
         RankedStores();
         if (Game::Singleton<Game::NetSession>::s_Instance == nullptr)
         {
             Game::NetSession* session = ScriptNew<Game::NetSession>();
             session->CloseAll();
             Game::Singleton<Game::NetSession>::s_Instance = session;
         }
         Game::ServerProtocol::ParseJoinLiveMatchReply(reader);
     }},
    {7720, [](Game::PacketReader* reader) {
         RankedStores();
         Game::ServerProtocol::ParsePollAsyncSearchReply(reader);
     }},
    {7722, [](Game::PacketReader* reader) { Game::ServerProtocol::Parse7721Reply(reader); }},
    {7724, [](Game::PacketReader* reader) {
         RankedStores();
         Game::ServerProtocol::ParseStartAsyncMatchReply(reader);
     }},
    {7726, [](Game::PacketReader* reader) {
         int32_t side = 0;
         Game::ServerProtocol::ParseLiveLineupChangeReply(reader, side);
     }},
    {7731, [](Game::PacketReader* reader) {
         RankedStores();
         Game::RankedResultSummary* summary = nullptr;
         Game::ServerProtocol::ParseReportAsyncResultReply(reader, summary);
     }},
    // The club profile, ranking and ranked list family.
    {7733, [](Game::PacketReader* reader) {
         Game::ClubProfileView* view = nullptr;
         Game::ServerProtocol::ParseClubProfileReply(reader, view);
     }},
    {7735, [](Game::PacketReader* reader) {
         uint8_t mode = 0;
         int32_t first = 0, second = 0, third = 0;
         ScriptingListOf<Game::LeagueTeam*>* cards = nullptr;
         Game::ServerProtocol::ParseRankedRankingReply(reader, mode, cards, first, second, third);
     }},
    {7737, [](Game::PacketReader* reader) {
         Game::RankedListView* view = nullptr;
         Game::ServerProtocol::Parse7736Reply(reader, view);
     }},
    {7739, [](Game::PacketReader* reader) {
         Game::RankedListView* view = nullptr;
         Game::ServerProtocol::Parse7738Reply(reader, view);
     }},
    {7743, [](Game::PacketReader* reader) { Game::ServerProtocol::Parse7742Reply(reader); }},
    // The tournament family on the game server (82xx).
    {8201, [](Game::PacketReader* reader) { Game::ServerProtocol::Parse8201Reply(reader); }},
    {8205, [](Game::PacketReader* reader) { FreshTournament(); Game::ServerProtocol::ParseGroupDetailReply(reader); }},
    {8207, [](Game::PacketReader* reader) { Game::ServerProtocol::Parse8207Reply(reader); }},
    {8209, [](Game::PacketReader* reader) { FreshTournament(); Game::ServerProtocol::ParseGroupServerAddressReply(reader); }},
    {8211, [](Game::PacketReader* reader) {
         FreshTournament();
         int32_t page = 0, count = 0;
         Game::ServerProtocol::ParseGroupListReply(reader, page, count);
     }},
    {8213, [](Game::PacketReader* reader) {
         FreshTournament();
         int32_t page = 0, count = 0;
         Game::ServerProtocol::ParseGroupSearchReply(reader, page, count);
     }},
    {8215, [](Game::PacketReader* reader) { FreshTournament(); Game::ServerProtocol::ParseCreateGroupReply(reader); }},
    {8217, [](Game::PacketReader* reader) { FreshTournament(); Game::ServerProtocol::ParseJoinGroupReply(reader); }},
    {8219, [](Game::PacketReader* reader) {
         int32_t id = 0, confirm = 0;
         Game::ServerProtocol::ParseGroupEntryCheckReply(reader, id, confirm);
     }},
    {8220, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseGroupInvitation(reader); }, Ends::Nothing},
    {8223, [](Game::PacketReader* reader) { Game::ServerProtocol::Parse8223Reply(reader); }},
    {8225, [](Game::PacketReader* reader) { Game::ServerProtocol::Parse8225Reply(reader); }},
    // The tournament's own server (12xxx): the tournament read fully, a
    // state to write the notices into.
    {12002, [](Game::PacketReader* reader) { FreshTournament(); OnSlot4(reader, [](Game::PacketReader* r) { Game::ServerProtocol::Parse12002Reply(r); }); }},
    {12004, [](Game::PacketReader* reader) { FreshTournament(); OnSlot4(reader, [](Game::PacketReader* r) { Game::ServerProtocol::ParseGroupStateReply(r); }); }},
    {12005, [](Game::PacketReader* reader) { FreshTournament(); Game::ServerProtocol::ParseMemberJoinedNotice(reader); }, Ends::Nothing},
    {12006, [](Game::PacketReader* reader) { FreshTournament(); Game::ServerProtocol::ParseGroupClosedNotice(reader); }, Ends::Nothing},
    {12008, [](Game::PacketReader* reader) { OnSlot4(reader, [](Game::PacketReader* r) { Game::ServerProtocol::Parse12008Reply(r); }); }},
    {12009, [](Game::PacketReader* reader) { FreshTournament(); Game::ServerProtocol::ParseGroupTimerNotice(reader); }, Ends::Nothing},
    {12010, [](Game::PacketReader* reader) { FreshTournament(); Game::ServerProtocol::ParseGroupRefreshNotice(reader); }, Ends::Nothing},
    {12011, [](Game::PacketReader* reader) { FreshTournament(); Game::ServerProtocol::ParseRoundStartNotice(reader); }, Ends::Nothing},
    {12012, [](Game::PacketReader* reader) { Game::ServerProtocol::Parse12012Notice(reader); }, Ends::Nothing},
    {12014, [](Game::PacketReader* reader) {
         FreshTournament();
         OnSlot4(reader, [](Game::PacketReader* r) {
             Game::TournamentMatchCard* card = nullptr;
             Game::ServerProtocol::ParseMatchCardReply(r, card);
         });
     }},
    {12016, [](Game::PacketReader* reader) { FreshTournament(); OnSlot4(reader, [](Game::PacketReader* r) { Game::ServerProtocol::ParseSetReadyReply(r); }); }},
    {12017, [](Game::PacketReader* reader) { FreshTournament(); Game::ServerProtocol::ParseReadyNotice(reader); }, Ends::Nothing},
    {12020, [](Game::PacketReader* reader) { FreshTournament(); OnSlot4(reader, [](Game::PacketReader* r) { Game::ServerProtocol::ParseMatchServerReply(r); }); }},
    {12021, [](Game::PacketReader* reader) { FreshTournament(); Game::ServerProtocol::ParseMatchServerNotice(reader); }, Ends::Nothing},
    {12022, [](Game::PacketReader* reader) { FreshTournament(); Game::ServerProtocol::ParseResultNotice(reader); }, Ends::Nothing},
    {12024, [](Game::PacketReader* reader) {
         OnSlot4(reader, [](Game::PacketReader* r) {
             int32_t userId = 0;
             Game::ServerProtocol::Parse12024Reply(r, userId);
         });
     }, Ends::MarkOnly},
    {12025, [](Game::PacketReader* reader) { int32_t value = 0; Game::ServerProtocol::Parse12025Message(reader, value); }, Ends::Nothing},
    {12027, [](Game::PacketReader* reader) { FreshTournament(); OnSlot4(reader, [](Game::PacketReader* r) { Game::ServerProtocol::Parse12027Reply(r); }); }},
    {12028, [](Game::PacketReader* reader) { int32_t value = 0; Game::ServerProtocol::Parse12028Notice(reader, value); }, Ends::Nothing},
    {12030, [](Game::PacketReader* reader) { Game::ServerProtocol::Parse12030Reply(reader); }, Ends::Nothing},
    // The tournament record readers.
    {0, [](Game::PacketReader* r) { Game::TournamentInfo* i = nullptr; Game::ServerProtocol::ReadTournamentInfo(r, i); }, Ends::SharedReader},
    {0, [](Game::PacketReader* r) { Game::TournamentEntry* e = nullptr; Game::ServerProtocol::ReadTournamentEntry(r, e); }, Ends::SharedReader},
    {0, [](Game::PacketReader* r) { Game::TournamentEntry* e = nullptr; Game::ServerProtocol::ReadTournamentBracketEntry(r, e); }, Ends::SharedReader},
    {0, [](Game::PacketReader* r) { Game::TournamentPairing* p = nullptr; Game::ServerProtocol::ReadTournamentPairing(r, p); }, Ends::SharedReader},
    {0, [](Game::PacketReader* r) { Game::ServerProtocol::SkipGroupHistoryBlock(r); }, Ends::SharedReader},
    // The friend family (81xx), into the friend hub.
    {8101, [](Game::PacketReader* reader) {
         uint8_t value = 0;
         Game::ServerProtocol::ParseFriendOverviewReply(reader, value);
     }},
    {8103, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseFriendListReply(reader); }},
    {8105, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseFindUserReply(reader); }},
    {8107, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseReceivedFriendRequestsReply(reader); }},
    {8109, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseAnswerFriendRequestReply(reader); }},
    {8111, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseAnswerFriendRequestsReply(reader); }},
    {8113, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseSentFriendRequestsReply(reader); }},
    {8115, [](Game::PacketReader* reader) {
         Game::FriendCandidate* moved = nullptr;
         Game::ServerProtocol::ParseSendFriendRequestReply(reader, moved);
     }},
    {8117, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseCancelFriendRequestsReply(reader); }},
    {8119, [](Game::PacketReader* reader) { Game::ServerProtocol::Parse8118Reply(reader); }},
    {8121, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseSendGiftReply(reader); }},
    {8123, [](Game::PacketReader* reader) {
         Game::FriendEntry* removed = nullptr;
         Game::ServerProtocol::ParseRemoveFriendReply(reader, removed);
     }},
    // The upgrade family (83xx).
    {8301, [](Game::PacketReader* reader) {
         Game::UpgradeLevelReply* reply = nullptr;
         Game::ServerProtocol::ParseUpgradeLevelReply(reader, reply);
     }},
    {8303, [](Game::PacketReader* reader) {
         Game::UpgradePurchaseReply* reply = nullptr;
         Game::ServerProtocol::ParseUpgradePurchaseReply(reader, reply);
     }},
    // The mode-5 family (84xx), into the mode-5 hub (an entry 7 to select).
    // The requests without indicator have replies that end the mark only.
    {8401, [](Game::PacketReader* reader) {
         Mode5Entries();
         Game::ServerProtocol::ParseMode5HomeReply(reader);
     }},
    {8403, [](Game::PacketReader* reader) {
         Mode5Entries();
         ScriptingListOf<Game::IntPair>* pairs = nullptr;
         Game::ServerProtocol::ParseMode5StatusReply(reader, pairs);
     }},
    {8419, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseMode5Action18Reply(reader); }, Ends::MarkOnly},
    {8421, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseMode5Action20Reply(reader); }, Ends::MarkOnly},
    {8423, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseMode5RewardReply(reader); }, Ends::MarkOnly},
    {8425, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseMode5ValueReply(reader); }, Ends::MarkOnly},
    {8427, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseMode5CounterReply(reader); }, Ends::MarkOnly},
    {8429, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseMode5Reward2Reply(reader); }, Ends::MarkOnly},
    {8433, [](Game::PacketReader* reader) {
         Mode5Entries();
         Game::ServerProtocol::ParseMode5SpendReply(reader);
     }, Ends::MarkOnly},
    {8435, [](Game::PacketReader* reader) {
         Game::Mode5MatchReply* reply = nullptr;
         Game::ServerProtocol::ParseMode5MatchReply(reader, reply);
     }},
    {8437, [](Game::PacketReader* reader) {
         ScriptingListOf<Game::Mode5User*>* users = nullptr;
         Game::ServerProtocol::ParseMode5UsersReply(reader, users);
     }, Ends::MarkOnly},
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
    // The match connection: 7213 (no mark, no indicator) points a session
    // whose slots are closed for good; the match server's replies end their
    // marks in slot 2's set, and the adapter the harness's slot-1 mark.
    {7213, [](Game::PacketReader* reader) {
         RankedStores();
         if (Game::Singleton<Game::NetSession>::s_Instance == nullptr)
         {
             Game::NetSession* session = ScriptNew<Game::NetSession>();
             session->CloseAll();
             Game::Singleton<Game::NetSession>::s_Instance = session;
         }
         OnSlot4(reader, [](Game::PacketReader* r) {
             int32_t matchId = 0;
             Game::ServerProtocol::ParseMatchServerAssignment(r, matchId);
         });
     }, Ends::MarkOnly},
    {10002, [](Game::PacketReader* reader) { OnSlot4(reader, [](Game::PacketReader* r) { Game::ServerProtocol::ParseMatchServerLoginReply(r); }); }},
    // The match session on the game server (72xx), into a fresh session.
    {7201, [](Game::PacketReader* reader) { FreshMatchSession(); Game::ServerProtocol::ParseSessionOverviewReply(reader); }},
    {7203, [](Game::PacketReader* reader) { FreshMatchSession(); Game::ServerProtocol::ParseSessionStandingsReply(reader); }, Ends::MarkOnly},
    {7205, [](Game::PacketReader* reader) { FreshMatchSession(); Game::ServerProtocol::ParseRegisterTeamReply(reader); }},
    {7207, [](Game::PacketReader* reader) { FreshMatchSession(); Game::ServerProtocol::ParseUnregisterTeamReply(reader); }},
    {7209, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseFindMatchReply(reader); }},
    {7211, [](Game::PacketReader* reader) { FreshMatchSession(); Game::ServerProtocol::ParseCancelFindMatchReply(reader); }},
    // The search's end answers no request: the adapter ends the harness's mark.
    {7212, [](Game::PacketReader* reader) {
         FreshMatchSession();
         Game::ServerProtocol::EndReply(1, 7211, false);
         Game::ServerProtocol::ParseFindMatchEnded(reader);
     }},
    {7216, [](Game::PacketReader* reader) {
         uint8_t mode = 0;
         int32_t kindCode = 0;
         ScriptingStringPtr text = nullptr;
         uint8_t openFlag = 0;
         Game::ServerProtocol::ReadInvitation(reader, mode, kindCode, text, openFlag);
     }, Ends::Nothing},
    {7219, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseInviteOutcome(reader); }, Ends::Nothing},
    {7222, [](Game::PacketReader* reader) {
         bool accepted = false;
         uint8_t reason = 0;
         Game::ServerProtocol::ReadInviteAnswer(reader, accepted, reason);
     }, Ends::Nothing},
    {7224, [](Game::PacketReader* reader) { FreshMatchSession(); Game::ServerProtocol::ParseGroupRecordsReply(reader); }},
    {7226, [](Game::PacketReader* reader) { FreshMatchSession(); Game::ServerProtocol::ParseSessionPlayerStatsReply(reader); }},
    {7229, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseReportMatchResultReply(reader); }},
    {7231, [](Game::PacketReader* reader) { FreshMatchSession(); Game::ServerProtocol::ParseSessionResultsReply(reader); }},
    {0, [](Game::PacketReader* r) { Game::TeamRecord* e = nullptr; Game::ServerProtocol::ReadStandingEntry(r, e); }, Ends::SharedReader},
    // The session's room on the match connection (100xx): the replies end
    // their marks in slot 2's set, the adapter the harness's; the notices
    // end nothing.
    {10005, [](Game::PacketReader* reader) { OnSlot4(reader, [](Game::PacketReader* r) { Game::ServerProtocol::ParseSubmitLineupReply(r); }); }},
    {10008, [](Game::PacketReader* reader) { OnSlot4(reader, [](Game::PacketReader* r) { Game::ServerProtocol::ParseSetRulesReply(r); }); }},
    {10011, [](Game::PacketReader* reader) { OnSlot4(reader, [](Game::PacketReader* r) { Game::ServerProtocol::ParseChangeLineupReply(r); }); }},
    {10014, [](Game::PacketReader* reader) { OnSlot4(reader, [](Game::PacketReader* r) { Game::ServerProtocol::Parse10013Reply(r); }); }},
    {10017, [](Game::PacketReader* reader) { OnSlot4(reader, [](Game::PacketReader* r) { Game::ServerProtocol::ParseSetRoomReadyReply(r); }); }},
    {10020, [](Game::PacketReader* reader) { OnSlot4(reader, [](Game::PacketReader* r) { Game::ServerProtocol::Parse10019Reply(r); }); }},
    {10023, [](Game::PacketReader* reader) { OnSlot4(reader, [](Game::PacketReader* r) { Game::ServerProtocol::ParseLeaveRelayReply(r); }); }},
    {10003, [](Game::PacketReader* reader) { int32_t value = 0; Game::ServerProtocol::ReadLineupRequest(reader, value); }, Ends::Nothing},
    {10009, [](Game::PacketReader* reader) {
         int32_t kind = 0, a = 0, b = 0, c = 0;
         Game::ServerProtocol::ReadRulesNotice(reader, kind, a, b, c);
     }, Ends::Nothing},
    {10012, [](Game::PacketReader* reader) {
         Game::MatchSessionState* session = FreshMatchSession();
         session->m_SecondSide->m_Players = ScriptNew<Game::PlayerStore>();
         session->m_SecondSide->m_Players->AddPlayer(Game::PlayerStore::kMainGroup, Game::PlayerRecord::Create(1, 1));
         Game::ServerProtocol::ReadLineupNotice(reader);
     }, Ends::Nothing},
    {10015, [](Game::PacketReader* reader) { FreshMatchSession(); Game::ServerProtocol::ReadHomeAwayNotice(reader); }, Ends::Nothing},
    {10018, [](Game::PacketReader* reader) { FreshMatchSession(); Game::ServerProtocol::ReadReadyNotice(reader); }, Ends::Nothing},
    {10021, [](Game::PacketReader* reader) { Game::ServerProtocol::Read10021(reader); }, Ends::Nothing},
    // The room's end hides the indicator a room request showed.
    {10024, [](Game::PacketReader* reader) {
         FreshMatchSession();
         Game::GameUi().ShowWaitIndicator(true, nullptr);
         Game::ServerProtocol::ReadLeaveNotice(reader);
     }, Ends::Nothing},
    {10028, [](Game::PacketReader* reader) { FreshMatchSession(); Game::ServerProtocol::ReadRelayModeNotice(reader); }, Ends::Nothing},
    {10006, [](Game::PacketReader* reader) {
         RankedStores();
         FreshTournament();
         // The three features' starts share the opcode: the payload's
         // length picks one.
         OnSlot4(reader, [](Game::PacketReader* r) {
             switch (r->get_Length() % 3)
             {
             case 0: Game::ServerProtocol::ParseLiveMatchStart(r); break;
             case 1: Game::ServerProtocol::ParseGroupMatchStart(r); break;
             default: Game::ServerProtocol::ParseSessionMatchStart(r); break;
             }
         });
     }, Ends::MarkOnly},
    {10075, [](Game::PacketReader* reader) {
         RankedStores();
         FreshTournament();
         // The three features' results share the opcode: the payload's
         // length picks one.
         OnSlot4(reader, [](Game::PacketReader* r) {
             Game::RankedResultSummary* summary = nullptr;
             switch (r->get_Length() % 3)
             {
             case 0: Game::ServerProtocol::ParseSessionMatchResult(r); break;
             case 1: Game::ServerProtocol::ParseLiveRankedResult(r, summary); break;
             default: Game::ServerProtocol::ParseGroupMatchResult(r, summary); break;
             }
         });
     }},
};
}  // namespace ReplyParsersFuzz
