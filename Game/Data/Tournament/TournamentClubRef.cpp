#include "Game/Data/Tournament/TournamentClubRef.h"
#include "Game/Data/TeamTable.h"

namespace Game
{
void TournamentClubRef::SetId(int32_t clubId)
{
    m_ClubId = clubId;
    TeamRow* row = TeamTable::GetLatestByClub(clubId);
    m_TeamId = row != nullptr ? row->m_TeamId : 0;
}

void TournamentClubRef::SetTeam(int32_t teamId)
{
    TeamRow* row = TeamTable::GetRow(teamId);
    m_ClubId = row != nullptr ? row->m_ClubId : 0;
    m_TeamId = teamId;
}

void TournamentClubRef::Clear()
{
    m_ClubId = 0;
    m_TeamId = 0;
    m_Attached = nullptr;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::TournamentClubRef, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TournamentClubRef");
NUVEX_SCRIPT_FIELD(Game::TournamentClubRef, m_ClubId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentClubRef, m_TeamId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TournamentClubRef, m_Attached, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::TournamentClubRef, get_ClubId);
NUVEX_SCRIPT_METHOD(Game::TournamentClubRef, set_ClubId);
NUVEX_SCRIPT_METHOD(Game::TournamentClubRef, get_TeamId);
NUVEX_SCRIPT_METHOD(Game::TournamentClubRef, set_TeamId);
NUVEX_SCRIPT_METHOD(Game::TournamentClubRef, get_Attached);
NUVEX_SCRIPT_METHOD(Game::TournamentClubRef, set_Attached);
NUVEX_SCRIPT_METHOD(Game::TournamentClubRef, SetId);
NUVEX_SCRIPT_METHOD(Game::TournamentClubRef, SetTeam);
NUVEX_SCRIPT_METHOD(Game::TournamentClubRef, Clear);
