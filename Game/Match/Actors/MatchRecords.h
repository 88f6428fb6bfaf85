#pragma once
// The plain records that the match actors hand to the match: a side's line
// score, the steal orders of a pitch, the rule record of a match, the
// description of one side and the two-side team list.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class PlayerRecord;

// One (inning, runs) entry of a line score.
struct LineScoreEntry
{
    int32_t inning;
    int32_t runs;
};

// The runs of one side by inning: at most one entry per inning, in the order
// the innings were first scored.
class LineScore : public ScriptingObject
{
public:
    ScriptingListOf<LineScoreEntry>* m_Entries;

    void Construct() { Construct(12); }
    void Construct(int32_t capacity);
    void SetRuns(int32_t inning, int32_t runs);
    void AddRuns(int32_t inning, int32_t runs);
    int32_t GetRuns(int32_t inning);
    int32_t Total();
    LineScore* Copy();
};

// Per-base steal orders: index 0 the batter, 1 to 3 the runners on first to
// third (4 is kept but unused by the match).
class StealOrders : public ScriptingObject
{
public:
    static constexpr int32_t kSlots = 5;
    ScriptingArrayOf<bool>* m_Go;
    ScriptingArrayOf<float>* m_Jump;

    void Construct();
    void Clear();
    bool GetGo(int32_t index) { return (*m_Go)[index]; }
    void SetGo(int32_t index, bool go) { (*m_Go)[index] = go; }
    float GetJump(int32_t index) { return (*m_Jump)[index]; }
    void SetJump(int32_t index, float value) { (*m_Jump)[index] = value; }
    bool AnyRunnerGoing();
};

// The global default of a match's innings (MatchRules.Reset's InningCount).
class GameSettings : public ScriptingObject
{
public:
    static inline int32_t MaxInnings = 12;
};

class MatchRules : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, FirstValue)
    NUVEX_MATCH_PROPERTY(int32_t, SecondValue)
    NUVEX_MATCH_PROPERTY(int32_t, ThirdValue)
    NUVEX_MATCH_PROPERTY(int32_t, CountRule)
    NUVEX_MATCH_PROPERTY(int32_t, RuleValue2)
    NUVEX_MATCH_PROPERTY(int32_t, RuleValue3)
    NUVEX_MATCH_PROPERTY(int32_t, StadiumId)
    NUVEX_MATCH_PROPERTY(int32_t, RuleValue4)
    NUVEX_MATCH_PROPERTY(int32_t, RuleValue5)
    NUVEX_MATCH_PROPERTY(float, RuleRate)
    NUVEX_MATCH_PROPERTY(int32_t, StartInning)
    NUVEX_MATCH_PROPERTY(int32_t, InningCount)
    NUVEX_MATCH_PROPERTY(int32_t, SpareValue)
    NUVEX_MATCH_PROPERTY(bool, RuleFlag1)
    NUVEX_MATCH_PROPERTY(bool, RuleFlag2)
    NUVEX_MATCH_PROPERTY(bool, RuleFlag3)

    // A new record holds the reset values.
    void Construct();
    // Every rule back to its default; SpareValue is left as it is.
    void Reset();
};

// The description of one side of a match.
class TeamInfo : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(bool, IsUser)
    NUVEX_MATCH_PROPERTY(int32_t, OwnerKey)
    NUVEX_MATCH_PROPERTY(int32_t, LineupValue)
    NUVEX_MATCH_PROPERTY(int32_t, Side)
    NUVEX_MATCH_PROPERTY(ScriptingStringPtr, Name)
    NUVEX_MATCH_PROPERTY(int32_t, TeamId)
    NUVEX_MATCH_PROPERTY(int32_t, ClubId)
    NUVEX_MATCH_PROPERTY(ScriptingArrayOf<PlayerRecord*>*, Roster)
    NUVEX_MATCH_PROPERTY(int32_t, StarterSlot)
    NUVEX_MATCH_PROPERTY(int32_t, CardSkillId)
    NUVEX_MATCH_PROPERTY(int32_t, VariantIdA)
    NUVEX_MATCH_PROPERTY(int32_t, VariantIdB)
    NUVEX_MATCH_PROPERTY(int32_t, ExtraValue)

    // The roster player whose pitcher slot is the starter slot, or null.
    PlayerRecord* FindByPitcherSlot();
    bool HasStarter() { return FindByPitcherSlot() != nullptr; }
};

// The teams of a match: side 0 the away team, side 1 the home team.
class MatchTeamList : public ScriptingObject
{
public:
    ScriptingListOf<TeamInfo*>* m_Teams;

    void Construct();
    // Replaces the team of the same owner key, else appends; null is ignored.
    void Add(TeamInfo* team);
    void Clear();
    TeamInfo* FindSide(int32_t side);
    TeamInfo* GetAway() { return FindSide(0); }
    TeamInfo* GetHome() { return FindSide(1); }
    int32_t GetSideTeamId(int32_t side);
    TeamInfo* FindUser();
    int32_t get_Count();
};
}  // namespace Game
