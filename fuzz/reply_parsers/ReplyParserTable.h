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
#include "Game/Net/ServerProtocol.h"

namespace ReplyParsersFuzz
{
using Parser = void (*)(Game::PacketReader* reader);

enum class Ends
{
    MarkAndIndicator,
    MarkOnly,
    Nothing
};

struct Entry
{
    uint16_t opcode;
    Parser parse;
    Ends ends = Ends::MarkAndIndicator;
};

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
};
}  // namespace ReplyParsersFuzz
