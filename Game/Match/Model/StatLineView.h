#pragma once
// StatLineView: what the match screens show of one player's statistics: the
// match's batter and pitcher lines, each combined with a record of the same
// kind from outside the match (for example season totals), or one combined
// record (kind 3) that holds both lines on its own. Values are read by
// counter index: the match line's value plus the linked record's.
//
// StatLinePair: that combined record, a batter line and a pitcher line.
//
// Record kinds (StatLineView::KindOf): 0 a BatterStatLine, 1 a
// PitcherStatLine, 2 a StreakRecord, 3 a StatLinePair, -1 anything else.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class BatterStatLine;
class PitcherStatLine;

class StatLinePair : public ScriptingObject
{
public:
    static constexpr int32_t kKind = 3;

    NUVEX_MATCH_PROPERTY(BatterStatLine*, Batter)
    NUVEX_MATCH_PROPERTY(PitcherStatLine*, Pitcher)

    using ScriptingObject::Construct;
    void Construct(BatterStatLine* batter, PitcherStatLine* pitcher);
    int32_t get_Kind() { return kKind; }
};

class StatLineView : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, InstanceId)
    NUVEX_MATCH_PROPERTY(int32_t, PlayerId)
    NUVEX_MATCH_PROPERTY(int32_t, TeamId)
    // Bound alone: both kinds of value come from it.
    NUVEX_MATCH_PROPERTY(StatLinePair*, Combined)
    NUVEX_MATCH_PROPERTY(BatterStatLine*, Batter)
    NUVEX_MATCH_PROPERTY(BatterStatLine*, LinkedBatter)
    NUVEX_MATCH_PROPERTY(PitcherStatLine*, Pitcher)
    NUVEX_MATCH_PROPERTY(PitcherStatLine*, LinkedPitcher)

    using ScriptingObject::Construct;
    void Construct(int32_t instanceId, int32_t playerId, int32_t teamId);

    // Nothing bound.
    void Reset();
    void BindCombined(StatLinePair* record);
    // A match line with an optional linked line of the same kind (null: none).
    void BindBatter(BatterStatLine* line, BatterStatLine* linked);
    void BindPitcher(PitcherStatLine* line, PitcherStatLine* linked);
    // The shown value of a counter: 0 when nothing of that kind is bound.
    int32_t GetBatterValue(int32_t index);
    int32_t GetPitcherValue(int32_t index);

    static int32_t KindOf(ScriptingObject* record);
};
}  // namespace Game
