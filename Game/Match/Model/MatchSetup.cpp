#include "Game/Match/Model/MatchSetup.h"
#include "Game/Core/GameLog.h"
#include "Game/Data/AbilitySet.h"
#include "Game/Data/ClubTable.h"
#include "Game/Data/LocalizedText.h"
#include "Game/Data/TeamLookTable.h"
#include "Game/Data/TeamTable.h"
#include "Game/Data/Players/PlayerAbilitySet.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
void MatchSetupLog(const char* format, std::initializer_list<int32_t> values)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(static_cast<int32_t>(values.size()));
    int32_t i = 0;
    for (int32_t value : values)
        (*args)[i++] = ScriptBox(value);
    GameLog::WarningFormat(ScriptingStringNew(format), args);
}

bool MatchSetupIsEmpty(ScriptingStringPtr text)
{
    return text == nullptr || ScriptingStringLength(text) == 0;
}
}  // namespace

void MatchSetup::Construct()
{
    ScriptingObject::Construct();
    m_StartInning = 1;
    m_InningCount = 12;
    m_RuleFlag1 = true;
    m_Side0Lineup = ScriptNew<TeamLineup>();
    m_Side1Lineup = ScriptNew<TeamLineup>();
    m_Side0Results = ScriptListNew<RecentGameResult*>(0);
    m_Side1Results = ScriptListNew<RecentGameResult*>(0);
}

bool MatchSetup::ApplyTo(MatchInfo* info)
{
    ScriptNotNull(info)->ResetForSetup();
    MatchRules* rules = ScriptNotNull(info->m_Rules);
    rules->m_FirstValue = m_FirstValue;
    rules->m_SecondValue = m_SecondValue;
    rules->m_CountRule = m_CountRule;
    rules->m_ThirdValue = m_ThirdValue;
    rules->m_StartInning = m_StartInning;
    rules->m_InningCount = m_InningCount;
    rules->m_RuleValue2 = m_RuleValue2;
    rules->m_RuleValue3 = m_RuleValue3;
    rules->m_StadiumId = m_StadiumId;
    rules->m_RuleValue4 = m_RuleValue4;
    rules->m_RuleValue5 = m_RuleValue5;
    rules->m_RuleRate = m_RuleRate;
    rules->m_RuleFlag1 = m_RuleFlag1;
    rules->m_RuleFlag2 = m_RuleFlag2;
    rules->m_RuleFlag3 = m_RuleFlag3;
    CopyRecentResults(info, m_Side0Results, true);
    CopyRecentResults(info, m_Side1Results, false);
    const bool side0 = AddTeam(info, m_Side0Lineup, 0);
    if (!side0)
        MatchSetupLog("Side 0 line-up of owner {0} refused", {ScriptNotNull(m_Side0Lineup)->m_OwnerKey});
    const bool side1 = AddTeam(info, m_Side1Lineup, 1);
    if (!side1)
        MatchSetupLog("Side 1 line-up of owner {0} refused", {ScriptNotNull(m_Side1Lineup)->m_OwnerKey});
    if (side0 && side1)
        MatchSetupLog("Match {0} set up", {m_FirstValue});
    return side0 && side1;
}

bool MatchSetup::AddTeam(MatchInfo* info, TeamLineup* lineup, int32_t side)
{
    if (info == nullptr)
        return false;
    ScriptNotNull(lineup);
    TeamRow* teamRow = TeamTable::GetRow(lineup->m_TeamId);
    if (teamRow == nullptr)
    {
        MatchSetupLog("No team row for team {0}", {lineup->m_TeamId});
        return false;
    }
    // The lineup's look, else the team's own; a side without a look row
    // keeps look values 0. Id 0 names no look, so it is not looked up.
    TeamLookRow* look = lineup->m_CardSkillId != 0 ? TeamLookTable::Get(lineup->m_CardSkillId) : nullptr;
    if (look == nullptr)
        look = TeamLookTable::Get(teamRow->m_LookId);
    ClubRow* club = ClubTable::GetRow(teamRow->m_ClubId);
    if (club == nullptr)
    {
        MatchSetupLog("No club row for team {0} (club {1})", {lineup->m_TeamId, teamRow->m_ClubId});
        return false;
    }

    TeamInfo* team = ScriptNew<TeamInfo>();
    team->m_IsUser = lineup->m_IsUser;
    team->m_OwnerKey = lineup->m_OwnerKey;
    team->m_LineupValue = lineup->m_LineupValue;
    team->m_Name = MatchSetupIsEmpty(lineup->m_TeamName) ? LocalizedText::Get(club->m_NameTextId) : lineup->m_TeamName;
    team->m_Side = side;
    team->m_TeamId = lineup->m_TeamId;
    team->m_ClubId = club->m_Id;
    // Builders always hand a list; a line-up without one has no starter.
    team->m_Roster = lineup->m_Entries != nullptr ? BuildRoster(lineup->m_Entries) : ScriptNewArray<PlayerRecord*>(0);
    team->m_StarterSlot = lineup->m_StarterSlot;
    team->m_CardSkillId = lineup->m_CardSkillId != 0 ? lineup->m_CardSkillId : teamRow->m_LookId;
    team->m_VariantIdA = lineup->m_VariantIdA > 0 ? lineup->m_VariantIdA : (look != nullptr ? look->m_Value4 : 0);
    team->m_VariantIdB = lineup->m_VariantIdB > 0 ? lineup->m_VariantIdB : (look != nullptr ? look->m_Value3 : 0);
    team->m_ExtraValue = lineup->m_ExtraValue;

    if (!team->HasStarter())
    {
        MatchSetupLog("Side {0} team {1} has no starter in slot {2}", {side, team->m_TeamId, team->m_StarterSlot});
        return false;
    }
    ScriptNotNull(info->m_Teams)->Add(team);
    MatchSetupLog("Mode {0} side {1}: team {2} of owner {3}", {info->m_Mode, side, team->m_TeamId, team->m_OwnerKey});
    return true;
}

bool MatchSetup::FillLineupFromTeam(TeamInfo* team, TeamLineup* lineup)
{
    ScriptNotNull(team);
    ScriptNotNull(lineup);
    if (TeamTable::GetRow(team->m_TeamId) == nullptr)
        return false;
    lineup->m_IsUser = team->m_IsUser;
    lineup->m_OwnerKey = team->m_OwnerKey;
    lineup->m_LineupValue = team->m_LineupValue;
    lineup->m_TeamName = team->m_Name;
    lineup->m_TeamId = team->m_TeamId;
    BuildLineupEntries(team->m_Roster, lineup->m_Entries);
    lineup->m_StarterSlot = team->m_StarterSlot;
    lineup->m_CardSkillId = team->m_CardSkillId;
    lineup->m_VariantIdA = team->m_VariantIdA;
    lineup->m_VariantIdB = team->m_VariantIdB;
    lineup->m_ExtraValue = team->m_ExtraValue;
    return true;
}

void MatchSetup::BuildLineupEntries(ScriptingArrayOf<PlayerRecord*>* players, ScriptingListOf<LineupPlayerEntry*>*& entries)
{
    if (entries == nullptr)
        entries = ScriptListNew<LineupPlayerEntry*>(0);
    if (players == nullptr)
        return;
    for (int32_t i = 0; i < players->Length(); ++i)
    {
        PlayerRecord* player = (*players)[i];
        // A roster slot whose player had no table row stays empty: skipping
        // it keeps the other players in order.
        if (player == nullptr)
            continue;
        LineupPlayerEntry* entry = ScriptNew<LineupPlayerEntry>();
        entry->m_InstanceId = player->m_InstanceId;
        entry->m_PlayerId = player->get_Id();
        entry->m_Stamina = player->m_Stamina;
        entry->m_Condition = player->m_Condition;
        entry->m_FormCode = player->get_FormCode();
        entry->m_BatterPosition = player->m_BatterPosition;
        entry->m_BattingOrder = player->m_BattingOrder;
        entry->m_PitcherPosition = player->m_PitcherPosition;
        entry->m_PitcherSlot = player->m_PitcherOrder;
        AbilitySet* group = player->GetGroup(kLineupGroupKey);
        if (group != nullptr)
        {
            for (int32_t v = 0; v < LineupPlayerEntry::kGroupValues; ++v)
                entry->SetGroupValue(kLineupGroupKey, v, group->Get(v));
        }
        ScriptListAdd(entries, entry);
    }
}

ScriptingArrayOf<PlayerRecord*>* MatchSetup::BuildRoster(ScriptingListOf<LineupPlayerEntry*>* entries)
{
    ScriptNotNull(entries);
    ScriptingArrayOf<PlayerRecord*>* roster = ScriptNewArray<PlayerRecord*>(entries->m_Size);
    for (int32_t i = 0; i < entries->m_Size; ++i)
        (*roster)[i] = ScriptNotNull(ScriptListGet(entries, i))->CreateRecord();
    return roster;
}

int32_t MatchSetup::CompareRecentResults(RecentGameResult* a, RecentGameResult* b)
{
    ScriptNotNull(a);
    ScriptNotNull(b);
    const int32_t left[] = {a->m_TeamIdA, a->m_TeamIdB, a->m_ScoreA, a->m_ScoreB, a->m_Outcome};
    const int32_t right[] = {b->m_TeamIdA, b->m_TeamIdB, b->m_ScoreA, b->m_ScoreB, b->m_Outcome};
    for (int32_t i = 0; i < 5; ++i)
    {
        if (left[i] != right[i])
            return left[i] < right[i] ? -1 : 1;
    }
    return 0;
}

void MatchSetup::CopyRecentResults(MatchInfo* info, ScriptingListOf<RecentGameResult*>* list, bool toSide0)
{
    if (info == nullptr || list == nullptr)
        return;
    ScriptListSort(list, &MatchSetup::CompareRecentResults);
    for (int32_t i = 0; i < list->m_Size; ++i)
    {
        RecentGameResult* source = ScriptListGet(list, i);
        RecentGameResult* copy = ScriptNew<RecentGameResult>();
        copy->m_TeamIdA = source->m_TeamIdA;
        copy->m_TeamIdB = source->m_TeamIdB;
        copy->m_ScoreA = source->m_ScoreA;
        copy->m_ScoreB = source->m_ScoreB;
        copy->m_Outcome = source->m_Outcome;
        info->AddRecentResult(toSide0, copy);
    }
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MatchSetup, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchSetup");
NUVEX_SCRIPT_METHOD(Game::MatchSetup, ApplyTo);
NUVEX_SCRIPT_METHOD(Game::MatchSetup, AddTeam);
NUVEX_SCRIPT_METHOD(Game::MatchSetup, BuildRoster);
NUVEX_SCRIPT_METHOD(Game::MatchSetup, CopyRecentResults);
