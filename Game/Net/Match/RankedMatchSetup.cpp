#include "Game/Net/Match/RankedMatchSetup.h"
#include "Game/Data/Hub/LeagueGroups.h"
#include "Game/Data/TeamTable.h"
#include "Game/Data/ValueRangeTable.h"
#include "Game/Match/Actors/MatchPlayerCard.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Actors/TeamBonus.h"
#include "Game/Match/Model/LineupEntry.h"
#include "Game/Match/Model/MatchRecordBlocks.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
namespace
{
constexpr int32_t kRankedSetupAsyncMode = 4;
constexpr int32_t kRankedSetupTrainedGroup = MatchSetup::kLineupGroupKey;
constexpr int32_t kRankedSetupBonusGroup = 4;
}  // namespace

void RankedTeamRecord::Construct()
{
    ScriptingObject::Construct();
    m_UserId = 0;
    m_IconId = 0;
    m_TeamId = 0;
    m_Name = nullptr;
    m_IsUser = false;
    m_FlagValue = 0;
    m_LookValue = 0;
    m_ByteValue = 0;
    m_Rank = 0;
    m_Points = 0;
    m_TeamValue = 0;
    m_BonusA = 0;
    m_BonusB = 0;
    m_LeadValue = 0;
    m_Cards = nullptr;
}

void RankedTeamRecord::ApplyLookRule()
{
    if (m_LookValue != 0)
        return;
    TeamRow* row = TeamTable::GetRow(m_TeamId);
    m_LookValue = row != nullptr ? row->m_LookId : 0;
}

void RankedTeamRecord::ApplyBonuses()
{
    TeamBonus::Apply(m_LeadValue, m_Cards);
    TeamBonus::ApplyEffect(m_BonusA, m_Cards);
    TeamBonus::ApplyEffect(m_BonusB, m_Cards);
}

TeamLineup* RankedTeamRecord::ToLineup(ScriptingListOf<LineupPlayerEntry*>* entries)
{
    TeamLineup* lineup = ScriptNew<TeamLineup>();
    lineup->m_OwnerKey = m_UserId;
    lineup->m_LineupValue = m_IconId;
    lineup->m_TeamId = m_TeamId;
    lineup->m_TeamName = m_Name;
    lineup->m_IsUser = m_IsUser;
    lineup->m_ExtraValue = m_FlagValue;
    lineup->m_CardSkillId = m_LookValue;
    lineup->m_StarterSlot = 0;
    lineup->m_Entries = entries != nullptr ? entries : ScriptListNew<LineupPlayerEntry*>(0);
    return lineup;
}

LeagueTeam* RankedTeamRecord::ToCard(TeamInfo* team)
{
    LeagueTeam* card = ScriptNew<LeagueTeam>();
    card->m_Value = m_UserId;
    card->m_TeamId = m_TeamId;
    card->m_IconId = m_IconId;
    card->m_Name = m_Name;
    card->m_Flag = m_ByteValue;
    card->m_Player = team != nullptr ? team->GetStartingPitcher() : nullptr;
    card->m_Tier->Init(kRankedSetupAsyncMode, m_Rank, m_Points);
    return card;
}

void RankedMatchSetup::Construct()
{
    MatchSetup::Construct();
    m_GamesPlayed = 0;
    m_RankedValue = 0;
    m_ZeroValue = 0;
    m_Home = ScriptNew<RankedTeamRecord>();
    m_Away = ScriptNew<RankedTeamRecord>();
    m_FirstPairings = ScriptListNew<MatchPairing*>(0);
    m_SecondPairings = ScriptListNew<MatchPairing*>(0);
}

void RankedMatchSetup::TakeRangeOfFirstRow()
{
    TakeRangeOfFirstRow(this);
}

void RankedMatchSetup::TakeRangeOfFirstRow(MatchSetup* setup)
{
    ScriptingListOf<ValueRangeRow*>* rows = ValueRangeTable::get_List();
    if (setup == nullptr || rows == nullptr || ScriptListCount(rows) == 0)
        return;
    ValueRangeRow* row = ScriptListGet(rows, 0);
    setup->m_StartInning = row->m_Min;
    setup->m_InningCount = row->m_Max;
}

ScriptingListOf<LineupPlayerEntry*>* RankedMatchSetup::CardsToLineup(ScriptingListOf<MatchPlayerCard*>* cards)
{
    const int32_t count = cards != nullptr ? ScriptListCount(cards) : 0;
    ScriptingListOf<LineupPlayerEntry*>* entries = ScriptListNew<LineupPlayerEntry*>(count);
    for (int32_t i = 0; i < count; ++i)
    {
        MatchPlayerCard* card = ScriptListGet(cards, i);
        if (card == nullptr)
            continue;
        LineupPlayerEntry* entry = ScriptNew<LineupPlayerEntry>();
        entry->m_InstanceId = card->m_InstanceId;
        entry->m_PlayerId = card->m_PlayerId;
        entry->m_Stamina = card->GetByteValue(1);
        entry->m_Condition = card->GetByteValue(2);
        entry->m_FormCode = card->GetByteValue(3);
        entry->m_PitcherPosition = card->GetByteValue(5);
        entry->m_PitcherSlot = card->GetByteValue(6);
        entry->m_BatterPosition = card->GetByteValue(7);
        entry->m_BattingOrder = card->GetByteValue(8);
        entry->m_ProgressValue = card->m_Value;
        for (int32_t g = 0; g < MatchPlayerCard::kGrowthCount; ++g)
            entry->SetGroupValue(kRankedSetupTrainedGroup, g, card->GetGrowthValue(g));
        if (card->m_ValueSet4 != nullptr)
            for (int32_t g = 0; g < MatchPlayerCard::kGrowthCount; ++g)
                entry->SetGroupValue(kRankedSetupBonusGroup, g, card->GetSetValue(4, g));
        ScriptListAdd(entries, entry);
    }
    return entries;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::RankedTeamRecord, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RankedTeamRecord");
NUVEX_SCRIPT_FIELD(Game::RankedTeamRecord, m_UserId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedTeamRecord, m_IconId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedTeamRecord, m_TeamId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedTeamRecord, m_Name, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedTeamRecord, m_IsUser, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedTeamRecord, m_FlagValue, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedTeamRecord, m_LookValue, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedTeamRecord, m_ByteValue, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedTeamRecord, m_Rank, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedTeamRecord, m_Points, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedTeamRecord, m_TeamValue, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedTeamRecord, m_BonusA, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedTeamRecord, m_BonusB, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedTeamRecord, m_LeadValue, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedTeamRecord, m_Cards, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::RankedMatchSetup, Game::MatchSetup, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RankedMatchSetup");
NUVEX_SCRIPT_FIELD(Game::RankedMatchSetup, m_GamesPlayed, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedMatchSetup, m_RankedValue, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedMatchSetup, m_ZeroValue, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedMatchSetup, m_Home, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedMatchSetup, m_Away, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedMatchSetup, m_FirstPairings, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RankedMatchSetup, m_SecondPairings, kScriptingFieldPrivate);
