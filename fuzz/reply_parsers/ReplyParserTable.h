#pragma once
// The reply parsers by reply opcode, as the reply_parsers target runs them
// (each family of requests appends its parsers). A parser takes a reader
// positioned at the start of the payload and writes to fresh stores.
#include <cstdint>
#include "Game/Net/PacketReader.h"
#include "Game/Match/Actors/MatchPlayerCard.h"
#include "Game/Match/Model/MatchEntry.h"
#include "Game/Match/Model/MatchRecordBlocks.h"
#include "Game/Match/Model/MatchValueRows.h"
#include "Game/Match/Model/PlayLog.h"
#include "Game/Net/ServerProtocol.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace ReplyParsersFuzz
{
using Parser = void (*)(Game::PacketReader* reader);

// A reply parser ends its request's mark and hides the indicator whatever
// the payload; a shared match record reader (opcode 0: picked by the
// remainder only) touches neither and runs on a fresh entry and cards.
struct Entry
{
    uint16_t opcode;
    Parser parse;
    bool endsRequest = true;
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

inline const Entry kParsers[] = {
    {7002, [](Game::PacketReader* reader) {
         Game::LoginReply* reply = nullptr;
         Game::ServerProtocol::ParseLoginReply(reader, reply);
     }},
    {7609, [](Game::PacketReader* reader) {
         int32_t uid = 0;
         Game::ServerProtocol::ParseRemoveItemReply(reader, uid);
     }},
    // The match progress replies (no running match: read, nothing applied).
    {7826, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseLeagueLineupChangeReply(reader); }},
    {7829, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseLeagueInningCheckReply(reader); }},
    {7919, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseSeasonLineupChangeReply(reader); }},
    {7922, [](Game::PacketReader* reader) { Game::ServerProtocol::ParseSeasonInningCheckReply(reader); }},
    // The shared match record readers and skip readers.
    {0, [](Game::PacketReader* r) { ScriptingListOf<Game::MatchPlayerCard*>* l = nullptr; Game::ServerProtocol::ReadPlayerCards(r, l); }, false},
    {0, [](Game::PacketReader* r) { ScriptingListOf<Game::MatchPlayerCard*>* l = nullptr; Game::ServerProtocol::ReadPlayerCardsShort(r, l); }, false},
    {0, [](Game::PacketReader* r) { ScriptingListOf<Game::MatchPlayerCard*>* l = nullptr; Game::ServerProtocol::ReadPlayerCardsBase(r, l); }, false},
    {0, [](Game::PacketReader* r) { ScriptingListOf<Game::MatchPlayerCard*>* l = nullptr; Game::ServerProtocol::ReadPlayerCardsWithGrowth(r, l); }, false},
    {0, [](Game::PacketReader* r) { ScriptingListOf<Game::MatchPlayerCard*>* l = nullptr; Game::ServerProtocol::ReadPlayerCardsBaseCopy(r, l); }, false},
    {0, [](Game::PacketReader* r) { ScriptingListOf<Game::MatchTriple*>* l = nullptr; Game::ServerProtocol::ReadRankedTriples(r, l); }, false},
    {0, [](Game::PacketReader* r) { ScriptingListOf<Game::MatchItemState*>* l = nullptr; Game::ServerProtocol::ReadItemStates(r, l); }, false},
    {0, [](Game::PacketReader* r) { Game::ServerProtocol::SkipTripleList(r); }, false},
    {0, [](Game::PacketReader* r) {
         auto* entry = ScriptNew<Game::MatchEntry>();
         ScriptingListOf<Game::MatchPlayerCard*>* cards = FreshCards();
         const bool pitching = r->ReadByte() & 1;
         Game::ServerProtocol::ReadStatLines(r, pitching, pitching ? 1 : 0, cards, entry);
     }, false},
    {0, [](Game::PacketReader* r) { int32_t v = 0; Game::ServerProtocol::ReadLeadValue(r, v); }, false},
    {0, [](Game::PacketReader* r) { Game::ServerProtocol::ReadPairings(r, ScriptListNew<Game::MatchPairing*>(0)); }, false},
    {0, [](Game::PacketReader* r) { Game::MatchValueRowHolder* h = nullptr; Game::ServerProtocol::ReadValueRows(r, h); }, false},
    {0, [](Game::PacketReader* r) { Game::PlayLog* l = nullptr; Game::ServerProtocol::ReadEntryTail(r, l); }, false},
    {0, [](Game::PacketReader* r) { Game::ServerProtocol::ReadLineScores(r, ScriptNew<Game::MatchEntry>()); }, false},
    {0, [](Game::PacketReader* r) { ScriptingListOf<Game::PlayerTally*>* l = nullptr; Game::ServerProtocol::ReadPlayerTallies(r, l); }, false},
    {0, [](Game::PacketReader* r) { Game::MatchEntryRunner pair{}; Game::ServerProtocol::ReadIntPair(r, pair); }, false},
    {0, [](Game::PacketReader* r) { Game::ServerProtocol::SkipByteTriples(r); }, false},
    {0, [](Game::PacketReader* r) { Game::ServerProtocol::SkipTeamBlock(r); }, false},
    {0, [](Game::PacketReader* r) { Game::ServerProtocol::SkipMatchTeams(r); }, false},
    {0, [](Game::PacketReader* r) { Game::ServerProtocol::SkipMatchRecord(r); }, false},
};
}  // namespace ReplyParsersFuzz
