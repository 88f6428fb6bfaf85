#include "Game/Net/RosterRecords.h"
#include <algorithm>
#include <vector>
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

void PlayerTrainReply::Construct()
{
    ScriptingObject::Construct();
    m_AbilityIndex = kNoAbility;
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
NUVEX_SCRIPT_CLASS(Game::PlayerTrainReply, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerTrainReply");
NUVEX_SCRIPT_FIELD(Game::PlayerTrainReply, m_PlayerId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerTrainReply, m_Zero, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerTrainReply, m_AbilityIndex, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerTrainReply, m_Result, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerTrainReply, m_ValueBefore, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerTrainReply, m_ValueAfter, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::GearChangeReply, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "GearChangeReply");
NUVEX_SCRIPT_FIELD(Game::GearChangeReply, m_PlayerId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::GearChangeReply, m_Changed, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::GearChangeReply, m_GearSlot, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::GearChangeReply, m_ItemId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::GearChangeReply, m_Value, kScriptingFieldPrivate);
