#pragma once
// The small records of a match's score and line-up changes: the four totals
// counters of one side, a (player out, player in) id pair, and one
// substitution of a team with its two ordering keys.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class MatchPlayer;

class ScoreTotals : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, Runs)
    NUVEX_MATCH_PROPERTY(int32_t, Hits)
    NUVEX_MATCH_PROPERTY(int32_t, Errors)
    NUVEX_MATCH_PROPERTY(int32_t, WalksAndHitBatters)

    using ScriptingObject::Construct;
    void Construct(ScoreTotals* source);
    void Construct(int32_t runs, int32_t hits, int32_t errors, int32_t walksAndHitBatters);

    void SetRuns(int32_t value) { m_Runs = value; }
    void SetHits(int32_t value) { m_Hits = value; }
    void SetErrors(int32_t value) { m_Errors = value; }
    void SetWalksAndHitBatters(int32_t value) { m_WalksAndHitBatters = value; }
    // Clears the counters the match keeps apart from the score.
    void ClearCounts();
    void IncreaseRuns(int32_t n) { m_Runs += n; }
    void IncreaseHits(int32_t n) { m_Hits += n; }
    void IncreaseErrors(int32_t n) { m_Errors += n; }
    void IncreaseWalksAndHitBatters(int32_t n) { m_WalksAndHitBatters += n; }
};

class SubstitutionPair : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, PlayerOutId)
    NUVEX_MATCH_PROPERTY(int32_t, PlayerInId)

    using ScriptingObject::Construct;
    void Construct(int32_t playerOutId, int32_t playerInId);
};

class SubstitutionRecord : public ScriptingObject
{
public:
    // The kinds a team's substitution gives: a player replaced, or two
    // fielders exchanging their positions.
    static constexpr int32_t kReplacement = 1;
    static constexpr int32_t kExchange = 2;

    NUVEX_MATCH_PROPERTY(MatchPlayer*, PlayerIn)
    NUVEX_MATCH_PROPERTY(MatchPlayer*, PlayerOut)
    NUVEX_MATCH_PROPERTY(int32_t, Kind)

    using ScriptingObject::Construct;
    void Construct(MatchPlayer* playerIn, MatchPlayer* playerOut, int32_t kind);

    // -1 for a record that brings in the pitcher or has kind 1, else 1.
    static int32_t PitcherFirstKey(SubstitutionRecord* record);
    // -1 for a record that brings in the batter, else 1.
    static int32_t BatterFirstKey(SubstitutionRecord* record);
};
}  // namespace Game
