#include "Game/Net/RosterRecords.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
RosterLineupEntry* RosterLineupEntry::New(PlayerRecord* player, int32_t position, int32_t order)
{
    RosterLineupEntry* entry = ScriptNew<RosterLineupEntry>();
    entry->m_Player = player;
    entry->m_Position = position;
    entry->m_Order = order;
    return entry;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::RosterLineupEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RosterLineupEntry");
NUVEX_SCRIPT_FIELD(Game::RosterLineupEntry, m_Player, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RosterLineupEntry, m_Position, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RosterLineupEntry, m_Order, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::RosterLineupEntry, New);
NUVEX_SCRIPT_CLASS(Game::PlayerMoveReply, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerMoveReply");
NUVEX_SCRIPT_FIELD(Game::PlayerMoveReply, m_FirstMoved, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerMoveReply, m_CountLessOne, kScriptingFieldPrivate);
NUVEX_SCRIPT_LIST(Game::RosterLineupEntry*);
