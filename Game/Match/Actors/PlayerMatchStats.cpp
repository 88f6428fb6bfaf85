#include "Game/Match/Actors/PlayerMatchStats.h"
#include "Game/Data/Players/PlayerRecord.h"

namespace Game
{
void PlayerMatchStats::Construct()
{
    ScriptingObject::Construct();
    m_LineupPending = true;
}

void PlayerMatchStats::Construct(PlayerRecord* record)
{
    Construct();
    ScriptNotNull(record);
    m_InstanceId = record->get_InstanceId();
    m_PlayerId = record->get_Id();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PlayerMatchStats, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerMatchStats");
NUVEX_SCRIPT_FIELD(Game::PlayerMatchStats, m_InstanceId);
NUVEX_SCRIPT_FIELD(Game::PlayerMatchStats, m_PlayerId);
NUVEX_SCRIPT_FIELD(Game::PlayerMatchStats, m_LineupPending);
