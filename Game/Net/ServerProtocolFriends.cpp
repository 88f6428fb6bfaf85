// ServerProtocol's friend family (81xx). Every request marks its opcode
// pending without testing it first, so it goes out even while one of the
// same opcode waits for its reply.
#include "Game/Net/PacketWriter.h"
#include "Game/Net/ServerProtocol.h"

namespace Game
{
namespace
{
ResultCode FriendsEmpty(uint16_t opcode)
{
    ResultCode result;
    PacketWriter* writer = ServerProtocol::BeginPacket(opcode, RequestStyle::MarkUntested, result);
    return writer != nullptr ? ServerProtocol::SendPacket(writer, 1) : result;
}

ResultCode FriendsIntByte(uint16_t opcode, int32_t userId, uint8_t key)
{
    ResultCode result;
    PacketWriter* writer = ServerProtocol::BeginPacket(opcode, RequestStyle::MarkUntested, result);
    if (writer == nullptr)
        return result;
    writer->WriteInt32(userId);
    writer->WriteByte(key);
    return ServerProtocol::SendPacket(writer, 1);
}

// The one-entry form: byte 1, int32 user id, byte key.
ResultCode FriendsOne(uint16_t opcode, int32_t userId, uint8_t key)
{
    ResultCode result;
    PacketWriter* writer = ServerProtocol::BeginPacket(opcode, RequestStyle::MarkUntested, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(1);
    writer->WriteInt32(userId);
    writer->WriteByte(key);
    return ServerProtocol::SendPacket(writer, 1);
}

// The list form: byte count, then per entry int32 user id and byte key.
ResultCode FriendsList(uint16_t opcode, ScriptingArrayOf<FriendKey>* entries)
{
    const int32_t count = entries != nullptr ? entries->Length() : 0;
    if (!ServerProtocol::CountFits(count, ServerProtocol::kByteCountMax))
        return ResultCode::SendFailed();
    ResultCode result;
    PacketWriter* writer = ServerProtocol::BeginPacket(opcode, RequestStyle::MarkUntested, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(static_cast<uint8_t>(count));
    for (int32_t i = 0; i < count; ++i)
    {
        const FriendKey& entry = entries->Begin()[i];
        writer->WriteInt32(entry.m_UserId);
        writer->WriteByte(entry.m_Key);
    }
    return ServerProtocol::SendPacket(writer, 1);
}
}  // namespace

ResultCode ServerProtocol::RequestFriendOverview(uint8_t value)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(8100, RequestStyle::MarkUntested, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(value);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::RequestFriendList() { return FriendsEmpty(8102); }

ResultCode ServerProtocol::RequestFindUser(ScriptingStringPtr name)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(8104, RequestStyle::MarkUntested, result);
    if (writer == nullptr)
        return result;
    writer->WriteString(name);
    writer->WriteInt32(1);
    writer->WriteInt32(s_FriendTuning != nullptr ? s_FriendTuning(4) : 0);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::RequestReceivedFriendRequests() { return FriendsEmpty(8106); }
ResultCode ServerProtocol::RequestAnswerFriendRequest(int32_t userId, uint8_t key) { return FriendsIntByte(8108, userId, key); }
ResultCode ServerProtocol::RequestSentFriendRequests() { return FriendsEmpty(8112); }
ResultCode ServerProtocol::RequestSendFriendRequest(int32_t userId, uint8_t key) { return FriendsIntByte(8114, userId, key); }
ResultCode ServerProtocol::RequestAnswerFriendRequests(int32_t userId, uint8_t key) { return FriendsOne(8110, userId, key); }
ResultCode ServerProtocol::RequestAnswerFriendRequestsList(ScriptingArrayOf<FriendKey>* entries) { return FriendsList(8110, entries); }
ResultCode ServerProtocol::RequestCancelFriendRequests(int32_t userId, uint8_t key) { return FriendsOne(8116, userId, key); }
ResultCode ServerProtocol::RequestCancelFriendRequestsList(ScriptingArrayOf<FriendKey>* entries) { return FriendsList(8116, entries); }
ResultCode ServerProtocol::Request8118(int32_t userId, uint8_t key) { return FriendsOne(8118, userId, key); }
ResultCode ServerProtocol::Request8118List(ScriptingArrayOf<FriendKey>* entries) { return FriendsList(8118, entries); }
ResultCode ServerProtocol::RequestSendGift(int32_t userId, uint8_t key) { return FriendsOne(8120, userId, key); }
ResultCode ServerProtocol::RequestSendGiftList(ScriptingArrayOf<FriendKey>* entries) { return FriendsList(8120, entries); }
ResultCode ServerProtocol::RequestRemoveFriend(int32_t userId, uint8_t key) { return FriendsOne(8122, userId, key); }
}  // namespace Game
