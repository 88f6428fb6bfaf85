#pragma once
// ResponseHandlers: the shared handler of the replies and notices that the
// active screen's packet handler does not take. So far it only logs the
// opcode; the game-wide reply handling routes each opcode to its parser.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class PacketReader;

class ResponseHandlers : public ScriptingObject
{
public:
    static void Dispatch(uint16_t opcode, PacketReader* reader);
};
}  // namespace Game
