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
    // The entry of an inning (valid until the next entry is added), or null.
    LineScoreEntry* Find(int32_t inning);
    int32_t Total();
    // An independent copy holding the same entries in the same order.
    LineScore* Copy();
};

// Per-base steal orders: index 0 the batter, 1 to 3 the runners on first to
// third (0 and 4 are kept but only cleared). A runner ordered to steal has
// his Go flag set; his Jump is the value the base running hands on when it
// starts him.
class StealOrders : public ScriptingObject
{
public:
    static constexpr int32_t kSlots = 5;
    ScriptingArrayOf<bool>* m_Go;
    ScriptingArrayOf<float>* m_Jump;

    void Construct();
    // Every value 0 and every order cleared, base by base (value first).
    void Clear();
    bool GetGo(int32_t index) { return (*m_Go)[index]; }
    void SetGo(int32_t index, bool go) { (*m_Go)[index] = go; }
    float GetJump(int32_t index) { return (*m_Jump)[index]; }
    void SetJump(int32_t index, float value) { (*m_Jump)[index] = value; }
    // Whether the runner on first, second or third is ordered to steal.
    bool AnyRunnerGoing();
};

// The global default of a match's innings (MatchRules.Reset's InningCount).
class GameSettings : public ScriptingObject
{
public:
    static inline int32_t MaxInnings = 12;
    // Settings 129 and 130: the half width and half height of the centre
    // cell of the pitch zone grid (in the zone's -1..1 units; a third each
    // makes the nine cells equal), read also as the upper and the lower
    // timing bound of the batter's swing outcome.
    static inline float CentreCellHalfWidth = 1.0f / 3.0f;
    static inline float CentreCellHalfHeight = 1.0f / 3.0f;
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

    // Batting-order indexes 0 to 8 are the lineup and 9 to 14 reserves;
    // pitcher slots 0 to 4 are active and 5 to 10 reserves.
    static constexpr int32_t BattingOrderSize = 15;
    static constexpr int32_t PitchingStaffSize = 11;

    // The team key is the owner key; the starting pitcher slot the starter
    // slot; the look row and its away and home values the card-skill id and
    // variants A and B.
    int32_t get_TeamKey() { return m_OwnerKey; }
    void set_TeamKey(int32_t value) { m_OwnerKey = value; }
    int32_t get_StartingPitcherSlot() { return m_StarterSlot; }
    void set_StartingPitcherSlot(int32_t value) { m_StarterSlot = value; }
    int32_t get_LookId() { return m_CardSkillId; }
    void set_LookId(int32_t value) { m_CardSkillId = value; }
    int32_t get_AwayLook() { return m_VariantIdA; }
    void set_AwayLook(int32_t value) { m_VariantIdA = value; }
    int32_t get_HomeLook() { return m_VariantIdB; }
    void set_HomeLook(int32_t value) { m_VariantIdB = value; }
    bool get_IsUserFlag() { return m_IsUser; }
    // The look value of the side the team plays on.
    int32_t GetSideLook() { return m_Side != 0 ? m_VariantIdB : m_VariantIdA; }

    // The roster player whose pitcher slot is the starter slot, or null.
    PlayerRecord* FindByPitcherSlot() { return FindByPitcherSlot(m_StarterSlot); }
    bool HasStarter() { return FindByPitcherSlot() != nullptr; }
    // The first roster record (skipping empty entries) whose pitcher slot,
    // batting-order index or player id equals the argument, or null.
    PlayerRecord* FindByPitcherSlot(int32_t slot);
    PlayerRecord* FindByOrder(int32_t order);
    PlayerRecord* FindById(int32_t playerId);
    PlayerRecord* GetStartingPitcher() { return FindByPitcherSlot(m_StarterSlot); }
    // The starting pitcher's instance id, 0 without one.
    int32_t GetStartingPitcherInstanceId();
    // New arrays indexed by batting-order index (15) and by pitcher slot
    // (11); a later record of the same index overwrites an earlier one.
    ScriptingArrayOf<PlayerRecord*>* BuildBattingOrder();
    ScriptingArrayOf<PlayerRecord*>* BuildPitchingStaff();
    // The floored mean overall of the staff (pitchers) or of the batting
    // order; 0 when no slot is filled.
    int32_t AverageOverall(bool pitchers);
    // The truncated mean of the two averages.
    int32_t TeamOverall();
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
    // Empties the list like Clear; always true.
    bool Reset();
    // Removes the first team of a key, when there is one.
    void RemoveByKey(int32_t key);
    TeamInfo* FindByKey(int32_t key);
    TeamInfo* FindSide(int32_t side);
    TeamInfo* GetAway() { return FindSide(0); }
    TeamInfo* GetHome() { return FindSide(1); }
    TeamInfo* GetAwaySide() { return FindSide(0); }
    TeamInfo* GetHomeSide() { return FindSide(1); }
    // The team id of a side, 0 when the side is missing.
    int32_t GetSideTeamId(int32_t side);
    int32_t GetAwayTeamId() { return GetSideTeamId(0); }
    int32_t GetHomeTeamId() { return GetSideTeamId(1); }
    TeamInfo* FindUser();
    TeamInfo* FindUserTeam() { return FindUser(); }
    TeamInfo* FindCpuTeam();
    // Whether a user team exists and has this team id.
    bool IsUserTeam(int32_t teamId);
    int32_t get_Count();
};
}  // namespace Game
