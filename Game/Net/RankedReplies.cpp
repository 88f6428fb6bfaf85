#include "Game/Net/RankedReplies.h"
#include "Game/Data/Hub/LeagueGroups.h"
#include "Game/Data/ItemAmount.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/StatLines.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void RankedRewardNotice::Construct()
{
    ScriptingObject::Construct();
    m_Mode = kInitialMode;
    m_Values = ScriptNewArray<int32_t>(kValueCount);
    m_Rewards = ScriptListNew<ItemAmount*>(4);
}

int32_t RankedRewardNotice::GetValue(int32_t number)
{
    return number >= 1 && number <= kValueCount ? (*m_Values)[number - 1] : 0;
}

void RankedStatPair::Construct()
{
    ScriptingObject::Construct();
    m_Mode = 0;
    m_PitcherLine = ScriptNew<PitcherStatLine>();
    m_BatterLine = ScriptNew<BatterStatLine>();
    m_IsPitcher = false;
    m_Filled = false;
}

void RankedResultSummary::Construct()
{
    ScriptingObject::Construct();
    m_PointsBefore = 0;
    m_Result1 = 0;
    m_Result2 = 0;
    m_Result3 = 0;
    m_Result4 = 0;
    m_Result6 = 0;
    m_Result5 = 0;
    m_LoginValueBefore = 0;
}

void RankedListEntry::Construct()
{
    ScriptingObject::Construct();
    m_Key = 0;
    m_Value = 0;
    m_PlayerId = 0;
    m_Name = nullptr;
    m_ByteValue = 0;
    m_Amount = 0;
    m_Extra = 0;
    m_Player = nullptr;
}

int32_t RankedListEntry::Compare(RankedListEntry* a, RankedListEntry* b)
{
    if (a->m_Value != b->m_Value)
        return a->m_Value < b->m_Value ? -1 : 1;
    return 0;
}

void RankedListView::Construct()
{
    ScriptingObject::Construct();
    m_Entries = ScriptListNew<RankedListEntry*>(0);
    m_FirstByte = 0;
    m_SecondByte = 0;
    m_Filled = false;
}

void RankedListView::Add(RankedListEntry* entry)
{
    if (entry != nullptr)
        ScriptListAdd(m_Entries, entry);
}

void RankedListView::Sort()
{
    if (ScriptListCount(m_Entries) >= 2)
        ScriptListSort(m_Entries, &RankedListEntry::Compare);
}

int32_t CompareRankingCards(LeagueTeam* a, LeagueTeam* b)
{
    const int32_t rankA = a->m_Tier->m_Value;
    const int32_t rankB = b->m_Tier->m_Value;
    if (rankA != rankB)
        return rankA < rankB ? -1 : 1;
    if (a->m_Tier->m_Score != b->m_Tier->m_Score)
        return a->m_Tier->m_Score > b->m_Tier->m_Score ? -1 : 1;
    if (a->m_Value != b->m_Value)
        return a->m_Value < b->m_Value ? -1 : 1;
    return 0;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::RankedRewardNotice, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RankedRewardNotice");
NUVEX_SCRIPT_FIELD(Game::RankedRewardNotice, m_Mode, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedRewardNotice, m_Values, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedRewardNotice, m_Rewards, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::RankedRewardNotice, GetValue);
NUVEX_SCRIPT_CLASS(Game::RankedStatPair, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RankedStatPair");
NUVEX_SCRIPT_FIELD(Game::RankedStatPair, m_Mode, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedStatPair, m_PitcherLine, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedStatPair, m_BatterLine, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedStatPair, m_IsPitcher, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedStatPair, m_Filled, kScriptingFieldPrivate);
NUVEX_SCRIPT_LIST(Game::RankedStatPair*);
NUVEX_SCRIPT_CLASS(Game::RankedResultSummary, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RankedResultSummary");
NUVEX_SCRIPT_FIELD(Game::RankedResultSummary, m_PointsBefore, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedResultSummary, m_Result1, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedResultSummary, m_Result2, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedResultSummary, m_Result3, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedResultSummary, m_Result4, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedResultSummary, m_Result6, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedResultSummary, m_Result5, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedResultSummary, m_LoginValueBefore, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::RankedListEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RankedListEntry");
NUVEX_SCRIPT_FIELD(Game::RankedListEntry, m_Key, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedListEntry, m_Value, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedListEntry, m_PlayerId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedListEntry, m_Name, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedListEntry, m_ByteValue, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedListEntry, m_Amount, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedListEntry, m_Extra, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedListEntry, m_Player, kScriptingFieldPrivate);
NUVEX_SCRIPT_LIST(Game::RankedListEntry*);
NUVEX_SCRIPT_CLASS(Game::RankedListView, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RankedListView");
NUVEX_SCRIPT_FIELD(Game::RankedListView, m_Entries, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedListView, m_FirstByte, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedListView, m_SecondByte, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedListView, m_Filled, kScriptingFieldPrivate);
