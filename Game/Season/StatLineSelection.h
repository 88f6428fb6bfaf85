#pragma once
// StatLineSelection: the season's sluggers chosen for the knockout event: a
// fixed number of batter lines by home runs, shared among the leagues. In
// the user's league the user's best line goes first; the other lines come
// from the other clubs. The lines are the season's own, not copies.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class BatterStatLine;
class StatLeadersList;

class StatLineSelection : public ScriptingObject
{
public:
    static constexpr int32_t kHomeRunCode = 107;

    NUVEX_MATCH_PROPERTY(ScriptingListOf<BatterStatLine*>*, Lines)
    NUVEX_MATCH_PROPERTY(int32_t, TargetCount)

    using ScriptingObject::Construct;
    void Construct(int32_t count);
    bool IsComplete();

    // Each league's share (the target divided among the leagues) of its
    // home-run list, every league brought up to date first; the result
    // sorted by home runs. True when the user's club had a line in its
    // league and the target is reached.
    bool Select(StatLeadersList* leadersList, int32_t userTeamId, int32_t leagueId);

    // Null and false outside the lines.
    bool GetAt(int32_t index, BatterStatLine*& line);
    // The club's first line and its index; -1, null and false without one.
    bool FindTeamLine(int32_t teamId, int32_t& index, BatterStatLine*& line);
    // A selected line with the same club, instance id and player id.
    bool Contains(BatterStatLine* line);
    // Appends unless Contains; whether it did.
    bool AddUnique(BatterStatLine* line);
};
}  // namespace Game
