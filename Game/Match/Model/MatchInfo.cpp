#include "Game/Match/Model/MatchInfo.h"
#include "Game/Core/GameLog.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
void MatchInfo::Construct(int32_t mode, int32_t subMode)
{
    ScriptingObject::Construct();
    m_Mode = mode;
    m_SubMode = subMode;
    m_KindValue = ComputeKind(mode);
    m_Rules = ScriptNew<MatchRules>();
    m_Teams = ScriptNew<MatchTeamList>();
    m_Result = ScriptNew<MatchResult>();
    m_Side0Results = ScriptListNew<RecentGameResult*>(0);
    m_Side1Results = ScriptListNew<RecentGameResult*>(0);
    m_Modifiers = ScriptNew<MatchConditionList>();
}

bool MatchInfo::SetEntry(MatchEntry* entry)
{
    if (entry == nullptr)
        return false;
    m_Entry = entry;
    m_EntryKey = entry->m_EntryKey;
    m_MatchType = entry->m_MatchType;
    return true;
}

int32_t MatchInfo::get_RuleValue2()
{
    return ScriptNotNull(m_Rules)->m_RuleValue2;
}

bool MatchInfo::get_RuleFlag1()
{
    return ScriptNotNull(m_Rules)->m_RuleFlag1;
}

bool MatchInfo::get_RuleFlag2()
{
    return ScriptNotNull(m_Rules)->m_RuleFlag2;
}

int32_t MatchInfo::get_Side0TeamId()
{
    return ScriptNotNull(m_Teams)->GetSideTeamId(0);
}

int32_t MatchInfo::get_Side1TeamId()
{
    return ScriptNotNull(m_Teams)->GetSideTeamId(1);
}

TeamInfo* MatchInfo::FindUserTeam()
{
    return ScriptNotNull(m_Teams)->FindUser();
}

void MatchInfo::SetRuleValue2(int32_t value)
{
    ScriptNotNull(m_Rules)->m_RuleValue2 = value;
}

void MatchInfo::SetRuleValue3Clamped(int32_t value)
{
    ScriptNotNull(m_Rules)->m_RuleValue3 = value < 0 ? 0 : (value > 9 ? 9 : value);
}

TeamInfo* MatchInfo::SetTeamStarterSlot(int32_t side, int32_t slot)
{
    TeamInfo* team = ScriptNotNull(m_Teams)->FindSide(side);
    if (team != nullptr)
        team->m_StarterSlot = slot;
    return team;
}

void MatchInfo::ResetForSetup()
{
    ScriptNotNull(m_Rules)->Reset();
    ScriptNotNull(m_Result)->Clear();
    ScriptNotNull(m_Teams)->Clear();
    ScriptListClear(m_Side0Results);
    ScriptListClear(m_Side1Results);
}

void MatchInfo::ClearResultAndTeams()
{
    ScriptNotNull(m_Result)->Clear();
    ScriptNotNull(m_Teams)->Clear();
}

void MatchInfo::AddRecentResult(bool toSide0, RecentGameResult* result)
{
    ScriptListAdd(toSide0 ? m_Side0Results : m_Side1Results, result);
}

int32_t MatchInfo::ComputeKind(int32_t mode)
{
    switch (mode)
    {
        case 1: case 2: case 3: case 8:
            return 1;
        case 4:
            return 4;
        default:
        {
            ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
            (*args)[0] = ScriptBox(mode);
            GameLog::WarningFormat(ScriptingStringNew("Match mode {0} runs without a play mode"), args);
            return 12;
        }
    }
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::RecentGameResult, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RecentGameResult");
NUVEX_SCRIPT_LIST(Game::RecentGameResult*);
NUVEX_SCRIPT_CLASS(Game::MatchInfo, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchInfo");
NUVEX_SCRIPT_FIELD(Game::MatchInfo, m_Mode);
NUVEX_SCRIPT_FIELD(Game::MatchInfo, m_SubMode);
NUVEX_SCRIPT_FIELD(Game::MatchInfo, m_KindValue);
NUVEX_SCRIPT_FIELD(Game::MatchInfo, m_Rules);
NUVEX_SCRIPT_FIELD(Game::MatchInfo, m_Teams);
NUVEX_SCRIPT_METHOD(Game::MatchInfo, ComputeKind);
NUVEX_SCRIPT_METHOD(Game::MatchInfo, SetEntry);
NUVEX_SCRIPT_METHOD(Game::MatchInfo, SetRuleValue3Clamped);
NUVEX_SCRIPT_METHOD(Game::MatchInfo, ResetForSetup);
NUVEX_SCRIPT_METHOD(Game::MatchInfo, ClearResultAndTeams);
