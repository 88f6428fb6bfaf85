#pragma once
// CoachBooster: the coach the user holds for a time. Start keeps the
// coach's row, starts the expiry timer and finds its two skills: the skill
// of the coach's own team (coach column 5) and the skill of every other
// player (column 6). Apply hands a skill's ability bonus to each player
// who stands in a lineup slot one of the skill's conditions names.
//
// This file also holds the slot conditions' player tests (declared with the
// coach tables), which read the player record.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class CoachRow;
class CoachSkillRow;
class ExpireTimer;
class PlayerRecord;

class CoachBooster : public ScriptingObject
{
public:
    CoachRow* m_Coach;              // null: no coach held
    ExpireTimer* m_Timer;
    CoachSkillRow* m_OwnTeamSkill;  // (coach id, column 5)
    CoachSkillRow* m_OtherSkill;    // (coach id, column 6)
    int32_t m_Seconds;              // 0: none

    void Construct();

    bool HasCoach() { return m_Coach != nullptr; }
    CoachRow* get_Coach() { return m_Coach; }
    ExpireTimer* get_Timer() { return m_Timer; }
    CoachSkillRow* get_OwnTeamSkill() { return m_OwnTeamSkill; }
    CoachSkillRow* get_OtherSkill() { return m_OtherSkill; }

    // No coach, no skills, no seconds, the timer started with 0.
    void Clear();
    // Clears, then takes the coach: false (nothing held) when the coach
    // table has no row for the id; otherwise keeps the row, starts the timer
    // with the seconds and looks up both skills (either may be missing).
    bool Start(int32_t coachId, int32_t seconds);

    // True when a coach is held and the player's row code equals the
    // coach's team id (0 when the team table has no row for it).
    bool MatchesRowCode(PlayerRecord* player);
    // The skill that concerns the player: the own-team skill when
    // MatchesRowCode, else the other one. Null when none.
    CoachSkillRow* SkillFor(PlayerRecord* player);
    // True when any non-negative condition id of the skill names an
    // existing slot condition that the player matches.
    static bool MatchesConditions(PlayerRecord* player, CoachSkillRow* skill);
    // Hands the bonus of the player's skill to PlayerRecord::ApplyGroup0
    // when its conditions match; true when a bonus was applied.
    bool ApplyTo(PlayerRecord* player);
    // ApplyTo for every player of the list, in order (nothing for null).
    void Apply(ScriptingListOf<PlayerRecord*>* players);
    // The coach bonus (group 0) cleared on every player (nothing for null).
    static void ClearPlayers(ScriptingListOf<PlayerRecord*>* players);
    int32_t get_Seconds() { return m_Seconds; }
};
}  // namespace Game
