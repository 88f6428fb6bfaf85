#pragma once
// RankedCandidate: one stat line ranked for the season's position lists:
// its scorer's value, whether the line qualifies for the season rankings and
// whether it is the user's club's. Lists of candidates are sorted with
// Compare: qualified first, then higher score, then the user's club, then
// the lower team id.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class BatterStatLine;
class ICandidateScorer;
class PitcherStatLine;
class StatLineBase;

class RankedCandidate : public ScriptingObject
{
public:
    // Placeholder scores lie in [kPlaceholderLowest, kPlaceholderHighest].
    static constexpr int32_t kPlaceholderLowest = -100;
    static constexpr int32_t kPlaceholderHighest = -2;

    // Higher is better.
    NUVEX_MATCH_PROPERTY(int32_t, Score)
    // Always true for a single match's candidates.
    NUVEX_MATCH_PROPERTY(bool, IsQualified)
    NUVEX_MATCH_PROPERTY(bool, IsUserTeam)
    // A BatterStatLine or a PitcherStatLine.
    NUVEX_MATCH_PROPERTY(StatLineBase*, Line)

    // The line's keys; 0 without a line.
    int32_t get_TeamId();
    int32_t get_PlayerId();
    int32_t get_InstanceId();

    // Below 0 when a sorts first.
    static int32_t Compare(RankedCandidate* a, RankedCandidate* b);

    // Season candidates: the scorer's season value and the season rules'
    // qualification against the club's games. A null scorer raises
    // NullReferenceException.
    static RankedCandidate* ForBatter(ICandidateScorer* scorer, BatterStatLine* line, int32_t teamGames, bool isUserTeam);
    static RankedCandidate* ForStarter(ICandidateScorer* scorer, PitcherStatLine* line, int32_t teamGames, bool isUserTeam);
    static RankedCandidate* ForReliever(ICandidateScorer* scorer, PitcherStatLine* line, int32_t teamGames, bool isUserTeam);
    // Single-match candidates, always qualified.
    static RankedCandidate* ForMatchBatter(ICandidateScorer* scorer, BatterStatLine* line, bool isUserTeam);
    static RankedCandidate* ForMatchPitcher(ICandidateScorer* scorer, PitcherStatLine* line, bool isUserTeam);
    // A fresh empty line of the player (instance id = player id) on the
    // team, a random score from -100 to -2, never qualified.
    static RankedCandidate* PlaceholderBatter(int32_t teamId, int32_t playerId, bool isUserTeam);
    static RankedCandidate* PlaceholderPitcher(int32_t teamId, int32_t playerId, bool isUserTeam);
    // a's score += b's; answers a.
    static RankedCandidate* Combine(RankedCandidate* a, RankedCandidate* b);

private:
    static RankedCandidate* Make(int32_t score, bool isQualified, bool isUserTeam, StatLineBase* line);
};
}  // namespace Game
