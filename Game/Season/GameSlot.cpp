#include "Game/Season/GameSlot.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Model/MatchResult.h"
#include "Game/Season/ScheduledGame.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
void GameSlot::Construct(ScheduledGame* game, bool isOpenPairing)
{
    ScriptingObject::Construct();
    m_IsOpenPairing = isOpenPairing;
    m_Game = game;
    m_Result = ScriptNew<MatchResult>();
    m_Extra = nullptr;
    m_AwayTeamInfo = nullptr;
    m_HomeTeamInfo = nullptr;
}

int32_t GameSlot::get_GameCode() { return ScriptNotNull(m_Game)->get_Code(); }
int32_t GameSlot::get_AwayTeamId() { return ScriptNotNull(m_Game)->m_AwayTeamId; }
int32_t GameSlot::get_HomeTeamId() { return ScriptNotNull(m_Game)->m_HomeTeamId; }
int32_t GameSlot::get_RowValue() { return ScriptNotNull(m_Game)->m_RowValue; }
int32_t GameSlot::get_StageValueA() { return ScriptNotNull(m_Game)->m_StageValueA; }
int32_t GameSlot::get_StageValueB() { return ScriptNotNull(m_Game)->m_StageValueB; }
int32_t GameSlot::get_UserGameNumber() { return ScriptNotNull(m_Game)->m_UserGameNumber; }
bool GameSlot::get_IsUserGame() { return ScriptNotNull(m_Game)->m_IsUserGame; }

void GameSlot::SetTeamInfos(TeamInfo* away, TeamInfo* home)
{
    if (!get_IsUserGame())
        return;
    m_AwayTeamInfo = away;
    m_HomeTeamInfo = home;
}

void GameSlot::StoreResult(MatchResult* result)
{
    if (m_Result == nullptr)
        m_Result = ScriptNew<MatchResult>();
    ScriptNotNull(result)->CopyTo(m_Result);
}

bool GameSlot::get_IsPlayed()
{
    return m_Result != nullptr && m_Result->HasScoreboard();
}

bool GameSlot::WriteResultToGame()
{
    if (!get_IsPlayed())
        return false;
    ScheduledGame* game = ScriptNotNull(m_Game);
    game->SetScore(m_Result->AwayRuns(), m_Result->HomeRuns());
    game->SetDesignatedPlayers(m_Result->m_AwayDesignatedPlayer, m_Result->m_HomeDesignatedPlayer);
    return true;
}

bool GameSlot::TeamWon(int32_t teamId)
{
    if (!get_IsPlayed())
        return false;
    if (teamId == get_HomeTeamId())
        return m_Result->HomeMargin() > 0;
    if (teamId == get_AwayTeamId())
        return m_Result->AwayMargin() > 0;
    return false;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::GameSlot, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "GameSlot");
NUVEX_SCRIPT_FIELD(Game::GameSlot, m_IsOpenPairing);
NUVEX_SCRIPT_FIELD(Game::GameSlot, m_Game);
NUVEX_SCRIPT_FIELD(Game::GameSlot, m_Result);
NUVEX_SCRIPT_FIELD(Game::GameSlot, m_Extra);
NUVEX_SCRIPT_FIELD(Game::GameSlot, m_AwayTeamInfo);
NUVEX_SCRIPT_FIELD(Game::GameSlot, m_HomeTeamInfo);
NUVEX_SCRIPT_METHOD(Game::GameSlot, get_GameCode);
NUVEX_SCRIPT_METHOD(Game::GameSlot, get_AwayTeamId);
NUVEX_SCRIPT_METHOD(Game::GameSlot, get_HomeTeamId);
NUVEX_SCRIPT_METHOD(Game::GameSlot, get_IsUserGame);
NUVEX_SCRIPT_METHOD(Game::GameSlot, SetTeamInfos);
NUVEX_SCRIPT_METHOD(Game::GameSlot, StoreResult);
NUVEX_SCRIPT_METHOD(Game::GameSlot, get_IsPlayed);
NUVEX_SCRIPT_METHOD(Game::GameSlot, WriteResultToGame);
NUVEX_SCRIPT_METHOD(Game::GameSlot, TeamWon);
NUVEX_SCRIPT_LIST(Game::GameSlot*);
