// ServerProtocol's one-way reports (90xx): the missions cleared in the
// match just played (9000) and a text (9001). Neither marks its opcode or
// shows the wait indicator, and the server answers neither.
#include <algorithm>
#include "Game/Net/PacketWriter.h"
#include "Game/Net/ServerProtocol.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
ResultCode ServerProtocol::RequestReportClearedMissions(ScriptingListOf<int32_t>* missionIds)
{
    // A byte counts the ids: at most that many of the first ones go, under a
    // count that agrees with them (a match carries far fewer missions).
    const int32_t count = std::min(missionIds != nullptr ? ScriptListCount(missionIds) : 0, static_cast<int32_t>(kByteCountMax));
    ResultCode result;
    PacketWriter* writer = BeginPacket(9000, RequestStyle::Unmarked, result);
    if (writer == nullptr)
        return ResultCode::Ok();
    writer->WriteByte(static_cast<uint8_t>(count));
    for (int32_t i = 0; i < count; ++i)
        writer->WriteInt32(ScriptListGet(missionIds, i));
    SendPacket(writer, 1);
    return ResultCode::Ok();
}

ResultCode ServerProtocol::Request9001(ScriptingStringPtr text)
{
    ResultCode result;
    PacketWriter* writer = BeginPacket(9001, RequestStyle::Unmarked, result);
    if (writer == nullptr)
        return result;
    writer->WriteString(text != nullptr ? text : ScriptingStringNew(""));
    return SendPacket(writer, 1);
}
}  // namespace Game

NUVEX_SCRIPT_METHOD(Game::ServerProtocol, Request9001);
