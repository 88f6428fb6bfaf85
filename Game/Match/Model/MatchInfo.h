#pragma once
// MatchInfo: the description of one match: its mode, sub mode and play-mode
// kind, its rules, its two teams, its entry and result records, the recent
// results of both sides and its in-match conditions. It outlives the match
// scene. The entry, result and condition records are filled by their own
// parts of the match code.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchConditionList.h"
#include "Game/Match/Model/MatchEntry.h"
#include "Game/Match/Model/MatchProperty.h"
#include "Game/Match/Model/MatchResult.h"

namespace Game
{
class KeyValueRecord;
class MatchCondition;
class MatchRules;
class MatchTeamList;
class TeamInfo;

class RecentGameResult : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, TeamIdA)
    NUVEX_MATCH_PROPERTY(int32_t, TeamIdB)
    NUVEX_MATCH_PROPERTY(int32_t, ScoreA)
    NUVEX_MATCH_PROPERTY(int32_t, ScoreB)
    NUVEX_MATCH_PROPERTY(int32_t, Outcome)
};

class MatchInfo : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, Mode)
    NUVEX_MATCH_PROPERTY(int32_t, SubMode)
    NUVEX_MATCH_PROPERTY(MatchEntry*, Entry)
    NUVEX_MATCH_PROPERTY(int32_t, EntryKey)
    NUVEX_MATCH_PROPERTY(int32_t, MatchType)
    NUVEX_MATCH_PROPERTY(int32_t, KindValue)
    NUVEX_MATCH_PROPERTY(MatchRules*, Rules)
    NUVEX_MATCH_PROPERTY(MatchTeamList*, Teams)
    NUVEX_MATCH_PROPERTY(MatchResult*, Result)
    NUVEX_MATCH_PROPERTY(ScriptingObject*, SeasonLink)
    NUVEX_MATCH_PROPERTY(ScriptingListOf<RecentGameResult*>*, Side0Results)
    NUVEX_MATCH_PROPERTY(ScriptingListOf<RecentGameResult*>*, Side1Results)
    NUVEX_MATCH_PROPERTY(MatchConditionList*, Modifiers)
    NUVEX_MATCH_PROPERTY(bool, LookUpPlayerTeams)
    NUVEX_MATCH_PROPERTY(bool, SpareFlag)

    using ScriptingObject::Construct;
    void Construct(int32_t mode) { Construct(mode, 0); }
    void Construct(int32_t mode, int32_t subMode);

    // The play-mode kind a match of a mode starts with: 1 for modes 1, 2, 3
    // and 8, 4 for mode 4, 12 (no play mode) for every other mode.
    static int32_t ComputeKind(int32_t mode);
    void SetModes(int32_t mode, int32_t subMode)
    {
        m_Mode = mode;
        m_SubMode = subMode;
    }
    bool IsMatchType3() { return m_MatchType == 3; }

    // Null answers false and keeps the entry; otherwise the entry and its
    // two keys are taken.
    bool SetEntry(MatchEntry* entry);

    int32_t get_RuleValue2();
    bool get_RuleFlag1();
    bool get_RuleFlag2();
    // The team id of the side's team; 0 when the side has none.
    int32_t get_Side0TeamId();
    int32_t get_Side1TeamId();
    // The first team with the user flag, or null.
    TeamInfo* FindUserTeam();

    void SetRuleValue2(int32_t value);
    // Stores the value clamped to 0..9.
    void SetRuleValue3Clamped(int32_t value);
    // Sets the starter slot of the side's team and answers that team; null
    // when the side has none.
    TeamInfo* SetTeamStarterSlot(int32_t side, int32_t slot);

    // Rules to their defaults, result cleared, team list and both recent
    // result lists emptied.
    void ResetForSetup();
    // Result cleared and team list emptied; rules and lists stay.
    void ClearResultAndTeams();
    void AddRecentResult(bool toSide0, RecentGameResult* result);

    // The in-match conditions (MatchInfoModifiers.cpp). Draws and saves use
    // the match condition table and the condition store's key/value slots
    // (kind 1); none of them is called inside the match itself.
    static constexpr int32_t kModifierStoreKind = 1;
    // Appends (nothing for a null list or condition).
    void AddModifier(MatchCondition* condition);
    // The first condition with the id removed, or all for -1; false when no
    // condition has the id or there is no list.
    bool RemoveModifier(int32_t id);
    // Every condition judges the value when the list holds any.
    void ApplyModifiers(ScriptingObject* context, int32_t value);
    // Clears the list, draws side 1's then side 2's conditions for the
    // rules' start inning, saves them to the slot and answers the store's
    // report.
    int32_t DrawModifiers(int32_t slot);
    // Conditions per side and their draw group by the rules' start inning:
    // 9 -> 1 from group 1, 6 -> 3 from group 4, 1 -> 5 from group 9, any
    // other -> none.
    void GetModifierDrawCounts(int32_t& count, int32_t& group);
    // Up to `count` rows of the group for the sub mode and side, never two
    // of one exclusive key, appended in ascending exclusive key. Fewer when
    // the candidates hold fewer distinct keys.
    void DrawSideModifiers(int32_t side, int32_t count, int32_t group);
    // The conditions with a table row as key/value records (row id, value,
    // slot, index) handed to the store in one list; the store's report.
    int32_t SaveModifiers(int32_t slot);
    // The same records handed over one by one; the store's report.
    int32_t SaveModifiersEach(int32_t slot);
    // The list rebuilt from the slot; true when it then holds any condition.
    bool LoadModifiers(int32_t slot);
    static bool HasStoredModifiers(int32_t slot);
    // -1, 0 or 1 by the rows' exclusive keys, ascending.
    static int32_t CompareModifiers(MatchCondition* a, MatchCondition* b);

    // Seeds the generator of each side's draw; the system clock unless a
    // test installs its own.
    using DrawSeedFunction = int32_t (*)();
    static inline DrawSeedFunction s_DrawSeed = nullptr;
    static int32_t DrawSeed();

private:
    ScriptingListOf<KeyValueRecord*>* BuildModifierRecords(int32_t slot);
};
}  // namespace Game
