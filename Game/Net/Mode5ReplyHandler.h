#pragma once
// The mode-5 feature's reply handling on the game connection: the mode-5
// screen's packet handler takes 8403, 8419 to 8429 (odd), 8433 and 8435 and
// hands every other message to the game-wide dispatch; the lobby's handler
// takes 8401. Each runs the reply's parser; a failure shows the failure
// popup (8401's is only logged); on success the screen gets the opcode and
// the reply's record (8403's pair list, 8435's match set-up, null for the
// others) through the hook it installs while it is open. Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class PacketReader;

class Mode5ReplyHandler : public ScriptingObject
{
public:
    // The open mode-5 screen's reaction (none: nothing happens on success).
    static inline void (*s_OnReply)(uint16_t opcode, ScriptingObject* record) = nullptr;

    // The mode-5 screen's slot-1 handler.
    static void Handle(uint16_t opcode, PacketReader* reader);
    // The lobby's handler of 8401.
    static void HandleHome(PacketReader* reader);
};
}  // namespace Game
