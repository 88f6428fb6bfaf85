#pragma once
// MatchInfo: the description of one match: its mode, sub mode and play-mode
// kind, its rules, its two teams, its entry and result records, the recent
// results of both sides and its in-match conditions. It outlives the match
// scene. The entry, result and condition records are filled by their own
// parts of the match code.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchEntry.h"
#include "Game/Match/Model/MatchProperty.h"
#include "Game/Match/Model/MatchResult.h"

namespace Game
{
class MatchRules;
class MatchTeamList;
class TeamInfo;

// The in-match conditions of a match; the conditions themselves come with
// their own part of the match code.
class MatchConditionList : public ScriptingObject
{
public:
    ScriptingListOf<ScriptingObject*>* m_Items;

    void Construct();
    void Add(ScriptingObject* condition);
    bool HasAny();
};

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
};
}  // namespace Game
