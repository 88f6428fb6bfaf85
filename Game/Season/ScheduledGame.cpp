#include "Game/Season/ScheduledGame.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
int32_t ScheduledGameCompareInts(int32_t a, int32_t b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}
}  // namespace

void ScheduledGame::Construct(int32_t day, int32_t number, int32_t awayTeamId, int32_t homeTeamId, bool isUserGame, int32_t stageValueA,
                              int32_t stageValueB, int32_t rowValue)
{
    ScriptingObject::Construct();
    Reinitialise(day, number, awayTeamId, homeTeamId, isUserGame, stageValueA, stageValueB, rowValue);
}

void ScheduledGame::Reinitialise(int32_t day, int32_t number, int32_t awayTeamId, int32_t homeTeamId, bool isUserGame, int32_t stageValueA,
                                 int32_t stageValueB, int32_t rowValue)
{
    m_Day = day;
    m_Number = number;
    m_AwayTeamId = awayTeamId;
    m_HomeTeamId = homeTeamId;
    m_RowValue = rowValue;
    m_AwayScore = 0;
    m_HomeScore = 0;
    m_AwayDesignatedPlayerId = 0;
    m_HomeDesignatedPlayerId = 0;
    m_StageValueA = stageValueA;
    m_StageValueB = stageValueB;
    m_UserGameNumber = 0;
    m_IsUserGame = isUserGame;
    m_IsPlayed = false;
    m_IsClosed = false;
}

void ScheduledGame::SetAwayTeam(int32_t teamId, bool isUserGame)
{
    m_AwayTeamId = teamId;
    m_IsUserGame = isUserGame;
}

void ScheduledGame::SetHomeTeam(int32_t teamId, bool isUserGame)
{
    m_HomeTeamId = teamId;
    m_IsUserGame = isUserGame;
}

void ScheduledGame::SetScore(int32_t awayScore, int32_t homeScore)
{
    m_AwayScore = awayScore;
    m_HomeScore = homeScore;
    m_IsPlayed = true;
}

void ScheduledGame::SetDesignatedPlayers(int32_t awayPlayerId, int32_t homePlayerId)
{
    m_AwayDesignatedPlayerId = awayPlayerId;
    m_HomeDesignatedPlayerId = homePlayerId;
}

void ScheduledGame::MarkPlayedAndClosed()
{
    m_IsPlayed = true;
    m_IsClosed = true;
}

int32_t ScheduledGame::GetScore(int32_t teamId)
{
    if (teamId == m_AwayTeamId)
        return m_AwayScore;
    if (teamId == m_HomeTeamId)
        return m_HomeScore;
    return -1;
}

int32_t ScheduledGame::Compare(ScheduledGame* a, ScheduledGame* b)
{
    ScriptNotNull(a);
    ScriptNotNull(b);
    if (int32_t byDay = ScheduledGameCompareInts(a->m_Day, b->m_Day))
        return byDay;
    return ScheduledGameCompareInts(a->m_Number, b->m_Number);
}

void ServerGameResult::Construct()
{
    ScriptingObject::Construct();
    m_Round = 0;
    m_Day = 0;
    m_HomeTeamId = 0;
    m_AwayTeamId = 0;
    m_HomeScore = 0;
    m_AwayScore = 0;
    m_HomeDesignatedPlayerId = 0;
    m_AwayDesignatedPlayerId = 0;
}

int32_t ServerGameResult::Compare(ServerGameResult* a, ServerGameResult* b)
{
    ScriptNotNull(a);
    ScriptNotNull(b);
    if (int32_t byRound = ScheduledGameCompareInts(a->m_Round, b->m_Round))
        return byRound;
    return ScheduledGameCompareInts(a->m_Day, b->m_Day);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::ScheduledGame, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ScheduledGame");
NUVEX_SCRIPT_FIELD(Game::ScheduledGame, m_Day);
NUVEX_SCRIPT_FIELD(Game::ScheduledGame, m_Number);
NUVEX_SCRIPT_FIELD(Game::ScheduledGame, m_AwayTeamId);
NUVEX_SCRIPT_FIELD(Game::ScheduledGame, m_HomeTeamId);
NUVEX_SCRIPT_FIELD(Game::ScheduledGame, m_RowValue);
NUVEX_SCRIPT_FIELD(Game::ScheduledGame, m_AwayScore);
NUVEX_SCRIPT_FIELD(Game::ScheduledGame, m_HomeScore);
NUVEX_SCRIPT_FIELD(Game::ScheduledGame, m_AwayDesignatedPlayerId);
NUVEX_SCRIPT_FIELD(Game::ScheduledGame, m_HomeDesignatedPlayerId);
NUVEX_SCRIPT_FIELD(Game::ScheduledGame, m_StageValueA);
NUVEX_SCRIPT_FIELD(Game::ScheduledGame, m_StageValueB);
NUVEX_SCRIPT_FIELD(Game::ScheduledGame, m_UserGameNumber);
NUVEX_SCRIPT_FIELD(Game::ScheduledGame, m_IsUserGame);
NUVEX_SCRIPT_FIELD(Game::ScheduledGame, m_IsPlayed);
NUVEX_SCRIPT_FIELD(Game::ScheduledGame, m_IsClosed);
NUVEX_SCRIPT_METHOD(Game::ScheduledGame, get_Code);
NUVEX_SCRIPT_METHOD(Game::ScheduledGame, SetAwayTeam);
NUVEX_SCRIPT_METHOD(Game::ScheduledGame, SetHomeTeam);
NUVEX_SCRIPT_METHOD(Game::ScheduledGame, SetScore);
NUVEX_SCRIPT_METHOD(Game::ScheduledGame, SetDesignatedPlayers);
NUVEX_SCRIPT_METHOD(Game::ScheduledGame, MarkPlayedAndClosed);
NUVEX_SCRIPT_METHOD(Game::ScheduledGame, GetScore);
NUVEX_SCRIPT_METHOD(Game::ScheduledGame, Compare);
NUVEX_SCRIPT_LIST(Game::ScheduledGame*);
NUVEX_SCRIPT_CLASS(Game::ServerGameResult, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ServerGameResult");
NUVEX_SCRIPT_FIELD(Game::ServerGameResult, m_Round);
NUVEX_SCRIPT_FIELD(Game::ServerGameResult, m_Day);
NUVEX_SCRIPT_FIELD(Game::ServerGameResult, m_HomeTeamId);
NUVEX_SCRIPT_FIELD(Game::ServerGameResult, m_AwayTeamId);
NUVEX_SCRIPT_FIELD(Game::ServerGameResult, m_HomeScore);
NUVEX_SCRIPT_FIELD(Game::ServerGameResult, m_AwayScore);
NUVEX_SCRIPT_FIELD(Game::ServerGameResult, m_HomeDesignatedPlayerId);
NUVEX_SCRIPT_FIELD(Game::ServerGameResult, m_AwayDesignatedPlayerId);
NUVEX_SCRIPT_METHOD(Game::ServerGameResult, Compare);
