#pragma once
// ScheduledGame: one game of a season's schedule, with its result once
// played; ServerGameResult: one game result as a server reply delivers it.
// The away team bats first and is side 0 of the match; the home team is side
// 1 and its stadium is used. Replies list the home team first.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class ScheduledGame : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, Day)
    // 1-based within its day, in schedule order.
    NUVEX_MATCH_PROPERTY(int32_t, Number)
    NUVEX_MATCH_PROPERTY(int32_t, AwayTeamId)
    NUVEX_MATCH_PROPERTY(int32_t, HomeTeamId)
    // Kept from the schedule row; nothing in the season reads it.
    NUVEX_MATCH_PROPERTY(int32_t, RowValue)
    NUVEX_MATCH_PROPERTY(int32_t, AwayScore)
    NUVEX_MATCH_PROPERTY(int32_t, HomeScore)
    NUVEX_MATCH_PROPERTY(int32_t, AwayDesignatedPlayerId)
    NUVEX_MATCH_PROPERTY(int32_t, HomeDesignatedPlayerId)
    // The row's two per-game thresholds (0 in ordinary rows).
    NUVEX_MATCH_PROPERTY(int32_t, StageValueA)
    NUVEX_MATCH_PROPERTY(int32_t, StageValueB)
    // 1-based among the user team's games, 0 for the others.
    NUVEX_MATCH_PROPERTY(int32_t, UserGameNumber)
    NUVEX_MATCH_PROPERTY(bool, IsUserGame)
    NUVEX_MATCH_PROPERTY(bool, IsPlayed)
    NUVEX_MATCH_PROPERTY(bool, IsClosed)

    using ScriptingObject::Construct;
    void Construct(int32_t day, int32_t number, int32_t awayTeamId, int32_t homeTeamId, bool isUserGame, int32_t stageValueA,
                   int32_t stageValueB, int32_t rowValue);
    // The constructor's fields again; scores, designated players, user game
    // number and both flags back to 0.
    void Reinitialise(int32_t day, int32_t number, int32_t awayTeamId, int32_t homeTeamId, bool isUserGame, int32_t stageValueA,
                      int32_t stageValueB, int32_t rowValue);

    // The game code: day * 100 + number (unique while a day has fewer than
    // 100 games).
    int32_t get_Code() { return m_Day * 100 + m_Number; }

    // Fill a side of an open pairing; the user flag is overwritten.
    void SetAwayTeam(int32_t teamId, bool isUserGame);
    void SetHomeTeam(int32_t teamId, bool isUserGame);
    // Both scores, and the game counts as played.
    void SetScore(int32_t awayScore, int32_t homeScore);
    void SetDesignatedPlayers(int32_t awayPlayerId, int32_t homePlayerId);
    void MarkPlayedAndClosed();
    // The away score for the away team (also when it plays itself), the home
    // score for the home team, -1 for any other team, played or not.
    int32_t GetScore(int32_t teamId);

    // By day, then number, ascending.
    static int32_t Compare(ScheduledGame* a, ScheduledGame* b);
};

class ServerGameResult : public ScriptingObject
{
public:
    // The postseason round of the series the game belongs to.
    NUVEX_MATCH_PROPERTY(int32_t, Round)
    NUVEX_MATCH_PROPERTY(int32_t, Day)
    NUVEX_MATCH_PROPERTY(int32_t, HomeTeamId)
    NUVEX_MATCH_PROPERTY(int32_t, AwayTeamId)
    NUVEX_MATCH_PROPERTY(int32_t, HomeScore)
    NUVEX_MATCH_PROPERTY(int32_t, AwayScore)
    NUVEX_MATCH_PROPERTY(int32_t, HomeDesignatedPlayerId)
    NUVEX_MATCH_PROPERTY(int32_t, AwayDesignatedPlayerId)

    void Construct();
    // By round, then day, ascending.
    static int32_t Compare(ServerGameResult* a, ServerGameResult* b);
};
}  // namespace Game
