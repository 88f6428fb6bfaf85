#include "Game/Net/ResponseHandlers.h"
#include "Game/Core/GameLog.h"
#include "Game/Net/PacketReader.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void ResponseHandlers::Dispatch(uint16_t opcode, PacketReader* reader)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = ScriptBox(static_cast<int32_t>(opcode));
    args->Begin()[1] = ScriptBox(reader != nullptr ? reader->get_Slot() : -1);
    GameLog::WarningFormat(ScriptingStringNew("Unhandled message {0} on slot {1}"), args);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::ResponseHandlers, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ResponseHandlers",
                   kScriptingClassAbstract | kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(Game::ResponseHandlers, Dispatch);
