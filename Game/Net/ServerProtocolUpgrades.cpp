// ServerProtocol's upgrade family (83xx): the level and purchase requests.
#include "Game/Net/PacketWriter.h"
#include "Game/Net/ServerProtocol.h"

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
}  // namespace Game
