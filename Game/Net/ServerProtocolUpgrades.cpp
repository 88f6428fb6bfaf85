// ServerProtocol's upgrade family (83xx): the level and purchase requests
// and their replies, each read whole before its record is handed out.
#include <vector>
#include "Game/Net/PacketReader.h"
#include "Game/Net/PacketWriter.h"
#include "Game/Net/ServerProtocol.h"
#include "Game/Net/UpgradeReplies.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
ResultCode ServerProtocol::RequestUpgradeLevel(int32_t a, int32_t b, int32_t c)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(8300, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteInt32(a);
    writer->WriteInt32(b);
    writer->WriteInt32(c);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::RequestUpgradePurchase(int32_t kind) { return SendInt(8302, kind); }

ResultCode ServerProtocol::ParseUpgradeLevelReply(PacketReader* reader, UpgradeLevelReply*& reply)
{
    reply = nullptr;
    const ResultCode result = ParseResult(reader, 8300, true, true);
    if (!result.IsSuccess())
        return result;
    reader->ReadInt32();
    const int32_t entryId = reader->ReadInt32();
    const int32_t level = reader->ReadInt32();
    const int32_t count = reader->ReadByte();
    std::vector<int32_t> read;
    read.reserve(static_cast<size_t>(CapacityFor(reader, count, 8)));
    for (int32_t i = 0; i < count; ++i)
    {
        reader->ReadInt32();
        read.push_back(reader->ReadInt32());
    }
    ScriptingArrayOf<int32_t>* values = ScriptNewArray<int32_t>(count);
    for (int32_t i = 0; i < count; ++i)
        (*values)[i] = read[static_cast<size_t>(i)];
    reply = ScriptNew<UpgradeLevelReply>();
    reply->m_EntryId = entryId;
    reply->m_Level = level;
    reply->m_Values = values;
    return result;
}

ResultCode ServerProtocol::ParseUpgradePurchaseReply(PacketReader* reader, UpgradePurchaseReply*& reply)
{
    reply = ScriptNew<UpgradePurchaseReply>();
    const ResultCode result = ParseResult(reader, 8302, true, true);
    if (!result.IsSuccess())
        return result;
    const int32_t amountKind = reader->ReadInt32();
    const int32_t amount = reader->ReadInt32();
    const int32_t value3 = reader->ReadInt32();
    const int32_t kind = reader->ReadInt32();
    reply->m_AmountKind = amountKind;
    reply->m_Amount = amount;
    reply->m_Value3 = value3;
    reply->m_Kind = kind;
    return result;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::UpgradeLevelReply, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "UpgradeLevelReply");
NUVEX_SCRIPT_FIELD(Game::UpgradeLevelReply, m_EntryId);
NUVEX_SCRIPT_FIELD(Game::UpgradeLevelReply, m_Level);
NUVEX_SCRIPT_FIELD(Game::UpgradeLevelReply, m_Values);
NUVEX_SCRIPT_CLASS(Game::UpgradePurchaseReply, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "UpgradePurchaseReply");
NUVEX_SCRIPT_FIELD(Game::UpgradePurchaseReply, m_Kind);
NUVEX_SCRIPT_FIELD(Game::UpgradePurchaseReply, m_Value3);
NUVEX_SCRIPT_FIELD(Game::UpgradePurchaseReply, m_AmountKind);
NUVEX_SCRIPT_FIELD(Game::UpgradePurchaseReply, m_Amount);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseUpgradeLevelReply);
NUVEX_SCRIPT_METHOD(Game::ServerProtocol, ParseUpgradePurchaseReply);
