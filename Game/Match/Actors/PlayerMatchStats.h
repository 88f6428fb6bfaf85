#pragma once
// PlayerMatchStats: one player's statistics of the match in progress. This
// is the part the team's substitutions use: whether the player is still
// waiting for his first appearance (lineup pending) and the two hand-overs
// of a substitution. The statistics lines, streaks and the play-by-play
// counting come with the side's statistics keeper; until then the
// hand-overs change nothing.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class PlayerRecord;

class PlayerMatchStats : public ScriptingObject
{
public:
    int32_t m_InstanceId;
    int32_t m_PlayerId;
    // True until a lineup slot or a pitcher order is set: the player has
    // not appeared in the match yet.
    bool m_LineupPending;

    // A new object is lineup-pending.
    void Construct();
    // The same for a record's player (its instance and player ids).
    void Construct(PlayerRecord* record);
    bool get_LineupPending() { return m_LineupPending; }

    // The incoming player takes over the outgoing player's batting-order slot.
    virtual void TakeLineupFrom(PlayerMatchStats* /*outgoing*/) {}
    // The incoming player follows the outgoing one as pitcher.
    virtual void FollowPitcher(PlayerMatchStats* /*outgoing*/) {}
    // Binds the record to the player's batter and pitcher stat lines again.
    virtual void Rebind() {}
    // A restored match's keyed record of the player, and one keyed value.
    virtual void ApplyKeyed(ScriptingObject* /*record*/) {}
    virtual void SetExtra(int32_t /*key*/, int32_t /*value*/) {}
};
}  // namespace Game
