#include "Game/Net/Mode5ReplyHandler.h"
#include "Game/Core/GameLog.h"
#include "Game/Data/Hub/Mode5Hub.h"
#include "Game/Net/ResponseHandlers.h"
#include "Game/Net/ServerProtocol.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void Mode5ReplyHandler::Handle(uint16_t opcode, PacketReader* reader)
{
    ScriptingObject* record = nullptr;
    ResultCode code;
    switch (opcode)
    {
    case 8403:
    {
        ScriptingListOf<IntPair>* pairs = nullptr;
        code = ServerProtocol::ParseMode5StatusReply(reader, pairs);
        record = pairs;
        break;
    }
    case 8419: code = ServerProtocol::ParseMode5Action18Reply(reader); break;
    case 8421: code = ServerProtocol::ParseMode5Action20Reply(reader); break;
    case 8423: code = ServerProtocol::ParseMode5RewardReply(reader); break;
    case 8425: code = ServerProtocol::ParseMode5ValueReply(reader); break;
    case 8427: code = ServerProtocol::ParseMode5CounterReply(reader); break;
    case 8429: code = ServerProtocol::ParseMode5Reward2Reply(reader); break;
    case 8433: code = ServerProtocol::ParseMode5SpendReply(reader); break;
    case 8435:
    {
        Mode5MatchReply* reply = nullptr;
        code = ServerProtocol::ParseMode5MatchReply(reader, reply);
        record = reply;
        break;
    }
    default: ResponseHandlers::get_Instance()->Dispatch(opcode, reader); return;
    }
    if (!code.IsSuccess())
    {
        ResponseHandlers::ShowFailurePopup(code);
        return;
    }
    if (s_OnReply != nullptr)
        s_OnReply(opcode, record);
}

void Mode5ReplyHandler::HandleHome(PacketReader* reader)
{
    const ResultCode code = ServerProtocol::ParseMode5HomeReply(reader);
    if (!code.IsSuccess())
    {
        GameLog::Warning(code.ToString());
        return;
    }
    if (s_OnReply != nullptr)
        s_OnReply(8401, nullptr);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::Mode5ReplyHandler, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "Mode5ReplyHandler");
NUVEX_SCRIPT_METHOD(Game::Mode5ReplyHandler, Handle);
NUVEX_SCRIPT_METHOD(Game::Mode5ReplyHandler, HandleHome);
