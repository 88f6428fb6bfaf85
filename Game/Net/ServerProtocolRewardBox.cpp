// ServerProtocol's reward box family (73xx): the page, claim and delete
// requests.
#include "Game/Net/PacketWriter.h"
#include "Game/Net/ServerProtocol.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
ResultCode ServerProtocol::RequestRewardBoxPage(int32_t start, int32_t pageSize)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(7300, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteInt32(start);
    writer->WriteInt32(pageSize);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::RequestRewardBoxClaim(int32_t entryId)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(7302, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(1);
    writer->WriteInt32(entryId);
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::RequestRewardBoxClaimMany(ScriptingListOf<int32_t>* entryIds)
{
    const int32_t total = entryIds != nullptr ? ScriptListCount(entryIds) : 0;
    const int32_t count = total < kClaimManyMax ? total : kClaimManyMax;  // ids past the fifth are not sent
    ResultCode result;
    PacketWriter* writer = BeginPacket(7302, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(static_cast<uint8_t>(count));
    for (int32_t i = 0; i < count; ++i)
        writer->WriteInt32(ScriptListGet(entryIds, i));
    return SendPacket(writer, 1);
}

ResultCode ServerProtocol::RequestRewardBoxDelete(int32_t entryId)
{
    return SendInt(7304, entryId);
}
}  // namespace Game
