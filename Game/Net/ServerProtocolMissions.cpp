// ServerProtocol's mission and achievement requests (80xx).
#include "Game/Missions/MissionReplies.h"
#include "Game/Net/PacketWriter.h"
#include "Game/Net/ServerProtocol.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
ResultCode ServerProtocol::RequestTrackedMissionReward(int32_t missionId) { return SendInt(8010, missionId); }
ResultCode ServerProtocol::RequestAchievements() { return SendEmpty(8012); }

ResultCode ServerProtocol::RequestClaimAchievements(MissionClaimRequest* claims)
{
    ScriptingListOf<MissionClaimItem*>* items = claims != nullptr ? claims->m_Items : nullptr;
    const int32_t count = items != nullptr ? ScriptListCount(items) : 0;
    if (!CountFits(count, kByteCountMax))
        return ResultCode::SendFailed();
    for (int32_t i = 0; i < count; ++i)
        if (ScriptListGet(items, i) == nullptr)
            return ResultCode::SendFailed();  // nothing marked or sent for a list with a hole
    ResultCode result;
    PacketWriter* writer = BeginPacket(8014, RequestStyle::Checked, result);
    if (writer == nullptr)
        return result;
    writer->WriteByte(static_cast<uint8_t>(count));
    for (int32_t i = 0; i < count; ++i)
    {
        MissionClaimItem* item = ScriptListGet(items, i);
        writer->WriteInt32(item->m_ChainId);
        writer->WriteByte(static_cast<uint8_t>(item->m_Step));
    }
    return SendPacket(writer, 1);
}
}  // namespace Game
