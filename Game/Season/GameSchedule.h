#pragma once
// GameSchedule: the ordered games of a season or of one stage of it, and the
// highest day added so far. The schedule owns its list; the games are shared
// with the matchday's slots that play them.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class ScheduledGame;

class GameSchedule : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(ScriptingListOf<ScheduledGame*>*, Games)
    // The highest day added; 0 while empty. Only Add raises it.
    NUVEX_MATCH_PROPERTY(int32_t, LastDay)

    using ScriptingObject::Construct;
    void Construct(int32_t capacity);
    // A new empty list of that capacity.
    void Init(int32_t capacity);
    int32_t get_Count();
    // Grows the list's capacity to at least the value (the loaders reserve
    // their row count before adding).
    void Reserve(int32_t capacity);
    void Add(ScheduledGame* game);
    // By day, then number; LastDay stays.
    void Sort();
    // Null outside 0 to Count - 1.
    ScheduledGame* GetAt(int32_t index);
    // Clears and drops the list; Init gives it a new one.
    void Release();

    // With everyGame, whether every game is played; otherwise whether every
    // game before the day is. True for an empty schedule.
    bool AllPlayed(int32_t day, bool everyGame);
    // Numbers the user team's games 1, 2, ... in list order (0 for the
    // others); whether there is one.
    bool NumberUserGames();

    // The first game of the day with these teams, or null.
    static ScheduledGame* Find(GameSchedule* schedule, int32_t day, int32_t awayTeamId, int32_t homeTeamId);
    // Appends the day's games in list order; whether the list then holds
    // any entry (earlier entries count).
    static bool CollectDay(GameSchedule* schedule, int32_t day, ScriptingListOf<ScheduledGame*>* list);
    // The day's first user-team game; null and false without one.
    static bool FindUserGame(GameSchedule* schedule, int32_t day, ScheduledGame*& game);
    // The day's first game the team plays in, either side; null and false
    // without one.
    static bool FindTeamGame(GameSchedule* schedule, int32_t day, int32_t teamId, ScheduledGame*& game);
};
}  // namespace Game
