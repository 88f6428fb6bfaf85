#pragma once
// The reply parsers by reply opcode, as the reply_parsers target runs them
// (each family of requests appends its parsers). A parser takes a reader
// positioned at the start of the payload and writes to fresh stores.
#include <cstdint>
#include "Game/Data/Hub/DataHub.h"
#include "Game/Data/Hub/HubStores.h"
#include "Game/Net/PacketReader.h"
#include "Game/Net/RankedReplies.h"
#include "Game/Net/ServerProtocol.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace ReplyParsersFuzz
{
using Parser = void (*)(Game::PacketReader* reader);

struct Entry
{
    uint16_t opcode;
    Parser parse;
};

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

inline const Entry kParsers[] = {
    {7002, [](Game::PacketReader* reader) {
         Game::LoginReply* reply = nullptr;
         Game::ServerProtocol::ParseLoginReply(reader, reply);
     }},
    {7609, [](Game::PacketReader* reader) {
         int32_t uid = 0;
         Game::ServerProtocol::ParseRemoveItemReply(reader, uid);
     }},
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
};
}  // namespace ReplyParsersFuzz
