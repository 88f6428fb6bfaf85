#pragma once
// LineupCandidate: a ranked candidate considered for a season line-up, with
// the position key it would fill and the person behind the player (one
// person may exist as several players; a line-up takes him once).
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class RankedCandidate;

class LineupCandidate : public ScriptingObject
{
public:
    // 13 (none) until given.
    NUVEX_MATCH_PROPERTY(int32_t, PositionKey)
    // Not owned.
    NUVEX_MATCH_PROPERTY(RankedCandidate*, Candidate)
    // The person of the player's table row; 0 without a row.
    NUVEX_MATCH_PROPERTY(int32_t, PersonId)

    void Construct();
    // The person is looked up by the line's player id, the player table's
    // key (an owned player's instance id is not one).
    void Construct(int32_t positionKey, RankedCandidate* candidate);

    bool HasPerson() { return m_PersonId > 0; }
    // The line's instance id for a candidate of the user's club, else 0:
    // only the user's players are taken from his roster.
    int32_t get_InstanceId();
    int32_t get_PlayerId();
    int32_t get_TeamId();

    // Appends the candidate unless a listed one has the same person.
    static bool AddUnique(ScriptingListOf<LineupCandidate*>* list, LineupCandidate* candidate);

    // Below 0 when a sorts first.
    // Higher score first.
    static int32_t CompareByScore(LineupCandidate* a, LineupCandidate* b);
    // More home runs first (0 for a pitcher's line), then by score.
    static int32_t CompareByHomeRuns(LineupCandidate* a, LineupCandidate* b);
    // More hits first (0 for a pitcher's line), then by score.
    static int32_t CompareByHits(LineupCandidate* a, LineupCandidate* b);
};
}  // namespace Game
