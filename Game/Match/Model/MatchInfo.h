#pragma once
// MatchInfo: the description of one match: its mode, sub mode and play-mode
// kind, its rules, its two teams, its entry and result records, the recent
// results of both sides and its in-match conditions. It outlives the match
// scene. The entry, result and condition records are filled by their own
// parts of the match code.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class MatchRules;
class MatchTeamList;

class MatchEntry : public ScriptingObject
{
};

class MatchResult : public ScriptingObject
{
};

class MatchConditionList : public ScriptingObject
{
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
};
}  // namespace Game
