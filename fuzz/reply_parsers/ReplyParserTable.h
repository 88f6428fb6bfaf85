#pragma once
// The reply parsers by reply opcode, as the reply_parsers target runs them
// (each family of requests appends its parsers). A parser takes a reader
// positioned at the start of the payload and writes to fresh stores.
#include <cstdint>
#include "Game/Net/PacketReader.h"
#include "Game/Net/ServerProtocol.h"

namespace ReplyParsersFuzz
{
using Parser = void (*)(Game::PacketReader* reader);

struct Entry
{
    uint16_t opcode;
    Parser parse;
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
};
}  // namespace ReplyParsersFuzz
