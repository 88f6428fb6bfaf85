#include "Game/Data/Players/TeamLineupPlayers.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/TeamLineupTables.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
ScriptingListOf<PlayerRecord*>* BuildTeamLineupPlayers(int32_t teamId)
{
    TeamLineupRows* rows = TeamLineupTable::GetLineup(teamId);
    if (rows == nullptr)
        return nullptr;
    ScriptingListOf<PlayerRecord*>* players = ScriptListNew<PlayerRecord*>(rows->m_Size);
    for (int32_t i = 0; i < rows->m_Size; ++i)
    {
        TeamLineupRow* row = rows->m_Items->Begin()[i];
        PlayerRecord* player = PlayerRecord::CreateById(row->m_PlayerId);
        if (player == nullptr)
            continue;
        player->SetAssignedPosition(row->m_AssignedPosition);
        player->SetAssignedOrder(row->m_AssignedOrder);
        ScriptListAdd(players, player);
        player->RefreshProgress();
    }
    return players;
}
}  // namespace Game

NUVEX_SCRIPT_LIST(Game::PlayerRecord*);
